#include "arrowwidget.h"
#include "cbnotice.h"
#include "custombutton.h"
#include "ddatamanager.h"
#include "ddevicelistitem.h"
#include "macromenutoolwidget.h"
#include "profileoperatemenutoolwidget.h"
#include "textmovewidget.h"
#include "widgetstyles.h"

#include <QFrame>
#include <QLabel>
#include <QtTest>

namespace {

QString describe(const QColor &c)
{
    return c.name(QColor::HexArgb);
}

// Every shared widget's style after applyTheme, as one text per widget.
QStringList styleOfAll()
{
    macroMenuToolWidget macroMenu;
    proFileOperateMenuToolWidget profileMenu;
    DDeviceListItem row;
    CbNotice notice(nullptr);
    ArrowWidget bubble(1);
    CustomButton button;
    TextMoveWidget marquee;
    // Restyle every widget in place, as a theme change does.
    macroMenu.applyTheme();
    profileMenu.applyTheme();
    row.applyTheme();
    notice.applyTheme();
    bubble.applyTheme();
    button.applyTheme();
    marquee.applyTheme();
    const CustomButtonColors c = button.buttonColors();
    return { macroMenu.styleSheet(), profileMenu.styleSheet(),
        row.findChild<QFrame *>("frame")->styleSheet()
            + row.findChild<QFrame *>("frame_Device")->styleSheet(),
        describe(notice.backgroundColor()) + describe(notice.textColor()) + notice.font().family(),
        describe(bubble.backgroundColor()),
        describe(c.selectedBgColor) + describe(c.hoverBgColor) + describe(c.normalBgColor)
            + describe(c.normalTextColor) + describe(c.selectedTextColor) + c.fontFamily,
        describe(marquee.label()->palette().color(QPalette::WindowText)) };
}

} // namespace

class TestWidgetTheme : public QObject
{
    Q_OBJECT

private slots:
    void colourTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("three") << "255,130,0" << QColor(255, 130, 0);
        QTest::newRow("four: own opacity ignored") << "35,35,35,90" << QColor(35, 35, 35);
        QTest::newRow("spaces") << " 1, 2 ,3 " << QColor(1, 2, 3);
        QTest::newRow("missing parts") << "7" << QColor(7, 0, 0);
        QTest::newRow("unreadable") << "x,y,z" << QColor(0, 0, 0);
        QTest::newRow("empty") << "" << QColor(0, 0, 0);
    }

    void colourTexts()
    {
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        QCOMPARE(WidgetStyles::themeColor(text), colour);
        QCOMPARE(WidgetStyles::rgbText(text),
            QString("%1,%2,%3").arg(colour.red()).arg(colour.green()).arg(colour.blue()));
    }

    void menuSheetsCarryTheirThemeFields()
    {
        ThemeColorInfo theme;
        theme.MacroListItemTextColor = "1,1,1";
        theme.MacroLeftBgColor = "2,2,2";
        theme.MacroListItemHoverColor = "3,3,3";
        theme.MacroListItemSelectedColor = "4,4,4";
        theme.TextFont = "Microsoft YaHei";
        const QString sheet = WidgetStyles::macroMenuSheet(theme);
        QVERIFY(sheet.contains("QLabel{color:rgb(1,1,1);"));
        QVERIFY(sheet.contains("font-family:Microsoft YaHei;background-color:rgb(2,2,2);}"));
        QVERIFY(sheet.contains("QLabel:hover{background-color:rgb(3,3,3);}"));
        QVERIFY(sheet.contains("QLabel:pressed{background-color:rgb(4,4,4);}"));
        theme.DeviceLeftAreaItemTextDefaultColor = "5,5,5";
        theme.DeviceCenterBgColor = "6,6,6";
        QVERIFY(WidgetStyles::profileMenuSheet(theme).startsWith("QLabel{color:rgb(5,5,5);"));
        QVERIFY(WidgetStyles::profileMenuSheet(theme).contains("background-color:rgb(6,6,6);}"));
    }

    // Switching themes restyles every widget, and coming back gives the same sheets.
    void switchingThemesTwice()
    {
        DDataManager *data = DDataManager::getInstance();
        data->loadThemeConfig(0);
        const QStringList dark = styleOfAll();
        data->loadThemeConfig(1);
        const QStringList light = styleOfAll();
        data->loadThemeConfig(0);
        const QStringList darkAgain = styleOfAll();
        QCOMPARE(darkAgain, dark);
        for (int i = 0; i < dark.size(); ++i)
            QVERIFY2(dark.at(i) != light.at(i), qPrintable(QString("widget %1").arg(i)));
        for (const QString &style : dark)
            QVERIFY(!style.contains("%"));
    }

    // Restyling the same row again gives the same sheet, carrying the theme colour.
    void restyleSameWidgetTwice()
    {
        DDataManager *data = DDataManager::getInstance();
        data->loadThemeConfig(3);
        DDeviceListItem row;
        row.applyTheme();
        const QString once = row.findChild<QFrame *>("frame_Device")->styleSheet();
        row.applyTheme();
        QCOMPARE(row.findChild<QFrame *>("frame_Device")->styleSheet(), once);
        QVERIFY(once.contains("rgb(" + data->getThemeColorInfo().DeviceListItemHoverBgColor));
        data->loadThemeConfig(0);
    }
};

QTEST_MAIN(TestWidgetTheme)
#include "test_widgettheme.moc"
