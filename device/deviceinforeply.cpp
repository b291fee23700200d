/*
 * Reads the text of a device information reply: payloadText takes the zero-terminated text from
 * byte 6 of a 64-byte report, infoFields splits it into exactly six comma-separated fields, and
 * buildDateText turns a build date into year/month/day time.
 */
#include "deviceinforeply.h"

namespace {

constexpr int kPayloadOffset = 6;
constexpr int kReportSize = 64;
constexpr int kInfoFieldCount = 6;

} // namespace

QByteArray DeviceInfoReply::payloadText(const unsigned char *report, bool *terminated)
{
    const char *payload = reinterpret_cast<const char *>(report) + kPayloadOffset;
    const int capacity = kReportSize - kPayloadOffset;
    // At most 58 bytes are read; a payload with no zero byte fills all 58 and reports terminated
    // as false.
    const int length = int(qstrnlen(payload, uint(capacity)));
    if (terminated)
        *terminated = length < capacity;
    return QByteArray(payload, length);
}

QStringList DeviceInfoReply::infoFields(const QString &text)
{
    const QStringList fields = text.split(QLatin1Char(','));
    // Any count other than six gives an empty list.
    return fields.size() == kInfoFieldCount ? fields : QStringList();
}

QString DeviceInfoReply::buildDateText(const QString &buildDate)
{
    static const char *const months[]
        = { "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec" };
    const int lastComma = buildDate.lastIndexOf(QLatin1Char(','));
    const QString time = buildDate.mid(lastComma + 1);
    // The month comes from the first three characters and defaults to 1 when unknown, the day from
    // positions 4 and 5 without spaces, and the year from the last four characters before the last
    // comma.
    const QString datePart = lastComma >= 0 ? buildDate.left(lastComma) : buildDate;
    const QString year = datePart.right(4);
    const QString day = datePart.mid(4, 2).remove(QLatin1Char(' '));
    int month = 1;
    const QString monthName = buildDate.left(3);
    for (int i = 0; i < 12; ++i) {
        if (monthName == QLatin1String(months[i])) {
            month = i + 1;
            break;
        }
    }
    return QStringLiteral("%1/%2/%3 %4").arg(year).arg(month).arg(day, time);
}
