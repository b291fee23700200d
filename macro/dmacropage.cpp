/*
 * The macro page: a list of macros from the macro file, the chosen macro's event list, and the
 * edit panels. refreshMacroList reads index and name pairs through xmlInterface into
 * m_macroEntries. The macro list shows only what fits: RowWindow computes the span in view, and
 * bindMacroRows fills it from a pool of DMacroListItem rows, keeping rows whose macro stays in
 * view. Choosing a macro rebuilds the event rows from readMacroSteps and sums their delays. Each
 * load reads the path and the xmlInterface set by setMacroXmlInfo. Save failures are counted
 * against a noticed count so each is told once, and file notices wait until the page is visible.
 */
#include "dmacropage.h"
#include "ui_dmacropage.h"

#include "rowwindow.h"

#include "cbnotice.h"
#include "dcatchkeyandmouseitem.h"
#include "ddatamanager.h"
#include "dmacrolistitem.h"
#include "keynametables.h"
#include "macroevents.h"
#include "macrostyles.h"
#include "prompts.h"
#include "textroom.h"
#include "widgetstyles.h"
#include "xmlfile.h"
#include "xmlinterface.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFile>
#include <QIntValidator>
#include <QRegExpValidator>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTimer>

#include <cstring>

DMacroPage::DMacroPage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DMacroPage)
{
    ui->setupUi(this);
    ui->radioButton_Delay->hide();
    m_desktopPath = Prompts::desktopPath();

    // The form's own digit filters give way to one range check shared by the three fields.
    const QRegExp digits(QStringLiteral("[0-9]+$"));
    ui->lineEdit_EnterDelayNum->setValidator(new QRegExpValidator(digits, this));
    ui->lineEdit_DelayNum->setValidator(new QRegExpValidator(digits, this));
    ui->lineEdit_DefaultDelayNum->setValidator(new QRegExpValidator(digits, this));
    // setValidator replaces a line edit's earlier validator, so this one QIntValidator, 0 to
    // MacroEvents::MaxDelay, is what the three fields use.
    m_delayValidator = new QIntValidator(0, MacroEvents::MaxDelay, this);
    ui->lineEdit_EnterDelayNum->setValidator(m_delayValidator);
    ui->lineEdit_DelayNum->setValidator(m_delayValidator);
    ui->lineEdit_DefaultDelayNum->setValidator(m_delayValidator);

    // The key tables are loaded only once: a later call returns early while the usage map is
    // filled.
    loadKeyboardInfo();

    // The ids are 0 for the recorded delay, 1 for no delay and 2 for the default delay. The group
    // is exclusive, and recorded delay starts checked.
    m_delayGroup = new QButtonGroup(this);
    m_delayGroup->setExclusive(true);
    m_delayGroup->addButton(ui->radioButton_RecordDelay, 0);
    m_delayGroup->addButton(ui->radioButton_NoDelay, 1);
    m_delayGroup->addButton(ui->radioButton_DefaultDelay, 2);
    ui->radioButton_RecordDelay->setChecked(true);

    ui->stackedWidget->setCurrentWidget(ui->page_Key);
    // The three mouse buttons share one row of the properties panel: a long translation
    // takes two lines there.
    TextRoom::wrapWhereNarrow(ui->frame_32);

    // The events of these widgets go to this page's eventFilter before the widgets get them.
    ui->frame_Record->installEventFilter(this);
    ui->frame_Record->setCursor(Qt::PointingHandCursor);
    ui->lineEdit_EnterKey->installEventFilter(this);
    ui->lineEdit_PressKey->installEventFilter(this);

    m_macroListLayout = ui->verticalLayout_17;
    m_eventListLayout = ui->verticalLayout_20;
    // The macro list's viewport also reports to eventFilter, and each scroll rebinds the visible
    // rows.
    m_macroRowWindow = std::make_unique<RowWindow>(
        ui->scrollArea_2, m_macroListLayout, DMacroListItem::RowHeight);
    ui->scrollArea_2->viewport()->installEventFilter(this);
    connect(ui->scrollArea_2->verticalScrollBar(), &QScrollBar::valueChanged, this,
        &DMacroPage::showMacroRows);

    // No macro name is set yet, so this resets the panels without loading a macro.
    resetEditPanels();
    clearEventRows();

    m_notice = new CbNotice(this);
    m_notice->setTextPixelSize(14);
    // Failures from before the page existed count as noticed and are not told.
    m_noticedFailedSaves = XmlFile::failedSaveCount();
    // Queued: the slot runs later from the event loop, after the saving call has returned.
    connect(XmlSaveFailures::instance(), &XmlSaveFailures::saveFailed, this,
        &DMacroPage::onStoreSaveFailed, Qt::QueuedConnection);

    connect(&m_hookInterface, &WindowsHookInterface::sigKeyboardRecviveStreamEX, this,
        &DMacroPage::onKeyboardRecviveStream);
    connect(&m_hookInterface, &WindowsHookInterface::sigMouseRecviveStream, this,
        &DMacroPage::onMouseRecviveStream);

    QScrollBar *bar = ui->scrollArea_3->verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this, &DMacroPage::onScrollAreaValueChanged);
    connect(bar, &QScrollBar::sliderReleased, this, &DMacroPage::onSliderReleased);

    ui->frame_RecordIco->setStyleSheet(MacroStyles::pictureFrame(
        QStringLiteral("frame_RecordIco"), QStringLiteral(":/images/macro/recordDef.png")));
}

DMacroPage::~DMacroPage()
{
    // A run still going when the page goes ends without hooks left behind.
    if (m_isRecording)
        m_hookInterface.stopHook();
    delete ui;
}

void DMacroPage::setMacroXmlInfo(const char *macroFilePath, xmlInterface *xml)
{
    // The path is copied as in the rows: cut to the buffer less one byte, always ending in a null.
    std::memset(m_macroXmlPath, 0, sizeof m_macroXmlPath);
    if (macroFilePath)
        std::strncpy(m_macroXmlPath, macroFilePath, sizeof m_macroXmlPath - 1);
    m_xmlInterface = xml;
}

void DMacroPage::loadKeyboardInfo()
{
    // A failed load leaves the maps empty, so the next call tries again.
    if (!m_keyUsageMap.isEmpty())
        return;
    KeyNameTables tables;
    if (!tables.load())
        return;
    m_keyNameMap = tables.names;
    m_keyUsageMap = tables.usages;
}

void DMacroPage::buildKeyNameTables(const char *text)
{
    // The tables start from copies of the current maps, which stay untouched when text is null or
    // the build fails.
    KeyNameTables tables;
    tables.names = m_keyNameMap;
    tables.usages = m_keyUsageMap;
    if (!text || !tables.build(QByteArray(text)))
        return;
    m_keyNameMap = tables.names;
    m_keyUsageMap = tables.usages;
}

void DMacroPage::clearEventRows()
{
    // Every item but the last layout item is removed. Each widget is hidden at once, and its
    // deletion waits for the event loop.
    while (m_eventListLayout->count() > 1) {
        QLayoutItem *item = m_eventListLayout->takeAt(0);
        if (QWidget *widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
}

QList<DCatchKeyAndMouseItem *> DMacroPage::eventRows() const
{
    QList<DCatchKeyAndMouseItem *> rows;
    // The last layout item is not an event row, and widgets of other types are skipped.
    for (int i = 0; i < m_eventListLayout->count() - 1; ++i) {
        if (auto *row
            = qobject_cast<DCatchKeyAndMouseItem *>(m_eventListLayout->itemAt(i)->widget()))
            rows.append(row);
    }
    return rows;
}

DCatchKeyAndMouseItem *DMacroPage::eventRowAt(int position) const
{
    // Valid positions run from 0 to count minus 2; anything else gives null.
    if (position < 0 || position >= m_eventListLayout->count() - 1)
        return nullptr;
    return qobject_cast<DCatchKeyAndMouseItem *>(m_eventListLayout->itemAt(position)->widget());
}

void DMacroPage::refreshMacroList()
{
    IndexNameList list;
    // Without an xmlInterface the list is empty and the empty page shows.
    if (m_xmlInterface)
        m_xmlInterface->listMacroEntries(m_macroXmlPath, list);
    QVector<MacroEntry> entries;
    entries.reserve(list.size());
    for (const IndexNamePair &entry : qAsConst(list))
        entries.append(
            MacroEntry { QString::fromUtf8(entry.index), QString::fromUtf8(entry.name) });
    setMacroEntries(std::move(entries));
    // Nothing is chosen until a macro is clicked, so no row is highlighted meanwhile.
    m_macroChosen = false;
    if (m_macroEntries.isEmpty()) {
        showMacroSelection();
        ui->stackedWidget_2->setCurrentWidget(ui->page_isEmpty);
        return;
    }
    // The first macro is chosen anew.
    m_selectedEventPosition = 0;
    m_macroInfoList.clear();
    const MacroEntry first = m_macroEntries.first();
    onMacroItemMouseClicked(first.index, first.name);
}

void DMacroPage::setMacroEntries(QVector<MacroEntry> entries)
{
    // The positions map each index to its place. With a duplicate index, the later place wins,
    // since QHash::insert replaces.
    m_macroEntries = std::move(entries);
    m_macroPositions.clear();
    m_macroPositions.reserve(m_macroEntries.size());
    for (int at = 0; at < m_macroEntries.size(); ++at)
        m_macroPositions.insert(m_macroEntries.at(at).index, at);
    showMacroRows();
}

DMacroListItem *DMacroPage::makeMacroRow()
{
    auto *row = new DMacroListItem(ui->scrollAreaWidgetContents_2);
    connect(
        row, &DMacroListItem::sigMacroItemMouseClicked, this, &DMacroPage::onMacroItemMouseClicked);
    connect(row, &DMacroListItem::sigModifyMacroItemNameIsEmpty, this,
        &DMacroPage::onModifyMacroItemNameIsEmpty);
    connect(row, &DMacroListItem::sigModifyMacroItemNameSuccess, this,
        &DMacroPage::onModifyMacroItemNameSuccess);
    connect(
        row, &DMacroListItem::sigExportMacroChildList, this, &DMacroPage::onExportMacroChildList);
    connect(row, &DMacroListItem::sigDeleteMacro, this, &DMacroPage::onDeleteMacro);
    row->setMacroXmlInfo(m_macroXmlPath, m_xmlInterface);
    m_macroRows.append(row);
    return row;
}

void DMacroPage::showMacroRows()
{
    m_macroRowWindow->rebind([this] { bindMacroRows(); });
}

void DMacroPage::bindMacroRows()
{
    const int count = m_macroEntries.size();
    // The span gives the first entry in view and how many are shown.
    const RowWindow::Span span = m_macroRowWindow->span(count, this);
    const int first = span.first;
    const int shown = span.shown;

    // A row whose macro stays in view keeps it (with a rename in progress); the others
    // are free for the macros that came into view.
    QHash<QString, DMacroListItem *> kept;
    QList<DMacroListItem *> free;
    for (DMacroListItem *row : qAsConst(m_macroRows)) {
        // A row is kept only if it was shown last time and its macro still lies in the new span.
        // With first 10 and shown 8, rows for positions 10 to 17 stay as they are.
        const int at
            = m_shownMacroRows.contains(row) ? m_macroPositions.value(row->macroIndex(), -1) : -1;
        if (at >= first && at < first + shown)
            kept.insert(row->macroIndex(), row);
        else
            free.append(row);
    }
    m_shownMacroRows.clear();
    for (int at = first; at < first + shown; ++at) {
        const MacroEntry &entry = m_macroEntries.at(at);
        DMacroListItem *row = kept.take(entry.index);
        if (!row) {
            // Free rows are reused before new ones are made.
            row = free.isEmpty() ? makeMacroRow() : free.takeFirst();
            // What it showed for another macro ends here.
            endRowEdits(row);
        }
        row->setMacroInfo(entry.index, entry.name);
        m_shownMacroRows.append(row);
    }
    // Rows left over drop their rename and menu, since no macro is bound to them now.
    for (DMacroListItem *row : qAsConst(free))
        endRowEdits(row);
    // Selection is applied again because rows may now show other macros.
    showMacroSelection();
    QList<QWidget *> placed;
    for (DMacroListItem *row : qAsConst(m_shownMacroRows))
        placed.append(row);
    m_macroRowWindow->place(placed, span, count);
}

void DMacroPage::endRowEdits(DMacroListItem *row)
{
    // The focus goes to the list itself: a focus left to find its own way to the next
    // row's button would scroll the list back to that row.
    if (row->isAncestorOf(QApplication::focusWidget()))
        ui->scrollArea_2->setFocus(Qt::OtherFocusReason);
    row->cancelRename();
    row->onCloseMenuWidow();
}

void DMacroPage::showMacroSelection()
{
    // A row is highlighted only when a macro is chosen and the row's index matches it.
    for (DMacroListItem *row : qAsConst(m_shownMacroRows))
        row->setSelected(m_macroChosen && row->macroIndex() == m_currentMacroIndex);
}

void DMacroPage::onMacroItemMouseClicked(QString strMacroIndex, QString strMacroName)
{
    // Clicks are ignored during recording.
    if (m_isRecording)
        return;
    // The event state resets only for a known macro that differs from the current one, or when
    // none is chosen. Clicking the chosen macro again keeps the selected event position; an
    // unknown index keeps the chosen flag but still becomes current.
    if (m_macroPositions.contains(strMacroIndex)
        && (!m_macroChosen || strMacroIndex != m_currentMacroIndex)) {
        m_selectedEventPosition = 0;
        m_macroInfoList.clear();
        m_macroChosen = true;
    }
    // Marks of keys held when another macro was chosen must not pair with its key-ups.
    if (strMacroIndex != m_currentMacroIndex)
        m_pendingKeyDownMarks.clear();
    m_eventSelected = false;
    m_selectedEventItem = nullptr;
    m_currentMacroIndex = strMacroIndex;
    m_currentMacroName = strMacroName;
    showMacroSelection();
    // The counters restart here and are rebuilt from the steps: down events, last delay and total
    // time.
    m_recordMacroListDownOperateNum = 0;
    m_lastEventTick = 0;
    m_lastEventDelay = 0;
    m_totalTime = 0;

    clearEventRows();
    m_CatchKeyAndMouseItemList.clear();
    ui->label_TotalTime->setText(MacroEvents::delayLabel(0));

    QList<MacroInfo> steps;
    // The macro is read by its index, encoded as UTF-8.
    if (m_xmlInterface)
        m_xmlInterface->readMacroSteps(
            m_macroXmlPath, strMacroIndex.toUtf8().constData(), nullptr, steps);
    // A macro with no steps shows the empty page, with the total left at zero.
    if (steps.isEmpty()) {
        ui->stackedWidget_2->setCurrentWidget(ui->page_isEmpty);
        return;
    }
    ui->stackedWidget_2->setCurrentWidget(ui->page_catchList);
    for (const MacroInfo &step : qAsConst(steps)) {
        const MacroEvent event = MacroEvents::fromMacroInfo(step);
        if (event.operateExplain == QLatin1String("down"))
            ++m_recordMacroListDownOperateNum;
        DCatchKeyAndMouseItem *rowItem = makeEventRow(event.mark, event.delay, event.type,
            event.keyCode, event.codeName, event.operateExplain);
        // Each row goes in before the trailing item, so the rows keep the file's order.
        m_eventListLayout->insertWidget(m_eventListLayout->count() - 1, rowItem);
        m_CatchKeyAndMouseItemList.append(rowItem);
        m_lastEventDelay = event.delay;
        m_totalTime += event.delay;
    }
    // Delays of 100, 50 and 250 ms give a total of 400.
    ui->label_TotalTime->setText(MacroEvents::delayLabel(m_totalTime));
}

DCatchKeyAndMouseItem *DMacroPage::makeEventRow(const QString &mark, int delay, const QString &type,
    int keyCode, const QString &codeName, const QString &operateExplain)
{
    auto *row = new DCatchKeyAndMouseItem(mark, ui->scrollAreaWidgetContents_3);
    row->setMacroEvent(delay, type, keyCode, codeName, operateExplain);
    connect(row, &DCatchKeyAndMouseItem::sigKeyOrMouseEventClick, this,
        &DMacroPage::onKeyOrMouseEventClick);
    connect(row, &DCatchKeyAndMouseItem::sigDeleteKeyAndMouseEvent, this,
        &DMacroPage::onDeleteKeyAndMouseEvent);
    return row;
}

void DMacroPage::insertEventRow(const QString &mark, int delay, const QString &type, int keyCode,
    const QString &codeName, const QString &operateExplain, int position)
{
    DCatchKeyAndMouseItem *row = makeEventRow(mark, delay, type, keyCode, codeName, operateExplain);
    // The position is clamped to 0 through count minus 1: -1 puts the row first, and too large a
    // value puts it just before the trailing item.
    m_eventListLayout->insertWidget(qBound(0, position, m_eventListLayout->count() - 1), row);
    // The list gets the row at its end whatever the position, so its order can differ from the
    // layout's.
    m_CatchKeyAndMouseItemList.append(row);
}

void DMacroPage::resetEditPanels()
{
    ui->radioButton_InsertAfter->setChecked(true);
    ui->radioButton_Key->setChecked(true);
    ui->radioButton_MouseLeft->setChecked(true);
    ui->pushButton_Import->setToolTip(tr("Import"));
    ui->pushButton_Add->setToolTip(tr("Add"));
    ui->pushButton_ClearMacroLst->setToolTip(tr("Clear"));
    ui->pushButton_MoveUp->setToolTip(tr("Up"));
    ui->pushButton_MoveDown->setToolTip(tr("Down"));
    // The current macro is reloaded only if it has a name and its root element is still in the
    // file.
    if (!m_currentMacroName.isEmpty() && m_xmlInterface
        && m_xmlInterface->findRootElement(
            m_macroXmlPath, m_currentMacroIndex.toUtf8().constData()))
        onMacroItemMouseClicked(m_currentMacroIndex, m_currentMacroName);
}

void DMacroPage::retranslate()
{
    // retranslateUi resets the form's texts, so the record look and the tooltips are set again
    // after it.
    ui->retranslateUi(this);
    setRecordLook(m_isRecording);
    resetEditPanels();
}

void DMacroPage::applyTheme()
{
    const ThemeColorInfo theme = DDataManager::getInstance()->getThemeColorInfo();
    m_notice->setBackgroundColor(WidgetStyles::themeColor(theme.AllBgColor, 200));
    m_notice->setTextColor(WidgetStyles::themeColor(theme.TextCheckedColor, 255));
    QFont noticeFont(theme.TextFont);
    noticeFont.setPixelSize(14);
    m_notice->setTextFont(noticeFont);

    // Polished first: a sheet set on a page not yet polished leaves children that were
    // polished before it with the rules they had.
    ensurePolished();
    setStyleSheet(MacroStyles::pageSheet(theme));
    // The sheet is kept for the macro list's scroll bar, which onScrollSheetSet sets from it.
    m_scrollSheet = MacroStyles::scrollBarSheet(theme);
    // The toolbar icons in a colour that reads on the panel they sit on.
    const struct
    {
        QPushButton *button;
        const char *picture;
        const QString &background;
    } toolbar[] = {
        { ui->pushButton_Import, "download", theme.MacroLeftBgColor },
        { ui->pushButton_Add, "add", theme.MacroLeftBgColor },
        { ui->pushButton_ClearMacroLst, "clearMacro", theme.MacroCenterBgColor },
        { ui->pushButton_MoveUp, "moveUp", theme.MacroCenterBgColor },
        { ui->pushButton_MoveDown, "moveDown", theme.MacroCenterBgColor },
        { ui->pushButton_2, "time", theme.MacroCenterBgColor },
    };
    for (const auto &tool : toolbar) {
        // "add" gives ":/images/macro/addDef.png" and ":/images/macro/addSel.png".
        const QString base = QStringLiteral(":/images/macro/%1").arg(QLatin1String(tool.picture));
        WidgetStyles::setLegibleIconButton(tool.button, base + QStringLiteral("Def.png"),
            base + QStringLiteral("Sel.png"), WidgetStyles::rgbText(tool.background));
    }
    ui->widget_5->setStyleSheet(m_scrollSheet);
    // The macro list's scroll bar too, at once: one that shows before the timer below
    // fires (a long list opened at once) would show in the base style's colours.
    onScrollSheetSet();

    DDataManager *data = DDataManager::getInstance();
    // Each label gets font index 0 or 1 from the data manager, at the point size given.
    auto sized = [data](int index, int points) {
        QFont font = data->getFont(index);
        font.setPointSize(points);
        return font;
    };
    for (QWidget *w :
        { static_cast<QWidget *>(ui->label_MacroGroup), static_cast<QWidget *>(ui->label_10),
            static_cast<QWidget *>(ui->label_12), static_cast<QWidget *>(ui->label_InsertMacro),
            static_cast<QWidget *>(ui->label_Property) })
        w->setFont(sized(0, 12));
    m_recordFont = sized(0, 11);
    ui->pushButton_InsertMacro->setFont(m_recordFont);
    ui->pushButton_ModifyMacro->setFont(m_recordFont);
    ui->label->setFont(m_recordFont);
    ui->label_14->setFont(sized(0, 18));
    for (QWidget *w : { static_cast<QWidget *>(ui->label_5), static_cast<QWidget *>(ui->label_6),
             static_cast<QWidget *>(ui->label_7), static_cast<QWidget *>(ui->label_2),
             static_cast<QWidget *>(ui->label_4), static_cast<QWidget *>(ui->label_3),
             static_cast<QWidget *>(ui->label_13) })
        w->setFont(sized(1, 10));
    setRecordLook(m_isRecording);
    // Every pooled row is restyled, shown or not, so reused rows come back in the new colours.
    for (DMacroListItem *row : qAsConst(m_macroRows))
        row->applyTheme();
    // The list is not reloaded during a recording.
    if (!m_isRecording)
        refreshMacroList();
    // The sheet is applied again 500 ms later; onScrollSheetSet does nothing if it is already set.
    QTimer::singleShot(500, this, &DMacroPage::onScrollSheetSet);
}

void DMacroPage::onScrollSheetSet()
{
    // The sheet is set only when it differs, so repeated calls do not restyle the widget again.
    if (ui->widget_4->styleSheet() != m_scrollSheet)
        ui->widget_4->setStyleSheet(m_scrollSheet);
}

void DMacroPage::onScrollAreaValueChanged(int value)
{
    Q_UNUSED(value);
}

void DMacroPage::onSliderReleased() { }

void DMacroPage::enterEvent(QEvent *event)
{
    QWidget::enterEvent(event);
}

void DMacroPage::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
}

void DMacroPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A width of 1005 gives a tenth of 100, so the maximum widths are 280, 440 and 280.
    const int tenth = contentsRect().width() / 10;
    // 28 %, 44 % and 28 % of the width in tenths, truncated (integers: 2.8 has no exact
    // binary form).
    ui->frame_Left->setMaximumWidth(tenth * 28 / 10);
    ui->frame_Center->setMaximumWidth(tenth * 44 / 10);
    ui->frame_Right->setMaximumWidth(tenth * 28 / 10);
}

void DMacroPage::emitMacroChanged()
{
    emit sigMacroListHaveChanged(m_currentMacroIndex, m_currentMacroName);
}

void DMacroPage::showNotice(const QString &text)
{
    // In the upper part of the page, clear of the empty record list's centred text, which
    // would show through the notice.
    m_notice->showNotice(text, noticePoint());
}

QPoint DMacroPage::noticePoint() const
{
    // The notice is centred across the page, a quarter of its height down.
    return QPoint(rect().center().x(), rect().height() / 4);
}

void DMacroPage::showSavedNotice(const QString &success)
{
    // Any failure since the last noticed count turns the notice into the failure text. With a
    // count of 3 and 2 noticed, the failure shows and 3 becomes noticed.
    const quint64 failures = XmlFile::failedSaveCount();
    const bool failed = failures != m_noticedFailedSaves;
    m_noticedFailedSaves = failures;
    showNotice(failed ? tr("The change could not be saved") : success);
}

void DMacroPage::onStoreSaveFailed(const QString &path)
{
    const quint64 failures = XmlFile::failedSaveCount();
    // The paths are compared as bytes, after QFile::encodeName.
    if (QFile::encodeName(path) != QByteArray(m_macroXmlPath)) {
        // Another page's file: that page tells it.
        m_noticedFailedSaves = qMin(m_noticedFailedSaves + 1, failures);
        return;
    }
    // An operation's own notice told it already.
    if (failures == m_noticedFailedSaves)
        return;
    // The failure goes on the kept list, so a hidden page tells it once shown.
    m_noticedFailedSaves = failures;
    noticeMacroFile(tr("The change could not be saved"));
}

void DMacroPage::noticeMacroFile(const QString &text)
{
    // The same text is kept only once.
    if (!m_keptFileNotices.contains(text))
        m_keptFileNotices.append(text);
    showKeptFileNotice();
}

void DMacroPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Laid out first: the notice is placed from the page's size.
    QTimer::singleShot(0, this, &DMacroPage::showKeptFileNotice);
}

void DMacroPage::showKeptFileNotice()
{
    // On a hidden page the notices wait until showEvent calls this again.
    if (!isVisible())
        return;
    // Each waits for the one before it.
    for (const QString &text : qAsConst(m_keptFileNotices))
        m_notice->showNoticeInTurn(text, noticePoint());
    // The list is cleared after every kept text has been queued.
    m_keptFileNotices.clear();
}
