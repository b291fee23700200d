#include "profilelistitem.h"

#include "arrowwidget.h"
#include "cbnotice.h"
#include "ddatamanager.h"
#include "profileoperatemenutoolwidget.h"
#include "widgetstyles.h"
#include "ui_profilelistitem.h"

#include <QMouseEvent>

profileListItem::profileListItem(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::profileListItem)
{
    ui->setupUi(this);
    // A row takes presses: toasts leave it in sight.
    CbNotice::keepInSight(this);
    // A list that paints every child its background must not box the name and the button
    // in it: they show the row's own look.
    setStyleSheet(QStringLiteral("QLabel#label_ProfileName, QPushButton#pushButton_ProfileOperate"
                                 "{ background-color: transparent; }"));
    const ThemeColorInfo theme = DDataManager::getInstance()->getThemeColorInfo();
    m_textColor = WidgetStyles::rgbText(theme.MacroListItemTextColor);
    m_font = theme.TextFont;
    ui->label_ProfileName->setStyleSheet(labelSheet(m_textColor, m_font));
    m_borderColor = theme.MacroBorderColor;
    m_selectedBgColor = theme.MacroListItemSelectedColor;
    m_hoverBgColor = theme.MacroListItemHoverColor;
    m_listBgColor = WidgetStyles::rgbText(theme.DeviceCenterBgColor);
    // The selected row is marked by a bar in the accent colour, which stands apart from
    // its background and the other rows' even where the two backgrounds are a shade apart;
    // its name is in the accent colour too, as in the other lists.
    m_markColor = markColor(theme);
    m_markedTextColor = WidgetStyles::markedTextColor(theme, m_selectedBgColor);
    setOperateIcon();
    ui->frame->setStyleSheet(normalFrameSheet(m_borderColor, m_hoverBgColor));
}

profileListItem::~profileListItem()
{
    delete ui;
}

QString profileListItem::themeLook()
{
    const ThemeColorInfo theme = DDataManager::getInstance()->getThemeColorInfo();
    return QStringList { theme.MacroListItemTextColor, theme.TextFont, theme.MacroBorderColor,
        theme.MacroListItemSelectedColor, theme.MacroListItemHoverColor,
        theme.DeviceCenterBgColor, theme.TextCheckedColor }
        .join(QLatin1Char(';'));
}

QString profileListItem::labelSheet(const QString &textColor, const QString &font)
{
    return QStringLiteral("QLabel#label_ProfileName{ color: rgb(%1); font: bold 10pt \"%2\"; }")
        .arg(textColor, font);
}

QString profileListItem::markColor(const ThemeColorInfo &theme)
{
    return WidgetStyles::markColor(theme,
        { WidgetStyles::rgbText(theme.MacroListItemSelectedColor),
            WidgetStyles::rgbText(theme.MacroListItemHoverColor),
            WidgetStyles::rgbText(theme.DeviceCenterBgColor) });
}

QString profileListItem::normalFrameSheet(const QString &borderColor, const QString &hoverColor)
{
    // The bar's room is kept, so that the names stay in line when one is selected.
    return QStringLiteral("QFrame#frame{ border: none; border-bottom: 1px solid rgb(%1);"
                          " border-left: %3px solid transparent;} "
                          "QFrame#frame:hover{\tbackground-color: rgb(%2); }")
        .arg(borderColor, hoverColor)
        .arg(MarkWidth);
}

QString profileListItem::selectedFrameSheet(
    const QString &borderColor, const QString &selectedColor, const QString &markColor)
{
    QString sheet = QStringLiteral("QFrame#frame{ border: none; border-bottom: 1px solid rgb(%1);} "
                                   "QFrame#frame{background-color: rgb(%2); }")
                        .arg(borderColor, selectedColor);
    if (!markColor.isEmpty())
        sheet += QStringLiteral("QFrame#frame{ border-left: %1px solid rgb(%2); }")
                     .arg(MarkWidth)
                     .arg(markColor);
    return sheet;
}

void profileListItem::setOperateIcon()
{
    // The button's dots read on the row's own background: the list's under a normal row.
    WidgetStyles::setLegibleIconButton(ui->pushButton_ProfileOperate,
        QStringLiteral(":/images/publicIco/dianDef.png"),
        QStringLiteral(":/images/publicIco/dianSel.png"),
        m_selected ? WidgetStyles::rgbText(m_selectedBgColor) : m_listBgColor);
}

void profileListItem::setItemInfo(QString index, QString name)
{
    m_profileIndex = index;
    m_profileName = name;
    ui->label_ProfileName->setText(name);
}

void profileListItem::setSelected(bool selected)
{
    const bool changed = m_selected != selected;
    m_selected = selected;
    const QString sheet = selected
        ? selectedFrameSheet(m_borderColor, m_selectedBgColor, m_markColor)
        : normalFrameSheet(m_borderColor, m_hoverBgColor);
    // A switch selects one row of many: the others keep their sheet (setting it again
    // would polish the row anew).
    if (ui->frame->styleSheet() != sheet)
        ui->frame->setStyleSheet(sheet);
    if (changed) {
        setOperateIcon();
        ui->label_ProfileName->setStyleSheet(
            labelSheet(selected ? m_markedTextColor : m_textColor, m_font));
    }
}

void profileListItem::mousePressEvent(QMouseEvent *)
{
    // Every button switches to the profile; the base handler is not called.
    emit sigProfileItemMouseClicked(m_profileIndex, m_profileName);
}

void profileListItem::mouseDoubleClickEvent(QMouseEvent *)
{
    // The first press of the double click has switched already.
}

void profileListItem::enterEvent(QEvent *event)
{
    QWidget::enterEvent(event);
}

void profileListItem::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
}

void profileListItem::onCloseMenuWidow()
{
    if (m_menuPopup)
        m_menuPopup->hide();
}

void profileListItem::onProfileExport()
{
    emit sigExportProfileChildList(m_profileIndex, m_profileName);
}

void profileListItem::onProfileDelete()
{
    emit sigDeleteProfile(m_profileIndex, m_profileName);
}

void profileListItem::onProfileModifyNanme() {}

void profileListItem::on_pushButton_ProfileOperate_clicked()
{
    // One menu per row: the earlier one goes once the new one opens (later, as a click
    // inside it may still be on its way).
    if (m_menuPopup) {
        m_menuPopup->hide();
        m_menuPopup->deleteLater();
    }
    auto *menu = new proFileOperateMenuToolWidget(this);
    menu->setWindowOpacity(1.0);
    connect(menu, &proFileOperateMenuToolWidget::sigCloseMenuWidow, this,
        &profileListItem::onCloseMenuWidow);
    connect(menu, &proFileOperateMenuToolWidget::sigProfileExport, this,
        &profileListItem::onProfileExport);
    connect(menu, &proFileOperateMenuToolWidget::sigProfileDelete, this,
        &profileListItem::onProfileDelete);

    m_menuPopup = new ArrowWidget(0, this);
    m_menuPopup->setSize(200, 120);
    m_menuPopup->setArrowPos(93);
    m_menuPopup->setContentWidget(menu);

    QPushButton *button = ui->pushButton_ProfileOperate;
    const QPoint anchor = button->mapToGlobal(QPoint(button->width() / 2, button->height() - 15));
    m_menuPopup->move(anchor - QPoint(100, 10));
    m_menuPopup->show();
    m_menuPopup->activateWindow();
}
