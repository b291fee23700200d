#pragma once

#include <QByteArray>
#include <QString>

namespace testsupport {

// Every line of the day logs in `folder`, the oldest day's file first: a run that passes
// midnight leaves its lines in two files.
QByteArray logText(const QString &folder);
// The same for the LogCollect folder of this program's data folder.
QByteArray logText();

} // namespace testsupport
