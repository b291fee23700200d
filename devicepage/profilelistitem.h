#pragma once

#include "arrowwidget.h"
#include "themecolorinfo.h"

#include <QPointer>
#include <QString>
#include <QWidget>

namespace Ui {
class profileListItem;
}

// One 45 px high row of the software profile list: the profile's name and an operate
// button with the "Export" and "Delete" menu. The row changes nothing itself; it reports
// each action with the profile's index and name, and the device page does the work.
// Its colours come from the theme once, when it is built.
class profileListItem : public QWidget
{
    Q_OBJECT
    // Read by the screen checks, which measure a selected row against its neighbours.
    Q_PROPERTY(bool selected READ isSelected)
public:
    // The height of every row (the form's fixed height).
    static constexpr int RowHeight = 45;
    // The width of the bar that marks the selected row at its left edge.
    static constexpr int MarkWidth = 4;

    explicit profileListItem(QWidget *parent = nullptr);
    ~profileListItem() override;

    void setItemInfo(QString index, QString name);
    // The selected look keeps its background under the pointer; the normal look shows
    // the hover background.
    void setSelected(bool selected);

    QString profileIndex() const { return m_profileIndex; }
    QString profileName() const { return m_profileName; }
    bool isSelected() const { return m_selected; }
    // The pop-up of the last operate-button click (the row's only one), or null.
    ArrowWidget *menuPopup() const { return m_menuPopup; }

    // What the row takes from the current theme when it is built: rows built under another
    // theme are to be built again.
    static QString themeLook();

    // Style sheets of the row, from theme colour texts ("r,g,b"); pure functions.
    static QString labelSheet(const QString &textColor, const QString &font);
    static QString normalFrameSheet(const QString &borderColor, const QString &hoverColor);
    // The selected row's bar: apart from the selected, hover and list colours.
    static QString markColor(const ThemeColorInfo &theme);
    // `markColor`, when given, draws the selected row's bar.
    static QString selectedFrameSheet(const QString &borderColor, const QString &selectedColor,
        const QString &markColor = QString());

signals:
    void sigProfileItemMouseClicked(QString strProfileIndex, QString strProfileName);
    void sigExportProfileChildList(QString strProfileIndex, QString strProfileName);
    void sigDeleteProfile(QString strProfileIndex, QString strProfileName);

public slots:
    void onCloseMenuWidow();
    void onProfileExport();
    void onProfileDelete();
    void onProfileModifyNanme();

private slots:
    void on_pushButton_ProfileOperate_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void setOperateIcon();

    Ui::profileListItem *ui;
    QPointer<ArrowWidget> m_menuPopup;
    QString m_profileName;
    QString m_profileIndex = QStringLiteral("-1");
    QString m_borderColor;
    QString m_selectedBgColor;
    QString m_hoverBgColor;
    QString m_listBgColor;
    QString m_markColor;
    QString m_markedTextColor;
    QString m_textColor;
    QString m_font;
    bool m_selected = false;
};
