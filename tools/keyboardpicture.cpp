// Draws the picture of every model of the model list: a keyboard from its layout file,
// so that each key sits where the layout puts it, or a plain mouse.
//
//   velmark_picturegen <configDir> <output folder>
//
// Keyboard pictures have their light windows and their key legends cut out (transparent),
// so that the lighting drawn beneath them shows through; the program shows what each
// legend needs to read on the cap there (KeyLegend).

#include "keylayoutfile.h"
#include "keylegend.h"
#include "modeltraits.h"

#include <QFile>
#include <QFontMetrics>
#include <QHash>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>
#include <QTextStream>
#include <QXmlStreamReader>

#include <cstdio>

namespace {

struct Model
{
    QString name;
    QString type;
    int width = 0;
    int height = 0;
    int languageNum = 31;
};

QList<Model> readModels(const QString &path)
{
    QList<Model> models;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return models;
    QXmlStreamReader xml(&file);
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("hidList"))
            continue; // descend into the root
        const QXmlStreamAttributes a = xml.attributes();
        Model m;
        m.name = a.value(QLatin1String("hidName")).toString();
        m.type = a.value(QLatin1String("hidType")).toString();
        m.width = a.value(QLatin1String("SizeWidth")).toInt();
        m.height = a.value(QLatin1String("SizeHeight")).toInt();
        m.languageNum = a.value(QLatin1String("LanguageNum")).toInt();
        models.append(m);
        xml.skipCurrentElement();
    }
    return models;
}

// The legend printed on a key; long names are shortened to fit the cap.
QString legend(const KeyInfo &key, int languageNum)
{
    if (languageNum == 91) {
        if (key.Dec == 47)
            return QStringLiteral("\u00B4 `");
        if (key.Dec == 51)
            return QStringLiteral("\u00C7");
        if (key.Dec == 52)
            return QStringLiteral("~^");
    }
    if (key.Dec == 52)
        return QStringLiteral("' \"");
    static const QHash<QString, QString> shortNames = {
        { "Backspace", "Back" },
        { "Caps Lock", "Caps" },
        { "Left Shift", "Shift" },
        { "Right Shift", "Shift" },
        { "Left Ctrl", "Ctrl" },
        { "Right Ctrl", "Ctrl" },
        { "Left Win", "Win" },
        { "Left Alt", "Alt" },
        { "Right Alt", "Alt" },
        { "Context Menu", "Menu" },
        { "Page Up", "PgUp" },
        { "Page Down", "PgDn" },
        { "Insert", "Ins" },
        { "Delete", "Del" },
        { "Num Lock", "Num" },
        { "Num Enter", "Enter" },
        { "Num .Del", "." },
        { "Num -", "\u2212" }, // the minus sign: wider than a hyphen, it reads at that size
        { "Space", "" },
        { "Up", "\u2191" },
        { "Down", "\u2193" },
        { "Left", "\u2190" },
        { "Right", "\u2192" },
    };
    const QString label = key.label;
    if (shortNames.contains(label))
        return shortNames.value(label);
    if (label.startsWith(QLatin1String("Num ")))
        return label.mid(4);
    return label;
}

// Cuts the shapes of `mask` out of what `p` paints on. Small legends are mostly
// antialiased edge, where the cap would mix into the light shown through them and dim it:
// their coverage is raised by half (a pixel two thirds covered is cut out whole), so that
// most of a legend shows the light as it is.
void cutOut(QPainter &p, QImage mask)
{
    for (int y = 0; y < mask.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(mask.scanLine(y));
        for (int x = 0; x < mask.width(); ++x) {
            const int alpha = qAlpha(line[x]);
            if (alpha > 0)
                line[x] = qRgba(0, 0, 0, qMin(255, alpha * 3 / 2));
        }
    }
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    p.drawImage(0, 0, mask);
    p.restore();
}

QPainterPath keyShape(const KeyInfo &key, bool isoEnter, QPoint notch)
{
    QPainterPath path;
    const QRectF r(key.PosX, key.PosY, key.Width, key.Height);
    if (!isoEnter) {
        path.addRoundedRect(r, 4, 4);
        return path;
    }
    // Top part over the full width, lower part right of the notch.
    QPainterPath top, lower;
    top.addRoundedRect(QRectF(r.x(), r.y(), r.width(), notch.y()), 4, 4);
    lower.addRoundedRect(QRectF(r.x() + notch.x(), r.y(), r.width() - notch.x(), r.height()), 4, 4);
    return top.united(lower);
}

// The height of a capital in `font`, in pixels as drawn.
int capHeight(const QFont &font)
{
    return QFontMetrics(font).tightBoundingRect(QStringLiteral("H")).height();
}

struct LegendFit
{
    QString text;
    QFont font;
};

// The legend as it goes on a cap `room` pixels wide: the largest size that fits, whole, no
// smaller than a capital 6 pixels tall (below that a legend is a smudge); else in the
// condensed face at that size; else a shorter name; else that elided. The key's pop-up names
// it whole.
LegendFit fitLegend(const QString &full, int room)
{
    // Bold: thin strokes of small legends are mostly antialiased edge, which reads dimmer.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    int smallest = 10;
    for (int size = 10; size >= 6; --size) {
        font.setPixelSize(size);
        if (capHeight(font) < 6)
            break;
        smallest = size;
        if (QFontMetrics(font).horizontalAdvance(full) <= room)
            return { full, font };
    }
    font.setPixelSize(smallest);
    QFont condensed(QStringLiteral("DejaVu Sans Condensed"));
    condensed.setBold(true);
    condensed.setPixelSize(smallest);
    if (QFontMetrics(condensed).horizontalAdvance(full) <= room)
        return { full, condensed };
    static const QHash<QString, QString> shorter = {
        { "Pause", "Pau." },
        { "Home", "Hom." },
        { "PrtSc", "Prt" },
        { "ScrLk", "Scr" },
        { "PgUp", "PgU" },
        { "PgDn", "PgD" },
        { "Enter", "Ent" },
        { "Menu", "Mnu" },
    };
    const QString name = shorter.value(full, full);
    for (const QFont &f : { font, condensed })
        if (QFontMetrics(f).horizontalAdvance(name) <= room)
            return { name, f };
    // Eliding measures a little wider than the advance: a text that fits is drawn as it is.
    return { QFontMetrics(condensed).elidedText(name, Qt::ElideRight, room), condensed };
}

QImage drawKeyboard(const Model &model, const KeyboardInfo &info, const ModelTraits &traits)
{
    QImage image(model.width, model.height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);

    QRect keysArea;
    for (const QVector<KeyInfo> &row : info.keys)
        for (const KeyInfo &key : row)
            if (key.isVisible())
                keysArea |= QRect(key.PosX, key.PosY, key.Width, key.Height);
    const QRectF body = QRectF(keysArea.adjusted(-12, -12, 12, 12))
                            .intersected(QRectF(0.5, 0.5, model.width - 1, model.height - 1));
    p.setPen(QPen(QColor(70, 72, 80), 1));
    p.setBrush(QColor(28, 29, 33));
    p.drawRoundedRect(body, 10, 10);

    // The legends' shapes, cut out of the caps once all are drawn.
    QImage legendMask(image.size(), QImage::Format_ARGB32_Premultiplied);
    legendMask.fill(Qt::transparent);
    QPainter legends(&legendMask);
    legends.setRenderHint(QPainter::TextAntialiasing, true);
    legends.setPen(Qt::black);

    const QPoint notch = traits.isoEnterNotch(model.name);
    for (const QVector<KeyInfo> &row : info.keys) {
        for (const KeyInfo &key : row) {
            if (!key.isVisible())
                continue;
            const bool iso = info.specialEnterKey && key.Dec == 40;
            const QPainterPath shape = keyShape(key, iso, notch);
            p.setPen(QPen(QColor(18, 18, 21), 1));
            p.setBrush(KeyLegend::cap());
            p.drawPath(shape);
            // Legends are cut out: what lies beneath the picture shows through them.
            const QRect face = iso ? QRect(key.PosX, key.PosY, key.Width, notch.y())
                                   : QRect(key.PosX, key.PosY, key.Width, key.Height);
            const LegendFit fit = fitLegend(legend(key, model.languageNum), face.width() - 4);
            legends.setFont(fit.font);
            legends.drawText(face, Qt::AlignCenter, fit.text);
        }
    }
    legends.end();
    cutOut(p, legendMask);

    // Light windows of the side strip.
    for (const SideLightInfo &light : info.sideLights) {
        if (light.validStatus != 1)
            continue;
        const QRectF window(light.PosX + 2, light.PosY + 2, light.Width - 4, light.Height - 4);
        p.save();
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawRoundedRect(window, 2, 2);
        p.restore();
    }
    return image;
}

// The mouse seen from above, filling the picture: both mouse pages show it scaled into a
// 5:9 box and place the buttons' connectors and the LED markers by fractions of that box,
// so the parts sit at fixed fractions of the picture too.
QImage drawMouse(const Model &model)
{
    QImage image(model.width, model.height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(model.width, model.height);
    // Line widths in pixels of the picture, whatever the scale.
    auto pen = [](const QColor &c, qreal width) {
        QPen pen(c, width);
        pen.setCosmetic(true);
        return pen;
    };

    QPainterPath shell;
    shell.moveTo(0.5, 0.015);
    shell.cubicTo(0.84, 0.015, 0.965, 0.14, 0.965, 0.36);
    shell.lineTo(0.97, 0.72);
    shell.cubicTo(0.97, 0.93, 0.76, 0.99, 0.5, 0.99);
    shell.cubicTo(0.24, 0.99, 0.03, 0.93, 0.03, 0.72);
    shell.lineTo(0.035, 0.36);
    shell.cubicTo(0.035, 0.14, 0.16, 0.015, 0.5, 0.015);
    p.setPen(pen(QColor(78, 80, 90), 2));
    p.setBrush(QColor(36, 37, 42));
    p.drawPath(shell);

    // The light strip along the lower rim, where the Around LEDs shine.
    QPainterPath strip;
    strip.moveTo(0.055, 0.62);
    strip.lineTo(0.06, 0.72);
    strip.cubicTo(0.06, 0.9, 0.26, 0.965, 0.5, 0.965);
    strip.cubicTo(0.74, 0.965, 0.94, 0.9, 0.94, 0.72);
    strip.lineTo(0.945, 0.62);
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(QColor(62, 64, 74), 7));
    p.drawPath(strip);

    // The two main buttons: a seam down the middle and one across below them.
    p.setPen(pen(QColor(78, 80, 90), 1.5));
    p.drawLine(QPointF(0.5, 0.02), QPointF(0.5, 0.14));
    p.drawLine(QPointF(0.5, 0.3), QPointF(0.5, 0.38));
    QPainterPath seam;
    seam.moveTo(0.04, 0.39);
    seam.quadTo(0.5, 0.35, 0.96, 0.39);
    p.drawPath(seam);

    // Wheel, with its LED, and the DPI button behind it.
    p.setBrush(QColor(70, 72, 82));
    p.drawRoundedRect(QRectF(0.45, 0.15, 0.1, 0.14), 0.05, 0.03);
    p.setPen(pen(QColor(50, 52, 60), 1));
    for (qreal y = 0.17; y < 0.28; y += 0.025)
        p.drawLine(QPointF(0.46, y), QPointF(0.54, y));
    p.setPen(pen(QColor(78, 80, 90), 1.5));
    p.setBrush(QColor(58, 60, 68));
    p.drawRoundedRect(QRectF(0.43, 0.42, 0.14, 0.05), 0.03, 0.02);

    // Side buttons, forward above backward, on both sides.
    for (const qreal x : { 0.035, 0.905 }) {
        p.drawRoundedRect(QRectF(x, 0.405, 0.06, 0.06), 0.02, 0.02);
        p.drawRoundedRect(QRectF(x, 0.505, 0.06, 0.07), 0.02, 0.02);
    }

    // The logo.
    QPainterPath logo;
    logo.moveTo(0.5, 0.705);
    logo.lineTo(0.545, 0.73);
    logo.lineTo(0.5, 0.755);
    logo.lineTo(0.455, 0.73);
    logo.closeSubpath();
    p.setPen(pen(QColor(110, 112, 124), 1.5));
    p.setBrush(QColor(62, 64, 74));
    p.drawPath(logo);
    return image;
}

int fail(const QString &text)
{
    QTextStream(stderr) << "velmark_picturegen: " << text << '\n';
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return fail(QStringLiteral("usage: velmark_picturegen <configDir> <output folder>"));
    const QString configDir = args.at(1);
    const QString outDir = args.at(2);

    const QList<Model> models = readModels(configDir + QStringLiteral("/hidList.xml"));
    if (models.isEmpty())
        return fail(QStringLiteral("no models in %1/hidList.xml").arg(configDir));
    QFile traitsFile(configDir + QStringLiteral("/modelTraits.json"));
    const ModelTraits traits = ModelTraits::fromJson(
        traitsFile.open(QIODevice::ReadOnly) ? traitsFile.readAll() : QByteArray());

    for (const Model &model : models) {
        if (model.width <= 0 || model.height <= 0)
            return fail(QStringLiteral("%1 has no picture size").arg(model.name));
        QImage image;
        if (model.type == QLatin1String("keyboard")) {
            QByteArray text;
            KeyboardInfo info;
            const QString layout
                = configDir + QLatin1Char('/') + KeyLayoutFile::fileName(model.name);
            if (!KeyLayoutFile::readFile(layout, &text) || !KeyLayoutFile::parse(text, &info))
                return fail(QStringLiteral("cannot read the layout %1").arg(layout));
            image = drawKeyboard(model, info, traits);
        } else {
            image = drawMouse(model);
        }
        const QString out
            = outDir + QStringLiteral("/Keyboard_") + model.name + QStringLiteral(".png");
        QSaveFile file(out);
        if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit())
            return fail(QStringLiteral("cannot write %1").arg(out));
    }
    return 0;
}
