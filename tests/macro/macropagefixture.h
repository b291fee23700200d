/*
 * Builds a macro page over a macro file created in a temporary folder, and gives tests ways to
 * seed that file, open the page, read the file back and drive the page. Macros are written
 * straight through the shared xmlInterface before open(). open() points the page at the same file
 * and interface, so steps() and macros() see whatever the page has saved. Tests drive the scripted
 * hooks, clock and prompts directly through their fields. The hook registry is reset both at
 * construction and at destruction.
 */
#pragma once

#include "cbnotice.h"
#include "dcatchkeyandmouseitem.h"
#include "dmacropage.h"
#include "fakeinputhookbackend.h"
#include "fakemonotonicclock.h"
#include "fakeprompts.h"
#include "macroevents.h"
#include "windowshookinterface.h"
#include "xmlinterface.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// A macro page on a macro file in a temporary folder, with scripted hooks, clock and
// boxes. Macros are given as (index, name, events); an event is "key:<usage>:<name>:
// <down|up>:<delay>[:<mark>]" or "mouse:<message>:<down|up>:<delay>[:<mark>]".
struct MacroPageFixture
{
    QTemporaryDir dir;
    QByteArray path;
    xmlInterface xml;
    FakeInputHookBackend hooks;
    FakeMonotonicClock clock;
    ScriptedPrompts prompts;
    std::unique_ptr<DMacroPage> page;

    MacroPageFixture()
    {
        // Reset before anything else is built, so no hook state from an earlier fixture reaches
        // this one.
        WindowsHookInterface::resetRegistry();
        path = QFile::encodeName(dir.filePath(QStringLiteral("quorexMacro.xml")));
        xml.createFile(path.constData());
    }
    ~MacroPageFixture()
    {
        // The page is destroyed explicitly here, so it is gone before the registry is reset; left
        // to member destruction, it would outlive this body.
        page.reset();
        WindowsHookInterface::resetRegistry();
    }

    static MacroInfo event(const QString &spec, int serial)
    {
        // Fields follow the spec order. A key spec carries its name as the third field and a mouse
        // spec does not, so `next` shifts the later fields by one. For
        // "key:4:A:down:5:aaaaaaaaaaaaaaaa" this gives key code 4, name A, explain down, delay 5
        // and sixteen a's as the mark.
        const QStringList p = spec.split(QLatin1Char(':'));
        MacroEvent e;
        e.type = p.at(0);
        e.keyCode = p.at(1).toInt();
        int next = 2;
        if (e.type == QLatin1String("key"))
            e.codeName = p.at(next++);
        else
            e.codeName = MacroEvents::mouseCodeName(e.keyCode);
        e.operateExplain = p.at(next++);
        e.delay = p.at(next++).toInt();
        // With no mark field, the serial is padded to 16 digits, so 201 becomes
        // "0000000000000201". A trailing colon instead yields an empty mark.
        e.mark = p.size() > next ? p.at(next)
                                 : QStringLiteral("%1").arg(serial, 16, 10, QLatin1Char('0'));
        return MacroEvents::toMacroInfo(e);
    }

    void addMacro(int index, const QString &name, const QStringList &events = {})
    {
        const QByteArray key = QByteArray::number(index);
        xml.addMacroEntry(path.constData(), key.constData(), name.toUtf8().constData());
        QList<MacroInfo> steps;
        for (int i = 0; i < events.size(); ++i)
            steps.append(event(events.at(i), i / 2 + index * 100));
        if (!steps.isEmpty())
            xml.addMacroSteps(path.constData(), steps, key.constData());
    }

    // The XML source is set before the keyboard info is loaded and the list is refreshed. Any
    // earlier page is destroyed by the reset.
    DMacroPage *open(bool active = true)
    {
        page.reset(new DMacroPage);
        page->setMacroXmlInfo(path.constData(), &xml);
        page->resize(1200, 791);
        page->setPageActive(active);
        page->loadKeyboardInfo();
        page->refreshMacroList();
        return page.get();
    }

    QList<MacroEvent> steps(int index)
    {
        QList<MacroInfo> read;
        xml.readMacroSteps(path.constData(), QByteArray::number(index).constData(), nullptr, read);
        QList<MacroEvent> events;
        for (const MacroInfo &info : read)
            events.append(MacroEvents::fromMacroInfo(info));
        return events;
    }

    QList<QPair<QString, QString>> macros()
    {
        IndexNameList list;
        xml.listMacroEntries(path.constData(), list);
        QList<QPair<QString, QString>> out;
        for (const IndexNamePair &p : list)
            out.append({ QString::fromUtf8(p.index), QString::fromUtf8(p.name) });
        return out;
    }

    template<typename T> T *child(const char *name)
    {
        return page->findChild<T *>(QLatin1String(name));
    }

    // Sends only a button release to the record frame; tests toggle recording with it.
    void clickRecord() { QTest::mouseRelease(child<QWidget>("frame_Record"), Qt::LeftButton); }
    // A key pressed and released with `gap` ms before each event.
    void tapKey(int vk, int scan = 0, quint32 gap = 0)
    {
        // Flags 0 and 0x80 mark the press and the release, the same values the key tables expect
        // for a down and an up. With gap 5, the release comes 10 ms after the start.
        clock.advance(gap);
        hooks.key(vk, scan, 0);
        clock.advance(gap);
        hooks.key(vk, scan, 0x80);
    }
    QString noticeText() const { return page->notice()->text(); }
};
