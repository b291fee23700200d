#pragma once

#include "keyassignpage.h"

#include <QMap>

namespace Ui {
class DMacroCmdPage;
}
class QIntValidator;

// How a bound macro plays: the `mode` of a macro binding.
enum MacroPlayMode : int {
    PlayOnce = 1, // once per key press
    PlayMultiple = 2, // repeatNum times per key press
    PlayOnOff = 3, // a press starts continuous playback, the next press stops it
    PlayWhilePressed = 4, // while the key is held
};

// Key-function editor binding a macro of the macro file to a key (function 1) with a play
// mode and, for PlayMultiple, a repeat count. The first binding of a macro in a config
// also copies the macro's events into that config's bindMacro, which playback and the
// onboard download read.
class DMacroCmdPage : public KeyAssignPage
{
    Q_OBJECT
public:
    explicit DMacroCmdPage(QWidget *parent = nullptr);
    ~DMacroCmdPage() override;
    static constexpr int OperateType = KeyFunctionType::Macro;
    static constexpr int MaxRepeat = 255;

    // Resets the page, re-lists the macros and shows the key's binding.
    void loadCustomKeyInfo() override;
    void setAutoApply(int autoApply) override;
    void retranslate() override;
    void applyTheme() override;

    // Refills the macro choice from the macro file.
    void loadMacroList();
    // Writes the binding; an unset macro (0) is bound as 1, a count other than mode 2's as 1.
    void saveCustomKeyInfo(int repeatCount, int mode, int macroIndex);
    // Replaces the config's copy of the macro by its current events, named "Macro<n>".
    void copyMacroToProfile(int macroIndex);

    int selectedMacroIndex() const { return m_selectedMacroIndex; }
    int repeatCount() const { return m_repeatCount; }
    int playMode() const { return m_playMode; }

public slots:
    void on_radioButton_playOne_clicked();
    void on_radioButton_playMany_clicked();
    void on_radioButton_playKeyPressRelStop_clicked();
    void on_radioButton_playWhellKeyPress_clicked();
    void on_lineEdit_playMany_textChanged(const QString &text);
    void on_comboBox_Macro_currentIndexChanged(const QString &text);
    void on_pushButton_OK_clicked();
    void on_pushButton_Cancel_clicked();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void setTooltips();
    // Breaks the play-mode texts into lines that fit the panel; the tooltips keep them whole.
    void fitRadioTexts();
    void choosePlayMode(int mode, bool countShown);
    void applyIfAuto();

    Ui::DMacroCmdPage *ui = nullptr;
    QIntValidator *m_countValidator = nullptr;
    int m_selectedMacroIndex = 0;
    int m_repeatCount = 1;
    int m_playMode = PlayOnce;
    QMap<int, QString> m_macroList;
    QStringList m_radioTexts;
};
