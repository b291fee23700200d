#pragma once

#include <QString>
#include <QStringList>

class QAction;
class QMenu;
class QPoint;
class QWidget;

// The modal boxes that wait for the user: choosing a folder, a file to open or a file to
// save, and a question with buttons of its own texts. Pages ask through instance(), so
// that tests install a double that answers at once instead of a box that blocks.
class Prompts
{
public:
    virtual ~Prompts() = default;

    // A folder (directories only, symbolic links not resolved); empty when cancelled.
    virtual QString existingDirectory(
        QWidget *parent, const QString &caption, const QString &startFolder)
        = 0;
    // An existing file; empty when cancelled.
    virtual QString openFileName(QWidget *parent, const QString &caption,
        const QString &startFolder, const QString &filter)
        = 0;
    // A file to write; empty when cancelled.
    virtual QString saveFileName(QWidget *parent, const QString &caption,
        const QString &startPath, const QString &filter)
        = 0;
    // A question box with one button per text, in order. Returns the number of the button
    // pressed; `defaultButton` is the one Enter presses, `escapeButton` the one Escape
    // presses (-1: Escape does nothing). Closing the box otherwise gives -1.
    virtual int question(QWidget *parent, const QString &title, const QString &text,
        const QStringList &buttons, int defaultButton = 0, int escapeButton = -1)
        = 0;

    // Runs a context menu at `globalPos` until it closes. Returns the entry chosen (its
    // triggered signal has run by then), or nullptr when it closed without a choice.
    virtual QAction *execMenu(QMenu *menu, const QPoint &globalPos) = 0;

    // The user's desktop folder, where the file boxes start; the home folder when the
    // desktop has none.
    static QString desktopPath();

    // The look every question box takes: a style sheet for the box, its texts and its
    // buttons (the window's theme sets it, and sets it again when the theme changes). Empty:
    // the box takes its colours from the palette.
    static void setQuestionStyleSheet(const QString &sheet);
    static QString questionStyleSheet();

    static Prompts &instance();
    // Installs `prompts` (not owned); nullptr restores the real boxes.
    static void setInstance(Prompts *prompts);
};
