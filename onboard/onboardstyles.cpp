/*
 * Measures how legible one colour is on another, and picks a text colour that meets a wanted
 * contrast.
 */
#include "onboardstyles.h"

#include <QRegularExpression>
#include <QStringList>

#include <cmath>

namespace OnboardStyles {

namespace {

double luminance(const QString &color)
{
    // Takes the first three decimal numbers in a string such as "30,30,30" or "rgb(30,30,30)",
    // each clamped to 0..255. Fewer than three numbers count as black.
    static const QRegularExpression numbers(QStringLiteral("\\d+"));
    QList<double> channels;
    auto it = numbers.globalMatch(color);
    while (it.hasNext() && channels.size() < 3) {
        const double c = qBound(0, it.next().captured().toInt(), 255) / 255.0;
        channels << (c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
    }
    if (channels.size() < 3)
        return 0.0;
    return 0.2126 * channels.at(0) + 0.7152 * channels.at(1) + 0.0722 * channels.at(2);
}

} // namespace

double contrast(const QString &a, const QString &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The ratio runs from 1 (equal luminance) to 21: white on black is (1 + 0.05) / (0 + 0.05).
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

QString readable(const QString &preferred, const QString &background, double minRatio)
{
    if (contrast(preferred, background) >= minRatio)
        return preferred;
    const QString dark = QStringLiteral("30,30,30");
    const QString light = QStringLiteral("245,245,245");
    // Used only when the preferred colour falls short. Near-black wins a tie.
    return contrast(dark, background) >= contrast(light, background) ? dark : light;
}

} // namespace OnboardStyles
