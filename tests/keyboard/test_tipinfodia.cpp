/*
 * Checks the tip dialog that asks about unsaved changes. It must be a frameless tool window of 450
 * by 180 pixels. Each of its three buttons must end a modal exec with its own choice and one
 * signal, and Escape must end it with choice 0 and no signal. applyTheme must take the current
 * theme colours and the installed translation each time it runs. Buttons are pressed from a
 * zero-delay timer so the click lands after exec has started its event loop.
 */
#include "ddatamanager.h"
#include "dtipinfodia.h"

#include <QFrame>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

class TestTipInfoDia : public QObject
{
    Q_OBJECT
private slots:
    void construction()
    {
        DTipInfoDia dialog;
        QCOMPARE(dialog.size(), QSize(450, 180));
        QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
        // Masking with WindowType_Mask keeps only the window type and drops the hint bits, so the
        // type must be exactly Tool while the frameless hint is checked separately above.
        QCOMPARE(dialog.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
        // A new dialog starts with choice 0, the same number the Close button yields.
        QCOMPARE(dialog.getChoice(), 0);
    }

    // Each button, pressed inside the modal loop, ends it with its choice and one signal
    // sent while the dialog is still up.
    void buttons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("choice");
        QTest::newRow("close") << "pushButton_Close" << 0;
        QTest::newRow("save") << "pushButton_SaveChanged" << 1;
        QTest::newRow("discard") << "pushButton_Discard" << 2;
    }
    void buttons()
    {
        QFETCH(QString, button);
        QFETCH(int, choice);
        QWidget window;
        window.resize(600, 400);
        window.show();
        // The parent window is shown first so the window-modal dialog has a window to block.
        DTipInfoDia dialog(&window);
        dialog.applyTheme();
        dialog.setWindowModality(Qt::WindowModal);
        bool visibleAtSignal = false;
        // The lambda records visibility at the moment the signal arrives; a signal sent after
        // hiding would leave it false and fail the check below.
        connect(&dialog, &DTipInfoDia::sigTipInfoDiaClose, this,
            [&] { visibleAtSignal = dialog.isVisible(); });
        QSignalSpy closed(&dialog, &DTipInfoDia::sigTipInfoDiaClose);
        // Two rounds on one dialog check that resetResult lets a second exec report the same
        // choice, and that each round adds exactly one signal.
        for (int round = 0; round < 2; ++round) {
            dialog.resetResult();
            // A zero-delay timer only fires once exec is running its event loop, so the click
            // reaches a dialog that is showing.
            QTimer::singleShot(0, &dialog, [&] {
                QTest::mouseClick(dialog.findChild<QPushButton *>(button), Qt::LeftButton);
            });
            dialog.exec();
            // Both exec's result and the stored choice must equal the row's number, for example 1
            // for the save button.
            QCOMPARE(dialog.getResult(), choice);
            QCOMPARE(dialog.getChoice(), choice);
            QCOMPARE(closed.count(), round + 1);
            QVERIFY(visibleAtSignal);
            QVERIFY(!dialog.isVisible());
        }
    }

    void escapeLeavesStay()
    {
        DTipInfoDia dialog;
        dialog.applyTheme();
        // A choice left from an earlier showing is cleared first.
        QTimer::singleShot(0, &dialog, [&] {
            QTest::mouseClick(
                dialog.findChild<QPushButton *>("pushButton_Discard"), Qt::LeftButton);
        });
        dialog.exec();
        QCOMPARE(dialog.getChoice(), 2);

        // The spy is made after the discard round, so it counts only what the Escape round sends.
        QSignalSpy closed(&dialog, &DTipInfoDia::sigTipInfoDiaClose);
        dialog.clearChoice();
        QTimer::singleShot(0, &dialog, [&] { QTest::keyClick(&dialog, Qt::Key_Escape); });
        dialog.exec();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.getChoice(), 0);
        QCOMPARE(closed.count(), 0);
    }

    // Theme and language are taken at each showing.
    void themeAndLanguage()
    {
        DTipInfoDia dialog;
        DDataManager *data = DDataManager::getInstance();
        data->loadThemeConfig(0);
        dialog.applyTheme();
        const QString first = data->getThemeColorInfo().MainWidgetBgColor;
        // The background is expected as an rgb() rule, and frame_3 as an rgba() rule with alpha
        // 130 built from the hover colour.
        QVERIFY(dialog.styleSheet().contains("rgb(" + first + ")"));
        QVERIFY(
            dialog.findChild<QFrame *>("frame_3")->styleSheet().contains("background-color:rgba("
                + data->getThemeColorInfo().DeviceControlHoverColor + ", 130)"));

        data->loadThemeConfig(2);
        const QString second = data->getThemeColorInfo().MainWidgetBgColor;
        // Themes 0 and 2 must differ, or the next check could pass on a style sheet that was never
        // refreshed.
        QVERIFY(first != second);
        dialog.applyTheme();
        QVERIFY(dialog.styleSheet().contains("rgb(" + second + ")"));
        // Theme 0 is loaded back so the shared data manager is left as the test found it.
        data->loadThemeConfig(0);

        QTranslator german;
        // A failed load fails the test here instead of letting English text slip past the
        // inequality below.
        QVERIFY(german.load("German.qm", VELMARK_TRANSLATION_DIR));
        QCoreApplication::installTranslator(&german);
        dialog.applyTheme();
        // The text is read while the translator is installed; after removal only a second
        // applyTheme can bring back "Save", which shows the texts are set on every call.
        const QString save = dialog.findChild<QPushButton *>("pushButton_SaveChanged")->text();
        QCoreApplication::removeTranslator(&german);
        QVERIFY(save != "Save");
        dialog.applyTheme();
        QCOMPARE(
            dialog.findChild<QPushButton *>("pushButton_SaveChanged")->text(), QString("Save"));
    }
};

QTEST_MAIN(TestTipInfoDia)
#include "test_tipinfodia.moc"
