/*
 * Does the macro file work that needs no widget: picking an index, fitting and cleaning names,
 * exporting one macro and checking an import. Export reads the macro's steps and writes them with
 * its entry into a file in a temporary folder. It reads that file back to compare and only then
 * hands its bytes to ExportFile::place. Import takes the highest-numbered macro of a file, checks
 * each event and rebuilds marks that are not 16 hex digits so each release keeps its press's mark.
 */
#include "macrofiles.h"

#include "exportfile.h"
#include "macroevents.h"
#include "xmlinterface.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace MacroFiles {

int firstFreeIndex(const QList<int> &indexes)
{
    // {2,3} gives 1; {1,2,4} finds the gap after 2 and gives 3; {1,2,3} gives 4; a duplicate as in
    // {1,1,2} is a gap of 0 and gives 3.
    if (indexes.isEmpty() || indexes.first() != 1)
        return 1;
    for (int i = 1; i < indexes.size(); ++i) {
        if (indexes.at(i) - indexes.at(i - 1) > 1)
            return indexes.at(i - 1) + 1;
    }
    return indexes.last() + 1;
}

QString fitName(const QString &name)
{
    return name.left(MaxNameLength);
}

QString exportFileName(const QString &name, const QString &index)
{
    QString safe;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control
            || c.category() == QChar::Other_Format)
            continue;
        safe.append(c);
    }
    // " ..  My/Macro " loses the slash, is trimmed, loses its dots and is trimmed again to
    // "MyMacro".
    safe = safe.trimmed();
    // Leading dots would hide the file, or with nothing after them name a folder.
    while (safe.startsWith(QLatin1Char('.')))
        safe.remove(0, 1);
    safe = safe.trimmed();
    if (safe.isEmpty())
        return QStringLiteral("Macro%1").arg(index.toInt());
    return safe;
}

bool exportMacro(xmlInterface *xml, const char *macroPath, const QString &index,
    const QString &name, const QString &path, bool replace, ExportFile::Failure *failure)
{
    const QByteArray key = index.toUtf8();
    QList<MacroInfo> steps;
    xml->readMacroSteps(macroPath, key.constData(), nullptr, steps);
    // The temporary folder and the staged file are removed when the function returns, after the
    // bytes have been read.
    QTemporaryDir staging;
    if (!staging.isValid())
        return false;
    const QString staged = staging.filePath(QStringLiteral("export.xml"));
    const QByteArray file = QFile::encodeName(staged);
    xml->createFile(file.constData());
    if (!QFile::exists(staged))
        return false;
    xml->addMacroEntry(file.constData(), key.constData(), name.toUtf8().constData());
    if (!steps.isEmpty())
        xml->addMacroSteps(file.constData(), steps, key.constData());

    IndexNameList entries;
    xml->listMacroEntries(file.constData(), entries);
    // The read-back must hold one entry with this index and the same steps by count, mark and key
    // code; delays and names are not compared.
    if (entries.size() != 1 || QByteArray(entries.first().index) != key)
        return false;
    QList<MacroInfo> back;
    xml->readMacroSteps(file.constData(), key.constData(), nullptr, back);
    if (back.size() != steps.size())
        return false;
    for (int i = 0; i < back.size(); ++i) {
        if (qstrcmp(back.at(i).mark, steps.at(i).mark) != 0
            || qstrcmp(back.at(i).keyCode, steps.at(i).keyCode) != 0)
            return false;
    }
    QFile written(staged);
    return written.open(QIODevice::ReadOnly)
        && ExportFile::place(path, written.readAll(), replace, failure);
}

namespace {

bool readInt(const QString &text, int *value)
{
    bool ok = false;
    *value = text.trimmed().toInt(&ok, 10);
    return ok;
}

bool isButtonMessage(int code)
{
    return !MacroEvents::mouseCodeName(code).isEmpty();
}

// A button's press and release pair by button, a key's by its code.
int pairCode(const MacroEvent &event)
{
    if (event.type == QLatin1String("mouse"))
        return event.keyCode == 514 || event.keyCode == 517 || event.keyCode == 520
            ? event.keyCode - 1
            : event.keyCode;
    return event.keyCode;
}

} // namespace

bool readImport(xmlInterface *xml, const QString &path, QList<MacroInfo> *steps)
{
    steps->clear();
    const QByteArray file = QFile::encodeName(path);
    IndexNameList entries;
    xml->listMacroEntries(file.constData(), entries);
    if (entries.isEmpty())
        return false;
    const IndexNamePair *highest = &entries.first();
    for (const IndexNamePair &entry : qAsConst(entries)) {
        // Compared as numbers; an index that does not read gives 0, and ties keep the first entry.
        if (QByteArray(entry.index).toLongLong() > QByteArray(highest->index).toLongLong())
            highest = &entry;
    }
    QList<MacroInfo> read;
    xml->readMacroSteps(file.constData(), highest->index, nullptr, read);
    if (read.size() > MaxImportEvents)
        return false;

    static const QRegularExpression markPattern(QStringLiteral("^[0-9a-f]{16}$"));
    QMap<QString, QString> pendingMarks;
    for (const MacroInfo &info : qAsConst(read)) {
        MacroEvent event = MacroEvents::fromMacroInfo(info);
        // The raw field text is read again so a number that does not parse fails the import
        // instead of becoming 0.
        const QString delayText = QString::fromLatin1(info.delay);
        const QString codeText = QString::fromLatin1(info.keyCode);
        int delay = 0;
        int code = 0;
        if (!readInt(delayText, &delay) || delay < 0 || delay > MacroEvents::MaxDelay)
            return false;
        if (!readInt(codeText, &code))
            return false;
        const bool down = event.operateExplain == QLatin1String("down");
        if (!down && event.operateExplain != QLatin1String("up"))
            return false;
        if (event.type == QLatin1String("key")) {
            if (code < -1 || code > 255)
                return false;
        } else if (event.type == QLatin1String("mouse")) {
            if (!isButtonMessage(code))
                return false;
        } else {
            return false;
        }
        event.delay = delay;
        event.keyCode = code;
        if (!markPattern.match(event.mark).hasMatch()) {
            // An up takes the new mark its down stored under the same old mark, type and pair
            // code, and an up with none gets a fresh mark; mouse 513 and 514 share pair code 513.
            const QString pairKey = event.mark + QLatin1Char('|') + event.type + QLatin1Char('|')
                + QString::number(pairCode(event));
            if (down) {
                event.mark = MacroEvents::makeEventMark();
                pendingMarks.insert(pairKey, event.mark);
            } else if (pendingMarks.contains(pairKey)) {
                event.mark = pendingMarks.take(pairKey);
            } else {
                event.mark = MacroEvents::makeEventMark();
            }
        }
        steps->append(MacroEvents::toMacroInfo(event));
    }
    return true;
}

} // namespace MacroFiles
