// Contents of a new profile: default lights, custom-light schemes, mouse DPI levels and
// report rate.
#include "ddevicepage.h"

#include "ddatamanager.h"
#include "modeltraits.h"
#include "xmlinterface.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstring>

namespace {

// Returns a light record for one zone and effect, with brightness and speed 3, red 255 and mode
// type 1.
colorInfoData defaultLight(int zone, int effect)
{
    colorInfoData light;
    light.ledKeyboardOrSide = zone;
    light.ledType = effect;
    light.ledBrightness = 3;
    light.ledSpeed = 3;
    light.ledModeR = 255;
    light.ledModeType = 1;
    return light;
}

// Returns a selected DPI level that uses the same value on X and Y, with the given colour.
DpiConfigInfo defaultDpiLevel(int index, int dpi, int r, int g, int b)
{
    DpiConfigInfo level;
    level.selectStatus = 1;
    level.index = index;
    level.dpiX = dpi;
    level.dpiY = dpi;
    level.dpiColorR = r;
    level.dpiColorG = g;
    level.dpiColorB = b;
    return level;
}

} // namespace

// Adds one light record for each of zones 0, 1 and 2 of a new profile; the effect used depends on
// the model's side-breath trait. Nothing is written when no store is present.
void DDevicePage::writeDefaultKeyboardLights(int profileIndex)
{
    if (!m_xml)
        return;
    const QByteArray path = QFile::encodeName(m_profileFilePath);
    const QByteArray key = QByteArray::number(profileIndex);
    const bool sideBreath
        = ModelTraits::shipped().defaultSideBreath(QString::fromLatin1(m_currentHidInfo.hidName));
    for (int zone = 0; zone < 3; ++zone)
        m_xml->addLightItem(
            path.constData(), key.constData(), defaultLight(zone, zone == 1 && sideBreath ? 1 : 2));
    if (sideBreath) {
        // For side-breath models the zone 1 item is written again as effect 1, and its using index
        // is recorded.
        m_xml->updateLightItem(path.constData(), key.constData(), 1, 1, defaultLight(1, 1));
        m_xml->writeLightUsingIndex(path.constData(), key.constData(), 1, 1);
    }
}

// Fills a new mouse profile: three zones with effect 2, six DPI levels with their indicator
// colours, a DPI using index, and a function feature value.
void DDevicePage::writeDefaultMouseData(int profileIndex)
{
    if (!m_xml)
        return;
    const QByteArray path = QFile::encodeName(m_profileFilePath);
    const QByteArray key = QByteArray::number(profileIndex);
    for (int zone = 0; zone < 3; ++zone)
        m_xml->addLightItem(path.constData(), key.constData(), defaultLight(zone, 2));
    // Levels are indexed 1 to 6 in this order; the sixth level (600) is lower than the first.
    const DpiConfigInfo levels[]
        = { defaultDpiLevel(1, 800, 255, 0, 0), defaultDpiLevel(2, 1500, 255, 255, 0),
              defaultDpiLevel(3, 2200, 0, 255, 0), defaultDpiLevel(4, 2900, 0, 255, 255),
              defaultDpiLevel(5, 3600, 0, 0, 255), defaultDpiLevel(6, 600, 128, 0, 255) };
    for (const DpiConfigInfo &level : levels)
        m_xml->addDpiItem(path.constData(), key.constData(), level);
    m_xml->writeDpiUsingIndex(path.constData(), key.constData(), 3);
    m_xml->writeFunctionFeature(path.constData(), key.constData(), 0, 2);
}

// Chooses the default scheme file from the model's key count. Counts 84 and 69 share a file, as do
// 98 and 97, and any unlisted count (including -1) gets the generic file.
QString DDevicePage::defaultCustomLightFile(int keyNum)
{
    switch (keyNum) {
    case 84:
    case 69:
        return QStringLiteral("customLightDefaultConfig_84.xml");
    case 83:
        return QStringLiteral("customLightDefaultConfig_83.xml");
    case 98:
    case 97:
        return QStringLiteral("customLightDefaultConfig_98.xml");
    case 68:
        return QStringLiteral("customLightDefaultConfig_68.xml");
    case 61:
        return QStringLiteral("customLightDefaultConfig_61.xml");
    case 34:
        return QStringLiteral("customLightDefaultConfig_34.xml");
    case 82:
        return QStringLiteral("customLightDefaultConfig_82.xml");
    default:
        return QStringLiteral("customLightDefaultConfig.xml");
    }
}

// Creates five schemes, indexed "0" to "4". Schemes 0 and 1 are in use in slots 0 and 1 and get
// default colours. Schemes 2 to 4 are unused with slot -1 and named from scheme + 1, so scheme 2
// is "Custom 3".
void DDevicePage::addDefaultCustomLights(int profileIndex)
{
    if (!m_xml)
        return;
    const QByteArray path = QFile::encodeName(m_profileFilePath);
    const QByteArray key = QByteArray::number(profileIndex);
    m_xml->addCustomLed(
        path.constData(), key.constData(), "0", tr("Alphabets").toUtf8().constData(), "Using", 0);
    // A scheme's colours are loaded only after the scheme itself has been added.
    loadDefaultCustomLightColors(profileIndex, 0);
    m_xml->addCustomLed(
        path.constData(), key.constData(), "1", tr("WASD+Arrows").toUtf8().constData(), "Using", 1);
    loadDefaultCustomLightColors(profileIndex, 1);
    for (int scheme = 2; scheme < 5; ++scheme)
        m_xml->addCustomLed(path.constData(), key.constData(),
            QByteArray::number(scheme).constData(),
            tr("Custom %1").arg(scheme + 1).toUtf8().constData(), "UnUsing", -1);
}

// Copies the model's default scheme file into a temporary folder, reads the keys listed for the
// scheme index, and appends each one to that scheme in the new profile.
void DDevicePage::loadDefaultCustomLightColors(int profileIndex, int schemeIndex)
{
    const QString model = QString::fromLatin1(m_currentHidInfo.hidName);
    const QMap<QString, int> keyNums = DDataManager::getInstance()->getKeyNumMap();
    // A model missing from the key-count map gives -1, which selects the generic file.
    const QString file = defaultCustomLightFile(keyNums.value(model, -1));
    // The store reads real files: the resource is copied into a folder that goes away.
    QTemporaryDir dir;
    QString copy;
    // The copy goes into a fresh folder, so it cannot collide with an existing file. If the folder
    // or the copy fails, no keys are read and the scheme stays empty.
    if (dir.isValid() && QFile::copy(m_customLightDefaultsFolder + file, dir.filePath(file)))
        copy = dir.filePath(file);
    QList<CustomLedKeyInfo> keys;
    if (!copy.isEmpty())
        m_xml->listDefaultCustomLedKeys(
            QFile::encodeName(copy).constData(), QByteArray::number(schemeIndex).constData(), keys);
    const QByteArray path = QFile::encodeName(m_profileFilePath);
    const QByteArray profile = QByteArray::number(profileIndex);
    const QByteArray scheme = QByteArray::number(schemeIndex);
    for (const CustomLedKeyInfo &keyInfo : qAsConst(keys))
        m_xml->addCustomLedKey(path.constData(), profile.constData(), scheme.constData(), keyInfo);
}
