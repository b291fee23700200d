#include "dmousepage.h"

#include <QGridLayout>
#include <QToolButton>

namespace {
struct MouseButton
{
    const char *caption;
    int keyCode;
};
const MouseButton kButtons[DMousePage::ButtonCount] = {
    { QT_TRANSLATE_NOOP("DMousePage", "Left Click"), 1 },
    { QT_TRANSLATE_NOOP("DMousePage", "Dpi Loop"), 32 },
    { QT_TRANSLATE_NOOP("DMousePage", "Forward_L"), 16 },
    { QT_TRANSLATE_NOOP("DMousePage", "Backward_L"), 8 },
    { QT_TRANSLATE_NOOP("DMousePage", "Right Click"), 2 },
    { QT_TRANSLATE_NOOP("DMousePage", "Center Click"), 4 },
    { QT_TRANSLATE_NOOP("DMousePage", "Forward_R"), 16 },
    { QT_TRANSLATE_NOOP("DMousePage", "Backward_R"), 8 },
};
} // namespace

DMousePage::DMousePage(const QString &hidName, QWidget *parent)
    : QWidget(parent)
    , m_hidName(hidName)
{
    setFixedSize(700, 210);
    auto *grid = new QGridLayout(this);
    for (int i = 0; i < ButtonCount; ++i) {
        auto *button = new QToolButton(this);
        button->setObjectName(QString("toolButton_MouseKey%1").arg(i));
        button->setMinimumWidth(120);
        grid->addWidget(button, i % 4, i < 4 ? 0 : 2);
        connect(button, &QToolButton::clicked, this, [this, i] { emit sigMouseButtonClicked(i); });
        m_buttons.append(button);
    }
    grid->setColumnStretch(1, 1);
    resetButtonCaptions();
}

int DMousePage::buttonKeyCode(int index)
{
    return index >= 0 && index < ButtonCount ? kButtons[index].keyCode : -1;
}

QString DMousePage::defaultCaption(int index)
{
    return index >= 0 && index < ButtonCount ? tr(kButtons[index].caption) : QString();
}

void DMousePage::loadMouseInfo(const QString &hidName)
{
    m_hidName = hidName;
    emit sigMouseInfoAlreadyLoad();
}

void DMousePage::resetButtonCaptions()
{
    for (int i = 0; i < ButtonCount; ++i) {
        m_buttons[i]->setText(defaultCaption(i));
        m_buttons[i]->setToolTip(defaultCaption(i));
    }
}

void DMousePage::updateButtonCaptions(int keyCode, CustomKeyInfo info)
{
    m_keyInfoMap.insert(keyCode, info);
}

void DMousePage::setButtonCaption(int keyCode, const QString &caption)
{
    for (int i = 0; i < ButtonCount; ++i) {
        if (kButtons[i].keyCode == keyCode)
            m_buttons[i]->setText(caption);
    }
}

void DMousePage::resetButtonCaption(int keyCode)
{
    for (int i = 0; i < ButtonCount; ++i) {
        if (kButtons[i].keyCode == keyCode)
            m_buttons[i]->setText(defaultCaption(i));
    }
}

QString DMousePage::buttonCaption(int index) const
{
    return index >= 0 && index < ButtonCount ? m_buttons[index]->text() : QString();
}
