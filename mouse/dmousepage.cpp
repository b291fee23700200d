/*
 * Draws the mouse button page: a picture of the mouse with eight caption buttons placed beside it
 * from the model's layout file, each joined to its spot on the picture by a two-segment connector
 * with dots at its ends. The constructor creates all eight buttons in an exclusive QButtonGroup,
 * hidden except the fixed left button. loadMouseInfo reads the layout, shows the listed buttons
 * and places them; paintEvent draws only after that. Captions come from key records through
 * describeRecord, which dispatches on the record's operation type, and placeButtons re-places them
 * after every change of text, theme or size. Clicking a caption selects its layout entry, whose
 * connector is then drawn in the selection colour.
 */
#include "dmousepage.h"
#include "ui_dmousepage.h"

#include "ddatamanager.h"
#include "keyboardkeytool.h"
#include "keyfunctiontype.h"
#include "mousestyles.h"
#include "textroom.h"
#include "xmlinterface.h"

#include <QButtonGroup>
#include <QFile>
#include <QFontMetrics>
#include <QPainter>
#include <QPushButton>
#include <QRadialGradient>

namespace {

// Indexed by button position; QT_TRANSLATE_NOOP only marks the texts, and defaultCaption
// translates them at run time in the DMousePage context.
const char *const kDefaultCaptions[DMousePage::ButtonCount] = {
    QT_TRANSLATE_NOOP("DMousePage", "Left Click"),
    QT_TRANSLATE_NOOP("DMousePage", "Dpi Loop"),
    QT_TRANSLATE_NOOP("DMousePage", "Forward_L"),
    QT_TRANSLATE_NOOP("DMousePage", "Backward_L"),
    QT_TRANSLATE_NOOP("DMousePage", "Right Click"),
    QT_TRANSLATE_NOOP("DMousePage", "Center Click"),
    QT_TRANSLATE_NOOP("DMousePage", "Forward_R"),
    QT_TRANSLATE_NOOP("DMousePage", "Backward_R"),
};
// The device page keeps the records of positions 0..7 under these key codes.
const int kRecordKeyCodes[DMousePage::ButtonCount] = { 1, 32, 16, 8, 2, 4, 16, 8 };
// A record's caption goes to the first position with its key code: records under 16 and 8
// caption the left side buttons 2 and 3.
const int kCaptionKeyCodes[DMousePage::ButtonCount] = { 1, 32, 16, 8, 2, 4, 6, 7 };

// Where the two dots of a connector sit, relative to its first and third anchor.
struct DotOffsets
{
    // Pixel offsets added to the first and third anchor to give the top-left corner of each
    // DotSize square dot.
    int x1, y1, x3, y3;
};
// One row per button position, in the same order as kDefaultCaptions.
const DotOffsets kDots[DMousePage::ButtonCount] = {
    { 0, -1, -3, -2 },
    { -1, -1, -3, -2 },
    { 0, -3, -3, -2 },
    { 0, -4, -3, -2 },
    { -5, -1, 1, -2 },
    { -1, -2, 1, -2 },
    { 0, 0, 1, -2 },
    { 0, 0, 1, -2 },
};

// Reads a record's text field as a number through KeyFunctionText; used for the operation type,
// value and mode.
int recordNumber(const char *text)
{
    return KeyFunctionText::number(text);
}

} // namespace

DMousePage::DMousePage(const QString &hidName, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DMousePage)
    , m_hidName(hidName)
{
    ui->setupUi(this);
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(700, 210);
    m_picturePath = MouseLayoutFile::picturePath(hidName);

    QFont captionFont = font();
    captionFont.setPointSize(10);
    // Group ids equal positions, so idClicked hands onCurMouseIndexChanged the position of the
    // clicked caption.
    m_buttonGroup = new QButtonGroup(this);
    m_buttonGroup->setExclusive(true);
    for (int i = 0; i < ButtonCount; ++i) {
        auto *button = new QPushButton(defaultCaption(i), this);
        button->setFont(captionFont);
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedSize(m_captionWidth, m_captionHeight);
        // Position 0, the left click, stays disabled and is never checkable: it only labels the
        // button and cannot be selected.
        if (i == 0) {
            button->setObjectName(QStringLiteral("Pushbutton_leftMouse"));
            button->setEnabled(false);
            button->move(41, 15);
            // Button 0 takes the theme before the others exist.
            applyTheme();
        } else {
            button->setObjectName(QStringLiteral("pushButton_Mouse%1").arg(i));
            button->setCheckable(true);
            button->setToolTip(defaultCaption(i));
            button->hide();
            // Positions 6 and 7 are shown when the layout lists them but stay disabled.
            if (i >= 6)
                button->setEnabled(false);
        }
        m_buttons.append(button);
        m_buttonGroup->addButton(button, i);
    }
    connect(m_buttonGroup, &QButtonGroup::idClicked, this, &DMousePage::onCurMouseIndexChanged);
    applyTheme();
    // The captions keep the width of the model's layout: a long one ("Переключение DPI")
    // takes a smaller type.
    TextRoom::shrinkWhereNarrow(this);
}

DMousePage::~DMousePage()
{
    delete ui;
}

int DMousePage::buttonKeyCode(int index)
{
    // Position 6 gives 16, the same code as position 2.
    return index >= 0 && index < ButtonCount ? kRecordKeyCodes[index] : -1;
}

QString DMousePage::defaultCaption(int index)
{
    return index >= 0 && index < ButtonCount ? tr(kDefaultCaptions[index]) : QString();
}

QString DMousePage::shortenedCaption(const QString &text, const QFont &font)
{
    return keyboardKeyTool::elideText(text, font, CaptionTextWidth);
}

void DMousePage::setProfileFilePath(const QString &path)
{
    QByteArray bytes = QFile::encodeName(path);
    // Encoded with the platform's file name encoding; over 255 bytes the path is emptied, and
    // describeProfile then reads nothing.
    m_profileFilePath = bytes.size() > 255 ? QByteArray() : bytes;
}

void DMousePage::loadMouseInfo(const QString &hidName)
{
    m_hidName = hidName;
    m_picturePath = MouseLayoutFile::picturePath(hidName);
    m_loaded = false;
    MouseLayoutInfo info;
    if (!MouseLayoutFile::load(hidName, &info)) {
        m_buttonInfos.clear();
        m_buttonInfoMap.clear();
        return;
    }
    parseMouseInfo(info);
}

void DMousePage::parseMouseInfo(const MouseLayoutInfo &info)
{
    m_buttonInfos = info.buttons;
    m_buttonInfoMap.clear();
    // The layout's caption size replaces the 110 by 20 used at construction.
    m_captionWidth = info.showInfoTextWidth;
    m_captionHeight = info.showInfoTextHeight;
    m_supportEnableXY = info.supportEnableXY;
    for (const MouseButtonInfo &button : qAsConst(m_buttonInfos)) {
        // Entries with an index outside 0..7 still enter the map; paintEvent draws their lines but
        // no dots.
        m_buttonInfoMap.insert(button.Index, button);
        if (button.Index >= 0 && button.Index < ButtonCount)
            m_buttons[button.Index]->show();
    }
    m_loaded = true;
    // m_loaded must be set first, or placeButtons returns at once.
    placeButtons();
    update();
    emit sigMouseInfoAlreadyLoad();
}

int DMousePage::captionWidth() const
{
    // The layout file's width, or wider where a caption needs it (a longer translation):
    // the same for every caption, so that the texts of a side stay centred on one line.
    int width = qMax(0, m_captionWidth);
    for (const MouseButtonInfo &info : qAsConst(m_buttonInfos)) {
        if (info.Index < 0 || info.Index >= ButtonCount)
            continue;
        QPushButton *button = m_buttons[info.Index];
        // Measured in the font the caption is drawn in, the style sheet's.
        button->ensurePolished();
        // With a layout width of 110 and a caption advancing 120 px, the width becomes 120 + 2 * 4
        // = 128.
        width = qMax(width,
            QFontMetrics(button->font()).horizontalAdvance(button->text()) + 2 * CaptionPadding);
    }
    return width;
}

void DMousePage::placeButtons()
{
    if (!m_loaded)
        return;
    const int wanted = captionWidth();
    const int h = qMax(0, m_captionHeight);
    for (const MouseButtonInfo &info : qAsConst(m_buttonInfos)) {
        if (info.Index < 0 || info.Index >= ButtonCount)
            continue;
        // A wider caption grows away from its connector, as far as the page's edge.
        const bool left = info.Index < 4;
        // Left captions end 4 px before x3, right ones start 6 px after it. With PosX03 = 100 on
        // the left and wanted = 128, room is 96, w = max(110, min(128, 96)) = 110 and x = 100 -
        // 110 - 4 = -14: the layout width is a floor even past the edge.
        const int room = left ? info.PosX03 - 4 : width() - info.PosX03 - 6;
        const int w = qMax(qMax(0, m_captionWidth), qMin(wanted, room));
        // Vertically centred on the connector's end.
        const int y = info.PosY03 - h / 2;
        const int x = left ? info.PosX03 - w - 4 : info.PosX03 + 6;
        // The fixed size set at construction would clamp setGeometry, so the fixed size is changed
        // first.
        m_buttons[info.Index]->setFixedSize(w, h);
        m_buttons[info.Index]->setGeometry(x, y, w, h);
    }
}

void DMousePage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeButtons();
}

void DMousePage::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (!m_loaded)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(m_bgColor);
    // Fills the page with the theme background from a rectangle larger than the 700 by 210 page,
    // so its outline falls outside.
    painter.drawRect(-3, -3, 706, 216);

    const QRect contents = contentsRect();
    // Loaded from disk on every paint and drawn 100 by 180, centred in the contents rect; a
    // missing file leaves only the connectors.
    const QPixmap picture(m_picturePath);
    if (!picture.isNull())
        painter.drawPixmap(
            QRect(contents.width() / 2 - 50, contents.height() / 2 - 90, 100, 180), picture);

    for (const MouseButtonInfo &record : qAsConst(m_buttonInfos)) {
        // Later duplicates of an index replace earlier ones in the map, so every entry of an index
        // draws with the last anchors read for it.
        if (!m_buttonInfoMap.contains(record.Index))
            continue;
        const MouseButtonInfo anchors = m_buttonInfoMap.value(record.Index);
        const int x1 = anchors.PosX01, y1 = anchors.PosY01;
        const int x2 = anchors.PosX02, y2 = anchors.PosY02;
        const int x3 = anchors.PosX03, y3 = anchors.PosY03;
        // The left button keeps its own colours and is never drawn as chosen.
        const bool leftButton = anchors.Index == 0;
        const bool chosen = !leftButton && m_selected && anchors.Index == m_selectedInfo.Index;
        const QColor line = leftButton ? m_leftLineColor : chosen ? m_selectColor : m_lineColor;
        const QColor dot = leftButton ? m_leftDotColor : chosen ? m_selectColor : m_dotColor;
        painter.setPen(QPen(line, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawLine(x1, y1, x2, y2);
        painter.drawLine(x2, y2, x3, y3);
        // Dots need a kDots row, so only positions 0..7 get them.
        if (anchors.Index < 0 || anchors.Index >= ButtonCount)
            continue;
        const DotOffsets &d = kDots[anchors.Index];
        const QPoint first(x1 + d.x1, y1 + d.y1);
        painter.setBrush(dot);
        painter.drawEllipse(first.x(), first.y(), DotSize, DotSize);
        painter.drawEllipse(x3 + d.x3, y3 + d.y3, DotSize, DotSize);
        if (chosen) {
            // The glow sits 2 px into the first dot, half of DotSize, and fades from the selection
            // colour to transparent over a radius of 6.
            const QPointF centre = first + QPointF(2, 2);
            QRadialGradient glow(centre, 6, centre);
            glow.setColorAt(0, m_selectColor);
            glow.setColorAt(1, Qt::transparent);
            painter.setPen(Qt::NoPen);
            painter.setBrush(glow);
            painter.drawEllipse(centre, 6, 6);
        }
    }
}

QList<PaintedItem> DMousePage::paintedItems() const
{
    QList<PaintedItem> items;
    for (const QPushButton *button : m_buttons) {
        // The disabled left button counts, as it is visible from construction; buttons the layout
        // did not list are still hidden and are skipped.
        if (!button->isVisibleTo(this) || button->text().isEmpty())
            continue;
        PaintedItem caption;
        caption.text = button->text();
        caption.font = button->font();
        // The text's own width, centred in the button.
        const int width
            = qMin(QFontMetrics(caption.font).horizontalAdvance(caption.text), button->width());
        caption.rect = QRect(0, 0, width, button->height());
        caption.rect.moveCenter(button->geometry().center());
        items << caption;
    }
    return items;
}

void DMousePage::onCurMouseIndexChanged(int index)
{
    // Position 0 is outside the checkable set. The signal goes out for any index, but selection
    // and repaint follow only for indices the layout lists.
    if (index >= 1 && index < ButtonCount)
        m_buttons[index]->setChecked(true);
    emit sigMouseButtonClicked(index);
    if (m_buttonInfoMap.contains(index)) {
        m_selectedInfo = m_buttonInfoMap.value(index);
        m_selected = true;
        update();
    }
}

void DMousePage::applyTheme()
{
    const ThemeColorInfo theme = DDataManager::getInstance()->getThemeColorInfo();
    // The page sheet styles every caption button; button 0 then gets its own sheet on top.
    setStyleSheet(MouseStyles::captionButtonsSheet(theme));
    if (!m_buttons.isEmpty())
        m_buttons.first()->setStyleSheet(MouseStyles::leftButtonSheet(theme));
    ui->frame_MouseBg->setStyleSheet(MouseStyles::mouseFrameSheet(theme));
    m_bgColor = MouseStyles::color(theme.DeviceMouseBgColor, true);
    m_lineColor = MouseStyles::color(theme.DeviceMouseDrawLineColor);
    m_dotColor = MouseStyles::color(theme.DeviceMouseDrawEllipseColor);
    m_leftLineColor = MouseStyles::color(theme.DeviceMouseDrawLineLeftKeyColor);
    m_leftDotColor = MouseStyles::color(theme.DeviceMouseDrawEllipseLeftKeyColor);
    m_selectColor = MouseStyles::color(theme.TextCheckedColor);
    // The theme's font may need another width.
    placeButtons();
    update();
}

int DMousePage::positionOf(int keyCode) const
{
    for (int i = 0; i < ButtonCount; ++i) {
        // Position 6 and 7 have codes 6 and 7 here, so positionOf(16) is 2 and positionOf(8) is 3;
        // a code no position has gives -1.
        if (kCaptionKeyCodes[i] == keyCode)
            return i;
    }
    return -1;
}

QString DMousePage::buttonCaption(int index) const
{
    return index >= 0 && index < ButtonCount ? m_buttons[index]->text() : QString();
}

void DMousePage::setButtonCaption(int keyCode, const QString &caption)
{
    const int position = positionOf(keyCode);
    // An unknown key code changes no text but the buttons are still re-placed.
    if (position >= 0)
        m_buttons[position]->setText(caption);
    placeButtons();
}

void DMousePage::resetButtonCaptions()
{
    for (int i = 0; i < ButtonCount; ++i) {
        m_buttons[i]->setText(defaultCaption(i));
        // Button 0 gets no tool tip.
        if (i > 0)
            m_buttons[i]->setToolTip(defaultCaption(i));
    }
    placeButtons();
}

int DMousePage::resetButtonCaption(int keyCode)
{
    const int position = positionOf(keyCode);
    if (position >= 0)
        m_buttons[position]->setText(defaultCaption(position));
    placeButtons();
    return position;
}

void DMousePage::updateButtonCaptions(int keyCode, CustomKeyInfo info)
{
    // describeRecord runs, and stores the record, even when no button has the key code.
    const QString full = describeRecord(info);
    const int position = positionOf(keyCode);
    if (position < 0)
        return;
    QPushButton *button = m_buttons[position];
    // Measured in the font the caption is drawn in, the style sheet's.
    button->ensurePolished();
    button->setText(shortenedCaption(full, button->font()));
    // The tool tip keeps the full text, except on the fixed left button.
    if (position > 0)
        button->setToolTip(full);
    placeButtons();
}

QString DMousePage::describeRecord(const CustomKeyInfo &info)
{
    // Kept in a member because the describe helpers read the record from there.
    m_currentKeyInfo = info;
    // Operation types 0..9 map to the helpers in this order; any other number gives "Unknow".
    switch (recordNumber(info.operateType)) {
    case 0:
        return describeRemap();
    case 1:
        return describeMacro();
    case 2:
        return describeCombination();
    case 3:
        return describeMultimedia();
    case 4:
        return describeMouse();
    case 5:
        return describeDisable();
    case 6:
        return describeText();
    case 7:
        return describeProfile();
    case 8:
        return describeApp();
    case 9:
        return describeShortcut();
    default:
        return tr("Unknow");
    }
}

QString DMousePage::describeRemap() const
{
    const int usage = recordNumber(m_currentKeyInfo.Value);
    // The value is a key usage looked up in the map from setKeyNameMap; an unknown usage gives
    // "Unknow".
    return m_keyNameMap.contains(usage) ? m_keyNameMap.value(usage) : tr("Unknow");
}

QString DMousePage::describeMacro() const
{
    MacroEntry entry;
    if (m_xml) {
        // The macro file sits in the user config directory, not at the profile path; without an
        // interface the entry stays default-constructed.
        const QByteArray macroFile = QFile::encodeName(
            DDataManager::userConfigDirPath() + QStringLiteral("/quorexMacro.xml"));
        m_xml->readMacroEntry(macroFile.constData(), m_currentKeyInfo.Value, &entry);
    }
    return QString::fromUtf8(entry.name) + QLatin1Char(':')
        + KeyFunctionText::macroPlayMode(recordNumber(m_currentKeyInfo.mode));
}

QString DMousePage::describeCombination() const
{
    return KeyFunctionText::combination(QString::fromUtf8(m_currentKeyInfo.Value), m_keyNameMap);
}

QString DMousePage::describeMultimedia() const
{
    return KeyFunctionText::multimedia(recordNumber(m_currentKeyInfo.Value), tr("Unknow"));
}

QString DMousePage::describeMouse() const
{
    static const char *const mouse[] = { QT_TR_NOOP("Mouse Left"), QT_TR_NOOP("Mouse Center"),
        QT_TR_NOOP("Mouse Right"), QT_TR_NOOP("Scroll Up"), QT_TR_NOOP("Scroll Down"),
        QT_TR_NOOP("Forward"), QT_TR_NOOP("Backward"), QT_TR_NOOP("Sniper Key") };
    const int value = recordNumber(m_currentKeyInfo.Value);
    // Values 0..7 index the table, so 3 gives "Scroll Up"; anything else gives "Unknow".
    if (value < 0 || value >= int(sizeof mouse / sizeof *mouse))
        return tr("Unknow");
    return tr(mouse[value]);
}

QString DMousePage::describeDisable() const
{
    return tr("Disable");
}

QString DMousePage::describeText() const
{
    return QString::fromUtf8(m_currentKeyInfo.Value);
}

QString DMousePage::describeProfile() const
{
    ProfileInfo profile;
    // Without an interface or a path the ProfileInfo stays default-constructed.
    if (m_xml && !m_profileFilePath.isEmpty())
        m_xml->readProfileInfo(m_profileFilePath.constData(), m_currentKeyInfo.Value, &profile);
    return QString::fromUtf8(profile.name);
}

QString DMousePage::describeApp() const
{
    const QString path = QString::fromUtf8(m_currentKeyInfo.Value);
    // Keeps the part after the last slash, so "/usr/bin/app" gives "app"; with no slash
    // lastIndexOf is -1 and the whole text stays.
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString DMousePage::describeShortcut() const
{
    return KeyFunctionText::shortcut(recordNumber(m_currentKeyInfo.Value), tr("Unknow"));
}
