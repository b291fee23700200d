#include "keyboardimagepage.h"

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
