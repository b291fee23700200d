#pragma once

#include <QMap>
#include <QWidget>

class SoftKeyboardButCustom;

// The keyboard view of the onboard editor.
class DOnboardPage : public QWidget
{
    Q_OBJECT
public:
    explicit DOnboardPage(QWidget *parent = nullptr)
        : QWidget(parent)
    {
    }

    // Key caps of the onboard view by HID usage.
    QMap<int, SoftKeyboardButCustom *> getKeyButtonMap() const { return m_keyButtonMap; }
    void applyTheme() { }

private:
    QMap<int, SoftKeyboardButCustom *> m_keyButtonMap;
};
