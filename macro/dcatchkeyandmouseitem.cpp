/*
 * Builds one row of the macro event list and keeps the event it shows. setMacroEvent turns an
 * event's delay, type, key code and down/up state into icons and label texts, and stores them as
 * strings that a press on the row sends back through sigKeyOrMouseEventClick. The theme colours
 * are read once, in the constructor. setPairHighlight and setSelectedLook both pass through
 * applyLook, which restyles the frames and labels, redraws the icons only when the background
 * changes, and resizes the delay column.
 */
#include "dcatchkeyandmouseitem.h"
#include "cbnotice.h"
#include "ui_dcatchkeyandmouseitem.h"

#include "widgetstyles.h"

#include "ddatamanager.h"
#include "macroevents.h"
#include "macrostyles.h"

#include <QFontMetrics>
#include <QIcon>
#include <QLabel>

namespace {

// The delay column's width in the form.
constexpr int kDelayWidth = 75;

} // namespace

DCatchKeyAndMouseItem::DCatchKeyAndMouseItem(const QString &mark, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DCatchKeyAndMouseItem)
    , m_mark(mark)
{
    // setupUi must run first: every later line goes through the ui members it creates.
    ui->setupUi(this);
    // A row takes presses: toasts leave it in sight.
    CbNotice::keepInSight(this);
    // The delete button stays hidden until enterEvent shows it; the mark label holds the mark but
    // is never shown here.
    ui->pushButton_Delete->hide();
    ui->label_2->hide();
    ui->label_MarkNum->hide();
    ui->label_MarkNum->setText(mark);
    ui->pushButton_Delete->setStyleSheet(
        MacroStyles::iconButton(QStringLiteral(":/images/macro/deleteDef.png"),
            QStringLiteral(":/images/macro/deleteSel.png")));
    ui->pushButton_EventSelect->setStyleSheet(MacroStyles::plainIcon());
    ui->pushButton_EventStatus->setStyleSheet(MacroStyles::plainIcon());

    // The colours are copied now, so this row keeps them until it is rebuilt.
    const ThemeColorInfo theme = DDataManager::getInstance()->getThemeColorInfo();
    m_borderColor = theme.MacroBorderColor;
    m_selectedColor = theme.MacroListItemSelectedColor;
    m_centerBgColor = theme.MacroCenterBgColor;
    m_textColor = theme.MacroListItemTextColor;
    m_checkedTextColor = theme.TextCheckedColor;
    m_textFont = theme.TextFont;
    // Sets the unhighlighted look and, through applyLook, the first icons and the delay column
    // width.
    applyLook(false, false);
}

DCatchKeyAndMouseItem::~DCatchKeyAndMouseItem()
{
    delete ui;
}

void DCatchKeyAndMouseItem::setMacroEvent(int delay, const QString &type, int keyCode,
    const QString &codeName, const QString &operateExplain)
{
    // Any type other than "key" or "mouse" gets the time icon.
    if (type == QLatin1String("key"))
        m_eventIcon = QStringLiteral(":/images/macro/keyboardSel.png");
    else if (type == QLatin1String("mouse"))
        m_eventIcon = QStringLiteral(":/images/macro/mouseSel.png");
    else
        m_eventIcon = QStringLiteral(":/images/macro/timeSel.png");
    // The status icon changes only for key or mouse events that are "down" or "up"; otherwise it
    // keeps its earlier value, which at first is the key-up icon.
    if (type == QLatin1String("key") || type == QLatin1String("mouse")) {
        if (operateExplain == QLatin1String("down"))
            m_statusIcon = QStringLiteral(":/images/macro/keyDownSel.png");
        else if (operateExplain == QLatin1String("up"))
            m_statusIcon = QStringLiteral(":/images/macro/keyUpDef.png");
    }
    showIcons();
    // The values are kept as strings because the click signal passes strings: keyCode 65 becomes
    // "65".
    m_delay = QString::number(delay);
    m_type = type;
    m_keyCode = QString::number(keyCode);
    m_codeName = codeName;
    m_operateExplain = operateExplain;
    ui->label_DelayTime->setText(MacroEvents::delayLabel(delay));
    // explainText reads m_type and m_codeName, so it must come after they are stored.
    ui->label_CatchEventExplain->setText(explainText());
}

QString DCatchKeyAndMouseItem::explainText() const
{
    // Mouse events are matched by substring, tested in the order Left, Center, Right: a codeName
    // "LeftButton" gives "Left Click". A mouse code name with none of the three gives an empty
    // text.
    if (!m_type.contains(QLatin1String("mouse")))
        return m_codeName;
    if (m_codeName.contains(QLatin1String("Left")))
        return tr("Left Click");
    if (m_codeName.contains(QLatin1String("Center")))
        return tr("Center Click");
    if (m_codeName.contains(QLatin1String("Right")))
        return tr("Right Click");
    return QString();
}

QString DCatchKeyAndMouseItem::delayText() const
{
    // The delay as formatted by MacroEvents::delayLabel, not the raw milliseconds.
    return ui->label_DelayTime->text();
}

void DCatchKeyAndMouseItem::retranslate()
{
    // The column is measured again first, since the translated unit can be longer. The labels are
    // then rebuilt from the stored values.
    fitDelayWidth();
    ui->label_DelayTime->setText(MacroEvents::delayLabel(m_delay.toInt()));
    ui->label_CatchEventExplain->setText(explainText());
}

void DCatchKeyAndMouseItem::setDelay(int ms)
{
    m_delay = QString::number(ms);
    ui->label_DelayTime->setText(MacroEvents::delayLabel(ms));
}

void DCatchKeyAndMouseItem::setPairHighlight(bool on)
{
    // A partner row never reports itself as selected, even while it is highlighted.
    m_selectedLook = false;
    applyLook(on, false);
}

void DCatchKeyAndMouseItem::setSelectedLook(bool on)
{
    m_selectedLook = on;
    applyLook(on, on);
}

// The icons read at 3:1 on the row's background (the light themes' rows are light grey).
void DCatchKeyAndMouseItem::showIcons()
{
    ui->pushButton_EventSelect->setIcon(WidgetStyles::legibleIcon(m_eventIcon, m_background));
    ui->pushButton_EventStatus->setIcon(WidgetStyles::legibleIcon(m_statusIcon, m_background));
}

void DCatchKeyAndMouseItem::applyLook(bool highlighted, bool checkedText)
{
    // Comparing with the background now shown skips redrawing the icons when only the text colour
    // changes.
    const QString background = highlighted ? m_selectedColor : m_centerBgColor;
    if (background != m_background) {
        m_background = background;
        showIcons();
    }
    ui->frame->setStyleSheet(MacroStyles::eventRowFrame(
        m_borderColor, background, checkedText ? m_checkedTextColor : QString()));
    ui->frame_2->setStyleSheet(MacroStyles::eventRowDelayFrame(m_borderColor, background));
    const QString text
        = MacroStyles::eventRowLabel(checkedText ? m_checkedTextColor : m_textColor, m_textFont);
    ui->label_DelayTime->setStyleSheet(text);
    ui->label_CatchEventExplain->setStyleSheet(text);
    // The label sheets just set can change the font, so the width is measured after them.
    fitDelayWidth();
}

void DCatchKeyAndMouseItem::fitDelayWidth()
{
    // The delays line up at the right edge of a column as wide as the longest delay in the
    // unit of the language (the form's 75 pixels at least), the same in every row.
    QLabel *label = ui->label_DelayTime;
    // ensurePolished puts the sheet's font into effect before it is measured.
    label->ensurePolished();
    const int widest = QFontMetrics(label->font())
                           .horizontalAdvance(MacroEvents::delayLabel(MacroEvents::MaxDelay));
    // Two pixels are added as a margin. A widest text of 80 gives 82; one of 60 gives the floor of
    // 75.
    label->setFixedWidth(qMax(kDelayWidth, widest + 2));
}

void DCatchKeyAndMouseItem::on_pushButton_Delete_clicked()
{
    emit sigDeleteKeyAndMouseEvent();
}

void DCatchKeyAndMouseItem::enterEvent(QEvent *event)
{
    ui->pushButton_Delete->show();
    QWidget::enterEvent(event);
}

void DCatchKeyAndMouseItem::leaveEvent(QEvent *event)
{
    ui->pushButton_Delete->hide();
    QWidget::leaveEvent(event);
}

void DCatchKeyAndMouseItem::mousePressEvent(QMouseEvent *event)
{
    Q_UNUSED(event);
    // A press with any button emits the stored strings, with the delay as a string of
    // milliseconds.
    emit sigKeyOrMouseEventClick(m_delay, m_type, m_keyCode, m_codeName, m_operateExplain);
}
