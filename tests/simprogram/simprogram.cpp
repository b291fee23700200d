// The program linked with the simulated devices, for looking at its pages.
//
// Linked beside the program's own main() (program/main.cpp): what is here runs before
// main (a fresh data folder, the simulated devices) and when the application object
// exists (the screen script). Environment:
//
//   VELMARK_SIM_DEVICES  models plugged in at start, e.g. "VK108,VM16" (keyboards VK108,
//                        VK98, VK84, VK68, VK61; mouse VM16); none when unset or empty
//                        a keyboard written "VK108@V1.01" reports that firmware version
//                        (as VELMARK_SIM_FIRMWARE does for all of them)
//   VELMARK_SIM_HOME     data folder to use (HOME and the XDG folders below it); by
//                        default a fresh temporary one, removed at exit
//   VELMARK_SIM_SCRIPT   steps run one after the other once the window is up, separated
//                        by ";":
//                          wait:<ms>            let the program work
//                          page:<id>            page button 10 home, 11 device, 12 macro
//                          device:<n>           the home page's card n (0 first) pressed
//                          click:<objectName>   press the visible button of that name
//                          hover:<objectName>   rest the pointer on that visible button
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
//                                               and hovered ("css <name> ...")
//                          photo                print the photo page's picture file and
//                                               whether it shows ("photo <file> exists=1
//                                               colours=<n>")
//                          closedialogs         close every open dialog (Escape)
//                          cards                print "home cards <n>" on stderr
//                          macros               write three sample macros into the macro file
//                          row:<n>              press the macro page's event row n (0 first)
//                          lightrename:<n>      double click custom-light row n (0 first)
//                          minimize, restore    the window minimised as a window manager
//                                               does it, and shown again
//                          damage:<n>           cut the n-th device's profile file in half
//                          readonly:<n>         make the n-th device's profile folder
//                                               read-only
//                          stats                print "stats threads <n> handles <n>"
//                          notices              print "notice <text>" for each toast shown
//                          until:<text>         wait until a toast's text holds that text
//                          dblclick:<objectName> double click the visible widget of that name
//                          bootloaderdelay:<ms> the bootloaders answer each block that late,
//                                               from now on (0: at once)
//                          untilclosable        wait until no firmware dialog holds an upgrade
//                                               that runs
//                          quit                 the window's quit path
//   VELMARK_SIM_BOOTLOADER  "0": a keyboard sent the enter-bootloader report (0x0B)
//                        stays as it is; otherwise it leaves and its bootloader arrives,
//                        which after the end report leaves again for the keyboard
//   VELMARK_SIM_BOOTLOADER_BLOCK_MS  the bootloader answers each block that late
//   VELMARK_SIM_FIRMWARE  firmware version the keyboards plugged at start report, e.g.
//                        "V1.01" (one a firmware update finds older than its image);
//                        a keyboard plugged again reports the shipped one
//   VELMARK_SIM_SHOT_DIR     folder of the shots (default: the current folder)
//   VELMARK_SIM_SHOT_SUFFIX  appended to every shot's name, e.g. "_dark_en"
//
// A script that has not ended after VELMARK_SIM_TIMEOUT_MS (default 120000) ends the
// program with exit code 3.

#include "cbnotice.h"
#include "dappllication.h"
#include "ddatamanager.h"
#include "ddevicepage.h"
#include "dhomedevicelistwidget.h"
#include "dcatchkeyandmouseitem.h"
#include "dcustomlightlistitem.h"
#include "dhomepage.h"
#include "dmacropage.h"
#include "dmainwidget.h"
#include "dupdatefirmwaredia.h"
#include "fakedevicechangenotifier.h"
#include "keyboardbutcustom.h"
#include "keyboardimagepage.h"
#include "keyboardpage.h"
#include "macroevents.h"
#include "simbootloader.h"
#include "screencheck.h"
#include "simhid.h"
#include "xmlinterface.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QImage>
#include <QMap>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <memory>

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
        // "VK108@V1.01": a keyboard with a firmware of its own.
        const QString name = entry.section('@', 0, 0);
        const QByteArray ownFirmware = entry.section('@', 1).trimmed().toLatin1();
        bool known = false;
        for (const Model &model : models) {
            if (name.trimmed().compare(QLatin1String(model.name), Qt::CaseInsensitive) != 0)
                continue;
            known = true;
            Slot slot { model.name, model.productId, model.mouse, QByteArray(), -1, false };
            slot.id = model.mouse ? simhid::plugMouse(model.name, model.productId)
                                  : simhid::plugKeyboard(model.name, model.productId);
            simhid::DeviceFacts facts = simhid::facts(slot.id);
            slot.serial = facts.serial;
            // An older firmware, for an update to find.
            const QByteArray firmware
                = ownFirmware.isEmpty() ? qgetenv("VELMARK_SIM_FIRMWARE") : ownFirmware;
            if (!firmware.isEmpty() && !model.mouse) {
                facts.infoText = facts.infoText.left(facts.infoText.lastIndexOf(',') + 1) + firmware;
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

// The visible widget of that name in a visible window.
QWidget *visibleWidget(const QString &name)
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

// Three macros with key and mouse events, for the macro page's screens.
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
            { "key|21|R|down|0|a", "key|21|R|up|85|a", "mouse|513||down|140|b", "mouse|514||up|60|b",
                "key|225|Left Shift|down|210|c", "key|44|Space|down|35|d", "key|44|Space|up|90|d",
                "key|225|Left Shift|up|40|c", "key|4|A|down|120|e", "key|4|A|up|75|e" } },
        { "2", "Build", { "key|26|W|down|0|f", "key|26|W|up|100|f" } },
        { "3", "Gr\xC3\xB6\xC3\x9F" "e", {} },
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
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("Threads:"))
            return line.mid(8).trimmed().toInt();
    }
    return -1;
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

// Style sheet warnings from the start on.
screencheck::CssWarnings g_cssWarnings;

void checkScreen(const QString &name)
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        screencheck::paintEveryState(top);
        for (const screencheck::PaintedText &t : screencheck::lowContrastTexts(top))
            say(QStringLiteral("contrast %1 %2").arg(name, t.describe()));
    }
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

class ScreenScript : public QObject
{
public:
    explicit ScreenScript(const QStringList &steps)
        : m_steps(steps)
    {
        const int timeout = qEnvironmentVariableIntValue("VELMARK_SIM_TIMEOUT_MS");
        QTimer::singleShot(timeout > 0 ? timeout : 120000, this, [] {
            say("script timed out");
            std::_Exit(3);
        });
        QTimer::singleShot(0, this, [this] { next(); });
    }

private:
    void next()
    {
        DMainWidget *window = DAppllication::instance()->mainWidget();
        if (!window) {
            QTimer::singleShot(100, this, [this] { next(); });
            return;
        }
        if (m_index >= m_steps.size())
            return;
        if (m_index == 0) {
            // The pointer rests off the window, so that nothing shows a hover look.
            if (QScreen *screen = window->screen())
                QCursor::setPos(screen, screen->geometry().bottomRight());
        }
        const QString step = m_steps.at(m_index++).trimmed();
        const QString verb = step.section(':', 0, 0);
        const QString argument = step.section(':', 1);
        if (verb == QLatin1String("until")
            && visibleNotices().filter(argument, Qt::CaseSensitive).isEmpty()) {
            --m_index;
            QTimer::singleShot(100, this, [this] { next(); });
            return;
        }
        if (verb == QLatin1String("untilclosable") && firmwareUpgradeRuns()) {
            --m_index;
            QTimer::singleShot(100, this, [this] { next(); });
            return;
        }
        // The next step is due before this one acts: a step that opens a modal dialog
        // runs it in a nested event loop, in which the script goes on.
        const int delay = verb == QLatin1String("wait") ? argument.toInt() : 300;
        QTimer::singleShot(delay, this, [this] { next(); });
        // The pointer leaves a key it rested on once the script goes elsewhere.
        static const QStringList stay { "wait", "shot", "check", "hoverkey" };
        if (m_hoveredKey && !stay.contains(verb)) {
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(m_hoveredKey, &leave);
            m_hoveredKey = nullptr;
        }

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
            if (n >= 0 && n < list.size())
                emit window->homePage()->sigHomePage(QString::fromLatin1(list.at(n).hidPath));
            else
                say("no device " + argument);
        } else if (verb == QLatin1String("click")) {
            if (QAbstractButton *button = visibleButton(argument))
                button->click();
            else
                say("no visible button " + argument);
        } else if (verb == QLatin1String("hover")) {
            if (QAbstractButton *button = visibleButton(argument))
                QCursor::setPos(button->mapToGlobal(button->rect().center()));
            else
                say("no visible button " + argument);
        } else if (verb == QLatin1String("key") || verb == QLatin1String("hoverkey")) {
            const auto pictures = window->devicePage()->findChildren<keyboardPage *>();
            keyboardButCustom *key = nullptr;
            for (keyboardPage *picture : pictures) {
                if (picture->isVisible())
                    key = picture->getKeyButtonMap().value(argument.toInt());
            }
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
                leave(n);
            else
                plugAgain(n);
        } else if (verb == QLatin1String("damage") || verb == QLatin1String("readonly")) {
            const int n = argument.toInt();
            if (n < 0 || n >= g_plugged.size()) {
                say("no device " + argument);
            } else {
                const Slot &slot = g_plugged.at(n);
                const QString folder = DDataManager::getInstance()->getUserConfigDir() + '/'
                    + QString::fromLatin1(slot.model) + '/' + QString::fromLatin1(slot.serial);
                QFile file(folder + "/quorexProFile.xml");
                if (verb == QLatin1String("readonly"))
                    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
                else if (!file.resize(file.size() / 2))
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
        } else if (verb == QLatin1String("photo")) {
            reportPhoto();
        } else if (verb == QLatin1String("closedialogs")) {
            for (QWidget *top : QApplication::topLevelWidgets())
                if (auto *dialog = qobject_cast<QDialog *>(top); dialog && dialog->isVisible())
                    dialog->reject();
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
            if (QWidget *widget = visibleWidget(argument)) {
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
        } else if (verb != QLatin1String("wait") && verb != QLatin1String("until")
            && verb != QLatin1String("untilclosable") && !verb.isEmpty()) {
            say("unknown step " + step);
        }
    }

    QStringList m_steps;
    int m_index = 0;
    QPointer<keyboardButCustom> m_hoveredKey;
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
