// The macro page's event list: selecting an event and its partner, deleting a pair, and
// inserting, modifying and moving events.
#include "dmacropage.h"
#include "ui_dmacropage.h"

#include "dcatchkeyandmouseitem.h"
#include "macroevents.h"
#include "xmlinterface.h"

namespace {
// The insert panel adds a pair only while the list holds fewer rows than this.
constexpr int MaxInsertRows = 40;

// Maps the two radio states to a button number: 0 when left is checked, otherwise 1 when center is
// checked, otherwise 2, which is also the result when neither is checked. Example: left false,
// center true gives 1.
int checkedButton(bool left, bool center)
{
    return left ? 0 : center ? 1 : 2;
}
} // namespace

// Runs when an event row is clicked. It records that row as the selection with its role (down or
// up), mark and layout position, fills the modify panel from the row's values, then marks the row
// and its partner. The keyCode argument is not read; modify takes the code from the row or from
// the captured key instead.
void DMacroPage::onKeyOrMouseEventClick(
    QString delay, QString type, QString keyCode, QString codeName, QString operateExplain)
{
    Q_UNUSED(keyCode);
    auto *row = qobject_cast<DCatchKeyAndMouseItem *>(sender());
    if (!row)
        return;
    ui->lineEdit_PressKey->clear();
    m_selectedEventItem = row;
    // Any explain text without "down" counts as up. The role index is 0 for down and 1 for up, and
    // it later picks which of the pair's two steps updateMacroStep writes.
    const bool down = operateExplain.contains(QLatin1String("down"));
    m_selectedRole = down ? QStringLiteral("down") : QStringLiteral("up");
    m_selectedRoleIndex = down ? 0 : 1;
    m_selectedMark = row->getMark();
    m_selectedEventPosition = m_eventListLayout->indexOf(row);
    ui->lineEdit_DelayNum->setText(delay);
    if (type == QLatin1String("key")) {
        ui->stackedWidget_Property->setCurrentWidget(ui->page_1);
        ui->radioButton_KeyboardEvent->setChecked(true);
    } else if (type == QLatin1String("mouse")) {
        ui->stackedWidget_Property->setCurrentWidget(ui->page_2);
        ui->radioButton_MouseEvent->setChecked(true);
    }
    // Mouse code names are matched by substring. A name with none of Left, Center or Right leaves
    // the previous button radio and text as they were. Key events show their name in the press-key
    // field, which was cleared above, so a mouse selection leaves that field empty.
    if (type.contains(QLatin1String("mouse"))) {
        if (codeName.contains(QLatin1String("Left"))) {
            ui->radioButton_1left->setChecked(true);
            m_selectedMouseButtonText = tr("Left Click");
        } else if (codeName.contains(QLatin1String("Center"))) {
            ui->radioButton_2center->setChecked(true);
            m_selectedMouseButtonText = tr("Center Click");
        } else if (codeName.contains(QLatin1String("Right"))) {
            ui->radioButton_3right->setChecked(true);
            m_selectedMouseButtonText = tr("Right Click");
        }
    } else {
        ui->lineEdit_PressKey->setText(codeName);
    }
    m_eventSelected = true;

    // This first pass clears the pair highlight on every row except those with the same mark and
    // the opposite explain, so a previous selection's highlight goes away. The second pass gives
    // the selected look to rows with the same mark and explain, which includes the clicked row.
    for (DCatchKeyAndMouseItem *item : qAsConst(m_CatchKeyAndMouseItemList))
        item->setPairHighlight(item->getMark() == m_selectedMark
            && item->getOperateExplain() != row->getOperateExplain());
    row->setPairHighlight(true);
    for (DCatchKeyAndMouseItem *item : qAsConst(m_CatchKeyAndMouseItemList)) {
        if (item->getMark() == m_selectedMark
            && item->getOperateExplain() == row->getOperateExplain())
            item->setSelectedLook(true);
    }
}

// Removes the clicked row and the first other row sharing its mark. deleteLater defers
// destruction, so both rows can still be read after they leave the list and layout. Nothing
// happens while a recording runs.
void DMacroPage::onDeleteKeyAndMouseEvent()
{
    auto *row = qobject_cast<DCatchKeyAndMouseItem *>(sender());
    if (!row || m_isRecording)
        return;
    const QString mark = row->getMark();
    const int delay = row->getDelay().toInt();
    m_CatchKeyAndMouseItemList.removeOne(row);
    m_eventListLayout->removeWidget(row);
    row->hide();
    row->deleteLater();
    // One call removes the file's steps for this mark. The second argument is passed as nullptr.
    if (m_xmlInterface)
        m_xmlInterface->removeMacroSteps(m_macroXmlPath, m_currentMacroIndex.toUtf8().constData(),
            nullptr, mark.toLatin1().constData());
    // The total time drops by each removed row's delay. Example: a total of 300 with a row of 100
    // and a partner of 50 leaves 150.
    m_totalTime -= delay;
    ui->label_TotalTime->setText(MacroEvents::delayLabel(m_totalTime));
    // The loop breaks right after removing the partner, so it never keeps iterating over the list
    // it has just changed. The partner's delay is still readable because its deletion is deferred.
    for (DCatchKeyAndMouseItem *partner : qAsConst(m_CatchKeyAndMouseItemList)) {
        if (partner->getMark() == mark) {
            m_CatchKeyAndMouseItemList.removeOne(partner);
            m_eventListLayout->removeWidget(partner);
            partner->hide();
            partner->deleteLater();
            m_totalTime -= partner->getDelay().toInt();
            ui->label_TotalTime->setText(MacroEvents::delayLabel(m_totalTime));
            break;
        }
    }
    emitMacroChanged();
    m_eventSelected = false;
    // A deleted pair holds one down event, so the down count drops by exactly one.
    m_recordMacroListDownOperateNum -= 1;
}

// Returns the first other row with the same mark and a different explain. It returns nullptr for a
// null row or when no partner is in the list.
DCatchKeyAndMouseItem *DMacroPage::partnerOf(DCatchKeyAndMouseItem *row) const
{
    if (!row)
        return nullptr;
    for (DCatchKeyAndMouseItem *item : m_CatchKeyAndMouseItemList) {
        if (item != row && item->getMark() == row->getMark()
            && item->getOperateExplain() != row->getOperateExplain())
            return item;
    }
    return nullptr;
}

// Replaces the current macro's whole entry: the element with this index is removed, re-added under
// the current name, then given every shown row's step in display order. Insert uses this because
// the new rows need their places in the file. Without the re-add the macro would be gone from the
// file. With no store attached nothing is written.
void DMacroPage::rewriteCurrentMacro()
{
    if (!m_xmlInterface)
        return;
    const QByteArray index = m_currentMacroIndex.toUtf8();
    QList<MacroInfo> steps;
    for (DCatchKeyAndMouseItem *row : eventRows()) {
        MacroEvent event;
        event.mark = row->getMark();
        event.delay = row->getDelay().toInt();
        event.type = row->getType();
        event.keyCode = row->getKeyCode().toInt();
        event.codeName = row->getCodeName();
        event.operateExplain = row->getOperateExplain();
        steps.append(MacroEvents::toMacroInfo(event));
    }
    m_xmlInterface->removeRootElement(m_macroXmlPath, index.constData());
    m_xmlInterface->addMacroEntry(
        m_macroXmlPath, index.constData(), m_currentMacroName.toUtf8().constData());
    m_xmlInterface->addMacroSteps(m_macroXmlPath, steps, index.constData());
}

// These three radios switch the insert panel between its key, mouse and delay pages.
void DMacroPage::on_radioButton_Key_clicked()
{
    ui->stackedWidget->setCurrentWidget(ui->page_Key);
}

void DMacroPage::on_radioButton_Mouse_clicked()
{
    ui->stackedWidget->setCurrentWidget(ui->page_Mouse);
}

void DMacroPage::on_radioButton_Delay_clicked()
{
    ui->stackedWidget->setCurrentWidget(ui->page_Delay);
}

// These two radios choose the modify panel's page. Choosing keyboard clears the key field, and
// choosing mouse resets the button to left.
void DMacroPage::on_radioButton_KeyboardEvent_clicked()
{
    ui->lineEdit_PressKey->clear();
    ui->stackedWidget_Property->setCurrentWidget(ui->page_1);
}

void DMacroPage::on_radioButton_MouseEvent_clicked()
{
    ui->radioButton_1left->setChecked(true);
    ui->stackedWidget_Property->setCurrentWidget(ui->page_2);
}

// Inserts a new pair (down then up) with a fresh mark and delay 0 at the selected position.
// Nothing is inserted while recording, without a selection, or in key mode without a captured key.
void DMacroPage::on_pushButton_InsertMacro_clicked()
{
    if (m_isRecording)
        return;
    if (!m_eventSelected) {
        showNotice(tr("Please select a specific location first"));
        return;
    }
    if (m_capturedKeyName.isEmpty() && ui->radioButton_Key->isChecked()) {
        showNotice(tr("Please enter a key"));
        return;
    }
    // This compares the layout's item count: at 40 a pair is still added (making 42); at 41 the
    // insert is refused.
    if (m_eventListLayout->count() > MaxInsertRows) {
        showNotice(tr("The record of events has reached the limit"));
        return;
    }
    const bool key = ui->radioButton_Key->isChecked();
    // With neither the key nor the mouse radio checked (for example the delay page), the click
    // returns without any notice.
    if (!key && !ui->radioButton_Mouse->isChecked())
        return;
    m_currentMark = MacroEvents::makeEventMark();
    // Insert-after moves the position itself one down, so the selection now points at the new down
    // row. Example: with row 3 selected, the down row goes to 4 and the up row to 5.
    if (ui->radioButton_InsertAfter->isChecked())
        m_selectedEventPosition += 1;
    if (key) {
        insertEventRow(m_currentMark, 0, QStringLiteral("key"), m_capturedKeyUsage,
            m_capturedKeyName, QStringLiteral("down"), m_selectedEventPosition);
        insertEventRow(m_currentMark, 0, QStringLiteral("key"), m_capturedKeyUsage,
            m_capturedKeyName, QStringLiteral("up"), m_selectedEventPosition + 1);
    } else {
        const int button = checkedButton(
            ui->radioButton_MouseLeft->isChecked(), ui->radioButton_MouseCenter->isChecked());
        insertEventRow(m_currentMark, 0, QStringLiteral("mouse"),
            MacroEvents::mousePressCode(button), MacroEvents::mousePressName(button),
            QStringLiteral("down"), m_selectedEventPosition);
        insertEventRow(m_currentMark, 0, QStringLiteral("mouse"),
            MacroEvents::mouseReleaseCode(button), MacroEvents::mouseReleaseName(button),
            QStringLiteral("up"), m_selectedEventPosition + 1);
    }
    // The whole macro is rewritten so the file order matches the rows. The down count grows by one
    // for the single new down event.
    rewriteCurrentMacro();
    showSavedNotice(tr("Insert successful"));
    emitMacroChanged();
    m_recordMacroListDownOperateNum += 1;
}

// Changes the selected row and mirrors the change onto its partner. For a key: if the field text
// differs from the row's name, the captured usage and that text are used; otherwise the row keeps
// its code, and m_capturedKeyUsage is set back to it. For the mouse: the selected role chooses the
// press or the release code for this row, and the partner gets the opposite one.
void DMacroPage::on_pushButton_ModifyMacro_clicked()
{
    if (m_isRecording)
        return;
    if (!m_eventSelected) {
        showNotice(tr("Please select a specific location first"));
        return;
    }
    DCatchKeyAndMouseItem *row = m_selectedEventItem;
    if (!row)
        return;
    const QString text = ui->lineEdit_PressKey->text();
    const bool key = ui->radioButton_KeyboardEvent->isChecked();
    if (text.isEmpty() && key) {
        showNotice(tr("Please enter a key"));
        return;
    }
    MacroEvent event;
    event.mark = row->getMark();
    event.operateExplain = row->getOperateExplain();
    int partnerCode = 0;
    QString partnerName;
    const int button
        = checkedButton(ui->radioButton_1left->isChecked(), ui->radioButton_2center->isChecked());
    if (key) {
        event.type = QStringLiteral("key");
        if (text != row->getCodeName()) {
            event.keyCode = m_capturedKeyUsage;
            event.codeName = text;
        } else {
            event.keyCode = row->getKeyCode().toInt();
            event.codeName = row->getCodeName();
            m_capturedKeyUsage = event.keyCode;
        }
        partnerCode = event.keyCode;
        partnerName = event.codeName;
    } else {
        event.type = QStringLiteral("mouse");
        const bool press = m_selectedRoleIndex == 0;
        event.keyCode
            = press ? MacroEvents::mousePressCode(button) : MacroEvents::mouseReleaseCode(button);
        event.codeName
            = press ? MacroEvents::mousePressName(button) : MacroEvents::mouseReleaseName(button);
        partnerCode
            = press ? MacroEvents::mouseReleaseCode(button) : MacroEvents::mousePressCode(button);
        partnerName
            = press ? MacroEvents::mouseReleaseName(button) : MacroEvents::mousePressName(button);
    }
    // The delay is clamped to 0..MaxDelay. Text that is not a number reads as 0.
    event.delay = qBound(0, ui->lineEdit_DelayNum->text().toInt(), MacroEvents::MaxDelay);

    // The total time changes by the difference only. Example: a total of 500 with an old delay of
    // 100 and a new one of 250 gives 650.
    m_totalTime = m_totalTime - row->getDelay().toInt() + event.delay;
    ui->label_TotalTime->setText(MacroEvents::delayLabel(m_totalTime));
    const QByteArray index = m_currentMacroIndex.toUtf8();
    const QByteArray mark = m_selectedMark.toLatin1();
    row->setDelay(event.delay);
    // The mark from the selection is passed with the role index (0 for down, 1 for up) to name the
    // step to overwrite.
    if (m_xmlInterface)
        m_xmlInterface->updateMacroStep(m_macroXmlPath, index.constData(), nullptr,
            mark.constData(), m_selectedRoleIndex == 1 ? 1 : 0, MacroEvents::toMacroInfo(event));
    row->setMacroEvent(
        event.delay, event.type, event.keyCode, event.codeName, event.operateExplain);

    // The partner keeps its own delay and explain but takes the new type and the matching code and
    // name, so both rows of a pair stay on the same key or button. Its step number is the opposite
    // of the row's: 1 when the row is the down event.
    if (DCatchKeyAndMouseItem *partner = partnerOf(row)) {
        MacroEvent other;
        other.mark = partner->getMark();
        other.delay = partner->getDelay().toInt();
        other.type = event.type;
        other.keyCode = partnerCode;
        other.codeName = partnerName;
        other.operateExplain = partner->getOperateExplain();
        const int occurrence = row->getOperateExplain() == QLatin1String("down") ? 1 : 0;
        if (m_xmlInterface)
            m_xmlInterface->updateMacroStep(m_macroXmlPath, index.constData(), nullptr,
                mark.constData(), occurrence, MacroEvents::toMacroInfo(other));
        partner->setMacroEvent(
            other.delay, other.type, other.keyCode, other.codeName, other.operateExplain);
    }
    showSavedNotice(tr("Modify successful"));
    emitMacroChanged();
}

void DMacroPage::on_pushButton_MoveUp_clicked()
{
    moveSelectedEvent(true);
}

void DMacroPage::on_pushButton_MoveDown_clicked()
{
    moveSelectedEvent(false);
}

// Moves the selected row one place by taking it out of the layout and putting it back at the
// target index. The selected position follows the row, so repeated clicks keep moving the same
// row.
void DMacroPage::moveSelectedEvent(bool up)
{
    if (m_isRecording)
        return;
    if (!m_eventSelected) {
        showNotice(tr("Please select a specific location first"));
        return;
    }
    const int p = m_selectedEventPosition;
    // Example: moving up from position 2 gives a target of 1. The row is reinserted at 1, and the
    // row that was at 1 drops to 2.
    const int to = up ? p - 1 : p + 1;
    DCatchKeyAndMouseItem *row = eventRowAt(p);
    DCatchKeyAndMouseItem *neighbour = eventRowAt(to);
    // At an end there is no neighbour; a row never passes its own partner.
    if (!row || !neighbour)
        return;
    if (neighbour->getMark() == row->getMark()
        && neighbour->getOperateExplain() != row->getOperateExplain())
        return;
    m_eventListLayout->removeWidget(row);
    m_eventListLayout->insertWidget(to, row);
    m_selectedEventPosition = to;
    // The file move gets the mark, the direction (1 for up, 0 for down) and the role (0 for down,
    // 1 for up).
    if (m_xmlInterface)
        m_xmlInterface->moveMacroStep(m_macroXmlPath, m_currentMacroIndex.toUtf8().constData(),
            row->getMark().toLatin1().constData(), up ? 1 : 0,
            row->getOperateExplain() == QLatin1String("down") ? 0 : 1);
    emitMacroChanged();
}
