#pragma once

#include "painteditems.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QToolButton>

// Key cap of the two style-sheet keyboards: the soft keyboard (kind 0) and the onboard
// key-layer keyboard (kind 1). It carries one key (HID usage and label), shows the label
// by a few fixed rules or the name of an assigned function, and switches between a normal
// and a marked look built from three theme colours. Hovering shows the marked look; a
// kind-1 cap also reports right clicks and hover changes.
class SoftKeyboardButCustom : public QToolButton, public PaintedItemSource
{
    Q_OBJECT
public:
    enum Kind { SoftKeyboard = 0, Onboard = 1 };

    explicit SoftKeyboardButCustom(int kind, QWidget *parent = nullptr);
    ~SoftKeyboardButCustom() override;

    void setKeySize(int width, int height);
    // Stores the key; the cap shows the label after the rules of shownLabel().
    void setKeyInfo(int keyDec, const QString &keyCharacter);
    // The text of an assigned function; an empty text blanks the cap. Callers pass -1 and
    // an empty text to clear an assignment.
    void setShowText(int displayKeyDec, const QString &displayText);
    // 0 normal, 1 marked; other values change nothing.
    void setKeyState(int state);
    // When off, the mouse leaving the cap keeps its current look.
    void setLeaveRestore(bool on);
    // Notch of a two-part Enter key; only recorded, the look does not change.
    void setEnterNotch(int notchWidth, int notchHeight);
    // The name an onboard cap that shows no function shows, dimmed (the face's colour moved
    // until it reads at 4.5:1), so that the keys of an empty layer can be told apart; empty:
    // nothing (a blank cap).
    void setOwnName(const QString &name);
    // Colours as three comma-separated numbers. `edgeColor` (when given) outlines the cap
    // in every look: see capEdgeColor().
    void applyTheme(const QString &textColor, const QString &accentColor, const QString &faceColor,
        const QString &edgeColor = QString());

    // The outline of caps of `faceColor` on a plate of `plateColor` ("r,g,b" texts): the face
    // colour moved until it stands out at 3:1 from the plate and from the face.
    static QString capEdgeColor(const QString &faceColor, const QString &plateColor);

    // The faces and the plate of a keyboard whose theme gives `faceColor` and `plateColor`
    // ("r,g,b" texts), as a keyboard looks: the plate darker than the faces, at 3:1 from
    // them, so that the caps stand out by their fill (no outline takes room from their
    // labels). The face is lightened where it is too dark for a darker plate to reach 3:1
    // (with a little to spare), the plate darkened in its own hue as far as that takes.
    struct KeyboardColors
    {
        QString face;
        QString plate;
    };
    static KeyboardColors keyboardColors(const QString &faceColor, const QString &plateColor);

    // The type of a keyboard's legends: one for every cap of the keyboard.
    struct LabelType
    {
        QString family;
        bool bold = true;
        qreal pointSize = 7.0;
        bool operator==(const LabelType &other) const
        {
            return family == other.family && bold == other.bold
                && qFuzzyCompare(pointSize, other.pointSize);
        }
    };
    // The types a keyboard may take, largest first: each size in the usual face, then in a
    // narrow face, bold; none smaller than a legend reads in.
    static QList<LabelType> labelTypes();
    // Room a legend keeps from the cap's edge on every side, in pixels.
    static constexpr int kLabelRoom = 2;
    // Gives every cap of a keyboard one type: the largest of labelTypes() in which each cap's
    // own key name fits (in full, shorter, on two lines or in signs) with kLabelRoom to
    // spare. Function names a cap shows later are fitted in that type (shortened where they
    // do not fit). Caps without size are passed over.
    static void fitKeyboard(const QList<SoftKeyboardButCustom *> &caps);
    void setLabelType(const LabelType &type);
    LabelType labelType() const { return m_labelType; }
    // The area the legend must stay in: the cap less its outline and kLabelRoom each side.
    QRect labelRoom() const;
    // Where the legend's ink lies on the cap (the lines as drawn); empty without a legend.
    QRect labelInkRect() const;
    // True when the legend is a function name shortened with an ellipsis.
    bool isLabelElided() const { return m_labelElided; }

    int getKind() const { return m_kind; }
    int getKeyDec() const { return m_keyDec; }
    QString getKeyCharacter() const { return m_keyCharacter; }
    QString getDisplayText() const { return m_displayText; }
    int getDisplayKeyDec() const { return m_displayKeyDec; }
    bool isLeaveRestore() const { return m_leaveRestore; }
    bool isMarked() const;
    int getKeyWidth() const { return m_keyWidth; }
    int getKeyHeight() const { return m_keyHeight; }
    int getNotchWidth() const { return m_notchWidth; }
    int getNotchHeight() const { return m_notchHeight; }
    int getRestWidth() const { return m_restWidth; }
    int getRestHeight() const { return m_restHeight; }

    // The text a cap shows for a key label: fixed names for a few usages, "7&" doubled
    // so that the ampersand is not taken as a shortcut mark.
    static QString shownLabel(int keyDec, const QString &keyCharacter);
    // The lines the label is drawn on (two for a two-part name too wide for the cap).
    QStringList labelLines() const;
    // The font the label is drawn in.
    QFont labelFont() const;
    // The label as a legend on the cap, centred where the style draws it.
    QList<PaintedItem> paintedItems() const override;

signals:
    void sigButtonMouseRightKeyClicked(int keyDec, QString keyCharacter);
    void sigCustomButMouseEnter();
    void sigCustomButMouseLeave();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString markedStyle() const;
    QString normalStyle() const;
    QString faceStyle() const;
    // What the cap's label shows: its text, or for an onboard cap without a function its
    // own name (dimmed).
    QString shownText() const;
    bool showsOwnName() const;
    void showLook(bool marked);
    // The lines the label takes in the keyboard's type: the words, a shorter name, then signs,
    // each on one line or split on two; shortened with an ellipsis where none fits.
    void fitLabel(bool marked);
    // True when `text` fits the legend's room in `type` in one of its forms; `lines` (may be
    // null) receives them.
    bool labelFits(const QString &text, const LabelType &type, QStringList *lines) const;
    QFont fontOf(const LabelType &type) const;
    // The baseline origin of each line and the ink they cover, centred on the cap.
    QList<QPoint> lineOrigins(const QFont &font, QRect *ink) const;
    // The style sheet of the look and of the label's type.
    void applyLook(bool marked);

    int m_kind = SoftKeyboard;
    int m_keyWidth = 0;
    int m_keyHeight = 0;
    bool m_softMarked = false;
    bool m_onboardMarked = false;
    int m_keyDec = 0;
    QString m_keyCharacter;
    QString m_displayText;
    int m_displayKeyDec = -1;
    bool m_leaveRestore = true;
    QString m_markedStyleSoft;
    QString m_markedStyleOnboard;
    QString m_normalStyleSoft;
    QString m_normalStyleOnboard;
    QString m_faceStyleSoft;
    QString m_faceStyleOnboard;
    QString m_edgeColor;
    QString m_ownName;
    QString m_ownNameColor;
    QString m_normalTextColor = QStringLiteral("#c3c3c3");
    QString m_accentColor = QStringLiteral("#FF3135");
    int m_notchWidth = 0;
    int m_notchHeight = 0;
    int m_restWidth = 0;
    int m_restHeight = 0;
    LabelType m_labelType;
    QStringList m_labelLines;
    bool m_labelElided = false;
    QString m_labelWhole; // the text the legend stands for
    QColor m_labelColor;
    QString m_fittedFor; // the size and text the label was last fitted to
};
