<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL">
<context>
    <name>AboutBox</name>
    <message>
        <source>Match the Hebrew letters to their names or the sound they make with vowels.  Single or Double Player game using multiple choice selections.</source>
        <translation>התאימו כל אות עברית לשמה או לצליל שלה עם הניקוד.  משחק לשחקן 1 או ל-2 שחקנים, עם תשובות לבחירה.</translation>
    </message>
    <message>
        <source>Lumarek may be copied and shared freely with families, schools and classrooms, as long as it is passed on whole and free of charge. It comes with no warranty of any kind.</source>
        <translation>מותר להעתיק את Lumarek ולשתף אותו בחופשיות עם משפחות, בתי ספר וכיתות, כל עוד הוא מועבר בשלמותו וללא תשלום. הוא ניתן ללא אחריות מכל סוג שהוא.</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <extracomment>%1.%2.%3 are the release&apos;s numbers, as in &quot;Version 1.1.0&quot;</extracomment>
        <translation>גרסה %1.%2.%3</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;מידע מערכת...</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>window title; %1 is the program&apos;s name</extracomment>
        <translation>אודות %1</translation>
    </message>
</context>
<context>
    <name>AtomicSave</name>
    <message>
        <source>not a plain file name</source>
        <extracomment>why a file could not be saved or removed, given inside a longer message</extracomment>
        <translation>השם אינו שם קובץ פשוט</translation>
    </message>
    <message>
        <source>the folder is a link or no folder</source>
        <extracomment>why a file could not be saved or removed, given inside a longer message</extracomment>
        <translation>התיקייה היא קישור או שאינה תיקייה</translation>
    </message>
    <message>
        <source>the file did not read back as written</source>
        <extracomment>why a file could not be saved or removed, given inside a longer message</extracomment>
        <translation>הקובץ לא נקרא בחזרה כפי שנכתב</translation>
    </message>
    <message>
        <source>the file could not be replaced</source>
        <extracomment>why a file could not be saved or removed, given inside a longer message</extracomment>
        <translation>לא ניתן היה להחליף את הקובץ</translation>
    </message>
    <message>
        <source>the file could not be removed</source>
        <extracomment>why a file could not be saved or removed, given inside a longer message</extracomment>
        <translation>לא ניתן היה למחוק את הקובץ</translation>
    </message>
</context>
<context>
    <name>ChildProgress</name>
    <message>
        <source>not met yet</source>
        <extracomment>what a child knows of a letter or syllable: never asked yet</extracomment>
        <translation>עוד לא נשאלה</translation>
    </message>
    <message>
        <source>learning</source>
        <extracomment>what a child knows of a letter or syllable: asked, not known yet</extracomment>
        <translation>בלמידה</translation>
    </message>
    <message>
        <source>known</source>
        <extracomment>what a child knows of a letter or syllable: right at the first try the last three times</extracomment>
        <translation>ידועה</translation>
    </message>
    <message>
        <source>picks %1 for %2: %3 of %4 times</source>
        <extracomment>a child&apos;s frequent mistake: %1 is the item picked, %2 the one asked, %3 of %4 times it was asked</extracomment>
        <translation>נבחרה %1 במקום %2: %3 מתוך %4 פעמים</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>the end of a list: %1 is every name but the last (joined by commas), %2 the last name</extracomment>
        <translation>%1 וגם %2</translation>
    </message>
    <message>
        <source>%1 has not played yet.</source>
        <extracomment>%1 is the child&apos;s name</extracomment>
        <translation>עדיין אין משחקים של %1.</translation>
    </message>
    <message>
        <source>%1 has answered %2 question, %3 of them right at the first try.</source>
        <extracomment>%1 is the child&apos;s name, %2 how many questions (one), %3 how many of them were right at the first try</extracomment>
        <translation>%1: נענתה %2 שאלה; נכון בניסיון הראשון: %3.</translation>
    </message>
    <message>
        <source>%1 has answered %2 questions, %3 of them right at the first try.</source>
        <translation>%1: נענו %2 שאלות; נכון בניסיון הראשון: %3.</translation>
    </message>
    <message>
        <source>%1 knows %2 of the %3 letters and %4 of the %5 syllables.</source>
        <extracomment>%1 is the child&apos;s name; %2 of the %3 letters, %4 of the %5 syllables</extracomment>
        <translation>%1: ידועות %2 מתוך %3 האותיות ו-%4 מתוך %5 ההברות.</translation>
    </message>
    <message>
        <source>Practise together: %1.</source>
        <extracomment>%1 names the letters or syllables to practise, as &quot;bet, vet and kaf&quot;</extracomment>
        <translation>כדאי לתרגל יחד: %1.</translation>
    </message>
    <message>
        <source>Questions: %1</source>
        <translation>שאלות: %1</translation>
    </message>
    <message>
        <source>Right at the first try: %1</source>
        <translation>נכון בניסיון הראשון: %1</translation>
    </message>
    <message>
        <source>Letters known: %1 of %2</source>
        <translation>אותיות ידועות: %1 מתוך %2</translation>
    </message>
    <message>
        <source>Syllables known: %1 of %2</source>
        <translation>הברות ידועות: %1 מתוך %2</translation>
    </message>
</context>
<context>
    <name>ChildrenWindow</name>
    <message>
        <source>sun</source>
        <extracomment>a picture a child picks to find their own name</extracomment>
        <translation>שמש</translation>
    </message>
    <message>
        <source>moon</source>
        <extracomment>a picture a child picks to find their own name</extracomment>
        <translation>ירח</translation>
    </message>
    <message>
        <source>star</source>
        <extracomment>a picture a child picks to find their own name</extracomment>
        <translation>כוכב</translation>
    </message>
    <message>
        <source>heart</source>
        <extracomment>a picture a child picks to find their own name</extracomment>
        <translation>לב</translation>
    </message>
    <message>
        <source>flower</source>
        <extracomment>a picture a child picks to find their own name</extracomment>
        <translation>פרח</translation>
    </message>
    <message>
        <source>fish</source>
        <extracomment>a picture a child picks to find their own name</extracomment>
        <translation>דג</translation>
    </message>
    <message>
        <source>tree</source>
        <extracomment>a picture a child picks to find their own name</extracomment>
        <translation>עץ</translation>
    </message>
    <message>
        <source>ball</source>
        <extracomment>a picture a child picks to find their own name</extracomment>
        <translation>כדור</translation>
    </message>
    <message>
        <source>Children</source>
        <translation>ילדים</translation>
    </message>
    <message>
        <source>Who is playing?</source>
        <translation>מי משחק?</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;שם:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;הוספה</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>שי&amp;נוי שם</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>הס&amp;רה</translation>
    </message>
    <message>
        <source>&amp;Import Class List...</source>
        <translation>&amp;ייבוא רשימת כיתה...</translation>
    </message>
    <message>
        <source>Practice &amp;Plan...</source>
        <translation>&amp;תוכנית תרגול...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;סגירה</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>אורח</translation>
    </message>
    <message>
        <source>This could not be saved: %1</source>
        <translation>לא ניתן לשמור: %1</translation>
    </message>
    <message>
        <source>Please type the child&apos;s name first.</source>
        <translation>נא להקליד קודם את שם הילד.</translation>
    </message>
    <message>
        <source>Remove %1 and everything kept of their progress? This cannot be undone.</source>
        <translation>להסיר את %1 ואת כל נתוני ההתקדמות שנשמרו? אי אפשר לבטל את הפעולה.</translation>
    </message>
    <message>
        <source>Remove a Child</source>
        <translation>הסרת ילד</translation>
    </message>
    <message>
        <source>Import a Class List</source>
        <translation>ייבוא רשימת כיתה</translation>
    </message>
    <message>
        <source>Class lists (*.csv *.txt);;All files (*)</source>
        <translation>רשימות כיתה (*.csv *.txt);;כל הקבצים (*)</translation>
    </message>
    <message>
        <source>The class list could not be read: %1</source>
        <translation>לא ניתן לקרוא את רשימת הכיתה: %1</translation>
    </message>
    <message>
        <source>1 child was added.</source>
        <translation>נוסף 1 ילד.</translation>
    </message>
    <message>
        <source>%1 children were added.</source>
        <translation>נוספו %1 ילדים.</translation>
    </message>
    <message>
        <source>1 was here already.</source>
        <translation>1 כבר היה ברשימה.</translation>
    </message>
    <message>
        <source>%1 were here already.</source>
        <translation>%1 כבר היו ברשימה.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A quiz game that teaches children the Hebrew letters and the sounds of the vowel marks.</source>
        <translation>משחק חידון שמלמד ילדים את האותיות העבריות ואת הצלילים של סימני הניקוד.</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>Lumarek needs a graphical desktop, and no display was found.
</source>
        <translation>Lumarek צריך שולחן עבודה גרפי, ולא נמצאה תצוגה.
</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>%1  If this problem persists, please contact %2 at %3.</source>
        <extracomment>%1 is the error&apos;s number and description (&quot;6 Overflow&quot;), %2 the maker&apos;s name, %3 its telephone number</extracomment>
        <translation>%1  אם הבעיה חוזרת, נא לפנות אל %2 בטלפון %3.</translation>
    </message>
</context>
<context>
    <name>GameApp</name>
    <message>
        <source>Progress cannot be saved now. The game goes on, and nothing saved before is lost.</source>
        <translation>כרגע לא ניתן לשמור את ההתקדמות. המשחק ממשיך, ושום דבר שנשמר קודם לא אבד.</translation>
    </message>
    <message>
        <source>The language cannot be kept on this computer: %1</source>
        <translation>לא ניתן לשמור את בחירת השפה במחשב הזה: %1</translation>
    </message>
</context>
<context>
    <name>GameError</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>קריאה לא חוקית לפרוצדורה או ארגומנט לא חוקי</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>גלישה</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>אין מספיק זיכרון</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>אינדקס מחוץ לטווח</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>חילוק באפס</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>אי-התאמה בסוג</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>הקובץ לא נמצא</translation>
    </message>
    <message>
        <source>File already open</source>
        <translation>הקובץ כבר פתוח</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>שגיאת קלט/פלט בהתקן</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>הדיסק מלא</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>אין הרשאה</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>שגיאה בגישה לנתיב/לקובץ</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>הנתיב לא נמצא</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>ערך מאפיין לא חוקי</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>שגיאה שהוגדרה על ידי היישום או האובייקט</translation>
    </message>
</context>
<context>
    <name>GameScreen</name>
    <message>
        <source>What Is This Letter?:</source>
        <translation>איזו אות זו?</translation>
    </message>
    <message>
        <source>Set Font Size</source>
        <extracomment>frame of the two buttons that set the size of the letter&apos;s and the answers&apos; fonts</extracomment>
        <translation>גודל גופן</translation>
    </message>
    <message>
        <source>Hebrew &amp;Letter</source>
        <extracomment>button: sets the font size of the big Hebrew letter</extracomment>
        <translation>&amp;אות עברית</translation>
    </message>
    <message>
        <source>&amp;Answers</source>
        <extracomment>button: sets the font size of the four answers</extracomment>
        <translation>תש&amp;ובות</translation>
    </message>
    <message>
        <source>Letter Type</source>
        <extracomment>frame: the Hebrew letter shown printed or handwritten</extracomment>
        <translation>סוג האות</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <extracomment>option: the letter in its printed (block) form</extracomment>
        <translation>&amp;דפוס</translation>
    </message>
    <message>
        <source>&amp;Script</source>
        <extracomment>option: the letter in its handwritten (cursive) form</extracomment>
        <translation>&amp;כתב יד</translation>
    </message>
    <message>
        <source>Sound</source>
        <extracomment>frame of the switch that turns the game&apos;s sound on or off</extracomment>
        <translation>צליל</translation>
    </message>
    <message>
        <source>&amp;On</source>
        <extracomment>option: sound on</extracomment>
        <translation>&amp;פועל</translation>
    </message>
    <message>
        <source>O&amp;ff</source>
        <extracomment>option: sound off</extracomment>
        <translation>כ&amp;בוי</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <extracomment>button: leaves the game for the main menu</extracomment>
        <translation>&amp;תפריט</translation>
    </message>
    <message>
        <source>Are you sure you want to quit this game?</source>
        <translation>באמת לצאת מהמשחק?</translation>
    </message>
    <message>
        <source>Quit This Game?</source>
        <translation>לצאת מהמשחק?</translation>
    </message>
</context>
<context>
    <name>MasteryGrid</name>
    <message>
        <source>%1: not met yet</source>
        <extracomment>%1 is a letter&apos;s or syllable&apos;s name (after the child&apos;s name in the class grid)</extracomment>
        <translation>%1: עוד לא נשאלה</translation>
    </message>
    <message>
        <source>time</source>
        <extracomment>counted once, as in &quot;asked 1 time&quot;</extracomment>
        <translation>פעם</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>counted more than once (or none), as in &quot;asked 9 times&quot;</extracomment>
        <translation>פעמים</translation>
    </message>
    <message>
        <source>%1: asked %2 %3, right at the first try %4 %5: %6</source>
        <extracomment>%1 is a letter&apos;s or syllable&apos;s name; %2 and %4 are counts, each followed by the word &quot;time&quot; or &quot;times&quot; (%3, %5); %6 is the state: not met yet, learning or known</extracomment>
        <translation>%1: נשאלה %2 %3, נכון בניסיון הראשון %4 %5: %6</translation>
    </message>
</context>
<context>
    <name>MenuWindow</name>
    <message>
        <source>About...</source>
        <extracomment>menu bar item that opens the About box</extracomment>
        <translation>אודות...</translation>
    </message>
    <message>
        <source>&amp;Voices...</source>
        <extracomment>menu bar item that opens the studio for recording the letters&apos; voices</extracomment>
        <translation>&amp;קולות...</translation>
    </message>
    <message>
        <source>&amp;Children...</source>
        <translation>יל&amp;דים...</translation>
    </message>
    <message>
        <source>P&amp;rogress...</source>
        <translation>&amp;התקדמות...</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;תצוגה</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;מסך מלא</translation>
    </message>
    <message>
        <source>As This &amp;Computer Speaks</source>
        <translation>&amp;כשפת המחשב</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;לשחק</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;יציאה</translation>
    </message>
    <message>
        <source>Pr&amp;actice</source>
        <translation>ת&amp;רגול</translation>
    </message>
    <message>
        <source>Number of Players</source>
        <translation>מספר שחקנים</translation>
    </message>
    <message>
        <source>&amp;1 Player</source>
        <translation>שחקן &amp;1</translation>
    </message>
    <message>
        <source>&amp;2 or Team Players</source>
        <translation>&amp;2 שחקנים או קבוצות</translation>
    </message>
    <message>
        <source>Letters or Sounds</source>
        <translation>אותיות או צלילים</translation>
    </message>
    <message>
        <source>&amp;Letters</source>
        <extracomment>quiz mode: name the letters</extracomment>
        <translation>&amp;אותיות</translation>
    </message>
    <message>
        <source>&amp;Sounds</source>
        <extracomment>quiz mode: name the sounds a letter makes with its vowels</extracomment>
        <translation>&amp;צלילים</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>באמת לצאת?</translation>
    </message>
    <message>
        <source>Confirm Exit</source>
        <translation>אישור יציאה</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;שפה</translation>
    </message>
</context>
<context>
    <name>PracticePlanWindow</name>
    <message>
        <source>Practice Plan</source>
        <translation>תוכנית תרגול</translation>
    </message>
    <message>
        <source>Plan &amp;for:</source>
        <translation>תוכנית &amp;עבור:</translation>
    </message>
    <message>
        <source>The whole class</source>
        <translation>כל הכיתה</translation>
    </message>
    <message>
        <source>New letters come in this order</source>
        <translation>אותיות חדשות יבואו בסדר הזה</translation>
    </message>
    <message>
        <source>New vowels come in this order</source>
        <translation>תנועות חדשות יבואו בסדר הזה</translation>
    </message>
    <message>
        <source>Teach &amp;Earlier</source>
        <translation>ללמד &amp;מוקדם יותר</translation>
    </message>
    <message>
        <source>Teach &amp;Later</source>
        <translation>ללמד &amp;אחר כך</translation>
    </message>
    <message>
        <source>&amp;Usual Order</source>
        <translation>&amp;הסדר הרגיל</translation>
    </message>
    <message>
        <source>&amp;Questions in a session:</source>
        <translation>&amp;שאלות בכל סבב:</translation>
    </message>
    <message>
        <source>Follow the C&amp;lass&apos;s Plan</source>
        <translation>לפי תוכנית ה&amp;כיתה</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>שמי&amp;רה</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;סגירה</translation>
    </message>
    <message>
        <source>Every child follows this plan, unless given one of their own.</source>
        <translation>כל הילדים לומדים לפי התוכנית הזאת, חוץ ממי שקיבל תוכנית אישית.</translation>
    </message>
    <message>
        <source>%1 has a plan of their own.</source>
        <translation>יש תוכנית אישית עבור %1.</translation>
    </message>
    <message>
        <source>%1 follows the class&apos;s plan. Saving gives them one of their own.</source>
        <translation>עבור %1 פועלת תוכנית הכיתה. שמירה תיצור תוכנית אישית.</translation>
    </message>
    <message>
        <source>This could not be saved: %1</source>
        <translation>לא ניתן לשמור: %1</translation>
    </message>
</context>
<context>
    <name>PracticeScreen</name>
    <message>
        <source>Lumarek - Practice - %1</source>
        <translation>Lumarek - תרגול - %1</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <translation>&amp;תפריט</translation>
    </message>
    <message>
        <source>What Sound Is This?</source>
        <translation>איזה צליל זה?</translation>
    </message>
    <message>
        <source>What Is This Letter?</source>
        <translation>איזו אות זו?</translation>
    </message>
    <message>
        <source>&amp;Next Question</source>
        <translation>&amp;שאלה הבאה</translation>
    </message>
    <message>
        <source>Practise &amp;Again</source>
        <translation>&amp;לתרגל שוב</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>שאלה %1 מתוך %2</translation>
    </message>
    <message>
        <source>Yes! That is %1.</source>
        <translation>כן! זה %1.</translation>
    </message>
    <message>
        <source>See How It &amp;Went</source>
        <translation>&amp;איך הלך?</translation>
    </message>
    <message>
        <source>That is %1.</source>
        <translation>זה %1.</translation>
    </message>
    <message>
        <source>Well done, %1!</source>
        <translation>כל הכבוד, %1!</translation>
    </message>
    <message>
        <source>%1 of %2 right at the first try.</source>
        <translation>%1 מתוך %2 נכון בניסיון הראשון.</translation>
    </message>
    <message>
        <source>Nothing new this time.</source>
        <translation>הפעם אין משהו חדש.</translation>
    </message>
    <message>
        <source>New this time: %1.</source>
        <translation>חדש הפעם: %1.</translation>
    </message>
    <message>
        <source>Nothing new is known for sure yet.</source>
        <translation>עדיין אין משהו חדש שידוע בוודאות.</translation>
    </message>
    <message>
        <source>Known now: %1.</source>
        <translation>ידועות עכשיו: %1.</translation>
    </message>
    <message>
        <source>Every question was right at the first try.</source>
        <translation>כל השאלות נענו נכון בניסיון הראשון.</translation>
    </message>
    <message>
        <source>To practise together: %1.</source>
        <translation>לתרגל יחד: %1.</translation>
    </message>
    <message>
        <source>Are you sure you want to stop practising?</source>
        <translation>באמת להפסיק לתרגל?</translation>
    </message>
    <message>
        <source>Stop Practising?</source>
        <translation>להפסיק לתרגל?</translation>
    </message>
</context>
<context>
    <name>ProgressCsv</name>
    <message>
        <source>child</source>
        <translation>ילד</translation>
    </message>
    <message>
        <source>item</source>
        <extracomment>the letter&apos;s or syllable&apos;s id</extracomment>
        <translation>פריט</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <extracomment>the letter or syllable written in Hebrew</extracomment>
        <translation>עברית</translation>
    </message>
    <message>
        <source>name</source>
        <extracomment>the letter&apos;s or syllable&apos;s name</extracomment>
        <translation>שם</translation>
    </message>
    <message>
        <source>kind</source>
        <extracomment>whether the item is a letter or a syllable</extracomment>
        <translation>סוג</translation>
    </message>
    <message>
        <source>questions</source>
        <extracomment>how many times the item was asked</extracomment>
        <translation>שאלות</translation>
    </message>
    <message>
        <source>right at the first try</source>
        <translation>נכון בניסיון הראשון</translation>
    </message>
    <message>
        <source>answers</source>
        <extracomment>how many answers were given to it, every try counted</extracomment>
        <translation>תשובות</translation>
    </message>
    <message>
        <source>right answers</source>
        <translation>תשובות נכונות</translation>
    </message>
    <message>
        <source>state</source>
        <extracomment>how well the child knows the item: not met yet, learning, known</extracomment>
        <translation>מצב</translation>
    </message>
    <message>
        <source>last asked</source>
        <translation>נשאלה לאחרונה</translation>
    </message>
    <message>
        <source>letter</source>
        <extracomment>the kind of an item</extracomment>
        <translation>אות</translation>
    </message>
    <message>
        <source>syllable</source>
        <translation>הברה</translation>
    </message>
    <message>
        <source>answered at</source>
        <translation>זמן התשובה</translation>
    </message>
    <message>
        <source>asked</source>
        <extracomment>the id of the item the child was asked</extracomment>
        <translation>נשאל</translation>
    </message>
    <message>
        <source>asked Hebrew</source>
        <extracomment>the item the child was asked, written in Hebrew</extracomment>
        <translation>נשאל בעברית</translation>
    </message>
    <message>
        <source>chosen</source>
        <extracomment>the id of the item the child picked</extracomment>
        <translation>נבחר</translation>
    </message>
    <message>
        <source>chosen Hebrew</source>
        <extracomment>the item the child picked, written in Hebrew</extracomment>
        <translation>נבחר בעברית</translation>
    </message>
    <message>
        <source>right</source>
        <extracomment>whether the answer was right: yes or no</extracomment>
        <translation>נכון</translation>
    </message>
    <message>
        <source>try</source>
        <extracomment>which try at the question the answer was: 1, 2, ...</extracomment>
        <translation>ניסיון</translation>
    </message>
    <message>
        <source>seconds</source>
        <extracomment>how long the question was on show before the answer</extracomment>
        <translation>שניות</translation>
    </message>
    <message>
        <source>mode</source>
        <extracomment>the quiz mode: letters or sounds</extracomment>
        <translation>חידון</translation>
    </message>
    <message>
        <source>voice</source>
        <extracomment>the recorded voice that spoke the question</extracomment>
        <translation>קול</translation>
    </message>
    <message>
        <source>yes</source>
        <extracomment>whether an answer was right</extracomment>
        <translation>כן</translation>
    </message>
    <message>
        <source>no</source>
        <translation>לא</translation>
    </message>
    <message>
        <source>letters</source>
        <extracomment>the quiz mode an answer was given in</extracomment>
        <translation>אותיות</translation>
    </message>
    <message>
        <source>sounds</source>
        <translation>צלילים</translation>
    </message>
    <message>
        <source>The file is too large for a class list.</source>
        <translation>הקובץ גדול מדי בשביל רשימת כיתה.</translation>
    </message>
    <message>
        <source>The file is not a class list of UTF-8 text.</source>
        <translation>הקובץ אינו רשימת כיתה בטקסט UTF-8.</translation>
    </message>
    <message>
        <source>The file lists more than %1 names: it is not a class list.</source>
        <translation>בקובץ יש יותר מ-%1 שמות: זו לא רשימת כיתה.</translation>
    </message>
    <message>
        <source>The file lists no names.</source>
        <translation>אין בקובץ שמות.</translation>
    </message>
</context>
<context>
    <name>ProgressPdf</name>
    <message>
        <source>%1&apos;s progress</source>
        <extracomment>title of a child&apos;s report; %1 is the child&apos;s name</extracomment>
        <translation>ההתקדמות של %1</translation>
    </message>
    <message>
        <source>Letters</source>
        <extracomment>heading of the grid of letters</extracomment>
        <translation>אותיות</translation>
    </message>
    <message>
        <source>Mix-ups</source>
        <extracomment>heading of the list of letters a child took for others</extracomment>
        <translation>בלבולים</translation>
    </message>
    <message>
        <source>No mix-ups yet.</source>
        <translation>עוד אין בלבולים.</translation>
    </message>
    <message>
        <source>Syllables</source>
        <extracomment>heading of the grid of syllables</extracomment>
        <translation>הברות</translation>
    </message>
    <message>
        <source>Sessions</source>
        <extracomment>heading of the table of the child&apos;s times of play</extracomment>
        <translation>סבבים</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>column heading: when a session started</extracomment>
        <translation>תאריך</translation>
    </message>
    <message>
        <source>Questions</source>
        <extracomment>column heading: how many questions were asked</extracomment>
        <translation>שאלות</translation>
    </message>
    <message>
        <source>Right at the first try</source>
        <extracomment>column heading: how many were answered right at the first try</extracomment>
        <translation>נכון בניסיון הראשון</translation>
    </message>
    <message>
        <source>Time played</source>
        <extracomment>column heading: how long the session lasted</extracomment>
        <translation>זמן משחק</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>a session&apos;s length; %1 is a number of minutes</extracomment>
        <translation>%1 דק׳</translation>
    </message>
    <message>
        <source>The class&apos;s progress</source>
        <extracomment>title of the report on every child</extracomment>
        <translation>ההתקדמות של הכיתה</translation>
    </message>
    <message>
        <source>Child</source>
        <extracomment>column heading: the child&apos;s name</extracomment>
        <translation>ילד</translation>
    </message>
    <message>
        <source>Letters known</source>
        <translation>אותיות ידועות</translation>
    </message>
    <message>
        <source>Syllables known</source>
        <translation>הברות ידועות</translation>
    </message>
</context>
<context>
    <name>ProgressStore</name>
    <message>
        <source>the disk is full</source>
        <extracomment>why progress cannot be saved, given inside &quot;Progress cannot be saved now: %1.&quot;</extracomment>
        <translation>הדיסק מלא</translation>
    </message>
    <message>
        <source>another program is holding the progress file</source>
        <extracomment>why progress cannot be saved, given inside &quot;Progress cannot be saved now: %1.&quot;</extracomment>
        <translation>תוכנה אחרת מחזיקה את קובץ ההתקדמות</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to</source>
        <extracomment>why progress cannot be saved, given inside &quot;Progress cannot be saved now: %1.&quot;; %1 is a folder</extracomment>
        <translation>אי אפשר לכתוב לתיקייה %1</translation>
    </message>
    <message>
        <source>the disk could not be written (%1)</source>
        <extracomment>why progress cannot be saved, given inside &quot;Progress cannot be saved now: %1.&quot;; %1 is the system&apos;s error</extracomment>
        <translation>לא ניתן היה לכתוב לדיסק (%1)</translation>
    </message>
    <message>
        <source>the progress file could not be written (%1)</source>
        <extracomment>why progress cannot be saved, given inside &quot;Progress cannot be saved now: %1.&quot;; %1 is the database&apos;s error</extracomment>
        <translation>לא ניתן היה לכתוב את קובץ ההתקדמות (%1)</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver is not installed</source>
        <extracomment>why progress cannot be saved, given inside &quot;Progress cannot be saved now: %1.&quot;</extracomment>
        <translation>מנהל ההתקן SQLite של Qt אינו מותקן</translation>
    </message>
    <message>
        <source>Progress cannot be saved now: %1. The game goes on, and nothing saved before is lost.</source>
        <extracomment>%1 is one of the reasons, in lower case</extracomment>
        <translation>כרגע לא ניתן לשמור את ההתקדמות: %1. המשחק ממשיך, ושום דבר שנשמר קודם לא אבד.</translation>
    </message>
    <message>
        <source>Progress cannot be saved now: the progress file is of a newer version and could not be kept aside whole (%1). The game goes on, and nothing in it is lost.</source>
        <translation>כרגע לא ניתן לשמור את ההתקדמות: קובץ ההתקדמות שייך לגרסה חדשה יותר, ולא ניתן היה לשמור אותו בצד בשלמותו (%1). המשחק ממשיך, ושום דבר בקובץ לא אבד.</translation>
    </message>
    <message>
        <source>Progress cannot be saved now: the progress file is damaged and could not be kept aside whole (%1). The game goes on, and nothing in it is lost.</source>
        <extracomment>%1 is the system&apos;s error</extracomment>
        <translation>כרגע לא ניתן לשמור את ההתקדמות: קובץ ההתקדמות פגום, ולא ניתן היה לשמור אותו בצד בשלמותו (%1). המשחק ממשיך, ושום דבר בקובץ לא אבד.</translation>
    </message>
    <message>
        <source>The progress file was written by a newer version of Lumarek. It was kept as %1 and a new one was started.</source>
        <translation>קובץ ההתקדמות נכתב בגרסה חדשה יותר של Lumarek. הוא נשמר בשם %1, ונפתח קובץ חדש.</translation>
    </message>
    <message>
        <source>The progress file was damaged. It was kept as %1 and a new one was started.</source>
        <extracomment>%1 is the file name the old progress file was kept under</extracomment>
        <translation>קובץ ההתקדמות היה פגום. הוא נשמר בשם %1, ונפתח קובץ חדש.</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>התקדמות</translation>
    </message>
    <message>
        <source>C&amp;hild:</source>
        <translation>&amp;ילד:</translation>
    </message>
    <message>
        <source>&amp;Letters</source>
        <translation>&amp;אותיות</translation>
    </message>
    <message>
        <source>&amp;Syllables</source>
        <translation>&amp;הברות</translation>
    </message>
    <message>
        <source>&amp;Mix-ups</source>
        <translation>&amp;בלבולים</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>תאריך</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>שאלות</translation>
    </message>
    <message>
        <source>Right at the first try</source>
        <translation>נכון בניסיון הראשון</translation>
    </message>
    <message>
        <source>Time played</source>
        <translation>זמן משחק</translation>
    </message>
    <message>
        <source>S&amp;essions</source>
        <translation>&amp;סבבים</translation>
    </message>
    <message>
        <source>&amp;The Class</source>
        <translation>ה&amp;כיתה</translation>
    </message>
    <message>
        <source>with every &amp;answer</source>
        <translation>עם כל &amp;תשובה</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
    <message>
        <source>Nobody is kept yet: add the children in the Children window.</source>
        <translation>עדיין אין ילדים ברשימה: הוסיפו את הילדים בחלון &quot;ילדים&quot;.</translation>
    </message>
    <message>
        <source>No mix-ups yet.</source>
        <translation>עוד אין בלבולים.</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 דק׳</translation>
    </message>
    <message>
        <source>the class</source>
        <translation>הכיתה</translation>
    </message>
    <message>
        <source>&amp;CSV for %1...</source>
        <translation>&amp;גיליון CSV עבור %1...</translation>
    </message>
    <message>
        <source>&amp;PDF for %1...</source>
        <translation>&amp;דוח PDF עבור %1...</translation>
    </message>
    <message>
        <source>class</source>
        <translation>כיתה</translation>
    </message>
    <message>
        <source>%1 progress</source>
        <translation>התקדמות %1</translation>
    </message>
    <message>
        <source>The report could not be written to %1.</source>
        <translation>לא ניתן היה לכתוב את הדוח אל %1.</translation>
    </message>
    <message>
        <source>Save a Spreadsheet</source>
        <translation>שמירת גיליון</translation>
    </message>
    <message>
        <source> answers.csv</source>
        <translation> תשובות.csv</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>גיליונות (*.csv)</translation>
    </message>
    <message>
        <source>Save a Report</source>
        <translation>שמירת דוח</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>קובצי PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>PulseMicrophone</name>
    <message>
        <source>Recording</source>
        <extracomment>the game&apos;s recording as the desktop&apos;s volume mixer lists it</extracomment>
        <translation>הקלטה</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>The settings could not be kept: %1 is not a file.</source>
        <extracomment>%1 is the settings file&apos;s path</extracomment>
        <translation>לא ניתן לשמור את ההגדרות: %1 אינו קובץ.</translation>
    </message>
    <message>
        <source>The settings could not be kept: no temporary file could be made.</source>
        <translation>לא ניתן לשמור את ההגדרות: לא ניתן ליצור קובץ זמני.</translation>
    </message>
    <message>
        <source>The settings could not be kept in %1. %2</source>
        <extracomment>%1 is the settings file&apos;s path, %2 why it could not be written (may be empty)</extracomment>
        <translation>לא ניתן לשמור את ההגדרות ב-%1. %2</translation>
    </message>
</context>
<context>
    <name>SinglePlayerGame</name>
    <message>
        <source>Win Rate: %1%</source>
        <extracomment>%1 is a whole percentage</extracomment>
        <translation>הצלחה: %1%</translation>
    </message>
</context>
<context>
    <name>SinglePlayerScreen</name>
    <message>
        <source>Lumarek - Single Player</source>
        <translation>Lumarek - שחקן יחיד</translation>
    </message>
    <message>
        <source>&amp;Next Question</source>
        <translation>&amp;שאלה הבאה</translation>
    </message>
    <message>
        <source>% Correct</source>
        <extracomment>placeholder of the win rate, replaced as soon as the game starts</extracomment>
        <translation>% נכון</translation>
    </message>
    <message>
        <source># Wrong</source>
        <extracomment>placeholder of the count of wrong answers, replaced as soon as the game starts</extracomment>
        <translation># שגוי</translation>
    </message>
    <message>
        <source># Correct</source>
        <extracomment>placeholder of the count of right answers, replaced as soon as the game starts</extracomment>
        <translation># נכון</translation>
    </message>
    <message>
        <source>Incorrect:</source>
        <extracomment>caption above the count of wrong answers</extracomment>
        <translation>לא נכון:</translation>
    </message>
    <message>
        <source>Correct:</source>
        <extracomment>caption above the count of right answers</extracomment>
        <translation>נכון:</translation>
    </message>
    <message>
        <source>Win Rate: 0%</source>
        <translation>הצלחה: 0%</translation>
    </message>
    <message>
        <source>Incorrect.  Please Try Again.</source>
        <translation>לא נכון.  נסו שוב.</translation>
    </message>
    <message>
        <source>Incorrect Answer</source>
        <translation>תשובה לא נכונה</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Presents</source>
        <extracomment>the splash&apos;s caption between the maker&apos;s logo and the game&apos;s name: &quot;(the maker) presents (the game)&quot;</extracomment>
        <translation>מציגה</translation>
    </message>
</context>
<context>
    <name>SystemInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>מידע המערכת אינו זמין כרגע</translation>
    </message>
</context>
<context>
    <name>TeamGame</name>
    <message>
        <source>BLUE TEAM</source>
        <translation>הקבוצה הכחולה</translation>
    </message>
    <message>
        <source>RED TEAM</source>
        <translation>הקבוצה האדומה</translation>
    </message>
</context>
<context>
    <name>TeamScreen</name>
    <message>
        <source>Lumarek - Multi Players</source>
        <translation>Lumarek - קבוצות</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>משחק &amp;חדש</translation>
    </message>
    <message>
        <source>Red Team:</source>
        <translation>הקבוצה האדומה:</translation>
    </message>
    <message>
        <source>Blue Team:</source>
        <translation>הקבוצה הכחולה:</translation>
    </message>
    <message>
        <source>BLUE TEAM, you&apos;re up first.  If you&apos;re right, you get 2 points.  But if you&apos;re wrong, the RED TEAM has the chance to steal for 1 point.  Good Luck!</source>
        <translation>הקבוצה הכחולה, אתם מתחילים.  אם תענו נכון, תקבלו 2 נקודות.  אבל אם תטעו, לקבוצה האדומה תהיה הזדמנות לגנוב 1 נקודה.  בהצלחה!</translation>
    </message>
    <message>
        <source>BLUE TEAM&apos;S TURN</source>
        <translation>תור הקבוצה הכחולה</translation>
    </message>
    <message>
        <source>%1 scores 1 point!</source>
        <extracomment>%1 is the team&apos;s name, &quot;BLUE TEAM&quot; or &quot;RED TEAM&quot;</extracomment>
        <translation>%1 מקבלת 1 נקודה!</translation>
    </message>
    <message>
        <source>%1 scores 2 points!</source>
        <extracomment>%1 is the team&apos;s name, &quot;BLUE TEAM&quot; or &quot;RED TEAM&quot;</extracomment>
        <translation>%1 מקבלת 2 נקודות!</translation>
    </message>
    <message>
        <source>%1 SCORES</source>
        <extracomment>title of the box; %1 is the team&apos;s name, &quot;BLUE TEAM&quot; or &quot;RED TEAM&quot;</extracomment>
        <translation>%1 קולעת!</translation>
    </message>
    <message>
        <source>Incorrect.  The %1 gets a chance to steal.</source>
        <extracomment>%1 is the other team&apos;s name, &quot;BLUE TEAM&quot; or &quot;RED TEAM&quot;</extracomment>
        <translation>לא נכון.  עכשיו %1 יכולה לגנוב את הנקודה.</translation>
    </message>
    <message>
        <source>Incorrect Answer</source>
        <translation>תשובה לא נכונה</translation>
    </message>
    <message>
        <source>The %1 wins!</source>
        <extracomment>%1 is the winning team&apos;s name, &quot;BLUE TEAM&quot; or &quot;RED TEAM&quot;</extracomment>
        <translation>%1 ניצחה!</translation>
    </message>
    <message>
        <source>Do you want to play again?</source>
        <translation>רוצים לשחק שוב?</translation>
    </message>
    <message>
        <source>WE HAVE A WINNER!</source>
        <translation>יש לנו מנצחים!</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>המשחק נגמר</translation>
    </message>
    <message>
        <source>THE END</source>
        <translation>סוף</translation>
    </message>
</context>
<context>
    <name>VoiceLibrary</name>
    <message>
        <source>A voice&apos;s name has 1 to 40 characters, does not begin with a dot or a space, and has none of these: / \ : * ? &quot; &lt; &gt; |</source>
        <translation>שם של קול הוא באורך 1 עד 40 תווים, אינו מתחיל בנקודה או ברווח, ואין בו אף אחד מהתווים האלה: / \ : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <source>There is no folder for voices on this computer.</source>
        <translation>אין במחשב הזה תיקייה לקולות.</translation>
    </message>
    <message>
        <source>There is already a voice called &quot;%1&quot;.</source>
        <translation>כבר יש קול בשם &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written.</source>
        <translation>אי אפשר לכתוב לתיקייה %1.</translation>
    </message>
    <message>
        <source>There is no voice called &quot;%1&quot;.</source>
        <translation>אין קול בשם &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The voice &quot;%1&quot; could not be renamed: the folder %2 cannot be written.</source>
        <extracomment>%1 is the voice&apos;s name, %2 the voices folder</extracomment>
        <translation>לא ניתן היה לשנות את שם הקול &quot;%1&quot;: אי אפשר לכתוב לתיקייה %2.</translation>
    </message>
    <message>
        <source>The voice &quot;%1&quot; could not be deleted whole: the folder %2 cannot be written.</source>
        <extracomment>%1 is the voice&apos;s name, %2 its folder</extracomment>
        <translation>לא ניתן היה למחוק את הקול &quot;%1&quot; במלואו: אי אפשר לכתוב לתיקייה %2.</translation>
    </message>
    <message>
        <source>the voice&apos;s folder is missing or is a link</source>
        <extracomment>why a recording could not be saved, given inside &quot;...cannot be written (%2)...&quot;</extracomment>
        <translation>התיקייה של הקול חסרה או שהיא קישור</translation>
    </message>
    <message>
        <source>The recording could not be saved: the folder %1 cannot be written (%2). The earlier recording is kept.</source>
        <extracomment>%1 is the voice&apos;s folder, %2 why it cannot be written</extracomment>
        <translation>לא ניתן היה לשמור את ההקלטה: אי אפשר לכתוב לתיקייה %1 (%2). ההקלטה הקודמת נשמרה.</translation>
    </message>
    <message>
        <source>The recording could not be taken away: the folder %1 cannot be written (%2).</source>
        <extracomment>%1 is the voice&apos;s folder, %2 why it cannot be written</extracomment>
        <translation>לא ניתן היה להסיר את ההקלטה: אי אפשר לכתוב לתיקייה %1 (%2).</translation>
    </message>
</context>
<context>
    <name>VoiceStudioWindow</name>
    <message>
        <source>Nothing was heard. Try again closer to the microphone.</source>
        <translation>לא נשמע כלום. נסו שוב, קרוב יותר למיקרופון.</translation>
    </message>
    <message>
        <source>No microphone was found, so nothing can be recorded now. You can still play the clips, go back to the built-in clips and make, rename, delete and choose voices.</source>
        <translation>לא נמצא מיקרופון, ולכן אי אפשר להקליט כרגע. עדיין אפשר להשמיע את הקטעים, לחזור לקטעים המובנים, וליצור קולות, לשנות את שמם, למחוק אותם ולבחור ביניהם.</translation>
    </message>
    <message>
        <source>The microphone is gone or sends no sound (unplugged?), so the recording stopped and nothing was kept. Plug it in again, then press R.</source>
        <translation>המיקרופון נעלם או שאינו שולח קול (אולי נותק?), ולכן ההקלטה נעצרה ושום דבר לא נשמר. חברו אותו שוב, ואז לחצו R.</translation>
    </message>
    <message>
        <source>A microphone is ready: press R to record.</source>
        <translation>יש מיקרופון מוכן: לחצו R כדי להקליט.</translation>
    </message>
    <message>
        <source>✔ recorded</source>
        <extracomment>a clip the chosen voice has a recording of</extracomment>
        <translation>✔ הוקלט</translation>
    </message>
    <message>
        <source>built-in</source>
        <extracomment>a clip the chosen voice has no recording of: the game plays its own</extracomment>
        <translation>מובנה</translation>
    </message>
    <message>
        <source>Voices</source>
        <translation>קולות</translation>
    </message>
    <message>
        <source>&amp;Voice the game speaks with:</source>
        <translation>ה&amp;קול שהמשחק מדבר בו:</translation>
    </message>
    <message>
        <source>N&amp;ame:</source>
        <translation>&amp;שם:</translation>
    </message>
    <message>
        <source>e.g. Our class</source>
        <translation>למשל: הכיתה שלנו</translation>
    </message>
    <message>
        <source>&amp;New voice</source>
        <translation>קול &amp;חדש</translation>
    </message>
    <message>
        <source>Rena&amp;me voice</source>
        <translation>שי&amp;נוי שם הקול</translation>
    </message>
    <message>
        <source>&amp;Delete voice</source>
        <translation>&amp;מחיקת הקול</translation>
    </message>
    <message>
        <source>Letters</source>
        <extracomment>heading of the list of clips: the letters a clip says</extracomment>
        <translation>אותיות</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>heading of the list of clips: the clip&apos;s name</extracomment>
        <translation>שם</translation>
    </message>
    <message>
        <source>This voice</source>
        <extracomment>heading of the list of clips: whether the chosen voice has a recording of the clip</extracomment>
        <translation>הקול הזה</translation>
    </message>
    <message>
        <source>&amp;Play what the game plays</source>
        <translation>השמעה &amp;כמו במשחק</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;הקלטה</translation>
    </message>
    <message>
        <source>&amp;Hear the take</source>
        <translation>ה&amp;אזנה להקלטה</translation>
    </message>
    <message>
        <source>&amp;Keep it and go on</source>
        <translation>שמי&amp;רה והמשך</translation>
    </message>
    <message>
        <source>&amp;Throw it away</source>
        <translation>&amp;זריקת ההקלטה</translation>
    </message>
    <message>
        <source>Back to the &amp;built-in clip</source>
        <translation>חזרה לקטע המו&amp;בנה</translation>
    </message>
    <message>
        <source>Keys: R records and stops • Enter keeps the take and goes to the next clip • P plays • H hears the take • T throws it away • B goes back to the built-in clip • Esc closes</source>
        <extracomment>R, Enter, P, H, T, B and Esc are the keys themselves, whatever the language</extracomment>
        <translation>מקשים: R מקליט ועוצר • Enter שומר את ההקלטה ועובר לקטע הבא • P משמיע • H משמיע את ההקלטה החדשה • T זורק אותה • B חוזר לקטע המובנה • Esc סוגר</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;סגירה</translation>
    </message>
    <message>
        <source>Built-in voice</source>
        <translation>הקול המובנה</translation>
    </message>
    <message>
        <source>The take was not kept: another voice was chosen.</source>
        <translation>ההקלטה לא נשמרה: נבחר קול אחר.</translation>
    </message>
    <message>
        <source>%1 The game speaks with this voice until it ends.</source>
        <extracomment>%1 is why the voice could not be chosen, a sentence of its own</extracomment>
        <translation>%1 המשחק ידבר בקול הזה עד שייסגר.</translation>
    </message>
    <message>
        <source>%1 of %2 recorded</source>
        <translation>%1 מתוך %2 הוקלטו</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;עצירה</translation>
    </message>
    <message>
        <source>The recording was stopped: another clip was chosen.</source>
        <translation>ההקלטה נעצרה: נבחר קטע אחר.</translation>
    </message>
    <message>
        <source>The take of &quot;%1&quot; was not kept.</source>
        <translation>ההקלטה של &quot;%1&quot; לא נשמרה.</translation>
    </message>
    <message>
        <source>The built-in voice cannot be recorded over. Type a name for your own voice, such as &quot;Our class&quot;, and press New voice; then record.</source>
        <translation>אי אפשר להקליט על הקול המובנה. הקלידו שם לקול משלכם, למשל &quot;הכיתה שלנו&quot;, ולחצו על &quot;קול חדש&quot;; ואז הקליטו.</translation>
    </message>
    <message>
        <source>The microphone could not be opened. Check that it is connected and that no other program is using it, then try again.</source>
        <translation>לא ניתן היה לפתוח את המיקרופון. בדקו שהוא מחובר ושאף תוכנה אחרת לא משתמשת בו, ואז נסו שוב.</translation>
    </message>
    <message>
        <source>Recording &quot;%1&quot;… Say it now. The recording stops by itself when you stop speaking (or press R).</source>
        <translation>מקליטים את &quot;%1&quot;… אמרו את זה עכשיו. ההקלטה תיעצר מעצמה כשתפסיקו לדבר (או כשתלחצו R).</translation>
    </message>
    <message>
        <source>Listen to the new take of &quot;%1&quot;. Enter keeps it and goes to the next clip; R records it again; T throws it away.</source>
        <translation>הקשיבו להקלטה החדשה של &quot;%1&quot;. Enter שומר אותה ועובר לקטע הבא; R מקליט שוב; T זורק אותה.</translation>
    </message>
    <message>
        <source>The take was thrown away. Press R to record &quot;%1&quot; again.</source>
        <translation>ההקלטה נזרקה. לחצו R כדי להקליט שוב את &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is kept. Next: &quot;%2&quot;. Press R to record it.</source>
        <translation>&quot;%1&quot; נשמר. הבא בתור: &quot;%2&quot;. לחצו R כדי להקליט אותו.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is kept. That was the last clip.</source>
        <translation>&quot;%1&quot; נשמר. זה היה הקטע האחרון.</translation>
    </message>
    <message>
        <source>Go back to the built-in clip of &quot;%1&quot;? The recording of it in the voice &quot;%2&quot; will be deleted.</source>
        <translation>לחזור לקטע המובנה של &quot;%1&quot;? ההקלטה שלו בקול &quot;%2&quot; תימחק.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the built-in clip again.</source>
        <translation>&quot;%1&quot; חזר להיות הקטע המובנה.</translation>
    </message>
    <message>
        <source>Type a name for the new voice in the Name field, then press New voice.</source>
        <translation>הקלידו שם לקול החדש בשדה &quot;שם&quot;, ואז לחצו על &quot;קול חדש&quot;.</translation>
    </message>
    <message>
        <source>The voice &quot;%1&quot; is made, and the game speaks with it. Choose a clip and press R to record it; every clip you do not record is the built-in one.</source>
        <translation>הקול &quot;%1&quot; נוצר, והמשחק מדבר בו. בחרו קטע ולחצו R כדי להקליט אותו; כל קטע שלא תקליטו יישאר הקטע המובנה.</translation>
    </message>
    <message>
        <source>Type the new name in the Name field, then press Rename voice.</source>
        <translation>הקלידו את השם החדש בשדה &quot;שם&quot;, ואז לחצו על &quot;שינוי שם הקול&quot;.</translation>
    </message>
    <message>
        <source>The voice &quot;%1&quot; is now called &quot;%2&quot;.</source>
        <translation>הקול &quot;%1&quot; נקרא עכשיו &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Delete the voice &quot;%1&quot; and its %2 recordings? This cannot be undone.</source>
        <translation>למחוק את הקול &quot;%1&quot; ואת %2 ההקלטות שלו? אי אפשר לבטל את הפעולה.</translation>
    </message>
    <message>
        <source>The voice &quot;%1&quot; is deleted; the game speaks with the built-in voice.</source>
        <translation>הקול &quot;%1&quot; נמחק; המשחק מדבר בקול המובנה.</translation>
    </message>
    <message>
        <source>Keep the new take of &quot;%1&quot;?</source>
        <translation>לשמור את ההקלטה החדשה של &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>Vowels</name>
    <message>
        <source>kamatz</source>
        <extracomment>the name of the vowel in אָ, as a teacher calls it</extracomment>
        <translation>קָמָץ</translation>
    </message>
    <message>
        <source>patach</source>
        <extracomment>the name of the vowel in אַ, as a teacher calls it</extracomment>
        <translation>פַּתָּח</translation>
    </message>
    <message>
        <source>tzeirei</source>
        <extracomment>the name of the vowel in אֵ, as a teacher calls it</extracomment>
        <translation>צֵירֵה</translation>
    </message>
    <message>
        <source>segol</source>
        <extracomment>the name of the vowel in אֶ, as a teacher calls it</extracomment>
        <translation>סֶגּוֹל</translation>
    </message>
    <message>
        <source>chirik</source>
        <extracomment>the name of the vowel in אִ, as a teacher calls it</extracomment>
        <translation>חִירִיק</translation>
    </message>
    <message>
        <source>cholam</source>
        <extracomment>the name of the vowel in אֹ, as a teacher calls it</extracomment>
        <translation>חוֹלָם</translation>
    </message>
    <message>
        <source>cholam male</source>
        <extracomment>the name of the vowel in וֹ, as a teacher calls it</extracomment>
        <translation>חוֹלָם מָלֵא</translation>
    </message>
    <message>
        <source>kubutz</source>
        <extracomment>the name of the vowel in אֻ, as a teacher calls it</extracomment>
        <translation>קֻבּוּץ</translation>
    </message>
    <message>
        <source>shuruk</source>
        <extracomment>the name of the vowel in וּ, as a teacher calls it</extracomment>
        <translation>שׁוּרוּק</translation>
    </message>
    <message>
        <source>sheva</source>
        <extracomment>the name of the vowel in אְ, as a teacher calls it</extracomment>
        <translation>שְׁווָא</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Lumarek is already running: its window is brought to the front.</source>
        <translation>Lumarek כבר פועל: החלון שלו מובא לחזית.</translation>
    </message>
</context>
</TS>
