#pragma once

#include <QDialog>

namespace Ui {
class DTipInfoDia;
}

// The frameless question "save the current light mode to the device?" shown when the
// user leaves a device page with unsaved lighting. It records the button that closed it:
// 0 close (stay), 1 save, 2 discard. Any other way of closing it (Escape) leaves 0.
class DTipInfoDia : public QDialog
{
    Q_OBJECT
public:
    enum Choice { Stay = 0, Save = 1, Discard = 2 };

    explicit DTipInfoDia(QWidget *parent = nullptr);
    ~DTipInfoDia() override;

    // Texts of the current language and styles of the current theme; called before each
    // showing.
    void applyTheme();
    void clearChoice() { m_choice = Stay; }
    int getChoice() const { return m_choice; }
    // The same two calls under the names the device page uses.
    void resetResult() { clearChoice(); }
    int getResult() const { return getChoice(); }

signals:
    void sigTipInfoDiaClose();

private slots:
    void on_pushButton_Close_clicked();
    void on_pushButton_SaveChanged_clicked();
    void on_pushButton_Discard_clicked();

private:
    void finish(int choice);

    Ui::DTipInfoDia *ui;
    int m_choice = Stay;
};
