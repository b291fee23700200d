/*
 * Shows the real modal boxes behind Prompts: Qt's file dialogs, a QMessageBox with buttons of the
 * caller's texts, and a menu run with exec. instance() hands out a global pointer that tests can
 * swap. The question style sheet is a plain global that each question box reads when it is built,
 * so a theme change affects the boxes opened after it.
 */
#include "prompts.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

namespace {

class DialogPrompts final : public Prompts
{
public:
    QString existingDirectory(
        QWidget *parent, const QString &caption, const QString &startFolder) override
    {
        return QFileDialog::getExistingDirectory(parent, caption, startFolder,
            QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    }

    QString openFileName(QWidget *parent, const QString &caption, const QString &startFolder,
        const QString &filter) override
    {
        return QFileDialog::getOpenFileName(parent, caption, startFolder, filter);
    }

    QString saveFileName(QWidget *parent, const QString &caption, const QString &startPath,
        const QString &filter) override
    {
        return QFileDialog::getSaveFileName(parent, caption, startPath, filter);
    }

    int question(QWidget *parent, const QString &title, const QString &text,
        const QStringList &buttons, int defaultButton, int escapeButton) override
    {
        // The words ask the question: no picture beside them, which the base style would
        // draw in its own colours whatever the theme.
        QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::NoButton, parent);
        // The object name lets a theme's sheet aim at this box alone, as with #questionBox.
        box.setObjectName(QStringLiteral("questionBox"));
        // The box draws its own background; its texts must not take the colours a page's
        // style sheet gives its labels, which are meant for the page's background.
        const QString sheet = questionStyleSheet();
        // With no theme sheet set, the box and its labels take the palette's window colours.
        box.setStyleSheet(!sheet.isEmpty()
                ? sheet
                : QStringLiteral("QMessageBox { background-color: palette(window); }"
                                 "QMessageBox QLabel { color: palette(window-text); }"));
        QList<QPushButton *> added;
        for (const QString &buttonText : buttons)
            added.append(box.addButton(buttonText, QMessageBox::ActionRole));
        // Indexes out of range, -1 included, leave the default or escape button unset.
        if (defaultButton >= 0 && defaultButton < added.size())
            box.setDefaultButton(added.at(defaultButton));
        if (escapeButton >= 0 && escapeButton < added.size())
            box.setEscapeButton(added.at(escapeButton));
        box.exec();
        // A box closed without one of the added buttons yields a clickedButton found nowhere in
        // `added`, so indexOf returns -1.
        return added.indexOf(static_cast<QPushButton *>(box.clickedButton()));
    }

    QAction *execMenu(QMenu *menu, const QPoint &globalPos) override
    {
        // A null menu shows nothing and counts as no choice.
        return menu ? menu->exec(globalPos) : nullptr;
    }
};

DialogPrompts g_dialogs;
Prompts *g_current = &g_dialogs;
QString g_questionSheet;

} // namespace

QString Prompts::desktopPath()
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // writableLocation can name a folder that does not exist, so the path must be an actual
    // directory before it is used.
    if (!desktop.isEmpty() && QFileInfo(desktop).isDir())
        return desktop;
    return QDir::homePath();
}

void Prompts::setQuestionStyleSheet(const QString &sheet)
{
    g_questionSheet = sheet;
}

QString Prompts::questionStyleSheet()
{
    return g_questionSheet;
}

Prompts &Prompts::instance()
{
    return *g_current;
}

void Prompts::setInstance(Prompts *prompts)
{
    // nullptr reinstates the real dialogs.
    g_current = prompts ? prompts : &g_dialogs;
}
