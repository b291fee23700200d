// The legends of the soft and the onboard keyboard, measured on the pixels each cap paints:
// every legend keeps room from its cap's edge, each keyboard in one type, a key named alike
// on both; and each keyboard's caps stand on a darker plate, apart from it at 3:1.
#include "ddatamanager.h"
#include "donboardpage.h"
#include "dsoftkeyboardpage.h"
#include "keylegend.h"
#include "softkeyboardbutcustom.h"
#include "widgetstyles.h"

#include <QFrame>
#include <QtTest>

namespace {

void registerModels()
{
    QMap<QString, HidListInfo> models;
    const QList<QPair<QString, int>> ids = { { "VK108", 31 }, { "ISO91", 91 } };
    for (const auto &id : ids) {
        HidListInfo info;
        qstrncpy(info.hidName, id.first.toUtf8().constData(), sizeof info.hidName);
        info.LanguageNum = id.second;
        models.insert(id.first, info);
    }
    DDataManager::getInstance()->setHidInfoMap(models);
}

// The columns and rows of the cap's picture that hold legend pixels: those that stand apart
// from the face (the colour at the cap's centre line's ends, inside its rounded corners).
QRect inkOnPixels(SoftKeyboardButCustom *cap)
{
    const QImage image = cap->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QColor face = image.pixelColor(image.width() / 2, 1);
    QRect ink;
    // Rows and columns clear of the 3 px rounded corners, where the plate shows.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool corner
                = (x < 3 || x >= image.width() - 3) && (y < 3 || y >= image.height() - 3);
            if (corner)
                continue;
            const QColor pixel = image.pixelColor(x, y);
            if (KeyLegend::contrast(pixel, face) >= 1.15)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

QString describe(SoftKeyboardButCustom *cap, const QRect &ink)
{
    return QStringLiteral("%1 (%2) on a %3x%4 cap: ink %5,%6 %7x%8")
        .arg(cap->labelLines().join(QLatin1Char('|')), cap->getKeyCharacter())
        .arg(cap->width())
        .arg(cap->height())
        .arg(ink.x())
        .arg(ink.y())
        .arg(ink.width())
        .arg(ink.height());
}

// Every visible cap's legend at least 2 px from each edge, measured on its pixels; every
// cap in one type.
void checkKeyboard(const QList<SoftKeyboardButCustom *> &caps)
{
    int measured = 0;
    int least = 1000; // the least room any legend keeps, for the log
    const SoftKeyboardButCustom::LabelType type = caps.first()->labelType();
    for (SoftKeyboardButCustom *cap : caps) {
        if (!cap->isVisible() || cap->width() <= 0)
            continue;
        QVERIFY2(cap->labelType() == type, qPrintable(cap->getKeyCharacter()));
        QVERIFY2(cap->labelFont().pointSizeF() >= 6.0, qPrintable(cap->getKeyCharacter()));
        if (cap->labelLines().join(QString()).trimmed().isEmpty())
            continue;
        const QRect ink = inkOnPixels(cap);
        QVERIFY2(!ink.isEmpty(), qPrintable(describe(cap, ink)));
        const QRect room = cap->rect().adjusted(2, 2, -2, -2);
        QVERIFY2(room.contains(ink), qPrintable(describe(cap, ink)));
        least = qMin(least,
            qMin(qMin(ink.left(), cap->width() - 1 - ink.right()),
                qMin(ink.top(), cap->height() - 1 - ink.bottom())));
        // What the cap reports to the screen checks is where it draws.
        QVERIFY2(cap->labelInkRect().adjusted(-1, -1, 1, 1).contains(ink),
            qPrintable(describe(cap, ink)));
        ++measured;
    }
    QVERIFY(measured > 40);
    qInfo("%d legends in %s %s %.1f pt, at least %d px from their caps' edges", measured,
        qPrintable(type.family), type.bold ? "bold" : "regular", type.pointSize, least);
}

} // namespace

class TestKeyCapRoom : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { registerModels(); }
    void cleanupTestCase() { DDataManager::getInstance()->loadThemeConfig(0); }

    void softKeyboardLegendsKeepTheirRoom_data()
    {
        QTest::addColumn<QString>("model");
        QTest::newRow("US layout") << "VK108";
        QTest::newRow("ISO layout") << "ISO91";
    }
    void softKeyboardLegendsKeepTheirRoom()
    {
        QFETCH(QString, model);
        DSoftKeyboardPage page;
        page.loadSoftKeyboardInfo(model);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        checkKeyboard(page.getKeyButtonMap().values());
    }

    void onboardLegendsKeepTheirRoom()
    {
        DOnboardPage view;
        view.setModel("VK108");
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        checkKeyboard(view.getKeyButtonList());
        // The keys' own names, as the onboard editor shows them on an empty layer.
        DSoftKeyboardPage soft;
        soft.loadSoftKeyboardInfo("VK108");
        view.clearKeyContents();
        view.setKeyNames(soft.getKeyNameMap());
        checkKeyboard(view.getKeyButtonList());
    }

    // A key is named alike on the two keyboards the onboard editor shows one above the
    // other ("Home" above "Hom." read as two keys).
    void bothKeyboardsNameTheKeysAlike()
    {
        DOnboardPage view;
        view.setModel("VK108");
        DSoftKeyboardPage soft;
        soft.loadSoftKeyboardInfo("VK108");
        // As the onboard editor shows an empty layer: the keys' own names.
        view.clearKeyContents();
        view.setKeyNames(soft.getKeyNameMap());
        const QMap<int, SoftKeyboardButCustom *> onboard = view.getKeyButtonMap();
        int compared = 0;
        for (SoftKeyboardButCustom *cap : soft.getKeyButtonMap()) {
            SoftKeyboardButCustom *other = onboard.value(cap->getKeyDec());
            // Keys of one width on both (the wide keys differ in shape between the two).
            if (!other || cap->getKeyWidth() > 30 || other->getKeyWidth() > 30)
                continue;
            QVERIFY2(cap->labelLines() == other->labelLines(),
                qPrintable(QStringLiteral("%1: %2 / %3")
                               .arg(cap->getKeyCharacter(), cap->labelLines().join("|"),
                                   other->labelLines().join("|"))));
            ++compared;
        }
        QVERIFY(compared > 40);
        for (int usage : { 74, 75, 78, 83 })
            QVERIFY(soft.getKeyButtonMap().contains(usage) && onboard.contains(usage));
    }

    // The plate beneath the caps is darker than they are, at 3:1 from them, in every theme,
    // on the pixels of both keyboards.
    void capsStandOnADarkerPlate_data()
    {
        QTest::addColumn<int>("theme");
        for (int theme = 0; theme <= 4; ++theme)
            QTest::newRow(qPrintable(QStringLiteral("theme %1").arg(theme))) << theme;
    }
    void capsStandOnADarkerPlate()
    {
        QFETCH(int, theme);
        DDataManager::getInstance()->loadThemeConfig(theme);
        DOnboardPage view;
        view.setModel("VK108");
        view.applyTheme();
        DSoftKeyboardPage soft;
        soft.loadSoftKeyboardInfo("VK108");
        soft.applyTheme();
        struct Keyboard
        {
            QWidget *widget;
            SoftKeyboardButCustom *cap;
        } keyboards[] = { { &view, view.getKeyButtonMap().value(4) },
            { &soft, soft.getKeyButtonMap().value(4) } };
        for (const Keyboard &keyboard : keyboards) {
            keyboard.widget->show();
            QVERIFY(QTest::qWaitForWindowExposed(keyboard.widget));
            QVERIFY(keyboard.cap);
            const QImage shot = keyboard.widget->grab().toImage();
            const QRect cap = keyboard.cap->geometry();
            const QColor face = shot.pixelColor(cap.left() + cap.width() / 2, cap.top() + 1);
            // The plate in the gap just left of the cap.
            const QColor plate = shot.pixelColor(cap.left() - 2, cap.center().y());
            const double ratio = KeyLegend::contrast(face, plate);
            qInfo("%s: keys %s on plate %s, %.2f:1", keyboard.widget->metaObject()->className(),
                qPrintable(face.name()), qPrintable(plate.name()), ratio);
            QVERIFY2(KeyLegend::luminance(plate) < KeyLegend::luminance(face) && ratio >= 3.0,
                qPrintable(
                    QStringLiteral("%1: face %2 on plate %3, %4:1")
                        .arg(keyboard.widget->metaObject()->className(), face.name(), plate.name())
                        .arg(ratio, 0, 'f', 2)));
        }
    }
};

QTEST_MAIN(TestKeyCapRoom)
#include "test_keycaproom.moc"
