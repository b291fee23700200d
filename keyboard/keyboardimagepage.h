#pragma once

#include <QString>
#include <QWidget>

namespace Ui {
class keyboardImagePage;
}

// The photo of a keyboard model, stretched over a frame inside 10-pixel margins. Photos
// are files beside the program: images/hidImages/Keyboard_<model>.png. A missing photo
// leaves the frame empty.
class keyboardImagePage : public QWidget
{
    Q_OBJECT
public:
    explicit keyboardImagePage(QWidget *parent = nullptr);
    ~keyboardImagePage() override;

    void setKeyboardImage(const QString &hidName);
    // The key count is not used.
    void setKeyboardImage(const QString &hidName, int keyCount);

    // Where the photo of a model is looked for.
    static QString imagePath(const QString &hidName);

private:
    Ui::keyboardImagePage *ui;
};
