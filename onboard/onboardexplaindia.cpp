/*
 * Styles the explanation panel from the theme: body text in the accent colour made readable on
 * AllBgColor, titles using the same check with 3.0 passed, and bottom rules in DeviceBorderColor.
 */
#include "onboardexplaindia.h"
#include "ui_onboardexplaindia.h"

#include "ddatamanager.h"
#include "onboardstyles.h"

onboardExplainDia::onboardExplainDia(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::onboardExplainDia)
{
    ui->setupUi(this);
    // The panel has a fixed 430×470 size for the bubble that shows it.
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
    // The accent colour on the bubble's colour (AllBgColor), where it is legible there.
    const QString text = OnboardStyles::readable(theme.TextCheckedColor, theme.AllBgColor);
    // Only the threshold passed to readable differs from the body text colour above.
    const QString title = OnboardStyles::readable(theme.TextCheckedColor, theme.AllBgColor, 3.0);
    setStyleSheet(
        QStringLiteral("QFrame{border:none;background:transparent;}"
                       "#frame_Bg QLabel{color:rgb(%1);font: bold 10pt \"%2\";}"
                       "#frame_Bg QLabel#label_Title01,#frame_Bg QLabel#label_Title02,"
                       "#frame_Bg QLabel#label_Title03{color:rgb(%3);font: bold 13pt \"%2\";}"
                       "QFrame#frame,QFrame#frame_13{border:none;border-bottom:1px solid rgb(%4);}")
            .arg(text, theme.TextFont, title, theme.DeviceBorderColor));
}
