#include "crashhandler.h"
#include "dappllication.h"
#include "dmainwidget.h"
#include "quitsignals.h"
#include "standarddescriptors.h"
#include "startup.h"

#include <QDebug>
#include <QSharedMemory>

#include <cstring>
#include "debuglines.h"

int main(int argc, char *argv[])
{
    // Before anything opens a descriptor: a standard stream closed by whoever started the
    // program gets /dev/null, so that no file or socket of ours takes its number.
    ensureStandardDescriptors();

    // Started by the crash handler of a copy that crashed: only its message, nothing else.
    if (isCrashMessageStart(argc, argv))
        return DAppllication::showCrashMessage(argc, argv);

    CrashHandler::instance().install(crashDumpFolder(argv[0]));
    // Prepared now: after a crash the handler may only start it.
    CrashHandler::instance().setMessageProgram(
        ownExecutablePath(), { QString::fromLatin1(kCrashMessageArgument) });
    // From here on SIGTERM, SIGINT and SIGHUP wait for the event loop, which ends the
    // program through the window's quit path.
    QuitSignals::install();

    // Held until main returns: it marks this copy as the running one.
    QSharedMemory instanceSegment(instanceKey());
    // A restarted copy waits for the copy that started it to let go of the segment.
    const bool reopened = argc > 1 && std::strcmp(argv[argc - 1], "reopen") == 0;
    bool alreadyRunning = false;
    if (!createInstanceSegment(instanceSegment, reopened ? 10000 : 0)) {
        qCDebug(velmarkDebug) << "--------------- EXE already runing -----------------";
        alreadyRunning = true;
    }

    if (getWindowsVersion() != 1)
        QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    // Every window paints with the raster engine; without this each top-level window is
    // made ready for OpenGL children, which loads the GL driver at start.
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);

    DAppllication app(QStringLiteral("VelmarkKeyboard1.0.0.0"), argc, argv, alreadyRunning);
    if (app.isOtherInstanceFound())
        return 1;

    QuitSignals quitSignals;
    QObject::connect(&quitSignals, &QuitSignals::quitRequested, &app, [&app] {
        if (DMainWidget *window = app.mainWidget())
            window->onQuitApp();
        else
            app.quit();
    });

    const int code = app.exec();
    if (code == 123)
        restartDetached(QCoreApplication::applicationFilePath(), QStringLiteral("reopen"));
    return code;
}
