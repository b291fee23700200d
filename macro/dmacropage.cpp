#include "dmacropage.h"

#include <cstring>

DMacroPage::DMacroPage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DMacroPage"));
}

DMacroPage::~DMacroPage() = default;

void DMacroPage::setMacroXmlInfo(const char *macroFilePath, xmlInterface *xml)
{
    std::memset(m_macroXmlPath, 0, sizeof m_macroXmlPath);
    if (macroFilePath)
        std::strncpy(m_macroXmlPath, macroFilePath, sizeof m_macroXmlPath - 1);
    m_xmlInterface = xml;
}

int DMacroPage::toggleRecordMacro()
{
    const bool wasRecording = m_isRecording;
    m_isRecording = !m_isRecording;
    // Stopping a run hands the recorded macro on, so that bound keys follow it.
    if (wasRecording && !m_currentMacroIndex.isEmpty())
        emit sigMacroListHaveChanged(m_currentMacroIndex, m_currentMacroName);
    return 0;
}

void DMacroPage::loadKeyboardInfo() { }

void DMacroPage::refreshMacroList() { }

void DMacroPage::applyTheme() { }

void DMacroPage::retranslate() { }
