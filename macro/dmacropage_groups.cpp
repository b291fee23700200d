// The macro page's operations on whole macros: add, import, export, delete, clear and the
// page side of renaming.
#include "dmacropage.h"
#include "ui_dmacropage.h"

#include "dcatchkeyandmouseitem.h"
#include "dmacrolistitem.h"
#include "exportquestion.h"
#include "macroevents.h"
#include "macrofiles.h"
#include "prompts.h"
#include "xmlfile.h"
#include "xmlinterface.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// Callers return when this returns true. onDeleteMacro checks m_isRecording itself and shows no
// notice.
bool DMacroPage::refuseWhileRecording()
{
    if (!m_isRecording)
        return false;
    showNotice(tr("Stop the recording first"));
    return true;
}

// Reads the file's macro indexes as integers (an index that is not a number reads as 0), takes the
// first free one from MacroFiles, names the new macro "Macro" plus that number, then reloads the
// whole list.
void DMacroPage::on_pushButton_Add_clicked()
{
    if (refuseWhileRecording() || !m_xmlInterface)
        return;
    IndexNameList entries;
    m_xmlInterface->listMacroEntries(m_macroXmlPath, entries);
    QList<int> indexes;
    for (const IndexNamePair &entry : qAsConst(entries))
        indexes.append(QByteArray(entry.index).toInt());
    const int index = MacroFiles::firstFreeIndex(indexes);
    const QByteArray text = QByteArray::number(index);
    m_xmlInterface->addMacroEntry(m_macroXmlPath, text.constData(),
        QStringLiteral("Macro%1").arg(index).toUtf8().constData());
    refreshMacroList();
    showSavedNotice(tr("Add macro successful"));
}

// Imported steps go into a new macro whose index is one past the largest index in the file, not
// the first free one. Example: with indexes 1, 2 and 5 the new index is 6.
void DMacroPage::on_pushButton_Import_clicked()
{
    if (refuseWhileRecording() || !m_xmlInterface)
        return;
    const QString file = Prompts::instance().openFileName(
        this, tr("Open macro file"), m_desktopPath, tr("Macro files(*.xml)"));
    if (file.isEmpty())
        return;

    QList<MacroInfo> steps;
    if (!MacroFiles::readImport(m_xmlInterface, file, &steps)) {
        showNotice(tr("Import macro failed"));
        return;
    }
    IndexNameList entries;
    m_xmlInterface->listMacroEntries(m_macroXmlPath, entries);
    int largest = 0;
    for (const IndexNamePair &entry : qAsConst(entries))
        largest = qMax(largest, QByteArray(entry.index).toInt());
    const QByteArray index = QByteArray::number(largest + 1);
    // The name is the file name up to its first dot, passed through fitName. Example:
    // "combo.v2.xml" gives "combo". An empty result falls back to "Macro" plus the new index.
    QString name = MacroFiles::fitName(QFileInfo(file).fileName().section(QLatin1Char('.'), 0, 0));
    if (name.isEmpty())
        name = QStringLiteral("Macro%1").arg(largest + 1);
    m_xmlInterface->addMacroEntry(m_macroXmlPath, index.constData(), name.toUtf8().constData());
    // An import with no steps still adds an empty macro.
    if (!steps.isEmpty())
        m_xmlInterface->addMacroSteps(m_macroXmlPath, steps, index.constData());
    refreshMacroList();
    showSavedNotice(tr("Import macro successful"));
}

void DMacroPage::onExportMacroChildList(QString strMacroIndex, QString strMacroName)
{
    if (refuseWhileRecording() || !m_xmlInterface)
        return;
    const QString folder
        = Prompts::instance().existingDirectory(this, tr("Save directory"), m_desktopPath);
    if (folder.isEmpty()) {
        showNotice(tr("Please select save directory first"));
        return;
    }
    const QString path = QDir(folder).filePath(
        MacroFiles::exportFileName(strMacroName, strMacroIndex) + QStringLiteral(".xml"));
    // A macro export is a file of its own: a name already taken is never added to.
    ExportQuestion::Target target;
    // A false return with Problem::None shows no notice, so only a failed choice is reported.
    if (!ExportQuestion::choose(this, path, nullptr, &target)) {
        if (target.failure.problem != ExportFile::Problem::None)
            showNotice(ExportQuestion::failedText(tr("Export macro failed"), target.failure));
        return;
    }
    ExportFile::Failure failure;
    if (MacroFiles::exportMacro(m_xmlInterface, m_macroXmlPath, strMacroIndex, strMacroName,
            target.path, target.replace, &failure))
        showNotice(tr("Export macro successful"));
    else
        showNotice(ExportQuestion::failedText(tr("Export macro failed"), failure));
}

// Removes a macro from the file and, only if that save did not fail, from the list. If the
// failed-save count grew, showSavedNotice with an empty text reports the failure and the list
// stays as it was.
void DMacroPage::onDeleteMacro(QString strMacroIndex, QString strMacroName)
{
    Q_UNUSED(strMacroName);
    if (m_isRecording || !m_xmlInterface)
        return;
    // Nothing leaves the list unless it left the file.
    const quint64 failures = XmlFile::failedSaveCount();
    m_xmlInterface->removeRootElement(m_macroXmlPath, strMacroIndex.toUtf8().constData());
    if (XmlFile::failedSaveCount() != failures) {
        showSavedNotice(QString());
        return;
    }
    // The list is edited on a copy and handed to setMacroEntries, which rebuilds the positions and
    // the rows in view.
    const int at = m_macroPositions.value(strMacroIndex, -1);
    if (at >= 0) {
        QVector<MacroEntry> entries = m_macroEntries;
        entries.remove(at);
        setMacroEntries(std::move(entries));
    }
    showSavedNotice(tr("Delete macro successful"));
    if (strMacroIndex != m_currentMacroIndex)
        return;
    // When the deleted macro was current, the first remaining macro is chosen through the same
    // handler as a click.
    m_macroChosen = false;
    if (!m_macroEntries.isEmpty()) {
        const MacroEntry first = m_macroEntries.first();
        onMacroItemMouseClicked(first.index, first.name);
        return;
    }
    // The last macro went: nothing is current, so no later edit can write it back.
    m_currentMacroIndex.clear();
    m_currentMacroName.clear();
    m_eventSelected = false;
    m_selectedEventItem = nullptr;
    m_recordMacroListDownOperateNum = 0;
    m_totalTime = 0;
    clearEventRows();
    m_CatchKeyAndMouseItemList.clear();
    ui->label_TotalTime->setText(MacroEvents::delayLabel(0));
    ui->stackedWidget_2->setCurrentWidget(ui->page_isEmpty);
}

// Empties the current macro: the rows are cleared, and in the file the macro's element is removed
// and re-added with the same index and name but no steps. A current macro name is required, even
// when no store is attached.
void DMacroPage::on_pushButton_ClearMacroLst_clicked()
{
    if (refuseWhileRecording())
        return;
    if (m_currentMacroName.isEmpty()) {
        showNotice(tr("Please select a macro first"));
        return;
    }
    clearEventRows();
    m_CatchKeyAndMouseItemList.clear();
    if (m_xmlInterface) {
        const QByteArray index = m_currentMacroIndex.toUtf8();
        m_xmlInterface->removeRootElement(m_macroXmlPath, index.constData());
        m_xmlInterface->addMacroEntry(
            m_macroXmlPath, index.constData(), m_currentMacroName.toUtf8().constData());
    }
    m_eventSelected = false;
    m_selectedEventItem = nullptr;
    m_totalTime = 0;
    ui->label_TotalTime->setText(MacroEvents::delayLabel(0));
    ui->stackedWidget_2->setCurrentWidget(ui->page_isEmpty);
    showSavedNotice(tr("Clear record macro successful"));
    emitMacroChanged();
    m_recordMacroListDownOperateNum = 0;
}

void DMacroPage::onModifyMacroItemNameIsEmpty()
{
    showNotice(tr("Macro name can't be empty"));
}

// The success notice is shown before the sender is checked. The current name changes only when the
// renamed row is bound to the chosen macro.
void DMacroPage::onModifyMacroItemNameSuccess()
{
    showSavedNotice(tr("Modify macro name successful"));
    auto *row = qobject_cast<DMacroListItem *>(sender());
    if (!row)
        return;
    // The list keeps the new name for when the row scrolls out of view and back.
    const int at = m_macroPositions.value(row->macroIndex(), -1);
    if (at >= 0)
        m_macroEntries[at].name = row->macroName();
    if (m_macroChosen && row->macroIndex() == m_currentMacroIndex)
        m_currentMacroName = row->macroName();
}
