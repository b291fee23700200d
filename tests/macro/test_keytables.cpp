// The key tables: Linux key codes to the Windows keys the hooks report, the translation of
// recorded X events (flags, Alt, auto-repeat, mouse buttons), and the macro editor's key
// name tables built from the reference layout.
#include "keyboardinfo.h"
#include "keylayoutfile.h"
#include "keynametables.h"
#include "linuxkeymap.h"
#include "x11eventtranslator.h"

#include <QtTest>

namespace {
// X keycodes are Linux codes plus 8.
int xKey(int linuxCode)
{
    // KEY_A (30) becomes X keycode 38.
    return linuxCode + 8;
}
} // namespace

// Collects every key and mouse event the translator hands out, in order, so each test can compare
// them after feeding raw X events.
class TestKeyTables : public QObject
{
    Q_OBJECT

    QList<InputKeyEvent> m_keys;
    QList<InputMouseEvent> m_mouse;
    X11EventTranslator m_translator;

private slots:
    void init()
    {
        m_keys.clear();
        m_mouse.clear();
        // A fresh translator per test drops any held Alt or pending release left by the previous
        // test. The key handler answers Pass for every key.
        m_translator = X11EventTranslator();
        m_translator.keyHandler = [this](const InputKeyEvent &event) {
            m_keys.append(event);
            return HookAnswer::Pass;
        };
        m_translator.mouseHandler = [this](const InputMouseEvent &event) { m_mouse.append(event); };
    }

    void linuxKeysAsWindowsReportsThem_data()
    {
        QTest::addColumn<int>("linuxCode");
        QTest::addColumn<int>("vk");
        QTest::addColumn<int>("scan");
        // downFlags is the flags of the press. Bit 0 is set on the keys the map marks extended,
        // here keypad Enter, Meta, Compose, keypad slash, right Ctrl and right Alt. 0x20 is set
        // while an Alt is down.
        QTest::addColumn<int>("downFlags");
        QTest::newRow("KEY_ENTER") << 28 << 13 << 0x1C << 0;
        QTest::newRow("KEY_KPENTER") << 96 << 13 << 0x1C << 1;
        QTest::newRow("KEY_YEN") << 124 << 255 << 125 << 0;
        QTest::newRow("KEY_HENKAN") << 92 << 255 << 121 << 0;
        QTest::newRow("KEY_KATAKANAHIRAGANA") << 93 << 255 << 112 << 0;
        QTest::newRow("KEY_RO") << 89 << 193 << 0x73 << 0;
        QTest::newRow("KEY_MUHENKAN") << 94 << 235 << 0x7B << 0;
        QTest::newRow("KEY_102ND") << 86 << 226 << 0x56 << 0;
        QTest::newRow("KEY_RIGHTALT") << 100 << 165 << 0x38 << 0x21; // Alt held: its own bit
        QTest::newRow("KEY_LEFTMETA") << 125 << 91 << 0x5B << 1;
        QTest::newRow("KEY_RIGHTMETA") << 126 << 92 << 0x5C << 1;
        QTest::newRow("KEY_COMPOSE") << 127 << 93 << 0x5D << 1;
        QTest::newRow("KEY_KP0") << 82 << 96 << 0x52 << 0;
        QTest::newRow("KEY_KPSLASH") << 98 << 111 << 0x35 << 1;
        QTest::newRow("KEY_RIGHTSHIFT") << 54 << 161 << 0x36 << 0;
        QTest::newRow("KEY_RIGHTCTRL") << 97 << 163 << 0x1D << 1;
        QTest::newRow("KEY_A") << 30 << 65 << 0x1E << 0;
    }
    void linuxKeysAsWindowsReportsThem()
    {
        QFETCH(int, linuxCode);
        QFETCH(int, vk);
        QFETCH(int, scan);
        QFETCH(int, downFlags);
        // Type 2 presses at time 100 and type 3 releases at time 110. The release can stay pending
        // until flushPending, so both events are counted only after the flush.
        m_translator.feed(2, xKey(linuxCode), 100, 0, 0);
        m_translator.feed(3, xKey(linuxCode), 110, 0, 0);
        m_translator.flushPending();
        QCOMPARE(m_keys.size(), 2);
        QCOMPARE(m_keys[0].vk, vk);
        QCOMPARE(m_keys[0].scan, scan);
        // For KEY_RIGHTALT, the press has 0x21 and the release 0x01 | 0x80 = 0x81.
        QCOMPARE(m_keys[0].flags, downFlags);
        // The release of an Alt key no longer counts that Alt as held.
        QCOMPARE(m_keys[1].flags, (downFlags & ~0x20) | 0x80);
    }

    void everyReferenceKeyHasOnePhysicalKey()
    {
        QByteArray text;
        QVERIFY(KeyLayoutFile::readFile(
            KeyLayoutFile::resourcePath(KeyLayoutFile::ReferenceModel), &text));
        KeyboardInfo info;
        QVERIFY(KeyLayoutFile::parse(text, &info));
        QCOMPARE(info.KeyboardIntroduction, QStringLiteral("104Key"));
        int checked = 0;
        for (const auto &row : info.keys) {
            for (const KeyInfo &key : row) {
                // Keys with no positive code are skipped.
                if (key.qtDec <= 0)
                    continue;
                // The two Enter keys have table codes of their own; both are VK 13.
                const int vk = key.qtDec == 999 || key.qtDec == 998 ? 13 : key.qtDec;
                QList<int> sources;
                // Every code from 0 to 255 is tried. The Enter codes must also match the extended
                // bit, extended for 998 and not for 999, so main and keypad Enter each find a
                // single source.
                for (int code = 0; code < 256; ++code) {
                    linuxkeymap::WindowsKey windowsKey;
                    if (linuxkeymap::windowsKey(code, &windowsKey) && windowsKey.vk == vk
                        && (vk != 13 || windowsKey.extended == (key.qtDec == 998)))
                        sources.append(code);
                }
                QVERIFY2(sources.size() == 1,
                    qPrintable(QStringLiteral("VK %1 (%2) from %3 keys")
                                   .arg(key.qtDec)
                                   .arg(key.label)
                                   .arg(sources.size())));
                ++checked;
            }
        }
        // The floor keeps a layout that parses to only a few keys from passing with little
        // checked.
        QVERIFY(checked >= 100);
    }

    void altHeldSetsBitFive()
    {
        // Left Alt down sets 32 on itself and on the Enter press after it. Enter's release is 128
        // + 32 = 160, and Alt's own release drops its bit, leaving 128.
        m_translator.feed(2, xKey(56), 1, 0, 0); // left Alt
        m_translator.feed(2, xKey(28), 2, 0, 0); // Enter
        m_translator.feed(3, xKey(28), 3, 0, 0);
        m_translator.feed(3, xKey(56), 4, 0, 0);
        m_translator.flushPending();
        QCOMPARE(m_keys.size(), 4);
        QCOMPARE(m_keys[0].flags, 32);
        QCOMPARE(m_keys[1].flags, 32);
        QCOMPARE(m_keys[2].flags, 160);
        QCOMPARE(m_keys[3].flags, 128);
    }

    void autoRepeatIsAFurtherKeyDown()
    {
        // Release and press with one time stamp: the server's auto-repeat.
        m_translator.feed(2, xKey(30), 10, 0, 0);
        // The release and press at time 40 fold into a repeated down, and the press at 70 is
        // another down. The release at 90 waits as pending, so after the flush there are four
        // events: three downs and one up.
        m_translator.feed(3, xKey(30), 40, 0, 0);
        m_translator.feed(2, xKey(30), 40, 0, 0);
        m_translator.feed(2, xKey(30), 70, 0, 0); // a repeated press without release
        m_translator.feed(3, xKey(30), 90, 0, 0);
        QVERIFY(m_translator.hasPending());
        m_translator.flushPending();
        QCOMPARE(m_keys.size(), 4);
        QCOMPARE(m_keys[0].flags, 0);
        QCOMPARE(m_keys[1].flags, 0);
        QCOMPARE(m_keys[2].flags, 0);
        QCOMPARE(m_keys[3].flags, 128);
        // A release followed by another key is a real release, delivered first.
        m_keys.clear();
        // This release at 100 is followed by KEY_B (48) rather than A again, so it is sent at
        // once, before B's press, with no flush.
        m_translator.feed(3, xKey(30), 100, 0, 0);
        m_translator.feed(2, xKey(48), 100, 0, 0);
        QCOMPARE(m_keys.size(), 2);
        QCOMPARE(m_keys[0].vk, 65);
        QCOMPARE(m_keys[0].flags, 128);
        QCOMPARE(m_keys[1].vk, 66);
    }

    void mouseButtons_data()
    {
        // X buttons 1 to 3 give press and release messages. Buttons 4 and 5 are vertical wheel
        // presses with data ±120, and 6 and 7 are horizontal ones. Buttons 8 and 9 carry 1 and 2
        // as data. A wheel release and button 10 give no event, which message 0 marks.
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<int>("message");
        QTest::addColumn<int>("data");
        QTest::newRow("left down") << 1 << true << 513 << 0;
        QTest::newRow("left up") << 1 << false << 514 << 0;
        QTest::newRow("middle down") << 2 << true << 519 << 0;
        QTest::newRow("middle up") << 2 << false << 520 << 0;
        QTest::newRow("right down") << 3 << true << 516 << 0;
        QTest::newRow("right up") << 3 << false << 517 << 0;
        QTest::newRow("wheel up") << 4 << true << 522 << 120;
        QTest::newRow("wheel down") << 5 << true << 522 << -120;
        QTest::newRow("wheel release") << 5 << false << 0 << 0;
        QTest::newRow("wheel left") << 6 << true << 526 << -120;
        QTest::newRow("wheel right") << 7 << true << 526 << 120;
        QTest::newRow("back down") << 8 << true << 523 << 1;
        QTest::newRow("forward up") << 9 << false << 524 << 2;
        QTest::newRow("button 10") << 10 << true << 0 << 0;
    }
    void mouseButtons()
    {
        QFETCH(int, button);
        QFETCH(bool, pressed);
        QFETCH(int, message);
        QFETCH(int, data);
        // Button events are type 4 for a press and 5 for a release, fed at time 5 and point (30,
        // 40).
        m_translator.feed(pressed ? 4 : 5, button, 5, 30, 40);
        if (!message) {
            QVERIFY(m_mouse.isEmpty());
            return;
        }
        QCOMPARE(m_mouse.size(), 1);
        QCOMPARE(m_mouse[0].message, message);
        QCOMPARE(m_mouse[0].mouseData, data);
        QCOMPARE(m_mouse[0].point, QPoint(30, 40));
    }

    void motionIsAMove()
    {
        // Type 6, a pointer motion, yields one event with message 512.
        m_translator.feed(6, 0, 5, 3, 4);
        QCOMPARE(m_mouse.size(), 1);
        QCOMPARE(m_mouse[0].message, 512);
    }

    void nameTablesFromTheReferenceLayout_data()
    {
        // Each row gives a table code, the label the editor shows and the usage number stored for
        // it. 999 and 998 are the two Enter codes, as in the reference layout.
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("usage");
        QTest::newRow("Enter") << 999 << "Enter" << 40;
        QTest::newRow("Num Enter") << 998 << "Num Enter" << 88;
        QTest::newRow("apostrophe") << 222 << "' \"" << 52;
        QTest::newRow("backslash") << 220 << "\\|" << 49;
        QTest::newRow("ISO backslash") << 226 << "\\|" << 100;
        QTest::newRow("yen") << 981 << QString::fromUtf8("\xEF\xBF\xA5|-") << 137;
        QTest::newRow("ro") << 984 << "\\-" << 135;
        QTest::newRow("muhenkan") << 986 << QString::fromUtf8("無変換") << 139;
        QTest::newRow("henkan") << 987 << QString::fromUtf8("変換") << 138;
        QTest::newRow("kana") << 988 << QString::fromUtf8("カタカナ/ひらかな") << 136;
        QTest::newRow("Esc") << 27 << "Esc" << 41;
        QTest::newRow("F5") << 116 << "F5" << 62;
        QTest::newRow("A") << 65 << "A" << 4;
        QTest::newRow("Left Win") << 91 << "Left Win" << 227;
        QTest::newRow("Num .Del") << 110 << "Num .Del" << 99;
    }
    void nameTablesFromTheReferenceLayout()
    {
        QFETCH(int, code);
        QFETCH(QString, name);
        QFETCH(int, usage);
        KeyNameTables tables;
        // load() builds the tables from the reference layout. Both the name lookup and the usage
        // lookup must hit, with -1 meaning missing.
        QVERIFY(tables.load());
        QCOMPARE(tables.names.value(code), name);
        QCOMPARE(tables.usages.value(code, -1), usage);
        // Neither the plain Enter code nor the right Windows key is in the tables; the
        // Fn key (usage -10) is skipped.
        QVERIFY(!tables.usages.contains(13));
        QVERIFY(!tables.usages.contains(92));
        QVERIFY(!tables.usages.values().contains(-10));
    }

    void textThatIsNoJsonLeavesTheTablesEmpty()
    {
        KeyNameTables tables;
        // build() fails on text that does not parse and leaves both tables empty.
        QVERIFY(!tables.build("this is not a layout"));
        QVERIFY(tables.isEmpty());
        QVERIFY(tables.names.isEmpty());
    }
};

// A GUI-less main suffices, since nothing here creates a widget.
QTEST_GUILESS_MAIN(TestKeyTables)
#include "test_keytables.moc"
