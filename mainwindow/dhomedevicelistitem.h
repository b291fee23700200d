#pragma once

#include <QString>
#include <QWidget>

namespace Ui {
class DHomeDeviceListItem;
}

// One device card of the home page: the model's picture and its names. A press of any
// mouse button reports the card's HID path.
class DHomeDeviceListItem : public QWidget
{
    Q_OBJECT
public:
    explicit DHomeDeviceListItem(QWidget *parent = nullptr);
    ~DHomeDeviceListItem() override;

    void setInfo(int vendorId, int productId, const QString &hidPath, const QString &manufacturer,
        const QString &product, const QString &hidName, int kind);

    QString getHidPath() const { return m_hidPath; }
    QString getHidName() const { return m_hidName; }
    int getDeviceKind() const { return m_kind; }
    // The picture file the card shows; empty when the model name cannot name a file.
    QString picturePath() const { return m_picturePath; }

    // "<program folder>/images/hidImages/Keyboard_<model>.png", or an empty text for a
    // model name that is not a plain file-name part (letters, digits, "-", "_", ".",
    // blanks; no "..").
    static QString picturePathFor(const QString &hidName);
    // The file a card shows for `picture`: a copy in the cache folder whose cut-out
    // legends are filled with a light shade (they read on every theme), or `picture`
    // itself when no copy can be made.
    static QString shownPictureFor(const QString &picture);

signals:
    void sigHomeDeviceListItemMouseClicked(QString hidPath);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    Ui::DHomeDeviceListItem *ui;
    int m_vendorId = 0;
    int m_productId = 0;
    QString m_hidPath;
    QString m_manufacturer;
    QString m_product;
    QString m_hidName;
    int m_kind = 0;
    QString m_picturePath;
};
