#include "textroom.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedLayout>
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

const char *const kSheetKey = "textRoomSheet";
// Set on a row whose buttons keepButtonsWide fits: their type is the row's to decide.
const char *const kRowKey = "textRoomRow";

// True when `widget` stands in a row that keeps its buttons wide, below `area`: an area
// that shrinks the texts of its widgets leaves those buttons to their row (two fittings of
// one button, each on its own events, left its type to whichever ran last).
bool inKeptRow(const QWidget *widget, const QWidget *area)
{
    for (const QWidget *w = widget; w && w != area; w = w->parentWidget())
        if (w->property(kRowKey).toBool())
            return true;
    return area && area->property(kRowKey).toBool();
}
const char *const kFullKey = "textRoomFullPoints";

// A sheet of the widget's own, other than the one set here, is left alone.
bool sheetIsOurs(const QWidget *widget)
{
    return widget->styleSheet().isEmpty()
        || widget->styleSheet() == widget->property(kSheetKey).toString();
}

// The point size the theme gives the widget, read whenever no smaller size of ours is set
// (the theme's sheet may come after the first fit); 0 for a size in pixels.
int fullPoints(QWidget *widget)
{
    if (widget->styleSheet().isEmpty() || !widget->property(kFullKey).isValid()) {
        widget->ensurePolished();
        widget->setProperty(kFullKey, widget->font().pointSize());
    }
    return qMax(0, widget->property(kFullKey).toInt());
}

QFont fontAt(const QWidget *widget, int points)
{
    QFont font = widget->font();
    font.setPointSize(points);
    return font;
}

// A style sheet's font wins over setFont: the smaller size goes in the widget's own sheet,
// which wins over its parents' rules; the full size clears it.
void setPoints(QWidget *widget, int points, int full)
{
    const QString sheet
        = points == full ? QString() : QStringLiteral("font-size:%1pt;").arg(points);
    widget->setProperty(kSheetKey, sheet);
    if (widget->styleSheet() != sheet)
        widget->setStyleSheet(sheet);
}

void shrink(QWidget *button, const QString &text, int smallestPoints)
{
    if (text.isEmpty() || button->width() <= 0 || !sheetIsOurs(button))
        return;
    const int full = fullPoints(button);
    if (full <= 0)
        return; // a size in pixels: left as it is
    QFont font = fontAt(button, full);
    // The widest line: a text may come in lines of its own.
    const auto needed = [&text](const QFont &f) {
        int widest = 0;
        for (const QString &line : text.split(QLatin1Char('\n')))
            widest = qMax(widest, QFontMetrics(f).horizontalAdvance(line));
        return widest;
    };
    while (font.pointSize() > smallestPoints && needed(font) > textRoom(button, font))
        font.setPointSize(font.pointSize() - 1);
    setPoints(button, font.pointSize(), full);
}

// The width a button asks for with its text in `font` (as its size hint does), measured
// without setting the font.
int widthAt(const QAbstractButton *button, const QFont &font)
{
    const QFontMetrics metrics(font);
    const auto *push = qobject_cast<const QPushButton *>(button);
    if (!push) {
        // Other buttons: the hint with the text's width in the other font.
        const QString text = shownText(button);
        return button->sizeHint().width() - button->fontMetrics().horizontalAdvance(text)
            + metrics.horizontalAdvance(text);
    }
    QStyleOptionButton option;
    option.initFrom(push);
    option.fontMetrics = metrics;
    option.text = push->text();
    option.icon = push->icon();
    option.iconSize = push->iconSize();
    if (push->isFlat())
        option.features |= QStyleOptionButton::Flat;
    if (push->menu())
        option.features |= QStyleOptionButton::HasMenu;
    if (push->isDefault())
        option.features |= QStyleOptionButton::DefaultButton;
    if (push->autoDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    QSize contents = metrics.size(Qt::TextShowMnemonic, option.text);
    if (!option.icon.isNull()) {
        contents.rwidth() += option.iconSize.width() + 4;
        contents.setHeight(qMax(contents.height(), option.iconSize.height()));
    }
    option.rect.setSize(contents);
    return push->style()
        ->sizeFromContents(QStyle::CT_PushButton, &option, contents, push)
        .expandedTo(QApplication::globalStrut())
        .width();
}

// The widest `widget` can be where it sits: its own maximum, and no wider than the nearest
// ancestor with a maximum width (the column it lives in) leaves it after the frames and
// layout margins between them and whatever stands beside it in a row. Without such an
// ancestor, its own maximum.
int roomFor(const QWidget *widget)
{
    int room = widget->maximumWidth();
    int inset = 0;
    const QWidget *child = widget;
    for (const QWidget *p = widget->parentWidget(); p && !child->isWindow();
         child = p, p = p->parentWidget()) {
        inset += p->width() - p->contentsRect().width();
        const QLayout *layout = p->layout();
        // A stack's pages fill it whole, whatever margins it reports.
        if (layout && !qobject_cast<const QStackedLayout *>(layout)) {
            const QMargins margins = layout->contentsMargins();
            inset += margins.left() + margins.right();
            // What stands beside it in a row: the row's minimum without its own.
            const auto *box = qobject_cast<const QBoxLayout *>(layout);
            const int at = layout->indexOf(const_cast<QWidget *>(child));
            if (box && at >= 0
                && (box->direction() == QBoxLayout::LeftToRight
                    || box->direction() == QBoxLayout::RightToLeft))
                inset += layout->minimumSize().width() - margins.left() - margins.right()
                    - box->itemAt(at)->minimumSize().width();
        }
        // The nearest ancestor with a maximum is the column it lives in.
        if (p->maximumWidth() < QWIDGETSIZE_MAX)
            return qMin(room, p->maximumWidth() - inset);
    }
    return room;
}

// The form's own width bounds of a button, kept the first time it is fitted.
QPair<int, int> formWidths(QAbstractButton *button)
{
    const char *key = "textRoomFormWidths";
    if (!button->property(key).isValid())
        button->setProperty(key, QSize(button->minimumWidth(), button->maximumWidth()));
    const QSize widths = button->property(key).toSize();
    return { widths.width(), widths.height() };
}

// Every button of a row as wide as its text; where the row is then wider than the room it
// has, the buttons' type one point smaller at a time down to `smallestPoints` until it
// fits. Buttons the form made equally wide stay equally wide.
void fitRow(QWidget *row, int smallestPoints)
{
    // Buttons with a text: one showing only an icon keeps its size and counts as the rest of
    // the row.
    QList<QAbstractButton *> buttons;
    for (QAbstractButton *button : row->findChildren<QAbstractButton *>())
        if (!button->isHidden() && !button->text().isEmpty())
            buttons << button;
    if (buttons.isEmpty())
        return;
    bool equal = true;
    for (QAbstractButton *button : qAsConst(buttons))
        equal = equal && formWidths(button) == formWidths(buttons.first());
    equal = equal && buttons.size() > 1;
    // The row's minimum apart from the buttons: margins, spacing and other items.
    const QLayout *layout = row->layout();
    int rest = row->minimumSizeHint().width();
    for (QAbstractButton *button : qAsConst(buttons)) {
        const int at = layout ? layout->indexOf(button) : -1;
        rest -= at >= 0 ? layout->itemAt(at)->minimumSize().width() : 0;
    }
    const int room = roomFor(row);
    // A size in pixels, or a sheet of a button's own: the font stays.
    bool resizable = layout != nullptr;
    int full = 0;
    for (QAbstractButton *button : qAsConst(buttons)) {
        const int points = fullPoints(button);
        resizable = resizable && sheetIsOurs(button) && points > 0 && (full == 0 || points == full);
        full = points;
    }
    int points = resizable ? full : 0;
    QList<int> widths;
    for (;;) {
        widths.clear();
        int widest = 0;
        for (QAbstractButton *button : qAsConst(buttons)) {
            const QFont font = points > 0 ? fontAt(button, points) : button->font();
            widths << widthAt(button, font);
            widest = qMax(widest, widths.last());
        }
        int need = rest;
        for (int &width : widths) {
            if (equal)
                width = widest;
            need += width;
        }
        if (!resizable || need <= room || points <= smallestPoints)
            break;
        --points;
    }
    for (int i = 0; i < buttons.size(); ++i) {
        QAbstractButton *button = buttons.at(i);
        if (resizable)
            setPoints(button, points, full);
        const QPair<int, int> form = formWidths(button);
        const int width = widths.at(i);
        button->setMinimumWidth(qMax(form.first, width));
        button->setMaximumWidth(qMax(form.second, width));
    }
}

QString withoutMnemonics(QString text)
{
    text.replace(QLatin1String("&&"), QString(QChar(0x1)));
    text.remove(QLatin1Char('&'));
    text.replace(QChar(0x1), QLatin1Char('&'));
    return text;
}

int widestLine(const QFont &font, const QString &text)
{
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString &line : withoutMnemonics(text).split(QLatin1Char('\n')))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    return widest;
}

bool isChoice(const QObject *button)
{
    return qobject_cast<const QRadioButton *>(button) || qobject_cast<const QCheckBox *>(button);
}

const char *const kOneLineKey = "textRoomOneLine";
const char *const kTwoLinesKey = "textRoomTwoLines";

// The choice's text as its form or its caller set it: on one line unless it was set so.
QString oneLineText(const QAbstractButton *button)
{
    const QString text = button->text();
    if (!text.isEmpty() && text == button->property(kTwoLinesKey).toString())
        return button->property(kOneLineKey).toString();
    return text;
}

// `text` broken at the space that leaves its wider line narrowest in `font`; the text itself
// when it has no space or lines of its own.
QString inTwoLines(const QString &text, const QFont &font)
{
    if (text.contains(QLatin1Char('\n')))
        return text;
    QString best = text;
    int bestWidth = widestLine(font, text);
    for (int i = text.indexOf(QLatin1Char(' ')); i >= 0;
         i = text.indexOf(QLatin1Char(' '), i + 1)) {
        const QString two = text.left(i) + QLatin1Char('\n') + text.mid(i + 1);
        const int width = widestLine(font, two);
        if (width < bestWidth) {
            best = two;
            bestWidth = width;
        }
    }
    return best;
}

// Sets the choice's text to `text`, remembering its one-line form.
void setChoiceText(QAbstractButton *button, const QString &oneLine, const QString &text)
{
    button->setProperty(kOneLineKey, oneLine);
    button->setProperty(kTwoLinesKey, text == oneLine ? QString() : text);
    if (button->text() != text)
        button->setText(text);
}

// A check box or radio button in a column: a smaller type while its text fits on one line
// in `smallestPoints`, else its text on two lines, in the largest type those fit in.
void fitChoice(QAbstractButton *button, int smallestPoints)
{
    const QString oneLine = oneLineText(button);
    if (oneLine.isEmpty() || button->width() <= 0 || !sheetIsOurs(button))
        return;
    const int full = fullPoints(button);
    const QFont fullFont = full > 0 ? fontAt(button, full) : button->font();
    const QFont smallFont = full > 0 ? fontAt(button, qMin(full, smallestPoints)) : fullFont;
    QString text = oneLine;
    if (widestLine(smallFont, oneLine) > textRoom(button, smallFont))
        text = inTwoLines(oneLine, fullFont);
    setChoiceText(button, oneLine, text);
    shrink(button, withoutMnemonics(text), smallestPoints);
}

// The check boxes and radio buttons of a row in their type: where the row is narrower than
// their texts on one line, the widest of them take two lines, one after the other, until the
// row fits. Decided from the row's width alone, so a text that moved to two lines stays
// there while the row keeps its width.
void wrapRow(QWidget *row)
{
    QList<QAbstractButton *> choices;
    for (QAbstractButton *button : row->findChildren<QAbstractButton *>())
        if (!button->isHidden() && isChoice(button) && sheetIsOurs(button))
            choices << button;
    const QLayout *layout = row->layout();
    if (choices.isEmpty() || !layout || row->width() <= 0)
        return;
    // What the row needs beside the choices' texts: margins, spacing, indicators and the
    // minimum of other items.
    int rest = layout->minimumSize().width();
    QStringList texts;
    QList<int> oneLineWidths;
    QList<int> twoLineWidths;
    QStringList twoLines;
    for (QAbstractButton *button : qAsConst(choices)) {
        const int at = layout->indexOf(button);
        rest -= at >= 0 ? layout->itemAt(at)->minimumSize().width() : 0;
        const int chrome = button->sizeHint().width() - widestLine(button->font(), button->text());
        const QString oneLine = oneLineText(button);
        texts << oneLine;
        twoLines << inTwoLines(oneLine, button->font());
        oneLineWidths << chrome + widestLine(button->font(), oneLine);
        twoLineWidths << chrome + widestLine(button->font(), twoLines.last());
    }
    QList<int> widths = oneLineWidths;
    const auto need = [&] {
        int sum = rest;
        for (int width : qAsConst(widths))
            sum += width;
        return sum;
    };
    while (need() > row->contentsRect().width()) {
        // The widest choice still on one line that two lines make narrower.
        int widest = -1;
        for (int i = 0; i < choices.size(); ++i)
            if (texts.at(i) != twoLines.at(i) && (widest < 0 || widths.at(i) > widths.at(widest)))
                widest = i;
        if (widest < 0)
            break;
        texts[widest] = twoLines.at(widest);
        widths[widest] = twoLineWidths.at(widest);
    }
    for (int i = 0; i < choices.size(); ++i)
        setChoiceText(choices.at(i), oneLineText(choices.at(i)), texts.at(i));
}

enum class Fit { Widen, Shrink, Wrap };

// Fits the buttons again after the changes that can make a text longer or its room smaller.
class Keeper : public QObject
{
public:
    Keeper(QWidget *area, Fit how, int smallestPoints)
        : QObject(area)
        , m_area(area)
        , m_how(how)
        , m_smallestPoints(smallestPoints)
    {
        area->installEventFilter(this);
        // An area not shown yet is fitted when it is polished or shown (the filter below).
        // Fitted now, its measuring would polish the whole layouts around it before the
        // theme's sheets go on, and the sheets would then polish them all again.
        if (area->isVisible())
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
        if (m_how == Fit::Widen) {
            fitRow(m_area, m_smallestPoints);
            return;
        }
        if (m_how == Fit::Wrap) {
            wrapRow(m_area);
            return;
        }
        for (QAbstractButton *button : m_area->findChildren<QAbstractButton *>()) {
            if (inKeptRow(button, m_area))
                continue;
            if (isChoice(button))
                fitChoice(button, m_smallestPoints);
            else
                shrink(button, shownText(button), m_smallestPoints);
        }
        for (QLabel *label : m_area->findChildren<QLabel *>()) {
            // Plain one-line texts only: wrapped and rich ones lay out otherwise.
            if (!label->wordWrap() && label->pixmap(Qt::ReturnByValue).isNull()
                && !Qt::mightBeRichText(label->text())
                && !label->text().contains(QLatin1Char('\n')))
                shrink(label, label->text(), m_smallestPoints);
        }
    }

    QPointer<QWidget> m_area;
    Fit m_how;
    int m_smallestPoints;
    bool m_queued = false;
};

} // namespace

namespace TextRoom {

void keepButtonsWide(QWidget *area, int smallestPoints)
{
    if (area) {
        area->setProperty(kRowKey, true);
        new Keeper(area, Fit::Widen, smallestPoints);
    }
}

void shrinkWhereNarrow(QWidget *area, int smallestPoints)
{
    if (area)
        new Keeper(area, Fit::Shrink, smallestPoints);
}

void wrapWhereNarrow(QWidget *row)
{
    if (row)
        new Keeper(row, Fit::Wrap, 0);
}

QString keepSlashedWordsWhole(const QString &text)
{
    const QChar joiner(0x2060);
    QString out;
    out.reserve(text.size() + 2);
    for (int i = 0; i < text.size(); ++i) {
        out += text.at(i);
        if (text.at(i) == QLatin1Char('/') && i > 0 && i + 1 < text.size()
            && text.at(i - 1).isLetterOrNumber() && text.at(i + 1).isLetterOrNumber())
            out += joiner;
    }
    return out;
}

} // namespace TextRoom
