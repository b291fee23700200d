// The keyboard picture's buttons and side markers as the engine's output and custom-colour
// source.
#include "keyboardbutcustom.h"
#include "keyboardlightpicture.h"
#include "lightdealmain.h"
#include "lightticker.h"
#include "sidelightbuttoncustom.h"

#include <QtTest>

class TestKeyboardLightPicture : public QObject
{
    Q_OBJECT
private slots:
    void engineDrawsOnButtonsAndReadsCustomColours()
    {
        QWidget holder;
        QList<keyboardButCustom *> keys;
        for (int r = 0; r < 6; ++r) {
            for (int c = 0; c < 22; ++c) {
                auto *key = new keyboardButCustom(&holder);
                key->setGridPos(r, c);
                keys << key;
            }
        }
        QList<sideLightButtonCustom *> side;
        for (int i = 0; i < 3; ++i) {
            side << new sideLightButtonCustom(&holder);
            side.last()->setIndexAndStatus(i, i == 1 ? 0 : 1);
        }
        KeyboardLightPicture picture;
        picture.setKeyButtons(keys);
        picture.setSideLightButtonList(side);
        QCOMPARE(picture.sideMarkerCount(), 3);
        QCOMPARE(picture.sideMarkerValidStatus(1), 0);
        QCOMPARE(picture.sideMarkerValidStatus(2), 1);
        QCOMPARE(picture.sideMarkerValidStatus(7), 0);

        ManualLightTickerFactory tickers;
        lightDealMain engine(nullptr, &tickers);
        engine.setLightPicture(&picture);
        engine.setHasSideLight(true);
        engine.setKeyboardLightConfig([] {
            colorInfoData c;
            c.ledType = 0;
            c.ledModeG = 255;
            return c;
        }());
        colorInfoData sideRed;
        sideRed.ledModeR = 255;
        engine.setSideLightConfig(sideRed);
        QCOMPARE(side.at(2)->getLightColor(), QColor(255, 0, 0, 0));
        tickers.ticker("key")->fire();
        tickers.ticker("side")->fire();
        tickers.ticker("mirror")->fire();
        QCOMPARE(side.at(2)->getLightColor(), QColor(255, 0, 0, 250));
        keyboardButCustom *key = keys.at(3 * 22 + 4);
        QCOMPARE(key->getLightColor(), QColor(0, 255, 0, 180));

        key->setLightColor(QColor(9, 8, 7));
        const QList<KeyGridColor> colors = KeyboardLightPicture::gridColors({ key });
        QCOMPARE(colors.size(), 1);
        QCOMPARE(colors.first().row, 3);
        QCOMPARE(colors.first().column, 4);
        engine.setCustomLightColors(colors);
        tickers.ticker("key")->fire();
        QCOMPARE(engine.keyColor(3, 4), QColor(9, 8, 7, 180));
    }
};

QTEST_MAIN(TestKeyboardLightPicture)
#include "test_keyboardlightpicture.moc"
