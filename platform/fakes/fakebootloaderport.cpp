/*
 * Every method, setters and readers alike, takes the one mutex, so a test thread can script and
 * inspect the port while the worker drives it. Writes and opened paths are never cleared, and each
 * read consumes one reply.
 */
#include "fakebootloaderport.h"

QStringList FakeBootloaderPort::findBootloaders()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_paths;
}

bool FakeBootloaderPort::open(const QString &path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_opened << path;
    // Each open, successful or not, is recorded; a failed one leaves the port closed.
    m_open = m_openSucceeds;
    return m_open;
}

bool FakeBootloaderPort::isOpen() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_open;
}

bool FakeBootloaderPort::write(const QByteArray &report)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_open)
        return false;
    const int index = m_writes.size();
    m_writes << report;
    // The failing write is still recorded, so writes() shows it.
    return index != m_failWriteAt;
}

QByteArray FakeBootloaderPort::read(int)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_open)
        return QByteArray();
    // Past the script a read gives a zero-filled report of full size; the time-out is not used.
    if (m_replies.isEmpty())
        return QByteArray(ReportSize, '\0');
    return m_replies.takeFirst();
}

void FakeBootloaderPort::close()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Only closing an open port is counted, so closing twice counts once.
    if (m_open)
        ++m_closes;
    m_open = false;
}

void FakeBootloaderPort::setPaths(const QStringList &paths)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_paths = paths;
}

void FakeBootloaderPort::setOpenSucceeds(bool on)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_openSucceeds = on;
}

void FakeBootloaderPort::failWriteAt(int index)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_failWriteAt = index;
}

void FakeBootloaderPort::setReplies(const QList<QByteArray> &replies)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_replies = replies;
}

QList<QByteArray> FakeBootloaderPort::writes() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_writes;
}

QStringList FakeBootloaderPort::opened() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_opened;
}

int FakeBootloaderPort::closes() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_closes;
}
