// What every key-function editor shares: one record per key, success only when the record
// is in the file, and records written into whatever key file and config they are given.
#include "dhotkeypage.h"
#include "dkeywithtextpage.h"
#include "dmultimediapage.h"
#include "keyfixture.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QtTest>

class TestKeyAssignFrame : public QObject
{
    Q_OBJECT
private slots:
    void saveWritesThenReportsInOrder()
    {
        KeyFixture fixture;
        DHotKeyPage page;
        fixture.setUp(page, 4, QString::fromUtf8("Ä"));
        QStringList order;
        connect(&page, &KeyAssignPage::sigShoudUpdateKeyboard, this, [&](int key) {
            order << QString("update %1 type %2").arg(key).arg(fixture.record(4).operateType);
        });
        connect(
            &page, &KeyAssignPage::sigCustomKeyInfoSaveSuccessful, this, [&] { order << "saved"; });
        QVERIFY(page.saveKeyRecord(DHotKeyPage::OperateType, "5"));
        QCOMPARE(order, QStringList({ "update 4 type 9", "saved" }));
        QCOMPARE(QString::fromUtf8(fixture.record(4).keyChar), QString::fromUtf8("Ä"));
    }

    // A key saved on two editors keeps one record: the last one.
    void oneRecordPerKey()
    {
        KeyFixture fixture;
        fixture.store(30, "0", "4");
        DKeyWithTextPage text;
        fixture.setUp(text);
        text.loadCustomKeyInfo();
        text.findChild<QTextEdit *>("textEdit_keyText")->setPlainText("abc");
        QTest::mouseClick(text.findChild<QPushButton *>("pushButton_OK"), Qt::LeftButton);
        DMultimediaPage media;
        fixture.setUp(media);
        media.loadCustomKeyInfo();
        QTest::mouseClick(media.findChild<QPushButton *>("pushButton_OK"), Qt::LeftButton);
        QCOMPARE(fixture.keyCodes(), QStringList({ "30", "41" }));
        QCOMPARE(QByteArray(fixture.record(41).operateType), QByteArray("3"));
        QCOMPARE(QByteArray(fixture.record(41).Value), QByteArray("3"));
    }

    // A key file without the config, or no key file at all: nothing is written and no
    // success is reported.
    void missingConfigOrFileReportsNoSuccess_data()
    {
        QTest::addColumn<int>("profile");
        QTest::addColumn<bool>("missingFile");
        QTest::newRow("config missing") << 7 << false;
        QTest::newRow("file missing") << 1 << true;
    }
    void missingConfigOrFileReportsNoSuccess()
    {
        QFETCH(int, profile);
        QFETCH(bool, missingFile);
        KeyFixture fixture;
        DMultimediaPage page;
        fixture.setUp(page, 41, "Esc", profile);
        if (missingFile)
            page.setConfigPaths(
                "", QFile::encodeName(fixture.dir.filePath("gone.xml")).constData());
        const QByteArray before = fixture.fileBytes();
        QSignalSpy saved(&page, &KeyAssignPage::sigCustomKeyInfoSaveSuccessful);
        page.loadCustomKeyInfo();
        QTest::mouseClick(page.findChild<QPushButton *>("pushButton_OK"), Qt::LeftButton);
        QCOMPARE(saved.size(), 0);
        QCOMPARE(fixture.fileBytes(), before);
        QVERIFY(!QFile::exists(fixture.dir.filePath("gone.xml")));
        QVERIFY(!page.saveKeyRecord(3, "2"));
    }

    // The editors write into the key file and config index they are given (an onboard layer
    // file with its config index, say), never into another config.
    void writesIntoTheGivenConfig()
    {
        KeyFixture fixture;
        fixture.xml.addProfileConfig(fixture.path.constData(), "2", "Layer", "", "", 0);
        DMultimediaPage page;
        fixture.setUp(page, 41, "Esc", 2);
        page.loadCustomKeyInfo();
        page.setAutoApply(1);
        page.findChild<QRadioButton *>("radioButton_mute")->click();
        QCOMPARE(fixture.keyCodes("2"), QStringList({ "41" }));
        QCOMPARE(fixture.keyCodes("1"), QStringList());
    }

    void withoutKeyNothingIsWritten()
    {
        KeyFixture fixture;
        DHotKeyPage page;
        fixture.setUp(page, -1, QString());
        QSignalSpy update(&page, &KeyAssignPage::sigShoudUpdateKeyboard);
        QVERIFY(!page.saveKeyRecord(9, "2"));
        QCOMPARE(update.size(), 0);
        QCOMPARE(fixture.keyCodes(), QStringList());
    }
};

QTEST_MAIN(TestKeyAssignFrame)
#include "test_keyassignframe.moc"
