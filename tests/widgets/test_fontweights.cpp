// Font weights in forms and style sheets. Qt 5 reads a number in a style sheet's `font` or
// `font-weight` as a CSS weight (100 to 900) and divides it by 8, so the designer's "75"
// (its own scale's bold) becomes weight 9: the thinnest face installed (DejaVu Sans
// ExtraLight where fonts-dejavu-extra is present), or the book face where none is thinner.
// Every weight is written by name, or as a number of 100 and more.

#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QRegularExpression>
#include <QtTest>

namespace {

struct NumericWeight
{
    int line = 0;
    int weight = 0;
    QString text;
};

// Numeric weights below 100 in `text`: "font: 75 10pt", "font:75 8pt \"...\"",
// "font-weight:75", "font: italic 50 9pt".
QList<NumericWeight> lowNumericWeights(const QString &text)
{
    static const QRegularExpression shorthand(QStringLiteral(
        "font\\s*:\\s*(?:(?:italic|oblique|normal|small-caps)\\s+)*(\\d+)\\s+\\d+(?:\\.\\d+)?\\s*(?:pt|px)"));
    static const QRegularExpression weight(QStringLiteral("font-weight\\s*:\\s*(\\d+)"));
    QList<NumericWeight> out;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        for (const QRegularExpression *re : { &shorthand, &weight }) {
            auto it = re->globalMatch(lines.at(i));
            while (it.hasNext()) {
                const QRegularExpressionMatch m = it.next();
                const int value = m.captured(1).toInt();
                if (value < 100)
                    out << NumericWeight { i + 1, value, m.captured(0) };
            }
        }
    }
    return out;
}

} // namespace

class TestFontWeights : public QObject
{
    Q_OBJECT

private slots:
    void findsNumericWeights_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<int>("found");
        QTest::newRow("shorthand") << "QLabel{color:white;font: 75 10pt \"Microsoft YaHei\";}" << 1;
        QTest::newRow("shorthand tight") << "QLabel{font:75 8pt \"x\";}" << 1;
        QTest::newRow("shorthand italic") << "font: italic 50 9pt;" << 1;
        QTest::newRow("font-weight") << "QLabel{font-weight:75;font-size:13pt;}" << 1;
        QTest::newRow("form property") << "<string notr=\"true\">font: 75 12pt &quot;x&quot;;</string>" << 1;
        QTest::newRow("two on a line") << "QLabel{font:75 9pt;} QLineEdit{font-weight: 63;}" << 2;
        QTest::newRow("bold") << "QLabel{font: bold 10pt \"x\";font-weight:bold;}" << 0;
        QTest::newRow("css number") << "QLabel{font: 600 10pt \"x\";font-weight:700;}" << 0;
        QTest::newRow("size only") << "QLabel{font:10pt \"x\";}" << 0;
        QTest::newRow("prose") << "// The caption's font: 9 pt bold, stepped down" << 0;
    }
    void findsNumericWeights()
    {
        QFETCH(QString, sheet);
        QFETCH(int, found);
        QCOMPARE(lowNumericWeights(sheet).size(), found);
    }

    // What the scan rejects is a real fault: such a sheet gives a face thinner than the
    // book face, and a named weight gives bold.
    void numericWeightIsThin()
    {
        QLabel numeric(QStringLiteral("Sniper"));
        numeric.setStyleSheet(QStringLiteral("QLabel{font: 75 10pt \"DejaVu Sans\";}"));
        numeric.ensurePolished();
        QVERIFY2(numeric.font().weight() < QFont::Light,
            qPrintable(QString::number(numeric.font().weight())));
        QLabel named(QStringLiteral("Sniper"));
        named.setStyleSheet(QStringLiteral("QLabel{font: bold 10pt \"DejaVu Sans\";}"));
        named.ensurePolished();
        QCOMPARE(named.font().weight(), int(QFont::Bold));
        QVERIFY(QFontInfo(named.font()).bold());
    }

    // No form or style sheet of the program writes a weight below 100.
    void sourcesNameTheirWeights()
    {
        const QDir root(QStringLiteral(VELMARK_SOURCE_DIR));
        QStringList found;
        int scanned = 0;
        QDirIterator it(root.path(),
            { QStringLiteral("*.ui"), QStringLiteral("*.cpp"), QStringLiteral("*.h"),
                QStringLiteral("*.qss"), QStringLiteral("*.css"), QStringLiteral("*.ini") },
            QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString relative = root.relativeFilePath(path);
            // Build folders, and this test's own table of faults.
            if (relative.startsWith(QLatin1String("build")) || relative.startsWith(QLatin1Char('.'))
                || relative == QLatin1String("tests/widgets/test_fontweights.cpp"))
                continue;
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
            ++scanned;
            for (const NumericWeight &w : lowNumericWeights(QString::fromUtf8(file.readAll())))
                found << QStringLiteral("%1:%2: %3").arg(relative).arg(w.line).arg(w.text);
        }
        QVERIFY2(scanned > 100, qPrintable(QString::number(scanned)));
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestFontWeights)
#include "test_fontweights.moc"
