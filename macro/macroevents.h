#pragma once

#include "xmlrecords.h"

#include <QString>

// One macro event in the page's own types; the file holds it as a MacroInfo record.
struct MacroEvent
{
    QString mark;
    int delay = 0;
    QString type; // "key" or "mouse"
    int keyCode = 0; // HID usage (-1 unknown key), or the mouse message number
    QString codeName;
    QString operateExplain; // "down" or "up"
};

namespace MacroEvents {

// Ties the press and the release of one key together: the first 16 lower-case hex digits
// of a new random UUID.
QString makeEventMark();

// The three mouse buttons of the editor, 0 left, 1 center, 2 right: their press and
// release messages and the fixed names the file keeps.
int mousePressCode(int button);
int mouseReleaseCode(int button);
QString mousePressName(int button);
QString mouseReleaseName(int button);
// The fixed name of a recorded button message (513, 514, 516, 517, 519, 520); empty for
// any other message.
QString mouseCodeName(int message);

// Conversions to and from the file's record: the code name in UTF-8, the rest as
// Latin-1, each cut to its field. Numbers that do not read give 0.
MacroInfo toMacroInfo(const MacroEvent &event);
MacroEvent fromMacroInfo(const MacroInfo &info);

// A delay as the page shows it: the number and the unit in the user's language ("120 ms").
QString delayLabel(int milliseconds);

// The largest delay an event can hold, in milliseconds.
constexpr int MaxDelay = 65535;

} // namespace MacroEvents
