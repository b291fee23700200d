#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

// Files of one test case in a fresh folder.
class StoreFixture
{
public:
    // Full path of a file in the folder, as the store takes it.
    QByteArray path(const char *name) const { return QFile::encodeName(m_dir.filePath(name)); }

    // Writes a file; LF line ends are turned into CR LF, as the store writes them.
    QByteArray write(const char *name, const QByteArray &text) const
    {
        QFile file(m_dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write fixture %s", name);
        file.write(crlf(text));
        return path(name);
    }

    QByteArray read(const char *name) const { return readPath(path(name)); }

    static QByteArray readPath(const QByteArray &path)
    {
        QFile file(QFile::decodeName(path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static QByteArray crlf(QByteArray text)
    {
        text.replace("\r\n", "\n");
        return text.replace("\n", "\r\n");
    }

    bool exists(const char *name) const { return QFile::exists(m_dir.filePath(name)); }
    // Names of everything in the folder, temporary files included.
    QStringList entries() const
    {
        return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

private:
    QTemporaryDir m_dir;
};

// The text of the log files of the data folder (the store logs failed saves there).
inline QByteArray logText()
{
    std::fflush(nullptr); // the log collector keeps its file buffered
    const QString folder
        = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/LogCollect";
    QByteArray all;
    for (const QString &name : QDir(folder).entryList(QDir::Files))
        all += StoreFixture::readPath(QFile::encodeName(folder + "/" + name));
    return all;
}
