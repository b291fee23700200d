#pragma once

#include <QString>

struct hid_device_info;

// Which HID interfaces of a device the program talks on, and which report id its
// output reports carry.
//
// Device paths in the Windows form name the vendor interface in their text: "mi_02"
// (USB interface 2) or "col06" (the sixth top-level collection of a shared interface,
// whose reports carry report id 6). A Linux hidraw node ("/dev/hidrawN") names neither,
// so for such a node the same answers come from the enumeration facts: interface
// number 2 stands for "mi_02", a vendor-defined usage page on another interface for
// "col06". Every caller asks here, so both path forms follow one set of rules.
class HidInterfaceRules
{
public:
    // Whether an enumerated interface is a vendor interface: its path contains "mi_02"
    // or "col06" (exact letter case), or for a hidraw node the facts above hold.
    // A hidraw node found to stand for "col06" is remembered for reportId().
    static bool isVendorInterface(const hid_device_info &info);

    // Report id of the output reports written to `path`: 6 when the path contains
    // "col06" in any letter case (or is a hidraw node remembered as such), else 1.
    static unsigned char reportId(const QString &path);

    // Forgets the hidraw nodes remembered so far.
    static void forgetNodes();
};
