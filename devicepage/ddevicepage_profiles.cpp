// Software profiles of the current device: the profile list, adding, deleting, switching,
// renaming, export, import and the reset of the current profile.
#include "ddevicepage.h"
#include "ui_ddevicepage.h"

#include "arrowwidget.h"
#include "colorwheeltool.h"
#include "custombutton.h"
#include "ddatamanager.h"
#include "ddevicekeyboardlink.h"
#include "dkeywithtextpage.h"
#include "dmouselightpage.h"
#include "dmousepage.h"
#include "dresetdefaultpage.h"
#include "exportquestion.h"
#include "hidcmdframe.h"
#include "keyboardbutcustom.h"
#include "keyboardpage.h"
#include "profilefile.h"
#include "profilelistitem.h"
#include "profileoperatemenutoolwidget.h"
#include "prompts.h"
#include "rowwindow.h"
#include "widgetstyles.h"
#include "xmlinterface.h"
#include "xmlsavebatch.h"
#include "xmltext.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QTextBoundaryFinder>
#include "debuglines.h"

namespace {

// Converts a path to the local file-name encoding for xmlInterface; the temporary's constData()
// lives only until the end of the calling expression.
QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

IndexNameList listProfiles(xmlInterface *xml, const QString &path)
{
    // Without a store the list is empty, so counts taken from it read 0.
    IndexNameList list;
    if (xml)
        xml->listProfileConfigs(encoded(path).constData(), list);
    return list;
}

// The pair of `list` whose index reads as `index`, or null.
const IndexNamePair *findProfile(const IndexNameList &list, int index)
{
    // Compares the stored index read as a number; the returned pointer points into list and is
    // only valid while list lives.
    for (const IndexNamePair &pair : list) {
        if (xmltext::readNumber(pair.index) == index)
            return &pair;
    }
    return nullptr;
}

} // namespace

QByteArray DDevicePage::buildResetReport(bool mouse)
{
    // Builds a fixed-size command frame whose first payload byte is 1; the copy takes
    // HidCmdFrame::Size bytes whatever the payload length.
    HidCmdFrame frame(Reset0x14Cmd);
    // The mouse's report carries the payload byte with a length of 0.
    frame.setPayloadLength(mouse ? 0 : 1);
    frame[HidCmdFrame::PayloadOffset] = 1;
    return QByteArray(reinterpret_cast<const char *>(frame.data()), HidCmdFrame::Size);
}

void DDevicePage::clearProfileList()
{
    // Emptying the entries and rebinding leaves the row window with nothing to show.
    m_profileEntries.clear();
    showProfileRows();
}

profileListItem *DDevicePage::makeProfileRow()
{
    // Rows are parented to the scroll contents and connected once when built; m_profileRows keeps
    // every row built so bindProfileRows can reuse it.
    auto *row = new profileListItem(ui->scrollAreaWidgetContents_2);
    connect(row, &profileListItem::sigExportProfileChildList, this,
        &DDevicePage::onExportProfileChildList);
    connect(row, &profileListItem::sigDeleteProfile, this, &DDevicePage::onDeleteProfile);
    connect(row, &profileListItem::sigProfileItemMouseClicked, this,
        &DDevicePage::onProfileItemMouseClicked);
    m_profileRows.append(row);
    return row;
}

void DDevicePage::applyProfileListTheme()
{
    // The icon buttons get the theme's panel colour, and the title is refitted because its colour
    // and font come from the theme.
    const ThemeColorInfo theme = DDataManager::getInstance()->getThemeColorInfo();
    const QString panel = WidgetStyles::rgbText(theme.DeviceCenterBgColor);
    WidgetStyles::setLegibleIconButton(ui->pushButton_Import,
        QStringLiteral(":/images/macro/downloadDef.png"),
        QStringLiteral(":/images/macro/downloadSel.png"), panel);
    WidgetStyles::setLegibleIconButton(ui->pushButton_Add,
        QStringLiteral(":/images/macro/addDef.png"), QStringLiteral(":/images/macro/addSel.png"),
        panel);
    fitProfileListTitle();
}

void DDevicePage::fitProfileListTitle()
{
    // The form's title size, no smaller than the panel's other texts.
    constexpr int kFullPoints = 12;
    constexpr int kSmallestPoints = 10;
    const ThemeColorInfo theme = DDataManager::getInstance()->getThemeColorInfo();
    QLabel *title = ui->label_MacroGroup;
    // The translated text is trimmed so outer spaces take no width.
    const QString text = tr("Profile Group ").trimmed();

    // The panel has a fixed width: the title has what the buttons and the spacing leave.
    QBoxLayout *row = ui->horizontalLayout_23;
    const QMargins margins = row->contentsMargins();
    // Example: a frame 260 wide with margins 5 and 5, buttons 30 and 30, three items spaced 6 and
    // no label margin leaves 260 - 10 - 60 - 12 = 178.
    const int room = ui->frame_22->maximumWidth() - margins.left() - margins.right()
        - ui->pushButton_Import->maximumWidth() - ui->pushButton_Add->maximumWidth()
        - (row->count() - 1) * row->spacing() - 2 * title->margin();

    // Style sheet for the title at a given point size, in the theme's checked-text colour and
    // font.
    const auto sheetAt = [&theme](int points) {
        return QStringLiteral("QLabel#label_MacroGroup{color: rgb(%1); font: bold %2pt \"%3\";}")
            .arg(WidgetStyles::rgbText(theme.TextCheckedColor))
            .arg(points)
            .arg(theme.TextFont);
    };
    // Measured in the font the sheet gives the label, as it paints.
    if (title->styleSheet() != sheetAt(kFullPoints))
        title->setStyleSheet(sheetAt(kFullPoints));
    // The sheet is set only when it differs, and polishing makes font() return the sheet's font
    // before measuring.
    title->ensurePolished();
    QFont font = title->font();
    auto widest = [&font](const QString &lines) {
        // Width of the widest line, measured with font as it stands when called.
        int width = 0;
        for (const QString &line : lines.split(QLatin1Char('\n')))
            width = qMax(width, QFontMetrics(font).horizontalAdvance(line));
        return width;
    };
    // The largest type the lines fit in (else the smallest), left set in `font`.
    auto largestFitting = [&](const QString &lines) {
        // Sizes 12 and 11 are tried in turn; the loop never tests 10, so 10 is returned whether or
        // not it fits. If 12 fits, 12; if only 11, 11.
        int points = kFullPoints;
        for (; points > kSmallestPoints; --points) {
            font.setPointSize(points);
            if (widest(lines) <= room)
                break;
        }
        font.setPointSize(points);
        return points;
    };
    // One line in the largest type it fits in; else two lines, broken at the space
    // nearest the middle, in the largest type both fit in.
    QString shown = text;
    int points = largestFitting(shown);
    // font now holds the size returned, so a width still over room means even the smallest size is
    // too wide for one line.
    if (widest(shown) > room) {
        // Where the language allows a line to end: after a space, or between most
        // characters of a Japanese or Chinese text.
        int split = -1;
        // Boundaries at 0 and at the end are skipped; toNextBoundary gives -1 when none is left,
        // which ends the loop.
        QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
        for (int at = lines.toNextBoundary(); at > 0 && at < text.size();
             at = lines.toNextBoundary()) {
            // The boundary nearest the middle wins, the earlier on a tie: for Profile Group, 13
            // characters, the break after the space at 8 gives Profile and Group.
            if (split < 0 || qAbs(at - text.size() / 2) < qAbs(split - text.size() / 2))
                split = at;
        }
        // Without an inner boundary the text stays on one line at the smallest size.
        if (split > 0) {
            shown = text.left(split).trimmed() + QLatin1Char('\n') + text.mid(split).trimmed();
            points = largestFitting(shown);
        }
    }
    if (title->styleSheet() != sheetAt(points))
        title->setStyleSheet(sheetAt(points));
    title->setText(shown);
    // Two lines take a taller header.
    const int lines = shown.count(QLatin1Char('\n')) + 1;
    // At least 35 pixels: two lines with a line spacing of 16 give 2 * 16 + 8 = 40.
    const int height = qMax(35, lines * QFontMetrics(font).lineSpacing() + 8);
    ui->frame_27->setFixedHeight(height);
}

void DDevicePage::showProfileRows()
{
    // Without a row window nothing is bound; otherwise bindProfileRows is handed over as the
    // callback.
    if (m_profileRowWindow)
        m_profileRowWindow->rebind([this] { bindProfileRows(); });
}

void DDevicePage::bindProfileRows()
{
    const int count = m_profileEntries.size();
    // span gives the first entry in view and how many are shown out of count.
    const RowWindow::Span span = m_profileRowWindow->span(count, this);
    // A row that keeps its profile keeps its open menu; the others are free for the
    // profiles that came into view.
    QHash<QString, profileListItem *> kept;
    QList<profileListItem *> free;
    for (profileListItem *row : qAsConst(m_profileRows)) {
        bool stays = false;
        // A row counts as kept only if it was bound last time and some entry in view still has its
        // index and name; a renamed profile gets its row rebound.
        if (m_profileItemList.contains(row)) {
            for (int at = span.first; at < span.first + span.shown && !stays; ++at)
                stays = m_profileEntries.at(at).index == row->profileIndex()
                    && m_profileEntries.at(at).name == row->profileName();
        }
        if (stays)
            kept.insert(row->profileIndex(), row);
        else
            free.append(row);
    }
    m_profileItemList.clear();
    QList<QWidget *> placed;
    for (int at = span.first; at < span.first + span.shown; ++at) {
        const ProfileEntry &entry = m_profileEntries.at(at);
        // take removes the row from kept, so a kept row is placed at most once.
        profileListItem *row = kept.take(entry.index);
        if (!row) {
            // Reused or new rows are bound to the entry; a new row is built only when no free one
            // is left.
            row = free.isEmpty() ? makeProfileRow() : free.takeFirst();
            // The menu it showed for another profile goes.
            row->onCloseMenuWidow();
            row->setItemInfo(entry.index, entry.name);
        }
        // Selection compares numbers: the entry's index text read against m_currentProfileIndex.
        row->setSelected(
            xmltext::readNumber(entry.index.toUtf8().constData()) == m_currentProfileIndex);
        m_profileItemList.append(row);
        placed.append(row);
    }
    // Rows left unused close any menu they still show.
    for (profileListItem *row : qAsConst(free))
        row->onCloseMenuWidow();
    m_profileRowWindow->place(placed, span, count);
}

void DDevicePage::loadProfileList(int selectIndex)
{
    // The last clicked profile is forgotten, so a click on the same row afterwards switches again.
    m_clickedProfileIndex.clear();
    // Rows take their colours when they are built: a new theme builds them again.
    const QString look = profileListItem::themeLook();
    // On a theme change the row window is emptied first, so no row is bound when all rows are
    // scheduled for deletion and m_profileRows is cleared.
    if (look != m_profileRowsLook) {
        m_profileEntries.clear();
        showProfileRows();
        for (profileListItem *row : qAsConst(m_profileRows))
            row->deleteLater();
        m_profileRows.clear();
        m_profileRowsLook = look;
    }
    const IndexNameList list = listProfiles(m_xml, m_profileFilePath);
    QVector<ProfileEntry> entries;
    entries.reserve(list.size());
    const QByteArray path = encoded(m_profileFilePath);
    for (const IndexNamePair &pair : list) {
        entries.append(
            ProfileEntry { QString::fromUtf8(pair.index), QString::fromUtf8(pair.name) });
        // The current profile's name and linked program are filled into the edit fields as the
        // list is read; m_xml is non-null here, since listProfiles returns nothing without it.
        if (xmltext::readNumber(pair.index) == m_currentProfileIndex) {
            ProfileInfo info;
            m_xml->readProfileInfo(path.constData(), pair.index, &info);
            ui->textEdit_profileName->setPlainText(QString::fromUtf8(info.name));
            ui->textEdit_profileLinkProgram->setPlainText(QString::fromUtf8(info.proFileAppName));
        }
    }
    m_profileEntries = std::move(entries);
    showProfileRows();
    if (m_profileEntries.isEmpty())
        return;
    // Opening the panel marks the current profile's assigned keys on the picture.
    if (!isMouse() && selectIndex == 0 && m_keyboardPage) {
        const QMap<int, keyboardButCustom *> buttons = m_keyboardPage->getKeyButtonMap();
        for (const QString &code : qAsConst(m_assignedKeyList)) {
            if (keyboardButCustom *button = buttons.value(code.toInt()))
                button->setMarked(true);
        }
    }
}

void DDevicePage::on_pushButton_Add_clicked()
{
    if (!m_xml || m_profileFilePath.isEmpty())
        return;
    const QByteArray path = encoded(m_profileFilePath);
    // A file that went missing starts again with the first profile a load would write.
    if (!QFile::exists(m_profileFilePath)) {
        createFirstProfile(m_currentHidInfo.kind);
        return;
    }
    const IndexNameList list = listProfiles(m_xml, m_profileFilePath);
    // ProfileFile::MaxProfiles bounds the count; at the limit nothing is added.
    if (list.size() >= ProfileFile::MaxProfiles) {
        showNotice(tr("The number of profile has reached the maximum"));
        return;
    }
    if (!list.isEmpty())
        qCDebug(velmarkDebug) << " key:" << list.last().index << " Value:" << list.last().name;
    // The new profile is named Profile followed by its index, e.g. Profile3 for index 3.
    const int index = ProfileFile::nextIndex(list);
    const QByteArray key = QByteArray::number(index);
    const QByteArray name = QStringLiteral("Profile%1").arg(index).toUtf8();
    // Keyboards are added with a last argument of 0 and get default lights; mice with 1 and get
    // default mouse data.
    if (!isMouse()) {
        m_xml->addProfileConfig(path.constData(), key.constData(), name.constData(), "", "", 0);
        addDefaultCustomLights(index);
        writeDefaultKeyboardLights(index);
    } else {
        m_xml->addProfileConfig(path.constData(), key.constData(), name.constData(), "", "", 1);
        writeDefaultMouseData(index);
    }
    // The list is reloaded before the light-synchronise status is written for the new profile.
    loadProfileList(2);
    if (DDataManager::getInstance()->isLightSynchronize())
        m_xml->writeLightSynchronizeStatus(path.constData(), key.constData(), 1);
    showSavedNotice(tr("Add profile successful"));
}

void DDevicePage::onDeleteProfile(QString strProfileIndex, QString strProfileName)
{
    Q_UNUSED(strProfileName)
    if (!m_xml)
        return;
    // Counts profiles in the file; with one left nothing is removed.
    if (listProfiles(m_xml, m_profileFilePath).size() <= 1) {
        showNotice(tr("Need keep at least one profile"));
        return;
    }
    m_xml->removeRootElement(
        encoded(m_profileFilePath).constData(), strProfileIndex.toUtf8().constData());
    // Only the matching entry leaves m_profileEntries, so the rows are rebound without reading the
    // file again.
    for (int at = 0; at < m_profileEntries.size(); ++at) {
        if (m_profileEntries.at(at).index == strProfileIndex) {
            m_profileEntries.remove(at);
            break;
        }
    }
    if (m_clickedProfileIndex == strProfileIndex)
        m_clickedProfileIndex.clear();
    showProfileRows();
    showSavedNotice(tr("Delete profile successful"));

    // Deleting the current profile switches to the first one left in the file; the clicked index
    // is cleared so that switch is not skipped as a repeat.
    if (strProfileIndex == m_currentProfileIndexText) {
        const IndexNameList list = listProfiles(m_xml, m_profileFilePath);
        if (list.isEmpty())
            return;
        m_clickedProfileIndex.clear();
        onProfileItemMouseClicked(
            QString::fromUtf8(list.first().index), QString::fromUtf8(list.first().name));
    }
}

void DDevicePage::onProfileItemMouseClicked(QString strProfileIndex, QString strProfileName)
{
    // An empty index, the profile already last clicked, or no store ends the call; a repeated
    // click does not apply the profile again.
    Q_UNUSED(strProfileName)
    if (strProfileIndex.isEmpty() || strProfileIndex == m_clickedProfileIndex || !m_xml)
        return;
    // The switch writes the profile file once, when it is done.
    XmlSaveBatch saves;

    const QByteArray path = encoded(m_profileFilePath);
    const QByteArray key = strProfileIndex.toUtf8();
    const int index = xmltext::readNumber(key.constData());
    ProfileInfo info;
    m_xml->readProfileInfo(path.constData(), key.constData(), &info);
    const QString name = QString::fromUtf8(info.name);
    ui->textEdit_profileName->setPlainText(name);
    ui->label_currentProfileName->setText(name);
    ui->textEdit_profileLinkProgram->setPlainText(QString::fromUtf8(info.proFileAppName));
    m_keyWithTextPage->clearText();

    // The keyboard path applies the profile and then resets key editing: no key selected, the
    // reset page chosen with the page value 10, and the Default tool shown.
    if (!isMouse()) {
        if (m_keyboardPage)
            m_keyboardPage->setProfileIndex(index);
        applyKeyboardProfile(index);
        ui->pushButton_Performance->setChecked(true);
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_Performance);
        if (m_keyboardPage)
            m_keyboardPage->clearSelectedKey();
        m_resetDefaultPage->setCurrentKey(-1, QStringLiteral("Default"));
        m_selectKeyDec = -1;
        m_selectKeyCharacter.clear();
        resetKeyFunctionButtons();
        m_selectPage = 10;
        ui->stackedWidget_Customize->setCurrentWidget(ui->page_Default);
        ui->toolButton_Default->setSelectedState(true);
    } else {
        applyMouseProfile(index);
        ui->pushButton_MouseDpiConfig->setChecked(true);
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_MouseDpiConfig);
    }

    // The current-profile members are set only after the profile was applied with the explicit
    // index.
    m_currentProfileIndexText = strProfileIndex;
    m_currentProfileName = name;
    m_clickedProfileIndex = strProfileIndex;
    m_currentProfileIndex = index;
    for (profileListItem *item : qAsConst(m_profileItemList))
        item->setSelected(item->profileIndex() == strProfileIndex);
    ui->label_currentProfileName->setText(name);

    m_xml->writeProfileIndex(path.constData(), index);
    if (m_deviceLink)
        m_deviceLink->setCurrentProfileIndex(index);

    if (!isMouse()) {
        colorInfoData keys;
        // Light item 0 fills the colour wheel if it reads; item 1, if it reads, then goes to the
        // wheel too and is sent as the side colour.
        if (m_xml->readLightItem(path.constData(), key.constData(), 0, m_keyboardLightType, &keys))
            m_colorWheelTool->setColorInfoData(keys);
        colorInfoData side;
        if (m_xml->readLightItem(path.constData(), key.constData(), 1, m_sideLightType, &side)) {
            m_colorWheelTool->setColorInfoData(side);
            onSendSetSideColorData();
        }
    } else if (m_mouseLightPage) {
        m_mouseLightPage->setProfileIndex(index);
        m_mouseLightPage->loadLinkStatus();
    }
    // The wheel's custom colours are cleared last, on both device kinds.
    m_colorWheelTool->clearCustomColors();
}

void DDevicePage::onCustomEventChangProfile(int changeProfileIndex)
{
    // A call that is not from a keyboard link gives a null requester and is handled as the page's
    // own device.
    auto *requester = qobject_cast<DDeviceKeyboardLink *>(sender());
    // Another connected device switches its own profile; the page shows the current one.
    if (requester && requester != m_deviceLink) {
        // Only that device's own store and link change, and only when its list has the index.
        xmlInterface *store = requester->getProfileStore();
        const QString path = requester->getProfilePath();
        if (store && findProfile(listProfiles(store, path), changeProfileIndex)) {
            store->writeProfileIndex(encoded(path).constData(), changeProfileIndex);
            requester->setCurrentProfileIndex(changeProfileIndex);
        }
        return;
    }
    if (!m_deviceLink || !m_xml)
        return;
    const IndexNameList list = listProfiles(m_xml, m_profileFilePath);
    // An index not in the list is ignored.
    const IndexNamePair *target = findProfile(list, changeProfileIndex);
    if (!target)
        return;
    const QString indexText = QString::fromUtf8(target->index);
    // The switch writes the profile file once, when it is done.
    XmlSaveBatch saves;

    // Unlike a click, this path leaves the key editing state, the shown tool page and the lights
    // as they were.
    m_xml->writeProfileIndex(encoded(m_profileFilePath).constData(), changeProfileIndex);
    m_deviceLink->setCurrentProfileIndex(changeProfileIndex);
    if (!isMouse())
        applyKeyboardProfile(changeProfileIndex);
    else
        applyMouseProfile(changeProfileIndex);

    // The page follows, so that a later rename, delete or reset acts on this profile.
    ProfileInfo info;
    m_xml->readProfileInfo(encoded(m_profileFilePath).constData(), target->index, &info);
    m_currentProfileIndex = changeProfileIndex;
    m_currentProfileIndexText = indexText;
    m_currentProfileName = QString::fromUtf8(info.name);
    ui->label_currentProfileName->setText(m_currentProfileName);
    ui->textEdit_profileName->setPlainText(m_currentProfileName);
    ui->textEdit_profileLinkProgram->setPlainText(QString::fromUtf8(info.proFileAppName));
    m_clickedProfileIndex = indexText;
    for (profileListItem *item : qAsConst(m_profileItemList))
        item->setSelected(item->profileIndex() == indexText);
}

void DDevicePage::on_pushButton_OK_clicked()
{
    // The name is checked before the store, so an empty name gets its notice even without one.
    const QString name = ui->textEdit_profileName->toPlainText();
    if (name.isEmpty()) {
        showNotice(tr("Profile name can't empty"));
        return;
    }
    if (!m_xml)
        return;
    const QString program = ui->textEdit_profileLinkProgram->toPlainText();
    const QByteArray path = encoded(m_profileFilePath);
    const QByteArray key = m_currentProfileIndexText.toUtf8();
    // The name is passed through ProfileFile::storedName before it is written.
    m_xml->writeProfileInfo(path.constData(), key.constData(), nullptr,
        ProfileFile::storedName(name).constData(), program.toUtf8().constData(), "");
    // Reloaded with 3, which marks no keys.
    loadProfileList(3);
    showSavedNotice(tr("Modify profile info successful"));
    // What the file holds now, which is what the list shows.
    ProfileInfo info;
    m_xml->readProfileInfo(path.constData(), key.constData(), &info);
    m_currentProfileName = QString::fromUtf8(info.name);
    ui->label_currentProfileName->setText(m_currentProfileName);
}

void DDevicePage::on_pushButton_Cancel_clicked()
{
    if (!m_xml)
        return;
    // Cancel restores both fields from the file for the current profile.
    ProfileInfo info;
    m_xml->readProfileInfo(encoded(m_profileFilePath).constData(),
        m_currentProfileIndexText.toUtf8().constData(), &info);
    ui->textEdit_profileName->setPlainText(QString::fromUtf8(info.name));
    ui->textEdit_profileLinkProgram->setPlainText(QString::fromUtf8(info.proFileAppName));
}

void DDevicePage::on_pushButton_selectAppPath_clicked()
{
    const QString file = Prompts::instance().openFileName(
        this, tr("Select exe"), Prompts::desktopPath(), tr("App(*.exe)"));
    // Only an existing file replaces the field's text; a cancelled dialog leaves it as it was.
    if (!file.isEmpty() && QFileInfo(file).isFile()) {
        ui->textEdit_profileLinkProgram->clear();
        ui->textEdit_profileLinkProgram->setPlainText(file);
    }
}

void DDevicePage::on_pushButton_MoreOperate_clicked()
{
    auto *menu = new proFileOperateMenuToolWidget;
    menu->setWindowOpacity(1.0);
    auto *popup = new ArrowWidget(0, this);
    popup->setSize(240, 220);
    popup->setArrowPos(113);
    popup->setContentWidget(menu);
    replacePopup(popup);
    QPushButton *button = ui->pushButton_MoreOperate;
    // The popup is centred under the button: a button at 500, 300 of size 40 by 30 maps its point
    // 20, 20 to 520, 320; less 120, 10 gives 400, 310, and 400 + 240 / 2 = 520.
    popup->move(
        button->mapToGlobal(QPoint(button->width() / 2, button->height() - 10)) - QPoint(120, 10));
    popup->show();
    popup->activateWindow();
}

void DDevicePage::onExportProfileChildList(QString strProfileIndex, QString strProfileName)
{
    const QString folder
        = Prompts::instance().existingDirectory(this, tr("Save directory"), m_desktopPath);
    if (folder.isEmpty()) {
        showNotice(tr("Please select save directory first"));
        return;
    }
    // An export file of profiles already there takes one more; any other file of that
    // name is replaced only when the user says so.
    ExportQuestion::Target target;
    // ProfileFile::isExportFile is the test that tells an export file of profiles from any other
    // file.
    if (!ExportQuestion::choose(this, ProfileFile::exportFilePath(folder, strProfileName),
            ProfileFile::isExportFile, &target)) {
        if (target.failure.problem != ExportFile::Problem::None)
            showNotice(ExportQuestion::failedText(tr("Export profile failed"), target.failure));
        return;
    }
    ExportFile::Failure failure;
    // Without a store the export counts as failed and its notice is built from the untouched
    // failure.
    const bool exported = m_xml
        && ProfileFile::exportProfile(
            *m_xml, m_profileFilePath, strProfileIndex, target.path, target.replace, &failure);
    showNotice(exported ? tr("Export profile successful")
                        : ExportQuestion::failedText(tr("Export profile failed"), failure));
}

void DDevicePage::on_pushButton_Import_clicked()
{
    const QString file = Prompts::instance().openFileName(
        this, tr("Open profile file"), m_desktopPath, tr("Profile files(*.xml)"));
    if (file.isEmpty()) {
        showNotice(tr("Please select import file first"));
        return;
    }
    // The limit is checked before importing; with no store the count is 0 and importProfile is
    // then skipped.
    if (listProfiles(m_xml, m_profileFilePath).size() >= ProfileFile::MaxProfiles) {
        showNotice(tr("The number of profile has reached the maximum"));
        return;
    }
    const bool imported = m_xml && ProfileFile::importProfile(*m_xml, m_profileFilePath, file);
    // The list is reloaded even when the import failed.
    loadProfileList(1);
    if (imported)
        showSavedNotice(tr("Import profile successful"));
    else
        showNotice(tr("Import profile failed"));
}

void DDevicePage::onResetoreCurrentProfile()
{
    const int answer = Prompts::instance().question(this, tr("Tip"),
        tr("Whether to reset the current profile?"), { tr("Yes"), tr("No") }, 0, -1);
    if (answer != 0 || !m_xml)
        return;
    // Both light types are set to 2 before the profile is emptied and its default lights written.
    m_keyboardLightType = 2;
    m_sideLightType = 2;
    qCDebug(velmarkDebug).noquote() << "--------------------------- Reset Profile ----------------------------";
    // Order: empty the stored keyboard profile, write default lights, apply it, call
    // onCurIndexChanged_Key with 0, show the performance page, then send the reset report.
    ProfileFile::replaceWithEmpty(*m_xml, m_profileFilePath, m_currentProfileIndex, false);
    writeDefaultKeyboardLights(m_currentProfileIndex);
    addDefaultCustomLights(m_currentProfileIndex);
    applyKeyboardProfile(m_currentProfileIndex);
    onCurIndexChanged_Key(0);
    ui->stackedWidget_Tool->setCurrentWidget(ui->page_Performance);
    // The success notice follows whatever the queue returned; only the debug log tells the two
    // apart.
    if (queueReport(buildResetReport(false)) < 0)
        qCDebug(velmarkDebug).noquote() << "---------- *** [Reset] Failed *** ----------";
    else
        qCDebug(velmarkDebug).noquote() << "---------- *** [Reset] Successful *** ---------- ";
    showSavedNotice(tr("Reset the current profile successful"));
}

void DDevicePage::onResetoreMouseCurrentProfile()
{
    const int answer = Prompts::instance().question(this, tr("Tip"),
        tr("Whether to reset the current profile?"), { tr("Yes"), tr("No") }, 0, -1);
    if (answer != 0 || !m_xml)
        return;
    // The mouse reset empties with true, writes default mouse data, reapplies it and resets the
    // button captions before sending the mouse reset report.
    ProfileFile::replaceWithEmpty(*m_xml, m_profileFilePath, m_currentProfileIndex, true);
    writeDefaultMouseData(m_currentProfileIndex);
    applyMouseProfile(m_currentProfileIndex);
    onCurIndexChanged_Key(0);
    if (m_mousePage)
        m_mousePage->resetButtonCaptions();
    if (queueReport(buildResetReport(true)) < 0)
        qCDebug(velmarkDebug).noquote() << "---------- *** [Reset] Failed *** ----------";
    else
        qCDebug(velmarkDebug).noquote() << "---------- *** [Reset] Successful *** ---------- ";
    showSavedNotice(tr("Reset the current profile successful"));
}
