#pragma once

#include <QList>
#include <QMetaType>

// The light modes a device reports as supported for one zone, with the zone's speed and
// brightness maxima.
struct LightModeInfo
{
    QList<int> lightTypeList; // mode ids in reply order
    int speedMax = 0;
    int brightnessMax = 0;
};

Q_DECLARE_METATYPE(LightModeInfo)
