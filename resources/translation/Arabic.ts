<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_SA">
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
        <translation>الاتجاه</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Full color</source>
        <translation>ألوان كاملة</translation>
    </message>
    <message>
        <source>Top Color</source>
        <translation>اللون الأمامي</translation>
    </message>
    <message>
        <source>Bottom Color</source>
        <translation>لون الخلفية</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>السطوع</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>داكن</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>ساطع</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>السرعة</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>بطيء</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>سريع</translation>
    </message>
</context>
<context>
    <name>DAppllication</name>
    <message>
        <source>Exe Crash</source>
        <translation>تعطل البرنامج</translation>
    </message>
    <message>
        <source>I&apos;m very sorroy for this crash !</source>
        <translation>نعتذر بشدة عن هذا التعطل!</translation>
    </message>
</context>
<context>
    <name>DCatchKeyAndMouseItem</name>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
    <message>
        <source>99999 MS</source>
        <translation>99999 مللي ث</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>نقرة يسرى</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>نقرة وسطى</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>نقرة يمنى</translation>
    </message>
</context>
<context>
    <name>DChangProfilePage</name>
    <message>
        <source>Assign proFile</source>
        <translation>تعيين ملف تعريف</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>DChangeKeyPage</name>
    <message>
        <source>Remap Key</source>
        <translation>إعادة تعيين المفتاح</translation>
    </message>
    <message>
        <source>Remap with key ？</source>
        <translation>إعادة التعيين إلى المفتاح ؟</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>DCustomEventListItem</name>
    <message>
        <source>Macro:</source>
        <translation>ماكرو:</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>الملف الشخصي: </translation>
    </message>
</context>
<context>
    <name>DCustomEventListPage</name>
    <message>
        <source>No custom features added</source>
        <translation>لم تتم إضافة ميزات مخصصة</translation>
    </message>
</context>
<context>
    <name>DDataManager</name>
    <message>
        <source>The settings file %1 is not a file that can be read or written: the default settings are used, and changes to them are not saved</source>
        <translation>ملف الإعدادات %1 ليس ملفًا يمكن قراءته أو الكتابة فيه: تُستخدم الإعدادات الافتراضية ولا تُحفظ التغييرات</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written: changes to the settings are not saved</source>
        <translation>تعذّرت الكتابة في ملف الإعدادات %1: لن تُحفظ التغييرات على الإعدادات</translation>
    </message>
    <message>
        <source>The change is not saved: the settings file %1 cannot be written</source>
        <translation>لم يُحفظ التغيير: تعذّرت الكتابة في ملف الإعدادات %1</translation>
    </message>
    <message>
        <source>The settings file %1 is no longer a file the program can write: changes to the settings are not saved</source>
        <translation>لم يعد ملف الإعدادات %1 ملفًا يستطيع البرنامج الكتابة فيه: لن تُحفظ التغييرات على الإعدادات</translation>
    </message>
    <message>
        <source>The settings file %1 could not be written; the program keeps its settings and writes them with the next save</source>
        <translation type="vanished">تعذّرت الكتابة في ملف الإعدادات %1؛ يحتفظ البرنامج بإعداداته ويكتبها عند الحفظ التالي</translation>
    </message>
    <message>
        <source>The settings file %1 was left as it is: it could not be copied aside and written anew, and changes to the settings are not saved until it can be</source>
        <translation>تُرك ملف الإعدادات %1 كما هو: تعذّر نسخه جانبًا وكتابته من جديد، ولن تُحفظ التغييرات على الإعدادات حتى يصبح ذلك ممكنًا</translation>
    </message>
</context>
<context>
    <name>DDevicePage</name>
    <message>
        <source>Play once</source>
        <translation>تشغيل مرة واحدة</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>تشغيل عدة مرات</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>التشغيل المستمر تشغيل/إيقاف</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>التشغيل أثناء الضغط على المفتاح</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>الزر الأيسر</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>الزر الأوسط</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>الزر الأيمن</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>العجلة لأعلى</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>العجلة لأسفل</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>للأمام</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>للخلف</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>مفتاح القنص</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>رفع الصوت</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>خفض الصوت</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>كتم الصوت</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>تشغيل/إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>المسار التالي</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>المسار السابق</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>المشغّل</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>الآلة الحاسبة</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>الكمبيوتر</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>المتصفح</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>البريد الإلكتروني</translation>
    </message>
    <message>
        <source>Please select one Key first!</source>
        <translation>يرجى تحديد مفتاح أولاً!</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>فارغ</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>تمت العملية بنجاح</translation>
    </message>
    <message>
        <source>The macro is too long for the mouse</source>
        <translation>الماكرو طويل جدًا بالنسبة للفأرة</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
    <message>
        <source>Profile 1</source>
        <translation>الملف الشخصي 1</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>تخصيص المفاتيح</translation>
    </message>
    <message>
        <source>Light Setting</source>
        <translation>إعدادات الإضاءة</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Side Light</source>
        <translation>الإضاءة الجانبية</translation>
    </message>
    <message>
        <source>Auto Ripple</source>
        <translation>تموج تلقائي</translation>
    </message>
    <message>
        <source>Striation</source>
        <translation>خطوط</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>تقاطع</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation>ألعاب نارية</translation>
    </message>
    <message>
        <source>Musical Rhythm</source>
        <translation>إيقاع موسيقي</translation>
    </message>
    <message>
        <source>Profile Group </source>
        <translation>مجموعة الملفات الشخصية </translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>اسم الملف الشخصي</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>اسم الملف الشخصي</translation>
    </message>
    <message>
        <source>Link profile to program</source>
        <translation>ربط الملف الشخصي ببرنامج</translation>
    </message>
    <message>
        <source>App path：D:/Program Files/Notepad++/notepad++.exe</source>
        <translation type="vanished">مسار البرنامج: /usr/bin/gedit</translation>
    </message>
    <message>
        <source>Select application</source>
        <translation>اختيار التطبيق</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>المنتج</translation>
    </message>
    <message>
        <source>Keyboard Name</source>
        <translation>اسم لوحة المفاتيح</translation>
    </message>
    <message>
        <source>APP mode</source>
        <translation>وضع التطبيق</translation>
    </message>
    <message>
        <source>Onboard Editor</source>
        <translation>محرر الذاكرة المدمجة</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>الطبقة الافتراضية</translation>
    </message>
    <message>
        <source>FN1 layer</source>
        <translation>طبقة FN1</translation>
    </message>
    <message>
        <source>Set FN1</source>
        <translation>تعيين FN1</translation>
    </message>
    <message>
        <source>Light Synchronize</source>
        <translation>مزامنة الإضاءة</translation>
    </message>
    <message>
        <source>Log infomsg</source>
        <translation>السجل</translation>
    </message>
    <message>
        <source>Restore factory settings</source>
        <translation>إعادة ضبط المصنع</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>تنزيل</translation>
    </message>
    <message>
        <source>Lighting Effect</source>
        <translation>تأثير الإضاءة</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>الأداء</translation>
    </message>
    <message>
        <source>Custom List</source>
        <translation>القائمة المخصصة</translation>
    </message>
    <message>
        <source>DPI Config</source>
        <translation>إعدادات DPI</translation>
    </message>
    <message>
        <source>Soft Keyboard</source>
        <translation>لوحة المفاتيح الافتراضية</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>الجهاز غير متصل</translation>
    </message>
    <message>
        <source>Please open hid first!</source>
        <translation>يرجى فتح الجهاز أولاً!</translation>
    </message>
    <message>
        <source>Currently in On-board mode, please exit first</source>
        <translation>وضع الذاكرة المدمجة نشط، يرجى الخروج منه أولاً</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>افتراضي</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>ماكرو</translation>
    </message>
    <message>
        <source>Remap key</source>
        <translation>إعادة تعيين المفتاح</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>الفأرة</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>تعطيل</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>الوسائط المتعددة</translation>
    </message>
    <message>
        <source>key combination</source>
        <translation>مجموعة مفاتيح</translation>
    </message>
    <message>
        <source>Launch application</source>
        <translation>تشغيل تطبيق</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>اختصارات</translation>
    </message>
    <message>
        <source>Switch profile</source>
        <translation>تبديل الملف الشخصي</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>ثابت</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>نيون</translation>
    </message>
    <message>
        <source>Breath</source>
        <translation>تنفّس</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>موجة</translation>
    </message>
    <message>
        <source>Twinkle</source>
        <translation>وميض</translation>
    </message>
    <message>
        <source>Snack</source>
        <translation>ثعبان</translation>
    </message>
    <message>
        <source>Radar</source>
        <translation>رادار</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>شفق</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>تموج</translation>
    </message>
    <message>
        <source>Speed Respond</source>
        <translation>استجابة سريعة</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>تفاعلي</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>مخصص</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>تصادم</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Set light effect successfully</source>
        <translation>تم ضبط تأثير الإضاءة</translation>
    </message>
    <message>
        <source>Custom light name can&apos;t be empty</source>
        <translation>لا يمكن أن يكون اسم الإضاءة فارغًا</translation>
    </message>
    <message>
        <source>Modify custom light name successful</source>
        <translation>تم تعديل اسم الإضاءة بنجاح</translation>
    </message>
    <message>
        <source>Alphabets</source>
        <translation>الحروف</translation>
    </message>
    <message>
        <source>WASD+Arrows</source>
        <translation>WASD+الأسهم</translation>
    </message>
    <message>
        <source>Custom %1</source>
        <translation>مخصص %1</translation>
    </message>
    <message>
        <source>The number of profile has reached the maximum</source>
        <translation>وصل عدد الملفات الشخصية إلى الحد الأقصى</translation>
    </message>
    <message>
        <source>Add profile successful</source>
        <translation>تمت إضافة الملف الشخصي</translation>
    </message>
    <message>
        <source>Need keep at least one profile</source>
        <translation>يجب الاحتفاظ بملف شخصي واحد على الأقل</translation>
    </message>
    <message>
        <source>Delete profile successful</source>
        <translation>تم حذف الملف الشخصي</translation>
    </message>
    <message>
        <source>Profile name can&apos;t empty</source>
        <translation>لا يمكن أن يكون اسم الملف الشخصي فارغًا</translation>
    </message>
    <message>
        <source>Modify profile info successful</source>
        <translation>تم تعديل معلومات الملف الشخصي</translation>
    </message>
    <message>
        <source>Select exe</source>
        <translation>اختيار البرنامج</translation>
    </message>
    <message>
        <source>App(*.exe)</source>
        <translation>برنامج(*.exe)</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>مجلد الحفظ</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>يرجى اختيار مجلد الحفظ أولاً</translation>
    </message>
    <message>
        <source>Export profile successful</source>
        <translation>تم تصدير الملف الشخصي</translation>
    </message>
    <message>
        <source>Export profile failed</source>
        <translation>فشل تصدير الملف الشخصي</translation>
    </message>
    <message>
        <source>Open profile file</source>
        <translation>فتح ملف الملف الشخصي</translation>
    </message>
    <message>
        <source>Profile files(*.xml)</source>
        <translation>ملفات الملفات الشخصية(*.xml)</translation>
    </message>
    <message>
        <source>Please select import file first</source>
        <translation>يرجى اختيار ملف الاستيراد أولاً</translation>
    </message>
    <message>
        <source>Import profile successful</source>
        <translation>تم استيراد الملف الشخصي</translation>
    </message>
    <message>
        <source>Import profile failed</source>
        <translation>فشل استيراد الملف الشخصي</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>Whether to reset the current profile?</source>
        <translation>هل تريد إعادة تعيين الملف الشخصي الحالي؟</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Reset the current profile successful</source>
        <translation>تمت إعادة تعيين الملف الشخصي الحالي</translation>
    </message>
    <message>
        <source>App path：/usr/bin/gedit</source>
        <translation>مسار البرنامج: /usr/bin/gedit</translation>
    </message>
    <message>
        <source>The device is not support On-board</source>
        <translation>الجهاز لا يدعم الذاكرة المدمجة</translation>
    </message>
    <message>
        <source>Create new config successful</source>
        <translation>تم إنشاء إعداد جديد</translation>
    </message>
    <message>
        <source>Need keep at least one config</source>
        <translation>يجب الاحتفاظ بإعداد واحد على الأقل</translation>
    </message>
    <message>
        <source>Delete config successful</source>
        <translation>تم حذف الإعداد</translation>
    </message>
    <message>
        <source>Restore config successful</source>
        <translation>تمت استعادة الإعداد</translation>
    </message>
    <message>
        <source>Config name can&apos;t be empty</source>
        <translation>لا يمكن أن يكون اسم الإعداد فارغًا</translation>
    </message>
    <message>
        <source>Config name is too long</source>
        <translation>اسم الإعداد طويل جدًا</translation>
    </message>
    <message>
        <source>Config name already exists</source>
        <translation>اسم الإعداد موجود بالفعل</translation>
    </message>
    <message>
        <source>Modify config name successful</source>
        <translation>تم تغيير اسم الإعداد</translation>
    </message>
    <message>
        <source>Fast config failed</source>
        <translation>فشل الإعداد السريع</translation>
    </message>
    <message>
        <source>Fast config successful</source>
        <translation>تم الإعداد السريع</translation>
    </message>
    <message>
        <source>Do you want to keep the FN key setting?</source>
        <translation>هل تريد الاحتفاظ بإعداد مفتاح FN؟</translation>
    </message>
    <message>
        <source>Do you want to keep the FN1 key setting?</source>
        <translation>هل تريد الاحتفاظ بإعداد مفتاح FN1؟</translation>
    </message>
    <message>
        <source>Clean layer successful</source>
        <translation>تم مسح الطبقة</translation>
    </message>
    <message>
        <source>Empty the key successful</source>
        <translation>تم إفراغ المفتاح</translation>
    </message>
    <message>
        <source>Set FN key successful</source>
        <translation>تم تعيين مفتاح FN</translation>
    </message>
    <message>
        <source>Set FN1 key successful</source>
        <translation>تم تعيين مفتاح FN1</translation>
    </message>
    <message>
        <source>Whether to restore the factory settings?</source>
        <translation>هل تريد استعادة إعدادات المصنع؟</translation>
    </message>
    <message>
        <source>Restore the factory settings failed</source>
        <translation>فشلت استعادة إعدادات المصنع</translation>
    </message>
    <message>
        <source>Restore the factory settings successful</source>
        <translation>تمت استعادة إعدادات المصنع</translation>
    </message>
    <message>
        <source>Onboard Download [Failed]</source>
        <translation>التنزيل إلى الذاكرة المدمجة [فشل]</translation>
    </message>
    <message>
        <source>No keyboard layout is loaded, nothing to download</source>
        <translation>لم يتم تحميل تخطيط لوحة المفاتيح، لا يوجد ما يُنزَّل</translation>
    </message>
    <message>
        <source>At most 10 macro keys can be downloaded</source>
        <translation>يمكن تنزيل 10 مفاتيح ماكرو كحد أقصى</translation>
    </message>
    <message>
        <source>A macro of more than 62 steps cannot be downloaded</source>
        <translation>لا يمكن تنزيل ماكرو يزيد عن 62 خطوة</translation>
    </message>
    <message>
        <source>Write Start</source>
        <translation>بدأت الكتابة</translation>
    </message>
    <message>
        <source>Download config successful</source>
        <translation>تم تنزيل الإعداد</translation>
    </message>
    <message>
        <source>Write Over</source>
        <translation>اكتملت الكتابة</translation>
    </message>
    <message>
        <source>Download config failed, Please try again</source>
        <translation>فشل تنزيل الإعداد، يرجى المحاولة مرة أخرى</translation>
    </message>
    <message>
        <source>The change could not be saved</source>
        <translation>تعذّر حفظ التغيير</translation>
    </message>
    <message>
        <source>The profile file could not be read; it was kept as %1 and a new one was made</source>
        <translation>تعذّرت قراءة ملف الملفات الشخصية؛ تم الاحتفاظ به باسم %1 وإنشاء ملف جديد</translation>
    </message>
    <message>
        <source>The profile file cannot be used; changes to it will not be saved</source>
        <translation>لا يمكن استخدام ملف الملفات الشخصية؛ لن تُحفظ التغييرات عليه</translation>
    </message>
    <message>
        <source>The file %1 had extra bytes at its end; a copy was kept as %2</source>
        <translation>كان في نهاية الملف %1 بايتات زائدة؛ تم الاحتفاظ بنسخة منه باسم %2</translation>
    </message>
    <message>
        <source>Close light successful</source>
        <translation>تم إطفاء الإضاءة</translation>
    </message>
    <message>
        <source>Open light successful</source>
        <translation>تم تشغيل الإضاءة</translation>
    </message>
    <message>
        <source>The profile file cannot be changed; changes to it will not be saved</source>
        <translation>لا يمكن تعديل ملف الملفات الشخصية؛ لن تُحفظ التغييرات عليه</translation>
    </message>
    <message>
        <source>The profile file could not be read; it was kept as %1, but no new one could be made: changes will not be saved</source>
        <translation>تعذّرت قراءة ملف الملفات الشخصية؛ تم الاحتفاظ به باسم %1، لكن تعذّر إنشاء ملف جديد: لن تُحفظ التغييرات</translation>
    </message>
    <message>
        <source>The file %1 had characters that could not be read; they are shown as %2 and a copy was kept as %3</source>
        <translation>كان في الملف %1 أحرف تعذّرت قراءتها؛ تظهر على شكل %2 وتم الاحتفاظ بنسخة منه باسم %3</translation>
    </message>
    <message>
        <source>The profile file named a profile it does not hold; profile %1 is used, and a copy of the file as it was is kept as %2</source>
        <translation>أشار ملف الملفات الشخصية إلى ملف شخصي غير موجود فيه؛ يُستخدم الملف الشخصي %1، وتم الاحتفاظ بنسخة من الملف كما كان باسم %2</translation>
    </message>
    <message>
        <source>The profile file %1 cannot be read or saved, as its folder cannot be opened or written; changes to it will not be saved</source>
        <translation>لا يمكن قراءة ملف الملفات الشخصية %1 أو حفظه، لأنه لا يمكن فتح مجلده أو الكتابة فيه؛ لن تُحفظ التغييرات عليه</translation>
    </message>
</context>
<context>
    <name>DDpiConfigListItem</name>
    <message>
        <source>Sniper</source>
        <translation>قنص</translation>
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
        <translation>معلومات البرنامج الثابت</translation>
    </message>
</context>
<context>
    <name>DHomePage</name>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>الجهاز غير متصل</translation>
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
        <translation>اختصارات</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>إظهار سطح المكتب</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>إغلاق النافذة</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>قفل الكمبيوتر</translation>
    </message>
    <message>
        <source>Open my computer</source>
        <translation>فتح جهاز الكمبيوتر</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Stick</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>New</source>
        <translation>جديد</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>DKeyCombinationPage</name>
    <message>
        <source>key combination</source>
        <translation>مجموعة مفاتيح</translation>
    </message>
    <message>
        <source>Enter key？</source>
        <translation>أدخل المفاتيح؟</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>DKeyDisablePage</name>
    <message>
        <source>Disable Key</source>
        <translation>تعطيل المفتاح</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>DKeyWithAppPage</name>
    <message>
        <source>Select app</source>
        <translation>اختيار التطبيق</translation>
    </message>
    <message>
        <source>Example: /usr/bin/gedit</source>
        <translation>مثال: /usr/bin/gedit</translation>
    </message>
    <message>
        <source>Select application</source>
        <translation>اختيار التطبيق</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Select exe</source>
        <translation>اختيار البرنامج</translation>
    </message>
    <message>
        <source>Programs (*)</source>
        <translation>البرامج (*)</translation>
    </message>
</context>
<context>
    <name>DKeyWithTextPage</name>
    <message>
        <source>Text</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>Enter text ...</source>
        <translation>أدخل النص ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>DLinkagePage</name>
    <message>
        <source>Linkage</source>
        <translation>الربط</translation>
    </message>
</context>
<context>
    <name>DLoginWidget</name>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>تسجيل الدخول</translation>
    </message>
</context>
<context>
    <name>DMacroCmdPage</name>
    <message>
        <source>Play Type</source>
        <translation>طريقة التشغيل</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>تشغيل مرة واحدة</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>تشغيل عدة مرات</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>التشغيل المستمر تشغيل/إيقاف</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>التشغيل أثناء الضغط على المفتاح</translation>
    </message>
    <message>
        <source>Assign Macro</source>
        <translation>تعيين ماكرو</translation>
    </message>
    <message>
        <source>Play Number</source>
        <translation>عدد مرات التشغيل</translation>
    </message>
    <message>
        <source>Play Number 1,2,3...</source>
        <translation>عدد المرات 1,2,3...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>DMacroListItem</name>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
</context>
<context>
    <name>DMacroPage</name>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
    <message>
        <source>Macro Group </source>
        <translation>مجموعات الماكرو </translation>
    </message>
    <message>
        <source>Delay setting</source>
        <translation>إعداد التأخير</translation>
    </message>
    <message>
        <source>Recording delay</source>
        <translation>تأخير التسجيل</translation>
    </message>
    <message>
        <source>No delay</source>
        <translation>بدون تأخير</translation>
    </message>
    <message>
        <source>Default delay</source>
        <translation>التأخير الافتراضي</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>مللي ث</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>تسجيل</translation>
    </message>
    <message>
        <source>Macro record</source>
        <translation>سجل الماكرو</translation>
    </message>
    <message>
        <source>Record is empty</source>
        <translation>السجل فارغ</translation>
    </message>
    <message>
        <source>0 MS</source>
        <translation>0 مللي ث</translation>
    </message>
    <message>
        <source>Insert Macro</source>
        <translation>إدراج ماكرو</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>الموضع</translation>
    </message>
    <message>
        <source>Insert event after</source>
        <translation>إدراج بعده</translation>
    </message>
    <message>
        <source>Insert event before</source>
        <translation>إدراج قبله</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>الحدث</translation>
    </message>
    <message>
        <source>Keyboard Event</source>
        <translation>لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Mouse Event</source>
        <translation>الفأرة</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>التأخير</translation>
    </message>
    <message>
        <source>Operate</source>
        <translation>العملية</translation>
    </message>
    <message>
        <source>Please enter a key</source>
        <translation>اضغط على مفتاح</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>نقرة يسرى</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>نقرة وسطى</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>نقرة يمنى</translation>
    </message>
    <message>
        <source>Please enter delay number</source>
        <translation>أدخل التأخير</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>إدراج</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>الخصائص</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Press Key</source>
        <translation>المفتاح</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>الفأرة</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>تعديل</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>لأعلى</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>لأسفل</translation>
    </message>
    <message>
        <source>Recording needs an X11 desktop: keys and clicks cannot be observed here</source>
        <translation>يتطلب التسجيل سطح مكتب X11: لا يمكن رؤية المفاتيح والنقرات هنا</translation>
    </message>
    <message>
        <source>Start record macro</source>
        <translation>بدأ تسجيل الماكرو</translation>
    </message>
    <message>
        <source>Stop record macro</source>
        <translation>توقف تسجيل الماكرو</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Please select a specific location first</source>
        <translation>اختر موضعًا أولًا</translation>
    </message>
    <message>
        <source>The record of events has reached the limit</source>
        <translation>تم بلوغ الحد الأقصى للأحداث</translation>
    </message>
    <message>
        <source>Insert successful</source>
        <translation>تم الإدراج</translation>
    </message>
    <message>
        <source>Modify successful</source>
        <translation>تم التعديل</translation>
    </message>
    <message>
        <source>Stop the recording first</source>
        <translation>أوقف التسجيل أولًا</translation>
    </message>
    <message>
        <source>Open macro file</source>
        <translation>فتح ملف ماكرو</translation>
    </message>
    <message>
        <source>Macro files(*.xml)</source>
        <translation>ملفات الماكرو(*.xml)</translation>
    </message>
    <message>
        <source>Import macro failed</source>
        <translation>فشل استيراد الماكرو</translation>
    </message>
    <message>
        <source>Import macro successful</source>
        <translation>تم استيراد الماكرو</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>مجلد الحفظ</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>يرجى اختيار مجلد الحفظ أولاً</translation>
    </message>
    <message>
        <source>Export macro successful</source>
        <translation>تم تصدير الماكرو</translation>
    </message>
    <message>
        <source>Export macro failed</source>
        <translation>فشل تصدير الماكرو</translation>
    </message>
    <message>
        <source>Add macro successful</source>
        <translation>تمت إضافة الماكرو</translation>
    </message>
    <message>
        <source>Delete macro successful</source>
        <translation>تم حذف الماكرو</translation>
    </message>
    <message>
        <source>Please select a macro first</source>
        <translation>اختر ماكرو أولًا</translation>
    </message>
    <message>
        <source>Clear record macro successful</source>
        <translation>تم مسح الماكرو</translation>
    </message>
    <message>
        <source>Macro name can&apos;t be empty</source>
        <translation>لا يمكن أن يكون اسم الماكرو فارغًا</translation>
    </message>
    <message>
        <source>Modify macro name successful</source>
        <translation>تم تغيير اسم الماكرو</translation>
    </message>
    <message>
        <source>The change could not be saved</source>
        <translation>تعذّر حفظ التغيير</translation>
    </message>
</context>
<context>
    <name>DMainWidget</name>
    <message>
        <source>The file %1 had extra bytes at its end; a copy was kept as %2</source>
        <translation>كان في نهاية الملف %1 بايتات زائدة؛ تم الاحتفاظ بنسخة منه باسم %2</translation>
    </message>
    <message>
        <source>The macro file cannot be used; changes to it will not be saved</source>
        <translation>لا يمكن استخدام ملف الماكرو؛ لن تُحفظ التغييرات عليه</translation>
    </message>
    <message>
        <source>The macro file could not be read; it was kept as %1 and a new one was made</source>
        <translation>تعذّرت قراءة ملف الماكرو؛ تم الاحتفاظ به باسم %1 وإنشاء ملف جديد</translation>
    </message>
    <message>
        <source>HOME</source>
        <translation>الرئيسية</translation>
    </message>
    <message>
        <source>DEVICE</source>
        <translation>الجهاز</translation>
    </message>
    <message>
        <source>MACRO</source>
        <translation>ماكرو</translation>
    </message>
    <message>
        <source>LINKAGE</source>
        <translation>الربط</translation>
    </message>
    <message>
        <source>Minimize(&amp;N)</source>
        <translation>تصغير(&amp;N)</translation>
    </message>
    <message>
        <source>Maximize(&amp;X)</source>
        <translation>تكبير(&amp;X)</translation>
    </message>
    <message>
        <source>Revert(&amp;R)</source>
        <translation>استعادة(&amp;R)</translation>
    </message>
    <message>
        <source>Quit(&amp;Q)</source>
        <translation>خروج(&amp;Q)</translation>
    </message>
    <message>
        <source>The macro file could not be read; it was kept as %1, but no new one could be made: changes will not be saved</source>
        <translation>تعذّرت قراءة ملف الماكرو؛ تم الاحتفاظ به باسم %1، لكن تعذّر إنشاء ملف جديد: لن تُحفظ التغييرات</translation>
    </message>
    <message>
        <source>The settings file was damaged; it was kept as %1 and the settings that could be read were kept</source>
        <translation>كان ملف الإعدادات تالفًا؛ تم الاحتفاظ به باسم %1 والإبقاء على الإعدادات التي أمكنت قراءتها</translation>
    </message>
    <message>
        <source>The file %1 had characters that could not be read; they are shown as %2 and a copy was kept as %3</source>
        <translation>كان في الملف %1 أحرف تعذّرت قراءتها؛ تظهر على شكل %2 وتم الاحتفاظ بنسخة منه باسم %3</translation>
    </message>
    <message>
        <source>The settings file held comments, which the program does not keep in it; the file as it was is kept as %1</source>
        <translation>كان ملف الإعدادات يحتوي على تعليقات لا يحتفظ بها البرنامج فيه؛ تم الاحتفاظ بالملف الأصلي باسم %1</translation>
    </message>
    <message>
        <source>The settings file was far larger than any the program writes; it was kept as %1 and the default settings are used</source>
        <translation>كان ملف الإعدادات أكبر بكثير من أي ملف يكتبه البرنامج؛ تم الاحتفاظ به باسم %1 واستخدام الإعدادات الافتراضية</translation>
    </message>
    <message>
        <source>The macro file %1 cannot be read or saved, as its folder cannot be opened or written; changes to it will not be saved</source>
        <translation>لا يمكن قراءة ملف الماكرو %1 أو حفظه، لأنه لا يمكن فتح مجلده أو الكتابة فيه؛ لن تُحفظ التغييرات عليه</translation>
    </message>
</context>
<context>
    <name>DMouseKeyPage</name>
    <message>
        <source>Mouse Key</source>
        <translation>زر الماوس</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>الزر الأيسر</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>الزر الأوسط</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>الزر الأيمن</translation>
    </message>
    <message>
        <source>Mouse left side key-Back</source>
        <translation>الزر الجانبي - للخلف</translation>
    </message>
    <message>
        <source>Mouse left side key-Go</source>
        <translation>الزر الجانبي - للأمام</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>العجلة لأسفل</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>العجلة لأعلى</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>مفتاح القنص</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>DMouseLightPage</name>
    <message>
        <source>Scroll</source>
        <translation>العجلة</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>الشعار</translation>
    </message>
    <message>
        <source>Light Around</source>
        <translation>الإضاءة المحيطة</translation>
    </message>
    <message>
        <source>Link Scroll to Around</source>
        <translation>ربط عجلة التمرير بالإضاءة المحيطة</translation>
    </message>
    <message>
        <source>Link Logo to Around</source>
        <translation>ربط الشعار بالإضاءة المحيطة</translation>
    </message>
</context>
<context>
    <name>DMousePage</name>
    <message>
        <source>Left Click</source>
        <translation>نقرة يسرى</translation>
    </message>
    <message>
        <source>Dpi Loop</source>
        <translation>تبديل DPI</translation>
    </message>
    <message>
        <source>Forward_L</source>
        <translation>تقديم (يسار)</translation>
    </message>
    <message>
        <source>Backward_L</source>
        <translation>رجوع (يسار)</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>نقرة يمنى</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>نقرة وسطى</translation>
    </message>
    <message>
        <source>Forward_R</source>
        <translation>تقديم (يمين)</translation>
    </message>
    <message>
        <source>Backward_R</source>
        <translation>رجوع (يمين)</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>الزر الأيسر</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>الزر الأوسط</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>الزر الأيمن</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>العجلة لأعلى</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>العجلة لأسفل</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>للأمام</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>للخلف</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>مفتاح القنص</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>تعطيل</translation>
    </message>
</context>
<context>
    <name>DMousePerformanceView</name>
    <message>
        <source>The desktop&apos;s mouse settings could not be opened</source>
        <translation>تعذر فتح إعدادات الماوس في سطح المكتب</translation>
    </message>
    <message>
        <source>Mouse Properties:</source>
        <translation>خصائص الماوس:</translation>
    </message>
    <message>
        <source>125Hz</source>
        <translation>125 هرتز</translation>
    </message>
    <message>
        <source>250Hz</source>
        <translation>250 هرتز</translation>
    </message>
    <message>
        <source>500Hz</source>
        <translation>500 هرتز</translation>
    </message>
    <message>
        <source>1000Hz</source>
        <translation>1000 هرتز</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>إعادة تعيين ملف التعريف الحالي</translation>
    </message>
    <message>
        <source>Windows mouse Properties</source>
        <translation>إعدادات الماوس</translation>
    </message>
</context>
<context>
    <name>DMultimediaPage</name>
    <message>
        <source>Multimedia</source>
        <translation>الوسائط المتعددة</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>تشغيل/إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>المسار التالي</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>المسار السابق</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>خفض الصوت</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>رفع الصوت</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>كتم الصوت</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>المشغّل</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>الآلة الحاسبة</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>الكمبيوتر</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>البريد الإلكتروني</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>المتصفح</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>DOnboardPage</name>
    <message>
        <source>Remap key</source>
        <translation>إعادة تعيين المفتاح</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>ماكرو</translation>
    </message>
    <message>
        <source>key combination</source>
        <translation>مجموعة مفاتيح</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>الوسائط المتعددة</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>الفأرة</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>تعطيل</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>Switch profile</source>
        <translation>تبديل الملف الشخصي</translation>
    </message>
    <message>
        <source>Launch application</source>
        <translation>تشغيل تطبيق</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>اختصارات</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>افتراضي</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>فارغ</translation>
    </message>
</context>
<context>
    <name>DPerformancePage</name>
    <message>
        <source>The desktop&apos;s keyboard settings could not be opened</source>
        <translation>تعذر فتح إعدادات لوحة المفاتيح في سطح المكتب</translation>
    </message>
    <message>
        <source>If Win Lock is on:</source>
        <translation>عند تشغيل قفل Win:</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>تعطيل ALT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>تعطيل ALT+F4</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>تعطيل SHIFT+TAB</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>تعطيل مفتاح Windows</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>إعادة تعيين ملف التعريف الحالي</translation>
    </message>
    <message>
        <source>Wimdows Keyboard Properties</source>
        <translation>خصائص لوحة المفاتيح</translation>
    </message>
</context>
<context>
    <name>DResetDefaultPage</name>
    <message>
        <source>Default</source>
        <translation>افتراضي</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>DSettingsDia</name>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>السمة</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>صورة الخلفية</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>التشغيل التلقائي</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>تشغيل البرنامج عند بدء النظام (مصغّرًا)</translation>
    </message>
    <message>
        <source>Minimize startup to tray</source>
        <translation>التصغير إلى شريط المهام عند البدء</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>التصغير إلى شريط المهام عند الإغلاق</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>ترقية</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>التحقق من ترقية البرنامج الثابت</translation>
    </message>
    <message>
        <source>Taobao Link</source>
        <translation>رابط المتجر</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>الدعم</translation>
    </message>
    <message>
        <source>SendFeedback</source>
        <translation>إرسال ملاحظات</translation>
    </message>
    <message>
        <source>Application software</source>
        <translation>برنامج التطبيق</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>التحقق من التحديثات</translation>
    </message>
    <message>
        <source>No upgradeable devices found</source>
        <translation>لم يتم العثور على أجهزة قابلة للترقية</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>فاتح</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>أزرق</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>وردي</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>أخرى</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>داكن</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;font-family:&quot;%3&quot;;font-size:12pt; color:#ff6666;&quot;&gt;&lt;/span&gt;&lt;a href=&quot;Company|%1|&quot;&gt;&lt;span style=&quot;font-size:12pt; text-decoration:underline; color:rgb(%2);&quot;&gt;%1&lt;/span&gt;</source>
        <translation>&lt;span style=&quot;font-family:&quot;%3&quot;;font-size:12pt; color:#ff6666;&quot;&gt;&lt;/span&gt;&lt;a href=&quot;Company|%1|&quot;&gt;&lt;span style=&quot;font-size:12pt; text-decoration:underline; color:rgb(%2);&quot;&gt;%1&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Set config success</source>
        <translation>تم حفظ الإعداد</translation>
    </message>
    <message>
        <source>Set config failed</source>
        <translation>تعذّر حفظ الإعداد</translation>
    </message>
    <message>
        <source>Copyright © 2026 Velmark Peripherals, all rights reserved</source>
        <translation>حقوق النشر © 2026 Velmark Peripherals، جميع الحقوق محفوظة</translation>
    </message>
</context>
<context>
    <name>DSoftKeyboardPage</name>
    <message>
        <source>한자</source>
        <translation>هانجا</translation>
    </message>
    <message>
        <source>한영</source>
        <translation>هان/يونغ</translation>
    </message>
</context>
<context>
    <name>DTipInfoDia</name>
    <message>
        <source>Tip</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>Do you want to save the current light mode to the device?</source>
        <translation>هل تريد حفظ وضع الإضاءة الحالي في الجهاز؟</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>تجاهل</translation>
    </message>
</context>
<context>
    <name>DUpdateFirmwareDia</name>
    <message>
        <source>Upgrade Firmware</source>
        <translation>ترقية البرنامج الثابت</translation>
    </message>
    <message>
        <source>If the firmware is being upgraded, do not unplug the device!</source>
        <translation>لا تفصل الجهاز أثناء ترقية البرنامج الثابت!</translation>
    </message>
    <message>
        <source>Upgrade successful</source>
        <translation>تمت الترقية بنجاح</translation>
    </message>
    <message>
        <source>Upgrade failed</source>
        <translation>فشلت الترقية</translation>
    </message>
</context>
<context>
    <name>DmouseConfigView</name>
    <message>
        <source>Enable X/Y</source>
        <translation>تفعيل X/Y</translation>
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
        <translation>استبدال</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>الاحتفاظ بالاثنين</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; is already in this folder. Keep both saves the new one as &quot;%2&quot;.</source>
        <translation>يوجد ملف باسم &quot;%1&quot; في هذا المجلد. يحفظ خيار الاحتفاظ بالاثنين الملف الجديد باسم &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>A folder named &quot;%1&quot; is already in this folder; a folder is never replaced. Keep both saves the new one as &quot;%2&quot;.</source>
        <translation>يوجد مجلد باسم &quot;%1&quot; في هذا المجلد؛ لا يُستبدل المجلد أبدًا. يحفظ خيار الاحتفاظ بالاثنين الملف الجديد باسم &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>A link named &quot;%1&quot; is already in this folder; a link is never replaced, so that what it points to stays as it is. Keep both saves the new one as &quot;%2&quot;.</source>
        <translation>يوجد رابط باسم &quot;%1&quot; في هذا المجلد؛ لا يُستبدل الرابط أبدًا كي يبقى ما يشير إليه كما هو. يحفظ خيار الاحتفاظ بالاثنين الملف الجديد باسم &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>A special file named &quot;%1&quot; (not a regular file) is already in this folder; it is never replaced. Keep both saves the new one as &quot;%2&quot;.</source>
        <translation>يوجد ملف خاص باسم &quot;%1&quot; (ليس ملفًا عاديًا) في هذا المجلد؛ لا يُستبدل أبدًا. يحفظ خيار الاحتفاظ بالاثنين الملف الجديد باسم &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; belongs to this program and is never replaced. Keep both saves the new one as &quot;%2&quot;.</source>
        <translation>الملف &quot;%1&quot; تابع لهذا البرنامج ولا يُستبدل أبدًا. يحفظ خيار الاحتفاظ بالاثنين الملف الجديد باسم &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>الملف للقراءة فقط</translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation>المجلد للقراءة فقط</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>القرص ممتلئ</translation>
    </message>
    <message>
        <source>no permission to write there</source>
        <translation>لا يوجد إذن بالكتابة هناك</translation>
    </message>
    <message>
        <source>the folder cannot be opened</source>
        <translation>تعذّر فتح المجلد</translation>
    </message>
    <message>
        <source>the name was taken meanwhile</source>
        <translation>أصبح الاسم مستخدمًا في أثناء ذلك</translation>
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
        <translation>إعادة تعيين المفتاح</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>ماكرو</translation>
    </message>
    <message>
        <source>key combination</source>
        <translation>مجموعة مفاتيح</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>الوسائط المتعددة</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>الفأرة</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>تعطيل</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>Switch profile</source>
        <translation>تبديل الملف الشخصي</translation>
    </message>
    <message>
        <source>Launch application</source>
        <translation>تشغيل تطبيق</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>اختصارات</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>افتراضي</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>رفع الصوت</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>خفض الصوت</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>كتم الصوت</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>تشغيل/إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>المسار التالي</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>المسار السابق</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>المشغّل</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>الآلة الحاسبة</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>الكمبيوتر</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>المتصفح</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>البريد الإلكتروني</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>الزر الأيسر</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>الزر الأوسط</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>الزر الأيمن</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>العجلة لأعلى</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>العجلة لأسفل</translation>
    </message>
    <message>
        <source>Mouse left side key-Go</source>
        <translation>الزر الجانبي - للأمام</translation>
    </message>
    <message>
        <source>Mouse left side key-Back</source>
        <translation>الزر الجانبي - للخلف</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>إغلاق النافذة</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>إظهار سطح المكتب</translation>
    </message>
    <message>
        <source>Open my computer</source>
        <translation>فتح جهاز الكمبيوتر</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>قفل الكمبيوتر</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>Stick</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>New</source>
        <translation>جديد</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>تشغيل مرة واحدة</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>تشغيل عدة مرات</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>التشغيل المستمر تشغيل/إيقاف</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>التشغيل أثناء الضغط على المفتاح</translation>
    </message>
</context>
<context>
    <name>SoftKeyboardButCustom</name>
    <message>
        <source>Chinese</source>
        <translation>الصينية</translation>
    </message>
    <message>
        <source>Korean/English</source>
        <translation>الكورية/الإنجليزية</translation>
    </message>
</context>
<context>
    <name>UpdateFirmwareInfoItem</name>
    <message>
        <source>Like name:</source>
        <translation>اسم الجهاز:</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>الإصدار الحالي:</translation>
    </message>
    <message>
        <source>Upgrade progress:</source>
        <translation>تقدّم الترقية:</translation>
    </message>
    <message>
        <source>New version:</source>
        <translation>الإصدار الجديد:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>ترقية</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>اكتمل</translation>
    </message>
</context>
<context>
    <name>keyboardKeyTool</name>
    <message>
        <source>Profile:</source>
        <translation>الملف الشخصي: </translation>
    </message>
    <message>
        <source>Cannot be remapped</source>
        <translation>لا يمكن إعادة تعيينه</translation>
    </message>
</context>
<context>
    <name>keyboardPage</name>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
    <message>
        <source>한자</source>
        <translation>هانجا</translation>
    </message>
    <message>
        <source>한영</source>
        <translation>هان/يونغ</translation>
    </message>
</context>
<context>
    <name>macroMenuToolWidget</name>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>تغيير الاسم</translation>
    </message>
</context>
<context>
    <name>onboardExplainDia</name>
    <message>
        <source>APP mode:</source>
        <translation>وضع التطبيق:</translation>
    </message>
    <message>
        <source>Onboard Editor:</source>
        <translation>محرر الذاكرة المدمجة:</translation>
    </message>
    <message>
        <source>In onboard editing mode, the interactive light effect is invalid.</source>
        <translation>في وضع التحرير المدمج لا يعمل تأثير الإضاءة التفاعلي.</translation>
    </message>
    <message>
        <source>Layers:</source>
        <translation>الطبقات:</translation>
    </message>
    <message>
        <source>Default Layer.</source>
        <translation>الطبقة الافتراضية.</translation>
    </message>
    <message>
        <source>FN Layer – Factory Preset FN functions.</source>
        <translation>طبقة FN – وظائف FN المضبوطة في المصنع.</translation>
    </message>
    <message>
        <source>FN1 Layer – Can be customized.</source>
        <translation>طبقة FN1 – قابلة للتخصيص.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;In app mode, the function of button customization can only be used when the app is opened. The customized content can only be saved on the computer, and it does not support downloading to the keyboard.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;في وضع التطبيق لا تعمل وظائف تخصيص الأزرار إلا عندما يكون التطبيق مفتوحًا. يُحفظ المحتوى المخصص على الكمبيوتر فقط ولا يمكن تنزيله إلى لوحة المفاتيح.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The key can be downloaded and saved to the keyboard according to the customized content. The board can be divided into two layers, the default layer and the FN1 layer.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;يمكن تنزيل المفاتيح وحفظها في لوحة المفاتيح حسب المحتوى المخصص. تنقسم اللوحة إلى طبقتين: الطبقة الافتراضية وطبقة FN1.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>onboardKeyboardKeyTool</name>
    <message>
        <source>Default</source>
        <translation>افتراضي</translation>
    </message>
    <message>
        <source>Cannot be remapped</source>
        <translation>لا يمكن إعادة تعيينه</translation>
    </message>
</context>
<context>
    <name>onboardProfileMenuToolWidget</name>
    <message>
        <source>Create New</source>
        <translation>إنشاء جديد</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>استعادة</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>تغيير الاسم</translation>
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
        <translation>مسح الطبقة</translation>
    </message>
</context>
<context>
    <name>proFileOperateMenuToolWidget</name>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>تغيير الاسم</translation>
    </message>
</context>
<context>
    <name>profileListItem</name>
    <message>
        <source>profileListItem</source>
        <translation>عنصر قائمة الملفات الشخصية</translation>
    </message>
    <message>
        <source>Profile01</source>
        <translation>الملف الشخصي01</translation>
    </message>
</context>
</TS>
