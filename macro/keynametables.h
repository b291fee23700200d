#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// The key tables of the macro editor: a table key code (a Windows virtual-key code, or
// one of the editor's own codes 981..999 for keys Windows reports ambiguously) to the
// key's name and to its HID usage. Built from the reference 104-key layout file plus six
// keys of other layouts, whatever keyboard is attached.
struct KeyNameTables
{
    QMap<int, QString> names;
    QMap<int, int> usages;

    bool isEmpty() const { return usages.isEmpty(); }

    // Fills both tables from layout text. False, leaving them untouched, when the text is
    // not JSON.
    bool build(const QByteArray &layoutText);
    // Reads the reference layout from the resources and builds the tables from it.
    bool load();
};
