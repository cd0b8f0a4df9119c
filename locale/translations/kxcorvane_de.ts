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
    <name>LogViewer</name>
    <message>
        <source>No text editor could be started to show the log
%1</source>
        <translation>Kein Texteditor konnte gestartet werden, um das Protokoll zu zeigen
%1</translation>
    </message>
    <message>
        <source>Open the log&apos;s folder in the file manager, or copy the log&apos;s path to open it with a program of your choice.</source>
        <translation>Öffnen Sie den Ordner des Protokolls in der Dateiverwaltung, oder kopieren Sie den Pfad des Protokolls, um es mit einem Programm Ihrer Wahl zu öffnen.</translation>
    </message>
    <message>
        <source>Neither the file manager nor the clipboard could be used. The log is
%1</source>
        <translation>Weder die Dateiverwaltung noch die Zwischenablage ließ sich verwenden. Das Protokoll liegt unter
%1</translation>
    </message>
    <message>
        <source>Open &amp;Folder</source>
        <translation>&amp;Ordner öffnen</translation>
    </message>
    <message>
        <source>No file manager could be started to show the folder of the log
%1</source>
        <translation>Keine Dateiverwaltung konnte gestartet werden, um den Ordner des Protokolls zu zeigen
%1</translation>
    </message>
    <message>
        <source>The path of the log could not be copied: the desktop has no clipboard.
%1</source>
        <translation>Der Pfad des Protokolls konnte nicht kopiert werden: Die Arbeitsumgebung hat keine Zwischenablage.
%1</translation>
    </message>
    <message>
        <source>Copy &amp;Path</source>
        <translation>Pfad &amp;kopieren</translation>
    </message>
    <message>
        <source>Open the log&apos;s folder in the file manager, and the log from there.</source>
        <translation>Öffnen Sie den Ordner des Protokolls in der Dateiverwaltung und das Protokoll von dort aus.</translation>
    </message>
    <message>
        <source>Copy the log&apos;s path to open it with a program of your choice.</source>
        <translation>Kopieren Sie den Pfad des Protokolls, um es mit einem Programm Ihrer Wahl zu öffnen.</translation>
    </message>
</context>
<context>
    <name>PlainWords</name>
    <message>
        <source>,</source>
        <comment>between thousands, as in 5,000</comment>
        <translation>.</translation>
    </message>
    <message>
        <source>the output folder %1 does not exist</source>
        <translation>der Ausgabeordner %1 existiert nicht</translation>
    </message>
    <message>
        <source>the output folder %1 is not a folder</source>
        <translation>der Ausgabeordner %1 ist kein Ordner</translation>
    </message>
    <message>
        <source>the output folder %1 does not exist: %2 is not a folder</source>
        <translation>der Ausgabeordner %1 existiert nicht: %2 ist kein Ordner</translation>
    </message>
    <message>
        <source>Choose another output folder in the list.</source>
        <translation>Wählen Sie in der Liste einen anderen Ausgabeordner.</translation>
    </message>
    <message>
        <source>Close other programs to free memory, then press Run again.</source>
        <translation>Schließen Sie andere Programme, um Speicher freizugeben, und klicken Sie dann erneut auf die Schaltfläche „Sortieren“.</translation>
    </message>
    <message>
        <source>Choose the file to sort with Input file, then press Run.</source>
        <translation>Wählen Sie die zu sortierende Datei mit der Schaltfläche „Eingabe“ und klicken Sie dann auf die Schaltfläche „Sortieren“.</translation>
    </message>
    <message>
        <source>no input file is chosen</source>
        <translation>es ist keine Eingabedatei gewählt</translation>
    </message>
    <message>
        <source>the input %1 is a folder, not a file</source>
        <translation>die Eingabe %1 ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>the input %1 does not exist</source>
        <translation>die Eingabedatei %1 existiert nicht</translation>
    </message>
    <message>
        <source>It may have been moved, renamed or deleted since it was chosen. </source>
        <translation>Die Datei wurde vielleicht verschoben, umbenannt oder gelöscht, seit sie gewählt wurde. </translation>
    </message>
    <message>
        <source>the input %1 cannot be reached</source>
        <translation>die Eingabedatei %1 ist nicht erreichbar</translation>
    </message>
    <message>
        <source>the input %1 does not exist: there is no folder %2</source>
        <translation>die Eingabedatei %1 existiert nicht: Es gibt keinen Ordner %2</translation>
    </message>
    <message>
        <source>the input %1 does not exist: %2 is not a folder</source>
        <translation>die Eingabedatei %1 existiert nicht: %2 ist kein Ordner</translation>
    </message>
    <message>
        <source>the input %1 cannot be read: permission denied</source>
        <translation>die Eingabedatei %1 kann nicht gelesen werden: Zugriff verweigert</translation>
    </message>
    <message>
        <source>Ask for permission to read it, or choose a copy you can read with Input file.</source>
        <translation>Bitten Sie um die Berechtigung, sie zu lesen, oder wählen Sie mit der Schaltfläche „Eingabe“ eine Kopie, die Sie lesen können.</translation>
    </message>
    <message>
        <source>the input %1 cannot be opened</source>
        <translation>die Eingabedatei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>the log %1 cannot be reached</source>
        <translation>das Protokoll %1 ist nicht erreichbar</translation>
    </message>
    <message>
        <source>a folder stands where the log %1 would go</source>
        <translation>an der Stelle des Protokolls %1 steht ein Ordner</translation>
    </message>
    <message>
        <source>Rename or move that folder, or choose another output folder in the list.</source>
        <translation>Benennen Sie diesen Ordner um oder verschieben Sie ihn, oder wählen Sie in der Liste einen anderen Ausgabeordner.</translation>
    </message>
    <message>
        <source>the output folder %1 is not writable, so the log %2 cannot be created</source>
        <translation>in den Ausgabeordner %1 kann nicht geschrieben werden, daher kann das Protokoll %2 nicht angelegt werden</translation>
    </message>
    <message>
        <source>Choose a folder you can write to in the list.</source>
        <translation>Wählen Sie in der Liste einen Ordner, in den Sie schreiben dürfen.</translation>
    </message>
    <message>
        <source>the log %1 is not writable</source>
        <translation>das Protokoll %1 ist schreibgeschützt</translation>
    </message>
    <message>
        <source>Make the log writable, or choose another output folder in the list.</source>
        <translation>Heben Sie den Schreibschutz des Protokolls auf, oder wählen Sie in der Liste einen anderen Ausgabeordner.</translation>
    </message>
    <message>
        <source>the log %1 is the input itself, which is never written to</source>
        <translation>das Protokoll %1 ist die Eingabedatei selbst, in die nie geschrieben wird</translation>
    </message>
    <message>
        <source>A run&apos;s log is named after its input, up to the first dot, with &quot;.log&quot;. Choose another output folder in the list, or rename the input.</source>
        <translation>Das Protokoll eines Laufs trägt den Namen der Eingabedatei bis zum ersten Punkt, mit „.log“. Wählen Sie in der Liste einen anderen Ausgabeordner, oder benennen Sie die Eingabedatei um.</translation>
    </message>
    <message>
        <source>the disk is full: the log %1 cannot be created</source>
        <translation>der Datenträger ist voll: Das Protokoll %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Make room on that disk, or choose another output folder in the list.</source>
        <translation>Schaffen Sie Platz auf diesem Datenträger, oder wählen Sie in der Liste einen anderen Ausgabeordner.</translation>
    </message>
    <message>
        <source>the log %1 cannot be opened</source>
        <translation>das Protokoll %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>the input %1 has more than %2 lines</source>
        <translation>die Eingabedatei %1 hat mehr als %2 Zeilen</translation>
    </message>
    <message>
        <source>the input %1 holds more than %2 investment transactions</source>
        <translation>die Eingabedatei %1 enthält mehr als %2 Wertpapierbuchungen</translation>
    </message>
    <message>
        <source>the input %1 holds more than %2 securities</source>
        <translation>die Eingabedatei %1 enthält mehr als %2 Wertpapiere</translation>
    </message>
    <message>
        <source>a security in the input %1 is named in more than %2 transactions</source>
        <translation>ein Wertpapier der Eingabedatei %1 kommt in mehr als %2 Buchungen vor</translation>
    </message>
    <message>
        <source>line %1 of the input %2 is longer than %3 bytes</source>
        <translation>Zeile %1 der Eingabedatei %2 ist länger als %3 Bytes</translation>
    </message>
    <message>
        <source>The window sorts files of up to %1 lines.</source>
        <translation>Das Fenster sortiert Dateien mit bis zu %1 Zeilen.</translation>
    </message>
    <message>
        <source>The window sorts files of up to %1 investment transactions.</source>
        <translation>Das Fenster sortiert Dateien mit bis zu %1 Wertpapierbuchungen.</translation>
    </message>
    <message>
        <source>The window sorts files of up to %1 securities.</source>
        <translation>Das Fenster sortiert Dateien mit bis zu %1 Wertpapieren.</translation>
    </message>
    <message>
        <source>The window sorts files of up to %1 transactions of one security.</source>
        <translation>Das Fenster sortiert Dateien mit bis zu %1 Buchungen je Wertpapier.</translation>
    </message>
    <message>
        <source>To sort a larger export, run in a terminal:</source>
        <translation>Um einen größeren Export zu sortieren, führen Sie in einem Terminal aus:</translation>
    </message>
    <message>
        <source>; no security file was written</source>
        <translation>; es wurde keine Wertpapierdatei geschrieben</translation>
    </message>
    <message>
        <source>A QIF file&apos;s lines are a few dozen characters long: this file is not a QIF export. Choose another with Input file.</source>
        <translation>Die Zeilen einer QIF-Datei sind einige Dutzend Zeichen lang: Diese Datei ist kein QIF-Export. Wählen Sie mit der Schaltfläche „Eingabe“ eine andere.</translation>
    </message>
    <message>
        <source>line %1 of the input %2 holds an investment field before the first D (date) line</source>
        <translation>Zeile %1 der Eingabedatei %2 enthält ein Wertpapierfeld vor der ersten D-Zeile (Datum)</translation>
    </message>
    <message>
        <source>In an investment section every transaction begins with its D line. Correct the file, or export it again, then press Run.</source>
        <translation>In einem Wertpapierabschnitt beginnt jede Buchung mit ihrer D-Zeile. Korrigieren Sie die Datei oder exportieren Sie sie erneut, und klicken Sie dann auf die Schaltfläche „Sortieren“.</translation>
    </message>
    <message>
        <source>memory ran out while reading line %1 of the input %2</source>
        <translation>beim Lesen von Zeile %1 der Eingabedatei %2 ging der Speicher aus</translation>
    </message>
    <message>
        <source>reading the input %1 failed at line %2</source>
        <translation>das Lesen der Eingabedatei %1 schlug in Zeile %2 fehl</translation>
    </message>
    <message>
        <source>Check the disk or device the file is on, then press Run again.</source>
        <translation>Prüfen Sie den Datenträger oder das Gerät, auf dem die Datei liegt, und klicken Sie dann erneut auf die Schaltfläche „Sortieren“.</translation>
    </message>
    <message>
        <source>the name of the security file %1 is longer than the file system allows</source>
        <translation>der Name der Wertpapierdatei %1 ist länger, als das Dateisystem erlaubt</translation>
    </message>
    <message>
        <source>A security&apos;s file is named after the letters and digits of its name. Give the security a shorter name in your finance program, or in the Y lines of the export.</source>
        <translation>Die Datei eines Wertpapiers wird nach den Buchstaben und Ziffern seines Namens benannt. Geben Sie dem Wertpapier in Ihrem Finanzprogramm oder in den Y-Zeilen des Exports einen kürzeren Namen.</translation>
    </message>
    <message>
        <source>the security file %1 cannot be reached</source>
        <translation>die Wertpapierdatei %1 ist nicht erreichbar</translation>
    </message>
    <message>
        <source>a folder stands where the security file %1 would go</source>
        <translation>an der Stelle der Wertpapierdatei %1 steht ein Ordner</translation>
    </message>
    <message>
        <source>the security file %1 is not writable</source>
        <translation>die Wertpapierdatei %1 ist schreibgeschützt</translation>
    </message>
    <message>
        <source>Make the file writable, or choose another output folder in the list.</source>
        <translation>Heben Sie den Schreibschutz der Datei auf, oder wählen Sie in der Liste einen anderen Ausgabeordner.</translation>
    </message>
    <message>
        <source>the security file %1 is the input itself, which is never written to</source>
        <translation>die Wertpapierdatei %1 ist die Eingabedatei selbst, in die nie geschrieben wird</translation>
    </message>
    <message>
        <source>Move the input out of the output folder, or choose another output folder in the list.</source>
        <translation>Verschieben Sie die Eingabedatei aus dem Ausgabeordner, oder wählen Sie in der Liste einen anderen Ausgabeordner.</translation>
    </message>
    <message>
        <source>the security file %1 is the run&apos;s own log, which it never overwrites</source>
        <translation>die Wertpapierdatei %1 ist das Protokoll des Laufs selbst, das er nie überschreibt</translation>
    </message>
    <message>
        <source>the disk is full: the security file %1 was not written and keeps what it held before</source>
        <translation>der Datenträger ist voll: Die Wertpapierdatei %1 wurde nicht geschrieben und behält ihren bisherigen Inhalt</translation>
    </message>
    <message>
        <source>memory ran out while writing the security file %1, which keeps what it held before</source>
        <translation>beim Schreiben der Wertpapierdatei %1 ging der Speicher aus; sie behält ihren bisherigen Inhalt</translation>
    </message>
    <message>
        <source>the security file %1 could not be written</source>
        <translation>die Wertpapierdatei %1 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Check the disk the output folder is on.</source>
        <translation>Prüfen Sie den Datenträger, auf dem der Ausgabeordner liegt.</translation>
    </message>
    <message>
        <source>The log lists each security whose file was written. </source>
        <translation>Das Protokoll nennt jedes Wertpapier, dessen Datei geschrieben wurde. </translation>
    </message>
    <message>
        <source>the disk is full: the output stage into %1 stopped before its end</source>
        <translation>der Datenträger ist voll: Das Schreiben nach %1 brach vor dem Ende ab</translation>
    </message>
    <message>
        <source>memory ran out: the output stage into %1 stopped before its end</source>
        <translation>der Speicher ging aus: Das Schreiben nach %1 brach vor dem Ende ab</translation>
    </message>
    <message>
        <source>the output stage into %1 stopped before its end, so some securities may have no file</source>
        <translation>das Schreiben nach %1 brach vor dem Ende ab, daher haben manche Wertpapiere vielleicht keine Datei</translation>
    </message>
    <message>
        <source>memory ran out before the run opened its files</source>
        <translation>der Speicher ging aus, bevor der Lauf seine Dateien öffnete</translation>
    </message>
    <message>
        <source>the run stopped before it opened its files</source>
        <translation>der Lauf brach ab, bevor er seine Dateien öffnete</translation>
    </message>
    <message>
        <source>Nothing was written. Press Run again.</source>
        <translation>Es wurde nichts geschrieben. Klicken Sie erneut auf die Schaltfläche „Sortieren“.</translation>
    </message>
    <message>
        <source>memory ran out during the run, whose log %1 ends without its closing block</source>
        <translation>während des Laufs ging der Speicher aus; sein Protokoll %1 endet ohne den abschließenden Block</translation>
    </message>
    <message>
        <source>the log %1 could not be written: the disk is full</source>
        <translation>das Protokoll %1 konnte nicht geschrieben werden: Der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the log %1 could not be written</source>
        <translation>das Protokoll %1 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the input %1 holds no investment transaction (no &quot;!Type:Invst&quot; section with a D line), so no security file was written</source>
        <translation>die Eingabedatei %1 enthält keine Wertpapierbuchung (keinen Abschnitt „!Type:Invst“ mit einer D-Zeile), daher wurde keine Wertpapierdatei geschrieben</translation>
    </message>
    <message>
        <source>; line %1 holds &quot;%2&quot;, which is not &quot;!Type:Invst&quot; to the letter and so begins no investment section</source>
        <translation>; Zeile %1 enthält „%2“, das nicht buchstabengetreu „!Type:Invst“ ist und daher keinen Wertpapierabschnitt beginnt</translation>
    </message>
    <message>
        <source>an empty INPUT names no input file</source>
        <translation>ein leeres INPUT nennt keine Eingabedatei</translation>
    </message>
    <message>
        <source>The program sorts the transactions of investment accounts: the sections of a QIF export that begin with the line &quot;!Type:Invst&quot;.</source>
        <translation>Das Programm sortiert die Buchungen von Wertpapierkonten: die Abschnitte eines QIF-Exports, die mit der Zeile „!Type:Invst“ beginnen.</translation>
    </message>
    <message>
        <source>If line %1 was meant to begin one, change it to &quot;!Type:Invst&quot; exactly, then press Run again.</source>
        <translation>Wenn Zeile %1 einen solchen Abschnitt beginnen sollte, ändern Sie sie genau in „!Type:Invst“ und klicken Sie dann erneut auf die Schaltfläche „Sortieren“.</translation>
    </message>
    <message>
        <source>Export your investment accounts as QIF from your finance program, then choose that file with Input file.</source>
        <translation>Exportieren Sie Ihre Wertpapierkonten aus Ihrem Finanzprogramm als QIF, und wählen Sie diese Datei dann mit der Schaltfläche „Eingabe“.</translation>
    </message>
    <message>
        <source>warning: </source>
        <translation>Warnung: </translation>
    </message>
    <message>
        <source>It was named on the command line, and is not taken as the input. </source>
        <translation>Die Datei wurde auf der Befehlszeile genannt und wird nicht als Eingabe übernommen. </translation>
    </message>
    <message>
        <source>the output folder %1 is not writable, so the security file %2 cannot be written</source>
        <translation>in den Ausgabeordner %1 kann nicht geschrieben werden, daher kann die Wertpapierdatei %2 nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Name the QIF file to sort as INPUT.</source>
        <translation>Geben Sie die zu sortierende QIF-Datei als INPUT an.</translation>
    </message>
    <message>
        <source>It may have been moved, renamed or deleted. </source>
        <translation>Die Datei wurde vielleicht verschoben, umbenannt oder gelöscht. </translation>
    </message>
    <message>
        <source>Ask for permission to read it, or name a copy you can read.</source>
        <translation>Bitten Sie um die Berechtigung, sie zu lesen, oder geben Sie eine Kopie an, die Sie lesen können.</translation>
    </message>
    <message>
        <source>Name another output folder with --output-dir.</source>
        <translation>Geben Sie mit --output-dir einen anderen Ausgabeordner an.</translation>
    </message>
    <message>
        <source>Name a folder you can write to with --output-dir.</source>
        <translation>Geben Sie mit --output-dir einen Ordner an, in den Sie schreiben dürfen.</translation>
    </message>
    <message>
        <source>Rename or move that folder, or name another output folder with --output-dir.</source>
        <translation>Benennen Sie diesen Ordner um oder verschieben Sie ihn, oder geben Sie mit --output-dir einen anderen Ausgabeordner an.</translation>
    </message>
    <message>
        <source>Make the log writable, or name another output folder with --output-dir.</source>
        <translation>Heben Sie den Schreibschutz des Protokolls auf, oder geben Sie mit --output-dir einen anderen Ausgabeordner an.</translation>
    </message>
    <message>
        <source>Make the file writable, or name another output folder with --output-dir.</source>
        <translation>Heben Sie den Schreibschutz der Datei auf, oder geben Sie mit --output-dir einen anderen Ausgabeordner an.</translation>
    </message>
    <message>
        <source>A run&apos;s log is named after its input, up to the first dot, with &quot;.log&quot;. Name another output folder with --output-dir, or rename the input.</source>
        <translation>Das Protokoll eines Laufs trägt den Namen der Eingabedatei bis zum ersten Punkt, mit „.log“. Geben Sie mit --output-dir einen anderen Ausgabeordner an, oder benennen Sie die Eingabedatei um.</translation>
    </message>
    <message>
        <source>Move the input out of the output folder, or name another output folder with --output-dir.</source>
        <translation>Verschieben Sie die Eingabedatei aus dem Ausgabeordner, oder geben Sie mit --output-dir einen anderen Ausgabeordner an.</translation>
    </message>
    <message>
        <source>Make room on that disk, or name another output folder with --output-dir.</source>
        <translation>Schaffen Sie Platz auf diesem Datenträger, oder geben Sie mit --output-dir einen anderen Ausgabeordner an.</translation>
    </message>
    <message>
        <source>Close other programs to free memory, then run again.</source>
        <translation>Schließen Sie andere Programme, um Speicher freizugeben, und starten Sie den Lauf dann erneut.</translation>
    </message>
    <message>
        <source>Check the disk or device the file is on, then run again.</source>
        <translation>Prüfen Sie den Datenträger oder das Gerät, auf dem die Datei liegt, und starten Sie den Lauf dann erneut.</translation>
    </message>
    <message>
        <source>In an investment section every transaction begins with its D line. Correct the file, or export it again, then run again.</source>
        <translation>In einem Wertpapierabschnitt beginnt jede Buchung mit ihrer D-Zeile. Korrigieren Sie die Datei oder exportieren Sie sie erneut, und starten Sie den Lauf dann erneut.</translation>
    </message>
    <message>
        <source>A QIF file&apos;s lines are a few dozen characters long: this file is not a QIF export. Name the export itself as INPUT.</source>
        <translation>Die Zeilen einer QIF-Datei sind einige Dutzend Zeichen lang: Diese Datei ist kein QIF-Export. Geben Sie den Export selbst als INPUT an.</translation>
    </message>
    <message>
        <source>To sort it past the window&apos;s limits, run:</source>
        <translation>Um sie über die Grenzen des Fensters hinaus zu sortieren, führen Sie aus:</translation>
    </message>
    <message>
        <source>Nothing was written. Run again.</source>
        <translation>Es wurde nichts geschrieben. Starten Sie den Lauf erneut.</translation>
    </message>
    <message>
        <source>another run is writing into the output folder %1</source>
        <translation>ein anderer Lauf schreibt in den Ausgabeordner %1</translation>
    </message>
    <message>
        <source>another run, %1 (process %2), is writing into the output folder %3</source>
        <translation>ein anderer Lauf, %1 (Prozess %2), schreibt in den Ausgabeordner %3</translation>
    </message>
    <message>
        <source>Nothing was written. Press Run again once that run has ended, or choose another output folder in the list.</source>
        <translation>Es wurde nichts geschrieben. Klicken Sie erneut auf die Schaltfläche „Sortieren“, sobald jener Lauf beendet ist, oder wählen Sie in der Liste einen anderen Ausgabeordner.</translation>
    </message>
    <message>
        <source>Nothing was written. Run again once that run has ended, or name another output folder with --output-dir.</source>
        <translation>Es wurde nichts geschrieben. Starten Sie den Lauf erneut, sobald jener Lauf beendet ist, oder geben Sie mit --output-dir einen anderen Ausgabeordner an.</translation>
    </message>
    <message>
        <source>the input %1 is not a text file: choose the QIF export itself</source>
        <translation>die Eingabedatei %1 ist keine Textdatei: Wählen Sie den QIF-Export selbst</translation>
    </message>
    <message numerus="yes">
        <source>The same cause kept %n more security files from being written.</source>
        <translation>
            <numerusform>Aus demselben Grund wurde eine weitere Wertpapierdatei nicht geschrieben.</numerusform>
            <numerusform>Aus demselben Grund wurden %n weitere Wertpapierdateien nicht geschrieben.</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1 of the input %2 holds an investment field after the end (^) of a transaction and before the next D (date) line: a transaction there has no date line, and the export may be damaged</source>
        <translation>Zeile %1 der Eingabedatei %2 enthält ein Wertpapierfeld nach dem Ende (^) einer Buchung und vor der nächsten D-Zeile (Datum): einer Buchung dort fehlt die Datumszeile, und der Export ist vielleicht beschädigt</translation>
    </message>
    <message>
        <source>the security file %1 could not be written, nor cut back to the %2 bytes it held before, so it may end in part of a record</source>
        <translation>die Wertpapierdatei %1 konnte nicht geschrieben und auch nicht auf die %2 Bytes gekürzt werden, die sie vorher hatte; sie endet daher vielleicht mitten in einer Buchung</translation>
    </message>
    <message>
        <source>the output stage into %1 stopped before its end, and a file could not be cut back to the %2 bytes it held before, so it may end in part of a line</source>
        <translation>das Schreiben nach %1 brach vor dem Ende ab, und eine Datei konnte nicht auf die %2 Bytes gekürzt werden, die sie vorher hatte; sie endet daher vielleicht mitten in einer Zeile</translation>
    </message>
    <message>
        <source>the log %1 could not be written, nor cut back to the %2 bytes it held before, so it may end in part of a line</source>
        <translation>das Protokoll %1 konnte nicht geschrieben und auch nicht auf die %2 Bytes gekürzt werden, die es vorher hatte; es endet daher vielleicht mitten in einer Zeile</translation>
    </message>
    <message>
        <source>The log could not be written, so it may not list every security file that was written.</source>
        <translation>Das Protokoll konnte nicht geschrieben werden und nennt daher vielleicht nicht jede geschriebene Wertpapierdatei.</translation>
    </message>
    <message>
        <source>the input %1 may have been cut short: its last transaction has no &quot;^&quot; line to end it, and the file ends at line %2, &quot;%3&quot;</source>
        <translation>die Eingabedatei %1 ist vielleicht abgeschnitten: ihrer letzten Buchung fehlt die abschließende Zeile &quot;^&quot;, und die Datei endet mit Zeile %2, &quot;%3&quot;</translation>
    </message>
    <message>
        <source>An export ends each transaction with a &quot;^&quot; line. Its transactions were sorted, the last one as it stands; if the file was cut short, export it again and sort the new file.</source>
        <translation>Ein Export schließt jede Buchung mit einer Zeile &quot;^&quot; ab. Die Buchungen wurden sortiert, die letzte so, wie sie dasteht; wurde die Datei abgeschnitten, exportieren Sie sie erneut und sortieren Sie die neue Datei.</translation>
    </message>
</context>
<context>
    <name>RunWords</name>
    <message>
        <source>Every transaction of this security was already in %1, which was left as it was.</source>
        <translation>Jede Buchung dieses Wertpapiers stand schon in %1; die Datei blieb unverändert.</translation>
    </message>
    <message numerus="yes">
        <source>%n transactions already in %1 were left out.</source>
        <translation>
            <numerusform>Eine Buchung, die schon in %1 stand, wurde ausgelassen.</numerusform>
            <numerusform>%n Buchungen, die schon in %1 standen, wurden ausgelassen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not written: %1.</source>
        <translation>Nicht geschrieben, denn %1.</translation>
    </message>
    <message>
        <source>Not written: the output stage ended before this security.</source>
        <translation>Nicht geschrieben, denn die Ausgabe endete vor diesem Wertpapier.</translation>
    </message>
    <message>
        <source>%1 begins with a dot, so file managers hide it unless told to show hidden files.</source>
        <translation>%1 beginnt mit einem Punkt, daher zeigt die Dateiverwaltung die Datei nur, wenn versteckte Dateien angezeigt werden.</translation>
    </message>
    <message>
        <source>(no input)</source>
        <translation>(keine Eingabedatei)</translation>
    </message>
    <message>
        <source>%1: files not opened</source>
        <translation>%1: Dateien nicht geöffnet</translation>
    </message>
    <message>
        <source>%1: stopped after line %2</source>
        <translation>%1: nach Zeile %2 angehalten</translation>
    </message>
    <message>
        <source>%1: ended with an error; no security file was written</source>
        <translation>%1: mit einem Fehler beendet; es wurde keine Wertpapierdatei geschrieben</translation>
    </message>
    <message>
        <source>nothing to sort in %1</source>
        <translation>nichts zu sortieren in %1</translation>
    </message>
    <message>
        <source>%1: a dry run; nothing was written</source>
        <translation>%1: ein Probelauf; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>%1: ended before writing, as asked; no security file was written</source>
        <translation>%1: wie gewünscht vor dem Schreiben beendet; es wurde keine Wertpapierdatei geschrieben</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n security files written into %2</source>
        <translation>
            <numerusform>%1: %n Wertpapierdatei in %2 geschrieben</numerusform>
            <numerusform>%1: %n Wertpapierdateien in %2 geschrieben</numerusform>
        </translation>
    </message>
    <message>
        <source>security %1</source>
        <translation>Wertpapier %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of %n security files written into %3; %4 not written: %5</source>
        <translation>
            <numerusform>%1: %2 von %n Wertpapierdatei in %3 geschrieben; %4 nicht geschrieben: %5</numerusform>
            <numerusform>%1: %2 von %n Wertpapierdateien in %3 geschrieben; %4 nicht geschrieben: %5</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; files that already held every transaction and did not change: %n</source>
        <translation>
            <numerusform>; Dateien, die schon jede Buchung enthielten und unverändert blieben: %n</numerusform>
            <numerusform>; Dateien, die schon jede Buchung enthielten und unverändert blieben: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n transactions already there left out</source>
        <translation>
            <numerusform>; %n schon vorhandene Buchung ausgelassen</numerusform>
            <numerusform>; %n schon vorhandene Buchungen ausgelassen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>investment transactions that name no security and so are in no security file (no Y line: cash moved in or out, interest, fees): %n</source>
        <translation>
            <numerusform>Wertpapierbuchungen ohne Wertpapier, die daher in keiner Wertpapierdatei stehen (keine Y-Zeile: Ein- und Auszahlungen, Zinsen, Gebühren): %n</numerusform>
            <numerusform>Wertpapierbuchungen ohne Wertpapier, die daher in keiner Wertpapierdatei stehen (keine Y-Zeile: Ein- und Auszahlungen, Zinsen, Gebühren): %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 of %3</source>
        <translation>%1: %2 von %3</translation>
    </message>
    <message numerus="yes">
        <source>Some of this run&apos;s transactions are already in the security files it appends to: %n transactions in %1 (%2).</source>
        <translation>
            <numerusform>Einige Buchungen dieses Laufs stehen schon in den Wertpapierdateien, an die er anhängt: %n Buchung in %1 (%2).</numerusform>
            <numerusform>Einige Buchungen dieses Laufs stehen schon in den Wertpapierdateien, an die er anhängt: %n Buchungen in %1 (%2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n Datei</numerusform>
            <numerusform>%n Dateien</numerusform>
        </translation>
    </message>
    <message>
        <source>They were most likely appended by an earlier run of this export, or of one that overlaps it. Leave them out to keep each transaction once. Append them all only when they are new transactions that look alike: the same purchase made in two accounts, say.</source>
        <translation>Wahrscheinlich hat sie ein früherer Lauf dieses Exports angehängt, oder eines Exports, der sich mit ihm überschneidet. Lassen Sie sie weg, damit jede Buchung nur einmal vorkommt. Hängen Sie alle nur an, wenn es neue Buchungen sind, die gleich aussehen: etwa derselbe Kauf in zwei Konten.</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>warning: </source>
        <translation>Warnung: </translation>
    </message>
    <message numerus="yes">
        <source>%n transactions are already in the security files they are appended to (%1), and are appended again; --skip-duplicates leaves them out</source>
        <translation>
            <numerusform>%n Buchung steht schon in den Wertpapierdateien, an die sie angehängt wird (%1), und wird erneut angehängt; --skip-duplicates lässt sie aus</numerusform>
            <numerusform>%n Buchungen stehen schon in den Wertpapierdateien, an die sie angehängt werden (%1), und werden erneut angehängt; --skip-duplicates lässt sie aus</numerusform>
        </translation>
    </message>
    <message>
        <source>waiting for another run to finish writing into %1</source>
        <translation>wartet, bis ein anderer Lauf das Schreiben in %1 beendet hat</translation>
    </message>
    <message>
        <source>waiting for another run, %1 (process %2), to finish writing into %3</source>
        <translation>wartet, bis ein anderer Lauf, %1 (Prozess %2), das Schreiben in %3 beendet hat</translation>
    </message>
</context>
<context>
    <name>TakeBackWords</name>
    <message numerus="yes">
        <source>%n security files in %1 hold transactions that this export does not have, %2 in all; %3 holds %4 of them.</source>
        <translation>
            <numerusform>%n Wertpapierdatei in %1 enthält Buchungen, die dieser Export nicht hat, %2 insgesamt; %3 enthält %4 davon.</numerusform>
            <numerusform>%n Wertpapierdateien in %1 enthalten Buchungen, die dieser Export nicht hat, %2 insgesamt; %3 enthält %4 davon.</numerusform>
        </translation>
    </message>
    <message>
        <source>Writing anew replaces these files, and those transactions are gone from them. Append instead to keep them and add this export&apos;s. Replace them only when this export is meant to hold their whole history. Either way, Undo Last Run takes the run back afterwards.</source>
        <translation>Neu schreiben ersetzt diese Dateien, und jene Buchungen sind dann nicht mehr darin. Hängen Sie stattdessen an, um sie zu behalten und die dieses Exports hinzuzufügen. Ersetzen Sie sie nur, wenn dieser Export ihre ganze Geschichte enthalten soll. So oder so nimmt Lauf rückgängig den Lauf danach zurück.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weitere</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>warning: </source>
        <translation>Warnung: </translation>
    </message>
    <message numerus="yes">
        <source>%n security files in %1 hold transactions that this export does not have (%2), and are replaced; &apos;kxcorvane-cli --undo --output-dir %1&apos; takes this run back</source>
        <translation>
            <numerusform>%n Wertpapierdatei in %1 enthält Buchungen, die dieser Export nicht hat (%2), und wird ersetzt; &apos;kxcorvane-cli --undo --output-dir %1&apos; nimmt diesen Lauf zurück</numerusform>
            <numerusform>%n Wertpapierdateien in %1 enthalten Buchungen, die dieser Export nicht hat (%2), und werden ersetzt; &apos;kxcorvane-cli --undo --output-dir %1&apos; nimmt diesen Lauf zurück</numerusform>
        </translation>
    </message>
    <message>
        <source>Take back the run of %1 at %2 over %3?</source>
        <translation>Den Lauf vom %1 um %2 über %3 zurücknehmen?</translation>
    </message>
    <message>
        <source>%1 goes back to how it was before it.</source>
        <translation>%1 wird wieder, wie sie davor war.</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more files go back to how they were before it.</source>
        <translation>
            <numerusform>%1 und %n weitere Datei werden wieder, wie sie davor waren.</numerusform>
            <numerusform>%1 und %n weitere Dateien werden wieder, wie sie davor waren.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files it created are removed.</source>
        <translation>
            <numerusform>%n Datei, die er angelegt hat, wird entfernt.</numerusform>
            <numerusform>%n Dateien, die er angelegt hat, werden entfernt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files changed since the run are left alone.</source>
        <translation>
            <numerusform>%n Datei, die seit dem Lauf geändert wurde, bleibt unberührt.</numerusform>
            <numerusform>%n Dateien, die seit dem Lauf geändert wurden, bleiben unberührt.</numerusform>
        </translation>
    </message>
    <message>
        <source>The log keeps the run&apos;s lines and gets one more saying it was taken back. A run taken back cannot be taken back again.</source>
        <translation>Das Protokoll behält die Zeilen des Laufs und erhält eine weitere, die sagt, dass er zurückgenommen wurde. Ein zurückgenommener Lauf kann nicht noch einmal zurückgenommen werden.</translation>
    </message>
    <message>
        <source>There is no run to take back in %1.</source>
        <translation>In %1 gibt es keinen Lauf, der zurückgenommen werden kann.</translation>
    </message>
    <message>
        <source>Another run is writing into %1. Take the last run back when it has finished.</source>
        <translation>Ein anderer Lauf schreibt in %1. Nehmen Sie den letzten Lauf zurück, wenn er beendet ist.</translation>
    </message>
    <message>
        <source>What takes the last run into %1 back could not be read: %2.</source>
        <translation>Was den letzten Lauf in %1 zurücknimmt, konnte nicht gelesen werden: %2.</translation>
    </message>
    <message numerus="yes">
        <source>The run of %1 at %2 was taken back: %n files are as before it.</source>
        <translation>
            <numerusform>Der Lauf vom %1 um %2 wurde zurückgenommen: %n Datei ist wie davor.</numerusform>
            <numerusform>Der Lauf vom %1 um %2 wurde zurückgenommen: %n Dateien sind wie davor.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were left alone: %1.</source>
        <translation>
            <numerusform>%n Datei blieb unberührt: %1.</numerusform>
            <numerusform>%n Dateien blieben unberührt: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The log could not be told: %1.</source>
        <translation>Das Protokoll konnte es nicht vermerken: %1.</translation>
    </message>
    <message>
        <source>No run into the folder in the output box can be taken back.</source>
        <translation>Kein Lauf in den Ordner im Ausgabefeld kann zurückgenommen werden.</translation>
    </message>
    <message>
        <source>Taken back: as before the run.</source>
        <translation>Zurückgenommen: wie vor dem Lauf.</translation>
    </message>
    <message>
        <source>Taken back: removed, as the run had created it.</source>
        <translation>Zurückgenommen: entfernt, da der Lauf sie angelegt hatte.</translation>
    </message>
    <message>
        <source>As before the run.</source>
        <translation>Wie vor dem Lauf.</translation>
    </message>
    <message>
        <source>Left alone: changed since the run.</source>
        <translation>Unberührt: seit dem Lauf geändert.</translation>
    </message>
    <message>
        <source>Not taken back: %1.</source>
        <translation>Nicht zurückgenommen: %1.</translation>
    </message>
    <message>
        <source>%1: changed since the run, left alone</source>
        <translation>%1: seit dem Lauf geändert, unberührt gelassen</translation>
    </message>
    <message>
        <source>%1: not taken back: %2</source>
        <translation>%1: nicht zurückgenommen: %2</translation>
    </message>
    <message>
        <source>%1: nothing to take back</source>
        <translation>%1: nichts zurückzunehmen</translation>
    </message>
    <message>
        <source>%1: another run is writing into it; nothing was taken back</source>
        <translation>%1: ein anderer Lauf schreibt hinein; es wurde nichts zurückgenommen</translation>
    </message>
    <message>
        <source>%1: what takes the last run back cannot be read: %2</source>
        <translation>%1: was den letzten Lauf zurücknimmt, kann nicht gelesen werden: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: the run of %2 at %3 taken back, %n files as before it</source>
        <translation>
            <numerusform>%1: der Lauf vom %2 um %3 zurückgenommen, %n Datei wie davor</numerusform>
            <numerusform>%1: der Lauf vom %2 um %3 zurückgenommen, %n Dateien wie davor</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n left alone</source>
        <translation>
            <numerusform>; %n unberührt</numerusform>
            <numerusform>; %n unberührt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: written anew, %n transactions</source>
        <translation>
            <numerusform>%1: neu geschrieben, %n Buchung</numerusform>
            <numerusform>%1: neu geschrieben, %n Buchungen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: replaced, holding nothing this export does not have</source>
        <translation>%1: ersetzt; sie enthält nichts, was dieser Export nicht hat</translation>
    </message>
    <message numerus="yes">
        <source>%1: replaced, holding %n transactions this export does not have</source>
        <translation>
            <numerusform>%1: ersetzt; sie enthält %n Buchung, die dieser Export nicht hat</numerusform>
            <numerusform>%1: ersetzt; sie enthält %n Buchungen, die dieser Export nicht hat</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: appended, %n transactions</source>
        <translation>
            <numerusform>%1: angehängt, %n Buchung</numerusform>
            <numerusform>%1: angehängt, %n Buchungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n left out as already there</source>
        <translation>
            <numerusform>, %n ausgelassen, da schon vorhanden</numerusform>
            <numerusform>, %n ausgelassen, da schon vorhanden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>corvane::ui::WholeQuotesLabel</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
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
        <translation>Wertpapiere</translation>
    </message>
    <message>
        <source>Output Path selection.</source>
        <translation>Ausgabeordner wählen</translation>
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
        <source>&amp;Append to existing QIF files</source>
        <translation>An &amp;vorhandene QIFs anhängen</translation>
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
        <source>Starts a run that sorts the input file into one QIF file per security; while the run reads its input, the same button stops it.</source>
        <translation>Startet einen Lauf, der die Eingabedatei in eine QIF-Datei je Wertpapier sortiert; solange der Lauf die Eingabe liest, hält dieselbe Schaltfläche ihn an.</translation>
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
        <source>Volumes</source>
        <translation>Laufwerke</translation>
    </message>
    <message>
        <source>Lines:</source>
        <translation>Zeilen:</translation>
    </message>
    <message>
        <source>Trans:</source>
        <translation>Buchungen:</translation>
    </message>
    <message>
        <source>Sec:</source>
        <translation>Wertpapiere:</translation>
    </message>
    <message>
        <source>QIF files:</source>
        <translation>QIF-Dateien:</translation>
    </message>
    <message>
        <source>&amp;Leave them out</source>
        <translation>&amp;Weglassen</translation>
    </message>
    <message>
        <source>&amp;Append them all</source>
        <translation>&amp;Alle anhängen</translation>
    </message>
    <message>
        <source>&amp;End the run</source>
        <translation>Lauf &amp;beenden</translation>
    </message>
    <message>
        <source>Ends the program at once, even during a run.</source>
        <translation>Beendet das Programm sofort, selbst während eines Laufs.</translation>
    </message>
    <message>
        <source>&amp;Undo Last Run</source>
        <translation>Lauf &amp;rückgängig</translation>
    </message>
    <message>
        <source>Takes back the last run into the output folder: each security file it wrote goes back to how it was before.</source>
        <translation>Nimmt den letzten Lauf in den Ausgabeordner zurück: Jede Wertpapierdatei, die er geschrieben hat, wird wieder, wie sie davor war.</translation>
    </message>
    <message>
        <source>The folder %1 no longer exists: it was renamed, moved or removed. Choose the output folder in the list.</source>
        <translation>Der Ordner %1 existiert nicht mehr: er wurde umbenannt, verschoben oder gelöscht. Wählen Sie den Ausgabeordner in der Liste.</translation>
    </message>
    <message>
        <source>&amp;Take it back</source>
        <translation>&amp;Zurücknehmen</translation>
    </message>
    <message>
        <source>&amp;Keep it</source>
        <translation>&amp;Behalten</translation>
    </message>
    <message>
        <source>&amp;Append instead</source>
        <translation>Stattdessen &amp;anhängen</translation>
    </message>
    <message>
        <source>&amp;Replace them</source>
        <translation>&amp;Ersetzen</translation>
    </message>
</context>
</TS>
