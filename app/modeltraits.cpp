/*
 * Reads per-model traits from a JSON resource and answers lookups by model name. shipped() builds
 * one static instance on its first call through fromJson. Every accessor goes through
 * properties(), which yields an empty object for an unknown model, so each trait then falls back
 * to its default. fromJson logs invalid lighting values but keeps them in the data.
 */
#include "modeltraits.h"

#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

const ModelTraits &ModelTraits::shipped()
{
    static const ModelTraits traits = [] {
        QFile file(QStringLiteral(":/images/configDir/modelTraits.json"));
        // A resource that cannot be opened parses as empty bytes, giving traits with no models, no
        // default model and no problems.
        return fromJson(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }();
    return traits;
}

ModelTraits ModelTraits::fromJson(const QByteArray &json)
{
    ModelTraits traits;
    // Invalid JSON or a non-object root yields an empty object, so every lookup returns its
    // default.
    const QJsonObject root = QJsonDocument::fromJson(json).object();
    traits.m_models = root.value(QStringLiteral("models")).toObject();
    traits.m_defaultSoftKeyboardModel
        = root.value(QStringLiteral("defaultSoftKeyboardModel")).toString();
    // Lighting properties are checked here; a bad one is logged and then counts as absent.
    for (auto it = traits.m_models.constBegin(); it != traits.m_models.constEnd(); ++it) {
        const QJsonObject model = it.value().toObject();
        const QJsonValue profile = model.value(QStringLiteral("sideWaveProfile"));
        // An absent value passes; a present one must be a whole number from 1 to 12, so 3.5 and
        // the string "3" are both reported.
        if (!profile.isUndefined()
            && !(profile.isDouble() && profile.toInt() >= 1 && profile.toInt() <= 12
                && profile.toDouble() == profile.toInt()))
            traits.m_problems << QStringLiteral("%1: sideWaveProfile must be 1..12").arg(it.key());
        const QJsonValue code = model.value(QStringLiteral("diamondRippleCode"));
        // A non-string value gives an empty toString and is reported too.
        if (!code.isUndefined() && code.toString().trimmed().isEmpty())
            traits.m_problems
                << QStringLiteral("%1: diamondRippleCode must be a non-empty text").arg(it.key());
    }
    // Problems are logged only when fromJson runs, which for shipped() is once per run.
    for (const QString &problem : traits.m_problems)
        qWarning().noquote() << "modelTraits.json:" << problem;
    return traits;
}

QJsonObject ModelTraits::properties(const QString &model) const
{
    return m_models.value(model).toObject();
}

int ModelTraits::lightFrameLength(const QString &model) const
{
    // A missing or non-number value gives 9.
    return properties(model).value(QStringLiteral("lightFrameLength")).toInt(9);
}

int ModelTraits::sideStreamLeds(const QString &model) const
{
    return properties(model).value(QStringLiteral("sideStreamLeds")).toInt(33);
}

int ModelTraits::sideWaveProfile(const QString &model) const
{
    const int profile = properties(model).value(QStringLiteral("sideWaveProfile")).toInt(0);
    // Absence and values outside 1..12 both read as 0; for example, 13 gives 0.
    return profile >= 1 && profile <= 12 ? profile : 0;
}

QStringList ModelTraits::diamondRippleCodes() const
{
    QStringList codes;
    // Codes are trimmed and collected in key order, with empty codes and duplicates dropped.
    for (const QJsonValue &model : m_models) {
        const QString code
            = model.toObject().value(QStringLiteral("diamondRippleCode")).toString().trimmed();
        if (!code.isEmpty() && !codes.contains(code))
            codes << code;
    }
    return codes;
}

QPoint ModelTraits::isoEnterNotch(const QString &model) const
{
    const QJsonArray notch = properties(model).value(QStringLiteral("isoEnterNotch")).toArray();
    // An absent array, or one whose length is not two, gives (10, 30); non-number elements read as
    // 0.
    if (notch.size() != 2)
        return QPoint(10, 30);
    return QPoint(notch.at(0).toInt(), notch.at(1).toInt());
}

bool ModelTraits::roundedSideMarkers(const QString &model) const
{
    // Only a JSON true enables this; the string "true" or a number reads as false.
    return properties(model).value(QStringLiteral("roundedSideMarkers")).toBool(false);
}

QList<int> ModelTraits::lockedKeys(const QString &model) const
{
    QList<int> keys;
    for (const QJsonValue &v : properties(model).value(QStringLiteral("lockedKeys")).toArray())
        keys.append(v.toInt());
    return keys;
}

int ModelTraits::pictureWidth(const QString &model) const
{
    return properties(model).value(QStringLiteral("pictureWidth")).toInt(0);
}

bool ModelTraits::defaultSideBreath(const QString &model) const
{
    return properties(model).value(QStringLiteral("defaultSideBreath")).toBool(false);
}

bool ModelTraits::factoryResetButton(const QString &model) const
{
    return properties(model).value(QStringLiteral("factoryResetButton")).toBool(false);
}
