#pragma once

#include <QString>
#include <QWidget>

// The program's top-level window.
class DMainWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DMainWidget(QWidget *parent = nullptr);

    // Display name: CompanyName/ComName of the default ini, "CompanyName" when absent.
    QString appName() const { return m_appName; }

private:
    QString m_appName;
};
