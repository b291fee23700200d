// The device page's theme: the sheets from their templates, the fonts, the selector and
// toast colours.
#include "ddevicepage.h"
#include "ui_ddevicepage.h"

#include "cbnotice.h"
#include "custombutton.h"
#include "ddatamanager.h"
#include "devicepagestyles.h"
#include "screencheck.h"
#include "widgetstyles.h"

#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>

#include <QRegularExpression>
#include <QStackedWidget>
#include <QtTest>

// Changes the shared data manager's theme and background-image flag, so cleanupTestCase puts both
// back to theme 0 and no image for whatever runs later.
class TestDevicePageTheme : public QObject
{
    Q_OBJECT

    static Ui::DDevicePage *form(DDevicePage &page) { return page.ui; }

    // Shows the profile panel on a page without a device, as the profile name's click does
    // on a device's page: every hidden frame above it shown, each stack at its page.
    static void showProfilePanel(DDevicePage &page)
    {
        for (QWidget *w = form(page)->frame_22; w && w != &page; w = w->parentWidget()) {
            if (auto *stack = qobject_cast<QStackedWidget *>(w->parentWidget()))
                stack->setCurrentWidget(w);
            w->show();
        }
    }

    // The form's own widget of that name: the one not inside a hosted page or view (those
    // reuse some names).
    static QWidget *receiver(DDevicePage &page, const QString &name)
    {
        // Widgets under one of these classes can share an object name with a form widget; a match
        // whose parent chain meets any of them before the page is skipped.
        static const char *const hosted[]
            = { "KeyAssignPage", "DSoftKeyboardPage", "ColorWheelTool", "DMousePerformanceView",
                  "DmouseConfigView", "DPerformancePage", "DCustomEventListPage" };
        // Returns the first widget of that name whose parent chain reaches the page without
        // passing a hosted class, or null when none does.
        for (QWidget *widget : page.findChildren<QWidget *>(name)) {
            QObject *owner = widget->parent();
            auto isHosted = [&](QObject *o) {
                for (const char *cls : hosted)
                    if (o->inherits(cls))
                        return true;
                return false;
            };
            // Climbs from the widget's parent until it reaches the page, runs out of parents, or
            // stops on a hosted object; only the first case counts as the form's own.
            while (owner && owner != &page && !isHosted(owner))
                owner = owner->parent();
            if (owner == &page)
                return widget;
        }
        return nullptr;
    }

    // A default record is used only for the receiver names; the result is in pageSheets' row
    // order, which everyTheme compares index by index. The receiver is used without a null check,
    // so receivers must be shown to exist first.
    static QStringList sheetsOf(DDevicePage &page)
    {
        QStringList result;
        for (const auto &row : DevicePageStyles::pageSheets(ThemeColorInfo()))
            result << receiver(page, row.first)->styleSheet();
        return result;
    }

private slots:
    void cleanupTestCase()
    {
        DDataManager::getInstance()->setBgImageUsing(false);
        DDataManager::getInstance()->loadThemeConfig(0);
    }

    // Every theme fills every marker; each receiver exists and gets its sheet; applying
    // the same theme twice changes nothing, fonts included.
    void everyTheme_data()
    {
        QTest::addColumn<int>("theme");
        for (int i = 0; i < 5; ++i)
            QTest::addRow("theme %d", i) << i;
    }

    void everyTheme()
    {
        QFETCH(int, theme);
        // The theme is loaded into the shared data manager before the page is made, so the page
        // picks it up when it applies its theme.
        DDataManager::getInstance()->loadThemeConfig(theme);
        const ThemeColorInfo record = DDataManager::getInstance()->getThemeColorInfo();
        const auto sheets = DevicePageStyles::pageSheets(record);
        QCOMPARE(sheets.size(), 37);
        // Matches an argument marker left unfilled in a template, e.g. "%1" or "%3".
        static const QRegularExpression marker("%\\d");
        for (const auto &row : sheets)
            QVERIFY2(!marker.match(row.second).hasMatch(), qPrintable(row.first));

        DDevicePage page;
        // Every row's name must resolve to a form widget before sheetsOf() uses it without
        // checking.
        for (const auto &row : sheets)
            QVERIFY2(receiver(page, row.first), qPrintable(row.first));
        page.applyTheme();
        const QStringList first = sheetsOf(page);
        for (int i = 0; i < sheets.size(); ++i)
            QCOMPARE(first.at(i), sheets.at(i).second);
        // The font is read after the first apply and again after the second; a size that changed
        // between applies would mean each call adds to the last.
        const int profileSize = form(page)->label_currentProfileName->font().pointSize();
        page.applyTheme();
        QCOMPARE(sheetsOf(page), first);
        QCOMPARE(form(page)->label_currentProfileName->font().pointSize(), profileSize);
        QCOMPARE(profileSize, 12);
        QCOMPARE(form(page)->label_ProductName->font().pointSize(), 14);
        QCOMPARE(form(page)->label_DeviceName->font().pointSize(), 14);
        QCOMPARE(form(page)->label_2->font().pointSize(), 11);
        QCOMPARE(form(page)->label_Tip->font().pointSize(), 22);
        QVERIFY(
            form(page)->label_Tip->styleSheet().contains("rgb(" + record.TextCheckedColor + ")"));
        // The toast's text is the checked text colour at full alpha.
        QCOMPARE(page.m_notice->textColor(), DevicePageStyles::color(record.TextCheckedColor, 255));
        // Opaque: nothing underneath shows through the message.
        QCOMPARE(page.m_notice->backgroundColor().alpha(), 255);

        const CustomButtonColors colors = DevicePageStyles::selectorColors(record, false);
        int selectors = 0;
        // Counts only selectors whose names start with "toolButton_"; other CustomButtons on the
        // page are left out of the 38.
        for (CustomButton *button : page.findChildren<CustomButton *>())
            selectors += button->objectName().startsWith("toolButton_") ? 1 : 0;
        QCOMPARE(selectors, 38);
        QCOMPARE(colors.fontFamily, record.TextFont);
    }

    void selectorOpacity_data()
    {
        QTest::addColumn<bool>("bgImage");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<int>("selectedAlpha");
        // With the background image off, selected and hover colours are opaque whatever the field
        // says; with it on, a fourth number becomes the alpha and a field of three numbers gives
        // alpha 0.
        QTest::newRow("image off, four numbers") << false << "10,20,30,90" << 255;
        QTest::newRow("image off, three numbers") << false << "10,20,30" << 255;
        QTest::newRow("image on, four numbers") << true << "10,20,30,90" << 90;
        QTest::newRow("image on, three numbers") << true << "10,20,30" << 0;
    }

    void selectorOpacity()
    {
        QFETCH(bool, bgImage);
        QFETCH(QString, selected);
        QFETCH(int, selectedAlpha);
        ThemeColorInfo theme;
        theme.DeviceLeftAreaItemSelectedColor = selected;
        theme.DeviceLeftAreaItemHoverColor = selected;
        theme.DeviceLeftBgColor = "1,2,3";
        const CustomButtonColors colors = DevicePageStyles::selectorColors(theme, bgImage);
        QCOMPARE(colors.selectedBgColor, QColor(10, 20, 30, selectedAlpha));
        QCOMPARE(colors.hoverBgColor, QColor(10, 20, 30, selectedAlpha));
        // The normal background is the left-area colour at alpha 1 in both cases.
        QCOMPARE(colors.normalBgColor, QColor(1, 2, 3, 1));
    }

    // A hover rule is the colour at opacity 130 as rgba(), whatever opacity the field
    // carries: a four-value rgb() is no colour to Qt.
    void hoverRuleWithOpacity_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("three numbers") << "10,20,30";
        QTest::newRow("four numbers") << "10,20,30,90";
    }
    void hoverRuleWithOpacity()
    {
        QFETCH(QString, field);
        ThemeColorInfo theme;
        theme.DeviceControlHoverColor = field;
        // The hover rule takes only the first three numbers and always writes alpha 130, so
        // "10,20,30,90" and "10,20,30" give the same rule.
        QVERIFY(DevicePageStyles::tabStrip(theme).contains(
            "QPushButton:hover{background-color: rgba(10, 20, 30, 130);}"));
        // background() writes the field unchanged inside rgba(), so a four-number field keeps its
        // own alpha there.
        QCOMPARE(DevicePageStyles::background("QWidget", "w", "0,0,0,1"),
            QString("QWidget#w{background-color: rgba(0,0,0,1);}"));
    }

    void colourParts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        // color() reads the parts in order and fills missing or non-numeric ones with 0, e.g. "9"
        // gives (9, 0, 0); the alpha is always the argument, 7 here.
        QTest::newRow("three") << "1,2,3" << QColor(1, 2, 3, 7);
        QTest::newRow("not numbers") << "abc,," << QColor(0, 0, 0, 7);
        QTest::newRow("short") << "9" << QColor(9, 0, 0, 7);
        QTest::newRow("empty") << "" << QColor(0, 0, 0, 7);
    }

    void colourParts()
    {
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        QCOMPARE(DevicePageStyles::color(text, 7), colour);
        // Part 3 lies past the end of every text in these rows, so it reads as 0.
        QCOMPARE(DevicePageStyles::colorPart(text, 3), 0);
    }

    // The picture area's box (and every boxed frame of the page) is drawn in the theme's
    // frame colour, which stands out from the page's panels, not in the base style's grey.
    void pictureFrameInThemeColour_data()
    {
        QTest::addColumn<int>("theme");
        QTest::newRow("dark") << 0;
        QTest::newRow("light") << 1;
        QTest::newRow("pink") << 3;
    }

    void pictureFrameInThemeColour()
    {
        QFETCH(int, theme);
        DDataManager::getInstance()->loadThemeConfig(theme);
        const ThemeColorInfo record = DDataManager::getInstance()->getThemeColorInfo();
        // The expected pixel is the frame colour text turned into a QColor the same way the sheets
        // turn it.
        const QColor expected = WidgetStyles::themeColor(DevicePageStyles::frameColor(record));
        DDevicePage page;
        page.resize(1200, 700);
        page.applyTheme();
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // Each frame is looked up as the form's own, so a hosted widget that reuses one of these
        // names is not sampled instead.
        for (const char *name : { "frame_32", "frame_6", "frame_11" }) {
            auto *frame = receiver(page, QString::fromLatin1(name));
            QVERIFY2(frame, name);
            // More than 4 px each way, so the middle of an edge is border rather than a corner.
            QVERIFY2(frame->width() > 4 && frame->height() > 4, name);
            const QImage image = frame->grab().toImage();
            // Samples the middle of the left edge and the middle of the top edge, where the
            // one-pixel border is drawn.
            const QPoint left(0, image.height() / 2);
            const QPoint top(image.width() / 2, 0);
            QVERIFY2(image.pixelColor(left) == expected,
                qPrintable(QStringLiteral("%1 %2").arg(name, image.pixelColor(left).name())));
            QVERIFY2(image.pixelColor(top) == expected,
                qPrintable(QStringLiteral("%1 %2").arg(name, image.pixelColor(top).name())));
        }
        // The base style's grey, which the border must not fall back to.
        QVERIFY(expected != QColor(184, 184, 184));
        const QString frameText = DevicePageStyles::frameColor(record);
        // The frame colour must differ from each of the three panel colours by a ratio of at least
        // 1.5.
        for (const QString &panel :
            { record.MainWidgetBgColor, record.DeviceCenterBgColor, record.DeviceRightBgColor })
            QVERIFY2(WidgetStyles::contrast(frameText, panel) >= 1.5,
                qPrintable(frameText + " on " + panel));
    }

    // The profile list takes the panel's colour in every theme (it showed black under its
    // see-through rows), and the title's buttons read on it at 3:1.
    void profileListInThemeColours_data()
    {
        QTest::addColumn<int>("theme");
        for (int theme = 0; theme < 5; ++theme)
            QTest::newRow(qPrintable(QString("theme %1").arg(theme))) << theme;
    }

    void profileListInThemeColours()
    {
        QFETCH(int, theme);
        DDataManager::getInstance()->loadThemeConfig(theme);
        const ThemeColorInfo record = DDataManager::getInstance()->getThemeColorInfo();
        const QString panel = WidgetStyles::rgbText(record.DeviceCenterBgColor);
        DDevicePage page;
        page.resize(1200, 700);
        page.applyTheme();
        showProfilePanel(page);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QWidget *list = form(page)->scrollArea_2;
        // A list taller than 100 px means the sampled centre lies inside the list area and not on
        // its edge.
        QVERIFY(list->height() > 100);
        const QImage shown = list->grab().toImage();
        QCOMPARE(shown.pixelColor(shown.width() / 2, shown.height() / 2),
            WidgetStyles::themeColor(panel));
        for (QWidget *button : { static_cast<QWidget *>(form(page)->pushButton_Import),
                 static_cast<QWidget *>(form(page)->pushButton_Add) }) {
            const QImage icon = button->grab().toImage();
            // Starts at 1.0, the ratio of a colour to itself; the highest ratio over all icon
            // pixels must reach 3, so some part of the icon reads on the panel.
            double best = 1.0;
            for (int y = 0; y < icon.height(); ++y)
                for (int x = 0; x < icon.width(); ++x) {
                    const QColor c = icon.pixelColor(x, y);
                    best = qMax(best,
                        WidgetStyles::contrast(
                            QString("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue()),
                            panel));
                }
            QVERIFY2(best >= 3.0, qPrintable(button->objectName() + QString::number(best)));
        }
    }

    // The checked tab of a strip stands apart from the others at 3:1 in every theme, as
    // the window shows them (the translucent tab colours over the panel).
    void checkedTabStandsApart_data()
    {
        QTest::addColumn<int>("theme");
        for (int theme = 0; theme < 5; ++theme)
            QTest::newRow(qPrintable(QString("theme %1").arg(theme))) << theme;
    }
    void checkedTabStandsApart()
    {
        QFETCH(int, theme);
        DDataManager *data = DDataManager::getInstance();
        data->loadThemeConfig(theme);
        const ThemeColorInfo t = data->getThemeColorInfo();
        QWidget window;
        window.setObjectName("window");
        // Without this attribute a plain QWidget does not paint its style-sheet background, and
        // the tabs would be judged over nothing.
        window.setAttribute(Qt::WA_StyledBackground);
        window.setStyleSheet(QString("QWidget#window{background-color:rgb(%1);}")
                                 .arg(WidgetStyles::rgbText(t.DeviceCenterBgColor)));
        // The strip gets the same sheet the device page's strips use, so the tabs are drawn with
        // the theme's tab colours over the panel colour.
        auto *strip = new QFrame(&window);
        strip->setStyleSheet(DevicePageStyles::tabStrip(t));
        auto *layout = new QHBoxLayout(strip);
        // The group makes the two checkable tabs exclusive, as in a real strip.
        auto *group = new QButtonGroup(strip);
        for (const char *text : { "App mode", "Onboard Editor" }) {
            auto *tab = new QPushButton(text);
            tab->setCheckable(true);
            tab->setFixedSize(150, 36);
            group->addButton(tab);
            layout->addWidget(tab);
        }
        // Exactly one tab is checked, so one checked-against-unchecked pair is expected below.
        group->buttons().at(1)->setChecked(true);
        window.resize(360, 60);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The contrast is measured from what the window actually draws, translucent colours
        // blended over the panel.
        const QList<screencheck::StateContrast> states = screencheck::measureStates(&window);
        QCOMPARE(states.size(), 1);
        QVERIFY2(states.first().ratio() >= screencheck::kStateRatio,
            qPrintable(states.first().describe()));
    }
};

// The .moc include is needed because the Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(TestDevicePageTheme)
#include "test_devicepagetheme.moc"
