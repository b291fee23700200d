// One user action, one write: the store's saves inside a save batch reach the file once,
// when the batch ends, and every read sees them before that.
#include "keptpermissions.h"
#include "storefixture.h"
#include "xmlinterface.h"
#include "xmlsavebatch.h"

#include <QFileInfo>

#include <thread>

#include <sys/inotify.h>
#include <unistd.h>

namespace {

const char *const kProfile = R"(<?xml version="1.0" encoding="UTF-8" ?>
<Parameters profileIndex="1">
    <config index="1" name="Profile1" proFileAppName="" proFileAppIco="">
        <macro>
            <item keyCode="4" keyChar="A" operateType="0" repeatNum="1" mode="0" Value="AAAA" />
        </macro>
    </config>
</Parameters>
)";

// Whole-file writes of one file, from the system's notices on its folder.
class WriteCounter
{
public:
    WriteCounter(const QString &folder, const QByteArray &name)
        : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
        , m_name(name)
    {
        inotify_add_watch(
            m_fd, QFile::encodeName(folder).constData(), IN_MOVED_TO | IN_CLOSE_WRITE);
    }
    ~WriteCounter() { close(m_fd); }
    int take()
    {
        int writes = 0;
        alignas(inotify_event) char buffer[8192];
        ssize_t n;
        while ((n = read(m_fd, buffer, sizeof buffer)) > 0) {
            for (ssize_t at = 0; at < n;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                writes += event->len > 0 && m_name == event->name;
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        return writes;
    }

private:
    int m_fd;
    QByteArray m_name;
};

QByteArray valueOf(xmlInterface &xml, const QByteArray &path)
{
    CustomKeyInfo info;
    xml.readKeyRecord(path, "1", "4", &info);
    return info.Value;
}

} // namespace

class TestSaveBatch : public QObject
{
    Q_OBJECT
    xmlInterface xml;

private slots:
    void editsOfOneActionWriteOnce_data()
    {
        QTest::addColumn<bool>("nested");
        QTest::newRow("one batch") << false;
        QTest::newRow("nested batches") << true;
    }
    void editsOfOneActionWriteOnce()
    {
        QFETCH(bool, nested);
        StoreFixture f;
        const QByteArray path = f.write("quorexProFile.xml", kProfile);
        const QByteArray before = f.read("quorexProFile.xml");
        WriteCounter writes(QFileInfo(QFile::decodeName(path)).path(), "quorexProFile.xml");
        {
            XmlSaveBatch action;
            xml.removeKeyRecord(path, "1", "4");
            {
                std::unique_ptr<XmlSaveBatch> inner(nested ? new XmlSaveBatch : nullptr);
                xml.addKeyRecord(path, "1", "4", "A", "6", "1", "0", "typed");
                xml.writeProfileIndex(path, 2);
            }
            // Nothing on disk yet; every reader, on any thread, sees the new content.
            QCOMPARE(f.read("quorexProFile.xml"), before);
            QCOMPARE(writes.take(), 0);
            QCOMPARE(valueOf(xml, path), QByteArray("typed"));
            QCOMPARE(xml.readProfileIndex(path), 2);
            QByteArray seenElsewhere;
            std::thread([&] {
                xmlInterface other;
                seenElsewhere = valueOf(other, path);
            }).join();
            QCOMPARE(seenElsewhere, QByteArray("typed"));
        }
        QCOMPARE(writes.take(), 1);
        const QByteArray after = f.read("quorexProFile.xml");
        QVERIFY(after.contains("Value=\"typed\""));
        QVERIFY(after.contains("profileIndex=\"2\""));
        QVERIFY(!after.contains("AAAA"));
        // What the batch wrote is what the same edits write one by one.
        StoreFixture g;
        const QByteArray single = g.write("quorexProFile.xml", kProfile);
        xml.removeKeyRecord(single, "1", "4");
        xml.addKeyRecord(single, "1", "4", "A", "6", "1", "0", "typed");
        xml.writeProfileIndex(single, 2);
        QCOMPARE(after, g.read("quorexProFile.xml"));
    }

    // A file written whole inside the batch (made anew) replaces what the batch held.
    void fileMadeAnewDropsHeldEdits()
    {
        StoreFixture f;
        const QByteArray path = f.write("quorexProFile.xml", kProfile);
        {
            XmlSaveBatch action;
            xml.writeProfileIndex(path, 3);
            xml.createFile(path);
            QCOMPARE(xml.readProfileIndex(path), 1);
            xml.addProfileConfig(path, "1", "Fresh", "", "", 0);
        }
        IndexNameList profiles;
        xml.listProfileConfigs(path, profiles);
        QCOMPARE(profiles.size(), 1);
        QCOMPARE(QByteArray(profiles.first().name), QByteArray("Fresh"));
        QVERIFY(f.read("quorexProFile.xml").contains("profileIndex=\"1\""));
    }

    // A save bound to fail fails at once, as outside a batch; the file stays as it was.
    void readOnlyFileFailsAtOnce()
    {
        StoreFixture f;
        const QByteArray path = f.write("quorexProFile.xml", kProfile);
        const testsupport::KeptPermissions keptFile(QFile::decodeName(path));
        QFile::setPermissions(QFile::decodeName(path), QFileDevice::ReadOwner);
        {
            XmlSaveBatch action;
            xml.writeProfileIndex(path, 2);
            QCOMPARE(xml.readProfileIndex(path), 1);
        }
        QCOMPARE(f.read("quorexProFile.xml"), StoreFixture::crlf(kProfile));
        QVERIFY(logText().contains("XML save failed"));
    }
};

QTEST_GUILESS_MAIN(TestSaveBatch)
#include "test_savebatch.moc"
