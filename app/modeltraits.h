#pragma once

#include <QJsonObject>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

// Per-model exceptions that come with the model list, looked up by model name in
// ":/images/configDir/modelTraits.json". A model without an entry, or an entry without
// a property, has the default of that property.
//
// File form: { "defaultSoftKeyboardModel": "<model name>",
//              "models": { "<model name>": { "<property>": value, ... }, ... } }
class ModelTraits
{
public:
    // The traits of the shipped file, read once.
    static const ModelTraits &shipped();
    // Traits read from a JSON document (for other files and tests).
    static ModelTraits fromJson(const QByteArray &json);

    // Colour packets in one light frame of the transport: 9, or 10 for some models.
    int lightFrameLength(const QString &model) const;
    // Side-strip LEDs the lighting engine streams to the keyboard: 33 unless the model
    // streams a longer strip (those models' light frames are one packet longer).
    int sideStreamLeds(const QString &model) const;
    // Side-strip Wave profile (1..12) of a keyboard with a strip; 0 when it has none.
    int sideWaveProfile(const QString &model) const;
    // Controller-family codes whose presence in a board code selects the diamond
    // renderer of the Ripple effect.
    QStringList diamondRippleCodes() const;
    // Problems found in the file when it was read (also logged).
    QStringList problems() const { return m_problems; }

    // Notch of an ISO Enter key: width of the notch from the left and height of the top
    // part; (10, 30) for models without an entry.
    QPoint isoEnterNotch(const QString &model) const;
    // Whether the keyboard picture draws the side-light markers with rounded ends.
    bool roundedSideMarkers(const QString &model) const;
    // HID usages of keys that cannot be assigned on this model.
    QList<int> lockedKeys(const QString &model) const;
    // Fixed picture width of the model's home card, 0 when the card's own width holds.
    int pictureWidth(const QString &model) const;

    // The model whose soft keyboard the device page shows before any keyboard is loaded;
    // empty when the file names none.
    QString defaultSoftKeyboardModel() const { return m_defaultSoftKeyboardModel; }

    // A keyboard whose new profiles start the side light with Breath.
    bool defaultSideBreath(const QString &model) const;
    // A keyboard whose mode strip offers the factory reset in place of the mode buttons.
    bool factoryResetButton(const QString &model) const;

    // Every property of a model, for traits that only one page reads.
    QJsonObject properties(const QString &model) const;

private:
    QJsonObject m_models;
    QStringList m_problems;
    QString m_defaultSoftKeyboardModel;
};
