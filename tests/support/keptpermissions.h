#pragma once

#include <QFile>
#include <QString>

namespace testsupport {

// Puts back a file's or folder's permission marks when it goes, also when the test that
// changed them fails half-way: the tests after it find the file as it was.
class KeptPermissions
{
public:
    explicit KeptPermissions(const QString &path)
        : m_path(path)
        , m_marks(QFile::permissions(path))
    {
    }
    ~KeptPermissions() { QFile::setPermissions(m_path, m_marks); }
    KeptPermissions(const KeptPermissions &) = delete;
    KeptPermissions &operator=(const KeptPermissions &) = delete;

private:
    QString m_path;
    QFileDevice::Permissions m_marks;
};

} // namespace testsupport
