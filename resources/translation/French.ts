<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
        <translation>Direction</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Full color</source>
        <translation>Toutes couleurs</translation>
    </message>
    <message>
        <source>Top Color</source>
        <translation>Couleur principale</translation>
    </message>
    <message>
        <source>Bottom Color</source>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lent</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
</context>
<context>
    <name>DAppllication</name>
    <message>
        <source>Exe Crash</source>
        <translation>Plantage du programme</translation>
    </message>
    <message>
        <source>I&apos;m very sorroy for this crash !</source>
        <translation>Nous sommes vraiment désolés pour ce plantage !</translation>
    </message>
</context>
<context>
    <name>DCatchKeyAndMouseItem</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>99999 MS</source>
        <translation>99999 ms</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Clic gauche</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Clic milieu</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Clic droit</translation>
    </message>
</context>
<context>
    <name>DChangProfilePage</name>
    <message>
        <source>Assign proFile</source>
        <translation>Attribuer un profil</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DChangeKeyPage</name>
    <message>
        <source>Remap Key</source>
        <translation>Réaffecter la touche</translation>
    </message>
    <message>
        <source>Remap with key ？</source>
        <translation>Réaffecter à la touche ？</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DCustomEventListItem</name>
    <message>
        <source>Macro:</source>
        <translation>Macro :</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profil : </translation>
    </message>
</context>
<context>
    <name>DCustomEventListPage</name>
    <message>
        <source>No custom features added</source>
        <translation>Aucune fonction personnalisée</translation>
    </message>
</context>
<context>
    <name>DDataManager</name>
    <message>
        <source>The settings file %1 is not a file that can be read or written: the default settings are used, and changes to them are not saved</source>
        <translation>Le fichier des paramètres %1 n&apos;est pas un fichier lisible ou modifiable : les paramètres par défaut sont utilisés et les modifications ne sont pas enregistrées</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written: changes to the settings are not saved</source>
        <translation>Le fichier des paramètres %1 ne peut pas être écrit : les modifications des paramètres ne sont pas enregistrées</translation>
    </message>
    <message>
        <source>The change is not saved: the settings file %1 cannot be written</source>
        <translation>La modification n&apos;est pas enregistrée : le fichier des paramètres %1 ne peut pas être écrit</translation>
    </message>
    <message>
        <source>The settings file %1 is no longer a file the program can write: changes to the settings are not saved</source>
        <translation>Le fichier des paramètres %1 n&apos;est plus un fichier que le programme peut écrire : les modifications des paramètres ne sont pas enregistrées</translation>
    </message>
    <message>
        <source>The settings file %1 could not be written; the program keeps its settings and writes them with the next save</source>
        <translation type="vanished">Le fichier des paramètres %1 n&apos;a pas pu être écrit ; le programme garde ses paramètres et les écrit lors du prochain enregistrement</translation>
    </message>
    <message>
        <source>The settings file %1 was left as it is: it could not be copied aside and written anew, and changes to the settings are not saved until it can be</source>
        <translation>Le fichier des paramètres %1 a été laissé tel quel : il n&apos;a pas pu être copié à part et réécrit, et les modifications des paramètres ne sont pas enregistrées tant que ce n&apos;est pas possible</translation>
    </message>
</context>
<context>
    <name>DDevicePage</name>
    <message>
        <source>Play once</source>
        <translation>Lire une fois</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>Lire plusieurs fois</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>Lecture continue activée/désactivée</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>Lire tant que la touche est enfoncée</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Bouton gauche</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Bouton central</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Bouton droit</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>Molette vers le haut</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Molette vers le bas</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Touche sniper</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Volume +</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Volume −</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Muet</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Lecture/Pause</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Piste suivante</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Piste précédente</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculatrice</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Navigateur</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Please select one Key first!</source>
        <translation>Veuillez d&apos;abord sélectionner une touche !</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vide</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>Opération réussie</translation>
    </message>
    <message>
        <source>The macro is too long for the mouse</source>
        <translation>La macro est trop longue pour la souris</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Profile 1</source>
        <translation>Profil 1</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>Touches personnalisées</translation>
    </message>
    <message>
        <source>Light Setting</source>
        <translation>Éclairage</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Side Light</source>
        <translation>Éclairage latéral</translation>
    </message>
    <message>
        <source>Auto Ripple</source>
        <translation>Ondulation auto</translation>
    </message>
    <message>
        <source>Striation</source>
        <translation>Stries</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Croix</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation>Feux d’artifice</translation>
    </message>
    <message>
        <source>Musical Rhythm</source>
        <translation>Rythme musical</translation>
    </message>
    <message>
        <source>Profile Group </source>
        <translation>Groupe de profils </translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Nom du profil</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Nom du profil</translation>
    </message>
    <message>
        <source>Link profile to program</source>
        <translation>Associer le profil à un programme</translation>
    </message>
    <message>
        <source>App path：D:/Program Files/Notepad++/notepad++.exe</source>
        <translation type="vanished">Chemin du programme : /usr/bin/gedit</translation>
    </message>
    <message>
        <source>Select application</source>
        <translation>Choisir une application</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produit</translation>
    </message>
    <message>
        <source>Keyboard Name</source>
        <translation>Nom du clavier</translation>
    </message>
    <message>
        <source>APP mode</source>
        <translation>Mode application</translation>
    </message>
    <message>
        <source>Onboard Editor</source>
        <translation>Éditeur embarqué</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>Couche par défaut</translation>
    </message>
    <message>
        <source>FN1 layer</source>
        <translation>Couche FN1</translation>
    </message>
    <message>
        <source>Set FN1</source>
        <translation>Définir FN1</translation>
    </message>
    <message>
        <source>Light Synchronize</source>
        <translation>Synchroniser l’éclairage</translation>
    </message>
    <message>
        <source>Log infomsg</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Restore factory settings</source>
        <translation>Réglages d’usine</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Transférer</translation>
    </message>
    <message>
        <source>Lighting Effect</source>
        <translation>Effet lumineux</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Performances</translation>
    </message>
    <message>
        <source>Custom List</source>
        <translation>Affectations</translation>
    </message>
    <message>
        <source>DPI Config</source>
        <translation>Réglage DPI</translation>
    </message>
    <message>
        <source>Soft Keyboard</source>
        <translation>Clavier virtuel</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Périphérique non connecté</translation>
    </message>
    <message>
        <source>Please open hid first!</source>
        <translation>Veuillez d’abord ouvrir l’appareil !</translation>
    </message>
    <message>
        <source>Currently in On-board mode, please exit first</source>
        <translation>Mode embarqué actif, veuillez d’abord le quitter</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Remap key</source>
        <translation>Réaffecter la touche</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Souris</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Multimédia</translation>
    </message>
    <message>
        <source>key combination</source>
        <translation>Combinaison de touches</translation>
    </message>
    <message>
        <source>Launch application</source>
        <translation>Lancer une application</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>Switch profile</source>
        <translation>Changer de profil</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Statique</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Néon</translation>
    </message>
    <message>
        <source>Breath</source>
        <translation>Respiration</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Vague</translation>
    </message>
    <message>
        <source>Twinkle</source>
        <translation>Scintillement</translation>
    </message>
    <message>
        <source>Snack</source>
        <translation>Serpent</translation>
    </message>
    <message>
        <source>Radar</source>
        <translation>Radar</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Aurore</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>Ondulation</translation>
    </message>
    <message>
        <source>Speed Respond</source>
        <translation>Réponse rapide</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>Réactif</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>Collision</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Set light effect successfully</source>
        <translation>Effet lumineux appliqué</translation>
    </message>
    <message>
        <source>Custom light name can&apos;t be empty</source>
        <translation>Le nom de l&apos;éclairage ne peut pas être vide</translation>
    </message>
    <message>
        <source>Modify custom light name successful</source>
        <translation>Nom de l&apos;éclairage modifié</translation>
    </message>
    <message>
        <source>Alphabets</source>
        <translation>Lettres</translation>
    </message>
    <message>
        <source>WASD+Arrows</source>
        <translation>WASD+Flèches</translation>
    </message>
    <message>
        <source>Custom %1</source>
        <translation>Perso %1</translation>
    </message>
    <message>
        <source>The number of profile has reached the maximum</source>
        <translation>Le nombre de profils a atteint le maximum</translation>
    </message>
    <message>
        <source>Add profile successful</source>
        <translation>Profil ajouté</translation>
    </message>
    <message>
        <source>Need keep at least one profile</source>
        <translation>Au moins un profil doit être conservé</translation>
    </message>
    <message>
        <source>Delete profile successful</source>
        <translation>Profil supprimé</translation>
    </message>
    <message>
        <source>Profile name can&apos;t empty</source>
        <translation>Le nom du profil ne peut pas être vide</translation>
    </message>
    <message>
        <source>Modify profile info successful</source>
        <translation>Profil modifié</translation>
    </message>
    <message>
        <source>Select exe</source>
        <translation>Choisir le programme</translation>
    </message>
    <message>
        <source>App(*.exe)</source>
        <translation>Programme(*.exe)</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>Dossier d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>Veuillez d&apos;abord choisir un dossier</translation>
    </message>
    <message>
        <source>Export profile successful</source>
        <translation>Profil exporté</translation>
    </message>
    <message>
        <source>Export profile failed</source>
        <translation>Échec de l&apos;exportation du profil</translation>
    </message>
    <message>
        <source>Open profile file</source>
        <translation>Ouvrir un fichier de profil</translation>
    </message>
    <message>
        <source>Profile files(*.xml)</source>
        <translation>Fichiers de profil(*.xml)</translation>
    </message>
    <message>
        <source>Please select import file first</source>
        <translation>Veuillez d&apos;abord choisir un fichier à importer</translation>
    </message>
    <message>
        <source>Import profile successful</source>
        <translation>Profil importé</translation>
    </message>
    <message>
        <source>Import profile failed</source>
        <translation>Échec de l&apos;importation du profil</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Whether to reset the current profile?</source>
        <translation>Réinitialiser le profil actuel ?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Reset the current profile successful</source>
        <translation>Profil actuel réinitialisé</translation>
    </message>
    <message>
        <source>App path：/usr/bin/gedit</source>
        <translation>Chemin du programme : /usr/bin/gedit</translation>
    </message>
    <message>
        <source>The device is not support On-board</source>
        <translation>L&apos;appareil ne prend pas en charge la mémoire intégrée</translation>
    </message>
    <message>
        <source>Create new config successful</source>
        <translation>Nouvelle configuration créée</translation>
    </message>
    <message>
        <source>Need keep at least one config</source>
        <translation>Au moins une configuration doit rester</translation>
    </message>
    <message>
        <source>Delete config successful</source>
        <translation>Configuration supprimée</translation>
    </message>
    <message>
        <source>Restore config successful</source>
        <translation>Configuration restaurée</translation>
    </message>
    <message>
        <source>Config name can&apos;t be empty</source>
        <translation>Le nom de la configuration ne peut pas être vide</translation>
    </message>
    <message>
        <source>Config name is too long</source>
        <translation>Le nom de la configuration est trop long</translation>
    </message>
    <message>
        <source>Config name already exists</source>
        <translation>Ce nom de configuration existe déjà</translation>
    </message>
    <message>
        <source>Modify config name successful</source>
        <translation>Nom de la configuration modifié</translation>
    </message>
    <message>
        <source>Fast config failed</source>
        <translation>La configuration rapide a échoué</translation>
    </message>
    <message>
        <source>Fast config successful</source>
        <translation>Configuration rapide appliquée</translation>
    </message>
    <message>
        <source>Do you want to keep the FN key setting?</source>
        <translation>Voulez-vous conserver le réglage de la touche FN ?</translation>
    </message>
    <message>
        <source>Do you want to keep the FN1 key setting?</source>
        <translation>Voulez-vous conserver le réglage de la touche FN1 ?</translation>
    </message>
    <message>
        <source>Clean layer successful</source>
        <translation>Couche effacée</translation>
    </message>
    <message>
        <source>Empty the key successful</source>
        <translation>Touche vidée</translation>
    </message>
    <message>
        <source>Set FN key successful</source>
        <translation>Touche FN définie</translation>
    </message>
    <message>
        <source>Set FN1 key successful</source>
        <translation>Touche FN1 définie</translation>
    </message>
    <message>
        <source>Whether to restore the factory settings?</source>
        <translation>Restaurer les paramètres d&apos;usine ?</translation>
    </message>
    <message>
        <source>Restore the factory settings failed</source>
        <translation>La restauration des paramètres d&apos;usine a échoué</translation>
    </message>
    <message>
        <source>Restore the factory settings successful</source>
        <translation>Paramètres d&apos;usine restaurés</translation>
    </message>
    <message>
        <source>Onboard Download [Failed]</source>
        <translation>Téléchargement intégré [Échec]</translation>
    </message>
    <message>
        <source>No keyboard layout is loaded, nothing to download</source>
        <translation>Aucune disposition de clavier chargée, rien à télécharger</translation>
    </message>
    <message>
        <source>At most 10 macro keys can be downloaded</source>
        <translation>10 touches macro au plus peuvent être téléchargées</translation>
    </message>
    <message>
        <source>A macro of more than 62 steps cannot be downloaded</source>
        <translation>Une macro de plus de 62 étapes ne peut pas être téléchargée</translation>
    </message>
    <message>
        <source>Write Start</source>
        <translation>Écriture commencée</translation>
    </message>
    <message>
        <source>Download config successful</source>
        <translation>Configuration téléchargée</translation>
    </message>
    <message>
        <source>Write Over</source>
        <translation>Écriture terminée</translation>
    </message>
    <message>
        <source>Download config failed, Please try again</source>
        <translation>Échec du téléchargement de la configuration, veuillez réessayer</translation>
    </message>
    <message>
        <source>The change could not be saved</source>
        <translation>La modification n&apos;a pas pu être enregistrée</translation>
    </message>
    <message>
        <source>The profile file could not be read; it was kept as %1 and a new one was made</source>
        <translation>Le fichier de profils est illisible ; il a été conservé sous %1 et un nouveau a été créé</translation>
    </message>
    <message>
        <source>The profile file cannot be used; changes to it will not be saved</source>
        <translation>Le fichier de profils est inutilisable ; ses modifications ne seront pas enregistrées</translation>
    </message>
    <message>
        <source>The file %1 had extra bytes at its end; a copy was kept as %2</source>
        <translation>Le fichier %1 contenait des octets en trop à la fin ; une copie a été conservée sous %2</translation>
    </message>
    <message>
        <source>Close light successful</source>
        <translation>Éclairage éteint</translation>
    </message>
    <message>
        <source>Open light successful</source>
        <translation>Éclairage allumé</translation>
    </message>
    <message>
        <source>The profile file cannot be changed; changes to it will not be saved</source>
        <translation>Le fichier de profils ne peut pas être modifié ; ses modifications ne seront pas enregistrées</translation>
    </message>
    <message>
        <source>The profile file could not be read; it was kept as %1, but no new one could be made: changes will not be saved</source>
        <translation>Le fichier de profils est illisible ; il a été conservé sous %1, mais aucun nouveau n&apos;a pu être créé : les modifications ne seront pas enregistrées</translation>
    </message>
    <message>
        <source>The file %1 had characters that could not be read; they are shown as %2 and a copy was kept as %3</source>
        <translation>Le fichier %1 contenait des caractères illisibles ; ils s’affichent comme %2 et une copie a été conservée sous %3</translation>
    </message>
    <message>
        <source>The profile file named a profile it does not hold; profile %1 is used, and a copy of the file as it was is kept as %2</source>
        <translation>Le fichier de profils désignait un profil qu&apos;il ne contient pas ; le profil %1 est utilisé et une copie du fichier tel qu&apos;il était a été conservée sous %2</translation>
    </message>
    <message>
        <source>The profile file %1 cannot be read or saved, as its folder cannot be opened or written; changes to it will not be saved</source>
        <translation>Le fichier de profils %1 ne peut être ni lu ni enregistré, car son dossier ne peut être ni ouvert ni écrit ; ses modifications ne seront pas enregistrées</translation>
    </message>
</context>
<context>
    <name>DDpiConfigListItem</name>
    <message>
        <source>Sniper</source>
        <translation>Mode sniper</translation>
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
        <translation>Informations du micrologiciel</translation>
    </message>
</context>
<context>
    <name>DHomePage</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Périphérique non connecté</translation>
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
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Afficher le bureau</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Verrouiller l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Open my computer</source>
        <translation>Ouvrir le Poste de travail</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Stick</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DKeyCombinationPage</name>
    <message>
        <source>key combination</source>
        <translation>Combinaison de touches</translation>
    </message>
    <message>
        <source>Enter key？</source>
        <translation>Appuyez sur les touches？</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DKeyDisablePage</name>
    <message>
        <source>Disable Key</source>
        <translation>Désactiver la touche</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DKeyWithAppPage</name>
    <message>
        <source>Select app</source>
        <translation>Choisir une application</translation>
    </message>
    <message>
        <source>Example: /usr/bin/gedit</source>
        <translation>Exemple : /usr/bin/gedit</translation>
    </message>
    <message>
        <source>Select application</source>
        <translation>Choisir une application</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Select exe</source>
        <translation>Choisir le programme</translation>
    </message>
    <message>
        <source>Programs (*)</source>
        <translation>Programmes (*)</translation>
    </message>
</context>
<context>
    <name>DKeyWithTextPage</name>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Enter text ...</source>
        <translation>Saisissez le texte ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DLinkagePage</name>
    <message>
        <source>Linkage</source>
        <translation>Liaison</translation>
    </message>
</context>
<context>
    <name>DLoginWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Se connecter</translation>
    </message>
</context>
<context>
    <name>DMacroCmdPage</name>
    <message>
        <source>Play Type</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Lire une fois</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>Lire plusieurs fois</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>Lecture continue activée/désactivée</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>Lire tant que la touche est enfoncée</translation>
    </message>
    <message>
        <source>Assign Macro</source>
        <translation>Macro attribuée</translation>
    </message>
    <message>
        <source>Play Number</source>
        <translation>Nombre de lectures</translation>
    </message>
    <message>
        <source>Play Number 1,2,3...</source>
        <translation>Nombre 1,2,3...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DMacroListItem</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>DMacroPage</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Macro Group </source>
        <translation>Groupes de macros </translation>
    </message>
    <message>
        <source>Delay setting</source>
        <translation>Délai</translation>
    </message>
    <message>
        <source>Recording delay</source>
        <translation>Enregistré</translation>
    </message>
    <message>
        <source>No delay</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Default delay</source>
        <translation>Fixe</translation>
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
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Macro record</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Record is empty</source>
        <translation>Aucun enregistrement</translation>
    </message>
    <message>
        <source>0 MS</source>
        <translation>0 ms</translation>
    </message>
    <message>
        <source>Insert Macro</source>
        <translation>Insérer</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Insert event after</source>
        <translation>Insérer après</translation>
    </message>
    <message>
        <source>Insert event before</source>
        <translation>Insérer avant</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Keyboard Event</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Mouse Event</source>
        <translation>Souris</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Délai</translation>
    </message>
    <message>
        <source>Operate</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Please enter a key</source>
        <translation>Appuyez sur une touche</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Clic gauche</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Clic milieu</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Clic droit</translation>
    </message>
    <message>
        <source>Please enter delay number</source>
        <translation>Saisissez le délai</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insérer</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Press Key</source>
        <translation>Touche</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Souris</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vider</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Recording needs an X11 desktop: keys and clicks cannot be observed here</source>
        <translation>L’enregistrement nécessite un bureau X11 : touches et clics invisibles ici</translation>
    </message>
    <message>
        <source>Start record macro</source>
        <translation>Enregistrement démarré</translation>
    </message>
    <message>
        <source>Stop record macro</source>
        <translation>Enregistrement arrêté</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Please select a specific location first</source>
        <translation>Choisissez d’abord une position</translation>
    </message>
    <message>
        <source>The record of events has reached the limit</source>
        <translation>Le nombre maximal d’événements est atteint</translation>
    </message>
    <message>
        <source>Insert successful</source>
        <translation>Inséré</translation>
    </message>
    <message>
        <source>Modify successful</source>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>Stop the recording first</source>
        <translation>Arrêtez d’abord l’enregistrement</translation>
    </message>
    <message>
        <source>Open macro file</source>
        <translation>Ouvrir un fichier de macro</translation>
    </message>
    <message>
        <source>Macro files(*.xml)</source>
        <translation>Fichiers de macro(*.xml)</translation>
    </message>
    <message>
        <source>Import macro failed</source>
        <translation>Échec de l’import de la macro</translation>
    </message>
    <message>
        <source>Import macro successful</source>
        <translation>Macro importée</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>Dossier d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>Veuillez d&apos;abord choisir un dossier</translation>
    </message>
    <message>
        <source>Export macro successful</source>
        <translation>Macro exportée</translation>
    </message>
    <message>
        <source>Export macro failed</source>
        <translation>Échec de l’export de la macro</translation>
    </message>
    <message>
        <source>Add macro successful</source>
        <translation>Macro ajoutée</translation>
    </message>
    <message>
        <source>Delete macro successful</source>
        <translation>Macro supprimée</translation>
    </message>
    <message>
        <source>Please select a macro first</source>
        <translation>Choisissez d’abord une macro</translation>
    </message>
    <message>
        <source>Clear record macro successful</source>
        <translation>Macro vidée</translation>
    </message>
    <message>
        <source>Macro name can&apos;t be empty</source>
        <translation>Le nom de la macro ne peut pas être vide</translation>
    </message>
    <message>
        <source>Modify macro name successful</source>
        <translation>Nom de la macro modifié</translation>
    </message>
    <message>
        <source>The change could not be saved</source>
        <translation>La modification n&apos;a pas pu être enregistrée</translation>
    </message>
</context>
<context>
    <name>DMainWidget</name>
    <message>
        <source>The file %1 had extra bytes at its end; a copy was kept as %2</source>
        <translation>Le fichier %1 contenait des octets en trop à la fin ; une copie a été conservée sous %2</translation>
    </message>
    <message>
        <source>The macro file cannot be used; changes to it will not be saved</source>
        <translation>Le fichier de macros est inutilisable ; ses modifications ne seront pas enregistrées</translation>
    </message>
    <message>
        <source>The macro file could not be read; it was kept as %1 and a new one was made</source>
        <translation>Le fichier de macros est illisible ; il a été conservé sous %1 et un nouveau a été créé</translation>
    </message>
    <message>
        <source>HOME</source>
        <translation>ACCUEIL</translation>
    </message>
    <message>
        <source>DEVICE</source>
        <translation>APPAREIL</translation>
    </message>
    <message>
        <source>MACRO</source>
        <translation>MACRO</translation>
    </message>
    <message>
        <source>LINKAGE</source>
        <translation>LIAISON</translation>
    </message>
    <message>
        <source>Minimize(&amp;N)</source>
        <translation>Réduire(&amp;N)</translation>
    </message>
    <message>
        <source>Maximize(&amp;X)</source>
        <translation>Agrandir(&amp;X)</translation>
    </message>
    <message>
        <source>Revert(&amp;R)</source>
        <translation>Restaurer(&amp;R)</translation>
    </message>
    <message>
        <source>Quit(&amp;Q)</source>
        <translation>Quitter(&amp;Q)</translation>
    </message>
    <message>
        <source>The macro file could not be read; it was kept as %1, but no new one could be made: changes will not be saved</source>
        <translation>Le fichier de macros est illisible ; il a été conservé sous %1, mais aucun nouveau n&apos;a pu être créé : les modifications ne seront pas enregistrées</translation>
    </message>
    <message>
        <source>The settings file was damaged; it was kept as %1 and the settings that could be read were kept</source>
        <translation>Le fichier des paramètres était endommagé ; il a été conservé sous %1 et les paramètres lisibles ont été gardés</translation>
    </message>
    <message>
        <source>The file %1 had characters that could not be read; they are shown as %2 and a copy was kept as %3</source>
        <translation>Le fichier %1 contenait des caractères illisibles ; ils s’affichent comme %2 et une copie a été conservée sous %3</translation>
    </message>
    <message>
        <source>The settings file held comments, which the program does not keep in it; the file as it was is kept as %1</source>
        <translation>Le fichier des paramètres contenait des commentaires, que le programme n&apos;y conserve pas ; le fichier d&apos;origine a été conservé sous %1</translation>
    </message>
    <message>
        <source>The settings file was far larger than any the program writes; it was kept as %1 and the default settings are used</source>
        <translation>Le fichier des paramètres était bien plus grand que tout fichier écrit par le programme ; il a été conservé sous %1 et les paramètres par défaut sont utilisés</translation>
    </message>
    <message>
        <source>The macro file %1 cannot be read or saved, as its folder cannot be opened or written; changes to it will not be saved</source>
        <translation>Le fichier de macros %1 ne peut être ni lu ni enregistré, car son dossier ne peut être ni ouvert ni écrit ; ses modifications ne seront pas enregistrées</translation>
    </message>
</context>
<context>
    <name>DMouseKeyPage</name>
    <message>
        <source>Mouse Key</source>
        <translation>Bouton de souris</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Bouton gauche</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Bouton central</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Bouton droit</translation>
    </message>
    <message>
        <source>Mouse left side key-Back</source>
        <translation>Bouton latéral précédent</translation>
    </message>
    <message>
        <source>Mouse left side key-Go</source>
        <translation>Bouton latéral suivant</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>Molette vers le bas</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>Molette vers le haut</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Touche sniper</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DMouseLightPage</name>
    <message>
        <source>Scroll</source>
        <translation>Molette</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Light Around</source>
        <translation>Éclairage périphérique</translation>
    </message>
    <message>
        <source>Link Scroll to Around</source>
        <translation>Lier la molette à l&apos;éclairage périphérique</translation>
    </message>
    <message>
        <source>Link Logo to Around</source>
        <translation>Lier le logo à l&apos;éclairage périphérique</translation>
    </message>
</context>
<context>
    <name>DMousePage</name>
    <message>
        <source>Left Click</source>
        <translation>Clic gauche</translation>
    </message>
    <message>
        <source>Dpi Loop</source>
        <translation>Cycle DPI</translation>
    </message>
    <message>
        <source>Forward_L</source>
        <translation>Suivant (G)</translation>
    </message>
    <message>
        <source>Backward_L</source>
        <translation>Précédent (G)</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Clic droit</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Clic milieu</translation>
    </message>
    <message>
        <source>Forward_R</source>
        <translation>Suivant (D)</translation>
    </message>
    <message>
        <source>Backward_R</source>
        <translation>Précédent (D)</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Bouton gauche</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Bouton central</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Bouton droit</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>Molette vers le haut</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Molette vers le bas</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Touche sniper</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
</context>
<context>
    <name>DMousePerformanceView</name>
    <message>
        <source>The desktop&apos;s mouse settings could not be opened</source>
        <translation>Impossible d&apos;ouvrir les paramètres de la souris du bureau</translation>
    </message>
    <message>
        <source>Mouse Properties:</source>
        <translation>Propriétés de la souris :</translation>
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
        <translation>Réinitialiser le profil actuel</translation>
    </message>
    <message>
        <source>Windows mouse Properties</source>
        <translation>Paramètres de la souris</translation>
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
        <translation>Lecture/Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Piste suivante</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Piste précédente</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Volume −</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Volume +</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Muet</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculatrice</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Navigateur</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DOnboardPage</name>
    <message>
        <source>Remap key</source>
        <translation>Réaffecter la touche</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>key combination</source>
        <translation>Combinaison de touches</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Multimédia</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Souris</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Switch profile</source>
        <translation>Changer de profil</translation>
    </message>
    <message>
        <source>Launch application</source>
        <translation>Lancer une application</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vide</translation>
    </message>
</context>
<context>
    <name>DPerformancePage</name>
    <message>
        <source>The desktop&apos;s keyboard settings could not be opened</source>
        <translation>Impossible d&apos;ouvrir les paramètres du clavier du bureau</translation>
    </message>
    <message>
        <source>If Win Lock is on:</source>
        <translation>Si Win Lock est activé :</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>Bloquer ALT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>Bloquer ALT+F4</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>Bloquer MAJ+TAB</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>Bloquer la touche Windows</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>Réinitialiser le profil actuel</translation>
    </message>
    <message>
        <source>Wimdows Keyboard Properties</source>
        <translation>Propriétés du clavier</translation>
    </message>
</context>
<context>
    <name>DResetDefaultPage</name>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DSettingsDia</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Image d&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>Démarrage automatique</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>Lancer l&apos;application au démarrage du système (réduite)</translation>
    </message>
    <message>
        <source>Minimize startup to tray</source>
        <translation>Réduire dans la zone de notification au démarrage</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>Réduire dans la zone de notification à la fermeture</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Mettre à niveau</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>Rechercher une mise à jour du micrologiciel</translation>
    </message>
    <message>
        <source>Taobao Link</source>
        <translation>Lien vers la boutique</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>SendFeedback</source>
        <translation>Envoyer un commentaire</translation>
    </message>
    <message>
        <source>Application software</source>
        <translation>Logiciel d’application</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>No upgradeable devices found</source>
        <translation>Aucun appareil à mettre à niveau</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rose</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;font-family:&quot;%3&quot;;font-size:12pt; color:#ff6666;&quot;&gt;&lt;/span&gt;&lt;a href=&quot;Company|%1|&quot;&gt;&lt;span style=&quot;font-size:12pt; text-decoration:underline; color:rgb(%2);&quot;&gt;%1&lt;/span&gt;</source>
        <translation>&lt;span style=&quot;font-family:&quot;%3&quot;;font-size:12pt; color:#ff6666;&quot;&gt;&lt;/span&gt;&lt;a href=&quot;Company|%1|&quot;&gt;&lt;span style=&quot;font-size:12pt; text-decoration:underline; color:rgb(%2);&quot;&gt;%1&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Set config success</source>
        <translation>Paramètre enregistré</translation>
    </message>
    <message>
        <source>Set config failed</source>
        <translation>Impossible d&apos;enregistrer le paramètre</translation>
    </message>
    <message>
        <source>Copyright © 2026 Velmark Peripherals, all rights reserved</source>
        <translation>Copyright © 2026 Velmark Peripherals, tous droits réservés</translation>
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
        <translation>Info</translation>
    </message>
    <message>
        <source>Do you want to save the current light mode to the device?</source>
        <translation>Voulez-vous enregistrer le mode d&apos;éclairage actuel sur l&apos;appareil ?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
</context>
<context>
    <name>DUpdateFirmwareDia</name>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Mise à niveau du micrologiciel</translation>
    </message>
    <message>
        <source>If the firmware is being upgraded, do not unplug the device!</source>
        <translation>Ne débranchez pas l&apos;appareil pendant la mise à niveau du micrologiciel !</translation>
    </message>
    <message>
        <source>Upgrade successful</source>
        <translation>Mise à niveau réussie</translation>
    </message>
    <message>
        <source>Upgrade failed</source>
        <translation>Échec de la mise à niveau</translation>
    </message>
</context>
<context>
    <name>DmouseConfigView</name>
    <message>
        <source>Enable X/Y</source>
        <translation>Activer X/Y</translation>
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
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Conserver les deux</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; is already in this folder. Keep both saves the new one as &quot;%2&quot;.</source>
        <translation>Un fichier nommé « %1 » existe déjà dans ce dossier. Conserver les deux enregistre le nouveau sous « %2 ».</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>A folder named &quot;%1&quot; is already in this folder; a folder is never replaced. Keep both saves the new one as &quot;%2&quot;.</source>
        <translation>Un dossier nommé « %1 » existe déjà dans ce dossier ; un dossier n’est jamais remplacé. Conserver les deux enregistre le nouveau sous « %2 ».</translation>
    </message>
    <message>
        <source>A link named &quot;%1&quot; is already in this folder; a link is never replaced, so that what it points to stays as it is. Keep both saves the new one as &quot;%2&quot;.</source>
        <translation>Un lien nommé « %1 » existe déjà dans ce dossier ; un lien n’est jamais remplacé, afin que ce vers quoi il pointe reste tel quel. Conserver les deux enregistre le nouveau sous « %2 ».</translation>
    </message>
    <message>
        <source>A special file named &quot;%1&quot; (not a regular file) is already in this folder; it is never replaced. Keep both saves the new one as &quot;%2&quot;.</source>
        <translation>Un fichier spécial nommé « %1 » (pas un fichier ordinaire) existe déjà dans ce dossier ; il n’est jamais remplacé. Conserver les deux enregistre le nouveau sous « %2 ».</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; belongs to this program and is never replaced. Keep both saves the new one as &quot;%2&quot;.</source>
        <translation>Le fichier « %1 » appartient à ce programme et n’est jamais remplacé. Conserver les deux enregistre le nouveau sous « %2 ».</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation>le dossier est en lecture seule</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>no permission to write there</source>
        <translation>pas d’autorisation d’écrire à cet endroit</translation>
    </message>
    <message>
        <source>the folder cannot be opened</source>
        <translation>impossible d’ouvrir le dossier</translation>
    </message>
    <message>
        <source>the name was taken meanwhile</source>
        <translation>le nom a été pris entre-temps</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>KeyFunctionType</name>
    <message>
        <source>Remap key</source>
        <translation>Réaffecter la touche</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>key combination</source>
        <translation>Combinaison de touches</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Multimédia</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Souris</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Switch profile</source>
        <translation>Changer de profil</translation>
    </message>
    <message>
        <source>Launch application</source>
        <translation>Lancer une application</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Volume +</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Volume −</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Muet</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Lecture/Pause</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Piste suivante</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Piste précédente</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculatrice</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Navigateur</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Bouton gauche</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Bouton central</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Bouton droit</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>Molette vers le haut</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>Molette vers le bas</translation>
    </message>
    <message>
        <source>Mouse left side key-Go</source>
        <translation>Bouton latéral suivant</translation>
    </message>
    <message>
        <source>Mouse left side key-Back</source>
        <translation>Bouton latéral précédent</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Afficher le bureau</translation>
    </message>
    <message>
        <source>Open my computer</source>
        <translation>Ouvrir le Poste de travail</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Verrouiller l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Stick</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Lire une fois</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>Lire plusieurs fois</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>Lecture continue activée/désactivée</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>Lire tant que la touche est enfoncée</translation>
    </message>
</context>
<context>
    <name>SoftKeyboardButCustom</name>
    <message>
        <source>Chinese</source>
        <translation>Chinois</translation>
    </message>
    <message>
        <source>Korean/English</source>
        <translation>Coréen/anglais</translation>
    </message>
</context>
<context>
    <name>UpdateFirmwareInfoItem</name>
    <message>
        <source>Like name:</source>
        <translation>Appareil :</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Version actuelle :</translation>
    </message>
    <message>
        <source>Upgrade progress:</source>
        <translation>Progression :</translation>
    </message>
    <message>
        <source>New version:</source>
        <translation>Nouvelle version :</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Mettre à niveau</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>keyboardKeyTool</name>
    <message>
        <source>Profile:</source>
        <translation>Profil : </translation>
    </message>
    <message>
        <source>Cannot be remapped</source>
        <translation>Non réaffectable</translation>
    </message>
</context>
<context>
    <name>keyboardPage</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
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
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Renommer</translation>
    </message>
</context>
<context>
    <name>onboardExplainDia</name>
    <message>
        <source>APP mode:</source>
        <translation>Mode application :</translation>
    </message>
    <message>
        <source>Onboard Editor:</source>
        <translation>Éditeur embarqué :</translation>
    </message>
    <message>
        <source>In onboard editing mode, the interactive light effect is invalid.</source>
        <translation>En mode d&apos;édition intégrée, l&apos;effet lumineux interactif est inactif.</translation>
    </message>
    <message>
        <source>Layers:</source>
        <translation>Couches :</translation>
    </message>
    <message>
        <source>Default Layer.</source>
        <translation>Couche par défaut.</translation>
    </message>
    <message>
        <source>FN Layer – Factory Preset FN functions.</source>
        <translation>Couche FN – fonctions FN d&apos;usine.</translation>
    </message>
    <message>
        <source>FN1 Layer – Can be customized.</source>
        <translation>Couche FN1 – personnalisable.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;In app mode, the function of button customization can only be used when the app is opened. The customized content can only be saved on the computer, and it does not support downloading to the keyboard.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;En mode application, la personnalisation des touches ne fonctionne que lorsque l&apos;application est ouverte. Les réglages sont enregistrés uniquement sur l&apos;ordinateur et ne peuvent pas être téléchargés dans le clavier.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The key can be downloaded and saved to the keyboard according to the customized content. The board can be divided into two layers, the default layer and the FN1 layer.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Les touches personnalisées peuvent être téléchargées et enregistrées dans le clavier. Le clavier comporte deux couches : la couche par défaut et la couche FN1.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>onboardKeyboardKeyTool</name>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Cannot be remapped</source>
        <translation>Non réaffectable</translation>
    </message>
</context>
<context>
    <name>onboardProfileMenuToolWidget</name>
    <message>
        <source>Create New</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Renommer</translation>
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
        <translation>Effacer la couche</translation>
    </message>
</context>
<context>
    <name>proFileOperateMenuToolWidget</name>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Renommer</translation>
    </message>
</context>
<context>
    <name>profileListItem</name>
    <message>
        <source>profileListItem</source>
        <translation>Élément de liste de profils</translation>
    </message>
    <message>
        <source>Profile01</source>
        <translation>Profil01</translation>
    </message>
</context>
</TS>
