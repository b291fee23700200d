// What marks a state or an edge stands apart from what lies beside it, in each of the five
// themes, computed from the theme table through the style sheets the widgets are given.
#include "dcustomlightlistitem.h"
#include "ddatamanager.h"
#include "macrostyles.h"
#include "profilelistitem.h"
#include "widgetstyles.h"

#include <QRegularExpression>
#include <QtTest>

#include <functional>

namespace {

using WidgetStyles::contrast;
using WidgetStyles::rgbText;

ThemeColorInfo loadTheme(int number)
{
    DDataManager::getInstance()->loadThemeConfig(number);
    return DDataManager::getInstance()->getThemeColorInfo();
}

void addThemeRows(const QStringList &items)
{
    for (int theme = 0; theme < 5; ++theme)
        for (const QString &item : items)
            QTest::addRow("%s, theme %d", qPrintable(item), theme) << theme << item;
}

// The colour of the first `property` ("border-left", "color", ...) of the rule for
// `selector` in `sheet`, as an "r,g,b" text; "transparent" or empty when there is none.
QString sheetColour(const QString &sheet, const QString &selector, const QString &property)
{
    const QRegularExpression rule(
        QRegularExpression::escape(selector) + QStringLiteral("\\{([^}]*)\\}"));
    auto rules = rule.globalMatch(sheet);
    while (rules.hasNext()) {
        const QString body = rules.next().captured(1);
        const QRegularExpression declaration(QStringLiteral("(?:^|;)\\s*")
            + QRegularExpression::escape(property)
            + QStringLiteral("\\s*:\\s*(?:\\d+px\\s+solid\\s+)?(rgb\\(([^)]*)\\)|transparent)"));
        const QRegularExpressionMatch m = declaration.match(body);
        if (m.hasMatch())
            return m.captured(2).isEmpty() ? QStringLiteral("transparent")
                                           : m.captured(2).remove(QLatin1Char(' '));
    }
    return QString();
}

} // namespace

class TestThemeEdges : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase() { DDataManager::getInstance()->loadThemeConfig(0); }

    // The selected row of each custom list carries a bar at its left edge that stands out
    // at 3:1 from its own colour and from the rows beside it (the list's colour), and every
    // other row keeps the bar's room; the selected name reads on its colour.
    void selectedRowIsMarked_data()
    {
        QTest::addColumn<int>("theme");
        QTest::addColumn<QString>("list");
        addThemeRows({ "macro list", "profile list", "lighting schemes" });
    }
    void selectedRowIsMarked()
    {
        QFETCH(int, theme);
        QFETCH(QString, list);
        const ThemeColorInfo t = loadTheme(theme);
        QString selected, normal, selectedText, selectedBackground, listBackground, selector;
        if (list == "macro list") {
            const QString mark = MacroStyles::macroListMarkColor(t);
            selected = MacroStyles::macroListRowFrame(t.MacroBorderColor, t.MacroListItemHoverColor,
                t.MacroListItemSelectedColor, mark, true);
            normal = MacroStyles::macroListRowFrame(t.MacroBorderColor, t.MacroListItemHoverColor,
                t.MacroListItemSelectedColor, mark, false);
            selectedText = sheetColour(MacroStyles::macroListRowLabel(t, true), "QLabel", "color");
            selectedBackground = t.MacroListItemSelectedColor;
            listBackground = t.MacroLeftBgColor;
            selector = "QFrame#frame_5";
        } else if (list == "profile list") {
            selected = profileListItem::selectedFrameSheet(
                t.MacroBorderColor, t.MacroListItemSelectedColor, profileListItem::markColor(t));
            normal
                = profileListItem::normalFrameSheet(t.MacroBorderColor, t.MacroListItemHoverColor);
            profileListItem row;
            row.setSelected(true);
            selectedText = sheetColour(row.findChild<QWidget *>("label_ProfileName")->styleSheet(),
                "QLabel#label_ProfileName", "color");
            selectedBackground = t.MacroListItemSelectedColor;
            listBackground = t.DeviceCenterBgColor;
            selector = "QFrame#frame";
        } else {
            selected = DCustomLightListItem::frameSheet(t, true);
            normal = DCustomLightListItem::frameSheet(t, false);
            selectedText = sheetColour(DCustomLightListItem::nameSheet(t, true), "QLabel", "color");
            selectedBackground = t.DeviceLeftAreaItemSelectedColor;
            listBackground = t.DeviceLeftBgColor;
            selector = "QFrame#frame_5";
        }
        const QString bar = sheetColour(selected, selector, "border-left");
        QVERIFY2(!bar.isEmpty() && bar != "transparent", qPrintable(selected));
        QVERIFY2(contrast(bar, rgbText(selectedBackground)) >= 3.0,
            qPrintable(bar + " on " + selectedBackground));
        QVERIFY2(contrast(bar, rgbText(listBackground)) >= 3.0,
            qPrintable(bar + " beside " + listBackground));
        QCOMPARE(sheetColour(normal, selector, "border-left"), QString("transparent"));
        QVERIFY2(contrast(selectedText, rgbText(selectedBackground)) >= 4.5,
            qPrintable(selectedText + " on " + selectedBackground));
    }
};

QTEST_MAIN(TestThemeEdges)
#include "test_themeedges.moc"
