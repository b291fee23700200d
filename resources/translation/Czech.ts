<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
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
        <translation>Nepřetržité přehrávání zap/vyp</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>Přehrávat, dokud je klávesa stisknuta</translation>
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
        <translation>Posun nahoru</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Posun dolů</translation>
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
        <translation>Cesta k programu: D:/Program Files/Notepad++/notepad++.exe</translation>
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
        <translation>Přemapovat</translation>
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
        <translation>Cesta k programu：/usr/bin/gedit</translation>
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
        <translation>Vpřed_L</translation>
    </message>
    <message>
        <source>Backward_L</source>
        <translation>Zpět_L</translation>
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
        <translation>Vpřed_P</translation>
    </message>
    <message>
        <source>Backward_R</source>
        <translation>Zpět_P</translation>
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
        <translation>Posun nahoru</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Posun dolů</translation>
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
        <translation>Vlastnosti myši Windows</translation>
    </message>
</context>
<context>
    <name>DPerformancePage</name>
    <message>
        <source>Restore</source>
        <translation>Obnovit</translation>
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
    <name>DLinkagePage</name>
    <message>
        <source>Linkage</source>
        <translation>Propojení</translation>
    </message>
</context>
<context>
    <name>DMainWidget</name>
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
<context>
    <name>DFirwareInfoShow</name>
    <message>
        <source>Firmware Info</source>
        <translation>Informace o firmwaru</translation>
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
        <translation>Aktualizace</translation>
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
        <translation>Nepřetržité přehrávání zap/vyp</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>Přehrávat, dokud je klávesa stisknuta</translation>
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
        <translation>Vybrat program</translation>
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
        <translation>Vyberte program</translation>
    </message>
    <message>
        <source>Programs (*)</source>
        <translation>Programy (*)</translation>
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
    <name>DCustomEventListPage</name>
    <message>
        <source>No custom features added</source>
        <translation>Nejsou přiřazeny žádné funkce</translation>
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
</TS>
