// The key locks page: the profile's four lock settings as check boxes, saved on every
// click, and the keyboard properties button.
#include "dperformancepage.h"
#include "fakedesktopservices.h"
#include "keyfixture.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// These are the object names of the four lock boxes, in feature order: box i shows attribute
// feature(i+1), the value stored() puts in position i+1.
const char *const kBoxes[] = { "checkBox_disableALT_TAB", "checkBox_disableALT_F4",
    "checkBox_disableSHIFT_TAB", "checkBox_disableWindowsKey" };

} // namespace

// The test reaches the page's widgets only by object name. It checks both what the boxes show and
// what the fixture's file holds afterwards.
class TestKeyLocksPage : public QObject
{
    Q_OBJECT

    static void setUp(DPerformancePage &page, KeyFixture &fixture, int profile = 1)
    {
        // All setters run before loadFunctionSettings, so the load sees the fixture's XML helper,
        // the chosen profile and the fixture's file. The first interface and the first config path
        // are left empty.
        page.setInterfaces(nullptr, &fixture.xml);
        page.setProfileIndex(profile);
        page.setConfigPaths("", fixture.path.constData());
        page.loadFunctionSettings();
    }
    // feature must be 0–3, because kBoxes is indexed without a check.
    static QCheckBox *box(DPerformancePage &page, int feature)
    {
        return page.findChild<QCheckBox *>(kBoxes[feature]);
    }
    // The ticks in feature order, as "1"/"0".
    static QString ticks(DPerformancePage &page)
    {
        QString text;
        for (int i = 0; i < 4; ++i)
            text += box(page, i)->isChecked() ? '1' : '0';
        return text;
    }
    static void click(QCheckBox *checkBox)
    {
        // The click lands 6 pixels from the left edge at half height, not at the widget's centre.
        QTest::mouseClick(checkBox, Qt::LeftButton, {}, QPoint(6, checkBox->height() / 2));
    }
    // This reads the file back through the helper, so comparisons see what was saved, not what the
    // boxes show. The default config "1" matches setUp's default profile.
    static QString stored(KeyFixture &fixture, const char *config = "1")
    {
        FunctionSettingInfo info;
        fixture.xml.readFunctionSetting(fixture.path.constData(), config, &info);
        return QString("%1,%2,%3,%4")
            .arg(info.feature1, info.feature2, info.feature3, info.feature4);
    }

private slots:
    // A fresh profile shows only the fourth lock ticked. Each click saves at once: after box 1 the
    // file holds 0,1,0,1, and the click on box 3 then unticks the fourth lock, giving 0,1,0,0.
    void newProfileAndOneClick()
    {
        KeyFixture fixture;
        DPerformancePage page;
        QCOMPARE(page.size(), QSize(700, 150));
        setUp(page, fixture);
        QCOMPARE(ticks(page), QString("0001"));
        click(box(page, 1));
        QCOMPARE(stored(fixture), QString("0,1,0,1"));
        // This checks the exact element text, including attribute order and the self-closing form.
        QVERIFY(fixture.fileBytes().contains(
            R"(<Setting feature1="0" feature2="1" feature3="0" feature4="1" />)"));
        click(box(page, 3));
        QCOMPARE(stored(fixture), QString("0,1,0,0"));
    }

    // Any text whose integer reading is not 0 reads as ticked, and the next click writes
    // it back as "1" (or "0").
    void storedValuesRead_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("ticked");
        QTest::newRow("2") << QByteArray("2") << true;
        QTest::newRow("blank and sign") << QByteArray(" -7") << true;
        QTest::newRow("digits then junk") << QByteArray("1x") << true;
        QTest::newRow("0") << QByteArray("0") << false;
        QTest::newRow("no number") << QByteArray("on") << false;
        QTest::newRow("empty") << QByteArray("") << false;
    }
    void storedValuesRead()
    {
        QFETCH(QByteArray, value);
        QFETCH(bool, ticked);
        KeyFixture fixture;
        // Profile 1 gets feature1..4 = "0", "0", value, "1", so the row's value lands in feature3,
        // which is box 2.
        fixture.xml.writeFunctionSetting(
            fixture.path.constData(), "1", "0", "0", value.constData(), "1");
        DPerformancePage page;
        setUp(page, fixture);
        QCOMPARE(box(page, 2)->isChecked(), ticked);
        // Clicking box 0 rewrites all four features from the boxes, so feature3 comes back as "1"
        // or "0": "2" becomes "1" and "on" becomes "0".
        click(box(page, 0));
        QCOMPARE(stored(fixture), QString("1,0,%1,1").arg(ticked ? "1" : "0"));
    }

    // Profile 2 stores 1,5,0,0, and "5" reads as ticked, so the boxes show 1100. Neither load may
    // change a byte of the file.
    void loadingWritesNothing()
    {
        KeyFixture fixture;
        fixture.xml.addProfileConfig(fixture.path.constData(), "2", "Profile2", "", "", 0);
        fixture.xml.writeFunctionSetting(fixture.path.constData(), "2", "1", "5", "0", "0");
        const QByteArray before = fixture.fileBytes();
        DPerformancePage page;
        setUp(page, fixture);
        QCOMPARE(ticks(page), QString("0001"));
        page.setProfileIndex(2);
        page.loadFunctionSettings();
        QCOMPARE(ticks(page), QString("1100"));
        QCOMPARE(fixture.fileBytes(), before);
        // A click now goes to profile 2 only.
        click(box(page, 2));
        // The click on box 2 rewrites profile 2 from its boxes, so its "5" is saved as "1".
        QCOMPARE(stored(fixture, "2"), QString("1,1,1,0"));
        QCOMPARE(stored(fixture, "1"), QString("0,0,0,1"));
    }

    // With the whole <function> block gone, the boxes load unticked and still toggle. The clicks
    // must not create the block or any Setting element.
    void profileWithoutLocks()
    {
        KeyFixture fixture;
        QByteArray bytes = fixture.fileBytes();
        const int start = bytes.indexOf("<function>");
        const int end = bytes.indexOf("</function>");
        // indexOf returns -1 when a tag is absent, so this also fails on a file without the block.
        QVERIFY(start > 0 && end > start);
        // This removes from the opening tag through the end of the closing tag: start 100 and end
        // 150 remove 150+11−100 = 61 bytes.
        bytes.remove(start, end + int(qstrlen("</function>")) - start);
        {
            // The inner scope closes the file before the page reads it.
            QFile file(QFile::decodeName(fixture.path));
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(bytes);
        }
        DPerformancePage page;
        setUp(page, fixture);
        QCOMPARE(ticks(page), QString("0000"));
        for (int i = 0; i < 4; ++i)
            click(box(page, i));
        QCOMPARE(ticks(page), QString("1111"));
        QVERIFY(!fixture.fileBytes().contains("<function"));
        QVERIFY(!fixture.fileBytes().contains("<Setting"));
    }

    // The first desktop settings program found starts detached, with its arguments as a
    // list; none found starts nothing. The user is told when nothing opened.
    void keyboardProperties_data()
    {
        QTest::addColumn<QStringList>("missing");
        QTest::addColumn<bool>("starts");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        // With nothing missing, the first command in the list is the one started.
        QTest::newRow("first") << QStringList() << true << "/usr/bin/gnome-control-center"
                               << QStringList { "keyboard" };
        // With the first two commands' programs missing, the third is started with its own
        // arguments.
        QTest::newRow("a later one") << QStringList { "gnome-control-center", "kcmshell5" } << true
                                     << "/usr/bin/kcmshell6" << QStringList { "kcm_keyboard" };
        // Here the program is found but the fake's start fails, so the page must still report that
        // nothing opened.
        QTest::newRow("found but fails to start")
            << QStringList() << false << "/usr/bin/gnome-control-center"
            << QStringList { "keyboard" };
        // Every command's first entry, its program, is marked missing. starts stays true, but no
        // program is expected.
        QStringList all;
        for (const QStringList &command : DesktopServices::keyboardSettingsCommands())
            all << command.first();
        QTest::newRow("none") << all << true << QString() << QStringList();
    }
    void keyboardProperties()
    {
        QFETCH(QStringList, missing);
        QFETCH(bool, starts);
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        // The test sets which programs count as missing and whether a start succeeds, then reads
        // programs back as pairs of program and arguments.
        FakeDesktopServices desktop;
        desktop.missingPrograms = missing;
        desktop.succeed = starts;
        DPerformancePage page;
        QSignalSpy told(&page, &DPerformancePage::sigPropertiesNotOpened);
        QTest::mouseClick(
            page.findChild<QPushButton *>("pushButton_keyboardProperties"), Qt::LeftButton);
        // The signal is expected unless a start was both attempted and successful. In the "none"
        // row starts is true but program is empty, so one signal is still expected.
        const bool opened = starts && !program.isEmpty();
        QCOMPARE(told.count(), opened ? 0 : 1);
        if (!opened)
            QCOMPARE(told.first().first().toString(),
                QString("The desktop's keyboard settings could not be opened"));
        // When no program is expected, nothing may have been started at all.
        if (program.isEmpty()) {
            QVERIFY(desktop.programs.isEmpty());
            return;
        }
        QCOMPARE(desktop.programs.size(), 1);
        QCOMPARE(desktop.programs.first().first, program);
        QCOMPARE(desktop.programs.first().second, arguments);
    }
};

QTEST_MAIN(TestKeyLocksPage)
#include "test_keylockspage.moc"
