<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>ColorWheelTool</name>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Směr</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Full color</source>
        <translation>Plná barva</translation>
    </message>
    <message>
        <source>Top Color</source>
        <translation>Hlavní barva</translation>
    </message>
    <message>
        <source>Bottom Color</source>
        <translation>Barva pozadí</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Jas</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tmavé</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>Světlé</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Rychlost</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Pomalu</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rychle</translation>
    </message>
</context>
<context>
    <name>DAppllication</name>
    <message>
        <source>Exe Crash</source>
        <translation>Pád programu</translation>
    </message>
    <message>
        <source>I&apos;m very sorroy for this crash !</source>
        <translation>Za tento pád se velmi omlouváme!</translation>
    </message>
</context>
<context>
    <name>DCatchKeyAndMouseItem</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>99999 MS</source>
        <translation>99999 ms</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Levé tlačítko</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Prostřední tlačítko</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Pravé tlačítko</translation>
    </message>
</context>
<context>
    <name>DChangProfilePage</name>
    <message>
        <source>Assign proFile</source>
        <translation>Přiřadit profil</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>DChangeKeyPage</name>
    <message>
        <source>Remap Key</source>
        <translation>Přemapovat klávesu</translation>
    </message>
    <message>
        <source>Remap with key ？</source>
        <translation>Přemapovat na klávesu ？</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>DCustomEventListItem</name>
    <message>
        <source>Macro:</source>
        <translation>Makro:</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profil: </translation>
    </message>
</context>
<context>
    <name>DCustomEventListPage</name>
    <message>
        <source>No custom features added</source>
        <translation>Nejsou přiřazeny žádné funkce</translation>
    </message>
</context>
<context>
    <name>DDataManager</name>
    <message>
        <source>The settings file %1 is not a file that can be read or written: the default settings are used, and changes to them are not saved</source>
        <translation>Soubor nastavení %1 není soubor, který lze číst nebo zapisovat: použije se výchozí nastavení a změny se neuloží</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written: changes to the settings are not saved</source>
        <translation>Soubor nastavení %1 nelze zapsat: změny nastavení se neuloží</translation>
    </message>
    <message>
        <source>The change is not saved: the settings file %1 cannot be written</source>
        <translation>Změna nebyla uložena: soubor nastavení %1 nelze zapsat</translation>
    </message>
    <message>
        <source>The settings file %1 is no longer a file the program can write: changes to the settings are not saved</source>
        <translation>Soubor nastavení %1 už není souborem, který program může zapsat: změny nastavení se neuloží</translation>
    </message>
    <message>
        <source>The settings file %1 could not be written; the program keeps its settings and writes them with the next save</source>
        <translation type="vanished">Soubor nastavení %1 se nepodařilo zapsat; program si nastavení ponechá a zapíše je při příštím uložení</translation>
    </message>
    <message>
        <source>The settings file %1 was left as it is: it could not be copied aside and written anew, and changes to the settings are not saved until it can be</source>
        <translation>Soubor nastavení %1 byl ponechán, jak byl: nepodařilo se jej zkopírovat stranou a zapsat znovu, a změny nastavení se neuloží, dokud to nepůjde</translation>
    </message>
</context>
<context>
    <name>DDevicePage</name>
    <message>
        <source>Play once</source>
        <translation>Přehrát jednou</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>Přehrát vícekrát</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>Nepřetržitě zap./vyp.</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>Přehrávat při stisku klávesy</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Levé tlačítko</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Prostřední tlačítko</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Pravé tlačítko</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>Kolečko nahoru</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Kolečko dolů</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vpřed</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Odstřelovací tlačítko</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Neznámé</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Zesílit</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Zeslabit</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Ztlumit</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Přehrát/Pozastavit</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Další skladba</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Předchozí skladba</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Přehrávač</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Kalkulačka</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Počítač</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Prohlížeč</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Please select one Key first!</source>
        <translation>Nejprve vyberte klávesu!</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Prázdné</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>Operace proběhla úspěšně</translation>
    </message>
    <message>
        <source>The macro is too long for the mouse</source>
        <translation>Makro je pro myš příliš dlouhé</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Profile 1</source>
        <translation>Profil 1</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>Vlastní klávesy</translation>
    </message>
    <message>
        <source>Light Setting</source>
        <translation>Podsvícení</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Klávesnice</translation>
    </message>
    <message>
        <source>Side Light</source>
        <translation>Boční světlo</translation>
    </message>
    <message>
        <source>Auto Ripple</source>
        <translation>Automatické vlnění</translation>
    </message>
    <message>
        <source>Striation</source>
        <translation>Pruhy</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Kříž</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation>Ohňostroj</translation>
    </message>
    <message>
        <source>Musical Rhythm</source>
        <translation>Hudební rytmus</translation>
    </message>
    <message>
        <source>Profile Group </source>
        <translation>Skupina profilů </translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Název profilu</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Název profilu</translation>
    </message>
    <message>
        <source>Link profile to program</source>
        <translation>Propojit profil s programem</translation>
    </message>
    <message>
        <source>App path：D:/Program Files/Notepad++/notepad++.exe</source>
        <translation type="vanished">Cesta k programu: /usr/bin/gedit</translation>
    </message>
    <message>
        <source>Select application</source>
        <translation>Vybrat aplikaci</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Keyboard Name</source>
        <translation>Název klávesnice</translation>
    </message>
    <message>
        <source>APP mode</source>
        <translation>Režim aplikace</translation>
    </message>
    <message>
        <source>Onboard Editor</source>
        <translation>Editor paměti</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>Výchozí vrstva</translation>
    </message>
    <message>
        <source>FN1 layer</source>
        <translation>Vrstva FN1</translation>
    </message>
    <message>
        <source>Set FN1</source>
        <translation>Nastavit FN1</translation>
    </message>
    <message>
        <source>Light Synchronize</source>
        <translation>Synchronizace světla</translation>
    </message>
    <message>
        <source>Log infomsg</source>
        <translation>Protokol</translation>
    </message>
    <message>
        <source>Restore factory settings</source>
        <translation>Tovární nastavení</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Nahrát</translation>
    </message>
    <message>
        <source>Lighting Effect</source>
        <translation>Světelný efekt</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Výkon</translation>
    </message>
    <message>
        <source>Custom List</source>
        <translation>Seznam přiřazení</translation>
    </message>
    <message>
        <source>DPI Config</source>
        <translation>Nastavení DPI</translation>
    </message>
    <message>
        <source>Soft Keyboard</source>
        <translation>Soft. klávesnice</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Zařízení není připojeno</translation>
    </message>
    <message>
        <source>Please open hid first!</source>
        <translation>Nejprve otevřete zařízení!</translation>
    </message>
    <message>
        <source>Currently in On-board mode, please exit first</source>
        <translation>Je aktivní režim paměti, nejprve jej ukončete</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Makro</translation>
    </message>
    <message>
        <source>Remap key</source>
        <translation>Přemapovat klávesu</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Myš</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Zakázat</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Multimédia</translation>
    </message>
    <message>
        <source>key combination</source>
        <translation>Kombinace kláves</translation>
    </message>
    <message>
        <source>Launch application</source>
        <translation>Spustit aplikaci</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Zkratky</translation>
    </message>
    <message>
        <source>Switch profile</source>
        <translation>Přepnout profil</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Statický</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Neon</translation>
    </message>
    <message>
        <source>Breath</source>
        <translation>Dýchání</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Vlna</translation>
    </message>
    <message>
        <source>Twinkle</source>
        <translation>Třpyt</translation>
    </message>
    <message>
        <source>Snack</source>
        <translation>Had</translation>
    </message>
    <message>
        <source>Radar</source>
        <translation>Radar</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Polární záře</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>Vlnky</translation>
    </message>
    <message>
        <source>Speed Respond</source>
        <translation>Rychlá odezva</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>Reaktivní</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Vlastní</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>Srážka</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importovat</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Set light effect successfully</source>
        <translation>Světelný efekt nastaven</translation>
    </message>
    <message>
        <source>Custom light name can&apos;t be empty</source>
        <translation>Název podsvícení nesmí být prázdný</translation>
    </message>
    <message>
        <source>Modify custom light name successful</source>
        <translation>Název podsvícení změněn</translation>
    </message>
    <message>
        <source>Alphabets</source>
        <translation>Písmena</translation>
    </message>
    <message>
        <source>WASD+Arrows</source>
        <translation>WASD+Šipky</translation>
    </message>
    <message>
        <source>Custom %1</source>
        <translation>Vlastní %1</translation>
    </message>
    <message>
        <source>The number of profile has reached the maximum</source>
        <translation>Byl dosažen maximální počet profilů</translation>
    </message>
    <message>
        <source>Add profile successful</source>
        <translation>Profil byl přidán</translation>
    </message>
    <message>
        <source>Need keep at least one profile</source>
        <translation>Musí zůstat alespoň jeden profil</translation>
    </message>
    <message>
        <source>Delete profile successful</source>
        <translation>Profil byl odstraněn</translation>
    </message>
    <message>
        <source>Profile name can&apos;t empty</source>
        <translation>Název profilu nesmí být prázdný</translation>
    </message>
    <message>
        <source>Modify profile info successful</source>
        <translation>Profil byl změněn</translation>
    </message>
    <message>
        <source>Select exe</source>
        <translation>Vybrat program</translation>
    </message>
    <message>
        <source>App(*.exe)</source>
        <translation>Program(*.exe)</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>Složka pro uložení</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>Nejprve vyberte složku pro uložení</translation>
    </message>
    <message>
        <source>Export profile successful</source>
        <translation>Profil byl exportován</translation>
    </message>
    <message>
        <source>Export profile failed</source>
        <translation>Export profilu se nezdařil</translation>
    </message>
    <message>
        <source>Open profile file</source>
        <translation>Otevřít soubor profilu</translation>
    </message>
    <message>
        <source>Profile files(*.xml)</source>
        <translation>Soubory profilů(*.xml)</translation>
    </message>
    <message>
        <source>Please select import file first</source>
        <translation>Nejprve vyberte soubor k importu</translation>
    </message>
    <message>
        <source>Import profile successful</source>
        <translation>Profil byl importován</translation>
    </message>
    <message>
        <source>Import profile failed</source>
        <translation>Import profilu se nezdařil</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>Whether to reset the current profile?</source>
        <translation>Obnovit aktuální profil?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Reset the current profile successful</source>
        <translation>Aktuální profil byl obnoven</translation>
    </message>
    <message>
        <source>App path：/usr/bin/gedit</source>
        <translation>Cesta k programu: /usr/bin/gedit</translation>
    </message>
    <message>
        <source>The device is not support On-board</source>
        <translation>Zařízení nepodporuje integrovanou paměť</translation>
    </message>
    <message>
        <source>Create new config successful</source>
        <translation>Nová konfigurace vytvořena</translation>
    </message>
    <message>
        <source>Need keep at least one config</source>
        <translation>Musí zůstat alespoň jedna konfigurace</translation>
    </message>
    <message>
        <source>Delete config successful</source>
        <translation>Konfigurace smazána</translation>
    </message>
    <message>
        <source>Restore config successful</source>
        <translation>Konfigurace obnovena</translation>
    </message>
    <message>
        <source>Config name can&apos;t be empty</source>
        <translation>Název konfigurace nesmí být prázdný</translation>
    </message>
    <message>
        <source>Config name is too long</source>
        <translation>Název konfigurace je příliš dlouhý</translation>
    </message>
    <message>
        <source>Config name already exists</source>
        <translation>Konfigurace s tímto názvem již existuje</translation>
    </message>
    <message>
        <source>Modify config name successful</source>
        <translation>Název konfigurace změněn</translation>
    </message>
    <message>
        <source>Fast config failed</source>
        <translation>Rychlé nastavení selhalo</translation>
    </message>
    <message>
        <source>Fast config successful</source>
        <translation>Rychlé nastavení provedeno</translation>
    </message>
    <message>
        <source>Do you want to keep the FN key setting?</source>
        <translation>Chcete zachovat nastavení klávesy FN?</translation>
    </message>
    <message>
        <source>Do you want to keep the FN1 key setting?</source>
        <translation>Chcete zachovat nastavení klávesy FN1?</translation>
    </message>
    <message>
        <source>Clean layer successful</source>
        <translation>Vrstva vyčištěna</translation>
    </message>
    <message>
        <source>Empty the key successful</source>
        <translation>Klávesa vyprázdněna</translation>
    </message>
    <message>
        <source>Set FN key successful</source>
        <translation>Klávesa FN nastavena</translation>
    </message>
    <message>
        <source>Set FN1 key successful</source>
        <translation>Klávesa FN1 nastavena</translation>
    </message>
    <message>
        <source>Whether to restore the factory settings?</source>
        <translation>Obnovit tovární nastavení?</translation>
    </message>
    <message>
        <source>Restore the factory settings failed</source>
        <translation>Obnovení továrního nastavení selhalo</translation>
    </message>
    <message>
        <source>Restore the factory settings successful</source>
        <translation>Tovární nastavení obnoveno</translation>
    </message>
    <message>
        <source>Onboard Download [Failed]</source>
        <translation>Nahrání do paměti [Selhalo]</translation>
    </message>
    <message>
        <source>No keyboard layout is loaded, nothing to download</source>
        <translation>Není načteno rozložení klávesnice, není co nahrát</translation>
    </message>
    <message>
        <source>At most 10 macro keys can be downloaded</source>
        <translation>Nahrát lze nejvýše 10 kláves s makrem</translation>
    </message>
    <message>
        <source>A macro of more than 62 steps cannot be downloaded</source>
        <translation>Makro s více než 62 kroky nelze nahrát</translation>
    </message>
    <message>
        <source>Write Start</source>
        <translation>Zápis zahájen</translation>
    </message>
    <message>
        <source>Download config successful</source>
        <translation>Konfigurace nahrána</translation>
    </message>
    <message>
        <source>Write Over</source>
        <translation>Zápis dokončen</translation>
    </message>
    <message>
        <source>Download config failed, Please try again</source>
        <translation>Nahrání konfigurace selhalo, zkuste to znovu</translation>
    </message>
    <message>
        <source>The change could not be saved</source>
        <translation>Změnu nebylo možné uložit</translation>
    </message>
    <message>
        <source>The profile file could not be read; it was kept as %1 and a new one was made</source>
        <translation>Soubor profilů nelze přečíst; byl uložen jako %1 a byl vytvořen nový</translation>
    </message>
    <message>
        <source>The profile file cannot be used; changes to it will not be saved</source>
        <translation>Soubor profilů nelze použít; jeho změny nebudou uloženy</translation>
    </message>
    <message>
        <source>The file %1 had extra bytes at its end; a copy was kept as %2</source>
        <translation>Soubor %1 měl na konci nadbytečné bajty; jeho kopie byla uložena jako %2</translation>
    </message>
    <message>
        <source>Close light successful</source>
        <translation>Podsvícení vypnuto</translation>
    </message>
    <message>
        <source>Open light successful</source>
        <translation>Podsvícení zapnuto</translation>
    </message>
    <message>
        <source>The profile file cannot be changed; changes to it will not be saved</source>
        <translation>Soubor profilů nelze změnit; jeho změny nebudou uloženy</translation>
    </message>
    <message>
        <source>The profile file could not be read; it was kept as %1, but no new one could be made: changes will not be saved</source>
        <translation>Soubor profilů nelze přečíst; byl uložen jako %1, ale nový se nepodařilo vytvořit: změny nebudou uloženy</translation>
    </message>
    <message>
        <source>The file %1 had characters that could not be read; they are shown as %2 and a copy was kept as %3</source>
        <translation>Soubor %1 obsahoval nečitelné znaky; zobrazují se jako %2 a jeho kopie byla uložena jako %3</translation>
    </message>
    <message>
        <source>The profile file named a profile it does not hold; profile %1 is used, and a copy of the file as it was is kept as %2</source>
        <translation>Soubor profilů uváděl profil, který neobsahuje; používá se profil %1 a kopie souboru v původní podobě byla uložena jako %2</translation>
    </message>
    <message>
        <source>The profile file %1 cannot be read or saved, as its folder cannot be opened or written; changes to it will not be saved</source>
        <translation>Soubor profilů %1 nelze přečíst ani uložit, protože jeho složku nelze otevřít ani do ní zapisovat; jeho změny nebudou uloženy</translation>
    </message>
</context>
<context>
    <name>DDpiConfigListItem</name>
    <message>
        <source>Sniper</source>
        <translation>Snajpr</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>X/Y:</source>
        <translation>X/Y:</translation>
    </message>
</context>
<context>
    <name>DFirwareInfoShow</name>
    <message>
        <source>Firmware Info</source>
        <translation>Informace o firmwaru</translation>
    </message>
</context>
<context>
    <name>DHomePage</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Zařízení není připojeno</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;font-family:&quot;%3&quot;;font-size:14pt; color:#ff6666;&quot;&gt;&lt;/span&gt;&lt;a href=&quot;Company|%1|&quot;&gt;&lt;span style=&quot;font-size:14pt; text-decoration:underline; color:rgb(%2);&quot;&gt;%1&lt;/span&gt;</source>
        <translation>&lt;span style=&quot;font-family:&quot;%3&quot;;font-size:14pt; color:#ff6666;&quot;&gt;&lt;/span&gt;&lt;a href=&quot;Company|%1|&quot;&gt;&lt;span style=&quot;font-size:14pt; text-decoration:underline; color:rgb(%2);&quot;&gt;%1&lt;/span&gt;</translation>
    </message>
</context>
<context>
    <name>DHotKeyPage</name>
    <message>
        <source>Shortcuts</source>
        <translation>Zkratky</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Zobrazit plochu</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Zavřít okno</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Zamknout počítač</translation>
    </message>
    <message>
        <source>Open my computer</source>
        <translation>Otevřít Počítač</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Stick</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Najít</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Vyjmout</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tisk</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nový</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>DKeyCombinationPage</name>
    <message>
        <source>key combination</source>
        <translation>Kombinace kláves</translation>
    </message>
    <message>
        <source>Enter key？</source>
        <translation>Stiskněte klávesy？</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>DKeyDisablePage</name>
    <message>
        <source>Disable Key</source>
        <translation>Vypnout klávesu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>DKeyWithAppPage</name>
    <message>
        <source>Select app</source>
        <translation>Vybrat aplikaci</translation>
    </message>
    <message>
        <source>Example: /usr/bin/gedit</source>
        <translation>Příklad: /usr/bin/gedit</translation>
    </message>
    <message>
        <source>Select application</source>
        <translation>Vybrat aplikaci</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Select exe</source>
        <translation>Vybrat program</translation>
    </message>
    <message>
        <source>Programs (*)</source>
        <translation>Programy (*)</translation>
    </message>
</context>
<context>
    <name>DKeyWithTextPage</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Enter text ...</source>
        <translation>Zadejte text ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>DLinkagePage</name>
    <message>
        <source>Linkage</source>
        <translation>Propojení</translation>
    </message>
</context>
<context>
    <name>DLoginWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Přihlásit se</translation>
    </message>
</context>
<context>
    <name>DMacroCmdPage</name>
    <message>
        <source>Play Type</source>
        <translation>Přehrávání</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Přehrát jednou</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>Přehrát vícekrát</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>Nepřetržitě zap./vyp.</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>Přehrávat při stisku klávesy</translation>
    </message>
    <message>
        <source>Assign Macro</source>
        <translation>Přiřadit makro</translation>
    </message>
    <message>
        <source>Play Number</source>
        <translation>Počet opakování</translation>
    </message>
    <message>
        <source>Play Number 1,2,3...</source>
        <translation>Opakování 1,2,3...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>DMacroListItem</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
</context>
<context>
    <name>DMacroPage</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Macro Group </source>
        <translation>Skupiny maker </translation>
    </message>
    <message>
        <source>Delay setting</source>
        <translation>Zpoždění</translation>
    </message>
    <message>
        <source>Recording delay</source>
        <translation>Nahrané</translation>
    </message>
    <message>
        <source>No delay</source>
        <translation>Žádné</translation>
    </message>
    <message>
        <source>Default delay</source>
        <translation>Pevné</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Nahrát</translation>
    </message>
    <message>
        <source>Macro record</source>
        <translation>Záznam makra</translation>
    </message>
    <message>
        <source>Record is empty</source>
        <translation>Záznam je prázdný</translation>
    </message>
    <message>
        <source>0 MS</source>
        <translation>0 ms</translation>
    </message>
    <message>
        <source>Insert Macro</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Pozice</translation>
    </message>
    <message>
        <source>Insert event after</source>
        <translation>Vložit za</translation>
    </message>
    <message>
        <source>Insert event before</source>
        <translation>Vložit před</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Událost</translation>
    </message>
    <message>
        <source>Keyboard Event</source>
        <translation>Klávesa</translation>
    </message>
    <message>
        <source>Mouse Event</source>
        <translation>Myš</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Zpoždění</translation>
    </message>
    <message>
        <source>Operate</source>
        <translation>Akce</translation>
    </message>
    <message>
        <source>Please enter a key</source>
        <translation>Stiskněte klávesu</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Levé tlačítko</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Prostřední tlačítko</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Pravé tlačítko</translation>
    </message>
    <message>
        <source>Please enter delay number</source>
        <translation>Zadejte zpoždění</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Vlastnosti</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Press Key</source>
        <translation>Klávesa</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Myš</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Změnit</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importovat</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymazat</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nahoru</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Dolů</translation>
    </message>
    <message>
        <source>Recording needs an X11 desktop: keys and clicks cannot be observed here</source>
        <translation>Nahrávání vyžaduje plochu X11: zde nejsou klávesy a kliknutí vidět</translation>
    </message>
    <message>
        <source>Start record macro</source>
        <translation>Nahrávání zahájeno</translation>
    </message>
    <message>
        <source>Stop record macro</source>
        <translation>Nahrávání zastaveno</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <source>Please select a specific location first</source>
        <translation>Nejprve vyberte pozici</translation>
    </message>
    <message>
        <source>The record of events has reached the limit</source>
        <translation>Bylo dosaženo limitu událostí</translation>
    </message>
    <message>
        <source>Insert successful</source>
        <translation>Vloženo</translation>
    </message>
    <message>
        <source>Modify successful</source>
        <translation>Změněno</translation>
    </message>
    <message>
        <source>Stop the recording first</source>
        <translation>Nejprve zastavte nahrávání</translation>
    </message>
    <message>
        <source>Open macro file</source>
        <translation>Otevřít soubor makra</translation>
    </message>
    <message>
        <source>Macro files(*.xml)</source>
        <translation>Soubory maker(*.xml)</translation>
    </message>
    <message>
        <source>Import macro failed</source>
        <translation>Makro se nepodařilo importovat</translation>
    </message>
    <message>
        <source>Import macro successful</source>
        <translation>Makro importováno</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>Složka pro uložení</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>Nejprve vyberte složku pro uložení</translation>
    </message>
    <message>
        <source>Export macro successful</source>
        <translation>Makro exportováno</translation>
    </message>
    <message>
        <source>Export macro failed</source>
        <translation>Makro se nepodařilo exportovat</translation>
    </message>
    <message>
        <source>Add macro successful</source>
        <translation>Makro přidáno</translation>
    </message>
    <message>
        <source>Delete macro successful</source>
        <translation>Makro smazáno</translation>
    </message>
    <message>
        <source>Please select a macro first</source>
        <translation>Nejprve vyberte makro</translation>
    </message>
    <message>
        <source>Clear record macro successful</source>
        <translation>Makro vymazáno</translation>
    </message>
    <message>
        <source>Macro name can&apos;t be empty</source>
        <translation>Název makra nesmí být prázdný</translation>
    </message>
    <message>
        <source>Modify macro name successful</source>
        <translation>Název makra změněn</translation>
    </message>
    <message>
        <source>The change could not be saved</source>
        <translation>Změnu nebylo možné uložit</translation>
    </message>
</context>
<context>
    <name>DMainWidget</name>
    <message>
        <source>The file %1 had extra bytes at its end; a copy was kept as %2</source>
        <translation>Soubor %1 měl na konci nadbytečné bajty; jeho kopie byla uložena jako %2</translation>
    </message>
    <message>
        <source>The macro file cannot be used; changes to it will not be saved</source>
        <translation>Soubor maker nelze použít; jeho změny nebudou uloženy</translation>
    </message>
    <message>
        <source>The macro file could not be read; it was kept as %1 and a new one was made</source>
        <translation>Soubor maker nelze přečíst; byl uložen jako %1 a byl vytvořen nový</translation>
    </message>
    <message>
        <source>HOME</source>
        <translation>DOMŮ</translation>
    </message>
    <message>
        <source>DEVICE</source>
        <translation>ZAŘÍZENÍ</translation>
    </message>
    <message>
        <source>MACRO</source>
        <translation>MAKRO</translation>
    </message>
    <message>
        <source>LINKAGE</source>
        <translation>PROPOJENÍ</translation>
    </message>
    <message>
        <source>Minimize(&amp;N)</source>
        <translation>Minimalizovat(&amp;N)</translation>
    </message>
    <message>
        <source>Maximize(&amp;X)</source>
        <translation>Maximalizovat(&amp;X)</translation>
    </message>
    <message>
        <source>Revert(&amp;R)</source>
        <translation>Obnovit(&amp;R)</translation>
    </message>
    <message>
        <source>Quit(&amp;Q)</source>
        <translation>Ukončit(&amp;Q)</translation>
    </message>
    <message>
        <source>The macro file could not be read; it was kept as %1, but no new one could be made: changes will not be saved</source>
        <translation>Soubor maker nelze přečíst; byl uložen jako %1, ale nový se nepodařilo vytvořit: změny nebudou uloženy</translation>
    </message>
    <message>
        <source>The settings file was damaged; it was kept as %1 and the settings that could be read were kept</source>
        <translation>Soubor nastavení byl poškozený; byl uložen jako %1 a nastavení, která šlo přečíst, byla zachována</translation>
    </message>
    <message>
        <source>The file %1 had characters that could not be read; they are shown as %2 and a copy was kept as %3</source>
        <translation>Soubor %1 obsahoval nečitelné znaky; zobrazují se jako %2 a jeho kopie byla uložena jako %3</translation>
    </message>
    <message>
        <source>The settings file held comments, which the program does not keep in it; the file as it was is kept as %1</source>
        <translation>Soubor nastavení obsahoval komentáře, které v něm program neponechává; původní soubor byl uložen jako %1</translation>
    </message>
    <message>
        <source>The settings file was far larger than any the program writes; it was kept as %1 and the default settings are used</source>
        <translation>Soubor nastavení byl mnohem větší než jakýkoli, který program zapisuje; byl uložen jako %1 a používá se výchozí nastavení</translation>
    </message>
    <message>
        <source>The macro file %1 cannot be read or saved, as its folder cannot be opened or written; changes to it will not be saved</source>
        <translation>Soubor maker %1 nelze přečíst ani uložit, protože jeho složku nelze otevřít ani do ní zapisovat; jeho změny nebudou uloženy</translation>
    </message>
</context>
<context>
    <name>DMouseKeyPage</name>
    <message>
        <source>Mouse Key</source>
        <translation>Tlačítko myši</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Levé tlačítko</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Prostřední tlačítko</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Pravé tlačítko</translation>
    </message>
    <message>
        <source>Mouse left side key-Back</source>
        <translation>Boční tlačítko zpět</translation>
    </message>
    <message>
        <source>Mouse left side key-Go</source>
        <translation>Boční tlačítko vpřed</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>Kolečko dolů</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>Kolečko nahoru</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Odstřelovací tlačítko</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>DMouseLightPage</name>
    <message>
        <source>Scroll</source>
        <translation>Kolečko</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Light Around</source>
        <translation>Okolní světlo</translation>
    </message>
    <message>
        <source>Link Scroll to Around</source>
        <translation>Propojit kolečko s okolním světlem</translation>
    </message>
    <message>
        <source>Link Logo to Around</source>
        <translation>Propojit logo s okolním světlem</translation>
    </message>
</context>
<context>
    <name>DMousePage</name>
    <message>
        <source>Left Click</source>
        <translation>Levé tlačítko</translation>
    </message>
    <message>
        <source>Dpi Loop</source>
        <translation>Přepínání DPI</translation>
    </message>
    <message>
        <source>Forward_L</source>
        <translation>Vpřed (L)</translation>
    </message>
    <message>
        <source>Backward_L</source>
        <translation>Zpět (L)</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Pravé tlačítko</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Prostřední tlačítko</translation>
    </message>
    <message>
        <source>Forward_R</source>
        <translation>Vpřed (P)</translation>
    </message>
    <message>
        <source>Backward_R</source>
        <translation>Zpět (P)</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Neznámé</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Levé tlačítko</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Prostřední tlačítko</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Pravé tlačítko</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>Kolečko nahoru</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Kolečko dolů</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vpřed</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Odstřelovací tlačítko</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Zakázat</translation>
    </message>
</context>
<context>
    <name>DMousePerformanceView</name>
    <message>
        <source>The desktop&apos;s mouse settings could not be opened</source>
        <translation>Nastavení myši prostředí se nepodařilo otevřít</translation>
    </message>
    <message>
        <source>Mouse Properties:</source>
        <translation>Vlastnosti myši:</translation>
    </message>
    <message>
        <source>125Hz</source>
        <translation>125 Hz</translation>
    </message>
    <message>
        <source>250Hz</source>
        <translation>250 Hz</translation>
    </message>
    <message>
        <source>500Hz</source>
        <translation>500 Hz</translation>
    </message>
    <message>
        <source>1000Hz</source>
        <translation>1000 Hz</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>Obnovit aktuální profil</translation>
    </message>
    <message>
        <source>Windows mouse Properties</source>
        <translation>Nastavení myši</translation>
    </message>
</context>
<context>
    <name>DMultimediaPage</name>
    <message>
        <source>Multimedia</source>
        <translation>Multimédia</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Přehrát/Pozastavit</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Další skladba</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Předchozí skladba</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Zeslabit</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Zesílit</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Ztlumit</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Přehrávač</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Kalkulačka</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Počítač</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Prohlížeč</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>DOnboardPage</name>
    <message>
        <source>Remap key</source>
        <translation>Přemapovat klávesu</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Makro</translation>
    </message>
    <message>
        <source>key combination</source>
        <translation>Kombinace kláves</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Multimédia</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Myš</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Zakázat</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Switch profile</source>
        <translation>Přepnout profil</translation>
    </message>
    <message>
        <source>Launch application</source>
        <translation>Spustit aplikaci</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Zkratky</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Neznámé</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Prázdné</translation>
    </message>
</context>
<context>
    <name>DPerformancePage</name>
    <message>
        <source>The desktop&apos;s keyboard settings could not be opened</source>
        <translation>Nastavení klávesnice prostředí se nepodařilo otevřít</translation>
    </message>
    <message>
        <source>If Win Lock is on:</source>
        <translation>Když je zapnut Win Lock:</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>Zakázat ALT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>Zakázat ALT+F4</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>Zakázat SHIFT+TAB</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>Zakázat klávesu Windows</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>Obnovit aktuální profil</translation>
    </message>
    <message>
        <source>Wimdows Keyboard Properties</source>
        <translation>Vlastnosti klávesnice</translation>
    </message>
</context>
<context>
    <name>DResetDefaultPage</name>
    <message>
        <source>Default</source>
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>DSettingsDia</name>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Motiv</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Obrázek na pozadí</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>Automatické spuštění</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>Spustit aplikaci při startu systému (minimalizovaně)</translation>
    </message>
    <message>
        <source>Minimize startup to tray</source>
        <translation>Při spuštění minimalizovat do oznamovací oblasti</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>Při zavření minimalizovat do oznamovací oblasti</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aktualizovat</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>Zkontrolovat aktualizaci firmwaru</translation>
    </message>
    <message>
        <source>Taobao Link</source>
        <translation>Odkaz do obchodu</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Podpora</translation>
    </message>
    <message>
        <source>SendFeedback</source>
        <translation>Odeslat zpětnou vazbu</translation>
    </message>
    <message>
        <source>Application software</source>
        <translation>Aplikační software</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>Vyhledat aktualizace</translation>
    </message>
    <message>
        <source>No upgradeable devices found</source>
        <translation>Nenalezena žádná zařízení k aktualizaci</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Světlý</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Modrý</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Růžový</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Jiný</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tmavý</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;font-family:&quot;%3&quot;;font-size:12pt; color:#ff6666;&quot;&gt;&lt;/span&gt;&lt;a href=&quot;Company|%1|&quot;&gt;&lt;span style=&quot;font-size:12pt; text-decoration:underline; color:rgb(%2);&quot;&gt;%1&lt;/span&gt;</source>
        <translation>&lt;span style=&quot;font-family:&quot;%3&quot;;font-size:12pt; color:#ff6666;&quot;&gt;&lt;/span&gt;&lt;a href=&quot;Company|%1|&quot;&gt;&lt;span style=&quot;font-size:12pt; text-decoration:underline; color:rgb(%2);&quot;&gt;%1&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Set config success</source>
        <translation>Nastavení uloženo</translation>
    </message>
    <message>
        <source>Set config failed</source>
        <translation>Nastavení se nepodařilo uložit</translation>
    </message>
    <message>
        <source>Copyright © 2026 Velmark Peripherals, all rights reserved</source>
        <translation>Copyright © 2026 Velmark Peripherals, všechna práva vyhrazena</translation>
    </message>
</context>
<context>
    <name>DSoftKeyboardPage</name>
    <message>
        <source>한자</source>
        <translation>Hanča</translation>
    </message>
    <message>
        <source>한영</source>
        <translation>Han/Jong</translation>
    </message>
</context>
<context>
    <name>DTipInfoDia</name>
    <message>
        <source>Tip</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>Do you want to save the current light mode to the device?</source>
        <translation>Chcete uložit aktuální režim podsvícení do zařízení?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Zahodit</translation>
    </message>
</context>
<context>
    <name>DUpdateFirmwareDia</name>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Aktualizace firmwaru</translation>
    </message>
    <message>
        <source>If the firmware is being upgraded, do not unplug the device!</source>
        <translation>Během aktualizace firmwaru zařízení neodpojujte!</translation>
    </message>
    <message>
        <source>Upgrade successful</source>
        <translation>Aktualizace proběhla úspěšně</translation>
    </message>
    <message>
        <source>Upgrade failed</source>
        <translation>Aktualizace se nezdařila</translation>
    </message>
</context>
<context>
    <name>DmouseConfigView</name>
    <message>
        <source>Enable X/Y</source>
        <translation>Povolit X/Y</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>R:</source>
        <translation>R:</translation>
    </message>
    <message>
        <source>G:</source>
        <translation>G:</translation>
    </message>
    <message>
        <source>B:</source>
        <translation>B:</translation>
    </message>
</context>
<context>
    <name>ExportQuestion</name>
    <message>
        <source>Replace</source>
        <translation>Nahradit</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Ponechat oba</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; is already in this folder. Keep both saves the new one as &quot;%2&quot;.</source>
        <translation>V této složce už je soubor s názvem „%1“. Ponechat oba uloží nový jako „%2“.</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>A folder named &quot;%1&quot; is already in this folder; a folder is never replaced. Keep both saves the new one as &quot;%2&quot;.</source>
        <translation>V této složce už je složka s názvem „%1“; složka se nikdy nenahrazuje. Ponechat oba uloží nový jako „%2“.</translation>
    </message>
    <message>
        <source>A link named &quot;%1&quot; is already in this folder; a link is never replaced, so that what it points to stays as it is. Keep both saves the new one as &quot;%2&quot;.</source>
        <translation>V této složce už je odkaz s názvem „%1“; odkaz se nikdy nenahrazuje, aby to, na co ukazuje, zůstalo beze změny. Ponechat oba uloží nový jako „%2“.</translation>
    </message>
    <message>
        <source>A special file named &quot;%1&quot; (not a regular file) is already in this folder; it is never replaced. Keep both saves the new one as &quot;%2&quot;.</source>
        <translation>V této složce už je speciální soubor s názvem „%1“ (nejde o běžný soubor); nikdy se nenahrazuje. Ponechat oba uloží nový jako „%2“.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; belongs to this program and is never replaced. Keep both saves the new one as &quot;%2&quot;.</source>
        <translation>Soubor „%1“ patří tomuto programu a nikdy se nenahrazuje. Ponechat oba uloží nový jako „%2“.</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>soubor je jen pro čtení</translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation>složka je jen pro čtení</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>disk je plný</translation>
    </message>
    <message>
        <source>no permission to write there</source>
        <translation>chybí oprávnění k zápisu</translation>
    </message>
    <message>
        <source>the folder cannot be opened</source>
        <translation>složku nelze otevřít</translation>
    </message>
    <message>
        <source>the name was taken meanwhile</source>
        <translation>název byl mezitím obsazen</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>KeyFunctionType</name>
    <message>
        <source>Remap key</source>
        <translation>Přemapovat klávesu</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Makro</translation>
    </message>
    <message>
        <source>key combination</source>
        <translation>Kombinace kláves</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Multimédia</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Myš</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Zakázat</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Switch profile</source>
        <translation>Přepnout profil</translation>
    </message>
    <message>
        <source>Launch application</source>
        <translation>Spustit aplikaci</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Zkratky</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Neznámé</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Zesílit</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Zeslabit</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Ztlumit</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Přehrát/Pozastavit</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Další skladba</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Předchozí skladba</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Přehrávač</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Kalkulačka</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Počítač</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Prohlížeč</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Levé tlačítko</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Prostřední tlačítko</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Pravé tlačítko</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>Kolečko nahoru</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>Kolečko dolů</translation>
    </message>
    <message>
        <source>Mouse left side key-Go</source>
        <translation>Boční tlačítko vpřed</translation>
    </message>
    <message>
        <source>Mouse left side key-Back</source>
        <translation>Boční tlačítko zpět</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Zavřít okno</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Zobrazit plochu</translation>
    </message>
    <message>
        <source>Open my computer</source>
        <translation>Otevřít Počítač</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Zamknout počítač</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Vyjmout</translation>
    </message>
    <message>
        <source>Stick</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Najít</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nový</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tisk</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Přehrát jednou</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>Přehrát vícekrát</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>Nepřetržitě zap./vyp.</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>Přehrávat při stisku klávesy</translation>
    </message>
</context>
<context>
    <name>SoftKeyboardButCustom</name>
    <message>
        <source>Chinese</source>
        <translation>Čínština</translation>
    </message>
    <message>
        <source>Korean/English</source>
        <translation>Korejština/angličtina</translation>
    </message>
</context>
<context>
    <name>UpdateFirmwareInfoItem</name>
    <message>
        <source>Like name:</source>
        <translation>Zařízení:</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Aktuální verze:</translation>
    </message>
    <message>
        <source>Upgrade progress:</source>
        <translation>Průběh:</translation>
    </message>
    <message>
        <source>New version:</source>
        <translation>Nová verze:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aktualizovat</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Hotovo</translation>
    </message>
</context>
<context>
    <name>keyboardKeyTool</name>
    <message>
        <source>Profile:</source>
        <translation>Profil: </translation>
    </message>
    <message>
        <source>Cannot be remapped</source>
        <translation>Nelze přemapovat</translation>
    </message>
</context>
<context>
    <name>keyboardPage</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>한자</source>
        <translation>Hanča</translation>
    </message>
    <message>
        <source>한영</source>
        <translation>Han/Jong</translation>
    </message>
</context>
<context>
    <name>macroMenuToolWidget</name>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Přejmenovat</translation>
    </message>
</context>
<context>
    <name>onboardExplainDia</name>
    <message>
        <source>APP mode:</source>
        <translation>Režim aplikace:</translation>
    </message>
    <message>
        <source>Onboard Editor:</source>
        <translation>Editor paměti:</translation>
    </message>
    <message>
        <source>In onboard editing mode, the interactive light effect is invalid.</source>
        <translation>V režimu úprav paměti nefungují interaktivní světelné efekty.</translation>
    </message>
    <message>
        <source>Layers:</source>
        <translation>Vrstvy:</translation>
    </message>
    <message>
        <source>Default Layer.</source>
        <translation>Výchozí vrstva.</translation>
    </message>
    <message>
        <source>FN Layer – Factory Preset FN functions.</source>
        <translation>Vrstva FN – tovární funkce FN.</translation>
    </message>
    <message>
        <source>FN1 Layer – Can be customized.</source>
        <translation>Vrstva FN1 – lze upravit.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;In app mode, the function of button customization can only be used when the app is opened. The customized content can only be saved on the computer, and it does not support downloading to the keyboard.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;V režimu aplikace funguje přizpůsobení kláves jen při spuštěné aplikaci. Přizpůsobení se ukládá pouze v počítači a nelze je nahrát do klávesnice.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The key can be downloaded and saved to the keyboard according to the customized content. The board can be divided into two layers, the default layer and the FN1 layer.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Klávesy lze podle přizpůsobení nahrát a uložit do klávesnice. Klávesnice má dvě vrstvy: výchozí vrstvu a vrstvu FN1.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>onboardKeyboardKeyTool</name>
    <message>
        <source>Default</source>
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>Cannot be remapped</source>
        <translation>Nelze přemapovat</translation>
    </message>
</context>
<context>
    <name>onboardProfileMenuToolWidget</name>
    <message>
        <source>Create New</source>
        <translation>Vytvořit novou</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importovat</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Přejmenovat</translation>
    </message>
    <message>
        <source>QWERTY</source>
        <translation>QWERTY</translation>
    </message>
    <message>
        <source>Mac</source>
        <translation>Mac</translation>
    </message>
    <message>
        <source>Dvorak</source>
        <translation>Dvorak</translation>
    </message>
    <message>
        <source>Clean layer</source>
        <translation>Vyčistit vrstvu</translation>
    </message>
</context>
<context>
    <name>proFileOperateMenuToolWidget</name>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Přejmenovat</translation>
    </message>
</context>
<context>
    <name>profileListItem</name>
    <message>
        <source>profileListItem</source>
        <translation>Položka seznamu profilů</translation>
    </message>
    <message>
        <source>Profile01</source>
        <translation>Profil01</translation>
    </message>
</context>
</TS>
