/*
 * One row of the list of key assignments: the key's name on the left, a text for its function on
 * the right. Each label is cut with an ellipsis to a fixed width and then carries the whole text
 * as tool tip. setKeyRecord() fills both from a record, and rowWidth() tells how wide the row must
 * be for the function's label. paintedItems() reports each label's whole text, shown text and
 * place. A press anywhere on the row emits the key's usage and name.
 */
#include "dcustomeventlistitem.h"
#include "ui_dcustomeventlistitem.h"

#include "ddatamanager.h"
#include "keyfunctiontype.h"
#include "widgetstyles.h"
#include "xmltext.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QRegularExpression>

DCustomEventListItem::DCustomEventListItem(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DCustomEventListItem)
{
    ui->setupUi(this);
    applyTheme();
}

DCustomEventListItem::~DCustomEventListItem()
{
    delete ui;
}

void DCustomEventListItem::applyTheme()
{
    using WidgetStyles::rgbText;
    const ThemeColorInfo t = DDataManager::getInstance()->getThemeColorInfo();
    // Key label and left frame take the checked text colour, the function label and right frame
    // the default one; the right frame drops its left border so the two frames share one line, and
    // turns to the checked colour on hover.
    setStyleSheet(QStringLiteral(
        "QLabel#label_Key{color:rgb(%1);font:bold 10pt \"%3\";background:transparent;}"
        "QLabel#label_CustomEvent{color:rgb(%2);font:bold 10pt \"%3\";background:transparent;}"
        "QFrame#frame_Left{border:1px solid rgb(%1);}"
        "QFrame#frame_Right{border:1px solid rgb(%2);border-left:none;}"
        "QFrame#frame_Right:hover{border:1px solid rgb(%1);border-left:none;}")
                      .arg(rgbText(t.TextCheckedColor), rgbText(t.TextDefaultColor), t.TextFont));
}

QString DCustomEventListItem::shortened(
    const QString &text, const QFont &font, int width, bool *isShortened)
{
    const QFontMetrics metrics(font);
    // The test uses >=, so a text exactly `width` pixels wide is already reported as shortened.
    const bool tooWide = metrics.horizontalAdvance(text) >= width;
    if (isShortened)
        *isShortened = tooWide;
    return tooWide ? metrics.elidedText(text, Qt::ElideRight, width) : text;
}

void DCustomEventListItem::fill(QLabel *label, const QString &text, int width)
{
    // Polishing first applies the style sheet, so the width is measured in the bold font the label
    // draws with rather than a default one.
    label->ensurePolished();
    // m_shortened holds only the last label filled; after setKeyRecord() it tells about the
    // function label.
    m_shortened = false;
    label->setText(shortened(text, label->font(), width, &m_shortened));
    // A text that fits clears the tool tip, so an older, longer text leaves no stale tip behind.
    label->setToolTip(m_shortened ? text : QString());
}

void DCustomEventListItem::setKeyRecord(
    const CustomKeyInfo &record, const QMap<int, QString> &keyNameMap)
{
    m_record = record;
    m_keyNameMap = keyNameMap;
    m_keyDec = KeyFunctionText::number(record.keyCode);
    m_keyCharacter = QString::fromUtf8(record.keyChar);
    fill(ui->label_Key, m_keyCharacter, KeyTextWidth);
    // A text of several lines reads as one line in the row; the tool tip keeps it whole.
    QString text = functionText(record, keyNameMap, m_profileName);
    // E.g. "a\r\nb\tc" becomes "a b c".
    text.replace(QRegularExpression(QStringLiteral("[\\r\\n\\t]+")), QStringLiteral(" "));
    // The whole one-line text is kept so paintedItems() can compare it with the shown label.
    m_functionText = text;
    fill(ui->label_CustomEvent, text, FunctionTextWidth);
}

int DCustomEventListItem::rowWidth() const
{
    // Beside the function's label: the key's column, the row's and the label's margins and
    // the frames' lines (a row of NarrowestRow leaves a function 130 pixels).
    constexpr int beside = NarrowestRow - 130;
    // A function text 200 pixels wide needs a row of 200 + beside; narrower ones still get
    // NarrowestRow.
    const int needed = QFontMetrics(ui->label_CustomEvent->font())
                           .horizontalAdvance(ui->label_CustomEvent->text());
    return qMax(int(NarrowestRow), needed + beside);
}

QList<PaintedItem> DCustomEventListItem::paintedItems() const
{
    QList<PaintedItem> items;
    const QList<QPair<const QLabel *, QPair<QString, int>>> labels = {
        { ui->label_Key, { m_keyCharacter, KeyTextWidth } },
        { ui->label_CustomEvent, { m_functionText, FunctionTextWidth } },
    };
    for (const auto &label : labels) {
        PaintedItem text;
        text.text = label.second.first;
        text.shown = label.first->text();
        // Any difference between the shown and the whole text counts as elided.
        text.elided = text.shown != text.text;
        text.font = label.first->font();
        // The place is given in the row's coordinates, not the label's.
        text.rect = QRect(label.first->mapTo(this, QPoint(0, 0)), label.first->size());
        text.room = label.second.second;
        text.toolTip = label.first->toolTip();
        // A label whose whole text is empty is left out, e.g. a remap to a usage missing from the
        // name map.
        if (!text.text.isEmpty())
            items << text;
    }
    return items;
}

QString DCustomEventListItem::functionText(
    const CustomKeyInfo &record, const QMap<int, QString> &keyNameMap, const QString &profileName)
{
    const int value = KeyFunctionText::number(record.Value);
    // A type that is no number names no function.
    const int type = xmltext::startsWithNumber(record.operateType)
        ? KeyFunctionText::number(record.operateType)
        : -1;
    switch (type) {
    case KeyFunctionType::RemapKey:
        // A usage missing from the map gives an empty text.
        return keyNameMap.value(value);
    case KeyFunctionType::Macro:
        return tr("Macro:") + KeyFunctionText::macroPlayMode(KeyFunctionText::number(record.mode));
    case KeyFunctionType::KeyCombination:
        // The raw Value text goes to combination(), not its number.
        return KeyFunctionText::combination(
            QString::fromUtf8(record.Value), keyNameMap, KeyFunctionText::MaskRule::NameLowBits);
    case KeyFunctionType::Multimedia:
        return KeyFunctionText::multimedia(value);
    case KeyFunctionType::Mouse:
        return KeyFunctionText::mouseButton(value);
    case KeyFunctionType::Disable:
        return KeyFunctionText::typeName(KeyFunctionType::Disable);
    case KeyFunctionType::Text:
    case KeyFunctionType::LaunchApplication:
        return QString::fromUtf8(record.Value);
    case KeyFunctionType::SwitchProfile:
        // The profile's name comes from m_profileName, not from the record's value.
        return tr("Profile:") + profileName;
    case KeyFunctionType::Shortcut:
        return KeyFunctionText::shortcut(value);
    default:
        // Any other type, including -1 for a type that is no number, shows the name of Unknow.
        return KeyFunctionText::typeName(KeyFunctionType::Unknow);
    }
}

QString DCustomEventListItem::keyText() const
{
    return ui->label_Key->text();
}

QString DCustomEventListItem::functionLabelText() const
{
    return ui->label_CustomEvent->text();
}

QString DCustomEventListItem::keyToolTip() const
{
    return ui->label_Key->toolTip();
}

QString DCustomEventListItem::functionToolTip() const
{
    return ui->label_CustomEvent->toolTip();
}

void DCustomEventListItem::mousePressEvent(QMouseEvent *event)
{
    // Every mouse button emits here, and accepting the event keeps it from reaching the parent.
    emit sigCustomEventItemMouseClicked(m_keyDec, m_keyCharacter);
    event->accept();
}
