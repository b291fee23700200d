/*
 * Reads the onboard editor's per-model facts from the shipped model table, looking the model up on
 * each call. A model without the property gets the fallback: a 700 by 210 view, no dedicated FN1
 * key, and the full layout menu.
 */
#include "onboardmodels.h"

#include "modeltraits.h"

#include <QJsonArray>

namespace OnboardModels {

QSize viewSize(const QString &model)
{
    const QJsonArray size = ModelTraits::shipped()
                                .properties(model)
                                .value(QStringLiteral("onboardViewSize"))
                                .toArray();
    // Anything but two positive numbers, e.g. [700] or [0, 210], falls back.
    if (size.size() != 2 || size.at(0).toInt() <= 0 || size.at(1).toInt() <= 0)
        return QSize(700, 210);
    return QSize(size.at(0).toInt(), size.at(1).toInt());
}

bool isDedicatedFn1(const QString &model)
{
    return ModelTraits::shipped().properties(model).value(QStringLiteral("onboardRole")).toString()
        == QLatin1String("dedicatedFn1");
}

bool hasReducedLayoutMenu(const QString &model)
{
    return ModelTraits::shipped()
        .properties(model)
        .value(QStringLiteral("onboardReducedLayoutMenu"))
        .toBool(false);
}

} // namespace OnboardModels
