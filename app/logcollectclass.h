#pragma once

#include <QByteArray>
#include <QObject>

#include <cstdio>

// Appends time-stamped lines to one log file per calendar day.
class LogCollectClass : public QObject
{
    Q_OBJECT
public:
    // Longest file path, and longest line including its LF, in bytes.
    static constexpr int MaxPathBytes = 127;
    static constexpr int MaxLineBytes = 511;
    // The date and time prefix takes at most 19 bytes and "__" two more.
    static constexpr int MaxTextBytes = MaxLineBytes - 1 - 19 - 2;

    explicit LogCollectClass(QObject *parent = nullptr);
    ~LogCollectClass() override;

    // Opens the day's file in `folder` when `value` is 1. Returns 0 on success or when
    // `value` is not 1 (logging stays off), 201 when the file can't be opened.
    int openLogFile(const QByteArray &folder, int value);
    // Appends one line (local date and time, "__", the text) when logging is on.
    void writeLogLine(const QByteArray &text);

    // The file name for a date, e.g. "2022-5-7_Log.txt".
    static QByteArray fileNameFor(int year, int month, int day);
    // The line prefix for a date and time, e.g. "2022-5-7 09:05:03".
    static QByteArray prefixFor(int year, int month, int day, int hour, int minute, int second);

private:
    void writeRaw(const char *line);

    int m_logSwitch = 0;
    FILE *m_file = nullptr;
};
