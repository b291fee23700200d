// The device page's language change: form texts, selector names and marks, device and
// profile labels, the mouse captions and the onboard layer.
#include "ddevicepage.h"
#include "ui_ddevicepage.h"

#include "custombutton.h"
#include "ddatamanager.h"
#include "ddevicelistitem.h"
#include "simhid.h"
#include "xmlinterface.h"

#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QTranslator>
#include <QStackedWidget>
#include <QtTest>

namespace {

// Looks the source text up in the page's translation context through whatever translators are
// installed; with none installed Qt hands the text back unchanged, so a result that differs from
// the English proves the German file is active.
QString german(const char *text)
{
    return QCoreApplication::translate("DDevicePage", text);
}

} // namespace

// Holds one German translator for the whole run; it is loaded once and installed only inside the
// test functions that want it, and taken out again after each test function.
class TestDevicePageTexts : public QObject
{
    Q_OBJECT

    QTranslator m_translator;

    // Hands the tests the page's generated form so they can read its widgets directly instead of
    // searching by name.
    static Ui::DDevicePage *form(DDevicePage &page) { return page.ui; }

    // Shows the profile panel on a page without a device, as the profile name's click does
    // on a device's page: every hidden frame above it shown, each stack at its page.
    static void showProfilePanel(DDevicePage &page)
    {
        // Walks upward from frame_22 until it reaches the page, or a widget with no parent; the
        // panel and every frame between it and the page get shown.
        for (QWidget *w = form(page)->frame_22; w && w != &page; w = w->parentWidget()) {
            // A frame held in a stacked widget stays hidden behind its siblings unless it is made
            // the stack's current page, so showing it alone is not enough.
            if (auto *stack = qobject_cast<QStackedWidget *>(w->parentWidget()))
                stack->setCurrentWidget(w);
            w->show();
        }
    }

    // Gathers every CustomButton below the page, nested ones included, that is in the selected
    // state; the order follows findChildren, which is why callers sort before comparing.
    static QList<CustomButton *> selected(DDevicePage &page)
    {
        QList<CustomButton *> result;
        for (CustomButton *button : page.findChildren<CustomButton *>())
            if (button->isSelectedState())
                result << button;
        return result;
    }

private slots:
    // The .qm path is relative to the test binary; a failed load stops the whole test case, since
    // every German comparison would otherwise compare English with English.
    void initTestCase()
    {
        QVERIFY(m_translator.load(
            QCoreApplication::applicationDirPath() + "/../../bin/translation/German.qm"));
    }

    // Runs after every test function, so a translator left installed by one test does not change
    // the texts the next one expects.
    void cleanup() { QCoreApplication::removeTranslator(&m_translator); }

    // Without a device: the form's texts in the new language, the device labels back to
    // their form texts, an empty profile label, no form number on any selector.
    void languageChangeWithoutDevice()
    {
        // The page is built before the translator is installed, so the next line sees the form's
        // English text and the German can only come from retranslate().
        DDevicePage page;
        QCOMPARE(form(page)->label_Tip->text(), QString("Device not connected"));
        QCoreApplication::installTranslator(&m_translator);
        // A stray text is put in first, so the check below shows that retranslate() resets the
        // label to its form text instead of leaving whatever was there.
        form(page)->label_ProductName->setText("Old");
        page.retranslate();
        // Guards the next comparison: if this entry had no German translation, checking the label
        // against it would pass without anything being translated.
        QVERIFY(german("Device not connected") != QString("Device not connected"));
        QCOMPARE(form(page)->label_Tip->text(), german("Device not connected"));
        QCOMPARE(form(page)->label_ProductName->text(), german("Product"));
        QCOMPARE(form(page)->label_DeviceName->text(), german("Keyboard Name"));
        QCOMPARE(form(page)->label_currentProfileName->text(), QString());
        QCOMPARE(form(page)->toolButton_Default->caption(), german("Default"));
        QCOMPARE(form(page)->toolButton_SwitchProfile->caption(), german("Switch profile"));
        QCOMPARE(form(page)->toolButton_Fireworks->caption(), german("Fireworks"));
        // Matches captions made of digits only, e.g. "12" matches while "F12" or "Default" do not.
        static const QRegularExpression number("^\\d+$");
        for (CustomButton *button : page.findChildren<CustomButton *>())
            QVERIFY2(!number.match(button->caption()).hasMatch(), qPrintable(button->objectName()));
        // Tooltips are retranslated too, not only visible captions.
        QCOMPARE(form(page)->pushButton_Import->toolTip(), german("Import"));
    }

    // Each row stores a key function, keyboard effect, side effect and scroll/logo effect index in
    // the page and lists the buttons expected to be marked afterwards; -1 stands for no selection,
    // and the row with 11, 18, 5 and 4 expects no button marked at all.
    void storedSelectionsComeBack_data()
    {
        QTest::addColumn<int>("keyFunction");
        QTest::addColumn<int>("keyboardEffect");
        QTest::addColumn<int>("sideEffect");
        QTest::addColumn<int>("scrollLogoEffect");
        QTest::addColumn<QStringList>("marked");
        QTest::newRow("launch application") << 8 << 3 << 1 << -1
                                            << QStringList{ "toolButton_OpenApp", "toolButton_Wave",
                                                   "toolButton_SideNeon" };
        QTest::newRow("effect 13 has no button") << 2 << 13 << 4 << -1
                                                 << QStringList{ "toolButton_RemapKey",
                                                        "toolButton_SideCollision" };
        QTest::newRow("no effect") << 10 << -1 << 0 << -1
                                   << QStringList{ "toolButton_SwitchProfile",
                                          "toolButton_SideStatic" };
        QTest::newRow("above the tables") << 11 << 18 << 5 << 4 << QStringList{};
        QTest::newRow("fireworks and scroll breath")
            << 0 << 17 << -1 << 2
            << QStringList{ "toolButton_Default", "toolButton_Fireworks",
                   "toolButton_MouseScrollAndLogoBreath" };
    }

    // Writes the page's stored selections straight into its members, as if chosen before, so the
    // check is that retranslate() marks the buttons again from those indices alone.
    void storedSelectionsComeBack()
    {
        QFETCH(int, keyFunction);
        QFETCH(int, keyboardEffect);
        QFETCH(int, sideEffect);
        QFETCH(int, scrollLogoEffect);
        QFETCH(QStringList, marked);
        DDevicePage page;
        page.m_selectKeyFunctionIndex = keyFunction;
        page.m_selectLightTypeIndex = keyboardEffect;
        page.m_selectSideLightTypeIndex = sideEffect;
        page.m_selectScrollLogoLightTypeIndex = scrollLogoEffect;
        page.m_currentProfileName = "Game";
        page.retranslate();
        QStringList names;
        for (CustomButton *button : selected(page))
            names << button->objectName();
        // Both lists are sorted so the comparison ignores the order findChildren returns.
        names.sort();
        marked.sort();
        QCOMPARE(names, marked);
        QCOMPARE(form(page)->label_currentProfileName->text(), QString("Game"));
    }

    // The profile list's title is read whole beside its two buttons in every language: one
    // line where a type of 10 pt or more fits, else two; never wider than its room nor
    // taller than its header, and the buttons keep their size.
    void profileListTitleFits_data()
    {
        QTest::addColumn<QString>("language"); // the compiled translation; empty for English
        QTest::newRow("English") << QString();
        // Each name must have a compiled file beside the English default in bin/translation; a
        // missing file fails that row at load.
        for (const char *name : { "Arabic", "Czech", "French", "German", "Italian", "Japanese",
                 "Korean", "Polish", "Portugal", "Russian", "Spanish", "Ukrainian", "Zh_SM",
                 "Zh_TR" })
            QTest::newRow(name) << QString::fromLatin1(name) + ".qm";
    }

    void profileListTitleFits()
    {
        QFETCH(QString, language);
        QTranslator translator;
        // The translator is installed before the page is built, so the form starts in that
        // language and the title is measured with its final text.
        if (!language.isEmpty()) {
            QVERIFY(translator.load(QCoreApplication::applicationDirPath()
                + "/../../bin/translation/" + language));
            QCoreApplication::installTranslator(&translator);
        }
        DDevicePage page;
        // A fixed size gives the header a definite width, so whether the title fits does not
        // depend on the screen.
        page.resize(1200, 700);
        // The theme sets the title's font, so it is applied before the panel is shown and the text
        // laid out.
        page.applyTheme();
        showProfilePanel(page);
        page.retranslate();
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QLabel *title = form(page)->label_MacroGroup;
        const QString whole = QCoreApplication::translate("DDevicePage", "Profile Group ");
        // The whole text, broken only where a line may end.
        const auto letters = [](QString text) { return text.remove(QRegularExpression("\\s")); };
        // QTRY_ lets pending layout events after showing run before the text is compared.
        QTRY_COMPARE(letters(title->text()), letters(whole));
        // The header frame must be at least as tall as the label wants to be, otherwise a two-line
        // title would be clipped.
        QTRY_VERIFY(form(page)->frame_27->height() >= title->sizeHint().height());
        title->ensurePolished();
        const QFontMetrics metrics(title->font());
        QVERIFY2(title->font().pointSize() >= 10, qPrintable(title->text()));
        // A title broken into two lines holds a newline, so splitting on it yields the lines that
        // are measured.
        const QStringList lines = title->text().split('\n');
        QVERIFY(lines.size() <= 2);
        for (const QString &line : lines)
            QVERIFY2(metrics.horizontalAdvance(line) <= title->contentsRect().width(),
                qPrintable(QString("%1 needs %2 px, has %3")
                               .arg(line)
                               .arg(metrics.horizontalAdvance(line))
                               .arg(title->contentsRect().width())));
        // Each line takes one font height, e.g. two lines need twice metrics.height() within the
        // label's contents.
        QVERIFY(lines.size() * metrics.height() <= title->contentsRect().height());
        // The title's right edge must stay left of the Import button so the two never overlap.
        QVERIFY(title->geometry().right() < form(page)->pushButton_Import->geometry().left());
        QCOMPARE(form(page)->pushButton_Import->size(), QSize(18, 18));
        QCOMPARE(form(page)->pushButton_Add->size(), QSize(18, 18));
        // Removed by hand because this translator is local to the test and separate from the
        // fixture's German one.
        QCoreApplication::removeTranslator(&translator);
    }

    // The current device row's names replace the form's.
    void deviceNamesFromTheRow()
    {
        // The names are set on the shared data manager before the row is made, keyed by the hid
        // name the row is given below.
        DDataManager::getInstance()->setProductNameMap({ { "VK84", "Velmark" } });
        DDataManager::getInstance()->setLikeNameMap({ { "VK84", "Tactile 84" } });
        DDevicePage page;
        // A row whose hid name is VK84 is expected to report the names mapped to VK84, and the
        // page must show the row's names, not the form's.
        DDeviceListItem row;
        hidStructInfo info;
        HidTextField::copy(info.hidName, QByteArray("VK84"));
        row.setInfo(info);
        page.m_currentDeviceItem = &row;
        page.retranslate();
        QCOMPARE(form(page)->label_ProductName->text(), row.getProductName());
        QCOMPARE(form(page)->label_DeviceName->text(), row.getLikeName());
        QCOMPARE(form(page)->label_DeviceName->text(), QString("Tactile 84"));
        // The row is declared after the page and so is destroyed first; clearing the pointer keeps
        // the page from holding a pointer to a destroyed row while it is torn down.
        page.m_currentDeviceItem = nullptr;
    }

    // A mouse's assigned keys are rebuilt from the profile in file order; a keyboard's list
    // is left alone.
    void assignedKeysOfAMouse_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("assigned");
        // A kind of 1 expects the three codes in the order they were written to the file; a kind
        // of 0 expects the seeded list untouched.
        QTest::newRow("mouse") << 1 << QStringList{ "16", "2", "4" };
        QTest::newRow("keyboard") << 0 << QStringList{ "old" };
    }

    void assignedKeysOfAMouse()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, assigned);
        // The profile file lives in a directory that is removed when the test ends.
        QTemporaryDir dir;
        // The xml interface takes char paths, so the path is converted to the local 8-bit encoding
        // and back for the page.
        const QByteArray path = QFile::encodeName(dir.filePath("profile.xml"));
        xmlInterface xml;
        xml.createFile(path.constData());
        // The profile is written with index "2", matching the current profile index set on the
        // page below, so retranslate() reads that profile's keys.
        xml.addProfileConfig(path.constData(), "2", "P", "", "", 1);
        for (const char *code : { "16", "2", "4" })
            xml.addKeyRecord(path.constData(), "2", code, "B", "5", "1", "1", "0");
        DDevicePage page;
        page.setXmlInterface("", &xml);
        page.m_profileFilePath = QFile::decodeName(path);
        page.m_currentProfileIndex = 2;
        page.m_currentHidInfo.kind = kind;
        // Seeded with one entry so a mouse result shows the list was replaced, not appended to,
        // and a keyboard result shows it was not touched.
        page.m_assignedKeyList = QStringList{ "old" };
        page.retranslate();
        QCOMPARE(page.m_assignedKeyList, assigned);
    }

    void onboardLayerAfterLanguageChange_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("layer");
        QTest::addColumn<int>("after");
        // With mode 1 a stored layer of 0 or 1 stays as it is, while 2 or 3 comes back as 1; with
        // mode 0 the stored layer 2 is kept.
        QTest::newRow("default layer") << 1 << 0 << 0;
        QTest::newRow("FN1 layer") << 1 << 1 << 1;
        QTest::newRow("stored layer 2") << 1 << 2 << 1;
        QTest::newRow("stored layer 3") << 1 << 3 << 1;
        QTest::newRow("app mode keeps it") << 0 << 2 << 2;
    }

    void onboardLayerAfterLanguageChange()
    {
        QFETCH(int, mode);
        QFETCH(int, layer);
        QFETCH(int, after);
        DDevicePage page;
        page.m_onboard.m_selMode = mode;
        page.m_onboard.m_onboardLayer = layer;
        page.retranslate();
        QCOMPARE(page.m_onboard.m_onboardLayer, after);
    }
};

// Creates the application object the widgets need and runs the private slots; the .moc include is
// required because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestDevicePageTexts)
#include "test_devicepagetexts.moc"
