/*
 * One widget serves both onboard pop-up menus: setMode shows either the frame of configuration
 * items or the frame of layout items, and hides the items a mode lacks. This widget's event filter
 * watches each item label and turns a mouse release on it into the close signal followed by that
 * item's signal. Colours come from the current theme once, at construction.
 */
#include "onboardprofilemenutoolwidget.h"
#include "ui_onboardprofilemenutoolwidget.h"

#include "ddatamanager.h"
#include "onboardstyles.h"

#include <QEvent>

onboardProfileMenuToolWidget::onboardProfileMenuToolWidget(int kind, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::onboardProfileMenuToolWidget)
{
    Q_UNUSED(kind)
    ui->setupUi(this);
    // Without the filter, releases on the labels would never reach eventFilter and no item signal
    // would be emitted.
    for (QLabel *label : allItems())
        label->installEventFilter(this);
    applyTheme();
}

onboardProfileMenuToolWidget::~onboardProfileMenuToolWidget()
{
    delete ui;
}

QList<QLabel *> onboardProfileMenuToolWidget::allItems() const
{
    return { ui->label_CreateNew, ui->label_Export, ui->label_Import, ui->label_Delete,
        ui->label_Restore, ui->label_ModifyNanme, ui->label_QWERTY, ui->label_Mac, ui->label_Dvorak,
        ui->label_CleanLayer };
}

QLabel *onboardProfileMenuToolWidget::item(const char *objectName) const
{
    return findChild<QLabel *>(QLatin1String(objectName));
}

QList<QLabel *> onboardProfileMenuToolWidget::shownItems() const
{
    QList<QLabel *> shown;
    for (QLabel *label : allItems()) {
        // isHidden reads the explicit hidden flag of the label and of its frame, so the answer
        // holds before the menu itself has been shown, when isVisible would be false for every
        // item.
        if (!label->isHidden() && !label->parentWidget()->isHidden())
            shown << label;
    }
    return shown;
}

void onboardProfileMenuToolWidget::setMode(int mode)
{
    // Every item is shown again first, so one hidden by an earlier mode (Restore, Mac, Dvorak)
    // comes back. An unknown mode does only this and leaves both frames as they were.
    for (QLabel *label : allItems())
        label->show();
    switch (mode) {
    case LayoutMenu:
        ui->frame_Normal->hide();
        ui->frame_Fast->show();
        break;
    case ConfigurationMenu:
        ui->frame_Normal->show();
        ui->frame_Fast->hide();
        ui->label_Restore->hide();
        break;
    case ReducedLayoutMenu:
        ui->frame_Normal->hide();
        ui->frame_Fast->show();
        ui->label_Mac->hide();
        ui->label_Dvorak->hide();
        break;
    default:
        break;
    }
}

void onboardProfileMenuToolWidget::applyTheme()
{
    const ThemeColorInfo theme = DDataManager::getInstance()->getThemeColorInfo();
    const auto rgb = [](const QString &c) { return QStringLiteral("rgb(%1)").arg(c); };
    // Theme colours are "r,g,b" triplets wrapped in rgb(). The text colour is swapped for
    // near-black or near-white when the theme's own text colour has too little contrast on the
    // menu background.
    const QString style
        = QStringLiteral(
            "QLabel{color:%1;font: bold 11pt \"%2\";background-color:%3;}"
            "QLabel:hover{background-color:%4;}QLabel:pressed{background-color:%5;}"
            "QFrame#frame_Normal,QFrame#frame_Fast{border:none;background:transparent;}")
              .arg(rgb(OnboardStyles::readable(
                       theme.DeviceLeftAreaItemTextDefaultColor, theme.DeviceCenterBgColor)),
                  theme.TextFont, rgb(theme.DeviceCenterBgColor),
                  rgb(theme.DeviceLeftAreaItemHoverColor),
                  rgb(theme.DeviceLeftAreaItemSelectedColor));
    setStyleSheet(style);
}

bool onboardProfileMenuToolWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        using Signal = void (onboardProfileMenuToolWidget::*)();
        const QList<QPair<QLabel *, Signal>> items {
            { ui->label_CreateNew, &onboardProfileMenuToolWidget::sigProfileCreateNew },
            { ui->label_Export, &onboardProfileMenuToolWidget::sigProfileExport },
            { ui->label_Import, &onboardProfileMenuToolWidget::sigProfileImport },
            { ui->label_Delete, &onboardProfileMenuToolWidget::sigProfileDelete },
            { ui->label_Restore, &onboardProfileMenuToolWidget::sigProfileRestore },
            { ui->label_ModifyNanme, &onboardProfileMenuToolWidget::sigProfileModifyName },
            { ui->label_QWERTY, &onboardProfileMenuToolWidget::sigConfigQWERTY },
            { ui->label_Mac, &onboardProfileMenuToolWidget::sigConfigMac },
            { ui->label_Dvorak, &onboardProfileMenuToolWidget::sigConfigDvorak },
            { ui->label_CleanLayer, &onboardProfileMenuToolWidget::sigConfigCleanLayer },
        };
        for (const auto &entry : items) {
            if (watched == entry.first) {
                emit sigCloseMenuWidow();
                // The close signal comes first, then the item's signal through its member pointer.
                // break stops at the one matching label.
                emit(this->*entry.second)();
                break;
            }
        }
    }
    // The base filter does not consume the event, so the label still receives its release.
    return QWidget::eventFilter(watched, event);
}
