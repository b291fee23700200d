// The product data agree with each other: model list, layouts, per-model lists,
// custom-light defaults and the generated pictures.

#include "keylayoutfile.h"
#include "modeltraits.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QXmlStreamReader>
#include <QtTest>

#include <cjson/cJSON.h>

namespace {

// One element of the model list; width and height are the picture's size in pixels, keyNum is the
// count of visible keys its layout must have, and languageNum is compared against 91 by the tests.
struct Model
{
    QString name;
    QString type;
    int keyNum = 0;
    int width = 0;
    int height = 0;
    int languageNum = 0;
};

// Reads the model list afresh on every call and returns an empty list when the resource cannot be
// opened or has no root element; an absent attribute yields an empty string or 0.
QList<Model> readModelList()
{
    QList<Model> models;
    QFile file(":/images/configDir/hidList.xml");
    if (!file.open(QIODevice::ReadOnly))
        return models;
    QXmlStreamReader xml(&file);
    // Steps into the root element, so the loop below walks its children, one Model per child.
    if (!xml.readNextStartElement())
        return models;
    while (xml.readNextStartElement()) {
        const QXmlStreamAttributes a = xml.attributes();
        models.append({ a.value("hidName").toString(), a.value("hidType").toString(),
            a.value("keyNum").toInt(), a.value("SizeWidth").toInt(), a.value("SizeHeight").toInt(),
            a.value("LanguageNum").toInt() });
        // Skips the rest of the element (and anything nested in it), so the next
        // readNextStartElement lands on the following sibling rather than a child.
        xml.skipCurrentElement();
    }
    return models;
}

// Only entries whose type is exactly "keyboard" have layout files, as modelSet checks.
QList<Model> keyboards()
{
    QList<Model> list;
    for (const Model &m : readModelList())
        if (m.type == "keyboard")
            list.append(m);
    return list;
}

// An unknown name gives a default Model with an empty name and zero sizes, so later size and
// key-count comparisons then fail.
Model keyboardNamed(const QString &name)
{
    for (const Model &m : keyboards())
        if (m.name == name)
            return m;
    return Model();
}

// An unreadable layout file leaves the default KeyboardInfo; the result of parse is not checked
// here, which layout() does instead through load.
KeyboardInfo layoutOf(const QString &model)
{
    KeyboardInfo info;
    QByteArray text;
    if (KeyLayoutFile::readFile(KeyLayoutFile::resourcePath(model), &text))
        KeyLayoutFile::parse(text, &info);
    return info;
}

// Flattens the grid row by row, keeping file order, and drops the cells that are not visible.
QList<KeyInfo> visibleKeys(const KeyboardInfo &info)
{
    QList<KeyInfo> keys;
    for (const QVector<KeyInfo> &row : info.keys)
        for (const KeyInfo &key : row)
            if (key.isVisible())
                keys.append(key);
    return keys;
}

// The areas a key covers on the picture: an ISO Enter is its top part and the part right
// of its notch.
QList<QRect> areasOf(const KeyInfo &key, bool isoEnter, QPoint notch)
{
    // Example: a key at (100, 50) of 40 by 60 with notch (10, 30) covers (100, 50, 40, 30) and
    // (110, 50, 30, 60); the two parts overlap each other, which is why layout() checks a key's
    // areas only against earlier keys.
    const QRect r(key.PosX, key.PosY, key.Width, key.Height);
    if (!isoEnter)
        return { r };
    return { QRect(r.x(), r.y(), r.width(), notch.y()),
        QRect(r.x() + notch.x(), r.y(), r.width() - notch.x(), r.height()) };
}

// Layout that each custom-light default file is made for, by the key count that picks it.
const QMap<QString, int> kDefaultFileKeyCount
    = { { "customLightDefaultConfig.xml", 104 }, { "customLightDefaultConfig_34.xml", 34 },
          { "customLightDefaultConfig_61.xml", 61 }, { "customLightDefaultConfig_68.xml", 68 },
          { "customLightDefaultConfig_82.xml", 82 }, { "customLightDefaultConfig_83.xml", 83 },
          { "customLightDefaultConfig_84.xml", 84 }, { "customLightDefaultConfig_98.xml", 98 } };

// code is compared with a key's qtDec, usage with its Dec, and name with its label.
struct Entry
{
    int code;
    const char *name;
    int usage;
};

// Key code, name and usage of every key of the full-size reference layout, row by row.
const Entry kReferenceTable[] = {
    { 27, "Esc", 41 },
    { 112, "F1", 58 },
    { 113, "F2", 59 },
    { 114, "F3", 60 },
    { 115, "F4", 61 },
    { 116, "F5", 62 },
    { 117, "F6", 63 },
    { 118, "F7", 64 },
    { 119, "F8", 65 },
    { 120, "F9", 66 },
    { 121, "F10", 67 },
    { 122, "F11", 68 },
    { 123, "F12", 69 },
    { 44, "PrtSc", 70 },
    { 145, "ScrLk", 71 },
    { 19, "Pause", 72 },
    { 192, "`~", 53 },
    { 49, "1!", 30 },
    { 50, "2@", 31 },
    { 51, "3#", 32 },
    { 52, "4$", 33 },
    { 53, "5%", 34 },
    { 54, "6^", 35 },
    { 55, "7&", 36 },
    { 56, "8*", 37 },
    { 57, "9(", 38 },
    { 48, "0)", 39 },
    { 189, "-_", 45 },
    { 187, "=+", 46 },
    { 8, "Backspace", 42 },
    { 45, "Insert", 73 },
    { 36, "Home", 74 },
    { 33, "Page Up", 75 },
    { 144, "Num Lock", 83 },
    { 111, "Num /", 84 },
    { 106, "Num *", 85 },
    { 109, "Num -", 86 },
    { 9, "Tab", 43 },
    { 81, "Q", 20 },
    { 87, "W", 26 },
    { 69, "E", 8 },
    { 82, "R", 21 },
    { 84, "T", 23 },
    { 89, "Y", 28 },
    { 85, "U", 24 },
    { 73, "I", 12 },
    { 79, "O", 18 },
    { 80, "P", 19 },
    { 219, "[{", 47 },
    { 221, "]}", 48 },
    { 220, "\\|", 49 },
    { 46, "Delete", 76 },
    { 35, "End", 77 },
    { 34, "Page Down", 78 },
    { 103, "Num 7", 95 },
    { 104, "Num 8", 96 },
    { 105, "Num 9", 97 },
    { 107, "Num +", 87 },
    { 20, "Caps Lock", 57 },
    { 65, "A", 4 },
    { 83, "S", 22 },
    { 68, "D", 7 },
    { 70, "F", 9 },
    { 71, "G", 10 },
    { 72, "H", 11 },
    { 74, "J", 13 },
    { 75, "K", 14 },
    { 76, "L", 15 },
    { 186, "; :", 51 },
    { 222, "' \"", 52 },
    { 999, "Enter", 40 },
    { 100, "Num 4", 92 },
    { 101, "Num 5", 93 },
    { 102, "Num 6", 94 },
    { 160, "Left Shift", 225 },
    { 90, "Z", 29 },
    { 88, "X", 27 },
    { 67, "C", 6 },
    { 86, "V", 25 },
    { 66, "B", 5 },
    { 78, "N", 17 },
    { 77, "M", 16 },
    { 188, ",<", 54 },
    { 190, ".>", 55 },
    { 191, "/?", 56 },
    { 161, "Right Shift", 229 },
    { 38, "Up", 82 },
    { 97, "Num 1", 89 },
    { 98, "Num 2", 90 },
    { 99, "Num 3", 91 },
    { 998, "Num Enter", 88 },
    { 162, "Left Ctrl", 224 },
    { 91, "Left Win", 227 },
    { 164, "Left Alt", 226 },
    { 32, "Space", 44 },
    { 165, "Right Alt", 230 },
    { 93, "Context Menu", 101 },
    { 163, "Right Ctrl", 228 },
    { 37, "Left", 80 },
    { 40, "Down", 81 },
    { 39, "Right", 79 },
    { 96, "Num 0", 98 },
    { 110, "Num .Del", 99 },
};

} // namespace

// Checks that the shipped data files agree with each other; each test reads the resources itself,
// so the tests depend on no shared state and may run in any order.
class TestLayoutData : public QObject
{
    Q_OBJECT
private slots:
    // Every listed model has a layout exactly when it is a keyboard, the listed keyboards between
    // them cover ISO Enter, onboard memory, side lights and language 91, and no layout exists for
    // an unlisted model.
    void modelSet()
    {
        const QList<Model> models = readModelList();
        QVERIFY(!models.isEmpty());
        QSet<QString> keyboardNames;
        bool iso = false, onboard = false, sideLight = false, layout91 = false;
        for (const Model &m : models) {
            // A non-keyboard with a layout fails here just as a keyboard without one does.
            const bool hasLayout = QFile::exists(KeyLayoutFile::resourcePath(m.name));
            QCOMPARE(hasLayout, m.type == "keyboard");
            if (m.type != "keyboard")
                continue;
            keyboardNames.insert(m.name);
            const KeyboardInfo info = layoutOf(m.name);
            iso |= info.specialEnterKey;
            onboard |= info.supportOnboard;
            sideLight |= info.sideLightHave;
            layout91 |= m.languageNum == 91;
        }
        // Each feature must appear on at least one keyboard, so that the per-feature checks
        // elsewhere are not left empty.
        QVERIFY(iso && onboard && sideLight && layout91);
        // No layout for a model outside the list.
        const QStringList files
            = QDir(":/images/configDir").entryList({ "KeyInfo_*.config" }, QDir::Files);
        for (const QString &file : files)
            QVERIFY2(keyboardNames.contains(file.mid(8).chopped(7)), qPrintable(file));
        // Together with the containment check, equal counts leave one layout file per listed
        // keyboard name.
        QCOMPARE(files.size(), keyboardNames.size());
    }

    // One row per keyboard of the model list; the picture, legend and onboard tests reuse these
    // rows.
    void layout_data()
    {
        QTest::addColumn<QString>("model");
        for (const Model &m : keyboards())
            QTest::newRow(qPrintable(m.name)) << m.name;
    }
    // Checks one keyboard's layout in its raw JSON form and in its parsed form against the model
    // list and against itself.
    void layout()
    {
        QFETCH(QString, model);
        const Model m = keyboardNamed(model);

        // Raw form: every grid row has exactly 22 entries.
        QByteArray text;
        QVERIFY(KeyLayoutFile::readFile(KeyLayoutFile::resourcePath(model), &text));
        cJSON *root = cJSON_Parse(text.constData());
        QVERIFY(root);
        // Rows 01 to 06 are checked on the raw JSON because the parsed grid could pad or trim a
        // short row and so hide it.
        for (int r = 1; r <= 6; ++r) {
            const QByteArray name = "EveryKeyInfo_Row0" + QByteArray::number(r);
            QVERIFY2(cJSON_GetArraySize(cJSON_GetObjectItem(root, name)) == 22, name);
        }
        // cJSON_GetObjectItem gives NULL for an absent item, so these booleans record only whether
        // the keys are present in the file.
        const bool rawSideLightNum
            = cJSON_GetObjectItem(cJSON_GetObjectItem(root, "Keyboard"), "sideLightNum");
        const bool rawRow00 = cJSON_GetObjectItem(root, "EveryKeyInfo_Row00");
        cJSON_Delete(root);

        KeyboardInfo info;
        QVERIFY(KeyLayoutFile::load(model, &info));
        // The introduction is the listed key count followed by "Key", e.g. 104 gives "104Key".
        QCOMPARE(info.KeyboardIntroduction, QString::number(m.keyNum) + "Key");
        // A Row00 entry in the file must go with side lights in the parsed layout, and its absence
        // with none.
        QCOMPARE(rawRow00, info.sideLightHave);

        const QList<KeyInfo> keys = visibleKeys(info);
        QCOMPARE(keys.size(), m.keyNum);
        const QPoint notch = ModelTraits::shipped().isoEnterNotch(model);
        QSet<int> usages;
        QList<QRect> covered;
        for (const KeyInfo &key : keys) {
            // Dec serves as the key's usage; a repeated one fails with the key's label.
            QVERIFY2(!usages.contains(key.Dec), qPrintable(key.label));
            usages.insert(key.Dec);
            // The ISO Enter is recognised by usage 40 on layouts that declare a special Enter key;
            // its L shape is split by areasOf.
            const bool iso = info.specialEnterKey && key.Dec == 40;
            const QList<QRect> areas = areasOf(key, iso, notch);
            for (const QRect &area : areas) {
                // Each area must lie inside the picture size given by the model list.
                QVERIFY2(QRect(0, 0, m.width, m.height).contains(area), qPrintable(key.label));
                for (const QRect &other : covered)
                    QVERIFY2(!area.intersects(other), qPrintable(key.label));
            }
            // Added only after the checks, so a key's own parts are never compared with each
            // other.
            covered += areas;
        }
        QVERIFY(usages.contains(40));

        if (info.specialEnterKey) {
            // The ISO Enter must sit at row 3, column 14 of the grid.
            const KeyInfo *enter = info.keyAt(3, 14);
            QVERIFY(enter && enter->Dec == 40);
            QVERIFY(ModelTraits::shipped().properties(model).contains("isoEnterNotch"));
            // The notch must lie strictly inside the key, more than 3 pixels in from its left and
            // top edges, and no lower than half its height.
            QVERIFY(notch.x() > 3 && notch.x() < enter->Width);
            QVERIFY(notch.y() > 3 && notch.y() < enter->Height / 2 + 1);
        }

        // lit counts the side lights whose validStatus is 1; only those must fit near the picture.
        int lit = 0;
        for (int i = 0; i < info.sideLights.size(); ++i) {
            const SideLightInfo &light = info.sideLights.at(i);
            QCOMPARE(light.Index, i + 1);
            // The mark uses decimal digits after "0x": the first light is "0x01", the twelfth
            // "0x12".
            QCOMPARE(light.Mark, QString::asprintf("0x%02d", i + 1));
            if (light.validStatus == 1) {
                ++lit;
                // A drawn side light is a bar, never a square.
                QVERIFY(light.Width != light.Height);
                // Lights may stand up to 15 pixels above or left of the picture and up to 10
                // pixels past its right or bottom edge.
                QVERIFY(light.PosX >= -15 && light.PosY >= -15);
                QVERIFY(light.PosX + light.Width <= m.width + 10);
                QVERIFY(light.PosY + light.Height <= m.height + 10);
            }
        }
        // sideLightNum counts the lit lights only when the raw file has that key; without it, it
        // must be 0.
        QCOMPARE(info.sideLightNum, rawSideLightNum ? lit : 0);
        QCOMPARE(lit > 0, info.sideLightHave);
    }

    // The picture of a model has its keys where the layout puts them.
    void picture_data() { layout_data(); }
    // Samples each visible key 3 pixels in from its top-left and bottom-right corners (Width - 4
    // is 3 pixels in from the last column), where the cap colour must show exactly.
    void picture()
    {
        QFETCH(QString, model);
        const Model m = keyboardNamed(model);
        const QImage image(QStringLiteral(VELMARK_PICTURE_DIR "/Keyboard_%1.png").arg(model));
        QVERIFY(!image.isNull());
        QCOMPARE(image.size(), QSize(m.width, m.height));
        const QColor cap(52, 54, 60);
        for (const KeyInfo &key : visibleKeys(layoutOf(model))) {
            QCOMPARE(image.pixelColor(key.PosX + 3, key.PosY + 3), cap);
            QCOMPARE(image.pixelColor(key.PosX + key.Width - 4, key.PosY + key.Height - 4), cap);
        }
    }

    // Every legend that is a name (it starts with a capital; the arrow keys and the
    // keypad's marks are signs) stands at least 6 pixels tall on its cap (the cut-out's
    // rows): smaller, a name is a smudge.
    void pictureLegendsTall_data() { layout_data(); }
    // Legends are holes in the cap: a legend's height is the span of rows that hold a pixel more
    // than half transparent.
    void pictureLegendsTall()
    {
        QFETCH(QString, model);
        const QImage image
            = QImage(QStringLiteral(VELMARK_PICTURE_DIR "/Keyboard_%1.png").arg(model))
                  .convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!image.isNull());
        const KeyboardInfo info = layoutOf(model);
        QStringList small;
        int measured = 0;
        for (const KeyInfo &key : visibleKeys(info)) {
            static const QStringList signs = { "Up", "Down", "Left", "Right" };
            // Dropping "Num " means "Num 7" is judged as "7" and "Num /" as "/", which the next
            // test skips because it is a sign.
            const QString name = key.label.startsWith(QLatin1String("Num "))
                ? key.label.mid(4)
                : key.label;
            // Skipped: empty labels, labels starting with a sign such as "`~", the arrows, labels
            // starting with a lowercase letter, and the ISO Enter, whose L-shaped cap makes the
            // rectangle meaningless.
            if (name.isEmpty() || !name.at(0).isLetterOrNumber() || signs.contains(name)
                || (name.at(0).isLetter() && !name.at(0).isUpper())
                || (info.specialEnterKey && key.Dec == 40))
                continue;
            // Trims 2 pixels from each side so that the cap's edge pixels do not count as legend.
            const QRect face
                = QRect(key.PosX, key.PosY, key.Width, key.Height).adjusted(2, 2, -2, -2);
            int top = -1, bottom = -1;
            // A row counts once its first transparent pixel is found, and the break moves on to
            // the next row; top keeps the first such row, bottom the last, so gaps between them
            // count toward the height.
            for (int y = face.top(); y <= face.bottom(); ++y)
                for (int x = face.left(); x <= face.right(); ++x)
                    if (qAlpha(image.pixel(x, y)) < 128) {
                        if (top < 0)
                            top = y;
                        bottom = y;
                        break;
                    }
            // A key with no cut-out (a blank cap) is neither measured nor reported.
            if (top < 0)
                continue;
            ++measured;
            // Example: legend rows 10 to 14 give 5 pixels, which is reported; rows 10 to 15 give
            // 6, which passes.
            if (bottom - top + 1 < 6)
                small << QStringLiteral("%1 (%2 px)").arg(key.label).arg(bottom - top + 1);
        }
        // More than 10 measured keys keeps the check from passing on a picture that yields almost
        // none.
        QVERIFY(measured > 10);
        QVERIFY2(small.isEmpty(), qPrintable(small.join(QStringLiteral(", "))));
    }

    // Pictures of the non-keyboard models are checked for size only; they have no layout to
    // compare against.
    void mousePicture()
    {
        for (const Model &m : readModelList()) {
            if (m.type == "keyboard")
                continue;
            const QImage image(QStringLiteral(VELMARK_PICTURE_DIR "/Keyboard_%1.png").arg(m.name));
            QCOMPARE(image.size(), QSize(m.width, m.height));
        }
    }

    // The macro editor names keys after the full-size layout's key codes.
    void referenceLayout()
    {
        // The reference model must be the 104-key layout whose codes the table lists.
        const KeyboardInfo info = layoutOf(KeyLayoutFile::ReferenceModel);
        QCOMPARE(info.KeyboardIntroduction, QStringLiteral("104Key"));
        QMap<int, QString> names;
        QMap<int, int> usagesByCode;
        for (const QVector<KeyInfo> &row : info.keys) {
            for (const KeyInfo &key : row) {
                // Cells with Dec -10 stay out of both maps; onboardData shows that value as the Fn
                // cell.
                if (key.Dec == -10)
                    continue;
                // The maps are keyed by qtDec, so any keys that share a code are kept only once,
                // the last one winning; the key with usage 52 has its label replaced by the
                // table's form.
                names[key.qtDec] = key.Dec == 52 ? QStringLiteral("' \"") : key.label;
                usagesByCode[key.qtDec] = key.Dec;
            }
        }
        // Placeholder cells all share code 0, label "-" and usage 0, so they add exactly this one
        // entry.
        QMap<int, QString> expectedNames { { 0, "-" } };
        QMap<int, int> expectedUsages { { 0, 0 } };
        for (const Entry &e : kReferenceTable) {
            expectedNames.insert(e.code, QString::fromUtf8(e.name));
            expectedUsages.insert(e.code, e.usage);
        }
        QCOMPARE(names, expectedNames);
        QCOMPARE(usagesByCode, expectedUsages);
        // File order of the keys follows the table.
        QList<int> order;
        // Unlike the maps, the order list skips placeholders, so the table also fixes the
        // row-major file order of the real keys.
        for (const QVector<KeyInfo> &row : info.keys)
            for (const KeyInfo &key : row)
                if (key.isVisible() && key.Dec != -10)
                    order.append(key.qtDec);
        QList<int> expectedOrder;
        for (const Entry &e : kReferenceTable)
            expectedOrder.append(e.code);
        QCOMPARE(order, expectedOrder);
    }

    // Blue and red counts per file: the 34-key file has 11 blue and 4 red; the 61-key file 34 blue
    // and 4 red; every other file 34 blue and 8 red.
    void customLightDefaults_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("keyCount");
        QTest::addColumn<int>("blueKeys");
        QTest::addColumn<int>("redKeys");
        for (auto it = kDefaultFileKeyCount.cbegin(); it != kDefaultFileKeyCount.cend(); ++it) {
            const int count = it.value();
            QTest::newRow(qPrintable(it.key())) << it.key() << count << (count == 34 ? 11 : 34)
                                                << (count == 61 || count == 34 ? 4 : 8);
        }
    }
    void customLightDefaults()
    {
        QFETCH(QString, file);
        QFETCH(int, keyCount);
        QFETCH(int, blueKeys);
        QFETCH(int, redKeys);
        QFile xmlFile(":/images/configDir/" + file);
        QVERIFY(xmlFile.open(QIODevice::ReadOnly));
        const QByteArray bytes = xmlFile.readAll();
        // Equal counts mean that every line feed is preceded by a carriage return.
        QCOMPARE(bytes.count('\n'), bytes.count("\r\n")); // CR LF throughout

        // The layout of a model with this key count, when the model list has one.
        KeyboardInfo layout;
        bool hasLayout = false;
        // With several keyboards of the same key count, the last one listed is the one compared;
        // with none, the per-key checks below are skipped.
        for (const Model &m : keyboards()) {
            if (m.keyNum == keyCount) {
                layout = layoutOf(m.name);
                hasLayout = true;
            }
        }

        QXmlStreamReader xml(bytes);
        QVERIFY(xml.readNextStartElement());
        QCOMPARE(xml.name().toString(), QStringLiteral("customLight"));
        int scheme = 0;
        // Each customLed is one scheme, with its index equal to its position: schemes 0 and 1 are
        // "Using" with usingFlagIndex equal to the scheme, and the rest are "UnUsing" with -1.
        while (xml.readNextStartElement()) {
            QCOMPARE(xml.name().toString(), QStringLiteral("customLed"));
            const QXmlStreamAttributes a = xml.attributes();
            QCOMPARE(a.value("index").toInt(), scheme);
            QCOMPARE(a.value("name").toString(), QStringLiteral("Custom %1").arg(scheme));
            QCOMPARE(a.value("isUsing").toString(), scheme < 2 ? "Using" : "UnUsing");
            QCOMPARE(a.value("usingFlagIndex").toInt(), scheme < 2 ? scheme : -1);
            // Scheme 0 is blue; every later scheme is expected red, though from scheme 2 on the
            // count check allows no items.
            const QColor colour = scheme == 0 ? QColor(0, 0, 255) : QColor(255, 0, 0);
            QSet<int> taken;
            while (xml.readNextStartElement()) {
                const QXmlStreamAttributes item = xml.attributes();
                const int row = item.value("indexX").toInt();
                const int column = item.value("indexY").toInt();
                QVERIFY(
                    row >= 0 && row < KeyGrid::Rows && column >= 0 && column < KeyGrid::Columns);
                // KeyGrid::slot gives one number per grid cell, so a cell set twice in a scheme
                // fails.
                QVERIFY(!taken.contains(KeyGrid::slot(row, column)));
                taken.insert(KeyGrid::slot(row, column));
                QCOMPARE(QColor(item.value("colorR").toInt(), item.value("colorG").toInt(),
                             item.value("colorB").toInt()),
                    colour);
                QCOMPARE(item.value("transparentNum").toInt(), 128);
                if (hasLayout) {
                    const KeyInfo *key = layout.keyAt(row, column);
                    QVERIFY2(
                        key && key->isVisible(), qPrintable(QString("%1,%2").arg(row).arg(column)));
                    // keyCode must equal the key's usage, and codeName its label with the same
                    // quote-key form as referenceLayout.
                    QCOMPARE(item.value("keyCode").toInt(), key->Dec);
                    QCOMPARE(item.value("codeName").toString(),
                        key->Dec == 52 ? QStringLiteral("' \"") : key->label);
                }
                // Skips the item's content; the inner loop then ends at the closing customLed and
                // the outer one moves on to the next scheme.
                xml.skipCurrentElement();
            }
            QCOMPARE(taken.size(), scheme == 0 ? blueKeys : scheme == 1 ? redKeys : 0);
            ++scheme;
        }
        QVERIFY(!xml.hasError());
        // Exactly five schemes, indexes 0 to 4.
        QCOMPARE(scheme, 5);
    }

    // The onboard editor's data: a copy of the layout (same grid, positions in the view)
    // and three presets for every keyboard with onboard memory, and the per-model roles.
    void onboardData_data() { layout_data(); }
    void onboardData()
    {
        QFETCH(QString, model);
        const QString folder = ":/images/configDir/onboardDeviceConfig/";
        const KeyboardInfo main = layoutOf(model);
        const QString copyPath = folder + KeyLayoutFile::fileName(model);
        // The onboard copy of a layout and the onboardViewSize trait exist exactly for the
        // keyboards that support onboard memory.
        QCOMPARE(QFile::exists(copyPath), main.supportOnboard);
        const QJsonObject traits = ModelTraits::shipped().properties(model);
        QCOMPARE(traits.contains("onboardViewSize"), main.supportOnboard);
        if (!main.supportOnboard)
            return;

        QByteArray text;
        QVERIFY(KeyLayoutFile::readFile(copyPath, &text));
        cJSON *root = cJSON_Parse(text.constData());
        QVERIFY(root);
        for (int r = 1; r <= 6; ++r) {
            const QByteArray name = "EveryKeyInfo_Row0" + QByteArray::number(r);
            QVERIFY2(cJSON_GetArraySize(cJSON_GetObjectItem(root, name)) == 22, name);
        }
        cJSON_Delete(root);
        KeyboardInfo copy;
        QVERIFY(KeyLayoutFile::parse(text, &copy));
        const QJsonArray size = traits.value("onboardViewSize").toArray();
        // The view rectangle comes from the trait's [width, height] pair; caps of the copy must
        // fit inside it.
        const QRect view(0, 0, size.at(0).toInt(), size.at(1).toInt());
        const QSet<int> widths { 700, 580, 587, 594, 571, 549, 521, 678, 245, 145 };
        QVERIFY(widths.contains(view.width()));
        // The 678-pixel-wide view is 230 high; every other allowed width is 210 high.
        QCOMPARE(view.height(), view.width() == 678 ? 230 : 210);
        const bool dedicated = traits.value("onboardRole").toString() == "dedicatedFn1";

        // Same grid as the model's layout (the dedicated FN1 key in place of Fn); caps in
        // the view, none over another.
        QList<int> positions; // key codes in layout order, 0 for placeholders
        QList<QRect> covered;
        for (int r = 0; r < 6; ++r) {
            for (int c = 0; c < 22; ++c) {
                const KeyInfo *a = main.keyAt(r, c);
                const KeyInfo *b = copy.keyAt(r, c);
                QVERIFY(a && b);
                // In the dedicated-FN1 role, the layout's -10 cell becomes usage 251 in the copy;
                // every other cell keeps its usage.
                const int expected = dedicated && a->Dec == -10 ? 251 : a->Dec;
                QCOMPARE(b->Dec, expected);
                // The 6 by 22 grid gives 132 positions in row-major order, which the preset
                // records are later matched against one to one.
                positions << (b->isVisible() ? b->Dec : 0);
                if (!b->isVisible())
                    continue;
                const QRect area(b->PosX, b->PosY, b->Width, b->Height);
                QVERIFY2(view.contains(area), qPrintable(b->label));
                for (const QRect &other : covered)
                    QVERIFY2(!area.intersects(other), qPrintable(b->label));
                covered << area;
            }
        }
        // The placeholder code -10 and the dedicated code 251 exclude each other, depending on the
        // role.
        QCOMPARE(positions.contains(-10), !dedicated);
        QCOMPARE(positions.contains(251), dedicated);
        QVERIFY(positions.contains(41));

        // Each preset's first configuration (index 1, 2, 3) holds one record per position.
        const char *const suffixes[] = { "_DefQWERTY.xml", "_DefMac.xml", "_DefDvorak.xml" };
        // The presets QWERTY, Mac and Dvorak must open their files with configurations indexed 1,
        // 2 and 3 in that order.
        for (int i = 0; i < 3; ++i) {
            QFile preset(folder + model + suffixes[i]);
            QVERIFY2(preset.open(QIODevice::ReadOnly), suffixes[i]);
            QXmlStreamReader xml(&preset);
            QList<int> indexes;
            QList<int> codes;
            while (!xml.atEnd()) {
                if (xml.readNext() != QXmlStreamReader::StartElement)
                    continue;
                // Item codes are collected only while exactly one config has been seen, that is,
                // from the first configuration alone.
                if (xml.name() == QLatin1String("config"))
                    indexes << xml.attributes().value("index").toInt();
                else if (xml.name() == QLatin1String("item") && indexes.size() == 1)
                    codes << xml.attributes().value("keyCode").toInt();
            }
            QVERIFY(!xml.hasError());
            QCOMPARE(indexes.size(), 2);
            QCOMPARE(indexes.first(), i + 1);
            QVERIFY(indexes.last() > indexes.first());
            QCOMPARE(codes.size(), 132);
            for (int p = 0; p < 132; ++p)
                QCOMPARE(codes.at(p), positions.at(p) ? positions.at(p) : -1);
        }
    }

    // Reads modelTraits.json directly so that models missing from the model list are seen too, and
    // checks the onboard roles across all of them.
    void onboardRoles()
    {
        QSet<QString> listed;
        for (const Model &m : readModelList())
            listed.insert(m.name);
        const ModelTraits &traits = ModelTraits::shipped();
        const QJsonObject all = QJsonDocument::fromJson([] {
            QFile f(":/images/configDir/modelTraits.json");
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }()).object().value("models").toObject();
        QStringList dedicated, reduced, narrow;
        for (auto it = all.begin(); it != all.end(); ++it) {
            const QJsonObject p = it.value().toObject();
            if (p.value("onboardRole").toString() == "dedicatedFn1")
                dedicated << it.key();
            if (p.value("onboardReducedLayoutMenu").toBool())
                reduced << it.key();
            // A model without onboardViewSize gives width 0 and so falls in neither width group.
            const int width = p.value("onboardViewSize").toArray().at(0).toInt();
            if (width == 245 || width == 145)
                narrow << it.key();
            // The 145-pixel view belongs only to models outside the model list.
            if (width == 145)
                QVERIFY2(!listed.contains(it.key()), qPrintable(it.key()));
        }
        QCOMPARE(dedicated, QStringList({ "VK61" }));
        QCOMPARE(traits.properties("VK61").value("onboardViewSize").toArray().at(0).toInt(), 245);
        reduced.sort();
        narrow.sort();
        // Models with the reduced layout menu must be exactly the narrow-view ones (245 or 145
        // wide), and there are two of them.
        QCOMPARE(reduced, narrow);
        QCOMPARE(reduced.size(), 2);
        QVERIFY(layoutOf("VK84").supportOnboard && keyboardNamed("VK84").languageNum == 91);
    }

    // Models named by the per-model lists are keyboards of the model list, and the
    // lists fit their layouts. (The frame-length list names models of other lists.)
    void modelTraits()
    {
        // Checks the per-model traits of every listed keyboard against its layout.
        const ModelTraits &traits = ModelTraits::shipped();
        QSet<QString> names;
        for (const Model &m : keyboards())
            names.insert(m.name);
        int locked = 0, widths = 0, rounded = 0;
        for (const Model &m : keyboards()) {
            const KeyboardInfo info = layoutOf(m.name);
            const QList<int> keys = traits.lockedKeys(m.name);
            if (!keys.isEmpty()) {
                ++locked;
                // Only one keyboard locks keys, and they are 38, 39 and 41, each of which must
                // have a slot in that keyboard's key map.
                QCOMPARE(keys, (QList<int> { 38, 39, 41 }));
                const QMap<int, int> map = info.keyMapSlots();
                for (int dec : keys)
                    QVERIFY(map.contains(dec));
            }
            widths += traits.pictureWidth(m.name) > 0;
            // Rounded side markers need at least one lit side light drawn rounded.
            if (traits.roundedSideMarkers(m.name)) {
                ++rounded;
                QVERIFY(info.sideLightHave);
                bool any = false;
                for (const SideLightInfo &light : info.sideLights)
                    any |= light.isDrawRounded && light.validStatus == 1;
                QVERIFY(any);
            }
            QCOMPARE(traits.lightFrameLength(m.name), 9);
        }
        QCOMPARE(locked, 1);
        // Exactly two keyboards set a picture width; the check below then requires those two to be
        // 155 and 90.
        QCOMPARE(widths, 2);
        QVERIFY(rounded >= 1);
        QSet<int> cardWidths;
        for (const Model &m : keyboards())
            cardWidths.insert(traits.pictureWidth(m.name));
        QVERIFY(cardWidths.contains(155) && cardWidths.contains(90));
    }
};

QTEST_MAIN(TestLayoutData)
#include "test_layoutdata.moc"
