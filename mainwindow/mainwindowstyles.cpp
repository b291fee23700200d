#include "mainwindowstyles.h"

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

QString titleLogoSheet(int themeIndex)
{
    return QStringLiteral("QPushButton{border-image: url(:/images/mainpage/leftTopLogo_%1.png);}")
        .arg(themeName(themeIndex));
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
    return QStringLiteral("QFrame#frame_Main{background-color: rgb(%1);}")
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
