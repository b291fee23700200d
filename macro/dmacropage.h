#pragma once

#include "windowshookinterface.h"
#include "xmlrecords.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <memory>

namespace Ui {
class DMacroPage;
}
class CbNotice;
class DCatchKeyAndMouseItem;
class DMacroListItem;
class QButtonGroup;
class QIntValidator;
class RowWindow;
class QVBoxLayout;
class xmlInterface;

// The macro page: on the left the macros of the macro file, in the middle the events of
// the selected one with the record button's run, on the right the panels that insert and
// modify events. Recording and the key fields listen to the global hooks; while another
// page is shown the hook keys are passed on to the device page as HID usages.
class DMacroPage : public QWidget
{
    Q_OBJECT
public:
    explicit DMacroPage(QWidget *parent = nullptr);
    ~DMacroPage() override;

    // Copies the macro file path (at most 255 bytes are kept) and keeps the XML store.
    void setMacroXmlInfo(const char *macroFilePath, xmlInterface *xml);
    // Marks the page as the one the main window shows.
    void setPageActive(bool active) { m_pageActive = active; }
    bool isPageActive() const { return m_pageActive; }
    // True while a recording runs.
    bool isRecording() const { return m_isRecording; }
    // Starts a recording, or stops the running one and saves what it recorded.
    int toggleRecordMacro();
    // Fills the key-name tables the page uses (once; retried while they are empty).
    void loadKeyboardInfo();
    // Fills the key-name tables from key-layout text.
    void buildKeyNameTables(const char *text);
    // Rebuilds the macro list from the macro file and selects the first macro.
    void refreshMacroList();

    void applyTheme();
    void retranslate();

    // Adds a row for an event at a position of the event list.
    void insertEventRow(const QString &mark, int delay, const QString &type, int keyCode,
        const QString &codeName, const QString &operateExplain, int position);

    // What tests and the main window read.
    const QMap<int, QString> &keyNameMap() const { return m_keyNameMap; }
    const QMap<int, int> &keyUsageMap() const { return m_keyUsageMap; }
    QString currentMacroIndex() const { return m_currentMacroIndex; }
    QString currentMacroName() const { return m_currentMacroName; }
    int totalTime() const { return m_totalTime; }
    int downEventCount() const { return m_recordMacroListDownOperateNum; }
    // The rows of the macro list on screen, top first. Only the macros scrolled into view
    // have a row: the list's widgets are few whatever the number of macros.
    QList<DMacroListItem *> macroListItems() const { return m_shownMacroRows; }
    // The macros of the list, in its order (index, name).
    int macroCount() const { return m_macroEntries.size(); }
    // The event rows in display order.
    QList<DCatchKeyAndMouseItem *> eventRows() const;
    CbNotice *notice() const { return m_notice; }
    // A notice about the macro file: shown now when the page is on screen, otherwise
    // kept until the page is next shown. Each waits its turn (CbNotice::showNoticeInTurn).
    void noticeMacroFile(const QString &text);
    bool isEventSelected() const { return m_eventSelected; }
    int selectedEventPosition() const { return m_selectedEventPosition; }

signals:
    void sigMacroListHaveChanged(QString strMacroIndex, QString strMacroName);
    void sigHookKeyboardRecviveStream(int dataFrom, int keyCode, int flag);

public slots:
    void onKeyboardRecviveStream(int keyCode, int scCode, int flag, int hookFlag);
    void onMouseRecviveStream(int nCode, WPARAM wParam, LPARAM lParam);
    void onKeyOrMouseEventClick(
        QString delay, QString type, QString keyCode, QString codeName, QString operateExplain);
    void onDeleteKeyAndMouseEvent();
    void onMacroItemMouseClicked(QString strMacroIndex, QString strMacroName);

    void onModifyMacroItemNameIsEmpty();
    void onModifyMacroItemNameSuccess();
    void onExportMacroChildList(QString strMacroIndex, QString strMacroName);
    void onDeleteMacro(QString strMacroIndex, QString strMacroName);
    void on_pushButton_Import_clicked();
    void on_pushButton_Add_clicked();
    void on_pushButton_ClearMacroLst_clicked();

    void onScrollSheetSet();
    void onScrollAreaValueChanged(int value);
    void onSliderReleased();
    void on_radioButton_Key_clicked();
    void on_radioButton_Mouse_clicked();
    void on_radioButton_Delay_clicked();
    void on_pushButton_InsertMacro_clicked();
    void on_radioButton_KeyboardEvent_clicked();
    void on_radioButton_MouseEvent_clicked();
    void on_pushButton_ModifyMacro_clicked();
    void on_pushButton_MoveUp_clicked();
    void on_pushButton_MoveDown_clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    struct MacroEntry
    {
        QString index;
        QString name;
    };
    // Binds rows to the macros in view of the list (making rows when more fit than there
    // are) and sizes the room above and below them to the macros out of view.
    void showMacroRows();
    void bindMacroRows();
    DMacroListItem *makeMacroRow();
    // Ends a rename in progress and the operate menu of a row bound to another macro.
    void endRowEdits(DMacroListItem *row);
    // Takes the list's macros and shows those in view.
    void setMacroEntries(QVector<MacroEntry> entries);
    // Shows the chosen macro's row selected and the others not.
    void showMacroSelection();
    void clearEventRows();
    void resetEditPanels();
    void emitMacroChanged();
    void showNotice(const QString &text);
    // Where the page's notices show: in the upper part of the page.
    QPoint noticePoint() const;
    // `success` after an operation that saves, or the failure text when a save failed
    // since the last notice that judged the saves.
    void showSavedNotice(const QString &success);
    // A save of the macro file failed (queued from the store): told on this page unless
    // the operation's own notice told it already, kept while the page is hidden.
    void onStoreSaveFailed(const QString &path);
    void showKeptFileNotice();
    void setRecordLook(bool recording);

    void recordKeyDown(const QString &name, int usage);
    void recordKeyUp();
    void recordMouseDown(const QString &name, int message);
    void recordMouseUp(const QString &name, int message);
    void addMacroEvent(const QString &mark, int delay, const QString &type, int keyCode,
        const QString &codeName, const QString &operateExplain);
    void saveRecordedEvents();

    DCatchKeyAndMouseItem *makeEventRow(const QString &mark, int delay, const QString &type,
        int keyCode, const QString &codeName, const QString &operateExplain);
    DCatchKeyAndMouseItem *eventRowAt(int position) const;
    DCatchKeyAndMouseItem *partnerOf(DCatchKeyAndMouseItem *row) const;
    // Swaps the selected event row with its neighbour above or below, in the file too.
    void moveSelectedEvent(bool up);
    // Writes the shown rows over the current macro's events in the macro file.
    void rewriteCurrentMacro();
    // Refuses an operation on macros while a recording runs; true when refused.
    bool refuseWhileRecording();
    QByteArray pathBytes() const { return QByteArray(m_macroXmlPath); }

    Ui::DMacroPage *ui;
    WindowsHookInterface m_hookInterface;
    QString m_desktopPath;
    QVBoxLayout *m_macroListLayout = nullptr;
    QVBoxLayout *m_eventListLayout = nullptr;
    QButtonGroup *m_delayGroup = nullptr;
    QIntValidator *m_delayValidator = nullptr;
    bool m_isRecording = false;
    CbNotice *m_notice = nullptr;
    // Macro file notices not yet seen, oldest first.
    QStringList m_keptFileNotices;
    // XmlFile::failedSaveCount() when the last failure notice was shown or judged.
    quint64 m_noticedFailedSaves = 0;
    char m_macroXmlPath[256] = {};
    xmlInterface *m_xmlInterface = nullptr;
    QMap<int, QString> m_pendingKeyDownMarks;
    QMap<int, QString> m_keyNameMap;
    QMap<int, int> m_keyUsageMap;
    QList<MacroInfo> m_macroInfoList;
    int m_lastEventDelay = 0;
    quint32 m_lastEventTick = 0;
    QString m_lastKeyName;
    int m_lastKeyUsage = -1;
    int m_totalTime = 0;
    int m_recordMacroListDownOperateNum = 0;
    QList<DCatchKeyAndMouseItem *> m_CatchKeyAndMouseItemList;
    bool m_mouseEventsBlocked = false;
    // The macros of the list, and where each index stands in it.
    QVector<MacroEntry> m_macroEntries;
    QHash<QString, int> m_macroPositions;
    // Every row made so far, and those bound to the macros in view, top first.
    QList<DMacroListItem *> m_macroRows;
    QList<DMacroListItem *> m_shownMacroRows;
    // Lays the rows out between room for the macros above and below those in view.
    std::unique_ptr<RowWindow> m_macroRowWindow;
    // Whether a macro of the list is the current one (m_currentMacroIndex).
    bool m_macroChosen = false;
    QString m_currentMacroIndex;
    QString m_currentMacroName;
    QString m_selectedMouseButtonText;
    bool m_eventSelected = false;
    int m_selectedEventPosition = 0;
    QString m_capturedKeyName;
    int m_capturedKeyUsage = -1;
    QString m_currentMark;
    bool m_pageActive = false;
    QPointer<DCatchKeyAndMouseItem> m_selectedEventItem;
    QString m_selectedMark;
    QString m_selectedRole;
    int m_selectedRoleIndex = -1;
    QFont m_recordFont;
    QString m_scrollSheet;
};
