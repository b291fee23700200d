#include "debuglines.h"

// Enabled from info up: the debug level stays off until a logging rule turns it on.
Q_LOGGING_CATEGORY(velmarkDebug, "velmark.trace", QtInfoMsg)
