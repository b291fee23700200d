/*
 * Drives a keyboard page widget through Qt Test to check several things: each shipped model builds
 * its key buttons and side markers from its layout file, and clicks, multi-selection, rectangle
 * selection, colouring, hover pop-ups and theming behave as expected. Most cases build a Picture,
 * which sizes, loads and shows a page, then reach its buttons by key number through the page's key
 * map. Several cases load a theme into the shared data-manager singleton and load theme 0 again at
 * the end, so later cases start from the default theme. A message handler collects warnings only
 * while one model is being built.
 */
#include "arrowwidget.h"
#include "dragshowarea.h"
#include "keyboardbutcustom.h"
#include "keyboardkeytool.h"
#include "keyboardpage.h"
#include "keylayoutfile.h"
#include "keylegend.h"
#include "keylightcanvas.h"
#include "modellist.h"
#include "modeltraits.h"
#include "renderwidget.h"
#include "sidelightbuttoncustom.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Filled by collectWarnings while it is the installed handler, and cleared before each use because
// it lives across test rows.
QStringList g_warnings;

// Keeps warning, critical and fatal messages and lets debug and info output pass, so only real
// complaints fail the build check.
void collectWarnings(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        g_warnings << text;
}

// Returns the key numbers of the given buttons in ascending order, so a selection can be compared
// with an expected list whatever order the page stores it in.
QList<int> usages(const QList<keyboardButCustom *> &keys)
{
    QList<int> list;
    for (const keyboardButCustom *key : keys)
        list << key->getKeyDec();
    std::sort(list.begin(), list.end());
    return list;
}

// A picture of a model, shown, with its layout loaded.
struct Picture
{
    // The page is resized before the model is set, so the layout is built into a 760 by 300
    // widget, and then shown so that visibility checks mean something.
    explicit Picture(const QString &model)
    {
        page.resize(760, 300);
        page.setKeyboardModel(model);
        page.show();
    }
    // Yields null for a number the loaded layout lacks, because QMap::value returns a
    // default-constructed pointer; cases that might hit this verify the pointer first.
    keyboardButCustom *key(int dec) const { return page.getKeyButtonMap().value(dec); }
    // A real mouse click at the button's centre, so it passes through the button's own click
    // handling instead of calling the page directly.
    void click(int dec) { QTest::mouseClick(key(dec), Qt::LeftButton); }
    keyboardPage page;
};

// The top-level pop-up bubbles on screen.
QList<ArrowWidget *> visiblePopups()
{
    // Scans every top-level widget, because the bubbles are separate windows and not children of
    // the page.
    QList<ArrowWidget *> popups;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *popup = qobject_cast<ArrowWidget *>(w); popup && popup->isVisible())
            popups << popup;
    }
    return popups;
}

// Sends a bare Enter or Leave event straight to the widget, so hover handling runs without moving
// the cursor.
void hover(QWidget *widget, QEvent::Type type)
{
    QEvent event(type);
    QApplication::sendEvent(widget, &event);
}

} // namespace

class TestKeyboardPage : public QObject
{
    Q_OBJECT
private slots:
    // Fails early if fewer than five models register, so the data-driven cases below cannot pass
    // on an empty list.
    void initTestCase() { QVERIFY(registerShippedModels().size() >= 5); }

    // Every shipped keyboard builds without warnings, with a button on every key of its
    // layout at the key's place (plus the 10-pixel margin) and markers on its side strip.
    void everyModelBuilds_data()
    {
        QTest::addColumn<QString>("model");
        // One row per shipped keyboard, named after the model so that a failure names it.
        for (const QString &model : shippedKeyboards())
            QTest::newRow(qPrintable(model)) << model;
    }
    void everyModelBuilds()
    {
        QFETCH(QString, model);
        KeyboardInfo info;
        // Reads the layout independently here, giving the expected grid that the page's buttons
        // are compared with.
        QVERIFY(KeyLayoutFile::load(model, &info));

        keyboardPage page;
        page.resize(760, 300);
        page.show(); // the offscreen platform's own notices come here, not below
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // The spy is set up before the model is set, so it counts the single load signal this
        // build should send.
        QSignalSpy loaded(&page, &keyboardPage::sigKeyboardAlreadyLoad);
        g_warnings.clear();
        // The handler is installed only around building and painting the model, and it is restored
        // before any check, so a failing check leaves the previous handler in place.
        const QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
        page.setKeyboardModel(model);
        page.showSideLights(true);
        QApplication::processEvents();
        // grab() forces a paint, so warnings raised while drawing are caught as well as those
        // raised while building.
        page.grab();
        qInstallMessageHandler(previous);
        QVERIFY2(g_warnings.isEmpty(), qPrintable(g_warnings.join('\n')));
        QCOMPARE(loaded.count(), 1);

        int visibleKeys = 0;
        for (int r = 0; r < KeyGrid::Rows; ++r) {
            for (int c = 0; c < KeyGrid::Columns; ++c) {
                const KeyInfo *key = info.keyAt(r, c);
                keyboardButCustom *button = page.keyButtonGrid[r][c];
                // Every grid cell the layout fills has a button, placeholders included, and every
                // empty cell has none.
                QCOMPARE(button != nullptr, key != nullptr);
                if (!key)
                    continue;
                QCOMPARE(button->getKeyDec(), key->Dec);
                QCOMPARE(button->getGridRow(), r);
                QCOMPARE(button->getGridColumn(), c);
                // Keys the layout marks invisible still get a button at their cell, but it stays
                // hidden and takes no part in the geometry check.
                if (!key->isVisible()) {
                    QVERIFY(!button->isVisible());
                    continue;
                }
                ++visibleKeys;
                QVERIFY(button->isVisible());
                QCOMPARE(button->geometry(),
                    QRect(key->PosX + 10, key->PosY + 10, key->Width, key->Height));
                // The key map resolves a visible key's number to this very button; hidden entries
                // are skipped because several may share a number.
                QCOMPARE(page.getKeyButtonMap().value(key->Dec), button);
            }
        }
        // Guards against a layout that parses but yields almost no keys.
        QVERIFY(visibleKeys >= 60);

        QCOMPARE(page.hasSideLight(), info.sideLightHave);
        QCOMPARE(page.getSideLightButtonList().size(), info.sideLights.size());
        for (int i = 0; i < info.sideLights.size(); ++i) {
            const SideLightInfo &light = info.sideLights.at(i);
            sideLightButtonCustom *marker = page.getSideLightButtonList().at(i);
            // A marker is shown only for a light whose validStatus is exactly 1.
            QCOMPARE(marker->isVisible(), light.validStatus == 1);
            QCOMPARE(marker->pos(), QPoint(light.PosX + 10, light.PosY + 10));
            // Rounded drawing needs all three: the model's trait, a non-zero status and the
            // light's own flag.
            QCOMPARE(marker->isDrawRounded(),
                ModelTraits::shipped().roundedSideMarkers(model) && light.validStatus
                    && light.isDrawRounded);
        }
        // Turning side lights off hides each marker, whatever its status.
        page.showSideLights(false);
        for (sideLightButtonCustom *marker : page.getSideLightButtonList())
            QVERIFY(!marker->isVisible());
    }

    void missingOrBrokenLayout()
    {
        keyboardPage page;
        QSignalSpy loaded(&page, &keyboardPage::sigKeyboardAlreadyLoad);
        // An unknown model name loads nothing, and text that is not valid JSON is rejected;
        // neither attempt sends the load signal or creates a button.
        page.setKeyboardModel("NoSuchModel");
        QVERIFY(!page.loadKeyboardText("{ broken"));
        QCOMPARE(loaded.count(), 0);
        QVERIFY(page.getKeyButtonMap().isEmpty());
        QVERIFY(page.findChildren<keyboardButCustom *>().isEmpty());
    }

    void singleClick()
    {
        Picture p("VK108");
        QSignalSpy clicked(&p.page, &keyboardPage::sigKeyboardClicked);
        p.click(4);
        QCOMPARE(clicked.count(), 1);
        // The signal carries the key number and the button's character, in that order.
        QCOMPARE(clicked.first(), QVariantList({ 4, p.key(4)->getKeyCharacter() }));
        QVERIFY(p.key(4)->isSelected());
        // Clicking the key that is already current sends nothing; clicking another key moves the
        // selection and sends again.
        p.click(4); // the current key again
        QCOMPARE(clicked.count(), 1);
        p.click(5);
        QCOMPARE(clicked.count(), 2);
        QVERIFY(!p.key(4)->isSelected());
        QCOMPARE(p.page.getCurrentKey(), p.key(5));

        // The key numbered -10 sends nothing and does not become selected.
        p.click(-10); // Fn
        QCOMPARE(clicked.count(), 2);
        QVERIFY(!p.key(-10)->isSelected());

        // Placeholders never answer, however their click arrives.
        keyboardButCustom *placeholder = p.page.getKeyButtonMap().value(0);
        QVERIFY(placeholder);
        // A zero-sized button cannot be reached by a mouse click, so its clicked signal is emitted
        // directly below.
        QCOMPARE(placeholder->size(), QSize(0, 0));
        emit placeholder->clicked();
        QCOMPARE(clicked.count(), 2);

        // clearSelectedKey drops both the selected look and the current key.
        p.page.clearSelectedKey();
        QVERIFY(!p.key(5)->isSelected());
        QCOMPARE(p.page.getCurrentKey(), nullptr);
    }

    void lockedKeys_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("locked");
        QTest::newRow("locking model") << "VK61" << true;
        QTest::newRow("other model") << "VK108" << false;
    }
    void lockedKeys()
    {
        QFETCH(QString, model);
        QFETCH(bool, locked);
        Picture p(model);
        QSignalSpy clicked(&p.page, &keyboardPage::sigKeyboardClicked);
        // On the locking model, clicks on these three numbers send nothing while any other key
        // still answers; on VK108 all four clicks send.
        for (int dec : { 38, 39, 41 }) {
            // The button must exist on both models, or the click would go to null.
            QVERIFY(p.key(dec));
            p.click(dec);
        }
        QCOMPARE(clicked.count(), locked ? 0 : 3);
        p.click(4);
        QCOMPARE(clicked.count(), locked ? 1 : 4);
    }

    void multiSelectClicks()
    {
        Picture p("VK108");
        QSignalSpy clicked(&p.page, &keyboardPage::sigKeyboardClicked);
        // Multi-select mode alone ignores clicks entirely: nothing is selected and nothing is
        // sent.
        p.page.setMultiSelectMode(true);
        p.click(4);
        QVERIFY(p.page.getSelectedKeyList().isEmpty());
        QVERIFY(!p.key(4)->isSelected());

        // Drag-select mode shows the drag area, and clicks then toggle keys in and out of the
        // selection without sending the click signal.
        p.page.setDragSelectMode(true);
        QVERIFY(p.page.getDragArea()->isVisible());
        p.click(4);
        p.click(5);
        p.click(4); // toggles back
        QCOMPARE(usages(p.page.getSelectedKeyList()), QList<int>({ 5 }));
        QVERIFY(!p.key(4)->isSelected());
        QVERIFY(p.key(5)->isSelected());
        QCOMPARE(clicked.count(), 0);

        // Leaving drag-select mode hides the area and empties the selection.
        p.page.setDragSelectMode(false);
        QVERIFY(!p.page.getDragArea()->isVisible());
        QVERIFY(p.page.getSelectedKeyList().isEmpty());
        QVERIFY(!p.key(5)->isSelected());
    }

    // A rectangle selects the keys whose test point (top-left corner plus 20 pixels in
    // the drag area) lies inside it, bounds included, whichever way it was drawn.
    void rectangleSelection()
    {
        Picture p("VK108");
        p.page.setMultiSelectMode(true);
        p.page.setDragSelectMode(true);
        keyboardButCustom *q = p.key(20);
        keyboardButCustom *w = p.key(26);
        keyboardButCustom *a = p.key(4);
        // Each key's point is its position plus the page's 10-pixel margin, the same offset at
        // which the buttons are placed.
        const QPoint qPoint = QPoint(q->getPosX(), q->getPosY()) + QPoint(10, 10);
        const QPoint aPoint = QPoint(a->getPosX(), a->getPosY()) + QPoint(10, 10);
        // Precondition: W's point lies to the right of Q's, which the exclusion of 26 below relies
        // on.
        QVERIFY(w->getPosX() + 10 > qPoint.x());
        // From Q's point down to A's point: Q, and A (bounds), and whatever lies between.
        const QRect box(qPoint, aPoint);
        // A QRect built from two points keeps both as inclusive corners, so right() and bottom()
        // are exactly A's point and both end keys sit on the bounds.
        p.page.onDragArea(box.left(), box.top(), box.right(), box.bottom());
        const QList<int> forward = usages(p.page.getSelectedKeyList());
        QVERIFY(forward.contains(20));
        QVERIFY(forward.contains(4));
        QVERIFY(!forward.contains(26));
        // Keys chosen by a rectangle carry both the selected state and the drag-chosen state.
        for (keyboardButCustom *key : p.page.getSelectedKeyList())
            QVERIFY(key->isSelected() && key->isDragChosen());

        // The same rectangle with its corners swapped must give the same selection.
        p.page.onDragArea(box.right(), box.bottom(), box.left(), box.top());
        QCOMPARE(usages(p.page.getSelectedKeyList()), forward);

        // A second rectangle unselects what lies outside it.
        const QPoint wPoint = QPoint(w->getPosX(), w->getPosY()) + QPoint(10, 10);
        // A zero-sized rectangle on W's point selects W alone and drops the earlier picks.
        p.page.onDragArea(wPoint.x(), wPoint.y(), wPoint.x(), wPoint.y());
        QCOMPARE(usages(p.page.getSelectedKeyList()), QList<int>({ 26 }));
        QVERIFY(!q->isSelected());
        QVERIFY(!q->isDragChosen());
        QVERIFY(!a->isSelected());

        // Placeholders are never selected, even when their point lies inside.
        p.page.onDragArea(-1000, -1000, 2000, 2000);
        // A rectangle far larger than the page takes every key that has a size, but none of zero
        // size and none numbered 0.
        for (keyboardButCustom *key : p.page.getSelectedKeyList())
            QVERIFY(key->width() > 0 && key->height() > 0);
        QVERIFY(!usages(p.page.getSelectedKeyList()).contains(0));
    }

    void selectedKeysColor()
    {
        Picture p("VK108");
        // Colouring with nothing selected changes nothing and sends no update.
        QSignalSpy updated(&p.page, &keyboardPage::sigUpdateCustomLight);
        p.page.setSelectedKeysColor(255, 0, 0);
        QCOMPARE(updated.count(), 0);

        p.page.setMultiSelectMode(true);
        p.page.setDragSelectMode(true);
        for (int dec : { 4, 5, 6 })
            p.click(dec);
        p.page.setSelectedKeysColor(255, 0, 0);
        // One update covers the whole batch. Selected keys store the colour with alpha 180, while
        // an unselected key keeps alpha 0.
        QCOMPARE(updated.count(), 1);
        for (int dec : { 4, 5, 6 })
            QCOMPARE(p.key(dec)->getLightColor(), QColor(255, 0, 0, 180));
        QCOMPARE(p.key(7)->getLightColor().alpha(), 0);
    }

    void labelsOfLayout91()
    {
        Picture p("VK84");
        // VK84 uses layout 91, whose characters on these key numbers differ from the default ones.
        QCOMPARE(p.page.getLayoutId(), 91);
        QCOMPARE(p.key(52)->getKeyCharacter(), QString("~^"));
        QCOMPARE(p.key(47)->getKeyCharacter(), QString("´ `"));
    }

    void isoEnterNotch()
    {
        // A model missing from the notch list gets (10, 30); the listed one its own.
        const QByteArray text = R"({"Keyboard":{"specialEnterKey":1},
            "EveryKeyInfo_Row03":[{"PosX":5,"PosY":5,"Width":40,"Height":60,"Dec":40,
            "Character":"Enter"}]})";
        keyboardPage page;
        page.setKeyboardModel("Unlisted");
        QVERIFY(page.loadKeyboardText(text));
        keyboardButCustom *enter = page.getKeyButtonMap().value(40);
        // With the default notch (10, 30), the 40 by 60 key keeps 40 − 10 = 30 by 60 − 30 = 30 as
        // its rest.
        QCOMPARE(enter->getRestWidth(), 30);
        QCOMPARE(enter->getRestHeight(), 30);

        Picture iso("VK98");
        const QPoint notch = ModelTraits::shipped().isoEnterNotch("VK98");
        // For a listed model, the rest width is the key's width minus the x of its own notch.
        QCOMPARE(iso.key(40)->getRestWidth(), iso.key(40)->width() - notch.x());
    }

    void placeholderNeverTakesRealKey()
    {
        const QByteArray text = R"({"EveryKeyInfo_Row01":[
            {"PosX":5,"PosY":5,"Width":20,"Height":20,"Dec":41,"Character":"Esc"},
            {"PosX":-1,"PosY":-1,"Width":0,"Height":0,"Dec":41,"Character":"-"}]})";
        keyboardPage page;
        QVERIFY(page.loadKeyboardText(text));
        // The map keeps the visible key at cell [0][0] even though an entry with the same number
        // follows; that later entry still gets its own button at [0][1].
        QCOMPARE(page.getKeyButtonMap().value(41), page.keyButtonGrid[0][0]);
        QVERIFY(page.keyButtonGrid[0][1]);
    }

    // Hovering a key shows its function in a 230 px wide bubble whose arrow's tip sits on
    // the key's top edge, centred over the key, its body ending above the row over the key;
    // leaving the key drops it.
    void hoverPopup()
    {
        QTemporaryDir dir;
        // A throwaway profile file in a temporary directory gives the page a record for key 30 to
        // describe.
        const QByteArray profile = QFile::encodeName(dir.filePath("profile.xml"));
        xmlInterface xml;
        xml.createFile(profile.constData());
        xml.addProfileConfig(profile.constData(), "1", "Default", "", "", 0);
        xml.addKeyRecord(profile.constData(), "1", "30", "1!", "2", "1", "0", "3,4");

        Picture p("VK108");
        p.page.move(100, 300);
        p.page.setPaths(profile.constData(), "", &xml);
        p.page.setProfileIndex(1);
        // Names key 4 "A", the name that the combination text below ends with.
        p.page.setKeyNameMap({ { 4, "A" } });
        keyboardButCustom *key = p.key(30);

        hover(key, QEvent::Enter);
        QCOMPARE(visiblePopups().size(), 1);
        ArrowWidget *popup = visiblePopups().first();
        QCOMPARE(popup, p.page.getCurrentPopup());
        QCOMPARE(popup->width(), 230);
        QCOMPARE(popup->height() - popup->arrowLength(), 105);
        QCOMPARE(popup->arrowDirection(), 1);
        QCOMPARE(popup->arrowPos(), 108);
        const QRect keyRect(key->mapToGlobal(QPoint(0, 0)), key->size());
        // The arrow's tip touches the key: the pop-up's last row is the one just above the key's
        // top edge.
        QCOMPARE(popup->geometry().bottom() + 1, keyRect.top());
        // The body's lower edge lies in a gap between two rows of keys: it cuts no legend of
        // the row over the key across.
        const int bodyEdge = popup->geometry().bottom() + 1 - popup->arrowLength();
        for (keyboardButCustom *other : p.page.getKeyButtonMap()) {
            const QRect at(other->mapToGlobal(QPoint(0, 0)), other->size());
            QVERIFY2(other->isHidden() || at.bottom() < bodyEdge || at.top() > bodyEdge,
                qPrintable(QString("key %1 from %2 to %3, edge at %4")
                               .arg(other->getKeyDec())
                               .arg(at.top())
                               .arg(at.bottom())
                               .arg(bodyEdge)));
        }
        // Centred: 230 / 2 = 115, so the left edge is the key's centre minus 115.
        QCOMPARE(popup->geometry().left(), keyRect.left() + key->width() / 2 - 115);
        auto *tool = popup->findChild<keyboardKeyTool *>();
        QVERIFY(tool);
        QCOMPARE(tool->functionText(), QString("key combination"));
        QCOMPARE(tool->contentText(), QString("L_CTRL+L_SHIFT+A"));
        QCOMPARE(tool->titleText(), QString("1!"));

        // A QPointer clears itself when the pop-up is deleted, which shows that Leave destroys the
        // bubble instead of just hiding it.
        QPointer<ArrowWidget> gone = popup;
        hover(key, QEvent::Leave);
        QVERIFY(!gone);
        QVERIFY(visiblePopups().isEmpty());

        // No pop-ups while several keys are being selected.
        p.page.setMultiSelectMode(true);
        hover(key, QEvent::Enter);
        QVERIFY(visiblePopups().isEmpty());
        p.page.setMultiSelectMode(false);

        // Hidden pop-ups: the current one goes at the next leave.
        hover(key, QEvent::Enter);
        // hideKeyToolTips hides the bubble but keeps it as the current one until the next Leave
        // deletes it.
        p.page.hideKeyToolTips();
        QVERIFY(visiblePopups().isEmpty());
        QVERIFY(p.page.getCurrentPopup());
        hover(key, QEvent::Leave);
        QVERIFY(!p.page.getCurrentPopup());
    }

    void hoverTitles_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("dec");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("special");
        // Each row gives a model, a key, the expected title and whether the title is drawn in the
        // theme's checked colour.
        QTest::newRow("quote key") << "VK108" << 52 << "' \"" << false;
        QTest::newRow("Fn") << "VK108" << -10 << "Fn" << true;
        QTest::newRow("locked Esc") << "VK61" << 41 << "Esc" << true;
        QTest::newRow("Esc") << "VK108" << 41 << "Esc" << false;
        QTest::newRow("layout 91 circumflex") << "VK84" << 52 << "~^" << false;
    }
    void hoverTitles()
    {
        QFETCH(QString, model);
        QFETCH(int, dec);
        QFETCH(QString, title);
        QFETCH(bool, special);
        Picture p(model);
        QVERIFY(p.key(dec));
        hover(p.key(dec), QEvent::Enter);
        auto *tool = p.page.getCurrentPopup()->findChild<keyboardKeyTool *>();
        QCOMPARE(tool->titleText(), title);
        const QString checked = DDataManager::getInstance()->getThemeColorInfo().TextCheckedColor;
        // The title is taken to be the first QLabel child of the tool.
        QLabel *titleLabel = tool->findChildren<QLabel *>().first();
        // Special titles are styled with rgb() of the theme's checked colour, whose text is a
        // comma-separated triple.
        QCOMPARE(titleLabel->styleSheet().contains("rgb(" + checked + ")"), special);
        hover(p.key(dec), QEvent::Leave);
    }

    // The chosen key is framed in the theme's colour of checked things, standing out from
    // the dark caps at 3:1: in the dark theme its orange, in the light theme not that orange
    // but its red, lifted to read on the cap.
    void selectedKeyFrameTakesTheTheme_data()
    {
        QTest::addColumn<int>("theme");
        for (int theme = 0; theme < 5; ++theme)
            QTest::newRow(qPrintable(QString::number(theme))) << theme;
    }
    void selectedKeyFrameTakesTheTheme()
    {
        QFETCH(int, theme);
        // The theme is loaded before the page is built, and applyTheme then pushes it to the page
        // as well.
        DDataManager::getInstance()->loadThemeConfig(theme);
        Picture p("VK108");
        p.page.applyTheme();
        // With the first flag on, selections are shown, as displayModes checks.
        p.page.setKeyDisplayMode(true, true);
        p.click(4);
        // Leave clears the hover state, so the face shows only the selected frame.
        hover(p.key(4), QEvent::Leave);
        QVERIFY(p.key(4)->isSelected());
        const QImage face = renderWidget(*p.key(4));
        // Samples the leftmost pixel at mid-height, where the frame is drawn.
        const QColor frame = face.pixelColor(0, face.height() / 2);
        const QStringList checked
            = DDataManager::getInstance()->getThemeColorInfo().TextCheckedColor.split(',');
        // Missing components read as 0, because QStringList::value gives an empty string.
        const QColor themeChecked(
            checked.value(0).toInt(), checked.value(1).toInt(), checked.value(2).toInt());
        QVERIFY2(KeyLegend::contrast(frame, KeyLegend::cap()) >= KeyLegend::kRatio,
            qPrintable(frame.name()));
        // When the theme's own colour reaches the ratio against the cap, it is used unchanged;
        // otherwise it is lightened, with its hue kept within 3 degrees.
        if (KeyLegend::contrast(themeChecked, KeyLegend::cap()) >= KeyLegend::kRatio) {
            QCOMPARE(frame.rgb(), themeChecked.rgb());
        } else {
            // Lifted: the same hue, lighter.
            QVERIFY(qAbs(frame.hslHue() - themeChecked.hslHue()) <= 3);
            QVERIFY(frame.lightness() > themeChecked.lightness());
        }
        // Themes 0 and 1 pin down the dark case and the light case named in the comment above.
        if (theme == 0)
            QCOMPARE(frame.rgb(), QColor(255, 130, 0).rgb());
        if (theme == 1)
            QVERIFY(frame.rgb() != QColor(255, 128, 0).rgb());
        // Restores the default theme in the shared singleton for the cases that follow.
        DDataManager::getInstance()->loadThemeConfig(0);
    }

    // The pop-up's text keeps a clear contrast with the bubble in every theme.
    void popupTextReadable_data()
    {
        QTest::addColumn<int>("theme");
        for (int theme = 0; theme < 5; ++theme)
            QTest::newRow(qPrintable(QString::number(theme))) << theme;
    }
    void popupTextReadable()
    {
        QFETCH(int, theme);
        DDataManager::getInstance()->loadThemeConfig(theme);
        Picture p("VK108");
        hover(p.key(4), QEvent::Enter);
        ArrowWidget *popup = p.page.getCurrentPopup();
        // Luma with weights 0.299, 0.587 and 0.114 on a 0 to 255 scale; the text and the bubble
        // must differ by more than 90.
        auto luma = [](const QColor &c) {
            return 0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue();
        };
        const double bubble = luma(popup->backgroundColor());
        for (QLabel *label : popup->findChildren<QLabel *>()) {
            // Polishing applies the label's style sheet to its palette before the colour is read.
            label->ensurePolished();
            const QColor text = label->palette().color(QPalette::WindowText);
            QVERIFY2(qAbs(luma(text) - bubble) > 90, qPrintable(label->styleSheet()));
        }
        hover(p.key(4), QEvent::Leave);
        DDataManager::getInstance()->loadThemeConfig(0);
    }

    void displayModes()
    {
        Picture p("VK108");
        p.click(4);
        // Turning the first flag off hides the selected look, and turning it back on restores it,
        // so the selection itself survives.
        p.page.setKeyDisplayMode(false, true);
        QVERIFY(!p.key(4)->isSelected());
        p.page.setKeyDisplayMode(true, true);
        QVERIFY(p.key(4)->isSelected());

        // Light colours alone are painted by the light canvas; keys showing selections,
        // hovers and marks, and custom light editing, paint themselves.
        QVERIFY(!p.page.lightCanvas()->isWanted());
        p.page.setKeyDisplayMode(false, false);
        QVERIFY(p.page.lightCanvas()->isWanted());
        p.page.setDragSelectMode(true);
        QVERIFY(!p.page.lightCanvas()->isWanted());
        p.page.setDragSelectMode(false);
        QVERIFY(p.page.lightCanvas()->isWanted());
        p.page.setKeyDisplayMode(true, true);
        QVERIFY(!p.page.lightCanvas()->isWanted());
    }

    // The picture paints nothing of its own: the photo beneath shows through.
    void transparent()
    {
        keyboardPage page;
        page.resize(200, 100);
        QImage image(page.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        // Only DrawChildren is passed, not DrawWindowBackground, so only what the page and its
        // children paint reaches the image; the centre pixel must stay fully transparent.
        page.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        QCOMPARE(image.pixelColor(100, 50).alpha(), 0);
    }
};

QTEST_MAIN(TestKeyboardPage)
#include "test_keyboardpage.moc"
