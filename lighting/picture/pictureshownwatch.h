#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// Tells whether a picture widget is on screen for the user: visible with all its
// ancestors, and its window neither hidden (to the tray, for one) nor minimised. The
// lighting engines follow it and stop mirroring frames that nobody sees.
class PictureShownWatch : public QObject
{
    Q_OBJECT
public:
    // Watches `picture`; the watch is a child of it and goes with it.
    explicit PictureShownWatch(QWidget *picture);

    bool isShown() const { return m_shown; }
    static bool isOnScreen(const QWidget *picture);

signals:
    void shownChanged(bool shown);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchWindow();
    void recheck();

    QPointer<QWidget> m_picture;
    QPointer<QWidget> m_window;
    bool m_shown = false;
    bool m_recheckQueued = false;
};
