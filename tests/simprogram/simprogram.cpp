// The program linked with the simulated devices, for looking at its pages.
//
// Linked beside the program's own main() (program/main.cpp): what is here runs before
// main (a fresh data folder, the simulated devices) and when the application object
// exists (the screen script). Environment:
//
//   VELMARK_SIM_DEVICES  models plugged in at start, e.g. "VK108,VM16" (keyboards VK108,
//                        VK98, VK84, VK68, VK61; mouse VM16); none when unset or empty
//                        a keyboard written "VK108@V1.01" reports that firmware version
//                        (as VELMARK_SIM_FIRMWARE does for all of them), one written
//                        "VK108+00010203040508a50404" offers that light-mode list (as
//                        VELMARK_SIM_KEYBOARD_MODES does for all of them)
//   VELMARK_SIM_HOME     data folder to use (HOME and the XDG folders below it); by
//                        default a fresh temporary one, removed at exit
//   VELMARK_SIM_SCRIPT   steps run one after the other once the window is up, separated
//                        by ";". Each step waits for what it acts on (a button shown and
//                        enabled, a device listed, a still screen for shot and check) and
//                        the next one for what it set off (a device gone from or back on
//                        the list, the pointer over a button, the dialogs closed); a wait
//                        that reaches VELMARK_SIM_STEP_MS (default 60000) prints
//                        "no <what>" and the script goes on:
//                          ready                the window shows every device plugged in
//                                               at start, on the list and as a card
//                          wait:<ms>            let the program work that long (for tests
//                                               of what happens over time only)
//                          visible:<name>       wait until a widget of that object or class
//                                               name shows
//                          page:<id>            page button 10 home, 11 device, 12 macro
//                          device:<n>           the home page's card n (0 first) pressed;
//                                               the next step waits for a still screen
//                                               (the device loaded)
//                          click:<objectName>   press the visible button of that name
//                          show:<name>:<button> the widget of that object name shows: when
//                                               it does not, press the visible button
//                                               <button>; the next step waits until it
//                                               shows (a screen taken alone opens what an
//                                               earlier screen left open)
//                          hover:<objectName>   rest the pointer on that visible button
//                          fade:<objectName>    that visible button shows a square barely
//                                               apart from what it sits on in place of its
//                                               picture: a screen made to fail the icon
//                                               check
//                          key:<usage>          press that key on the device page's keyboard
//                                               picture
//                          hoverkey:<usage>     the pointer enters that key (its pop-up shows)
//                          unplug:<n>           the n-th device plugged at start (or the
//                                               bootloader it became) leaves
//                          replug:<n>           the n-th device plugged at start comes
//                                               back, same model and serial (leaving
//                                               first when it is there)
//                          shot:<name>          save <dir>/<name><suffix>.png
//                          check:<name>         every visible window: print each text
//                                               below its contrast ("contrast <name> ...")
//                                               and each style sheet warning since the
//                                               last check, every widget painted normal
//                                               and hovered ("css <name> ..."),
//                                               each boxed frame left in the base
//                                               style's grey ("frame <name> ..."), each
//                                               icon or slider groove below 3:1 ("icon
//                                               <name> ..."), each fault of what a
//                                               widget paints itself ("painted <name> ..."),
//                                               and on the keyboard picture showing the
//                                               lighting, legends that do not follow
//                                               their keys' light or do not read
//                                               ("lit <name> ...") and a plate that does
//                                               not show coloured lights ("plate <name>
//                                               ...", measured ones "lit-plate ..."),
//                                               each selected item that does not stand
//                                               apart from an unselected neighbour at 3:1
//                                               ("state <name> ..."), each control that
//                                               takes a click (push or tool button,
//                                               clickable frame or label) whose box (fill
//                                               or edge) stands apart from what it
//                                               stands on below 3:1 ("button <name>
//                                               ..."), each scroll
//                                               handle below 3:1 against its groove
//                                               ("handle <name> ..."), each dialog whose
//                                               fill or edge stands apart from the
//                                               window behind it below 3:1 ("dialog
//                                               <name> ..."), each toast that lets what
//                                               lies beneath show through or covers a
//                                               text or comes within 2 px of one
//                                               ("toast <name> ..."), what each check
//                                               measured of what it was offered
//                                               ("measured <name> <window> texts=m/o
//                                               ..."), and a check offered items that
//                                               measured none ("unmeasured <name> ...")
//                          litseries:<name>:<n>:<ms>  n shots of the keyboard picture <ms>
//                                               apart, each with its keys' lights: each
//                                               judged as check does ("lit <name> ..."),
//                                               and how the legends follow the lights'
//                                               brightness over them ("lit-follow <name>
//                                               ...", or "lit <name> ..." below 0.9)
//                          litoff:<name>:<ms>   two shots <ms> apart of the keyboard or
//                                               mouse picture with the light switched
//                                               off: no coloured pixel on the keys, side
//                                               lights or LEDs, no change ("lit-off <name>
//                                               ...", else "lit <name> ...")
//                          liton:<name>:<ms>    two shots <ms> apart of the keyboard or
//                                               mouse picture with the light on: the
//                                               legends judged as check does, colour
//                                               where the engine gives bright colours, a
//                                               change where a light changed and none
//                                               where it stayed ("lit-on <name> ...", else
//                                               "lit <name> ...")
//                                               The shots of these three steps are saved
//                                               too, the part of the window around the
//                                               lights, as <dir>/<name>-<n><suffix>.png
//                          photo                print the photo page's picture file and
//                                               whether it shows ("photo <file> exists=1
//                                               colours=<n>")
//                          closedialogs         close every open dialog (Escape); the
//                                               pointer rests off the window
//                          cards                print "home cards <n>" on stderr
//                          macros               write three sample macros into the macro file
//                          manymacros:<n>       a macro file of n macros of ten events in
//                                               place of the one there was, named
//                                               "Macro1" ... (a long list), on the macro
//                                               page
//                          manyprofiles:<n>     the first device's profile file holds n
//                                               copies of its profile 1, named "Profile1"
//                                               ... (a long list)
//                          profiles             open the device page's profile panel, as a
//                                               click on the profile's name does
//                          profilescroll:<n>    scroll the profile list so that profile n (0
//                                               first) is at its top
//                          profilerow:<n>       press the profile list's row n on screen (0
//                                               its top row)
//                          profiledelete:<n>    delete the profile of row n on screen, as its
//                                               menu's Delete does
//                          profilerename:<name> type the name into the profile panel's name
//                                               field and press its OK
//                          macroscroll:<n>      scroll the macro list so that macro n (0
//                                               first) is at its top
//                          macrorow:<n>         press the macro list's row n on screen (0
//                                               its top row)
//                          macrorename:<n>      double click the macro list's row n on
//                                               screen: its name editor opens
//                          readonlymacros       make the macro file read-only
//                          exportfolder:<file>  folder boxes answer <home>/Export from now on,
//                                               which holds a file of the user's of that
//                                               name ("link:<file>": a link of that name
//                                               to a file outside it; "folder:<file>" a
//                                               folder, "fifo:<file>" a pipe,
//                                               "readonly:<file>" a read-only earlier
//                                               profile export; "nofolder:" makes
//                                               <home>/Export a file)
//                          damagedsettings      start with a settings file holding a line
//                                               without an equals sign (read at start,
//                                               wherever the step stands)
//                          settingsfile:<kind>  start with the settings file as <kind> has it
//                                               (at start, wherever the step stands): "fifo"
//                                               a pipe, "folder" a folder, "link" a link
//                                               to nothing, "readonly" a file in a folder
//                                               that refuses writes, "notes" a file with
//                                               ";" comment lines, "bom" a file that starts
//                                               with the byte-order mark, "fulldisk" the
//                                               damaged file of damagedsettings on a disk
//                                               that takes no settings file until this
//                                               step runs
//                          exportmacro:<n>      export the macro of row n (0 first) as its
//                                               menu's Export does
//                          exportprofile:<n>    export the device page's profile of row n
//                                               (0 first) as its menu's Export does
//                          row:<n>              press the macro page's event row n (0 first)
//                          lightrename:<n>      double click custom-light row n (0 first)
//                          minimize, restore    the window minimised as a window manager
//                                               does it, and shown again
//                          damage:<n>           cut the n-th device's profile file in half
//                          readonly:<n>         make the n-th device's profile folder
//                                               read-only
//                          badindex:<n>         make the n-th device's profile file name no
//                                               profile in use, and read-only
//                          fulldisk:<0|1>       saves fail as on a full disk (1), or not (0)
//                          stats                print "stats threads <n> handles <n>" (Qt's
//                                               pooled worker threads, which idle for half
//                                               a minute after their work, not counted)
//                          notices              print "notice <text>" for each toast shown
//                          until:<text>         wait until a toast's text holds that text
//                          untilnot:<text>      wait until a toast shows whose text does not
//                                               hold that text (the next in turn)
//                          nonotice             wait until no toast shows (one shown for
//                                               an earlier screen is gone)
//                          dblclick:<objectName> double click the visible widget of that name
//                          bootloaderdelay:<ms> the bootloaders answer each block that late,
//                                               from now on (0: at once)
//                          untilclosable        wait until no firmware dialog holds an upgrade
//                                               that runs
//                          upgrade              start the firmware dialog's first upgrade
//                                               (its Update button) unless one runs or has
//                                               succeeded already
//                          quit                 the window's quit path
//   VELMARK_SIM_BOOTLOADER  "0": a keyboard sent the enter-bootloader report (0x0B)
//                        stays as it is; otherwise it leaves and its bootloader arrives,
//                        which after the end report leaves again for the keyboard
//   VELMARK_SIM_BOOTLOADER_BLOCK_MS  the bootloader answers each block that late
//   VELMARK_SIM_FIRMWARE  firmware version the keyboards plugged at start report, e.g.
//                        "V1.01" (one a firmware update finds older than its image);
//                        a keyboard plugged again reports the shipped one
//   VELMARK_SIM_KEYBOARD_MODES  the keyboards' answer to the light-mode list (0x0A) from
//                        byte 6, in hex: the effect codes they offer, then the 0xA5 mark,
//                        the speed and the brightness maxima (by default
//                        "0102030405a50404"; "00010203040508a50404" adds Static and Ripple)
//   VELMARK_SIM_SHOT_DIR     folder of the shots (default: the current folder)
//   VELMARK_SIM_SHOT_SUFFIX  appended to every shot's name, e.g. "_dark_en"
//
// A script that goes VELMARK_SIM_TIMEOUT_MS (default 120000) without a step ending, or a
// program that has not ended that long after the last step, is taken for hung: the program
// ends with exit code 3. A slow machine slows every step; only a hang meets the limit.

#include "cbnotice.h"
#include "dappllication.h"
#include "dcatchkeyandmouseitem.h"
#include "dcustomlightlistitem.h"
#include "ddatamanager.h"
#include "ddevicepage.h"
#include "dhomedevicelistwidget.h"
#include "dhomepage.h"
#include "dmacrolistitem.h"
#include "dmacropage.h"
#include "dmainwidget.h"
#include "dmouselightpage.h"
#include "dupdatefirmwaredia.h"
#include "fakedevicechangenotifier.h"
#include "keyboardbutcustom.h"
#include "keyboardimagepage.h"
#include "keyboardpage.h"
#include "keylightcanvas.h"
#include "litlegends.h"
#include "macroevents.h"
#include "mouselightbuttoncustom.h"
#include "profilelistitem.h"
#include "prompts.h"
#include "screencheck.h"
#include "settingsfile.h"
#include "sidelightbuttoncustom.h"
#include "simbootloader.h"
#include "simhid.h"
#include "updatefirmwareinfoitem.h"
#include "xmlfile.h"
#include "xmlinterface.h"
#include "xmlsavebatch.h"

#include <QAbstractAnimation>
#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QMap>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <sys/stat.h>

namespace {

void say(const QString &line)
{
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
}

// ---- Before main: the data folder and the devices -----------------------------------

std::unique_ptr<QTemporaryDir> g_freshHome;

void useDataFolder()
{
    QString home = qEnvironmentVariable("VELMARK_SIM_HOME");
    if (home.isEmpty()) {
        g_freshHome = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/velmark-sim.XXXXXX");
        home = g_freshHome->path();
    }
    const QStringList folders { "config", "data", "cache", "runtime", "tmp" };
    for (const QString &folder : folders)
        QDir().mkpath(home + '/' + folder);
    QFile::setPermissions(home + "/runtime",
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("HOME", QFile::encodeName(home));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + "/config"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home + "/data"));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home + "/cache"));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home + "/runtime"));
    // The instance segment's key file: apart from a real copy of the program.
    qputenv("TMPDIR", QFile::encodeName(home + "/tmp"));
    // Before the program reads its settings: a file with a line it cannot parse, or one of
    // the settings files of settingsfile:<kind>.
    const QStringList steps
        = qEnvironmentVariable("VELMARK_SIM_SCRIPT").split(';', Qt::SkipEmptyParts);
    // The data folder is named after the program (QStandardPaths::AppDataLocation).
    const QString program = QFileInfo(QFile::symLinkTarget("/proc/self/exe")).fileName();
    const QString folder = home + "/data/" + program + "/UserConfig";
    const QString iniPath = folder + "/QuorexConfig.ini";
    if (steps.contains(QLatin1String("damagedsettings"))) {
        QDir().mkpath(folder);
        QFile ini(iniPath);
        if (ini.open(QIODevice::Append))
            ini.write("\r\n[Notes]\r\na line without an equals sign\r\n");
    }
    for (const QString &step : steps) {
        if (!step.startsWith(QLatin1String("settingsfile:")))
            continue;
        const QString kind = step.section(':', 1);
        QDir().mkpath(folder);
        const QByteArray values = "[Language]\r\nselectLanguageIndex=3\r\n";
        auto write = [&iniPath](const QByteArray &bytes) {
            QFile ini(iniPath);
            if (ini.open(QIODevice::WriteOnly))
                ini.write(bytes);
        };
        if (kind == QLatin1String("fifo")) {
            ::mkfifo(QFile::encodeName(iniPath).constData(), 0600);
        } else if (kind == QLatin1String("folder")) {
            QDir().mkpath(iniPath);
        } else if (kind == QLatin1String("link")) {
            QFile::link(folder + "/nothing-here.ini", iniPath);
        } else if (kind == QLatin1String("readonly")) {
            write(values);
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        } else if (kind == QLatin1String("notes")) {
            write("; my own note\r\n" + values);
        } else if (kind == QLatin1String("bom")) {
            write("\xEF\xBB\xBF" + values);
        } else if (kind == QLatin1String("fulldisk")) {
            QFile ini(iniPath);
            if (ini.open(QIODevice::Append))
                ini.write("\r\n[Notes]\r\na line without an equals sign\r\n");
            SettingsFile::setWriteError(ENOSPC);
        } else {
            say("unknown settings file " + kind);
        }
    }
}

// A device plugged in at start, as it is now.
struct Slot
{
    QByteArray model;
    unsigned short productId = 0;
    bool mouse = false;
    QByteArray serial;
    int id = -1; // the simulated device now standing for it, -1 while it is away
    bool bootloader = false; // id is the bootloader the keyboard restarted into
    // Waits for the keyboard's enter-bootloader report; gone with the device it stands for.
    QPointer<simhid::BootloaderSwap> swap;
};

// Simulated devices in the order they were plugged in at start.
QList<Slot> g_plugged;

void plugDevices()
{
    struct Model
    {
        const char *name;
        unsigned short productId;
        bool mouse;
    };
    static const Model models[] = {
        { "VK108", 0xA108, false },
        { "VK98", 0xA098, false },
        { "VK84", 0xA084, false },
        { "VK68", 0xA068, false },
        { "VK61", 0xA061, false },
        { "VM16", 0xB016, true },
    };
    const QStringList wanted
        = qEnvironmentVariable("VELMARK_SIM_DEVICES").split(',', Qt::SkipEmptyParts);
    for (const QString &entry : wanted) {
        // "VK108@V1.01": a keyboard with a firmware of its own; "VK108+00010203040508a50404":
        // with a light-mode list of its own.
        const QString written = entry.section('+', 0, 0);
        const QByteArray ownModes = entry.section('+', 1).trimmed().toLatin1();
        const QString name = written.section('@', 0, 0);
        const QByteArray ownFirmware = written.section('@', 1).trimmed().toLatin1();
        bool known = false;
        for (const Model &model : models) {
            if (name.trimmed().compare(QLatin1String(model.name), Qt::CaseInsensitive) != 0)
                continue;
            known = true;
            Slot slot { model.name, model.productId, model.mouse, QByteArray(), -1, false, {} };
            slot.id = model.mouse ? simhid::plugMouse(model.name, model.productId)
                                  : simhid::plugKeyboard(model.name, model.productId);
            simhid::DeviceFacts facts = simhid::facts(slot.id);
            slot.serial = facts.serial;
            // An older firmware, for an update to find.
            const QByteArray firmware
                = ownFirmware.isEmpty() ? qgetenv("VELMARK_SIM_FIRMWARE") : ownFirmware;
            if (!firmware.isEmpty() && !model.mouse) {
                facts.infoText
                    = facts.infoText.left(facts.infoText.lastIndexOf(',') + 1) + firmware;
                simhid::setFacts(slot.id, facts);
            }
            // Other lighting effects than the simulated keyboards offer.
            const QByteArray modes
                = ownModes.isEmpty() ? qgetenv("VELMARK_SIM_KEYBOARD_MODES") : ownModes;
            if (!modes.isEmpty() && !model.mouse) {
                facts.keyboardModes = QByteArray::fromHex(modes);
                simhid::setFacts(slot.id, facts);
            }
            g_plugged << slot;
        }
        if (!known)
            say("unknown simulated device: " + name);
    }
}

struct BeforeMain
{
    BeforeMain()
    {
        useDataFolder();
        plugDevices();
    }
} g_beforeMain;

// ---- With the application object: the screen script --------------------------------

// No device-change notices come from the system for simulated devices.
FakeDeviceChangeNotifier *g_notifier = nullptr;

QString shotSuffix()
{
    return qEnvironmentVariable("VELMARK_SIM_SHOT_SUFFIX");
}

QAbstractButton *visibleButton(const QString &name)
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        for (QAbstractButton *button : top->findChildren<QAbstractButton *>(name))
            if (button->isVisible() && button->isEnabled())
                return button;
    }
    return nullptr;
}

// The visible widget of that object name in a visible window.
QWidget *visibleNamedWidget(const QString &name)
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        for (QWidget *widget : top->findChildren<QWidget *>(name))
            if (widget->isVisible())
                return widget;
    }
    return nullptr;
}

// A firmware dialog holds an upgrade that has not ended.
bool firmwareUpgradeRuns()
{
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *dialog = qobject_cast<DUpdateFirmwareDia *>(top))
            if (dialog->isVisible() && !dialog->canClose())
                return true;
    return false;
}

// A firmware dialog shows a row whose upgrade succeeded.
bool firmwareUpgradeSucceeded()
{
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *dialog = qobject_cast<DUpdateFirmwareDia *>(top); dialog && dialog->isVisible())
            for (const UpdateFirmwareInfoItem *row : dialog->items())
                if (row->isShowingSuccess())
                    return true;
    return false;
}

// Three macros with key and mouse events, for the macro page's screens.
// Answers folder boxes with one folder; every other box is the real one.
class FolderAnswer final : public Prompts
{
public:
    void install(const QString &folder)
    {
        if (!m_real) {
            m_real = &Prompts::instance();
            Prompts::setInstance(this);
        }
        m_folder = folder;
    }
    QString existingDirectory(QWidget *, const QString &, const QString &) override
    {
        return m_folder;
    }
    QString openFileName(QWidget *parent, const QString &caption, const QString &startFolder,
        const QString &filter) override
    {
        return m_real->openFileName(parent, caption, startFolder, filter);
    }
    QString saveFileName(QWidget *parent, const QString &caption, const QString &startPath,
        const QString &filter) override
    {
        return m_real->saveFileName(parent, caption, startPath, filter);
    }
    int question(QWidget *parent, const QString &title, const QString &text,
        const QStringList &buttons, int defaultButton, int escapeButton) override
    {
        return m_real->question(parent, title, text, buttons, defaultButton, escapeButton);
    }
    QAction *execMenu(QMenu *menu, const QPoint &globalPos) override
    {
        return m_real->execMenu(menu, globalPos);
    }

private:
    Prompts *m_real = nullptr;
    QString m_folder;
};

FolderAnswer g_folderAnswer;

// <home>/Export with a file of the user's named `name`, answered from now on by the folder
// boxes. "<kind>:<file>" puts another entry there: "link" a link to a file outside it,
// "folder" a folder, "fifo" a pipe, "readonly" a read-only earlier profile export;
// "nofolder:" makes <home>/Export a file.
void prepareExportFolder(const QString &name)
{
    const QString kind = name.section(QLatin1Char(':'), 0, -2);
    const QString file = name.section(QLatin1Char(':'), -1);
    const bool link = kind == QLatin1String("link");
    const QDir home(QDir::homePath());
    const QString folder = home.filePath(QStringLiteral("Export"));
    g_folderAnswer.install(folder);
    // Each screen starts from a folder of its own making.
    QFile::remove(folder);
    QDir(folder).removeRecursively();
    if (kind == QLatin1String("nofolder")) {
        // The chosen folder became a file.
        QFile(folder).open(QIODevice::WriteOnly);
        return;
    }
    home.mkpath(QStringLiteral("Export"));
    home.mkpath(QStringLiteral("Elsewhere"));
    const QString inside = home.filePath(QStringLiteral("Export/") + file);
    if (kind == QLatin1String("folder")) {
        home.mkpath(QStringLiteral("Export/") + file);
        return;
    }
    if (kind == QLatin1String("fifo")) {
        ::mkfifo(QFile::encodeName(inside).constData(), 0644);
        return;
    }
    const QString target = link ? home.filePath(QStringLiteral("Elsewhere/") + file) : inside;
    QFile own(target);
    if (own.open(QIODevice::WriteOnly)) {
        // An earlier profile export, read-only: a new export adds to it.
        if (kind == QLatin1String("readonly"))
            own.write("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n<Parameters "
                      "profileIndex=\"1\">\r\n    <config index=\"9\" name=\"Old\" />\r\n"
                      "</Parameters>\r\n");
        else
            own.write("<?xml version=\"1.0\"?>\r\n<notes>mine</notes>\r\n");
    }
    own.close();
    if (kind == QLatin1String("readonly"))
        own.setPermissions(
            QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    if (link)
        QFile::link(target, inside);
}

// A macro file of n macros of ten key events each, in place of the one there was,
// written in one save; the macro page shows it.
void writeManyMacros(DMacroPage *page, int count)
{
    const QByteArray path = QFile::encodeName(
        DDataManager::getInstance()->getUserConfigDir() + QStringLiteral("/quorexMacro.xml"));
    xmlInterface xml;
    xml.createFile(path);
    static const char *const kKeys[] = { "A", "S", "D", "F", "Space" };
    static const int kUsages[] = { 4, 22, 7, 9, 44 };
    XmlSaveBatch batch;
    for (int m = 1; m <= count; ++m) {
        const QByteArray index = QByteArray::number(m);
        xml.addMacroEntry(path, index, "Macro" + index);
        QList<MacroInfo> steps;
        for (int e = 0; e < 10; ++e) {
            MacroEvent event;
            event.mark = QStringLiteral("%1").arg(m * 10 + e / 2, 16, 10, QLatin1Char('0'));
            event.delay = e % 2 ? 85 : 120;
            event.type = QStringLiteral("key");
            event.keyCode = kUsages[(m + e / 2) % 5];
            event.codeName = QLatin1String(kKeys[(m + e / 2) % 5]);
            event.operateExplain = e % 2 ? QStringLiteral("up") : QStringLiteral("down");
            steps.append(MacroEvents::toMacroInfo(event));
        }
        xml.addMacroSteps(path, steps, index);
    }
    batch.flush();
    page->refreshMacroList();
}

// The profile file of the first device plugged in, with `count` copies of its first
// profile in place of its profiles.
void writeManyProfiles(int count)
{
    if (g_plugged.isEmpty())
        return;
    const Slot &slot = g_plugged.first();
    const QByteArray path = QFile::encodeName(DDataManager::getInstance()->getUserConfigDir() + '/'
        + QString::fromLatin1(slot.model) + '/' + QString::fromLatin1(slot.serial)
        + QStringLiteral("/quorexProFile.xml"));
    TiXmlDocument document;
    {
        XmlFile source(path.constData());
        if (!source.root() || !source.root()->FirstChildElement("config"))
            return;
        document = source.document();
    }
    TiXmlElement *root = document.RootElement();
    const TiXmlElement config(*root->FirstChildElement("config"));
    root->Clear();
    for (int index = 1; index <= count; ++index) {
        TiXmlElement copy(config);
        xmlattr::setNumber(&copy, "index", index);
        xmlattr::setText(&copy, "name", ("Profile" + QByteArray::number(index)).constData());
        root->InsertEndChild(copy);
    }
    XmlFile::saveDocument(document, path.constData());
}

// The device page's profile rows on screen, top first.
QList<profileListItem *> shownProfileRows(DMainWidget *window)
{
    QList<profileListItem *> rows;
    for (profileListItem *row : window->devicePage()->findChildren<profileListItem *>()) {
        if (!row->isHidden())
            rows.append(row);
    }
    std::sort(rows.begin(), rows.end(),
        [](const profileListItem *a, const profileListItem *b) { return a->y() < b->y(); });
    return rows;
}

void writeSampleMacros()
{
    static bool written = false;
    if (written)
        return;
    written = true;
    const QByteArray path = QFile::encodeName(
        DDataManager::getInstance()->getUserConfigDir() + QStringLiteral("/quorexMacro.xml"));
    xmlInterface xml;
    struct Sample
    {
        const char *index;
        const char *name;
        QStringList events; // type, code, name, down/up, delay, pair
    };
    const QList<Sample> samples = {
        { "1", "Reload",
            { "key|21|R|down|0|a", "key|21|R|up|85|a", "mouse|513||down|140|b",
                "mouse|514||up|60|b", "key|225|Left Shift|down|210|c", "key|44|Space|down|35|d",
                "key|44|Space|up|90|d", "key|225|Left Shift|up|40|c", "key|4|A|down|120|e",
                "key|4|A|up|75|e" } },
        { "2", "Build", { "key|26|W|down|0|f", "key|26|W|up|100|f" } },
        { "3",
            "Gr\xC3\xB6\xC3\x9F"
            "e",
            {} },
    };
    for (const Sample &sample : samples) {
        xml.addMacroEntry(path.constData(), sample.index, sample.name);
        QList<MacroInfo> steps;
        for (const QString &spec : sample.events) {
            const QStringList p = spec.split(QLatin1Char('|'));
            MacroEvent event;
            event.type = p.at(0);
            event.keyCode = p.at(1).toInt();
            event.codeName = event.type == QLatin1String("mouse")
                ? MacroEvents::mouseCodeName(event.keyCode)
                : p.at(2);
            event.operateExplain = p.at(3);
            event.delay = p.at(4).toInt();
            event.mark = QString(16, p.at(5).at(0));
            steps.append(MacroEvents::toMacroInfo(event));
        }
        if (!steps.isEmpty())
            xml.addMacroSteps(path.constData(), steps, sample.index);
    }
}

int distinctColours(const QImage &image)
{
    QSet<QRgb> colours;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height() && colours.size() < 1000; y += 3)
        for (int x = 0; x < rgb.width() && colours.size() < 1000; x += 3)
            colours.insert(rgb.pixel(x, y));
    return colours.size();
}

void takeShot(DMainWidget *window, const QString &name)
{
    // What the screen shows over the window: dialogs and popups centred on it included.
    QRect area = window->frameGeometry();
    QPixmap shot;
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        if (QScreen *screen = window->screen())
            shot = screen->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    }
    if (shot.isNull())
        shot = window->grab();
    const QString dir = qEnvironmentVariable("VELMARK_SIM_SHOT_DIR", QStringLiteral("."));
    QDir().mkpath(dir);
    const QString file = dir + '/' + name + shotSuffix() + ".png";
    const bool saved = shot.save(file);
    say(QStringLiteral("shot %1 %2 %3x%4 colours=%5 saved=%6")
            .arg(name, file)
            .arg(shot.width())
            .arg(shot.height())
            .arg(distinctColours(shot.toImage()))
            .arg(int(saved)));
}

// Watches the keyboard of a slot for the enter-bootloader report, and the bootloader it
// restarts into for the end of the upgrade, after which the keyboard comes back.
void watchForBootloader(int n);

void announceRemoval(int id)
{
    g_notifier->remove(simhid::path(id));
}

void leave(int n)
{
    Slot &slot = g_plugged[n];
    if (slot.id < 0)
        return;
    delete slot.swap;
    simhid::unplug(slot.id);
    announceRemoval(slot.id);
    slot.id = -1;
    slot.bootloader = false;
}

void plugAgain(int n)
{
    leave(n);
    Slot &slot = g_plugged[n];
    slot.id = slot.mouse ? simhid::plugMouse(slot.model, slot.productId)
                         : simhid::plugKeyboard(slot.model, slot.productId);
    simhid::DeviceFacts facts = simhid::facts(slot.id);
    facts.serial = slot.serial;
    simhid::setFacts(slot.id, facts);
    g_notifier->arrive(simhid::path(slot.id));
    watchForBootloader(n);
}

void watchForBootloader(int n)
{
    const Slot &slot = g_plugged.at(n);
    if (slot.mouse || qEnvironmentVariable("VELMARK_SIM_BOOTLOADER") == QLatin1String("0"))
        return;
    const int keyboard = slot.id;
    // Told of each report when it is written: no timer, so that the program with simulated
    // keyboards sleeps as it does with real ones. The swap calls back once it plugged the
    // bootloader in.
    auto self = std::make_shared<simhid::BootloaderSwap *>(nullptr);
    auto *swap = new simhid::BootloaderSwap(keyboard, [n, keyboard, self](const QString &path) {
        Slot &now = g_plugged[n];
        if (now.id != keyboard)
            return;
        announceRemoval(keyboard);
        now.bootloader = true;
        const int bootloader = (*self)->bootloader();
        now.id = bootloader;
        simhid::setBootloaderReplyDelay(
            bootloader, qEnvironmentVariableIntValue("VELMARK_SIM_BOOTLOADER_BLOCK_MS"));
        g_notifier->arrive(path);
        // Programmed once the end report is written: the bootloader restarts into the
        // keyboard.
        simhid::BootloaderSwap *swap = *self;
        const int watch = simhid::watchWrites(bootloader, 0x0C, [swap, n, bootloader] {
            QMetaObject::invokeMethod(
                swap,
                [swap, n, bootloader] {
                    if (g_plugged.at(n).id != bootloader || g_plugged.at(n).swap != swap
                        || simhid::bootloaderEndReports(bootloader) == 0)
                        return;
                    g_plugged[n].swap = nullptr;
                    swap->deleteLater();
                    QTimer::singleShot(300, QCoreApplication::instance(), [n, bootloader] {
                        if (g_plugged.at(n).id == bootloader)
                            plugAgain(n);
                    });
                },
                Qt::QueuedConnection);
        });
        QObject::connect(swap, &QObject::destroyed, [watch] { simhid::unwatchWrites(watch); });
    });
    *self = swap;
    swap->setParent(QCoreApplication::instance());
    g_plugged[n].swap = swap;
}

int threadCount()
{
    // Qt's pooled workers (image conversions) idle for half a minute after their work: they
    // come and go with what was painted, and are not the program's threads.
    const QDir tasks(QStringLiteral("/proc/self/task"));
    if (!tasks.exists())
        return -1;
    int count = 0;
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(tasks.filePath(task + QStringLiteral("/comm")));
        if (name.open(QIODevice::ReadOnly) && name.readAll().trimmed() == "Thread (pooled)")
            continue;
        ++count;
    }
    return count;
}

// Texts of the toasts on screen now.
QStringList visibleNotices()
{
    QStringList texts;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        for (CbNotice *notice : top->findChildren<CbNotice *>()) {
            if (notice->isVisible())
                texts << notice->text();
        }
    }
    return texts;
}

// The button shows a square in a colour barely apart from what lies at its corner, in
// place of its own picture.
void fadeIcon(QAbstractButton *button)
{
    QWidget *top = button->window();
    const QImage shown = top->grab().toImage();
    const QColor around = shown.pixelColor(button->mapTo(top, QPoint(0, 0)));
    const int shift = around.lightness() > 128 ? -14 : 14;
    const auto channel = [shift](int value) { return qBound(0, value + shift, 255); };
    QPixmap square(QSize(12, 12));
    square.fill(QColor(channel(around.red()), channel(around.green()), channel(around.blue())));
    button->setStyleSheet(
        QStringLiteral("QPushButton,QToolButton{border:none;background:transparent;}"));
    button->setText(QString());
    button->setIconSize(square.size());
    button->setIcon(QIcon(square));
}

// The keys of the keyboard picture that the photo lies over, with their faces in the
// window's coordinates and the lights the engine gave them.
QList<screencheck::LitKey> litKeys(QWidget *top)
{
    constexpr int kSpace = 44; // no legend printed on it
    QList<screencheck::LitKey> keys;
    for (keyboardPage *picture : top->findChildren<keyboardPage *>()) {
        if (!picture->isVisible())
            continue;
        const auto buttons = picture->getKeyButtonMap();
        for (auto key = buttons.cbegin(); key != buttons.cend(); ++key) {
            keyboardButCustom *button = key.value();
            if (!button->isVisible() || button->width() < 12 || button->height() < 12)
                continue;
            const QRect face(button->mapTo(top, QPoint()), button->size());
            // Only where the photo lies over the key (the canvas takes no mouse input), or
            // where the key edits a custom light, whose legend shows it beneath.
            QWidget *over = top->childAt(face.center());
            bool photo = button->isCustomLightMode() && over == button;
            for (QWidget *w = over; w && !photo; w = w->parentWidget())
                photo = qobject_cast<keyboardImagePage *>(w) != nullptr;
            if (photo)
                // With the light switched off (as the page was told, not as each key took
                // it) the keys show no light, whatever the engine gives them.
                keys.append(
                    { QStringLiteral("usage %1").arg(key.key()), face.adjusted(3, 3, -3, -3),
                        picture->isLightSwitchedOff() && !button->isCustomLightMode()
                            ? QColor(0, 0, 0, 0)
                            : button->getLightColor(),
                        key.key() != kSpace });
        }
    }
    return keys;
}

// The other lights of the pictures: the keyboard's side lights and the mouse's LEDs, each
// with the place it shows in the window's coordinates and the colour the engine gave it
// (none while the light is switched off, as the page was told).
QList<screencheck::LitKey> litMarkers(QWidget *top)
{
    QList<screencheck::LitKey> lights;
    const auto add = [&](QWidget *marker, const QString &name, QColor light, bool off) {
        if (!marker->isVisible() || marker->width() <= 0 || marker->height() <= 0)
            return;
        lights.append({ name, QRect(marker->mapTo(top, QPoint()), marker->size()),
            off ? QColor(0, 0, 0, 0) : light, true });
    };
    for (keyboardPage *picture : top->findChildren<keyboardPage *>()) {
        if (!picture->isVisible())
            continue;
        const QList<sideLightButtonCustom *> sides = picture->getSideLightButtonList();
        for (int n = 0; n < sides.size(); ++n)
            // Square entries are spare and never lit.
            if (sides.at(n)->width() != sides.at(n)->height())
                add(sides.at(n), QStringLiteral("side light %1").arg(n),
                    sides.at(n)->getLightColor(), picture->isLightSwitchedOff());
    }
    for (DMouseLightPage *page : top->findChildren<DMouseLightPage *>()) {
        if (!page->isVisible())
            continue;
        const QList<mouseLightButtonCustom *> leds = page->findChildren<mouseLightButtonCustom *>();
        for (int n = 0; n < leds.size(); ++n)
            add(leds.at(n), QStringLiteral("mouse LED %1").arg(n), leds.at(n)->ledColor(),
                page->isLightSwitchedOff());
    }
    return lights;
}

// The pixels the side lights and mouse LEDs shown now paint themselves (without what lies
// beneath them, whose colours are the page's): none while their light is off.
int markersPainting(QWidget *top)
{
    int painted = 0;
    const auto count = [&painted](const QImage &image) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                painted += qAlpha(image.pixel(x, y)) > 0;
    };
    const auto blank = [](const QSize &size) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        return image;
    };
    for (keyboardPage *picture : top->findChildren<keyboardPage *>()) {
        if (!picture->isVisible())
            continue;
        for (sideLightButtonCustom *marker : picture->getSideLightButtonList()) {
            if (!marker->isVisible() || marker->width() <= 0 || marker->height() <= 0)
                continue;
            QImage image = blank(marker->size());
            QPainter painter(&image);
            marker->paintFace(painter, QPoint(), 1);
            painter.end();
            count(image);
        }
    }
    for (DMouseLightPage *page : top->findChildren<DMouseLightPage *>()) {
        if (!page->isVisible())
            continue;
        for (mouseLightButtonCustom *led : page->findChildren<mouseLightButtonCustom *>()) {
            if (!led->isVisible() || led->width() <= 0 || led->height() <= 0)
                continue;
            QImage image = blank(led->size());
            led->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
            count(image);
        }
    }
    return painted;
}

// The keyboard picture while it shows the lighting (its photo over the keys, the light
// through the cut-out legends): each key's legend follows its light, reads at the light's
// full value and is an unlit print where it is dark ("lit ..."), and a picture whose
// lights have colours shows them on its plate ("plate ..."). The lights are read and the
// window painted at one moment, between two frames.
void checkLitPicture(QWidget *top, const QString &name)
{
    const QList<screencheck::LitKey> keys = litKeys(top);
    if (keys.isEmpty())
        return;
    const QImage shown = top->grab().toImage();
    const screencheck::LitLegends legends = screencheck::measureLitLegends(shown, keys);
    if (!legends.reads())
        say(QStringLiteral("lit %1 %2").arg(name, legends.describe()));
    if (screencheck::lightsAreColoured(keys)) {
        const screencheck::LitPlate plate = screencheck::measureLitPlate(shown, keys);
        if (!plate.reads())
            say(QStringLiteral("plate %1 %2").arg(name, plate.describe()));
        else
            say(QStringLiteral("lit-plate %1 %2").arg(name, plate.describe()));
    }
}

// Shots of the lighting pictures taken one after the other, each with the lights the engine
// had given them at that moment, judged at the end and saved for looking at (the part of
// the window around the lights, as <name>-<n><suffix>.png):
//   Breathing   a series over a cycle: each shot's legends judged as check does, and how
//               they follow their lights' brightness over the series
//   Off         the light switched off: nothing coloured, nothing moving, first to last
//   On          the light on: each shot's legends judged, and the picture follows the
//               engine from the first shot to the last (colour where the lights are
//               coloured, moving where they move, still where they stay)
class LitSeries : public QObject
{
public:
    enum Kind { Breathing, Off, On };

    LitSeries(QWidget *top, const QString &name, int count, int intervalMs, Kind kind)
        : m_top(top)
        , m_name(name)
        , m_count(qMax(2, count))
        , m_kind(kind)
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(qMax(1, intervalMs));
        connect(&m_timer, &QTimer::timeout, this, [this] { take(); });
        take();
        m_timer.start();
    }
    bool isDone() const { return m_done; }

private:
    void take()
    {
        if (m_done)
            return;
        if (!m_top) {
            finish();
            return;
        }
        screencheck::LitShot shot;
        shot.keys = litKeys(m_top);
        m_keyCount = shot.keys.size();
        shot.keys += litMarkers(m_top);
        shot.picture = m_top->grab().toImage();
        m_shots << shot;
        m_markersPainting = qMax(m_markersPainting, markersPainting(m_top));
        if (m_shots.size() >= m_count)
            finish();
    }

    // The keys of a shot, without the side lights and LEDs.
    QList<screencheck::LitKey> keysOf(const screencheck::LitShot &shot) const
    {
        return shot.keys.mid(0, m_keyCount);
    }

    void save()
    {
        QRect around;
        for (const screencheck::LitKey &light : qAsConst(m_shots.first().keys))
            around |= light.face;
        around = around.adjusted(-24, -24, 24, 24) & m_shots.first().picture.rect();
        const QString dir = qEnvironmentVariable("VELMARK_SIM_SHOT_DIR", QStringLiteral("."));
        QDir().mkpath(dir);
        const int digits = QString::number(m_shots.size()).size();
        for (int n = 0; n < m_shots.size(); ++n) {
            const QString file = QStringLiteral("%1/%2-%3%4.png")
                                     .arg(dir, m_name)
                                     .arg(n + 1, digits, 10, QLatin1Char('0'))
                                     .arg(shotSuffix());
            if (!m_shots.at(n).picture.copy(around).save(file))
                say("no saving of " + file);
        }
    }

    void finish()
    {
        m_timer.stop();
        m_done = true;
        if (m_shots.size() < 2 || m_shots.first().keys.isEmpty()
            || (m_kind == Breathing && m_keyCount == 0)) {
            say("no lighting picture for " + m_name);
            return;
        }
        save();
        if (m_kind == Off) {
            // Switched off: nothing coloured, nothing moving, from the first shot to the last.
            // The side lights and LEDs lie over the page (coloured in some themes): they
            // paint nothing themselves, and nothing changes where they are.
            const screencheck::LitOff off = screencheck::measureLitOff(
                m_shots.first().picture, m_shots.last().picture, keysOf(m_shots.first()));
            const QList<screencheck::LitKey> markers = m_shots.first().keys.mid(m_keyCount);
            const int markersChanged = screencheck::measureLitOff(
                m_shots.first().picture, m_shots.last().picture, markers)
                                           .changed;
            const bool dark = off.dark() && markersChanged == 0 && m_markersPainting == 0;
            say(QStringLiteral("%1 %2 %3; %4 side lights or LEDs paint %5 pixels, %6 change "
                               "(needs none)")
                    .arg(dark ? QStringLiteral("lit-off") : QStringLiteral("lit"), m_name,
                        off.describe())
                    .arg(markers.size())
                    .arg(m_markersPainting)
                    .arg(markersChanged));
            return;
        }
        int failing = 0;
        QString first;
        for (const screencheck::LitShot &shot : qAsConst(m_shots)) {
            if (m_keyCount == 0)
                break;
            const screencheck::LitLegends legends
                = screencheck::measureLitLegends(shot.picture, keysOf(shot));
            if (!legends.reads() && failing++ == 0)
                first = legends.describe();
        }
        if (failing > 0)
            say(QStringLiteral("lit %1 %2 of %3 shots fail; first: %4")
                    .arg(m_name)
                    .arg(failing)
                    .arg(m_shots.size())
                    .arg(first));
        if (m_kind == On) {
            const screencheck::LitOn on
                = screencheck::measureLitOn(m_shots.first(), m_shots.last());
            say(QStringLiteral("%1 %2 %3")
                    .arg(on.shows() ? QStringLiteral("lit-on") : QStringLiteral("lit"), m_name,
                        on.describe()));
            return;
        }
        QList<screencheck::LitShot> keyShots;
        for (const screencheck::LitShot &shot : qAsConst(m_shots))
            keyShots << screencheck::LitShot { shot.picture, keysOf(shot) };
        const screencheck::LitFollowing following = screencheck::measureLitFollowing(keyShots);
        say(QStringLiteral("%1 %2 %3")
                .arg(following.follows() ? QStringLiteral("lit-follow") : QStringLiteral("lit"),
                    m_name, following.describe()));
    }

    QPointer<QWidget> m_top;
    QString m_name;
    int m_count;
    Kind m_kind;
    int m_keyCount = 0;
    int m_markersPainting = 0; // the most pixels the side lights and LEDs painted in a shot
    QTimer m_timer;
    QList<screencheck::LitShot> m_shots;
    bool m_done = false;
};

// Style sheet warnings from the start on.
screencheck::CssWarnings g_cssWarnings;

void checkScreen(const QString &name)
{
    // Toasts first: they fade out and go while the other checks paint.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        for (const screencheck::SeeThrough &t : screencheck::measureToasts(top))
            if (!t.opaque())
                say(QStringLiteral("toast %1 %2").arg(name, t.describe()));
        // A toast keeps off the texts of its window.
        for (const screencheck::ToastOverText &t : screencheck::measureToastsOverText(top))
            say(QStringLiteral("toast %1 %2").arg(name, t.describe()));
    }
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        screencheck::paintEveryState(top);
        for (const screencheck::PaintedText &t : screencheck::lowContrastTexts(top))
            say(QStringLiteral("contrast %1 %2").arg(name, t.describe()));
        for (const screencheck::CutText &t : screencheck::cutTexts(top))
            say(QStringLiteral("fit %1 %2").arg(name, t.describe()));
        // The legends of the keyboard picture are pixels of its image, not texts.
        QList<QPair<QString, QRect>> faces;
        for (keyboardPage *picture : top->findChildren<keyboardPage *>()) {
            if (!picture->isVisible())
                continue;
            const auto keys = picture->getKeyButtonMap();
            for (auto key = keys.cbegin(); key != keys.cend(); ++key) {
                if (!key.value()->isVisible())
                    continue;
                // Inside the cap's rounded corners and the face's frame; a key beneath
                // something else (the dimming behind a question) is not what shows.
                const QRect face(key.value()->mapTo(top, QPoint()), key.value()->size());
                // A key editing a custom light shows that light: judged as lit legends.
                if (top->childAt(face.center()) != key.value() || key.value()->isCustomLightMode())
                    continue;
                faces << qMakePair(
                    QStringLiteral("usage %1").arg(key.key()), face.adjusted(3, 3, -3, -3));
            }
        }
        int legends = 0;
        if (!faces.isEmpty()) {
            const QImage shown = top->grab().toImage();
            const QList<screencheck::LegendContrast> measured
                = screencheck::measureLegends(shown, faces);
            legends = measured.size();
            for (const screencheck::LegendContrast &l : measured)
                if (l.ratio + 1e-9 < screencheck::kLegendRatio)
                    say(QStringLiteral("legend %1 %2").arg(name, l.describe()));
        }
        checkLitPicture(top, name);
        for (const screencheck::PlainFrame &f : screencheck::plainFrames(top))
            say(QStringLiteral("frame %1 %2").arg(name, f.describe()));
        for (const screencheck::IconContrast &i : screencheck::measureIcons(top))
            if (i.ratio + 1e-9 < screencheck::kIconRatio)
                say(QStringLiteral("icon %1 %2").arg(name, i.describe()));
        for (const screencheck::IconContrast &i : screencheck::measureSliders(top))
            if (i.ratio + 1e-9 < screencheck::kIconRatio)
                say(QStringLiteral("icon %1 %2").arg(name, i.describe()));
        for (const screencheck::PaintedItemFault &f : screencheck::paintedItemFaults(top))
            say(QStringLiteral("%1 %2 %3")
                    .arg(f.kind == QLatin1String("icon") ? QStringLiteral("icon")
                                                         : QStringLiteral("painted"),
                        name, f.describe()));
        for (const screencheck::StateContrast &s : screencheck::measureStates(top))
            if (s.ratio() + 1e-9 < screencheck::kStateRatio)
                say(QStringLiteral("state %1 %2").arg(name, s.describe()));
        for (const screencheck::EdgeContrast &b : screencheck::measureButtons(top))
            if (b.ratio() + 1e-9 < screencheck::kEdgeRatio)
                say(QStringLiteral("button %1 %2").arg(name, b.describe()));
        for (const screencheck::IconContrast &h : screencheck::measureScrollHandles(top))
            if (h.ratio + 1e-9 < screencheck::kEdgeRatio)
                say(QStringLiteral("handle %1 %2").arg(name, h.describe()));
        // What each check measured; one offered items and measuring none cannot fail.
        QList<screencheck::Coverage> counts = screencheck::coverage(top);
        counts << screencheck::Coverage { QStringLiteral("legends"), int(faces.size()), legends };
        QStringList parts;
        for (const screencheck::Coverage &c : qAsConst(counts)) {
            parts << QStringLiteral("%1=%2/%3").arg(c.measure).arg(c.measured).arg(c.offered);
            if (c.offered > 0 && c.measured == 0)
                say(QStringLiteral("unmeasured %1 %2: offered %3, measured none in %4")
                        .arg(name, c.measure)
                        .arg(c.offered)
                        .arg(top->objectName().isEmpty()
                                ? QString::fromLatin1(top->metaObject()->className())
                                : top->objectName()));
        }
        say(QStringLiteral("measured %1 %2 %3")
                .arg(name,
                    top->objectName().isEmpty()
                        ? QString::fromLatin1(top->metaObject()->className())
                        : top->objectName(),
                    parts.join(QLatin1Char(' '))));
    }
    // Dialogs over the windows they belong to: each stands apart from the one behind.
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (const screencheck::EdgeContrast &d : screencheck::measureDialogs(windows))
        if (d.ratio() + 1e-9 < screencheck::kEdgeRatio)
            say(QStringLiteral("dialog %1 %2").arg(name, d.describe()));
    const screencheck::Coverage dialogs = screencheck::dialogCoverage(windows);
    if (dialogs.offered > 0 && dialogs.measured == 0)
        say(QStringLiteral("unmeasured %1 dialogs: offered %2, measured none on the screen")
                .arg(name)
                .arg(dialogs.offered));
    say(QStringLiteral("measured %1 screen dialogs=%2/%3")
            .arg(name)
            .arg(dialogs.measured)
            .arg(dialogs.offered));
    for (const QString &warning : g_cssWarnings.take())
        say(QStringLiteral("css %1 %2").arg(name, warning));
    say(QStringLiteral("checked %1").arg(name));
}

// The picture file of the visible photo page and whether it shows.
void reportPhoto()
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        for (keyboardImagePage *page : top->findChildren<keyboardImagePage *>()) {
            QFrame *frame = page->findChild<QFrame *>(QStringLiteral("frame"));
            if (!frame || !page->isVisible())
                continue;
            const QRegularExpressionMatch url
                = QRegularExpression(QStringLiteral("url\\(\"?([^\")]*)\"?\\)"))
                      .match(frame->styleSheet());
            const QString file = url.captured(1);
            say(QStringLiteral("photo %1 exists=%2 colours=%3")
                    .arg(file)
                    .arg(int(!file.isEmpty() && QFile::exists(file)))
                    .arg(distinctColours(frame->grab().toImage())));
            return;
        }
    }
    say(QStringLiteral("no photo page"));
}

// Whether the n-th device plugged in at start is on the program's device list now.
bool listed(DMainWidget *window, const QString &path)
{
    for (const hidStructInfo &info : window->devicePage()->getHidDeviceList())
        if (QString::fromLatin1(info.hidPath) == path)
            return true;
    return false;
}

// Whether the device page shows the device at that path: on its list, with its link.
bool shownOnDevicePage(DMainWidget *window, const QString &path)
{
    return listed(window, path) && window->devicePage()->getDeviceLinkMap().contains(path);
}

// The devices plugged in at start that are here now as themselves (not as a bootloader).
int devicesHere()
{
    int here = 0;
    for (const Slot &slot : qAsConst(g_plugged))
        here += slot.id >= 0 && !slot.bootloader;
    return here;
}

// A visible window or widget of that object or class name.
bool visibleWidget(const QString &name)
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        QList<QWidget *> all = top->findChildren<QWidget *>();
        all.prepend(top);
        for (QWidget *w : qAsConst(all)) {
            if (w->isVisible() && (w->objectName() == name || w->inherits(qPrintable(name))))
                return true;
        }
    }
    return false;
}

// What the keyboard picture does not show yet of what the page set on it: a custom colour
// given to a key and not painted yet, the light canvas wanted and not painting yet; empty
// when it shows it all.
QString previewPending()
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        for (keyboardPage *picture : top->findChildren<keyboardPage *>()) {
            if (!picture->isVisible())
                continue;
            if (KeyLightCanvas *canvas = picture->lightCanvas();
                canvas && canvas->isWanted() && !canvas->isPainting())
                return QStringLiteral("light canvas not painting yet");
            const auto keys = picture->getKeyButtonMap();
            for (auto key = keys.cbegin(); key != keys.cend(); ++key) {
                keyboardButCustom *button = key.value();
                if (button->isVisible() && !button->size().isEmpty() && button->isCustomLightMode()
                    && !button->faceUpToDate())
                    return QStringLiteral("custom colour of key %1 not painted yet").arg(key.key());
            }
        }
    }
    return QString();
}

// Why the device counts as at work, or empty when it rests: a transport sleeps on it
// (nothing left to write or read). The line tells what the device did since it last
// rested, so that a wait in vain shows whether the program kept it busy (reports written
// and answered all along), looked only while its transport was up (few reports, many
// sleeps) or left its transport stuck (awake all along).
QString deviceBusy(int id)
{
    struct Rest
    {
        simhid::Activity activity;
        QElapsedTimer since;
        bool seen = false; // found at rest at least once
    };
    static QHash<int, Rest> rests;
    Rest &rest = rests[id];
    const simhid::Activity now = simhid::activity(id);
    if (now.sleepers > 0 || !rest.since.isValid()) {
        rest.activity = now;
        rest.since.start();
        rest.seen = rest.seen || now.sleepers > 0;
        if (now.sleepers > 0)
            return QString();
    }
    return QStringLiteral("awake for %1 ms; since it %2 %3 ms ago, %4 reports written "
                          "(the last 0x%5, %6 ms ago), %7 answered or read, %8 sleeps; %9 unread")
        .arg(now.awakeForMs)
        .arg(rest.seen ? QStringLiteral("last rested") : QStringLiteral("was first looked at"))
        .arg(rest.since.elapsed())
        .arg(now.writes - rest.activity.writes)
        .arg(int(now.lastCommand), 2, 16, QLatin1Char('0'))
        .arg(now.lastWriteAgoMs)
        .arg(now.exchanges - rest.activity.exchanges)
        .arg(now.sleeps - rest.activity.sleeps)
        .arg(now.untakenInput);
}

// What still moves or is not on the screen yet; empty once the screen is still: every
// window shown is on the screen, no page slides or fades in (toasts fade for all their
// life and are taken as they are), every device plugged in has answered what it was
// asked and the program took the answers (deviceBusy), and the keyboard picture shows
// what the page set on it (previewPending).
QString stillMoving()
{
    // Every device looked at each time, so that each knows when it last rested.
    QString busy;
    for (int n = 0; n < g_plugged.size(); ++n) {
        const Slot &slot = g_plugged.at(n);
        if (slot.id < 0 || slot.bootloader)
            continue;
        const QString why = deviceBusy(slot.id);
        if (!why.isEmpty() && busy.isEmpty())
            busy = QStringLiteral("device %1 busy (%2)").arg(n).arg(why);
    }
    if (!busy.isEmpty())
        return busy;
    const QString preview = previewPending();
    if (!preview.isEmpty())
        return preview;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        if (QGuiApplication::platformName() != QLatin1String("offscreen")
            && (!top->windowHandle() || !top->windowHandle()->isExposed()))
            return QStringLiteral("window %1 not on the screen").arg(top->objectName());
        for (QAbstractAnimation *animation : top->findChildren<QAbstractAnimation *>()) {
            if (animation->state() != QAbstractAnimation::Running)
                continue;
            bool toast = false;
            for (QObject *o = animation->parent(); o && !toast; o = o->parent())
                toast = qobject_cast<CbNotice *>(o) != nullptr;
            if (!toast)
                return QStringLiteral("animation of %1 running")
                    .arg(animation->parent() ? animation->parent()->objectName() : QString());
        }
    }
    return QString();
}

// Waits for a still screen: still at two looks in a row (an answer taken in between may
// ask for more). What moved meanwhile is counted, so that a wait in vain names everything
// that kept the screen moving over the whole wait, not only what its last look saw.
class StillWatch
{
public:
    bool look()
    {
        ++m_looks;
        const QString moving = stillMoving();
        if (moving.isEmpty())
            return ++m_stillInARow >= 2;
        m_stillInARow = 0;
        Seen &seen = m_seen[moving.section(QStringLiteral(" ("), 0, 0)];
        ++seen.looks;
        seen.last = moving;
        return false;
    }

    QString report() const
    {
        QStringList parts;
        for (auto it = m_seen.cbegin(); it != m_seen.cend(); ++it)
            parts
                << QStringLiteral("%1 at %2 of %3 looks").arg(it->last).arg(it->looks).arg(m_looks);
        if (m_stillInARow > 0)
            parts << QStringLiteral("still at the last of %1 looks").arg(m_looks);
        return parts.join(QStringLiteral("; "));
    }

private:
    struct Seen
    {
        int looks = 0;
        QString last; // with the details of the last look that saw it
    };
    QMap<QString, Seen> m_seen;
    int m_looks = 0;
    int m_stillInARow = 0;
};

// The steps that take shots of the lighting pictures over time.
bool isLitStep(const QString &verb)
{
    return verb == QLatin1String("litseries") || verb == QLatin1String("litoff")
        || verb == QLatin1String("liton");
}

// Runs the steps one after the other. A step waits for what it needs (the button it
// presses, the device it opens, the screen at rest for a shot), the next one for the
// events the step sets off (a device gone from the list after an unplug); each wait has a
// generous deadline (VELMARK_SIM_STEP_MS, default 60000), after which the step prints
// "no <what>" and the script goes on. Nothing waits a fixed time but `wait:`.
class ScreenScript : public QObject
{
public:
    explicit ScreenScript(const QStringList &steps)
        : m_steps(steps)
    {
        const int timeout = qEnvironmentVariableIntValue("VELMARK_SIM_TIMEOUT_MS");
        m_hang.setSingleShot(true);
        m_hang.setInterval(timeout > 0 ? timeout : 120000);
        connect(&m_hang, &QTimer::timeout, this, [this] {
            say(QStringLiteral("script timed out at step %1 of %2: %3")
                    .arg(m_index + 1)
                    .arg(m_steps.size())
                    .arg(m_index < m_steps.size() ? m_steps.at(m_index) : QString()));
            std::_Exit(3);
        });
        m_hang.start();
        const int stepMs = qEnvironmentVariableIntValue("VELMARK_SIM_STEP_MS");
        m_deadlineMs = stepMs > 0 ? stepMs : 60000;
        m_poll.setInterval(20);
        connect(&m_poll, &QTimer::timeout, this, [this] { poll(); });
        m_poll.start();
        m_clock.start();
    }

private:
    void poll()
    {
        // The crash message is shown by a process of its own, whose application is a
        // plain QApplication without the program's window: the script is not for it.
        DAppllication *app = DAppllication::instance();
        if (!app) {
            say(QStringLiteral("script ignored: no program window in this process"));
            m_poll.stop();
            m_hang.stop();
            return;
        }
        DMainWidget *window = app->mainWidget();
        if (!window)
            return;
        // A step that runs an event loop of its own (a modal dialog, a menu) lets the
        // script go on inside it; any other is still at work.
        if (m_acting > 0 && !QApplication::activeModalWidget()
            && !QApplication::activePopupWidget())
            return;
        if (m_index >= m_steps.size()) {
            m_poll.stop();
            return;
        }
        if (!m_started) {
            m_started = true;
            // The pointer rests off the window, so that nothing shows a hover look.
            if (QScreen *screen = window->screen())
                QCursor::setPos(screen, screen->geometry().bottomRight());
        }
        // What the last step set off.
        if (m_after) {
            const bool done = m_after();
            if (!done && m_clock.elapsed() < m_deadlineMs)
                return;
            if (!done)
                say(m_afterMissing());
            m_after = nullptr;
            m_clock.restart();
        }
        const QString step = m_steps.at(m_index).trimmed();
        const QString verb = step.section(':', 0, 0);
        const QString argument = step.section(':', 1);
        QString missing;
        if (!ready(window, verb, argument, &missing)) {
            if (verb == QLatin1String("wait") && m_clock.elapsed() < argument.toInt()) {
                // Nothing to watch meanwhile: the poll sleeps through the wait.
                m_poll.stop();
                QTimer::singleShot(
                    int(argument.toInt() - m_clock.elapsed()), Qt::PreciseTimer, this, [this] {
                        m_poll.start();
                        poll();
                    });
                return;
            }
            if (m_clock.elapsed()
                < (verb == QLatin1String("wait") ? argument.toInt() : m_deadlineMs))
                return;
            if (!missing.isEmpty())
                say(missing);
            // A shot or check of a screen that never came to rest is still taken.
            if (verb != QLatin1String("shot") && verb != QLatin1String("check")
                && !isLitStep(verb)) {
                nextStep();
                return;
            }
        }
        nextStep();
        m_still = StillWatch();
        // The pointer leaves a key it rested on once the script goes elsewhere.
        static const QStringList stay { "wait", "shot", "check", "hoverkey", "ready", "until",
            "untilnot", "visible", "nonotice", "litseries", "litoff", "liton" };
        if (m_hoveredKey && !stay.contains(verb)) {
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(m_hoveredKey, &leave);
            m_hoveredKey = nullptr;
        }
        // Acts from a timer of its own: a modal dialog the step opens runs its event loop
        // inside, in which this poll must keep firing (a timer does not fire inside its
        // own slot).
        ++m_acting;
        QPointer<DMainWidget> guard(window);
        QTimer::singleShot(0, this, [this, guard, step, verb, argument] {
            if (guard)
                act(guard, step, verb, argument);
            --m_acting;
        });
    }

    // The script moves on: the next step gets its own deadline, and the hang timer starts over.
    void nextStep()
    {
        ++m_index;
        m_clock.restart();
        m_hang.start();
    }

    // Whether the step can act now; else what it waits for, as the line it prints when the
    // wait is in vain.
    bool ready(DMainWidget *window, const QString &verb, const QString &argument, QString *missing)
    {
        if (verb == QLatin1String("wait"))
            return m_clock.elapsed() >= argument.toInt();
        if (verb == QLatin1String("ready")) {
            const int wanted = devicesHere();
            const int listedNow = window->devicePage()->getHidDeviceList().size();
            const int cards = window->homePage()->deviceListWidget()->items().size();
            const QString moving = stillMoving();
            *missing = QStringLiteral("no start: %1 of %2 devices listed, %3 cards")
                           .arg(listedNow)
                           .arg(wanted)
                           .arg(cards);
            if (!moving.isEmpty())
                *missing += QStringLiteral(", ") + moving;
            return window->isVisible() && listedNow == wanted && cards == wanted
                && moving.isEmpty();
        }
        if (verb == QLatin1String("until")) {
            *missing = "no notice " + argument;
            return !visibleNotices().filter(argument, Qt::CaseSensitive).isEmpty();
        }
        if (verb == QLatin1String("untilnot")) {
            *missing = "no notice without " + argument;
            const QStringList shown = visibleNotices();
            return std::any_of(shown.cbegin(), shown.cend(),
                [&argument](const QString &text) { return !text.contains(argument); });
        }
        if (verb == QLatin1String("nonotice")) {
            *missing = QStringLiteral("no end of the notices ") + visibleNotices().join(" | ");
            return visibleNotices().isEmpty();
        }
        if (verb == QLatin1String("untilclosable")) {
            *missing = QStringLiteral("no end of the firmware upgrade");
            return !firmwareUpgradeRuns();
        }
        if (verb == QLatin1String("dblclick")) {
            *missing = "no visible widget " + argument;
            return visibleNamedWidget(argument) != nullptr;
        }
        if (verb == QLatin1String("visible")) {
            *missing = "no visible " + argument;
            return visibleWidget(argument);
        }
        if (verb == QLatin1String("device")) {
            *missing = "no device " + argument;
            return argument.toInt() < window->devicePage()->getHidDeviceList().size();
        }
        if (verb == QLatin1String("show")) {
            *missing = "no visible button " + argument.section(':', 1);
            return visibleNamedWidget(argument.section(':', 0, 0))
                || visibleButton(argument.section(':', 1));
        }
        if (verb == QLatin1String("upgrade")) {
            *missing = QStringLiteral("no visible button pushButton_Update");
            return firmwareUpgradeRuns() || firmwareUpgradeSucceeded()
                || visibleButton(QStringLiteral("pushButton_Update"));
        }
        if (verb == QLatin1String("click") || verb == QLatin1String("hover")
            || verb == QLatin1String("fade")) {
            *missing = "no visible button " + argument;
            return visibleButton(argument) != nullptr;
        }
        if (verb == QLatin1String("key") || verb == QLatin1String("hoverkey")) {
            *missing = "no key " + argument;
            return visibleKey(window, argument.toInt()) != nullptr;
        }
        if (verb == QLatin1String("row")) {
            *missing = "no event row " + argument;
            return argument.toInt() < window->macroPage()->eventRows().size();
        }
        if (verb == QLatin1String("shot") || verb == QLatin1String("check") || isLitStep(verb)) {
            const bool still = m_still.look();
            if (!still)
                *missing = "no still screen for " + argument + ": " + m_still.report();
            return still;
        }
        return true;
    }

    static keyboardButCustom *visibleKey(DMainWidget *window, int usage)
    {
        keyboardButCustom *key = nullptr;
        for (keyboardPage *picture : window->devicePage()->findChildren<keyboardPage *>()) {
            if (picture->isVisible())
                key = picture->getKeyButtonMap().value(usage);
        }
        return key;
    }

    // The next step waits until `done` holds, or says `missing` at its deadline.
    void waitAfter(std::function<bool()> done, const QString &missing)
    {
        waitAfter(std::move(done), [missing] { return missing; });
    }

    // The same, with a line that can tell what the wait still saw at its deadline.
    void waitAfter(std::function<bool()> done, std::function<QString()> missing)
    {
        m_after = std::move(done);
        m_afterMissing = std::move(missing);
    }

    // The device leaves; the next step waits until the program took it off its list.
    void unplugListed(DMainWidget *window, int n)
    {
        const QString path = g_plugged.at(n).id >= 0 ? simhid::path(g_plugged.at(n).id) : QString();
        leave(n);
        QPointer<DMainWidget> guard(window);
        waitAfter([guard, path] { return !guard || path.isEmpty() || !listed(guard, path); },
            "no leaving of device " + QString::number(n));
    }

    // The device leaves and comes back; the next step waits until the program lists it again
    // and its device page shows it.
    void replugListed(DMainWidget *window, int n)
    {
        // Every plug gives a device a path of its own.
        const QString before
            = g_plugged.at(n).id >= 0 ? simhid::path(g_plugged.at(n).id) : QString();
        plugAgain(n);
        const QString path = simhid::path(g_plugged.at(n).id);
        QPointer<DMainWidget> guard(window);
        waitAfter(
            [guard, path, before] {
                return !guard
                    || (shownOnDevicePage(guard, path)
                        && (before.isEmpty() || !listed(guard, before)));
            },
            "no return of device " + QString::number(n));
    }

    void act(DMainWidget *window, const QString &step, const QString &verb, const QString &argument)
    {
        if (verb == QLatin1String("page")) {
            // Pressed like a user does, so that the title shows the page's button checked.
            static const QMap<int, QString> pageButtons
                = { { 10, "pushButton_Home" }, { 11, "pushButton_Device" },
                      { 12, "pushButton_Macro" }, { 13, "pushButton_Linkage" } };
            if (QAbstractButton *button
                = window->findChild<QAbstractButton *>(pageButtons.value(argument.toInt())))
                button->click();
            else
                window->onCurIndexChanged(argument.toInt());
        } else if (verb == QLatin1String("device")) {
            const QList<hidStructInfo> list = window->devicePage()->getHidDeviceList();
            const int n = argument.toInt();
            if (n >= 0 && n < list.size()) {
                emit window->homePage()->sigHomePage(QString::fromLatin1(list.at(n).hidPath));
                // The page loads the device while it answers (its light modes, then the
                // profile, whose lighting it shows): the next step acts on the loaded page,
                // or a late load would undo what that step set.
                auto watch = std::make_shared<StillWatch>();
                waitAfter([watch] { return watch->look(); },
                    [argument, watch] {
                        return "no still screen after opening device " + argument + ": "
                            + watch->report();
                    });
            } else {
                say("no device " + argument);
            }
        } else if (verb == QLatin1String("click")) {
            if (QAbstractButton *button = visibleButton(argument))
                button->click();
            else
                say("no visible button " + argument);
        } else if (verb == QLatin1String("show")) {
            const QString name = argument.section(':', 0, 0);
            if (!visibleNamedWidget(name)) {
                if (QAbstractButton *button = visibleButton(argument.section(':', 1)))
                    button->click();
                else
                    say("no visible button " + argument.section(':', 1));
                waitAfter(
                    [name] { return visibleNamedWidget(name) != nullptr; }, "no visible " + name);
            }
        } else if (verb == QLatin1String("upgrade")) {
            if (!firmwareUpgradeRuns() && !firmwareUpgradeSucceeded()) {
                if (QAbstractButton *button = visibleButton(QStringLiteral("pushButton_Update")))
                    button->click();
                else
                    say(QStringLiteral("no visible button pushButton_Update"));
            }
        } else if (verb == QLatin1String("hover")) {
            if (QAbstractButton *button = visibleButton(argument)) {
                QCursor::setPos(button->mapToGlobal(button->rect().center()));
                // The window system tells the button the pointer entered.
                QPointer<QAbstractButton> guard(button);
                waitAfter([guard] { return !guard || guard->underMouse(); },
                    "no pointer over " + argument);
            } else {
                say("no visible button " + argument);
            }
        } else if (verb == QLatin1String("fade")) {
            if (QAbstractButton *button = visibleButton(argument))
                fadeIcon(button);
            else
                say("no visible button " + argument);
        } else if (verb == QLatin1String("key") || verb == QLatin1String("hoverkey")) {
            keyboardButCustom *key = visibleKey(window, argument.toInt());
            if (!key) {
                say("no key " + argument);
            } else if (verb == QLatin1String("key")) {
                key->click();
            } else {
                QEvent enter(QEvent::Enter);
                QApplication::sendEvent(key, &enter);
                m_hoveredKey = key;
            }
        } else if (verb == QLatin1String("unplug") || verb == QLatin1String("replug")) {
            // The n-th device plugged in at start leaves, or comes back, with the
            // system's notice.
            const int n = argument.toInt();
            if (n < 0 || n >= g_plugged.size())
                say("no device " + argument);
            else if (verb == QLatin1String("unplug"))
                unplugListed(window, n);
            else
                replugListed(window, n);
        } else if (verb == QLatin1String("fulldisk")) {
            XmlFile::setWriteError(argument == QLatin1String("1") ? ENOSPC : 0);
        } else if (verb == QLatin1String("damage") || verb == QLatin1String("readonly")
            || verb == QLatin1String("badindex")) {
            const int n = argument.toInt();
            if (n < 0 || n >= g_plugged.size()) {
                say("no device " + argument);
            } else {
                const Slot &slot = g_plugged.at(n);
                const QString folder = DDataManager::getInstance()->getUserConfigDir() + '/'
                    + QString::fromLatin1(slot.model) + '/' + QString::fromLatin1(slot.serial);
                QFile file(folder + "/quorexProFile.xml");
                if (verb == QLatin1String("readonly")) {
                    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
                } else if (verb == QLatin1String("badindex")) {
                    QByteArray bytes;
                    if (file.open(QIODevice::ReadOnly))
                        bytes = file.readAll();
                    file.close();
                    bytes.replace(QByteArray("profileIndex=\"1\""),
                        QByteArray("profileIndex=\"2147483647\""));
                    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                        say("no profile file " + file.fileName());
                    file.close();
                    file.setPermissions(QFileDevice::ReadOwner);
                } else if (!file.resize(file.size() / 2))
                    say("no profile file " + file.fileName());
            }
        } else if (verb == QLatin1String("stats")) {
            say(QStringLiteral("stats threads %1 handles %2")
                    .arg(threadCount())
                    .arg(simhid::openHandles()));
        } else if (verb == QLatin1String("notices")) {
            for (const QString &text : visibleNotices())
                say("notice " + text);
        } else if (verb == QLatin1String("shot")) {
            takeShot(window, argument);
        } else if (verb == QLatin1String("macros")) {
            writeSampleMacros();
        } else if (verb == QLatin1String("manymacros")) {
            writeManyMacros(window->macroPage(), argument.toInt());
        } else if (verb == QLatin1String("manyprofiles")) {
            writeManyProfiles(argument.toInt());
        } else if (verb == QLatin1String("profiles")) {
            if (QWidget *name = window->devicePage()->findChild<QWidget *>(
                    QStringLiteral("label_currentProfileName"))) {
                QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
                QCoreApplication::sendEvent(name, &press);
            } else {
                say("no profile name");
            }
        } else if (verb == QLatin1String("profilescroll")) {
            auto *list
                = window->devicePage()->findChild<QScrollArea *>(QStringLiteral("scrollArea_2"));
            if (list)
                list->verticalScrollBar()->setValue(argument.toInt() * profileListItem::RowHeight);
            else
                say("no profile list");
        } else if (verb == QLatin1String("profilerow")) {
            const QList<profileListItem *> rows = shownProfileRows(window);
            const int n = argument.toInt();
            if (n >= 0 && n < rows.size()) {
                QMouseEvent press(QEvent::MouseButtonPress, QPointF(20, 20), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
                QCoreApplication::sendEvent(rows.at(n), &press);
            } else {
                say("no profile row " + argument);
            }
        } else if (verb == QLatin1String("profiledelete")) {
            const QList<profileListItem *> rows = shownProfileRows(window);
            const int n = argument.toInt();
            if (n >= 0 && n < rows.size())
                rows.at(n)->onProfileDelete();
            else
                say("no profile row " + argument);
        } else if (verb == QLatin1String("profilerename")) {
            auto *field = window->devicePage()->findChild<QTextEdit *>(
                QStringLiteral("textEdit_profileName"));
            auto *ok = window->devicePage()->findChild<QAbstractButton *>(
                QStringLiteral("pushButton_OK"));
            if (field && ok) {
                field->setPlainText(argument);
                ok->click();
            } else {
                say("no profile name field");
            }
        } else if (verb == QLatin1String("macroscroll")) {
            auto *list
                = window->macroPage()->findChild<QScrollArea *>(QStringLiteral("scrollArea_2"));
            if (list)
                list->verticalScrollBar()->setValue(argument.toInt() * DMacroListItem::RowHeight);
            else
                say("no macro list");
        } else if (verb == QLatin1String("macrorow") || verb == QLatin1String("macrorename")) {
            const QList<DMacroListItem *> rows = window->macroPage()->macroListItems();
            const int n = argument.toInt();
            if (n >= 0 && n < rows.size()) {
                const bool rename = verb == QLatin1String("macrorename");
                QMouseEvent click(rename ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress,
                    QPointF(20, 20), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
                QCoreApplication::sendEvent(rows.at(n), &click);
            } else {
                say("no macro row " + argument);
            }
        } else if (verb == QLatin1String("readonlymacros")) {
            QFile::setPermissions(DDataManager::getInstance()->getUserConfigDir()
                    + QStringLiteral("/quorexMacro.xml"),
                QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        } else if (verb == QLatin1String("exportfolder")) {
            prepareExportFolder(argument);
        } else if (verb == QLatin1String("exportmacro")) {
            const QList<DMacroListItem *> rows = window->macroPage()->macroListItems();
            const int n = argument.toInt();
            if (n >= 0 && n < rows.size())
                emit rows.at(n)->sigExportMacroChildList(
                    rows.at(n)->macroIndex(), rows.at(n)->macroName());
            else
                say("no macro row " + argument);
        } else if (verb == QLatin1String("exportprofile")) {
            const QList<profileListItem *> rows = shownProfileRows(window);
            const int n = argument.toInt();
            if (n >= 0 && n < rows.size())
                emit rows.at(n)->sigExportProfileChildList(
                    rows.at(n)->profileIndex(), rows.at(n)->profileName());
            else
                say("no profile row " + argument);
        } else if (verb == QLatin1String("row")) {
            const QList<DCatchKeyAndMouseItem *> rows = window->macroPage()->eventRows();
            const int n = argument.toInt();
            if (n >= 0 && n < rows.size()) {
                QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
                QCoreApplication::sendEvent(rows.at(n), &press);
            } else {
                say("no event row " + argument);
            }
        } else if (verb == QLatin1String("check")) {
            checkScreen(argument);
        } else if (isLitStep(verb)) {
            // litseries:<name>:<shots>:<ms>, litoff:<name>:<ms>, liton:<name>:<ms>
            const QString name = argument.section(':', 0, 0);
            const bool pair = verb != QLatin1String("litseries");
            const int count = pair ? 2 : argument.section(':', 1, 1).toInt();
            const int interval = argument.section(':', pair ? 1 : 2, pair ? 1 : 2).toInt();
            const LitSeries::Kind kind = verb == QLatin1String("litoff")
                ? LitSeries::Off
                : (verb == QLatin1String("liton") ? LitSeries::On : LitSeries::Breathing);
            QPointer<LitSeries> series = new LitSeries(window, name, count, interval, kind);
            series->setParent(this);
            waitAfter([series] { return !series || series->isDone(); },
                "no end of the shots for " + name);
        } else if (verb == QLatin1String("photo")) {
            reportPhoto();
        } else if (verb == QLatin1String("closedialogs")) {
            // The pointer leaves what it rested on, so that nothing it hovers opens again.
            if (QScreen *screen = window->screen())
                QCursor::setPos(screen, screen->geometry().bottomRight());
            for (QWidget *top : QApplication::topLevelWidgets())
                if (auto *dialog = qobject_cast<QDialog *>(top); dialog && dialog->isVisible())
                    dialog->reject();
            waitAfter(
                [] {
                    for (QWidget *top : QApplication::topLevelWidgets())
                        if (qobject_cast<QDialog *>(top) && top->isVisible())
                            return false;
                    return true;
                },
                QStringLiteral("no closing of the dialogs"));
        } else if (verb == QLatin1String("lightrename")) {
            // Double click on the n-th custom-light row: its name editor opens.
            const auto rows = window->devicePage()->findChildren<DCustomLightListItem *>();
            const int n = argument.toInt();
            if (n >= 0 && n < rows.size()) {
                QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(60, 10), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
                QCoreApplication::sendEvent(rows.at(n), &click);
            } else {
                say("no custom light row " + argument);
            }
        } else if (verb == QLatin1String("dblclick")) {
            if (QWidget *widget = visibleNamedWidget(argument)) {
                const QPoint centre = widget->rect().center();
                QMouseEvent click(QEvent::MouseButtonDblClick, centre, widget->mapToGlobal(centre),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
                QCoreApplication::sendEvent(widget, &click);
            } else {
                say("no visible widget " + argument);
            }
        } else if (verb == QLatin1String("bootloaderdelay")) {
            qputenv("VELMARK_SIM_BOOTLOADER_BLOCK_MS", argument.toLatin1());
            for (const Slot &slot : qAsConst(g_plugged))
                if (slot.bootloader && slot.id >= 0)
                    simhid::setBootloaderReplyDelay(slot.id, argument.toInt());
        } else if (verb == QLatin1String("cards")) {
            say(QStringLiteral("home cards %1")
                    .arg(window->homePage()->deviceListWidget()->items().size()));
        } else if (verb == QLatin1String("minimize")) {
            window->setWindowState(window->windowState() | Qt::WindowMinimized);
        } else if (verb == QLatin1String("restore")) {
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        } else if (verb == QLatin1String("quit")) {
            window->onQuitApp();
        } else if (verb == QLatin1String("settingsfile")) {
            // Room on the disk again once the window is up.
            if (argument == QLatin1String("fulldisk"))
                SettingsFile::setWriteError(0);
        } else if (verb != QLatin1String("wait") && verb != QLatin1String("until")
            && verb != QLatin1String("untilnot") && verb != QLatin1String("ready")
            && verb != QLatin1String("visible") && verb != QLatin1String("untilclosable")
            && verb != QLatin1String("nonotice") && verb != QLatin1String("damagedsettings")
            && !verb.isEmpty()) {
            say("unknown step " + step);
        }
    }

    QStringList m_steps;
    int m_index = 0;
    QPointer<keyboardButCustom> m_hoveredKey;
    QTimer m_poll;
    QTimer m_hang; // restarted as each step ends
    QElapsedTimer m_clock; // since the current step (or what the last one set off) began
    int m_deadlineMs = 60000;
    int m_acting = 0; // steps running now (more than one inside a modal dialog's loop)
    bool m_started = false;
    StillWatch m_still; // the current step's wait for a still screen
    std::function<bool()> m_after;
    std::function<QString()> m_afterMissing;
};

void atApplicationStart()
{
    // Before the window exists, so that it registers with the double.
    g_notifier = new FakeDeviceChangeNotifier;
    g_notifier->setParent(QCoreApplication::instance());
    for (int n = 0; n < g_plugged.size(); ++n)
        watchForBootloader(n);
    const QStringList steps
        = qEnvironmentVariable("VELMARK_SIM_SCRIPT").split(';', Qt::SkipEmptyParts);
    if (!steps.isEmpty())
        (new ScreenScript(steps))->setParent(QCoreApplication::instance());
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(atApplicationStart)
