#pragma once

#include <QString>
#include <QWidget>

class xmlInterface;

// The macro page: the macros of the macro file, their events, and recording.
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
    // Fills the key-name tables the page uses (once).
    void loadKeyboardInfo();
    // Rebuilds the macro list from the macro file and selects the first macro.
    void refreshMacroList();

    void applyTheme();
    void retranslate();

signals:
    void sigMacroListHaveChanged(QString strMacroIndex, QString strMacroName);
    void sigHookKeyboardRecviveStream(int dataFrom, int keyCode, int flag);

private:
    char m_macroXmlPath[256] = {};
    xmlInterface *m_xmlInterface = nullptr;
    bool m_isRecording = false;
    bool m_pageActive = false;
    QString m_currentMacroIndex;
    QString m_currentMacroName;
};
