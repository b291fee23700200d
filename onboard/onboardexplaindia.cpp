#include "onboardexplaindia.h"
#include "ui_onboardexplaindia.h"

#include "ddatamanager.h"

onboardExplainDia::onboardExplainDia(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::onboardExplainDia)
{
    ui->setupUi(this);
    setFixedSize(430, 470);
    applyTheme();
}

onboardExplainDia::~onboardExplainDia()
{
    delete ui;
}

void onboardExplainDia::applyTheme()
{
    const ThemeColorInfo theme = DDataManager::getInstance()->getThemeColorInfo();
    const QString accent = QStringLiteral("rgb(%1)").arg(theme.TextCheckedColor);
    setStyleSheet(QStringLiteral(
        "QFrame{border:none;background:transparent;}"
        "#frame_Bg QLabel{color:%1;font:75 10pt \"%2\";}"
        "#frame_Bg QLabel#label_Title01,#frame_Bg QLabel#label_Title02,"
        "#frame_Bg QLabel#label_Title03{color:%1;font:75 13pt \"%2\";}"
        "QFrame#frame,QFrame#frame_13{border:none;border-bottom:1px solid rgb(%3);}")
                      .arg(accent, theme.TextFont, theme.DeviceBorderColor));
}
