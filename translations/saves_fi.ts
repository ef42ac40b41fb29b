<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name>Saves</name>
    <message numerus="yes">
        <source>%n pelaajaa</source>
        <translation>
            <numerusform>%n pelaaja</numerusform>
            <numerusform>%n pelaajaa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tallia</source>
        <translation>
            <numerusform>%n talli</numerusform>
            <numerusform>%n tallia</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pelaajan</source>
        <translation>
            <numerusform>%n pelaajan</numerusform>
            <numerusform>%n pelaajan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tallin</source>
        <translation>
            <numerusform>%n tallin</numerusform>
            <numerusform>%n tallin</numerusform>
        </translation>
    </message>
</context>
</TS>
