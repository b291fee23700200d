#include "keyboardbutcustom.h"
#include "keyboardimagepage.h"
#include "keylegend.h"

#include <QCoreApplication>
#include <QDir>
#include <QFrame>
#include <QImage>
#include <QtTest>

class TestKeyboardImagePage : public QObject
{
    Q_OBJECT

    QString m_folder;

    QImage shot(keyboardImagePage &page)
    {
        QImage image(page.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        page.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    }

private slots:
    void initTestCase()
    {
        // Photos are looked for beside the program.
        m_folder = QCoreApplication::applicationDirPath() + "/images/hidImages";
        QVERIFY(QDir().mkpath(m_folder));
        QImage green(40, 20, QImage::Format_RGB32);
        green.fill(QColor(0, 200, 0));
        QVERIFY(green.save(m_folder + "/Keyboard_TestGreen.png"));
        QImage blue(40, 20, QImage::Format_RGB32);
        blue.fill(QColor(0, 0, 200));
        QVERIFY(blue.save(m_folder + "/Keyboard_TestBlue.png"));
    }
    void cleanupTestCase()
    {
        QFile::remove(m_folder + "/Keyboard_TestGreen.png");
        QFile::remove(m_folder + "/Keyboard_TestBlue.png");
    }

    void photoFillsTheFrame()
    {
        keyboardImagePage page;
        page.resize(300, 150);
        page.setKeyboardImage("TestGreen");
        QCOMPARE(page.findChild<QFrame *>("frame")->styleSheet(),
            "QFrame#frame{border-image: url(\"" + m_folder + "/Keyboard_TestGreen.png\");}");
        page.show();
        QImage image = shot(page);
        QCOMPARE(image.pixelColor(150, 75), QColor(0, 200, 0));
        QCOMPARE(image.pixelColor(12, 12), QColor(0, 200, 0)); // inside the 10-pixel margin
        QCOMPARE(image.pixelColor(5, 75), QColor(Qt::white)); // the margin itself

        // A second model's photo replaces the first.
        page.setKeyboardImage("TestBlue", 104);
        image = shot(page);
        QCOMPARE(image.pixelColor(150, 75), QColor(0, 0, 200));
    }

    // The photo's cut-out legends show the neutral backing while the photo lies beneath the
    // keys, and what lies beneath the photo (the keys' light) while it lies over them; the
    // margin around the keyboard's body stays see-through either way.
    void cutOutLegendsShowBackingOrLight()
    {
        QImage photo(280, 130, QImage::Format_ARGB32);
        photo.fill(Qt::transparent);
        for (int y = 10; y < 120; ++y)
            for (int x = 10; x < 270; ++x)
                photo.setPixel(x, y, qRgb(52, 54, 60));
        for (int y = 50; y < 60; ++y)
            for (int x = 100; x < 120; ++x)
                photo.setPixel(x, y, qRgba(0, 0, 0, 0));
        QVERIFY(photo.save(m_folder + "/Keyboard_TestLegend.png"));
        keyboardImagePage page;
        page.resize(300, 150);
        page.setKeyboardImage("TestLegend");
        page.show();
        QVERIFY(page.hasLegendBacking());
        QImage image = shot(page);
        const QPoint legend(10 + 110, 10 + 55);
        QCOMPARE(image.pixelColor(legend), KeyLegend::neutral());
        QCOMPARE(image.pixelColor(10 + 50, 10 + 50), QColor(52, 54, 60));
        QCOMPARE(image.pixelColor(10 + 3, 10 + 3), QColor(Qt::white)); // the margin
        page.setLegendBacking(false);
        image = shot(page);
        QCOMPARE(image.pixelColor(legend), QColor(Qt::white)); // what lies beneath
        QCOMPARE(image.pixelColor(10 + 50, 10 + 50), QColor(52, 54, 60));
        QFile::remove(m_folder + "/Keyboard_TestLegend.png");
    }

    // Beneath keys editing a custom light, the cut-out legends show that light as the
    // keyboard will (dimmed, lifted, an unlit print for black); elsewhere the neutral
    // backing. A change of colour shows once the key is painted again.
    void customLightKeysColourTheirLegends()
    {
        QImage photo(280, 130, QImage::Format_ARGB32);
        photo.fill(Qt::transparent);
        for (int y = 10; y < 120; ++y)
            for (int x = 10; x < 270; ++x)
                photo.setPixel(x, y, qRgb(52, 54, 60));
        // Three legends: under a blue key, a black key and no key.
        for (int legend = 0; legend < 3; ++legend)
            for (int y = 50; y < 60; ++y)
                for (int x = 40 + legend * 80; x < 60 + legend * 80; ++x)
                    photo.setPixel(x, y, qRgba(0, 0, 0, 0));
        QVERIFY(photo.save(m_folder + "/Keyboard_TestCustom.png"));
        QWidget area;
        area.resize(300, 150);
        auto *page = new keyboardImagePage(&area);
        page->setGeometry(area.rect());
        page->setKeyboardImage("TestCustom");
        auto *keys = new QWidget(&area);
        keys->setGeometry(area.rect());
        keyboardButCustom *blue = new keyboardButCustom(keys);
        keyboardButCustom *black = new keyboardButCustom(keys);
        for (keyboardButCustom *key : { blue, black }) {
            key->setKeySize(40, 40);
            key->setCustomLightMode(true);
        }
        blue->move(10 + 30, 10 + 35);
        black->move(10 + 110, 10 + 35);
        blue->setLightColor(QColor(0, 0, 255));
        black->setLightColor(QColor(0, 0, 0));
        page->setKeyPicture(keys);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        const auto legendAt = [&](int n) {
            QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            area.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
            return image.pixelColor(10 + 50 + n * 80, 10 + 55);
        };
        QCOMPARE(legendAt(0), KeyLegend::lit(QColor(0, 0, 255)));
        QVERIFY(KeyLegend::contrast(legendAt(0), KeyLegend::cap()) >= KeyLegend::kRatio);
        QCOMPARE(legendAt(1), KeyLegend::unlit());
        QCOMPARE(legendAt(2), KeyLegend::neutral());
        blue->setLightColor(QColor(0, 0, 100));
        QCOMPARE(legendAt(0), KeyLegend::lit(QColor(0, 0, 100)));
        // Out of custom editing, the neutral backing again.
        blue->setCustomLightMode(false);
        QCOMPARE(legendAt(0), KeyLegend::neutral());
        QFile::remove(m_folder + "/Keyboard_TestCustom.png");
    }

    void missingPhotoLeavesTheFrameEmpty()
    {
        keyboardImagePage page;
        page.resize(300, 150);
        page.setKeyboardImage("NoSuchModel");
        page.show();
        const QImage image = shot(page);
        QCOMPARE(image.pixelColor(150, 75), QColor(Qt::white));
    }
};

QTEST_MAIN(TestKeyboardImagePage)
#include "test_keyboardimagepage.moc"
