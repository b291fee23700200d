<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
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
        <translation>Напрямок</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Full color</source>
        <translation>Усі кольори</translation>
    </message>
    <message>
        <source>Top Color</source>
        <translation>Основний колір</translation>
    </message>
    <message>
        <source>Bottom Color</source>
        <translation>Колір тла</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яскравість</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Темно</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>Яскраво</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Швидкість</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Повільно</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Швидко</translation>
    </message>
</context>
<context>
    <name>DAppllication</name>
    <message>
        <source>Exe Crash</source>
        <translation>Збій програми</translation>
    </message>
    <message>
        <source>I&apos;m very sorroy for this crash !</source>
        <translation>Щиро перепрошуємо за цей збій!</translation>
    </message>
</context>
<context>
    <name>DCatchKeyAndMouseItem</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>99999 MS</source>
        <translation>99999 мс</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Лівий клік</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Середній клік</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Правий клік</translation>
    </message>
</context>
<context>
    <name>DChangProfilePage</name>
    <message>
        <source>Assign proFile</source>
        <translation>Призначити профіль</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>DChangeKeyPage</name>
    <message>
        <source>Remap Key</source>
        <translation>Перепризначити</translation>
    </message>
    <message>
        <source>Remap with key ？</source>
        <translation>Перепризначити на клавішу ？</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>DCustomEventListItem</name>
    <message>
        <source>Macro:</source>
        <translation>Макрос:</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Профіль: </translation>
    </message>
</context>
<context>
    <name>DCustomEventListPage</name>
    <message>
        <source>No custom features added</source>
        <translation>Немає призначених функцій</translation>
    </message>
</context>
<context>
    <name>DDataManager</name>
    <message>
        <source>The settings file %1 is not a file that can be read or written: the default settings are used, and changes to them are not saved</source>
        <translation>Файл налаштувань %1 не є файлом, який можна прочитати або записати: використовуються налаштування за замовчуванням, зміни не зберігаються</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written: changes to the settings are not saved</source>
        <translation>Не вдається записати файл налаштувань %1: зміни налаштувань не зберігаються</translation>
    </message>
    <message>
        <source>The change is not saved: the settings file %1 cannot be written</source>
        <translation>Зміну не збережено: не вдається записати файл налаштувань %1</translation>
    </message>
    <message>
        <source>The settings file %1 is no longer a file the program can write: changes to the settings are not saved</source>
        <translation>Файл налаштувань %1 більше не є файлом, який програма може записати: зміни налаштувань не зберігаються</translation>
    </message>
    <message>
        <source>The settings file %1 could not be written; the program keeps its settings and writes them with the next save</source>
        <translation type="vanished">Не вдалося записати файл налаштувань %1; програма зберігає свої налаштування й запише їх під час наступного збереження</translation>
    </message>
    <message>
        <source>The settings file %1 was left as it is: it could not be copied aside and written anew, and changes to the settings are not saved until it can be</source>
        <translation>Файл налаштувань %1 залишено як був: не вдалося скопіювати його вбік і записати наново, і зміни налаштувань не зберігаються, доки це не стане можливим</translation>
    </message>
</context>
<context>
    <name>DDevicePage</name>
    <message>
        <source>Play once</source>
        <translation>Відтворити один раз</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>Відтворити кілька разів</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>Безперервно ввімк./вимк.</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>Поки натиснута клавіша</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Ліва кнопка</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Середня кнопка</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Права кнопка</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>Коліщатко вгору</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Коліщатко вниз</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Вперед</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Снайперська клавіша</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Невідомо</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Гучніше</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Тихіше</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Без звуку</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Відтворення/пауза</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Наступний трек</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Попередній трек</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Програвач</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Комп&apos;ютер</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Браузер</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Пошта</translation>
    </message>
    <message>
        <source>Please select one Key first!</source>
        <translation>Спочатку виберіть клавішу!</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Порожньо</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>Операцію виконано успішно</translation>
    </message>
    <message>
        <source>The macro is too long for the mouse</source>
        <translation>Макрос задовгий для миші</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Profile 1</source>
        <translation>Профіль 1</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>Налаштування клавіш</translation>
    </message>
    <message>
        <source>Light Setting</source>
        <translation>Підсвічування</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Клавіатура</translation>
    </message>
    <message>
        <source>Side Light</source>
        <translation>Бічне підсвічування</translation>
    </message>
    <message>
        <source>Auto Ripple</source>
        <translation>Авто-брижі</translation>
    </message>
    <message>
        <source>Striation</source>
        <translation>Смуги</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Хрест</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation>Феєрверк</translation>
    </message>
    <message>
        <source>Musical Rhythm</source>
        <translation>Музичний ритм</translation>
    </message>
    <message>
        <source>Profile Group </source>
        <translation>Група профілів </translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Назва профілю</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Назва профілю</translation>
    </message>
    <message>
        <source>Link profile to program</source>
        <translation>Пов’язати профіль із програмою</translation>
    </message>
    <message>
        <source>App path：D:/Program Files/Notepad++/notepad++.exe</source>
        <translation type="vanished">Шлях до програми: /usr/bin/gedit</translation>
    </message>
    <message>
        <source>Select application</source>
        <translation>Вибрати програму</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Продукт</translation>
    </message>
    <message>
        <source>Keyboard Name</source>
        <translation>Назва клавіатури</translation>
    </message>
    <message>
        <source>APP mode</source>
        <translation>Режим застосунку</translation>
    </message>
    <message>
        <source>Onboard Editor</source>
        <translation>Вбудований редактор</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>Основний шар</translation>
    </message>
    <message>
        <source>FN1 layer</source>
        <translation>Шар FN1</translation>
    </message>
    <message>
        <source>Set FN1</source>
        <translation>Призначити FN1</translation>
    </message>
    <message>
        <source>Light Synchronize</source>
        <translation>Синхронізація підсвічування</translation>
    </message>
    <message>
        <source>Log infomsg</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>Restore factory settings</source>
        <translation>Заводські налаштування</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Записати</translation>
    </message>
    <message>
        <source>Lighting Effect</source>
        <translation>Ефект підсвічування</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Продуктивність</translation>
    </message>
    <message>
        <source>Custom List</source>
        <translation>Призначення</translation>
    </message>
    <message>
        <source>DPI Config</source>
        <translation>Налаштування DPI</translation>
    </message>
    <message>
        <source>Soft Keyboard</source>
        <translation>Екр. клавіатура</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Пристрій не під’єднано</translation>
    </message>
    <message>
        <source>Please open hid first!</source>
        <translation>Спершу відкрийте пристрій!</translation>
    </message>
    <message>
        <source>Currently in On-board mode, please exit first</source>
        <translation>Увімкнено вбудований режим, спершу вийдіть із нього</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Типово</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Макрос</translation>
    </message>
    <message>
        <source>Remap key</source>
        <translation>Перепризначити</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Миша</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Вимкнути</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Мультимедіа</translation>
    </message>
    <message>
        <source>key combination</source>
        <translation>Комбінація клавіш</translation>
    </message>
    <message>
        <source>Launch application</source>
        <translation>Запустити застосунок</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Швидкі дії</translation>
    </message>
    <message>
        <source>Switch profile</source>
        <translation>Змінити профіль</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Статичний</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Неон</translation>
    </message>
    <message>
        <source>Breath</source>
        <translation>Дихання</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Хвиля</translation>
    </message>
    <message>
        <source>Twinkle</source>
        <translation>Мерехтіння</translation>
    </message>
    <message>
        <source>Snack</source>
        <translation>Змійка</translation>
    </message>
    <message>
        <source>Radar</source>
        <translation>Радар</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Полярне сяйво</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>Брижі</translation>
    </message>
    <message>
        <source>Speed Respond</source>
        <translation>Швидкий відгук</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>Реакція</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Власне</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>Зіткнення</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Імпорт</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>Set light effect successfully</source>
        <translation>Ефект підсвічування застосовано</translation>
    </message>
    <message>
        <source>Custom light name can&apos;t be empty</source>
        <translation>Назва підсвічування не може бути порожньою</translation>
    </message>
    <message>
        <source>Modify custom light name successful</source>
        <translation>Назву підсвічування змінено</translation>
    </message>
    <message>
        <source>Alphabets</source>
        <translation>Літери</translation>
    </message>
    <message>
        <source>WASD+Arrows</source>
        <translation>WASD+Стрілки</translation>
    </message>
    <message>
        <source>Custom %1</source>
        <translation>Власне %1</translation>
    </message>
    <message>
        <source>The number of profile has reached the maximum</source>
        <translation>Досягнуто максимальної кількості профілів</translation>
    </message>
    <message>
        <source>Add profile successful</source>
        <translation>Профіль додано</translation>
    </message>
    <message>
        <source>Need keep at least one profile</source>
        <translation>Має залишитися щонайменше один профіль</translation>
    </message>
    <message>
        <source>Delete profile successful</source>
        <translation>Профіль видалено</translation>
    </message>
    <message>
        <source>Profile name can&apos;t empty</source>
        <translation>Назва профілю не може бути порожньою</translation>
    </message>
    <message>
        <source>Modify profile info successful</source>
        <translation>Профіль змінено</translation>
    </message>
    <message>
        <source>Select exe</source>
        <translation>Вибрати програму</translation>
    </message>
    <message>
        <source>App(*.exe)</source>
        <translation>Програма(*.exe)</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>Тека для збереження</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>Спочатку виберіть теку для збереження</translation>
    </message>
    <message>
        <source>Export profile successful</source>
        <translation>Профіль експортовано</translation>
    </message>
    <message>
        <source>Export profile failed</source>
        <translation>Не вдалося експортувати профіль</translation>
    </message>
    <message>
        <source>Open profile file</source>
        <translation>Відкрити файл профілю</translation>
    </message>
    <message>
        <source>Profile files(*.xml)</source>
        <translation>Файли профілів(*.xml)</translation>
    </message>
    <message>
        <source>Please select import file first</source>
        <translation>Спочатку виберіть файл для імпорту</translation>
    </message>
    <message>
        <source>Import profile successful</source>
        <translation>Профіль імпортовано</translation>
    </message>
    <message>
        <source>Import profile failed</source>
        <translation>Не вдалося імпортувати профіль</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Підказка</translation>
    </message>
    <message>
        <source>Whether to reset the current profile?</source>
        <translation>Скинути поточний профіль?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
    <message>
        <source>Reset the current profile successful</source>
        <translation>Поточний профіль скинуто</translation>
    </message>
    <message>
        <source>App path：/usr/bin/gedit</source>
        <translation>Шлях до програми: /usr/bin/gedit</translation>
    </message>
    <message>
        <source>The device is not support On-board</source>
        <translation>Пристрій не підтримує вбудовану пам&apos;ять</translation>
    </message>
    <message>
        <source>Create new config successful</source>
        <translation>Нову конфігурацію створено</translation>
    </message>
    <message>
        <source>Need keep at least one config</source>
        <translation>Має залишитися хоча б одна конфігурація</translation>
    </message>
    <message>
        <source>Delete config successful</source>
        <translation>Конфігурацію видалено</translation>
    </message>
    <message>
        <source>Restore config successful</source>
        <translation>Конфігурацію відновлено</translation>
    </message>
    <message>
        <source>Config name can&apos;t be empty</source>
        <translation>Назва конфігурації не може бути порожньою</translation>
    </message>
    <message>
        <source>Config name is too long</source>
        <translation>Назва конфігурації задовга</translation>
    </message>
    <message>
        <source>Config name already exists</source>
        <translation>Конфігурація з такою назвою вже існує</translation>
    </message>
    <message>
        <source>Modify config name successful</source>
        <translation>Назву конфігурації змінено</translation>
    </message>
    <message>
        <source>Fast config failed</source>
        <translation>Швидке налаштування не вдалося</translation>
    </message>
    <message>
        <source>Fast config successful</source>
        <translation>Швидке налаштування застосовано</translation>
    </message>
    <message>
        <source>Do you want to keep the FN key setting?</source>
        <translation>Зберегти налаштування клавіші FN?</translation>
    </message>
    <message>
        <source>Do you want to keep the FN1 key setting?</source>
        <translation>Зберегти налаштування клавіші FN1?</translation>
    </message>
    <message>
        <source>Clean layer successful</source>
        <translation>Шар очищено</translation>
    </message>
    <message>
        <source>Empty the key successful</source>
        <translation>Клавішу очищено</translation>
    </message>
    <message>
        <source>Set FN key successful</source>
        <translation>Клавішу FN призначено</translation>
    </message>
    <message>
        <source>Set FN1 key successful</source>
        <translation>Клавішу FN1 призначено</translation>
    </message>
    <message>
        <source>Whether to restore the factory settings?</source>
        <translation>Відновити заводські налаштування?</translation>
    </message>
    <message>
        <source>Restore the factory settings failed</source>
        <translation>Не вдалося відновити заводські налаштування</translation>
    </message>
    <message>
        <source>Restore the factory settings successful</source>
        <translation>Заводські налаштування відновлено</translation>
    </message>
    <message>
        <source>Onboard Download [Failed]</source>
        <translation>Запис у вбудовану пам&apos;ять [Помилка]</translation>
    </message>
    <message>
        <source>No keyboard layout is loaded, nothing to download</source>
        <translation>Розкладку клавіатури не завантажено, нічого записувати</translation>
    </message>
    <message>
        <source>At most 10 macro keys can be downloaded</source>
        <translation>Можна записати не більше 10 клавіш із макросами</translation>
    </message>
    <message>
        <source>A macro of more than 62 steps cannot be downloaded</source>
        <translation>Макрос довший за 62 кроки записати не можна</translation>
    </message>
    <message>
        <source>Write Start</source>
        <translation>Запис розпочато</translation>
    </message>
    <message>
        <source>Download config successful</source>
        <translation>Конфігурацію записано</translation>
    </message>
    <message>
        <source>Write Over</source>
        <translation>Запис завершено</translation>
    </message>
    <message>
        <source>Download config failed, Please try again</source>
        <translation>Не вдалося записати конфігурацію, спробуйте ще раз</translation>
    </message>
    <message>
        <source>The change could not be saved</source>
        <translation>Не вдалося зберегти зміну</translation>
    </message>
    <message>
        <source>The profile file could not be read; it was kept as %1 and a new one was made</source>
        <translation>Не вдалося прочитати файл профілів; його збережено як %1 і створено новий</translation>
    </message>
    <message>
        <source>The profile file cannot be used; changes to it will not be saved</source>
        <translation>Файл профілів не можна використати; зміни в ньому не буде збережено</translation>
    </message>
    <message>
        <source>The file %1 had extra bytes at its end; a copy was kept as %2</source>
        <translation>Наприкінці файлу %1 були зайві байти; його копію збережено як %2</translation>
    </message>
    <message>
        <source>Close light successful</source>
        <translation>Підсвічування вимкнено</translation>
    </message>
    <message>
        <source>Open light successful</source>
        <translation>Підсвічування увімкнено</translation>
    </message>
    <message>
        <source>The profile file cannot be changed; changes to it will not be saved</source>
        <translation>Файл профілів не можна змінити; зміни в ньому не буде збережено</translation>
    </message>
    <message>
        <source>The profile file could not be read; it was kept as %1, but no new one could be made: changes will not be saved</source>
        <translation>Не вдалося прочитати файл профілів; його збережено як %1, але новий створити не вдалося: зміни не буде збережено</translation>
    </message>
    <message>
        <source>The file %1 had characters that could not be read; they are shown as %2 and a copy was kept as %3</source>
        <translation>У файлі %1 були нечитабельні символи; вони показані як %2, копію файлу збережено як %3</translation>
    </message>
    <message>
        <source>The profile file named a profile it does not hold; profile %1 is used, and a copy of the file as it was is kept as %2</source>
        <translation>Файл профілів вказував на профіль, якого в ньому немає; використовується профіль %1, а копію файлу в попередньому вигляді збережено як %2</translation>
    </message>
    <message>
        <source>The profile file %1 cannot be read or saved, as its folder cannot be opened or written; changes to it will not be saved</source>
        <translation>Файл профілів %1 не можна прочитати чи зберегти: його папку не вдається відкрити чи записати; зміни в ньому не буде збережено</translation>
    </message>
</context>
<context>
    <name>DDpiConfigListItem</name>
    <message>
        <source>Sniper</source>
        <translation>Снайпер</translation>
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
        <translation>Відомості про прошивку</translation>
    </message>
</context>
<context>
    <name>DHomePage</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Пристрій не під’єднано</translation>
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
        <translation>Швидкі дії</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Показати робочий стіл</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Закрити вікно</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Заблокувати комп&apos;ютер</translation>
    </message>
    <message>
        <source>Open my computer</source>
        <translation>Відкрити «Комп&apos;ютер»</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Stick</source>
        <translation>Вставити</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Знайти</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вирізати</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Друк</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Створити</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>DKeyCombinationPage</name>
    <message>
        <source>key combination</source>
        <translation>Комбінація клавіш</translation>
    </message>
    <message>
        <source>Enter key？</source>
        <translation>Натисніть клавіші？</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>DKeyDisablePage</name>
    <message>
        <source>Disable Key</source>
        <translation>Вимкнути клавішу</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>DKeyWithAppPage</name>
    <message>
        <source>Select app</source>
        <translation>Вибрати програму</translation>
    </message>
    <message>
        <source>Example: /usr/bin/gedit</source>
        <translation>Приклад: /usr/bin/gedit</translation>
    </message>
    <message>
        <source>Select application</source>
        <translation>Вибрати програму</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Select exe</source>
        <translation>Вибрати програму</translation>
    </message>
    <message>
        <source>Programs (*)</source>
        <translation>Програми (*)</translation>
    </message>
</context>
<context>
    <name>DKeyWithTextPage</name>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Enter text ...</source>
        <translation>Введіть текст ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>DLinkagePage</name>
    <message>
        <source>Linkage</source>
        <translation>Зв’язка</translation>
    </message>
</context>
<context>
    <name>DLoginWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Увійти</translation>
    </message>
</context>
<context>
    <name>DMacroCmdPage</name>
    <message>
        <source>Play Type</source>
        <translation>Відтворення</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Відтворити один раз</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>Відтворити кілька разів</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>Безперервно ввімк./вимк.</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>Поки натиснута клавіша</translation>
    </message>
    <message>
        <source>Assign Macro</source>
        <translation>Призначити макрос</translation>
    </message>
    <message>
        <source>Play Number</source>
        <translation>Кількість повторів</translation>
    </message>
    <message>
        <source>Play Number 1,2,3...</source>
        <translation>Повторів 1,2,3...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>DMacroListItem</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
</context>
<context>
    <name>DMacroPage</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Macro Group </source>
        <translation>Групи макросів </translation>
    </message>
    <message>
        <source>Delay setting</source>
        <translation>Затримка</translation>
    </message>
    <message>
        <source>Recording delay</source>
        <translation>Записана</translation>
    </message>
    <message>
        <source>No delay</source>
        <translation>Без затримки</translation>
    </message>
    <message>
        <source>Default delay</source>
        <translation>Стала</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>мс</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Запис</translation>
    </message>
    <message>
        <source>Macro record</source>
        <translation>Запис макросу</translation>
    </message>
    <message>
        <source>Record is empty</source>
        <translation>Запис порожній</translation>
    </message>
    <message>
        <source>0 MS</source>
        <translation>0 мс</translation>
    </message>
    <message>
        <source>Insert Macro</source>
        <translation>Вставлення</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Позиція</translation>
    </message>
    <message>
        <source>Insert event after</source>
        <translation>Вставити після</translation>
    </message>
    <message>
        <source>Insert event before</source>
        <translation>Вставити перед</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Подія</translation>
    </message>
    <message>
        <source>Keyboard Event</source>
        <translation>Клавіша</translation>
    </message>
    <message>
        <source>Mouse Event</source>
        <translation>Миша</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Затримка</translation>
    </message>
    <message>
        <source>Operate</source>
        <translation>Дія</translation>
    </message>
    <message>
        <source>Please enter a key</source>
        <translation>Натисніть клавішу</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Лівий клік</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Середній клік</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Правий клік</translation>
    </message>
    <message>
        <source>Please enter delay number</source>
        <translation>Введіть затримку</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Вставити</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Властивості</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Press Key</source>
        <translation>Клавіша</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Миша</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Змінити</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Імпорт</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистити</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вгору</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Recording needs an X11 desktop: keys and clicks cannot be observed here</source>
        <translation>Для запису потрібна стільниця X11: тут клавіші та кліки не видно</translation>
    </message>
    <message>
        <source>Start record macro</source>
        <translation>Запис розпочато</translation>
    </message>
    <message>
        <source>Stop record macro</source>
        <translation>Запис зупинено</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Please select a specific location first</source>
        <translation>Спочатку виберіть позицію</translation>
    </message>
    <message>
        <source>The record of events has reached the limit</source>
        <translation>Досягнуто межі подій</translation>
    </message>
    <message>
        <source>Insert successful</source>
        <translation>Вставлено</translation>
    </message>
    <message>
        <source>Modify successful</source>
        <translation>Змінено</translation>
    </message>
    <message>
        <source>Stop the recording first</source>
        <translation>Спочатку зупиніть запис</translation>
    </message>
    <message>
        <source>Open macro file</source>
        <translation>Відкрити файл макросу</translation>
    </message>
    <message>
        <source>Macro files(*.xml)</source>
        <translation>Файли макросів(*.xml)</translation>
    </message>
    <message>
        <source>Import macro failed</source>
        <translation>Не вдалося імпортувати макрос</translation>
    </message>
    <message>
        <source>Import macro successful</source>
        <translation>Макрос імпортовано</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>Тека для збереження</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>Спочатку виберіть теку для збереження</translation>
    </message>
    <message>
        <source>Export macro successful</source>
        <translation>Макрос експортовано</translation>
    </message>
    <message>
        <source>Export macro failed</source>
        <translation>Не вдалося експортувати макрос</translation>
    </message>
    <message>
        <source>Add macro successful</source>
        <translation>Макрос додано</translation>
    </message>
    <message>
        <source>Delete macro successful</source>
        <translation>Макрос видалено</translation>
    </message>
    <message>
        <source>Please select a macro first</source>
        <translation>Спочатку виберіть макрос</translation>
    </message>
    <message>
        <source>Clear record macro successful</source>
        <translation>Макрос очищено</translation>
    </message>
    <message>
        <source>Macro name can&apos;t be empty</source>
        <translation>Назва макросу не може бути порожньою</translation>
    </message>
    <message>
        <source>Modify macro name successful</source>
        <translation>Назву макросу змінено</translation>
    </message>
    <message>
        <source>The change could not be saved</source>
        <translation>Не вдалося зберегти зміну</translation>
    </message>
</context>
<context>
    <name>DMainWidget</name>
    <message>
        <source>The file %1 had extra bytes at its end; a copy was kept as %2</source>
        <translation>Наприкінці файлу %1 були зайві байти; його копію збережено як %2</translation>
    </message>
    <message>
        <source>The macro file cannot be used; changes to it will not be saved</source>
        <translation>Файл макросів не можна використати; зміни в ньому не буде збережено</translation>
    </message>
    <message>
        <source>The macro file could not be read; it was kept as %1 and a new one was made</source>
        <translation>Не вдалося прочитати файл макросів; його збережено як %1 і створено новий</translation>
    </message>
    <message>
        <source>HOME</source>
        <translation>ГОЛОВНА</translation>
    </message>
    <message>
        <source>DEVICE</source>
        <translation>ПРИСТРІЙ</translation>
    </message>
    <message>
        <source>MACRO</source>
        <translation>МАКРОС</translation>
    </message>
    <message>
        <source>LINKAGE</source>
        <translation>ЗВ’ЯЗКА</translation>
    </message>
    <message>
        <source>Minimize(&amp;N)</source>
        <translation>Згорнути(&amp;N)</translation>
    </message>
    <message>
        <source>Maximize(&amp;X)</source>
        <translation>Розгорнути(&amp;X)</translation>
    </message>
    <message>
        <source>Revert(&amp;R)</source>
        <translation>Відновити(&amp;R)</translation>
    </message>
    <message>
        <source>Quit(&amp;Q)</source>
        <translation>Вихід(&amp;Q)</translation>
    </message>
    <message>
        <source>The macro file could not be read; it was kept as %1, but no new one could be made: changes will not be saved</source>
        <translation>Не вдалося прочитати файл макросів; його збережено як %1, але новий створити не вдалося: зміни не буде збережено</translation>
    </message>
    <message>
        <source>The settings file was damaged; it was kept as %1 and the settings that could be read were kept</source>
        <translation>Файл налаштувань був пошкоджений; його збережено як %1, налаштування, які вдалося прочитати, збережено</translation>
    </message>
    <message>
        <source>The file %1 had characters that could not be read; they are shown as %2 and a copy was kept as %3</source>
        <translation>У файлі %1 були нечитабельні символи; вони показані як %2, копію файлу збережено як %3</translation>
    </message>
    <message>
        <source>The settings file held comments, which the program does not keep in it; the file as it was is kept as %1</source>
        <translation>У файлі налаштувань були коментарі, які програма в ньому не зберігає; початковий файл збережено як %1</translation>
    </message>
    <message>
        <source>The settings file was far larger than any the program writes; it was kept as %1 and the default settings are used</source>
        <translation>Файл налаштувань набагато більший за будь-який, що його записує програма; його збережено як %1, використовуються налаштування за замовчуванням</translation>
    </message>
    <message>
        <source>The macro file %1 cannot be read or saved, as its folder cannot be opened or written; changes to it will not be saved</source>
        <translation>Файл макросів %1 не можна прочитати чи зберегти: його папку не вдається відкрити чи записати; зміни в ньому не буде збережено</translation>
    </message>
</context>
<context>
    <name>DMouseKeyPage</name>
    <message>
        <source>Mouse Key</source>
        <translation>Кнопка миші</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Ліва кнопка</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Середня кнопка</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Права кнопка</translation>
    </message>
    <message>
        <source>Mouse left side key-Back</source>
        <translation>Бічна кнопка — назад</translation>
    </message>
    <message>
        <source>Mouse left side key-Go</source>
        <translation>Бічна кнопка — вперед</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>Коліщатко вниз</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>Коліщатко вгору</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Снайперська клавіша</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>DMouseLightPage</name>
    <message>
        <source>Scroll</source>
        <translation>Коліщатко</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Логотип</translation>
    </message>
    <message>
        <source>Light Around</source>
        <translation>Навколишнє підсвічування</translation>
    </message>
    <message>
        <source>Link Scroll to Around</source>
        <translation>Пов&apos;язати коліщатко з навколишнім підсвічуванням</translation>
    </message>
    <message>
        <source>Link Logo to Around</source>
        <translation>Пов&apos;язати логотип з навколишнім підсвічуванням</translation>
    </message>
</context>
<context>
    <name>DMousePage</name>
    <message>
        <source>Left Click</source>
        <translation>Лівий клік</translation>
    </message>
    <message>
        <source>Dpi Loop</source>
        <translation>Перемикання DPI</translation>
    </message>
    <message>
        <source>Forward_L</source>
        <translation>Вперед (Л)</translation>
    </message>
    <message>
        <source>Backward_L</source>
        <translation>Назад (Л)</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Правий клік</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Середній клік</translation>
    </message>
    <message>
        <source>Forward_R</source>
        <translation>Вперед (П)</translation>
    </message>
    <message>
        <source>Backward_R</source>
        <translation>Назад (П)</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Невідомо</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Ліва кнопка</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Середня кнопка</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Права кнопка</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>Коліщатко вгору</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Коліщатко вниз</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Вперед</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Снайперська клавіша</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Вимкнути</translation>
    </message>
</context>
<context>
    <name>DMousePerformanceView</name>
    <message>
        <source>The desktop&apos;s mouse settings could not be opened</source>
        <translation>Не вдалося відкрити налаштування миші робочого столу</translation>
    </message>
    <message>
        <source>Mouse Properties:</source>
        <translation>Властивості миші:</translation>
    </message>
    <message>
        <source>125Hz</source>
        <translation>125 Гц</translation>
    </message>
    <message>
        <source>250Hz</source>
        <translation>250 Гц</translation>
    </message>
    <message>
        <source>500Hz</source>
        <translation>500 Гц</translation>
    </message>
    <message>
        <source>1000Hz</source>
        <translation>1000 Гц</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>Скинути поточний профіль</translation>
    </message>
    <message>
        <source>Windows mouse Properties</source>
        <translation>Налаштування миші</translation>
    </message>
</context>
<context>
    <name>DMultimediaPage</name>
    <message>
        <source>Multimedia</source>
        <translation>Мультимедіа</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Відтворення/пауза</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Наступний трек</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Попередній трек</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Тихіше</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Гучніше</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Без звуку</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Програвач</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Комп&apos;ютер</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Пошта</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Браузер</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>DOnboardPage</name>
    <message>
        <source>Remap key</source>
        <translation>Перепризначити</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Макрос</translation>
    </message>
    <message>
        <source>key combination</source>
        <translation>Комбінація клавіш</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Мультимедіа</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Миша</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Вимкнути</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Switch profile</source>
        <translation>Змінити профіль</translation>
    </message>
    <message>
        <source>Launch application</source>
        <translation>Запустити застосунок</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Швидкі дії</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Невідомо</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Типово</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Порожньо</translation>
    </message>
</context>
<context>
    <name>DPerformancePage</name>
    <message>
        <source>The desktop&apos;s keyboard settings could not be opened</source>
        <translation>Не вдалося відкрити налаштування клавіатури робочого столу</translation>
    </message>
    <message>
        <source>If Win Lock is on:</source>
        <translation>Якщо увімкнено Win Lock:</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>Без ALT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>Без ALT+F4</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>Без SHIFT+TAB</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>Без клавіші Windows</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>Скинути поточний профіль</translation>
    </message>
    <message>
        <source>Wimdows Keyboard Properties</source>
        <translation>Властивості клавіатури</translation>
    </message>
</context>
<context>
    <name>DResetDefaultPage</name>
    <message>
        <source>Default</source>
        <translation>Типово</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>DSettingsDia</name>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Загальні</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Фонове зображення</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>Автозапуск</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>Запускати програму під час старту системи (згорнуто)</translation>
    </message>
    <message>
        <source>Minimize startup to tray</source>
        <translation>Згортати в трей під час запуску</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>Згортати в трей під час закриття</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>Перевірити оновлення прошивки</translation>
    </message>
    <message>
        <source>Taobao Link</source>
        <translation>Посилання на магазин</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Підтримка</translation>
    </message>
    <message>
        <source>SendFeedback</source>
        <translation>Надіслати відгук</translation>
    </message>
    <message>
        <source>Application software</source>
        <translation>Прикладна програма</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>Перевірити оновлення</translation>
    </message>
    <message>
        <source>No upgradeable devices found</source>
        <translation>Пристроїв для оновлення не знайдено</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Світла</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синя</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Рожева</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Інша</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Темна</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;font-family:&quot;%3&quot;;font-size:12pt; color:#ff6666;&quot;&gt;&lt;/span&gt;&lt;a href=&quot;Company|%1|&quot;&gt;&lt;span style=&quot;font-size:12pt; text-decoration:underline; color:rgb(%2);&quot;&gt;%1&lt;/span&gt;</source>
        <translation>&lt;span style=&quot;font-family:&quot;%3&quot;;font-size:12pt; color:#ff6666;&quot;&gt;&lt;/span&gt;&lt;a href=&quot;Company|%1|&quot;&gt;&lt;span style=&quot;font-size:12pt; text-decoration:underline; color:rgb(%2);&quot;&gt;%1&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Set config success</source>
        <translation>Налаштування збережено</translation>
    </message>
    <message>
        <source>Set config failed</source>
        <translation>Не вдалося зберегти налаштування</translation>
    </message>
    <message>
        <source>Copyright © 2026 Velmark Peripherals, all rights reserved</source>
        <translation>© 2026 Velmark Peripherals, усі права захищено</translation>
    </message>
</context>
<context>
    <name>DSoftKeyboardPage</name>
    <message>
        <source>한자</source>
        <translation>Ханча</translation>
    </message>
    <message>
        <source>한영</source>
        <translation>Хан/Йон</translation>
    </message>
</context>
<context>
    <name>DTipInfoDia</name>
    <message>
        <source>Tip</source>
        <translation>Підказка</translation>
    </message>
    <message>
        <source>Do you want to save the current light mode to the device?</source>
        <translation>Зберегти поточний режим підсвічування на пристрої?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>DUpdateFirmwareDia</name>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Оновлення прошивки</translation>
    </message>
    <message>
        <source>If the firmware is being upgraded, do not unplug the device!</source>
        <translation>Не від’єднуйте пристрій під час оновлення прошивки!</translation>
    </message>
    <message>
        <source>Upgrade successful</source>
        <translation>Оновлення завершено</translation>
    </message>
    <message>
        <source>Upgrade failed</source>
        <translation>Не вдалося оновити</translation>
    </message>
</context>
<context>
    <name>DmouseConfigView</name>
    <message>
        <source>Enable X/Y</source>
        <translation>Увімкнути X/Y</translation>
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
        <translation>Замінити</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Залишити обидва</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; is already in this folder. Keep both saves the new one as &quot;%2&quot;.</source>
        <translation>У цій папці вже є файл «%1». «Залишити обидва» збереже новий файл як «%2».</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Підказка</translation>
    </message>
    <message>
        <source>A folder named &quot;%1&quot; is already in this folder; a folder is never replaced. Keep both saves the new one as &quot;%2&quot;.</source>
        <translation>У цій папці вже є папка «%1»; папку ніколи не замінюють. «Залишити обидва» збереже новий файл як «%2».</translation>
    </message>
    <message>
        <source>A link named &quot;%1&quot; is already in this folder; a link is never replaced, so that what it points to stays as it is. Keep both saves the new one as &quot;%2&quot;.</source>
        <translation>У цій папці вже є посилання «%1»; посилання ніколи не замінюють, щоб те, на що воно вказує, залишилося як є. «Залишити обидва» збереже новий файл як «%2».</translation>
    </message>
    <message>
        <source>A special file named &quot;%1&quot; (not a regular file) is already in this folder; it is never replaced. Keep both saves the new one as &quot;%2&quot;.</source>
        <translation>У цій папці вже є спеціальний файл «%1» (не звичайний файл); його ніколи не замінюють. «Залишити обидва» збереже новий файл як «%2».</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; belongs to this program and is never replaced. Keep both saves the new one as &quot;%2&quot;.</source>
        <translation>Файл «%1» належить програмі, і його ніколи не замінюють. «Залишити обидва» збереже новий файл як «%2».</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>файл доступний лише для читання</translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation>папка доступна лише для читання</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>диск заповнений</translation>
    </message>
    <message>
        <source>no permission to write there</source>
        <translation>немає дозволу на запис туди</translation>
    </message>
    <message>
        <source>the folder cannot be opened</source>
        <translation>не вдається відкрити папку</translation>
    </message>
    <message>
        <source>the name was taken meanwhile</source>
        <translation>тим часом назву вже зайнято</translation>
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
        <translation>Перепризначити</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Макрос</translation>
    </message>
    <message>
        <source>key combination</source>
        <translation>Комбінація клавіш</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Мультимедіа</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Миша</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Вимкнути</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Switch profile</source>
        <translation>Змінити профіль</translation>
    </message>
    <message>
        <source>Launch application</source>
        <translation>Запустити застосунок</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Швидкі дії</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Невідомо</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Типово</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Гучніше</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Тихіше</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Без звуку</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Відтворення/пауза</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Наступний трек</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Попередній трек</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Програвач</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Комп&apos;ютер</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Браузер</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Пошта</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Ліва кнопка</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Середня кнопка</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Права кнопка</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>Коліщатко вгору</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>Коліщатко вниз</translation>
    </message>
    <message>
        <source>Mouse left side key-Go</source>
        <translation>Бічна кнопка — вперед</translation>
    </message>
    <message>
        <source>Mouse left side key-Back</source>
        <translation>Бічна кнопка — назад</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Закрити вікно</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Показати робочий стіл</translation>
    </message>
    <message>
        <source>Open my computer</source>
        <translation>Відкрити «Комп&apos;ютер»</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Заблокувати комп&apos;ютер</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вирізати</translation>
    </message>
    <message>
        <source>Stick</source>
        <translation>Вставити</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Знайти</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Створити</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Друк</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Відтворити один раз</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>Відтворити кілька разів</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>Безперервно ввімк./вимк.</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>Поки натиснута клавіша</translation>
    </message>
</context>
<context>
    <name>SoftKeyboardButCustom</name>
    <message>
        <source>Chinese</source>
        <translation>Китайська</translation>
    </message>
    <message>
        <source>Korean/English</source>
        <translation>Корейська/англійська</translation>
    </message>
</context>
<context>
    <name>UpdateFirmwareInfoItem</name>
    <message>
        <source>Like name:</source>
        <translation>Пристрій:</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Поточна версія:</translation>
    </message>
    <message>
        <source>Upgrade progress:</source>
        <translation>Перебіг оновлення:</translation>
    </message>
    <message>
        <source>New version:</source>
        <translation>Нова версія:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Готово</translation>
    </message>
</context>
<context>
    <name>keyboardKeyTool</name>
    <message>
        <source>Profile:</source>
        <translation>Профіль: </translation>
    </message>
    <message>
        <source>Cannot be remapped</source>
        <translation>Не можна перепризначити</translation>
    </message>
</context>
<context>
    <name>keyboardPage</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>한자</source>
        <translation>Ханча</translation>
    </message>
    <message>
        <source>한영</source>
        <translation>Хан/Йон</translation>
    </message>
</context>
<context>
    <name>macroMenuToolWidget</name>
    <message>
        <source>Export</source>
        <translation>Експорт</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Перейменувати</translation>
    </message>
</context>
<context>
    <name>onboardExplainDia</name>
    <message>
        <source>APP mode:</source>
        <translation>Режим застосунку:</translation>
    </message>
    <message>
        <source>Onboard Editor:</source>
        <translation>Вбудований редактор:</translation>
    </message>
    <message>
        <source>In onboard editing mode, the interactive light effect is invalid.</source>
        <translation>У режимі вбудованого редактора інтерактивні світлові ефекти не працюють.</translation>
    </message>
    <message>
        <source>Layers:</source>
        <translation>Шари:</translation>
    </message>
    <message>
        <source>Default Layer.</source>
        <translation>Шар за замовчуванням.</translation>
    </message>
    <message>
        <source>FN Layer – Factory Preset FN functions.</source>
        <translation>Шар FN – заводські функції FN.</translation>
    </message>
    <message>
        <source>FN1 Layer – Can be customized.</source>
        <translation>Шар FN1 – можна налаштувати.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;In app mode, the function of button customization can only be used when the app is opened. The customized content can only be saved on the computer, and it does not support downloading to the keyboard.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;У режимі застосунку налаштування клавіш працює, лише поки застосунок відкритий. Налаштування зберігаються лише на комп&apos;ютері й не записуються в клавіатуру.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The key can be downloaded and saved to the keyboard according to the customized content. The board can be divided into two layers, the default layer and the FN1 layer.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Налаштовані клавіші можна записати й зберегти в клавіатурі. Клавіатура має два шари: шар за замовчуванням і шар FN1.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>onboardKeyboardKeyTool</name>
    <message>
        <source>Default</source>
        <translation>Типово</translation>
    </message>
    <message>
        <source>Cannot be remapped</source>
        <translation>Не можна перепризначити</translation>
    </message>
</context>
<context>
    <name>onboardProfileMenuToolWidget</name>
    <message>
        <source>Create New</source>
        <translation>Створити</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Експорт</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Імпорт</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Відновити</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Перейменувати</translation>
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
        <translation>Очистити шар</translation>
    </message>
</context>
<context>
    <name>proFileOperateMenuToolWidget</name>
    <message>
        <source>Export</source>
        <translation>Експорт</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Перейменувати</translation>
    </message>
</context>
<context>
    <name>profileListItem</name>
    <message>
        <source>profileListItem</source>
        <translation>Елемент списку профілів</translation>
    </message>
    <message>
        <source>Profile01</source>
        <translation>Профіль01</translation>
    </message>
</context>
</TS>
