/*
 * Maps each Language value to a file named after its enum key and installs one QTranslator for the
 * application. The constructor builds the map from the meta-enum, so a new enumerator brings its
 * own file name. Files load from the program data directory's "translation" folder unless another
 * folder is set.
 */
#include "qtlinguist.h"

#include "ddatamanager.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMetaEnum>
#include "debuglines.h"

QtLinguist::QtLinguist(QObject *parent)
    : QObject(parent)
    , m_folder(DDataManager::programDataDir() + QStringLiteral("/translation"))
{
    buildLanguageFileMap();
}

void QtLinguist::buildLanguageFileMap()
{
    const QMetaEnum languages = QMetaEnum::fromType<Language>();
    for (int i = 0; i < languages.keyCount(); ++i) {
        // For example, value 1 maps to "Zh_SM.qm" and 15 maps to "Czech.qm".
        m_fileMap.insert(
            languages.value(i), QStringLiteral("%1.qm").arg(QLatin1String(languages.key(i))));
    }
    qCDebug(velmarkDebug) << "--------------------language mapCount:" << m_fileMap.count();
}

int QtLinguist::getSystemLanguage() const
{
    return languageForLocale(QLocale::system());
}

int QtLinguist::languageForLocale(const QLocale &locale)
{
    switch (locale.language()) {
    case QLocale::Arabic:
        return Arabic;
    case QLocale::Chinese:
        return locale.country() == QLocale::China ? Zh_SM : Zh_TR;
    case QLocale::Czech:
        return Czech;
    case QLocale::English:
        return English;
    case QLocale::French:
        return French;
    case QLocale::German:
        return German;
    case QLocale::Italian:
        return Italian;
    case QLocale::Japanese:
        return Japanese;
    case QLocale::Korean:
        return Korean;
    case QLocale::Polish:
        return Polish;
    case QLocale::Portuguese:
        return Portugal;
    case QLocale::Russian:
        return Russian;
    case QLocale::Spanish:
        return Spanish;
    case QLocale::Ukrainian:
        return Ukrainian;
    default:
        return English;
    }
}

bool QtLinguist::loadLanguage(int language)
{
    // A value outside the enumeration, such as 0 or 16, returns here before the translator is
    // touched.
    const auto it = m_fileMap.constFind(language);
    if (it == m_fileMap.constEnd())
        return false;
    // A failed load leaves the translator empty: the texts fall back to English, not to
    // the language loaded before.
    if (!m_translator.load(m_folder + QLatin1Char('/') + *it))
        return false;
    // Each successful call installs the same member translator, whose freshly loaded contents
    // replace the previous language.
    QCoreApplication::installTranslator(&m_translator);
    return true;
}
