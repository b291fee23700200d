#pragma once

#include "themecolorinfo.h"

#include <QString>
#include <QWidget>

namespace Ui {
class DCustomLightListItem;
}

class xmlInterface;

// One row of the custom-light list (32 high, at most 400 wide): a scheme's name, the check box that puts the
// scheme in use, and renaming in place (double click). The row keeps the scheme's header,
// shows it and stores a new name in the profile; everything else it only reports, and the
// device page decides what follows (also the row's status and slot).
class DCustomLightListItem : public QWidget
{
    Q_OBJECT
    // Read by the screen checks, which measure a selected row against its neighbours.
    Q_PROPERTY(bool selected READ isSelected)
public:
    explicit DCustomLightListItem(QWidget *parent = nullptr);
    ~DCustomLightListItem() override;

    // The profile file (a path below 256 bytes) and the store renames go to.
    void setXmlInfo(const char *profilePath, xmlInterface *xml);
    // Ticks the check box when the status is "Using"; the label shows the name.
    void setItemInfo(const QString &profileIndex, const QString &schemeIndex, const QString &name,
        const QString &usingStatus, int usingFlagIndex);
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    // Ticks or clears the box without a signal.
    void setCheckBoxChecked(bool checked);
    bool isCheckBoxChecked() const;
    void setUsingStatus(const QString &status) { m_usingStatus = status; }
    void setUsingFlagIndex(int slot) { m_usingFlagIndex = slot; }

    QString getCustomLightIndex() const { return m_schemeIndex; }
    QString getCustomLightName() const { return m_name; }
    QString getUsingStatus() const { return m_usingStatus; }
    int getUsingFlagIndex() const { return m_usingFlagIndex; }
    bool isEditingName() const;

    void applyTheme();

    // Longest scheme name in UTF-8 bytes: the scheme header keeps 63 and a terminating zero.
    static constexpr int MaxNameBytes = 63;
    // The longest leading part of `name` within `maxBytes` UTF-8 bytes, not cut inside a
    // character.
    static QString limitedName(const QString &name, int maxBytes = MaxNameBytes);

    // Style sheets of the row from the theme; pure.
    // The selected row's bar: apart from the selected, hover and list colours.
    static QString markColor(const ThemeColorInfo &theme);
    static QString frameSheet(const ThemeColorInfo &theme, bool selected);
    static QString nameSheet(const ThemeColorInfo &theme, bool selected);
    static QString editSheet(const ThemeColorInfo &theme);

signals:
    void sigCustomLightItemMouseClicked(QString strCustomLightIndex, QString strCustomLightName);
    void sigCustomLightUsingStatus(bool isUsing);
    void sigModifyCustomLightItemNameIsEmpty();
    void sigModifyCustomLightItemNameSuccess();

private slots:
    void on_checkBox_clicked();
    void on_pushButton_Save_clicked();
    void on_pushButton_Cancel_clicked();
    void on_pushButton_CustomOperate_clicked();
    void onNameEdited(const QString &text);

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    Ui::DCustomLightListItem *ui;
    char m_profilePath[256] = {};
    xmlInterface *m_xml = nullptr;
    QString m_profileIndex = QStringLiteral("-1");
    QString m_schemeIndex = QStringLiteral("-1");
    QString m_name;
    QString m_usingStatus;
    int m_usingFlagIndex = -1;
    bool m_selected = false;
    ThemeColorInfo m_theme;
};
