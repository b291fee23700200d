#pragma once

#include <QLoggingCategory>

// The developer's trace lines (the texts framed by dashes and asterisks). They are off
// unless asked for, so that the program started from a terminal stays quiet:
//     QT_LOGGING_RULES="velmark.trace=true" VelmarkKeyboard
// The log file (DDataManager::writeLog) does not depend on them.
Q_DECLARE_LOGGING_CATEGORY(velmarkDebug)
