#include "modeltraits.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

const ModelTraits &ModelTraits::shipped()
{
    static const ModelTraits traits = [] {
        QFile file(QStringLiteral(":/images/configDir/modelTraits.json"));
        return fromJson(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }();
    return traits;
}

ModelTraits ModelTraits::fromJson(const QByteArray &json)
{
    ModelTraits traits;
    const QJsonObject root = QJsonDocument::fromJson(json).object();
    traits.m_models = root.value(QStringLiteral("models")).toObject();
    traits.m_defaultSoftKeyboardModel
        = root.value(QStringLiteral("defaultSoftKeyboardModel")).toString();
    return traits;
}

QJsonObject ModelTraits::properties(const QString &model) const
{
    return m_models.value(model).toObject();
}

int ModelTraits::lightFrameLength(const QString &model) const
{
    return properties(model).value(QStringLiteral("lightFrameLength")).toInt(9);
}

int ModelTraits::sideStreamLeds(const QString &model) const
{
    return properties(model).value(QStringLiteral("sideStreamLeds")).toInt(33);
}

QPoint ModelTraits::isoEnterNotch(const QString &model) const
{
    const QJsonArray notch = properties(model).value(QStringLiteral("isoEnterNotch")).toArray();
    if (notch.size() != 2)
        return QPoint(10, 30);
    return QPoint(notch.at(0).toInt(), notch.at(1).toInt());
}

bool ModelTraits::roundedSideMarkers(const QString &model) const
{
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
