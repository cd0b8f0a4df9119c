<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>DroppedFile</name>
    <message>
        <source>Drop one file at a time: the input is a single QIF file.</source>
        <translation>Zet één bestand tegelijk neer: de invoer is één QIF-bestand.</translation>
    </message>
    <message>
        <source>Only a file on this computer can be the input file.</source>
        <translation>Alleen een bestand op deze computer kan het invoerbestand zijn.</translation>
    </message>
    <message>
        <source>A folder cannot be the input file: drop a QIF file, or choose the output folder in the folder list.</source>
        <translation>Een map kan niet het invoerbestand zijn: zet een QIF-bestand neer, of kies de uitvoermap in de lijst met mappen.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>KXCorvane reads any QIF file that is selected for input. KXCorvane records all transactions from the !Type:Invst sections for all accounts within the QIF file. KXCorvane then writes one QIF for each security. Each of these output QIF files contain all of the transactions found for the one particular security, and are named using that securities name. KXCorvane can append transactions from multiple input QIF files into the same set of output files.</source>
        <translation>KXCorvane leest het QIF-bestand dat als invoer is gekozen. Het neemt alle transacties uit de !Type:Invst-secties van alle rekeningen in het bestand en schrijft daarna één QIF-bestand per effect. Elk van deze bestanden bevat alle transacties van dat ene effect en is ernaar genoemd. KXCorvane kan transacties uit meerdere QIF-invoerbestanden aan dezelfde set uitvoerbestanden toevoegen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeeminfo...</translation>
    </message>
    <message>
        <source>Closes the About box.</source>
        <translation>Sluit het infovenster.</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Programmapictogram</translation>
    </message>
    <message>
        <source>Starts the desktop&apos;s system information program.</source>
        <translation>Start het systeeminformatieprogramma van het bureaublad.</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Over %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 the KXCorvane developers</source>
        <translation>Copyright (C) 2026 de ontwikkelaars van KXCorvane</translation>
    </message>
    <message>
        <source>Mail to %1</source>
        <translation>Mail naar %1</translation>
    </message>
    <message>
        <source>Operational Description:</source>
        <translation>Beschrijving:</translation>
    </message>
</context>
<context>
    <name>frmCorvane</name>
    <message>
        <source>Lines read</source>
        <translation>Gelezen regels</translation>
    </message>
    <message>
        <source>Transactions read</source>
        <translation>Gelezen transacties</translation>
    </message>
    <message>
        <source>Securities found</source>
        <translation>Gevonden effecten</translation>
    </message>
    <message>
        <source>QIF files written</source>
        <translation>Geschreven QIF-bestanden</translation>
    </message>
    <message>
        <source>&amp;Input file</source>
        <translation>&amp;Invoer</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Sorteren</translation>
    </message>
    <message>
        <source>Securities.</source>
        <translation>Effecten.</translation>
    </message>
    <message>
        <source>Output Path selection.</source>
        <translation>Uitvoermap kiezen.</translation>
    </message>
    <message>
        <source>Output path -&gt;</source>
        <translation>Uitvoer -&gt;</translation>
    </message>
    <message>
        <source>Output Filename</source>
        <translation>Uitvoerbestand</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Append to existing QIF files</source>
        <translation>Aan QIF-bestanden toevoegen</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stoppen</translation>
    </message>
    <message>
        <source>View Log</source>
        <translation>Logboek</translation>
    </message>
    <message>
        <source>Sorts the investment transactions of a QIF file by security.</source>
        <translation>Sorteert de beleggingstransacties van een QIF-bestand per effect.</translation>
    </message>
    <message>
        <source>Opens a dialog to choose the QIF file to sort.</source>
        <translation>Opent een venster om het te sorteren QIF-bestand te kiezen.</translation>
    </message>
    <message>
        <source>Input file</source>
        <translation>Invoerbestand</translation>
    </message>
    <message>
        <source>The QIF file to sort.</source>
        <translation>Het te sorteren QIF-bestand.</translation>
    </message>
    <message>
        <source>Ends the program at once, also during a run.</source>
        <translation>Sluit het programma meteen af, ook tijdens het sorteren.</translation>
    </message>
    <message>
        <source>Sorts the input file into one QIF file per security; while it reads, stops it.</source>
        <translation>Sorteert het invoerbestand in één QIF-bestand per effect; tijdens het lezen stopt het dit.</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Voortgang</translation>
    </message>
    <message>
        <source>The folder the security files and the log are written to. One click on a folder opens it; Enter opens the highlighted one.</source>
        <translation>De map waarin de effectbestanden en het logboek worden geschreven. Eén klik op een map opent die; Enter opent de gemarkeerde.</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>The volume whose folders the folder list shows.</source>
        <translation>Het volume waarvan de mappenlijst de mappen toont.</translation>
    </message>
    <message>
        <source>Output path</source>
        <translation>Uitvoermap</translation>
    </message>
    <message>
        <source>The folder the folder list has open.</source>
        <translation>De map die in de mappenlijst open is.</translation>
    </message>
    <message>
        <source>Securities</source>
        <translation>Effecten</translation>
    </message>
    <message>
        <source>Each security of the last run with its output file name.</source>
        <translation>Elk effect van de laatste sortering met de naam van zijn uitvoerbestand.</translation>
    </message>
    <message>
        <source>Adds to the security files already in the output folder instead of writing them anew.</source>
        <translation>Vult de effectbestanden in de uitvoermap aan in plaats van ze opnieuw te schrijven.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s name, version and description.</source>
        <translation>Toont de naam, de versie en de beschrijving van het programma.</translation>
    </message>
    <message>
        <source>Opens the last run&apos;s processing log in the text editor.</source>
        <translation>Opent het logboek van de laatste sortering in de teksteditor.</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <translation>Tekst (*.txt)</translation>
    </message>
    <message>
        <source>All (*.*)</source>
        <translation>Alle (*.*)</translation>
    </message>
    <message>
        <source>Select QIF input file to be sorted</source>
        <translation>Kies het QIF-bestand om te sorteren</translation>
    </message>
    <message>
        <source>No text editor could be started to show the log
%1</source>
        <translation>Er kon geen teksteditor worden gestart om het logboek te tonen
%1</translation>
    </message>
    <message>
        <source>Volumes</source>
        <translation>Volumes</translation>
    </message>
</context>
</TS>
