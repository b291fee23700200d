#pragma once

#include <QDialog>
#include <QMap>
#include <QString>
#include <QWidget>

class QVBoxLayout;

namespace Ui {
class DFirwareInfoShow;
class DFirwareInfoItem;
} // namespace Ui

// One row of the firmware information dialog: a device's text and its firmware version
// with build date.
class DFirwareInfoItem : public QWidget
{
    Q_OBJECT
public:
    explicit DFirwareInfoItem(QWidget *parent = nullptr);
    ~DFirwareInfoItem() override;

    // `key` loses everything up to its first "-" (the running number); `value` is shown
    // as it stands.
    void setInfo(QString key, QString value);

    QString hidInfoText() const;
    QString dateTimeText() const;

private:
    Ui::DFirwareInfoItem *ui;
};

// Read-only list of what each identified device reported about its firmware, one row per
// entry of the scanning transport's firmware map, in key order.
class DFirwareInfoShow : public QDialog
{
    Q_OBJECT
public:
    explicit DFirwareInfoShow(QWidget *parent = nullptr);
    ~DFirwareInfoShow() override;

    void setInfo(QMap<QString, QString> infoMap);
    void clearInfo();

    QList<DFirwareInfoItem *> items() const;

protected:
    // Paints the style sheet's background and border: the dialog has no frame of its own
    // where no window manager draws one.
    void paintEvent(QPaintEvent *event) override;

private:
    Ui::DFirwareInfoShow *ui;
    QVBoxLayout *m_itemLayout = nullptr;
};
