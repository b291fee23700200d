#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QVector>
#include <QWidget>

class QGraphicsOpacityEffect;
class QPropertyAnimation;

// The three ways to show a toast notice.
class CbNoticeInterface
{
public:
    // Shows the current text again, centred on the anchor point.
    virtual void showAgain() = 0;
    // Shows `text` centred on the anchor point.
    virtual void showText(const QString &text) = 0;
    // Shows `text` centred on `point` (parent coordinates); a null point means the anchor.
    virtual void showNotice(const QString &text, const QPoint &point) = 0;
};

// Toast notice: a pill with one line of text over its parent (more lines when the text is
// wider than the parent less 20 pixels each side), fully visible for 1.3 s, then fading out
// over 1 s. A click hides it at once.
class CbNotice : public QWidget, public CbNoticeInterface
{
    Q_OBJECT
public:
    explicit CbNotice(QWidget *parent);

    // An ordinary notice replaces the one on screen at once. A notice shown in turn
    // (showNoticeInTurn) that it interrupts is shown again, whole, after it.
    void showAgain() override;
    void showText(const QString &text) override;
    void showNotice(const QString &text, const QPoint &point) override;
    // As showNotice, for a notice the user must see whole (what became of a file): raised
    // while another notice shows, it waits its turn instead of replacing it. It counts as
    // seen only once it ran its course while the parent (its page) was on screen: while the
    // page is hidden the notices in turn wait, and one on screen when the page is hidden
    // is shown again, whole, when the page is shown. A text already on screen or waiting
    // is not shown twice.
    void showNoticeInTurn(const QString &text, const QPoint &point);
    // Notices waiting for their turn.
    int waitingCount() const { return m_waiting.size(); }

    // The fill, always opaque (an opacity given is dropped).
    void setBackgroundColor(const QColor &color);
    void setTextColor(const QColor &color);
    void setTextFont(const QFont &font);
    void setTextPixelSize(int pixels);

    // Background AllBgColor (opaque), text TextCheckedColor, the theme's font
    // family; the text's pixel size is kept.
    void applyTheme();

    QString text() const { return m_text; }
    QPoint anchorPoint() const { return m_anchorPoint; }
    QColor backgroundColor() const { return m_backgroundColor; }
    QColor textColor() const { return m_textColor; }
    // Current opacity of the fade (1 while fully shown).
    qreal opacity() const;

    // Marks a widget that acts on a press without being a button (a card, a row): a toast
    // leaves it in sight as it does buttons and fields.
    static void keepInSight(QWidget *control);

    // Where a toast of `wanted`'s size goes: `wanted` itself when it lies inside `bounds`
    // and covers none of `controls`; else the nearest place inside `bounds`, moved up or
    // down, that covers none of them; failing that, the one that covers the least.
    static QRect clearPlace(
        const QRect &wanted, const QRect &bounds, const QVector<QRect> &controls);
    // As above, keeping kTextGap pixels off each of `texts` and `headings` too (where the
    // texts are shown, in the same coordinates). A place moved up or down comes first,
    // then the nearest place moved sideways as well. Where every place covers something,
    // the one that covers the least of the controls and texts, and never a heading while
    // any place leaves the headings clear. Places are tried down or up by steps of 4 pixels
    // within the window's height, nearest first and down first, then moved sideways by
    // steps of 8 as well, nearest first. The search's time grows with the number of
    // controls and texts, not with the window's size.
    static QRect clearPlace(const QRect &wanted, const QRect &bounds,
        const QVector<QRect> &controls, const QVector<QRect> &texts,
        const QVector<QRect> &headings);
    // The room a toast leaves around a text.
    static constexpr int kTextGap = 4;
    // Whether a text in `font` is a heading (a type of 16 pixels and more: the pages' and
    // dialogs' titles), which a toast never covers.
    static bool isHeading(const QFont &font);

signals:
    void sigFinished();

private slots:
    void onHideAnimotionFinish();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    enum class ShowKind { Again, Text, Notice };
    struct Waiting
    {
        ShowKind kind;
        QString text;
        QPoint point;
        bool inTurn;
    };
    // Shows it now, or lets it wait while a notice shown in turn is on screen.
    void request(const Waiting &notice);
    void showWith(ShowKind kind, const QString &text, const QPoint &point);
    // The notice on screen has gone: the next waiting one shows, once the page is on screen.
    void showNextWaiting();
    void placeAgain();
    // A notice is on screen or fading (also while the page is hidden).
    bool busy() const;
    // Whether the parent, the page the notice belongs to, is on screen.
    bool pageShown() const;
    // The parent's visible controls a user acts on (buttons, fields, sliders, widgets
    // marked by keepInSight), in the parent's coordinates: a toast answering one of them
    // must leave it in sight.
    QVector<QRect> parentControls() const;
    // Where the parent's visible texts are shown (labels, buttons' texts, and the texts
    // widgets paint and report), in the parent's coordinates; headings apart.
    void parentTexts(QVector<QRect> *texts, QVector<QRect> *headings) const;
    // The place of a toast wanted at `wanted`, clear of the parent's controls and texts.
    QRect placeFor(const QRect &wanted) const;

    int m_height = 40;
    int m_showTime = 1300;
    int m_fadeTime = 1000;
    QColor m_textColor { 255, 49, 53, 255 };
    QColor m_backgroundColor { 25, 25, 25, 255 };
    QPoint m_anchorPoint;
    QRect m_wanted;
    QString m_text;
    QPropertyAnimation *m_fadeAnimation = nullptr;
    QGraphicsOpacityEffect *m_opacityEffect = nullptr;
    // Whether the notice on screen was shown in turn, and what it was.
    bool m_inTurn = false;
    Waiting m_current { ShowKind::Notice, QString(), QPoint(), false };
    QVector<Waiting> m_waiting;
};
