#include "textroom.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <QTimer>
#include <QWidget>

namespace {

QString shownText(const QAbstractButton *button)
{
    QString text = button->text();
    text.replace(QLatin1String("&&"), QString(QChar(0x1)));
    text.remove(QLatin1Char('&'));
    text.replace(QChar(0x1), QLatin1Char('&'));
    return text;
}

void widen(QAbstractButton *button)
{
    const int needed = button->sizeHint().width();
    if (button->maximumWidth() < needed)
        button->setMaximumWidth(needed);
    if (button->minimumWidth() < needed)
        button->setMinimumWidth(needed);
}

// The width the style leaves for a check box's, radio button's or push button's text, a
// label's contents, else the width.
int textRoom(const QWidget *button, const QFont &font)
{
    if (const auto *label = qobject_cast<const QLabel *>(button))
        return label->contentsRect().width() - 2 * label->margin();
    QStyleOptionButton option;
    option.initFrom(button);
    option.fontMetrics = QFontMetrics(font);
    if (const auto *abstract = qobject_cast<const QAbstractButton *>(button))
        option.text = abstract->text();
    if (qobject_cast<const QRadioButton *>(button))
        return button->style()
            ->subElementRect(QStyle::SE_RadioButtonContents, &option, button)
            .width();
    if (qobject_cast<const QCheckBox *>(button))
        return button->style()
            ->subElementRect(QStyle::SE_CheckBoxContents, &option, button)
            .width();
    if (qobject_cast<const QPushButton *>(button))
        return button->style()
            ->subElementRect(QStyle::SE_PushButtonContents, &option, button)
            .width();
    return button->width();
}

// A style sheet's font wins over setFont: the smaller size goes in the button's own sheet,
// which wins over its parents' rules. The size the theme gives is kept the first time.
void shrink(QWidget *button, const QString &text, int smallestPoints)
{
    if (text.isEmpty() || button->width() <= 0)
        return;
    // A sheet of the button's own, other than this one's, is left alone.
    const char *sheetKey = "textRoomSheet";
    if (!button->styleSheet().isEmpty()
        && button->styleSheet() != button->property(sheetKey).toString())
        return;
    const char *fullKey = "textRoomFullPoints";
    if (!button->property(fullKey).isValid()) {
        button->ensurePolished();
        button->setProperty(fullKey, button->font().pointSize());
    }
    const int full = button->property(fullKey).toInt();
    if (full <= 0)
        return; // a size in pixels: left as it is
    QFont font = button->font();
    font.setPointSize(full);
    // The widest line: a text may come in lines of its own.
    const auto needed = [&text](const QFont &f) {
        int widest = 0;
        for (const QString &line : text.split(QLatin1Char('\n')))
            widest = qMax(widest, QFontMetrics(f).horizontalAdvance(line));
        return widest;
    };
    while (font.pointSize() > smallestPoints && needed(font) > textRoom(button, font))
        font.setPointSize(font.pointSize() - 1);
    const QString sheet = font.pointSize() == full
        ? QString()
        : QStringLiteral("font-size:%1pt;").arg(font.pointSize());
    button->setProperty(sheetKey, sheet);
    if (button->styleSheet() != sheet)
        button->setStyleSheet(sheet);
}

// Fits the buttons again after the changes that can make a text longer or its room smaller.
class Keeper : public QObject
{
public:
    Keeper(QWidget *area, bool widen, int smallestPoints)
        : QObject(area)
        , m_area(area)
        , m_widen(widen)
        , m_smallestPoints(smallestPoints)
    {
        area->installEventFilter(this);
        fit();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::LayoutRequest:
        case QEvent::Polish:
        case QEvent::Show:
        case QEvent::Resize:
        case QEvent::StyleChange:
        case QEvent::FontChange:
        case QEvent::LanguageChange:
            // After the area's layout has placed the widgets and texts are set.
            if (watched == m_area && !m_queued) {
                m_queued = true;
                QTimer::singleShot(0, this, [this] {
                    m_queued = false;
                    fit();
                });
            }
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void fit()
    {
        if (!m_area)
            return;
        for (QAbstractButton *button : m_area->findChildren<QAbstractButton *>()) {
            if (m_widen)
                widen(button);
            else
                shrink(button, shownText(button), m_smallestPoints);
        }
        if (m_widen)
            return;
        for (QLabel *label : m_area->findChildren<QLabel *>()) {
            // Plain one-line texts only: wrapped and rich ones lay out otherwise.
            if (!label->wordWrap() && label->pixmap(Qt::ReturnByValue).isNull()
                && !Qt::mightBeRichText(label->text())
                && !label->text().contains(QLatin1Char('\n')))
                shrink(label, label->text(), m_smallestPoints);
        }
    }

    QPointer<QWidget> m_area;
    bool m_widen;
    int m_smallestPoints;
    bool m_queued = false;
};

} // namespace

namespace TextRoom {

void keepButtonsWide(QWidget *area)
{
    if (area)
        new Keeper(area, true, 0);
}

void shrinkWhereNarrow(QWidget *area, int smallestPoints)
{
    if (area)
        new Keeper(area, false, smallestPoints);
}

} // namespace TextRoom
