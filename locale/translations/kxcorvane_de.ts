<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>DroppedFile</name>
    <message>
        <source>Drop one file at a time: the input is a single QIF file.</source>
        <translation>Bitte nur eine Datei ablegen: Die Eingabe ist eine einzelne QIF-Datei.</translation>
    </message>
    <message>
        <source>Only a file on this computer can be the input file.</source>
        <translation>Nur eine Datei auf diesem Computer kann die Eingabedatei sein.</translation>
    </message>
    <message>
        <source>A folder cannot be the input file: drop a QIF file, or choose the output folder in the folder list.</source>
        <translation>Ein Ordner kann nicht die Eingabedatei sein: Legen Sie eine QIF-Datei ab, oder wählen Sie den Ausgabeordner in der Ordnerliste.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>KXCorvane reads any QIF file that is selected for input. KXCorvane records all transactions from the !Type:Invst sections for all accounts within the QIF file. KXCorvane then writes one QIF for each security. Each of these output QIF files contain all of the transactions found for the one particular security, and are named using that securities name. KXCorvane can append transactions from multiple input QIF files into the same set of output files.</source>
        <translation>KXCorvane liest die als Eingabe gewählte QIF-Datei. KXCorvane übernimmt alle Buchungen aus den !Type:Invst-Abschnitten aller Konten der Datei und schreibt dann eine QIF-Datei je Wertpapier. Jede dieser Dateien enthält alle Buchungen des einen Wertpapiers und ist nach ihm benannt. KXCorvane kann die Buchungen mehrerer Eingabedateien an dieselben Ausgabedateien anhängen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeminfo...</translation>
    </message>
    <message>
        <source>Closes the About box.</source>
        <translation>Schließt das Info-Fenster.</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Programmsymbol</translation>
    </message>
    <message>
        <source>Starts the desktop&apos;s system information program.</source>
        <translation>Startet das Systeminformationsprogramm der Arbeitsumgebung.</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 the KXCorvane developers</source>
        <translation>Copyright (C) 2026 die Entwickler von KXCorvane</translation>
    </message>
    <message>
        <source>Mail to %1</source>
        <translation>E-Mail an %1</translation>
    </message>
    <message>
        <source>Operational Description:</source>
        <translation>Beschreibung:</translation>
    </message>
</context>
<context>
    <name>frmCorvane</name>
    <message>
        <source>Lines read</source>
        <translation>Gelesene Zeilen</translation>
    </message>
    <message>
        <source>Transactions read</source>
        <translation>Gelesene Buchungen</translation>
    </message>
    <message>
        <source>Securities found</source>
        <translation>Gefundene Wertpapiere</translation>
    </message>
    <message>
        <source>QIF files written</source>
        <translation>Geschriebene QIF-Dateien</translation>
    </message>
    <message>
        <source>&amp;Input file</source>
        <translation>&amp;Eingabe</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Sortieren</translation>
    </message>
    <message>
        <source>Securities.</source>
        <translation>Wertpapiere.</translation>
    </message>
    <message>
        <source>Output Path selection.</source>
        <translation>Ausgabeordner wählen.</translation>
    </message>
    <message>
        <source>Output path -&gt;</source>
        <translation>Ausgabe -&gt;</translation>
    </message>
    <message>
        <source>Output Filename</source>
        <translation>Ausgabedatei</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Append to existing QIF files</source>
        <translation>An QIF-Dateien anhängen</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stopp</translation>
    </message>
    <message>
        <source>View Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Sorts the investment transactions of a QIF file by security.</source>
        <translation>Sortiert die Wertpapierbuchungen einer QIF-Datei nach Wertpapier.</translation>
    </message>
    <message>
        <source>Opens a dialog to choose the QIF file to sort.</source>
        <translation>Öffnet einen Dialog zur Wahl der zu sortierenden QIF-Datei.</translation>
    </message>
    <message>
        <source>Input file</source>
        <translation>Eingabedatei</translation>
    </message>
    <message>
        <source>The QIF file to sort.</source>
        <translation>Die zu sortierende QIF-Datei.</translation>
    </message>
    <message>
        <source>Ends the program at once, also during a run.</source>
        <translation>Beendet das Programm sofort, auch während eines Laufs.</translation>
    </message>
    <message>
        <source>Sorts the input file into one QIF file per security; while it reads, stops it.</source>
        <translation>Sortiert die Eingabedatei in je eine QIF-Datei pro Wertpapier; während des Lesens hält es den Lauf an.</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>The folder the security files and the log are written to. One click on a folder opens it; Enter opens the highlighted one.</source>
        <translation>Der Ordner, in den die Wertpapierdateien und das Protokoll geschrieben werden. Ein Klick auf einen Ordner öffnet ihn; die Eingabetaste öffnet den markierten.</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>The volume whose folders the folder list shows.</source>
        <translation>Das Laufwerk, dessen Ordner die Ordnerliste zeigt.</translation>
    </message>
    <message>
        <source>Output path</source>
        <translation>Ausgabeordner</translation>
    </message>
    <message>
        <source>The folder the folder list has open.</source>
        <translation>Der Ordner, den die Ordnerliste geöffnet hat.</translation>
    </message>
    <message>
        <source>Securities</source>
        <translation>Wertpapiere</translation>
    </message>
    <message>
        <source>Each security of the last run with its output file name.</source>
        <translation>Jedes Wertpapier des letzten Laufs mit dem Namen seiner Ausgabedatei.</translation>
    </message>
    <message>
        <source>Adds to the security files already in the output folder instead of writing them anew.</source>
        <translation>Ergänzt die Wertpapierdateien im Ausgabeordner, statt sie neu zu schreiben.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s name, version and description.</source>
        <translation>Zeigt Namen, Version und Beschreibung des Programms.</translation>
    </message>
    <message>
        <source>Opens the last run&apos;s processing log in the text editor.</source>
        <translation>Öffnet das Verarbeitungsprotokoll des letzten Laufs im Texteditor.</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <translation>Text (*.txt)</translation>
    </message>
    <message>
        <source>All (*.*)</source>
        <translation>Alle (*.*)</translation>
    </message>
    <message>
        <source>Select QIF input file to be sorted</source>
        <translation>QIF-Eingabedatei zum Sortieren wählen</translation>
    </message>
    <message>
        <source>No text editor could be started to show the log
%1</source>
        <translation>Kein Texteditor konnte gestartet werden, um das Protokoll zu zeigen
%1</translation>
    </message>
    <message>
        <source>Volumes</source>
        <translation>Laufwerke</translation>
    </message>
</context>
</TS>
