// Names and icons of the key-function list and the three effect lists.
#include "ddevicepage.h"
#include "ui_ddevicepage.h"

#include "custombutton.h"

namespace {

// One selector button, given as a pointer to a member of the generated form, together with its
// untranslated caption and its resource icon path; the four tables below are read in array order.
struct SelectorEntry
{
    // This is a pointer to member rather than a button pointer, so the static tables need no page
    // instance; they are bound to a form only through ->* in resetButtons.
    CustomButton *Ui::DDevicePage::*button;
    // QT_TRANSLATE_NOOP in the DDevicePage context marks the literal for extraction but stores it
    // untranslated. resetButtons translates it each time through DDevicePage::tr, which is what
    // lets a language change take effect.
    const char *text;
    // A Qt resource path, turned into a QString with fromLatin1, so it must stay within Latin-1.
    const char *icon;
};

// Key-function list, by id.
const SelectorEntry kKeyFunctions[] = {
    { &Ui::DDevicePage::toolButton_Default, QT_TRANSLATE_NOOP("DDevicePage", "Default"),
        ":/images/device/defaultDef.png" },
    { &Ui::DDevicePage::toolButton_Macro, QT_TRANSLATE_NOOP("DDevicePage", "Macro"),
        ":/images/device/macroDef.png" },
    { &Ui::DDevicePage::toolButton_RemapKey, QT_TRANSLATE_NOOP("DDevicePage", "Remap key"),
        ":/images/device/RemapKeyDef.png" },
    { &Ui::DDevicePage::toolButton_Mouse, QT_TRANSLATE_NOOP("DDevicePage", "Mouse"),
        ":/images/device/mouseDef.png" },
    { &Ui::DDevicePage::toolButton_Text, QT_TRANSLATE_NOOP("DDevicePage", "Text"),
        ":/images/device/textDef.png" },
    { &Ui::DDevicePage::toolButton_Disable, QT_TRANSLATE_NOOP("DDevicePage", "Disable"),
        ":/images/device/disableDef.png" },
    { &Ui::DDevicePage::toolButton_Multimedia, QT_TRANSLATE_NOOP("DDevicePage", "Multimedia"),
        ":/images/device/multimediaDef.png" },
    { &Ui::DDevicePage::toolButton_CombinationKey,
        QT_TRANSLATE_NOOP("DDevicePage", "key combination"),
        ":/images/device/combinationKeyDef.png" },
    { &Ui::DDevicePage::toolButton_OpenApp, QT_TRANSLATE_NOOP("DDevicePage", "Launch application"),
        ":/images/device/openAppDef.png" },
    { &Ui::DDevicePage::toolButton_Shortcuts, QT_TRANSLATE_NOOP("DDevicePage", "Shortcuts"),
        ":/images/device/ShortcutsDef.png" },
    { &Ui::DDevicePage::toolButton_SwitchProfile,
        QT_TRANSLATE_NOOP("DDevicePage", "Switch profile"),
        ":/images/device/SwitchProfileDef.png" },
};

// Keyboard effect list (also the mouse Around zone), by id.
const SelectorEntry kKeyboardEffects[] = {
    { &Ui::DDevicePage::toolButton_Static, QT_TRANSLATE_NOOP("DDevicePage", "Static"),
        ":/images/deviceLed/StaticDef.png" },
    { &Ui::DDevicePage::toolButton_Neon, QT_TRANSLATE_NOOP("DDevicePage", "Neon"),
        ":/images/deviceLed/NeonDef.png" },
    { &Ui::DDevicePage::toolButton_Breath, QT_TRANSLATE_NOOP("DDevicePage", "Breath"),
        ":/images/deviceLed/BreathDef.png" },
    { &Ui::DDevicePage::toolButton_Wave, QT_TRANSLATE_NOOP("DDevicePage", "Wave"),
        ":/images/deviceLed/WaveDef.png" },
    { &Ui::DDevicePage::toolButton_Twinkle, QT_TRANSLATE_NOOP("DDevicePage", "Twinkle"),
        ":/images/deviceLed/TwinkleDef.png" },
    { &Ui::DDevicePage::toolButton_Snack, QT_TRANSLATE_NOOP("DDevicePage", "Snack"),
        ":/images/deviceLed/SnackDef.png" },
    { &Ui::DDevicePage::toolButton_Radar, QT_TRANSLATE_NOOP("DDevicePage", "Radar"),
        ":/images/deviceLed/RadarDef.png" },
    { &Ui::DDevicePage::toolButton_Aurora, QT_TRANSLATE_NOOP("DDevicePage", "Aurora"),
        ":/images/deviceLed/AuroraDef.png" },
    { &Ui::DDevicePage::toolButton_Ripple, QT_TRANSLATE_NOOP("DDevicePage", "Ripple"),
        ":/images/deviceLed/RippleDef.png" },
    { &Ui::DDevicePage::toolButton_SpeedRespond, QT_TRANSLATE_NOOP("DDevicePage", "Speed Respond"),
        ":/images/deviceLed/SpeedRespondDef.png" },
    { &Ui::DDevicePage::toolButton_Reactive, QT_TRANSLATE_NOOP("DDevicePage", "Reactive"),
        ":/images/deviceLed/ReactiveDef.png" },
    { &Ui::DDevicePage::toolButton_CustomLed, QT_TRANSLATE_NOOP("DDevicePage", "Custom"),
        ":/images/deviceLed/CustomLedDef.png" },
    { &Ui::DDevicePage::toolButton_Cross, QT_TRANSLATE_NOOP("DDevicePage", "Cross"),
        ":/images/deviceLed/CrossDef.png" },
    { &Ui::DDevicePage::toolButton_MouseDPI, QT_TRANSLATE_NOOP("DDevicePage", "DPI"),
        ":/images/deviceLed/DpiDef.png" },
    { &Ui::DDevicePage::toolButton_MusicalRhythm,
        QT_TRANSLATE_NOOP("DDevicePage", "Musical Rhythm"),
        ":/images/deviceLed/MusicalRhythmDef.png" },
    { &Ui::DDevicePage::toolButton_AutoRipple, QT_TRANSLATE_NOOP("DDevicePage", "Auto Ripple"),
        ":/images/deviceLed/AutoRippleDef.png" },
    { &Ui::DDevicePage::toolButton_Striation, QT_TRANSLATE_NOOP("DDevicePage", "Striation"),
        ":/images/deviceLed/StriationDef.png" },
    { &Ui::DDevicePage::toolButton_Fireworks, QT_TRANSLATE_NOOP("DDevicePage", "Fireworks"),
        ":/images/deviceLed/FireworksDef.png" },
};

// Side effect list, by id. Its Static, Neon, Breath and Wave entries reuse the captions and icons
// of the keyboard list under different buttons.
const SelectorEntry kSideEffects[] = {
    { &Ui::DDevicePage::toolButton_SideStatic, QT_TRANSLATE_NOOP("DDevicePage", "Static"),
        ":/images/deviceLed/StaticDef.png" },
    { &Ui::DDevicePage::toolButton_SideNeon, QT_TRANSLATE_NOOP("DDevicePage", "Neon"),
        ":/images/deviceLed/NeonDef.png" },
    { &Ui::DDevicePage::toolButton_SideBreath, QT_TRANSLATE_NOOP("DDevicePage", "Breath"),
        ":/images/deviceLed/BreathDef.png" },
    { &Ui::DDevicePage::toolButton_SideWave, QT_TRANSLATE_NOOP("DDevicePage", "Wave"),
        ":/images/deviceLed/WaveDef.png" },
    { &Ui::DDevicePage::toolButton_SideCollision, QT_TRANSLATE_NOOP("DDevicePage", "Collision"),
        ":/images/deviceLed/CollisionDef.png" },
};

// Scroll-and-logo effect list, by id, with four entries; its DPI entry shares the caption and icon
// of the keyboard list's DPI entry.
const SelectorEntry kScrollLogoEffects[] = {
    { &Ui::DDevicePage::toolButton_MouseScrollAndLogoStatic,
        QT_TRANSLATE_NOOP("DDevicePage", "Static"), ":/images/deviceLed/StaticDef.png" },
    { &Ui::DDevicePage::toolButton_MouseScrollAndLogoNeon, QT_TRANSLATE_NOOP("DDevicePage", "Neon"),
        ":/images/deviceLed/NeonDef.png" },
    { &Ui::DDevicePage::toolButton_MouseScrollAndLogoBreath,
        QT_TRANSLATE_NOOP("DDevicePage", "Breath"), ":/images/deviceLed/BreathDef.png" },
    { &Ui::DDevicePage::toolButton_MouseScrollAndLogoDPI, QT_TRANSLATE_NOOP("DDevicePage", "DPI"),
        ":/images/deviceLed/DpiDef.png" },
};

// Takes the table by reference to array, so N is deduced and the range-for covers exactly that
// table. For each entry it sets the icon and translated text, then clears the selected state.
// Every member pointer must address a button that ui already holds, because the result is
// dereferenced unchecked.
template<size_t N> void resetButtons(Ui::DDevicePage *ui, const SelectorEntry (&entries)[N])
{
    for (const SelectorEntry &entry : entries) {
        CustomButton *button = ui->*entry.button;
        button->setIconAndText(QString::fromLatin1(entry.icon), DDevicePage::tr(entry.text));
        // Every button of the list ends up unselected, so a caller that wants a selection shown
        // must mark it again afterwards, as retranslate does with markSelected.
        button->setSelectedState(false);
    }
}

} // namespace

// Restores the default captions and icons of all eleven key-function buttons and leaves none of
// them selected.
void DDevicePage::resetKeyFunctionButtons()
{
    resetButtons(ui, kKeyFunctions);
}

// Same for the eighteen keyboard effect buttons, including the mouse DPI button at id 13.
void DDevicePage::resetKeyboardEffectButtons()
{
    resetButtons(ui, kKeyboardEffects);
}

// Same for the five side effect buttons.
void DDevicePage::resetSideEffectButtons()
{
    resetButtons(ui, kSideEffects);
}

// Same for the four scroll-and-logo effect buttons.
void DDevicePage::resetScrollLogoEffectButtons()
{
    resetButtons(ui, kScrollLogoEffects);
}

// Rebuilds all four selector lists in the current language and resets the two tool tips. Every
// selector button is left unselected, which is why retranslate calls this before re-marking the
// stored selections.
void DDevicePage::updateSelectorTexts()
{
    resetKeyFunctionButtons();
    resetKeyboardEffectButtons();
    resetSideEffectButtons();
    resetScrollLogoEffectButtons();
    ui->pushButton_Import->setToolTip(tr("Import"));
    ui->pushButton_Add->setToolTip(tr("Add"));
}
