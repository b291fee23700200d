/*
 * Shows a keyboard photo as the frame's border image and paints a backing made from it by
 * KeyLegend::backing beneath it, scaled to the frame and kept until the frame's size changes.
 * setKeyboardImage loads the photo and resets both images. paintEvent paints the neutral backing
 * except over visible custom-light key buttons of the widget given to setKeyPicture, where it
 * paints that backing tinted with each key's lit colour. setLegendBacking turns this painting on
 * or off.
 */
#include "keyboardimagepage.h"
#include "ui_keyboardimagepage.h"

#include "ddatamanager.h"
#include "keyboardbutcustom.h"
#include "keylegend.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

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
    // The name is inserted as given, so "K1" gives
    // <programDataDir>/images/hidImages/Keyboard_K1.png.
    return DDataManager::programDataDir() + QStringLiteral("/images/hidImages/Keyboard_") + hidName
        + QStringLiteral(".png");
}

void keyboardImagePage::setKeyboardImage(const QString &hidName)
{
    const QString path = imagePath(hidName);
    ui->frame->setStyleSheet(QStringLiteral("QFrame#frame{border-image: url(\"%1\");}").arg(path));
    const QImage photo(path);
    // A photo that fails to load leaves the backing null, which paintEvent takes as nothing to
    // paint; clearing the scaled copy makes the next paint scale the new backing.
    m_backing = photo.isNull() ? QImage() : KeyLegend::backing(photo);
    m_shownBacking = QImage();
    update();
}

void keyboardImagePage::setKeyPicture(QWidget *keys)
{
    m_keys = keys;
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

void keyboardImagePage::paintEvent(QPaintEvent *event)
{
    // Beneath the frame, whose border image (the photo) lies over it, stretched alike.
    if (!m_legendBacking || m_backing.isNull())
        return;
    const QRect frame = ui->frame->geometry();
    if (m_shownBacking.size() != frame.size())
        m_shownBacking
            = m_backing.scaled(frame.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Keys editing a custom light show their legends in that light (an unlit print where it
    // is black); the others the neutral backing.
    QList<QPair<QRect, QColor>> custom;
    QRegion customArea;
    if (m_keys && m_keys->isVisible()) {
        const auto keys
            = m_keys->findChildren<keyboardButCustom *>(QString(), Qt::FindDirectChildrenOnly);
        for (keyboardButCustom *key : keys) {
            if (!key->isVisible() || !key->isCustomLightMode())
                continue;
            // The buttons are children of m_keys, not of this page, so their corner is mapped
            // through global coordinates into this page's.
            const QRect area(mapFromGlobal(key->mapToGlobal(QPoint())), key->size());
            custom.append({ area, KeyLegend::lit(key->getLightColor()) });
            customArea += area;
        }
    }
    QPainter painter(this);
    // The neutral backing skips the custom keys' areas so their tinted pieces are not drawn over
    // it; the clip is then widened back to the damaged rect for those pieces.
    painter.setClipRegion(QRegion(event->rect()) - customArea);
    painter.drawImage(frame.topLeft(), m_shownBacking);
    painter.setClipRect(event->rect());
    for (const auto &key : qAsConst(custom)) {
        // Cut to the part of the key inside the scaled backing: a key at frame position (-5, 10)
        // of size 34x38 yields (0, 10) of size 29x38.
        const QRect inFrame = key.first.translated(-frame.topLeft()) & m_shownBacking.rect();
        if (inFrame.isEmpty() || !key.first.intersects(event->rect()))
            continue;
        QImage legend = m_shownBacking.copy(inFrame);
        QPainter tint(&legend);
        // SourceIn keeps each backing pixel's alpha and replaces its colour, so only the backing's
        // visible pixels take the key's lit colour.
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(legend.rect(), key.second);
        tint.end();
        painter.drawImage(inFrame.topLeft() + frame.topLeft(), legend);
    }
}
