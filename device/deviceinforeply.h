#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Reading the texts of a device's information answers (command 0x0D).
namespace DeviceInfoReply {

// Payload of a 64-byte report (bytes 6 to 63) up to its first zero byte. `terminated`
// tells whether a zero byte ended it within the payload.
QByteArray payloadText(const unsigned char *report, bool *terminated = nullptr);

// The six fields of an information text (chip family, three identifiers, model name,
// firmware version); an empty list unless the text has exactly six comma-separated
// fields.
QStringList infoFields(const QString &text);

// A build date as the device sends it ("Mar  5 2020,14:22:10") written as
// year/month/day time ("2020/3/5 14:22:10"); an unknown month name gives month 1.
QString buildDateText(const QString &buildDate);

} // namespace DeviceInfoReply
