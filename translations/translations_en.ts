<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Translations</name>
    <message>
        <source>Englanninkielisiä tekstejä ei löytynyt ohjelmasta. Peli jatkuu suomeksi.</source>
        <translation>The program holds no English texts. The game goes on in Finnish.</translation>
    </message>
    <message>
        <source>valitsimelta --language puuttuu arvo</source>
        <translation>the option --language needs a value</translation>
    </message>
    <message>
        <source>tuntematon kieli: %1 (valitse fi tai en)</source>
        <translation>unknown language: %1 (choose fi or en)</translation>
    </message>
</context>
</TS>
