<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Main</name>
    <message>
        <source>näyttää tämän ohjeen</source>
        <translation>show this help</translation>
    </message>
    <message>
        <source>näyttää ohjelman version</source>
        <translation>show the program&apos;s version</translation>
    </message>
    <message>
        <source>tuntematon valitsin: %1</source>
        <translation>unknown option: %1</translation>
    </message>
    <message>
        <source>valitsimelta %1 puuttuu arvo</source>
        <translation>the option %1 needs a value</translation>
    </message>
    <message>
        <source>ylimääräinen argumentti: %1</source>
        <translation>unexpected argument: %1</translation>
    </message>
    <message>
        <source>%1: %2
Katso: %1 --help
</source>
        <translation>%1: %2
See: %1 --help
</translation>
    </message>
    <message>
        <source>Käyttö: %1 [valitsimet]
Formula 1 -tallin managerointipeli yhdelle tai kahdelle pelaajalle.

Valitsimet:
  -h, --help         näyttää tämän ohjeen
  -v, --version      näyttää ohjelman version
  --language fi|en   pelin kieli: suomi tai englanti (muuten asetusten tai
                     työpöydän kieli)
  --worlds-dir KANSIO  pelaajien omien maailmojen kansio (oletus: worlds/
                     tallennusten vieressä)

Lisäksi ikkuna ottaa Qt:n omat valitsimet, kuten -platform NIMI, -style NIMI ja -reverse.
</source>
        <translation>Usage: %1 [options]
A Formula 1 team management game for one or two players.

Options:
  -h, --help         show this help
  -v, --version      show the program&apos;s version
  --language fi|en   the game&apos;s language: Finnish or English (otherwise the one
                     chosen in the settings, or the desktop&apos;s)
  --worlds-dir FOLDER  the folder of the players&apos; own worlds (default: worlds/
                     beside the saves)

The window also takes Qt&apos;s own options, such as -platform NAME, -style NAME and -reverse.
</translation>
    </message>
    <message>
        <source>valitsimen %1 kansio ei voi olla tyhjä</source>
        <translation>the folder of the option %1 cannot be empty</translation>
    </message>
</context>
</TS>
