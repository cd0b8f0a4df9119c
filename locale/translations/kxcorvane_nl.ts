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
    <name>LogViewer</name>
    <message>
        <source>No text editor could be started to show the log
%1</source>
        <translation>Er kon geen teksteditor worden gestart om het logboek te tonen
%1</translation>
    </message>
    <message>
        <source>Open the log&apos;s folder in the file manager, or copy the log&apos;s path to open it with a program of your choice.</source>
        <translation>Open de map van het logboek in de bestandsbeheerder, of kopieer het pad van het logboek om het met een programma naar keuze te openen.</translation>
    </message>
    <message>
        <source>Neither the file manager nor the clipboard could be used. The log is
%1</source>
        <translation>De bestandsbeheerder en het klembord konden geen van beide worden gebruikt. Het logboek staat in
%1</translation>
    </message>
    <message>
        <source>Open &amp;Folder</source>
        <translation>&amp;Map openen</translation>
    </message>
    <message>
        <source>No file manager could be started to show the folder of the log
%1</source>
        <translation>Er kon geen bestandsbeheerder worden gestart om de map van het logboek te tonen
%1</translation>
    </message>
    <message>
        <source>The path of the log could not be copied: the desktop has no clipboard.
%1</source>
        <translation>Het pad van het logboek kon niet worden gekopieerd: het bureaublad heeft geen klembord.
%1</translation>
    </message>
    <message>
        <source>Copy &amp;Path</source>
        <translation>Pad &amp;kopiëren</translation>
    </message>
    <message>
        <source>Open the log&apos;s folder in the file manager, and the log from there.</source>
        <translation>Open de map van het logboek in de bestandsbeheerder, en daar het logboek.</translation>
    </message>
    <message>
        <source>Copy the log&apos;s path to open it with a program of your choice.</source>
        <translation>Kopieer het pad van het logboek om het met een programma naar keuze te openen.</translation>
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
        <translation>de uitvoermap %1 bestaat niet</translation>
    </message>
    <message>
        <source>the output folder %1 is not a folder</source>
        <translation>de uitvoermap %1 is geen map</translation>
    </message>
    <message>
        <source>the output folder %1 does not exist: %2 is not a folder</source>
        <translation>de uitvoermap %1 bestaat niet: %2 is geen map</translation>
    </message>
    <message>
        <source>Choose another output folder in the list.</source>
        <translation>Kies een andere uitvoermap in de lijst.</translation>
    </message>
    <message>
        <source>Close other programs to free memory, then press Run again.</source>
        <translation>Sluit andere programma&apos;s om geheugen vrij te maken en klik dan opnieuw op de knop Sorteren.</translation>
    </message>
    <message>
        <source>Choose the file to sort with Input file, then press Run.</source>
        <translation>Kies het te sorteren bestand met de knop Invoer en klik dan op de knop Sorteren.</translation>
    </message>
    <message>
        <source>no input file is chosen</source>
        <translation>er is geen invoerbestand gekozen</translation>
    </message>
    <message>
        <source>the input %1 is a folder, not a file</source>
        <translation>de invoer %1 is een map, geen bestand</translation>
    </message>
    <message>
        <source>the input %1 does not exist</source>
        <translation>het invoerbestand %1 bestaat niet</translation>
    </message>
    <message>
        <source>It may have been moved, renamed or deleted since it was chosen. </source>
        <translation>Het is misschien verplaatst, hernoemd of verwijderd sinds het werd gekozen. </translation>
    </message>
    <message>
        <source>the input %1 cannot be reached</source>
        <translation>het invoerbestand %1 is niet bereikbaar</translation>
    </message>
    <message>
        <source>the input %1 does not exist: there is no folder %2</source>
        <translation>het invoerbestand %1 bestaat niet: er is geen map %2</translation>
    </message>
    <message>
        <source>the input %1 does not exist: %2 is not a folder</source>
        <translation>het invoerbestand %1 bestaat niet: %2 is geen map</translation>
    </message>
    <message>
        <source>the input %1 cannot be read: permission denied</source>
        <translation>het invoerbestand %1 kan niet worden gelezen: toegang geweigerd</translation>
    </message>
    <message>
        <source>Ask for permission to read it, or choose a copy you can read with Input file.</source>
        <translation>Vraag toestemming om het te lezen, of kies met de knop Invoer een kopie die u wel kunt lezen.</translation>
    </message>
    <message>
        <source>the input %1 cannot be opened</source>
        <translation>het invoerbestand %1 kan niet worden geopend</translation>
    </message>
    <message>
        <source>the log %1 cannot be reached</source>
        <translation>het logboek %1 is niet bereikbaar</translation>
    </message>
    <message>
        <source>a folder stands where the log %1 would go</source>
        <translation>er staat een map op de plaats van het logboek %1</translation>
    </message>
    <message>
        <source>Rename or move that folder, or choose another output folder in the list.</source>
        <translation>Hernoem of verplaats die map, of kies een andere uitvoermap in de lijst.</translation>
    </message>
    <message>
        <source>the output folder %1 is not writable, so the log %2 cannot be created</source>
        <translation>er kan niet in de uitvoermap %1 worden geschreven, dus het logboek %2 kan niet worden aangemaakt</translation>
    </message>
    <message>
        <source>Choose a folder you can write to in the list.</source>
        <translation>Kies in de lijst een map waarin u kunt schrijven.</translation>
    </message>
    <message>
        <source>the log %1 is not writable</source>
        <translation>het logboek %1 is alleen-lezen</translation>
    </message>
    <message>
        <source>Make the log writable, or choose another output folder in the list.</source>
        <translation>Maak het logboek beschrijfbaar, of kies een andere uitvoermap in de lijst.</translation>
    </message>
    <message>
        <source>the log %1 is the input itself, which is never written to</source>
        <translation>het logboek %1 is het invoerbestand zelf, waarin nooit wordt geschreven</translation>
    </message>
    <message>
        <source>A run&apos;s log is named after its input, up to the first dot, with &quot;.log&quot;. Choose another output folder in the list, or rename the input.</source>
        <translation>Het logboek van een sortering krijgt de naam van het invoerbestand tot de eerste punt, met &quot;.log&quot;. Kies een andere uitvoermap in de lijst, of hernoem het invoerbestand.</translation>
    </message>
    <message>
        <source>the disk is full: the log %1 cannot be created</source>
        <translation>de schijf is vol: het logboek %1 kan niet worden aangemaakt</translation>
    </message>
    <message>
        <source>Make room on that disk, or choose another output folder in the list.</source>
        <translation>Maak ruimte vrij op die schijf, of kies een andere uitvoermap in de lijst.</translation>
    </message>
    <message>
        <source>the log %1 cannot be opened</source>
        <translation>het logboek %1 kan niet worden geopend</translation>
    </message>
    <message>
        <source>the input %1 has more than %2 lines</source>
        <translation>het invoerbestand %1 heeft meer dan %2 regels</translation>
    </message>
    <message>
        <source>the input %1 holds more than %2 investment transactions</source>
        <translation>het invoerbestand %1 bevat meer dan %2 beleggingstransacties</translation>
    </message>
    <message>
        <source>the input %1 holds more than %2 securities</source>
        <translation>het invoerbestand %1 bevat meer dan %2 effecten</translation>
    </message>
    <message>
        <source>a security in the input %1 is named in more than %2 transactions</source>
        <translation>een effect in het invoerbestand %1 komt voor in meer dan %2 transacties</translation>
    </message>
    <message>
        <source>line %1 of the input %2 is longer than %3 bytes</source>
        <translation>regel %1 van het invoerbestand %2 is langer dan %3 bytes</translation>
    </message>
    <message>
        <source>The window sorts files of up to %1 lines.</source>
        <translation>Het venster sorteert bestanden van hoogstens %1 regels.</translation>
    </message>
    <message>
        <source>The window sorts files of up to %1 investment transactions.</source>
        <translation>Het venster sorteert bestanden van hoogstens %1 beleggingstransacties.</translation>
    </message>
    <message>
        <source>The window sorts files of up to %1 securities.</source>
        <translation>Het venster sorteert bestanden van hoogstens %1 effecten.</translation>
    </message>
    <message>
        <source>The window sorts files of up to %1 transactions of one security.</source>
        <translation>Het venster sorteert bestanden van hoogstens %1 transacties per effect.</translation>
    </message>
    <message>
        <source>To sort a larger export, run in a terminal:</source>
        <translation>Om een grotere export te sorteren, voert u in een terminal uit:</translation>
    </message>
    <message>
        <source>; no security file was written</source>
        <translation>; er is geen effectbestand geschreven</translation>
    </message>
    <message>
        <source>A QIF file&apos;s lines are a few dozen characters long: this file is not a QIF export. Choose another with Input file.</source>
        <translation>De regels van een QIF-bestand zijn enkele tientallen tekens lang: dit bestand is geen QIF-export. Kies een ander met de knop Invoer.</translation>
    </message>
    <message>
        <source>line %1 of the input %2 holds an investment field before the first D (date) line</source>
        <translation>regel %1 van het invoerbestand %2 bevat een beleggingsveld vóór de eerste D-regel (datum)</translation>
    </message>
    <message>
        <source>In an investment section every transaction begins with its D line. Correct the file, or export it again, then press Run.</source>
        <translation>In een beleggingssectie begint elke transactie met haar D-regel. Verbeter het bestand of exporteer het opnieuw en klik dan op de knop Sorteren.</translation>
    </message>
    <message>
        <source>memory ran out while reading line %1 of the input %2</source>
        <translation>het geheugen raakte op bij het lezen van regel %1 van het invoerbestand %2</translation>
    </message>
    <message>
        <source>reading the input %1 failed at line %2</source>
        <translation>het lezen van het invoerbestand %1 mislukte bij regel %2</translation>
    </message>
    <message>
        <source>Check the disk or device the file is on, then press Run again.</source>
        <translation>Controleer de schijf of het apparaat waarop het bestand staat en klik dan opnieuw op de knop Sorteren.</translation>
    </message>
    <message>
        <source>the name of the security file %1 is longer than the file system allows</source>
        <translation>de naam van het effectbestand %1 is langer dan het bestandssysteem toestaat</translation>
    </message>
    <message>
        <source>A security&apos;s file is named after the letters and digits of its name. Give the security a shorter name in your finance program, or in the Y lines of the export.</source>
        <translation>Het bestand van een effect wordt genoemd naar de letters en cijfers van zijn naam. Geef het effect een kortere naam in uw financiële programma, of in de Y-regels van de export.</translation>
    </message>
    <message>
        <source>the security file %1 cannot be reached</source>
        <translation>het effectbestand %1 is niet bereikbaar</translation>
    </message>
    <message>
        <source>a folder stands where the security file %1 would go</source>
        <translation>er staat een map op de plaats van het effectbestand %1</translation>
    </message>
    <message>
        <source>the security file %1 is not writable</source>
        <translation>het effectbestand %1 is alleen-lezen</translation>
    </message>
    <message>
        <source>Make the file writable, or choose another output folder in the list.</source>
        <translation>Maak het bestand beschrijfbaar, of kies een andere uitvoermap in de lijst.</translation>
    </message>
    <message>
        <source>the security file %1 is the input itself, which is never written to</source>
        <translation>het effectbestand %1 is het invoerbestand zelf, waarin nooit wordt geschreven</translation>
    </message>
    <message>
        <source>Move the input out of the output folder, or choose another output folder in the list.</source>
        <translation>Verplaats het invoerbestand uit de uitvoermap, of kies een andere uitvoermap in de lijst.</translation>
    </message>
    <message>
        <source>the security file %1 is the run&apos;s own log, which it never overwrites</source>
        <translation>het effectbestand %1 is het eigen logboek van de sortering, dat nooit wordt overschreven</translation>
    </message>
    <message>
        <source>the disk is full: the security file %1 was not written and keeps what it held before</source>
        <translation>de schijf is vol: het effectbestand %1 is niet geschreven en behoudt zijn eerdere inhoud</translation>
    </message>
    <message>
        <source>memory ran out while writing the security file %1, which keeps what it held before</source>
        <translation>het geheugen raakte op bij het schrijven van het effectbestand %1, dat zijn eerdere inhoud behoudt</translation>
    </message>
    <message>
        <source>the security file %1 could not be written</source>
        <translation>het effectbestand %1 kon niet worden geschreven</translation>
    </message>
    <message>
        <source>Check the disk the output folder is on.</source>
        <translation>Controleer de schijf waarop de uitvoermap staat.</translation>
    </message>
    <message>
        <source>The log lists each security whose file was written. </source>
        <translation>Het logboek noemt elk effect waarvan het bestand is geschreven. </translation>
    </message>
    <message>
        <source>the disk is full: the output stage into %1 stopped before its end</source>
        <translation>de schijf is vol: het schrijven naar %1 stopte voor het einde</translation>
    </message>
    <message>
        <source>memory ran out: the output stage into %1 stopped before its end</source>
        <translation>het geheugen raakte op: het schrijven naar %1 stopte voor het einde</translation>
    </message>
    <message>
        <source>the output stage into %1 stopped before its end, so some securities may have no file</source>
        <translation>het schrijven naar %1 stopte voor het einde, dus sommige effecten hebben misschien geen bestand</translation>
    </message>
    <message>
        <source>memory ran out before the run opened its files</source>
        <translation>het geheugen raakte op voordat de sortering haar bestanden opende</translation>
    </message>
    <message>
        <source>the run stopped before it opened its files</source>
        <translation>de sortering stopte voordat ze haar bestanden opende</translation>
    </message>
    <message>
        <source>Nothing was written. Press Run again.</source>
        <translation>Er is niets geschreven. Klik opnieuw op de knop Sorteren.</translation>
    </message>
    <message>
        <source>memory ran out during the run, whose log %1 ends without its closing block</source>
        <translation>het geheugen raakte op tijdens de sortering, waarvan het logboek %1 zonder zijn slotblok eindigt</translation>
    </message>
    <message>
        <source>the log %1 could not be written: the disk is full</source>
        <translation>het logboek %1 kon niet worden geschreven: de schijf is vol</translation>
    </message>
    <message>
        <source>the log %1 could not be written</source>
        <translation>het logboek %1 kon niet worden geschreven</translation>
    </message>
    <message>
        <source>the input %1 holds no investment transaction (no &quot;!Type:Invst&quot; section with a D line), so no security file was written</source>
        <translation>het invoerbestand %1 bevat geen beleggingstransactie (geen sectie &quot;!Type:Invst&quot; met een D-regel), dus er is geen effectbestand geschreven</translation>
    </message>
    <message>
        <source>; line %1 holds &quot;%2&quot;, which is not &quot;!Type:Invst&quot; to the letter and so begins no investment section</source>
        <translation>; regel %1 bevat &quot;%2&quot;, wat niet letterlijk &quot;!Type:Invst&quot; is en dus geen beleggingssectie begint</translation>
    </message>
    <message>
        <source>an empty INPUT names no input file</source>
        <translation>een lege INPUT noemt geen invoerbestand</translation>
    </message>
    <message>
        <source>The program sorts the transactions of investment accounts: the sections of a QIF export that begin with the line &quot;!Type:Invst&quot;.</source>
        <translation>Het programma sorteert de transacties van beleggingsrekeningen: de secties van een QIF-export die beginnen met de regel &quot;!Type:Invst&quot;.</translation>
    </message>
    <message>
        <source>If line %1 was meant to begin one, change it to &quot;!Type:Invst&quot; exactly, then press Run again.</source>
        <translation>Als regel %1 er een moest beginnen, verander die dan precies in &quot;!Type:Invst&quot; en klik opnieuw op de knop Sorteren.</translation>
    </message>
    <message>
        <source>Export your investment accounts as QIF from your finance program, then choose that file with Input file.</source>
        <translation>Exporteer uw beleggingsrekeningen als QIF vanuit uw financiële programma en kies dat bestand dan met de knop Invoer.</translation>
    </message>
    <message>
        <source>warning: </source>
        <translation>waarschuwing: </translation>
    </message>
    <message>
        <source>It was named on the command line, and is not taken as the input. </source>
        <translation>Het werd op de opdrachtregel genoemd en wordt niet als invoer genomen. </translation>
    </message>
    <message>
        <source>the output folder %1 is not writable, so the security file %2 cannot be written</source>
        <translation>er kan niet in de uitvoermap %1 worden geschreven, dus het effectbestand %2 kan niet worden geschreven</translation>
    </message>
    <message>
        <source>Name the QIF file to sort as INPUT.</source>
        <translation>Geef het te sorteren QIF-bestand op als INPUT.</translation>
    </message>
    <message>
        <source>It may have been moved, renamed or deleted. </source>
        <translation>Het is misschien verplaatst, hernoemd of verwijderd. </translation>
    </message>
    <message>
        <source>Ask for permission to read it, or name a copy you can read.</source>
        <translation>Vraag toestemming om het te lezen, of geef een kopie op die u wel kunt lezen.</translation>
    </message>
    <message>
        <source>Name another output folder with --output-dir.</source>
        <translation>Geef met --output-dir een andere uitvoermap op.</translation>
    </message>
    <message>
        <source>Name a folder you can write to with --output-dir.</source>
        <translation>Geef met --output-dir een map op waarin u kunt schrijven.</translation>
    </message>
    <message>
        <source>Rename or move that folder, or name another output folder with --output-dir.</source>
        <translation>Hernoem of verplaats die map, of geef met --output-dir een andere uitvoermap op.</translation>
    </message>
    <message>
        <source>Make the log writable, or name another output folder with --output-dir.</source>
        <translation>Maak het logboek beschrijfbaar, of geef met --output-dir een andere uitvoermap op.</translation>
    </message>
    <message>
        <source>Make the file writable, or name another output folder with --output-dir.</source>
        <translation>Maak het bestand beschrijfbaar, of geef met --output-dir een andere uitvoermap op.</translation>
    </message>
    <message>
        <source>A run&apos;s log is named after its input, up to the first dot, with &quot;.log&quot;. Name another output folder with --output-dir, or rename the input.</source>
        <translation>Het logboek van een sortering krijgt de naam van het invoerbestand tot de eerste punt, met &quot;.log&quot;. Geef met --output-dir een andere uitvoermap op, of hernoem het invoerbestand.</translation>
    </message>
    <message>
        <source>Move the input out of the output folder, or name another output folder with --output-dir.</source>
        <translation>Verplaats het invoerbestand uit de uitvoermap, of geef met --output-dir een andere uitvoermap op.</translation>
    </message>
    <message>
        <source>Make room on that disk, or name another output folder with --output-dir.</source>
        <translation>Maak ruimte vrij op die schijf, of geef met --output-dir een andere uitvoermap op.</translation>
    </message>
    <message>
        <source>Close other programs to free memory, then run again.</source>
        <translation>Sluit andere programma&apos;s om geheugen vrij te maken en start dan opnieuw.</translation>
    </message>
    <message>
        <source>Check the disk or device the file is on, then run again.</source>
        <translation>Controleer de schijf of het apparaat waarop het bestand staat en start dan opnieuw.</translation>
    </message>
    <message>
        <source>In an investment section every transaction begins with its D line. Correct the file, or export it again, then run again.</source>
        <translation>In een beleggingssectie begint elke transactie met haar D-regel. Verbeter het bestand of exporteer het opnieuw en start dan opnieuw.</translation>
    </message>
    <message>
        <source>A QIF file&apos;s lines are a few dozen characters long: this file is not a QIF export. Name the export itself as INPUT.</source>
        <translation>De regels van een QIF-bestand zijn enkele tientallen tekens lang: dit bestand is geen QIF-export. Geef de export zelf op als INPUT.</translation>
    </message>
    <message>
        <source>To sort it past the window&apos;s limits, run:</source>
        <translation>Om het voorbij de grenzen van het venster te sorteren, voert u uit:</translation>
    </message>
    <message>
        <source>Nothing was written. Run again.</source>
        <translation>Er is niets geschreven. Start opnieuw.</translation>
    </message>
    <message>
        <source>another run is writing into the output folder %1</source>
        <translation>een andere sortering schrijft in de uitvoermap %1</translation>
    </message>
    <message>
        <source>another run, %1 (process %2), is writing into the output folder %3</source>
        <translation>een andere sortering, %1 (proces %2), schrijft in de uitvoermap %3</translation>
    </message>
    <message>
        <source>Nothing was written. Press Run again once that run has ended, or choose another output folder in the list.</source>
        <translation>Er is niets geschreven. Klik opnieuw op de knop Sorteren zodra die sortering klaar is, of kies een andere uitvoermap in de lijst.</translation>
    </message>
    <message>
        <source>Nothing was written. Run again once that run has ended, or name another output folder with --output-dir.</source>
        <translation>Er is niets geschreven. Start opnieuw zodra die sortering klaar is, of geef met --output-dir een andere uitvoermap op.</translation>
    </message>
    <message>
        <source>the input %1 is not a text file: choose the QIF export itself</source>
        <translation>het invoerbestand %1 is geen tekstbestand: kies de QIF-export zelf</translation>
    </message>
    <message numerus="yes">
        <source>The same cause kept %n more security files from being written.</source>
        <translation>
            <numerusform>Door dezelfde oorzaak is nog een effectbestand niet geschreven.</numerusform>
            <numerusform>Door dezelfde oorzaak zijn nog %n effectbestanden niet geschreven.</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1 of the input %2 holds an investment field after the end (^) of a transaction and before the next D (date) line: a transaction there has no date line, and the export may be damaged</source>
        <translation>regel %1 van het invoerbestand %2 bevat een beleggingsveld na het einde (^) van een transactie en vóór de volgende D-regel (datum): een transactie daar heeft geen datumregel, en de export is misschien beschadigd</translation>
    </message>
    <message>
        <source>the security file %1 could not be written, nor cut back to the %2 bytes it held before, so it may end in part of a record</source>
        <translation>het effectbestand %1 kon niet worden geschreven, en ook niet worden teruggebracht tot de %2 bytes die het eerst had, dus het eindigt misschien midden in een transactie</translation>
    </message>
    <message>
        <source>the output stage into %1 stopped before its end, and a file could not be cut back to the %2 bytes it held before, so it may end in part of a line</source>
        <translation>het schrijven naar %1 stopte voor het einde, en een bestand kon niet worden teruggebracht tot de %2 bytes die het eerst had, dus het eindigt misschien midden in een regel</translation>
    </message>
    <message>
        <source>the log %1 could not be written, nor cut back to the %2 bytes it held before, so it may end in part of a line</source>
        <translation>het logboek %1 kon niet worden geschreven, en ook niet worden teruggebracht tot de %2 bytes die het eerst had, dus het eindigt misschien midden in een regel</translation>
    </message>
    <message>
        <source>The log could not be written, so it may not list every security file that was written.</source>
        <translation>Het logboek kon niet worden geschreven, dus het noemt misschien niet elk effectbestand dat is geschreven.</translation>
    </message>
    <message>
        <source>the input %1 may have been cut short: its last transaction has no &quot;^&quot; line to end it, and the file ends at line %2, &quot;%3&quot;</source>
        <translation>het invoerbestand %1 is misschien afgekapt: de laatste transactie heeft geen regel &quot;^&quot; die haar afsluit, en het bestand eindigt op regel %2, &quot;%3&quot;</translation>
    </message>
    <message>
        <source>An export ends each transaction with a &quot;^&quot; line. Its transactions were sorted, the last one as it stands; if the file was cut short, export it again and sort the new file.</source>
        <translation>Een export sluit elke transactie af met een regel &quot;^&quot;. De transacties zijn gesorteerd, de laatste zoals ze er staat; is het bestand afgekapt, exporteer het dan opnieuw en sorteer het nieuwe bestand.</translation>
    </message>
</context>
<context>
    <name>RunWords</name>
    <message>
        <source>Every transaction of this security was already in %1, which was left as it was.</source>
        <translation>Elke transactie van dit effect stond al in %1, dat is gebleven zoals het was.</translation>
    </message>
    <message numerus="yes">
        <source>%n transactions already in %1 were left out.</source>
        <translation>
            <numerusform>Eén transactie die al in %1 stond, is weggelaten.</numerusform>
            <numerusform>%n transacties die al in %1 stonden, zijn weggelaten.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not written: %1.</source>
        <translation>Niet geschreven: %1.</translation>
    </message>
    <message>
        <source>Not written: the output stage ended before this security.</source>
        <translation>Niet geschreven: het schrijven van de bestanden stopte vóór dit effect.</translation>
    </message>
    <message>
        <source>%1 begins with a dot, so file managers hide it unless told to show hidden files.</source>
        <translation>%1 begint met een punt, dus bestandsbeheerders verbergen het, tenzij verborgen bestanden worden getoond.</translation>
    </message>
    <message>
        <source>(no input)</source>
        <translation>(geen invoerbestand)</translation>
    </message>
    <message>
        <source>%1: files not opened</source>
        <translation>%1: bestanden niet geopend</translation>
    </message>
    <message>
        <source>%1: stopped after line %2</source>
        <translation>%1: gestopt na regel %2</translation>
    </message>
    <message>
        <source>%1: ended with an error; no security file was written</source>
        <translation>%1: geëindigd met een fout; er is geen effectbestand geschreven</translation>
    </message>
    <message>
        <source>nothing to sort in %1</source>
        <translation>niets te sorteren in %1</translation>
    </message>
    <message>
        <source>%1: a dry run; nothing was written</source>
        <translation>%1: een proefrun; er is niets geschreven</translation>
    </message>
    <message>
        <source>%1: ended before writing, as asked; no security file was written</source>
        <translation>%1: zoals gevraagd gestopt vóór het schrijven; er is geen effectbestand geschreven</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n security files written into %2</source>
        <translation>
            <numerusform>%1: %n effectbestand geschreven in %2</numerusform>
            <numerusform>%1: %n effectbestanden geschreven in %2</numerusform>
        </translation>
    </message>
    <message>
        <source>security %1</source>
        <translation>effect %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of %n security files written into %3; %4 not written: %5</source>
        <translation>
            <numerusform>%1: %2 van %n effectbestand geschreven in %3; %4 niet geschreven: %5</numerusform>
            <numerusform>%1: %2 van %n effectbestanden geschreven in %3; %4 niet geschreven: %5</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; files that already held every transaction and did not change: %n</source>
        <translation>
            <numerusform>; bestanden die elke transactie al bevatten en niet zijn veranderd: %n</numerusform>
            <numerusform>; bestanden die elke transactie al bevatten en niet zijn veranderd: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n transactions already there left out</source>
        <translation>
            <numerusform>; %n al aanwezige transactie weggelaten</numerusform>
            <numerusform>; %n al aanwezige transacties weggelaten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>investment transactions that name no security and so are in no security file (no Y line: cash moved in or out, interest, fees): %n</source>
        <translation>
            <numerusform>beleggingstransacties die geen effect noemen en dus in geen effectbestand staan (geen Y-regel: geld erin of eruit, rente, kosten): %n</numerusform>
            <numerusform>beleggingstransacties die geen effect noemen en dus in geen effectbestand staan (geen Y-regel: geld erin of eruit, rente, kosten): %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 of %3</source>
        <translation>%1: %2 van %3</translation>
    </message>
    <message numerus="yes">
        <source>Some of this run&apos;s transactions are already in the security files it appends to: %n transactions in %1 (%2).</source>
        <translation>
            <numerusform>Sommige transacties van deze sortering staan al in de effectbestanden waaraan ze worden toegevoegd: %n transactie in %1 (%2).</numerusform>
            <numerusform>Sommige transacties van deze sortering staan al in de effectbestanden waaraan ze worden toegevoegd: %n transacties in %1 (%2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n bestand</numerusform>
            <numerusform>%n bestanden</numerusform>
        </translation>
    </message>
    <message>
        <source>They were most likely appended by an earlier run of this export, or of one that overlaps it. Leave them out to keep each transaction once. Append them all only when they are new transactions that look alike: the same purchase made in two accounts, say.</source>
        <translation>Waarschijnlijk heeft een eerdere sortering van deze export ze toegevoegd, of van een export die ermee overlapt. Laat ze weg om elke transactie één keer te houden. Voeg ze alleen allemaal toe als het nieuwe transacties zijn die op elkaar lijken: dezelfde aankoop in twee rekeningen, bijvoorbeeld.</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>en nog %1</translation>
    </message>
    <message>
        <source>warning: </source>
        <translation>waarschuwing: </translation>
    </message>
    <message numerus="yes">
        <source>%n transactions are already in the security files they are appended to (%1), and are appended again; --skip-duplicates leaves them out</source>
        <translation>
            <numerusform>%n transactie staat al in de effectbestanden waaraan ze wordt toegevoegd (%1), en wordt opnieuw toegevoegd; --skip-duplicates laat ze weg</numerusform>
            <numerusform>%n transacties staan al in de effectbestanden waaraan ze worden toegevoegd (%1), en worden opnieuw toegevoegd; --skip-duplicates laat ze weg</numerusform>
        </translation>
    </message>
    <message>
        <source>waiting for another run to finish writing into %1</source>
        <translation>wacht tot een andere sortering klaar is met schrijven in %1</translation>
    </message>
    <message>
        <source>waiting for another run, %1 (process %2), to finish writing into %3</source>
        <translation>wacht tot een andere sortering, %1 (proces %2), klaar is met schrijven in %3</translation>
    </message>
</context>
<context>
    <name>TakeBackWords</name>
    <message numerus="yes">
        <source>%n security files in %1 hold transactions that this export does not have, %2 in all; %3 holds %4 of them.</source>
        <translation>
            <numerusform>%n effectbestand in %1 bevat transacties die deze export niet heeft, %2 in totaal; %3 bevat er %4.</numerusform>
            <numerusform>%n effectbestanden in %1 bevatten transacties die deze export niet heeft, %2 in totaal; %3 bevat er %4.</numerusform>
        </translation>
    </message>
    <message>
        <source>Writing anew replaces these files, and those transactions are gone from them. Append instead to keep them and add this export&apos;s. Replace them only when this export is meant to hold their whole history. Either way, Undo Last Run takes the run back afterwards.</source>
        <translation>Opnieuw schrijven vervangt deze bestanden, en die transacties verdwijnen eruit. Voeg in plaats daarvan toe om ze te houden en die van deze export toe te voegen. Vervang ze alleen als deze export hun hele geschiedenis moet bevatten. Hoe dan ook maakt Ongedaan maken de run daarna ongedaan.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>en %n meer</numerusform>
            <numerusform>en %n meer</numerusform>
        </translation>
    </message>
    <message>
        <source>warning: </source>
        <translation>waarschuwing: </translation>
    </message>
    <message numerus="yes">
        <source>%n security files in %1 hold transactions that this export does not have (%2), and are replaced; &apos;kxcorvane-cli --undo --output-dir %1&apos; takes this run back</source>
        <translation>
            <numerusform>%n effectbestand in %1 bevat transacties die deze export niet heeft (%2), en wordt vervangen; &apos;kxcorvane-cli --undo --output-dir %1&apos; maakt deze run ongedaan</numerusform>
            <numerusform>%n effectbestanden in %1 bevatten transacties die deze export niet heeft (%2), en worden vervangen; &apos;kxcorvane-cli --undo --output-dir %1&apos; maakt deze run ongedaan</numerusform>
        </translation>
    </message>
    <message>
        <source>Take back the run of %1 at %2 over %3?</source>
        <translation>De run van %1 om %2 over %3 ongedaan maken?</translation>
    </message>
    <message>
        <source>%1 goes back to how it was before it.</source>
        <translation>%1 wordt weer zoals het ervoor was.</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more files go back to how they were before it.</source>
        <translation>
            <numerusform>%1 en %n ander bestand worden weer zoals ze ervoor waren.</numerusform>
            <numerusform>%1 en %n andere bestanden worden weer zoals ze ervoor waren.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files it created are removed.</source>
        <translation>
            <numerusform>%n bestand dat ze heeft gemaakt, wordt verwijderd.</numerusform>
            <numerusform>%n bestanden die ze heeft gemaakt, worden verwijderd.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files changed since the run are left alone.</source>
        <translation>
            <numerusform>%n bestand dat sinds de run is gewijzigd, blijft ongemoeid.</numerusform>
            <numerusform>%n bestanden die sinds de run zijn gewijzigd, blijven ongemoeid.</numerusform>
        </translation>
    </message>
    <message>
        <source>The log keeps the run&apos;s lines and gets one more saying it was taken back. A run taken back cannot be taken back again.</source>
        <translation>Het logboek houdt de regels van de run en krijgt er een bij die zegt dat ze ongedaan is gemaakt. Een run die ongedaan is gemaakt, kan niet nog eens ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>There is no run to take back in %1.</source>
        <translation>Er is geen run om ongedaan te maken in %1.</translation>
    </message>
    <message>
        <source>Another run is writing into %1. Take the last run back when it has finished.</source>
        <translation>Een andere run schrijft in %1. Maak de laatste run ongedaan als die klaar is.</translation>
    </message>
    <message>
        <source>What takes the last run into %1 back could not be read: %2.</source>
        <translation>Wat de laatste run in %1 ongedaan maakt, kon niet worden gelezen: %2.</translation>
    </message>
    <message numerus="yes">
        <source>The run of %1 at %2 was taken back: %n files are as before it.</source>
        <translation>
            <numerusform>De run van %1 om %2 is ongedaan gemaakt: %n bestand is zoals ervoor.</numerusform>
            <numerusform>De run van %1 om %2 is ongedaan gemaakt: %n bestanden zijn zoals ervoor.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were left alone: %1.</source>
        <translation>
            <numerusform>%n bestand bleef ongemoeid: %1.</numerusform>
            <numerusform>%n bestanden bleven ongemoeid: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The log could not be told: %1.</source>
        <translation>Het logboek kon het niet vermelden: %1.</translation>
    </message>
    <message>
        <source>No run into the folder in the output box can be taken back.</source>
        <translation>Geen run in de map in het uitvoervak kan ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>Taken back: as before the run.</source>
        <translation>Ongedaan gemaakt: zoals voor de run.</translation>
    </message>
    <message>
        <source>Taken back: removed, as the run had created it.</source>
        <translation>Ongedaan gemaakt: verwijderd, want de run had het gemaakt.</translation>
    </message>
    <message>
        <source>As before the run.</source>
        <translation>Zoals voor de run.</translation>
    </message>
    <message>
        <source>Left alone: changed since the run.</source>
        <translation>Ongemoeid gelaten: gewijzigd sinds de run.</translation>
    </message>
    <message>
        <source>Not taken back: %1.</source>
        <translation>Niet ongedaan gemaakt: %1.</translation>
    </message>
    <message>
        <source>%1: changed since the run, left alone</source>
        <translation>%1: gewijzigd sinds de run, ongemoeid gelaten</translation>
    </message>
    <message>
        <source>%1: not taken back: %2</source>
        <translation>%1: niet ongedaan gemaakt: %2</translation>
    </message>
    <message>
        <source>%1: nothing to take back</source>
        <translation>%1: niets om ongedaan te maken</translation>
    </message>
    <message>
        <source>%1: another run is writing into it; nothing was taken back</source>
        <translation>%1: een andere run schrijft erin; er is niets ongedaan gemaakt</translation>
    </message>
    <message>
        <source>%1: what takes the last run back cannot be read: %2</source>
        <translation>%1: wat de laatste run ongedaan maakt, kan niet worden gelezen: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: the run of %2 at %3 taken back, %n files as before it</source>
        <translation>
            <numerusform>%1: de run van %2 om %3 ongedaan gemaakt, %n bestand zoals ervoor</numerusform>
            <numerusform>%1: de run van %2 om %3 ongedaan gemaakt, %n bestanden zoals ervoor</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n left alone</source>
        <translation>
            <numerusform>; %n ongemoeid gelaten</numerusform>
            <numerusform>; %n ongemoeid gelaten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: written anew, %n transactions</source>
        <translation>
            <numerusform>%1: opnieuw geschreven, %n transactie</numerusform>
            <numerusform>%1: opnieuw geschreven, %n transacties</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: replaced, holding nothing this export does not have</source>
        <translation>%1: vervangen; het bevat niets wat deze export niet heeft</translation>
    </message>
    <message numerus="yes">
        <source>%1: replaced, holding %n transactions this export does not have</source>
        <translation>
            <numerusform>%1: vervangen; het bevat %n transactie die deze export niet heeft</numerusform>
            <numerusform>%1: vervangen; het bevat %n transacties die deze export niet heeft</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: appended, %n transactions</source>
        <translation>
            <numerusform>%1: toegevoegd, %n transactie</numerusform>
            <numerusform>%1: toegevoegd, %n transacties</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n left out as already there</source>
        <translation>
            <numerusform>, %n weggelaten omdat die er al stond</numerusform>
            <numerusform>, %n weggelaten omdat ze er al stonden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>corvane::ui::WholeQuotesLabel</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles selecteren</translation>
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
        <translation>Effecten</translation>
    </message>
    <message>
        <source>Output Path selection.</source>
        <translation>Uitvoermap kiezen</translation>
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
        <source>&amp;Append to existing QIF files</source>
        <translation>Aan &amp;bestaande QIF&apos;s toevoegen</translation>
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
        <source>Starts a run that sorts the input file into one QIF file per security; while the run reads its input, the same button stops it.</source>
        <translation>Start een sortering van het invoerbestand in één QIF-bestand per effect; zolang de sortering de invoer leest, stopt dezelfde knop haar.</translation>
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
        <source>Volumes</source>
        <translation>Volumes</translation>
    </message>
    <message>
        <source>Lines:</source>
        <translation>Regels:</translation>
    </message>
    <message>
        <source>Trans:</source>
        <translation>Trans.:</translation>
    </message>
    <message>
        <source>Sec:</source>
        <translation>Effecten:</translation>
    </message>
    <message>
        <source>QIF files:</source>
        <translation>QIF-bestanden:</translation>
    </message>
    <message>
        <source>&amp;Leave them out</source>
        <translation>&amp;Weglaten</translation>
    </message>
    <message>
        <source>&amp;Append them all</source>
        <translation>&amp;Alle toevoegen</translation>
    </message>
    <message>
        <source>&amp;End the run</source>
        <translation>&amp;Stoppen</translation>
    </message>
    <message>
        <source>Ends the program at once, even during a run.</source>
        <translation>Sluit het programma meteen af, zelfs tijdens het sorteren.</translation>
    </message>
    <message>
        <source>&amp;Undo Last Run</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>Takes back the last run into the output folder: each security file it wrote goes back to how it was before.</source>
        <translation>Maakt de laatste run in de uitvoermap ongedaan: elk effectbestand dat ze schreef, wordt weer zoals het ervoor was.</translation>
    </message>
    <message>
        <source>The folder %1 no longer exists: it was renamed, moved or removed. Choose the output folder in the list.</source>
        <translation>De map %1 bestaat niet meer: hij is hernoemd, verplaatst of verwijderd. Kies de uitvoermap in de lijst.</translation>
    </message>
    <message>
        <source>&amp;Take it back</source>
        <translation>&amp;Terugdraaien</translation>
    </message>
    <message>
        <source>&amp;Keep it</source>
        <translation>&amp;Behouden</translation>
    </message>
    <message>
        <source>&amp;Append instead</source>
        <translation>&amp;Toevoegen</translation>
    </message>
    <message>
        <source>&amp;Replace them</source>
        <translation>&amp;Vervangen</translation>
    </message>
</context>
</TS>
