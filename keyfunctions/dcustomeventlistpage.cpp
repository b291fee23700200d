/*
 * Shows the keys of one profile that have a function assigned. loadCustomEventList throws away the
 * previous DCustomEventWidget and builds a new one inside the scroll area, passing on its row
 * clicks as this page's own signal. Each load starts on the list page of the stacked widget and
 * turns to the no-features page only when the new widget reports an empty profile. applyTheme
 * restyles the frame, scroll area, scroll bar and tip label from the current theme.
 */
#include "dcustomeventlistpage.h"
#include "ui_dcustomeventlistpage.h"

#include "dcustomeventlistitem.h"
#include "dcustomeventwidget.h"
#include "ddatamanager.h"
#include "layoutitems.h"
#include "widgetstyles.h"

#include <QScrollBar>

DCustomEventListPage::DCustomEventListPage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DCustomEventListPage)
{
    ui->setupUi(this);
    setFixedSize(700, 150);
    applyTheme();
}

DCustomEventListPage::~DCustomEventListPage()
{
    delete ui;
}

void DCustomEventListPage::loadCustomEventList(
    xmlInterface *xml, const char *profileFilePath, int profileIndex, QMap<int, QString> keyNameMap)
{
    // An empty path counts as no path, so nothing is torn down and the previous rows stay.
    if (!xml || !profileFilePath || !*profileFilePath)
        return;
    ui->stackedWidget->setCurrentWidget(ui->page_CustomList);
    // Everything but the closing spacer goes, the previous rows with it.
    removeLeadingLayoutItems(ui->verticalLayout, ui->verticalLayout->count() - 1);
    // deleteLater frees the old rows once control returns to the event loop, not while this load
    // runs.
    if (m_eventWidget)
        m_eventWidget->deleteLater();
    m_eventWidget = new DCustomEventWidget(ui->scrollAreaWidgetContents);
    // count() - 1 is the closing spacer's place, so the rows sit above it.
    ui->verticalLayout->insertWidget(ui->verticalLayout->count() - 1, m_eventWidget);
    connect(m_eventWidget, &DCustomEventWidget::sigCustomEventItemMouseClicked, this,
        &DCustomEventListPage::sigCustomEventItemMouseClicked);
    connect(m_eventWidget, &DCustomEventWidget::sigCustomEventListIsEmpty, this,
        &DCustomEventListPage::onCustomEventListIsEmpty);
    // Runs last because the empty signal is emitted during this call and must find both
    // connections made. A path that names no file emits nothing and leaves an empty list page.
    m_eventWidget->loadCustomEvents(xml, profileFilePath, profileIndex, keyNameMap);
}

void DCustomEventListPage::onCustomEventListIsEmpty()
{
    ui->stackedWidget->setCurrentWidget(ui->page_NoHave);
}

DCustomEventWidget *DCustomEventListPage::eventWidget() const
{
    return m_eventWidget;
}

bool DCustomEventListPage::isEmptyTextShown() const
{
    return ui->stackedWidget->currentWidget() == ui->page_NoHave;
}

void DCustomEventListPage::retranslate()
{
    ui->retranslateUi(this);
}

void DCustomEventListPage::applyTheme()
{
    using WidgetStyles::rgbText;
    DDataManager *data = DDataManager::getInstance();
    const ThemeColorInfo t = data->getThemeColorInfo();
    ui->frame->setStyleSheet(
        QStringLiteral("QFrame#frame{border:none;border-radius:8px;background-color:rgb(%1);}")
            .arg(rgbText(t.DeviceRightBgColor)));
    const QString transparent = QStringLiteral("background:transparent;");
    ui->page_CustomList->setStyleSheet(transparent);
    ui->page_NoHave->setStyleSheet(transparent);
    ui->widget_4->setStyleSheet(transparent);
    ui->scrollArea->setStyleSheet(
        QStringLiteral("QScrollArea{border:none;background:transparent;}"));
    ui->scrollAreaWidgetContents->setStyleSheet(
        QStringLiteral("QWidget#scrollAreaWidgetContents{background:transparent;}"));
    ui->scrollArea->verticalScrollBar()->setStyleSheet(WidgetStyles::scrollBarSheet(
        t, QStringLiteral("transparent"), { rgbText(t.DeviceRightBgColor) }, 3, 1));
    QFont font = data->getFont(0);
    font.setPointSize(16);
    ui->label_Tip->setFont(font);
    ui->label_Tip->setStyleSheet(
        QStringLiteral("QLabel#label_Tip{color:rgb(%1);background:transparent;}")
            .arg(rgbText(t.TextDefaultColor)));
}
