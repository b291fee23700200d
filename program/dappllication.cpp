#include "dappllication.h"

#include "crashhandler.h"
#include "ddatamanager.h"
#include "dloginwidget.h"
#include "dmainwidget.h"
#include "qtlinguist.h"
#include "startup.h"
#include "systeminfo.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QTextStream>
#include <QTimer>

#include <cstdio>
#include "debuglines.h"

namespace {

const char *const kLanguageKey = "Language/selectLanguageIndex";

void setApplicationFont()
{
    QFont font = QApplication::font();
    font.setFamily(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(12);
    QApplication::setFont(font);
}

// The language the user ini names, or `fallback` when it names none (or the user
// configuration folder does not exist yet).
int storedLanguage(const UserSettings &settings, int fallback)
{
    if (!QFileInfo(DDataManager::userConfigDirPath()).isDir())
        return fallback;
    const QString key = QLatin1String(kLanguageKey);
    const int stored = settings.contains(key) ? settings.value(key).toInt() : -1;
    return stored != -1 ? stored : fallback;
}

} // namespace

DAppllication::DAppllication(const QString &appId, int &argc, char **argv, bool alreadyRunning)
    : QApplication(argc, argv)
    , m_appId(appId)
{
    // Seeds qrand(), which some of the program's code still uses.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    qsrand(uint(QDateTime::currentMSecsSinceEpoch() & 0xffffffffu));
    QT_WARNING_POP

    setApplicationFont();

    if (!alreadyRunning)
        initLanguage();
    initSingleInstance();
    if (alreadyRunning && !m_otherInstanceFound) {
        // The segment outlived a copy that no longer answers (it was killed, or it
        // crashed): start in its place.
        qCDebug(velmarkDebug) << "--------------- no running copy answers, starting anyway -----------------";
        initLanguage();
    }
    updateCrashMessage();
    if (!m_otherInstanceFound)
        startLogin();
}

DAppllication::~DAppllication()
{
    // Top-level widgets must go before the application object.
    delete m_mainWidget;
    delete m_loginWidget;
    delete m_linguist;
}

DAppllication *DAppllication::instance()
{
    return qobject_cast<DAppllication *>(QCoreApplication::instance());
}

QtLinguist *DAppllication::linguist()
{
    if (!m_linguist)
        m_linguist = new QtLinguist;
    return m_linguist;
}

bool DAppllication::setLanguageIndex(int index)
{
    const bool loaded = linguist()->loadLanguage(index);
    updateCrashMessage();
    return loaded;
}

void DAppllication::initLanguage()
{
    setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    setApplicationVersion(QStringLiteral("1.0.0.0"));
    setQuitOnLastWindowClosed(true);

    // The data manager does not exist yet; its static paths do. A settings file that is no
    // regular file is never opened (a pipe would hold the start for good).
    DDataManager::prepareUserIni();
    UserSettings &settings = UserSettings::instance();
    const int chosen = storedLanguage(settings, linguist()->getSystemLanguage());
    const bool loaded = linguist()->loadLanguage(chosen);
    if (!qEnvironmentVariableIsEmpty("VELMARK_TRACE_WINDOW")) {
        std::fprintf(stderr, "translation %d loaded=%d folder=%s\n", chosen, int(loaded),
            QFile::encodeName(linguist()->translationFolder()).constData());
        std::fflush(stderr);
    }
    settings.setValue(QLatin1String(kLanguageKey), chosen);
    settings.save();

    QSettings::setDefaultFormat(QSettings::IniFormat);
}

void DAppllication::initSingleInstance()
{
    m_otherInstanceFound = false;
    m_localServer = nullptr;
    m_mainWidget = nullptr;
    m_serverName = QFileInfo(applicationFilePath()).fileName();
    m_channelFolder = instanceChannelFolder();
    qCDebug(velmarkDebug) << m_serverName << m_channelFolder;
    connectToRunningInstance();
}

QString DAppllication::serverAddress() const
{
    // A folder of the user's alone (mode 0700): no other account can reach the channel
    // or take its name.
    if (m_channelFolder.isEmpty())
        return QString();
    return m_channelFolder + QLatin1Char('/') + m_serverName;
}

void DAppllication::connectToRunningInstance()
{
    m_otherInstanceFound = false;
    if (serverAddress().isEmpty()) {
        qWarning("No private folder for the single-instance channel");
        return;
    }
    QLocalSocket socket;
    socket.connectToServer(serverAddress(), QIODevice::ReadWrite);
    if (!socket.waitForConnected(500)) {
        createLocalServer();
        return;
    }
    m_otherInstanceFound = true;
    const QStringList args = arguments();
    QTextStream stream(&socket);
    stream << (args.size() > 1 ? args.last() : QString());
    stream.flush();
    socket.waitForBytesWritten(30000);
}

void DAppllication::createLocalServer()
{
    m_localServer = new QLocalServer(this);
    m_localServer->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_localServer, &QLocalServer::newConnection, this, &DAppllication::newLocalConnection);
    if (!m_localServer->listen(serverAddress())
        && m_localServer->serverError() == QAbstractSocket::AddressInUseError) {
        QLocalServer::removeServer(serverAddress());
        m_localServer->listen(serverAddress());
    }
}

void DAppllication::newLocalConnection()
{
    QLocalSocket *socket = m_localServer->nextPendingConnection();
    if (!socket)
        return;
    // What the new copy sends has no effect; wait for it only so that it can finish.
    socket->waitForReadyRead(1000);
    delete socket;
    if (!m_mainWidget)
        return;
    m_mainWidget->raise();
    m_mainWidget->activateWindow();
    m_mainWidget->setWindowState(
        (m_mainWidget->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    m_mainWidget->show();
    traceWindow("raised");
}

void DAppllication::startLogin()
{
    m_loginWidget = new DLoginWidget;
    connect(m_loginWidget, &DLoginWidget::sigLoginFinished, this, &DAppllication::onLoginFinished);
    m_loginWidget->on_pushButton_Login_clicked();
}

void DAppllication::onLoginFinished(bool bok)
{
    if (!bok)
        return;
    m_loginWidget->fadeOutWidget();

    m_mainWidget = new DMainWidget;
    m_mainWidget->activateWindow();
    m_mainWidget->show();

    const bool autoStart
        = UserSettings::instance().value(QStringLiteral("AutoStart/isAutoStart"), false).toBool();
    if (autoStart && SystemInfo::instance().rawCommandLine().contains("AutoUp"))
        m_mainWidget->hide();
    traceWindow("login");
}

void DAppllication::updateCrashMessage()
{
    CrashHandler::instance().setMessage(
        tr("Exe Crash") + QStringLiteral(": ") + tr("I'm very sorroy for this crash !"));
}

QMessageBox *DAppllication::createCrashMessageBox()
{
    const QString text = QStringLiteral("<FONT size=3><div><b>%1</b></div>")
                             .arg(tr("I'm very sorroy for this crash !").toHtmlEscaped());
    return new QMessageBox(QMessageBox::Critical, tr("Exe Crash"), text, QMessageBox::Ok);
}

int DAppllication::showCrashMessage(int &argc, char **argv)
{
    QApplication app(argc, argv);
    setApplicationFont();
    QtLinguist linguist;
    {
        // Read only: a damaged ini stays as it is for the next start to deal with; one that
        // is no regular file is not opened at all.
        const QVariant stored = DDataManager::peekUserIniValue(QLatin1String(kLanguageKey));
        linguist.loadLanguage(stored.isValid() && stored.toInt() != -1
                ? stored.toInt()
                : linguist.getSystemLanguage());
    }
    std::unique_ptr<QMessageBox> box(createCrashMessageBox());
    const bool traced = !qEnvironmentVariableIsEmpty("VELMARK_TRACE_WINDOW");
    if (traced) {
        // Lets the crash tests, which can't reach this process's screen, see the box and
        // close it as its user would.
        QTimer::singleShot(0, box.get(), [&box] {
            std::fprintf(stderr, "crash box pid=%lld shown=%d parent=%d icon=%d buttons=%d\n",
                qint64(QCoreApplication::applicationPid()), int(box->isVisible()),
                int(box->parentWidget() != nullptr), int(box->icon()), int(box->standardButtons()));
            std::fprintf(stderr, "crash box title=%s\ncrash box text=%s\n",
                box->windowTitle().toUtf8().constData(), box->text().toUtf8().constData());
            std::fflush(stderr);
            box->button(QMessageBox::Ok)->click();
        });
    }
    box->exec();
    if (traced) {
        std::fprintf(stderr, "crash box closed\n");
        std::fflush(stderr);
    }
    return 0;
}

void DAppllication::traceWindow(const char *when) const
{
    // Lets the start-up tests, which run the program as a separate process, see what
    // became of the window. Silent unless the variable is set.
    if (qEnvironmentVariableIsEmpty("VELMARK_TRACE_WINDOW") || !m_mainWidget)
        return;
    std::fprintf(stderr, "window %s visible=%d minimized=%d\n", when,
        int(m_mainWidget->isVisible()), int(m_mainWidget->isMinimized()));
    std::fflush(stderr);
}
