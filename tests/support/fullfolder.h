#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <csignal>

#include <sys/mount.h>
#include <sys/resource.h>

namespace testsupport {

// A folder on a disk that fills up and empties again, for what a full disk does to a save.
// Where the test may mount (the administrator's account), the folder becomes a small file
// system of its own, filled to the last byte by a file of its own; elsewhere the process
// may write no byte to any file while it is full (its file size limit at 0), which makes the
// same writes fail at the same step. Renaming, removing and reading go on as on a full disk.
// What is in the folder before it goes is hidden while it is mounted, and what is written
// into it meanwhile goes with it.
class FullFolder
{
public:
    explicit FullFolder(const QString &folder)
        : m_folder(folder)
    {
        QDir().mkpath(folder);
        m_mounted = ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0,
                        "size=256k,mode=0700")
            == 0;
    }
    ~FullFolder()
    {
        makeRoom();
        if (m_mounted)
            ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
    }
    FullFolder(const FullFolder &) = delete;
    FullFolder &operator=(const FullFolder &) = delete;

    bool isMounted() const { return m_mounted; }

    // No room from now on.
    void fill()
    {
        if (m_full)
            return;
        m_full = true;
        if (m_mounted) {
            QFile filler(fillerPath());
            if (!filler.open(QIODevice::WriteOnly))
                return;
            const QByteArray block(4096, 'f');
            while (filler.write(block) == block.size() && filler.flush()) { }
            return;
        }
        m_oldSignal = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_oldLimit);
        rlimit none = m_oldLimit;
        none.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &none);
    }

    // Room again.
    void makeRoom()
    {
        if (!m_full)
            return;
        m_full = false;
        if (m_mounted) {
            QFile::remove(fillerPath());
            return;
        }
        ::setrlimit(RLIMIT_FSIZE, &m_oldLimit);
        std::signal(SIGXFSZ, m_oldSignal);
    }

private:
    QString fillerPath() const { return m_folder + QStringLiteral("/.filler"); }

    QString m_folder;
    bool m_mounted = false;
    bool m_full = false;
    rlimit m_oldLimit {};
    void (*m_oldSignal)(int) = SIG_DFL;
};

} // namespace testsupport
