/*
 * Builds the text of a macro XML file of numbered macros, each a run of key-down and key-up
 * events, and writes it to a path.
 */
#include "macrofixture.h"

#include <QFile>

namespace macrofixture {

QByteArray macroFileText(int macros, int events)
{
    QByteArray text;
    text.reserve(macros * (60 + events * 110) + 200);
    text += "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n<Parameters profileIndex=\"1\">\r\n";
    static const char *const kKeys[] = { "A", "S", "D", "F", "Space" };
    static const int kUsages[] = { 4, 22, 7, 9, 44 };
    for (int m = 1; m <= macros; ++m) {
        text += "    <macro index=\"" + QByteArray::number(m) + "\" name=\"Macro"
            + QByteArray::number(m) + "\">\r\n";
        for (int e = 0; e < events; ++e) {
            // Each pair of events, down then up, shares a key and a mark. For example, macro 3,
            // event 4 gives key (3 + 2) % 5 = 0, which is "A" with usage 4, and mark 3002 in hex,
            // bba, padded to 16 digits.
            const int key = (m + e / 2) % 5;
            const QByteArray mark
                = QByteArray::number(qulonglong(m) * 1000 + e / 2, 16).rightJustified(16, '0');
            text += "        <item mark=\"" + mark + "\" delay=\""
                + QByteArray::number(e % 2 ? 85 : 120) + "\" type=\"key\" keyCode=\""
                + QByteArray::number(kUsages[key]) + "\" codeName=\"" + kKeys[key]
                + "\" operateExplain=\"" + (e % 2 ? "up" : "down") + "\" />\r\n";
        }
        text += "    </macro>\r\n";
    }
    text += "</Parameters>\r\n";
    return text;
}

bool writeMacroFile(const QByteArray &path, int macros, int events)
{
    QFile file(QFile::decodeName(path));
    // True only when open, write and flush all succeed; an existing file is truncated.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(macroFileText(macros, events)) >= 0 && file.flush();
}

} // namespace macrofixture
