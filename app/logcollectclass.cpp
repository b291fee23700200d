#include "logcollectclass.h"

#include <QDateTime>

#include <cstring>

namespace {

// Length of the longest prefix of `text` that fits in `maxBytes` without cutting a
// UTF-8 sequence in two.
int utf8CutLength(const QByteArray &text, int maxBytes)
{
    if (text.size() <= maxBytes)
        return text.size();
    int cut = maxBytes;
    // Step back over continuation bytes (10xxxxxx) to the start of the cut character.
    while (cut > 0 && (static_cast<unsigned char>(text.at(cut)) & 0xC0) == 0x80)
        --cut;
    return cut;
}

} // namespace

LogCollectClass::LogCollectClass(QObject *parent)
    : QObject(parent)
{
}

LogCollectClass::~LogCollectClass()
{
    if (m_file)
        fclose(m_file);
}

QByteArray LogCollectClass::fileNameFor(int year, int month, int day)
{
    char name[48];
    snprintf(name, sizeof(name), "%d-%d-%d_Log.txt", year, month, day);
    return QByteArray(name);
}

QByteArray LogCollectClass::prefixFor(
    int year, int month, int day, int hour, int minute, int second)
{
    char prefix[64];
    snprintf(
        prefix, sizeof(prefix), "%d-%d-%d %02d:%02d:%02d", year, month, day, hour, minute, second);
    return QByteArray(prefix);
}

int LogCollectClass::openLogFile(const QByteArray &folder, int value)
{
    if (value == 1) {
        const QDate today = QDate::currentDate();
        const QByteArray path
            = folder + '/' + fileNameFor(today.year(), today.month(), today.day());
        // A path that does not fit is refused rather than cut: a cut path would name
        // another file.
        FILE *file = path.size() <= MaxPathBytes ? fopen(path.constData(), "ab+") : nullptr;
        if (!file) {
            printf("The file can not be opened.\n");
            fflush(stdout);
            return 201;
        }
        if (m_file)
            fclose(m_file);
        m_file = file;
    }
    m_logSwitch = value;
    return 0;
}

void LogCollectClass::writeLogLine(const QByteArray &text)
{
    if (m_logSwitch != 1 || !m_file)
        return;
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    const QByteArray prefix
        = prefixFor(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second());

    char line[MaxLineBytes + 1];
    const int prefixLen = qMin(prefix.size(), 19);
    const int room = MaxLineBytes - prefixLen - 2 - 1; // "__" and the LF
    const int textLen = utf8CutLength(text, room);
    int pos = 0;
    memcpy(line + pos, prefix.constData(), prefixLen);
    pos += prefixLen;
    memcpy(line + pos, "__", 2);
    pos += 2;
    memcpy(line + pos, text.constData(), textLen);
    pos += textLen;
    line[pos++] = '\n';
    line[pos] = '\0';
    writeRaw(line);
}

void LogCollectClass::writeRaw(const char *line)
{
    // Each line reaches the file at once, so that a crash or a kill loses none of the
    // lines before it.
    fputs(line, m_file);
    fflush(m_file);
}
