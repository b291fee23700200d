#pragma once

#include "arrowwidget.h"
#include "hidstructinfo.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class DHomeDeviceListWidget;

namespace Ui {
class DHomePage;
}

// The QR picture shown in the home page's popup.
class QRcodeShowTool : public QWidget
{
    Q_OBJECT
public:
    explicit QRcodeShowTool(QWidget *parent = nullptr);
    void setImagePath(const QString &path);
    QString imagePath() const { return m_imagePath; }

private:
    class QFrame *m_frame = nullptr;
    QString m_imagePath;
};

// The first page of the main window: a card per connected device, or the not-connected
// tip; the company link and, when configured, the column of web and store buttons.
class DHomePage : public QWidget
{
    Q_OBJECT
public:
    explicit DHomePage(QWidget *parent = nullptr);
    // The same, reading the links from another default configuration file.
    DHomePage(QWidget *parent, const QString &defaultConfigPath);
    ~DHomePage() override;

    // Shows the tip page for an empty list, otherwise rebuilds the cards; keeps nothing.
    void updateDeviceListView(QList<hidStructInfo> list);
    void retranslate();
    void applyTheme();

    QList<hidStructInfo> deviceList() const { return m_deviceList; }
    DHomeDeviceListWidget *deviceListWidget() const { return m_deviceListWidget; }
    ArrowWidget *qrPopup() const { return m_qrPopup; }
    QString webUrl() const { return m_webUrl; }
    QString jdUrl() const { return m_jdUrl; }
    QString taoBaoUrl() const { return m_taoBaoUrl; }
    QString companyLink() const { return m_companyLink; }
    QString companyLinkEN() const { return m_companyLinkEN; }

    static QString defaultConfigPath();

signals:
    void sigHidDeviceListUpdateHome(QList<hidStructInfo> list);
    void sigHomePage(QString hidPath);

public slots:
    void onHidDeviceListUpdateHome(QList<hidStructInfo> hidStructInfoList);
    void onLickActivited(QString str);
    void onLickActivited_EN(QString str);
    void onCloseMenuWidow();

private slots:
    void on_pushButton_Quorex_clicked();
    void on_pushButton_JD_clicked();
    void on_pushButton_TaoBao_clicked();
    void on_pushButton_WeChatPublic_clicked();
    void on_pushButton_WeiBo_clicked();

protected:
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void buildLinkLabels();
    void showQrPopup(const QString &imagePath, QWidget *button);
    static void openAddress(const QString &address);

    Ui::DHomePage *ui;
    QList<hidStructInfo> m_deviceList;
    DHomeDeviceListWidget *m_deviceListWidget = nullptr;
    QPointer<ArrowWidget> m_qrPopup;
    QString m_webUrl { QStringLiteral("https://www.velmark.example/") };
    QString m_jdUrl { QStringLiteral("https://shop-one.velmark.example/") };
    QString m_taoBaoUrl { QStringLiteral("https://shop-two.velmark.example/") };
    QString m_companyLink { QStringLiteral("https://www.velmark.example/") };
    QString m_companyLinkEN { QStringLiteral("https://www.velmark.example/en/") };
};
