#pragma once

#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace Ui {
class keyboardImagePage;
}

// The photo of a keyboard model, stretched over a frame inside 10-pixel margins. Photos
// are files beside the program: images/hidImages/Keyboard_<model>.png. A missing photo
// leaves the frame empty.
//
// A keyboard photo has its key legends cut out. Lying over the key buttons while they show
// the lighting, it lets each key's light show through its legend; lying beneath them (key
// functions) it shows its legends over a neutral backing, so that they read whatever the
// page's colour. Beneath the keys of a custom light being edited, the legends show each
// key's custom colour as the keyboard will (KeyLegend::lit): the preview of that light.
class keyboardImagePage : public QWidget
{
    Q_OBJECT
public:
    explicit keyboardImagePage(QWidget *parent = nullptr);
    ~keyboardImagePage() override;

    void setKeyboardImage(const QString &hidName);
    // The key count is not used.
    void setKeyboardImage(const QString &hidName, int keyCount);

    // Whether the legends show the neutral backing (the default) or what lies beneath the
    // photo (the key buttons' light).
    void setLegendBacking(bool on);
    bool hasLegendBacking() const { return m_legendBacking; }
    // The widget whose key buttons (its children) lie over the photo: those editing a
    // custom light colour the backing of their legends with it.
    void setKeyPicture(QWidget *keys);

    // Where the photo of a model is looked for.
    static QString imagePath(const QString &hidName);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Ui::keyboardImagePage *ui;
    bool m_legendBacking = true;
    QImage m_backing; // of the photo shown, in its own size
    QImage m_shownBacking; // the backing in the frame's size, made when the size changes
    QPointer<QWidget> m_keys;
};
