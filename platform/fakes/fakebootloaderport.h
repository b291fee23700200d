#pragma once

#include "bootloaderport.h"

#include <QList>

#include <mutex>

// A scripted bootloader port: the paths it finds, whether opening works, which write
// fails, and the replies it gives (an empty entry is a time-out, a null one a failed
// read; when the script runs out every block is accepted). Records what was written.
// Thread-safe, as the upgrade worker uses it from its own thread.
class FakeBootloaderPort final : public BootloaderPort
{
public:
    QStringList findBootloaders() override;
    bool open(const QString &path) override;
    bool isOpen() const override;
    bool write(const QByteArray &report) override;
    QByteArray read(int timeoutMs) override;
    void close() override;

    void setPaths(const QStringList &paths);
    void setOpenSucceeds(bool on);
    // The write with this index (0-based, counted over every open) fails; -1 for none.
    void failWriteAt(int index);
    void setReplies(const QList<QByteArray> &replies);

    QList<QByteArray> writes() const;
    QStringList opened() const;
    int closes() const;

private:
    mutable std::mutex m_mutex;
    QStringList m_paths;
    bool m_openSucceeds = true;
    bool m_open = false;
    int m_failWriteAt = -1;
    QList<QByteArray> m_replies;
    QList<QByteArray> m_writes;
    QStringList m_opened;
    int m_closes = 0;
};
