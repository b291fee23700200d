#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

class DOnboardPage;
class QAction;
class QMenu;

// The device page's onboard state: the three onboard files of the current device, the
// mode and layer being edited, and the progress of a download. Lives as long as the page;
// GUI thread only. Paths are kept whole and encoded only when they reach the store.
struct OnboardState
{
    QString m_onboardProFileListPath; // quorexOnboardProFile.xml: the configuration list
    QString m_onboardDefaultProFilePath; // OnboardDefaultProFile.xml: the Default layers
    QString m_onboardFN1ProFilePath; // OnboardFN1ProFile.xml: the FN1 layers
    bool m_isSupportOnboard = true; // the key layout declares onboard memory
    int m_selMode = 0; // 0 APP mode, 1 onboard editor
    int m_onboardLayer = 0; // 0 Default layer, 1 FN1 layer
    bool m_isOnboardNoticeEnabled = false; // onboard operations may ask and show toasts
    DOnboardPage *m_onboardPage = nullptr; // owned through its Qt parent
    QMap<QString, int> m_onboardProfileNameMap; // configuration name to index
    int currentOnboardProfileIndex = 1;
    QString m_currentOnboardProfileName;
    QMenu *m_onboardKeyMenu = nullptr;
    QAction *m_onboardKeyEmptyAction = nullptr;
    int m_onboardSelectedKeyDec = -1;
    QString m_onboardSelectedKeyCharacter;
    int m_onboardMacroSlot = -1;
    bool m_isOnboard0x19Ack = true;
    bool m_isOnboard0x18Ack = true;
    bool m_isOnboardDownloadRunning = true;
    QByteArray m_lastOnboardPacket = QByteArray(64, '\0');
};
