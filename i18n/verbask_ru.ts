<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="ru">
<context>
    <name>ostinel::FindPanel</name>
    <message numerus="yes">
        <source>Заменено: %n</source>
        <extracomment>How many matches &quot;Replace All&quot; replaced; never 0.</extracomment>
        <translation>
            <numerusform>Заменено: %n совпадение</numerusform>
            <numerusform>Заменено: %n совпадения</numerusform>
            <numerusform>Заменено: %n совпадений</numerusform>
        </translation>
    </message>
</context>
</TS>
