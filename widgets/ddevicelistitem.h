#pragma once

#include <QString>
#include <QWidget>

struct hidStructInfo;

namespace Ui {
class DDeviceListItem;
}

// One row of the device page's device strip, 30 pixels high and at least 190 wide:
// keyboard or mouse icon, product name and display name, hover highlight and a selection
// bar under the current row. It asks for the width its whole names need and elides the
// display name only when the strip gives it less.
class DDeviceListItem : public QWidget
{
    Q_OBJECT
    // Read by the screen checks, which measure a selected row against its neighbours.
    Q_PROPERTY(bool selected READ isSelectedMark)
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

    static constexpr int MinimumWidth = 190;
    // The room the row's width leaves the display name; a wider name is elided at the right.
    int nameWidth() const;
    QSize sizeHint() const override;

signals:
    void sigDeviceItemPressed();

private slots:
    void on_pushButton_DeviceLogo_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Width of everything in the row but the display name.
    int widthBesideName() const;
    void showName();
    void showLogo();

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
    QString m_logo = QStringLiteral(":/images/softKeyboardDef.png");
};
