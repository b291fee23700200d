/*
 * Builds Qt style sheet text, colours and icons from theme colours written as "r,g,b", so that
 * text, frames, marks and icons stand out against the backgrounds they are shown on. Colours pass
 * between the functions as such strings: themeColor parses them, rgbText and rgbOf write them
 * back, and contrast compares two of them by the WCAG contrast ratio. frameColor does most of the
 * work, moving a colour toward black or white in fortieths until it reaches a ratio against each
 * of a list of backgrounds. Icon buttons and indicators get recoloured pictures and one HoverIcon
 * helper per button, which swaps icons on pointer, press and check events.
 */
#include "widgetstyles.h"

#include <QAbstractButton>
#include <QEvent>
#include <QImage>
#include <QPixmap>

#include <QRegularExpression>
#include <QStringList>

#include <cmath>

namespace WidgetStyles {

// Reads up to four comma-separated integers. A missing or unreadable part counts as 0, and each
// part is clamped to 0..255, so "300, x, 12" gives (255,0,12). The alpha comes from a fourth part
// only when useOwnAlpha is set and that part exists; otherwise it is `alpha`, also clamped.
QColor themeColor(const QString &text, int alpha, bool useOwnAlpha)
{
    const QStringList parts = text.split(QLatin1Char(','));
    auto component = [&parts](int i) {
        if (i >= parts.size())
            return 0;
        bool ok = false;
        const int value = parts.at(i).trimmed().toInt(&ok);
        return ok ? qBound(0, value, 255) : 0;
    };
    const int a = useOwnAlpha && parts.size() >= 4 ? component(3) : alpha;
    return QColor(component(0), component(1), component(2), qBound(0, a, 255));
}

// The hover picture also shows while the button is pressed; border and background are cleared so
// only the picture is drawn.
QString iconButton(const QString &normal, const QString &hover)
{
    return QStringLiteral("QPushButton{border:none;background:transparent;image:url(%1);}"
                          "QPushButton:hover,QPushButton:pressed{image:url(%2);}")
        .arg(normal, hover);
}

// Normalises a theme colour to "r,g,b" through themeColor, so values are clamped and any alpha is
// dropped; the comparisons and sheets below work on this form.
QString rgbText(const QString &text)
{
    const QColor c = themeColor(text);
    return QStringLiteral("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue());
}

namespace {

// Relative luminance by the WCAG formula. The first three runs of digits are read as red, green
// and blue, so "rgb(10,20,30)" reads as well as "10,20,30", and each is linearised from sRGB. Text
// with fewer than three numbers counts as black, 0.0.
double luminance(const QString &color)
{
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

// WCAG contrast ratio, from 1 for equal luminance up to 21; white against black gives (1 + 0.05) /
// (0 + 0.05) = 21. The order of the arguments does not matter.
double contrast(const QString &a, const QString &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// Keeps the preferred colour when it reaches minRatio against the background; otherwise it returns
// whichever of a near-black and a near-white grey contrasts more, the near-black one on a tie.
QString readable(const QString &preferred, const QString &background, double minRatio)
{
    if (contrast(preferred, background) >= minRatio)
        return preferred;
    const QString dark = QStringLiteral("30,30,30");
    const QString light = QStringLiteral("245,245,245");
    return contrast(dark, background) >= contrast(light, background) ? dark : light;
}

namespace {

// Black or white, whichever stands further from `background`.
QColor farthestExtreme(const QString &background)
{
    // On a tie between the two ratios, black is returned.
    return contrast(QStringLiteral("0,0,0"), background)
            >= contrast(QStringLiteral("255,255,255"), background)
        ? QColor(0, 0, 0)
        : QColor(255, 255, 255);
}

// `c` moved the share `t` of the way to `towards`.
QColor mixed(const QColor &c, const QColor &towards, double t)
{
    // Works linearly per channel with rounding, and the result is opaque whatever the alphas
    // given. Example: red 200 moved 0.25 of the way toward 0 gives 150.
    const auto mix = [t](int a, int b) { return qRound(a * (1 - t) + b * t); };
    return QColor(mix(c.red(), towards.red()), mix(c.green(), towards.green()),
        mix(c.blue(), towards.blue()));
}

QString rgbOf(const QColor &c)
{
    return QStringLiteral("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue());
}

// The smallest share, in steps of a fortieth, for which `reads` holds; the whole way when
// none does.
template<typename Reads> double smallestShare(const Reads &reads)
{
    // The test runs for 0, 1/40, ..., 39/40. When all of them fail, the loop ends with t at 1.0,
    // and that value is returned without being tested.
    double t = 0;
    for (int step = 1; step <= 40 && !reads(t); ++step)
        t = step / 40.0;
    return t;
}

} // namespace

// Brings the text's contrast into the span from 3:1 to 4:1. Below 3 it is pushed away from the
// background by frameColor; above 4 it is blended toward the background in steps of 1/200 until
// the ratio falls to 4 or less.
QString dimmedText(const QString &text, const QString &background)
{
    const QString start = rgbText(text);
    const double ratio = contrast(start, background);
    if (ratio < 3.0)
        return frameColor(start, { rgbText(background) }, 3.0);
    // Well inside the span: 4:1 or just below.
    if (ratio <= 4.0)
        return start;
    const QColor from = themeColor(text);
    const QColor towards = themeColor(background);
    for (int step = 1; step <= 200; ++step) {
        const QString candidate = rgbOf(mixed(from, towards, step / 200.0));
        if (contrast(candidate, background) <= 4.0)
            return contrast(candidate, background) >= 3.0 ? candidate : start;
    }
    return start;
}

QString frameColor(const QString &border, const QStringList &panels, double minRatio)
{
    // The lowest ratio of `c` against all panels, starting from 21, the highest ratio possible.
    const auto weakest = [&panels](const QString &c) {
        double ratio = 21.0;
        for (const QString &panel : panels)
            ratio = qMin(ratio, contrast(c, panel));
        return ratio;
    };
    const QString start = rgbText(border);
    // An empty panel list makes no demand, so the colour comes back only normalised.
    if (panels.isEmpty() || weakest(start) >= minRatio)
        return start;
    const QColor from = themeColor(border);
    // The first panel alone decides whether the colour moves toward black or white; the other
    // panels only take part in the test of each share.
    const QColor towards = farthestExtreme(panels.first());
    const double t = smallestShare(
        [&](double share) { return weakest(rgbOf(mixed(from, towards, share))) >= minRatio; });
    // When even 39/40 fails, the colour is moved all the way to black or white.
    return rgbOf(mixed(from, towards, t));
}

QString markColor(const ThemeColorInfo &theme, const QStringList &backgrounds)
{
    // Checked marks need 3.5:1 against every given background; markedTextColor below needs 4.5:1
    // against its single background.
    return frameColor(theme.TextCheckedColor, backgrounds, 3.5);
}

QString markedTextColor(const ThemeColorInfo &theme, const QString &background)
{
    return frameColor(theme.TextCheckedColor, { rgbText(background) }, 4.5);
}

// Returns the edge unchanged, only normalised, when the fill alone reaches 3:1 against every
// background; an empty list counts as this case. Otherwise the edge must reach 3:1 only against
// the backgrounds the fill does not.
QString controlEdge(const QString &edge, const QString &fill, const QStringList &backgrounds)
{
    const auto standsApart = [&backgrounds](const QString &colour) {
        for (const QString &background : backgrounds)
            if (contrast(colour, background) < 3.0)
                return false;
        return true;
    };
    if (standsApart(fill))
        return rgbText(edge);
    // The edge has to do it only where the fill does not.
    QStringList unseen;
    for (const QString &background : backgrounds)
        if (contrast(fill, background) < 3.0)
            unseen << background;
    return frameColor(edge, unseen, 3.0);
}

QColor modalShade()
{
    // Near-black at alpha 100 of 255. modalShadeSheet and shaded both read this value, so the
    // overlay and the colours computed beneath it agree.
    return QColor(10, 10, 10, 100);
}

QString modalShadeSheet(const QString &selector)
{
    const QColor shade = modalShade();
    return QStringLiteral("%1{background-color:rgba(%2,%3,%4,%5);}")
        .arg(selector)
        .arg(shade.red())
        .arg(shade.green())
        .arg(shade.blue())
        .arg(shade.alpha());
}

QString shaded(const QString &colour)
{
    const QColor shade = modalShade();
    // The colour as seen through the shade, mixed toward (10,10,10) by 100/255; white becomes
    // 255·0.608 + 10·0.392 ≈ 159 in each channel.
    return rgbOf(mixed(themeColor(colour), shade, shade.alphaF()));
}

QStringList pageColors(const ThemeColorInfo &theme)
{
    QStringList colours;
    for (const QString &colour :
        { theme.DeviceCenterBgColor, theme.DeviceLeftBgColor, theme.DeviceRightBgColor,
            theme.DeviceBottomBgColor, theme.MacroLeftBgColor, theme.MacroRightBgColor,
            theme.HomeBgColor, theme.MainWidgetBgColor, theme.AllBgColor })
        colours << rgbText(colour);
    // The caps of the keyboards' photos, whatever the theme.
    colours << QStringLiteral("52,54,60");
    // removeDuplicates keeps the first of equal entries, so the centre background stays first.
    // That is the entry frameColor takes its direction from when this list is passed as panels.
    colours.removeDuplicates();
    return colours;
}

QString scrollHandleColor(const ThemeColorInfo &theme, const QStringList &grooves)
{
    // The default text colour, moved until it reads at 3:1 against every groove.
    return frameColor(theme.TextDefaultColor, grooves, 3.0);
}

QString scrollBarSheet(const ThemeColorInfo &theme, const QString &groove,
    const QStringList &grooves, int width, int radius, const QString &scope)
{
    // The literal "transparent" passes through unchanged; any other groove is normalised inside
    // rgb().
    const QString track = groove == QLatin1String("transparent")
        ? groove
        : QStringLiteral("rgb(%1)").arg(rgbText(groove));
    // .arg(width) fills %1, the three-value arg fills the lowest remaining markers %2, %3 and %4,
    // and the last arg fills both %5; the order of the calls decides which value lands where.
    // Hovered and pressed handles take the mark colour.
    QString sheet = QStringLiteral(
        "QScrollBar:vertical{background:transparent;width:%1px;margin:3px 0px 3px 0px;"
        "border:none;}"
        "QScrollBar::handle:vertical{background:rgb(%2);min-height:20px;border-radius:%5px;}"
        "QScrollBar::handle:vertical:hover,QScrollBar::handle:vertical:pressed"
        "{background:rgb(%3);}"
        "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{height:0px;border:none;}"
        "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:%4;"
        "border-radius:%5px;}")
                        .arg(width)
                        .arg(scrollHandleColor(theme, grooves), markColor(theme, grooves), track)
                        .arg(radius);
    // Every selector begins with QScrollBar, so prefixing each occurrence limits all rules to
    // descendants of `scope`.
    if (!scope.isEmpty())
        sheet.replace(QLatin1String("QScrollBar"), scope + QLatin1String(" QScrollBar"));
    return sheet;
}

QString panelFrameSheet(const QString &color)
{
    // The shapes by number: Box 1, Panel 2, WinPanel 3, StyledPanel 6 (lines and no
    // frame keep what they have).
    return QStringLiteral("QFrame[frameShape=\"1\"],QFrame[frameShape=\"2\"],"
                          "QFrame[frameShape=\"3\"],QFrame[frameShape=\"6\"]"
                          "{border:1px solid rgb(%1);}")
        .arg(rgbText(color));
}

QIcon legibleIcon(const QString &file, const QString &background, double minRatio, double edgeRoom)
{
    // A file that does not load as an image is handed to QIcon unchanged.
    QImage image(file);
    if (image.isNull())
        return QIcon(file);
    // ARGB32 is not premultiplied, so the colour channels read and written below are independent
    // of the alpha.
    image = image.convertToFormat(QImage::Format_ARGB32);
    // The icon's colour: that of its most opaque pixel.
    QRgb ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > qAlpha(ink))
                ink = image.pixel(x, y);
    const QColor inkColor = QColor::fromRgb(ink);
    const QColor backgroundColor = themeColor(background);
    // As the icon's most opaque pixels show over the background.
    const double opacity = qAlpha(ink) / 255.0;
    // Composites a colour over the background at the ink's opacity, giving the colour actually
    // seen, as "r,g,b" for contrast.
    const auto text = [&](const QColor &c) {
        const QColor shown
            = QColor::fromRgbF(c.redF() * opacity + backgroundColor.redF() * (1 - opacity),
                c.greenF() * opacity + backgroundColor.greenF() * (1 - opacity),
                c.blueF() * opacity + backgroundColor.blueF() * (1 - opacity));
        return rgbOf(shown);
    };
    // Thin strokes are mostly antialiased edge, which reads lighter: room for them.
    const double wanted = minRatio * qMax(1.0, edgeRoom);
    if (qAlpha(ink) == 0 || contrast(text(inkColor), background) >= wanted)
        return QIcon(file);
    const QColor towards = farthestExtreme(background);
    // The smallest step that makes the icon's colour read.
    const double t = smallestShare([&](double share) {
        return contrast(text(mixed(inkColor, towards, share)), background) >= wanted;
    });
    // Every pixel moves by the same share toward black or white and keeps its own alpha, so
    // antialiased edges keep their shape.
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QColor shown = mixed(QColor::fromRgb(line[x]), towards, t);
            line[x] = qRgba(shown.red(), shown.green(), shown.blue(), qAlpha(line[x]));
        }
    }
    return QIcon(QPixmap::fromImage(image));
}

namespace {

// Shows one icon on a button, another while the pointer is over it, it is held down or it
// is checked; an indicator's second icon only while it is checked.
class HoverIcon : public QObject
{
public:
    // Parented to the button, so it is destroyed with it; hoverIconOf finds it again by its object
    // name. Enter, leave and enabled changes arrive through the filter, and press, release and
    // toggle through signals; each of them calls update.
    explicit HoverIcon(QAbstractButton *button)
        : QObject(button)
        , m_button(button)
    {
        setObjectName(QStringLiteral("legibleIconHover"));
        button->installEventFilter(this);
        connect(button, &QAbstractButton::pressed, this, &HoverIcon::update);
        connect(button, &QAbstractButton::released, this, &HoverIcon::update);
        connect(button, &QAbstractButton::toggled, this, &HoverIcon::update);
    }

    void setIcons(const QIcon &normal, const QIcon &hover, bool indicator)
    {
        m_normal = normal;
        m_hover = hover;
        m_indicator = indicator;
        update();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_button
            && (event->type() == QEvent::Enter || event->type() == QEvent::Leave
                || event->type() == QEvent::EnabledChange))
            update();
        // Events are only watched, never consumed.
        return QObject::eventFilter(watched, event);
    }

private:
    void update()
    {
        // An indicator shows the second icon exactly while it is checked. Any other button lights
        // only when enabled, under the pointer, held down or checked, and only if it has a hover
        // icon; && binds tighter than ?:, so the whole conjunction is the else branch.
        const bool lit = m_indicator ? m_button->isChecked()
                                     : m_button->isEnabled()
                && (m_button->underMouse() || m_button->isDown() || m_button->isChecked())
                && !m_hover.isNull();
        m_button->setIcon(lit ? m_hover : m_normal);
    }

    QAbstractButton *m_button;
    QIcon m_normal;
    QIcon m_hover;
    bool m_indicator = false;
};

// The picture's own size, shrunk to fit a button made smaller than it.
void fitIconSize(QAbstractButton *button, const QString &picture)
{
    // A picture that does not load has size 0×0, which is empty, so the icon size stays as it was.
    // Example: a 40×20 picture in a button at most 24×24 becomes 24×12.
    QSize size = QImage(picture).size();
    const QSize room = button->maximumSize();
    if (size.width() > room.width() || size.height() > room.height())
        size.scale(room, Qt::KeepAspectRatio);
    if (!size.isEmpty())
        button->setIconSize(size);
}

HoverIcon *hoverIconOf(QAbstractButton *button)
{
    auto *hoverIcon = button->findChild<HoverIcon *>(
        QStringLiteral("legibleIconHover"), Qt::FindDirectChildrenOnly);
    // Reusing the existing helper keeps repeated calls from stacking filters and signal
    // connections on the same button.
    return hoverIcon ? hoverIcon : new HoverIcon(button);
}

} // namespace

// Replaces the button's whole style sheet, so a mark from markCheckedIconButton must be added
// afterwards. The icon size follows the normal picture, and both icons are recoloured to read at
// 3:1 against the background. An empty hover gives a null hover icon, and the button then never
// lights up.
void setLegibleIconButton(QAbstractButton *button, const QString &normal, const QString &hover,
    const QString &background, double edgeRoom)
{
    // No picture from a sheet, its own or its parents', beneath the icon.
    button->setStyleSheet(
        QStringLiteral("QPushButton{border:none;border-image:none;background:transparent;}"
                       "QToolButton{border:none;border-image:none;background:transparent;}"));
    fitIconSize(button, normal);
    hoverIconOf(button)->setIcons(legibleIcon(normal, background, 3.0, edgeRoom),
        hover.isEmpty() ? QIcon() : legibleIcon(hover, background, 3.0, edgeRoom), false);
}

void markCheckedIconButton(QAbstractButton *button, const QString &mark)
{
    const QString sheet = button->styleSheet();
    // Everything from the marker onward is dropped before the new rule is appended, so a second
    // call replaces the mark instead of adding another; any text after the marker is lost as well.
    const int previous = sheet.indexOf(QLatin1String("/*checked mark*/"));
    button->setStyleSheet((previous < 0 ? sheet : sheet.left(previous))
        // Painted as the background's first tenth, so that the button keeps its size.
        + QStringLiteral("/*checked mark*/QPushButton:checked{background:qlineargradient("
                         "x1:0,y1:0,x2:1,y2:0,stop:0 rgb(%1),stop:0.1 rgb(%1),"
                         "stop:0.1001 transparent,stop:1 transparent);}")
              .arg(rgbText(mark)));
}

void setLegibleCloseButton(QAbstractButton *button, const QString &background)
{
    setLegibleIconButton(button, QStringLiteral(":/images/mainpage/closeWindowDef.png"),
        QStringLiteral(":/images/mainpage/closeWindowSel.png"), background);
}

// The checked picture goes in as the hover icon with the indicator flag, so it shows exactly while
// checked and not on hover. Like setLegibleIconButton, this replaces the whole sheet.
void setLegibleIndicator(QAbstractButton *button, const QString &unchecked, const QString &checked,
    const QString &background, double edgeRoom)
{
    // The icon takes the indicator's place.
    button->setStyleSheet(
        QStringLiteral("QCheckBox,QRadioButton{background:transparent;spacing:0px;}"
                       "QCheckBox::indicator,QRadioButton::indicator{width:0px;height:0px;"
                       "border:none;background:transparent;}"));
    fitIconSize(button, unchecked);
    hoverIconOf(button)->setIcons(legibleIcon(unchecked, background, 3.0, edgeRoom),
        legibleIcon(checked, background, 3.0, edgeRoom), true);
}

// %1 is the selector in both rules and %2 the ring's colour when unchecked. When checked, %3
// colours the ring and a solid dot that reaches 0.55 of the radius and fades out by 0.65.
QString ringIndicatorSheet(const QString &selector, const QString &mark, const QString &accent)
{
    // 13 px across, as the pictures it replaces.
    return QStringLiteral(
        "%1::indicator{width:9px;height:9px;border:2px solid rgb(%2);border-radius:6px;"
        "background:transparent;}"
        "%1::indicator:checked{border-color:rgb(%3);background:qradialgradient(cx:0.5,cy:0.5,"
        "radius:0.5,fx:0.5,fy:0.5,stop:0 rgb(%3),stop:0.55 rgb(%3),stop:0.65 transparent);}")
        .arg(selector, rgbText(mark), rgbText(accent));
}

QString questionBoxSheet(const ThemeColorInfo &theme)
{
    // Label text is made readable against the box, and button text and pressed text against the
    // button fill.
    const QString background = rgbText(theme.SettingsBgColor);
    const QString button = rgbText(theme.SettingsControlDefaultColor);
    const QString text = readable(theme.TextDefaultColor, background);
    const QString buttonText = readable(theme.TextDefaultColor, button);
    const QString checked = readable(theme.TextCheckedColor, button);
    // The frames of the box and its buttons stand apart from what is around them: the box
    // from a page, a page beneath the shade of a modal dialog, or the settings dialog.
    QStringList behind = pageColors(theme);
    // Each page colour is added again as it looks beneath the modal shade.
    for (const QString &page : pageColors(theme))
        behind << shaded(page);
    behind << background;
    const QString frame = controlEdge(theme.MainWidgetBorderColor, background, behind);
    const QString buttonFrame
        = frameColor(theme.SettingsControlBorderColor, { background, button }, 3.0);
    const QString mark = frameColor(theme.TextCheckedColor, { background, button }, 3.0);
    // %4, the font, is used twice, and %8, the mark, colours the default, hover and pressed
    // borders alike.
    return QStringLiteral(
        "QMessageBox{background-color:rgb(%1);border:1px solid rgb(%2);}"
        "QMessageBox QLabel{color:rgb(%3);background:transparent;font-size:10pt;"
        "font-weight:bold;font-family:\"%4\";}"
        "QMessageBox QPushButton{border-radius:8px;border:1px solid rgb(%5);"
        "background-color:rgb(%6);color:rgb(%7);font-weight:bold;font-size:10pt;"
        "font-family:\"%4\";padding:0px 12px;min-width:64px;min-height:28px;}"
        "QMessageBox QPushButton:default{border:2px solid rgb(%8);}"
        "QMessageBox QPushButton:hover{border:2px solid rgb(%8);}"
        "QMessageBox QPushButton:pressed{color:rgb(%9);border:2px solid rgb(%8);}")
        .arg(background, frame, text, theme.TextFont, buttonFrame, button, buttonText, mark,
            checked);
}

namespace {

// %1 is the text, %2 the background, %3 the hover and %4 the pressed background, all as "r,g,b",
// and %5 the font family. The theme strings go in as they are, without rgbText.
const char *const menuTemplate = "QLabel{color:rgb(%1);font-weight:bold;font-size:12pt;"
                                 "font-family:%5;background-color:rgb(%2);}"
                                 "QLabel:hover{background-color:rgb(%3);}"
                                 "QLabel:pressed{background-color:rgb(%4);}";

} // namespace

QString macroMenuSheet(const ThemeColorInfo &theme)
{
    return QString::fromLatin1(menuTemplate)
        .arg(theme.MacroListItemTextColor, theme.MacroLeftBgColor, theme.MacroListItemHoverColor,
            theme.MacroListItemSelectedColor, theme.TextFont);
}

QString profileMenuSheet(const ThemeColorInfo &theme)
{
    return QString::fromLatin1(menuTemplate)
        .arg(theme.DeviceLeftAreaItemTextDefaultColor, theme.DeviceCenterBgColor,
            theme.DeviceLeftAreaItemHoverColor, theme.DeviceLeftAreaItemSelectedColor,
            theme.TextFont);
}

// Applies only to the QFrame whose object name is frame.
QString deviceListItemBarSheet(const ThemeColorInfo &theme)
{
    return QStringLiteral("QFrame#frame{ border: none; background-color: rgb(%1); }")
        .arg(theme.DeviceListItemHorizontalBgColor);
}

// Only the frame named frame_Device gets the hover background; every label the sheet reaches takes
// the default text colour.
QString deviceListItemFrameSheet(const ThemeColorInfo &theme)
{
    return QStringLiteral("QFrame#frame_Device{ border: none; }"
                          "QFrame#frame_Device:hover{ background-color: rgb(%1); }"
                          "QLabel{ color: rgb(%2); }")
        .arg(theme.DeviceListItemHoverBgColor, theme.TextDefaultColor);
}

} // namespace WidgetStyles
