// The hooks on a real X display (started by test_x11hooks.sh under its own Xvfb): keys
// and clicks made through XTEST arrive through RECORD, on the GUI thread; stopping tears
// the recording down; without a display installing fails.
#include "windowshookinterface.h"
#include "xtestinput.h"

#include <QSignalSpy>
#include <QThread>
#include <QtTest>

class TestX11Hooks : public QObject
{
    Q_OBJECT

private slots:
    // Emptying the registry after each test keeps the receiver and held keys of one test away from
    // the next.
    void cleanup() { WindowsHookInterface::resetRegistry(); }

    // Fails with a readable list of missing extensions, so a display without RECORD or XTEST shows
    // up here and not as a timeout in the next test.
    void displayOffersRecordAndXTest()
    {
        const std::string missing = xtestinput::missingExtensions();
        QVERIFY2(missing.empty(),
            qPrintable(QStringLiteral("the X display lacks: %1 (start it with +extension RECORD)")
                           .arg(QString::fromStdString(missing))));
    }

    void keyAndClickArriveThroughRecord()
    {
        WindowsHookInterface hook;
        QList<QVariantList> keys;
        QList<int> messages;
        // Starts true and stays true only while every slot call runs on the test object's thread.
        bool onGuiThread = true;
        connect(&hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX, this,
            [&](int keyCode, int scCode, int flag, int hookFlag) {
                onGuiThread = onGuiThread && QThread::currentThread() == thread();
                keys.append({ keyCode, scCode, flag, hookFlag });
            });
        connect(&hook, &WindowsHookInterface::sigMouseRecviveStream, this,
            [&](int, WPARAM wParam, LPARAM) {
                onGuiThread = onGuiThread && QThread::currentThread() == thread();
                // Messages with wParam 512 are skipped, so only the two button messages take part
                // in the comparison.
                if (wParam != 512)
                    messages.append(int(wParam));
            });
        QCOMPARE(hook.startHook(1), 1);
        const int keyA = 30 + 8; // Linux KEY_A as an X keycode
        QVERIFY(xtestinput::key(keyA, true));
        QVERIFY(xtestinput::key(keyA, false));
        QVERIFY(xtestinput::button(1, true));
        QVERIFY(xtestinput::button(1, false));
        // RECORD delivers events asynchronously, so the test polls for up to 20 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(keys.size() >= 2 && messages.size() >= 2, 20000);
        // X keycode 38 arrives as vk 65 with scan code 0x1E, with the same down and up shape as on
        // the scripted Windows hook: flag 1 and raw 0, then flag 0 and raw 128.
        QCOMPARE(keys.at(0), QVariantList({ 65, 0x1E, 1, 0 }));
        QCOMPARE(keys.at(1), QVariantList({ 65, 0x1E, 0, 128 }));
        QCOMPARE(messages.mid(0, 2), QList<int>({ 513, 514 }));
        QVERIFY(onGuiThread);
        QCOMPARE(hook.stopHook(), 1);
        QVERIFY(!WindowsHookInterface::isKeyboardHookInstalled());

        // Nothing arrives once stopped; a new start records again.
        keys.clear();
        // These presses are made while stopped and the list has been cleared, so the first entry
        // after restarting must be B (66); a queued A would fail the check.
        xtestinput::key(keyA, true);
        xtestinput::key(keyA, false);
        QCOMPARE(hook.startHook(1), 1);
        xtestinput::key(48 + 8, true); // B
        xtestinput::key(48 + 8, false);
        QTRY_VERIFY_WITH_TIMEOUT(keys.size() >= 2, 20000);
        QCOMPARE(keys.at(0).at(0).toInt(), 66);
        hook.stopHook();
    }

    // With DISPLAY unset, startHook returns 0 and logs keyboard error code 1; the variable is
    // restored at the end.
    void withoutDisplayInstallingFails()
    {
        const QByteArray display = qgetenv("DISPLAY");
        qunsetenv("DISPLAY");
        WindowsHookInterface hook;
        QTest::ignoreMessage(QtDebugMsg, "Set keyboard Hook error, error code=1");
        QCOMPARE(hook.startHook(1), 0);
        QVERIFY(!WindowsHookInterface::isKeyboardHookInstalled());
        qputenv("DISPLAY", display);
    }
};

QTEST_GUILESS_MAIN(TestX11Hooks)
#include "test_x11hooks.moc"
