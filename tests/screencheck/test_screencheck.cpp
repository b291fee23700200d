// The screen checks themselves: contrast arithmetic, what the text walk measures, and the
// style sheet warnings it collects.
#include "screencheck.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

using namespace screencheck;

class TestScreenCheck : public QObject
{
    Q_OBJECT

    // A white window with one child per row, shown.
    struct Window
    {
        QWidget top;
        QVBoxLayout *layout;
        Window()
        {
            top.setObjectName("top");
            top.setStyleSheet("QWidget#top{background-color:rgb(255,255,255);}");
            top.setAttribute(Qt::WA_StyledBackground);
            layout = new QVBoxLayout(&top);
            top.resize(320, 260);
        }
        void show()
        {
            top.show();
            QVERIFY(QTest::qWaitForWindowExposed(&top));
        }
        QList<PaintedText> texts(const QString &text)
        {
            QList<PaintedText> out;
            for (const PaintedText &t : measureTexts(&top))
                if (t.text == text)
                    out << t;
            return out;
        }
    };

private slots:
    void ratios_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("either order") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("same") << QColor(140, 140, 140) << QColor(140, 140, 140) << 1.0;
        QTest::newRow("#767676 on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
        QTest::newRow("light grey on white") << QColor(140, 140, 140) << QColor(Qt::white) << 3.36;
    }
    void ratios()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        QVERIFY2(qAbs(contrastRatio(a, b) - ratio) < 0.01,
            qPrintable(QString::number(contrastRatio(a, b))));
    }

    void largeText_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<bool>("large");
        auto font = [](double points, bool bold, int pixels = -1) {
            QFont f("DejaVu Sans");
            if (pixels > 0)
                f.setPixelSize(pixels);
            else
                f.setPointSizeF(points);
            f.setBold(bold);
            return f;
        };
        QTest::newRow("12 pt") << font(12, false) << false;
        QTest::newRow("17.5 pt") << font(17.5, false) << false;
        QTest::newRow("18 pt") << font(18, false) << true;
        QTest::newRow("14 pt bold") << font(14, true) << true;
        QTest::newRow("13 pt bold") << font(13, true) << false;
        QTest::newRow("24 px") << font(0, false, 24) << true;
        QTest::newRow("20 px") << font(0, false, 20) << false;
    }
    void largeText()
    {
        QFETCH(QFont, font);
        QFETCH(bool, large);
        QCOMPARE(isLargeText(font), large);
        QCOMPARE(neededRatio(font), large ? 3.0 : 4.5);
    }

    // Each text is measured in its own colour against what the window shows beneath it.
    void measuresWhatIsDrawn()
    {
        Window w;
        auto *weak = new QLabel("Weak");
        weak->setStyleSheet("color: rgb(170,170,170);");
        auto *strong = new QLabel("Strong");
        strong->setStyleSheet("color: rgb(20,20,20);");
        auto *frame = new QFrame;
        frame->setStyleSheet("QFrame{background-color: rgb(30,30,120);}");
        auto *inFrame = new QLabel("Inside", frame);
        inFrame->setStyleSheet("color: rgb(255,255,255); background: transparent;");
        (new QVBoxLayout(frame))->addWidget(inFrame);
        auto *disabled = new QLabel("Disabled");
        disabled->setStyleSheet("color: rgb(230,230,230);");
        disabled->setEnabled(false);
        auto *hiddenLabel = new QLabel("Hidden");
        hiddenLabel->setStyleSheet("color: rgb(250,250,250);");
        auto *halfClear = new QLabel("Half");
        halfClear->setStyleSheet("color: rgba(0,0,0,40);");
        for (QWidget *c : { (QWidget *)weak, (QWidget *)strong, (QWidget *)frame,
                 (QWidget *)disabled, (QWidget *)hiddenLabel, (QWidget *)halfClear })
            w.layout->addWidget(c);
        w.show();
        hiddenLabel->hide();

        const QList<PaintedText> weakTexts = w.texts("Weak");
        QCOMPARE(weakTexts.size(), 1);
        QCOMPARE(weakTexts.at(0).shown, QColor(170, 170, 170));
        QCOMPARE(weakTexts.at(0).background, QColor(255, 255, 255));
        QVERIFY(weakTexts.at(0).ratio < 4.5);
        // The rectangle lies where the label is in the window.
        const QRect label(weak->mapTo(&w.top, QPoint()), weak->size());
        QVERIFY2(label.adjusted(-1, -1, 1, 1).contains(weakTexts.at(0).rect.toAlignedRect()),
            qPrintable(weakTexts.at(0).describe()));
        QVERIFY(weakTexts.at(0).widget.endsWith("QLabel"));

        QCOMPARE(w.texts("Strong").size(), 1);
        QVERIFY(w.texts("Strong").at(0).ratio > 15);
        QCOMPARE(w.texts("Inside").size(), 1);
        QCOMPARE(w.texts("Inside").at(0).background, QColor(30, 30, 120));
        QVERIFY(w.texts("Inside").at(0).ratio > 10);
        QVERIFY(w.texts("Disabled").isEmpty());
        QVERIFY(w.texts("Hidden").isEmpty());
        // A translucent pen counts as blended over the background.
        QCOMPARE(w.texts("Half").size(), 1);
        QVERIFY(w.texts("Half").at(0).ratio < 2);

        QStringList low;
        for (const PaintedText &t : lowContrastTexts(&w.top))
            low << t.text;
        QCOMPARE(low, QStringList({ "Weak", "Half" }));
    }

    // A field's selected text stands on the selection: only its unselected text is measured.
    void selectedTextIsLeftToTheSelection()
    {
        Window w;
        auto *field = new QLineEdit("Named");
        field->setStyleSheet("QLineEdit{color:rgb(20,20,20);background-color:rgb(255,255,255);"
                             "selection-background-color:rgb(20,20,20);"
                             "selection-color:rgb(255,255,255);}");
        w.layout->addWidget(field);
        w.show();
        field->setSelection(0, 2);
        const QList<PaintedText> texts = w.texts("Named");
        QVERIFY(!texts.isEmpty());
        for (const PaintedText &t : texts)
            QCOMPARE(t.shown, QColor(20, 20, 20));
        QVERIFY(lowContrastTexts(&w.top).isEmpty());
    }

    // A four-value rgb() is reported, in the state whose rule holds it too.
    void cssWarnings_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<bool>("warns");
        QTest::newRow("rgba") << "QPushButton{color: rgba(10,20,30,130);}" << false;
        QTest::newRow("rgb with alpha")
            << "QPushButton{background-color: rgb(10,20,30,130);}" << true;
        QTest::newRow("rgb with alpha on hover")
            << "QPushButton:hover{background-color: rgb(10,20,30,130);}" << true;
        QTest::newRow("not a sheet") << "QPushButton{color: rgb(10,20,30);" << true;
    }
    void cssWarnings()
    {
        QFETCH(QString, sheet);
        QFETCH(bool, warns);
        CssWarnings warnings;
        QWidget top;
        auto *hidden = new QPushButton("x", &top);
        hidden->hide();
        hidden->setStyleSheet(sheet);
        paintEveryState(&top);
        const QStringList got = warnings.take();
        QVERIFY2(got.isEmpty() != warns, qPrintable(got.join('\n')));
    }
};

QTEST_MAIN(TestScreenCheck)
#include "test_screencheck.moc"
