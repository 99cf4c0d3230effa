<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AboutBox</name>
    <message>
        <source>Match the Hebrew letters to their names or the sound they make with vowels.  Single or Double Player game using multiple choice selections.</source>
        <translation>Подберите к буквам иврита их названия или звуки, которые они дают с огласовками.  Игра для одного или двух игроков с выбором ответа из четырёх.</translation>
    </message>
    <message>
        <source>Lumarek may be copied and shared freely with families, schools and classrooms, as long as it is passed on whole and free of charge. It comes with no warranty of any kind.</source>
        <translation>Lumarek можно свободно копировать и передавать семьям, школам и классам, если программа передаётся целиком и бесплатно. Программа предоставляется без каких-либо гарантий.</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <extracomment>%1.%2.%3 are the release&apos;s numbers, as in &quot;Version 1.1.0&quot;</extracomment>
        <translation>Версия %1.%2.%3</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;О системе...</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>window title; %1 is the program&apos;s name</extracomment>
        <translation>О программе %1</translation>
    </message>
</context>
<context>
    <name>AtomicSave</name>
    <message>
        <source>not a plain file name</source>
        <extracomment>why a file could not be saved or removed, given inside a longer message</extracomment>
        <translation>это не простое имя файла</translation>
    </message>
    <message>
        <source>the folder is a link or no folder</source>
        <extracomment>why a file could not be saved or removed, given inside a longer message</extracomment>
        <translation>папка является ссылкой или вовсе не папка</translation>
    </message>
    <message>
        <source>the file did not read back as written</source>
        <extracomment>why a file could not be saved or removed, given inside a longer message</extracomment>
        <translation>прочитанный файл не совпал с записанным</translation>
    </message>
    <message>
        <source>the file could not be replaced</source>
        <extracomment>why a file could not be saved or removed, given inside a longer message</extracomment>
        <translation>не удалось заменить файл</translation>
    </message>
    <message>
        <source>the file could not be removed</source>
        <extracomment>why a file could not be saved or removed, given inside a longer message</extracomment>
        <translation>не удалось удалить файл</translation>
    </message>
</context>
<context>
    <name>ChildProgress</name>
    <message>
        <source>not met yet</source>
        <extracomment>what a child knows of a letter or syllable: never asked yet</extracomment>
        <translation>ещё не было</translation>
    </message>
    <message>
        <source>learning</source>
        <extracomment>what a child knows of a letter or syllable: asked, not known yet</extracomment>
        <translation>учит</translation>
    </message>
    <message>
        <source>known</source>
        <extracomment>what a child knows of a letter or syllable: right at the first try the last three times</extracomment>
        <translation>знает</translation>
    </message>
    <message>
        <source>picks %1 for %2: %3 of %4 times</source>
        <extracomment>a child&apos;s frequent mistake: %1 is the item picked, %2 the one asked, %3 of %4 times it was asked</extracomment>
        <translation>выбирает %1 вместо %2: %3 из %4 раз</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>the end of a list: %1 is every name but the last (joined by commas), %2 the last name</extracomment>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>%1 has not played yet.</source>
        <extracomment>%1 is the child&apos;s name</extracomment>
        <translation>%1: игр пока не было.</translation>
    </message>
    <message>
        <source>%1 has answered %2 question, %3 of them right at the first try.</source>
        <extracomment>%1 is the child&apos;s name, %2 how many questions (one), %3 how many of them were right at the first try</extracomment>
        <translation>%1: дан ответ на %2 вопрос, верно с первой попытки — %3.</translation>
    </message>
    <message>
        <source>%1 has answered %2 questions, %3 of them right at the first try.</source>
        <translation>%1: отвечено вопросов — %2, из них верно с первой попытки — %3.</translation>
    </message>
    <message>
        <source>%1 knows %2 of the %3 letters and %4 of the %5 syllables.</source>
        <extracomment>%1 is the child&apos;s name; %2 of the %3 letters, %4 of the %5 syllables</extracomment>
        <translation>%1 знает %2 из %3 букв и %4 из %5 слогов.</translation>
    </message>
    <message>
        <source>Practise together: %1.</source>
        <extracomment>%1 names the letters or syllables to practise, as &quot;bet, vet and kaf&quot;</extracomment>
        <translation>Потренируйтесь вместе: %1.</translation>
    </message>
    <message>
        <source>Questions: %1</source>
        <translation>Вопросов: %1</translation>
    </message>
    <message>
        <source>Right at the first try: %1</source>
        <translation>Верно с первой попытки: %1</translation>
    </message>
    <message>
        <source>Letters known: %1 of %2</source>
        <translation>Выучено букв: %1 из %2</translation>
    </message>
    <message>
        <source>Syllables known: %1 of %2</source>
        <translation>Выучено слогов: %1 из %2</translation>
    </message>
</context>
<context>
    <name>ChildrenWindow</name>
    <message>
        <source>sun</source>
        <extracomment>a picture a child picks to find their own name</extracomment>
        <translation>солнце</translation>
    </message>
    <message>
        <source>moon</source>
        <extracomment>a picture a child picks to find their own name</extracomment>
        <translation>луна</translation>
    </message>
    <message>
        <source>star</source>
        <extracomment>a picture a child picks to find their own name</extracomment>
        <translation>звезда</translation>
    </message>
    <message>
        <source>heart</source>
        <extracomment>a picture a child picks to find their own name</extracomment>
        <translation>сердце</translation>
    </message>
    <message>
        <source>flower</source>
        <extracomment>a picture a child picks to find their own name</extracomment>
        <translation>цветок</translation>
    </message>
    <message>
        <source>fish</source>
        <extracomment>a picture a child picks to find their own name</extracomment>
        <translation>рыбка</translation>
    </message>
    <message>
        <source>tree</source>
        <extracomment>a picture a child picks to find their own name</extracomment>
        <translation>дерево</translation>
    </message>
    <message>
        <source>ball</source>
        <extracomment>a picture a child picks to find their own name</extracomment>
        <translation>мяч</translation>
    </message>
    <message>
        <source>Children</source>
        <translation>Дети</translation>
    </message>
    <message>
        <source>Who is playing?</source>
        <translation>Кто играет?</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Имя:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Добавить</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Переименовать</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>&amp;Import Class List...</source>
        <translation>Импорт &amp;списка класса...</translation>
    </message>
    <message>
        <source>Practice &amp;Plan...</source>
        <translation>План &amp;тренировок...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Гость</translation>
    </message>
    <message>
        <source>This could not be saved: %1</source>
        <translation>Не удалось сохранить: %1</translation>
    </message>
    <message>
        <source>Please type the child&apos;s name first.</source>
        <translation>Сначала введите имя ребёнка.</translation>
    </message>
    <message>
        <source>Remove %1 and everything kept of their progress? This cannot be undone.</source>
        <translation>Удалить %1 вместе со всеми сохранёнными успехами? Это нельзя отменить.</translation>
    </message>
    <message>
        <source>Remove a Child</source>
        <translation>Удалить ребёнка</translation>
    </message>
    <message>
        <source>Import a Class List</source>
        <translation>Импорт списка класса</translation>
    </message>
    <message>
        <source>Class lists (*.csv *.txt);;All files (*)</source>
        <translation>Списки класса (*.csv *.txt);;Все файлы (*)</translation>
    </message>
    <message>
        <source>The class list could not be read: %1</source>
        <translation>Не удалось прочитать список класса: %1</translation>
    </message>
    <message>
        <source>1 child was added.</source>
        <translation>Добавлен 1 ребёнок.</translation>
    </message>
    <message>
        <source>%1 children were added.</source>
        <translation>Добавлено детей: %1.</translation>
    </message>
    <message>
        <source>1 was here already.</source>
        <translation>1 уже был в списке.</translation>
    </message>
    <message>
        <source>%1 were here already.</source>
        <translation>Уже были в списке: %1.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A quiz game that teaches children the Hebrew letters and the sounds of the vowel marks.</source>
        <translation>Игра-викторина, которая учит детей буквам иврита и звукам огласовок (никуд).</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>Lumarek needs a graphical desktop, and no display was found.
</source>
        <translation>Для Lumarek нужен графический рабочий стол, но дисплей не найден.
</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>%1  If this problem persists, please contact %2 at %3.</source>
        <extracomment>%1 is the error&apos;s number and description (&quot;6 Overflow&quot;), %2 the maker&apos;s name, %3 its telephone number</extracomment>
        <translation>%1  Если ошибка повторится, свяжитесь, пожалуйста, с компанией %2 по телефону %3.</translation>
    </message>
</context>
<context>
    <name>GameApp</name>
    <message>
        <source>Progress cannot be saved now. The game goes on, and nothing saved before is lost.</source>
        <translation>Сейчас не удаётся сохранить успехи. Игра продолжается, и всё, что было сохранено раньше, не потеряно.</translation>
    </message>
    <message>
        <source>The language cannot be kept on this computer: %1</source>
        <translation>Не удаётся запомнить язык на этом компьютере: %1</translation>
    </message>
</context>
<context>
    <name>GameError</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Недопустимый вызов процедуры или аргумент</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Переполнение</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Недостаточно памяти</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Индекс вне допустимого диапазона</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Деление на ноль</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Несоответствие типа</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Файл не найден</translation>
    </message>
    <message>
        <source>File already open</source>
        <translation>Файл уже открыт</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>Ошибка ввода-вывода устройства</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Диск заполнен</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Отказано в доступе</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Ошибка доступа к пути или файлу</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Путь не найден</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Недопустимое значение свойства</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Ошибка, определяемая приложением или объектом</translation>
    </message>
</context>
<context>
    <name>GameScreen</name>
    <message>
        <source>What Is This Letter?:</source>
        <translation>Какая это буква?</translation>
    </message>
    <message>
        <source>Set Font Size</source>
        <extracomment>frame of the two buttons that set the size of the letter&apos;s and the answers&apos; fonts</extracomment>
        <translation>Размер шрифта</translation>
    </message>
    <message>
        <source>Hebrew &amp;Letter</source>
        <extracomment>button: sets the font size of the big Hebrew letter</extracomment>
        <translation>&amp;Буква</translation>
    </message>
    <message>
        <source>&amp;Answers</source>
        <extracomment>button: sets the font size of the four answers</extracomment>
        <translation>&amp;Ответы</translation>
    </message>
    <message>
        <source>Letter Type</source>
        <extracomment>frame: the Hebrew letter shown printed or handwritten</extracomment>
        <translation>Вид буквы</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <extracomment>option: the letter in its printed (block) form</extracomment>
        <translation>&amp;Печать</translation>
    </message>
    <message>
        <source>&amp;Script</source>
        <extracomment>option: the letter in its handwritten (cursive) form</extracomment>
        <translation>П&amp;ропись</translation>
    </message>
    <message>
        <source>Sound</source>
        <extracomment>frame of the switch that turns the game&apos;s sound on or off</extracomment>
        <translation>Звук</translation>
    </message>
    <message>
        <source>&amp;On</source>
        <extracomment>option: sound on</extracomment>
        <translation>&amp;Вкл</translation>
    </message>
    <message>
        <source>O&amp;ff</source>
        <extracomment>option: sound off</extracomment>
        <translation>В&amp;ыкл</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <extracomment>button: leaves the game for the main menu</extracomment>
        <translation>&amp;Меню</translation>
    </message>
    <message>
        <source>Are you sure you want to quit this game?</source>
        <translation>Вы точно хотите выйти из этой игры?</translation>
    </message>
    <message>
        <source>Quit This Game?</source>
        <translation>Выйти из игры?</translation>
    </message>
</context>
<context>
    <name>MasteryGrid</name>
    <message>
        <source>%1: not met yet</source>
        <extracomment>%1 is a letter&apos;s or syllable&apos;s name (after the child&apos;s name in the class grid)</extracomment>
        <translation>%1: ещё не было</translation>
    </message>
    <message>
        <source>time</source>
        <extracomment>counted once, as in &quot;asked 1 time&quot;</extracomment>
        <translation>раз</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>counted more than once (or none), as in &quot;asked 9 times&quot;</extracomment>
        <translation>раз(а)</translation>
    </message>
    <message>
        <source>%1: asked %2 %3, right at the first try %4 %5: %6</source>
        <extracomment>%1 is a letter&apos;s or syllable&apos;s name; %2 and %4 are counts, each followed by the word &quot;time&quot; or &quot;times&quot; (%3, %5); %6 is the state: not met yet, learning or known</extracomment>
        <translation>%1: спрошено %2 %3, верно с первой попытки %4 %5: %6</translation>
    </message>
</context>
<context>
    <name>MenuWindow</name>
    <message>
        <source>About...</source>
        <extracomment>menu bar item that opens the About box</extracomment>
        <translation>О программе...</translation>
    </message>
    <message>
        <source>&amp;Voices...</source>
        <extracomment>menu bar item that opens the studio for recording the letters&apos; voices</extracomment>
        <translation>&amp;Голоса...</translation>
    </message>
    <message>
        <source>&amp;Children...</source>
        <translation>&amp;Дети...</translation>
    </message>
    <message>
        <source>P&amp;rogress...</source>
        <translation>&amp;Успехи...</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Экран</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Полный экран</translation>
    </message>
    <message>
        <source>As This &amp;Computer Speaks</source>
        <translation>Язык этого &amp;компьютера</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Играть</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Pr&amp;actice</source>
        <translation>&amp;Тренировка</translation>
    </message>
    <message>
        <source>Number of Players</source>
        <translation>Число игроков</translation>
    </message>
    <message>
        <source>&amp;1 Player</source>
        <translation>&amp;1 игрок</translation>
    </message>
    <message>
        <source>&amp;2 or Team Players</source>
        <translation>&amp;2 игрока/команды</translation>
    </message>
    <message>
        <source>Letters or Sounds</source>
        <translation>Буквы или звуки</translation>
    </message>
    <message>
        <source>&amp;Letters</source>
        <extracomment>quiz mode: name the letters</extracomment>
        <translation>&amp;Буквы</translation>
    </message>
    <message>
        <source>&amp;Sounds</source>
        <extracomment>quiz mode: name the sounds a letter makes with its vowels</extracomment>
        <translation>&amp;Звуки</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Вы точно хотите выйти?</translation>
    </message>
    <message>
        <source>Confirm Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Язык</translation>
    </message>
</context>
<context>
    <name>PracticePlanWindow</name>
    <message>
        <source>Practice Plan</source>
        <translation>План тренировок</translation>
    </message>
    <message>
        <source>Plan &amp;for:</source>
        <translation>&amp;План для:</translation>
    </message>
    <message>
        <source>The whole class</source>
        <translation>Весь класс</translation>
    </message>
    <message>
        <source>New letters come in this order</source>
        <translation>Новые буквы идут в таком порядке</translation>
    </message>
    <message>
        <source>New vowels come in this order</source>
        <translation>Новые огласовки идут в таком порядке</translation>
    </message>
    <message>
        <source>Teach &amp;Earlier</source>
        <translation>Учить &amp;раньше</translation>
    </message>
    <message>
        <source>Teach &amp;Later</source>
        <translation>Учить поз&amp;же</translation>
    </message>
    <message>
        <source>&amp;Usual Order</source>
        <translation>&amp;Обычный порядок</translation>
    </message>
    <message>
        <source>&amp;Questions in a session:</source>
        <translation>&amp;Вопросов за занятие:</translation>
    </message>
    <message>
        <source>Follow the C&amp;lass&apos;s Plan</source>
        <translation>По плану &amp;класса</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Every child follows this plan, unless given one of their own.</source>
        <translation>Все дети занимаются по этому плану, если у ребёнка нет своего.</translation>
    </message>
    <message>
        <source>%1 has a plan of their own.</source>
        <translation>%1 занимается по своему плану.</translation>
    </message>
    <message>
        <source>%1 follows the class&apos;s plan. Saving gives them one of their own.</source>
        <translation>%1 занимается по плану класса. После сохранения у ребёнка будет свой план.</translation>
    </message>
    <message>
        <source>This could not be saved: %1</source>
        <translation>Не удалось сохранить: %1</translation>
    </message>
</context>
<context>
    <name>PracticeScreen</name>
    <message>
        <source>Lumarek - Practice - %1</source>
        <translation>Lumarek - Тренировка - %1</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <translation>&amp;Меню</translation>
    </message>
    <message>
        <source>What Sound Is This?</source>
        <translation>Какой это звук?</translation>
    </message>
    <message>
        <source>What Is This Letter?</source>
        <translation>Какая это буква?</translation>
    </message>
    <message>
        <source>&amp;Next Question</source>
        <translation>&amp;Дальше</translation>
    </message>
    <message>
        <source>Practise &amp;Again</source>
        <translation>&amp;Ещё раз</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Вопрос %1 из %2</translation>
    </message>
    <message>
        <source>Yes! That is %1.</source>
        <translation>Да! Это %1.</translation>
    </message>
    <message>
        <source>See How It &amp;Went</source>
        <translation>&amp;Итоги</translation>
    </message>
    <message>
        <source>That is %1.</source>
        <translation>Это %1.</translation>
    </message>
    <message>
        <source>Well done, %1!</source>
        <translation>Молодец, %1!</translation>
    </message>
    <message>
        <source>%1 of %2 right at the first try.</source>
        <translation>Верно с первой попытки: %1 из %2.</translation>
    </message>
    <message>
        <source>Nothing new this time.</source>
        <translation>В этот раз ничего нового.</translation>
    </message>
    <message>
        <source>New this time: %1.</source>
        <translation>Новое в этот раз: %1.</translation>
    </message>
    <message>
        <source>Nothing new is known for sure yet.</source>
        <translation>Пока ничего нового не выучено твёрдо.</translation>
    </message>
    <message>
        <source>Known now: %1.</source>
        <translation>Уже выучено: %1.</translation>
    </message>
    <message>
        <source>Every question was right at the first try.</source>
        <translation>На все вопросы — верно с первой попытки.</translation>
    </message>
    <message>
        <source>To practise together: %1.</source>
        <translation>Потренируйтесь вместе: %1.</translation>
    </message>
    <message>
        <source>Are you sure you want to stop practising?</source>
        <translation>Вы точно хотите закончить тренировку?</translation>
    </message>
    <message>
        <source>Stop Practising?</source>
        <translation>Закончить тренировку?</translation>
    </message>
</context>
<context>
    <name>ProgressCsv</name>
    <message>
        <source>child</source>
        <translation>ребёнок</translation>
    </message>
    <message>
        <source>item</source>
        <extracomment>the letter&apos;s or syllable&apos;s id</extracomment>
        <translation>элемент</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <extracomment>the letter or syllable written in Hebrew</extracomment>
        <translation>иврит</translation>
    </message>
    <message>
        <source>name</source>
        <extracomment>the letter&apos;s or syllable&apos;s name</extracomment>
        <translation>название</translation>
    </message>
    <message>
        <source>kind</source>
        <extracomment>whether the item is a letter or a syllable</extracomment>
        <translation>тип</translation>
    </message>
    <message>
        <source>questions</source>
        <extracomment>how many times the item was asked</extracomment>
        <translation>вопросы</translation>
    </message>
    <message>
        <source>right at the first try</source>
        <translation>верно с первой попытки</translation>
    </message>
    <message>
        <source>answers</source>
        <extracomment>how many answers were given to it, every try counted</extracomment>
        <translation>ответы</translation>
    </message>
    <message>
        <source>right answers</source>
        <translation>верные ответы</translation>
    </message>
    <message>
        <source>state</source>
        <extracomment>how well the child knows the item: not met yet, learning, known</extracomment>
        <translation>состояние</translation>
    </message>
    <message>
        <source>last asked</source>
        <translation>последний раз спрошено</translation>
    </message>
    <message>
        <source>letter</source>
        <extracomment>the kind of an item</extracomment>
        <translation>буква</translation>
    </message>
    <message>
        <source>syllable</source>
        <translation>слог</translation>
    </message>
    <message>
        <source>answered at</source>
        <translation>время ответа</translation>
    </message>
    <message>
        <source>asked</source>
        <extracomment>the id of the item the child was asked</extracomment>
        <translation>спрошено</translation>
    </message>
    <message>
        <source>asked Hebrew</source>
        <extracomment>the item the child was asked, written in Hebrew</extracomment>
        <translation>спрошено (иврит)</translation>
    </message>
    <message>
        <source>chosen</source>
        <extracomment>the id of the item the child picked</extracomment>
        <translation>выбрано</translation>
    </message>
    <message>
        <source>chosen Hebrew</source>
        <extracomment>the item the child picked, written in Hebrew</extracomment>
        <translation>выбрано (иврит)</translation>
    </message>
    <message>
        <source>right</source>
        <extracomment>whether the answer was right: yes or no</extracomment>
        <translation>верно</translation>
    </message>
    <message>
        <source>try</source>
        <extracomment>which try at the question the answer was: 1, 2, ...</extracomment>
        <translation>попытка</translation>
    </message>
    <message>
        <source>seconds</source>
        <extracomment>how long the question was on show before the answer</extracomment>
        <translation>секунды</translation>
    </message>
    <message>
        <source>mode</source>
        <extracomment>the quiz mode: letters or sounds</extracomment>
        <translation>режим</translation>
    </message>
    <message>
        <source>voice</source>
        <extracomment>the recorded voice that spoke the question</extracomment>
        <translation>голос</translation>
    </message>
    <message>
        <source>yes</source>
        <extracomment>whether an answer was right</extracomment>
        <translation>да</translation>
    </message>
    <message>
        <source>no</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>letters</source>
        <extracomment>the quiz mode an answer was given in</extracomment>
        <translation>буквы</translation>
    </message>
    <message>
        <source>sounds</source>
        <translation>звуки</translation>
    </message>
    <message>
        <source>The file is too large for a class list.</source>
        <translation>Файл слишком большой для списка класса.</translation>
    </message>
    <message>
        <source>The file is not a class list of UTF-8 text.</source>
        <translation>Файл не является списком класса в тексте UTF-8.</translation>
    </message>
    <message>
        <source>The file lists more than %1 names: it is not a class list.</source>
        <translation>В файле больше %1 имён: это не список класса.</translation>
    </message>
    <message>
        <source>The file lists no names.</source>
        <translation>В файле нет ни одного имени.</translation>
    </message>
</context>
<context>
    <name>ProgressPdf</name>
    <message>
        <source>%1&apos;s progress</source>
        <extracomment>title of a child&apos;s report; %1 is the child&apos;s name</extracomment>
        <translation>Успехи: %1</translation>
    </message>
    <message>
        <source>Letters</source>
        <extracomment>heading of the grid of letters</extracomment>
        <translation>Буквы</translation>
    </message>
    <message>
        <source>Mix-ups</source>
        <extracomment>heading of the list of letters a child took for others</extracomment>
        <translation>Путаница</translation>
    </message>
    <message>
        <source>No mix-ups yet.</source>
        <translation>Путаницы пока нет.</translation>
    </message>
    <message>
        <source>Syllables</source>
        <extracomment>heading of the grid of syllables</extracomment>
        <translation>Слоги</translation>
    </message>
    <message>
        <source>Sessions</source>
        <extracomment>heading of the table of the child&apos;s times of play</extracomment>
        <translation>Занятия</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>column heading: when a session started</extracomment>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Questions</source>
        <extracomment>column heading: how many questions were asked</extracomment>
        <translation>Вопросы</translation>
    </message>
    <message>
        <source>Right at the first try</source>
        <extracomment>column heading: how many were answered right at the first try</extracomment>
        <translation>Верно с первой попытки</translation>
    </message>
    <message>
        <source>Time played</source>
        <extracomment>column heading: how long the session lasted</extracomment>
        <translation>Время игры</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>a session&apos;s length; %1 is a number of minutes</extracomment>
        <translation>%1 мин</translation>
    </message>
    <message>
        <source>The class&apos;s progress</source>
        <extracomment>title of the report on every child</extracomment>
        <translation>Успехи класса</translation>
    </message>
    <message>
        <source>Child</source>
        <extracomment>column heading: the child&apos;s name</extracomment>
        <translation>Ребёнок</translation>
    </message>
    <message>
        <source>Letters known</source>
        <translation>Выучено букв</translation>
    </message>
    <message>
        <source>Syllables known</source>
        <translation>Выучено слогов</translation>
    </message>
</context>
<context>
    <name>ProgressStore</name>
    <message>
        <source>the disk is full</source>
        <extracomment>why progress cannot be saved, given inside &quot;Progress cannot be saved now: %1.&quot;</extracomment>
        <translation>диск заполнен</translation>
    </message>
    <message>
        <source>another program is holding the progress file</source>
        <extracomment>why progress cannot be saved, given inside &quot;Progress cannot be saved now: %1.&quot;</extracomment>
        <translation>файл успехов занят другой программой</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to</source>
        <extracomment>why progress cannot be saved, given inside &quot;Progress cannot be saved now: %1.&quot;; %1 is a folder</extracomment>
        <translation>в папку %1 нельзя записать</translation>
    </message>
    <message>
        <source>the disk could not be written (%1)</source>
        <extracomment>why progress cannot be saved, given inside &quot;Progress cannot be saved now: %1.&quot;; %1 is the system&apos;s error</extracomment>
        <translation>не удалось записать на диск (%1)</translation>
    </message>
    <message>
        <source>the progress file could not be written (%1)</source>
        <extracomment>why progress cannot be saved, given inside &quot;Progress cannot be saved now: %1.&quot;; %1 is the database&apos;s error</extracomment>
        <translation>не удалось записать файл успехов (%1)</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver is not installed</source>
        <extracomment>why progress cannot be saved, given inside &quot;Progress cannot be saved now: %1.&quot;</extracomment>
        <translation>не установлен драйвер SQLite для Qt</translation>
    </message>
    <message>
        <source>Progress cannot be saved now: %1. The game goes on, and nothing saved before is lost.</source>
        <extracomment>%1 is one of the reasons, in lower case</extracomment>
        <translation>Сейчас не удаётся сохранить успехи: %1. Игра продолжается, и всё, что было сохранено раньше, не потеряно.</translation>
    </message>
    <message>
        <source>Progress cannot be saved now: the progress file is of a newer version and could not be kept aside whole (%1). The game goes on, and nothing in it is lost.</source>
        <translation>Сейчас не удаётся сохранить успехи: файл успехов создан более новой версией, и его не удалось целиком отложить в сторону (%1). Игра продолжается, и ничего из этого файла не потеряно.</translation>
    </message>
    <message>
        <source>Progress cannot be saved now: the progress file is damaged and could not be kept aside whole (%1). The game goes on, and nothing in it is lost.</source>
        <extracomment>%1 is the system&apos;s error</extracomment>
        <translation>Сейчас не удаётся сохранить успехи: файл успехов повреждён, и его не удалось целиком отложить в сторону (%1). Игра продолжается, и ничего из этого файла не потеряно.</translation>
    </message>
    <message>
        <source>The progress file was written by a newer version of Lumarek. It was kept as %1 and a new one was started.</source>
        <translation>Файл успехов записан более новой версией Lumarek. Он сохранён как %1, и начат новый файл.</translation>
    </message>
    <message>
        <source>The progress file was damaged. It was kept as %1 and a new one was started.</source>
        <extracomment>%1 is the file name the old progress file was kept under</extracomment>
        <translation>Файл успехов был повреждён. Он сохранён как %1, и начат новый файл.</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Успехи</translation>
    </message>
    <message>
        <source>C&amp;hild:</source>
        <translation>&amp;Ребёнок:</translation>
    </message>
    <message>
        <source>&amp;Letters</source>
        <translation>&amp;Буквы</translation>
    </message>
    <message>
        <source>&amp;Syllables</source>
        <translation>&amp;Слоги</translation>
    </message>
    <message>
        <source>&amp;Mix-ups</source>
        <translation>&amp;Путаница</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Вопросы</translation>
    </message>
    <message>
        <source>Right at the first try</source>
        <translation>Верно с первой попытки</translation>
    </message>
    <message>
        <source>Time played</source>
        <translation>Время игры</translation>
    </message>
    <message>
        <source>S&amp;essions</source>
        <translation>&amp;Занятия</translation>
    </message>
    <message>
        <source>&amp;The Class</source>
        <translation>&amp;Весь класс</translation>
    </message>
    <message>
        <source>with every &amp;answer</source>
        <translation>с &amp;каждым ответом</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Nobody is kept yet: add the children in the Children window.</source>
        <translation>Пока никого нет: добавьте детей в окне «Дети».</translation>
    </message>
    <message>
        <source>No mix-ups yet.</source>
        <translation>Путаницы пока нет.</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 мин</translation>
    </message>
    <message>
        <source>the class</source>
        <translation>весь класс</translation>
    </message>
    <message>
        <source>&amp;CSV for %1...</source>
        <translation>&amp;Таблица CSV: %1...</translation>
    </message>
    <message>
        <source>&amp;PDF for %1...</source>
        <translation>&amp;Отчёт PDF: %1...</translation>
    </message>
    <message>
        <source>class</source>
        <translation>класс</translation>
    </message>
    <message>
        <source>%1 progress</source>
        <translation>Успехи - %1</translation>
    </message>
    <message>
        <source>The report could not be written to %1.</source>
        <translation>Не удалось записать отчёт в %1.</translation>
    </message>
    <message>
        <source>Save a Spreadsheet</source>
        <translation>Сохранить таблицу</translation>
    </message>
    <message>
        <source> answers.csv</source>
        <translation> (ответы).csv</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Таблицы (*.csv)</translation>
    </message>
    <message>
        <source>Save a Report</source>
        <translation>Сохранить отчёт</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Файлы PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>PulseMicrophone</name>
    <message>
        <source>Recording</source>
        <extracomment>the game&apos;s recording as the desktop&apos;s volume mixer lists it</extracomment>
        <translation>Запись</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>The settings could not be kept: %1 is not a file.</source>
        <extracomment>%1 is the settings file&apos;s path</extracomment>
        <translation>Не удалось сохранить настройки: %1 — не файл.</translation>
    </message>
    <message>
        <source>The settings could not be kept: no temporary file could be made.</source>
        <translation>Не удалось сохранить настройки: не удалось создать временный файл.</translation>
    </message>
    <message>
        <source>The settings could not be kept in %1. %2</source>
        <extracomment>%1 is the settings file&apos;s path, %2 why it could not be written (may be empty)</extracomment>
        <translation>Не удалось сохранить настройки в %1. %2</translation>
    </message>
</context>
<context>
    <name>SinglePlayerGame</name>
    <message>
        <source>Win Rate: %1%</source>
        <extracomment>%1 is a whole percentage</extracomment>
        <translation>Успех: %1%</translation>
    </message>
</context>
<context>
    <name>SinglePlayerScreen</name>
    <message>
        <source>Lumarek - Single Player</source>
        <translation>Lumarek - Один игрок</translation>
    </message>
    <message>
        <source>&amp;Next Question</source>
        <translation>&amp;Дальше</translation>
    </message>
    <message>
        <source>% Correct</source>
        <extracomment>placeholder of the win rate, replaced as soon as the game starts</extracomment>
        <translation>% верно</translation>
    </message>
    <message>
        <source># Wrong</source>
        <extracomment>placeholder of the count of wrong answers, replaced as soon as the game starts</extracomment>
        <translation># Ошибки</translation>
    </message>
    <message>
        <source># Correct</source>
        <extracomment>placeholder of the count of right answers, replaced as soon as the game starts</extracomment>
        <translation># Верно</translation>
    </message>
    <message>
        <source>Incorrect:</source>
        <extracomment>caption above the count of wrong answers</extracomment>
        <translation>Ошибки:</translation>
    </message>
    <message>
        <source>Correct:</source>
        <extracomment>caption above the count of right answers</extracomment>
        <translation>Верно:</translation>
    </message>
    <message>
        <source>Win Rate: 0%</source>
        <translation>Успех: 0%</translation>
    </message>
    <message>
        <source>Incorrect.  Please Try Again.</source>
        <translation>Неверно.  Попробуй ещё раз.</translation>
    </message>
    <message>
        <source>Incorrect Answer</source>
        <translation>Неверный ответ</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Presents</source>
        <extracomment>the splash&apos;s caption between the maker&apos;s logo and the game&apos;s name: &quot;(the maker) presents (the game)&quot;</extracomment>
        <translation>Представляет</translation>
    </message>
</context>
<context>
    <name>SystemInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Сведения о системе сейчас недоступны</translation>
    </message>
</context>
<context>
    <name>TeamGame</name>
    <message>
        <source>BLUE TEAM</source>
        <translation>СИНЯЯ КОМАНДА</translation>
    </message>
    <message>
        <source>RED TEAM</source>
        <translation>КРАСНАЯ КОМАНДА</translation>
    </message>
</context>
<context>
    <name>TeamScreen</name>
    <message>
        <source>Lumarek - Multi Players</source>
        <translation>Lumarek - Командная игра</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Новая игра</translation>
    </message>
    <message>
        <source>Red Team:</source>
        <translation>Красные:</translation>
    </message>
    <message>
        <source>Blue Team:</source>
        <translation>Синие:</translation>
    </message>
    <message>
        <source>BLUE TEAM, you&apos;re up first.  If you&apos;re right, you get 2 points.  But if you&apos;re wrong, the RED TEAM has the chance to steal for 1 point.  Good Luck!</source>
        <translation>СИНЯЯ КОМАНДА, вы начинаете.  За верный ответ — 2 очка.  Но если вы ошибётесь, КРАСНАЯ КОМАНДА может перехватить ход и получить 1 очко.  Удачи!</translation>
    </message>
    <message>
        <source>BLUE TEAM&apos;S TURN</source>
        <translation>ХОДИТ СИНЯЯ КОМАНДА</translation>
    </message>
    <message>
        <source>%1 scores 1 point!</source>
        <extracomment>%1 is the team&apos;s name, &quot;BLUE TEAM&quot; or &quot;RED TEAM&quot;</extracomment>
        <translation>%1 получает 1 очко!</translation>
    </message>
    <message>
        <source>%1 scores 2 points!</source>
        <extracomment>%1 is the team&apos;s name, &quot;BLUE TEAM&quot; or &quot;RED TEAM&quot;</extracomment>
        <translation>%1 получает 2 очка!</translation>
    </message>
    <message>
        <source>%1 SCORES</source>
        <extracomment>title of the box; %1 is the team&apos;s name, &quot;BLUE TEAM&quot; or &quot;RED TEAM&quot;</extracomment>
        <translation>%1 ПОЛУЧАЕТ ОЧКИ</translation>
    </message>
    <message>
        <source>Incorrect.  The %1 gets a chance to steal.</source>
        <extracomment>%1 is the other team&apos;s name, &quot;BLUE TEAM&quot; or &quot;RED TEAM&quot;</extracomment>
        <translation>Неверно.  %1 может перехватить ход.</translation>
    </message>
    <message>
        <source>Incorrect Answer</source>
        <translation>Неверный ответ</translation>
    </message>
    <message>
        <source>The %1 wins!</source>
        <extracomment>%1 is the winning team&apos;s name, &quot;BLUE TEAM&quot; or &quot;RED TEAM&quot;</extracomment>
        <translation>Побеждает %1!</translation>
    </message>
    <message>
        <source>Do you want to play again?</source>
        <translation>Хотите сыграть ещё раз?</translation>
    </message>
    <message>
        <source>WE HAVE A WINNER!</source>
        <translation>У НАС ЕСТЬ ПОБЕДИТЕЛЬ!</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>ИГРА ОКОНЧЕНА</translation>
    </message>
    <message>
        <source>THE END</source>
        <translation>КОНЕЦ</translation>
    </message>
</context>
<context>
    <name>VoiceLibrary</name>
    <message>
        <source>A voice&apos;s name has 1 to 40 characters, does not begin with a dot or a space, and has none of these: / \ : * ? &quot; &lt; &gt; |</source>
        <translation>Имя голоса — от 1 до 40 символов, оно не начинается с точки или пробела и не содержит ни одного из этих знаков: / \ : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <source>There is no folder for voices on this computer.</source>
        <translation>На этом компьютере нет папки для голосов.</translation>
    </message>
    <message>
        <source>There is already a voice called &quot;%1&quot;.</source>
        <translation>Голос «%1» уже есть.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written.</source>
        <translation>В папку %1 нельзя записать.</translation>
    </message>
    <message>
        <source>There is no voice called &quot;%1&quot;.</source>
        <translation>Голоса «%1» нет.</translation>
    </message>
    <message>
        <source>The voice &quot;%1&quot; could not be renamed: the folder %2 cannot be written.</source>
        <extracomment>%1 is the voice&apos;s name, %2 the voices folder</extracomment>
        <translation>Не удалось переименовать голос «%1»: в папку %2 нельзя записать.</translation>
    </message>
    <message>
        <source>The voice &quot;%1&quot; could not be deleted whole: the folder %2 cannot be written.</source>
        <extracomment>%1 is the voice&apos;s name, %2 its folder</extracomment>
        <translation>Голос «%1» не удалось удалить полностью: в папку %2 нельзя записать.</translation>
    </message>
    <message>
        <source>the voice&apos;s folder is missing or is a link</source>
        <extracomment>why a recording could not be saved, given inside &quot;...cannot be written (%2)...&quot;</extracomment>
        <translation>папки голоса нет или это ссылка</translation>
    </message>
    <message>
        <source>The recording could not be saved: the folder %1 cannot be written (%2). The earlier recording is kept.</source>
        <extracomment>%1 is the voice&apos;s folder, %2 why it cannot be written</extracomment>
        <translation>Не удалось сохранить запись: в папку %1 нельзя записать (%2). Прежняя запись осталась.</translation>
    </message>
    <message>
        <source>The recording could not be taken away: the folder %1 cannot be written (%2).</source>
        <extracomment>%1 is the voice&apos;s folder, %2 why it cannot be written</extracomment>
        <translation>Не удалось убрать запись: в папку %1 нельзя записать (%2).</translation>
    </message>
</context>
<context>
    <name>VoiceStudioWindow</name>
    <message>
        <source>Nothing was heard. Try again closer to the microphone.</source>
        <translation>Ничего не слышно. Попробуйте ещё раз ближе к микрофону.</translation>
    </message>
    <message>
        <source>No microphone was found, so nothing can be recorded now. You can still play the clips, go back to the built-in clips and make, rename, delete and choose voices.</source>
        <translation>Микрофон не найден, поэтому сейчас ничего записать нельзя. Но можно слушать фрагменты, возвращать встроенные фрагменты, а также создавать, переименовывать, удалять и выбирать голоса.</translation>
    </message>
    <message>
        <source>The microphone is gone or sends no sound (unplugged?), so the recording stopped and nothing was kept. Plug it in again, then press R.</source>
        <translation>Микрофон пропал или не передаёт звук (отключён?), поэтому запись остановлена и ничего не сохранено. Подключите его снова и нажмите R.</translation>
    </message>
    <message>
        <source>A microphone is ready: press R to record.</source>
        <translation>Микрофон готов: нажмите R, чтобы записать.</translation>
    </message>
    <message>
        <source>✔ recorded</source>
        <extracomment>a clip the chosen voice has a recording of</extracomment>
        <translation>✔ записан</translation>
    </message>
    <message>
        <source>built-in</source>
        <extracomment>a clip the chosen voice has no recording of: the game plays its own</extracomment>
        <translation>встроенный</translation>
    </message>
    <message>
        <source>Voices</source>
        <translation>Голоса</translation>
    </message>
    <message>
        <source>&amp;Voice the game speaks with:</source>
        <translation>&amp;Голос игры:</translation>
    </message>
    <message>
        <source>N&amp;ame:</source>
        <translation>&amp;Имя:</translation>
    </message>
    <message>
        <source>e.g. Our class</source>
        <translation>напр. Наш класс</translation>
    </message>
    <message>
        <source>&amp;New voice</source>
        <translation>&amp;Новый голос</translation>
    </message>
    <message>
        <source>Rena&amp;me voice</source>
        <translation>Переи&amp;меновать</translation>
    </message>
    <message>
        <source>&amp;Delete voice</source>
        <translation>&amp;Удалить голос</translation>
    </message>
    <message>
        <source>Letters</source>
        <extracomment>heading of the list of clips: the letters a clip says</extracomment>
        <translation>Буквы</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>heading of the list of clips: the clip&apos;s name</extracomment>
        <translation>Название</translation>
    </message>
    <message>
        <source>This voice</source>
        <extracomment>heading of the list of clips: whether the chosen voice has a recording of the clip</extracomment>
        <translation>Этот голос</translation>
    </message>
    <message>
        <source>&amp;Play what the game plays</source>
        <translation>Слушать, &amp;как в игре</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Записать</translation>
    </message>
    <message>
        <source>&amp;Hear the take</source>
        <translation>&amp;Прослушать запись</translation>
    </message>
    <message>
        <source>&amp;Keep it and go on</source>
        <translation>Сохранить и &amp;дальше</translation>
    </message>
    <message>
        <source>&amp;Throw it away</source>
        <translation>&amp;Отбросить</translation>
    </message>
    <message>
        <source>Back to the &amp;built-in clip</source>
        <translation>&amp;Вернуть встроенный</translation>
    </message>
    <message>
        <source>Keys: R records and stops • Enter keeps the take and goes to the next clip • P plays • H hears the take • T throws it away • B goes back to the built-in clip • Esc closes</source>
        <extracomment>R, Enter, P, H, T, B and Esc are the keys themselves, whatever the language</extracomment>
        <translation>Клавиши: R — записать и остановить • Enter — сохранить запись и перейти к следующему фрагменту • P — слушать • H — прослушать запись • T — отбросить • B — вернуть встроенный фрагмент • Esc — закрыть</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Закр&amp;ыть</translation>
    </message>
    <message>
        <source>Built-in voice</source>
        <translation>Встроенный голос</translation>
    </message>
    <message>
        <source>The take was not kept: another voice was chosen.</source>
        <translation>Новая запись не сохранена: выбран другой голос.</translation>
    </message>
    <message>
        <source>%1 The game speaks with this voice until it ends.</source>
        <extracomment>%1 is why the voice could not be chosen, a sentence of its own</extracomment>
        <translation>%1 Игра будет говорить этим голосом, пока её не закроют.</translation>
    </message>
    <message>
        <source>%1 of %2 recorded</source>
        <translation>Записано: %1 из %2</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Стоп</translation>
    </message>
    <message>
        <source>The recording was stopped: another clip was chosen.</source>
        <translation>Запись остановлена: выбран другой фрагмент.</translation>
    </message>
    <message>
        <source>The take of &quot;%1&quot; was not kept.</source>
        <translation>Новая запись «%1» не сохранена.</translation>
    </message>
    <message>
        <source>The built-in voice cannot be recorded over. Type a name for your own voice, such as &quot;Our class&quot;, and press New voice; then record.</source>
        <translation>Встроенный голос нельзя перезаписать. Введите имя для своего голоса, например «Наш класс», нажмите «Новый голос» и затем записывайте.</translation>
    </message>
    <message>
        <source>The microphone could not be opened. Check that it is connected and that no other program is using it, then try again.</source>
        <translation>Не удалось открыть микрофон. Проверьте, что он подключён и не занят другой программой, и попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Recording &quot;%1&quot;… Say it now. The recording stops by itself when you stop speaking (or press R).</source>
        <translation>Запись «%1»… Говорите. Запись остановится сама, когда вы замолчите (или нажмите R).</translation>
    </message>
    <message>
        <source>Listen to the new take of &quot;%1&quot;. Enter keeps it and goes to the next clip; R records it again; T throws it away.</source>
        <translation>Прослушайте новую запись «%1». Enter — сохранить и перейти к следующему фрагменту; R — записать заново; T — отбросить.</translation>
    </message>
    <message>
        <source>The take was thrown away. Press R to record &quot;%1&quot; again.</source>
        <translation>Запись отброшена. Нажмите R, чтобы снова записать «%1».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is kept. Next: &quot;%2&quot;. Press R to record it.</source>
        <translation>Фрагмент «%1» сохранён. Далее: «%2». Нажмите R, чтобы записать его.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is kept. That was the last clip.</source>
        <translation>Фрагмент «%1» сохранён. Это был последний фрагмент.</translation>
    </message>
    <message>
        <source>Go back to the built-in clip of &quot;%1&quot;? The recording of it in the voice &quot;%2&quot; will be deleted.</source>
        <translation>Вернуть встроенный фрагмент «%1»? Его запись в голосе «%2» будет удалена.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the built-in clip again.</source>
        <translation>Для «%1» снова звучит встроенный фрагмент.</translation>
    </message>
    <message>
        <source>Type a name for the new voice in the Name field, then press New voice.</source>
        <translation>Введите имя нового голоса в поле «Имя» и нажмите «Новый голос».</translation>
    </message>
    <message>
        <source>The voice &quot;%1&quot; is made, and the game speaks with it. Choose a clip and press R to record it; every clip you do not record is the built-in one.</source>
        <translation>Голос «%1» создан, и игра теперь говорит им. Выберите фрагмент и нажмите R, чтобы записать его; там, где вы ничего не записали, звучит встроенный фрагмент.</translation>
    </message>
    <message>
        <source>Type the new name in the Name field, then press Rename voice.</source>
        <translation>Введите новое имя в поле «Имя» и нажмите «Переименовать».</translation>
    </message>
    <message>
        <source>The voice &quot;%1&quot; is now called &quot;%2&quot;.</source>
        <translation>Голос «%1» теперь называется «%2».</translation>
    </message>
    <message>
        <source>Delete the voice &quot;%1&quot; and its %2 recordings? This cannot be undone.</source>
        <translation>Удалить голос «%1» и все его записи (%2)? Это нельзя отменить.</translation>
    </message>
    <message>
        <source>The voice &quot;%1&quot; is deleted; the game speaks with the built-in voice.</source>
        <translation>Голос «%1» удалён; игра говорит встроенным голосом.</translation>
    </message>
    <message>
        <source>Keep the new take of &quot;%1&quot;?</source>
        <translation>Сохранить новую запись «%1»?</translation>
    </message>
</context>
<context>
    <name>Vowels</name>
    <message>
        <source>kamatz</source>
        <extracomment>the name of the vowel in אָ, as a teacher calls it</extracomment>
        <translation>камац</translation>
    </message>
    <message>
        <source>patach</source>
        <extracomment>the name of the vowel in אַ, as a teacher calls it</extracomment>
        <translation>патах</translation>
    </message>
    <message>
        <source>tzeirei</source>
        <extracomment>the name of the vowel in אֵ, as a teacher calls it</extracomment>
        <translation>цере</translation>
    </message>
    <message>
        <source>segol</source>
        <extracomment>the name of the vowel in אֶ, as a teacher calls it</extracomment>
        <translation>сеголь</translation>
    </message>
    <message>
        <source>chirik</source>
        <extracomment>the name of the vowel in אִ, as a teacher calls it</extracomment>
        <translation>хирик</translation>
    </message>
    <message>
        <source>cholam</source>
        <extracomment>the name of the vowel in אֹ, as a teacher calls it</extracomment>
        <translation>холам</translation>
    </message>
    <message>
        <source>cholam male</source>
        <extracomment>the name of the vowel in וֹ, as a teacher calls it</extracomment>
        <translation>холам мале</translation>
    </message>
    <message>
        <source>kubutz</source>
        <extracomment>the name of the vowel in אֻ, as a teacher calls it</extracomment>
        <translation>кубуц</translation>
    </message>
    <message>
        <source>shuruk</source>
        <extracomment>the name of the vowel in וּ, as a teacher calls it</extracomment>
        <translation>шурук</translation>
    </message>
    <message>
        <source>sheva</source>
        <extracomment>the name of the vowel in אְ, as a teacher calls it</extracomment>
        <translation>шва</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Lumarek is already running: its window is brought to the front.</source>
        <translation>Lumarek уже запущен: его окно выведено на передний план.</translation>
    </message>
</context>
</TS>
