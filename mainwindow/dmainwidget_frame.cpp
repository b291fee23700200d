// The main window's frameless move and resize and its maximise button.

#include "dmainwidget.h"

#include "ddatamanager.h"
#include "mainwindowstyles.h"
#include "ui_dmainwidget.h"

#include <QMouseEvent>

namespace {

// Combined with the inclusive `within`, each edge band is 5 pixels wide; for a window whose left
// edge is at x=100, x from 100 to 104 counts as the left edge.
constexpr int kEdgeMargin = 4;

bool within(int value, int low, int high)
{
    return value >= low && value <= high;
}

} // namespace

int DMainWidget::resizeEdgeAt(const QRect &window, const QPoint &p)
{
    const QPoint tl = window.topLeft();
    const QPoint br = window.bottomRight();
    const bool left = within(p.x(), tl.x(), tl.x() + kEdgeMargin);
    const bool right = within(p.x(), br.x() - kEdgeMargin, br.x());
    const bool top = within(p.y(), tl.y(), tl.y() + kEdgeMargin);
    const bool bottom = within(p.y(), br.y() - kEdgeMargin, br.y());
    // Corners are tested before single edges, so a corner point is not taken for one edge alone;
    // in window (100,100)-(899,599), the point (102,598) is both left and bottom and gives 5.
    if (left && top)
        return 4;
    if (right && bottom)
        return 6;
    if (left && bottom)
        return 5;
    if (right && top)
        return 7;
    if (left)
        return 2;
    if (right)
        return 3;
    if (top)
        return 0;
    if (bottom)
        return 1;
    return 8;
}

QRect DMainWidget::resizedRect(const QRect &window, const QPoint &p, int edge, const QSize &minimum)
{
    const QPoint tl = window.topLeft();
    const QPoint br = window.bottomRight();
    QRect r(tl, br);
    // The left edge follows the pointer only while the remaining width stays above the minimum.
    // With the right edge at 899 and a minimum width of 600, a pointer at 300 leaves 599 and keeps
    // the old left; a pointer at 290 leaves 609 and moves the left to 290. setX keeps the right
    // edge fixed.
    auto leftRule = [&] {
        if (br.x() - p.x() > minimum.width())
            r.setX(p.x());
        else
            r.setX(tl.x());
    };
    auto topRule = [&] {
        if (br.y() - p.y() > minimum.height())
            r.setY(p.y());
        else
            r.setY(tl.y());
    };
    switch (edge) {
    case 0:
        topRule();
        break;
    case 1:
        // The bottom and right edges follow the pointer with no minimum test in this function.
        r.setHeight(p.y() - tl.y());
        break;
    case 2:
        leftRule();
        break;
    case 3:
        r.setWidth(p.x() - tl.x());
        break;
    case 4:
        leftRule();
        topRule();
        break;
    case 5:
        r.setHeight(p.y() - tl.y());
        leftRule();
        break;
    case 6:
        r.setWidth(p.x() - tl.x());
        r.setHeight(p.y() - tl.y());
        break;
    case 7:
        r.setWidth(p.x() - tl.x());
        topRule();
        break;
    // Code 8, and any unknown code, returns the window unchanged.
    default:
        break;
    }
    return r;
}

void DMainWidget::hitTestResizeEdge(const QPoint &globalPos)
{
    const QRect window(mapToGlobal(rect().topLeft()), mapToGlobal(rect().bottomRight()));
    m_resizeEdge = resizeEdgeAt(window, globalPos);
    // Indexed directly by the edge code, so this order must match resizeEdgeAt's codes 0 to 8.
    static const Qt::CursorShape shapes[] = { Qt::SizeVerCursor, Qt::SizeVerCursor,
        Qt::SizeHorCursor, Qt::SizeHorCursor, Qt::SizeFDiagCursor, Qt::SizeBDiagCursor,
        Qt::SizeFDiagCursor, Qt::SizeBDiagCursor, Qt::ArrowCursor };
    setCursor(shapes[m_resizeEdge]);
}

void DMainWidget::mousePressEvent(QMouseEvent *event)
{
    m_moving = false;
    if (event->button() == Qt::LeftButton) {
        m_leftPressed = true;
        // Only a press on frame_4 starts a move; any other left press resizes along the edge that
        // the last hover stored in m_resizeEdge.
        if (ui->frame_4->geometry().contains(event->pos())) {
            // The offset between the pointer and the frame's top-left is kept for the whole drag,
            // so the window does not jump to the pointer.
            m_dragOffset = event->globalPos() - frameGeometry().topLeft();
            event->accept();
            m_moving = true;
        }
    } else if (event->button() != Qt::RightButton) {
        QWidget::mousePressEvent(event);
    }
}

void DMainWidget::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint p = event->globalPos();
    const bool large = isMaximized() || isFullScreen();
    // While no button is held, movement only updates the edge and the cursor, so the resize edge
    // is fixed at the moment of the press.
    if (!m_leftPressed) {
        hitTestResizeEdge(p);
    } else if (m_moving || large) {
        if (m_moving && !large) {
            move(p - m_dragOffset);
            event->accept();
        }
    } else {
        const QRect window(mapToGlobal(rect().topLeft()), mapToGlobal(rect().bottomRight()));
        setGeometry(resizedRect(window, p, m_resizeEdge, minimumSize()));
    }
    QWidget::mouseMoveEvent(event);
}

void DMainWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_leftPressed = false;
        m_moving = false;
        // The grab is released and the cursor reset only when an edge was held.
        if (m_resizeEdge != 8) {
            releaseMouse();
            setCursor(Qt::ArrowCursor);
            m_resizeEdge = 8;
        }
    }
    QWidget::mouseReleaseEvent(event);
}

bool DMainWidget::eventFilter(QObject *watched, QEvent *event)
{
    // Entering the main area puts the arrow back, so a resize cursor set near an edge does not
    // stay over the content.
    if (watched == ui->frame_Main && event->type() == QEvent::Enter)
        setCursor(Qt::ArrowCursor);
    return QWidget::eventFilter(watched, event);
}

void DMainWidget::on_pushButton_Max_clicked()
{
    // The button shows maxWindow after a restore and intoMaxWindow when maximised, the same choice
    // applyTheme makes.
    if (isMaximized() || isFullScreen()) {
        ui->pushButton_Max->setStyleSheet(MainWindowStyles::titleButtonSheet(
            QStringLiteral("maxWindow"), DDataManager::getInstance()->getThemeColorInfo()));
        showNormal();
        setCursor(Qt::ArrowCursor);
    } else {
        ui->pushButton_Max->setStyleSheet(MainWindowStyles::titleButtonSheet(
            QStringLiteral("intoMaxWindow"), DDataManager::getInstance()->getThemeColorInfo()));
        showMaximized();
    }
}
