<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>ColorWheelTool</name>
    <message>
        <source>R</source>
        <translation>紅</translation>
    </message>
    <message>
        <source>G</source>
        <translation>綠</translation>
    </message>
    <message>
        <source>B</source>
        <translation>藍</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Full color</source>
        <translation>全彩</translation>
    </message>
    <message>
        <source>Top Color</source>
        <translation>前景色</translation>
    </message>
    <message>
        <source>Bottom Color</source>
        <translation>背景色</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>暗</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>亮</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>慢</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快</translation>
    </message>
</context>
<context>
    <name>DAppllication</name>
    <message>
        <source>Exe Crash</source>
        <translation>程式當機</translation>
    </message>
    <message>
        <source>I&apos;m very sorroy for this crash !</source>
        <translation>非常抱歉，程式發生了當機！</translation>
    </message>
</context>
<context>
    <name>DCatchKeyAndMouseItem</name>
    <message>
        <source>Form</source>
        <translation>窗體</translation>
    </message>
    <message>
        <source>99999 MS</source>
        <translation>99999 毫秒</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>左鍵按一下</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>中鍵按一下</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>右鍵按一下</translation>
    </message>
</context>
<context>
    <name>DChangProfilePage</name>
    <message>
        <source>Assign proFile</source>
        <translation>指定設定檔</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DChangeKeyPage</name>
    <message>
        <source>Remap Key</source>
        <translation>按鍵重新對應</translation>
    </message>
    <message>
        <source>Remap with key ？</source>
        <translation>映射為按鍵 ？</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DCustomEventListItem</name>
    <message>
        <source>Macro:</source>
        <translation>巨集：</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>設定檔：</translation>
    </message>
</context>
<context>
    <name>DCustomEventListPage</name>
    <message>
        <source>No custom features added</source>
        <translation>未新增自訂功能</translation>
    </message>
</context>
<context>
    <name>DDataManager</name>
    <message>
        <source>The settings file %1 is not a file that can be read or written: the default settings are used, and changes to them are not saved</source>
        <translation>設定檔 %1 不是可以讀寫的檔案：將使用預設設定，對設定的變更不會儲存</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written: changes to the settings are not saved</source>
        <translation>無法寫入設定檔 %1：對設定的變更不會儲存</translation>
    </message>
    <message>
        <source>The change is not saved: the settings file %1 cannot be written</source>
        <translation>變更未儲存：無法寫入設定檔 %1</translation>
    </message>
    <message>
        <source>The settings file %1 is no longer a file the program can write: changes to the settings are not saved</source>
        <translation>設定檔 %1 已不再是程式能寫入的檔案：對設定的變更不會儲存</translation>
    </message>
    <message>
        <source>The settings file %1 could not be written; the program keeps its settings and writes them with the next save</source>
        <translation type="vanished">無法寫入設定檔 %1；程式會保留其設定，並在下次儲存時寫入</translation>
    </message>
    <message>
        <source>The settings file %1 was left as it is: it could not be copied aside and written anew, and changes to the settings are not saved until it can be</source>
        <translation>設定檔 %1 保持原樣：無法將其另存副本並重新寫入，在能夠寫入之前，對設定的變更不會儲存</translation>
    </message>
</context>
<context>
    <name>DDevicePage</name>
    <message>
        <source>Play once</source>
        <translation>播放一次</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>播放多次</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>連續播放開/關</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>按住按鍵時播放</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>滑鼠左鍵</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>滑鼠中鍵</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>滑鼠右鍵</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>滾輪向上</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>滾輪向下</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>前進</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>後退</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>狙擊鍵</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>音量增加</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>音量減少</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>靜音</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>播放/暫停</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>下一首</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>上一首</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>播放器</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>計算機</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>我的電腦</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>瀏覽器</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>郵件</translation>
    </message>
    <message>
        <source>Please select one Key first!</source>
        <translation>請先選擇一個按鍵！</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>操作成功</translation>
    </message>
    <message>
        <source>The macro is too long for the mouse</source>
        <translation>巨集過長，滑鼠無法儲存</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>窗體</translation>
    </message>
    <message>
        <source>Profile 1</source>
        <translation>設定檔 1</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>按鍵自訂</translation>
    </message>
    <message>
        <source>Light Setting</source>
        <translation>燈光設定</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>鍵盤</translation>
    </message>
    <message>
        <source>Side Light</source>
        <translation>側燈</translation>
    </message>
    <message>
        <source>Auto Ripple</source>
        <translation>自動漣漪</translation>
    </message>
    <message>
        <source>Striation</source>
        <translation>條紋</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>十字</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation>煙花</translation>
    </message>
    <message>
        <source>Musical Rhythm</source>
        <translation>音樂律動</translation>
    </message>
    <message>
        <source>Profile Group </source>
        <translation>設定檔組 </translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>設定檔名稱</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>設定檔名稱</translation>
    </message>
    <message>
        <source>Link profile to program</source>
        <translation>將設定檔連結到程式</translation>
    </message>
    <message>
        <source>App path：D:/Program Files/Notepad++/notepad++.exe</source>
        <translation type="vanished">程式路徑：/usr/bin/gedit</translation>
    </message>
    <message>
        <source>Select application</source>
        <translation>選擇應用程式</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>產品</translation>
    </message>
    <message>
        <source>Keyboard Name</source>
        <translation>鍵盤名稱</translation>
    </message>
    <message>
        <source>APP mode</source>
        <translation>APP 模式</translation>
    </message>
    <message>
        <source>Onboard Editor</source>
        <translation>板載編輯</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>預設層</translation>
    </message>
    <message>
        <source>FN1 layer</source>
        <translation>FN1 層</translation>
    </message>
    <message>
        <source>Set FN1</source>
        <translation>設定 FN1</translation>
    </message>
    <message>
        <source>Light Synchronize</source>
        <translation>燈光同步</translation>
    </message>
    <message>
        <source>Log infomsg</source>
        <translation>日誌資訊</translation>
    </message>
    <message>
        <source>Restore factory settings</source>
        <translation>恢復原廠設定</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Lighting Effect</source>
        <translation>燈光效果</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>效能</translation>
    </message>
    <message>
        <source>Custom List</source>
        <translation>自訂清單</translation>
    </message>
    <message>
        <source>DPI Config</source>
        <translation>DPI 設定</translation>
    </message>
    <message>
        <source>Soft Keyboard</source>
        <translation>軟鍵盤</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>裝置未連接</translation>
    </message>
    <message>
        <source>Please open hid first!</source>
        <translation>請先開啟裝置！</translation>
    </message>
    <message>
        <source>Currently in On-board mode, please exit first</source>
        <translation>目前處於板載模式，請先退出</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>巨集</translation>
    </message>
    <message>
        <source>Remap key</source>
        <translation>按鍵重新對應</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>滑鼠</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>停用</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>多媒體</translation>
    </message>
    <message>
        <source>key combination</source>
        <translation>組合鍵</translation>
    </message>
    <message>
        <source>Launch application</source>
        <translation>啟動程式</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>快捷方式</translation>
    </message>
    <message>
        <source>Switch profile</source>
        <translation>切換設定檔</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>恆亮</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>霓虹</translation>
    </message>
    <message>
        <source>Breath</source>
        <translation>呼吸</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>波浪</translation>
    </message>
    <message>
        <source>Twinkle</source>
        <translation>閃爍</translation>
    </message>
    <message>
        <source>Snack</source>
        <translation>貪食蛇</translation>
    </message>
    <message>
        <source>Radar</source>
        <translation>雷達</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>極光</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>漣漪</translation>
    </message>
    <message>
        <source>Speed Respond</source>
        <translation>快速回應</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>觸發</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>碰撞</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Set light effect successfully</source>
        <translation>燈光效果設定成功</translation>
    </message>
    <message>
        <source>Custom light name can&apos;t be empty</source>
        <translation>自訂燈光名稱不能為空</translation>
    </message>
    <message>
        <source>Modify custom light name successful</source>
        <translation>修改自訂燈光名稱成功</translation>
    </message>
    <message>
        <source>Alphabets</source>
        <translation>字母區</translation>
    </message>
    <message>
        <source>WASD+Arrows</source>
        <translation>WASD+方向鍵</translation>
    </message>
    <message>
        <source>Custom %1</source>
        <translation>自訂 %1</translation>
    </message>
    <message>
        <source>The number of profile has reached the maximum</source>
        <translation>設定檔數量已達上限</translation>
    </message>
    <message>
        <source>Add profile successful</source>
        <translation>新增設定檔成功</translation>
    </message>
    <message>
        <source>Need keep at least one profile</source>
        <translation>至少需要保留一個設定檔</translation>
    </message>
    <message>
        <source>Delete profile successful</source>
        <translation>刪除設定檔成功</translation>
    </message>
    <message>
        <source>Profile name can&apos;t empty</source>
        <translation>設定檔名稱不能為空</translation>
    </message>
    <message>
        <source>Modify profile info successful</source>
        <translation>修改設定檔資訊成功</translation>
    </message>
    <message>
        <source>Select exe</source>
        <translation>選擇程式</translation>
    </message>
    <message>
        <source>App(*.exe)</source>
        <translation>程式(*.exe)</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>儲存目錄</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>請先選擇儲存目錄</translation>
    </message>
    <message>
        <source>Export profile successful</source>
        <translation>匯出設定檔成功</translation>
    </message>
    <message>
        <source>Export profile failed</source>
        <translation>匯出設定檔失敗</translation>
    </message>
    <message>
        <source>Open profile file</source>
        <translation>開啟設定檔</translation>
    </message>
    <message>
        <source>Profile files(*.xml)</source>
        <translation>設定檔(*.xml)</translation>
    </message>
    <message>
        <source>Please select import file first</source>
        <translation>請先選擇匯入檔案</translation>
    </message>
    <message>
        <source>Import profile successful</source>
        <translation>匯入設定檔成功</translation>
    </message>
    <message>
        <source>Import profile failed</source>
        <translation>匯入設定檔失敗</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Whether to reset the current profile?</source>
        <translation>是否重設目前設定檔？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Reset the current profile successful</source>
        <translation>重設目前設定檔成功</translation>
    </message>
    <message>
        <source>App path：/usr/bin/gedit</source>
        <translation>程式路徑：/usr/bin/gedit</translation>
    </message>
    <message>
        <source>The device is not support On-board</source>
        <translation>該裝置不支援板載儲存</translation>
    </message>
    <message>
        <source>Create new config successful</source>
        <translation>新建配置成功</translation>
    </message>
    <message>
        <source>Need keep at least one config</source>
        <translation>至少需要保留一個配置</translation>
    </message>
    <message>
        <source>Delete config successful</source>
        <translation>刪除配置成功</translation>
    </message>
    <message>
        <source>Restore config successful</source>
        <translation>恢復配置成功</translation>
    </message>
    <message>
        <source>Config name can&apos;t be empty</source>
        <translation>配置名稱不能為空</translation>
    </message>
    <message>
        <source>Config name is too long</source>
        <translation>配置名稱過長</translation>
    </message>
    <message>
        <source>Config name already exists</source>
        <translation>配置名稱已存在</translation>
    </message>
    <message>
        <source>Modify config name successful</source>
        <translation>修改配置名稱成功</translation>
    </message>
    <message>
        <source>Fast config failed</source>
        <translation>快速配置失敗</translation>
    </message>
    <message>
        <source>Fast config successful</source>
        <translation>快速配置成功</translation>
    </message>
    <message>
        <source>Do you want to keep the FN key setting?</source>
        <translation>是否保留FN鍵設定?</translation>
    </message>
    <message>
        <source>Do you want to keep the FN1 key setting?</source>
        <translation>是否保留FN1鍵設定?</translation>
    </message>
    <message>
        <source>Clean layer successful</source>
        <translation>清空層成功</translation>
    </message>
    <message>
        <source>Empty the key successful</source>
        <translation>清空按鍵成功</translation>
    </message>
    <message>
        <source>Set FN key successful</source>
        <translation>設定FN鍵成功</translation>
    </message>
    <message>
        <source>Set FN1 key successful</source>
        <translation>設定FN1鍵成功</translation>
    </message>
    <message>
        <source>Whether to restore the factory settings?</source>
        <translation>是否恢復出廠設定?</translation>
    </message>
    <message>
        <source>Restore the factory settings failed</source>
        <translation>恢復出廠設定失敗</translation>
    </message>
    <message>
        <source>Restore the factory settings successful</source>
        <translation>恢復出廠設定成功</translation>
    </message>
    <message>
        <source>Onboard Download [Failed]</source>
        <translation>板載下載[失敗]</translation>
    </message>
    <message>
        <source>No keyboard layout is loaded, nothing to download</source>
        <translation>未載入鍵盤佈局,沒有可下載的內容</translation>
    </message>
    <message>
        <source>At most 10 macro keys can be downloaded</source>
        <translation>最多可下載10個巨集按鍵</translation>
    </message>
    <message>
        <source>A macro of more than 62 steps cannot be downloaded</source>
        <translation>超過62步的巨集無法下載</translation>
    </message>
    <message>
        <source>Write Start</source>
        <translation>開始寫入</translation>
    </message>
    <message>
        <source>Download config successful</source>
        <translation>下載配置成功</translation>
    </message>
    <message>
        <source>Write Over</source>
        <translation>寫入完成</translation>
    </message>
    <message>
        <source>Download config failed, Please try again</source>
        <translation>下載配置失敗,請重試</translation>
    </message>
    <message>
        <source>The change could not be saved</source>
        <translation>變更未能儲存</translation>
    </message>
    <message>
        <source>The profile file could not be read; it was kept as %1 and a new one was made</source>
        <translation>無法讀取設定檔；已將其保留為 %1，並新建了一個設定檔</translation>
    </message>
    <message>
        <source>The profile file cannot be used; changes to it will not be saved</source>
        <translation>無法使用設定檔；對它的變更不會被儲存</translation>
    </message>
    <message>
        <source>The file %1 had extra bytes at its end; a copy was kept as %2</source>
        <translation>檔案 %1 結尾有多餘的位元組；已將其副本保留為 %2</translation>
    </message>
    <message>
        <source>Close light successful</source>
        <translation>關閉燈光成功</translation>
    </message>
    <message>
        <source>Open light successful</source>
        <translation>開啟燈光成功</translation>
    </message>
    <message>
        <source>The profile file cannot be changed; changes to it will not be saved</source>
        <translation>無法變更設定檔；對它的變更不會被儲存</translation>
    </message>
    <message>
        <source>The profile file could not be read; it was kept as %1, but no new one could be made: changes will not be saved</source>
        <translation>無法讀取設定檔；已將其保留為 %1，但無法新建設定檔：變更不會被儲存</translation>
    </message>
    <message>
        <source>The file %1 had characters that could not be read; they are shown as %2 and a copy was kept as %3</source>
        <translation>檔案 %1 中有無法讀取的字元；它們顯示為 %2，並已將副本保留為 %3</translation>
    </message>
    <message>
        <source>The profile file named a profile it does not hold; profile %1 is used, and a copy of the file as it was is kept as %2</source>
        <translation>設定檔指定了一個其中沒有的設定；現使用設定 %1，原檔案的副本已保留為 %2</translation>
    </message>
    <message>
        <source>The profile file %1 cannot be read or saved, as its folder cannot be opened or written; changes to it will not be saved</source>
        <translation>無法讀取或儲存設定檔 %1，因為無法開啟或寫入其所在資料夾；對它的變更不會被儲存</translation>
    </message>
</context>
<context>
    <name>DDpiConfigListItem</name>
    <message>
        <source>Sniper</source>
        <translation>狙擊</translation>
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
        <translation>韌體資訊</translation>
    </message>
</context>
<context>
    <name>DHomePage</name>
    <message>
        <source>Form</source>
        <translation>窗體</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>裝置未連接</translation>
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
        <translation>快捷方式</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>顯示桌面</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>關閉視窗</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>鎖定電腦</translation>
    </message>
    <message>
        <source>Open my computer</source>
        <translation>開啟我的電腦</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Stick</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>尋找</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DKeyCombinationPage</name>
    <message>
        <source>key combination</source>
        <translation>組合鍵</translation>
    </message>
    <message>
        <source>Enter key？</source>
        <translation>輸入按鍵？</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DKeyDisablePage</name>
    <message>
        <source>Disable Key</source>
        <translation>停用按鍵</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DKeyWithAppPage</name>
    <message>
        <source>Select app</source>
        <translation>選擇應用程式</translation>
    </message>
    <message>
        <source>Example: /usr/bin/gedit</source>
        <translation>例如：/usr/bin/gedit</translation>
    </message>
    <message>
        <source>Select application</source>
        <translation>選擇應用程式</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Select exe</source>
        <translation>選擇程式</translation>
    </message>
    <message>
        <source>Programs (*)</source>
        <translation>程式 (*)</translation>
    </message>
</context>
<context>
    <name>DKeyWithTextPage</name>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Enter text ...</source>
        <translation>輸入文字 ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DLinkagePage</name>
    <message>
        <source>Linkage</source>
        <translation>聯動</translation>
    </message>
</context>
<context>
    <name>DLoginWidget</name>
    <message>
        <source>Form</source>
        <translation>窗體</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
</context>
<context>
    <name>DMacroCmdPage</name>
    <message>
        <source>Play Type</source>
        <translation>播放方式</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>播放一次</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>播放多次</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>連續播放開/關</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>按住按鍵時播放</translation>
    </message>
    <message>
        <source>Assign Macro</source>
        <translation>指定巨集</translation>
    </message>
    <message>
        <source>Play Number</source>
        <translation>播放次數</translation>
    </message>
    <message>
        <source>Play Number 1,2,3...</source>
        <translation>播放次數 1,2,3...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DMacroListItem</name>
    <message>
        <source>Form</source>
        <translation>窗體</translation>
    </message>
</context>
<context>
    <name>DMacroPage</name>
    <message>
        <source>Form</source>
        <translation>窗體</translation>
    </message>
    <message>
        <source>Macro Group </source>
        <translation>巨集組 </translation>
    </message>
    <message>
        <source>Delay setting</source>
        <translation>延時設定</translation>
    </message>
    <message>
        <source>Recording delay</source>
        <translation>錄製延時</translation>
    </message>
    <message>
        <source>No delay</source>
        <translation>無延時</translation>
    </message>
    <message>
        <source>Default delay</source>
        <translation>預設延時</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>毫秒</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>錄製</translation>
    </message>
    <message>
        <source>Macro record</source>
        <translation>巨集記錄</translation>
    </message>
    <message>
        <source>Record is empty</source>
        <translation>記錄為空</translation>
    </message>
    <message>
        <source>0 MS</source>
        <translation>0 毫秒</translation>
    </message>
    <message>
        <source>Insert Macro</source>
        <translation>插入巨集</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Insert event after</source>
        <translation>在其後插入事件</translation>
    </message>
    <message>
        <source>Insert event before</source>
        <translation>在其前插入事件</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Keyboard Event</source>
        <translation>鍵盤事件</translation>
    </message>
    <message>
        <source>Mouse Event</source>
        <translation>滑鼠事件</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>延時</translation>
    </message>
    <message>
        <source>Operate</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Please enter a key</source>
        <translation>請按下一個按鍵</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>左鍵按一下</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>中鍵按一下</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>右鍵按一下</translation>
    </message>
    <message>
        <source>Please enter delay number</source>
        <translation>請輸入延時</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>插入</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>屬性</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Press Key</source>
        <translation>按鍵</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>滑鼠</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Recording needs an X11 desktop: keys and clicks cannot be observed here</source>
        <translation>錄製需要 X11 桌面：此處無法取得按鍵和點擊</translation>
    </message>
    <message>
        <source>Start record macro</source>
        <translation>開始錄製巨集</translation>
    </message>
    <message>
        <source>Stop record macro</source>
        <translation>停止錄製巨集</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Please select a specific location first</source>
        <translation>請先選擇一個位置</translation>
    </message>
    <message>
        <source>The record of events has reached the limit</source>
        <translation>事件記錄已達上限</translation>
    </message>
    <message>
        <source>Insert successful</source>
        <translation>插入成功</translation>
    </message>
    <message>
        <source>Modify successful</source>
        <translation>修改成功</translation>
    </message>
    <message>
        <source>Stop the recording first</source>
        <translation>請先停止錄製</translation>
    </message>
    <message>
        <source>Open macro file</source>
        <translation>開啟巨集檔案</translation>
    </message>
    <message>
        <source>Macro files(*.xml)</source>
        <translation>巨集檔案(*.xml)</translation>
    </message>
    <message>
        <source>Import macro failed</source>
        <translation>匯入巨集失敗</translation>
    </message>
    <message>
        <source>Import macro successful</source>
        <translation>匯入巨集成功</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>儲存目錄</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>請先選擇儲存目錄</translation>
    </message>
    <message>
        <source>Export macro successful</source>
        <translation>匯出巨集成功</translation>
    </message>
    <message>
        <source>Export macro failed</source>
        <translation>匯出巨集失敗</translation>
    </message>
    <message>
        <source>Add macro successful</source>
        <translation>新增巨集成功</translation>
    </message>
    <message>
        <source>Delete macro successful</source>
        <translation>刪除巨集成功</translation>
    </message>
    <message>
        <source>Please select a macro first</source>
        <translation>請先選擇一個巨集</translation>
    </message>
    <message>
        <source>Clear record macro successful</source>
        <translation>清空巨集成功</translation>
    </message>
    <message>
        <source>Macro name can&apos;t be empty</source>
        <translation>巨集名稱不能為空</translation>
    </message>
    <message>
        <source>Modify macro name successful</source>
        <translation>修改巨集名稱成功</translation>
    </message>
    <message>
        <source>The change could not be saved</source>
        <translation>變更未能儲存</translation>
    </message>
</context>
<context>
    <name>DMainWidget</name>
    <message>
        <source>The file %1 had extra bytes at its end; a copy was kept as %2</source>
        <translation>檔案 %1 結尾有多餘的位元組；已將其副本保留為 %2</translation>
    </message>
    <message>
        <source>The macro file cannot be used; changes to it will not be saved</source>
        <translation>無法使用巨集檔；對它的變更不會被儲存</translation>
    </message>
    <message>
        <source>The macro file could not be read; it was kept as %1 and a new one was made</source>
        <translation>無法讀取巨集檔；已將其保留為 %1，並新建了一個巨集檔</translation>
    </message>
    <message>
        <source>HOME</source>
        <translation>首頁</translation>
    </message>
    <message>
        <source>DEVICE</source>
        <translation>裝置</translation>
    </message>
    <message>
        <source>MACRO</source>
        <translation>巨集</translation>
    </message>
    <message>
        <source>LINKAGE</source>
        <translation>聯動</translation>
    </message>
    <message>
        <source>Minimize(&amp;N)</source>
        <translation>最小化(&amp;N)</translation>
    </message>
    <message>
        <source>Maximize(&amp;X)</source>
        <translation>最大化(&amp;X)</translation>
    </message>
    <message>
        <source>Revert(&amp;R)</source>
        <translation>還原(&amp;R)</translation>
    </message>
    <message>
        <source>Quit(&amp;Q)</source>
        <translation>結束(&amp;Q)</translation>
    </message>
    <message>
        <source>The macro file could not be read; it was kept as %1, but no new one could be made: changes will not be saved</source>
        <translation>無法讀取巨集檔；已將其保留為 %1，但無法新建巨集檔：變更不會被儲存</translation>
    </message>
    <message>
        <source>The settings file was damaged; it was kept as %1 and the settings that could be read were kept</source>
        <translation>設定檔已損壞；已將其保留為 %1，並保留了能讀取的設定</translation>
    </message>
    <message>
        <source>The file %1 had characters that could not be read; they are shown as %2 and a copy was kept as %3</source>
        <translation>檔案 %1 中有無法讀取的字元；它們顯示為 %2，並已將副本保留為 %3</translation>
    </message>
    <message>
        <source>The settings file held comments, which the program does not keep in it; the file as it was is kept as %1</source>
        <translation>設定檔中含有註解，程式不會在檔案中保留它們；原檔案已保留為 %1</translation>
    </message>
    <message>
        <source>The settings file was far larger than any the program writes; it was kept as %1 and the default settings are used</source>
        <translation>設定檔遠大於程式會寫入的任何設定檔；已將其保留為 %1，並使用預設設定</translation>
    </message>
    <message>
        <source>The macro file %1 cannot be read or saved, as its folder cannot be opened or written; changes to it will not be saved</source>
        <translation>無法讀取或儲存巨集檔 %1，因為無法開啟或寫入其所在資料夾；對它的變更不會被儲存</translation>
    </message>
</context>
<context>
    <name>DMouseKeyPage</name>
    <message>
        <source>Mouse Key</source>
        <translation>滑鼠按鍵</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>滑鼠左鍵</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>滑鼠中鍵</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>滑鼠右鍵</translation>
    </message>
    <message>
        <source>Mouse left side key-Back</source>
        <translation>滑鼠側鍵-後退</translation>
    </message>
    <message>
        <source>Mouse left side key-Go</source>
        <translation>滑鼠側鍵-前進</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>滾輪向下</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>滾輪向上</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>狙擊鍵</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DMouseLightPage</name>
    <message>
        <source>Scroll</source>
        <translation>滾輪</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>標誌</translation>
    </message>
    <message>
        <source>Light Around</source>
        <translation>環繞燈光</translation>
    </message>
    <message>
        <source>Link Scroll to Around</source>
        <translation>將滾輪與環繞燈光連動</translation>
    </message>
    <message>
        <source>Link Logo to Around</source>
        <translation>將標誌與環繞燈光連動</translation>
    </message>
</context>
<context>
    <name>DMousePage</name>
    <message>
        <source>Left Click</source>
        <translation>左鍵按一下</translation>
    </message>
    <message>
        <source>Dpi Loop</source>
        <translation>DPI 循環</translation>
    </message>
    <message>
        <source>Forward_L</source>
        <translation>前進（左）</translation>
    </message>
    <message>
        <source>Backward_L</source>
        <translation>後退（左）</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>右鍵按一下</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>中鍵按一下</translation>
    </message>
    <message>
        <source>Forward_R</source>
        <translation>前進（右）</translation>
    </message>
    <message>
        <source>Backward_R</source>
        <translation>後退（右）</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>滑鼠左鍵</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>滑鼠中鍵</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>滑鼠右鍵</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>滾輪向上</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>滾輪向下</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>前進</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>後退</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>狙擊鍵</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>停用</translation>
    </message>
</context>
<context>
    <name>DMousePerformanceView</name>
    <message>
        <source>The desktop&apos;s mouse settings could not be opened</source>
        <translation>無法開啟桌面的滑鼠設定</translation>
    </message>
    <message>
        <source>Mouse Properties:</source>
        <translation>滑鼠屬性：</translation>
    </message>
    <message>
        <source>125Hz</source>
        <translation>125 赫茲</translation>
    </message>
    <message>
        <source>250Hz</source>
        <translation>250 赫茲</translation>
    </message>
    <message>
        <source>500Hz</source>
        <translation>500 赫茲</translation>
    </message>
    <message>
        <source>1000Hz</source>
        <translation>1000 赫茲</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>重設目前設定檔</translation>
    </message>
    <message>
        <source>Windows mouse Properties</source>
        <translation>滑鼠設定</translation>
    </message>
</context>
<context>
    <name>DMultimediaPage</name>
    <message>
        <source>Multimedia</source>
        <translation>多媒體</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>播放/暫停</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>下一首</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>上一首</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>音量減少</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>音量增加</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>靜音</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>播放器</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>計算機</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>我的電腦</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>郵件</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>瀏覽器</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DOnboardPage</name>
    <message>
        <source>Remap key</source>
        <translation>按鍵重新對應</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>巨集</translation>
    </message>
    <message>
        <source>key combination</source>
        <translation>組合鍵</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>多媒體</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>滑鼠</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>停用</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Switch profile</source>
        <translation>切換設定檔</translation>
    </message>
    <message>
        <source>Launch application</source>
        <translation>啟動程式</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>快捷方式</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>空</translation>
    </message>
</context>
<context>
    <name>DPerformancePage</name>
    <message>
        <source>The desktop&apos;s keyboard settings could not be opened</source>
        <translation>無法開啟桌面的鍵盤設定</translation>
    </message>
    <message>
        <source>If Win Lock is on:</source>
        <translation>Win 鎖開啟時：</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>停用 ALT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>停用 ALT+F4</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>停用 SHIFT+TAB</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>停用 Windows 鍵</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>重設目前設定檔</translation>
    </message>
    <message>
        <source>Wimdows Keyboard Properties</source>
        <translation>鍵盤內容</translation>
    </message>
</context>
<context>
    <name>DResetDefaultPage</name>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DSettingsDia</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>主題</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>背景圖片</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>開機啟動</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>系統啟動時執行程式（最小化）</translation>
    </message>
    <message>
        <source>Minimize startup to tray</source>
        <translation>啟動時最小化到系統匣</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>關閉時最小化到系統匣</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升級</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>韌體升級檢查</translation>
    </message>
    <message>
        <source>Taobao Link</source>
        <translation>淘寶連結</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>支援</translation>
    </message>
    <message>
        <source>SendFeedback</source>
        <translation>傳送意見</translation>
    </message>
    <message>
        <source>Application software</source>
        <translation>應用軟體</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>No upgradeable devices found</source>
        <translation>未找到可升級的裝置</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>明亮</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>藍色</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>粉色</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>暗黑</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;font-family:&quot;%3&quot;;font-size:12pt; color:#ff6666;&quot;&gt;&lt;/span&gt;&lt;a href=&quot;Company|%1|&quot;&gt;&lt;span style=&quot;font-size:12pt; text-decoration:underline; color:rgb(%2);&quot;&gt;%1&lt;/span&gt;</source>
        <translation>&lt;span style=&quot;font-family:&quot;%3&quot;;font-size:12pt; color:#ff6666;&quot;&gt;&lt;/span&gt;&lt;a href=&quot;Company|%1|&quot;&gt;&lt;span style=&quot;font-size:12pt; text-decoration:underline; color:rgb(%2);&quot;&gt;%1&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Set config success</source>
        <translation>設定成功</translation>
    </message>
    <message>
        <source>Set config failed</source>
        <translation>設定失敗</translation>
    </message>
    <message>
        <source>Copyright © 2026 Velmark Peripherals, all rights reserved</source>
        <translation>版權所有 © 2026 Velmark Peripherals，保留所有權利</translation>
    </message>
</context>
<context>
    <name>DSoftKeyboardPage</name>
    <message>
        <source>한자</source>
        <translation>漢字</translation>
    </message>
    <message>
        <source>한영</source>
        <translation>韓/英</translation>
    </message>
</context>
<context>
    <name>DTipInfoDia</name>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Do you want to save the current light mode to the device?</source>
        <translation>是否將目前燈光模式儲存到裝置？</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>放棄</translation>
    </message>
</context>
<context>
    <name>DUpdateFirmwareDia</name>
    <message>
        <source>Upgrade Firmware</source>
        <translation>韌體升級</translation>
    </message>
    <message>
        <source>If the firmware is being upgraded, do not unplug the device!</source>
        <translation>韌體升級過程中，請勿拔除裝置！</translation>
    </message>
    <message>
        <source>Upgrade successful</source>
        <translation>升級成功</translation>
    </message>
    <message>
        <source>Upgrade failed</source>
        <translation>升級失敗</translation>
    </message>
</context>
<context>
    <name>DmouseConfigView</name>
    <message>
        <source>Enable X/Y</source>
        <translation>啟用 X/Y</translation>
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
        <translation>紅:</translation>
    </message>
    <message>
        <source>G:</source>
        <translation>綠:</translation>
    </message>
    <message>
        <source>B:</source>
        <translation>藍:</translation>
    </message>
</context>
<context>
    <name>ExportQuestion</name>
    <message>
        <source>Replace</source>
        <translation>取代</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>保留兩者</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; is already in this folder. Keep both saves the new one as &quot;%2&quot;.</source>
        <translation>此資料夾中已有名為「%1」的檔案。「保留兩者」會將新檔案另存為「%2」。</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>A folder named &quot;%1&quot; is already in this folder; a folder is never replaced. Keep both saves the new one as &quot;%2&quot;.</source>
        <translation>此資料夾中已有名為「%1」的資料夾；資料夾不會被取代。「保留兩者」會將新檔案另存為「%2」。</translation>
    </message>
    <message>
        <source>A link named &quot;%1&quot; is already in this folder; a link is never replaced, so that what it points to stays as it is. Keep both saves the new one as &quot;%2&quot;.</source>
        <translation>此資料夾中已有名為「%1」的連結；連結不會被取代，以使其指向的內容保持不變。「保留兩者」會將新檔案另存為「%2」。</translation>
    </message>
    <message>
        <source>A special file named &quot;%1&quot; (not a regular file) is already in this folder; it is never replaced. Keep both saves the new one as &quot;%2&quot;.</source>
        <translation>此資料夾中已有名為「%1」的特殊檔案（不是一般檔案）；它不會被取代。「保留兩者」會將新檔案另存為「%2」。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; belongs to this program and is never replaced. Keep both saves the new one as &quot;%2&quot;.</source>
        <translation>檔案「%1」屬於本程式，不會被取代。「保留兩者」會將新檔案另存為「%2」。</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>檔案為唯讀</translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation>資料夾為唯讀</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>磁碟已滿</translation>
    </message>
    <message>
        <source>no permission to write there</source>
        <translation>沒有寫入該位置的權限</translation>
    </message>
    <message>
        <source>the folder cannot be opened</source>
        <translation>無法開啟該資料夾</translation>
    </message>
    <message>
        <source>the name was taken meanwhile</source>
        <translation>該名稱已被占用</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>KeyFunctionType</name>
    <message>
        <source>Remap key</source>
        <translation>按鍵重新對應</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>巨集</translation>
    </message>
    <message>
        <source>key combination</source>
        <translation>組合鍵</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>多媒體</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>滑鼠</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>停用</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Switch profile</source>
        <translation>切換設定檔</translation>
    </message>
    <message>
        <source>Launch application</source>
        <translation>啟動程式</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>快捷方式</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>音量增加</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>音量減少</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>靜音</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>播放/暫停</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>下一首</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>上一首</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>播放器</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>計算機</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>我的電腦</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>瀏覽器</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>郵件</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>滑鼠左鍵</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>滑鼠中鍵</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>滑鼠右鍵</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>滾輪向上</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>滾輪向下</translation>
    </message>
    <message>
        <source>Mouse left side key-Go</source>
        <translation>滑鼠側鍵-前進</translation>
    </message>
    <message>
        <source>Mouse left side key-Back</source>
        <translation>滑鼠側鍵-後退</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>關閉視窗</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>顯示桌面</translation>
    </message>
    <message>
        <source>Open my computer</source>
        <translation>開啟我的電腦</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>鎖定電腦</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>Stick</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>尋找</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>播放一次</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>播放多次</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>連續播放開/關</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>按住按鍵時播放</translation>
    </message>
</context>
<context>
    <name>SoftKeyboardButCustom</name>
    <message>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>Korean/English</source>
        <translation>韓/英</translation>
    </message>
</context>
<context>
    <name>UpdateFirmwareInfoItem</name>
    <message>
        <source>Like name:</source>
        <translation>裝置名稱：</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>目前版本：</translation>
    </message>
    <message>
        <source>Upgrade progress:</source>
        <translation>升級進度：</translation>
    </message>
    <message>
        <source>New version:</source>
        <translation>新版本：</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升級</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>keyboardKeyTool</name>
    <message>
        <source>Profile:</source>
        <translation>設定檔：</translation>
    </message>
    <message>
        <source>Cannot be remapped</source>
        <translation>無法重新對應</translation>
    </message>
</context>
<context>
    <name>keyboardPage</name>
    <message>
        <source>Form</source>
        <translation>窗體</translation>
    </message>
    <message>
        <source>한자</source>
        <translation>漢字</translation>
    </message>
    <message>
        <source>한영</source>
        <translation>韓/英</translation>
    </message>
</context>
<context>
    <name>macroMenuToolWidget</name>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>修改名稱</translation>
    </message>
</context>
<context>
    <name>onboardExplainDia</name>
    <message>
        <source>APP mode:</source>
        <translation>APP 模式：</translation>
    </message>
    <message>
        <source>Onboard Editor:</source>
        <translation>板載編輯:</translation>
    </message>
    <message>
        <source>In onboard editing mode, the interactive light effect is invalid.</source>
        <translation>在板載編輯模式下,互動燈效無效。</translation>
    </message>
    <message>
        <source>Layers:</source>
        <translation>層:</translation>
    </message>
    <message>
        <source>Default Layer.</source>
        <translation>預設層。</translation>
    </message>
    <message>
        <source>FN Layer – Factory Preset FN functions.</source>
        <translation>FN層 – 出廠預設的FN功能。</translation>
    </message>
    <message>
        <source>FN1 Layer – Can be customized.</source>
        <translation>FN1層 – 可自訂。</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;In app mode, the function of button customization can only be used when the app is opened. The customized content can only be saved on the computer, and it does not support downloading to the keyboard.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;在APP模式下,按鍵自訂功能只有在開啟APP時才能使用。自訂內容只能儲存在電腦上,不支援下載到鍵盤。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The key can be downloaded and saved to the keyboard according to the customized content. The board can be divided into two layers, the default layer and the FN1 layer.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;按鍵可依自訂內容下載並儲存到鍵盤。鍵盤分為兩層:預設層和FN1層。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>onboardKeyboardKeyTool</name>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Cannot be remapped</source>
        <translation>無法重新對應</translation>
    </message>
</context>
<context>
    <name>onboardProfileMenuToolWidget</name>
    <message>
        <source>Create New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢復</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>修改名稱</translation>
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
        <translation>清空層</translation>
    </message>
</context>
<context>
    <name>proFileOperateMenuToolWidget</name>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>修改名稱</translation>
    </message>
</context>
<context>
    <name>profileListItem</name>
    <message>
        <source>profileListItem</source>
        <translation>設定檔清單項目</translation>
    </message>
    <message>
        <source>Profile01</source>
        <translation>設定檔01</translation>
    </message>
</context>
</TS>
