/*
 * Turns a model's embedded Intel HEX file into a fixed-size firmware image and decides whether it
 * is newer than what a device reports. firmwareGeometry picks the image size and info-block
 * addresses from the chip family. loadFirmwareImage fills a zeroed buffer of that size through
 * readHexFile, and firmwareInfoText cuts the info text out of the result. checkFirmwareImage
 * matches the first five info fields against the device and compares the sixth with
 * compareFirmwareVersions. findFirmwareCandidateList runs that check on each device's embedded
 * image and keeps those whose image is newer.
 */
#include "firmwareimage.h"

#include "ddatamanager.h"
#include "modeltraits.h"

#include <QDebug>
#include <QFile>
#include <QJsonObject>
#include <QRegularExpression>
#include "debuglines.h"

FirmwareGeometry firmwareGeometry(const QString &chipFamily, const QString &model)
{
    // Every family uses the same info-block layout relative to the build date; only the size and
    // the date address differ. For M252 the date is at 0xFE00, the time at 0xFE0C and the info
    // text at 0xFE1C, whose 50 bytes end at 0xFE4E, inside the 0x10000-byte image.
    const auto geometry = [](int size, int at) {
        FirmwareGeometry g;
        g.imageSize = size;
        g.buildDateAt = at;
        g.buildTimeAt = at + 12;
        g.infoTextAt = at + 28;
        return g;
    };
    if (chipFamily == QLatin1String("M252"))
        return geometry(0x10000, 0xFE00);
    if (chipFamily == QLatin1String("NUC") || chipFamily == QLatin1String("NUC121"))
        return geometry(0x8000, 0x7E00);
    // The "SN" family keeps its build time 12 bytes and its info text 28 bytes after the
    // build date, as the others do.
    const QString boardText = ModelTraits::shipped()
                                  .properties(model)
                                  .value(QStringLiteral("firmwareChipFamily"))
                                  .toString();
    // The model trait counts only when it is non-empty, so a model without it cannot make an empty
    // chip family match.
    if (chipFamily == QLatin1String("SN") || (!boardText.isEmpty() && chipFamily == boardText))
        return geometry(0x7800, 0x76A4);
    // A default geometry has imageSize 0, so isValid fails and every caller refuses the family.
    return FirmwareGeometry();
}

int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

namespace {

// The byte counts a record type must have; -1 for any.
int requiredCount(int type)
{
    // Data records (00) may carry any count, end-of-file (01) none, address records 02 and 04 two
    // bytes, and 03 and 05 four. The value -2 marks a type the reader refuses.
    switch (type) {
    case 0x00:
        return -1;
    case 0x01:
        return 0;
    case 0x02:
    case 0x04:
        return 2;
    case 0x03:
    case 0x05:
        return 4;
    default:
        return -2; // unknown type
    }
}

} // namespace

HexReadResult readHexFile(const QByteArray &text, QByteArray &buffer)
{
    HexReadResult result;
    const int size = text.size();
    int pos = 0;
    int line = 1;
    // Every refusal goes through this lambda, which stamps the current line. `line` counts the
    // newlines skipped before each colon, so it is the line of the record being read.
    const auto fail = [&](const QString &why) {
        result.ok = false;
        result.error = QStringLiteral("line %1: %2").arg(line).arg(why);
        return result;
    };
    // Reads one byte of two upper-case hex digits at `pos`.
    const auto readByte = [&](int *value) -> QString {
        if (pos + 2 > size)
            return QStringLiteral("record cut short");
        const char hi = text.at(pos);
        const char lo = text.at(pos + 1);
        const int h = hexDigitValue(hi);
        const int l = hexDigitValue(lo);
        if (h < 0 || l < 0) {
            const char bad = h < 0 ? hi : lo;
            // A line end among the digits means the record stops early, so it is reported as cut
            // short rather than as a bad digit.
            if (bad == '\r' || bad == '\n')
                return QStringLiteral("record cut short");
            return QStringLiteral("'%1' is not an upper-case hex digit").arg(QChar::fromLatin1(bad));
        }
        pos += 2;
        *value = h * 16 + l;
        return QString();
    };

    for (;;) {
        // Everything up to the next colon is skipped (line ends, blanks).
        while (pos < size && text.at(pos) != ':') {
            if (text.at(pos) == '\n')
                ++line;
            ++pos;
        }
        // Running out of text before a type-01 record refuses the whole file, so a truncated image
        // is never accepted.
        if (pos >= size)
            return fail(QStringLiteral("no end-of-file record (the file is cut off)"));
        ++pos;

        int header[4];
        for (int &value : header) {
            const QString why = readByte(&value);
            if (!why.isEmpty())
                return fail(why);
        }
        const int count = header[0];
        // The offset is big-endian: bytes 0x01 0x20 give 0x0120.
        const int offset = header[1] * 256 + header[2];
        const int type = header[3];
        const int required = requiredCount(type);
        if (required == -2)
            return fail(QStringLiteral("unknown record type %1").arg(type, 2, 16, QLatin1Char('0')));
        if (required >= 0 && count != required)
            return fail(QStringLiteral("byte count %1 does not fit record type %2")
                            .arg(count)
                            .arg(type, 2, 16, QLatin1Char('0')));

        // The checksum covers the count, both offset bytes, the type and the data; once the
        // checksum byte is added, the low eight bits must be zero. For ":00000001FF" the sum is 1,
        // and adding 0xFF gives 0x100, whose low byte is 0.
        int sum = count + header[1] + header[2] + type;
        QByteArray data(count, '\0');
        for (int i = 0; i < count; ++i) {
            int value = 0;
            const QString why = readByte(&value);
            if (!why.isEmpty())
                return fail(why);
            data[i] = char(value);
            sum += value;
        }
        int checksum = 0;
        const QString why = readByte(&checksum);
        if (!why.isEmpty())
            return fail(why);
        if (((sum + checksum) & 0xFF) != 0)
            return fail(QStringLiteral("bad checksum"));
        // Nothing but the line end may follow a record on its line.
        while (pos < size && text.at(pos) != '\n') {
            const char c = text.at(pos);
            if (c != '\r' && c != ' ' && c != '\t')
                return fail(QStringLiteral("unexpected text after the record"));
            ++pos;
        }

        // The end-of-file record ends reading at once; text after it is never looked at.
        if (type == 0x01) {
            result.ok = true;
            return result;
        }
        if (type == 0x00) {
            for (int i = 0; i < count; ++i) {
                const int address = offset + i;
                // Only the 16-bit offset places data, so bytes past the buffer's size are dropped
                // without refusing the file. For a 0x7800 image, offsets from 0x7800 up are
                // dropped.
                if (address < buffer.size())
                    buffer[address] = data.at(i);
            }
        }
    }
}

HexReadResult readHexFile(QIODevice &stream, QByteArray &buffer)
{
    return readHexFile(stream.readAll(), buffer);
}

int compareFirmwareVersions(const QString &a, const QString &b)
{
    // At most nine digits per number keeps each value well inside long long, so toLongLong cannot
    // overflow.
    static const QRegularExpression numbered(QStringLiteral("^[Vv](\\d{1,9}(?:\\.\\d{1,9})*)$"));
    const QRegularExpressionMatch ma = numbered.match(a);
    const QRegularExpressionMatch mb = numbered.match(b);
    if (ma.hasMatch() && mb.hasMatch()) {
        const QStringList na = ma.captured(1).split(QLatin1Char('.'));
        const QStringList nb = mb.captured(1).split(QLatin1Char('.'));
        // A missing number counts as 0. V1.5 against V1.05.00 compares 1 with 1, 5 with 5 and 0
        // with 0, and returns 0.
        for (int i = 0; i < qMax(na.size(), nb.size()); ++i) {
            const long long x = i < na.size() ? na.at(i).toLongLong() : 0;
            const long long y = i < nb.size() ? nb.at(i).toLongLong() : 0;
            if (x != y)
                return x > y ? 1 : -1;
        }
        return 0;
    }
    // Only ASCII A to Z are folded; other characters compare by UTF-16 code unit. "v1.2a" against
    // "V1.2" falls through here because the first does not match; the texts agree up to the
    // shorter one, so the longer wins and the result is 1.
    const auto fold = [](ushort c) -> ushort { return c >= 'A' && c <= 'Z' ? c + 32 : c; };
    const int n = qMin(a.size(), b.size());
    for (int i = 0; i < n; ++i) {
        const ushort x = fold(a.at(i).unicode());
        const ushort y = fold(b.at(i).unicode());
        if (x != y)
            return x > y ? 1 : -1;
    }
    return a.size() == b.size() ? 0 : (a.size() > b.size() ? 1 : -1);
}

QString embeddedFirmwarePath(const QString &model)
{
    // The model must be a non-empty run of letters, digits, '-' and '_', so a reported name
    // containing '/' or '.' yields no path.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_-]+$"));
    if (!plain.match(model).hasMatch())
        return QString();
    return QStringLiteral(":/images/UpdateHex/") + model + QStringLiteral(".hex");
}

QByteArray loadFirmwareImage(const QString &path, const FirmwareGeometry &geometry, QString *error)
{
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return QByteArray();
    };
    if (!geometry.isValid())
        return fail(QStringLiteral("chip family without an image geometry"));
    // QFile::exists also answers for ":/" resource paths, so embedded images pass this check.
    if (path.isEmpty() || !QFile::exists(path))
        return fail(QStringLiteral("no image"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCDebug(velmarkDebug) << "Open hex file error";
        return fail(QStringLiteral("image cannot be opened"));
    }
    // The buffer starts zeroed and sized exactly to the geometry. readHexFile overwrites only the
    // addresses it loads, so unloaded bytes stay 0x00.
    QByteArray image(geometry.imageSize, '\0');
    const HexReadResult read = readHexFile(file, image);
    if (!read.ok)
        return fail(read.error);
    return image;
}

QByteArray firmwareInfoText(const QByteArray &image, const FirmwareGeometry &geometry)
{
    // An image too short to hold the whole 50-byte field gives an empty text instead of a read
    // past its end.
    if (!geometry.isValid() || geometry.infoTextAt + 50 > image.size())
        return QByteArray();
    const QByteArray field = image.mid(geometry.infoTextAt, 50);
    const int end = field.indexOf('\0');
    return end < 0 ? field : field.left(end);
}

FirmwareCheckResult checkFirmwareImage(const HidFirmwareInfo &device, const QString &imagePath)
{
    FirmwareCheckResult result;
    const QString family = QString::fromLatin1(device.chipFamily);
    const QString model = QString::fromLatin1(device.hidName);
    const FirmwareGeometry geometry = firmwareGeometry(family, model);
    // A family without a geometry, or a model without an image, gives a result with neither
    // `newer` nor `problem` set, so nothing is logged for it.
    if (!geometry.isValid() || imagePath.isEmpty() || !QFile::exists(imagePath))
        return result;

    QString error;
    const QByteArray image = loadFirmwareImage(imagePath, geometry, &error);
    if (image.isEmpty()) {
        result.problem = error;
        return result;
    }
    // Through `field`, a missing field reads as empty text, so a short info text fails the match
    // instead of indexing out of range.
    const QList<QByteArray> fields = firmwareInfoText(image, geometry).split(',');
    const auto field = [&fields](int i) {
        return i < fields.size() ? QString::fromLatin1(fields.at(i)) : QString();
    };
    const char *const deviceFields[5]
        = { device.chipFamily, device.identifier1, device.identifier2, device.identifier3,
              device.hidName };
    for (int i = 0; i < 5; ++i) {
        if (field(i).compare(QString::fromLatin1(deviceFields[i]), Qt::CaseInsensitive) != 0)
            return result;
    }
    // An image version that is equal to or older than the device's offers no update.
    if (compareFirmwareVersions(field(5), QString::fromLatin1(device.firmwareVersion)) <= 0)
        return result;
    result.newer = true;
    result.newVersion = field(5);
    return result;
}

FirmwareCheckResult checkEmbeddedFirmwareImage(const HidFirmwareInfo &device)
{
    return checkFirmwareImage(device, embeddedFirmwarePath(QString::fromLatin1(device.hidName)));
}

QList<HidFirmwareInfo> findFirmwareCandidateList(const QList<HidFirmwareInfo> &devices)
{
    QList<HidFirmwareInfo> candidates;
    // The loop variable is a copy, so newVersion is written into the appended candidate and the
    // caller's list stays as it was.
    for (HidFirmwareInfo device : devices) {
        const FirmwareCheckResult check = checkEmbeddedFirmwareImage(device);
        // Only refused images are logged; a missing image or a mismatch stays silent.
        if (!check.problem.isEmpty()) {
            DDataManager::getInstance()->writeLog(
                QStringLiteral("Firmware image of %1 refused, no update offered: %2")
                    .arg(QString::fromLatin1(device.hidName), check.problem));
        }
        if (!check.newer)
            continue;
        HidTextField::copy(device.newVersion, check.newVersion.toLatin1());
        candidates.append(device);
    }
    return candidates;
}
