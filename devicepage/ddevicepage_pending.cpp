// Handlers of features that are not built yet. Each is connected where the page's
// structure says and does nothing until its feature arrives.
#include "ddevicepage.h"

#include "dsoftkeyboardpage.h"

// ---- Keys, mouse buttons, DPI and report rate ----

// ---- Lighting ----
