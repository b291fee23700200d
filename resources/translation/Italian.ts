<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>ColorWheelTool</name>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>G</source>
        <translation>V</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direzione</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Full color</source>
        <translation>Tutti i colori</translation>
    </message>
    <message>
        <source>Top Color</source>
        <translation>Colore principale</translation>
    </message>
    <message>
        <source>Bottom Color</source>
        <translation>Colore di sfondo</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lento</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Veloce</translation>
    </message>
</context>
<context>
    <name>DAppllication</name>
    <message>
        <source>Exe Crash</source>
        <translation>Arresto anomalo del programma</translation>
    </message>
    <message>
        <source>I&apos;m very sorroy for this crash !</source>
        <translation>Ci scusiamo molto per questo arresto anomalo!</translation>
    </message>
</context>
<context>
    <name>DCatchKeyAndMouseItem</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>99999 MS</source>
        <translation>99999 ms</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Clic sinistro</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Clic centrale</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Clic destro</translation>
    </message>
</context>
<context>
    <name>DChangProfilePage</name>
    <message>
        <source>Assign proFile</source>
        <translation>Assegna profilo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>DChangeKeyPage</name>
    <message>
        <source>Remap Key</source>
        <translation>Rimappa tasto</translation>
    </message>
    <message>
        <source>Remap with key ？</source>
        <translation>Riassegna al tasto ？</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>DCustomEventListItem</name>
    <message>
        <source>Macro:</source>
        <translation>Macro:</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profilo: </translation>
    </message>
</context>
<context>
    <name>DCustomEventListPage</name>
    <message>
        <source>No custom features added</source>
        <translation>Nessuna funzione personalizzata</translation>
    </message>
</context>
<context>
    <name>DDataManager</name>
    <message>
        <source>The settings file %1 is not a file that can be read or written: the default settings are used, and changes to them are not saved</source>
        <translation>Il file delle impostazioni %1 non è un file leggibile o scrivibile: vengono usate le impostazioni predefinite e le modifiche non vengono salvate</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written: changes to the settings are not saved</source>
        <translation>Impossibile scrivere il file delle impostazioni %1: le modifiche alle impostazioni non vengono salvate</translation>
    </message>
    <message>
        <source>The change is not saved: the settings file %1 cannot be written</source>
        <translation>La modifica non è stata salvata: impossibile scrivere il file delle impostazioni %1</translation>
    </message>
    <message>
        <source>The settings file %1 is no longer a file the program can write: changes to the settings are not saved</source>
        <translation>Il file delle impostazioni %1 non è più un file che il programma può scrivere: le modifiche alle impostazioni non vengono salvate</translation>
    </message>
    <message>
        <source>The settings file %1 could not be written; the program keeps its settings and writes them with the next save</source>
        <translation type="vanished">Impossibile scrivere il file delle impostazioni %1; il programma conserva le sue impostazioni e le scrive al prossimo salvataggio</translation>
    </message>
    <message>
        <source>The settings file %1 was left as it is: it could not be copied aside and written anew, and changes to the settings are not saved until it can be</source>
        <translation>Il file delle impostazioni %1 è stato lasciato com&apos;era: non è stato possibile copiarlo a parte e riscriverlo, e le modifiche alle impostazioni non vengono salvate finché non sarà possibile</translation>
    </message>
</context>
<context>
    <name>DDevicePage</name>
    <message>
        <source>Play once</source>
        <translation>Riproduci una volta</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>Riproduci più volte</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>Riproduzione continua on/off</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>Riproduci finché il tasto è premuto</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Tasto sinistro</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Tasto centrale</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Tasto destro</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>Rotella su</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Rotella giù</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Tasto cecchino</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Volume su</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Volume giù</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Muto</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Riproduci/Pausa</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Traccia successiva</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Traccia precedente</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Lettore</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calcolatrice</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Please select one Key first!</source>
        <translation>Seleziona prima un tasto!</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vuoto</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>Operazione riuscita</translation>
    </message>
    <message>
        <source>The macro is too long for the mouse</source>
        <translation>La macro è troppo lunga per il mouse</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Profile 1</source>
        <translation>Profilo 1</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>Personalizza tasti</translation>
    </message>
    <message>
        <source>Light Setting</source>
        <translation>Illuminazione</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastiera</translation>
    </message>
    <message>
        <source>Side Light</source>
        <translation>Luce laterale</translation>
    </message>
    <message>
        <source>Auto Ripple</source>
        <translation>Onda automatica</translation>
    </message>
    <message>
        <source>Striation</source>
        <translation>Striature</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Croce</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation>Fuochi d’artificio</translation>
    </message>
    <message>
        <source>Musical Rhythm</source>
        <translation>Ritmo musicale</translation>
    </message>
    <message>
        <source>Profile Group </source>
        <translation>Gruppo di profili </translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Nome del profilo</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Nome del profilo</translation>
    </message>
    <message>
        <source>Link profile to program</source>
        <translation>Collega il profilo a un programma</translation>
    </message>
    <message>
        <source>App path：D:/Program Files/Notepad++/notepad++.exe</source>
        <translation type="vanished">Percorso del programma: /usr/bin/gedit</translation>
    </message>
    <message>
        <source>Select application</source>
        <translation>Seleziona applicazione</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Prodotto</translation>
    </message>
    <message>
        <source>Keyboard Name</source>
        <translation>Nome della tastiera</translation>
    </message>
    <message>
        <source>APP mode</source>
        <translation>Modalità app</translation>
    </message>
    <message>
        <source>Onboard Editor</source>
        <translation>Editor integrato</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>Livello predefinito</translation>
    </message>
    <message>
        <source>FN1 layer</source>
        <translation>Livello FN1</translation>
    </message>
    <message>
        <source>Set FN1</source>
        <translation>Imposta FN1</translation>
    </message>
    <message>
        <source>Light Synchronize</source>
        <translation>Sincronizza illuminazione</translation>
    </message>
    <message>
        <source>Log infomsg</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Restore factory settings</source>
        <translation>Impostazioni di fabbrica</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Trasferisci</translation>
    </message>
    <message>
        <source>Lighting Effect</source>
        <translation>Effetto luce</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Prestazioni</translation>
    </message>
    <message>
        <source>Custom List</source>
        <translation>Assegnazioni</translation>
    </message>
    <message>
        <source>DPI Config</source>
        <translation>Impostazione DPI</translation>
    </message>
    <message>
        <source>Soft Keyboard</source>
        <translation>Tastiera virtuale</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Dispositivo non collegato</translation>
    </message>
    <message>
        <source>Please open hid first!</source>
        <translation>Aprire prima il dispositivo!</translation>
    </message>
    <message>
        <source>Currently in On-board mode, please exit first</source>
        <translation>Modalità integrata attiva, uscire prima</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Remap key</source>
        <translation>Rimappa tasto</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>key combination</source>
        <translation>Combinazione di tasti</translation>
    </message>
    <message>
        <source>Launch application</source>
        <translation>Avvia applicazione</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Scorciatoie</translation>
    </message>
    <message>
        <source>Switch profile</source>
        <translation>Cambia profilo</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Statico</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Neon</translation>
    </message>
    <message>
        <source>Breath</source>
        <translation>Respiro</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Onda</translation>
    </message>
    <message>
        <source>Twinkle</source>
        <translation>Scintillio</translation>
    </message>
    <message>
        <source>Snack</source>
        <translation>Serpente</translation>
    </message>
    <message>
        <source>Radar</source>
        <translation>Radar</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Aurora</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>Increspatura</translation>
    </message>
    <message>
        <source>Speed Respond</source>
        <translation>Risposta rapida</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>Reattivo</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>Collisione</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Set light effect successfully</source>
        <translation>Effetto luce applicato</translation>
    </message>
    <message>
        <source>Custom light name can&apos;t be empty</source>
        <translation>Il nome dell&apos;illuminazione non può essere vuoto</translation>
    </message>
    <message>
        <source>Modify custom light name successful</source>
        <translation>Nome dell&apos;illuminazione modificato</translation>
    </message>
    <message>
        <source>Alphabets</source>
        <translation>Lettere</translation>
    </message>
    <message>
        <source>WASD+Arrows</source>
        <translation>WASD+Frecce</translation>
    </message>
    <message>
        <source>Custom %1</source>
        <translation>Personale %1</translation>
    </message>
    <message>
        <source>The number of profile has reached the maximum</source>
        <translation>Il numero di profili ha raggiunto il massimo</translation>
    </message>
    <message>
        <source>Add profile successful</source>
        <translation>Profilo aggiunto</translation>
    </message>
    <message>
        <source>Need keep at least one profile</source>
        <translation>Deve restare almeno un profilo</translation>
    </message>
    <message>
        <source>Delete profile successful</source>
        <translation>Profilo eliminato</translation>
    </message>
    <message>
        <source>Profile name can&apos;t empty</source>
        <translation>Il nome del profilo non può essere vuoto</translation>
    </message>
    <message>
        <source>Modify profile info successful</source>
        <translation>Profilo modificato</translation>
    </message>
    <message>
        <source>Select exe</source>
        <translation>Seleziona programma</translation>
    </message>
    <message>
        <source>App(*.exe)</source>
        <translation>Programma(*.exe)</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>Cartella di salvataggio</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>Seleziona prima una cartella di salvataggio</translation>
    </message>
    <message>
        <source>Export profile successful</source>
        <translation>Profilo esportato</translation>
    </message>
    <message>
        <source>Export profile failed</source>
        <translation>Esportazione del profilo non riuscita</translation>
    </message>
    <message>
        <source>Open profile file</source>
        <translation>Apri file del profilo</translation>
    </message>
    <message>
        <source>Profile files(*.xml)</source>
        <translation>File di profilo(*.xml)</translation>
    </message>
    <message>
        <source>Please select import file first</source>
        <translation>Seleziona prima un file da importare</translation>
    </message>
    <message>
        <source>Import profile successful</source>
        <translation>Profilo importato</translation>
    </message>
    <message>
        <source>Import profile failed</source>
        <translation>Importazione del profilo non riuscita</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Whether to reset the current profile?</source>
        <translation>Ripristinare il profilo attuale?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Reset the current profile successful</source>
        <translation>Profilo attuale ripristinato</translation>
    </message>
    <message>
        <source>App path：/usr/bin/gedit</source>
        <translation>Percorso del programma: /usr/bin/gedit</translation>
    </message>
    <message>
        <source>The device is not support On-board</source>
        <translation>Il dispositivo non supporta la memoria integrata</translation>
    </message>
    <message>
        <source>Create new config successful</source>
        <translation>Nuova configurazione creata</translation>
    </message>
    <message>
        <source>Need keep at least one config</source>
        <translation>Deve restare almeno una configurazione</translation>
    </message>
    <message>
        <source>Delete config successful</source>
        <translation>Configurazione eliminata</translation>
    </message>
    <message>
        <source>Restore config successful</source>
        <translation>Configurazione ripristinata</translation>
    </message>
    <message>
        <source>Config name can&apos;t be empty</source>
        <translation>Il nome della configurazione non può essere vuoto</translation>
    </message>
    <message>
        <source>Config name is too long</source>
        <translation>Il nome della configurazione è troppo lungo</translation>
    </message>
    <message>
        <source>Config name already exists</source>
        <translation>Il nome della configurazione esiste già</translation>
    </message>
    <message>
        <source>Modify config name successful</source>
        <translation>Nome della configurazione modificato</translation>
    </message>
    <message>
        <source>Fast config failed</source>
        <translation>Configurazione rapida non riuscita</translation>
    </message>
    <message>
        <source>Fast config successful</source>
        <translation>Configurazione rapida applicata</translation>
    </message>
    <message>
        <source>Do you want to keep the FN key setting?</source>
        <translation>Mantenere l&apos;impostazione del tasto FN?</translation>
    </message>
    <message>
        <source>Do you want to keep the FN1 key setting?</source>
        <translation>Mantenere l&apos;impostazione del tasto FN1?</translation>
    </message>
    <message>
        <source>Clean layer successful</source>
        <translation>Livello svuotato</translation>
    </message>
    <message>
        <source>Empty the key successful</source>
        <translation>Tasto svuotato</translation>
    </message>
    <message>
        <source>Set FN key successful</source>
        <translation>Tasto FN impostato</translation>
    </message>
    <message>
        <source>Set FN1 key successful</source>
        <translation>Tasto FN1 impostato</translation>
    </message>
    <message>
        <source>Whether to restore the factory settings?</source>
        <translation>Ripristinare le impostazioni di fabbrica?</translation>
    </message>
    <message>
        <source>Restore the factory settings failed</source>
        <translation>Ripristino delle impostazioni di fabbrica non riuscito</translation>
    </message>
    <message>
        <source>Restore the factory settings successful</source>
        <translation>Impostazioni di fabbrica ripristinate</translation>
    </message>
    <message>
        <source>Onboard Download [Failed]</source>
        <translation>Scaricamento integrato [Non riuscito]</translation>
    </message>
    <message>
        <source>No keyboard layout is loaded, nothing to download</source>
        <translation>Nessun layout di tastiera caricato, niente da scaricare</translation>
    </message>
    <message>
        <source>At most 10 macro keys can be downloaded</source>
        <translation>Si possono scaricare al massimo 10 tasti macro</translation>
    </message>
    <message>
        <source>A macro of more than 62 steps cannot be downloaded</source>
        <translation>Una macro con più di 62 passi non può essere scaricata</translation>
    </message>
    <message>
        <source>Write Start</source>
        <translation>Scrittura avviata</translation>
    </message>
    <message>
        <source>Download config successful</source>
        <translation>Configurazione scaricata</translation>
    </message>
    <message>
        <source>Write Over</source>
        <translation>Scrittura completata</translation>
    </message>
    <message>
        <source>Download config failed, Please try again</source>
        <translation>Scaricamento della configurazione non riuscito, riprovare</translation>
    </message>
    <message>
        <source>The change could not be saved</source>
        <translation>Impossibile salvare la modifica</translation>
    </message>
    <message>
        <source>The profile file could not be read; it was kept as %1 and a new one was made</source>
        <translation>Impossibile leggere il file dei profili; è stato conservato come %1 ed è stato creato un file nuovo</translation>
    </message>
    <message>
        <source>The profile file cannot be used; changes to it will not be saved</source>
        <translation>Impossibile usare il file dei profili; le sue modifiche non verranno salvate</translation>
    </message>
    <message>
        <source>The file %1 had extra bytes at its end; a copy was kept as %2</source>
        <translation>Il file %1 aveva byte in eccesso alla fine; una copia è stata conservata come %2</translation>
    </message>
    <message>
        <source>Close light successful</source>
        <translation>Illuminazione spenta</translation>
    </message>
    <message>
        <source>Open light successful</source>
        <translation>Illuminazione accesa</translation>
    </message>
    <message>
        <source>The profile file cannot be changed; changes to it will not be saved</source>
        <translation>Impossibile modificare il file dei profili; le sue modifiche non verranno salvate</translation>
    </message>
    <message>
        <source>The profile file could not be read; it was kept as %1, but no new one could be made: changes will not be saved</source>
        <translation>Impossibile leggere il file dei profili; è stato conservato come %1, ma non è stato possibile creare un file nuovo: le modifiche non verranno salvate</translation>
    </message>
    <message>
        <source>The file %1 had characters that could not be read; they are shown as %2 and a copy was kept as %3</source>
        <translation>Il file %1 conteneva caratteri illeggibili; sono mostrati come %2 e una copia è stata conservata come %3</translation>
    </message>
    <message>
        <source>The profile file named a profile it does not hold; profile %1 is used, and a copy of the file as it was is kept as %2</source>
        <translation>Il file dei profili indicava un profilo che non contiene; viene usato il profilo %1 e una copia del file com&apos;era è stata conservata come %2</translation>
    </message>
    <message>
        <source>The profile file %1 cannot be read or saved, as its folder cannot be opened or written; changes to it will not be saved</source>
        <translation>Impossibile leggere o salvare il file dei profili %1, perché la sua cartella non può essere aperta o scritta; le sue modifiche non verranno salvate</translation>
    </message>
</context>
<context>
    <name>DDpiConfigListItem</name>
    <message>
        <source>Sniper</source>
        <translation>Cecchino</translation>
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
        <translation>Informazioni firmware</translation>
    </message>
</context>
<context>
    <name>DHomePage</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Dispositivo non collegato</translation>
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
        <translation>Scorciatoie</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Mostra desktop</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Chiudi finestra</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Blocca computer</translation>
    </message>
    <message>
        <source>Open my computer</source>
        <translation>Apri Computer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Stick</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Trova</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>DKeyCombinationPage</name>
    <message>
        <source>key combination</source>
        <translation>Combinazione di tasti</translation>
    </message>
    <message>
        <source>Enter key？</source>
        <translation>Premi i tasti？</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>DKeyDisablePage</name>
    <message>
        <source>Disable Key</source>
        <translation>Disattiva tasto</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>DKeyWithAppPage</name>
    <message>
        <source>Select app</source>
        <translation>Seleziona applicazione</translation>
    </message>
    <message>
        <source>Example: /usr/bin/gedit</source>
        <translation>Esempio: /usr/bin/gedit</translation>
    </message>
    <message>
        <source>Select application</source>
        <translation>Seleziona applicazione</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Select exe</source>
        <translation>Seleziona programma</translation>
    </message>
    <message>
        <source>Programs (*)</source>
        <translation>Programmi (*)</translation>
    </message>
</context>
<context>
    <name>DKeyWithTextPage</name>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Enter text ...</source>
        <translation>Inserisci il testo ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>DLinkagePage</name>
    <message>
        <source>Linkage</source>
        <translation>Collegamento</translation>
    </message>
</context>
<context>
    <name>DLoginWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Accedi</translation>
    </message>
</context>
<context>
    <name>DMacroCmdPage</name>
    <message>
        <source>Play Type</source>
        <translation>Riproduzione</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Riproduci una volta</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>Riproduci più volte</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>Riproduzione continua on/off</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>Riproduci finché il tasto è premuto</translation>
    </message>
    <message>
        <source>Assign Macro</source>
        <translation>Assegna macro</translation>
    </message>
    <message>
        <source>Play Number</source>
        <translation>Ripetizioni</translation>
    </message>
    <message>
        <source>Play Number 1,2,3...</source>
        <translation>Ripetizioni 1,2,3...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>DMacroListItem</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
</context>
<context>
    <name>DMacroPage</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Macro Group </source>
        <translation>Gruppi macro </translation>
    </message>
    <message>
        <source>Delay setting</source>
        <translation>Ritardo</translation>
    </message>
    <message>
        <source>Recording delay</source>
        <translation>Registrato</translation>
    </message>
    <message>
        <source>No delay</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Default delay</source>
        <translation>Fisso</translation>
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
        <translation>Registra</translation>
    </message>
    <message>
        <source>Macro record</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>Record is empty</source>
        <translation>Nessuna registrazione</translation>
    </message>
    <message>
        <source>0 MS</source>
        <translation>0 ms</translation>
    </message>
    <message>
        <source>Insert Macro</source>
        <translation>Inserisci</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Insert event after</source>
        <translation>Inserisci dopo</translation>
    </message>
    <message>
        <source>Insert event before</source>
        <translation>Inserisci prima</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Keyboard Event</source>
        <translation>Tastiera</translation>
    </message>
    <message>
        <source>Mouse Event</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Ritardo</translation>
    </message>
    <message>
        <source>Operate</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>Please enter a key</source>
        <translation>Premi un tasto</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Clic sinistro</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Clic centrale</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Clic destro</translation>
    </message>
    <message>
        <source>Please enter delay number</source>
        <translation>Inserisci il ritardo</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Inserisci</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Press Key</source>
        <translation>Tasto</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Svuota</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Recording needs an X11 desktop: keys and clicks cannot be observed here</source>
        <translation>La registrazione richiede un desktop X11: qui tasti e clic non sono visibili</translation>
    </message>
    <message>
        <source>Start record macro</source>
        <translation>Registrazione avviata</translation>
    </message>
    <message>
        <source>Stop record macro</source>
        <translation>Registrazione fermata</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Please select a specific location first</source>
        <translation>Seleziona prima una posizione</translation>
    </message>
    <message>
        <source>The record of events has reached the limit</source>
        <translation>Raggiunto il limite di eventi</translation>
    </message>
    <message>
        <source>Insert successful</source>
        <translation>Inserito</translation>
    </message>
    <message>
        <source>Modify successful</source>
        <translation>Modificato</translation>
    </message>
    <message>
        <source>Stop the recording first</source>
        <translation>Ferma prima la registrazione</translation>
    </message>
    <message>
        <source>Open macro file</source>
        <translation>Apri file macro</translation>
    </message>
    <message>
        <source>Macro files(*.xml)</source>
        <translation>File macro(*.xml)</translation>
    </message>
    <message>
        <source>Import macro failed</source>
        <translation>Importazione macro non riuscita</translation>
    </message>
    <message>
        <source>Import macro successful</source>
        <translation>Macro importata</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>Cartella di salvataggio</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>Seleziona prima una cartella di salvataggio</translation>
    </message>
    <message>
        <source>Export macro successful</source>
        <translation>Macro esportata</translation>
    </message>
    <message>
        <source>Export macro failed</source>
        <translation>Esportazione macro non riuscita</translation>
    </message>
    <message>
        <source>Add macro successful</source>
        <translation>Macro aggiunta</translation>
    </message>
    <message>
        <source>Delete macro successful</source>
        <translation>Macro eliminata</translation>
    </message>
    <message>
        <source>Please select a macro first</source>
        <translation>Seleziona prima una macro</translation>
    </message>
    <message>
        <source>Clear record macro successful</source>
        <translation>Macro svuotata</translation>
    </message>
    <message>
        <source>Macro name can&apos;t be empty</source>
        <translation>Il nome non può essere vuoto</translation>
    </message>
    <message>
        <source>Modify macro name successful</source>
        <translation>Nome della macro modificato</translation>
    </message>
    <message>
        <source>The change could not be saved</source>
        <translation>Impossibile salvare la modifica</translation>
    </message>
</context>
<context>
    <name>DMainWidget</name>
    <message>
        <source>The file %1 had extra bytes at its end; a copy was kept as %2</source>
        <translation>Il file %1 aveva byte in eccesso alla fine; una copia è stata conservata come %2</translation>
    </message>
    <message>
        <source>The macro file cannot be used; changes to it will not be saved</source>
        <translation>Impossibile usare il file delle macro; le sue modifiche non verranno salvate</translation>
    </message>
    <message>
        <source>The macro file could not be read; it was kept as %1 and a new one was made</source>
        <translation>Impossibile leggere il file delle macro; è stato conservato come %1 ed è stato creato un file nuovo</translation>
    </message>
    <message>
        <source>HOME</source>
        <translation>HOME</translation>
    </message>
    <message>
        <source>DEVICE</source>
        <translation>DISPOSITIVO</translation>
    </message>
    <message>
        <source>MACRO</source>
        <translation>MACRO</translation>
    </message>
    <message>
        <source>LINKAGE</source>
        <translation>COLLEGAMENTO</translation>
    </message>
    <message>
        <source>Minimize(&amp;N)</source>
        <translation>Riduci a icona(&amp;N)</translation>
    </message>
    <message>
        <source>Maximize(&amp;X)</source>
        <translation>Ingrandisci(&amp;X)</translation>
    </message>
    <message>
        <source>Revert(&amp;R)</source>
        <translation>Ripristina(&amp;R)</translation>
    </message>
    <message>
        <source>Quit(&amp;Q)</source>
        <translation>Esci(&amp;Q)</translation>
    </message>
    <message>
        <source>The macro file could not be read; it was kept as %1, but no new one could be made: changes will not be saved</source>
        <translation>Impossibile leggere il file delle macro; è stato conservato come %1, ma non è stato possibile creare un file nuovo: le modifiche non verranno salvate</translation>
    </message>
    <message>
        <source>The settings file was damaged; it was kept as %1 and the settings that could be read were kept</source>
        <translation>Il file delle impostazioni era danneggiato; è stato conservato come %1 e le impostazioni leggibili sono state mantenute</translation>
    </message>
    <message>
        <source>The file %1 had characters that could not be read; they are shown as %2 and a copy was kept as %3</source>
        <translation>Il file %1 conteneva caratteri illeggibili; sono mostrati come %2 e una copia è stata conservata come %3</translation>
    </message>
    <message>
        <source>The settings file held comments, which the program does not keep in it; the file as it was is kept as %1</source>
        <translation>Il file delle impostazioni conteneva commenti, che il programma non mantiene nel file; il file originale è stato conservato come %1</translation>
    </message>
    <message>
        <source>The settings file was far larger than any the program writes; it was kept as %1 and the default settings are used</source>
        <translation>Il file delle impostazioni era molto più grande di qualsiasi file scritto dal programma; è stato conservato come %1 e vengono usate le impostazioni predefinite</translation>
    </message>
    <message>
        <source>The macro file %1 cannot be read or saved, as its folder cannot be opened or written; changes to it will not be saved</source>
        <translation>Impossibile leggere o salvare il file delle macro %1, perché la sua cartella non può essere aperta o scritta; le sue modifiche non verranno salvate</translation>
    </message>
</context>
<context>
    <name>DMouseKeyPage</name>
    <message>
        <source>Mouse Key</source>
        <translation>Tasto del mouse</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Tasto sinistro</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Tasto centrale</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Tasto destro</translation>
    </message>
    <message>
        <source>Mouse left side key-Back</source>
        <translation>Tasto laterale indietro</translation>
    </message>
    <message>
        <source>Mouse left side key-Go</source>
        <translation>Tasto laterale avanti</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>Rotella giù</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>Rotella su</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Tasto cecchino</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>DMouseLightPage</name>
    <message>
        <source>Scroll</source>
        <translation>Rotella</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Light Around</source>
        <translation>Luce perimetrale</translation>
    </message>
    <message>
        <source>Link Scroll to Around</source>
        <translation>Collega la rotella alla luce perimetrale</translation>
    </message>
    <message>
        <source>Link Logo to Around</source>
        <translation>Collega il logo alla luce perimetrale</translation>
    </message>
</context>
<context>
    <name>DMousePage</name>
    <message>
        <source>Left Click</source>
        <translation>Clic sinistro</translation>
    </message>
    <message>
        <source>Dpi Loop</source>
        <translation>Ciclo DPI</translation>
    </message>
    <message>
        <source>Forward_L</source>
        <translation>Avanti (S)</translation>
    </message>
    <message>
        <source>Backward_L</source>
        <translation>Indietro (S)</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Clic destro</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Clic centrale</translation>
    </message>
    <message>
        <source>Forward_R</source>
        <translation>Avanti (D)</translation>
    </message>
    <message>
        <source>Backward_R</source>
        <translation>Indietro (D)</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Tasto sinistro</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Tasto centrale</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Tasto destro</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>Rotella su</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Rotella giù</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Tasto cecchino</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disattiva</translation>
    </message>
</context>
<context>
    <name>DMousePerformanceView</name>
    <message>
        <source>The desktop&apos;s mouse settings could not be opened</source>
        <translation>Impossibile aprire le impostazioni del mouse del desktop</translation>
    </message>
    <message>
        <source>Mouse Properties:</source>
        <translation>Proprietà del mouse:</translation>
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
        <translation>Ripristina il profilo corrente</translation>
    </message>
    <message>
        <source>Windows mouse Properties</source>
        <translation>Impostazioni del mouse</translation>
    </message>
</context>
<context>
    <name>DMultimediaPage</name>
    <message>
        <source>Multimedia</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Riproduci/Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Traccia successiva</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Traccia precedente</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Volume giù</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Volume su</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Muto</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Lettore</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calcolatrice</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>DOnboardPage</name>
    <message>
        <source>Remap key</source>
        <translation>Rimappa tasto</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>key combination</source>
        <translation>Combinazione di tasti</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Switch profile</source>
        <translation>Cambia profilo</translation>
    </message>
    <message>
        <source>Launch application</source>
        <translation>Avvia applicazione</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Scorciatoie</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vuoto</translation>
    </message>
</context>
<context>
    <name>DPerformancePage</name>
    <message>
        <source>The desktop&apos;s keyboard settings could not be opened</source>
        <translation>Impossibile aprire le impostazioni della tastiera del desktop</translation>
    </message>
    <message>
        <source>If Win Lock is on:</source>
        <translation>Se Win Lock è attivo:</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>Blocca ALT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>Blocca ALT+F4</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>Blocca MAIUSC+TAB</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>Blocca tasto Windows</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>Ripristina il profilo corrente</translation>
    </message>
    <message>
        <source>Wimdows Keyboard Properties</source>
        <translation>Proprietà della tastiera</translation>
    </message>
</context>
<context>
    <name>DResetDefaultPage</name>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>DSettingsDia</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Immagine di sfondo</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>Avvio automatico</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>Avvia l&apos;applicazione all&apos;avvio del sistema (ridotta a icona)</translation>
    </message>
    <message>
        <source>Minimize startup to tray</source>
        <translation>Riduci nell&apos;area di notifica all&apos;avvio</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>Alla chiusura, riduci nell&apos;area di notifica</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>Verifica aggiornamento firmware</translation>
    </message>
    <message>
        <source>Taobao Link</source>
        <translation>Link al negozio</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Assistenza</translation>
    </message>
    <message>
        <source>SendFeedback</source>
        <translation>Invia feedback</translation>
    </message>
    <message>
        <source>Application software</source>
        <translation>Software applicativo</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>Cerca aggiornamenti</translation>
    </message>
    <message>
        <source>No upgradeable devices found</source>
        <translation>Nessun dispositivo aggiornabile trovato</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;font-family:&quot;%3&quot;;font-size:12pt; color:#ff6666;&quot;&gt;&lt;/span&gt;&lt;a href=&quot;Company|%1|&quot;&gt;&lt;span style=&quot;font-size:12pt; text-decoration:underline; color:rgb(%2);&quot;&gt;%1&lt;/span&gt;</source>
        <translation>&lt;span style=&quot;font-family:&quot;%3&quot;;font-size:12pt; color:#ff6666;&quot;&gt;&lt;/span&gt;&lt;a href=&quot;Company|%1|&quot;&gt;&lt;span style=&quot;font-size:12pt; text-decoration:underline; color:rgb(%2);&quot;&gt;%1&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Set config success</source>
        <translation>Impostazione salvata</translation>
    </message>
    <message>
        <source>Set config failed</source>
        <translation>Impossibile salvare l&apos;impostazione</translation>
    </message>
    <message>
        <source>Copyright © 2026 Velmark Peripherals, all rights reserved</source>
        <translation>Copyright © 2026 Velmark Peripherals, tutti i diritti riservati</translation>
    </message>
</context>
<context>
    <name>DSoftKeyboardPage</name>
    <message>
        <source>한자</source>
        <translation>Hanja</translation>
    </message>
    <message>
        <source>한영</source>
        <translation>Han/Yeong</translation>
    </message>
</context>
<context>
    <name>DTipInfoDia</name>
    <message>
        <source>Tip</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Do you want to save the current light mode to the device?</source>
        <translation>Salvare la modalità di illuminazione attuale sul dispositivo?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Scarta</translation>
    </message>
</context>
<context>
    <name>DUpdateFirmwareDia</name>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Aggiorna firmware</translation>
    </message>
    <message>
        <source>If the firmware is being upgraded, do not unplug the device!</source>
        <translation>Non scollegare il dispositivo durante l&apos;aggiornamento del firmware!</translation>
    </message>
    <message>
        <source>Upgrade successful</source>
        <translation>Aggiornamento riuscito</translation>
    </message>
    <message>
        <source>Upgrade failed</source>
        <translation>Aggiornamento non riuscito</translation>
    </message>
</context>
<context>
    <name>DmouseConfigView</name>
    <message>
        <source>Enable X/Y</source>
        <translation>Abilita X/Y</translation>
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
        <translation>V:</translation>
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
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Mantieni entrambi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; is already in this folder. Keep both saves the new one as &quot;%2&quot;.</source>
        <translation>In questa cartella esiste già un file denominato &quot;%1&quot;. Mantieni entrambi salva il nuovo come &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>A folder named &quot;%1&quot; is already in this folder; a folder is never replaced. Keep both saves the new one as &quot;%2&quot;.</source>
        <translation>In questa cartella esiste già una cartella denominata &quot;%1&quot;; una cartella non viene mai sostituita. Mantieni entrambi salva il nuovo come &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>A link named &quot;%1&quot; is already in this folder; a link is never replaced, so that what it points to stays as it is. Keep both saves the new one as &quot;%2&quot;.</source>
        <translation>In questa cartella esiste già un collegamento denominato &quot;%1&quot;; un collegamento non viene mai sostituito, così ciò a cui punta resta com&apos;è. Mantieni entrambi salva il nuovo come &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>A special file named &quot;%1&quot; (not a regular file) is already in this folder; it is never replaced. Keep both saves the new one as &quot;%2&quot;.</source>
        <translation>In questa cartella esiste già un file speciale denominato &quot;%1&quot; (non un file normale); non viene mai sostituito. Mantieni entrambi salva il nuovo come &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; belongs to this program and is never replaced. Keep both saves the new one as &quot;%2&quot;.</source>
        <translation>Il file &quot;%1&quot; appartiene a questo programma e non viene mai sostituito. Mantieni entrambi salva il nuovo come &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>il file è di sola lettura</translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation>la cartella è di sola lettura</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>il disco è pieno</translation>
    </message>
    <message>
        <source>no permission to write there</source>
        <translation>nessun permesso di scrittura in quella posizione</translation>
    </message>
    <message>
        <source>the folder cannot be opened</source>
        <translation>impossibile aprire la cartella</translation>
    </message>
    <message>
        <source>the name was taken meanwhile</source>
        <translation>il nome è stato occupato nel frattempo</translation>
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
        <translation>Rimappa tasto</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>key combination</source>
        <translation>Combinazione di tasti</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Switch profile</source>
        <translation>Cambia profilo</translation>
    </message>
    <message>
        <source>Launch application</source>
        <translation>Avvia applicazione</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Scorciatoie</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Volume su</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Volume giù</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Muto</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Riproduci/Pausa</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Traccia successiva</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Traccia precedente</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Lettore</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calcolatrice</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Tasto sinistro</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Tasto centrale</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Tasto destro</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>Rotella su</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>Rotella giù</translation>
    </message>
    <message>
        <source>Mouse left side key-Go</source>
        <translation>Tasto laterale avanti</translation>
    </message>
    <message>
        <source>Mouse left side key-Back</source>
        <translation>Tasto laterale indietro</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Chiudi finestra</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Mostra desktop</translation>
    </message>
    <message>
        <source>Open my computer</source>
        <translation>Apri Computer</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Blocca computer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Stick</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Trova</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Riproduci una volta</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>Riproduci più volte</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>Riproduzione continua on/off</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>Riproduci finché il tasto è premuto</translation>
    </message>
</context>
<context>
    <name>SoftKeyboardButCustom</name>
    <message>
        <source>Chinese</source>
        <translation>Cinese</translation>
    </message>
    <message>
        <source>Korean/English</source>
        <translation>Coreano/inglese</translation>
    </message>
</context>
<context>
    <name>UpdateFirmwareInfoItem</name>
    <message>
        <source>Like name:</source>
        <translation>Dispositivo:</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Versione attuale:</translation>
    </message>
    <message>
        <source>Upgrade progress:</source>
        <translation>Avanzamento:</translation>
    </message>
    <message>
        <source>New version:</source>
        <translation>Nuova versione:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completato</translation>
    </message>
</context>
<context>
    <name>keyboardKeyTool</name>
    <message>
        <source>Profile:</source>
        <translation>Profilo: </translation>
    </message>
    <message>
        <source>Cannot be remapped</source>
        <translation>Non rimappabile</translation>
    </message>
</context>
<context>
    <name>keyboardPage</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>한자</source>
        <translation>Hanja</translation>
    </message>
    <message>
        <source>한영</source>
        <translation>Han/Yeong</translation>
    </message>
</context>
<context>
    <name>macroMenuToolWidget</name>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Rinomina</translation>
    </message>
</context>
<context>
    <name>onboardExplainDia</name>
    <message>
        <source>APP mode:</source>
        <translation>Modalità app:</translation>
    </message>
    <message>
        <source>Onboard Editor:</source>
        <translation>Editor integrato:</translation>
    </message>
    <message>
        <source>In onboard editing mode, the interactive light effect is invalid.</source>
        <translation>In modalità di modifica integrata, l&apos;effetto luminoso interattivo non è attivo.</translation>
    </message>
    <message>
        <source>Layers:</source>
        <translation>Livelli:</translation>
    </message>
    <message>
        <source>Default Layer.</source>
        <translation>Livello predefinito.</translation>
    </message>
    <message>
        <source>FN Layer – Factory Preset FN functions.</source>
        <translation>Livello FN – funzioni FN di fabbrica.</translation>
    </message>
    <message>
        <source>FN1 Layer – Can be customized.</source>
        <translation>Livello FN1 – personalizzabile.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;In app mode, the function of button customization can only be used when the app is opened. The customized content can only be saved on the computer, and it does not support downloading to the keyboard.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;In modalità app, la personalizzazione dei tasti funziona solo quando l&apos;app è aperta. Le personalizzazioni vengono salvate solo sul computer e non possono essere scaricate nella tastiera.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The key can be downloaded and saved to the keyboard according to the customized content. The board can be divided into two layers, the default layer and the FN1 layer.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;I tasti personalizzati possono essere scaricati e salvati nella tastiera. La tastiera ha due livelli: il livello predefinito e il livello FN1.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>onboardKeyboardKeyTool</name>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Cannot be remapped</source>
        <translation>Non rimappabile</translation>
    </message>
</context>
<context>
    <name>onboardProfileMenuToolWidget</name>
    <message>
        <source>Create New</source>
        <translation>Crea nuova</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Rinomina</translation>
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
        <translation>Svuota livello</translation>
    </message>
</context>
<context>
    <name>proFileOperateMenuToolWidget</name>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Rinomina</translation>
    </message>
</context>
<context>
    <name>profileListItem</name>
    <message>
        <source>profileListItem</source>
        <translation>Voce elenco profili</translation>
    </message>
    <message>
        <source>Profile01</source>
        <translation>Profilo01</translation>
    </message>
</context>
</TS>
