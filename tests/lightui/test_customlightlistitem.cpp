// A row of the custom-light list: what it shows, what it reports and how it renames its
// scheme in the profile.
#include "dcustomlightlistitem.h"
#include "xmlinterface.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A profile with scheme 3 named "Custom 4" and a row for it.
struct Row
{
    // Builds a real profile file in a temporary directory so renames can be read back from disk.
    // The row gets flag index 1 only when status is exactly "Using", otherwise -1.
    explicit Row(const QString &status = QStringLiteral("UnUsing"))
    {
        path = QFile::encodeName(dir.filePath("quorexProFile.xml"));
        xml.createFile(path.constData());
        xml.addProfileConfig(path.constData(), "1", "Profile1", "", "", 0);
        xml.addCustomLed(path.constData(), "1", "3", "Custom 4", "UnUsing", -1);
        row.setXmlInfo(path.constData(), &xml);
        // The status given to the row can differ from the "UnUsing" stored in the file; only the
        // row's copy decides the check box.
        row.setItemInfo("1", "3", "Custom 4", status, status == "Using" ? 1 : -1);
    }
    QString storedName()
    {
        QList<CustomLedInfo> schemes;
        xml.listCustomLeds(path.constData(), "1", schemes);
        // Reads the name back from the file, not from the row; gives an empty string if no scheme
        // is listed.
        return schemes.isEmpty() ? QString() : QString::fromUtf8(schemes.first().name);
    }
    // Child widgets are looked up by object name, so these helpers return null and the callers
    // crash if a name changes.
    QLineEdit *edit() { return row.findChild<QLineEdit *>("lineEdit_CustomItemName"); }
    void save() { row.findChild<QPushButton *>("pushButton_Save")->click(); }
    void cancel() { row.findChild<QPushButton *>("pushButton_Cancel")->click(); }
    QString shown() { return row.findChild<QLabel *>("label_CustomItemName")->text(); }

    // Members are built in declaration order, so dir exists before the constructor uses it. They
    // are destroyed in reverse, so row goes before xml and before the directory is removed.
    QTemporaryDir dir;
    QByteArray path;
    xmlInterface xml;
    DCustomLightListItem row;
};

} // namespace

class TestCustomLightListItem : public QObject
{
    Q_OBJECT

private slots:
    void statusTicksTheBox_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("ticked");
        QTest::newRow("Using") << "Using" << true;
        QTest::newRow("UnUsing") << "UnUsing" << false;
        // Only the exact string "Using" ticks the box; empty and lower-case values do not.
        QTest::newRow("empty") << "" << false;
        QTest::newRow("lower case") << "using" << false;
    }
    void statusTicksTheBox()
    {
        QFETCH(QString, status);
        QFETCH(bool, ticked);
        Row r(status);
        QCOMPARE(r.row.isCheckBoxChecked(), ticked);
        QCOMPARE(r.row.height(), 32);
        QCOMPARE(r.row.maximumWidth(), 400);
        QCOMPARE(r.shown(), QString("Custom 4"));
        // The operate button stays hidden from the start.
        QVERIFY(!r.row.findChild<QPushButton *>("pushButton_CustomOperate")->isVisibleTo(&r.row));
    }

    void clicksAreReported()
    {
        Row r;
        QSignalSpy clicked(&r.row, &DCustomLightListItem::sigCustomLightItemMouseClicked);
        QSignalSpy using_(&r.row, &DCustomLightListItem::sigCustomLightUsingStatus);
        QTest::mouseClick(&r.row, Qt::LeftButton);
        QCOMPARE(clicked.size(), 1);
        // A click reports the scheme index and name as strings.
        QCOMPARE(clicked.first(), QVariantList({ "3", "Custom 4" }));
        r.row.findChild<QCheckBox *>("checkBox")->click();
        QCOMPARE(using_.size(), 1);
        QCOMPARE(using_.first().first().toBool(), true);
        // The row leaves its status and slot to the page.
        QCOMPARE(r.row.getUsingStatus(), QString("UnUsing"));
        QCOMPARE(r.row.getUsingFlagIndex(), -1);
    }

    void rename_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("plain") << "Night"
                               << "Night";
        QTest::newRow("blanks") << "  "
                                << "  ";
        // The editor caps names at 63 UTF-8 bytes without splitting a character: 70 ASCII bytes
        // keep 63.
        QTest::newRow("70 ASCII bytes") << QString(70, 'n') << QString(63, 'n');
        // 35 two-byte letters: 31 fit, the 32nd would be cut in half.
        QTest::newRow("70 UTF-8 bytes") << QString(35, QChar(0xE4)) << QString(31, QChar(0xE4));
        // Four bytes each: 15 characters take 60 bytes, and a 16th would reach 64, over 63.
        QTest::newRow("four-byte characters") << QString::fromUtf8("\xF0\x9F\x8C\x88").repeated(17)
                                              << QString::fromUtf8("\xF0\x9F\x8C\x88").repeated(15);
    }
    void rename()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        Row r;
        QSignalSpy done(&r.row, &DCustomLightListItem::sigModifyCustomLightItemNameSuccess);
        QSignalSpy empty(&r.row, &DCustomLightListItem::sigModifyCustomLightItemNameIsEmpty);
        // A double click opens the editor, filled with the current name.
        QTest::mouseDClick(&r.row, Qt::LeftButton);
        QVERIFY(r.row.isEditingName());
        QCOMPARE(r.edit()->text(), QString("Custom 4"));
        r.edit()->setText(typed);
        // Truncation happens as the text is set, before saving.
        QCOMPARE(r.edit()->text(), stored);
        r.save();
        QCOMPARE(done.size(), 1);
        QCOMPARE(empty.size(), 0);
        QVERIFY(!r.row.isEditingName());
        QCOMPARE(r.shown(), stored);
        QCOMPARE(r.row.getCustomLightName(), stored);
        // A save updates the label, the getter and the profile file alike.
        QCOMPARE(r.storedName(), stored);
    }

    void emptyNameStaysInTheEditor()
    {
        Row r;
        QSignalSpy done(&r.row, &DCustomLightListItem::sigModifyCustomLightItemNameSuccess);
        QSignalSpy empty(&r.row, &DCustomLightListItem::sigModifyCustomLightItemNameIsEmpty);
        QTest::mouseDClick(&r.row, Qt::LeftButton);
        r.edit()->clear();
        r.save();
        // An empty name only raises the empty signal. The editor stays open, and neither the file
        // nor the label changes.
        QCOMPARE(empty.size(), 1);
        QCOMPARE(done.size(), 0);
        QVERIFY(r.row.isEditingName());
        QCOMPARE(r.storedName(), QString("Custom 4"));
        QCOMPARE(r.shown(), QString("Custom 4"));
    }

    void cancelKeepsTheName()
    {
        Row r;
        QTest::mouseDClick(&r.row, Qt::LeftButton);
        r.edit()->setText("Abandoned");
        r.cancel();
        QVERIFY(!r.row.isEditingName());
        QCOMPARE(r.shown(), QString("Custom 4"));
        QCOMPARE(r.storedName(), QString("Custom 4"));
        QTest::mouseDClick(&r.row, Qt::LeftButton);
        // The editor refills from the kept name, so cancelled text does not come back.
        QCOMPARE(r.edit()->text(), QString("Custom 4"));
    }

    void selectedLook()
    {
        Row r;
        ThemeColorInfo theme;
        theme.DeviceBorderColor = "1,2,3";
        theme.DeviceLeftAreaItemSelectedColor = "4,5,6";
        theme.DeviceLeftAreaItemHoverColor = "7,8,9";
        theme.DeviceLeftAreaItemTextDefaultColor = "10,11,12";
        theme.DeviceLeftAreaItemTextSelectedColor = "13,14,15";
        // frameSheet and nameSheet are static, so the style text is checked without a row. The
        // theme's "r,g,b" strings appear as rgb(r,g,b).
        const QString selected = DCustomLightListItem::frameSheet(theme, true);
        const QString normal = DCustomLightListItem::frameSheet(theme, false);
        // The selected frame uses the selected colour and drops the hover rule; the normal frame
        // keeps the hover rule, and both draw the border colour.
        QVERIFY(selected.contains("rgb(4,5,6)") && !selected.contains(":hover"));
        QVERIFY(normal.contains(":hover") && normal.contains("rgb(7,8,9)"));
        QVERIFY(selected.contains("rgb(1,2,3)") && normal.contains("rgb(1,2,3)"));
        QVERIFY(DCustomLightListItem::nameSheet(theme, true).contains("rgb(13,14,15)"));
        QVERIFY(DCustomLightListItem::nameSheet(theme, false).contains("rgb(10,11,12)"));
        r.row.setSelected(true);
        QVERIFY(r.row.isSelected());
    }
};

QTEST_MAIN(TestCustomLightListItem)
#include "test_customlightlistitem.moc"
