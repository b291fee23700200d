// The screen checks themselves: contrast arithmetic, what the text walk measures, and the
// style sheet warnings it collects.
#include "painteditems.h"
#include "screencheck.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

using namespace screencheck;

// Paints its text centred, whatever its width, as a key of a picture does.
class CentredText : public QWidget
{
public:
    // Keeps the text to paint; the widget's width is left to whoever lays it out, so a width
    // narrower than the text is allowed and is what the tests use to push glyphs past both edges.
    explicit CentredText(const QString &text)
        : m_text(text)
    {
        // A fixed height of 30 leaves room for the baseline at y 20 used in paintEvent; only the
        // width varies between test rows.
        setFixedHeight(30);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        // The x of the first glyph is half the spare width, which goes negative when the text is
        // wider than the widget: a 30 px widget and a 60 px text give x = (30 - 60) / 2 = -15, so
        // 15 px hang out on each side, as the "painted past the edge" row needs.
        const int width = p.fontMetrics().horizontalAdvance(m_text);
        p.drawText(QPoint((this->width() - width) / 2, 20), m_text);
    }

private:
    QString m_text;
};

// Paints one item of its own and reports it, as the program's self-painting widgets do: a
// text or legend in its font and colour, or an icon as a filled square; a legend on a face
// filling the widget.
class PaintsItself : public QWidget, public PaintedItemSource
{
public:
    // The one item both reported by paintedItems and drawn by paintEvent; a test fills it in
    // before showing the widget so the report and the pixels describe the same thing.
    PaintedItem item;
    // Pen colour for a text or legend, fill colour for an icon square.
    QColor ink;
    // Optional fill behind the item; left as a default QColor it is invalid, no fill is made and
    // the window's own background shows through.
    QColor face;

    // Builds a one-element list from the field on each call, so a change to item after the widget
    // is shown, as coverageCounts makes to its rectangle, is what the next report describes.
    QList<PaintedItem> paintedItems() const override { return { item }; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        // Only a valid face is painted over the whole widget; a legend row sets one so it stands
        // on its own face, a text row does not.
        if (face.isValid())
            p.fillRect(rect(), face);
        // An icon is drawn as a plain square of ink over its rectangle, with no font or text, and
        // painting stops there.
        if (item.kind == PaintedItem::Icon) {
            p.fillRect(item.rect, ink);
            return;
        }
        p.setFont(item.font);
        p.setPen(ink);
        // Draws the shortened string when one is set and the full text otherwise, so a row can
        // paint an elided string while the item still reports the whole text.
        p.drawText(item.rect, Qt::AlignLeft | Qt::AlignVCenter,
            item.shown.isEmpty() ? item.text : item.shown);
    }
};

// A key of a keyboard picture: a tool button with its name that reports its legend.
class KeyCap : public QToolButton, public PaintedItemSource
{
public:
    // Reports one legend made from the button's own text and font, over its rectangle inset by 4
    // px on every side: a 240 x 40 key gives a legend rectangle at (4, 4) of 232 x 32.
    QList<PaintedItem> paintedItems() const override
    {
        PaintedItem legend;
        // Marked as a legend rather than a text, which the "key of a picture" row of
        // clickableBoxes expects to keep the key from being offered as a button box.
        legend.kind = PaintedItem::Legend;
        legend.text = text();
        legend.rect = rect().adjusted(4, 4, -4, -4);
        legend.font = font();
        return { legend };
    }
};

// A list row that tells its selection by a property, as the program's custom rows do: a
// name on a fill, and, selected, another fill and optionally a bar at its left edge.
class ListRow : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool selected READ isSelected)
public:
    // Name, selection state, fill and bar are fixed at construction; the state is exposed only
    // through the read-only selected property declared above.
    ListRow(const QString &name, bool selected, const QColor &fill, const QColor &bar)
        : m_name(name)
        , m_selected(selected)
        , m_fill(fill)
        , m_bar(bar)
    {
        // Every row has the same 220 x 45 size, so neighbours in a list differ only in fill and
        // bar.
        setFixedSize(220, 45);
    }
    // READ accessor of the selected property; there is no WRITE, so the state cannot be changed
    // after construction.
    bool isSelected() const { return m_selected; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), m_fill);
        // An invalid bar colour draws nothing; a valid one fills a strip 4 px wide down the full
        // height at the left edge.
        if (m_bar.isValid())
            p.fillRect(QRect(0, 0, 4, height()), m_bar);
        // The name is white on every row, selected or not, so only the fill and the bar can set
        // the selected row apart.
        p.setPen(QColor(255, 255, 255));
        // The 16 px left inset keeps the name clear of the 4 px bar.
        p.drawText(rect().adjusted(16, 0, 0, 0), Qt::AlignVCenter, m_name);
    }

private:
    QString m_name;
    bool m_selected;
    QColor m_fill;
    QColor m_bar;
};

// A toast: a rounded pill in a fill of some opacity with its text, over what lies beneath.
class Toast : public QWidget
{
    Q_OBJECT
public:
    // Alpha runs from 0 to 255 and sets how much of the pill's fill covers what lies beneath; the
    // size is a fixed 180 x 40.
    explicit Toast(int alpha, QWidget *parent)
        : QWidget(parent)
        , m_alpha(alpha)
    {
        resize(180, 40);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        // At alpha 255 the dark fill hides what is beneath; at 200, 55/255 of the underlying
        // pixels still blend through, which the toasts test expects to be reported.
        p.setBrush(QColor(25, 25, 25, m_alpha));
        // A corner radius of 20 on a 40 px tall rectangle turns both ends into half circles,
        // giving the pill shape.
        p.drawRoundedRect(rect(), 20, 20);
        p.setPen(QColor(255, 49, 53));
        // The text colour does not depend on the alpha; only the fill beneath it is see-through.
        p.drawText(rect(), Qt::AlignCenter, QStringLiteral("Macro added"));
    }

private:
    int m_alpha;
};

// A pop-up bubble made of a dialog: a rounded shape on a see-through window, in a fill and
// an optional edge of its own.
class Bubble : public QDialog
{
public:
    // A frameless tool dialog with a translucent background, so the pixels outside the rounded
    // shape stay empty and the window behind shows there.
    Bubble(const QColor &fill, const QColor &edge, QWidget *parent)
        : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint)
        , m_fill(fill)
        , m_edge(edge)
    {
        // Without this attribute the dialog would paint its opaque rectangle behind the rounded
        // shape and its corners would not show the window behind.
        setAttribute(Qt::WA_TranslucentBackground);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The edge is a 2 px pen only when a valid edge colour was given; otherwise the shape is
        // the fill alone.
        p.setPen(m_edge.isValid() ? QPen(m_edge, 2) : QPen(Qt::NoPen));
        p.setBrush(m_fill);
        // Insetting by 4 px keeps the 2 px pen, half of which falls outside the path, inside the
        // window; corners are rounded by 10.
        p.drawRoundedRect(QRectF(rect()).adjusted(4, 4, -4, -4), 10, 10);
    }

private:
    QColor m_fill;
    QColor m_edge;
};

// Each private slot is a QtTest function, and each slot named with "_data" supplies the rows its
// partner fetches with QFETCH; every test builds its own widgets and lets them go at the end of
// the slot.
class TestScreenCheck : public QObject
{
    Q_OBJECT

    // A white window with one child per row, shown.
    struct Window
    {
        // The window under test; the children added through layout become its children and are
        // deleted with it when the Window goes out of scope.
        QWidget top;
        // Parented to top at construction, so the window owns it.
        QVBoxLayout *layout;
        Window()
        {
            top.setObjectName("top");
            // The selector names top alone, so the white fill does not cascade to descendants that
            // have no sheet of their own.
            top.setStyleSheet("QWidget#top{background-color:rgb(255,255,255);}");
            // A plain QWidget paints its style sheet background only with this attribute; without
            // it the window would not be the white the tests compare against.
            top.setAttribute(Qt::WA_StyledBackground);
            layout = new QVBoxLayout(&top);
            // Default size; toastsOverText enlarges it to 320 x 300 to leave room below the
            // labels.
            top.resize(320, 260);
        }
        void show()
        {
            // The measures read what was painted, so the window has to be shown and exposed first.
            top.show();
            QVERIFY(QTest::qWaitForWindowExposed(&top));
        }
        // Keeps only the measured texts equal to the given string, so a test can count how often
        // one widget's text was measured, zero when it was skipped.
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
        // Black and white are the extremes: with luminances 1 and 0 the ratio is (1 + 0.05) / (0 +
        // 0.05) = 21.
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        // The same pair in the other order expects the same 21, so the lighter colour goes on top
        // of the fraction whichever argument it comes in.
        QTest::newRow("either order") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        // Identical colours give (L + 0.05) / (L + 0.05) = 1, the lowest ratio there is.
        QTest::newRow("same") << QColor(140, 140, 140) << QColor(140, 140, 140) << 1.0;
        QTest::newRow("#767676 on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
        // Worked: 140 / 255 = 0.549, linearised ((0.549 + 0.055) / 1.055)^2.4 = 0.262, so the
        // ratio is 1.05 / 0.312 = 3.36.
        QTest::newRow("light grey on white") << QColor(140, 140, 140) << QColor(Qt::white) << 3.36;
    }
    void ratios()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        // The 0.01 tolerance absorbs the rounding of the expected values to two decimals; on
        // failure the message prints the ratio actually computed.
        QVERIFY2(qAbs(contrastRatio(a, b) - ratio) < 0.01,
            qPrintable(QString::number(contrastRatio(a, b))));
    }

    void largeText_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<bool>("large");
        // Sets the size in pixels when pixels is positive and in points otherwise, so the same
        // helper builds both kinds of rows.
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
        // 17.5 pt plain just misses the 18 pt threshold that the next row meets.
        QTest::newRow("17.5 pt") << font(17.5, false) << false;
        QTest::newRow("18 pt") << font(18, false) << true;
        // Bold lowers the threshold to 14 pt; 13 pt bold below it stays normal text.
        QTest::newRow("14 pt bold") << font(14, true) << true;
        QTest::newRow("13 pt bold") << font(13, true) << false;
        // Pixel-sized fonts are expected to be judged by their size too: at 96 px per inch, 24 px
        // is 18 pt and counts as large, 20 px is 15 pt and does not.
        QTest::newRow("24 px") << font(0, false, 24) << true;
        QTest::newRow("20 px") << font(0, false, 20) << false;
    }
    void largeText()
    {
        QFETCH(QFont, font);
        QFETCH(bool, large);
        QCOMPARE(isLargeText(font), large);
        // The needed ratio follows the size class: 3.0 for large text and 4.5 for normal text.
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
        // The frame's rule fills it navy, and the label inside has a transparent background, so
        // "Inside" is expected to be measured against the frame's colour and not the white window.
        frame->setStyleSheet("QFrame{background-color: rgb(30,30,120);}");
        auto *inFrame = new QLabel("Inside", frame);
        inFrame->setStyleSheet("color: rgb(255,255,255); background: transparent;");
        (new QVBoxLayout(frame))->addWidget(inFrame);
        auto *disabled = new QLabel("Disabled");
        disabled->setStyleSheet("color: rgb(230,230,230);");
        // A disabled label is expected to be left out of the measure entirely, even in a colour
        // that would fail.
        disabled->setEnabled(false);
        auto *hiddenLabel = new QLabel("Hidden");
        // This label is hidden only after the window is shown, so it was laid out and painted once
        // before; it is still expected to be absent.
        hiddenLabel->setStyleSheet("color: rgb(250,250,250);");
        auto *halfClear = new QLabel("Half");
        // Black at alpha 40 over white blends to 255 - 40 = 215 in each channel, which is why the
        // row expects a ratio below 2.
        halfClear->setStyleSheet("color: rgba(0,0,0,40);");
        // Busy with what it started (the pointer shows the wait): dimmed to 3.5:1, it reads;
        // at 2.3:1 it does not.
        auto *busy = new QPushButton("Busy");
        busy->setStyleSheet("QPushButton{color: rgb(128,128,128); background: transparent;"
                            "border: none;}");
        // A busy pointer marks the button as waiting; the test expects its text to need only 3:1,
        // so 128 grey passes at between 3 and 4.5 while the 160 grey of the next button fails even
        // that.
        busy->setCursor(Qt::BusyCursor);
        auto *faintBusy = new QPushButton("Faint");
        faintBusy->setStyleSheet("QPushButton{color: rgb(160,160,160); background: transparent;"
                                 "border: none;}");
        faintBusy->setCursor(Qt::WaitCursor);
        // The layout reparents each child to the window, in this order, which is the order the
        // low-contrast list at the end is expected to follow.
        for (QWidget *c : { (QWidget *)weak, (QWidget *)strong, (QWidget *)frame,
                 (QWidget *)disabled, (QWidget *)hiddenLabel, (QWidget *)halfClear, (QWidget *)busy,
                 (QWidget *)faintBusy })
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
        // One pixel of slack on each side allows for the measured rectangle being rounded out from
        // fractional coordinates.
        QVERIFY2(label.adjusted(-1, -1, 1, 1).contains(weakTexts.at(0).rect.toAlignedRect()),
            qPrintable(weakTexts.at(0).describe()));
        // The reported widget path is expected to end with the class name of the label, as it has
        // no object name.
        QVERIFY(weakTexts.at(0).widget.endsWith("QLabel"));

        QCOMPARE(w.texts("Strong").size(), 1);
        // Near-black rgb(20,20,20) on white is expected above 15:1.
        QVERIFY(w.texts("Strong").at(0).ratio > 15);
        QCOMPARE(w.texts("Inside").size(), 1);
        QCOMPARE(w.texts("Inside").at(0).background, QColor(30, 30, 120));
        QVERIFY(w.texts("Inside").at(0).ratio > 10);
        QVERIFY(w.texts("Disabled").isEmpty());
        QVERIFY(w.texts("Hidden").isEmpty());
        // A translucent pen counts as blended over the background.
        QCOMPARE(w.texts("Half").size(), 1);
        // The blended 215 grey on white is well under 2:1.
        QVERIFY(w.texts("Half").at(0).ratio < 2);

        QCOMPARE(w.texts("Busy").size(), 1);
        // The busy button's text keeps its normal size, yet it is expected to need 3:1 rather than
        // 4.5:1.
        QCOMPARE(w.texts("Busy").at(0).needed, 3.0);
        QVERIFY(w.texts("Busy").at(0).ratio > 3 && w.texts("Busy").at(0).ratio < 4.5);

        QStringList low;
        for (const PaintedText &t : lowContrastTexts(&w.top))
            low << t.text;
        // Only the three failing texts, in layout order: Strong and Inside pass, Busy passes its
        // lowered 3:1, and Disabled and Hidden were never measured.
        QCOMPARE(low, QStringList({ "Weak", "Half", "Faint" }));
    }

    // A field's selected text stands on the selection: only its unselected text is measured.
    void selectedTextIsLeftToTheSelection()
    {
        Window w;
        auto *field = new QLineEdit("Named");
        // The selected part is white on near-black, a different pair from the rest; the test
        // expects every measured run to carry the unselected colour rgb(20,20,20).
        field->setStyleSheet("QLineEdit{color:rgb(20,20,20);background-color:rgb(255,255,255);"
                             "selection-background-color:rgb(20,20,20);"
                             "selection-color:rgb(255,255,255);}");
        w.layout->addWidget(field);
        w.show();
        // Selects "Na" after the window is shown, so the field repaints with part of its text on
        // the selection.
        field->setSelection(0, 2);
        const QList<PaintedText> texts = w.texts("Named");
        QVERIFY(!texts.isEmpty());
        for (const PaintedText &t : texts)
            QCOMPARE(t.shown, QColor(20, 20, 20));
        // With only the unselected text measured, near-black on white leaves nothing below its
        // needed ratio.
        QVERIFY(lowContrastTexts(&w.top).isEmpty());
    }

    // Each kind of widget whose text does not fit is reported once, with why, and so is a
    // text that fits its widget where an ancestor hides part of it; what fits, what is
    // hidden, what scrolls its text and what a scroll area scrolls out of view are not.
    void cutTexts_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("why"); // empty: not cut
        const QString longText = QStringLiteral("Programm ausw\u00e4hlen");
        QTest::newRow("label fits") << "label"
                                    << "Abbrechen" << 200 << "";
        QTest::newRow("label too narrow") << "label" << longText << 40 << "wider than its room";
        // The width of 0 here is replaced in cutTexts by the text's width plus 10, less than the
        // 24 px the two 12 px margins take.
        QTest::newRow("label with margins") << "label-margin"
                                            << "Abbrechen" << 0 << "wider than its room";
        QTest::newRow("wrapped label too short")
            << "label-wrap"
            << "Abbrechen Abbrechen Abbrechen Abbrechen" << 150 << "taller than its room";
        QTest::newRow("rich label too narrow")
            << "label"
            << "<b>Aktualisieren</b> jetzt" << 50 << "wider than its room";
        QTest::newRow("button fits") << "button"
                                     << "Abbrechen" << 200 << "";
        QTest::newRow("button cut on both sides")
            << "button" << longText << 50 << "wider than its room";
        // Replaced in cutTexts by the text's width plus 20, while the padding takes 40 px and the
        // border 2 more.
        QTest::newRow("button padding eats the room") << "button-padding"
                                                      << "Abbrechen" << 0 << "wider than its room";
        QTest::newRow("check box too narrow")
            << "checkbox"
            << "Mouse left side key-Back" << 70 << "wider than its room";
        QTest::newRow("radio button too narrow")
            << "radio"
            << "Mouse left side key-Go" << 70 << "wider than its room";
        QTest::newRow("radio button fits") << "radio"
                                           << "Go" << 200 << "";
        QTest::newRow("tab elided") << "tab"
                                    << "Aktualisieren und Neustart" << 60 << "elided";
        QTest::newRow("tab fits") << "tab"
                                  << "Go" << 200 << "";
        // A 30 px CentredText with a longer text paints glyphs outside its own rectangle on both
        // sides.
        QTest::newRow("painted past the edge") << "painted"
                                               << "Win/Command" << 30 << "past the edge";
        QTest::newRow("painted inside") << "painted"
                                        << "Win" << 60 << "";
        // A button whose own text fits, inside something narrower than the button.
        QTest::newRow("button clipped by a narrow frame")
            << "framed"
            << "Abbrechen" << 50 << "clipped by QFrame#column";
        QTest::newRow("button inside a wide frame") << "framed"
                                                    << "Abbrechen" << 200 << "";
        // The button straddles the viewport's right edge, but the area can scroll it into view, so
        // no cut is expected.
        QTest::newRow("button at a scrolling edge") << "scrolled"
                                                    << "Abbrechen" << 120 << "";
        // At x 300 on a 400 px page the button lies wholly outside the 120 px area and is expected
        // not to be reported.
        QTest::newRow("button scrolled out of view") << "scrolled-away"
                                                     << "Abbrechen" << 120 << "";
        QTest::newRow("button at an edge that does not scroll")
            << "scroll-fixed"
            << "Abbrechen" << 120 << "clipped by QWidget#qt_scrollarea_viewport";
        // A line edit scrolls its text within itself, so a 30 px field is not expected to count as
        // cut.
        QTest::newRow("field scrolls its text") << "field" << longText << 30 << "";
        QTest::newRow("hidden") << "hidden" << longText << 20 << "";
    }
    void cutTexts()
    {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(QString, why);
        Window w;
        QWidget *widget = nullptr;
        // Stays null unless the widget sits inside a frame or scroll area; then the holder, not
        // the widget, takes the row's width.
        QWidget *holder = nullptr; // what holds the widget, where that is not the window
        // The width needed by the text alone, for the cases that cut with padding.
        const int textWidth = QFontMetrics(w.top.font()).horizontalAdvance(text);
        if (kind.startsWith("label")) {
            auto *label = new QLabel(text);
            if (kind == "label-margin") {
                // QLabel's margin applies on every side, so 12 px takes 24 px of the width and 24
                // px of the height.
                label->setMargin(12);
                // Worked: a 60 px text gives a width of 70, leaving 70 - 24 = 46 px of room for 60
                // px of text.
                width = textWidth + 10;
            }
            if (kind == "label-wrap") {
                label->setWordWrap(true);
                // One line's height plus 2 px leaves room for a single wrapped line only, so the
                // wrapped rows are cut in height, not width.
                label->setFixedHeight(QFontMetrics(label->font()).height() + 2);
            }
            widget = label;
        } else if (kind.startsWith("button")) {
            auto *button = new QPushButton(text);
            if (kind == "button-padding") {
                button->setStyleSheet("QPushButton{padding: 0 20px; border: 1px solid black;}");
                // Worked: a 60 px text gives 80 px, of which padding takes 40 and the border 2,
                // leaving 38 px for the text.
                width = textWidth + 20;
            }
            widget = button;
        } else if (kind == "checkbox") {
            widget = new QCheckBox(text);
        } else if (kind == "radio") {
            widget = new QRadioButton(text);
        } else if (kind == "tab") {
            auto *tabs = new QTabBar;
            // Right elision with no expanding and no scroll buttons makes a tab narrower than its
            // text show an ellipsis instead of scrolling, the case expected to be reported as
            // "elided".
            tabs->setElideMode(Qt::ElideRight);
            tabs->setExpanding(false);
            tabs->setUsesScrollButtons(false);
            tabs->addTab(text);
            widget = tabs;
        } else if (kind == "painted") {
            widget = new CentredText(text);
        } else if (kind == "framed") {
            // The button as wide as it asks, at the frame's left: its right part hangs out.
            auto *frame = new QFrame;
            frame->setObjectName("column");
            frame->setFixedHeight(50);
            widget = new QPushButton(text, frame);
            // The button keeps its own size hint whatever the frame's width, so a 50 px frame
            // clips it while a 200 px frame holds all of it.
            widget->setGeometry(QRect(QPoint(4, 4), widget->sizeHint()));
            holder = frame;
        } else if (kind.startsWith("scroll")) {
            // Half the button beyond the viewport's right edge, or all of it.
            auto *area = new QScrollArea;
            area->setFixedHeight(90);
            auto *page = new QWidget;
            page->resize(400, 40);
            widget = new QPushButton(text, page);
            const QSize size = widget->sizeHint();
            // Worked: with a 120 px row and an 80 px hint, x = 120 - 40 = 80, so the button spans
            // 80 to 160, across the area's right edge; "scrolled-away" puts it at 300 instead.
            const int x = kind == "scrolled-away" ? 300 : width - size.width() / 2;
            widget->setGeometry(QRect(QPoint(x, 4), size));
            area->setWidget(page);
            if (kind == "scroll-fixed")
                area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            holder = area;
        } else if (kind == "field") {
            widget = new QLineEdit(text);
        } else {
            widget = new QLabel(text);
        }
        // The holder gets the row's width so the frame or scroll area is what is narrow, while the
        // widget inside keeps its own size.
        if (holder) {
            holder->setFixedWidth(width);
            // Left alignment keeps the fixed-width item at the window's left edge instead of
            // centring it in the row.
            w.layout->addWidget(holder, 0, Qt::AlignLeft);
        } else {
            widget->setFixedWidth(width);
            w.layout->addWidget(widget, 0, Qt::AlignLeft);
        }
        w.show();
        // Hidden only after showing, so the widget was laid out and painted before the measure
        // runs; it is still expected to yield no cut.
        if (kind == "hidden")
            widget->hide();
        // The namespace is needed because inside this class the name cutTexts would otherwise find
        // this test slot.
        const QList<CutText> cut = screencheck::cutTexts(&w.top);
        QStringList found;
        for (const CutText &c : cut)
            found << c.describe();
        if (why.isEmpty()) {
            QVERIFY2(cut.isEmpty(), qPrintable(found.join('\n')));
            return;
        }
        QCOMPARE(cut.size(), 1);
        QCOMPARE(cut.first().why, why);
        // Every reported cut is expected to need more than it has, whether in width or in height.
        QVERIFY2(cut.first().needed > cut.first().room, qPrintable(found.join('\n')));
        const QRect at(widget->mapTo(&w.top, QPoint()), widget->size());
        // The reported rectangle is the widget's own, in window coordinates, even for rows whose
        // holder is what clips it.
        QCOMPARE(cut.first().rect, at);
    }

    // A wrapped label whose line ends inside a word ("Enable X/" over "Y") is cut; lines that
    // end at a space, after a hyphen or between Chinese characters are not, nor a slash the
    // text keeps together with a word joiner. The label is as wide as the text up to the
    // line end asked for ("|"), so that the rest goes to the next line.
    void brokenWords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("rich");
        QTest::addColumn<QString>("why"); // empty: not cut
        QTest::addColumn<QString>("shown");
        QTest::newRow("slash") << "Enable X/|Y" << false << "broken inside a word"
                               << "Enable X/\nY";
        QTest::newRow("slash, rich text") << "<b>Enable</b> X/|Y" << true << "broken inside a word"
                                          << "Enable X/\nY";
        QTest::newRow("slash kept together")
            << QString("Enable X/") + QChar(0x2060) + "|Y" << false << ""
            << "";
        QTest::newRow("spaces") << "Enable the two |axes" << false << ""
                                << "";
        // A line ending right after the hyphen is a normal break and is not expected to be
        // reported.
        QTest::newRow("hyphen") << "Tastatur-|Licht" << false << ""
                                << "";
        QTest::newRow("Chinese") << QString::fromUtf8("启用|独立") << false << ""
                                 << "";
        QTest::newRow("Cyrillic slash")
            << QString::fromUtf8("Включить X/|Y") << false << "broken inside a word"
            << QString::fromUtf8("Включить X/\nY");
    }
    void brokenWords()
    {
        QFETCH(QString, text);
        QFETCH(bool, rich);
        QFETCH(QString, why);
        QFETCH(QString, shown);
        Window w;
        // The label shows the text without the marker; the marker is used only to size the label.
        const QString whole = QString(text).remove('|');
        auto *label = new QLabel(whole);
        label->setTextFormat(rich ? Qt::RichText : Qt::PlainText);
        label->setWordWrap(true);
        // A text document with no margin, in the label's font, measures the width of the text up
        // to the marker.
        QTextDocument document;
        document.setDefaultFont(label->font());
        document.setDocumentMargin(0);
        // Every row holds one "|", so left() keeps the text before it; setHtml also parses the
        // bold tag of the rich row, and plain rows have no markup to parse.
        document.setHtml(text.left(text.indexOf('|')));
        // Two pixels beyond the ideal width let the first part fit on a line while the word after
        // the marker has to go to the next one.
        label->setFixedWidth(int(std::ceil(document.idealWidth())) + 2);
        // Four lines of height leave room for the wrapped text, so only where a line ends can make
        // a finding.
        label->setFixedHeight(4 * QFontMetrics(label->font()).lineSpacing());
        w.layout->addWidget(label, 0, Qt::AlignLeft);
        w.show();
        const QList<CutText> cut = screencheck::cutTexts(&w.top);
        QStringList found;
        for (const CutText &c : cut)
            found << c.describe();
        if (why.isEmpty()) {
            QVERIFY2(cut.isEmpty(), qPrintable(found.join('\n')));
            return;
        }
        QCOMPARE(cut.size(), 1);
        QCOMPARE(cut.first().why, why);
        QCOMPARE(cut.first().shown, shown);
        QVERIFY2(cut.first().needed > cut.first().room, qPrintable(found.join('\n')));
    }

    // A legend is measured against its face on the pixels: a dim or dark one fails 3:1, a
    // bright one passes, a face with nothing on it is left out.
    void legends_data()
    {
        QTest::addColumn<QColor>("face");
        QTest::addColumn<QColor>("legend");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("reads");
        // The cap colour shared by most rows; "nothing printed" draws the legend in the cap colour
        // with an empty text, so no glyphs appear at all.
        const QColor cap(52, 54, 60);
        QTest::newRow("light grey on the cap") << cap << QColor(200, 202, 208) << "Esc" << true;
        QTest::newRow("blue light on the cap") << cap << QColor(0, 0, 255) << "Esc" << false;
        QTest::newRow("dark page on the cap") << cap << QColor(20, 21, 25) << "Esc" << false;
        QTest::newRow("purple light on the cap") << cap << QColor(128, 0, 255) << "F1" << false;
        QTest::newRow("highlight on a light face")
            << QColor(230, 230, 235) << QColor(40, 40, 48) << "Tab" << true;
        QTest::newRow("nothing printed") << cap << cap << "" << true;
    }
    void legends()
    {
        QFETCH(QColor, face);
        QFETCH(QColor, legend);
        QFETCH(QString, text);
        QFETCH(bool, reads);
        // A near-black picture with one 40 x 38 key at (30, 10), standing for a keyboard image
        // with a key on it.
        QImage picture(120, 60, QImage::Format_RGB32);
        picture.fill(QColor(10, 10, 10));
        const QRect key(30, 10, 40, 38);
        {
            QPainter p(&picture);
            p.setRenderHint(QPainter::TextAntialiasing);
            p.fillRect(key, face);
            QFont font("DejaVu Sans");
            // An 8 px font keeps the legend small inside the key.
            font.setPixelSize(8);
            p.setFont(font);
            p.setPen(legend);
            p.drawText(key, Qt::AlignCenter, text);
        }
        const QList<LegendContrast> measured
            = measureLegends(picture, { qMakePair(QString("Esc"), key.adjusted(3, 3, -3, -3)) });
        // An empty text leaves the region a single colour, and no result is expected for it.
        if (text.isEmpty()) {
            QVERIFY(measured.isEmpty());
            return;
        }
        QCOMPARE(measured.size(), 1);
        // The face colour is expected to come out exactly as the key was filled.
        QCOMPARE(measured.first().faceColour, face);
        QVERIFY2((measured.first().ratio >= kLegendRatio) == reads,
            qPrintable(measured.first().describe()));
    }

    // An icon that stands for a text is measured against what is around it in its button;
    // one beside its text is read with the text.
    void icons_data()
    {
        QTest::addColumn<QColor>("ink");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("found"); // icons measured
        QTest::addColumn<bool>("reads");
        QTest::newRow("dark icon on white") << QColor(60, 60, 60) << "" << 1 << true;
        QTest::newRow("pale icon on white") << QColor(200, 200, 200) << "" << 1 << false;
        QTest::newRow("yellow icon on white") << QColor(255, 220, 0) << "" << 1 << false;
        QTest::newRow("beside its text") << QColor(200, 200, 200) << "Add" << 0 << true;
        QTest::newRow("pale picture of a style sheet")
            << QColor(200, 200, 200) << "sheet" << 1 << false;
        QTest::newRow("dark picture of a style sheet")
            << QColor(60, 60, 60) << "sheet" << 1 << true;
    }
    void icons()
    {
        QFETCH(QColor, ink);
        QFETCH(QString, text);
        QFETCH(int, found);
        QFETCH(bool, reads);
        Window w;
        // A transparent 20 x 20 pixmap with a plus sign in a 3 px pen, so the only ink is the
        // cross in the row's colour.
        QPixmap pixmap(20, 20);
        pixmap.fill(Qt::transparent);
        {
            QPainter p(&pixmap);
            p.setPen(QPen(ink, 3));
            p.drawLine(3, 10, 17, 10);
            p.drawLine(10, 3, 10, 17);
        }
        if (text == "sheet") {
            // The picture as a style sheet gives it, in place of an icon.
            QTemporaryDir dir;
            const QString file = dir.filePath("icon.png");
            QVERIFY(pixmap.save(file));
            auto *pictured = new QPushButton;
            // The image property draws the picture in place of an icon; border and background are
            // cleared so the window's white lies around it.
            pictured->setStyleSheet(
                QString("QPushButton{border:none;background:transparent;image:url(%1);}")
                    .arg(file));
            pictured->setFixedSize(20, 20);
            w.layout->addWidget(pictured);
            w.show();
            const QList<IconContrast> measured = measureIcons(&w.top);
            QCOMPARE(measured.size(), found);
            QVERIFY2((measured.first().ratio >= kIconRatio) == reads,
                qPrintable(measured.first().describe()));
            return;
        }
        auto *button = new QToolButton;
        button->setIcon(QIcon(pixmap));
        button->setIconSize(QSize(20, 20));
        button->setText(text);
        button->setToolButtonStyle(
            text.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
        // A white button background makes the surroundings of the icon white in every row.
        button->setStyleSheet("QToolButton{border:none;background:rgb(255,255,255);}");
        // 32 px wide for the icon alone, 80 px when text sits beside it.
        button->setFixedSize(text.isEmpty() ? 32 : 80, 32);
        w.layout->addWidget(button);
        w.show();
        const QList<IconContrast> measured = measureIcons(&w.top);
        QCOMPARE(measured.size(), found);
        // A row that expects no icon skips the ratio check, since there is no first element to
        // read.
        if (found)
            QVERIFY2((measured.first().ratio >= kIconRatio) == reads,
                qPrintable(measured.first().describe()));
    }

    // The indicator beside a check box's or radio button's text tells its state: measured
    // against what is around it in the button, whether the sheet draws it or gives a picture.
    // An indicator with no ink is no finding.
    void indicators_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("panel"); // the button's background
        QTest::addColumn<QString>("indicator"); // its ::indicator rule, "ring:<rgb>" a picture
        QTest::addColumn<bool>("checked");
        QTest::addColumn<int>("found");
        QTest::addColumn<bool>("reads");
        // A 10 px box with a 2 px border rounded into a ring and no fill; %1 is the ring's colour.
        const QString drawn("width:10px;height:10px;border-radius:6px;border:2px solid %1;"
                            "background:transparent;");
        QTest::newRow("faint radio")
            << "radio"
            << "rgb(255,255,255)" << drawn.arg("rgb(200,200,200)") << false << 1 << false;
        QTest::newRow("strong radio")
            << "radio"
            << "rgb(255,255,255)" << drawn.arg("rgb(60,60,60)") << false << 1 << true;
        QTest::newRow("grey ring picture on blue") << "radio"
                                                   << "rgb(69,103,164)"
                                                   << "ring:120,120,120" << false << 1 << false;
        QTest::newRow("light ring picture on blue") << "radio"
                                                    << "rgb(69,103,164)"
                                                    << "ring:235,235,235" << false << 1 << true;
        QTest::newRow("faint check box, checked")
            << "check"
            << "rgb(255,255,255)"
            << "width:10px;height:10px;border:none;background:rgb(250,220,220);" << true << 1
            << false;
        QTest::newRow("strong check box, checked")
            << "check"
            << "rgb(255,255,255)"
            << "width:10px;height:10px;border:none;background:rgb(200,20,30);" << true << 1 << true;
        QTest::newRow("no ink") << "check"
                                << "rgb(255,255,255)"
                                << "width:10px;height:10px;border:none;background:transparent;"
                                << false << 0 << true;
        QTest::newRow("no room") << "radio"
                                 << "rgb(255,255,255)"
                                 << "width:0px;height:0px;border:none;" << false << 0 << true;
    }
    void indicators()
    {
        QFETCH(QString, kind);
        QFETCH(QString, panel);
        QFETCH(QString, indicator);
        QFETCH(bool, checked);
        QFETCH(int, found);
        QFETCH(bool, reads);
        // Declared before the ring is made so the saved picture lives until the end of the test,
        // after the style sheet has loaded it.
        QTemporaryDir dir;
        if (indicator.startsWith("ring:")) {
            // A ring picture as the sheet gives it.
            QPixmap ring(13, 13);
            ring.fill(Qt::transparent);
            QPainter p(&ring);
            p.setRenderHint(QPainter::Antialiasing);
            // The part after "ring:" is split into three comma-separated channels.
            const QStringList rgb = indicator.mid(5).split(',');
            p.setPen(QPen(QColor(rgb.at(0).toInt(), rgb.at(1).toInt(), rgb.at(2).toInt()), 2));
            // A circle 10 px across, offset by 1.5 px so the 2 px antialiased pen stays inside the
            // 13 px picture.
            p.drawEllipse(QRectF(1.5, 1.5, 10, 10));
            // The painter is ended before saving so the ring is fully drawn into the pixmap.
            p.end();
            const QString file = dir.filePath("ring.png");
            QVERIFY(ring.save(file));
            // The row's indicator rule is replaced by one that sizes the indicator to the picture
            // and shows it.
            indicator = QString("width:13px;height:13px;image:url(%1);").arg(file);
        }
        Window w;
        QAbstractButton *button = kind == "radio"
            ? static_cast<QAbstractButton *>(new QRadioButton("Light Sync"))
            : new QCheckBox("Disable ALT+F4");
        button->setObjectName("choice");
        const QString type = kind == "radio" ? "QRadioButton" : "QCheckBox";
        // %1 is the class selector, %2 the panel's background and %3 the indicator rule; text is
        // black and 6 px separate the indicator from it.
        button->setStyleSheet(QString("%1{color:rgb(0,0,0);background:%2;spacing:6px;}"
                                      "%1::indicator{%3}")
                                  .arg(type, panel, indicator));
        // Needed for the button to paint its sheet's background, the panel the indicator is
        // measured against.
        button->setAttribute(Qt::WA_StyledBackground);
        button->setChecked(checked);
        w.layout->addWidget(button);
        w.show();
        const QList<IconContrast> measured = measureIcons(&w.top);
        QCOMPARE(measured.size(), found);
        if (!found)
            return;
        // The reported path is expected to carry the object name "choice".
        QVERIFY2(measured.first().widget.contains("choice"), qPrintable(measured.first().widget));
        // The measured area is expected to lie within the button, in window coordinates.
        QVERIFY2(button->rect()
                     .translated(button->mapTo(&w.top, QPoint()))
                     .contains(measured.first().rect),
            qPrintable(measured.first().describe()));
        QVERIFY2((measured.first().ratio >= kIconRatio) == reads,
            qPrintable(measured.first().describe()));
    }

    // A boxed frame that no style sheet rule borders is drawn in the base style's grey and
    // found; one bordered by its own sheet or an ancestor's, one with no border, a line and a
    // hidden frame are not.
    void plainFrames_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<QString>("ownSheet");
        QTest::addColumn<QString>("pageSheet");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<int>("found");
        QTest::newRow("styled panel") << int(QFrame::StyledPanel) << ""
                                      << "" << false << 1;
        QTest::newRow("box") << int(QFrame::Box) << ""
                             << "" << false << 1;
        // A background alone still leaves the frame's own border to the base style, so it is
        // expected to be found.
        QTest::newRow("background only")
            << int(QFrame::StyledPanel) << "QFrame{background-color:rgb(40,40,40);}"
            << "" << false << 1;
        QTest::newRow("own border")
            << int(QFrame::StyledPanel) << "QFrame{border:1px solid rgb(90,90,90);}"
            << "" << false << 0;
        QTest::newRow("page border")
            << int(QFrame::StyledPanel) << ""
            << "QFrame[frameShape=\"6\"]{border:1px solid rgb(9,9,9);}" << false << 0;
        QTest::newRow("no border") << int(QFrame::StyledPanel) << "QFrame{border:none;}"
                                   << "" << false << 0;
        QTest::newRow("see-through, no border")
            << int(QFrame::StyledPanel) << "QFrame{border:none;background:transparent;}"
            << "" << false << 0;
        QTest::newRow("line") << int(QFrame::HLine) << ""
                              << "" << false << 0;
        QTest::newRow("hidden") << int(QFrame::StyledPanel) << ""
                                << "" << true << 0;
    }
    void plainFrames()
    {
        QFETCH(int, shape);
        QFETCH(QString, ownSheet);
        QFETCH(QString, pageSheet);
        QFETCH(bool, hidden);
        QFETCH(int, found);
        Window w;
        auto *page = new QWidget;
        // The page's sheet sits on an ancestor of the frame, which is how the "page border" row
        // tests a rule that does not belong to the frame.
        page->setStyleSheet(pageSheet);
        auto *pageLayout = new QVBoxLayout(page);
        auto *frame = new QFrame;
        frame->setObjectName("boxed");
        frame->setFrameShape(QFrame::Shape(shape));
        frame->setStyleSheet(ownSheet);
        frame->setMinimumSize(80, 40);
        pageLayout->addWidget(frame);
        w.layout->addWidget(page);
        // Hidden before the window is shown, so the frame is never painted; none is expected.
        frame->setHidden(hidden);
        w.show();
        const QList<PlainFrame> frames = screencheck::plainFrames(&w.top);
        QCOMPARE(frames.size(), found);
        if (found)
            QVERIFY2(
                frames.first().widget.contains("boxed"), qPrintable(frames.first().describe()));
    }

    // A four-value rgb() is reported, in the state whose rule holds it too.
    // What widgets paint themselves, measured on the pixels: a text in a hairline weight
    // (what a style sheet's "font: 75" gives) reads faint though its pen passes, a tiny
    // legend, a text shortened while its panel has room, a faint icon.
    void paintedItems_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("weight");
        QTest::addColumn<qreal>("points");
        QTest::addColumn<QColor>("ink");
        QTest::addColumn<QColor>("face");
        QTest::addColumn<QString>("shown"); // empty: the whole text
        QTest::addColumn<int>("room");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<QString>("fault"); // the `why` of the one fault, or empty
        QTest::addColumn<bool>("penPasses"); // the text measure by the pen passes it

        // rgb(0x59,0x59,0x59) is the grey used by the rows whose pen is expected to pass.
        const QColor grey(0x59, 0x59, 0x59); // 7:1 on white
        const QColor white(Qt::white);
        const int text = PaintedItem::Text, legend = PaintedItem::Legend, icon = PaintedItem::Icon;
        // A weight of 9, far below QFont::Bold, thins the strokes: the pen passes, yet the pixels
        // are expected to read faint.
        QTest::newRow("hairline text") << text << 9 << 9.0 << grey << QColor() << QString() << 0
                                       << QString() << "contrast" << true;
        QTest::newRow("bold text") << text << int(QFont::Bold) << 9.0 << grey << QColor()
                                   << QString() << 0 << QString() << QString() << true;
        QTest::newRow("faint legend on its face")
            << legend << int(QFont::Bold) << 9.0 << QColor(0x9a, 0x9a, 0x9a)
            << QColor(0xf8, 0xf8, 0xf8) << QString() << 0 << QString() << "contrast" << false;
        QTest::newRow("legend on its face")
            << legend << int(QFont::Bold) << 9.0 << grey << QColor(0xf0, 0xf0, 0xf0) << QString()
            << 0 << QString() << QString() << true;
        // At 4.5 pt the legend is expected to be reported as too small rather than by its
        // contrast.
        QTest::newRow("tiny legend") << legend << int(QFont::Bold) << 4.5 << QColor(Qt::black)
                                     << white << QString() << 0 << QString() << "small" << true;
        // The shown string ends with an ellipsis (U+2026) while 500 px of room were available,
        // which is expected to be reported.
        QTest::newRow("shortened while there is room")
            << text << int(QFont::Bold) << 9.0 << grey << QColor() << "Wiedergabe/P\u2026" << 500
            << "Wiedergabe/Pause"
            << "elided with room" << true;
        // Shortened where only 60 px are available and the whole text is in the tool tip: nothing
        // is expected.
        QTest::newRow("shortened where there is no room, whole in its tool tip")
            << text << int(QFont::Bold) << 9.0 << grey << QColor() << "Wiedergabe/P\u2026" << 60
            << "Wiedergabe/Pause" << QString() << true;
        QTest::newRow("shortened without its tool tip")
            << text << int(QFont::Bold) << 9.0 << grey << QColor() << "Wiedergabe/P\u2026" << 60
            << QString() << "elided without tool tip" << true;
        // A very light grey square on white is expected to fail by contrast.
        QTest::newRow("faint icon") << icon << 0 << 0.0 << QColor(0xdd, 0xdd, 0xdd) << QColor()
                                    << QString() << 0 << QString() << "contrast" << true;
        QTest::newRow("icon") << icon << 0 << 0.0 << grey << QColor() << QString() << 0 << QString()
                              << QString() << true;
        // Drawn in the colour beneath: there, and not seen.
        QTest::newRow("invisible text") << text << int(QFont::Bold) << 9.0 << white << QColor()
                                        << QString() << 0 << QString() << "invisible" << false;
        QTest::newRow("invisible legend")
            << legend << int(QFont::Bold) << 9.0 << QColor(0xf0, 0xf0, 0xf0)
            << QColor(0xf0, 0xf0, 0xf0) << QString() << 0 << QString() << "invisible" << false;
        QTest::newRow("invisible icon") << icon << 0 << 0.0 << white << QColor() << QString() << 0
                                        << QString() << "invisible" << true;
    }
    void paintedItems()
    {
        QFETCH(int, kind);
        QFETCH(int, weight);
        QFETCH(qreal, points);
        QFETCH(QColor, ink);
        QFETCH(QColor, face);
        QFETCH(QString, shown);
        QFETCH(int, room);
        QFETCH(QString, toolTip);
        QFETCH(QString, fault);
        QFETCH(bool, penPasses);
        Window window;
        auto *painter = new PaintsItself;
        painter->setFixedSize(200, 30);
        painter->item.kind = PaintedItem::Kind(kind);
        painter->item.text
            = kind == PaintedItem::Icon ? QString() : QStringLiteral("Wiedergabe/Pause");
        painter->item.shown = shown;
        // The item counts as elided exactly when the row gives a shortened string.
        painter->item.elided = !shown.isEmpty();
        painter->item.room = room;
        painter->item.toolTip = toolTip;
        QFont font("DejaVu Sans");
        font.setWeight(weight);
        // Icon rows pass 0 points, so they fall back to 9 pt; the font is not used to draw an
        // icon.
        font.setPointSizeF(points > 0 ? points : 9);
        painter->item.font = font;
        painter->item.rect
            = kind == PaintedItem::Icon ? QRect(10, 7, 16, 16) : QRect(4, 2, 150, 26);
        painter->ink = ink;
        painter->face = face;
        window.layout->addWidget(painter);
        window.show();

        const QList<PaintedItemFault> faults = paintedItemFaults(&window.top);
        QStringList found;
        for (const PaintedItemFault &f : faults)
            found << f.describe();
        if (fault.isEmpty()) {
            QVERIFY2(faults.isEmpty(), qPrintable(found.join("; ")));
        } else {
            QCOMPARE(faults.size(), 1);
            QCOMPARE(faults.first().why, fault);
            // The fault's rectangle is expected to be centred inside the painting widget, in
            // window coordinates.
            QVERIFY(QRect(painter->mapTo(&window.top, QPoint()), painter->size())
                        .contains(faults.first().rect.center()));
        }
        // The pen alone: what the text measure saw of these before.
        if (kind != PaintedItem::Icon) {
            // The text measure by the pen alone, for comparison: low turns true if any
            // low-contrast text begins with the item's text, which covers the shortened strings
            // too.
            bool low = false;
            for (const PaintedText &t : lowContrastTexts(&window.top))
                low = low || t.text.startsWith("Wiedergabe");
            QCOMPARE(!low, penPasses);
        }
    }

    // A selected item against its unselected neighbour: background, ink or a mark of its own
    // at 3:1. Today's blue and pink tab strips and the light theme's direction arrows fail.
    void states_data()
    {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("text"); // empty: text-less buttons of 18 x 18
        QTest::addColumn<bool>("reads");
        // %1 and %2 are the unchecked background and text, %3 and %4 the checked ones, and %5 an
        // extra rule for the checked state.
        const QString tabs = "QPushButton{border:none;background-color:rgb(%1);color:rgb(%2);"
                             "font:bold 12pt \"DejaVu Sans\";padding:0px 6px;}"
                             "QPushButton:checked{background-color:rgb(%3);color:rgb(%4);%5}";
        QTest::newRow("blue tabs") << "55,101,189"
                                   << tabs.arg("66,102,173", "255,255,255", "59,102,183",
                                          "225,245,255", "")
                                   << "App mode" << false;
        QTest::newRow("pink tabs") << "156,54,156"
                                   << tabs.arg("153,60,153", "255,255,255", "156,55,156",
                                          "255,215,255", "")
                                   << "App mode" << false;
        QTest::newRow("pink tabs, the selected one marked")
            << "156,54,156"
            << tabs.arg("153,60,153", "255,255,255", "156,55,156", "255,215,255",
                   "border-bottom:3px solid rgb(255,240,255);")
            << "App mode" << true;
        QTest::newRow("dark text on a light tab")
            << "40,40,40" << tabs.arg("40,40,40", "205,205,205", "235,235,235", "30,30,30", "")
            << "App mode" << true;
        const QString arrows = "QPushButton{border:none;border-image:url(:/images/deviceLed/"
                               "LightLeftDef.png);}QPushButton:checked{border-image:url(:/"
                               "images/deviceLed/LightLeftSel.png);}";
        // Only the two border images tell checked from unchecked, and the row expects that not to
        // read.
        QTest::newRow("light arrows") << "225,225,225" << arrows << QString() << false;
        QTest::newRow("arrows, the selected one filled")
            << "225,225,225"
            << arrows + "QPushButton:checked{background-color:rgb(120,10,15);}" << QString()
            << true;
    }
    void states()
    {
        QFETCH(QString, panel);
        QFETCH(QString, sheet);
        QFETCH(QString, text);
        QFETCH(bool, reads);
        Window window;
        // The row's panel colour replaces the Window's white on the top.
        window.top.setStyleSheet(QString("QWidget#top{background-color:rgb(%1);}").arg(panel));
        auto *row = new QWidget;
        row->setStyleSheet(sheet);
        auto *layout = new QHBoxLayout(row);
        // A button group is exclusive by default, so checking the middle button leaves the other
        // two unchecked.
        auto *group = new QButtonGroup(row);
        QList<QPushButton *> buttons;
        for (int i = 0; i < 3; ++i) {
            auto *button = new QPushButton(text.isEmpty() ? QString() : text);
            button->setObjectName(QString("button%1").arg(i));
            button->setCheckable(true);
            // Text-less buttons are 18 x 18, the size of the arrows; the tabs are 120 x 30.
            if (text.isEmpty())
                button->setFixedSize(18, 18);
            else
                button->setFixedSize(120, 30);
            group->addButton(button);
            layout->addWidget(button);
            buttons << button;
        }
        // The middle one is selected, so there are two neighbours to compare it with.
        buttons.at(1)->setChecked(true);
        window.layout->addWidget(row);
        window.show();

        const QList<StateContrast> states = measureStates(&window.top);
        QCOMPARE(states.size(), 2); // the selected one against each of the others
        QStringList low;
        for (const StateContrast &state : states) {
            // Every pair is expected to name the checked middle button by its object name.
            QVERIFY(state.selected.endsWith("#button1"));
            if (state.ratio() < kStateRatio)
                low << state.describe();
        }
        // The row reads when no pair falls below kStateRatio; the message lists the pairs that do.
        QVERIFY2(low.isEmpty() == reads, qPrintable(low.join("; ")));
        // The check counts what it measured.
        for (const Coverage &c : coverage(&window.top))
            if (c.measure == "states")
                QVERIFY(c.offered == 2 && c.measured == 2);
    }

    // Rows that tell their selection by a property of their own, as list rows do.
    void selectedRows_data()
    {
        QTest::addColumn<QString>("selectedSheet");
        QTest::addColumn<bool>("reads");
        QTest::newRow("a shade apart")
            << "QFrame{background-color:rgb(154,58,154);border-radius:5px;}" << false;
        QTest::newRow("framed") << "QFrame{background-color:rgb(154,58,154);border-radius:5px;"
                                   "border:2px solid rgb(255,240,255);}"
                                << true;
    }
    void selectedRows()
    {
        QFETCH(QString, selectedSheet);
        QFETCH(bool, reads);
        Window window;
        // The window is pink, and the unselected rows are see-through, so they show the window's
        // colour.
        window.top.setStyleSheet("QWidget#top{background-color:rgb(156,54,156);}");
        auto *list = new QWidget;
        auto *layout = new QVBoxLayout(list);
        for (int i = 0; i < 3; ++i) {
            auto *rowFrame = new QFrame;
            rowFrame->setFixedSize(200, 28);
            // A dynamic property on a plain frame; the first row is the selected one.
            rowFrame->setProperty("selected", i == 0);
            // Unselected rows are transparent; the selected one has the row's own sheet, a fill a
            // few steps from the window's pink.
            rowFrame->setStyleSheet(i == 0 ? selectedSheet : "QFrame{background:transparent;}");
            auto *label = new QLabel(QString("%1 DPI").arg(800 * (i + 1)), rowFrame);
            label->setStyleSheet("color:rgb(255,255,255);");
            // Each label sits at (20, 4) inside its row, white on every row.
            label->move(20, 4);
            layout->addWidget(rowFrame);
        }
        window.layout->addWidget(list);
        window.show();
        const QList<StateContrast> states = measureStates(&window.top);
        // Both unselected rows are expected to be compared with the selected one.
        QCOMPARE(states.size(), 2);
        for (const StateContrast &state : states)
            QVERIFY2((state.ratio() >= kStateRatio) == reads, qPrintable(state.describe()));
    }

    // Custom list rows that tell their selection by a property of their own: a selected
    // row that differs by a shade of its fill fails; one marked by a bar reads.
    void selectedCustomRows_data()
    {
        QTest::addColumn<QColor>("selectedFill");
        QTest::addColumn<QColor>("bar");
        QTest::addColumn<bool>("reads");
        // rgb(66,66,72) against the other rows' rgb(52,54,60): a shade apart, expected to fail.
        QTest::newRow("a shade apart") << QColor(66, 66, 72) << QColor() << false;
        // The same fill as the others, so nothing but the selected property tells it apart.
        QTest::newRow("the same fill") << QColor(52, 54, 60) << QColor() << false;
        // The same faint fill with a bright bar at the left edge, which is expected to read.
        QTest::newRow("a bar") << QColor(66, 66, 72) << QColor(0, 170, 255) << true;
        QTest::newRow("a fill apart") << QColor(190, 190, 200) << QColor() << true;
    }
    void selectedCustomRows()
    {
        QFETCH(QColor, selectedFill);
        QFETCH(QColor, bar);
        QFETCH(bool, reads);
        Window window;
        window.top.setStyleSheet("QWidget#top{background-color:rgb(40,40,44);}");
        auto *list = new QWidget;
        auto *layout = new QVBoxLayout(list);
        // No spacing, so the rows touch and the window shows only around the list.
        layout->setSpacing(0);
        for (int i = 0; i < 3; ++i)
            layout->addWidget(new ListRow(QString("Macro%1").arg(i + 1), i == 1,
                i == 1 ? selectedFill : QColor(52, 54, 60), i == 1 ? bar : QColor()));
        window.layout->addWidget(list);
        window.show();
        const QList<StateContrast> states = measureStates(&window.top);
        QCOMPARE(states.size(), 2);
        for (const StateContrast &state : states) {
            // The rows have no object name, so the path is expected to end with the class name.
            QVERIFY(state.selected.endsWith("ListRow"));
            QVERIFY2((state.ratio() >= kStateRatio) == reads, qPrintable(state.describe()));
        }
        for (const Coverage &c : coverage(&window.top))
            if (c.measure == "states")
                QCOMPARE(qMakePair(c.offered, c.measured), qMakePair(2, 2));
    }

    // A push button's box against the page it stands on: by its fill or by its edge at
    // 3:1; a fill or an outline barely apart fails; a button that paints only its text is
    // read by its text and not offered.
    void buttonBoxes_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<bool>("offered");
        QTest::addColumn<bool>("reads");
        QTest::newRow("dark fill")
            << "background:rgb(60,60,60);color:white;border:none;" << true << true;
        QTest::newRow("pill") << "background:rgb(0,90,180);color:white;border:none;"
                                 "border-radius:15px;"
                              << true << true;
        // Filled in the page's own white, the box cannot stand apart; it is still offered and is
        // expected to fail.
        QTest::newRow("the page's fill")
            << "background:rgb(255,255,255);color:black;border:none;" << true << false;
        // rgb(238,238,238) fill and rgb(230,230,230) edge on white are both too faint.
        QTest::newRow("fill barely apart")
            << "background:rgb(238,238,238);color:black;border:1px solid rgb(230,230,230);" << true
            << false;
        QTest::newRow("outline") << "background:transparent;color:black;"
                                    "border:2px solid rgb(90,90,90);border-radius:6px;"
                                 << true << true;
        QTest::newRow("faint outline") << "background:transparent;color:black;"
                                          "border:1px solid rgb(220,220,220);border-radius:6px;"
                                       << true << false;
        QTest::newRow("text only")
            << "background:transparent;color:black;border:none;" << false << false;
    }
    void buttonBoxes()
    {
        QFETCH(QString, sheet);
        QFETCH(bool, offered);
        QFETCH(bool, reads);
        Window window;
        auto *button = new QPushButton("Firmware upgrade check");
        button->setObjectName("check");
        button->setFixedSize(240, 30);
        // The row's declarations are wrapped in a QPushButton rule on the button itself.
        button->setStyleSheet("QPushButton{" + sheet + "}");
        window.layout->addWidget(button);
        window.show();
        const QList<EdgeContrast> boxes = measureButtons(&window.top);
        QCOMPARE(boxes.size(), offered ? 1 : 0);
        for (const Coverage &c : coverage(&window.top))
            if (c.measure == "buttons")
                QCOMPARE(qMakePair(c.offered, c.measured), qMakePair(int(offered), int(offered)));
        if (!offered)
            return;
        // The surroundings are the Window's white top.
        QCOMPARE(boxes.first().around, QColor(Qt::white));
        QVERIFY(boxes.first().widget.endsWith("#check"));
        QVERIFY2(
            (boxes.first().ratio() >= kEdgeRatio) == reads, qPrintable(boxes.first().describe()));
    }

    // What takes a click is measured as a button whatever its class: a tool button, and a
    // frame or label the program makes clickable (the pointing hand over it) with the
    // labels inside it; a frame without it is no control.
    void clickableBoxes_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("edge");
        QTest::addColumn<bool>("offered");
        QTest::addColumn<bool>("reads");
        QTest::newRow("clickable frame, faint edge") << "frame"
                                                     << "rgb(238,238,238)" << true << false;
        QTest::newRow("clickable frame, dark edge") << "frame"
                                                    << "rgb(90,90,90)" << true << true;
        QTest::newRow("frame without the pointing hand") << "plain frame"
                                                         << "rgb(238,238,238)" << false << false;
        QTest::newRow("clickable label, faint edge") << "label"
                                                     << "rgb(240,240,240)" << true << false;
        QTest::newRow("tool button, faint edge") << "tool"
                                                 << "rgb(240,240,240)" << true << false;
        // Read by its legend on its face: its neighbours lie around it.
        QTest::newRow("key of a picture") << "key"
                                          << "rgb(240,240,240)" << false << false;
        QTest::newRow("tool button, dark edge") << "tool"
                                                << "rgb(90,90,90)" << true << true;
    }
    void clickableBoxes()
    {
        QFETCH(QString, kind);
        QFETCH(QString, edge);
        QFETCH(bool, offered);
        QFETCH(bool, reads);
        Window window;
        QWidget *control = nullptr;
        // Every kind gets the same box: no fill, a 2 px edge in the row's colour, corners rounded
        // by 8 and black text.
        const QString box = "{background:transparent;border:2px solid " + edge
            + ";border-radius:8px;color:black;}";
        if (kind == "tool" || kind == "key") {
            // A KeyCap reports its legend and is expected not to be offered as a box; a plain tool
            // button is.
            auto *tool = kind == "key" ? new KeyCap : new QToolButton;
            tool->setText("Record");
            tool->setToolButtonStyle(Qt::ToolButtonTextOnly);
            tool->setStyleSheet("QToolButton" + box);
            control = tool;
        } else if (kind == "label") {
            auto *label = new QLabel("Record");
            label->setAlignment(Qt::AlignCenter);
            label->setStyleSheet("QLabel" + box);
            // The pointing hand is what makes a plain label count as clickable in this test.
            label->setCursor(Qt::PointingHandCursor);
            control = label;
        } else {
            auto *frame = new QFrame;
            frame->setObjectName("frame_Record");
            // The box rule is scoped to the frame by its object name, and a separate rule colours
            // the label inside it.
            frame->setStyleSheet("QFrame#frame_Record" + box + "QLabel{color:black;}");
            auto *layout = new QHBoxLayout(frame);
            layout->addWidget(new QLabel("Record"), 0, Qt::AlignCenter);
            // Only the "frame" kind gets the pointing hand; "plain frame" keeps the same look and
            // is expected to be no control.
            if (kind == "frame")
                frame->setCursor(Qt::PointingHandCursor);
            control = frame;
        }
        control->setFixedSize(240, 40);
        window.layout->addWidget(control);
        window.show();
        // takesAClick is checked directly before the box measure, so the two are expected to
        // agree.
        QCOMPARE(takesAClick(control), offered);
        const QList<EdgeContrast> boxes = measureButtons(&window.top);
        QCOMPARE(boxes.size(), offered ? 1 : 0);
        for (const Coverage &c : coverage(&window.top))
            if (c.measure == "buttons")
                QCOMPARE(qMakePair(c.offered, c.measured), qMakePair(int(offered), int(offered)));
        if (!offered)
            return;
        QCOMPARE(boxes.first().around, QColor(Qt::white));
        QVERIFY2(
            (boxes.first().ratio() >= kEdgeRatio) == reads, qPrintable(boxes.first().describe()));
    }

    // A scroll handle against its groove, also one narrower than its place.
    void scrollHandles_data()
    {
        QTest::addColumn<QString>("handle");
        QTest::addColumn<bool>("reads");
        QTest::newRow("light on dark") << "background:rgb(200,200,200);" << true;
        QTest::newRow("narrow, light on dark")
            << "background:rgb(200,200,200);margin:0px 3px;" << true;
        QTest::newRow("barely apart") << "background:rgb(52,52,56);" << false;
        QTest::newRow("narrow, barely apart")
            << "background:rgb(60,60,60);margin:0px 3px;" << false;
    }
    void scrollHandles()
    {
        QFETCH(QString, handle);
        QFETCH(bool, reads);
        Window window;
        auto *area = new QScrollArea;
        auto *content = new QWidget;
        // Content ten times the area's height forces a vertical scroll bar.
        content->setFixedSize(200, 2000);
        area->setWidget(content);
        area->setFixedSize(240, 200);
        // A 10 px groove in rgb(40,40,40) with no arrows; the page rules have no background so the
        // groove shows on both sides of the handle, and the row's rule colours the handle.
        area->verticalScrollBar()->setStyleSheet(
            "QScrollBar:vertical{background:rgb(40,40,40);width:10px;margin:0px;}"
            "QScrollBar::handle:vertical{min-height:23px;"
            + handle
            + "}QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{height:0px;}"
              "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:none;}");
        window.layout->addWidget(area);
        window.show();
        // Scrolled partway down, so the handle stands with groove above and below it.
        area->verticalScrollBar()->setValue(900);
        const QList<IconContrast> handles = measureScrollHandles(&window.top);
        QCOMPARE(handles.size(), 1);
        // The handle is expected to be compared with the groove's colour, not with the window.
        QCOMPARE(handles.first().background, QColor(40, 40, 40));
        QVERIFY2(
            (handles.first().ratio >= kEdgeRatio) == reads, qPrintable(handles.first().describe()));
        for (const Coverage &c : coverage(&window.top))
            if (c.measure == "handles")
                QCOMPARE(qMakePair(c.offered, c.measured), qMakePair(1, 1));
    }

    // A dialog over the window it belongs to: its fill or its edge stands apart from the
    // window behind it; the same fill without an edge, or with one barely apart, fails.
    void dialogEdges_data()
    {
        QTest::addColumn<QString>("sheet"); // empty: a bubble, in the colours below
        QTest::addColumn<QColor>("bubbleEdge");
        QTest::addColumn<bool>("reads");
        QTest::newRow("a bubble in the same fill") << "" << QColor() << false;
        QTest::newRow("a bubble with an edge") << "" << QColor(150, 160, 190) << true;
        QTest::newRow("the same fill") << "background:rgb(33,36,48);" << QColor() << false;
        QTest::newRow("the same fill, an edge barely apart")
            << "background:rgb(33,36,48);border:1px solid rgb(40,43,56);" << QColor() << false;
        QTest::newRow("the same fill, an edge") << "background:rgb(33,36,48);"
                                                   "border:2px solid rgb(140,150,180);"
                                                << QColor() << true;
        QTest::newRow("a fill apart") << "background:rgb(200,205,220);" << QColor() << true;
    }
    void dialogEdges()
    {
        QFETCH(QString, sheet);
        QFETCH(QColor, bubbleEdge);
        QFETCH(bool, reads);
        // The window behind is a top-level 400 x 300 at (100, 100), filled in rgb(33,36,48), the
        // same fill the dialogs use.
        QWidget behind;
        behind.setObjectName("settings");
        behind.setStyleSheet("QWidget#settings{background:rgb(33,36,48);}");
        behind.setAttribute(Qt::WA_StyledBackground);
        behind.setGeometry(100, 100, 400, 300);
        behind.show();
        QVERIFY(QTest::qWaitForWindowExposed(&behind));
        Bubble bubble(QColor(33, 36, 48), bubbleEdge, &behind);
        QDialog plain(&behind);
        // Both dialogs are built; the reference picks the bubble for rows without a sheet and the
        // plain dialog for the others.
        QDialog &dialog = sheet.isEmpty() ? bubble : plain;
        dialog.setObjectName("info");
        if (!sheet.isEmpty())
            dialog.setStyleSheet("QDialog#info{" + sheet + "}");
        dialog.setFixedSize(200, 120);
        dialog.show();
        // Moved after showing to (180, 180); at 200 x 120 it spans 180 to 380 across and 180 to
        // 300 down, wholly over the window behind.
        dialog.move(180, 180);
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QList<QWidget *> windows { &dialog, &behind };
        const QList<EdgeContrast> edges = measureDialogs(windows);
        QCOMPARE(edges.size(), 1);
        // The same in whatever order the windows come.
        const QList<EdgeContrast> reversed = measureDialogs({ &behind, &dialog });
        QCOMPARE(reversed.size(), 1);
        QCOMPARE(reversed.first().ratio(), edges.first().ratio());
        // The dialog is expected to be compared with the window behind's fill.
        QCOMPARE(edges.first().around, QColor(33, 36, 48));
        QVERIFY2(
            (edges.first().ratio() >= kEdgeRatio) == reads, qPrintable(edges.first().describe()));
        const Coverage dialogs = dialogCoverage(windows);
        QCOMPARE(qMakePair(dialogs.offered, dialogs.measured), qMakePair(1, 1));
        // A pop-up of no window, kept on top, lies over the window too, in either order.
        if (sheet.isEmpty()) {
            // A bubble with no parent window, kept on top, at the same place as the dialog.
            Bubble free(QColor(33, 36, 48), bubbleEdge, nullptr);
            free.setWindowFlags(free.windowFlags() | Qt::WindowStaysOnTopHint);
            free.setFixedSize(200, 120);
            free.show();
            free.move(180, 180);
            QVERIFY(QTest::qWaitForWindowExposed(&free));
            // The measure is run with the free bubble first and with it second.
            for (const QList<QWidget *> &order :
                { QList<QWidget *> { &free, &behind }, QList<QWidget *> { &behind, &free } }) {
                const QList<EdgeContrast> bubbles = measureDialogs(order);
                QCOMPARE(bubbles.size(), 1);
                QVERIFY2((bubbles.first().ratio() >= kEdgeRatio) == reads,
                    qPrintable(bubbles.first().describe()));
            }
        }
        // Alone, or beside the window rather than over it, a dialog has nothing behind it.
        dialog.move(700, 180);
        QCOMPARE(measureDialogs(windows).size(), 0);
    }

    // A toast over a list's text: an opaque one hides it; a see-through one lets the text
    // beneath show through, which is told.
    void toasts_data()
    {
        QTest::addColumn<int>("alpha");
        QTest::addColumn<bool>("opaque");
        QTest::newRow("opaque") << 255 << true;
        QTest::newRow("see-through") << 200 << false;
    }
    void toasts()
    {
        QFETCH(int, alpha);
        QFETCH(bool, opaque);
        Window window;
        auto *list = new QLabel(
            "DDDDDDDDDDDDDDDDDDDDDDDD\nDDDDDDDDDDDDDDDDDDDDDDDD\nDDDDDDDDDDDDDDDDDDDDDDD");
        QFont font = list->font();
        font.setPixelSize(18);
        font.setBold(true);
        list->setFont(font);
        list->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        window.layout->addWidget(list);
        window.show();
        // A child of the window, created after it was shown, placed 10 px right and 4 px down from
        // the label's top-left and raised above it.
        auto *toast = new Toast(alpha, &window.top);
        toast->move(list->geometry().topLeft() + QPoint(10, 4));
        toast->show();
        toast->raise();
        // The class names given select which widgets count as toasts.
        const QList<SeeThrough> toasts = measureToasts(&window.top, { "Toast" });
        QCOMPARE(toasts.size(), 1);
        const SeeThrough &t = toasts.first();
        QVERIFY2(t.opaque() == opaque, qPrintable(t.describe()));
        // More than 180 x 30 = 5400 of the pill's 180 x 40 = 7200 pixels are expected to count as
        // its body.
        QVERIFY(t.body > 180 * 30);
        if (opaque)
            QCOMPARE(t.shows, 1.0);
        else
            QVERIFY2(t.lowestAlpha == alpha && t.shows > 1.2, qPrintable(t.describe()));
    }

    // A toast keeps off the texts of its window: over a heading, a text's pixels counted
    // as covered; touching a text, counted as near; clear by more than the gap, nothing.
    void toastsOverText_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("text"); // the text told, or none
        QTest::addColumn<bool>("heading");
        QTest::addColumn<bool>("covers"); // its pixels, not only near them
        QTest::newRow("over the heading") << "heading"
                                          << "Macro record" << true << true;
        QTest::newRow("touching the text") << "touching"
                                           << "Delay mode" << false << false;
        QTest::newRow("clear of both") << "clear"
                                       << "" << false << false;
    }
    void toastsOverText()
    {
        QFETCH(QString, where);
        QFETCH(QString, text);
        QFETCH(bool, heading);
        QFETCH(bool, covers);
        Window window;
        // Taller than the default so a toast can be placed clear below both labels.
        window.top.resize(320, 300);
        auto *title = new QLabel("Macro record");
        QFont big = title->font();
        big.setPixelSize(20);
        title->setFont(big);
        auto *body = new QLabel("Delay mode");
        QFont small = body->font();
        small.setPixelSize(13);
        body->setFont(small);
        body->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        title->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Fixed heights of 30 px, with a stretch below, keep both labels at the top of the window.
        title->setFixedHeight(30);
        body->setFixedHeight(30);
        window.layout->addWidget(title);
        window.layout->addWidget(body);
        window.layout->addStretch();
        window.show();
        auto *toast = new Toast(255, &window.top);
        // The toast is created hidden, so the body text is measured before anything covers it.
        const QList<PaintedText> bodyTexts = window.texts("Delay mode");
        QCOMPARE(bodyTexts.size(), 1);
        const QRect bodyText = bodyTexts.first().rect.toAlignedRect();
        // 20 px right and 4 px above the heading's top-left lays the toast over the heading's
        // letters.
        if (where == "heading")
            toast->move(title->geometry().topLeft() + QPoint(20, -4));
        else if (where == "touching")
            toast->move(bodyText.right() + 1, bodyText.top() - 12);
        else
            toast->move(40, 200);
        toast->show();
        toast->raise();
        const QList<ToastOverText> over = measureToastsOverText(&window.top, { "Toast" });
        QVERIFY(toast->isVisible());
        if (text.isEmpty()) {
            QVERIFY2(
                over.isEmpty(), qPrintable(over.isEmpty() ? QString() : over.first().describe()));
            return;
        }
        QCOMPARE(over.size(), 1);
        const ToastOverText &t = over.first();
        QCOMPARE(t.text, text);
        QCOMPARE(t.heading, heading);
        // More than 20 pixels of the text's ink are expected to be counted.
        QVERIFY(t.ink > 20);
        if (covers)
            QVERIFY2(t.covered > 0, qPrintable(t.describe()));
        // A covering toast must count covered pixels; a touching one may count only near pixels.
        QVERIFY2(t.covered > 0 || t.near > 0, qPrintable(t.describe()));
        QVERIFY(t.toast.endsWith("Toast"));
    }

    // A check offered items that it measured none of cannot fail: the count tells.
    void coverageCounts()
    {
        Window window;
        auto *label = new QLabel("Sniper");
        window.layout->addWidget(label);
        // The painted item is the default kind with only its text, rectangle, font and ink set,
        // and no face.
        auto *painter = new PaintsItself;
        painter->setFixedSize(200, 30);
        painter->item.text = "Wiedergabe/Pause";
        painter->item.rect = QRect(4, 2, 150, 26);
        painter->item.font = QFont("DejaVu Sans", 9);
        painter->ink = QColor(0x59, 0x59, 0x59);
        window.layout->addWidget(painter);
        window.show();
        QHash<QString, QPair<int, int>> counts;
        for (const Coverage &c : coverage(&window.top))
            counts.insert(c.measure, qMakePair(c.offered, c.measured));
        // Texts are expected to have exactly one offered, the label, and at least one measured.
        QCOMPARE(counts.value("texts").first, 1);
        QVERIFY(counts.value("texts").second >= 1);
        QCOMPARE(counts.value("painted"), qMakePair(1, 1));
        // No selectable items, so states expects nothing offered or measured.
        QCOMPARE(counts.value("states"), qMakePair(0, 0));
        // The item falls outside what the widget shows: offered, not measured.
        painter->item.rect = QRect(400, 2, 150, 26);
        for (const Coverage &c : coverage(&window.top))
            if (c.measure == "painted")
                QCOMPARE(qMakePair(c.offered, c.measured), qMakePair(1, 0));
    }

    // A slider's groove and its filled part, each against what the slider is drawn on.
    void sliders_data()
    {
        QTest::addColumn<QString>("filled");
        QTest::addColumn<QString>("rest");
        QTest::addColumn<int>("low");
        QTest::newRow("both read") << "rgb(90,90,90)"
                                   << "rgb(118,118,118)" << 0;
        QTest::newRow("groove barely apart") << "rgb(90,90,90)"
                                             << "rgb(240,240,240)" << 1;
        QTest::newRow("both barely apart") << "rgb(250,250,250)"
                                           << "rgb(240,240,240)" << 2;
    }
    void sliders()
    {
        QFETCH(QString, filled);
        QFETCH(QString, rest);
        QFETCH(int, low);
        Window window;
        auto *slider = new QSlider(Qt::Horizontal);
        // Ten steps at value 5 put the handle in the middle, so both the filled part and the rest
        // are visible.
        slider->setRange(0, 10);
        slider->setValue(5);
        slider->setFixedSize(200, 30);
        slider->setStyleSheet(
            QStringLiteral("QSlider{background:transparent;}"
                           "QSlider::groove:horizontal{background:transparent;height:8px;}"
                           "QSlider::sub-page:horizontal{background:%1;height:8px;}"
                           "QSlider::add-page:horizontal{background:%2;height:8px;}"
                           "QSlider::handle:horizontal{background:rgb(0,0,0);width:10px;"
                           "margin:-4px 0px;}")
                .arg(filled, rest));
        window.layout->addWidget(slider);
        window.show();
        const QList<IconContrast> parts = measureSliders(&window.top);
        QCOMPARE(parts.size(), 2);
        int below = 0;
        for (const IconContrast &part : parts) {
            QCOMPARE(part.background, QColor(Qt::white));
            // Each part below kIconRatio adds one to the count, which is compared with the row's
            // expected number.
            below += part.ratio < kIconRatio;
        }
        QCOMPARE(below, low);
    }

    void cssWarnings_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<bool>("warns");
        // rgba() with four values is accepted without a warning.
        QTest::newRow("rgba") << "QPushButton{color: rgba(10,20,30,130);}" << false;
        QTest::newRow("rgb with alpha")
            << "QPushButton{background-color: rgb(10,20,30,130);}" << true;
        QTest::newRow("rgb with alpha on hover")
            << "QPushButton:hover{background-color: rgb(10,20,30,130);}" << true;
        // A missing closing brace is expected to give a warning of its own.
        QTest::newRow("not a sheet") << "QPushButton{color: rgb(10,20,30);" << true;
    }
    void cssWarnings()
    {
        QFETCH(QString, sheet);
        QFETCH(bool, warns);
        // Created before the sheet is set so that any warning the sheet gives while every state is
        // painted is caught.
        CssWarnings warnings;
        QWidget top;
        auto *hidden = new QPushButton("x", &top);
        // The button is never shown; only paintEveryState paints it, the hover state included.
        hidden->hide();
        hidden->setStyleSheet(sheet);
        paintEveryState(&top);
        // The collected warnings; the row expects some exactly when warns is true.
        const QStringList got = warnings.take();
        QVERIFY2(got.isEmpty() != warns, qPrintable(got.join('\n')));
    }

    // Painting a hidden widget lays its window out as if it showed: what is measured after
    // every state was painted is the window as the user sees it. Here a hidden button in a
    // row of buttons as wide as their texts would squeeze the shown one below its text.
    void paintingHiddenWidgetsLeavesTheLayout()
    {
        Window w;
        auto *row = new QFrame;
        auto *layout = new QHBoxLayout(row);
        auto *shown = new QPushButton("Programm ausw\u00e4hlen");
        auto *hidden = new QPushButton("Tastatureinstellungen");
        layout->addWidget(shown);
        layout->addWidget(hidden);
        hidden->hide();
        // The row is 40 px wider than the shown button asks, room for it but not for the hidden
        // one beside it.
        row->setFixedWidth(shown->sizeHint().width() + 40);
        w.layout->addWidget(row);
        w.show();
        const QRect before = shown->geometry();
        // Before painting every state the shown button fits, which is the baseline compared
        // against below.
        QVERIFY(screencheck::cutTexts(&w.top).isEmpty());
        paintEveryState(&w.top);
        // After the hidden button was painted, the shown one is expected to keep its place and
        // width.
        QCOMPARE(shown->geometry(), before);
        QStringList found;
        for (const CutText &c : screencheck::cutTexts(&w.top))
            found << c.describe();
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    }
};

// Creates the application and runs every private slot of the test class in order; the moc include
// below is needed because ListRow, Toast and the test class are declared with Q_OBJECT in this
// source file.
QTEST_MAIN(TestScreenCheck)
#include "test_screencheck.moc"
