#include "exportquestion.h"

#include "exportfile.h"
#include "prompts.h"

#include <QFileInfo>

bool ExportQuestion::choose(QWidget *parent, const QString &path,
    const std::function<bool(const QString &)> &appendable, Target *target)
{
    *target = Target { path, false, false };
    const ExportFile::Found found = ExportFile::find(path);
    if (found == ExportFile::Found::Nothing)
        return true;
    if (found == ExportFile::Found::UserFile && appendable && appendable(path)) {
        target->append = true;
        return true;
    }
    const QString free = ExportFile::freePath(path);
    if (free.isEmpty())
        return false;
    const bool replaceable = found == ExportFile::Found::UserFile;
    QStringList buttons;
    if (replaceable)
        buttons << tr("Replace");
    buttons << tr("Keep both") << tr("Cancel");
    const QString text = tr("A file named \"%1\" is already in this folder. Keep both saves the "
                            "new one as \"%2\".")
                             .arg(QFileInfo(path).fileName(), QFileInfo(free).fileName());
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
    return false;
}
