/*
 * Tests the soft-keyboard key cap and the page that lays caps out from a layout. A cap is checked
 * for label rewriting, state- and theme-driven style sheets, mouse signals, and whether its label
 * fits. A page is checked for loading layouts from a model name or JSON text, marking keys in
 * combination mode with a limit of two modifiers, releasing refused keys, reloading, and theme
 * colours with contrast limits. The shared state is the DDataManager singleton: initTestCase fills
 * its model map once, and themeColours switches its theme and sets theme 0 again at the end.
 */
#include "ddatamanager.h"
#include "dsoftkeyboardpage.h"
#include "softkeyboardbutcustom.h"
#include "widgetstyles.h"

#include <QFrame>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Registers the models the tests load: one of each soft-keyboard layout id and one
// without a soft-keyboard layout.
void registerModels()
{
    QMap<QString, HidListInfo> models;
    // Each model name is paired with its LanguageNum layout id: 31, 91 and 7.
    const QList<QPair<QString, int>> ids = { { "US31", 31 }, { "ISO91", 91 }, { "JIS7", 7 } };
    for (const auto &id : ids) {
        HidListInfo info;
        // qstrncpy truncates to the field size and writes the terminating null.
        qstrncpy(info.hidName, id.first.toUtf8().constData(), sizeof info.hidName);
        info.LanguageNum = id.second;
        models.insert(id.first, info);
    }
    // Replaces the singleton's whole model map, which every later page load looks names up in.
    DDataManager::getInstance()->setHidInfoMap(models);
}

void sendEvent(QWidget *widget, QEvent::Type type)
{
    // A bare QEvent of type Enter or Leave reaches the cap's event handling without moving a real
    // pointer.
    QEvent event(type);
    QApplication::sendEvent(widget, &event);
}

QString styleOf(const SoftKeyboardButCustom &cap)
{
    return cap.styleSheet();
}

bool looksMarked(const SoftKeyboardButCustom &cap, const QString &accent = "#FF3135")
{
    // A cap looks marked only when its style sheet has both the text colour and a one-pixel solid
    // border in the accent. The default accent is the unthemed one; themed accents are passed in
    // the "rgb(r,g,b)" form.
    return cap.styleSheet().contains(QStringLiteral("color:%1;").arg(accent))
        && cap.styleSheet().contains(QStringLiteral("1px solid %1").arg(accent));
}

} // namespace

class TestSoftKeyboard : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the first test, so every page can resolve the registered model names.
    void initTestCase() { registerModels(); }

    // ---- key cap ----

    void capLabelRules_data()
    {
        // keyDec is the key number, label what setKeyInfo receives, shown the expected button
        // text.
        QTest::addColumn<int>("keyDec");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("shown");
        QTest::newRow("left Alt") << 226 << "Alt/Option"
                                  << "Alt";
        QTest::newRow("right Alt") << 230 << "Alt/Option"
                                   << "Alt";
        // A lone & would be read as a mnemonic marker by the button, so the text doubles it to
        // show it literally.
        QTest::newRow("7 and ampersand") << 36 << "7&"
                                         << "7&&";
        // For keys 145 and 144 the label given is ignored, and a fixed name is shown instead.
        QTest::newRow("Hanja") << 145 << "x"
                               << "Chinese";
        QTest::newRow("Han/Yeong") << 144 << "x"
                                   << "Korean/English";
        QTest::newRow("Win key keeps its label") << 227 << "Win/Command"
                                                 << "Win/Command";
        QTest::newRow("Menu keeps its label") << 101 << "Menu"
                                              << "Menu";
        QTest::newRow("plain") << 4 << "A"
                               << "A";
    }
    void capLabelRules()
    {
        QFETCH(int, keyDec);
        QFETCH(QString, label);
        QFETCH(QString, shown);
        SoftKeyboardButCustom cap(SoftKeyboardButCustom::SoftKeyboard);
        cap.setKeyInfo(keyDec, label);
        QCOMPARE(cap.text(), shown);
        // The shown text may be rewritten, but getKeyCharacter keeps the label exactly as given.
        QCOMPARE(cap.getKeyCharacter(), label);
        QCOMPARE(cap.getKeyDec(), keyDec);
    }

    void capShowText_data()
    {
        // kind 1 is the onboard cap and kind 0 the soft cap; only the onboard kind doubles the
        // ampersand.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("onboard doubles the ampersand") << 1 << "7&"
                                                       << "7&&";
        QTest::newRow("soft cap shows it as it comes") << 0 << "7&"
                                                       << "7&";
        QTest::newRow("empty text blanks the cap") << 1 << ""
                                                   << "";
        QTest::newRow("function name") << 1 << "Macro"
                                       << "Macro";
    }
    void capShowText()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        SoftKeyboardButCustom cap(kind);
        // Before setShowText the display key number is -1.
        QCOMPARE(cap.getDisplayKeyDec(), -1);
        cap.setKeyInfo(8, "E");
        // An empty text is passed together with -1, the same value a new cap reports.
        cap.setShowText(text.isEmpty() ? -1 : 3, text);
        QCOMPARE(cap.text(), shown);
        QCOMPARE(cap.getDisplayText(), text);
        QCOMPARE(cap.getDisplayKeyDec(), text.isEmpty() ? -1 : 3);
        // setShowText changes the displayed text only, never the key character from setKeyInfo.
        QCOMPARE(cap.getKeyCharacter(), QString("E"));
    }

    // Marked look survives hovering (when the keyboard holds it) and theme changes;
    // an unmarked cap returns to normal when the mouse leaves.
    void capLooks_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("soft") << 0;
        QTest::newRow("onboard") << 1;
    }
    void capLooks()
    {
        QFETCH(int, kind);
        SoftKeyboardButCustom cap(kind);
        QVERIFY(!looksMarked(cap));
        // Unthemed, the style sheet ends with a different background per kind: #4b4b4b for soft,
        // #1e1e1e for onboard.
        QVERIFY(styleOf(cap).endsWith(
            kind == 0 ? "background-color:#4b4b4b;" : "background-color:#1e1e1e;"));

        // Hover alone gives the marked look, and leaving removes it while the cap is unmarked.
        sendEvent(&cap, QEvent::Enter);
        QVERIFY(looksMarked(cap));
        sendEvent(&cap, QEvent::Leave);
        QVERIFY(!looksMarked(cap));

        // With state 1 the mark must outlast Leave. On the soft cap that also needs
        // setLeaveRestore(false); the onboard cap keeps the mark without it.
        cap.setKeyState(1);
        if (kind == 0)
            cap.setLeaveRestore(false);
        sendEvent(&cap, QEvent::Enter);
        sendEvent(&cap, QEvent::Leave);
        QVERIFY(looksMarked(cap));

        // As the checks below show, the three triples are the text colour, the accent and the
        // background.
        cap.applyTheme("1,2,3", "200,100,50", "9,9,9");
        QVERIFY(looksMarked(cap, "rgb(200,100,50)"));
        QVERIFY(styleOf(cap).endsWith("background-color:rgb(9,9,9);"));
        QVERIFY(styleOf(cap).contains("font: bold 7pt \"Microsoft YaHei\";"));
        // The weight by name: a style sheet takes the number 75 for a hairline.
        cap.ensurePolished();
        QCOMPARE(cap.font().weight(), int(QFont::Bold));

        // An unknown state such as 7 leaves style and mark untouched.
        cap.setKeyState(7); // no such state: nothing changes
        QVERIFY(looksMarked(cap, "rgb(200,100,50)"));
        cap.setKeyState(0);
        // State 0 brings back the themed text colour rgb(1,2,3) and clears the mark.
        QVERIFY(styleOf(cap).startsWith("color:rgb(1,2,3);"));
        QVERIFY(!cap.isMarked());
    }

    void capMouseSignals_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("soft") << 0;
        QTest::newRow("onboard") << 1;
    }
    void capMouseSignals()
    {
        QFETCH(int, kind);
        // The cap sits in a shown host so that simulated clicks reach a mapped widget.
        QWidget host;
        SoftKeyboardButCustom cap(kind, &host);
        cap.setKeySize(30, 20);
        cap.setKeyInfo(226, "Alt/Option");
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QSignalSpy right(&cap, &SoftKeyboardButCustom::sigButtonMouseRightKeyClicked);
        QSignalSpy enter(&cap, &SoftKeyboardButCustom::sigCustomButMouseEnter);
        QSignalSpy leave(&cap, &SoftKeyboardButCustom::sigCustomButMouseLeave);
        QSignalSpy clicked(&cap, &SoftKeyboardButCustom::clicked);

        // A right click never emits clicked. Only the onboard kind reports the right click, hover
        // and leave, each once.
        QTest::mouseClick(&cap, Qt::RightButton);
        sendEvent(&cap, QEvent::Enter);
        sendEvent(&cap, QEvent::Leave);
        QCOMPARE(clicked.count(), 0);
        QCOMPARE(right.count(), kind == 1 ? 1 : 0);
        QCOMPARE(enter.count(), kind == 1 ? 1 : 0);
        QCOMPARE(leave.count(), kind == 1 ? 1 : 0);
        if (kind == 1)
            QCOMPARE(right.first(), QVariantList({ 226, QString("Alt/Option") }));

        // A left click emits clicked once for both kinds.
        QTest::mouseClick(&cap, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
    }

    void capEnterNotch()
    {
        SoftKeyboardButCustom cap(0);
        cap.setKeySize(36, 45);
        const QString before = cap.styleSheet();
        // On a 36x45 cap a 10x5 notch leaves a rest width of 36-10=26 and a rest height of
        // 45-5=40. The cap's size and style sheet stay as they were.
        cap.setEnterNotch(10, 5);
        QCOMPARE(cap.getRestWidth(), 26);
        QCOMPARE(cap.getRestHeight(), 40);
        QCOMPARE(cap.size(), QSize(36, 45));
        QCOMPARE(cap.styleSheet(), before);
    }

    // ---- soft keyboard ----

    void loadLayouts_data()
    {
        // caps is the number of caps the layout is expected to create; 0 means the layout id has
        // no file.
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("caps");
        QTest::newRow("US layout") << "US31" << 103;
        QTest::newRow("ISO layout") << "ISO91" << 104;
        QTest::newRow("layout id without file") << "JIS7" << 0;
    }
    void loadLayouts()
    {
        QFETCH(QString, model);
        QFETCH(int, caps);
        DSoftKeyboardPage page;
        // A new page is 700x150 before any layout is loaded.
        QCOMPARE(page.size(), QSize(700, 150));
        QSignalSpy loaded(&page, &DSoftKeyboardPage::sigSoftKeyboardAlreadyLoad);
        page.loadSoftKeyboardInfo(model);
        QCOMPARE(page.getKeyButtonMap().size(), caps);
        QCOMPARE(page.findChildren<SoftKeyboardButCustom *>().size(), caps);
        // The loaded signal fires only when a layout produced caps.
        QCOMPARE(loaded.count(), caps ? 1 : 0);
        if (!caps) {
            QVERIFY(page.getKeyLabelMap().isEmpty());
            return;
        }
        // Every cap must lie within 688x148 and take its size from its stored key width and
        // height.
        const QRect area(0, 0, 688, 148);
        for (SoftKeyboardButCustom *cap : page.getKeyButtonMap()) {
            QVERIFY2(area.contains(cap->geometry()), qPrintable(cap->getKeyCharacter()));
            QCOMPARE(cap->size(), QSize(cap->getKeyWidth(), cap->getKeyHeight()));
        }
        // The extra labels come with every layout.
        const QMap<int, QString> labels = page.getKeyLabelMap();
        // Entries for the negative numbers -10 and -20 and for 136 and 137 come with every loaded
        // layout; the name map equals the label map.
        QCOMPARE(labels.value(-10), QString("Fn"));
        QCOMPARE(labels.value(-20), QString("FN1"));
        QCOMPARE(labels.value(136), QString("カタカナ/ひらかな"));
        QCOMPARE(labels.value(137), QString("￥|-"));
        QCOMPARE(page.getKeyNameMap(), labels);
    }

    // Every label of a shipped layout is readable whole on its cap: the long names of the
    // narrow caps ("Home", "PgUp", "Down") were cut at the cap's edge.
    void labelsFitTheirCaps_data()
    {
        QTest::addColumn<QString>("model");
        QTest::newRow("US layout") << "US31";
        QTest::newRow("ISO layout") << "ISO91";
    }
    void labelsFitTheirCaps()
    {
        QFETCH(QString, model);
        // The page is loaded and shown, so style sheets and fonts are in effect when metrics are
        // read.
        DSoftKeyboardPage page;
        page.loadSoftKeyboardInfo(model);
        page.show();
        QVERIFY(!page.getKeyButtonMap().isEmpty());
        for (SoftKeyboardButCustom *cap : page.getKeyButtonMap()) {
            cap->ensurePolished();
            const QFontMetrics metrics(cap->font());
            const QStringList lines = cap->labelLines();
            // Undoes the ampersand doubling, so "7&&" is compared as "7&".
            const QString shown = cap->text().replace("&&", "&");
            // The words, or in signs where they do not fit at the smallest legible size.
            const QString signs = QString(shown)
                                      .replace("Command", "\u2318")
                                      .replace("Option", "\u2325")
                                      .replace("-", "\u2212");
            // Or a shorter name, as the pictures' legends have it.
            static const QHash<QString, QString> shorter = { { "Home", "Hom" }, { "PgUp", "PgU" },
                { "PgDn", "PgD" }, { "Pause", "Pau." }, { "PrtSc", "Prt" }, { "ScrLk", "Scr" },
                { "Menu", "Mnu" }, { "Right", "\u2192" }, { "Left", "\u2190" },
                { "Down", "\u2193" }, { "Up", "\u2191" } };
            // The lines, joined, must be the shown text with "-" turned into the minus sign, or
            // the sign version, or the short name from the table. For example "PgUp" passes as
            // "PgU".
            QVERIFY2(lines.join("") == QString(shown).replace("-", "\u2212")
                    || lines.join("") == signs || lines.join("") == shorter.value(shown),
                qPrintable(lines.join("|")));
            // The lines stacked at the font's line spacing must fit the cap's height.
            QVERIFY2(lines.size() * metrics.lineSpacing() <= cap->height(), qPrintable(shown));
            for (const QString &line : lines) {
                const int needed = metrics.horizontalAdvance(line);
                QVERIFY2(needed <= cap->width(),
                    qPrintable(QString("%1 needs %2 px on a %3 px cap")
                                   .arg(line)
                                   .arg(needed)
                                   .arg(cap->width())));
            }
            // No legend in a type too small to read, nor in a hairline weight.
            QVERIFY2(cap->font().pointSizeF() >= 6.0, qPrintable(shown));
            // Size 6pt and normal weight are the lower limits for every cap.
            QVERIFY2(cap->font().weight() >= QFont::Normal, qPrintable(shown));
            // Every cap in the same type as its neighbours: a long name shorter or in
            // signs, never in a type of its own.
            QVERIFY2(
                cap->labelType() == page.getKeyButtonMap().first()->labelType(), qPrintable(shown));
            // Room from the cap's edge on every side.
            QVERIFY2(cap->rect().adjusted(2, 2, -2, -2).contains(cap->labelInkRect()),
                qPrintable(shown));
            // What the cap reports to the screen checks is what it draws in.
            QCOMPARE(cap->labelFont().family(), cap->font().family());
            // The reported label font must match the drawn font in family, weight and size.
            QCOMPARE(cap->labelFont().weight(), cap->font().weight());
            QCOMPARE(cap->labelFont().pointSizeF(), cap->font().pointSizeF());
        }
        // The two-part name of the narrow Win cap has its second word in a sign: in words
        // it would need a type too small to read.
        QCOMPARE(
            page.getKeyButtonMap().value(227)->labelLines().join(QString()), QString("Win/\u2318"));
        // The arrow keys alike, as arrows (two of their names did not fit in bold).
        const QStringList arrows { "\u2192", "\u2190", "\u2193", "\u2191" };
        // Usages 79 to 82 map in order onto right, left, down and up arrows, indexed by usage-79.
        for (int usage = 79; usage <= 82; ++usage)
            QCOMPARE(page.getKeyButtonMap().value(usage)->labelLines(),
                QStringList { arrows.at(usage - 79) });
    }

    // On the narrow caps of a compact keyboard a label too wide at every size goes in signs
    // (the words stay where they fit): it was cut at both edges ("n/Comma", "SHIFT+").
    void narrowCapsShowWholeLabels_data()
    {
        // width is the cap width for a fixed height of 25; lines is the label split expected in
        // the smallest label type.
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QStringList>("lines");
        // At 29 px only "Command" becomes the sign, and "Win/" stays in words.
        QTest::newRow("Win/Command on a narrow cap")
            << 29 << "Win/Command" << QStringList({ "Win/\u2318" });
        QTest::newRow("Shift combination on a narrow cap")
            << 23 << "L_SHIFT+9(" << QStringList({ "\u21E79(" });
        QTest::newRow("Win/Command where the words fit")
            << 72 << "Win/Command" << QStringList({ "Win/Command" });
        // At 44 px the words fit if split at the slash onto two lines; at 72 px they fit on one.
        QTest::newRow("Win/Command on two lines where one does not fit")
            << 44 << "Win/Command" << QStringList({ "Win/", "Command" });
        QTest::newRow("short label") << 23 << "A" << QStringList({ "A" });
    }
    void narrowCapsShowWholeLabels()
    {
        QFETCH(int, width);
        QFETCH(QString, label);
        QFETCH(QStringList, lines);
        // Uses the onboard kind, whose setShowText is what this test drives.
        SoftKeyboardButCustom cap(SoftKeyboardButCustom::Onboard);
        cap.setKeySize(width, 25);
        // In the smallest type, which a crowded keyboard takes.
        cap.setLabelType(SoftKeyboardButCustom::labelTypes().last());
        cap.setShowText(4, label);
        // Showing and polishing apply the style sheet before the font is measured.
        cap.show();
        cap.ensurePolished();
        QCOMPARE(cap.labelLines(), lines);
        const QFontMetrics metrics(cap.font());
        QVERIFY(lines.size() * metrics.lineSpacing() <= cap.height());
        for (const QString &line : lines)
            QVERIFY2(metrics.horizontalAdvance(line) <= cap.width(),
                qPrintable(QString("%1 needs %2 px on a %3 px cap")
                               .arg(line)
                               .arg(metrics.horizontalAdvance(line))
                               .arg(cap.width())));
    }

    void layoutLabels_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("keyDec");
        QTest::addColumn<QString>("label");
        // An empty shown means the layout lists a label for the key but no cap.
        QTest::addColumn<QString>("shown"); // empty: no cap for the key
        QTest::newRow("US quote-bar key keeps a backslash") << "US31" << 49 << "\\|"
                                                            << "\\|";
        QTest::newRow("US quote key") << "US31" << 52 << "' \""
                                      << "' \"";
        QTest::newRow("US Alt") << "US31" << 226 << "Alt/Option"
                                << "Alt";
        QTest::newRow("US Alt right") << "US31" << 230 << "Alt/Option"
                                      << "Alt";
        QTest::newRow("US seven") << "US31" << 36 << "7&"
                                  << "7&&";
        // On US31, key 50 has the label "~#" but no cap.
        QTest::newRow("US extra key 50") << "US31" << 50 << "~#"
                                         << "";
        QTest::newRow("ISO acute") << "ISO91" << 47 << "´ `"
                                   << "´ `";
        QTest::newRow("ISO cedilla") << "ISO91" << 51 << "Ç"
                                     << "Ç";
        QTest::newRow("ISO circumflex") << "ISO91" << 52 << "~^"
                                        << "~^";
        QTest::newRow("ISO key 50") << "ISO91" << 50 << "] }"
                                    << "] }";
        QTest::newRow("ISO six") << "ISO91" << 35 << "6¨"
                                 << "6¨";
        QTest::newRow("ISO key 100") << "ISO91" << 100 << "\\|"
                                     << "\\|";
    }
    void layoutLabels()
    {
        QFETCH(QString, model);
        QFETCH(int, keyDec);
        QFETCH(QString, label);
        QFETCH(QString, shown);
        DSoftKeyboardPage page;
        page.loadSoftKeyboardInfo(model);
        // The label map keeps the layout's text, even where the cap shows it rewritten.
        QCOMPARE(page.getKeyLabelMap().value(keyDec), label);
        SoftKeyboardButCustom *cap = page.getKeyButtonMap().value(keyDec);
        // A cap exists exactly when a shown text is expected; without one the rest is skipped.
        QCOMPARE(cap != nullptr, !shown.isEmpty());
        if (!cap)
            return;
        QCOMPARE(cap->text(), shown);
        QSignalSpy clicked(&page, &DSoftKeyboardPage::sigSoftKeyboardClicked);
        page.show();
        QTest::mouseClick(cap, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        // The page relays a cap click with the key number and the layout label, not the shown
        // text.
        QCOMPARE(clicked.first(), QVariantList({ keyDec, label }));
    }

    void rowsOfAnyLength()
    {
        // Row 4 missing, rows of different lengths, one key without usage.
        const QByteArray text = R"({"EveryKeyInfo_Row01":[
            {"PosX":1,"PosY":2,"Width":23,"Height":21,"Dec":41,"Character":"Esc"}],
            "EveryKeyInfo_Row02":[
            {"PosX":1,"PosY":30,"Width":23,"Height":21,"Dec":30,"Character":"1!"},
            {"PosX":30,"PosY":30,"Width":23,"Height":21,"Dec":31},
            {"PosX":60,"PosY":30,"Width":23,"Height":21,"Character":"?"}],
            "EveryKeyInfo_Row06":[
            {"PosX":1,"PosY":120,"Width":60,"Height":21,"Dec":44,"Character":"Space"}]})";
        DSoftKeyboardPage page;
        QSignalSpy loaded(&page, &DSoftKeyboardPage::sigSoftKeyboardAlreadyLoad);
        // The text holds rows 1, 2 and 6 only, of differing lengths. The key "?" has no Dec and
        // gets no cap; key 31 has no Character and still gets one.
        QVERIFY(page.loadSoftKeyboardText(text));
        // Keys come back ascending by number, whatever their order in the text.
        QCOMPARE(page.getKeyButtonMap().keys(), QList<int>({ 30, 31, 41, 44 }));
        // Key 31's label lookup gives an empty string.
        QCOMPARE(page.getKeyLabelMap().value(31), QString());
        // The geometry is taken straight from PosX, PosY, Width and Height.
        QCOMPARE(page.getKeyButtonMap().value(44)->geometry(), QRect(1, 120, 60, 21));
        QCOMPARE(loaded.count(), 1);

        // Text that is not JSON makes the load fail and leaves no caps, without emitting the
        // loaded signal again.
        QVERIFY(!page.loadSoftKeyboardText("{ not json"));
        QVERIFY(page.getKeyButtonMap().isEmpty());
        QCOMPARE(loaded.count(), 1);
    }

    // Combination mode with the focus marks clicked keys, at most two modifiers; every
    // click is reported. Other modes never mark.
    void combinationSelection_data()
    {
        // mode 1 is combination mode. marked lists the expected selection in click order;
        // modifiers is the expected modifier count.
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("focus");
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<QList<int>>("marked");
        QTest::addColumn<int>("modifiers");
        // 224 and 225 fill the two modifier places, so 226 is refused.
        QTest::newRow("Ctrl, Shift, Alt: Alt refused")
            << 1 << true << QList<int> { 224, 225, 226 } << QList<int> { 224, 225 } << 2;
        // Letters are not limited: 4 and 5 are both kept, while 230, a third modifier, is refused.
        QTest::newRow("modifiers and letters") << 1 << true << QList<int> { 224, 4, 225, 230, 5 }
                                               << QList<int> { 224, 4, 225, 5 } << 2;
        // A repeated letter is selected twice and adds nothing to the modifier count.
        QTest::newRow("same letter twice")
            << 1 << true << QList<int> { 4, 4 } << QList<int> { 4, 4 } << 0;
        QTest::newRow("remap mode") << 0 << true << QList<int> { 224, 4 } << QList<int> {} << 0;
        QTest::newRow("combination without focus")
            << 1 << false << QList<int> { 224, 4 } << QList<int> {} << 0;
    }
    void combinationSelection()
    {
        QFETCH(int, mode);
        QFETCH(bool, focus);
        QFETCH(QList<int>, clicks);
        QFETCH(QList<int>, marked);
        QFETCH(int, modifiers);
        DSoftKeyboardPage page;
        page.loadSoftKeyboardInfo("US31");
        // Mode and focus are set before showing, so the clicks below happen under these settings.
        page.setKeyPageMode(mode);
        page.setCombinationFocus(focus);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QSignalSpy clicked(&page, &DSoftKeyboardPage::sigSoftKeyboardClicked);
        for (int keyDec : clicks)
            QTest::mouseClick(page.getKeyButtonMap().value(keyDec), Qt::LeftButton);
        // Every click is reported, whether or not it marked the key.
        QCOMPARE(clicked.count(), clicks.size());
        QList<int> selected;
        for (SoftKeyboardButCustom *cap : page.getSelectedKeys())
            selected << cap->getKeyDec();
        QCOMPARE(selected, marked);
        QCOMPARE(page.getModifierCount(), modifiers);
        // The page gives its accent as "r,g,b", so it is wrapped in rgb() for looksMarked.
        const QString accent = "rgb(" + page.getAccentColor() + ")";
        for (SoftKeyboardButCustom *cap : page.getKeyButtonMap()) {
            // For every cap, both the mark and its look agree with the expected list.
            QCOMPARE(cap->isMarked(), marked.contains(cap->getKeyDec()));
            QCOMPARE(looksMarked(*cap, accent), marked.contains(cap->getKeyDec()));
        }

        // Clears the selection and the modifier count, and sets leave-restore on again for every
        // cap.
        page.resetSelectedKeys();
        QVERIFY(page.getSelectedKeys().isEmpty());
        QCOMPARE(page.getModifierCount(), 0);
        for (SoftKeyboardButCustom *cap : page.getKeyButtonMap()) {
            QVERIFY(!cap->isMarked());
            QVERIFY(cap->isLeaveRestore());
        }
    }

    void refusedKeys()
    {
        DSoftKeyboardPage page;
        page.loadSoftKeyboardInfo("US31");
        page.show();
        auto click = [&](int keyDec) {
            QTest::mouseClick(page.getKeyButtonMap().value(keyDec), Qt::LeftButton);
        };
        auto cap = [&](int keyDec) { return page.getKeyButtonMap().value(keyDec); };

        page.setKeyPageMode(1);
        page.setCombinationFocus(true);
        // Ctrl, Shift and the letter A fill two modifier places and one letter.
        click(224);
        click(225);
        click(4);
        // The editor refuses Shift: its place is free for another modifier.
        page.resetKeyStatus(225);
        QVERIFY(!cap(225)->isMarked());
        QCOMPARE(page.getModifierCount(), 1);
        click(226);
        QVERIFY(cap(226)->isMarked());
        // 225 is dropped and 226 appended, so the order is 224, 4, 226.
        QCOMPARE(
            page.getSelectedKeys(), QList<SoftKeyboardButCustom *>({ cap(224), cap(4), cap(226) }));

        // Unmarked key, unknown key: nothing happens.
        page.resetKeyStatus(5);
        // Both 5, which is unmarked, and 9999, which has no cap, are ignored.
        page.resetKeyStatus(9999);
        QCOMPARE(page.getSelectedKeys().size(), 3);

        // Outside combination mode with focus: nothing happens.
        page.setCombinationFocus(false);
        // Without focus, the key stays marked.
        page.resetKeyStatus(4);
        QVERIFY(cap(4)->isMarked());
        page.setCombinationFocus(true);
        page.setKeyPageMode(0);
        // In mode 0, even with focus, resetKeyStatus does nothing.
        page.resetKeyStatus(4);
        QVERIFY(cap(4)->isMarked());
    }

    // A reload replaces the caps later (never at once) and forgets the selection, so
    // nothing of the old layout is reached afterwards.
    void reloadForgetsSelection()
    {
        DSoftKeyboardPage page;
        page.loadSoftKeyboardInfo("US31");
        page.setKeyPageMode(1);
        page.setCombinationFocus(true);
        page.show();
        // QPointer becomes null once the cap is deleted, which shows when the old caps are really
        // gone.
        QPointer<SoftKeyboardButCustom> ctrl = page.getKeyButtonMap().value(224);
        QTest::mouseClick(ctrl, Qt::LeftButton);
        QCOMPARE(page.getModifierCount(), 1);

        // Loading ISO91 clears the selection and modifier count at once, and switches the layout
        // id to 91.
        page.loadSoftKeyboardInfo("ISO91");
        QVERIFY(ctrl); // deleted by the event loop, not at once
        QVERIFY(page.getSelectedKeys().isEmpty());
        QCOMPARE(page.getModifierCount(), 0);
        QCOMPARE(page.getLayoutId(), 91);
        // QTRY_VERIFY runs the event loop until the old cap is gone; only then does the child
        // count settle at 104.
        QTRY_VERIFY(!ctrl);
        QCOMPARE(page.findChildren<SoftKeyboardButCustom *>().size(), 104);
        // After the reload these calls act on the new layout, with nothing selected.
        page.resetSelectedKeys();
        page.resetKeyStatus(224);

        page.loadSoftKeyboardInfo("JIS7");
        // A layout id without a file removes every cap once events are processed, and leaves no
        // labels.
        QTRY_COMPARE(page.findChildren<SoftKeyboardButCustom *>().size(), 0);
        QVERIFY(page.getKeyLabelMap().isEmpty());
    }

    // The caps in the theme's colours, moved only where they would not read: the faces
    // stand out at 3:1 from a darker plate, the legends read on them.
    void themeColours_data()
    {
        // One row for each theme from 0 to 4.
        QTest::addColumn<int>("theme");
        for (int theme = 0; theme <= 4; ++theme)
            QTest::newRow(qPrintable(QStringLiteral("theme %1").arg(theme))) << theme;
    }
    void themeColours()
    {
        QFETCH(int, theme);
        // The theme is loaded into the singleton before the page is built, so the page takes its
        // colours from it.
        DDataManager::getInstance()->loadThemeConfig(theme);
        DSoftKeyboardPage page;
        page.loadSoftKeyboardInfo("US31");
        const ThemeColorInfo colours = DDataManager::getInstance()->getThemeColorInfo();
        QVERIFY(!colours.DeviceSoftkeyboardButColor.isEmpty());
        // The expected face and plate come from keyboardColors, given the theme's button and
        // bottom colours in "r,g,b" form.
        const SoftKeyboardButCustom::KeyboardColors expected
            = SoftKeyboardButCustom::keyboardColors(
                WidgetStyles::rgbText(colours.DeviceSoftkeyboardButColor),
                WidgetStyles::rgbText(colours.DeviceBottomBgColor));
        QCOMPARE(page.getKeyFaceColor(), expected.face);
        QCOMPARE(page.getPlateColor(), expected.plate);
        // The limits are 3:1 between face and plate, 4.5:1 between text and face, and 3:1 between
        // accent and face.
        QVERIFY(WidgetStyles::contrast(page.getKeyFaceColor(), page.getPlateColor()) >= 3.0);
        QVERIFY(WidgetStyles::contrast(page.getKeyTextColor(), page.getKeyFaceColor()) >= 4.5);
        QVERIFY(WidgetStyles::contrast(page.getAccentColor(), page.getKeyFaceColor()) >= 3.0);
        // The theme's legend colour where it reads.
        if (WidgetStyles::contrast(colours.DeviceSoftkeyboardButDefaultTextColor, expected.face)
            >= 4.5)
            QCOMPARE(page.getKeyTextColor(),
                WidgetStyles::rgbText(colours.DeviceSoftkeyboardButDefaultTextColor));
        // The cap for key 4 carries the text colour and ends with the face as background; the
        // frame_bg frame carries the plate.
        SoftKeyboardButCustom *a = page.getKeyButtonMap().value(4);
        QVERIFY(a->styleSheet().contains("color:rgb(" + page.getKeyTextColor() + ");"));
        QVERIFY(a->styleSheet().endsWith("background-color:rgb(" + expected.face + ");"));
        QVERIFY(page.findChild<QFrame *>("frame_bg")
                    ->styleSheet()
                    .contains("background-color:rgb(" + expected.plate + ")"));
        // Sets theme 0 again, so the singleton is left on the default theme.
        DDataManager::getInstance()->loadThemeConfig(0);
    }
};

// QTEST_MAIN creates the application and runs every private slot; the moc include provides the
// Q_OBJECT code for this class.
QTEST_MAIN(TestSoftKeyboard)
#include "test_softkeyboard.moc"
