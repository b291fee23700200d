/*
 * Checks the udev rules file against the supported-device list. It collects each item's Vid:Pid
 * from the bundled XML and adds four bootloader ids. Every non-empty, non-comment rule line must
 * match one fixed pattern, and the two id sets must be equal. The file's leading number must also
 * stay below 73.
 */
#include <QtTest>

#include <QXmlStreamReader>

// The generated udev rules give the user access to exactly the supported devices and
// the bootloaders of a firmware upgrade.
class TestUdevRules : public QObject
{
    Q_OBJECT
private slots:
    void oneRulePerSupportedDevice()
    {
        QFile support(":/images/configDir/hidListSupport.xml");
        QVERIFY(support.open(QIODevice::ReadOnly));
        QSet<QString> ids;
        QXmlStreamReader xml(&support);
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement
                && xml.name() == QLatin1String("item")) {
                // Ids are lowercased because the rule pattern accepts only lowercase hex.
                ids << QStringLiteral("%1:%2").arg(
                    xml.attributes().value("Vid").toString().toLower(),
                    xml.attributes().value("Pid").toString().toLower());
            }
        }
        QVERIFY(!ids.isEmpty());
        // The bootloaders the keyboards restart into for a firmware upgrade.
        ids << "0416:3f00" << "0416:3f02" << "0c45:6565" << "0c45:4560";

        QFile rules(VELMARK_UDEV_RULES);
        QVERIFY(rules.open(QIODevice::ReadOnly | QIODevice::Text));
        QSet<QString> ruled;
        const QRegularExpression line(
            R"re(^KERNEL=="hidraw\*", SUBSYSTEM=="hidraw", ATTRS\{idVendor\}=="([0-9a-f]{4})", )re"
            R"re(ATTRS\{idProduct\}=="([0-9a-f]{4})", TAG\+="uaccess"$)re");
        for (const QString &text : QString::fromUtf8(rules.readAll()).split('\n')) {
            if (text.isEmpty() || text.startsWith('#'))
                continue;
            const QRegularExpressionMatch m = line.match(text);
            QVERIFY2(m.hasMatch(), qPrintable(text));
            ruled << m.captured(1) + ':' + m.captured(2);
        }
        // Sets ignore order and duplicates.
        QCOMPARE(ruled, ids);
        // The number before the first '-' orders the file among udev rule files.
        QVERIFY(QFileInfo(VELMARK_UDEV_RULES).fileName().section('-', 0, 0).toInt() < 73);
    }
};

QTEST_GUILESS_MAIN(TestUdevRules)
#include "test_udevrules.moc"
