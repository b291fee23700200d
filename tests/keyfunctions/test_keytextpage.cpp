// The text editor: the 5000-character cut, the 5119-byte field, plain text, saving.
#include "dkeywithtextpage.h"
#include "keyfixture.h"

#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

class TestKeyTextPage : public QObject
{
    Q_OBJECT
private:
    QTextEdit *edit(DKeyWithTextPage &page)
    {
        return page.findChild<QTextEdit *>("textEdit_keyText");
    }
    // This clicks the OK button itself rather than calling the slot, so the button's connection is
    // exercised too.
    void ok(DKeyWithTextPage &page)
    {
        QTest::mouseClick(page.findChild<QPushButton *>("pushButton_OK"), Qt::LeftButton);
    }
    // Inserts at the cursor as a paste does.
    void paste(DKeyWithTextPage &page, const QString &text)
    {
        edit(page)->textCursor().insertText(text);
    }

private slots:
    // 6000 characters are pasted and only the first 5000 are kept: 3000 'a' and 2000 'b'. The
    // cursor ends at the cut.
    void pasteBeyondTheLimitKeepsTheFirst5000()
    {
        KeyFixture fixture;
        DKeyWithTextPage page;
        fixture.setUp(page);
        page.loadCustomKeyInfo();
        paste(page, QString(3000, 'a') + QString(3000, 'b'));
        QCOMPARE(page.currentText(), QString(3000, 'a') + QString(2000, 'b'));
        QCOMPARE(edit(page)->toPlainText().size(), 5000);
        QCOMPARE(edit(page)->textCursor().position(), 5000);
    }

    // The window must be exposed and the editor focused for keyClick to reach it. The 'z' typed at
    // position 0 of a full text is dropped, leaving the text unchanged and the cursor at 0.
    void typingIntoAFullTextAtTheStartIsUndone()
    {
        KeyFixture fixture;
        DKeyWithTextPage page;
        fixture.setUp(page);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.loadCustomKeyInfo();
        paste(page, QString(5000, 'a'));
        QTextCursor cursor = edit(page)->textCursor();
        cursor.setPosition(0);
        edit(page)->setTextCursor(cursor);
        edit(page)->setFocus();
        QTest::keyClick(edit(page), Qt::Key_Z);
        QCOMPARE(page.currentText(), QString(5000, 'a'));
        QCOMPARE(edit(page)->textCursor().position(), 0);
    }

    void cutNeverSplitsACharacterOutsideTheBmp()
    {
        KeyFixture fixture;
        DKeyWithTextPage page;
        fixture.setUp(page);
        page.loadCustomKeyInfo();
        // 4999 characters plus a surrogate pair make 5001 code units. Keeping 5000 would leave
        // half the pair, so the whole pair is dropped.
        const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // two code units
        paste(page, QString(4999, 'a') + emoji);
        QCOMPARE(page.currentText(), QString(4999, 'a'));
        ok(page);
        QVERIFY(QString::fromUtf8(fixture.record(41).Value).isSimpleText());
    }

    // 5000 characters of three bytes each do not fit the 5119-byte field: the stored text
    // is cut at a character boundary and the editor shows what is stored.
    void longUtf8IsCutToTheField()
    {
        KeyFixture fixture;
        DKeyWithTextPage page;
        fixture.setUp(page);
        page.loadCustomKeyInfo();
        // 5000 characters × 3 bytes = 15000 bytes. The 5119-byte field holds 5119 / 3 = 1706 whole
        // characters (5118 bytes), with 1 byte left over.
        const QString cjk(5000, QChar(0x6F22));
        paste(page, cjk);
        QSignalSpy saved(&page, &KeyAssignPage::sigCustomKeyInfoSaveSuccessful);
        ok(page);
        QCOMPARE(saved.size(), 1);
        const QByteArray stored = fixture.record(41).Value;
        QVERIFY(stored.size() <= 5119);
        QCOMPARE(stored.size(), 5118); // 1706 whole characters
        QCOMPARE(QString::fromUtf8(stored), QString(1706, QChar(0x6F22)));
        QCOMPARE(edit(page)->toPlainText(), QString(1706, QChar(0x6F22)));
        // "a" plus a 4-byte character needs 5 bytes, so a 4-byte limit keeps only "a".
        QCOMPARE(
            DKeyWithTextPage::fitUtf8(QString::fromUtf8("a\xF0\x9F\x98\x80"), 4), QString("a"));
    }

    // Markup is neither rendered nor stripped: it is saved with operate type "6" and shown again
    // as raw text.
    void markupIsStoredAndShownAsTyped()
    {
        KeyFixture fixture;
        DKeyWithTextPage page;
        fixture.setUp(page);
        page.loadCustomKeyInfo();
        paste(page, "<b>x</b>");
        ok(page);
        QCOMPARE(QByteArray(fixture.record(41).Value), QByteArray("<b>x</b>"));
        QCOMPARE(QByteArray(fixture.record(41).operateType), QByteArray("6"));
        page.loadCustomKeyInfo();
        QCOMPARE(edit(page)->toPlainText(), QString("<b>x</b>"));
    }

    void storedTextIsShownAgainUnchanged()
    {
        KeyFixture fixture;
        const QString text = QString::fromUtf8("Grüße, 你好 — ok");
        fixture.store(30, "6", text.toUtf8().constData());
        fixture.store(31, "0", "4");
        DKeyWithTextPage page;
        fixture.setUp(page, 30, "1");
        page.loadCustomKeyInfo();
        QCOMPARE(edit(page)->toPlainText(), text);
        // A key holding another function opens empty.
        fixture.setUp(page, 31, "2");
        page.loadCustomKeyInfo();
        QCOMPARE(edit(page)->toPlainText(), QString());
    }

    // "Nothing changed" is judged against the key's own record: the same text is saved for
    // a second key, and saving the key's own text again writes nothing.
    void sameTextOnASecondKeyIsSaved()
    {
        KeyFixture fixture;
        DKeyWithTextPage page;
        QSignalSpy saved(&page, &KeyAssignPage::sigCustomKeyInfoSaveSuccessful);
        fixture.setUp(page, 30, "1");
        page.loadCustomKeyInfo();
        paste(page, "hello");
        ok(page);
        QCOMPARE(saved.size(), 1);
        const QByteArray afterFirst = fixture.fileBytes();
        // A second OK with the key's own text unchanged sends no signal and leaves the file byte
        // for byte the same.
        ok(page);
        QCOMPARE(saved.size(), 1);
        QCOMPARE(fixture.fileBytes(), afterFirst);

        // The same page is reused for key 31. Identical text still saves, and lastText then
        // reports it.
        fixture.setUp(page, 31, "2");
        page.loadCustomKeyInfo();
        paste(page, "hello");
        ok(page);
        QCOMPARE(saved.size(), 2);
        QCOMPARE(QByteArray(fixture.record(31).Value), QByteArray("hello"));
        QCOMPARE(page.lastText(), QString("hello"));
    }

    // OK with an empty editor sends no signal and leaves key 41's operate type "0".
    void emptyTextWritesNothing()
    {
        KeyFixture fixture;
        fixture.store(41, "0", "4");
        DKeyWithTextPage page;
        fixture.setUp(page);
        page.loadCustomKeyInfo();
        QSignalSpy saved(&page, &KeyAssignPage::sigCustomKeyInfoSaveSuccessful);
        ok(page);
        QCOMPARE(saved.size(), 0);
        QCOMPARE(QByteArray(fixture.record(41).operateType), QByteArray("0"));
    }
};

QTEST_MAIN(TestKeyTextPage)
#include "test_keytextpage.moc"
