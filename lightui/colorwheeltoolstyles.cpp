/*
 * Builds the lighting panel's Qt style sheets and direction-button icons from a theme record;
 * nothing here keeps state between calls. panelSheet joins rules for the four labels, the R/G/B
 * edits, OK and Cancel, the full-colour check box and one rule per entry of kDirections.
 * panelSheet and directionIcon both take the checked colour from directionMarkColor, so a checked
 * button's background and its icon's On pixmap are built against the same colour. Theme colours
 * arrive from WidgetStyles as "r,g,b" texts, which the sheets wrap in rgb(...) themselves.
 */
#include "colorwheeltoolstyles.h"

#include "widgetstyles.h"

#include <QImage>

namespace ColorWheelToolStyles {

namespace {

// Object-name suffixes of the direction buttons. panelSheet writes one pushButton_<name> rule for
// each, so a button whose suffix is not listed here gets no rule.
const char *const kDirections[]
    = { "Right", "Left", "Up", "Down", "Gather", "Dispersion", "CW", "UnCW" };

// Formats a QColor as CSS "rgb(r,g,b)" and drops its alpha. Only colorButtonSheet uses it; the
// other functions wrap WidgetStyles texts instead.
QString rgb(const QColor &color)
{
    return QStringLiteral("rgb(%1,%2,%3)").arg(color.red()).arg(color.green()).arg(color.blue());
}

} // namespace

QString colorButtonSheet(const QColor &fill, const QColor &border)
{
    // Hover and checked share one rule, so a checked button under the mouse looks the same as
    // either state alone.
    return QStringLiteral("QPushButton{background-color:%1;border:none;}"
                          "QPushButton:hover,QPushButton:checked{border:2px solid %2;}")
        .arg(rgb(fill), rgb(border));
}

QString directionMarkColor(const ThemeColorInfo &theme)
{
    // The checked text colour is tested against both the right-panel and the centre background.
    // The mark must stand out from each at 3.5:1.
    return WidgetStyles::frameColor(theme.TextCheckedColor,
        { WidgetStyles::rgbText(theme.DeviceRightBgColor),
            WidgetStyles::rgbText(theme.DeviceCenterBgColor) },
        3.5);
}

QIcon directionIcon(const QString &direction, const ThemeColorInfo &theme)
{
    // One resource per direction; for example, "CW" gives ":/images/deviceLed/LightCWDef.png".
    const QString file = QStringLiteral(":/images/deviceLed/Light%1Def.png").arg(direction);
    // Both pixmaps are asked for at the image's own size so the icon is not rescaled. A missing
    // file gives a null image and an empty size.
    const QSize size = QImage(file).size();
    QIcon icon;
    // Off on the panel, on when chosen: each recoloured to read on what it stands on.
    icon.addPixmap(WidgetStyles::legibleIcon(file, WidgetStyles::rgbText(theme.DeviceRightBgColor))
                       .pixmap(size),
        QIcon::Normal, QIcon::Off);
    // The On pixmap is what a checkable button shows while checked, over the mark colour that
    // panelSheet paints behind a checked direction button.
    icon.addPixmap(
        WidgetStyles::legibleIcon(file, directionMarkColor(theme)).pixmap(size), QIcon::Normal,
        QIcon::On);
    return icon;
}

QString panelSheet(const ThemeColorInfo &theme)
{
    const QString text = WidgetStyles::rgbText(theme.TextDefaultColor);
    const QString checked = WidgetStyles::rgbText(theme.TextCheckedColor);
    const QString font = theme.TextFont;
    // The four bold labels take the default text colour on a transparent background.
    QString sheet = QStringLiteral(
        "QLabel#label,QLabel#label_2,QLabel#label_3,QLabel#label_4{color:rgb(%1);"
        "font-family:'%2';font-size:11pt;font-weight:bold;background:transparent;}")
                        .arg(text, font);
    // %1 fills both the text and the border colour. Hover and focus both switch the border to the
    // checked colour.
    sheet += QStringLiteral(
        "QLineEdit#lineEdit_R,QLineEdit#lineEdit_G,QLineEdit#lineEdit_B{color:rgb(%1);"
        "border:1px solid rgb(%1);border-radius:3px;font-family:'%2';font-size:8pt;"
        "font-weight:bold;background-color:rgb(%3);}"
        "QLineEdit#lineEdit_R:hover,QLineEdit#lineEdit_G:hover,QLineEdit#lineEdit_B:hover,"
        "QLineEdit#lineEdit_R:focus,QLineEdit#lineEdit_G:focus,QLineEdit#lineEdit_B:focus"
        "{border:1px solid rgb(%4);}")
                 .arg(text, font, WidgetStyles::rgbText(theme.DeviceRightBgColor), checked);
    // The hover colour is split into components so that the hover fill can be written as rgba with
    // alpha 130.
    const QColor hover = WidgetStyles::themeColor(theme.DeviceControlHoverColor);
    // QString::arg fills the lowest remaining placeholders first, so the call order matters here.
    // The first call fills %1–%4 (edge, fill, text, font) and the three integer calls fill %5–%7.
    // The last call fills %8, which is used three times, and %9.
    sheet += QStringLiteral(
        "QPushButton#pushButton_OK,QPushButton#pushButton_Cancel{border:1px solid rgb(%1);"
        "background-color:rgb(%2);color:rgb(%3);font-family:'%4';font-size:10pt;"
        "font-weight:bold;border-radius:8px;}"
        "QPushButton#pushButton_OK:hover,QPushButton#pushButton_Cancel:hover{"
        "background-color:rgba(%5,%6,%7,130);border:1px solid rgb(%8);}"
        "QPushButton#pushButton_OK:pressed,QPushButton#pushButton_Cancel:pressed{"
        "color:rgb(%8);background-color:rgb(%9);border:1px solid rgb(%8);}")
                 // OK and Cancel stand out from the panel by their edge where their fill
                 // does not.
                 .arg(WidgetStyles::controlEdge(theme.DeviceBorderColor,
                          theme.DeviceControlDefaultColor,
                          { WidgetStyles::rgbText(theme.DeviceRightBgColor) }),
                     WidgetStyles::rgbText(theme.DeviceControlDefaultColor), text, font)
                 .arg(hover.red())
                 .arg(hover.green())
                 .arg(hover.blue())
                 .arg(checked, WidgetStyles::rgbText(theme.DeviceControlHoverColor));
    sheet += QStringLiteral(
        "QCheckBox#checkBox_FullColorMode{background:transparent;}"
        "QPushButton#pushButton{border:none;border-image:url(:/images/deviceLed/fullColor.png);}");
    // Adds the check box's ring-shaped indicator, drawn with the default and checked text colours.
    sheet += WidgetStyles::ringIndicatorSheet(
        QStringLiteral("QCheckBox#checkBox_FullColorMode"), text, checked);
    // The direction buttons show their arrows as icons (directionIcon); the chosen one
    // stands on the mark colour, the others on the panel.
    const QString mark = directionMarkColor(theme);
    // border-image:none cancels any image on these buttons, because their arrows come only from
    // the icons.
    for (const char *direction : kDirections) {
        const QString name = QLatin1String(direction);
        sheet += QStringLiteral("QPushButton#pushButton_%1{border:none;border-image:none;"
                                "border-radius:3px;background:transparent;}"
                                "QPushButton#pushButton_%1:hover{border:1px solid rgb(%2);}"
                                "QPushButton#pushButton_%1:checked,QPushButton#pushButton_%1:"
                                "pressed{border:none;background-color:rgb(%2);}")
                     .arg(name, mark);
    }
    // Every QFrame in the panel turns transparent, so the panel's own background shows through.
    sheet += QStringLiteral("QFrame{background:transparent;}");
    return sheet;
}

} // namespace ColorWheelToolStyles
