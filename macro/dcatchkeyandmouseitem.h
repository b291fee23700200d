#pragma once

#include <QString>
#include <QWidget>

namespace Ui {
class DCatchKeyAndMouseItem;
}

// One event of the macro page's event list: the delay before it, the type and down/up
// icons and the key name or mouse button. A press on the row selects the event; the
// delete button, shown while the mouse is over the row, deletes it.
class DCatchKeyAndMouseItem : public QWidget
{
    Q_OBJECT
    // Read by the screen checks, which measure a selected row against its neighbours.
    Q_PROPERTY(bool selected READ isSelectedLook)
public:
    explicit DCatchKeyAndMouseItem(const QString &mark, QWidget *parent = nullptr);
    ~DCatchKeyAndMouseItem() override;

    void setMacroEvent(int delay, const QString &type, int keyCode, const QString &codeName,
        const QString &operateExplain);
    void setDelay(int ms);
    // The partner's look: highlighted background, normal text.
    void setPairHighlight(bool on);
    // The selected event's look: highlighted background and the checked text colour.
    void setSelectedLook(bool on);
    bool isSelectedLook() const { return m_selectedLook; }
    // Texts of the translated mouse button names again.
    void retranslate();

    QString getMark() const { return m_mark; }
    QString getDelay() const { return m_delay; }
    QString getType() const { return m_type; }
    QString getKeyCode() const { return m_keyCode; }
    QString getCodeName() const { return m_codeName; }
    QString getOperateExplain() const { return m_operateExplain; }
    // What the row shows as the event.
    QString explainText() const;
    QString delayText() const;

signals:
    void sigDeleteKeyAndMouseEvent();
    void sigKeyOrMouseEventClick(
        QString delay, QString type, QString keyCode, QString codeName, QString operateExplain);

public slots:
    void on_pushButton_Delete_clicked();

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void applyLook(bool highlighted, bool checkedText);
    // The delay column as wide as the longest delay in the current language and font.
    void fitDelayWidth();
    void showIcons();

    Ui::DCatchKeyAndMouseItem *ui;
    QString m_mark;
    QString m_delay;
    QString m_type;
    QString m_keyCode;
    QString m_codeName;
    QString m_operateExplain;
    QString m_borderColor;
    QString m_selectedColor;
    QString m_centerBgColor;
    QString m_background; // of the row now
    bool m_selectedLook = false;
    QString m_eventIcon = QStringLiteral(":/images/macro/keyboardSel.png");
    QString m_statusIcon = QStringLiteral(":/images/macro/keyUpDef.png");
    QString m_textColor;
    QString m_checkedTextColor;
    QString m_textFont;
};
