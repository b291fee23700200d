// Macro groups and event editing on the macro page: add, import, export, delete, clear,
// rename, and insert, modify and move of events, with the file always matching the rows.
#include "macropagefixture.h"

#include "ddatamanager.h"
#include "dmacrolistitem.h"
#include "keptpermissions.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>

#include <optional>

#include <sys/stat.h>

namespace {

QStringList keyPair(
    int usage, const QString &name, const QString &mark, int downDelay = 0, int upDelay = 0)
{
    // The down event takes downDelay, the up event takes upDelay, and both share the mark.
    // keyPair(4, "A", m('a'), 5, 7) gives "key:4:A:down:5:aaaaaaaaaaaaaaaa" then
    // "key:4:A:up:7:aaaaaaaaaaaaaaaa".
    return { QStringLiteral("key:%1:%2:down:%3:%4").arg(usage).arg(name).arg(downDelay).arg(mark),
        QStringLiteral("key:%1:%2:up:%3:%4").arg(usage).arg(name).arg(upDelay).arg(mark) };
}

QString m(char c)
{
    // Sixteen copies of one character, the same length as the marks the fixture pads serials to.
    return QString(16, QLatin1Char(c));
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    // An unreadable or missing file reads as empty bytes.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The macros of a file as "index:name".
QStringList macrosOf(xmlInterface &xml, const QString &path)
{
    IndexNameList entries;
    xml.listMacroEntries(QFile::encodeName(path).constData(), entries);
    QStringList out;
    for (const IndexNamePair &entry : entries)
        out << QString::fromUtf8(entry.index) + ':' + QString::fromUtf8(entry.name);
    return out;
}

} // namespace

class TestMacroGroups : public QObject
{
    Q_OBJECT

    static QStringList names(const QList<MacroEvent> &events)
    {
        // Uses the same "name explain" form as rowNames, so the file and the rows compare against
        // one list.
        QStringList out;
        for (const MacroEvent &e : events)
            out.append(e.codeName + QLatin1Char(' ') + e.operateExplain);
        return out;
    }
    // Reads the event rows the page shows, in display order.
    static QStringList rowNames(DMacroPage *page)
    {
        QStringList out;
        for (DCatchKeyAndMouseItem *row : page->eventRows())
            out.append(row->getCodeName() + QLatin1Char(' ') + row->getOperateExplain());
        return out;
    }

private slots:
    // Add fills the lowest index not in use, not the highest plus one. With 2 and 3 present it
    // takes 1; with 1 and 3 it takes 2.
    void addTakesTheFirstFreeIndex_data()
    {
        QTest::addColumn<QList<int>>("existing");
        QTest::addColumn<int>("added");
        QTest::newRow("empty") << QList<int> {} << 1;
        QTest::newRow("1 2 3") << QList<int> { 1, 2, 3 } << 4;
        QTest::newRow("2 3") << QList<int> { 2, 3 } << 1;
        QTest::newRow("1 3") << QList<int> { 1, 3 } << 2;
    }
    void addTakesTheFirstFreeIndex()
    {
        QFETCH(QList<int>, existing);
        QFETCH(int, added);
        MacroPageFixture f;
        for (int index : existing)
            f.addMacro(index, QStringLiteral("M%1").arg(index));
        f.open();
        QTest::mouseClick(f.child<QPushButton>("pushButton_Add"), Qt::LeftButton);
        // The new entry is looked for by index and by the default name Macro<index>, wherever it
        // sits in the list.
        bool found = false;
        for (const auto &entry : f.macros())
            found = found
                || (entry.first == QString::number(added)
                    && entry.second == QStringLiteral("Macro%1").arg(added));
        QVERIFY(found);
        QCOMPARE(f.macros().size(), existing.size() + 1);
        QCOMPARE(f.noticeText(), QStringLiteral("Add macro successful"));
    }

    // The page already holds 1 and 7, so the import lands at 8. Of the file's macros 1 and 3, the
    // steps come from 3. The name comes from the file name up to its first dot.
    void importTakesTheHighestMacroOfTheFile()
    {
        MacroPageFixture f;
        f.addMacro(1, QStringLiteral("One"));
        f.addMacro(7, QStringLiteral("Seven"));
        // The file to import: macros 1 and 3.
        const QString other = f.dir.filePath(QStringLiteral("Fast.combo.xml"));
        xmlInterface &xml = f.xml;
        const QByteArray otherPath = QFile::encodeName(other);
        xml.createFile(otherPath.constData());
        xml.addMacroEntry(otherPath.constData(), "1", "first");
        xml.addMacroEntry(otherPath.constData(), "3", "third");
        QList<MacroInfo> steps;
        for (const QString &spec : keyPair(4, "A", m('a'), 5, 7) + keyPair(5, "B", m('b')))
            steps.append(MacroPageFixture::event(spec, 0));
        xml.addMacroSteps(otherPath.constData(), steps, "3");
        f.open();
        // The scripted text answer is the file the import asks for.
        f.prompts.answerText(other);
        QTest::mouseClick(f.child<QPushButton>("pushButton_Import"), Qt::LeftButton);
        QCOMPARE(f.macros().last(), qMakePair(QStringLiteral("8"), QStringLiteral("Fast")));
        const QList<MacroEvent> events = f.steps(8);
        // The four events keep their marks and delays as written, including 5 on the first press.
        QCOMPARE(events.size(), 4);
        QCOMPARE(events[0].mark, m('a'));
        QCOMPARE(events[0].delay, 5);
        QCOMPARE(events[3].mark, m('b'));
        QCOMPARE(f.noticeText(), QStringLiteral("Import macro successful"));
    }

    void importChecksEveryEvent_data()
    {
        // Each row is one imported macro. A row is refused for a type other than key or mouse, a
        // delay below 0 or of 65536, an explain other than down or up, key code 300, or a mouse
        // move. An unknown key -1 with no name, and events with empty marks, are accepted.
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("type x") << QStringList { "x:4:A:down:0:aaaaaaaaaaaaaaaa" } << false;
        QTest::newRow("delay -5") << QStringList { "key:4:A:down:-5:aaaaaaaaaaaaaaaa" } << false;
        QTest::newRow("delay 65536")
            << QStringList { "key:4:A:down:65536:aaaaaaaaaaaaaaaa" } << false;
        QTest::newRow("explain sideways")
            << QStringList { "key:4:A:sideways:0:aaaaaaaaaaaaaaaa" } << false;
        QTest::newRow("key code 300")
            << QStringList { "key:300:A:down:0:aaaaaaaaaaaaaaaa" } << false;
        QTest::newRow("mouse move") << QStringList { "mouse:512:down:0:aaaaaaaaaaaaaaaa" } << false;
        QTest::newRow("unknown key") << QStringList { "key:-1::down:0:aaaaaaaaaaaaaaaa" } << true;
        QTest::newRow("empty marks") << QStringList { "key:4:A:down:0:", "key:4:A:up:0:" } << true;
    }
    void importChecksEveryEvent()
    {
        QFETCH(QStringList, events);
        QFETCH(bool, accepted);
        MacroPageFixture f;
        f.addMacro(1, QStringLiteral("One"));
        const QString other = f.dir.filePath(QStringLiteral("bad.xml"));
        const QByteArray otherPath = QFile::encodeName(other);
        f.xml.createFile(otherPath.constData());
        f.xml.addMacroEntry(otherPath.constData(), "1", "x");
        QList<MacroInfo> steps;
        for (const QString &spec : events) {
            MacroInfo info = MacroPageFixture::event(spec, 0);
            // A spec ending in a colon already gives an empty mark string; the stored mark is also
            // cut at its first character, so the file holds none.
            if (spec.endsWith(QLatin1Char(':')))
                info.mark[0] = 0;
            steps.append(info);
        }
        f.xml.addMacroSteps(otherPath.constData(), steps, "1");
        f.open();
        f.prompts.answerText(other);
        QTest::mouseClick(f.child<QPushButton>("pushButton_Import"), Qt::LeftButton);
        // An accepted import adds macro 2 beside One; a refused one leaves the file with its
        // single macro.
        QCOMPARE(f.macros().size(), accepted ? 2 : 1);
        if (!accepted) {
            QCOMPARE(f.noticeText(), QStringLiteral("Import macro failed"));
            return;
        }
        const QList<MacroEvent> read = f.steps(2);
        QCOMPARE(read.size(), events.size());
        // Empty marks have been replaced with 16 lowercase hex digits, and the two events of a
        // pair share one mark.
        for (const MacroEvent &e : read)
            QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{16}$")).match(e.mark).hasMatch());
        if (read.size() == 2)
            QCOMPARE(read[1].mark, read[0].mark); // the pair stays a pair
    }

    void importRefusesFilesWithoutMacrosAndLongMacros()
    {
        MacroPageFixture f;
        f.addMacro(1, QStringLiteral("One"));
        // Two refused files: one whose bytes are not XML, and one whose only macro has 21 pairs,
        // which is 42 events.
        const QString notXml = f.dir.filePath(QStringLiteral("junk.xml"));
        QFile junk(notXml);
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("junk");
        junk.close();
        const QString longer = f.dir.filePath(QStringLiteral("long.xml"));
        const QByteArray longPath = QFile::encodeName(longer);
        f.xml.createFile(longPath.constData());
        f.xml.addMacroEntry(longPath.constData(), "1", "long");
        QList<MacroInfo> steps;
        for (int i = 0; i < 21; ++i)
            for (const QString &spec :
                keyPair(4, "A", QStringLiteral("%1").arg(i, 16, 10, QLatin1Char('0'))))
                steps.append(MacroPageFixture::event(spec, 0));
        f.xml.addMacroSteps(longPath.constData(), steps, "1");
        f.open();
        // Each refusal leaves the macro count at one and shows the same notice.
        for (const QString &file : { notXml, longer }) {
            f.prompts.answerText(file);
            QTest::mouseClick(f.child<QPushButton>("pushButton_Import"), Qt::LeftButton);
            QCOMPARE(f.macros().size(), 1);
            QCOMPARE(f.noticeText(), QStringLiteral("Import macro failed"));
        }
    }

    void exportWritesOneSafeFile_data()
    {
        // The name becomes the file name with its path parts removed, so "../x" is written as
        // x.xml. "..", which leaves nothing, falls back to Macro3 after the index. Non-ASCII names
        // are kept.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::newRow("plain") << "Macro3"
                               << "Macro3.xml";
        QTest::newRow("climbing") << "../x"
                                  << "x.xml";
        QTest::newRow("only dots") << ".."
                                   << "Macro3.xml";
        QTest::newRow("non-ASCII") << QString::fromUtf8("Größe") << QString::fromUtf8("Größe.xml");
    }
    void exportWritesOneSafeFile()
    {
        QFETCH(QString, name);
        QFETCH(QString, file);
        MacroPageFixture f;
        f.addMacro(3, name, keyPair(4, "A", m('c'), 0, 9));
        DMacroPage *page = f.open();
        // An empty subfolder, so the listing below sees only what the export wrote.
        QVERIFY(QDir(f.dir.path()).mkdir(QStringLiteral("D")));
        const QString folder = f.dir.filePath(QStringLiteral("D"));
        f.prompts.answerText(folder);
        // The slot is called directly with the index and name a list row would send.
        page->onExportMacroChildList(QStringLiteral("3"), name);
        QCOMPARE(f.noticeText(), QStringLiteral("Export macro successful"));
        const QStringList written = QDir(folder).entryList(QDir::Files);
        QCOMPARE(written, QStringList({ file }));
        IndexNameList entries;
        f.xml.listMacroEntries(QFile::encodeName(QDir(folder).filePath(file)).constData(), entries);
        QCOMPARE(entries.size(), 1);
        QCOMPARE(QByteArray(entries.first().index), QByteArray("3"));
        QCOMPARE(QString::fromUtf8(entries.first().name), name);

        // And back in: a new macro at the largest index + 1, the name surviving.
        f.prompts.answerText(QDir(folder).filePath(file));
        QTest::mouseClick(f.child<QPushButton>("pushButton_Import"), Qt::LeftButton);
        // The page holds only macro 3, so the re-import takes 3 + 1 = 4. The name is compared only
        // on the non-ASCII row, whose file name repeats it.
        QCOMPARE(f.macros().last().first, QStringLiteral("4"));
        if (name == QString::fromUtf8("Größe"))
            QCOMPARE(f.macros().last().second, name);
        QCOMPARE(f.steps(4).size(), 2);
    }

    // A failed export says so, and why; a folder that cannot be looked into is told, not
    // taken for one whose names are all taken.
    void exportFailuresAreReported_data()
    {
        QTest::addColumn<QString>("place"); // "gone", "file", "read-only"
        QTest::addColumn<QString>("notice");
        // "gone" answers a path that does not exist, and "file" a regular file where the folder
        // should be. Both give the same notice, which differs from the read-only one.
        QTest::newRow("folder gone") << "gone"
                                     << "Export macro failed: the folder cannot be opened";
        QTest::newRow("folder became a file") << "file"
                                              << "Export macro failed: the folder cannot be opened";
        QTest::newRow("read-only folder") << "read-only"
                                          << "Export macro failed: the folder is read-only";
    }
    void exportFailuresAreReported()
    {
        QFETCH(QString, place);
        QFETCH(QString, notice);
        MacroPageFixture f;
        f.addMacro(3, QStringLiteral("Macro3"));
        DMacroPage *page = f.open();
        // No folder has been answered yet, so this first call stops at the directory notice.
        page->onExportMacroChildList(QStringLiteral("3"), QStringLiteral("Macro3"));
        QCOMPARE(f.noticeText(), QStringLiteral("Please select save directory first"));
        const QString folder = f.dir.filePath(QStringLiteral("chosen"));
        // Engaged only for the read-only row, before the folder's permissions are narrowed.
        std::optional<testsupport::KeptPermissions> keptFolder;
        if (place == "file") {
            QFile file(folder);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (place == "read-only") {
            QVERIFY(QDir().mkdir(folder));
            keptFolder.emplace(folder);
            // Owner read and execute but no write: the folder can be listed, but nothing can be
            // created in it.
            QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        }
        f.prompts.answerText(place == "gone" ? f.dir.filePath("no/such/folder") : folder);
        page->onExportMacroChildList(QStringLiteral("3"), QStringLiteral("Macro3"));
        QCOMPARE(f.noticeText(), notice);
        if (place == "read-only") {
            // Hidden entries are listed too, so nothing at all, hidden or not, may be left in the
            // folder.
            QVERIFY(QDir(folder)
                        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                        .isEmpty());
        }
    }

    // A file of the export's name is there: the question decides. Replace writes over it,
    // Keep both writes beside it, Cancel (or a closed box) writes nothing and claims nothing.
    // A link, a folder or a special file is never written through and never replaced: its
    // box names what is there, says why, and has no Replace.
    void exportOverAnExistingName_data()
    {
        QTest::addColumn<QString>("kind"); // "file", "link", "folder", "fifo"
        QTest::addColumn<int>("answer"); // -1: the box closed
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("written"); // the file that holds the export; empty: none
        // answer indexes the button list of its row. With three buttons, 0 is Replace; with the
        // two offered for a link, folder or fifo, 0 is Keep both.
        const QStringList three { "Replace", "Keep both", "Cancel" };
        const QStringList two { "Keep both", "Cancel" };
        QTest::newRow("file, replace") << "file" << 0 << three << "Macro3.xml";
        QTest::newRow("file, keep both") << "file" << 1 << three << "Macro3 (2).xml";
        QTest::newRow("file, cancel") << "file" << 2 << three << "";
        QTest::newRow("file, box closed") << "file" << -1 << three << "";
        QTest::newRow("link, keep both") << "link" << 0 << two << "Macro3 (2).xml";
        QTest::newRow("link, cancel") << "link" << 1 << two << "";
        QTest::newRow("folder, keep both") << "folder" << 0 << two << "Macro3 (2).xml";
        QTest::newRow("fifo, keep both") << "fifo" << 0 << two << "Macro3 (2).xml";
    }
    void exportOverAnExistingName()
    {
        QFETCH(QString, kind);
        QFETCH(int, answer);
        QFETCH(QStringList, buttons);
        QFETCH(QString, written);
        const bool link = kind == "link";
        MacroPageFixture f;
        f.addMacro(3, QStringLiteral("Macro3"), keyPair(4, "A", m('c'), 0, 9));
        DMacroPage *page = f.open();
        QDir dir(f.dir.path());
        QVERIFY(dir.mkdir("D") && dir.mkdir("elsewhere"));
        const QString folder = dir.filePath("D");
        // The user's own file, in the folder or (through the link) outside it.
        const QString own
            = link ? dir.filePath("elsewhere/Reload.xml") : dir.filePath("D/Macro3.xml");
        const QByteArray mine = "<?xml version=\"1.0\"?>\r\n<Parameters><macro index=\"1\" "
                                "name=\"Reload\"/></Parameters>\r\n";
        // Exactly one thing is made at D/Macro3.xml: a folder, a fifo, or a regular file holding
        // `mine`. For the link row, that file sits in elsewhere and a symlink to it is made in D.
        if (kind == "folder") {
            QVERIFY(dir.mkdir("D/Macro3.xml"));
        } else if (kind == "fifo") {
            // mkfifo returns 0 on success.
            QCOMPARE(::mkfifo(QFile::encodeName(own).constData(), 0644), 0);
        } else {
            QFile file(own);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(mine);
        }
        if (link)
            QVERIFY(QFile::link(own, dir.filePath("D/Macro3.xml")));
        f.prompts.answerText(folder);
        if (answer >= 0)
            f.prompts.answerButton(answer);
        page->onExportMacroChildList(QStringLiteral("3"), QStringLiteral("Macro3"));

        // Two prompts are expected: first the folder text, then the question about the existing
        // name.
        QCOMPARE(f.prompts.calls.size(), 2);
        const ScriptedPrompts::Call &asked = f.prompts.calls.at(1);
        QCOMPARE(asked.kind, ScriptedPrompts::Kind::Question);
        // The question is parented to the page itself.
        QCOMPARE(asked.parent.data(), static_cast<QWidget *>(page));
        QCOMPARE(asked.buttons, buttons);
        const QMap<QString, QString> said {
            { "file", "A file named \"Macro3.xml\" is already in this folder." },
            { "link",
                "A link named \"Macro3.xml\" is already in this folder; a link is never "
                "replaced, so that what it points to stays as it is." },
            { "folder",
                "A folder named \"Macro3.xml\" is already in this folder; a folder is never "
                "replaced." },
            { "fifo",
                "A special file named \"Macro3.xml\" (not a regular file) is already in this "
                "folder; it is never replaced." },
        };
        QCOMPARE(
            asked.text, said.value(kind) + " Keep both saves the new one as \"Macro3 (2).xml\".");
        // Enter keeps both, Escape cancels.
        QCOMPARE(asked.defaultButton, buttons.indexOf("Keep both"));
        QCOMPARE(asked.escapeButton, buttons.indexOf("Cancel"));

        const bool replaced = written == "Macro3.xml";
        // Unless it was replaced, the user's file, reached directly or through the link, still
        // holds exactly its old bytes.
        if (!replaced && (kind == "file" || link))
            QCOMPARE(fileBytes(own), mine);
        if (link)
            QVERIFY(QFileInfo(dir.filePath("D/Macro3.xml")).isSymLink());
        if (kind == "folder")
            QVERIFY(QFileInfo(dir.filePath("D/Macro3.xml")).isDir());
        // System is included so the fifo is counted; folders are left out of this filter.
        const QDir::Filters all = QDir::Files | QDir::Hidden | QDir::System;
        // No file written: the only entry is what was there before, and no success is claimed.
        if (written.isEmpty()) {
            QVERIFY(f.noticeText() != QStringLiteral("Export macro successful"));
            QCOMPARE(QDir(folder).entryList(all), QStringList { "Macro3.xml" });
            return;
        }
        QCOMPARE(f.noticeText(), QStringLiteral("Export macro successful"));
        QCOMPARE(macrosOf(f.xml, QDir(folder).filePath(written)), QStringList { "3:Macro3" });
        QVERIFY(QDir(folder).entryList(all).contains(written));
        // Beside what was there (a folder is not listed here), or in the file's place.
        const int before = kind == "folder" ? 0 : 1;
        QCOMPARE(QDir(folder).entryList(all).size(), replaced ? 1 : before + 1);
    }

    // A macro named like the macro file, exported into the program's own folder: the
    // macro file is never replaced, whatever is answered.
    void exportNeverReplacesTheMacroFile()
    {
        MacroPageFixture f;
        // This is the real user configuration folder, not the temporary one. The fixture's path is
        // pointed at a macro file there before the page opens.
        const QString own = DDataManager::userConfigDirPath();
        QVERIFY(QDir().mkpath(own));
        const QString macroFile = QDir(own).filePath("quorexMacro.xml");
        f.path = QFile::encodeName(macroFile);
        f.xml.createFile(f.path.constData());
        f.addMacro(1, QStringLiteral("quorexMacro"), keyPair(4, "A", m('a')));
        f.addMacro(2, QStringLiteral("Two"), keyPair(5, "B", m('b')));
        const QByteArray before = fileBytes(macroFile);
        DMacroPage *page = f.open();
        f.prompts.answerText(own);
        // Answer 0 means Keep both here, because the macro file's box offers no Replace.
        f.prompts.answerButton(0);
        page->onExportMacroChildList(QStringLiteral("1"), QStringLiteral("quorexMacro"));
        QCOMPARE(f.prompts.calls.last().buttons, QStringList({ "Keep both", "Cancel" }));
        // The macro file's bytes are compared with those taken before the page opened.
        QCOMPARE(fileBytes(macroFile), before);
        QCOMPARE(f.noticeText(), QStringLiteral("Export macro successful"));
        QCOMPARE(macrosOf(f.xml, QDir(own).filePath("quorexMacro (2).xml")),
            QStringList { "1:quorexMacro" });
        // The copy is removed so the real folder does not keep it.
        QFile::remove(QDir(own).filePath("quorexMacro (2).xml"));
    }

    // The macro file cannot be written: Add claims nothing and tells the failure on the
    // macro page; the list stays as the file is.
    void addToAReadOnlyMacroFile()
    {
        MacroPageFixture f;
        f.addMacro(1, QStringLiteral("One"));
        DMacroPage *page = f.open();
        // The page is shown and exposed before Add is clicked.
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        const testsupport::KeptPermissions keptFile(QFile::decodeName(f.path));
        // Owner read only, so the save behind Add fails.
        QFile::setPermissions(QFile::decodeName(f.path), QFileDevice::ReadOwner);
        const QByteArray before = fileBytes(QFile::decodeName(f.path));
        QTest::mouseClick(f.child<QPushButton>("pushButton_Add"), Qt::LeftButton);
        // Add reports the failure instead of its success notice, and neither the list nor the file
        // bytes change.
        QCOMPARE(f.noticeText(), QStringLiteral("The change could not be saved"));
        QCOMPARE(page->macroListItems().size(), 1);
        QCOMPARE(fileBytes(QFile::decodeName(f.path)), before);
        // The store's queued announcement does not tell it a second time.
        page->notice()->hide();
        // Two passes of the event loop are given for a queued announcement to arrive before
        // visibility is checked.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QVERIFY(!page->notice()->isVisible());
    }

    // A save of the macro file that fails while the page is hidden is told when the page
    // is next seen.
    void failureWhileHiddenWaitsForThePage()
    {
        MacroPageFixture f;
        f.addMacro(1, QStringLiteral("One"));
        // Opened inactive and never shown until later.
        DMacroPage *page = f.open(false);
        const testsupport::KeptPermissions keptFile(QFile::decodeName(f.path));
        QFile::setPermissions(QFile::decodeName(f.path), QFileDevice::ReadOwner);
        // Another part of the program writes the macro file meanwhile.
        f.xml.addMacroEntry(f.path.constData(), "2", "Two");
        // While the page is hidden, the failure neither shows the notice nor sets its text.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QVERIFY(!page->notice()->isVisible());
        QVERIFY(f.noticeText().isEmpty());
        page->show();
        // Showing the page brings the deferred notice; the wait polls for up to 30 s.
        QTRY_COMPARE_WITH_TIMEOUT(
            f.noticeText(), QStringLiteral("The change could not be saved"), 30000);
        QVERIFY(page->notice()->isVisible());
    }

    void deleteAndClear()
    {
        MacroPageFixture f;
        f.addMacro(2, QStringLiteral("Two"), keyPair(4, "A", m('a')));
        f.addMacro(3, QStringLiteral("Three"), keyPair(5, "B", m('b')));
        f.addMacro(5, QStringLiteral("Five"));
        DMacroPage *page = f.open();
        // Items are listed in index order 2, 3, 5, so item 1 is macro 3, and the press selects it.
        QTest::mousePress(page->macroListItems().at(1), Qt::LeftButton);
        QCOMPARE(page->currentMacroIndex(), QStringLiteral("3"));
        // The row's delete signal is emitted directly, as its button would emit it.
        emit page->macroListItems().at(1)->sigDeleteMacro(
            QStringLiteral("3"), QStringLiteral("Three"));
        // With 3 gone, the selection moves to macro 2 and its two event rows are shown.
        QCOMPARE(page->currentMacroIndex(), QStringLiteral("2"));
        QCOMPARE(page->eventRows().size(), 2);
        QCOMPARE(page->macroListItems().size(), 2);
        QCOMPARE(f.macros().size(), 2);

        // Clear keeps the macro's index and name, drops its events.
        QSignalSpy changed(page, &DMacroPage::sigMacroListHaveChanged);
        QTest::mouseClick(f.child<QPushButton>("pushButton_ClearMacroLst"), Qt::LeftButton);
        QCOMPARE(f.steps(2).size(), 0);
        QVERIFY(f.macros().contains(qMakePair(QStringLiteral("2"), QStringLiteral("Two"))));
        // Clear sends one list-changed signal and leaves a total time of 0.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(page->totalTime(), 0);

        // Deleting the last macros empties the view; Clear then asks for a macro.
        page->onDeleteMacro(QStringLiteral("5"), QStringLiteral("Five"));
        page->onDeleteMacro(QStringLiteral("2"), QStringLiteral("Two"));
        // With every macro deleted, no index is current and the empty page is shown.
        QVERIFY(f.macros().isEmpty());
        QVERIFY(page->currentMacroIndex().isEmpty());
        QCOMPARE(f.child<QStackedWidget>("stackedWidget_2")->currentWidget()->objectName(),
            QStringLiteral("page_isEmpty"));
        // Clear with no macro leaves the file alone and asks for a selection.
        QTest::mouseClick(f.child<QPushButton>("pushButton_ClearMacroLst"), Qt::LeftButton);
        QCOMPARE(f.noticeText(), QStringLiteral("Please select a macro first"));
        QVERIFY(f.macros().isEmpty());
    }

    void macroNamedLikeAnIndexIsUntouched()
    {
        MacroPageFixture f;
        // Macro 9 is named "3". Item 0 after opening is macro 3, so the list follows index order,
        // not insertion order.
        f.addMacro(9, QStringLiteral("3"), keyPair(4, "A", m('a')));
        f.addMacro(3, QStringLiteral("Three"), keyPair(5, "B", m('b')));
        DMacroPage *page = f.open();
        QTest::mousePress(page->macroListItems().at(0), Qt::LeftButton); // index 3
        QCOMPARE(page->currentMacroIndex(), QStringLiteral("3"));
        QTest::mouseClick(f.child<QPushButton>("pushButton_ClearMacroLst"), Qt::LeftButton);
        // Clearing index 3 leaves macro 9's two events, and deleting index 3 leaves only {9, "3"}:
        // both act on the index, never on a matching name.
        QCOMPARE(f.steps(9).size(), 2);
        page->onDeleteMacro(QStringLiteral("3"), QStringLiteral("Three"));
        QCOMPARE(f.macros(), (QList<QPair<QString, QString>> { { "9", "3" } }));
    }

    void renameInPlace()
    {
        MacroPageFixture f;
        f.addMacro(1, QStringLiteral("One"));
        DMacroPage *page = f.open();
        DMacroListItem *row = page->macroListItems().first();
        // onMacroModifyNanme puts the row into rename mode.
        row->onMacroModifyNanme();
        QVERIFY(row->isRenaming());
        auto *field = row->findChild<QLineEdit *>(QStringLiteral("lineEdit_MacroName"));
        field->setText(QString());
        row->on_pushButton_Save_clicked();
        // An empty name is refused and the row stays in rename mode.
        QVERIFY(row->isRenaming());
        QCOMPARE(f.noticeText(), QStringLiteral("Macro name can't be empty"));
        field->setText(QStringLiteral("  "));
        row->on_pushButton_Save_clicked();
        // Whitespace alone does not count as empty: "  " is saved as it is, both in the file and
        // as the page's current name.
        QVERIFY(!row->isRenaming());
        QCOMPARE(f.macros().first().second, QStringLiteral("  "));
        QCOMPARE(page->currentMacroName(), QStringLiteral("  "));
        row->onMacroModifyNanme();
        field->setText(QStringLiteral("never"));
        // Cancel leaves the saved name in place.
        row->on_pushButton_Cancel_clicked();
        QCOMPARE(f.macros().first().second, QStringLiteral("  "));
    }

    void insertNestsPairsAndKeepsTheFileInStep()
    {
        MacroPageFixture f;
        f.addMacro(1, QStringLiteral("One"), keyPair(4, "A", m('a'), 10, 20));
        DMacroPage *page = f.open();
        QSignalSpy changed(page, &DMacroPage::sigMacroListHaveChanged);
        // With no event row selected, Insert only asks for a location.
        QTest::mouseClick(f.child<QPushButton>("pushButton_InsertMacro"), Qt::LeftButton);
        QCOMPARE(f.noticeText(), QStringLiteral("Please select a specific location first"));
        QTest::mousePress(page->eventRows().at(0), Qt::LeftButton);
        QTest::mouseClick(f.child<QPushButton>("pushButton_InsertMacro"), Qt::LeftButton);
        // A row is selected but no key is captured, so the keyboard insert is refused.
        QCOMPARE(f.noticeText(), QStringLiteral("Please enter a key"));
        f.child<QRadioButton>("radioButton_Mouse")->click();
        f.child<QRadioButton>("radioButton_MouseRight")->setChecked(true);
        // The first mouse pair goes after the selected A down; the second lands inside it, after
        // Right Click Down.
        QTest::mouseClick(f.child<QPushButton>("pushButton_InsertMacro"), Qt::LeftButton);
        f.child<QRadioButton>("radioButton_MouseCenter")->setChecked(true);
        QTest::mouseClick(f.child<QPushButton>("pushButton_InsertMacro"), Qt::LeftButton);
        const QStringList expected = { "A down", "Right Click Down down", "Center Click Down down",
            "Center Click Up up", "Right Click Up up", "A up" };
        QCOMPARE(rowNames(page), expected);
        QCOMPARE(names(f.steps(1)), expected);
        QCOMPARE(f.macros().first().second, QStringLiteral("One"));
        // Inserted events add no delay, so the total stays 10 + 20 = 30, with three downs among
        // six rows. Each insert sends one list-changed signal.
        QCOMPARE(page->totalTime(), 30);
        QCOMPARE(page->downEventCount(), 3);
        QCOMPARE(changed.size(), 2);
        QCOMPARE(f.noticeText(), QStringLiteral("Insert successful"));
    }

    void insertStopsAtTheLimit()
    {
        MacroPageFixture f;
        QStringList events;
        for (int i = 0; i < 19; ++i)
            events += keyPair(4, "A", QStringLiteral("%1").arg(i, 16, 10, QLatin1Char('0')));
        // 19 pairs plus an unpaired B down make 39 rows.
        events.append(QStringLiteral("key:5:B:down:0:bbbbbbbbbbbbbbbb")); // 39 rows
        f.addMacro(1, QStringLiteral("One"), events);
        DMacroPage *page = f.open();
        QTest::mousePress(page->eventRows().at(0), Qt::LeftButton);
        f.child<QRadioButton>("radioButton_Mouse")->click();
        QTest::mouseClick(f.child<QPushButton>("pushButton_InsertMacro"), Qt::LeftButton);
        // With 39 rows, the mouse pair is accepted, giving 41.
        QCOMPARE(page->eventRows().size(), 41);
        page->onDeleteKeyAndMouseEvent(); // no row sent it: nothing happens
        QCOMPARE(page->eventRows().size(), 41);
        // The last row is the unpaired B down; its delete button removes that single row, leaving
        // 40.
        QTest::mouseClick(page->eventRows().last()->findChild<QPushButton *>("pushButton_Delete"),
            Qt::LeftButton);
        QCOMPARE(page->eventRows().size(), 40);
        QTest::mousePress(page->eventRows().at(0), Qt::LeftButton);
        QTest::mouseClick(f.child<QPushButton>("pushButton_InsertMacro"), Qt::LeftButton);
        // At 40 rows the insert is refused and the count stays the same.
        QCOMPARE(f.noticeText(), QStringLiteral("The record of events has reached the limit"));
        QCOMPARE(page->eventRows().size(), 40);
    }

    void insertWithACapturedKey()
    {
        MacroPageFixture f;
        f.addMacro(1, QStringLiteral("One"), keyPair(4, "A", m('a')));
        DMacroPage *page = f.open();
        // The hook runs only for the one press, which is enough to capture F5 with scan 0x3F.
        WindowsHookInterface::receiver()->startHook(1);
        f.hooks.key(116, 0x3F, 0); // F5 captured into the field
        WindowsHookInterface::receiver()->stopHook();
        QTest::mousePress(page->eventRows().at(1), Qt::LeftButton);
        // Insert before row 1 (A up) puts the F5 pair between A's down and up.
        f.child<QRadioButton>("radioButton_InsertBefore")->setChecked(true);
        QTest::mouseClick(f.child<QPushButton>("pushButton_InsertMacro"), Qt::LeftButton);
        QCOMPARE(names(f.steps(1)), QStringList({ "A down", "F5 down", "F5 up", "A up" }));
        // The stored code is 62, the usage the key name tables give for F5, not its Windows key
        // 116.
        QCOMPARE(f.steps(1).at(1).keyCode, 62);
    }

    void modifyChangesTheRowAndItsPartner()
    {
        MacroPageFixture f;
        f.addMacro(1, QStringLiteral("One"),
            { "mouse:513:down:100:aaaaaaaaaaaaaaaa", "key:4:A:down:5:bbbbbbbbbbbbbbbb",
                "mouse:514:up:40:aaaaaaaaaaaaaaaa", "key:4:A:up:5:bbbbbbbbbbbbbbbb" });
        DMacroPage *page = f.open();
        // The total time sums every delay: 100 + 5 + 40 + 5 = 150.
        QCOMPARE(page->totalTime(), 150);
        QTest::mousePress(page->eventRows().at(2), Qt::LeftButton); // the release
        f.child<QRadioButton>("radioButton_3right")->setChecked(true);
        f.child<QLineEdit>("lineEdit_DelayNum")->setText(QStringLiteral("250"));
        // The left release becomes 517 with delay 250, and its partner press becomes 516 but keeps
        // its own delay of 100. The total becomes 100 + 5 + 250 + 5 = 360.
        QTest::mouseClick(f.child<QPushButton>("pushButton_ModifyMacro"), Qt::LeftButton);
        QCOMPARE(f.noticeText(), QStringLiteral("Modify successful"));
        const QList<MacroEvent> events = f.steps(1);
        QCOMPARE(events[2].keyCode, 517);
        QCOMPARE(events[2].codeName, QStringLiteral("Right Click Up"));
        QCOMPARE(events[2].delay, 250);
        QCOMPARE(events[0].keyCode, 516);
        QCOMPARE(events[0].codeName, QStringLiteral("Right Click Down"));
        QCOMPARE(events[0].delay, 100);
        QCOMPARE(page->totalTime(), 360);
        QCOMPARE(page->eventRows().at(0)->getKeyCode(), QStringLiteral("516"));

        // A key row keeps its key unless a new one was captured.
        QTest::mousePress(page->eventRows().at(1), Qt::LeftButton);
        f.child<QLineEdit>("lineEdit_DelayNum")->setText(QStringLiteral("7"));
        QTest::mouseClick(f.child<QPushButton>("pushButton_ModifyMacro"), Qt::LeftButton);
        // With no newly captured key, the row keeps key code 4 and only its delay changes.
        QCOMPARE(f.steps(1).at(1).keyCode, 4);
        QCOMPARE(f.steps(1).at(1).delay, 7);
        f.child<QRadioButton>("radioButton_KeyboardEvent")->click();
        // After a switch to keyboard events, an empty key field makes the modify fail.
        QTest::mouseClick(f.child<QPushButton>("pushButton_ModifyMacro"), Qt::LeftButton);
        QCOMPARE(f.noticeText(), QStringLiteral("Please enter a key"));
    }

    void moveNeverPassesThePartnerOrAnEnd()
    {
        MacroPageFixture f;
        f.addMacro(1, QStringLiteral("One"), keyPair(4, "A", m('a')) + keyPair(5, "B", m('b')));
        DMacroPage *page = f.open();
        QTest::mousePress(page->eventRows().at(0), Qt::LeftButton);
        // Row 0 is at the top, so Move Up changes nothing. Move Down would put A down past its own
        // A up, so the order stays as it was.
        QTest::mouseClick(f.child<QPushButton>("pushButton_MoveUp"), Qt::LeftButton);
        QTest::mouseClick(f.child<QPushButton>("pushButton_MoveDown"), Qt::LeftButton); // onto A up
        QCOMPARE(names(f.steps(1)), QStringList({ "A down", "A up", "B down", "B up" }));
        QTest::mousePress(page->eventRows().at(1), Qt::LeftButton); // A up
        // A up passes B down, and the selection follows it to position 2.
        QTest::mouseClick(f.child<QPushButton>("pushButton_MoveDown"), Qt::LeftButton);
        const QStringList moved = { "A down", "B down", "A up", "B up" };
        QCOMPARE(rowNames(page), moved);
        QCOMPARE(names(f.steps(1)), moved);
        QCOMPARE(page->selectedEventPosition(), 2);
        // A up now passes B up, which is not its partner.
        QTest::mouseClick(f.child<QPushButton>("pushButton_MoveDown"), Qt::LeftButton);
        const QStringList end = { "A down", "B down", "B up", "A up" };
        QCOMPARE(rowNames(page), end);
        QCOMPARE(names(f.steps(1)), end);
        // At the last row, Move Down changes nothing.
        QTest::mouseClick(f.child<QPushButton>("pushButton_MoveDown"), Qt::LeftButton); // the end
        QCOMPARE(names(f.steps(1)), end);
    }

    void recordingRefusesMacroOperations()
    {
        MacroPageFixture f;
        f.addMacro(1, QStringLiteral("One"), keyPair(4, "A", m('a')));
        DMacroPage *page = f.open();
        // While recording, Add is refused with a notice, and the direct export and delete calls
        // below leave the macro count at 1.
        f.clickRecord();
        QVERIFY(page->isRecording());
        QTest::mouseClick(f.child<QPushButton>("pushButton_Add"), Qt::LeftButton);
        QCOMPARE(f.noticeText(), QStringLiteral("Stop the recording first"));
        f.prompts.answerText(f.dir.path());
        page->onExportMacroChildList(QStringLiteral("1"), QStringLiteral("One"));
        page->onDeleteMacro(QStringLiteral("1"), QStringLiteral("One"));
        QCOMPARE(f.macros().size(), 1);
        // A tap of VK 66 with 5 ms gaps is recorded. The second click stops recording, and macro 1
        // holds its A pair plus the new pair: 4 events.
        f.tapKey(66, 0x30, 5);
        f.clickRecord();
        QCOMPARE(f.steps(1).size(), 4);
    }
};

// A full application object is needed, since the page is a widget.
QTEST_MAIN(TestMacroGroups)
#include "test_macrogroups.moc"
