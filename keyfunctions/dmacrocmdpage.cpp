/*
 * Binds a key to a macro from the macro file, with one of four play modes. The combo box lists the
 * macros of m_macroFilePath, and loadCustomKeyInfo restores a key's stored macro, mode and count
 * while the controls' signals are blocked. In auto-apply mode every change of mode, count or macro
 * saves at once; otherwise OK does. Saving copies the macro's steps into the key's profile when no
 * key there uses that macro yet, then writes the key record.
 */
#include "dmacrocmdpage.h"
#include "ui_dmacrocmdpage.h"

#include <QLayout>
#include <QStyle>

#include "ddatamanager.h"
#include "keyassignstyles.h"
#include "xmlinterface.h"

#include <QFile>
#include <QFontMetrics>
#include <QIntValidator>
#include <QRadioButton>
#include <QSignalBlocker>

DMacroCmdPage::DMacroCmdPage(QWidget *parent)
    : KeyAssignPage(parent)
    , ui(new Ui::DMacroCmdPage)
{
    ui->setupUi(this);
    // Typed counts are limited to 1..MaxRepeat; an empty field can still occur, and saving bounds
    // the count again.
    m_countValidator = new QIntValidator(1, MaxRepeat, this);
    ui->lineEdit_playMany->setValidator(m_countValidator);
    setTooltips();
    setButtonFrame(ui->frame);
    applyTheme();
}

DMacroCmdPage::~DMacroCmdPage()
{
    delete ui;
}

void DMacroCmdPage::setTooltips()
{
    // Only three buttons get their full text as a tooltip, and the texts are read before
    // fitRadioTexts inserts line breaks.
    ui->radioButton_playMany->setToolTip(ui->radioButton_playMany->text());
    ui->radioButton_playKeyPressRelStop->setToolTip(ui->radioButton_playKeyPressRelStop->text());
    ui->radioButton_playWhellKeyPress->setToolTip(ui->radioButton_playWhellKeyPress->text());
    // Kept unbroken, in the order of the radios list in fitRadioTexts, so each re-fit starts from
    // the whole text.
    m_radioTexts = QStringList { ui->radioButton_playOne->text(), ui->radioButton_playMany->text(),
        ui->radioButton_playKeyPressRelStop->text(), ui->radioButton_playWhellKeyPress->text() };
    fitRadioTexts();
}

void DMacroCmdPage::fitRadioTexts()
{
    const QList<QRadioButton *> radios = { ui->radioButton_playOne, ui->radioButton_playMany,
        ui->radioButton_playKeyPressRelStop, ui->radioButton_playWhellKeyPress };
    // The room beside the indicator inside the panel's margins. The panel is placed before
    // the page hears of its new size; the buttons inside it only later, so their own width
    // is not yet the one they will have.
    int left = 0, right = 0;
    if (QLayout *layout = ui->frame_3->layout())
        layout->getContentsMargins(&left, nullptr, &right, nullptr);
    const QStyle *style = ui->radioButton_playOne->style();
    const int indicator
        = style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, ui->radioButton_playOne)
        + style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, ui->radioButton_playOne);
    // E.g. a 300-pixel panel with margins of 10 and 10 and an indicator of 16 plus 4 spacing
    // leaves 260. The room never falls below 60.
    const int room = qMax(60, ui->frame_3->contentsRect().width() - left - right - indicator);
    for (int i = 0; i < radios.size() && i < m_radioTexts.size(); ++i) {
        radios.at(i)->ensurePolished();
        const QFontMetrics metrics(radios.at(i)->font());
        QStringList lines;
        QString line;
        // A word wider than the room breaks after its slash ("activée/désactivée").
        QStringList words;
        for (const QString &word : m_radioTexts.at(i).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const int slash = word.indexOf(QLatin1Char('/'));
            // A slash at the start or end of a word does not split it.
            if (metrics.horizontalAdvance(word) > room && slash > 0 && slash < word.size() - 1)
                words << word.left(slash + 1) << word.mid(slash + 1);
            else
                words << word;
        }
        for (const QString &word : qAsConst(words)) {
            const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            // A word starts a new line only when the current line has text, so a word wider than
            // the room still gets a line of its own.
            if (!line.isEmpty() && metrics.horizontalAdvance(longer) > room) {
                lines.append(line);
                line = word;
            } else {
                line = longer;
            }
        }
        if (!line.isEmpty())
            lines.append(line);
        radios.at(i)->setText(lines.join(QLatin1Char('\n')));
    }
}

void DMacroCmdPage::resizeEvent(QResizeEvent *event)
{
    KeyAssignPage::resizeEvent(event);
    fitRadioTexts();
}

void DMacroCmdPage::retranslate()
{
    const QString count = ui->lineEdit_playMany->text();
    ui->retranslateUi(this);
    // The count the user typed survives the form's texts.
    ui->lineEdit_playMany->setText(count);
    // retranslateUi brings back the unbroken translated texts, which setTooltips stores and
    // re-fits.
    setTooltips();
}

void DMacroCmdPage::applyTheme()
{
    const ThemeColorInfo theme = DDataManager::getInstance()->getThemeColorInfo();
    setStyleSheet(KeyAssignStyles::choiceSheet(theme) + KeyAssignStyles::fieldSheet(theme)
        + KeyAssignStyles::comboSheet(theme));
    applyButtonTheme();
    // The new sheet can change the fonts and so the width each text needs.
    fitRadioTexts();
}

void DMacroCmdPage::setAutoApply(int autoApply)
{
    KeyAssignPage::setAutoApply(autoApply);
}

void DMacroCmdPage::loadMacroList()
{
    ui->comboBox_Macro->clear();
    m_macroList.clear();
    if (!m_xml || m_macroFilePath.isEmpty())
        return;
    IndexNameList entries;
    // Each combo entry shows a macro's name and carries its index text as data. m_macroList maps
    // the index as a number to the name, and a non-numeric index becomes 0.
    m_xml->listMacroEntries(QFile::encodeName(m_macroFilePath).constData(), entries);
    for (const IndexNamePair &entry : qAsConst(entries)) {
        const QString name = QString::fromUtf8(entry.name);
        const QString index = QString::fromUtf8(entry.index);
        ui->comboBox_Macro->addItem(name, index);
        m_macroList.insert(index.toInt(), name);
    }
}

void DMacroCmdPage::choosePlayMode(int mode, bool countShown)
{
    ui->frame_5->setVisible(countShown);
    ui->lineEdit_playMany->setEnabled(countShown);
    m_playMode = mode;
}

void DMacroCmdPage::loadCustomKeyInfo()
{
    // Without the blockers, setting the combo and count below would run their slots, which in
    // auto-apply mode would save while the key is being loaded.
    const QSignalBlocker blockCombo(ui->comboBox_Macro);
    const QSignalBlocker blockCount(ui->lineEdit_playMany);
    m_selectedMacroIndex = 0;
    m_repeatCount = 1;
    m_playMode = PlayOnce;
    ui->radioButton_playOne->setChecked(true);
    ui->lineEdit_playMany->setText(QStringLiteral("1"));
    ui->lineEdit_playMany->setEnabled(false);
    loadMacroList();
    if (ui->comboBox_Macro->count() > 0)
        ui->comboBox_Macro->setCurrentIndex(0);

    // With no record of this kind the defaults above stay: play once, count 1, the first macro.
    if (!readOwnRecord(OperateType)) {
        ui->frame_5->hide();
        return;
    }
    const int mode = KeyFunctionText::number(m_keyInfo.mode);
    switch (mode) {
    case PlayMultiple:
        ui->radioButton_playMany->setChecked(true);
        break;
    case PlayOnOff:
        ui->radioButton_playKeyPressRelStop->setChecked(true);
        break;
    case PlayWhilePressed:
        ui->radioButton_playWhellKeyPress->setChecked(true);
        break;
    // Any other stored mode leaves the play-once button checked, though m_playMode takes the
    // stored value below.
    default:
        break;
    }
    if (mode == PlayMultiple) {
        ui->lineEdit_playMany->setText(QString::fromLatin1(m_keyInfo.repeatNum));
        ui->lineEdit_playMany->setEnabled(true);
        ui->frame_5->show();
    } else {
        ui->lineEdit_playMany->setText(QStringLiteral("1"));
        ui->frame_5->hide();
    }
    const int macroIndex = KeyFunctionText::number(m_keyInfo.Value);
    if (m_macroList.contains(macroIndex)) {
        // The macro is found by its name, so findText selects the first entry that has that name.
        const int at = ui->comboBox_Macro->findText(m_macroList.value(macroIndex));
        if (at >= 0)
            ui->comboBox_Macro->setCurrentIndex(at);
    }
    // Set directly because the blocked combo signal does not update it. It keeps the stored index
    // even when that macro is no longer listed.
    m_selectedMacroIndex = macroIndex;
    m_repeatCount = KeyFunctionText::number(m_keyInfo.repeatNum);
    m_playMode = mode;
}

void DMacroCmdPage::applyIfAuto()
{
    // An m_autoApply of 1 makes each control change save at once.
    if (m_autoApply == 1)
        on_pushButton_OK_clicked();
}

void DMacroCmdPage::on_radioButton_playOne_clicked()
{
    choosePlayMode(PlayOnce, false);
    applyIfAuto();
}

void DMacroCmdPage::on_radioButton_playMany_clicked()
{
    choosePlayMode(PlayMultiple, true);
    applyIfAuto();
}

void DMacroCmdPage::on_radioButton_playKeyPressRelStop_clicked()
{
    choosePlayMode(PlayOnOff, false);
    applyIfAuto();
}

void DMacroCmdPage::on_radioButton_playWhellKeyPress_clicked()
{
    choosePlayMode(PlayWhilePressed, false);
    applyIfAuto();
}

void DMacroCmdPage::on_lineEdit_playMany_textChanged(const QString &text)
{
    // An empty or non-numeric field gives 0 here.
    m_repeatCount = text.toInt();
    applyIfAuto();
}

void DMacroCmdPage::on_comboBox_Macro_currentIndexChanged(const QString &text)
{
    Q_UNUSED(text);
    // The macro's index comes from the entry's data, not its shown name.
    m_selectedMacroIndex = ui->comboBox_Macro->currentData().toInt();
    applyIfAuto();
}

void DMacroCmdPage::on_pushButton_OK_clicked()
{
    // With no radio button checked nothing is saved. Only play-many reads the count, straight from
    // the field.
    if (ui->radioButton_playOne->isChecked())
        saveCustomKeyInfo(1, PlayOnce, m_selectedMacroIndex);
    else if (ui->radioButton_playMany->isChecked())
        saveCustomKeyInfo(
            ui->lineEdit_playMany->text().toInt(), PlayMultiple, m_selectedMacroIndex);
    else if (ui->radioButton_playKeyPressRelStop->isChecked())
        saveCustomKeyInfo(1, PlayOnOff, m_selectedMacroIndex);
    else if (ui->radioButton_playWhellKeyPress->isChecked())
        saveCustomKeyInfo(1, PlayWhilePressed, m_selectedMacroIndex);
}

void DMacroCmdPage::on_pushButton_Cancel_clicked()
{
    emit sigClickedCancel();
}

void DMacroCmdPage::saveCustomKeyInfo(int repeatCount, int mode, int macroIndex)
{
    m_playMode = mode;
    // Every mode but play-many plays once. For play-many, a field of 0 is stored as 1 and a count
    // above MaxRepeat as MaxRepeat.
    if (mode != PlayMultiple)
        repeatCount = 1;
    // A count the field cannot hold (empty, 0) would never play: it counts as once.
    repeatCount = qBound(1, repeatCount, MaxRepeat);
    m_repeatCount = repeatCount;
    // Index 0, as when the combo list is empty, is saved as macro 1.
    if (macroIndex == 0) {
        macroIndex = 1;
        m_selectedMacroIndex = 1;
    }
    if (canWrite()) {
        // Counted before the key's own old record goes, which counts too.
        const int count = m_xml->countMacroKeyRecords(keyFileName().constData(),
            profileKey().constData(), nullptr, QByteArray::number(macroIndex).constData());
        // A count below 1 means no key of this profile plays that macro yet, so its steps are
        // copied in first.
        if (count < 1)
            copyMacroToProfile(macroIndex);
    }
    saveKeyRecord(OperateType, QString::number(macroIndex), repeatCount, mode);
}

void DMacroCmdPage::copyMacroToProfile(int macroIndex)
{
    if (!canWrite())
        return;
    const QByteArray path = keyFileName();
    const QByteArray config = profileKey();
    const QByteArray index = QByteArray::number(macroIndex);
    // The profile's copy of that index is removed first, so the add below leaves a single copy.
    m_xml->removeBindMacro(path.constData(), config.constData(), index.constData());
    QList<MacroInfo> steps;
    // Without a macro file the step list stays empty and an empty macro is bound.
    if (!m_macroFilePath.isEmpty())
        m_xml->readMacroSteps(
            QFile::encodeName(m_macroFilePath).constData(), index.constData(), nullptr, steps);
    // Bound under the name "Macro<index>", e.g. index 4 gives "Macro4".
    m_xml->addBindMacro(path.constData(), config.constData(), steps, index.constData(),
        QStringLiteral("Macro%1").arg(macroIndex).toUtf8().constData());
}
