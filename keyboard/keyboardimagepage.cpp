#include "keyboardimagepage.h"
#include "ui_keyboardimagepage.h"

#include "ddatamanager.h"
#include "keylegend.h"

#include <QPainter>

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
    const QString path = imagePath(hidName);
    ui->frame->setStyleSheet(QStringLiteral("QFrame#frame{border-image: url(\"%1\");}").arg(path));
    const QImage photo(path);
    m_backing = photo.isNull() ? QImage() : KeyLegend::backing(photo);
    update();
}

void keyboardImagePage::setKeyboardImage(const QString &hidName, int keyCount)
{
    Q_UNUSED(keyCount)
    setKeyboardImage(hidName);
}

void keyboardImagePage::setLegendBacking(bool on)
{
    if (on == m_legendBacking)
        return;
    m_legendBacking = on;
    update();
}

void keyboardImagePage::paintEvent(QPaintEvent *)
{
    // Beneath the frame, whose border image (the photo) lies over it, stretched alike.
    if (!m_legendBacking || m_backing.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(ui->frame->geometry(), m_backing);
}
