/*
 * Decides where an export is written. If nothing is at the path, it writes there. If the folder
 * can't be reached, it fails. If the file is a user file the caller can append to, it appends.
 * Otherwise it asks the user, offering Replace (only for a user's regular file), Keep both under a
 * free name, or Cancel. reason and failedText turn an ExportFile failure into text.
 */
#include "exportquestion.h"

#include "prompts.h"

#include <QFileInfo>

#include <cstring>

bool ExportQuestion::choose(QWidget *parent, const QString &path,
    const std::function<bool(const QString &)> &appendable, Target *target)
{
    *target = Target { path, false, false, {} };
    int error = 0;
    const ExportFile::Found found = ExportFile::find(path, &error);
    if (found == ExportFile::Found::Nothing)
        return true;
    if (found == ExportFile::Found::Unreachable) {
        target->failure = { ExportFile::Problem::FolderUnusable, error };
        return false;
    }
    // With an empty `appendable`, a user file always goes to the question.
    if (found == ExportFile::Found::UserFile && appendable && appendable(path)) {
        target->append = true;
        return true;
    }
    // The free name is found before asking, so the message can show it. An empty result means none
    // was found, and freePath has already set the failure.
    const QString free = ExportFile::freePath(path, &target->failure);
    if (free.isEmpty())
        return false;
    const bool replaceable = found == ExportFile::Found::UserFile;
    QStringList buttons;
    // Folders, links, special files and the program's own files can never be replaced, so only
    // Keep both and Cancel are offered for them.
    if (replaceable)
        buttons << tr("Replace");
    buttons << tr("Keep both") << tr("Cancel");
    const QString name = QFileInfo(path).fileName();
    const QString other = QFileInfo(free).fileName();
    QString text;
    switch (found) {
    case ExportFile::Found::Folder:
        text = tr("A folder named \"%1\" is already in this folder; a folder is never replaced. "
                  "Keep both saves the new one as \"%2\".");
        break;
    case ExportFile::Found::Link:
        text = tr("A link named \"%1\" is already in this folder; a link is never replaced, so "
                  "that what it points to stays as it is. Keep both saves the new one as \"%2\".");
        break;
    case ExportFile::Found::Special:
        text = tr("A special file named \"%1\" (not a regular file) is already in this folder; "
                  "it is never replaced. Keep both saves the new one as \"%2\".");
        break;
    case ExportFile::Found::ProgramFile:
        text = tr("The file \"%1\" belongs to this program and is never replaced. Keep both "
                  "saves the new one as \"%2\".");
        break;
    default:
        text = tr("A file named \"%1\" is already in this folder. Keep both saves the new one "
                  "as \"%2\".");
        break;
    }
    text = text.arg(name, other);
    // Enter keeps both; Escape cancels.
    const int keep = replaceable ? 1 : 0;
    const int answer
        = Prompts::instance().question(parent, tr("Tip"), text, buttons, keep, buttons.size() - 1);
    if (replaceable && answer == 0) {
        target->replace = true;
        return true;
    }
    if (answer == keep) {
        target->path = free;
        return true;
    }
    // Cancel, or any other answer, fails with no failure set and the path left unchanged.
    return false;
}

QString ExportQuestion::reason(const ExportFile::Failure &failure)
{
    switch (failure.problem) {
    case ExportFile::Problem::None:
        return QString();
    case ExportFile::Problem::ReadOnlyFile:
        return tr("the file is read-only");
    case ExportFile::Problem::ReadOnlyFolder:
        return tr("the folder is read-only");
    case ExportFile::Problem::DiskFull:
        return tr("the disk is full");
    case ExportFile::Problem::NoPermission:
        return tr("no permission to write there");
    case ExportFile::Problem::FolderUnusable:
        return tr("the folder cannot be opened");
    case ExportFile::Problem::NameTaken:
        return tr("the name was taken meanwhile");
    case ExportFile::Problem::Other:
        break;
    }
    // Other falls back to the system's message for the error number; an error of zero gives an
    // empty reason.
    return failure.error ? QString::fromLocal8Bit(std::strerror(failure.error)) : QString();
}

QString ExportQuestion::failedText(const QString &failed, const ExportFile::Failure &failure)
{
    const QString why = reason(failure);
    // Example: "Export failed" with DiskFull becomes "Export failed: the disk is full".
    return why.isEmpty() ? failed : tr("%1: %2").arg(failed, why);
}
