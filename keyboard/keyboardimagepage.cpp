#include "keyboardimagepage.h"
#include "ui_keyboardimagepage.h"

#include "ddatamanager.h"

keyboardImagePage::keyboardImagePage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::keyboardImagePage)
{
    ui->setupUi(this);
}

keyboardImagePage::~keyboardImagePage()
{
    delete ui;
}

QString keyboardImagePage::imagePath(const QString &hidName)
{
    return DDataManager::programDataDir() + QStringLiteral("/images/hidImages/Keyboard_") + hidName
        + QStringLiteral(".png");
}

void keyboardImagePage::setKeyboardImage(const QString &hidName)
{
    ui->frame->setStyleSheet(
        QStringLiteral("QFrame#frame{border-image: url(\"%1\");}").arg(imagePath(hidName)));
}

void keyboardImagePage::setKeyboardImage(const QString &hidName, int keyCount)
{
    Q_UNUSED(keyCount)
    setKeyboardImage(hidName);
}
