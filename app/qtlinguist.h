#pragma once

#include <QLocale>
#include <QMap>
#include <QObject>
#include <QString>
#include <QTranslator>

// Translation manager: maps the program's languages to their compiled translation
// files and installs the chosen one through a single translator.
class QtLinguist : public QObject
{
    Q_OBJECT
public:
    // The value is what Language/selectLanguageIndex of the user ini stores; the key
    // names give the file names ("Zh_SM.qm" ... "Czech.qm").
    enum Language {
        Zh_SM = 1,
        Zh_TR,
        English,
        Japanese,
        Korean,
        Russian,
        Arabic,
        Spanish,
        Portugal,
        German,
        Italian,
        Polish,
        French,
        Ukrainian,
        Czech
    };
    Q_ENUM(Language)

    explicit QtLinguist(QObject *parent = nullptr);

    // The language of the system locale.
    int getSystemLanguage() const;
    // The language for a locale: its language, Chinese split by country (China gives
    // simplified, every other country traditional), English for any language without
    // a translation.
    static int languageForLocale(const QLocale &locale);

    // Loads the language's file from the translation folder and installs the translator.
    // False for a value without a file name (nothing changes) or a file that can't be
    // loaded (the translator is then empty and the built-in English texts show).
    bool loadLanguage(int language);

    // The file name of a language, empty for a value outside the enumeration.
    QString fileName(int language) const { return m_fileMap.value(language); }
    // The folder the files are loaded from: "translation" beside the executable.
    QString translationFolder() const { return m_folder; }
    void setTranslationFolder(const QString &folder) { m_folder = folder; }

private:
    void buildLanguageFileMap();

    QTranslator m_translator;
    QMap<int, QString> m_fileMap;
    QString m_folder;
};
