#pragma once

#include <QString>
#include <QWidget>

struct hidStructInfo;

namespace Ui {
class DDeviceListItem;
}

// One 190 x 30 row of the device page's device strip: keyboard or mouse icon, product
// name and display name, hover highlight and a selection bar under the current row.
class DDeviceListItem : public QWidget
{
    Q_OBJECT
public:
    explicit DDeviceListItem(QWidget *parent = nullptr);
    ~DDeviceListItem() override;

    void setInfo(int vendorId, int productId, const QString &hidPath, const QString &manufacturer,
        const QString &product, const QString &hidName, int kind, const QString &boardCode);
    // The same from one found device's record.
    void setInfo(const hidStructInfo &info);
    void applyTheme();
    void setSelectedMark(bool on);
    bool isSelectedMark() const;

    QString getHidName() const { return m_hidName; }
    QString getBoardCode() const { return m_boardCode; }
    QString getLikeName() const { return m_likeName; }
    QString getProductName() const { return m_productName; }
    QString getHidPath() const { return m_hidPath; }
    // 0 keyboard, 1 mouse.
    int getDeviceKind() const { return m_kind; }
    int getVendorId() const { return m_vendorId; }
    int getProductId() const { return m_productId; }

    // Longest shown display name, in pixels; a wider one is elided at the right. A name
    // that would not fit beside the product name in the row is elided to the room left.
    static constexpr int NameWidth = 150;
    int nameWidth() const;

signals:
    void sigDeviceItemPressed();

private slots:
    void on_pushButton_DeviceLogo_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    Ui::DDeviceListItem *ui;
    int m_vendorId = 0;
    int m_productId = 0;
    QString m_hidPath;
    QString m_manufacturer;
    QString m_product;
    QString m_hidName;
    QString m_likeName;
    QString m_productName;
    QString m_boardCode;
    int m_kind = 0;
};
