#pragma once

#include <QString>

class QSharedMemory;

// Steps of the program's start that main() runs before the application object exists
// (and the restart after it).

// Key of the shared-memory segment that marks a running copy.
extern const char *const kInstanceKey;
// The segment key of this user's copies: kInstanceKey and the user id, so that another
// account's running copy neither blocks nor answers this user's start.
QString instanceKey();

// The folder crash dumps go to: "dump" in the data folder the application object will
// use, which is named after the program file (`argv0`).
QString crashDumpFolder(const char *argv0);

// The argument that starts the program as the crash message of a copy that crashed: it
// shows only that message (DAppllication::showCrashMessage).
extern const char *const kCrashMessageArgument;
// Whether this start is the crash message (the argument is the only one).
bool isCrashMessageStart(int argc, char **argv);
// The program file of this process, absolute (from /proc/self/exe); empty when unknown.
QString ownExecutablePath();

// Creates the 1-byte segment that marks this copy as running. A segment left behind by
// a copy that died (no process attached) is removed first. With `waitMs` > 0 the
// creation is retried until then, for a restarted copy whose predecessor is still
// ending. False when another copy holds the segment (or it can't be made at all).
bool createInstanceSegment(QSharedMemory &segment, int waitMs);

// Whether the folder is this user's alone: a real folder (no link), owned by the user,
// that no other account may enter or read.
bool isPrivateFolder(const QString &folder);

// The folder of this user's single-instance channel: the runtime folder ($XDG_RUNTIME_DIR)
// when it is set and private; otherwise a folder of the program's own, "instance" in the
// user's cache folder, or in the data folder when that one is refused, made with mode 0700
// when absent. A folder someone else made (another owner, open to others, a link) is
// refused, never changed. Empty when no folder qualifies.
QString instanceChannelFolder();

// Version code of the host system (1 runs without high-DPI scaling, 0 unrecognised);
// prints the system's name for a recognised code.
int getWindowsVersion();

// Starts `program` detached with the one argument `argument`.
bool restartDetached(const QString &program, const QString &argument);
