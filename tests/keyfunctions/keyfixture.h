#pragma once

// A profile file with profile 1 in a temporary folder, and an editor set up on it the way
// the device page sets editors up.
#include "keyassignpage.h"
#include "xmlinterface.h"

#include <QTemporaryDir>

struct KeyFixture
{
    KeyFixture()
    {
        path = QFile::encodeName(dir.filePath("quorexProFile.xml"));
        xml.createFile(path.constData());
        xml.addProfileConfig(path.constData(), "1", "Profile1", "", "", 0);
    }
    // setInterfaces, setCurrentKey, setConfigPaths, setProfileIndex, as the device page does.
    void setUp(KeyAssignPage &page, int keyCode = 41, const QString &label = "Esc", int profile = 1)
    {
        page.setInterfaces(nullptr, &xml);
        page.setCurrentKey(keyCode, label);
        page.setConfigPaths("", path.constData());
        page.setProfileIndex(profile);
    }
    void store(int keyCode, const char *type, const char *value, const char *config = "1")
    {
        const QByteArray code = QByteArray::number(keyCode);
        xml.removeKeyRecord(path.constData(), config, code.constData());
        xml.addKeyRecord(path.constData(), config, code.constData(), "K", type, "1", "1", value);
    }
    // The key's record; keyCode "-1" when it has none.
    CustomKeyInfo record(int keyCode, const char *config = "1")
    {
        CustomKeyInfo info;
        qstrcpy(info.keyCode, "-1");
        xml.readKeyRecord(path.constData(), config, QByteArray::number(keyCode).constData(), &info);
        return info;
    }
    QStringList keyCodes(const char *config = "1")
    {
        QStringList codes;
        xml.listKeyCodes(path.constData(), config, codes);
        return codes;
    }
    QByteArray fileBytes()
    {
        QFile file(QFile::decodeName(path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    QByteArray path;
    xmlInterface xml;
};
