#pragma once

#include "hidstructinfo.h"

#include <QByteArray>
#include <QList>
#include <QString>

class QIODevice;

// The embedded firmware images: one Intel HEX file per updatable model under
// ":/images/UpdateHex/", named "<model>.hex", holding the program image and, at the chip
// family's address, a 78-byte info block (build date, build time, info text). The info
// text carries the same six comma-separated fields as the keyboard's information answer:
// chip family, three identifiers, model name, firmware version.

// Where a chip family keeps its image. A family outside the table has size 0.
struct FirmwareGeometry
{
    int imageSize = 0;
    int buildDateAt = -1;
    int buildTimeAt = -1;
    int infoTextAt = -1;
    bool isValid() const { return imageSize > 0; }
};

// Geometry of the chip family text a device reports (exact, case-sensitive). `model` is
// the device's model name: one model reports its own board text in place of a chip name
// (the "firmwareChipFamily" trait of the model list), and that text takes the geometry of
// the "SN" family.
FirmwareGeometry firmwareGeometry(const QString &chipFamily, const QString &model);

// 0..15 for '0'..'9' and 'A'..'F'; -1 for anything else, lower-case letters included.
int hexDigitValue(char c);

// Result of reading an Intel HEX image.
struct HexReadResult
{
    bool ok = false; // the whole stream was read and held an end-of-file record
    QString error; // why the image was refused ("line 12: bad checksum", ...)
};

// Loads the data records (type 00) of an Intel HEX stream into `buffer` at their 16-bit
// load offsets; bytes at or beyond the buffer's size are left out. Extended and start
// address records (02 to 05) are read and checked, but do not move the data. Reading ends
// at the end-of-file record.
//
// The image is refused, and `buffer` must then not be used, when a record has a character
// that is not an upper-case hex digit, is cut short, has a byte count that does not fit
// its type, an unknown type, or a wrong checksum, or when the stream ends without an
// end-of-file record (a cut-off file).
HexReadResult readHexFile(QIODevice &stream, QByteArray &buffer);
HexReadResult readHexFile(const QByteArray &text, QByteArray &buffer);

// Compares two firmware version texts: > 0 when `a` is newer than `b`, 0 when they name
// the same version, < 0 when `a` is older.
//
// Versions of the form "V" followed by dot-separated decimal numbers ("V1.10.00") compare
// by their numbers, from the left, a missing number counting as 0: V1.10.00 is newer than
// V1.9.00, and V1.5 equals V1.05.00. Other texts compare character by character with A to
// Z folded to lower case; at the first difference the greater character wins, and when one
// text is a prefix of the other the longer one is newer.
int compareFirmwareVersions(const QString &a, const QString &b);

// Resource path of a model's image; empty when the model name is not a plain name
// (letters, digits, '-', '_'), so that no reported name can point elsewhere.
QString embeddedFirmwarePath(const QString &model);

// Reads an image of `geometry` out of the HEX file at `path` (resource or file). Returns
// the image bytes (exactly geometry.imageSize, unloaded addresses 0x00), or an empty
// array with `error` set when there is no such file, the family has no geometry, or the
// file is refused.
QByteArray loadFirmwareImage(const QString &path, const FirmwareGeometry &geometry,
    QString *error = nullptr);

// The info text of an image: the 50 bytes at the info-text address, up to the first NUL.
QByteArray firmwareInfoText(const QByteArray &image, const FirmwareGeometry &geometry);

// Outcome of checking one device against its model's embedded image.
struct FirmwareCheckResult
{
    bool newer = false; // the image is newer than the device's firmware
    QString newVersion; // the image's version text when `newer`
    QString problem; // set when the image exists but was refused
};

// Checks a device's information answer against the image at `imagePath`: the image's
// first five info fields must equal the device's chip family, identifiers and model
// (ignoring letter case), and its version must be newer (compareFirmwareVersions).
FirmwareCheckResult checkFirmwareImage(const HidFirmwareInfo &device, const QString &imagePath);
// The same against the model's embedded image.
FirmwareCheckResult checkEmbeddedFirmwareImage(const HidFirmwareInfo &device);

// The candidate search: the devices of `devices` (in their order) whose embedded image is
// newer, each with its new version written into `newVersion`. Refused images are logged
// and offer no update.
QList<HidFirmwareInfo> findFirmwareCandidateList(const QList<HidFirmwareInfo> &devices);
