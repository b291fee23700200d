#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

namespace Ui {
class DMacroListItem;
}
#include "arrowwidget.h"
#include "themecolorinfo.h"
class xmlInterface;

// One macro of the macro page's list: its name, an operate menu (Export, Delete, Modify
// Name) and renaming in place, which it stores in the macro file itself.
class DMacroListItem : public QWidget
{
    Q_OBJECT
    // Read by the screen checks, which measure a selected row against its neighbours.
    Q_PROPERTY(bool selected READ isSelected)
public:
    explicit DMacroListItem(QWidget *parent = nullptr);
    ~DMacroListItem() override;

    void setMacroXmlInfo(const char *macroXmlPath, xmlInterface *xml);
    void setMacroInfo(const QString &index, const QString &name);
    void setSelected(bool selected);
    bool isSelected() const { return m_selectedLook == 1; }
    // Takes the colours of the theme now in use.
    void applyTheme();

    QString macroIndex() const { return m_macroIndex; }
    QString macroName() const { return m_macroName; }
    bool isRenaming() const;
    // The popup of the operate menu made last, or null.
    ArrowWidget *operateMenu() const { return m_operateMenu; }

    // Longest name the list keeps, in characters (the list record holds 63 bytes).
    static constexpr int MaxNameLength = 20;
    // Every row is this high: the list places rows by it.
    static constexpr int RowHeight = 45;

    // Ends a rename in progress without saving it.
    void cancelRename();

signals:
    void sigMacroItemMouseClicked(QString strMacroIndex, QString strMacroName);
    void sigModifyMacroItemNameIsEmpty();
    void sigModifyMacroItemNameSuccess();
    void sigExportMacroChildList(QString strMacroIndex, QString strMacroName);
    void sigDeleteMacro(QString strMacroIndex, QString strMacroName);

public slots:
    void on_pushButton_MacroOperate_clicked();
    void on_pushButton_Save_clicked();
    void on_pushButton_Cancel_clicked();
    void onCloseMenuWidow();
    void onMacroExport();
    void onMacroDelete();
    void onMacroModifyNanme();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    Ui::DMacroListItem *ui;
    char m_macroXmlPath[256] = {};
    xmlInterface *m_xmlInterface = nullptr;
    QString m_macroIndex = QStringLiteral("-1");
    QString m_macroName;
    QPointer<ArrowWidget> m_operateMenu;
    QString m_borderColor;
    QString m_selectedColor;
    QString m_hoverColor;
    QString m_listColor;
    QString m_markColor;
    ThemeColorInfo m_theme;
    // The look setSelected() last gave the row (-1: none yet).
    int m_selectedLook = -1;
};
