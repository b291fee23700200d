<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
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
        <translation>Direction</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Full color</source>
        <translation>Full Color</translation>
    </message>
    <message>
        <source>Top Color</source>
        <translation>Top Color</translation>
    </message>
    <message>
        <source>Bottom Color</source>
        <translation>Bottom Color</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>Bright</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Fast</translation>
    </message>
</context>
<context>
    <name>DAppllication</name>
    <message>
        <source>Exe Crash</source>
        <translation>Program crash</translation>
    </message>
    <message>
        <source>I&apos;m very sorroy for this crash !</source>
        <translation>We are very sorry for this crash!</translation>
    </message>
</context>
<context>
    <name>DCatchKeyAndMouseItem</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>99999 MS</source>
        <translation>99999 ms</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Left Click</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Middle Click</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Right Click</translation>
    </message>
</context>
<context>
    <name>DChangProfilePage</name>
    <message>
        <source>Assign proFile</source>
        <translation>Assign Profile</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>DChangeKeyPage</name>
    <message>
        <source>Remap Key</source>
        <translation>Remap Key</translation>
    </message>
    <message>
        <source>Remap with key ？</source>
        <translation>Remap to which key?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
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
        <translation>Profile: </translation>
    </message>
</context>
<context>
    <name>DCustomEventListPage</name>
    <message>
        <source>No custom features added</source>
        <translation>No custom features added</translation>
    </message>
</context>
<context>
    <name>DDataManager</name>
    <message>
        <source>The settings file %1 is not a file that can be read or written: the default settings are used, and changes to them are not saved</source>
        <translation>The settings file %1 is not a file that can be read or written: the default settings are used, and changes to them are not saved</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written: changes to the settings are not saved</source>
        <translation>The settings file %1 cannot be written: changes to the settings are not saved</translation>
    </message>
    <message>
        <source>The change is not saved: the settings file %1 cannot be written</source>
        <translation>The change is not saved: the settings file %1 cannot be written</translation>
    </message>
    <message>
        <source>The settings file %1 is no longer a file the program can write: changes to the settings are not saved</source>
        <translation>The settings file %1 is no longer a file the program can write: changes to the settings are not saved</translation>
    </message>
    <message>
        <source>The settings file %1 could not be written; the program keeps its settings and writes them with the next save</source>
        <translation type="vanished">The settings file %1 could not be written; the program keeps its settings and writes them with the next save</translation>
    </message>
    <message>
        <source>The settings file %1 was left as it is: it could not be copied aside and written anew, and changes to the settings are not saved until it can be</source>
        <translation>The settings file %1 was left as it is: it could not be copied aside and written anew, and changes to the settings are not saved until it can be</translation>
    </message>
</context>
<context>
    <name>DDevicePage</name>
    <message>
        <source>Play once</source>
        <translation>Play once</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>Play multiple times</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>Continuous playback on/off</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>Play while assigned key is pressed</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Left Button</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Middle Button</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Right Button</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>Wheel Up</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Wheel Down</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Sniper Key</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Volume Up</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Volume Down</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Play/Pause</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Next Track</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Previous Track</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculator</translation>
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
        <translation>Email</translation>
    </message>
    <message>
        <source>Please select one Key first!</source>
        <translation>Please select a key first</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Empty</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>The macro is too long for the mouse</source>
        <translation>The macro is too long for the mouse</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Profile 1</source>
        <translation>Profile 1</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>Custom Keys</translation>
    </message>
    <message>
        <source>Light Setting</source>
        <translation>Light Settings</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Keyboard</translation>
    </message>
    <message>
        <source>Side Light</source>
        <translation>Side Light</translation>
    </message>
    <message>
        <source>Auto Ripple</source>
        <translation>Auto Ripple</translation>
    </message>
    <message>
        <source>Striation</source>
        <translation>Striation</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Cross</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation>Fireworks</translation>
    </message>
    <message>
        <source>Musical Rhythm</source>
        <translation>Musical Rhythm</translation>
    </message>
    <message>
        <source>Profile Group </source>
        <translation>Profile Group </translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Profile Name</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Profile Name</translation>
    </message>
    <message>
        <source>Link profile to program</source>
        <translation>Link profile to program</translation>
    </message>
    <message>
        <source>App path：D:/Program Files/Notepad++/notepad++.exe</source>
        <translation type="vanished">App path: /usr/bin/gedit</translation>
    </message>
    <message>
        <source>Select application</source>
        <translation>Select Application</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Keyboard Name</source>
        <translation>Keyboard Name</translation>
    </message>
    <message>
        <source>APP mode</source>
        <translation>App mode</translation>
    </message>
    <message>
        <source>Onboard Editor</source>
        <translation>Onboard Editor</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>Default layer</translation>
    </message>
    <message>
        <source>FN1 layer</source>
        <translation>FN1 layer</translation>
    </message>
    <message>
        <source>Set FN1</source>
        <translation>Set FN1</translation>
    </message>
    <message>
        <source>Light Synchronize</source>
        <translation>Light Sync</translation>
    </message>
    <message>
        <source>Log infomsg</source>
        <translation>Log info</translation>
    </message>
    <message>
        <source>Restore factory settings</source>
        <translation>Restore factory settings</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Lighting Effect</source>
        <translation>Lighting Effect</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Performance</translation>
    </message>
    <message>
        <source>Custom List</source>
        <translation>Custom List</translation>
    </message>
    <message>
        <source>DPI Config</source>
        <translation>DPI Settings</translation>
    </message>
    <message>
        <source>Soft Keyboard</source>
        <translation>Soft Keyboard</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Device not connected</translation>
    </message>
    <message>
        <source>Please open hid first!</source>
        <translation>Please connect the device first</translation>
    </message>
    <message>
        <source>Currently in On-board mode, please exit first</source>
        <translation>Onboard mode is on: leave it first</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Remap key</source>
        <translation>Remap Key</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>key combination</source>
        <translation>Key Combination</translation>
    </message>
    <message>
        <source>Launch application</source>
        <translation>Launch Application</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Shortcuts</translation>
    </message>
    <message>
        <source>Switch profile</source>
        <translation>Switch Profile</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Static</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Neon</translation>
    </message>
    <message>
        <source>Breath</source>
        <translation>Breathing</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Wave</translation>
    </message>
    <message>
        <source>Twinkle</source>
        <translation>Twinkle</translation>
    </message>
    <message>
        <source>Snack</source>
        <translation>Snake</translation>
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
        <translation>Ripple</translation>
    </message>
    <message>
        <source>Speed Respond</source>
        <translation>Speed Response</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>Reactive</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>Collision</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Set light effect successfully</source>
        <translation>Lighting effect set</translation>
    </message>
    <message>
        <source>Custom light name can&apos;t be empty</source>
        <translation>Custom light name can&apos;t be empty</translation>
    </message>
    <message>
        <source>Modify custom light name successful</source>
        <translation>Custom light renamed</translation>
    </message>
    <message>
        <source>Alphabets</source>
        <translation>Letters</translation>
    </message>
    <message>
        <source>WASD+Arrows</source>
        <translation>WASD+Arrows</translation>
    </message>
    <message>
        <source>Custom %1</source>
        <translation>Custom %1</translation>
    </message>
    <message>
        <source>The number of profile has reached the maximum</source>
        <translation>The number of profiles has reached the maximum</translation>
    </message>
    <message>
        <source>Add profile successful</source>
        <translation>Profile added</translation>
    </message>
    <message>
        <source>Need keep at least one profile</source>
        <translation>At least one profile must remain</translation>
    </message>
    <message>
        <source>Delete profile successful</source>
        <translation>Profile deleted</translation>
    </message>
    <message>
        <source>Profile name can&apos;t empty</source>
        <translation>Profile name can&apos;t be empty</translation>
    </message>
    <message>
        <source>Modify profile info successful</source>
        <translation>Profile changed</translation>
    </message>
    <message>
        <source>Select exe</source>
        <translation>Select Program</translation>
    </message>
    <message>
        <source>App(*.exe)</source>
        <translation>Programs (*.exe)</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>Save directory</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>Please select a save directory first</translation>
    </message>
    <message>
        <source>Export profile successful</source>
        <translation>Profile exported</translation>
    </message>
    <message>
        <source>Export profile failed</source>
        <translation>Profile export failed</translation>
    </message>
    <message>
        <source>Open profile file</source>
        <translation>Open profile file</translation>
    </message>
    <message>
        <source>Profile files(*.xml)</source>
        <translation>Profile files (*.xml)</translation>
    </message>
    <message>
        <source>Please select import file first</source>
        <translation>Please select a file to import first</translation>
    </message>
    <message>
        <source>Import profile successful</source>
        <translation>Profile imported</translation>
    </message>
    <message>
        <source>Import profile failed</source>
        <translation>Profile import failed</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Whether to reset the current profile?</source>
        <translation>Reset the current profile?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Reset the current profile successful</source>
        <translation>Current profile reset</translation>
    </message>
    <message>
        <source>App path：/usr/bin/gedit</source>
        <translation>App path: /usr/bin/gedit</translation>
    </message>
    <message>
        <source>The device is not support On-board</source>
        <translation>The device does not support onboard memory</translation>
    </message>
    <message>
        <source>Create new config successful</source>
        <translation>New config created</translation>
    </message>
    <message>
        <source>Need keep at least one config</source>
        <translation>At least one config must remain</translation>
    </message>
    <message>
        <source>Delete config successful</source>
        <translation>Config deleted</translation>
    </message>
    <message>
        <source>Restore config successful</source>
        <translation>Config restored</translation>
    </message>
    <message>
        <source>Config name can&apos;t be empty</source>
        <translation>Config name can&apos;t be empty</translation>
    </message>
    <message>
        <source>Config name is too long</source>
        <translation>Config name is too long</translation>
    </message>
    <message>
        <source>Config name already exists</source>
        <translation>Config name already exists</translation>
    </message>
    <message>
        <source>Modify config name successful</source>
        <translation>Config renamed</translation>
    </message>
    <message>
        <source>Fast config failed</source>
        <translation>Fast config failed</translation>
    </message>
    <message>
        <source>Fast config successful</source>
        <translation>Fast config applied</translation>
    </message>
    <message>
        <source>Do you want to keep the FN key setting?</source>
        <translation>Do you want to keep the FN key setting?</translation>
    </message>
    <message>
        <source>Do you want to keep the FN1 key setting?</source>
        <translation>Do you want to keep the FN1 key setting?</translation>
    </message>
    <message>
        <source>Clean layer successful</source>
        <translation>Layer cleared</translation>
    </message>
    <message>
        <source>Empty the key successful</source>
        <translation>Key cleared</translation>
    </message>
    <message>
        <source>Set FN key successful</source>
        <translation>FN key set</translation>
    </message>
    <message>
        <source>Set FN1 key successful</source>
        <translation>FN1 key set</translation>
    </message>
    <message>
        <source>Whether to restore the factory settings?</source>
        <translation>Restore the factory settings?</translation>
    </message>
    <message>
        <source>Restore the factory settings failed</source>
        <translation>Restoring the factory settings failed</translation>
    </message>
    <message>
        <source>Restore the factory settings successful</source>
        <translation>Factory settings restored</translation>
    </message>
    <message>
        <source>Onboard Download [Failed]</source>
        <translation>Onboard download failed</translation>
    </message>
    <message>
        <source>No keyboard layout is loaded, nothing to download</source>
        <translation>No keyboard layout is loaded, nothing to download</translation>
    </message>
    <message>
        <source>At most 10 macro keys can be downloaded</source>
        <translation>At most 10 macro keys can be downloaded</translation>
    </message>
    <message>
        <source>A macro of more than 62 steps cannot be downloaded</source>
        <translation>A macro of more than 62 steps cannot be downloaded</translation>
    </message>
    <message>
        <source>Write Start</source>
        <translation>Writing started</translation>
    </message>
    <message>
        <source>Download config successful</source>
        <translation>Config downloaded</translation>
    </message>
    <message>
        <source>Write Over</source>
        <translation>Writing finished</translation>
    </message>
    <message>
        <source>Download config failed, Please try again</source>
        <translation>Config download failed, please try again</translation>
    </message>
    <message>
        <source>The change could not be saved</source>
        <translation>The change could not be saved</translation>
    </message>
    <message>
        <source>The profile file could not be read; it was kept as %1 and a new one was made</source>
        <translation>The profile file could not be read; it was kept as %1 and a new one was made</translation>
    </message>
    <message>
        <source>The profile file cannot be used; changes to it will not be saved</source>
        <translation>The profile file cannot be used; changes to it will not be saved</translation>
    </message>
    <message>
        <source>The file %1 had extra bytes at its end; a copy was kept as %2</source>
        <translation>The file %1 had extra bytes at its end; a copy was kept as %2</translation>
    </message>
    <message>
        <source>Close light successful</source>
        <translation>Light turned off</translation>
    </message>
    <message>
        <source>Open light successful</source>
        <translation>Light turned on</translation>
    </message>
    <message>
        <source>The profile file cannot be changed; changes to it will not be saved</source>
        <translation>The profile file cannot be changed; changes to it will not be saved</translation>
    </message>
    <message>
        <source>The profile file could not be read; it was kept as %1, but no new one could be made: changes will not be saved</source>
        <translation>The profile file could not be read; it was kept as %1, but no new one could be made: changes will not be saved</translation>
    </message>
    <message>
        <source>The file %1 had characters that could not be read; they are shown as %2 and a copy was kept as %3</source>
        <translation>The file %1 had characters that could not be read; they are shown as %2 and a copy was kept as %3</translation>
    </message>
    <message>
        <source>The profile file named a profile it does not hold; profile %1 is used, and a copy of the file as it was is kept as %2</source>
        <translation>The profile file named a profile it does not hold; profile %1 is used, and a copy of the file as it was is kept as %2</translation>
    </message>
    <message>
        <source>The profile file %1 cannot be read or saved, as its folder cannot be opened or written; changes to it will not be saved</source>
        <translation>The profile file %1 cannot be read or saved, as its folder cannot be opened or written; changes to it will not be saved</translation>
    </message>
</context>
<context>
    <name>DDpiConfigListItem</name>
    <message>
        <source>Sniper</source>
        <translation>Sniper</translation>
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
        <translation>Firmware Information</translation>
    </message>
</context>
<context>
    <name>DHomePage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Device not connected</translation>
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
        <translation>Shortcuts</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Show Desktop</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Close Window</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Lock Computer</translation>
    </message>
    <message>
        <source>Open my computer</source>
        <translation>Open My Computer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Stick</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>DKeyCombinationPage</name>
    <message>
        <source>key combination</source>
        <translation>Key Combination</translation>
    </message>
    <message>
        <source>Enter key？</source>
        <translation>Enter the keys</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>DKeyDisablePage</name>
    <message>
        <source>Disable Key</source>
        <translation>Disable Key</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>DKeyWithAppPage</name>
    <message>
        <source>Select app</source>
        <translation>Select Application</translation>
    </message>
    <message>
        <source>Example: /usr/bin/gedit</source>
        <translation>Example: /usr/bin/gedit</translation>
    </message>
    <message>
        <source>Select application</source>
        <translation>Select Application</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Select exe</source>
        <translation>Select Program</translation>
    </message>
    <message>
        <source>Programs (*)</source>
        <translation>Programs (*)</translation>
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
        <translation>Enter text ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>DLinkagePage</name>
    <message>
        <source>Linkage</source>
        <translation>Linkage</translation>
    </message>
</context>
<context>
    <name>DLoginWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
</context>
<context>
    <name>DMacroCmdPage</name>
    <message>
        <source>Play Type</source>
        <translation>Play Type</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Play once</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>Play multiple times</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>Continuous playback on/off</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>Play while assigned key is pressed</translation>
    </message>
    <message>
        <source>Assign Macro</source>
        <translation>Assign Macro</translation>
    </message>
    <message>
        <source>Play Number</source>
        <translation>Play Count</translation>
    </message>
    <message>
        <source>Play Number 1,2,3...</source>
        <translation>Play count 1, 2, 3…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>DMacroListItem</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>DMacroPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Macro Group </source>
        <translation>Macro Group </translation>
    </message>
    <message>
        <source>Delay setting</source>
        <translation>Delay Setting</translation>
    </message>
    <message>
        <source>Recording delay</source>
        <translation>Recording delay</translation>
    </message>
    <message>
        <source>No delay</source>
        <translation>No delay</translation>
    </message>
    <message>
        <source>Default delay</source>
        <translation>Default delay</translation>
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
        <translation>Record</translation>
    </message>
    <message>
        <source>Macro record</source>
        <translation>Macro record</translation>
    </message>
    <message>
        <source>Record is empty</source>
        <translation>The recording is empty</translation>
    </message>
    <message>
        <source>0 MS</source>
        <translation>0 ms</translation>
    </message>
    <message>
        <source>Insert Macro</source>
        <translation>Insert Macro</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Insert event after</source>
        <translation>Insert event after</translation>
    </message>
    <message>
        <source>Insert event before</source>
        <translation>Insert event before</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>Keyboard Event</source>
        <translation>Keyboard Event</translation>
    </message>
    <message>
        <source>Mouse Event</source>
        <translation>Mouse Event</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>Operate</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Please enter a key</source>
        <translation>Please enter a key</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Left Click</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Middle Click</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Right Click</translation>
    </message>
    <message>
        <source>Please enter delay number</source>
        <translation>Please enter a delay</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Property</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Press Key</source>
        <translation>Press Key</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Recording needs an X11 desktop: keys and clicks cannot be observed here</source>
        <translation>Recording needs an X11 desktop: keys and clicks cannot be observed here</translation>
    </message>
    <message>
        <source>Start record macro</source>
        <translation>Start recording</translation>
    </message>
    <message>
        <source>Stop record macro</source>
        <translation>Stop recording</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Please select a specific location first</source>
        <translation>Please select a position first</translation>
    </message>
    <message>
        <source>The record of events has reached the limit</source>
        <translation>The recording has reached its event limit</translation>
    </message>
    <message>
        <source>Insert successful</source>
        <translation>Event inserted</translation>
    </message>
    <message>
        <source>Modify successful</source>
        <translation>Event changed</translation>
    </message>
    <message>
        <source>Stop the recording first</source>
        <translation>Stop the recording first</translation>
    </message>
    <message>
        <source>Open macro file</source>
        <translation>Open macro file</translation>
    </message>
    <message>
        <source>Macro files(*.xml)</source>
        <translation>Macro files (*.xml)</translation>
    </message>
    <message>
        <source>Import macro failed</source>
        <translation>Macro import failed</translation>
    </message>
    <message>
        <source>Import macro successful</source>
        <translation>Macro imported</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>Save directory</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>Please select a save directory first</translation>
    </message>
    <message>
        <source>Export macro successful</source>
        <translation>Macro exported</translation>
    </message>
    <message>
        <source>Export macro failed</source>
        <translation>Macro export failed</translation>
    </message>
    <message>
        <source>Add macro successful</source>
        <translation>Macro added</translation>
    </message>
    <message>
        <source>Delete macro successful</source>
        <translation>Macro deleted</translation>
    </message>
    <message>
        <source>Please select a macro first</source>
        <translation>Please select a macro first</translation>
    </message>
    <message>
        <source>Clear record macro successful</source>
        <translation>Macro events cleared</translation>
    </message>
    <message>
        <source>Macro name can&apos;t be empty</source>
        <translation>Macro name can&apos;t be empty</translation>
    </message>
    <message>
        <source>Modify macro name successful</source>
        <translation>Macro renamed</translation>
    </message>
    <message>
        <source>The change could not be saved</source>
        <translation>The change could not be saved</translation>
    </message>
</context>
<context>
    <name>DMainWidget</name>
    <message>
        <source>The file %1 had extra bytes at its end; a copy was kept as %2</source>
        <translation>The file %1 had extra bytes at its end; a copy was kept as %2</translation>
    </message>
    <message>
        <source>The macro file cannot be used; changes to it will not be saved</source>
        <translation>The macro file cannot be used; changes to it will not be saved</translation>
    </message>
    <message>
        <source>The macro file could not be read; it was kept as %1 and a new one was made</source>
        <translation>The macro file could not be read; it was kept as %1 and a new one was made</translation>
    </message>
    <message>
        <source>HOME</source>
        <translation>HOME</translation>
    </message>
    <message>
        <source>DEVICE</source>
        <translation>DEVICE</translation>
    </message>
    <message>
        <source>MACRO</source>
        <translation>MACRO</translation>
    </message>
    <message>
        <source>LINKAGE</source>
        <translation>LINKAGE</translation>
    </message>
    <message>
        <source>Minimize(&amp;N)</source>
        <translation>Minimize(&amp;N)</translation>
    </message>
    <message>
        <source>Maximize(&amp;X)</source>
        <translation>Maximize(&amp;X)</translation>
    </message>
    <message>
        <source>Revert(&amp;R)</source>
        <translation>Restore(&amp;R)</translation>
    </message>
    <message>
        <source>Quit(&amp;Q)</source>
        <translation>Quit(&amp;Q)</translation>
    </message>
    <message>
        <source>The macro file could not be read; it was kept as %1, but no new one could be made: changes will not be saved</source>
        <translation>The macro file could not be read; it was kept as %1, but no new one could be made: changes will not be saved</translation>
    </message>
    <message>
        <source>The settings file was damaged; it was kept as %1 and the settings that could be read were kept</source>
        <translation>The settings file was damaged; it was kept as %1 and the settings that could be read were kept</translation>
    </message>
    <message>
        <source>The file %1 had characters that could not be read; they are shown as %2 and a copy was kept as %3</source>
        <translation>The file %1 had characters that could not be read; they are shown as %2 and a copy was kept as %3</translation>
    </message>
    <message>
        <source>The settings file held comments, which the program does not keep in it; the file as it was is kept as %1</source>
        <translation>The settings file held comments, which the program does not keep in it; the file as it was is kept as %1</translation>
    </message>
    <message>
        <source>The settings file was far larger than any the program writes; it was kept as %1 and the default settings are used</source>
        <translation>The settings file was far larger than any the program writes; it was kept as %1 and the default settings are used</translation>
    </message>
    <message>
        <source>The macro file %1 cannot be read or saved, as its folder cannot be opened or written; changes to it will not be saved</source>
        <translation>The macro file %1 cannot be read or saved, as its folder cannot be opened or written; changes to it will not be saved</translation>
    </message>
</context>
<context>
    <name>DMouseKeyPage</name>
    <message>
        <source>Mouse Key</source>
        <translation>Mouse Key</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Left Button</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Middle Button</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Right Button</translation>
    </message>
    <message>
        <source>Mouse left side key-Back</source>
        <translation>Back Button</translation>
    </message>
    <message>
        <source>Mouse left side key-Go</source>
        <translation>Forward Button</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>Wheel Down</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>Wheel Up</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Sniper Key</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>DMouseLightPage</name>
    <message>
        <source>Scroll</source>
        <translation>Scroll</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Light Around</source>
        <translation>Light Around</translation>
    </message>
    <message>
        <source>Link Scroll to Around</source>
        <translation>Link Scroll to Light Around</translation>
    </message>
    <message>
        <source>Link Logo to Around</source>
        <translation>Link Logo to Light Around</translation>
    </message>
</context>
<context>
    <name>DMousePage</name>
    <message>
        <source>Left Click</source>
        <translation>Left Click</translation>
    </message>
    <message>
        <source>Dpi Loop</source>
        <translation>DPI Loop</translation>
    </message>
    <message>
        <source>Forward_L</source>
        <translation>Forward (L)</translation>
    </message>
    <message>
        <source>Backward_L</source>
        <translation>Back (L)</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Right Click</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Middle Click</translation>
    </message>
    <message>
        <source>Forward_R</source>
        <translation>Forward (R)</translation>
    </message>
    <message>
        <source>Backward_R</source>
        <translation>Back (R)</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Left Button</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Middle Button</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Right Button</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>Wheel Up</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Wheel Down</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Sniper Key</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disable</translation>
    </message>
</context>
<context>
    <name>DMousePerformanceView</name>
    <message>
        <source>The desktop&apos;s mouse settings could not be opened</source>
        <translation>The desktop&apos;s mouse settings could not be opened</translation>
    </message>
    <message>
        <source>Mouse Properties:</source>
        <translation>Mouse Properties:</translation>
    </message>
    <message>
        <source>125Hz</source>
        <translation>125Hz</translation>
    </message>
    <message>
        <source>250Hz</source>
        <translation>250Hz</translation>
    </message>
    <message>
        <source>500Hz</source>
        <translation>500Hz</translation>
    </message>
    <message>
        <source>1000Hz</source>
        <translation>1000Hz</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>Reset current profile</translation>
    </message>
    <message>
        <source>Windows mouse Properties</source>
        <translation>Mouse Settings</translation>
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
        <translation>Play/Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Next Track</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Previous Track</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Volume Down</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Volume Up</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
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
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>DOnboardPage</name>
    <message>
        <source>Remap key</source>
        <translation>Remap Key</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>key combination</source>
        <translation>Key Combination</translation>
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
        <translation>Disable</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Switch profile</source>
        <translation>Switch Profile</translation>
    </message>
    <message>
        <source>Launch application</source>
        <translation>Launch Application</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Shortcuts</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Empty</translation>
    </message>
</context>
<context>
    <name>DPerformancePage</name>
    <message>
        <source>The desktop&apos;s keyboard settings could not be opened</source>
        <translation>The desktop&apos;s keyboard settings could not be opened</translation>
    </message>
    <message>
        <source>If Win Lock is on:</source>
        <translation>If Win Lock is on:</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>Disable ALT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>Disable ALT+F4</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>Disable SHIFT+TAB</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>Disable Windows key</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>Reset current profile</translation>
    </message>
    <message>
        <source>Wimdows Keyboard Properties</source>
        <translation>Keyboard Properties</translation>
    </message>
</context>
<context>
    <name>DResetDefaultPage</name>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>DSettingsDia</name>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Theme</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Background image</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>Autostart</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>Start with the system (minimized)</translation>
    </message>
    <message>
        <source>Minimize startup to tray</source>
        <translation>Minimize to tray</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>Close to tray</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>Firmware upgrade check</translation>
    </message>
    <message>
        <source>Taobao Link</source>
        <translation>Taobao Link</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>SendFeedback</source>
        <translation>Send Feedback</translation>
    </message>
    <message>
        <source>Application software</source>
        <translation>Application software</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>Check for Updates</translation>
    </message>
    <message>
        <source>No upgradeable devices found</source>
        <translation>No upgradeable devices found</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Pink</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;font-family:&quot;%3&quot;;font-size:12pt; color:#ff6666;&quot;&gt;&lt;/span&gt;&lt;a href=&quot;Company|%1|&quot;&gt;&lt;span style=&quot;font-size:12pt; text-decoration:underline; color:rgb(%2);&quot;&gt;%1&lt;/span&gt;</source>
        <translation>&lt;span style=&quot;font-family:&quot;%3&quot;;font-size:12pt; color:#ff6666;&quot;&gt;&lt;/span&gt;&lt;a href=&quot;Company|%1|&quot;&gt;&lt;span style=&quot;font-size:12pt; text-decoration:underline; color:rgb(%2);&quot;&gt;%1&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Set config success</source>
        <translation>Setting saved</translation>
    </message>
    <message>
        <source>Set config failed</source>
        <translation>Setting could not be saved</translation>
    </message>
    <message>
        <source>Copyright © 2026 Velmark Peripherals, all rights reserved</source>
        <translation>Copyright © 2026 Velmark Peripherals, all rights reserved</translation>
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
        <translation>Tip</translation>
    </message>
    <message>
        <source>Do you want to save the current light mode to the device?</source>
        <translation>Do you want to save the current light mode to the device?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Discard</translation>
    </message>
</context>
<context>
    <name>DUpdateFirmwareDia</name>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Upgrade Firmware</translation>
    </message>
    <message>
        <source>If the firmware is being upgraded, do not unplug the device!</source>
        <translation>While the firmware is being upgraded, do not unplug the device!</translation>
    </message>
    <message>
        <source>Upgrade successful</source>
        <translation>Upgrade successful</translation>
    </message>
    <message>
        <source>Upgrade failed</source>
        <translation>Upgrade failed</translation>
    </message>
</context>
<context>
    <name>DmouseConfigView</name>
    <message>
        <source>Enable X/Y</source>
        <translation>Enable X/Y</translation>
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
        <translation>Replace</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Keep both</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; is already in this folder. Keep both saves the new one as &quot;%2&quot;.</source>
        <translation>A file named &quot;%1&quot; is already in this folder. Keep both saves the new one as &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>A folder named &quot;%1&quot; is already in this folder; a folder is never replaced. Keep both saves the new one as &quot;%2&quot;.</source>
        <translation>A folder named &quot;%1&quot; is already in this folder; a folder is never replaced. Keep both saves the new one as &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>A link named &quot;%1&quot; is already in this folder; a link is never replaced, so that what it points to stays as it is. Keep both saves the new one as &quot;%2&quot;.</source>
        <translation>A link named &quot;%1&quot; is already in this folder; a link is never replaced, so that what it points to stays as it is. Keep both saves the new one as &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>A special file named &quot;%1&quot; (not a regular file) is already in this folder; it is never replaced. Keep both saves the new one as &quot;%2&quot;.</source>
        <translation>A special file named &quot;%1&quot; (not a regular file) is already in this folder; it is never replaced. Keep both saves the new one as &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; belongs to this program and is never replaced. Keep both saves the new one as &quot;%2&quot;.</source>
        <translation>The file &quot;%1&quot; belongs to this program and is never replaced. Keep both saves the new one as &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>the file is read-only</translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation>the folder is read-only</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>no permission to write there</source>
        <translation>no permission to write there</translation>
    </message>
    <message>
        <source>the folder cannot be opened</source>
        <translation>the folder cannot be opened</translation>
    </message>
    <message>
        <source>the name was taken meanwhile</source>
        <translation>the name was taken meanwhile</translation>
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
        <translation>Remap Key</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>key combination</source>
        <translation>Key Combination</translation>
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
        <translation>Disable</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Switch profile</source>
        <translation>Switch Profile</translation>
    </message>
    <message>
        <source>Launch application</source>
        <translation>Launch Application</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Shortcuts</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Volume Up</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Volume Down</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Play/Pause</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Next Track</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Previous Track</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculator</translation>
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
        <translation>Email</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Left Button</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Middle Button</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Right Button</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>Wheel Up</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>Wheel Down</translation>
    </message>
    <message>
        <source>Mouse left side key-Go</source>
        <translation>Forward Button</translation>
    </message>
    <message>
        <source>Mouse left side key-Back</source>
        <translation>Back Button</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Close Window</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Show Desktop</translation>
    </message>
    <message>
        <source>Open my computer</source>
        <translation>Open My Computer</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Lock Computer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Stick</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Play once</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>Play multiple times</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>Continuous playback on/off</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>Play while assigned key is pressed</translation>
    </message>
</context>
<context>
    <name>SoftKeyboardButCustom</name>
    <message>
        <source>Chinese</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>Korean/English</source>
        <translation>Korean/English</translation>
    </message>
</context>
<context>
    <name>UpdateFirmwareInfoItem</name>
    <message>
        <source>Like name:</source>
        <translation>Device:</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Current version:</translation>
    </message>
    <message>
        <source>Upgrade progress:</source>
        <translation>Upgrade progress:</translation>
    </message>
    <message>
        <source>New version:</source>
        <translation>New version:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Complete</translation>
    </message>
</context>
<context>
    <name>keyboardKeyTool</name>
    <message>
        <source>Profile:</source>
        <translation>Profile: </translation>
    </message>
    <message>
        <source>Cannot be remapped</source>
        <translation>Cannot be remapped</translation>
    </message>
</context>
<context>
    <name>keyboardPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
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
        <translation>Export</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Rename</translation>
    </message>
</context>
<context>
    <name>onboardExplainDia</name>
    <message>
        <source>APP mode:</source>
        <translation>App mode:</translation>
    </message>
    <message>
        <source>Onboard Editor:</source>
        <translation>Onboard Editor:</translation>
    </message>
    <message>
        <source>In onboard editing mode, the interactive light effect is invalid.</source>
        <translation>In onboard editing mode, the interactive light effects do not work.</translation>
    </message>
    <message>
        <source>Layers:</source>
        <translation>Layers:</translation>
    </message>
    <message>
        <source>Default Layer.</source>
        <translation>Default layer.</translation>
    </message>
    <message>
        <source>FN Layer – Factory Preset FN functions.</source>
        <translation>FN layer – the factory preset FN functions.</translation>
    </message>
    <message>
        <source>FN1 Layer – Can be customized.</source>
        <translation>FN1 layer – can be customized.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;In app mode, the function of button customization can only be used when the app is opened. The customized content can only be saved on the computer, and it does not support downloading to the keyboard.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;In app mode, customized keys work only while the program is running. The customization is saved on the computer and cannot be downloaded to the keyboard.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The key can be downloaded and saved to the keyboard according to the customized content. The board can be divided into two layers, the default layer and the FN1 layer.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;In onboard mode, customized keys are downloaded to the keyboard and saved there. The keyboard has two layers: the default layer and the FN1 layer.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>onboardKeyboardKeyTool</name>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Cannot be remapped</source>
        <translation>Cannot be remapped</translation>
    </message>
</context>
<context>
    <name>onboardProfileMenuToolWidget</name>
    <message>
        <source>Create New</source>
        <translation>Create New</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Rename</translation>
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
        <translation>Clear Layer</translation>
    </message>
</context>
<context>
    <name>proFileOperateMenuToolWidget</name>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Rename</translation>
    </message>
</context>
<context>
    <name>profileListItem</name>
    <message>
        <source>profileListItem</source>
        <translation>profileListItem</translation>
    </message>
    <message>
        <source>Profile01</source>
        <translation>Profile01</translation>
    </message>
</context>
</TS>
