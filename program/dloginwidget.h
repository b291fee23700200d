#pragma once

#include <QWidget>

namespace Ui {
class DLoginWidget;
}

// The login step of start-up. It is never shown: start-up presses its button at once,
// which reports a finished login.
class DLoginWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DLoginWidget(QWidget *parent = nullptr);
    ~DLoginWidget() override;

    // Fades the widget out over 100 ms and hides it at the end.
    void fadeOutWidget();

signals:
    void sigLoginFinished(bool ok);

public slots:
    void on_pushButton_Login_clicked();

private:
    Ui::DLoginWidget *ui;
};
