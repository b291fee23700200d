#!/usr/bin/env python3
"""Collects the texts of the program into the 15 translation sources and keeps every text
they already hold.

    python3 scripts/update_translations.py                  # update resources/translation
    python3 scripts/update_translations.py --ts-dir DIR     # update the .ts files in DIR

lupdate reads every source folder of the program (C++ files, the .ui forms, and the texts
whose context is written by hand: QCoreApplication::translate("Context", "text"),
QT_TRANSLATE_NOOP, QT_TR_NOOP) and merges what it finds into copies of the .ts files. A
text still in the sources keeps its translation; a text no longer in the sources stays in
the file, marked obsolete (type="vanished"), with its translation, so nothing a translator
wrote is lost. Before anything is written back the copies are compared with the files:
every context and every message of the files must still be there with the same
translation, and every file must still hold the same texts as English.ts. If that does not
hold, nothing is written and the command fails, naming what would have been lost.

The files are written only when their content changes, each through a temporary file in the
same folder renamed over the old one. A second run right after the first changes nothing.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from collections import OrderedDict

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LANGUAGES = ["Zh_SM", "Zh_TR", "English", "Japanese", "Korean", "Russian", "Arabic",
             "Spanish", "Portugal", "German", "Italian", "Polish", "French", "Ukrainian",
             "Czech"]
# Folders of the program that hold no texts of its own.
NOT_SCANNED = {"resources", "tests", "bench"}
GONE = {"vanished", "obsolete"}


def source_folders():
    """The program's folders, in the order the top-level CMakeLists.txt builds them."""
    with open(os.path.join(ROOT, "CMakeLists.txt"), encoding="utf-8") as cmake:
        match = re.search(r"set\(VELMARK_FOLDERS([^)]*)\)", cmake.read())
    if not match:
        sys.exit("update_translations: no VELMARK_FOLDERS in CMakeLists.txt")
    folders = [os.path.join(ROOT, name) for name in match.group(1).split()
               if name not in NOT_SCANNED]
    return [folder for folder in folders if os.path.isdir(folder)]


def read_ts(path):
    """context -> OrderedDict(source -> (translation, state)); state is "" for a text in
    use, "unfinished", or "vanished"/"obsolete" for one no longer in the sources."""
    contexts = OrderedDict()
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name") or ""
        messages = contexts.setdefault(name, OrderedDict())
        for message in context.iter("message"):
            sources = message.findall("source")
            translations = message.findall("translation")
            if len(sources) != 1 or len(translations) != 1:
                sys.exit("update_translations: %s: a message of %s holds %d sources and %d "
                         "translations; mend it by hand first"
                         % (path, name, len(sources), len(translations)))
            translation = translations[0]
            forms = translation.findall("numerusform")
            text = "\x1f".join(f.text or "" for f in forms) if forms else (translation.text or "")
            messages[sources[0].text or ""] = (text, translation.get("type", ""))
    return contexts


def in_use(contexts):
    return {(c, s) for c, messages in contexts.items() for s, (_, state) in messages.items()
            if state not in GONE}


def compare(language, before, after):
    """The problems that forbid writing `after`, and a line for the report."""
    problems = []
    for context, messages in before.items():
        if context not in after:
            problems.append("%s: context %s dropped" % (language, context))
            continue
        for source, (text, _) in messages.items():
            if source not in after[context]:
                problems.append("%s: %s / %r dropped" % (language, context, source))
            elif text and after[context][source][0] != text:
                problems.append("%s: %s / %r lost its translation" % (language, context, source))
    used_before = in_use(before)
    used_after = in_use(after)
    gone = sorted(used_before - used_after)
    new = sorted(used_after - used_before)
    return problems, gone, new


def counts(contexts):
    """context -> (texts in use, texts no longer in the sources)"""
    result = OrderedDict()
    for context, messages in contexts.items():
        used = sum(1 for _, state in messages.values() if state not in GONE)
        result[context] = (used, len(messages) - used)
    return result


def write_atomically(source, target):
    folder = os.path.dirname(target)
    handle, temporary = tempfile.mkstemp(prefix=".update-", suffix=".ts", dir=folder)
    os.close(handle)
    try:
        shutil.copyfile(source, temporary)
        shutil.copymode(target, temporary)
        os.replace(temporary, target)
    except BaseException:
        if os.path.exists(temporary):
            os.unlink(temporary)
        raise


def find_lupdate(given):
    for candidate in (given, os.environ.get("LUPDATE"), shutil.which("lupdate"),
                      "/usr/lib/qt5/bin/lupdate"):
        if candidate and os.access(candidate, os.X_OK):
            return candidate
    sys.exit("update_translations: lupdate not found (Debian package qttools5-dev-tools)")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--ts-dir", default=os.path.join(ROOT, "resources", "translation"),
                        help="folder of the 15 .ts files (default: resources/translation)")
    parser.add_argument("--lupdate", help="the lupdate program to run")
    parser.add_argument("--verbose", action="store_true",
                        help="print the message count of every context before and after")
    args = parser.parse_args()
    lupdate = find_lupdate(args.lupdate)
    ts_dir = os.path.abspath(args.ts_dir)
    files = [os.path.join(ts_dir, language + ".ts") for language in LANGUAGES]
    missing = [path for path in files if not os.path.isfile(path)]
    if missing:
        sys.exit("update_translations: missing " + ", ".join(missing))

    with tempfile.TemporaryDirectory(prefix="velmark-ts-") as work:
        copies = [os.path.join(work, os.path.basename(path)) for path in files]
        for path, copy in zip(files, copies):
            shutil.copyfile(path, copy)
        run = subprocess.run([lupdate, "-silent", "-locations", "none"] + source_folders()
                             + ["-ts"] + copies, cwd=ROOT, stdout=subprocess.PIPE,
                             stderr=subprocess.STDOUT, universal_newlines=True)
        if run.returncode != 0:
            sys.stderr.write(run.stdout)
            sys.exit("update_translations: lupdate failed; nothing written")

        problems = []
        report = []
        first = None
        for language, path, copy in zip(LANGUAGES, files, copies):
            before, after = read_ts(path), read_ts(copy)
            found, gone, new = compare(language, before, after)
            problems += found
            texts = {(c, s) for c, messages in after.items() for s in messages}
            if first is None:
                first = texts
            elif texts != first:
                problems.append("%s: holds other texts than %s" % (language, LANGUAGES[0]))
            if language == "English":
                for context, source in gone:
                    report.append("no longer in the sources (kept, marked obsolete): %s / %r"
                                  % (context, source))
                for context, source in new:
                    report.append("new, to translate in every file: %s / %r" % (context, source))
                if args.verbose:
                    old, now = counts(before), counts(after)
                    for context in now:
                        report.append("%-32s in use %3d -> %3d, obsolete %3d -> %3d"
                                      % ((context,) + (old.get(context, (0, 0))[0], now[context][0],
                                                       old.get(context, (0, 0))[1], now[context][1])))
        if problems:
            sys.stderr.write("\n".join(problems) + "\n")
            sys.exit("update_translations: the update would lose the texts above; "
                     "nothing written")

        changed = []
        for path, copy in zip(files, copies):
            with open(path, "rb") as old, open(copy, "rb") as new:
                if old.read() == new.read():
                    continue
            write_atomically(copy, path)
            changed.append(os.path.basename(path))

    for line in report:
        print(line)
    print("updated: " + (", ".join(changed) if changed else "nothing changed"))


if __name__ == "__main__":
    main()
