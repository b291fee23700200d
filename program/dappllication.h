#pragma once

#include <QApplication>
#include <QString>

#include <memory>

class DLoginWidget;
class DMainWidget;
class QLocalServer;
class QMessageBox;
class QtLinguist;

// The application object: font, language, the single-instance channel and the login
// step that creates the main window.
//
// The channel is a local socket named after the program file. A copy that reaches a
// running one sends it its last argument and steps back (isOtherInstanceFound());
// otherwise it listens, and every later copy that connects brings its window to the
// front.
class DAppllication : public QApplication
{
    Q_OBJECT
public:
    // `alreadyRunning`: another copy holds the instance segment. Such a copy skips the
    // language and login steps unless nobody answers on the channel, in which case the
    // other copy is gone and this one starts in its place.
    DAppllication(const QString &appId, int &argc, char **argv, bool alreadyRunning);
    ~DAppllication() override;

    bool isOtherInstanceFound() const { return m_otherInstanceFound; }
    QString id() const { return m_appId; }

    static DAppllication *instance();
    // The translation manager, created on the first call.
    QtLinguist *linguist();
    // Loads a language (a QtLinguist::Language value); the result of the load. Callable
    // through the meta-object system by code that can't include this header.
    Q_INVOKABLE bool setLanguageIndex(int index);

    // The crash message: a critical box without parent, one OK button (caller owns it).
    static QMessageBox *createCrashMessageBox();
    // The whole run of a program started as the crash message of a copy that crashed:
    // the box in the language the user's settings name, until OK. Nothing else starts
    // (no instance check, no window, nothing written).
    static int showCrashMessage(int &argc, char **argv);

    DMainWidget *mainWidget() const { return m_mainWidget; }
    // Full name of the local socket the channel uses (in the user's runtime folder).
    QString serverAddress() const;

private slots:
    void onLoginFinished(bool bok);
    void newLocalConnection();

private:
    void initLanguage();
    void initSingleInstance();
    void connectToRunningInstance();
    void createLocalServer();
    void startLogin();
    void updateCrashMessage();
    void traceWindow(const char *when) const;

    DLoginWidget *m_loginWidget = nullptr;
    DMainWidget *m_mainWidget = nullptr;
    QtLinguist *m_linguist = nullptr;
    bool m_otherInstanceFound = false;
    QLocalServer *m_localServer = nullptr;
    QString m_serverName;
    // Where the channel's socket lives (instanceChannelFolder); empty: no channel.
    QString m_channelFolder;
    QString m_appId;
    // Holds the language choice until its next automatic write to the user ini.
};
