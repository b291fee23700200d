#pragma once

#include "exportfile.h"
#include "xmlrecords.h"

#include <QByteArray>
#include <QString>

class xmlInterface;

// The software profiles of one device's profile file, over the XML store: the rules the
// profile panel relies on, kept apart from its widgets.
namespace ProfileFile {

// A device holds at most this many profiles.
constexpr int MaxProfiles = 10;
// Longest profile name the store keeps, in bytes of UTF-8.
constexpr int MaxNameBytes = 63;

// The index a new profile takes: the highest index of the list plus 1, or 2 when the list
// is empty (as if profile 1 were there).
int nextIndex(const IndexNameList &list);

// `name` as UTF-8, cut at a character boundary to the bytes the store keeps.
QByteArray storedName(const QString &name);

// Name of the export file of a profile: the name with path separators, control characters
// and a leading dot replaced by "_", followed by ".xml", so that the file always lands in
// the folder it is exported to and is never hidden.
QString exportFileName(const QString &profileName);
// The export file of a profile in `folder`.
QString exportFilePath(const QString &folder, const QString &profileName);

// Whether `path` is an export file that a profile is added to: a regular file of the
// user's (ExportFile::Found::UserFile), well-formed, whose one root `Parameters` holds
// `config` elements only, at least one.
bool isExportFile(const QString &path);

// Copies the profile `index` of the profile file to the export file, keeping its index:
// to the end of an export file already there (isExportFile; read without following a
// link, and put back in place whole as ExportFile::place does: a read-only one is left as
// it is), otherwise into a new file holding it alone. `replace` lets the new file take the
// place of a regular file of another kind (the user agreed); without it such a file, and in
// any case a link, a folder or a file of the program's own, are left as they are and the
// export fails. True when the copy was saved; otherwise *failure (when given) says why the
// file could not be written, when that was the reason.
bool exportProfile(xmlInterface &xml, const QString &profilePath, const QString &index,
    const QString &exportPath, bool replace = false, ExportFile::Failure *failure = nullptr);

// Copies the profile with the highest index of `sourcePath` to the end of the profile
// file as a new profile (index: the file's highest + 1; name and contents unchanged).
// False, with nothing written, when the source holds no profile or cannot be read.
bool importProfile(xmlInterface &xml, const QString &profilePath, const QString &sourcePath);

// Replaces the profile `index` by a new, empty one with the same index and name, appended
// at the end of the file (mouse: its zones 1 and 2 get a link status); the caller writes
// the defaults into it.
void replaceWithEmpty(xmlInterface &xml, const QString &profilePath, int index, bool mouse);

} // namespace ProfileFile
