/*
 * Builds the mouse lighting view: a picture of the mouse carrying one marker widget per LED slot
 * of the model's layout file, plus a row of zone buttons for Around, Scroll and Logo and two link
 * buttons that tie Scroll or Logo to Around. Link states are read from and written to the profile
 * through the xmlInterface given by setProfileXmlInfo. They are keyed by the profile index as a
 * decimal string, so both setters must run before loadLinkStatus or a click. The zone handlers and
 * toggleLink share m_scrollLinked, m_logoLinked and m_currentZone, which decide which zone buttons
 * stay checked together.
 */
#include "dmouselightpage.h"
#include "ui_dmouselightpage.h"

#include "ddatamanager.h"
#include "mouselightbuttoncustom.h"
#include "mousestyles.h"
#include "widgetstyles.h"
#include "xmlinterface.h"

DMouseLightPage::DMouseLightPage(const QString &hidName, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DMouseLightPage)
    , m_hidName(hidName)
{
    ui->setupUi(this);
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(700, 280);
    // The picture is applied as the frame's border-image; with no path for the model the form's
    // own style stays.
    const QString picture = MouseLayoutFile::picturePath(hidName);
    if (!picture.isEmpty())
        ui->frame_Mouse->setStyleSheet(QStringLiteral("border-image: url(%1);").arg(picture));
    // The form's lines and check boxes have no part in the row.
    const QList<QWidget *> unused = { ui->line_Around, ui->line_Logo, ui->line_2, ui->line_1,
        ui->line_Scroll, ui->checkBox_ScrollLink, ui->checkBox_LogoLink };
    for (QWidget *widget : unused)
        widget->hide();
    setToolTips();
}

DMouseLightPage::~DMouseLightPage()
{
    delete ui;
}

void DMouseLightPage::setToolTips()
{
    ui->toolButton_AroundType->setToolTip(tr("Light Around"));
    ui->toolButton_ScrollType->setToolTip(tr("Scroll"));
    ui->toolButton_LogoType->setToolTip(tr("Logo"));
    ui->pushButton_LinkScroll->setToolTip(tr("Link Scroll to Around"));
    ui->pushButton_LinkLogo->setToolTip(tr("Link Logo to Around"));
}

void DMouseLightPage::loadMouseLightInfo(const QString &hidName)
{
    m_hidName = hidName;
    // The previous model's markers are deleted before the new layout is read, so a failed load
    // leaves the page with no markers rather than stale ones.
    qDeleteAll(m_markers);
    m_markers.clear();
    MouseLayoutInfo info;
    if (MouseLayoutFile::load(hidName, &info))
        parseMouseLightInfo(info);
}

void DMouseLightPage::parseMouseLightInfo(const MouseLayoutInfo &info)
{
    for (const MouseLedInfo &led : info.leds) {
        auto *marker = new mouseLightButtonCustom(this);
        marker->setLedSize(led.Width, led.Height);
        // Negative sizes from the file are clamped to zero for the geometry only; setLedSize above
        // still gets the raw values, and such a marker is hidden below.
        marker->setGeometry(led.PosX, led.PosY, qMax(0, led.Width), qMax(0, led.Height));
        marker->setLedPos(led.PosX, led.PosY);
        marker->setLedIndex(led.Index, led.validStatus);
        // A marker built while the light is off starts in the off look, as setLightSwitchedOff
        // gives existing ones.
        marker->setLightSwitchedOff(m_lightOff);
        // An empty slot stays in the list, so that positions keep their LED numbers, but is
        // never shown.
        marker->setVisible(led.validStatus == 1 && led.Width > 0 && led.Height > 0);
        m_markers.append(marker);
    }
}

QList<MouseLedMarker *> DMouseLightPage::getLightButtonList() const
{
    QList<MouseLedMarker *> list;
    // The markers stay children of this page and are deleted on the next loadMouseLightInfo, so
    // pointers in the returned list go stale then.
    for (mouseLightButtonCustom *marker : m_markers)
        list.append(marker);
    return list;
}

void DMouseLightPage::setProfileXmlInfo(const char *profileFilePath, xmlInterface *xml)
{
    const QByteArray path(profileFilePath ? profileFilePath : "");
    // A path longer than 255 bytes is dropped, not cut, and a null pointer gives an empty path;
    // either way readLink and writeLink then do nothing.
    m_profileFilePath = path.size() > 255 ? QByteArray() : path;
    m_xml = xml;
}

int DMouseLightPage::readLink(int light) const
{
    // Without an interface or a path every link reads as unlinked.
    if (!m_xml || m_profileFilePath.isEmpty())
        return 0;
    const QByteArray key = QByteArray::number(m_profileIndex);
    // Only a stored 1 counts as linked; any other status becomes 0.
    return m_xml->readLightLinkStatus(m_profileFilePath.constData(), key.constData(), light) == 1
        ? 1
        : 0;
}

void DMouseLightPage::writeLink(int light, int linked)
{
    if (!m_xml || m_profileFilePath.isEmpty())
        return;
    const QByteArray key = QByteArray::number(m_profileIndex);
    // Written under the same key readLink uses: profile index 3 is key "3".
    m_xml->writeLightLinkStatus(m_profileFilePath.constData(), key.constData(), light, linked);
}

void DMouseLightPage::loadLinkStatus()
{
    // Light 1 is Scroll and light 2 Logo, the same numbering as Link::light in toggleLink.
    m_scrollLinked = readLink(1);
    const bool scroll = m_scrollLinked == 1;
    ui->toolButton_AroundType->setChecked(scroll);
    ui->toolButton_ScrollType->setChecked(scroll);
    ui->pushButton_LinkScroll->setChecked(scroll);
    emit sigScrollLinkStatus(m_scrollLinked);

    m_logoLinked = readLink(2);
    const bool logo = m_logoLinked == 1;
    ui->toolButton_AroundType->setChecked(logo);
    ui->toolButton_LogoType->setChecked(logo);
    ui->pushButton_LinkLogo->setChecked(logo);
    emit sigLogoLinkStatus(m_logoLinked);

    // Around is left checked whatever the stored links are, with Scroll or Logo also checked only
    // when linked; the two signals go out Scroll first, then Logo.
    ui->toolButton_AroundType->setChecked(true);
}

void DMouseLightPage::setLightDisabled(int disabled)
{
    // Any value but 1 enables the zone row.
    ui->frame_4->setEnabled(disabled != 1);
}

void DMouseLightPage::setLightSwitchedOff(bool off)
{
    m_lightOff = off;
    // qAsConst keeps the loop from detaching the shared list.
    for (mouseLightButtonCustom *marker : qAsConst(m_markers))
        marker->setLightSwitchedOff(off);
}

void DMouseLightPage::retranslate()
{
    ui->retranslateUi(this);
    setToolTips();
}

void DMouseLightPage::applyTheme()
{
    const ThemeColorInfo theme = DDataManager::getInstance()->getThemeColorInfo();
    ui->frame_bg->setStyleSheet(MouseStyles::lightFrameSheet(theme));
    // The zone buttons and the links between them read on the frame at rest and checked;
    // solid strokes at their own size need little room, so the checked colour stays apart
    // from the resting one.
    const QString frame = WidgetStyles::rgbText(theme.DeviceMouseBgColor);
    // QString::arg fills the lowest placeholder first: zone.arg("Around") leaves
    // ":/images/MouseImg/mouse_Around%2.png", and the later arg("Def") gives
    // "mouse_AroundDef.png"; the link path has only %2, so it becomes "LinkDef.png" or
    // "LinkSel.png".
    const QString zone = QStringLiteral(":/images/MouseImg/mouse_%1%2.png");
    const QString link = QStringLiteral(":/images/publicIco/Link%2.png");
    const QList<QPair<QAbstractButton *, QString>> buttons
        = { { ui->toolButton_AroundType, zone.arg(QStringLiteral("Around")) },
              { ui->toolButton_ScrollType, zone.arg(QStringLiteral("Scroll")) },
              { ui->toolButton_LogoType, zone.arg(QStringLiteral("Logo")) },
              { ui->pushButton_LinkScroll, link }, { ui->pushButton_LinkLogo, link } };
    for (const auto &button : buttons)
        WidgetStyles::setLegibleIconButton(button.first, button.second.arg(QStringLiteral("Def")),
            button.second.arg(QStringLiteral("Sel")), frame, 1.1);
}

void DMouseLightPage::on_toolButton_AroundType_clicked()
{
    // Scroll and Logo follow Around only when linked to it, so linked zones show as one selection.
    ui->toolButton_AroundType->setChecked(true);
    ui->toolButton_ScrollType->setChecked(m_scrollLinked == 1);
    ui->toolButton_LogoType->setChecked(m_logoLinked == 1);
    m_currentZone = 0;
    emit sigSelectMouseLightType(0);
}

void DMouseLightPage::on_toolButton_ScrollType_clicked()
{
    ui->toolButton_ScrollType->setChecked(true);
    ui->toolButton_AroundType->setChecked(m_scrollLinked == 1);
    // Logo is checked with Scroll only when both are linked, since they are joined through Around.
    ui->toolButton_LogoType->setChecked(m_scrollLinked == 1 && m_logoLinked == 1);
    m_currentZone = 1;
    emit sigSelectMouseLightType(1);
}

void DMouseLightPage::on_toolButton_LogoType_clicked()
{
    ui->toolButton_LogoType->setChecked(true);
    ui->toolButton_AroundType->setChecked(m_logoLinked == 1);
    ui->toolButton_ScrollType->setChecked(m_scrollLinked == 1 && m_logoLinked == 1);
    m_currentZone = 2;
    emit sigSelectMouseLightType(2);
}

void DMouseLightPage::on_pushButton_LinkScroll_clicked()
{
    toggleLink({ 1, ui->pushButton_LinkScroll, ui->toolButton_ScrollType, ui->toolButton_LogoType,
        &m_scrollLinked, m_logoLinked, &DMouseLightPage::on_toolButton_LogoType_clicked,
        &DMouseLightPage::sigScrollLinkStatus });
}

void DMouseLightPage::on_pushButton_LinkLogo_clicked()
{
    toggleLink({ 2, ui->pushButton_LinkLogo, ui->toolButton_LogoType, ui->toolButton_ScrollType,
        &m_logoLinked, m_scrollLinked, &DMouseLightPage::on_toolButton_ScrollType_clicked,
        &DMouseLightPage::sigLogoLinkStatus });
}

void DMouseLightPage::toggleLink(const Link &link)
{
    const int linked = link.button->isChecked() ? 1 : 0;
    writeLink(link.light, linked);
    *link.linked = linked;
    // Calls the signal through its member pointer: sigScrollLinkStatus or sigLogoLinkStatus with
    // the new state.
    emit(this->*link.changed)(linked);
    // The other linkable zone is light 3 - light: Scroll is zone 1, Logo zone 2.
    const int otherZone = 3 - link.light;
    // When linking, if the other linkable zone is the current one its handler reruns so this zone
    // joins its checked set; otherwise the selection moves to Around with this zone checked beside
    // it.
    if (linked) {
        if (m_currentZone == otherZone) {
            (this->*link.otherHandler)();
        } else {
            ui->toolButton_AroundType->setChecked(true);
            link.zone->setChecked(true);
            on_toolButton_AroundType_clicked();
        }
        // Checked again after the zone handlers run, and a linked other zone keeps its button
        // checked as well.
        link.button->setChecked(true);
        if (link.otherLinked == 1)
            link.otherZoneButton->setChecked(true);
        return;
    }
    // When unlinking, this zone is unchecked; if the other zone is still linked, the current zone
    // stays as it was.
    link.zone->setChecked(false);
    link.button->setChecked(false);
    if (link.otherLinked == 1)
        return;
    // Otherwise the current zone falls to the other zone if its button is still checked, else back
    // to Around; this path emits no sigSelectMouseLightType.
    if (!link.otherZoneButton->isChecked()) {
        m_currentZone = 0;
        ui->toolButton_AroundType->setChecked(true);
    } else {
        m_currentZone = otherZone;
    }
}
