// Room for texts: an OK/Cancel row in a column of fixed width, as the key editors have it.
#include "screencheck.h"
#include "textroom.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTranslator>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// The column's and the page's margins on both sides.
constexpr int kInset = 2 * 9 + 2 * 6;

// A window with a column of fixed width; in it a row of two buttons the form made 73 px
// wide at most, under a row sheet that sets their type, as the key editors' forms do.
struct Column
{
    QWidget window;
    QFrame *column;
    QFrame *row;
    QPushButton *ok;
    QPushButton *cancel;

    Column(int width, const QString &okText, const QString &cancelText)
    {
        auto *outer = new QHBoxLayout(&window);
        column = new QFrame;
        column->setFixedWidth(width);
        outer->addWidget(column);
        outer->addStretch();
        auto *columnLayout = new QVBoxLayout(column);
        columnLayout->setContentsMargins(9, 9, 9, 9);
        // The editor's page, one of a stack, between the column and the row.
        auto *stack = new QStackedWidget;
        auto *page = new QWidget;
        auto *pageLayout = new QVBoxLayout(page);
        pageLayout->setContentsMargins(6, 6, 6, 6);
        stack->addWidget(page);
        columnLayout->addWidget(stack);
        columnLayout->addStretch();
        row = new QFrame;
        row->setStyleSheet(
            "QPushButton{font-size:10pt;padding:0 6px;border:1px solid rgb(128,128,128);}");
        auto *rowLayout = new QHBoxLayout(row);
        rowLayout->setSpacing(15);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        ok = new QPushButton(okText);
        cancel = new QPushButton(cancelText);
        for (QPushButton *button : { ok, cancel }) {
            button->setMinimumHeight(30);
            button->setMaximumWidth(73);
            rowLayout->addWidget(button);
        }
        pageLayout->addWidget(row);
        window.resize(width + 200, 200);
        TextRoom::keepButtonsWide(row);
    }

    // The width the row asks for with its buttons' type at `points`, each as wide as the
    // wider one.
    static int rowWidth(const QString &okText, const QString &cancelText, int points = 10)
    {
        QFrame row;
        row.setStyleSheet(QStringLiteral("QPushButton{font-size:%1pt;padding:0 6px;"
                                         "border:1px solid rgb(128,128,128);}")
                              .arg(points));
        QPushButton ok(okText, &row);
        QPushButton cancel(cancelText, &row);
        return 2 * qMax(ok.sizeHint().width(), cancel.sizeHint().width()) + 15;
    }
};

// The languages of the program with the longest texts, and English and German, whose
// choices fit on one line.
void addLanguages()
{
    QTest::addColumn<QString>("language"); // the compiled translation; empty for English
    QTest::addColumn<bool>("oneLine"); // every choice keeps its text on one line
    QTest::newRow("English") << QString() << true;
    QTest::newRow("German") << "German.qm" << true;
    QTest::newRow("Portuguese") << "Portugal.qm" << false;
    QTest::newRow("Czech") << "Czech.qm" << false;
    QTest::newRow("Polish") << "Polish.qm" << false;
    QTest::newRow("Russian") << "Russian.qm" << false;
    QTest::newRow("French") << "French.qm" << false;
}

// Records each style sheet a widget is given (but the empty one).
struct SheetWatch : QObject
{
    QStringList sheets;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::StyleChange) {
            const QString sheet = static_cast<QWidget *>(watched)->styleSheet();
            if (!sheet.isEmpty() && !sheets.contains(sheet))
                sheets << sheet;
        }
        return false;
    }
};

QStringList cutTextsIn(QWidget *window)
{
    QStringList cut;
    for (const screencheck::CutText &t : screencheck::cutTexts(window))
        cut << t.describe();
    return cut;
}

} // namespace

class TestTextRoom : public QObject
{
    Q_OBJECT
private slots:
    // The row keeps its buttons as wide as their texts where the column has room, and
    // makes their type smaller, down to 7 pt, where it has not; nothing is cut by the
    // column while a size that fits exists; the buttons stay equally wide.
    void rowFitsItsColumn_data()
    {
        QTest::addColumn<QString>("okText");
        QTest::addColumn<QString>("cancelText");
        QTest::addColumn<int>("slack"); // the column's room beyond the row at full size
        QTest::addColumn<QString>("font"); // "full", "smaller" or "smallest"
        const QString ok = QStringLiteral("OK");
        const QString cancel = QStringLiteral("Abbrechen");
        QTest::newRow("wide column") << ok << cancel << 120 << "full";
        QTest::newRow("column just wide enough") << ok << cancel << 0 << "full";
        QTest::newRow("column a little narrow") << ok << cancel << -12 << "smaller";
        QTest::newRow("narrow column, two long texts")
            << QStringLiteral("Anwenden") << QStringLiteral("Zur\u00fccksetzen") << -30
            << "smaller";
        QTest::newRow("column narrower than any size") << ok << cancel << -1000 << "smallest";
    }
    void rowFitsItsColumn()
    {
        QFETCH(QString, okText);
        QFETCH(QString, cancelText);
        QFETCH(int, slack);
        QFETCH(QString, font);
        const int width = qMax(40, Column::rowWidth(okText, cancelText) + kInset + slack);
        Column c(width, okText, cancelText);
        c.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&c.window));

        // Fitted: both buttons as wide as the wider one asks at the size they show.
        QTRY_VERIFY(c.cancel->minimumWidth() >= c.cancel->sizeHint().width()
            && c.ok->minimumWidth() >= c.ok->sizeHint().width()
            && c.ok->minimumWidth() == c.cancel->minimumWidth()
            && c.ok->maximumWidth() == c.cancel->maximumWidth());
        const int points = c.cancel->font().pointSize();
        QCOMPARE(c.ok->font().pointSize(), points);
        if (font == "full") {
            QCOMPARE(points, 10);
        } else if (font == "smallest") {
            QCOMPARE(points, 7);
        } else {
            QVERIFY2(points < 10 && points > 7, qPrintable(QString::number(points)));
            // The largest size that fits the column's room.
            const int room = width - kInset;
            QVERIFY(Column::rowWidth(okText, cancelText, points) <= room);
            QVERIFY(Column::rowWidth(okText, cancelText, points + 1) > room);
        }
        if (font != "smallest") {
            // The row lies inside the column's margins and no text is cut.
            QTRY_COMPARE(c.cancel->width(), c.ok->width());
            const QRect inColumn(c.row->mapTo(c.column, QPoint()), c.row->size());
            QVERIFY2(inColumn.right() < c.column->width() - kInset / 2 + 1,
                qPrintable(QStringLiteral("row ends at %1 of %2")
                               .arg(inColumn.right())
                               .arg(c.column->width())));
            QStringList cut;
            for (const screencheck::CutText &t : screencheck::cutTexts(&c.window))
                cut << t.describe();
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
        }
    }

    // A row kept wide inside a page whose narrow texts are made smaller (the key editors:
    // the whole editor shrinks, its OK/Cancel row widens): the row alone decides its
    // buttons' type. Both fitting one button on their own events, the type it was left in
    // (10 pt or smaller) depended on which ran last.
    void rowInAShrinkingPageKeepsOneType()
    {
        const int width = Column::rowWidth("OK", "Abbrechen") + kInset + 120;
        Column c(width, "OK", "Abbrechen");
        // Bold, as the key editors' rows have it: wider than the form's 73 px.
        c.row->setStyleSheet(
            "QPushButton{font:bold 10pt;padding:0 6px;border:1px solid rgb(128,128,128);}");
        TextRoom::shrinkWhereNarrow(&c.window);
        // Every type either fitting gives the buttons, as it is set.
        SheetWatch sheets;
        c.ok->installEventFilter(&sheets);
        c.cancel->installEventFilter(&sheets);
        const auto run = [&] {
            for (int round = 0; round < 200; ++round)
                QCoreApplication::processEvents();
        };
        c.window.show();
        run();
        QVERIFY(QTest::qWaitForWindowExposed(&c.window));
        QTRY_VERIFY(c.cancel->minimumWidth() >= c.cancel->sizeHint().width());
        // A language change and a resize reach both fittings again.
        QEvent language(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&c.window, &language);
        c.window.resize(c.window.width() + 1, c.window.height());
        run();
        QVERIFY2(sheets.sheets.isEmpty(), qPrintable(sheets.sheets.join(" / ")));
        QCOMPARE(c.cancel->font().pointSize(), 10);
        QCOMPARE(c.ok->font().pointSize(), 10);
    }

    // Texts that get shorter (another language) bring the full size back.
    void shorterTextsGetTheFullSizeBack()
    {
        const int width = Column::rowWidth("OK", "Abbrechen") + kInset - 12;
        Column c(width, "OK", "Abbrechen");
        c.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&c.window));
        QTRY_VERIFY(c.cancel->font().pointSize() < 10);
        c.cancel->setText("No");
        QTRY_COMPARE(c.cancel->font().pointSize(), 10);
        QTRY_COMPARE(c.ok->font().pointSize(), 10);
        QVERIFY(c.ok->maximumWidth() >= 73);
    }

    // Buttons the form gave widths of their own keep them: a row of buttons of different
    // widths is widened button by button.
    void unequalButtonsWidenEachOnItsOwn()
    {
        QWidget fresh;
        auto *layout = new QHBoxLayout(&fresh);
        auto *ok = new QPushButton("OK");
        auto *cancel = new QPushButton("Abbrechen");
        ok->setMaximumWidth(40);
        cancel->setMaximumWidth(60);
        layout->addWidget(ok);
        layout->addWidget(cancel);
        TextRoom::keepButtonsWide(&fresh);
        fresh.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fresh));
        QTRY_VERIFY(cancel->minimumWidth() >= cancel->sizeHint().width());
        QVERIFY(ok->minimumWidth() < cancel->minimumWidth());
        QVERIFY(ok->maximumWidth() >= 40);
    }

    // The macro page's row of three mouse buttons, as wide as its properties panel leaves
    // it: every text whole in every language, on two lines only where one line does not
    // fit; English and German keep theirs on one line. Back in English, one line again.
    void choiceRowFits_data() { addLanguages(); }
    void choiceRowFits()
    {
        QFETCH(QString, language);
        QFETCH(bool, oneLine);
        QTranslator translator;
        if (!language.isEmpty()) {
            QVERIFY(translator.load(language, VELMARK_TRANSLATION_DIR));
            QCoreApplication::installTranslator(&translator);
        }
        const char *const sources[] = { "Left Click", "Center Click", "Right Click" };
        QWidget window;
        auto *outer = new QVBoxLayout(&window);
        outer->setContentsMargins(0, 0, 0, 0);
        auto *row = new QFrame;
        row->setFixedWidth(312);
        row->setMinimumHeight(30);
        // The program's type: DejaVu Sans in 9 pt.
        row->setStyleSheet("QRadioButton{font:9pt \"DejaVu Sans\";}");
        auto *layout = new QHBoxLayout(row);
        layout->setSpacing(0);
        layout->setContentsMargins(0, 0, 0, 0);
        QList<QRadioButton *> choices;
        for (const char *source : sources) {
            // As the form: at least 12 px between two choices.
            if (!choices.isEmpty())
                layout->addSpacerItem(new QSpacerItem(12, 20, QSizePolicy::MinimumExpanding));
            choices << new QRadioButton(QCoreApplication::translate("DMacroPage", source));
            layout->addWidget(choices.last());
        }
        outer->addWidget(row);
        outer->addStretch();
        window.resize(400, 120);
        TextRoom::wrapWhereNarrow(row);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY2_WITH_TIMEOUT(
            cutTextsIn(&window).isEmpty(), qPrintable(cutTextsIn(&window).join('\n')), 10000);
        int twoLines = 0;
        for (QRadioButton *choice : qAsConst(choices)) {
            QCOMPARE(choice->font().pointSize(), 9);
            QVERIFY(choice->text().count('\n') <= 1);
            twoLines += choice->text().contains('\n');
        }
        if (oneLine)
            QCOMPARE(twoLines, 0);
        for (int i = 1; i < choices.size(); ++i)
            QTRY_VERIFY(choices.at(i)->x() - choices.at(i - 1)->geometry().right() > 12);
        QCoreApplication::removeTranslator(&translator);
        for (int i = 0; i < choices.size(); ++i)
            choices.at(i)->setText(QString::fromLatin1(sources[i]));
        for (QRadioButton *choice : qAsConst(choices))
            QTRY_VERIFY(!choice->text().contains('\n'));
        QTRY_VERIFY2_WITH_TIMEOUT(
            cutTextsIn(&window).isEmpty(), qPrintable(cutTextsIn(&window).join('\n')), 10000);
    }

    // A choice in the key editors' column of fixed width: whole in every language, in a
    // smaller type while one line fits in 7 pt, else on two lines in a larger type.
    void choiceInColumnFits_data() { addLanguages(); }
    void choiceInColumnFits()
    {
        QFETCH(QString, language);
        QFETCH(bool, oneLine);
        QTranslator translator;
        if (!language.isEmpty()) {
            QVERIFY(translator.load(language, VELMARK_TRANSLATION_DIR));
            QCoreApplication::installTranslator(&translator);
        }
        QWidget window;
        auto *outer = new QHBoxLayout(&window);
        auto *column = new QFrame;
        column->setFixedWidth(200);
        column->setStyleSheet("QRadioButton{font:10pt;spacing:8px;}"
                              "QRadioButton::indicator{width:10px;height:10px;}");
        auto *layout = new QVBoxLayout(column);
        layout->setContentsMargins(18, 0, 18, 0);
        QList<QRadioButton *> choices;
        for (const char *source : { "Show desktop", "Close window", "Lock computer" }) {
            choices << new QRadioButton(QCoreApplication::translate("DHotKeyPage", source));
            layout->addWidget(choices.last());
        }
        layout->addStretch();
        outer->addWidget(column);
        outer->addStretch();
        window.resize(300, 400);
        TextRoom::shrinkWhereNarrow(column);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY2_WITH_TIMEOUT(
            cutTextsIn(&window).isEmpty(), qPrintable(cutTextsIn(&window).join('\n')), 10000);
        for (QRadioButton *choice : qAsConst(choices)) {
            QVERIFY(choice->text().count('\n') <= 1);
            // Two lines only where one line in 7 pt would be cut; then in more than 7 pt.
            if (choice->text().contains('\n'))
                QVERIFY2(choice->font().pointSize() > 7, qPrintable(choice->text()));
            if (oneLine)
                QVERIFY(!choice->text().contains('\n'));
        }
        QCoreApplication::removeTranslator(&translator);
    }

    // A slash between letters or digits is joined to the word after it; other slashes and
    // texts stay as they are.
    void slashedWordsKeptWhole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kept");
        const QString joiner(QChar(0x2060));
        QTest::newRow("axes") << "Enable X/Y"
                              << "Enable X/" + joiner + "Y";
        QTest::newRow("Cyrillic") << QString::fromUtf8("Включить X/Y")
                                  << QString::fromUtf8("Включить X/") + joiner + "Y";
        QTest::newRow("two slashes") << "R/G/B"
                                     << "R/" + joiner + "G/" + joiner + "B";
        QTest::newRow("spaced slash") << "on / off"
                                      << "on / off";
        QTest::newRow("slash at the ends") << "/X/"
                                           << "/X/";
        QTest::newRow("no slash") << "Snipe"
                                  << "Snipe";
    }
    void slashedWordsKeptWhole()
    {
        QFETCH(QString, text);
        QFETCH(QString, kept);
        QCOMPARE(TextRoom::keepSlashedWordsWhole(text), kept);
    }

    // In a wrapped label just too narrow for the whole text, the kept text goes to two lines
    // between the words ("Enable" over "X/Y"), where the text as given leaves "Y" alone.
    void slashedWordsWrapWhole()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *label = new QLabel;
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignCenter);
        const QFontMetrics metrics(label->font());
        label->setFixedSize(metrics.horizontalAdvance("Enable X/") + 2, 3 * metrics.lineSpacing());
        layout->addWidget(label);
        layout->addStretch();
        label->setText("Enable X/Y");
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(screencheck::cutTexts(&window).size(), 1);
        label->setText(TextRoom::keepSlashedWordsWhole("Enable X/Y"));
        QStringList found;
        for (const screencheck::CutText &cut : screencheck::cutTexts(&window))
            found << cut.describe();
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    }
};

QTEST_MAIN(TestTextRoom)
#include "test_textroom.moc"
