// The DPI level rows and the DPI view on a profile in a temporary folder.
#include "basiccolorarea.h"
#include "basiccoloritem.h"
#include "ddatamanager.h"
#include "ddpiconfiglistitem.h"
#include "dmouseconfigview.h"
#include "fakescreensampler.h"
#include "svcolorarea.h"
#include "xmlinterface.h"

#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Builds one level with X and Y both set to `dpi` and the colour split into its three channels;
// `select` 1 puts the level in the cycle and `isXY` 0 means one shared value, so callers change
// `dpiY` themselves when X and Y must differ.
DpiConfigInfo level(int index, int dpi, const QColor &color, int select = 1, int isXY = 0)
{
    DpiConfigInfo info;
    info.selectStatus = select;
    info.index = index;
    info.isXY = isXY;
    info.dpiX = dpi;
    info.dpiY = dpi;
    info.dpiColorR = color.red();
    info.dpiColorG = color.green();
    info.dpiColorB = color.blue();
    return info;
}

// A mouse profile with the levels a new mouse profile gets (level 3 current), or with
// `levels` and `usingIndex`.
struct Profile
{
    // Writes a fresh profile file in the temporary folder: file, then profile "1", then each
    // level, then the current level index. All members are built before this body runs, so `dir`
    // already exists when its path is taken.
    explicit Profile(QList<DpiConfigInfo> levels = {}, int usingIndex = 3)
    {
        // The path is kept encoded because `xmlInterface` takes `const char *`; `text()` decodes
        // it back with `decodeName`.
        path = QFile::encodeName(dir.filePath("quorexProFile.xml"));
        xml.createFile(path.constData());
        xml.addProfileConfig(path.constData(), "1", "Profile1", "", "", 1);
        // With no levels given, the six default levels are written; level 6 is the one the rows
        // show as the sniper level.
        if (levels.isEmpty())
            levels = { level(1, 800, QColor(255, 0, 0)), level(2, 1500, QColor(255, 255, 0)),
                level(3, 2200, QColor(0, 255, 0)), level(4, 2900, QColor(0, 255, 255)),
                level(5, 3600, QColor(0, 0, 255)), level(6, 600, QColor(128, 0, 255)) };
        for (const DpiConfigInfo &info : qAsConst(levels))
            xml.addDpiItem(path.constData(), "1", info);
        xml.writeDpiUsingIndex(path.constData(), "1", usingIndex);
    }
    // Reads the whole file as raw bytes so a test can compare it before and after an action and
    // prove that nothing was written.
    QByteArray text() const
    {
        QFile file(QFile::decodeName(path));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }
    // Re-reads the file on each call, so the result is what the view last wrote; an index with no
    // stored level gives a default-constructed `DpiConfigInfo`.
    DpiConfigInfo stored(int index)
    {
        QList<DpiConfigInfo> levels;
        xml.listDpiItems(path.constData(), "1", levels);
        for (const DpiConfigInfo &info : qAsConst(levels))
            if (info.index == index)
                return info;
        return DpiConfigInfo();
    }
    QColor storedColor(int index)
    {
        const DpiConfigInfo info = stored(index);
        return QColor(info.dpiColorR, info.dpiColorG, info.dpiColorB);
    }
    // Lists profile 1's custom colours in the order `listCustomColors` returns them;
    // `paletteSlots` indexes that list by position.
    QList<CustomColorInfo> swatches()
    {
        QList<CustomColorInfo> colors;
        xml.listCustomColors(path.constData(), "1", colors);
        return colors;
    }
    // Members are destroyed in reverse order, so `xml` goes first and the temporary folder with
    // the file is removed last.
    QTemporaryDir dir;
    QByteArray path;
    xmlInterface xml;
};

// A shown view loaded from the profile; `changed` counts sigDpiConfigChanged from the load on.
struct View
{
    // The spy is made in the initializer list, before `loadProfileConfig`, so the load's own
    // signal is counted. `view` is declared before `changed`, so it exists when the spy attaches.
    // Path and profile index are set before the load that uses them. In every test the `Profile`
    // is declared before its `View`, so it outlives it.
    explicit View(Profile &profile)
        : changed(&view, &DmouseConfigView::sigDpiConfigChanged)
    {
        view.setEnableXYSupported(true);
        view.setProfileXmlInfo(profile.path.constData(), &profile.xml);
        view.setProfileIndex(1);
        view.loadProfileConfig();
        view.show();
    }
    template<typename T> T *child(const char *name, QWidget *in = nullptr)
    {
        // `findChild` searches all descendants by object name, in `in` when given and in the whole
        // view otherwise.
        T *widget = (in ? in : &view)->findChild<T *>(QLatin1String(name));
        // A renamed or missing widget ends the run with its name instead of a null dereference
        // later.
        if (!widget)
            qFatal("no child %s", name);
        return widget;
    }
    // Finds a row by its level index, not by its position; gives nullptr when no row has that
    // index, which `selectedRow()` comparisons rely on.
    DDpiConfigListItem *row(int index)
    {
        for (DDpiConfigListItem *row : view.rows())
            if (row->getIndex() == index)
                return row;
        return nullptr;
    }
    QString rowValueText(int index)
    {
        auto *stack = child<QStackedWidget>("stackedWidget", row(index));
        // page_ConfigType1 shows one shared value with its caption; any other page shows separate
        // X and Y captions and values, joined here with single spaces in reading order.
        return stack->currentWidget()->objectName() == QLatin1String("page_ConfigType1")
            ? child<QLabel>("label_8", row(index))->text() + " "
                + child<QLabel>("label_XandY", row(index))->text()
            : child<QLabel>("label", row(index))->text() + " "
                + child<QLabel>("label_X", row(index))->text() + " "
                + child<QLabel>("label_3", row(index))->text() + " "
                + child<QLabel>("label_Y", row(index))->text();
    }
    QString fields()
    {
        // Joins the R, G and B fields with commas, e.g. "0,255,0" for the default current level 3.
        return child<QLineEdit>("lineEdit_R")->text() + "," + child<QLineEdit>("lineEdit_G")->text()
            + "," + child<QLineEdit>("lineEdit_B")->text();
    }
    // Drags a slider to `position` and lets it go; checks in between when `during` is set.
    void drag(QSlider *slider, int position, const std::function<void()> &during = {})
    {
        // Holding the slider down makes the move a drag; `setSliderPosition` then moves it while
        // it is still held.
        slider->setSliderDown(true);
        slider->setSliderPosition(position);
        if (during)
            during();
        // Letting go emits `sliderReleased`; `sliderStoresOnRelease` shows that the level is
        // written to the file only at this step.
        slider->setSliderDown(false);
    }
    // Declared before `changed`, which the spy in the constructor depends on.
    DmouseConfigView view;
    QSignalSpy changed;
};

} // namespace

class TestDpiConfigView : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before every test, loading theme 0 before any row or view is built.
    void initTestCase() { DDataManager::getInstance()->loadThemeConfig(0); }

    // ---- One row on its own ----------------------------------------------------------

    void rowShowsItsLevel_data()
    {
        // Each row gives the level shown, its cycle flag, its X/Y mode and the profile's current
        // index, with the page, values, check box and radio state the row is expected to show.
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("select");
        QTest::addColumn<int>("isXY");
        QTest::addColumn<int>("usingIndex");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("values");
        QTest::addColumn<bool>("checkBoxShown");
        QTest::addColumn<bool>("radioChecked");
        QTest::addColumn<bool>("radioEnabled");
        QTest::newRow("one value, in the cycle") << 2 << 1 << 0 << 3 << "page_Select"
                                                 << "X/Y: 1600" << true << false << true;
        QTest::newRow("X and Y apart") << 2 << 1 << 1 << 3 << "page_Select"
                                       << "X: 1600 Y: 800" << true << false << true;
        QTest::newRow("out of the cycle") << 2 << 0 << 0 << 3 << "page_Select"
                                          << "X/Y: 1600" << true << false << false;
        // Index 3 equals the current index 3, so the radio is checked and the check box hidden,
        // while select 0 still disables the radio.
        QTest::newRow("current, even out of the cycle") << 3 << 0 << 0 << 3 << "page_Select"
                                                        << "X/Y: 1600" << false << true << false;
        QTest::newRow("sniper") << 6 << 1 << 0 << 3 << "page_Sniper"
                                << "X/Y: 1600" << true << false << true;
    }
    void rowShowsItsLevel()
    {
        QFETCH(int, index);
        QFETCH(int, select);
        QFETCH(int, isXY);
        QFETCH(int, usingIndex);
        QFETCH(QString, page);
        QFETCH(QString, values);
        QFETCH(bool, checkBoxShown);
        QFETCH(bool, radioChecked);
        QFETCH(bool, radioEnabled);
        // A row built on its own, outside any view.
        DDpiConfigListItem row(index);
        DpiConfigInfo info = level(index, 1600, QColor(1, 2, 3), select, isXY);
        // Y differs only in the X and Y case, so a row showing one value there would fail the
        // comparison.
        info.dpiY = isXY ? 800 : 1600;
        row.setDpiConfigInfo(info, usingIndex);
        row.show();
        QCOMPARE(row.findChild<QStackedWidget *>("stackedWidget_2")->currentWidget()->objectName(),
            page);
        // page_ConfigType2 is the page with separate X and Y; `shown` is built in the same form as
        // the `values` column.
        const bool apart
            = row.findChild<QStackedWidget *>("stackedWidget")->currentWidget()->objectName()
            == QLatin1String("page_ConfigType2");
        const QString shown = apart
            ? QStringLiteral("X: %1 Y: %2")
                  .arg(row.findChild<QLabel *>("label_X")->text(),
                      row.findChild<QLabel *>("label_Y")->text())
            : QStringLiteral("X/Y: %1").arg(row.findChild<QLabel *>("label_XandY")->text());
        QCOMPARE(shown, values);
        // The check box is expected to be hidden on level 6 even when the column says shown.
        QCOMPARE(row.findChild<QCheckBox *>("checkBox_Select")->isVisible(),
            checkBoxShown && index != 6);
        QCOMPARE(row.findChild<QRadioButton *>("radioButton_hasSet")->isChecked(), radioChecked);
        QCOMPARE(row.findChild<QRadioButton *>("radioButton_hasSet")->isEnabled(), radioEnabled);
        QCOMPARE(row.getDpiColor(), QColor(1, 2, 3));
        if (index == 6)
            QCOMPARE(row.findChild<QLabel *>("label_Sniper")->text(), QString("Sniper"));
    }

    void rowXYValue_data()
    {
        QTest::addColumn<int>("isXY");
        QTest::addColumn<int>("y");
        QTest::newRow("one value") << 0 << 1200;
        QTest::newRow("apart") << 1 << 800;
    }
    // `setDpiXYValue(1200)` always sets X to 1200; Y follows only with `isXY` 0 and keeps its 800
    // when apart.
    void rowXYValue()
    {
        QFETCH(int, isXY);
        QFETCH(int, y);
        DDpiConfigListItem row(2);
        DpiConfigInfo info = level(2, 1600, Qt::red, 1, isXY);
        info.dpiY = 800;
        row.setDpiConfigInfo(info, 3);
        row.setDpiXYValue(1200);
        QCOMPARE(row.getDpiX(), 1200);
        QCOMPARE(row.getDpiY(), y);
    }

    void rowCheckBoxAndSignals()
    {
        DDpiConfigListItem row(2);
        row.setDpiConfigInfo(level(2, 1600, Qt::red), 3);
        row.show();
        // The mouse clicks below need the row on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&row));
        // The spies are made after `setDpiConfigInfo`, so setting up the row counts no signals.
        QSignalSpy changed(&row, &DDpiConfigListItem::sigDpiConfigHaveChanged);
        QSignalSpy clicked(&row, &DDpiConfigListItem::sigDpiConfigItemMouseClicked);
        QSignalSpy current(&row, &DDpiConfigListItem::sigDpiConfigSetToMouse);
        auto *box = row.findChild<QCheckBox *>("checkBox_Select");
        auto *radio = row.findChild<QRadioButton *>("radioButton_hasSet");

        // The first click clears the check box: the level leaves the cycle, and its radio becomes
        // disabled and unchecked.
        QTest::mouseClick(box, Qt::LeftButton);
        QCOMPARE(row.getDpiConfigInfo().selectStatus, 0);
        QVERIFY(!radio->isEnabled());
        QVERIFY(!radio->isChecked());
        QCOMPARE(changed.size(), 1);
        QTest::mouseClick(box, Qt::LeftButton);
        QCOMPARE(row.getDpiConfigInfo().selectStatus, 1);
        QVERIFY(radio->isEnabled());
        QVERIFY(!radio->isChecked());
        QCOMPARE(changed.size(), 2);
        // Clicks on the check box never count as a press on the row.
        QCOMPARE(clicked.size(), 0);

        // Clicking the radio sends the set-to-mouse signal once.
        QTest::mouseClick(radio, Qt::LeftButton);
        QCOMPARE(current.size(), 1);

        // Suspended, a new colour changes the row and says nothing, nor when resumed.
        row.setChangeSignalBlocked(true);
        row.setDpiColor(QColor(9, 8, 7));
        row.setChangeSignalBlocked(false);
        // Still 2: the blocked colour change sent nothing, yet `dpiColorG` below shows it was
        // taken.
        QCOMPARE(changed.size(), 2);
        QCOMPARE(row.getDpiConfigInfo().dpiColorG, 8);
        row.setDpiColor(QColor(1, 1, 1));
        QCOMPARE(changed.size(), 3);

        // A press on the row's label selects it; the second press of a double click does not.
        QWidget *label = row.findChild<QLabel *>("label_XandY");
        QTest::mouseClick(label, Qt::LeftButton);
        QTest::mouseDClick(label, Qt::LeftButton);
        QCOMPARE(clicked.size(), 1);
        // The click signal carries the row's level index, 2 here.
        QCOMPARE(clicked.first().first().toInt(), 2);
    }

    // ---- The view ----------------------------------------------------------------------

    void defaultLevelsLoad()
    {
        Profile profile;
        View v(profile);
        QVERIFY(QTest::qWaitForWindowExposed(&v.view));
        QCOMPARE(v.view.rows().size(), 6);
        // The first five rows are levels 1 to 5 on the select page; the sixth is checked
        // separately as the sniper row.
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(v.view.rows().at(i)->getIndex(), i + 1);
            QCOMPARE(v.child<QStackedWidget>("stackedWidget_2", v.view.rows().at(i))
                         ->currentWidget()
                         ->objectName(),
                QString("page_Select"));
        }
        QVERIFY(v.child<QLabel>("label_Sniper", v.view.rows().last())->isVisible());
        QCOMPARE(v.view.usingIndex(), 3);
        QCOMPARE(v.view.selectedRow(), v.row(3));
        for (DDpiConfigListItem *row : v.view.rows()) {
            QCOMPARE(row->isItemSelected(), row->getIndex() == 3);
            QCOMPARE(v.child<QRadioButton>("radioButton_hasSet", row)->isChecked(),
                row->getIndex() == 3);
        }
        // The slider counts in steps of 100 DPI, so level 3's 2200 shows as 22.
        QCOMPARE(v.child<QSlider>("horizontalSlider_X")->value(), 22);
        // The Y frame is hidden because level 3 has `isXY` 0.
        QVERIFY(v.child<QFrame>("frame_Y")->isHidden());
        QCOMPARE(v.fields(), QString("0,255,0"));
        QCOMPARE(v.child<QLabel>("label_XYminNUM")->text(), QString("200"));
        QCOMPARE(v.child<QLabel>("label_XYmaxNUM")->text(), QString("5000"));
        // Loading sends the changed signal once; `unknownUsingIndexSelectsNothing` shows it is not
        // sent when no row is current.
        QCOMPARE(v.changed.size(), 1);
        // Loading leaves the current index stored in the file as it was.
        QCOMPARE(profile.xml.readDpiUsingIndex(profile.path.constData(), "1"), 3);

        // A theme change rebuilds the rows, keeps the current level and sends again.
        v.view.applyTheme();
        QCOMPARE(v.view.selectedRow(), v.row(3));
        QCOMPARE(v.changed.size(), 2);
    }

    void unknownUsingIndexSelectsNothing()
    {
        // Index 9 matches none of the two levels.
        Profile profile({ level(1, 800, Qt::red), level(2, 1600, Qt::green) }, 9);
        View v(profile);
        QCOMPARE(v.view.rows().size(), 2);
        QCOMPARE(v.view.selectedRow(), nullptr);
        for (DDpiConfigListItem *row : v.view.rows()) {
            QVERIFY(!row->isItemSelected());
            QVERIFY(!v.child<QRadioButton>("radioButton_hasSet", row)->isChecked());
        }
        QCOMPARE(v.changed.size(), 0);
    }

    void sliderStoresOnRelease()
    {
        Profile profile;
        View v(profile);
        // A snapshot of the file before the drag, compared while the slider is held.
        const QByteArray before = profile.text();
        v.drag(v.child<QSlider>("horizontalSlider_X"), 16, [&] {
            // While held, the row already shows 1600 (16 steps of 100), but the file and the
            // signal count are unchanged.
            QCOMPARE(v.rowValueText(3), QString("X/Y: 1600"));
            QCOMPARE(profile.text(), before);
            QCOMPARE(v.changed.size(), 1);
        });
        QCOMPARE(profile.stored(3).dpiX, 1600);
        QCOMPARE(profile.stored(3).dpiY, 1600);
        // The release stored 1600 for both X and Y and sent one more signal.
        QCOMPARE(v.changed.size(), 2);

        // Keys and the wheel never move a slider: they would change the level unstored.
        auto *slider = v.child<QSlider>("horizontalSlider_X");
        QCOMPARE(slider->focusPolicy(), Qt::NoFocus);
        QTest::keyClick(slider, Qt::Key_Right);
        QTest::keyClick(slider, Qt::Key_PageUp);
        // One wheel notch (angle delta 120) sent straight to the slider.
        QWheelEvent wheel(QPointF(5, 5), QPointF(slider->mapToGlobal(QPoint(5, 5))), QPoint(),
            QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(slider, &wheel);
        // Still 16 after two keys and a notch, and the row still holds 1600.
        QCOMPARE(slider->value(), 16);
        QCOMPARE(v.row(3)->getDpiX(), 1600);
    }

    void checkBoxTakesALevelOutOfTheCycle()
    {
        Profile profile;
        View v(profile);
        QTest::mouseClick(v.child<QCheckBox>("checkBox_Select", v.row(1)), Qt::LeftButton);
        QCOMPARE(profile.stored(1).selectStatus, 0);
        // 2 is the load's signal plus this click's.
        QCOMPARE(v.changed.size(), 2);
        // The edited level stays the current one's.
        QCOMPARE(v.view.selectedRow(), v.row(3));
    }

    void enableXY()
    {
        Profile profile;
        View v(profile);
        // Sets X to 1600 first, so the copy into Y below can be seen.
        v.drag(v.child<QSlider>("horizontalSlider_X"), 16);
        auto *box = v.child<QCheckBox>("checkBox_EnableXY");
        // Turning X/Y on copies X into Y: Y is stored as 1600 and its slider shows 16.
        QTest::mouseClick(box, Qt::LeftButton);
        QCOMPARE(profile.stored(3).isXY, 1);
        QCOMPARE(profile.stored(3).dpiY, 1600);
        QVERIFY(v.child<QFrame>("frame_Y")->isVisible());
        QCOMPARE(v.child<QSlider>("horizontalSlider_Y")->value(), 16);
        QCOMPARE(v.rowValueText(3), QString("X: 1600 Y: 1600"));
        // 3 counts the load, the drag and the toggle.
        QCOMPARE(v.changed.size(), 3);

        // Y on its own, then back to one value: Y follows X again.
        v.drag(v.child<QSlider>("horizontalSlider_Y"), 8);
        QCOMPARE(profile.stored(3).dpiY, 800);
        QCOMPARE(profile.stored(3).dpiX, 1600);
        // Turning X/Y off again stores Y as X's 1600 and hides the Y frame.
        QTest::mouseClick(box, Qt::LeftButton);
        QCOMPARE(profile.stored(3).isXY, 0);
        QCOMPARE(profile.stored(3).dpiY, 1600);
        QVERIFY(v.child<QFrame>("frame_Y")->isHidden());
    }

    void dpiButton_data()
    {
        // `current` is the profile's current level, `outOfCycle` the levels stored with select 0,
        // `missing` a level left out of the profile (0 for none) and `next` the expected new
        // current level, -1 when nothing may change.
        QTest::addColumn<int>("current");
        QTest::addColumn<QList<int>>("outOfCycle");
        QTest::addColumn<int>("missing");
        QTest::addColumn<int>("next");
        // From 5 the switch wraps to 1, passing over sniper level 6.
        QTest::newRow("5 -> 1") << 5 << QList<int>() << 0 << 1;
        QTest::newRow("2 -> 3") << 2 << QList<int>() << 0 << 3;
        QTest::newRow("1 out of the cycle") << 5 << QList<int> { 1 } << 0 << 2;
        // From sniper level 6, level 1 is out of the cycle, so the switch lands on 2.
        QTest::newRow("sniper current") << 6 << QList<int> { 1 } << 0 << 2;
        // With 3 the only level left in the cycle, the switch lands on 3 again, still writing and
        // sending once.
        QTest::newRow("only the current one") << 3 << QList<int> { 1, 2, 4, 5 } << 0 << 3;
        QTest::newRow("none in the cycle") << 3 << QList<int> { 1, 2, 3, 4, 5 } << 0 << -1;
        // With level 4 missing, switching from 3 writes and sends nothing.
        QTest::newRow("a missing row") << 3 << QList<int>() << 4 << -1;
    }
    void dpiButton()
    {
        QFETCH(int, current);
        QFETCH(QList<int>, outOfCycle);
        QFETCH(int, missing);
        QFETCH(int, next);
        QList<DpiConfigInfo> levels;
        // Level i gets 400·i DPI, so level 3 holds 1200.
        for (int i = 1; i <= 6; ++i) {
            if (i != missing)
                levels << level(i, 400 * i, Qt::red, outOfCycle.contains(i) ? 0 : 1);
        }
        Profile profile(levels, current);
        View v(profile);
        // Drops the load's signal so only the switch's are counted.
        v.changed.clear();
        const QByteArray before = profile.text();
        v.view.switchToNextDpiLevel();
        if (next < 0) {
            QCOMPARE(profile.text(), before);
            QCOMPARE(v.changed.size(), 0);
            QCOMPARE(v.view.usingIndex(), current);
            return;
        }
        QCOMPARE(profile.xml.readDpiUsingIndex(profile.path.constData(), "1"), next);
        QCOMPARE(v.view.usingIndex(), next);
        QCOMPARE(v.view.selectedRow(), v.row(next));
        // 400·next DPI at 100 per step is 4·next, e.g. next 3 gives 1200 DPI and slider value 12.
        QCOMPARE(v.child<QSlider>("horizontalSlider_X")->value(), 4 * next);
        for (DDpiConfigListItem *row : v.view.rows())
            QCOMPARE(v.child<QRadioButton>("radioButton_hasSet", row)->isChecked(),
                row->getIndex() == next);
        QCOMPARE(v.changed.size(), 1);
    }

    void colourFields()
    {
        Profile profile;
        View v(profile);
        auto *g = v.child<QLineEdit>("lineEdit_G");
        g->setFocus();
        g->selectAll();
        // Clearing the field stores the colour at once, with G read as 0.
        QTest::keyClick(g, Qt::Key_Backspace);
        QCOMPARE(profile.storedColor(3), QColor(0, 0, 0));
        QTest::keyClick(g, Qt::Key_3);
        QCOMPARE(profile.storedColor(3), QColor(0, 3, 0));
        QTest::keyClick(g, Qt::Key_0);
        QCOMPARE(profile.storedColor(3), QColor(0, 30, 0));
        const int sent = v.changed.size();
        // "300" is refused: the field goes back to "30" and nothing is stored or sent.
        QTest::keyClick(g, Qt::Key_0);
        QCOMPARE(g->text(), QString("30"));
        QCOMPARE(profile.storedColor(3), QColor(0, 30, 0));
        QCOMPARE(v.changed.size(), sent);
        QCOMPARE(v.row(3)->getDpiColor(), QColor(0, 30, 0));

        // Each field puts back its own last value.
        auto *r = v.child<QLineEdit>("lineEdit_R");
        // R, then G, then a refused R: R goes back to its own "10", not G's "77".
        r->setText(QStringLiteral("10"));
        g->setText(QStringLiteral("77"));
        r->setText(QStringLiteral("300"));
        QCOMPARE(r->text(), QString("10"));
        QCOMPARE(profile.storedColor(3), QColor(10, 77, 0));
        r->setText(QStringLiteral("-4"));
        QCOMPARE(r->text(), QString("10"));
    }

    void paletteSwatchColoursTheEditedLevel()
    {
        Profile profile;
        View v(profile);
        // Pressing row 6's label makes it the edited level, taking it off level 3.
        QTest::mouseClick(v.row(6)->findChild<QLabel *>("label_XandY"), Qt::LeftButton);
        QCOMPARE(v.view.selectedRow(), v.row(6));
        const int sent = v.changed.size();
        // The second preset swatch, (255,128,0) by the checks below.
        BasicColorItem *orange = v.view.colorPalette()->presetItems().at(1);
        QTest::mouseClick(orange, Qt::LeftButton);
        QCOMPARE(profile.storedColor(6), QColor(255, 128, 0));
        QCOMPARE(v.fields(), QString("255,128,0"));
        // The swatch stores level 6, fills the fields and sends exactly once.
        QCOMPARE(v.changed.size(), sent + 1);
    }

    void ringStoresOnReleaseOnly()
    {
        // Declared first with (10,20,30), the colour the press on the disc below stores.
        FakeScreenSampler screen(QColor(10, 20, 30));
        Profile profile;
        View v(profile);
        QVERIFY(QTest::qWaitForWindowExposed(&v.view));
        SVColorArea *wheel = v.view.colorWheel();
        const int sent = v.changed.size();
        // Pressing at (10,80) and moving to (12,60) sets the ring value, asserted above zero.
        QTest::mousePress(wheel, Qt::LeftButton, Qt::NoModifier, QPoint(10, 80));
        QTest::mouseMove(wheel, QPoint(12, 60));
        const int ring = int(wheel->ringValue());
        QVERIFY(ring > 0);
        // A repaint in mid-drag must not store: level 3 keeps its green and no signal is added.
        wheel->repaint();
        QCOMPARE(profile.storedColor(3), QColor(0, 255, 0));
        QCOMPARE(v.changed.size(), sent);
        QTest::mouseRelease(wheel, Qt::LeftButton, Qt::NoModifier, QPoint(12, 60));
        // Hue 120 at full saturation, with brightness falling 2.55 per ring unit; a ring of 0
        // would give brightness 255, the green (0,255,0) level 3 began with.
        const QColor darker = QColor::fromHsv(120, 255, int((100 - ring) * 2.55)).toRgb();
        QCOMPARE(profile.storedColor(3), darker);
        QCOMPARE(v.row(3)->getDpiColor(), darker);
        QCOMPARE(v.changed.size(), sent + 1);

        const QByteArray after = profile.text();
        // Each repaint emits `sigMoveingStatus`, yet 50 of them write nothing and send nothing.
        QSignalSpy painted(wheel, &SVColorArea::sigMoveingStatus);
        for (int i = 0; i < 50; ++i)
            wheel->repaint();
        QCOMPARE(painted.size(), 50);
        QCOMPARE(profile.text(), after);
        QCOMPARE(v.changed.size(), sent + 1);

        // The disc samples the screen: stored and sent at once, and again on release.
        QTest::mousePress(wheel, Qt::LeftButton, Qt::NoModifier, QPoint(80, 80));
        QCOMPARE(profile.storedColor(3), QColor(10, 20, 30));
        QCOMPARE(v.changed.size(), sent + 2);
        // Sampling from the disc puts the ring back to 0.
        QCOMPARE(wheel->ringValue(), 0.0);
        QTest::mouseRelease(wheel, Qt::LeftButton, Qt::NoModifier, QPoint(80, 80));
        QCOMPARE(v.changed.size(), sent + 3);
    }

    void paletteSlots()
    {
        Profile profile;
        CustomColorInfo far; // a lighting panel swatch the DPI palette has no slot for
        // Slot 7 has no DPI palette slot; actionStatus 1 and transparency 128 are set so the new
        // swatch's fields can be checked against them.
        far.index = 7;
        far.actionStatus = 1;
        far.colorR = 70;
        far.transparentNum = 128;
        profile.xml.addCustomColor(profile.path.constData(), "1", far);
        View v(profile);
        // Slot 7 gives the DPI palette no custom item.
        QCOMPARE(v.view.colorPalette()->customItems().size(), 0);
        // Makes level 3's colour (12,255,0), the colour the new swatch should take.
        v.child<QLineEdit>("lineEdit_R")->setText(QStringLiteral("12"));
        const int sent = v.changed.size();
        QTest::mouseClick(v.view.colorPalette()->addButton(2), Qt::LeftButton);
        QList<CustomColorInfo> colors = profile.swatches();
        // The stored swatches are now slot 7 first, then the new slot 2.
        QCOMPARE(colors.size(), 2);
        QCOMPARE(colors.at(1).index, 2);
        QCOMPARE(QColor(colors.at(1).colorR, colors.at(1).colorG, colors.at(1).colorB),
            QColor(12, 255, 0));
        QCOMPARE(colors.at(1).actionStatus, 1);
        QCOMPARE(colors.at(1).transparentNum, 128);

        // The lighting panel adds its own swatch of slot 2; deleting the DPI one keeps it.
        CustomColorInfo light = far;
        light.index = 2;
        light.colorR = 200;
        profile.xml.addCustomColor(profile.path.constData(), "1", light);
        // The DPI palette's slot 2 swatch, the only custom item it shows.
        BasicColorItem *swatch = v.view.colorPalette()->customItems().first();
        // A right click opens the delete popup checked next.
        QTest::mouseClick(swatch, Qt::RightButton);
        QVERIFY(v.view.colorPalette()->deletePopup());
        QTest::mouseClick(v.view.colorPalette()->deletePopup()->findChild<QPushButton *>(
                              QStringLiteral("pushButton_DeleteColor")),
            Qt::LeftButton);
        // After the delete, slot 7 and the lighting panel's slot 2 (red 200) are both still
        // stored.
        colors = profile.swatches();
        QCOMPARE(colors.size(), 2);
        QCOMPARE(colors.at(0).index, 7);
        QCOMPARE(colors.at(0).colorR, 70);
        QCOMPARE(colors.at(1).index, 2);
        QCOMPARE(colors.at(1).colorR, 200);
        // Neither adding nor deleting a swatch sent the changed signal.
        QCOMPARE(v.changed.size(), sent);

        // Reloaded, the palette shows slot 2 and nothing for slot 7.
        v.view.loadProfileConfig();
        QCOMPARE(v.view.colorPalette()->customItems().size(), 1);
        QCOMPARE(v.view.colorPalette()->customItems().first()->getIndex(), 2);
    }
};

// Builds the application the widgets need and runs every slot above; the `.moc` include is needed
// because `Q_OBJECT` is declared in this `.cpp`.
QTEST_MAIN(TestDpiConfigView)
#include "test_dpiconfigview.moc"
