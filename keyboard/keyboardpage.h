#pragma once

#include "keyboardinfo.h"
#include "keylightcanvas.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QWidget>

class ArrowWidget;

class QFrame;
class dragShowArea;
class keyboardButCustom;
class sideLightButtonCustom;
class xmlInterface;

namespace Ui {
class keyboardPage;
}

// The on-screen keyboard of the device page, laid over the model's photo: one transparent
// key button on every key of the model's layout file and one marker on every LED of its
// side strip. It serves single key selection (with a pop-up describing the key's function
// on hover), light colours, and the several-key selection of custom light editing (clicks
// and a rubber-band rectangle).
class keyboardPage : public QWidget
{
    Q_OBJECT
public:
    // Offset of the picture's keys and markers from its own origin (its layout margin).
    static constexpr int PictureOffset = 10;
    // Size of the hover pop-up and the x of its arrow.
    static constexpr int PopupWidth = 230;
    static constexpr int PopupHeight = 120;
    static constexpr int PopupArrowPos = 108;

    explicit keyboardPage(QWidget *parent = nullptr);
    // The key count is not used.
    keyboardPage(int keyCount, QWidget *parent);
    ~keyboardPage() override;

    // Stores the model and loads its layout; meant to be called once per picture.
    void setKeyboardModel(const QString &model);
    void setKeyboardModel(const QString &model, int keyCount);
    void loadKeyboardInfo(const QString &model);
    // Builds the picture from layout text; false (and nothing built) when it is not JSON.
    bool loadKeyboardText(const QByteArray &text);

    void setPaths(const char *profilePath, const char *macroPath, xmlInterface *store);
    void setProfileIndex(int index) { m_profileIndex = index; }
    void setKeyNameMap(const QMap<int, QString> &map) { m_keyNameMap = map; }

    void setMultiSelectMode(bool on) { m_multiSelect = on; }
    void setDragSelectMode(bool on);
    void setAllKeysCustomLightMode(bool on);
    void setKeyDisplayMode(bool showSelected, bool keyMode);
    void clearSelectedKey();
    void clearMultiSelection();
    QList<keyboardButCustom *> getSelectedKeyList() const { return m_selectedKeys; }

    void setSelectedKeysColor(int r, int g, int b);
    // Hands the gradient of the lighting controls to the picture's colour strip.
    void setColorBuildUp(const QList<double> &listColorScale, const QList<QColor> &listColor);
    void showSideLights(bool show);
    // The keyboard's light switched off (or on again): the picture's keys show unlit and
    // its side lights off while it shows the lighting.
    void setLightSwitchedOff(bool off);
    bool isLightSwitchedOff() const { return m_lightOff; }
    QMap<int, keyboardButCustom *> getKeyButtonMap() const { return m_keyButtonMap; }
    QList<sideLightButtonCustom *> getSideLightButtonList() const { return m_sideLights; }
    bool hasSideLight() const { return m_sideLightHave; }
    bool isSupportOnboard() const { return m_supportOnboard; }

    void hideKeyToolTips();
    void applyTheme();

    QString getModelName() const { return m_modelName; }
    int getLayoutId() const { return m_layoutId; }
    int getProfileIndex() const { return m_profileIndex; }
    QString getProfilePath() const { return QString::fromUtf8(m_profilePath); }
    keyboardButCustom *getCurrentKey() const { return m_currentKey; }
    ArrowWidget *getCurrentPopup() const { return m_currentPopup; }
    bool isMultiSelectMode() const { return m_multiSelect; }
    bool isDragSelectMode() const { return m_dragSelect; }
    dragShowArea *getDragArea() const { return m_dragArea; }
    // The frame inside the margins, parent of the drag area and the colour strip.
    QFrame *pictureFrame() const;
    // Paints the light faces of all keys and markers at once while the picture shows light
    // colours (neither key mode nor custom light editing).
    KeyLightCanvas *lightCanvas() const { return m_lightCanvas.data(); }

    // The button of every slot of the key grid (row 0..5, column 0..21); null for a slot
    // the layout leaves without entry. Placeholders have buttons without area.
    keyboardButCustom *keyButtonGrid[KeyGrid::Rows][KeyGrid::Columns] = {};

signals:
    void sigKeyboardAlreadyLoad();
    void sigKeyboardClicked(int keyDec, QString keyCharacter);
    // Any click on a key of the picture, whatever the selection mode makes of it.
    void sigKeyButtonPressed(keyboardButCustom *key);
    void sigUpdateCustomLight();
    // The gradient given to setColorBuildUp, for the colour strip.
    void sigColorBuildUp(QList<double> listColorScale, QList<QColor> listColor);

public slots:
    void onKeyButtonClicked();
    void onCustomButMouseEnter();
    void onCustomButMouseLeave();
    void onDragArea(int startX, int startY, int endX, int endY);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QString loadLabel(const KeyInfo &key) const;
    QString popupTitle(const keyboardButCustom *key) const;
    bool isLockedKey(int keyDec) const;
    void selectKey(keyboardButCustom *key);
    void applyKeyThemeColors();
    void dropPopup(ArrowWidget *popup);
    // The length of a key pop-up's arrow that puts its body's edge in the gap above the row
    // over `key`.
    int popupArrowLength(const QWidget *key) const;
    void updateLightCanvas();

    Ui::keyboardPage *ui;
    bool m_sideLightHave = false;
    bool m_supportOnboard = false;
    bool m_specialEnterKey = false;
    ArrowWidget *m_currentPopup = nullptr;
    QList<ArrowWidget *> m_popups;
    keyboardButCustom *m_currentKey = nullptr;
    QMap<int, keyboardButCustom *> m_keyButtonMap;
    bool m_multiSelect = false;
    bool m_dragSelect = false;
    dragShowArea *m_dragArea = nullptr;
    QList<keyboardButCustom *> m_touchedKeys;
    QList<keyboardButCustom *> m_selectedKeys;
    QList<sideLightButtonCustom *> m_sideLights;
    int m_offsetX = PictureOffset;
    int m_offsetY = PictureOffset;
    QString m_modelName;
    QString m_textFont;
    QString m_specialTextColor;
    char m_profilePath[256] = {};
    xmlInterface *m_xml = nullptr;
    int m_profileIndex = 1;
    QMap<int, QString> m_keyNameMap;
    int m_layoutId = 31;
    // Beside the picture: its parent may delete it first.
    QPointer<KeyLightCanvas> m_lightCanvas;
    bool m_keyModeShown = true;
    bool m_lightOff = false;
    bool m_customLightShown = false;
};
