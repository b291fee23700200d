#pragma once

#include "hidlistinfo.h"
#include "hidstructinfo.h"

#include <QByteArray>

namespace testsupport {

// The data manager's model tables (key counts and model records), as the main window fills
// them at start, read from the shipped model list.
void loadModelTables();

// The scan record of simulated device `device` as the device scan reports it.
hidStructInfo scanRecord(int device, const QByteArray &model, int kind);

// An entry of the supported-device list: vendor 3E41, the product id `pid`, kind `type`.
HidSupportInfo supportEntry(const char *pid, int type);

// Empties the user's configuration folder (profiles and settings of every model) and makes it
// again.
void resetUserConfigDir();

} // namespace testsupport
