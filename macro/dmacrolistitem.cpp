/*
 * A row of the macro list, reused for other macros as the list scrolls. setMacroInfo binds an
 * index and a name, and setSelected restyles only when the selected look changes; applyTheme
 * rereads the theme and forces that restyle. The operate button opens an ArrowWidget popup holding
 * a macroMenuToolWidget, whose signals come back as export, delete or rename. Renaming switches
 * the stacked widget to an edit page, and Save writes the new name into the macro file through
 * xmlInterface before the row takes it.
 */
#include "dmacrolistitem.h"
#include "ui_dmacrolistitem.h"

#include "arrowwidget.h"
#include "cbnotice.h"
#include "ddatamanager.h"
#include "macromenutoolwidget.h"
#include "macrostyles.h"
#include "widgetstyles.h"
#include "xmlinterface.h"

#include <cstring>

DMacroListItem::DMacroListItem(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DMacroListItem)
{
    ui->setupUi(this);
    // A row takes presses: toasts leave it in sight.
    CbNotice::keepInSight(this);
    // The height is fixed so that the list can place rows by position alone.
    setFixedHeight(RowHeight);
    ui->lineEdit_MacroName->setMaxLength(MaxNameLength);
    // applyTheme ends in setSelected, so the row is fully styled before it is first shown.
    applyTheme();
    ui->stackedWidget->setCurrentWidget(ui->page_Default);
}

void DMacroListItem::applyTheme()
{
    const ThemeColorInfo theme = DDataManager::getInstance()->getThemeColorInfo();
    m_borderColor = theme.MacroBorderColor;
    m_selectedColor = theme.MacroListItemSelectedColor;
    m_hoverColor = theme.MacroListItemHoverColor;
    m_theme = theme;
    m_markColor = MacroStyles::macroListMarkColor(theme);
    ui->lineEdit_MacroName->setStyleSheet(MacroStyles::macroListRowEdit(theme));
    m_listColor = theme.MacroLeftBgColor;
    // The current look is kept, then -1 is stored, so the setSelected call cannot return early and
    // restyles with the new colours. On the first call, -1 gives unselected.
    const bool selected = m_selectedLook == 1;
    m_selectedLook = -1;
    setSelected(selected);
}

DMacroListItem::~DMacroListItem()
{
    delete ui;
}

void DMacroListItem::setMacroXmlInfo(const char *macroXmlPath, xmlInterface *xml)
{
    // The buffer is zeroed and at most its size less one byte is copied, so the path always ends
    // in a null. A longer path is cut, and a null path leaves the buffer empty.
    std::memset(m_macroXmlPath, 0, sizeof m_macroXmlPath);
    if (macroXmlPath)
        std::strncpy(m_macroXmlPath, macroXmlPath, sizeof m_macroXmlPath - 1);
    m_xmlInterface = xml;
}

void DMacroListItem::setMacroInfo(const QString &index, const QString &name)
{
    m_macroIndex = index;
    m_macroName = name;
    ui->label_MacroName->setText(name);
}

void DMacroListItem::setSelected(bool selected)
{
    // Rows are bound to other macros as the list scrolls: the sheets are set only when the
    // look changes.
    if (m_selectedLook == int(selected))
        return;
    m_selectedLook = int(selected);
    ui->frame_5->setStyleSheet(MacroStyles::macroListRowFrame(
        m_borderColor, m_hoverColor, m_selectedColor, m_markColor, selected));
    ui->label_MacroName->setStyleSheet(MacroStyles::macroListRowLabel(m_theme, selected));
    // The row's icons read on its colour (the list's under an unselected row).
    const QString background = WidgetStyles::rgbText(selected ? m_selectedColor : m_listColor);
    const struct
    {
        QPushButton *button;
        const char *normal, *lit;
    } icons[] = {
        { ui->pushButton_MacroOperate, ":/images/publicIco/dianDef.png",
            ":/images/publicIco/dianSel.png" },
        { ui->pushButton_Save, ":/images/macro/sureDef.png", ":/images/macro/sureSel.png" },
        { ui->pushButton_Cancel, ":/images/macro/cancelDef.png", ":/images/macro/cancelSel.png" },
    };
    // Each of the three buttons gets normal and lit icons that suit that background.
    for (const auto &icon : icons)
        WidgetStyles::setLegibleIconButton(
            icon.button, QLatin1String(icon.normal), QLatin1String(icon.lit), background);
}

bool DMacroListItem::isRenaming() const
{
    return ui->stackedWidget->currentWidget() == ui->page_ModifyName;
}

void DMacroListItem::mousePressEvent(QMouseEvent *event)
{
    Q_UNUSED(event);
    emit sigMacroItemMouseClicked(m_macroIndex, m_macroName);
}

void DMacroListItem::mouseDoubleClickEvent(QMouseEvent *event)
{
    Q_UNUSED(event);
    onMacroModifyNanme();
}

void DMacroListItem::enterEvent(QEvent *event)
{
    QWidget::enterEvent(event);
}

void DMacroListItem::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
}

void DMacroListItem::on_pushButton_MacroOperate_clicked()
{
    // An earlier menu is no longer needed once a new one opens.
    if (m_operateMenu)
        m_operateMenu->deleteLater();
    auto *menu = new macroMenuToolWidget(this);
    menu->setWindowOpacity(1.0);
    connect(menu, &macroMenuToolWidget::sigCloseMenuWidow, this, &DMacroListItem::onCloseMenuWidow);
    connect(menu, &macroMenuToolWidget::sigMacroExport, this, &DMacroListItem::onMacroExport);
    connect(menu, &macroMenuToolWidget::sigMacroDelete, this, &DMacroListItem::onMacroDelete);
    connect(
        menu, &macroMenuToolWidget::sigMacroModifyNanme, this, &DMacroListItem::onMacroModifyNanme);
    // The popup is 200 by 150 with its arrow at 93.
    m_operateMenu = new ArrowWidget(0, this);
    m_operateMenu->setSize(200, 150);
    m_operateMenu->setArrowPos(93);
    m_operateMenu->setContentWidget(menu);
    const QWidget *button = ui->pushButton_MacroOperate;
    // The anchor is the button's centre, 6 pixels above its bottom, in global coordinates, moved
    // 100 left (half the popup's width) and 20 up. A 40 by 30 button at global (480, 280) gives
    // (500, 304), and the popup goes to (400, 284).
    const QPoint at
        = button->mapToGlobal(QPoint(button->width() / 2, button->height() - 6)) - QPoint(100, 20);
    m_operateMenu->move(at);
    m_operateMenu->show();
    m_operateMenu->activateWindow();
}

void DMacroListItem::onCloseMenuWidow()
{
    // The popup is only hidden here; it is deleted when the next menu opens.
    if (m_operateMenu)
        m_operateMenu->hide();
}

void DMacroListItem::onMacroExport()
{
    emit sigExportMacroChildList(m_macroIndex, m_macroName);
}

void DMacroListItem::onMacroDelete()
{
    emit sigDeleteMacro(m_macroIndex, m_macroName);
}

void DMacroListItem::onMacroModifyNanme()
{
    // Editing starts from the stored name, all of it selected so that typing replaces it.
    ui->lineEdit_MacroName->setText(m_macroName);
    ui->stackedWidget->setCurrentWidget(ui->page_ModifyName);
    ui->lineEdit_MacroName->setFocus();
    ui->lineEdit_MacroName->selectAll();
}

void DMacroListItem::on_pushButton_Save_clicked()
{
    const QString name = ui->lineEdit_MacroName->text();
    // An empty name stays on the edit page and only emits, so the page can tell the user.
    if (name.isEmpty()) {
        emit sigModifyMacroItemNameIsEmpty();
        return;
    }
    // The index is passed as Latin-1 and the new name as UTF-8. Without an xmlInterface only the
    // row changes; otherwise the row takes the new name after the call.
    if (m_xmlInterface)
        m_xmlInterface->renameRootElement(m_macroXmlPath, m_macroIndex.toLatin1().constData(),
            nullptr, name.toUtf8().constData());
    ui->label_MacroName->setText(name);
    m_macroName = name;
    ui->stackedWidget->setCurrentWidget(ui->page_Default);
    emit sigModifyMacroItemNameSuccess();
}

void DMacroListItem::on_pushButton_Cancel_clicked()
{
    cancelRename();
}

void DMacroListItem::cancelRename()
{
    // Only the page changes: the label still shows the old name, and the next rename resets the
    // edit text.
    ui->stackedWidget->setCurrentWidget(ui->page_Default);
}
