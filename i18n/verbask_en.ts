<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru">
<context>
    <name>CssCheck</name>
    <message>
        <source>Просмотр (Chromium %1) не покажет «%2»: в Chromium этого нет</source>
        <translation>The preview (Chromium %1) will not show “%2”: Chromium does not support it</translation>
    </message>
    <message>
        <source>Просмотр (Chromium %1) не покажет «%2»: нужен Chromium %3</source>
        <translation>The preview (Chromium %1) will not show “%2”: it needs Chromium %3</translation>
    </message>
    <message>
        <source>«%1» — экспериментальная возможность CSS</source>
        <translation>“%1” is an experimental CSS feature</translation>
    </message>
    <message>
        <source>«%1» — нестандартная возможность</source>
        <translation>“%1” is a non-standard feature</translation>
    </message>
    <message>
        <source>«%1» устарело</source>
        <translation>“%1” is deprecated</translation>
    </message>
    <message>
        <source>Значение «%1» не проверяется: в нём есть var(), env() или attr()</source>
        <translation>The value of “%1” is not checked: it contains var(), env() or attr()</translation>
    </message>
    <message>
        <source>Неизвестный дескриптор «%1» в @%2</source>
        <translation>Unknown descriptor “%1” in @%2</translation>
    </message>
    <message>
        <source>Неизвестное свойство «%1»</source>
        <translation>Unknown property “%1”</translation>
    </message>
    <message>
        <source>Значение с префиксом производителя не проверяется: «%1: %2»</source>
        <translation>A value with a vendor prefix is not checked: “%1: %2”</translation>
    </message>
    <message>
        <source>Пустое значение «%1»</source>
        <translation>Empty value for “%1”</translation>
    </message>
    <message>
        <source>Недопустимое значение дескриптора «%1»: %2</source>
        <translation>Invalid value for the descriptor “%1”: %2</translation>
    </message>
    <message>
        <source>Недопустимое значение свойства «%1»: %2</source>
        <translation>Invalid value for the property “%1”: %2</translation>
    </message>
    <message>
        <source>«%1» — имя с префиксом производителя: значение не проверяется</source>
        <translation>“%1” has a vendor prefix: its value is not checked</translation>
    </message>
    <message>
        <source>Просмотр (Chromium %1) не покажет вложенное правило: нужен Chromium %2</source>
        <translation>The preview (Chromium %1) will not show the nested rule: it needs Chromium %2</translation>
    </message>
    <message>
        <source>«%1» — имя с префиксом производителя</source>
        <translation>“%1” has a vendor prefix</translation>
    </message>
    <message>
        <source>Недопустимое условие правила «%1»: %2</source>
        <translation>Invalid condition for the rule “%1”: %2</translation>
    </message>
    <message>
        <source>Неизвестное at-правило «%1»</source>
        <translation>Unknown at-rule “%1”</translation>
    </message>
    <message>
        <source>Объявление «%1» вне правила со стилем: браузер его пропустит</source>
        <translation>The declaration “%1” is outside a style rule: browsers ignore it</translation>
    </message>
    <message>
        <source>Комментарий не закрыт до конца текста</source>
        <translation>Comment not closed before the end of the text</translation>
    </message>
    <message>
        <source>Строка не закрыта до конца текста</source>
        <translation>String not closed before the end of the text</translation>
    </message>
    <message>
        <source>Строка прервана переводом строки</source>
        <translation>String broken by a line break</translation>
    </message>
    <message>
        <source>url( не закрыт до конца текста</source>
        <translation>url( not closed before the end of the text</translation>
    </message>
    <message>
        <source>Недопустимый символ в адресе url(): возьмите адрес в кавычки</source>
        <translation>Invalid character in a url() address: put the address in quotes</translation>
    </message>
    <message>
        <source>Недопустимая escape-последовательность «\»</source>
        <translation>Invalid escape sequence “\”</translation>
    </message>
    <message>
        <source>Скобка не закрыта до конца текста</source>
        <translation>Bracket not closed before the end of the text</translation>
    </message>
    <message>
        <source>У правила нет блока { }</source>
        <translation>The rule has no { } block</translation>
    </message>
    <message>
        <source>Не объявление «свойство: значение»: пропущено до «;» или «}»</source>
        <translation>Not a “property: value” declaration: skipped up to “;” or “}”</translation>
    </message>
    <message>
        <source>Лишняя закрывающая скобка «}»</source>
        <translation>Unexpected closing brace “}”</translation>
    </message>
    <message>
        <source>Правило, начатое как «--имя:», браузер пропускает целиком</source>
        <translation>Browsers skip the whole rule when it begins like “--name:”</translation>
    </message>
</context>
<context>
    <name>gradient::AboutBox</name>
    <message>
        <source>Дизайнер текстового градиента v1.00</source>
        <translation>Text Gradient Designer v1.00</translation>
    </message>
    <message>
        <source>Дизайнер текстового градиента предназначен 
для получения разноцветного текста на основе 
html тегов. 
Утилита входит в состав html - редактора Verbask</source>
        <translation>Text Gradient Designer turns 
a line of text into multicoloured 
HTML. 
It is part of the Verbask HTML editor</translation>
    </message>
    <message>
        <source>Значок программы</source>
        <translation>Program icon</translation>
    </message>
</context>
<context>
    <name>gradient::DesignerWindow</name>
    <message>
        <source>Дизайнер текстового градиента</source>
        <translation>Text Gradient Designer</translation>
    </message>
    <message>
        <source>Список цветов</source>
        <translation>Colour list</translation>
    </message>
    <message>
        <source>Текст</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Образец градиента</source>
        <translation>Gradient preview</translation>
    </message>
    <message>
        <source>Введите Ваш текст...</source>
        <translation>Type your text here…</translation>
    </message>
    <message>
        <source>HTML text</source>
        <translation>HTML text</translation>
    </message>
    <message>
        <source>Получить градиент</source>
        <translation>Make Gradient</translation>
    </message>
    <message>
        <source>Добавить цвет</source>
        <translation>Add Colour</translation>
    </message>
    <message>
        <source>Удалить цвет</source>
        <translation>Delete Colour</translation>
    </message>
    <message>
        <source>Изменить цвет</source>
        <translation>Change Colour</translation>
    </message>
    <message>
        <source>Инвертировать цвета</source>
        <translation>Reverse Colours</translation>
    </message>
    <message>
        <source>Изменить шрифт...</source>
        <translation>Change Font…</translation>
    </message>
    <message>
        <source>Загрузить цветовую схему...</source>
        <translation>Load Colour Scheme…</translation>
    </message>
    <message>
        <source>Сохранить цветовую схему...</source>
        <translation>Save Colour Scheme…</translation>
    </message>
    <message>
        <source>Переместить цвет вверх</source>
        <translation>Move Colour Up</translation>
    </message>
    <message>
        <source>Переместить цвет вниз</source>
        <translation>Move Colour Down</translation>
    </message>
    <message>
        <source>Фоновый цвет...</source>
        <translation>Background Colour…</translation>
    </message>
    <message>
        <source>Выделить все</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Выйти</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Нет цвета в списке!</source>
        <translation>The colour list is empty!</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Не выбран ни один цвет</source>
        <translation>No colour is selected</translation>
    </message>
    <message>
        <source>Необходимо как минимум два цвета!</source>
        <translation>At least two colours are needed!</translation>
    </message>
    <message>
        <source>Формат вывода</source>
        <translation>Output Format</translation>
    </message>
    <message>
        <source>Смешивание цветов</source>
        <translation>Colour Mixing</translation>
    </message>
</context>
<context>
    <name>gradient::PopupMenu</name>
    <message>
        <source>Изменить цвет...</source>
        <translation>Change Colour…</translation>
    </message>
    <message>
        <source>Удалить цвет...</source>
        <translation>Delete Colour…</translation>
    </message>
    <message>
        <source>Загрузить цветовую схему...</source>
        <translation>Load Colour Scheme…</translation>
    </message>
    <message>
        <source>Сохранить цветовую схему...</source>
        <translation>Save Colour Scheme…</translation>
    </message>
</context>
<context>
    <name>gradient::SchemeFileCommands</name>
    <message>
        <source>Цветовая схема|*.grd</source>
        <translation>Colour schemes|*.grd</translation>
    </message>
</context>
<context>
    <name>ostinel-check</name>
    <message>
        <source>Использование: ostinel-check [--format text|json] [--preview-engine N] ФАЙЛ...|-

Проверяет таблицы стилей CSS: ошибки разбора, неизвестные свойства и at-правила,
значения по грамматике CSS. «-» или отсутствие файлов — стандартный ввод.

  --format text      строки «ФАЙЛ:СТРОКА:СТОЛБЕЦ: уровень: сообщение [код]» (по умолчанию)
  --format json      один объект JSON в строке: file, line, column, severity, code,
                     property, message
  --preview-engine N предупреждать о том, чего не покажет просмотр на Chromium N

Код выхода: 0 — ошибок нет, 1 — найдены ошибки, 2 — файл не удалось прочитать.
</source>
        <translation>Usage: ostinel-check [--format text|json] [--preview-engine N] FILE...|-

Checks CSS stylesheets: parse errors, unknown properties and at-rules, and values
against the CSS grammar. “-” or no files at all reads standard input.

  --format text      lines “FILE:LINE:COLUMN: severity: message [code]” (the default)
  --format json      one JSON object per line: file, line, column, severity, code,
                     property, message
  --preview-engine N warn about what a preview on Chromium N cannot show

Exit status: 0 if there are no errors, 1 if errors were found, 2 if a file could not be read.
</translation>
    </message>
    <message>
        <source>предупреждение: %1: %2 байт не в UTF-8 прочитаны как символы Windows-1251</source>
        <translation>warning: %1: %2 bytes that are not UTF-8 were read as Windows-1251 characters</translation>
    </message>
    <message>
        <source>не удалось прочитать %1: %2</source>
        <translation>cannot read %1: %2</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1»</source>
        <translation>unknown option “%1”</translation>
    </message>
    <message>
        <source>--format принимает text или json</source>
        <translation>--format takes text or json</translation>
    </message>
    <message>
        <source>--preview-engine принимает номер версии Chromium</source>
        <translation>--preview-engine takes a Chromium version number</translation>
    </message>
    <message>
        <source>не хватает памяти</source>
        <translation>out of memory</translation>
    </message>
</context>
<context>
    <name>ostinel::ActionState</name>
    <message>
        <source>Drag/drop</source>
        <translation>Drag and Drop</translation>
    </message>
    <message>
        <source>ввода</source>
        <translation>Typing</translation>
    </message>
    <message>
        <source>удаления</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>вставки</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>вырезать</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>шаблона</source>
        <translation>Template</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Повтор</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>форматирования</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>сжатия</source>
        <translation>Minify</translation>
    </message>
</context>
<context>
    <name>ostinel::EncodingQuestion</name>
    <message>
        <source>В тексте есть символы, которых нет в кодировке windows-1251. Сохранить файл в UTF-8?</source>
        <translation>The text contains characters that the windows-1251 encoding does not have. Save the file as UTF-8?</translation>
    </message>
    <message>
        <source>Подтверждение</source>
        <translation>Confirm</translation>
    </message>
</context>
<context>
    <name>ostinel::FindPanel</name>
    <message>
        <source>Найти</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Заменить на</source>
        <translation>Replace with</translation>
    </message>
    <message>
        <source>Найти далее</source>
        <translation>Find Next</translation>
    </message>
    <message>
        <source>Заменить</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Заменить все</source>
        <translation>Replace All</translation>
    </message>
    <message>
        <source>Учитывать регистр</source>
        <translation>Match case</translation>
    </message>
    <message>
        <source>Слово целиком</source>
        <translation>Whole words only</translation>
    </message>
    <message>
        <source>Регулярное выражение</source>
        <translation>Regular expression</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Не найдено: %1</source>
        <translation>Not found: %1</translation>
    </message>
    <message numerus="yes">
        <source>Заменено: %n</source>
        <extracomment>How many matches &quot;Replace All&quot; replaced; never 0.</extracomment>
        <translation>
            <numerusform>Replaced %n match</numerusform>
            <numerusform>Replaced %n matches</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ostinel::FormatActions</name>
    <message>
        <source>Форматировать</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Сжать</source>
        <translation>Minify</translation>
    </message>
</context>
<context>
    <name>ostinel::GoToLineDialog</name>
    <message>
        <source>Перейти к строке</source>
        <translation>Go to Line</translation>
    </message>
    <message>
        <source>Номер строки</source>
        <translation>Line number</translation>
    </message>
    <message>
        <source>%1–%2</source>
        <translation>%1–%2</translation>
    </message>
</context>
<context>
    <name>ostinel::InsertionCommands</name>
    <message>
        <source>Редактор скрыт или недоступен: курсор нельзя поставить в него</source>
        <translation>The editor is hidden or unavailable, so the cursor cannot be placed in it</translation>
    </message>
</context>
<context>
    <name>ostinel::LivePreview</name>
    <message>
        <source>Просмотр в отдельном окне</source>
        <translation>Preview in Separate Window</translation>
    </message>
</context>
<context>
    <name>ostinel::LivePreviewWindow</name>
    <message>
        <source>Выберите страницу на вкладке настроек</source>
        <translation>Choose a page on the Settings tab</translation>
    </message>
    <message>
        <source>Просмотр</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Страницу нельзя показать: не загружается библиотека браузера.
%1</source>
        <translation>The page cannot be shown: the browser&apos;s library could not be loaded.
%1</translation>
    </message>
    <message>
        <source>Просмотр — %1</source>
        <translation>Preview — %1</translation>
    </message>
    <message>
        <source>%1 (движок просмотра не покажет: %2)</source>
        <translation>%1 (the preview&apos;s engine cannot show: %2)</translation>
    </message>
    <message>
        <source>…и ещё %1</source>
        <translation>…and %1 more</translation>
    </message>
</context>
<context>
    <name>ostinel::MainActions</name>
    <message>
        <source>Новый</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Новый Css</source>
        <translation>New Stylesheet</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Сохранить Css</source>
        <translation>Save Stylesheet</translation>
    </message>
    <message>
        <source>Сохранить как...</source>
        <translation>Save As…</translation>
    </message>
    <message>
        <source>Вырезать</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Вставить</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Выделить все</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Вставить тег стиля</source>
        <translation>Insert Style Tag</translation>
    </message>
    <message>
        <source>Вставить тег &lt;style&gt;</source>
        <translation>Insert &lt;style&gt; Tag</translation>
    </message>
    <message>
        <source>Повторить</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Вернуть</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Сдвинуть влево</source>
        <translation>Unindent</translation>
    </message>
    <message>
        <source>Сдвинуть вправо</source>
        <translation>Indent</translation>
    </message>
</context>
<context>
    <name>ostinel::MainMenus</name>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Открыть...</source>
        <translation>Open…</translation>
    </message>
    <message>
        <source>Правка</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Действия</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Вставить цвет</source>
        <translation>Insert Colour</translation>
    </message>
    <message>
        <source>Заключить текст в тег стиля</source>
        <translation>Wrap Text in Style Tag</translation>
    </message>
    <message>
        <source>?</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help Contents</translation>
    </message>
    <message>
        <source>Открыть &lt;style&gt;</source>
        <translation>Opening &lt;style&gt;</translation>
    </message>
    <message>
        <source>Закрыть &lt;/style&gt;</source>
        <translation>Closing &lt;/style&gt;</translation>
    </message>
    <message>
        <source>Заключить текст в тег</source>
        <translation>Wrap Text in Tag</translation>
    </message>
</context>
<context>
    <name>ostinel::MainToolBar</name>
    <message>
        <source>Открыть Css... (Ctrl+O)</source>
        <translation>Open Stylesheet… (Ctrl+O)</translation>
    </message>
</context>
<context>
    <name>ostinel::MainWindow</name>
    <message>
        <source>Просмотр</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Селектор</source>
        <translation>Selector</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Редактор Css</source>
        <translation>CSS editor</translation>
    </message>
    <message>
        <source>Редактор html</source>
        <translation>HTML editor</translation>
    </message>
</context>
<context>
    <name>ostinel::PreviewPane</name>
    <message>
        <source>Сохранить html</source>
        <translation>Save HTML</translation>
    </message>
    <message>
        <source>The page cannot be shown: the browser&apos;s library could not be loaded. The HTML editor works without it.

%1</source>
        <translation>The page cannot be shown: the browser&apos;s library could not be loaded. The HTML editor works without it.

%1</translation>
    </message>
    <message>
        <source>Выберите страницу на вкладке настроек</source>
        <translation>Choose a page on the Settings tab</translation>
    </message>
    <message>
        <source>Страница «%1» изменена другой программой. Загрузить её заново? Несохранённые изменения будут потеряны.</source>
        <translation>The page “%1” was changed by another program. Reload it? Unsaved changes will be lost.</translation>
    </message>
    <message>
        <source>Подтверждение</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Страница изменена</source>
        <translation>The page has been modified</translation>
    </message>
    <message>
        <source>Сохранить изменения в странице «%1»?</source>
        <translation>Save changes to the page “%1”?</translation>
    </message>
</context>
<context>
    <name>ostinel::RuleBuilderPanel</name>
    <message>
        <source>Селектор</source>
        <translation>Selector</translation>
    </message>
    <message>
        <source>Добавить</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>единица</source>
        <translation>unit</translation>
    </message>
    <message>
        <source>выбор цвета</source>
        <translation>colour choice</translation>
    </message>
    <message>
        <source>Вставить %1</source>
        <translation>Insert %1</translation>
    </message>
    <message>
        <source>Вставить имя шрифта</source>
        <translation>Insert Font Name</translation>
    </message>
</context>
<context>
    <name>ostinel::SearchActions</name>
    <message>
        <source>Найти...</source>
        <translation>Find…</translation>
    </message>
    <message>
        <source>Найти далее</source>
        <translation>Find Next</translation>
    </message>
    <message>
        <source>Найти ранее</source>
        <translation>Find Previous</translation>
    </message>
    <message>
        <source>Заменить...</source>
        <translation>Replace…</translation>
    </message>
    <message>
        <source>Перейти к строке...</source>
        <translation>Go to Line…</translation>
    </message>
</context>
<context>
    <name>ostinel::TSyntaxMemo</name>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
</context>
<context>
    <name>ostinel::TextSearch</name>
    <message>
        <source>Ошибка в выражении (символ %1): %2</source>
        <translation>Error in the expression (character %1): %2</translation>
    </message>
    <message>
        <source>В выражении нет группы \%1</source>
        <translation>The expression has no group \%1</translation>
    </message>
</context>
<context>
    <name>ostinel::about</name>
    <message>
        <source>Утилита Ostinel предназначена для упрощения <byte value="xd"/>
создания файлов стилей и входит в состав <byte value="xd"/>
программы Verbask начиная с версии 1.7</source>
        <translation>Ostinel makes writing stylesheets <byte value="xd"/>
easier. It has been part of <byte value="xd"/>
Verbask since version 1.7</translation>
    </message>
    <message>
        <source>Программа Ostinel входит в состав утилит программы Verbask (</source>
        <translation>Ostinel is one of the utilities of Verbask (</translation>
    </message>
    <message>
        <source> и описание программы входит также в состав пакета.</source>
        <translation> and its documentation comes with that package.</translation>
    </message>
    <message>
        <source>Файл справки &apos;%1&apos; не найден</source>
        <translation>Help file &apos;%1&apos; not found</translation>
    </message>
    <message>
        <source>Нет программы, которая открывает файл справки &apos;%1&apos;</source>
        <translation>No program is set up to open the help file &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>ostinel::about::AboutPanel</name>
    <message>
        <source>Логотип Ostinel</source>
        <translation>Ostinel logo</translation>
    </message>
</context>
<context>
    <name>ostinel::assist::EditorAssist</name>
    <message>
        <source>Варианты</source>
        <translation>Suggestions</translation>
    </message>
    <message>
        <source>Изменить цвет...</source>
        <translation>Change Colour…</translation>
    </message>
    <message>
        <source>%1 (нестандартное)</source>
        <translation>%1 (non-standard)</translation>
    </message>
</context>
<context>
    <name>ostinel::assist::HoverTexts</name>
    <message>
        <source>стандартное</source>
        <translation>standard</translation>
    </message>
    <message>
        <source>экспериментальное</source>
        <translation>experimental</translation>
    </message>
    <message>
        <source>нестандартное</source>
        <translation>non-standard</translation>
    </message>
    <message>
        <source>устаревшее</source>
        <translation>deprecated</translation>
    </message>
    <message>
        <source>Синтаксис: %1</source>
        <translation>Syntax: %1</translation>
    </message>
    <message>
        <source>Начальное значение: %1</source>
        <translation>Initial value: %1</translation>
    </message>
    <message>
        <source>Наследуется: да</source>
        <translation>Inherited: yes</translation>
    </message>
    <message>
        <source>Наследуется: нет</source>
        <translation>Inherited: no</translation>
    </message>
    <message>
        <source>Статус: %1</source>
        <translation>Status: %1</translation>
    </message>
    <message>
        <source>просмотр (Chromium %1) не покажет это</source>
        <translation>the preview (Chromium %1) will not show this</translation>
    </message>
    <message>
        <source>Цвет вне sRGB: показан ближайший цвет экрана</source>
        <translation>Colour outside sRGB: the nearest screen colour is shown</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Предупреждение</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Замечание</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Проблемы: %1</source>
        <translation>Problems: %1</translation>
    </message>
</context>
<context>
    <name>ostinel::document::CssDocument</name>
    <message>
        <source>Текущий файл был изменен. Сохранить измения?</source>
        <translation>The current file has been modified. Save changes?</translation>
    </message>
    <message>
        <source>Подтверждение</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Файл «%1» изменён другой программой. Записать текст поверх него?</source>
        <translation>The file “%1” was changed by another program. Overwrite it with your text?</translation>
    </message>
    <message>
        <source>Файл «%1» удалён другой программой. Текст остаётся в редакторе: сохраните его, чтобы не потерять.</source>
        <translation>The file “%1” was deleted by another program. The text is still in the editor: save it so that it is not lost.</translation>
    </message>
    <message>
        <source>Файл «%1» изменён другой программой. Загрузить его заново? Несохранённые изменения будут потеряны.</source>
        <translation>The file “%1” was changed by another program. Reload it? Unsaved changes will be lost.</translation>
    </message>
</context>
<context>
    <name>ostinel::document::CssFileDialogs</name>
    <message>
        <source>Открытие файлов Css</source>
        <translation>Open Stylesheet</translation>
    </message>
    <message>
        <source>Файлы Css|*.css|Все файлы|*.*</source>
        <translation>Stylesheets|*.css|All files|*.*</translation>
    </message>
    <message>
        <source>Файлы Css|*.css</source>
        <translation>Stylesheets|*.css</translation>
    </message>
    <message>
        <source>Файл «%1» уже существует. Заменить его?</source>
        <translation>The file “%1” already exists. Replace it?</translation>
    </message>
    <message>
        <source>Подтверждение</source>
        <translation>Confirm</translation>
    </message>
</context>
<context>
    <name>ostinel::document::DocumentRecovery</name>
    <message>
        <source>Подтверждение</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Копию несохранённого текста не удалось записать в папку «%1»: %2
Если программа завершится сбоем, несохранённые изменения пропадут.</source>
        <translation>A copy of the unsaved text could not be written to the folder “%1”: %2
If the program crashes, the unsaved changes will be lost.</translation>
    </message>
    <message>
        <source>без имени</source>
        <translation>untitled</translation>
    </message>
    <message>
        <source>страница %1</source>
        <translation>page %1</translation>
    </message>
    <message>
        <source>Найден несохранённый текст от прошлого запуска (%1). Восстановить его?</source>
        <translation>Unsaved text from the last session was found (%1). Recover it?</translation>
    </message>
    <message>
        <source>Да покажет восстановленный текст вместо файла «%1» из командной строки: этот файл не изменён и остаётся в списке последних файлов меню «Файл». Нет оставит открытым «%1».</source>
        <translation>Yes shows the recovered text instead of “%1”, the file named on the command line: that file is left unchanged and stays in the recent files list of the File menu. No keeps “%1” open.</translation>
    </message>
    <message>
        <source>Эти копии несохранённого текста не удалось прочитать, и они отложены:
%1</source>
        <translation>These copies of unsaved text could not be read and have been set aside:
%1</translation>
    </message>
</context>
<context>
    <name>ostinel::document::RecentFiles</name>
    <message>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
</context>
<context>
    <name>ostinel::formatting::FormatCommands</name>
    <message>
        <source>Текст оставлен как есть: его разбор изменился бы.</source>
        <translation>The text was left as it is: the change would alter how it is parsed.</translation>
    </message>
</context>
<context>
    <name>ostinel::formatting::LongLineBar</name>
    <message>
        <source>Строка длиннее 100 000 символов. Отформатировать?</source>
        <translation>The text has a line longer than 100,000 characters. Format it?</translation>
    </message>
    <message>
        <source>Форматировать</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>ostinel::settings::SettingsGroup</name>
    <message>
        <source>Настройка</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Подсветка кода</source>
        <translation>Syntax highlighting</translation>
    </message>
    <message>
        <source>Выделять строку</source>
        <translation>Highlight current line</translation>
    </message>
    <message>
        <source>Путь и имя файла Css для предпросмотра</source>
        <translation>Stylesheet for the preview</translation>
    </message>
    <message>
        <source>Файлы Css (*.css)|*.css</source>
        <translation>Stylesheets (*.css)|*.css</translation>
    </message>
    <message>
        <source>Путь и имя файла *.htm для предпросмотра</source>
        <translation>Page (*.htm) for the preview</translation>
    </message>
    <message>
        <source>Файлы html|*.*htm*|Все файлы (*.*)|*.*</source>
        <translation>HTML files|*.*htm*|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>Показывать html редактор</source>
        <translation>Show the HTML editor</translation>
    </message>
    <message>
        <source>Групповая отмена в редакторе Css</source>
        <translation>Group undo in the CSS editor</translation>
    </message>
    <message>
        <source>Отмена после записи Css</source>
        <translation>Keep undo history after saving</translation>
    </message>
    <message>
        <source>Номера строк</source>
        <translation>Line numbers</translation>
    </message>
    <message>
        <source>Язык интерфейса</source>
        <translation>Interface language</translation>
    </message>
    <message>
        <source>Системный</source>
        <extracomment>The interface language follows the desktop&apos;s.</extracomment>
        <translation>System</translation>
    </message>
    <message>
        <source>Русский</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Язык сменится при следующем запуске.</source>
        <translation>The new language takes effect the next time Ostinel starts.</translation>
    </message>
    <message>
        <source>Подсказки CSS</source>
        <translation>CSS hints</translation>
    </message>
    <message>
        <source>Показывать несохранённый стиль в просмотре</source>
        <translation>Show unsaved styles in the preview</translation>
    </message>
</context>
<context>
    <name>platform::Accessibility</name>
    <message>
        <source>Другие кнопки панели</source>
        <translation>More toolbar buttons</translation>
    </message>
</context>
<context>
    <name>platform::EditorFile</name>
    <message>
        <source>Файл «%1» слишком велик для редактирования</source>
        <translation>The file “%1” is too large to edit</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; cannot be opened for reading. %2</source>
        <translation>File &apos;%1&apos; cannot be opened for reading. %2</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; cannot be opened for reading</source>
        <translation>File &apos;%1&apos; cannot be opened for reading</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Cannot create file &quot;%1&quot;. %2</translation>
    </message>
</context>
<context>
    <name>platform::FilenameEdit</name>
    <message>
        <source>Выбрать файл</source>
        <translation>Choose File</translation>
    </message>
</context>
<context>
    <name>platform::LimitedFile</name>
    <message>
        <source>Это не обычный файл (например, канал или устройство).</source>
        <translation>It is not a regular file (it may be a pipe or a device).</translation>
    </message>
</context>
<context>
    <name>tintrel::Capture</name>
    <message>
        <source>Выбор: Одиночный пиксел...</source>
        <translation>Sampling: single pixel…</translation>
    </message>
    <message>
        <source>Выбор: 3x3 в середине...</source>
        <translation>Sampling: 3x3 average…</translation>
    </message>
    <message>
        <source>Выбор: 5x5 в середине...</source>
        <translation>Sampling: 5x5 average…</translation>
    </message>
    <message>
        <source>Выбор: ...</source>
        <translation>Sampling: …</translation>
    </message>
</context>
<context>
    <name>tintrel::ChannelRows</name>
    <message>
        <source>Красный</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Зелёный</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Синий</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Увеличить красный</source>
        <translation>Increase red</translation>
    </message>
    <message>
        <source>Увеличить зелёный</source>
        <translation>Increase green</translation>
    </message>
    <message>
        <source>Увеличить синий</source>
        <translation>Increase blue</translation>
    </message>
    <message>
        <source>Уменьшить красный</source>
        <translation>Decrease red</translation>
    </message>
    <message>
        <source>Уменьшить зелёный</source>
        <translation>Decrease green</translation>
    </message>
    <message>
        <source>Уменьшить синий</source>
        <translation>Decrease blue</translation>
    </message>
</context>
<context>
    <name>tintrel::ColourReadouts</name>
    <message>
        <source>Цвет</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Ближайший основной цвет - двойной-щелчок, чтобы установить этот цвет</source>
        <translation>Nearest basic colour: double-click to use it</translation>
    </message>
</context>
<context>
    <name>tintrel::ContrastRow</name>
    <message>
        <source>не проходит</source>
        <translation>fails</translation>
    </message>
    <message>
        <source>Цвет для сравнения</source>
        <translation>Comparison colour</translation>
    </message>
    <message>
        <source>%1  обычный %2, крупный %3</source>
        <translation>%1  normal %2, large %3</translation>
    </message>
    <message>
        <source>Контраст %1: обычный текст %2, крупный текст %3</source>
        <translation>Contrast %1: normal text %2, large text %3</translation>
    </message>
</context>
<context>
    <name>tintrel::CopyCommands</name>
    <message>
        <source>Копировать как</source>
        <translation>Copy As</translation>
    </message>
    <message>
        <source>Запомнить для сравнения</source>
        <translation>Remember for Comparison</translation>
    </message>
</context>
<context>
    <name>tintrel::Magnifier</name>
    <message>
        <source>Увеличенный образ пикселей под курсором</source>
        <translation>Magnified pixels under the pointer</translation>
    </message>
</context>
<context>
    <name>tintrel::MethodDialog</name>
    <message>
        <source>Опции</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Выбор цвета</source>
        <translation>Colour Sampling</translation>
    </message>
    <message>
        <source>&amp;Одиночный пиксел</source>
        <translation>&amp;Single pixel</translation>
    </message>
    <message>
        <source>&amp;3 x 3 в средине</source>
        <translation>&amp;3 x 3 average</translation>
    </message>
    <message>
        <source>&amp;5 x 5 в средине</source>
        <translation>&amp;5 x 5 average</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>tintrel::PickerWindow</name>
    <message>
        <source>Координаты мыши</source>
        <translation>Pointer position</translation>
    </message>
    <message>
        <source>&amp;Опции...</source>
        <translation>&amp;Options…</translation>
    </message>
    <message>
        <source>&amp;Захватить цвет</source>
        <translation>&amp;Capture Colour</translation>
    </message>
    <message>
        <source>Рабочий стол не дал Tintrel ни снимка экрана, ни своего выбора цвета, поэтому цвет с экрана не берётся. Задавайте его ползунками и полями.</source>
        <translation>The desktop gave Tintrel neither a screenshot nor a colour of its own choosing, so no colour is taken from the screen. Set the colour with the sliders and fields.</translation>
    </message>
    <message>
        <source>Tintrel не может читать пиксели экрана в этом сеансе (например, в сеансе Wayland без доступа к X11). Цвет с экрана не берётся; задавайте его ползунками и полями.</source>
        <translation>Tintrel cannot read the screen&apos;s pixels in this session (a Wayland session without X11 access, for example). No colour is taken from the screen; set it with the sliders and fields.</translation>
    </message>
</context>
</TS>
