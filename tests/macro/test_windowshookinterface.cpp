// The hook rules over scripted hooks: key-down and key-up decisions, auto-repeats, the
// pass/swallow answers, the held-key table, the receiver registry and failed installs.
#include "fakeinputhookbackend.h"
#include "windowshookinterface.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

class TestWindowsHookInterface : public QObject
{
    Q_OBJECT

    FakeInputHookBackend *m_hooks = nullptr;

private slots:
    // Each test gets a fresh scripted backend and an emptied registry, so held keys and the
    // registered receiver from one test do not reach the next.
    void init()
    {
        m_hooks = new FakeInputHookBackend;
        WindowsHookInterface::resetRegistry();
    }
    void cleanup()
    {
        WindowsHookInterface::resetRegistry();
        delete m_hooks;
        m_hooks = nullptr;
    }

    // Signal arguments are vk, scan code, down flag and raw flags: the first down of 65 is
    // swallowed and signalled with flag 1, the three repeats pass without a signal because 65 is
    // already held, and the release with flags 128 is swallowed, signalled with flag 0 and empties
    // the held table.
    void heldKeyWithRepeatsSignalsOneDownAndOneUp()
    {
        WindowsHookInterface hook;
        QSignalSpy keys(&hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX);
        // startHook returns 1 when the hooks are in place.
        QCOMPARE(hook.startHook(1), 1);
        QCOMPARE(m_hooks->key(65, 30, 0), HookAnswer::Swallow);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(m_hooks->key(65, 30, 0), HookAnswer::Pass);
        QCOMPARE(WindowsHookInterface::pressedKeys(), QList<int>({ 65 }));
        QCOMPARE(m_hooks->key(65, 30, 128), HookAnswer::Swallow);
        QCOMPARE(keys.size(), 2);
        QCOMPARE(keys.at(0), QVariantList({ 65, 30, 1, 0 }));
        QCOMPARE(keys.at(1), QVariantList({ 65, 30, 0, 128 }));
        QVERIFY(WindowsHookInterface::pressedKeys().isEmpty());
    }

    // flags is the raw value handed to the hook, flag the down flag expected in the signal and
    // passed whether the hook lets the key through; lock keys and both ctrl keys pass, while
    // shift, alt, win and the injected rows are swallowed.
    void answersAndDownFlags_data()
    {
        QTest::addColumn<int>("vk");
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("flag");
        QTest::addColumn<bool>("passed");
        QTest::newRow("caps lock") << 20 << 0 << 1 << true;
        QTest::newRow("num lock") << 144 << 1 << 1 << true;
        QTest::newRow("scroll lock") << 145 << 0 << 1 << true;
        QTest::newRow("left ctrl") << 162 << 0 << 1 << true;
        QTest::newRow("right ctrl") << 163 << 1 << 1 << true;
        QTest::newRow("left shift") << 160 << 0 << 1 << false;
        QTest::newRow("left alt") << 164 << 32 << 1 << false;
        QTest::newRow("right alt") << 165 << 33 << 1 << false;
        QTest::newRow("left win") << 91 << 1 << 1 << false;
        QTest::newRow("injected extended") << 39 << 17 << 1 << false;
        // Flags 16 give down flag 0 while flags 17 in the row above give 1, so the down flag is
        // not read from the injected bit alone.
        QTest::newRow("injected, not extended: an up") << 65 << 16 << 0 << false;
        QTest::newRow("release") << 65 << 128 << 0 << false;
    }
    void answersAndDownFlags()
    {
        QFETCH(int, vk);
        QFETCH(int, flags);
        QFETCH(int, flag);
        QFETCH(bool, passed);
        WindowsHookInterface hook;
        QSignalSpy keys(&hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX);
        hook.startHook(1);
        // Every vk is new to the emptied table, so each row yields exactly one signal whether it
        // passes or not.
        QCOMPARE(m_hooks->key(vk, 0, flags), passed ? HookAnswer::Pass : HookAnswer::Swallow);
        QCOMPARE(keys.size(), 1);
        QCOMPARE(keys.at(0).at(2).toInt(), flag);
        QCOMPARE(keys.at(0).at(3).toInt(), flags);
    }

    // A start in mode 4 keeps the table from the previous session, so 66 counts as a repeat and is
    // not signalled; a start in mode 1 empties it, so the same key is signalled again as a new
    // key-down.
    void modeFourKeepsHeldKeys()
    {
        WindowsHookInterface hook;
        QSignalSpy keys(&hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX);
        hook.startHook(1);
        m_hooks->key(66, 48, 0);
        hook.stopHook();
        hook.startHook(4);
        m_hooks->key(66, 48, 0); // still held: a repeat
        QCOMPARE(keys.size(), 1);
        hook.stopHook();
        hook.startHook(1);
        m_hooks->key(66, 48, 0); // forgotten: a fresh key-down
        QCOMPARE(keys.size(), 2);
    }

    // All 140 key-downs are signalled, but the table stores only the first 128 (vk 1 to 128).
    void tableNeverOverflows()
    {
        WindowsHookInterface hook;
        QSignalSpy keys(&hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX);
        hook.startHook(1);
        for (int vk = 1; vk <= 140; ++vk)
            m_hooks->key(vk, 0, 0);
        QCOMPARE(keys.size(), 140);
        QCOMPARE(WindowsHookInterface::pressedKeys().size(), 128);
        // Releasing 140 finds nothing; releasing 1 removes the oldest entry, leaving 127 entries
        // in insertion order that start at 2.
        m_hooks->key(140, 0, 128); // never stored: nothing to remove
        m_hooks->key(1, 0, 128);
        QCOMPARE(WindowsHookInterface::pressedKeys().size(), 127);
        QCOMPARE(WindowsHookInterface::pressedKeys().first(), 2);
    }

    // Only the most recently constructed instance, b, receives signals, even though a installed
    // the hooks.
    void lastInstanceReceivesAndEitherStops()
    {
        WindowsHookInterface a;
        auto *b = new WindowsHookInterface;
        QSignalSpy onA(&a, &WindowsHookInterface::sigKeyboardRecviveStreamEX);
        QSignalSpy onB(b, &WindowsHookInterface::sigKeyboardRecviveStreamEX);
        QSignalSpy mouseOnB(b, &WindowsHookInterface::sigMouseRecviveStream);
        QCOMPARE(a.startHook(1), 1);
        // A tap gives two keyboard signals on b, a down and an up.
        m_hooks->tap(65);
        m_hooks->mouse(513, QPoint(10, 20));
        QCOMPARE(onA.size(), 0);
        QCOMPARE(onB.size(), 2);
        QCOMPARE(mouseOnB.size(), 1);
        // The mouse signal's first argument is 0, and the message value 513 is passed through
        // unchanged as wParam.
        QCOMPARE(mouseOnB.at(0).at(0).toInt(), 0);
        QCOMPARE(mouseOnB.at(0).at(1).value<WPARAM>(), WPARAM(513));
        // A second start while the hooks are installed returns 1 without installing again, so the
        // install count stays at 1.
        QCOMPARE(b->startHook(2), 1); // already installed
        QCOMPARE(m_hooks->keyboardInstalls, 1);
        // Stopping through a removes both hooks, even though b also started them.
        a.stopHook();
        QVERIFY(!m_hooks->keyboardInstalled());
        QVERIFY(!m_hooks->mouseInstalled());
        // A destroyed receiver gets nothing.
        a.startHook(1);
        delete b;
        m_hooks->tap(66);
        QCOMPARE(onA.size(), 0);
        // Deleting b leaves no receiver, so the tap reaches nobody, a included.
        QCOMPARE(WindowsHookInterface::receiver(), nullptr);
    }

    // lParam points to an InputMouseEvent; the slot copies its point and wheel data during the
    // signal, and the checks run after mouse() returns.
    void mouseRecordValidDuringSignal()
    {
        WindowsHookInterface hook;
        QPoint seen;
        int wheel = 0;
        connect(&hook, &WindowsHookInterface::sigMouseRecviveStream, this,
            [&](int, WPARAM, LPARAM lParam) {
                const auto *record = reinterpret_cast<const InputMouseEvent *>(lParam);
                seen = record->point;
                wheel = record->mouseData;
            });
        hook.startHook(1);
        m_hooks->mouse(522, QPoint(7, 9), -120);
        QCOMPARE(seen, QPoint(7, 9));
        QCOMPARE(wheel, -120);
    }

    // A failed mouse install makes startHook return 0 and logs error code 5 from the backend, but
    // the keyboard hook stays installed; the next start returns 1 and the mouse install count is
    // still 0.
    void failedMouseHookKeepsKeyboardHook()
    {
        WindowsHookInterface hook;
        m_hooks->failMouse = true;
        QTest::ignoreMessage(QtDebugMsg, "Set mouse Hook error, error code=5");
        QCOMPARE(hook.startHook(1), 0);
        QVERIFY(m_hooks->keyboardInstalled());
        QVERIFY(WindowsHookInterface::isKeyboardHookInstalled());
        QVERIFY(!WindowsHookInterface::isMouseHookInstalled());
        QCOMPARE(hook.startHook(1), 1);
        QCOMPARE(m_hooks->mouseInstalls, 0);
    }

    // When the keyboard install fails, neither hook is installed; once the failure is cleared, the
    // next start installs both, mouse included.
    void failedKeyboardHookInstallsNothing()
    {
        WindowsHookInterface hook;
        m_hooks->failKeyboard = true;
        QTest::ignoreMessage(QtDebugMsg, "Set keyboard Hook error, error code=5");
        QCOMPARE(hook.startHook(1), 0);
        QVERIFY(!WindowsHookInterface::isKeyboardHookInstalled());
        m_hooks->failKeyboard = false;
        QCOMPARE(hook.startHook(1), 1);
        QVERIFY(m_hooks->mouseInstalled());
    }

    // QTest::keyClick sends Qt key events straight to the field; while the hook runs in mode 2
    // they leave it empty, and after stopHook the same click types "a".
    void ownWindowsDoNotTypeSwallowedKeys()
    {
        QLineEdit field;
        field.show();
        QVERIFY(QTest::qWaitForWindowExposed(&field));
        WindowsHookInterface hook;
        hook.startHook(2);
        QTest::keyClick(&field, Qt::Key_A);
        QCOMPARE(field.text(), QString());
        hook.stopHook();
        QTest::keyClick(&field, Qt::Key_A);
        QCOMPARE(field.text(), QStringLiteral("a"));
    }
};

QTEST_MAIN(TestWindowsHookInterface)
#include "test_windowshookinterface.moc"
