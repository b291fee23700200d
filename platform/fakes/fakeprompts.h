#pragma once

#include "prompts.h"

#include <QAction>
#include <QList>
#include <QMenu>
#include <QPointer>
#include <QWidget>

#include <functional>

// Answers the boxes from a script instead of waiting for a user, and records every box
// asked for; installs itself for its lifetime. A box with no scripted answer left is
// answered as cancelled (empty text, button -1) and counted in `unanswered`.
class ScriptedPrompts final : public Prompts
{
public:
    enum class Kind { Folder, OpenFile, SaveFile, Question, Menu };
    struct Call
    {
        Kind kind;
        QPointer<QWidget> parent;
        QString caption; // the title of a question
        QString text; // the question's text
        QString start; // start folder or path
        QString filter;
        QStringList buttons; // a question's buttons, a menu's entries
        int defaultButton = 0;
        int escapeButton = -1;
    };

    ScriptedPrompts() { Prompts::setInstance(this); }
    ~ScriptedPrompts() override { Prompts::setInstance(nullptr); }

    // Queues the answer of the next folder or file box (empty: cancelled).
    void answerText(const QString &text) { m_texts.append(text); }
    // Queues the answer of the next question box (the button's number).
    void answerButton(int button) { m_buttons.append(button); }
    // Queues the answer of the next menu (the entry's number; -1 closes it unchosen).
    void answerMenu(int entry) { m_menuEntries.append(entry); }

    QString existingDirectory(
        QWidget *parent, const QString &caption, const QString &startFolder) override
    {
        return text({ Kind::Folder, parent, caption, {}, startFolder, {}, {}, 0, -1 });
    }
    QString openFileName(QWidget *parent, const QString &caption, const QString &startFolder,
        const QString &filter) override
    {
        return text({ Kind::OpenFile, parent, caption, {}, startFolder, filter, {}, 0, -1 });
    }
    QString saveFileName(QWidget *parent, const QString &caption, const QString &startPath,
        const QString &filter) override
    {
        return text({ Kind::SaveFile, parent, caption, {}, startPath, filter, {}, 0, -1 });
    }
    int question(QWidget *parent, const QString &title, const QString &questionText,
        const QStringList &buttons, int defaultButton, int escapeButton) override
    {
        record({ Kind::Question, parent, title, questionText, {}, {}, buttons, defaultButton,
            escapeButton });
        if (m_buttons.isEmpty()) {
            ++unanswered;
            return -1;
        }
        return m_buttons.takeFirst();
    }

    QAction *execMenu(QMenu *menu, const QPoint &) override
    {
        QStringList entries;
        const QList<QAction *> actions = menu ? menu->actions() : QList<QAction *>();
        for (const QAction *action : actions)
            entries << action->text();
        record({ Kind::Menu, menu ? menu->parentWidget() : nullptr, {}, {}, {}, {}, entries, 0,
            -1 });
        if (m_menuEntries.isEmpty()) {
            ++unanswered;
            return nullptr;
        }
        const int entry = m_menuEntries.takeFirst();
        if (entry < 0 || entry >= actions.size())
            return nullptr;
        actions.at(entry)->trigger();
        return actions.at(entry);
    }

    QList<Call> calls;
    int unanswered = 0;
    // Runs as each box is asked for, before it is answered.
    std::function<void(const Call &)> onAsk;

private:
    void record(const Call &call)
    {
        calls.append(call);
        if (onAsk)
            onAsk(call);
    }
    QString text(const Call &call)
    {
        record(call);
        if (m_texts.isEmpty()) {
            ++unanswered;
            return QString();
        }
        return m_texts.takeFirst();
    }

    QStringList m_texts;
    QList<int> m_buttons;
    QList<int> m_menuEntries;
};
