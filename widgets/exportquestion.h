#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

class QWidget;

// Asks the user what an export does about a name already taken in the chosen folder,
// through the prompt interface (Prompts::question).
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
    };

    // Decides where the export meant for `path` goes. Nothing there: `path`. A file of
    // the user's that `appendable` (may be empty) accepts: into it. Any other file of the
    // user's: the question offers Replace, Keep both (a free name beside it,
    // ExportFile::freePath) and Cancel. A link, a folder or a file of the program's own is
    // never written: the question offers Keep both and Cancel only. False when the user
    // cancelled (nothing is to be written).
    static bool choose(QWidget *parent, const QString &path,
        const std::function<bool(const QString &)> &appendable, Target *target);
};
