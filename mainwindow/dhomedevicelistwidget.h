#pragma once

#include "hidstructinfo.h"

#include <QList>
#include <QWidget>

class FlowLayout;
class DHomeDeviceListItem;

namespace Ui {
class DHomeDeviceListWidget;
}

// The home page's device cards, 460 x 210 each, in a flow layout that wraps them into
// rows.
class DHomeDeviceListWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DHomeDeviceListWidget(QWidget *parent = nullptr);
    ~DHomeDeviceListWidget() override;

    // Replaces all cards by one card per record, in list order.
    void setHidStructInfoList(QList<hidStructInfo> list);
    void clearItems();

    FlowLayout *flowLayout() const { return m_flowLayout; }
    QList<DHomeDeviceListItem *> items() const;

signals:
    void sigHidStructInfoListWidget(QString hidPath);

private:
    Ui::DHomeDeviceListWidget *ui;
    FlowLayout *m_flowLayout = nullptr;
};
