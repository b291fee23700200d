/*
 * A row widget of the custom-light list. The constructor builds the UI, hides the unused operate
 * button and applies the theme; setXmlInfo and setItemInfo then supply the profile path, the store
 * and the scheme header the row shows. A single click reports the scheme index and name. A double
 * click opens the rename page, where typing is cut to MaxNameBytes UTF-8 bytes and Save writes the
 * name through xmlInterface::renameCustomLed. applyTheme caches the theme in m_theme, and
 * setSelected rebuilds every selection-dependent sheet from that cache.
 */
#include "dcustomlightlistitem.h"
#include "ui_dcustomlightlistitem.h"

#include "ddatamanager.h"
#include "widgetstyles.h"
#include "xmlinterface.h"
#include "xmltext.h"

#include <QMouseEvent>

#include <cstring>

namespace {

// Wraps a theme's "r,g,b" text in CSS rgb(...).
QString rgb(const QString &themeText)
{
    return QStringLiteral("rgb(%1)").arg(WidgetStyles::rgbText(themeText));
}

} // namespace

DCustomLightListItem::DCustomLightListItem(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DCustomLightListItem)
{
    ui->setupUi(this);
    // At most 400 wide: the row narrows with a narrower list, so that Save and Cancel stay
    // in reach.
    setFixedHeight(32);
    setMaximumWidth(400);
    // The operate button is never shown; its slot does nothing.
    ui->pushButton_CustomOperate->hide();
    // setChecked does not emit clicked, so this and setCheckBoxChecked never send
    // sigCustomLightUsingStatus.
    ui->checkBox->setChecked(false);
    // Connected before any name is set, so later programmatic setText calls pass through
    // limitedName too.
    connect(ui->lineEdit_CustomItemName, &QLineEdit::textChanged, this,
        &DCustomLightListItem::onNameEdited);
    // applyTheme ends in setSelected(m_selected), which is still false here, so the row starts
    // with the unselected style.
    applyTheme();
    ui->stackedWidget->setCurrentWidget(ui->page_Default);
}

DCustomLightListItem::~DCustomLightListItem()
{
    delete ui;
}

QString DCustomLightListItem::limitedName(const QString &name, int maxBytes)
{
    const QByteArray utf8 = name.toUtf8();
    // Fast path: a name that already fits is returned unchanged.
    if (utf8.size() <= maxBytes)
        return name;
    // Example: 32 two-byte characters make 64 bytes, over 63. The cut lands on a character
    // boundary, at 62 bytes, which leaves 31 characters.
    const std::size_t length = xmltext::boundedLength(utf8.constData(), std::size_t(maxBytes));
    return QString::fromUtf8(utf8.constData(), int(length));
}

// The colours of the effect buttons above the list. The selected row is marked by a bar at
// its left edge, as the other lists mark theirs; every row keeps the bar's room.
QString DCustomLightListItem::frameSheet(const ThemeColorInfo &theme, bool selected)
{
    // In the selected branch, the first arg fills %1 (border) and %2 (fill), the next fills %3
    // (bar width) and the last fills %4 (bar colour).
    if (selected)
        return QStringLiteral("QFrame#frame_5{border:none;border-bottom:1px solid %1;"
                              "border-left:%3px solid %4;background-color:%2;}")
            .arg(rgb(theme.DeviceBorderColor), rgb(theme.DeviceLeftAreaItemSelectedColor))
            .arg(WidgetStyles::kMarkWidth)
            .arg(rgb(markColor(theme)));
    // Unselected rows draw a transparent left border of the same width, and only they get a hover
    // fill.
    return QStringLiteral("QFrame#frame_5{border:none;border-bottom:1px solid %1;"
                          "border-left:%3px solid transparent;background-color:transparent;}"
                          "QFrame#frame_5:hover{background-color:%2;}")
        .arg(rgb(theme.DeviceBorderColor), rgb(theme.DeviceLeftAreaItemHoverColor))
        .arg(WidgetStyles::kMarkWidth);
}

QString DCustomLightListItem::markColor(const ThemeColorInfo &theme)
{
    // The bar colour is chosen to differ from the three backgrounds a row can sit on: selected,
    // hover and the list's panel.
    return WidgetStyles::markColor(theme,
        { WidgetStyles::rgbText(theme.DeviceLeftAreaItemSelectedColor),
            WidgetStyles::rgbText(theme.DeviceLeftAreaItemHoverColor),
            WidgetStyles::rgbText(theme.DeviceLeftBgColor) });
}

QString DCustomLightListItem::nameSheet(const ThemeColorInfo &theme, bool selected)
{
    return QStringLiteral("QLabel{color:%1;font: bold 9pt \"%2\";background:transparent;}")
        .arg(rgb(selected ? theme.DeviceLeftAreaItemTextSelectedColor
                          : theme.DeviceLeftAreaItemTextDefaultColor),
            theme.TextFont);
}

QString DCustomLightListItem::editSheet(const ThemeColorInfo &theme)
{
    // The name is selected when the editor opens: the selection in the accent colour with the
    // field's colour on it.
    return QStringLiteral("QLineEdit{color:%1;background-color:%2;border:1px solid %3;"
                          "border-radius:2px;padding-left:4px;font:9pt \"%4\";"
                          "selection-background-color:%5;selection-color:%2;}"
                          "QLineEdit:focus{border:1px solid %5;}")
        .arg(rgb(theme.TextDefaultColor), rgb(theme.AllBgColor), rgb(theme.DeviceBorderColor),
            theme.TextFont, rgb(theme.TextCheckedColor));
}

void DCustomLightListItem::applyTheme()
{
    // The theme is read afresh on every call, so a theme change shows only after applyTheme runs
    // again.
    m_theme = DDataManager::getInstance()->getThemeColorInfo();
    ui->lineEdit_CustomItemName->setStyleSheet(editSheet(m_theme));
    // Reapplies the current selection so every selection-dependent sheet picks up the new theme.
    setSelected(m_selected);
}

void DCustomLightListItem::setXmlInfo(const char *profilePath, xmlInterface *xml)
{
    // The buffer is zeroed first and copied with one byte to spare, so it always ends in a zero. A
    // longer path is cut to 255 bytes, and a null path leaves it empty.
    std::memset(m_profilePath, 0, sizeof m_profilePath);
    if (profilePath)
        std::strncpy(m_profilePath, profilePath, sizeof m_profilePath - 1);
    // Only the pointer is kept. Without a store, Save renames the row but writes nothing.
    m_xml = xml;
}

void DCustomLightListItem::setItemInfo(const QString &profileIndex, const QString &schemeIndex,
    const QString &name, const QString &usingStatus, int usingFlagIndex)
{
    m_profileIndex = profileIndex;
    m_schemeIndex = schemeIndex;
    m_name = name;
    m_usingStatus = usingStatus;
    m_usingFlagIndex = usingFlagIndex;
    // Only the exact text "Using" ticks the box. The status and slot are stored but not otherwise
    // shown.
    ui->checkBox->setChecked(usingStatus == QLatin1String("Using"));
    ui->label_CustomItemName->setText(name);
}

void DCustomLightListItem::setSelected(bool selected)
{
    m_selected = selected;
    ui->frame_5->setStyleSheet(frameSheet(m_theme, selected));
    ui->label_CustomItemName->setStyleSheet(nameSheet(m_theme, selected));
    // The box drawn in the name's colour, filled when checked: it reads wherever the name does.
    ui->checkBox->setStyleSheet(
        QStringLiteral("QCheckBox{background:transparent;}"
                       "QCheckBox::indicator{width:7px;height:7px;padding:1px;border:2px solid %1;"
                       "border-radius:2px;background:transparent;}"
                       "QCheckBox::indicator:checked{background-color:%1;"
                       "background-clip:content;}")
            .arg(rgb(selected ? m_theme.DeviceLeftAreaItemTextSelectedColor
                              : m_theme.DeviceLeftAreaItemTextDefaultColor)));
    // Save and Cancel read on the row's colour (the list's panel under an unselected row).
    const QString background = WidgetStyles::rgbText(
        selected ? m_theme.DeviceLeftAreaItemSelectedColor : m_theme.DeviceLeftBgColor);
    // The icon is recoloured against the row's current background, so these calls must follow
    // every change of selection.
    WidgetStyles::setLegibleIconButton(ui->pushButton_Save,
        QStringLiteral(":/images/macro/sureDef.png"), QStringLiteral(":/images/macro/sureSel.png"),
        background);
    WidgetStyles::setLegibleIconButton(ui->pushButton_Cancel,
        QStringLiteral(":/images/macro/cancelDef.png"),
        QStringLiteral(":/images/macro/cancelSel.png"), background);
}

void DCustomLightListItem::setCheckBoxChecked(bool checked)
{
    ui->checkBox->setChecked(checked);
}

bool DCustomLightListItem::isCheckBoxChecked() const
{
    return ui->checkBox->isChecked();
}

bool DCustomLightListItem::isEditingName() const
{
    // The row is editing exactly while the rename page is the current page.
    return ui->stackedWidget->currentWidget() == ui->page_ModifyName;
}

void DCustomLightListItem::enterEvent(QEvent *event)
{
    // Passes the event through unchanged; leaveEvent below does the same.
    QWidget::enterEvent(event);
}

void DCustomLightListItem::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
}

void DCustomLightListItem::mousePressEvent(QMouseEvent *event)
{
    Q_UNUSED(event);
    // Any mouse button reports the row. The first press of a double click also reports it, before
    // renaming starts.
    emit sigCustomLightItemMouseClicked(m_schemeIndex, m_name);
}

void DCustomLightListItem::mouseDoubleClickEvent(QMouseEvent *event)
{
    Q_UNUSED(event);
    // The editor is refilled from m_name, so text left from an earlier cancelled edit is dropped.
    ui->lineEdit_CustomItemName->setText(m_name);
    ui->stackedWidget->setCurrentWidget(ui->page_ModifyName);
    ui->lineEdit_CustomItemName->setFocus();
    ui->lineEdit_CustomItemName->selectAll();
}

void DCustomLightListItem::on_checkBox_clicked()
{
    // Sent only on a user click. Focus is then taken off the box so it does not keep keyboard
    // focus.
    emit sigCustomLightUsingStatus(ui->checkBox->isChecked());
    ui->checkBox->clearFocus();
}

void DCustomLightListItem::onNameEdited(const QString &text)
{
    // The field stops where the stored name would: what is shown is what is read back.
    const QString limited = limitedName(text);
    // setText emits textChanged again and re-enters this slot. The text then already fits, so the
    // second pass stops.
    if (limited != text)
        ui->lineEdit_CustomItemName->setText(limited);
}

void DCustomLightListItem::on_pushButton_Save_clicked()
{
    // Cut again so the stored name never passes MaxNameBytes, however the field's text was set.
    const QString name = limitedName(ui->lineEdit_CustomItemName->text());
    // An empty name keeps the editor open and reports it, and nothing is written.
    if (name.isEmpty()) {
        emit sigModifyCustomLightItemNameIsEmpty();
        return;
    }
    // The indices go to the store as Latin-1 text and the name as UTF-8.
    if (m_xml)
        m_xml->renameCustomLed(m_profilePath, m_profileIndex.toLatin1().constData(),
            m_schemeIndex.toLatin1().constData(), name.toUtf8().constData());
    ui->label_CustomItemName->setText(name);
    m_name = name;
    ui->stackedWidget->setCurrentWidget(ui->page_Default);
    emit sigModifyCustomLightItemNameSuccess();
}

void DCustomLightListItem::on_pushButton_Cancel_clicked()
{
    // The edited text is left in the field; the next double click overwrites it from m_name.
    ui->stackedWidget->setCurrentWidget(ui->page_Default);
}

void DCustomLightListItem::on_pushButton_CustomOperate_clicked() { }
