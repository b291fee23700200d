#pragma once

#include "exportfile.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

class QWidget;

// Asks the user what an export does about a name already taken in the chosen folder,
// through the prompt interface (Prompts::question), and words why an export failed.
class ExportQuestion
{
    Q_DECLARE_TR_FUNCTIONS(ExportQuestion)

public:
    // Where and how an export writes.
    struct Target
    {
        QString path;
        // Whether the new file takes the place of the user's file at `path` (agreed).
        bool replace = false;
        // Whether the export goes into the file at `path` (one of its own kind).
        bool append = false;
        // Why nothing is to be written when choose() could not decide (the folder cannot
        // be looked into); Problem::None when the user cancelled.
        ExportFile::Failure failure;
    };

    // Decides where the export meant for `path` goes. Nothing there: `path`. A file of
    // the user's that `appendable` (may be empty) accepts: into it. Any other file of the
    // user's: the question offers Replace, Keep both (a free name beside it,
    // ExportFile::freePath) and Cancel. A link, a folder, a special file or a file of the
    // program's own is never written: the question names what is there, says why it is not
    // replaced, and offers Keep both and Cancel only. False when nothing is to be written:
    // the user cancelled, or the folder cannot be looked into (target->failure says so).
    static bool choose(QWidget *parent, const QString &path,
        const std::function<bool(const QString &)> &appendable, Target *target);

    // Why an export failed, in words: the read-only file or folder, the full disk, the
    // missing permission, or the system's own reason.
    static QString reason(const ExportFile::Failure &failure);
    // `failed` ("Export macro failed") followed by the reason, when there is one.
    static QString failedText(const QString &failed, const ExportFile::Failure &failure);
};
