// placeholder, filled below
#include <QtTest>
class TestUpdateFirmwareDia : public QObject { Q_OBJECT };
QTEST_MAIN(TestUpdateFirmwareDia)
#include "test_updatefirmwaredia.moc"
