#include "mainwindowstyles.h"

#include <QColor>
#include <QRegularExpression>
#include <QStringList>

namespace MainWindowStyles {

QString themeName(int index)
{
    static const char *const names[] = { "Black", "Light", "Blue", "Pink", "Other" };
    if (index < 0 || index > 4)
        return QString();
    return QLatin1String(names[index]);
}

QString appNameSheet(const ThemeColorInfo &theme)
{
    return QStringLiteral("QLabel#label_AppName{color: rgb(%1);}").arg(theme.TextCheckedColor);
}

QString pageButtonsSheet(const ThemeColorInfo &theme)
{
    return QStringLiteral(
        "QPushButton{background-color: transparent; color: rgb(%1); border: none;}"
        "QPushButton:unchecked{background-color: transparent; color: rgb(%1); border: "
        "none;}"
        "QPushButton:hover{color: rgb(%2);}"
        "QPushButton:pressed{color: rgb(%3);}"
        "QPushButton:checked{color: rgb(%3); border-bottom: 3px solid rgb(%3);}")
        .arg(theme.TextDefaultColor, theme.TextHoverColor, theme.TextCheckedColor);
}

namespace {

// Grey level of an "r,g,b" theme colour; -1 when it is not one.
int lumaOf(const QString &colour)
{
    const QStringList parts
        = colour.split(QRegularExpression(QStringLiteral("[^0-9]+")), Qt::SkipEmptyParts);
    if (parts.size() < 3)
        return -1;
    return qGray(parts.at(0).toInt(), parts.at(1).toInt(), parts.at(2).toInt());
}

} // namespace

QString titleButtonSheet(const QString &icon, const ThemeColorInfo &theme)
{
    // The resting icon is light grey on a dark title, white on a middle one (blue) and
    // dark grey on a bright one (light, pink), so that it reads on every title.
    const int start = lumaOf(theme.MainWidgetTitleColorStart);
    const int stop = lumaOf(theme.MainWidgetTitleColorStop);
    const int title = start < 0 || stop < 0 ? 0 : (start + stop) / 2;
    const QString variant = title >= 150 ? QStringLiteral("Dark")
        : title >= 100                   ? QStringLiteral("White")
                                         : QString();
    return QStringLiteral("QPushButton{border-image: url(:/images/mainpage/%1Def%2.png);}"
                          "QPushButton:hover{border-image: url(:/images/mainpage/%1Sel.png);}"
                          "QPushButton:pressed{border-image: url(:/images/mainpage/%1Sel.png);}")
        .arg(icon, variant);
}

QString titleLogo(int themeIndex)
{
    return QStringLiteral(":/images/mainpage/leftTopLogo_%1.png").arg(themeName(themeIndex));
}

QString titleGradientSheet(const ThemeColorInfo &theme)
{
    return QStringLiteral("QFrame#frame_Title{background-color: qlineargradient(spread:pad, "
                          "x1:0.388273, y1:1, x2:0.446909, y2:0, stop:0 rgba(%1, 255), stop:1 "
                          "rgba(%2, 255));}")
        .arg(theme.MainWidgetTitleColorStart, theme.MainWidgetTitleColorStop);
}

QString windowFrameSheet(const ThemeColorInfo &theme)
{
    return QStringLiteral("QFrame#frame_Bg{border: none; border:1px solid rgb(%1);"
                          "background-color: rgb(%2);}")
        .arg(theme.MainWidgetBorderColor, theme.MainWidgetBgColor);
}

QString mainAreaSheet(const ThemeColorInfo &theme)
{
    // The window's own border is frame_Bg's: the main area draws no second line inside it
    // (its 1 px frame keeps its room, in the area's own colour).
    return QStringLiteral("QFrame#frame_Main{background-color: rgb(%1); "
                          "border: 1px solid rgb(%1);}")
        .arg(theme.MainWidgetBgColor);
}

QString titleImageSheet(const QString &folder, int themeIndex)
{
    return QStringLiteral(
        "QFrame#frame_Title{border-image:url(\"%1/images/bgImageTitle_%2.png\");}")
        .arg(folder, themeName(themeIndex));
}

QString mainImageSheet(const QString &folder, int themeIndex)
{
    return QStringLiteral("QFrame#frame_Main{border-image:url(\"%1/images/bgImageMain_%2.png\");}")
        .arg(folder, themeName(themeIndex));
}

} // namespace MainWindowStyles
