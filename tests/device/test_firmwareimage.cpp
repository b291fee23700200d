/*
 * Tests the firmware image code: readHexFile parsing HEX text into a buffer of fixed size,
 * hexDigitValue, the order given by compareFirmwareVersions, and firmwareGeometry for each chip
 * family and model. It also tests the images shipped for each keyboard model and the candidate
 * search that compares a device's version with those images. Record text comes from the record
 * helper, so checksums are right unless a test spoils them on purpose. Device entries come from
 * the device helper, and shipped images are reached through embeddedFirmwarePath.
 */
#include "firmwareimage.h"

#include <QtTest>

#include <QTemporaryDir>
#include <QXmlStreamReader>

// The HEX reader, the chip family geometry, the version order, the shipped images and the
// candidate search.
namespace {

// Each field is copied with HidTextField::copy. The path ends with the model text, so entries for
// different models differ, and a test that needs two entries of one model changes the path itself.
HidFirmwareInfo device(const QByteArray &family, const QByteArray &id1, const QByteArray &id2,
    const QByteArray &id3, const QByteArray &model, const QByteArray &version)
{
    HidFirmwareInfo info;
    HidTextField::copy(info.chipFamily, family);
    HidTextField::copy(info.identifier1, id1);
    HidTextField::copy(info.identifier2, id2);
    HidTextField::copy(info.identifier3, id3);
    HidTextField::copy(info.hidName, model);
    HidTextField::copy(info.firmwareVersion, version);
    HidTextField::copy(info.hidPath, "\\\\?\\hid#vid_3e41&pid_a108&mi_02#" + model);
    return info;
}

// Builds one Intel HEX record: byte count, 16-bit offset with the high byte first, type, data,
// then the two's complement of the byte sum, all as upper-case hex after a colon and ending in
// CRLF. For type 0, offset 0 and data 01 02 03 04, the bytes sum to 0x0E, the checksum is 0xF2,
// and the line is :0400000001020304F2.
QByteArray record(int type, int offset, const QByteArray &data)
{
    QByteArray body;
    body.append(char(data.size()));
    body.append(char(offset >> 8));
    body.append(char(offset & 0xFF));
    body.append(char(type));
    body.append(data);
    int sum = 0;
    for (char c : body)
        sum += quint8(c);
    // -sum & 0xFF makes the sum of all record bytes, checksum included, a multiple of 256.
    body.append(char(-sum & 0xFF));
    return ':' + body.toHex().toUpper() + "\r\n";
}

// The end-of-file record: no data, type 01, checksum FF.
const QByteArray endRecord = ":00000001FF\r\n";

QStringList keyboardModels()
{
    // Reads the model list from the application's resources. Only items whose hidType is keyboard
    // count, and shippedImages expects five of them.
    QFile list(":/images/configDir/hidList.xml");
    list.open(QIODevice::ReadOnly);
    QStringList models;
    QXmlStreamReader xml(&list);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("item")
            && xml.attributes().value("hidType") == QLatin1String("keyboard"))
            models << xml.attributes().value("hidName").toString();
    }
    return models;
}

} // namespace

class TestFirmwareImage : public QObject
{
    Q_OBJECT
private slots:
    void imageOfAStandardToolReadsBack()
    {
        QFile bin(QStringLiteral(VELMARK_TEST_DATA "/objcopy.bin"));
        QFile hex(QStringLiteral(VELMARK_TEST_DATA "/objcopy.hex"));
        QVERIFY(bin.open(QIODevice::ReadOnly));
        QVERIFY(hex.open(QIODevice::ReadOnly));
        const QByteArray expected = bin.readAll();
        // Filled with 0x5A rather than zero, so untouched bytes can be told apart from written
        // zeros.
        QByteArray image(0x8000, '\x5A');
        const HexReadResult read = readHexFile(hex, image);
        QVERIFY2(read.ok, qPrintable(read.error));
        QCOMPARE(image.left(expected.size()), expected);
        // Addresses the file does not name keep what the buffer held.
        QCOMPARE(image.mid(expected.size()), QByteArray(0x8000 - expected.size(), '\x5A'));
    }

    void recordsThatLoad_data()
    {
        // Each row is read into a zeroed 8-byte image. Records of types 2, 3, 4 and 5 are accepted
        // but place nothing, and an extended address does not shift later data: a byte at offset 2
        // lands at index 2. Data lying past the image end is not written and does not fail the
        // read.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("expected"); // first 4 bytes of an 8-byte image

        QTest::newRow("plain") << record(0, 0, "\x01\x02\x03\x04") + endRecord
                               << QByteArray("\x01\x02\x03\x04", 4);
        QTest::newRow("address records skipped")
            << record(4, 0, QByteArray("\x00\x00", 2)) + record(2, 0, QByteArray("\x10\x00", 2))
                + record(3, 0, QByteArray("\x00\x00\x00\xC1", 4))
                + record(5, 0, QByteArray("\x00\x00\x00\xC1", 4)) + record(0, 1, "\x07")
                + endRecord
            << QByteArray("\x00\x07\x00\x00", 4);
        QTest::newRow("extended address does not move data")
            << record(4, 0, QByteArray("\x00\x01", 2)) + record(0, 2, "\x09") + endRecord
            << QByteArray("\x00\x00\x09\x00", 4);
        QTest::newRow("beyond the image left out")
            << record(0, 6, "\x01\x02\x03\x04") + record(0, 0x7FFF, "\x05") + endRecord
            << QByteArray(4, '\0');
        // Blank lines and bare LF line ends are accepted.
        QTest::newRow("blank lines and LF only")
            << QByteArray("\n\n") + record(0, 0, "\xAA").replace("\r\n", "\n") + "\n" + endRecord
            << QByteArray("\xAA\x00\x00\x00", 4);
        // Reading stops at the end record, so the unreadable text after it causes no error.
        QTest::newRow("nothing after the end record is read")
            << record(0, 0, "\x01") + endRecord + ":zz garbage"
            << QByteArray("\x01\x00\x00\x00", 4);
    }
    void recordsThatLoad()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, expected);
        QByteArray image(8, '\0');
        const HexReadResult read = readHexFile(text, image);
        QVERIFY2(read.ok, qPrintable(read.error));
        QCOMPARE(image.left(4), expected);
    }

    void imagesThatAreRefused_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("why");

        // good is :0400000001020304F2 followed by CRLF; each row spoils it in one place.
        const QByteArray good = record(0, 0, "\x01\x02\x03\x04");
        QByteArray badSum = good;
        // Flips the last checksum digit, the character just before CRLF, between 0 and 1, so the
        // sum no longer checks.
        badSum[good.indexOf("\r\n") - 1] = badSum.at(good.indexOf("\r\n") - 1) == '0' ? '1' : '0';
        QTest::newRow("bad checksum") << badSum + endRecord << "line 1: bad checksum";
        // Lower-casing turns the checksum F2 into f2, and the first lower-case letter, f, is the
        // one the error names.
        QTest::newRow("lower-case digits")
            << QByteArray(good).toLower() + endRecord << "line 1: 'f' is not an upper-case hex digit";
        QTest::newRow("not a digit") << QByteArray(":04000000010G030400\r\n") + endRecord
                                     << "line 1: 'G' is not an upper-case hex digit";
        // Dropping the last six characters removes the last data byte, the checksum and the line
        // end. That leaves :04000000010203, which holds three data bytes against a count of four.
        QTest::newRow("record cut short")
            << good.left(good.size() - 6) + "\r\n" + endRecord << "line 1: record cut short";
        // The first nine characters stop right after the record type.
        QTest::newRow("stream ends in a record") << good.left(9) << "line 1: record cut short";
        QTest::newRow("unknown type") << record(6, 0, "\x01") + endRecord
                                      << "line 1: unknown record type 06";
        // A type 04 record must carry two data bytes, so one is refused.
        QTest::newRow("count does not fit type")
            << record(4, 0, "\x01") + endRecord << "line 1: byte count 1 does not fit record type 04";
        QTest::newRow("text after the record")
            << good.left(good.size() - 2) + "FF\r\n" + endRecord
            << "line 1: unexpected text after the record";
        QTest::newRow("no end record") << good + good
                                       << "line 3: no end-of-file record (the file is cut off)";
        // F1 is one below F2, the correct checksum of the same record.
        QTest::newRow("second line bad") << good + ":0400000001020304F1\r\n" + endRecord
                                         << "line 2: bad checksum";
        QTest::newRow("empty") << QByteArray()
                               << "line 1: no end-of-file record (the file is cut off)";
    }
    void imagesThatAreRefused()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, why);
        QByteArray image(8, '\0');
        const HexReadResult read = readHexFile(text, image);
        QVERIFY(!read.ok);
        QCOMPARE(read.error, why);
    }

    // Only 0-9 and A-F count as digits; lower case and anything else give -1.
    void hexDigits()
    {
        QCOMPARE(hexDigitValue('0'), 0);
        QCOMPARE(hexDigitValue('9'), 9);
        QCOMPARE(hexDigitValue('A'), 10);
        QCOMPARE(hexDigitValue('F'), 15);
        QCOMPARE(hexDigitValue('a'), -1);
        QCOMPARE(hexDigitValue('G'), -1);
        QCOMPARE(hexDigitValue(':'), -1);
    }

    // Versions compare number by number as integers, so 10 beats 9 and leading zeros do not count.
    // Missing numbers count as zero, letters compare with case folded, and a longer text with the
    // same start is greater. order is the expected sign, checked both ways round.
    void versionOrder_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("order");
        QTest::newRow("same") << "V1.05.07" << "V1.05.07" << 0;
        QTest::newRow("letter case") << "v1.05.07" << "V1.05.07" << 0;
        QTest::newRow("last number") << "V1.05.07" << "V1.05.03" << 1;
        QTest::newRow("two-digit number") << "V1.10.00" << "V1.9.00" << 1;
        QTest::newRow("two-digit number, reversed") << "V1.9.00" << "V1.10.00" << -1;
        QTest::newRow("leading zeros") << "V1.5" << "V1.05.00" << 0;
        QTest::newRow("more numbers") << "V1.03.00" << "V1.02" << 1;
        QTest::newRow("major") << "V2.00.00" << "V1.99.99" << 1;
        QTest::newRow("text, case folded") << "Vb" << "VA" << 1;
        QTest::newRow("text, prefix") << "V1.2beta" << "V1.2" << 1;
        QTest::newRow("empty device version") << "V1.00.00" << "" << 1;
    }
    void versionOrder()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, order);
        // qBound reduces any magnitude to -1, 0 or 1 before comparing, and swapping the arguments
        // must reverse the sign.
        QCOMPARE(qBound(-1, compareFirmwareVersions(a, b), 1), order);
        QCOMPARE(qBound(-1, compareFirmwareVersions(b, a), 1), -order);
    }

    void geometryOfChipFamilies_data()
    {
        // A valid geometry gives an image size and a build-date offset, and every invalid one
        // gives size 0 and offset -1. VCA108 is accepted only for VK108, and family names must
        // match in case.
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("dateAt");
        QTest::newRow("M252") << "M252" << "VK98" << 0x10000 << 0xFE00;
        QTest::newRow("NUC") << "NUC" << "VK68" << 0x8000 << 0x7E00;
        QTest::newRow("NUC121") << "NUC121" << "VK84" << 0x8000 << 0x7E00;
        QTest::newRow("SN") << "SN" << "VK61" << 0x7800 << 0x76A4;
        QTest::newRow("board text of its model") << "VCA108" << "VK108" << 0x7800 << 0x76A4;
        QTest::newRow("board text of another model") << "VCA108" << "VK98" << 0 << -1;
        QTest::newRow("letter case counts") << "m252" << "VK98" << 0 << -1;
        QTest::newRow("other") << "STM32" << "VK98" << 0 << -1;
        QTest::newRow("empty") << "" << "VK108" << 0 << -1;
    }
    void geometryOfChipFamilies()
    {
        QFETCH(QString, family);
        QFETCH(QString, model);
        QFETCH(int, size);
        QFETCH(int, dateAt);
        const FirmwareGeometry g = firmwareGeometry(family, model);
        QCOMPARE(g.imageSize, size);
        QCOMPARE(g.buildDateAt, dateAt);
        // In each valid row, the build time lies 12 bytes after the date and the info text 28
        // bytes after it.
        if (size) {
            QCOMPARE(g.buildTimeAt, dateAt + 12);
            QCOMPARE(g.infoTextAt, dateAt + 28);
        }
    }

    // Every keyboard of the model list ships an image in the record form the reader and
    // the bootloader expect, naming its own model; every chip family is covered.
    void shippedImages()
    {
        const QStringList models = keyboardModels();
        QCOMPARE(models.size(), 5);
        QSet<int> sizes;
        for (const QString &model : models) {
            const QString path = embeddedFirmwarePath(model);
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
            const QByteArray text = file.readAll();
            QVERIFY(text.endsWith(":00000001FF\r\n"));
            // Every line end must be CRLF: the count of LF equals the count of CRLF.
            QCOMPARE(text.count('\n'), text.count("\r\n"));
            const QList<QByteArray> lines = text.trimmed().split('\n');
            int extended = 0, start = 0, shortRecords = 0;
            for (const QByteArray &raw : lines) {
                const QByteArray line = raw.trimmed();
                QVERIFY2(QRegularExpression("^:[0-9A-F]+$").match(QString::fromLatin1(line)).hasMatch(),
                    line.constData());
                // Characters 7 and 8 are the record type, coming after the colon, the count and
                // the offset; characters 1 and 2 are the byte count.
                const QByteArray type = line.mid(7, 2);
                extended += type == "04";
                start += type == "05";
                // The single extended-address record must set the upper address to zero.
                if (type == "04")
                    QCOMPARE(line, QByteArray(":020000040000FA"));
                // Data records with a byte count other than 0x10 are tallied, and at most three
                // are allowed.
                if (type == "00" && line.mid(1, 2) != "10")
                    ++shortRecords;
            }
            QCOMPARE(extended, 1);
            QCOMPARE(start, 1);
            QVERIFY(shortRecords <= 3);

            // Reads the image with each family's geometry in turn until the info text splits into
            // six fields naming this model, and collects the size of that geometry. A read that
            // fails ends the search with no fields.
            const QStringList fields = [&] {
                // The model's own family is the first info field; find it through the
                // image read with every geometry of the table.
                for (const char *family : { "M252", "NUC", "SN", "VCA108" }) {
                    const FirmwareGeometry g = firmwareGeometry(family, model);
                    QByteArray image(g.imageSize, '\0');
                    if (!readHexFile(text, image).ok)
                        return QStringList();
                    const QStringList f = QString::fromLatin1(firmwareInfoText(image, g)).split(',');
                    if (f.size() == 6 && f.at(4) == model) {
                        sizes << g.imageSize;
                        return f;
                    }
                }
                return QStringList();
            }();
            QVERIFY2(fields.size() == 6, qPrintable(model));
            // The family named inside the image must itself give a valid geometry for the model.
            // The version must be V, a number, then two groups of two digits.
            QVERIFY(firmwareGeometry(fields.at(0), model).isValid());
            QVERIFY(QRegularExpression("^V\\d+\\.\\d\\d\\.\\d\\d$").match(fields.at(5)).hasMatch());
        }
        // Taken together, the shipped images cover all three image sizes.
        QCOMPARE(sizes, (QSet<int> { 0x10000, 0x8000, 0x7800 }));
    }

    void candidates_data()
    {
        // A candidate needs a family from the geometry table in matching case, matching
        // identifiers compared without case, a plain model name with a shipped image, and a device
        // version older than the image's. newVersion is the image's version, or empty when no
        // candidate is expected.
        QTest::addColumn<HidFirmwareInfo>("info");
        QTest::addColumn<QString>("newVersion"); // empty: no candidate

        // The shipped VK98 image: M252,0A21,0098,EU,VK98,V2.01.04.
        QTest::newRow("older device")
            << device("M252", "0A21", "0098", "EU", "VK98", "V2.01.03") << "V2.01.04";
        QTest::newRow("same version")
            << device("M252", "0A21", "0098", "EU", "VK98", "V2.01.04") << "";
        QTest::newRow("same version, other case")
            << device("M252", "0A21", "0098", "EU", "VK98", "v2.01.04") << "";
        QTest::newRow("newer device")
            << device("M252", "0A21", "0098", "EU", "VK98", "V2.10.00") << "";
        QTest::newRow("identifiers ignore case")
            << device("M252", "0a21", "0098", "eu", "VK98", "V1.00.00") << "V2.01.04";
        QTest::newRow("other identifier")
            << device("M252", "0A21", "0099", "EU", "VK98", "V1.00.00") << "";
        QTest::newRow("family outside the table")
            << device("M251", "0A21", "0098", "EU", "VK98", "V1.00.00") << "";
        QTest::newRow("family in other case is outside the table")
            << device("m252", "0A21", "0098", "EU", "VK98", "V1.00.00") << "";
        // The shipped VK84 image carries V1.10.00: a device on V1.9.00 is older.
        QTest::newRow("V1.9.00 device, V1.10.00 image")
            << device("NUC121", "0B12", "0084", "US", "VK84", "V1.9.00") << "V1.10.00";
        // The simulated keyboard's default answer carries the shipped version.
        QTest::newRow("VK108 as the simulated keyboard reports it")
            << device("VCA108", "0001", "0002", "0003", "VK108", "V1.02") << "";
        // A device on V1.01 is offered the image as V1.02.00, while one on V1.02 is offered
        // nothing, so the shorter version counts as equal.
        QTest::newRow("VK108 one version behind")
            << device("VCA108", "0001", "0002", "0003", "VK108", "V1.01") << "V1.02.00";
        QTest::newRow("model without an image")
            << device("M252", "0001", "0002", "0003", "VM16", "V0.01") << "";
        QTest::newRow("model name that is not a plain name")
            << device("M252", "0A21", "0098", "EU", "../VK98", "V0.01") << "";
    }
    void candidates()
    {
        QFETCH(HidFirmwareInfo, info);
        QFETCH(QString, newVersion);
        // Each candidate keeps the device's path, so it can be matched back to its device.
        const QList<HidFirmwareInfo> found = findFirmwareCandidateList({ info });
        QCOMPARE(found.size(), newVersion.isEmpty() ? 0 : 1);
        if (!found.isEmpty()) {
            QCOMPARE(QString::fromLatin1(found.first().newVersion), newVersion);
            QCOMPARE(QByteArray(found.first().hidPath), QByteArray(info.hidPath));
        }
    }

    void sameModelTwiceGivesTwoCandidatesInOrder()
    {
        // a and b differ only in their path. Candidates come out in input order with none skipped,
        // and each carries the shipped VK68 version.
        HidFirmwareInfo a = device("NUC", "0B12", "0068", "US", "VK68", "V1.00.00");
        HidFirmwareInfo b = a;
        HidTextField::copy(b.hidPath, "second");
        const HidFirmwareInfo none = device("SN", "0C33", "0061", "JP", "VK61", "V9.00.00");
        const QList<HidFirmwareInfo> found = findFirmwareCandidateList({ a, none, b });
        QCOMPARE(found.size(), 2);
        QCOMPARE(QByteArray(found.at(0).hidPath), QByteArray(a.hidPath));
        QCOMPARE(QByteArray(found.at(1).hidPath), QByteArray("second"));
        QCOMPARE(QByteArray(found.at(1).newVersion), QByteArray("V1.07.02"));
    }

    // A damaged image offers nothing and says why, even with a newer version inside.
    void damagedImageIsNoCandidate()
    {
        QFile shipped(embeddedFirmwarePath("VK68"));
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        const QByteArray original = shipped.readAll();
        // The tests work on a copy in a temporary directory, so the shipped file is never changed.
        QByteArray text = original;
        const HidFirmwareInfo info = device("NUC", "0B12", "0068", "US", "VK68", "V1.00.00");

        QTemporaryDir dir;
        const QString path = dir.filePath("VK68.hex");
        const auto write = [&path](const QByteArray &bytes) {
            QFile f(path);
            return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
        };
        QVERIFY(write(text));
        // The unchanged copy is offered as newer, so the later refusals come from the damage
        // alone.
        QVERIFY(checkFirmwareImage(info, path).newer);

        const int at = text.indexOf(":10001000");
        text[at + 9] = text.at(at + 9) == '0' ? '1' : '0';
        QVERIFY(write(text));
        const FirmwareCheckResult check = checkFirmwareImage(info, path);
        QVERIFY(!check.newer);
        QCOMPARE(check.problem, QStringLiteral("line 3: bad checksum"));

        // Keeping half the file leaves it without an end record, which is reported as cut off.
        QVERIFY(write(original.left(original.size() / 2)));
        QVERIFY(!checkFirmwareImage(info, path).newer);
        QVERIFY(checkFirmwareImage(info, path).problem.contains("cut"));
    }

    void loadedImageHasTheFamilySize()
    {
        QString error;
        // The loaded image has the geometry's full size: 0x10000 for M252, with the 12-byte build
        // date at 0xFE00 and the info text read through the same geometry.
        const QByteArray image = loadFirmwareImage(
            embeddedFirmwarePath("VK98"), firmwareGeometry("M252", "VK98"), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(image.size(), 0x10000);
        QCOMPARE(image.mid(0xFE00, 12), QByteArray("Dec 12 2026\0", 12));
        QCOMPARE(firmwareInfoText(image, firmwareGeometry("M252", "VK98")),
            QByteArray("M252,0A21,0098,EU,VK98,V2.01.04"));

        // A model with no shipped image gives an empty result and the error text no image. An
        // invalid geometry also gives an empty result.
        QVERIFY(loadFirmwareImage(embeddedFirmwarePath("VM16"), firmwareGeometry("M252", "VM16"),
            &error).isEmpty());
        QCOMPARE(error, QStringLiteral("no image"));
        QVERIFY(loadFirmwareImage(embeddedFirmwarePath("VK98"), FirmwareGeometry(), &error)
                    .isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestFirmwareImage)
#include "test_firmwareimage.moc"
