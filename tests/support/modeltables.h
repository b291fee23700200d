#pragma once

#include "hidstructinfo.h"

#include <QByteArray>

namespace testsupport {

// The data manager's model tables (key counts and model records), as the main window fills
// them at start, read from the shipped model list.
void loadModelTables();

// The scan record of simulated device `device` as the device scan reports it.
hidStructInfo scanRecord(int device, const QByteArray &model, int kind);

} // namespace testsupport
