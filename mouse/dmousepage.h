#pragma once

#include "mouselayoutfile.h"
#include "painteditems.h"
#include "xmlrecords.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QWidget>

class QButtonGroup;
class QPushButton;
class xmlInterface;

namespace Ui {
class DMousePage;
}

// The button page of a mouse: the mouse picture with one caption button per mouse button
// left and right of it, joined to the button on the picture by a bent connector with a dot
// at each end. A caption shows the function the current profile assigns to the button;
// clicking one selects the button. Positions and caption size come from the model's layout
// file "mouseInfo_<model>.config"; captions whose text needs more room than that size
// (longer translations) all grow to the widest one's need, away from their connectors, as
// far as the page's edge.
class DMousePage : public QWidget, public PaintedItemSource
{
    Q_OBJECT
public:
    static constexpr int ButtonCount = 8;
    // Captions longer than this many pixels in the caption font are shortened.
    static constexpr int CaptionTextWidth = 110;
    static constexpr int DotSize = 4;
    // Room either side of a caption's text, for the frame it shows under the pointer.
    static constexpr int CaptionPadding = 4;

    explicit DMousePage(const QString &hidName, QWidget *parent = nullptr);
    ~DMousePage() override;

    // Key code under which the device page keeps the record of button 0..7 (the two
    // forward buttons share 16, the two backward buttons 8); -1 outside 0..7.
    static int buttonKeyCode(int index);
    // Default caption of button 0..7, translated; empty outside.
    static QString defaultCaption(int index);
    // `text` shortened at its right end to CaptionTextWidth pixels of `font` when it is at
    // least that wide.
    static QString shortenedCaption(const QString &text, const QFont &font);

    void setKeyNameMap(const QMap<int, QString> &map) { m_keyNameMap = map; }
    void setXmlInterface(xmlInterface *xml) { m_xml = xml; }
    // Copied, at most 255 bytes.
    void setProfileFilePath(const QString &path);
    // Reads the model's layout file; shows the buttons it lists and emits
    // sigMouseInfoAlreadyLoad. A missing or broken file leaves the page unloaded.
    void loadMouseInfo(const QString &hidName);
    // The layout file's supportEnableXY (1 until the file is read).
    int getSupportEnableXY() const { return m_supportEnableXY; }
    bool isLoaded() const { return m_loaded; }

    // Caption of the button of `keyCode` from the key record.
    void updateButtonCaptions(int keyCode, CustomKeyInfo info);
    // The caption as given; the tool tip stays.
    void setButtonCaption(int keyCode, const QString &caption);
    // Default captions and tool tips for all buttons.
    void resetButtonCaptions();
    // The default caption of the button of `keyCode`; its position, -1 (nothing changed)
    // for a key code no button has. The tool tip stays.
    int resetButtonCaption(int keyCode);
    void applyTheme();

    // The full text of a key record's function, as a caption shows it before shortening.
    QString describeRecord(const CustomKeyInfo &info);

    QString hidName() const { return m_hidName; }
    QString buttonCaption(int index) const;
    QPushButton *button(int index) const { return m_buttons.value(index); }
    QString profileFilePath() const { return QString::fromUtf8(m_profileFilePath); }
    const QList<MouseButtonInfo> &buttonInfos() const { return m_buttonInfos; }
    int selectedIndex() const { return m_selected ? m_selectedInfo.Index : -1; }
    // The captions as texts of the picture, the fixed left button's too: it cannot be
    // chosen, yet its caption tells what the button does.
    QList<PaintedItem> paintedItems() const override;

signals:
    void sigMouseInfoAlreadyLoad();
    void sigMouseButtonClicked(int selIndex);

public slots:
    void onCurMouseIndexChanged(int index);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void parseMouseInfo(const MouseLayoutInfo &info);
    // Width of the captions: the layout file's, or what the widest caption needs.
    int captionWidth() const;
    void placeButtons();
    int positionOf(int keyCode) const;
    QString describeRemap() const;
    QString describeMacro() const;
    QString describeCombination() const;
    QString describeMultimedia() const;
    QString describeMouse() const;
    QString describeDisable() const;
    QString describeText() const;
    QString describeProfile() const;
    QString describeApp() const;
    QString describeShortcut() const;

    Ui::DMousePage *ui = nullptr;
    QString m_hidName;
    QString m_picturePath;
    QMap<int, QString> m_keyNameMap;
    xmlInterface *m_xml = nullptr;
    QByteArray m_profileFilePath;
    CustomKeyInfo m_currentKeyInfo;
    QList<QPushButton *> m_buttons;
    QButtonGroup *m_buttonGroup = nullptr;
    bool m_loaded = false;
    bool m_selected = false;
    QList<MouseButtonInfo> m_buttonInfos;
    QMap<int, MouseButtonInfo> m_buttonInfoMap;
    MouseButtonInfo m_selectedInfo;
    int m_captionWidth = 110;
    int m_captionHeight = 20;
    int m_supportEnableXY = 1;
    QColor m_bgColor;
    QColor m_lineColor;
    QColor m_dotColor;
    QColor m_leftLineColor;
    QColor m_leftDotColor;
    QColor m_selectColor;
};
