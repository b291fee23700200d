/*
 * Checks IniText's parse and update against QSettings in INI format, which serves as the
 * reference. A table of input files and a table of change sets drive data-driven tests: each row
 * writes the input to a new file under a temporary folder, lets QSettings read or rewrite that
 * file, and compares the result with what IniText produces from the same bytes in memory.
 * settingsWrite forces QSettings to write by adding and then removing a probe key, and it detects
 * whether a write happened by comparing inodes. Further tests check that program values
 * round-trip, that an unsaveable value stops the whole update, and that neither function creates
 * or opens files.
 */
#include "initext.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRect>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <climits>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The files the differential tests feed to QSettings and to IniText, with whether the
// reader skips a comment in them.
struct InputFile
{
    // Used as the data row tag, alone in the parse test and joined with a change set name in the
    // update test, so names must be unique.
    const char *name;
    // Raw input, which may hold CR line ends, a byte-order mark, bytes that are not valid UTF-8,
    // or no final line end.
    QByteArray bytes;
    // Compared with Parsed::comments, so it must be true exactly when the reader is expected to
    // drop a comment somewhere in the bytes.
    bool comments;
};

// The list is built once on the first call, and every test, including runAll in noFileIsCreated,
// shares the same entries through the returned reference.
const QList<InputFile> &inputFiles()
{
    static const QList<InputFile> files = {
        { "empty", "", false },
        { "general and groups",
            "[General]\nwindowWidth=800\nlanguage=English\n\n[Theme]\nname=Dark\nindex=2\n\n"
            "[Device]\nlast=VK108\n",
            false },
        { "unsorted file",
            "[Zeta]\nz=1\na=2\nM=3\n[alpha]\nx=1\n[General]\nq=1\n[Beta]\nb=1\n[g]\nz=0\na=1\n",
            false },
        { "top level without header", "a=1\nb=2\n[g]\nc=3\n", false },
        { "keys with spaces slashes percent unicode case",
            "[Keys]\nwith%20space=1\nsl\\ash=2\npct%25=3\n%U0416%U0436=4\nUpperCase=5\nlower=6\n"
            "%E9t%E9=7\nraw space=8\nraw\xc3\xa9=9\nbad%zz=10\nhalf%U04=11\nend%=12\n"
            "low%u0416=13\nsign%+1=14\nsp% 1=15\n",
            false },
        { "values with quotes",
            "[V]\nq1=\"a \\\"quoted\\\" word\"\nq2=say \\\"hi\\\"\nq3=\"semi;colon\"\nq4=eq=uals\n"
            "q5=\"comma, inside\"\nq6=half\"quoted\nq7=\"\"\n",
            false },
        { "values with spaces and tabs",
            "[V]\nlead=   x\ntrail=x   \nmixed=\"a\" b  \nlistmixed=\"a\" b  , c\nquoted=\"  x  "
            "\"\nboth=\" x\" \ntab=\tx\t\nesc=\\ x\\ \n"
            "rawtab=a\tb\ninner=a  b\n",
            false },
        { "values with backslashes and control characters",
            "[V]\npath=C:\\\\dir\\\\file\nunknown=a\\qb\nctrl=a\\x01b\\0c\\a\\b\\f\\v\\t\\r\\n\n"
            "oct=\\101\\1012\nhex=\\x41\\x4e2d\\xd83d\\xde00\\x1F600\nrawctl=a\x01"
            "b\x7f"
            "c\nlonebs=x\\\n",
            false },
        { "unicode raw bytes",
            "[U]\nlatin=\xe9t\xe9\ncyrillic=\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82\n"
            "cjk=\xe4\xb8\xad\xe6\x96\x87\nemoji=\xf0\x9f\x98\x80\n",
            false },
        { "unicode as QSettings escapes it",
            "[U]\ncyr=\\x41f\\x440\\x438\\x432\\x435\\x442\ncjk=\\x4e2d\\x6587\n"
            "emoji=\\xd83d\\xde00\nmixed=\\xe9\\x31\\x61x\n",
            false },
        { "typed values",
            "[T]\nat=@notatype\natat=@@x\nbytes=@ByteArray(\\0\\x1\\xff bin)\n"
            "date=@Variant(\\0\\0\\0\\xe\\0%\\x84\\xe3)\n"
            "dt=@DateTime(\\0\\0\\0\\x10\\0\\0\\0\\0\\0\\0%\\x84\\xe3\\0\\xa8\\x88\\x88\\0)\n"
            "float=@Variant(\\0\\0\\0\\x87?\\xa0\\0\\0)\n"
            "map=@Variant(\\0\\0\\0\\b\\0\\0\\0\\x1\\0\\0\\0\\x2\\0\\x61\\0\\0\\0\\x2\\0\\0\\0\\x1)"
            "\n"
            "one=@Variant(\\0\\0\\0\\t\\0\\0\\0\\x1\\0\\0\\0\\n\\0\\0\\0\\x2\\0\\x61)\n"
            "truncated=@Variant(\\0\\0)\nunknown=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x5nope\\0)\n"
            "rect=@Rect(1 2 3 4)\nsize=@Size(5 6)\npoint=@Point(-1 2)\n"
            "badrect=@Rect(1 2)\nopenrect=@Rect(1 2 3 4\ninvalid=@Invalid()\n"
            "str=@String(a\\0b)\nkeyseq=Ctrl+A\n",
            false },
        { "lists",
            "[L]\nplain=a, b, c\nquoted=\"a,b\", \" c \"\nempty=,\ntrailing=a,\n"
            "typed=@Rect(1 2 3 4), x\natat=@@a, b\none=\"single\"\nspaced= a ,  b  \n"
            "escaped=a\\,b\n",
            false },
        { "numbers and booleans",
            "[N]\nint=42\nneg=-7\nbig=18446744073709551615\nreal=1.5\nt=true\nf=false\n"
            "hex=0x1F\n",
            false },
        { "crlf", "[General]\r\na=1\r\n\r\n[g]\r\nb=x\\\r\ny\r\nc=\"p\r\nq\"\r\nd=2\r\n", false },
        { "old mac line ends", "[g]\ra=1\rb=2\r", false },
        { "byte-order mark before a key",
            "\xef\xbb\xbf"
            "a=\xc3\xa9\n[g]\nb=\xd0\x96\n",
            false },
        { "byte-order mark before a section",
            "\xef\xbb\xbf[General]\r\nlang=\xe4\xb8\xad\r\n[g]\r\nemoji=\xf0\x9f\x98\x80x\r\n"
            "bytes=@ByteArray(\xc3\xa9)\r\nbad=\xe9\r\nesc=\\xe9\r\n\xc3\xa9=1\r\n",
            false },
        { "byte-order mark alone", "\xef\xbb\xbf", false },
        { "comment lines", "; leading comment\n[g]\n  ; indented comment\na=1\n;last", true },
        { "comments after values", "[g]\na=1 ; note\nb=\"x;y\" ;note\nc=p\\;q\nd=x;\ne=\"q\";\n",
            true },
        { "comments after section names", "[Theme] ; note\nname=Dark\n[Other];x\nk=1\n", true },
        { "comment then indented lines", "[g]\nx=1 ;c\n  [b]\nk=1\n;c\n  y=2\n", true },
        { "semicolons only quoted or escaped", "[g]\na=\"x;y\"\nb=x\\;y\n", false },
        { "hash line", "[g]\n# not a comment\na=1\n", false },
        { "duplicate keys", "[g]\na=1\na=2\nb=1\n", false },
        { "duplicate sections", "[g]\na=1\n[h]\nx=1\n[g]\na=3\nb=2\n", false },
        { "duplicate sections joined by a continuation", "[g]\na=1\\\n[h]\nx=1\n[g]\nb=2\n",
            false },
        { "lines without equals", "[g]\njunk\na=1\n  more junk  \n", false },
        { "top-level junk", "junk\n[g]\na=1\n", false },
        { "section without bracket", "[g]\na=1\n[broken\nb=2\n", false },
        { "section bracket on a later line", "[g\n]\na=1\n", false },
        { "section with trailing text", "[g] trailing\na=1\n[h]x=1\nb=2\n", false },
        { "continuation lines",
            "[g]\nlong=first \\\n  second\nkey\\\n2=v\ncrlf=a\\\r\nb\nlast=end\\", false },
        { "lone percent general", "[%General]\nk=1\n", false },
        { "general spellings",
            "[general]\na=1\n[GENERAL]\nb=2\n[%general]\nc=3\n[ General ]\nd=4\n[%GENERAL]\ne=5\n",
            false },
        { "nested sections",
            "[Group]\nk=1\n[Group/Sub]\nk=2\n[Group/Sub/Deep]\nk=3\n[Other]\nGroup=1\n", false },
        { "slashes in keys and sections", "[General]\na\\b=1\n[a]\nc=2\n[a\\b]\nd=3\n", false },
        { "one key from two sections", "[a]\nb\\c=1\n[a\\b]\nc=2\n[General]\na\\b\\c=0\n", false },
        { "unterminated quote", "[g]\na=\"open\nb=2\n[h]\nc=3\n", false },
        { "empty keys and values", "[g]\n=v\nk=\n  =  \n\\=x\n", false },
        { "quoted keys", "[g]\n\"a=b\"=c\n\"x\"y=1\n", false },
        { "escapes in section names", "[My%20Group]\na=1\n[%U0416]\nb=2\n[sp ace]\nc=3\n[]\nd=4\n",
            false },
        { "no final line end", "[g]\na=1", false },
        { "only blanks", "  \n\t\n\r\n", false },
        { "spacing around keys", "[g]\n  spaced key  =  spaced value  \n\tk\t=\tv\t\n", false },
        { "as the program writes it",
            "[General]\nAutoStart=true\nLanguage=6\nLastDevice=VK108\nRecent=a, b\n\n"
            "[Window]\nHeight=600\nWidth=800\n\n[Device%20VK108]\nSerial=18446744073709551615\n",
            false },
    };
    return files;
}

// One batch of edits. settingsWrite applies every entry of set before any entry of removed, so
// "set then remove" tests removing keys that were just set.
struct ChangeSet
{
    const char *name;
    // Keys use QSettings paths with '/' between groups; an empty key, odd slashes and both
    // spellings of General are included on purpose.
    QMap<QString, QVariant> set;
    // An empty string here removes every key, as in "remove everything and set", where the set key
    // is removed again.
    QStringList removed;
};

const QList<ChangeSet> &changeSets()
{
    static const QList<ChangeSet> sets = {
        { "none", {}, {} },
        { "new key in a new group", { { "NewGroup/key", "value" } }, {} },
        { "existing keys", { { "g/a", "changed" }, { "Theme/name", "Light" } }, {} },
        { "top-level key", { { "topLevel", 5 } }, {} },
        { "remove a key", {}, { "g/a", "Theme/name", "a" } },
        { "remove a group", {}, { "g", "Group" } },
        { "remove a subgroup", {}, { "Group/Sub", "a/b" } },
        { "remove everything and set", { { "kept", 1 } }, { "" } },
        { "program types",
            { { "Types/int", -42 }, { "Types/bool", true }, { "Types/false", false },
                { "Types/ulonglong", QVariant::fromValue(Q_UINT64_C(18446744073709551615)) },
                { "Types/string",
                    QString::fromUtf8("h\xc3\xa9llo, \"w\xc3\xb6rld\"; \xe2\x9c\x93 "
                                      "\xf0\x9f\x98\x80 \xd0\x9f\xd1\x80 \xe4\xb8\xad") },
                { "Types/spaces", "  padded\t" }, { "Types/at", "@home" }, { "Types/empty", "" },
                { "Types/list", QStringList { "a", "b, c", " d ", "@e" } },
                { "Types/oneItemList", QStringList { "only" } },
                { "Types/emptyList", QStringList {} },
                { "Types/control", QString("line1\nline2\ttab\x01\\ \"q\"") + QChar(0x7f) },
                { "Types/nul", QString("a") + QChar(0) + "1" } },
            {} },
        { "other types",
            { { "Other/double", 1.5 }, { "Other/float", 1.25f },
                { "Other/date", QDate(2020, 1, 2) },
                { "Other/dateTime", QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5), Qt::UTC) },
                { "Other/bytes", QByteArray("a\0b\xff, c", 7) },
                { "Other/rect", QRect(1, 2, 3, 4) }, { "Other/size", QSize(5, 6) },
                { "Other/point", QPoint(-1, 2) }, { "Other/oneItem", QVariantList { 7 } },
                { "Other/mixedList", QVariantList { 7, "x", QRect(1, 1, 2, 2) } },
                { "Other/map", QVariantMap { { "k", 1 } } }, { "Other/invalid", QVariant() },
                { "Other/qint64", QVariant::fromValue(Q_INT64_C(-9223372036854775807)) } },
            {} },
        { "unicode and odd keys",
            { { QString::fromUtf8("\xd0\x9a\xd0\xbb\xd1\x8e\xd1\x87/\xe5\x90\x8d\xe5\x89\x8d key"),
                  1 },
                { "/g//a/", "normalised" }, { "back\\slash", 2 }, { "General/x", 3 },
                { "general/y", 4 }, { "", "ignored" } },
            {} },
        { "set then remove", { { "g/new", 1 }, { "g/a", 2 } }, { "g" } },
    };
    return sets;
}

// Renders bytes so a failing QCOMPARE shows one file line per output line: a newline becomes a
// visible \n plus a real newline, CR becomes \r, and any other byte below 0x20 or from 0x7f up
// becomes two hex digits in angle brackets, so the byte 0xE9 prints as "<e9>".
QString printable(const QByteArray &bytes)
{
    QString out;
    for (const char c : bytes) {
        const uchar u = uchar(c);
        if (u == '\n')
            out += "\\n\n";
        else if (u == '\r')
            out += "\\r";
        else if (u < 0x20 || u >= 0x7f)
            out += QString("<%1>").arg(u, 2, 16, QLatin1Char('0'));
        else
            out += QLatin1Char(c);
    }
    return out;
}

// Streams the variant through QDebug so the failure message shows both its type and its value.
QString describe(const QVariant &v)
{
    QString text;
    QDebug(&text) << v;
    return text;
}

} // namespace

// Each test gets its own numbered file under m_dir, and files are never reused.
class TestIniText : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Incremented before use, so the first file is f1.ini.
    int m_files = 0;

    // A new path for each QSettings: QSettings keeps what it read of a path for later
    // objects on the same path.
    QString freshFile(const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(QString("f%1.ini").arg(++m_files));
        QFile file(path);
        // Returns an empty path when the file cannot be created or fully written.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return QString();
        return path;
    }

    static QByteArray fileBytes(const QString &path)
    {
        QFile file(path);
        // Unreadable files yield a marker text that will not match any expected bytes, so the test
        // fails visibly.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }

    // Gives 0 when stat fails. settingsWrite relies on a QSettings write replacing the file, which
    // gives the path a new inode.
    static ino_t inode(const QString &path)
    {
        struct stat info;
        return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
    }

    // What QSettings writes for `bytes` after the changes. QSettings does not write when
    // the changes change nothing (no change at all, or removed keys that are not there),
    // so a probe key is set first: the sync writes the changes and the probe, then the
    // probe is removed and synced, which writes the changes alone. When even the probe
    // writes nothing, an empty key was removed (which removes the probe too) and nothing
    // was left: QSettings would write an empty file.
    QByteArray settingsWrite(
        const QByteArray &bytes, const QMap<QString, QVariant> &set, const QStringList &removed)
    {
        const QString path = freshFile(bytes);
        const ino_t original = inode(path);
        // The key starts with a control character, which no key in the tables uses, so the probe
        // cannot collide with a real key.
        const QString probe = QStringLiteral("\x01probe");
        QSettings settings(path, QSettings::IniFormat);
        // The probe is set before the removals, so removing the empty key also removes the probe,
        // which is the case the check below tells apart.
        settings.setValue(probe, 1);
        for (auto i = set.cbegin(); i != set.cend(); ++i)
            settings.setValue(i.key(), i.value());
        for (const QString &key : removed)
            settings.remove(key);
        settings.sync();
        // An unchanged inode means that even the probe was not written.
        if (inode(path) == original) {
            // Only a removal of every key that left the file untouched counts as an empty write.
            // Any other case returns a marker that makes the comparison fail.
            if (!removed.contains(QString()) || fileBytes(path) != bytes)
                return "<QSettings did not write>";
            return QByteArray();
        }
        // The second sync rewrites the file without the probe, so only the table's changes remain.
        settings.remove(probe);
        settings.sync();
        return fileBytes(path);
    }

private slots:
    // freshFile places every file under m_dir, so all later tests need it.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // The rows form the full cross product of the two tables: 46 input files and 12 change sets
    // give 552 rows.
    void updateMatchesQSettings_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QVariantMap>("set");
        QTest::addColumn<QStringList>("removed");
        for (const InputFile &file : inputFiles()) {
            for (const ChangeSet &changes : changeSets()) {
                QTest::addRow("%s / %s", file.name, changes.name)
                    << file.bytes << QVariantMap(changes.set) << changes.removed;
            }
        }
    }

    void updateMatchesQSettings()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QVariantMap, set);
        QFETCH(QStringList, removed);

        // QSettings runs first, on its own copy in a file. IniText below works only on the
        // in-memory bytes.
        const QByteArray expected = settingsWrite(bytes, set, removed);
        bool ok = false;
        const QByteArray written = IniText::update(bytes, set, removed, &ok);
        // Every input in the tables holds only saveable values, so ok must be set.
        QVERIFY(ok);
        // The printable comparison gives a readable diff. The raw comparison then catches bytes
        // that print the same, such as the text "<e9>" and the byte 0xE9.
        QCOMPARE(printable(written), printable(expected));
        QCOMPARE(written, expected);
    }

    void parseMatchesQSettings_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("comments");
        for (const InputFile &file : inputFiles())
            QTest::newRow(file.name) << file.bytes << file.comments;
    }

    void parseMatchesQSettings()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, comments);

        // A fresh path matters here too, since QSettings would otherwise reuse what an earlier
        // object read from it.
        QSettings settings(freshFile(bytes), QSettings::IniFormat);
        const QStringList keys = settings.allKeys();
        QMap<QString, QVariant> values;
        for (const QString &key : keys)
            values.insert(key, settings.value(key));

        const IniText::Parsed parsed = IniText::parse(bytes);
        // The key lists must match in order as well as content. QMap keys come out sorted, so
        // allKeys must produce the same order.
        QCOMPARE(parsed.values.keys(), keys);
        for (const QString &key : keys) {
            const QVariant mine = parsed.values.value(key);
            const QVariant theirs = values.value(key);
            // The type is compared on its own rather than left to QVariant's equality, so a value
            // that matches only after conversion still fails.
            QVERIFY2(mine.userType() == theirs.userType() && mine == theirs,
                qPrintable(key + ": " + describe(mine) + " != " + describe(theirs)));
        }
        // IniText must flag a format error for exactly the inputs where QSettings reports
        // FormatError.
        QCOMPARE(parsed.formatError, settings.status() == QSettings::FormatError);
        // Checks the comments flag against the value recorded in the table for this input.
        QCOMPARE(parsed.comments, comments);
    }

    // The values the program writes read back as the same strings QSettings gives, after
    // a write by either.
    void programValuesRoundTrip()
    {
        // Covers an int, a bool, an unsigned 64-bit number and non-ASCII text, which are the kinds
        // of values the program stores.
        const QMap<QString, QVariant> set {
            { "General/Language", 6 },
            { "General/AutoStart", false },
            { "Device/Serial", QVariant::fromValue(Q_UINT64_C(12345678901234567890)) },
            { "Device/Name",
                QString::fromUtf8("Kl\xc3\xa4vi \xd0\x9a \xe4\xb8\xad \xf0\x9f\x98\x80") },
        };
        // Starts from empty input and passes no ok pointer.
        const QByteArray written = IniText::update(QByteArray(), set, {});
        const IniText::Parsed parsed = IniText::parse(written);
        // Values come back as strings, not as their original types: the int 6 reads as "6" and
        // false reads as "false".
        QCOMPARE(parsed.values.value("General/Language"), QVariant("6"));
        QCOMPARE(parsed.values.value("General/AutoStart"), QVariant("false"));
        QCOMPARE(parsed.values.value("Device/Serial"), QVariant("12345678901234567890"));
        // The name must survive the write and the parse with every character intact, including the
        // four-byte one.
        QCOMPARE(parsed.values.value("Device/Name"), set.value("Device/Name").toString());
        QVERIFY(!parsed.formatError);
        // Written again unchanged, the bytes stay the same.
        QCOMPARE(IniText::update(written, {}, {}), written);
    }

    // A void pointer cannot be stored in the file, so update must return no bytes and clear ok,
    // even though the other key in the same batch is fine.
    void unsaveableValueWritesNothing()
    {
        // Only the address is used, to build a pointer variant.
        int dummy = 0;
        const QMap<QString, QVariant> set { { "ok", 1 },
            { "pointer", QVariant::fromValue<void *>(&dummy) } };
        // ok starts as true, so the check below proves that update cleared it.
        bool ok = true;
        QVERIFY(IniText::update("[g]\na=1\n", set, {}, &ok).isEmpty());
        QVERIFY(!ok);
        // Values inside a list are checked too.
        const QMap<QString, QVariant> nested { { "list",
            QVariantList { 1, QVariant::fromValue<void *>(&dummy) } } };
        ok = true;
        QVERIFY(IniText::update("[g]\na=1\n", nested, {}, &ok).isEmpty());
        QVERIFY(!ok);
    }

    // Neither reading nor writing touches the file system: with the temporary folder
    // missing they give the same bytes, nothing creates it, and no file appears in a
    // watched temporary folder or in the working folder while they run.
    void noFileIsCreated()
    {
        QList<QByteArray> before;
        // Collects the size of each parse, each formatError flag, and the output of every update
        // for every input and change set, so later runs can be compared entry by entry.
        const auto runAll = [] {
            QList<QByteArray> results;
            for (const InputFile &file : inputFiles()) {
                const IniText::Parsed parsed = IniText::parse(file.bytes);
                results << QByteArray::number(parsed.values.size())
                        << QByteArray::number(parsed.formatError);
                for (const ChangeSet &changes : changeSets())
                    results << IniText::update(file.bytes, changes.set, changes.removed);
            }
            return results;
        };
        before = runAll();

        // Saved so TMPDIR can be restored once the watched run ends.
        const QByteArray oldTmp = qgetenv("TMPDIR");
        const QString missing = m_dir.filePath("missing-tmp");
        // Points TMPDIR at a folder that does not exist.
        qputenv("TMPDIR", QFile::encodeName(missing));
        QVERIFY(QDir::tempPath().isEmpty()); // Qt finds no temporary folder
        const QList<QByteArray> withoutTmp = runAll();
        // Nothing created the missing folder while the functions ran.
        QVERIFY(!QFileInfo::exists(missing));
        // Output without a usable temporary folder must equal the first run's.
        QCOMPARE(withoutTmp, before);

        const QString watched = m_dir.filePath("watched-tmp");
        QVERIFY(QDir().mkpath(watched));
        qputenv("TMPDIR", QFile::encodeName(watched));
        // Non-blocking, so the read below returns at once when no event is queued instead of
        // waiting.
        const int fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        QVERIFY(fd >= 0);
        // Records any file created, moved in, or opened in either watched folder.
        const uint32_t mask = IN_CREATE | IN_MOVED_TO | IN_OPEN;
        QVERIFY(inotify_add_watch(fd, QFile::encodeName(watched).constData(), mask) >= 0);
        // The working folder is watched too, to catch files created relative to it.
        QVERIFY(
            inotify_add_watch(fd, QFile::encodeName(QDir::currentPath()).constData(), mask) >= 0);
        const QList<QByteArray> watchedRun = runAll();
        // Room for one event with the longest possible name, which is enough to tell whether any
        // event arrived.
        char events[sizeof(inotify_event) + NAME_MAX + 1];
        const ssize_t got = ::read(fd, events, sizeof events);
        // errno is captured right after the read, before close and the environment calls can
        // change it.
        const int readError = errno;
        ::close(fd);
        // TMPDIR is restored before the checks, because a failing QCOMPARE returns from the test
        // and would leave TMPDIR changed.
        if (oldTmp.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", oldTmp);
        // A result of -1 with EAGAIN means the inotify queue was empty, so no watched event
        // occurred.
        QCOMPARE(got, ssize_t(-1));
        QCOMPARE(readError, EAGAIN);
        QCOMPARE(watchedRun, before);
        // Hidden and system entries count too, so the watched folder must hold no entry of any
        // kind.
        QVERIFY(QDir(watched).isEmpty(
            QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System));
    }
};

// Runs the tests under a QCoreApplication, which needs no display.
QTEST_GUILESS_MAIN(TestIniText)
#include "test_initext.moc"
