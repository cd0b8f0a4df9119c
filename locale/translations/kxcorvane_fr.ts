<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>DroppedFile</name>
    <message>
        <source>Drop one file at a time: the input is a single QIF file.</source>
        <translation>Déposez un seul fichier à la fois&#xa0;: l&apos;entrée est un unique fichier QIF.</translation>
    </message>
    <message>
        <source>Only a file on this computer can be the input file.</source>
        <translation>Seul un fichier de cet ordinateur peut être le fichier d&apos;entrée.</translation>
    </message>
    <message>
        <source>A folder cannot be the input file: drop a QIF file, or choose the output folder in the folder list.</source>
        <translation>Un dossier ne peut pas être le fichier d&apos;entrée&#xa0;: déposez un fichier QIF, ou choisissez le dossier de sortie dans la liste des dossiers.</translation>
    </message>
</context>
<context>
    <name>LogViewer</name>
    <message>
        <source>No text editor could be started to show the log
%1</source>
        <translation>Aucun éditeur de texte n&apos;a pu être lancé pour afficher le journal
%1</translation>
    </message>
    <message>
        <source>Open the log&apos;s folder in the file manager, or copy the log&apos;s path to open it with a program of your choice.</source>
        <translation>Ouvrez le dossier du journal dans le gestionnaire de fichiers, ou copiez le chemin du journal pour l&apos;ouvrir avec le programme de votre choix.</translation>
    </message>
    <message>
        <source>Neither the file manager nor the clipboard could be used. The log is
%1</source>
        <translation>Ni le gestionnaire de fichiers ni le presse-papiers n&apos;ont pu être utilisés. Le journal se trouve ici&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Open &amp;Folder</source>
        <translation>Ouvrir le &amp;dossier</translation>
    </message>
    <message>
        <source>No file manager could be started to show the folder of the log
%1</source>
        <translation>Aucun gestionnaire de fichiers n&apos;a pu être lancé pour afficher le dossier du journal
%1</translation>
    </message>
    <message>
        <source>The path of the log could not be copied: the desktop has no clipboard.
%1</source>
        <translation>Le chemin du journal n&apos;a pas pu être copié&#xa0;: le bureau n&apos;a pas de presse-papiers.
%1</translation>
    </message>
    <message>
        <source>Copy &amp;Path</source>
        <translation>&amp;Copier le chemin</translation>
    </message>
    <message>
        <source>Open the log&apos;s folder in the file manager, and the log from there.</source>
        <translation>Ouvrez le dossier du journal dans le gestionnaire de fichiers, puis le journal depuis celui-ci.</translation>
    </message>
    <message>
        <source>Copy the log&apos;s path to open it with a program of your choice.</source>
        <translation>Copiez le chemin du journal pour l&apos;ouvrir avec le programme de votre choix.</translation>
    </message>
</context>
<context>
    <name>PlainWords</name>
    <message>
        <source>,</source>
        <comment>between thousands, as in 5,000</comment>
        <translation>&#xa0;</translation>
    </message>
    <message>
        <source>the output folder %1 does not exist</source>
        <translation>le dossier de sortie %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>the output folder %1 is not a folder</source>
        <translation>le dossier de sortie %1 n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>the output folder %1 does not exist: %2 is not a folder</source>
        <translation>le dossier de sortie %1 n&apos;existe pas&#xa0;: %2 n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>Choose another output folder in the list.</source>
        <translation>Choisissez un autre dossier de sortie dans la liste.</translation>
    </message>
    <message>
        <source>Close other programs to free memory, then press Run again.</source>
        <translation>Fermez d&apos;autres programmes pour libérer de la mémoire, puis cliquez de nouveau sur le bouton Trier.</translation>
    </message>
    <message>
        <source>Choose the file to sort with Input file, then press Run.</source>
        <translation>Choisissez le fichier à trier avec le bouton Fichier, puis cliquez sur le bouton Trier.</translation>
    </message>
    <message>
        <source>no input file is chosen</source>
        <translation>aucun fichier d&apos;entrée n&apos;est choisi</translation>
    </message>
    <message>
        <source>the input %1 is a folder, not a file</source>
        <translation>l&apos;entrée %1 est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>the input %1 does not exist</source>
        <translation>le fichier d&apos;entrée %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>It may have been moved, renamed or deleted since it was chosen. </source>
        <translation>Il a peut-être été déplacé, renommé ou supprimé depuis qu&apos;il a été choisi. </translation>
    </message>
    <message>
        <source>the input %1 cannot be reached</source>
        <translation>le fichier d&apos;entrée %1 est inaccessible</translation>
    </message>
    <message>
        <source>the input %1 does not exist: there is no folder %2</source>
        <translation>le fichier d&apos;entrée %1 n&apos;existe pas&#xa0;: il n&apos;y a pas de dossier %2</translation>
    </message>
    <message>
        <source>the input %1 does not exist: %2 is not a folder</source>
        <translation>le fichier d&apos;entrée %1 n&apos;existe pas&#xa0;: %2 n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>the input %1 cannot be read: permission denied</source>
        <translation>le fichier d&apos;entrée %1 ne peut pas être lu&#xa0;: permission refusée</translation>
    </message>
    <message>
        <source>Ask for permission to read it, or choose a copy you can read with Input file.</source>
        <translation>Demandez la permission de le lire, ou choisissez avec le bouton Fichier une copie que vous pouvez lire.</translation>
    </message>
    <message>
        <source>the input %1 cannot be opened</source>
        <translation>le fichier d&apos;entrée %1 ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>the log %1 cannot be reached</source>
        <translation>le journal %1 est inaccessible</translation>
    </message>
    <message>
        <source>a folder stands where the log %1 would go</source>
        <translation>un dossier occupe la place du journal %1</translation>
    </message>
    <message>
        <source>Rename or move that folder, or choose another output folder in the list.</source>
        <translation>Renommez ou déplacez ce dossier, ou choisissez un autre dossier de sortie dans la liste.</translation>
    </message>
    <message>
        <source>the output folder %1 is not writable, so the log %2 cannot be created</source>
        <translation>le dossier de sortie %1 n&apos;est pas accessible en écriture, le journal %2 ne peut donc pas être créé</translation>
    </message>
    <message>
        <source>Choose a folder you can write to in the list.</source>
        <translation>Choisissez dans la liste un dossier où vous pouvez écrire.</translation>
    </message>
    <message>
        <source>the log %1 is not writable</source>
        <translation>le journal %1 n&apos;est pas accessible en écriture</translation>
    </message>
    <message>
        <source>Make the log writable, or choose another output folder in the list.</source>
        <translation>Rendez le journal accessible en écriture, ou choisissez un autre dossier de sortie dans la liste.</translation>
    </message>
    <message>
        <source>the log %1 is the input itself, which is never written to</source>
        <translation>le journal %1 est le fichier d&apos;entrée lui-même, qui n&apos;est jamais modifié</translation>
    </message>
    <message>
        <source>A run&apos;s log is named after its input, up to the first dot, with &quot;.log&quot;. Choose another output folder in the list, or rename the input.</source>
        <translation>Le journal d&apos;un tri porte le nom du fichier d&apos;entrée jusqu&apos;au premier point, suivi de «&#xa0;.log&#xa0;». Choisissez un autre dossier de sortie dans la liste, ou renommez le fichier d&apos;entrée.</translation>
    </message>
    <message>
        <source>the disk is full: the log %1 cannot be created</source>
        <translation>le disque est plein&#xa0;: le journal %1 ne peut pas être créé</translation>
    </message>
    <message>
        <source>Make room on that disk, or choose another output folder in the list.</source>
        <translation>Libérez de la place sur ce disque, ou choisissez un autre dossier de sortie dans la liste.</translation>
    </message>
    <message>
        <source>the log %1 cannot be opened</source>
        <translation>le journal %1 ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>the input %1 has more than %2 lines</source>
        <translation>le fichier d&apos;entrée %1 compte plus de %2 lignes</translation>
    </message>
    <message>
        <source>the input %1 holds more than %2 investment transactions</source>
        <translation>le fichier d&apos;entrée %1 contient plus de %2 opérations de placement</translation>
    </message>
    <message>
        <source>the input %1 holds more than %2 securities</source>
        <translation>le fichier d&apos;entrée %1 contient plus de %2 titres</translation>
    </message>
    <message>
        <source>a security in the input %1 is named in more than %2 transactions</source>
        <translation>un titre du fichier d&apos;entrée %1 figure dans plus de %2 opérations</translation>
    </message>
    <message>
        <source>line %1 of the input %2 is longer than %3 bytes</source>
        <translation>la ligne %1 du fichier d&apos;entrée %2 dépasse %3 octets</translation>
    </message>
    <message>
        <source>The window sorts files of up to %1 lines.</source>
        <translation>La fenêtre trie les fichiers d&apos;au plus %1 lignes.</translation>
    </message>
    <message>
        <source>The window sorts files of up to %1 investment transactions.</source>
        <translation>La fenêtre trie les fichiers d&apos;au plus %1 opérations de placement.</translation>
    </message>
    <message>
        <source>The window sorts files of up to %1 securities.</source>
        <translation>La fenêtre trie les fichiers d&apos;au plus %1 titres.</translation>
    </message>
    <message>
        <source>The window sorts files of up to %1 transactions of one security.</source>
        <translation>La fenêtre trie les fichiers d&apos;au plus %1 opérations par titre.</translation>
    </message>
    <message>
        <source>To sort a larger export, run in a terminal:</source>
        <translation>Pour trier un export plus grand, lancez dans un terminal&#xa0;:</translation>
    </message>
    <message>
        <source>; no security file was written</source>
        <translation>&#xa0;; aucun fichier par titre n&apos;a été écrit</translation>
    </message>
    <message>
        <source>A QIF file&apos;s lines are a few dozen characters long: this file is not a QIF export. Choose another with Input file.</source>
        <translation>Les lignes d&apos;un fichier QIF font quelques dizaines de caractères&#xa0;: ce fichier n&apos;est pas un export QIF. Choisissez-en un autre avec le bouton Fichier.</translation>
    </message>
    <message>
        <source>line %1 of the input %2 holds an investment field before the first D (date) line</source>
        <translation>la ligne %1 du fichier d&apos;entrée %2 contient un champ de placement avant la première ligne D (date)</translation>
    </message>
    <message>
        <source>In an investment section every transaction begins with its D line. Correct the file, or export it again, then press Run.</source>
        <translation>Dans une section de placement, chaque opération commence par sa ligne D. Corrigez le fichier ou exportez-le de nouveau, puis cliquez sur le bouton Trier.</translation>
    </message>
    <message>
        <source>memory ran out while reading line %1 of the input %2</source>
        <translation>la mémoire a manqué pendant la lecture de la ligne %1 du fichier d&apos;entrée %2</translation>
    </message>
    <message>
        <source>reading the input %1 failed at line %2</source>
        <translation>la lecture du fichier d&apos;entrée %1 a échoué à la ligne %2</translation>
    </message>
    <message>
        <source>Check the disk or device the file is on, then press Run again.</source>
        <translation>Vérifiez le disque ou le périphérique où se trouve le fichier, puis cliquez de nouveau sur le bouton Trier.</translation>
    </message>
    <message>
        <source>the name of the security file %1 is longer than the file system allows</source>
        <translation>le nom du fichier par titre %1 est plus long que le système de fichiers ne le permet</translation>
    </message>
    <message>
        <source>A security&apos;s file is named after the letters and digits of its name. Give the security a shorter name in your finance program, or in the Y lines of the export.</source>
        <translation>Le fichier d&apos;un titre est nommé d&apos;après les lettres et les chiffres de son nom. Donnez au titre un nom plus court dans votre logiciel de finances, ou dans les lignes Y de l&apos;export.</translation>
    </message>
    <message>
        <source>the security file %1 cannot be reached</source>
        <translation>le fichier par titre %1 est inaccessible</translation>
    </message>
    <message>
        <source>a folder stands where the security file %1 would go</source>
        <translation>un dossier occupe la place du fichier par titre %1</translation>
    </message>
    <message>
        <source>the security file %1 is not writable</source>
        <translation>le fichier par titre %1 n&apos;est pas accessible en écriture</translation>
    </message>
    <message>
        <source>Make the file writable, or choose another output folder in the list.</source>
        <translation>Rendez le fichier accessible en écriture, ou choisissez un autre dossier de sortie dans la liste.</translation>
    </message>
    <message>
        <source>the security file %1 is the input itself, which is never written to</source>
        <translation>le fichier par titre %1 est le fichier d&apos;entrée lui-même, qui n&apos;est jamais modifié</translation>
    </message>
    <message>
        <source>Move the input out of the output folder, or choose another output folder in the list.</source>
        <translation>Sortez le fichier d&apos;entrée du dossier de sortie, ou choisissez un autre dossier de sortie dans la liste.</translation>
    </message>
    <message>
        <source>the security file %1 is the run&apos;s own log, which it never overwrites</source>
        <translation>le fichier par titre %1 est le journal du tri lui-même, que celui-ci n&apos;écrase jamais</translation>
    </message>
    <message>
        <source>the disk is full: the security file %1 was not written and keeps what it held before</source>
        <translation>le disque est plein&#xa0;: le fichier par titre %1 n&apos;a pas été écrit et garde son contenu d&apos;avant</translation>
    </message>
    <message>
        <source>memory ran out while writing the security file %1, which keeps what it held before</source>
        <translation>la mémoire a manqué pendant l&apos;écriture du fichier par titre %1, qui garde son contenu d&apos;avant</translation>
    </message>
    <message>
        <source>the security file %1 could not be written</source>
        <translation>le fichier par titre %1 n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>Check the disk the output folder is on.</source>
        <translation>Vérifiez le disque où se trouve le dossier de sortie.</translation>
    </message>
    <message>
        <source>The log lists each security whose file was written. </source>
        <translation>Le journal liste chaque titre dont le fichier a été écrit. </translation>
    </message>
    <message>
        <source>the disk is full: the output stage into %1 stopped before its end</source>
        <translation>le disque est plein&#xa0;: l&apos;écriture dans %1 s&apos;est arrêtée avant la fin</translation>
    </message>
    <message>
        <source>memory ran out: the output stage into %1 stopped before its end</source>
        <translation>la mémoire a manqué&#xa0;: l&apos;écriture dans %1 s&apos;est arrêtée avant la fin</translation>
    </message>
    <message>
        <source>the output stage into %1 stopped before its end, so some securities may have no file</source>
        <translation>l&apos;écriture dans %1 s&apos;est arrêtée avant la fin, certains titres n&apos;ont donc peut-être pas de fichier</translation>
    </message>
    <message>
        <source>memory ran out before the run opened its files</source>
        <translation>la mémoire a manqué avant que le tri ouvre ses fichiers</translation>
    </message>
    <message>
        <source>the run stopped before it opened its files</source>
        <translation>le tri s&apos;est arrêté avant d&apos;ouvrir ses fichiers</translation>
    </message>
    <message>
        <source>Nothing was written. Press Run again.</source>
        <translation>Rien n&apos;a été écrit. Cliquez de nouveau sur le bouton Trier.</translation>
    </message>
    <message>
        <source>memory ran out during the run, whose log %1 ends without its closing block</source>
        <translation>la mémoire a manqué pendant le tri, dont le journal %1 se termine sans son bloc final</translation>
    </message>
    <message>
        <source>the log %1 could not be written: the disk is full</source>
        <translation>le journal %1 n&apos;a pas pu être écrit&#xa0;: le disque est plein</translation>
    </message>
    <message>
        <source>the log %1 could not be written</source>
        <translation>le journal %1 n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>the input %1 holds no investment transaction (no &quot;!Type:Invst&quot; section with a D line), so no security file was written</source>
        <translation>le fichier d&apos;entrée %1 ne contient aucune opération de placement (aucune section «&#xa0;!Type:Invst&#xa0;» avec une ligne D), aucun fichier par titre n&apos;a donc été écrit</translation>
    </message>
    <message>
        <source>; line %1 holds &quot;%2&quot;, which is not &quot;!Type:Invst&quot; to the letter and so begins no investment section</source>
        <translation>&#xa0;; la ligne %1 contient «&#xa0;%2&#xa0;», qui n&apos;est pas exactement «&#xa0;!Type:Invst&#xa0;» et ne commence donc aucune section de placement</translation>
    </message>
    <message>
        <source>an empty INPUT names no input file</source>
        <translation>un INPUT vide ne désigne aucun fichier d&apos;entrée</translation>
    </message>
    <message>
        <source>The program sorts the transactions of investment accounts: the sections of a QIF export that begin with the line &quot;!Type:Invst&quot;.</source>
        <translation>Le programme trie les opérations des comptes de placement&#xa0;: les sections d&apos;un export QIF qui commencent par la ligne «&#xa0;!Type:Invst&#xa0;».</translation>
    </message>
    <message>
        <source>If line %1 was meant to begin one, change it to &quot;!Type:Invst&quot; exactly, then press Run again.</source>
        <translation>Si la ligne %1 devait en commencer une, remplacez-la exactement par «&#xa0;!Type:Invst&#xa0;», puis cliquez de nouveau sur le bouton Trier.</translation>
    </message>
    <message>
        <source>Export your investment accounts as QIF from your finance program, then choose that file with Input file.</source>
        <translation>Exportez vos comptes de placement en QIF depuis votre logiciel de finances, puis choisissez ce fichier avec le bouton Fichier.</translation>
    </message>
    <message>
        <source>warning: </source>
        <translation>avertissement&#xa0;: </translation>
    </message>
    <message>
        <source>It was named on the command line, and is not taken as the input. </source>
        <translation>Il a été nommé sur la ligne de commande et n&apos;est pas pris comme entrée. </translation>
    </message>
    <message>
        <source>the output folder %1 is not writable, so the security file %2 cannot be written</source>
        <translation>le dossier de sortie %1 n&apos;est pas accessible en écriture, le fichier par titre %2 ne peut donc pas être écrit</translation>
    </message>
    <message>
        <source>Name the QIF file to sort as INPUT.</source>
        <translation>Indiquez le fichier QIF à trier comme INPUT.</translation>
    </message>
    <message>
        <source>It may have been moved, renamed or deleted. </source>
        <translation>Il a peut-être été déplacé, renommé ou supprimé. </translation>
    </message>
    <message>
        <source>Ask for permission to read it, or name a copy you can read.</source>
        <translation>Demandez la permission de le lire, ou indiquez une copie que vous pouvez lire.</translation>
    </message>
    <message>
        <source>Name another output folder with --output-dir.</source>
        <translation>Indiquez un autre dossier de sortie avec --output-dir.</translation>
    </message>
    <message>
        <source>Name a folder you can write to with --output-dir.</source>
        <translation>Indiquez avec --output-dir un dossier où vous pouvez écrire.</translation>
    </message>
    <message>
        <source>Rename or move that folder, or name another output folder with --output-dir.</source>
        <translation>Renommez ou déplacez ce dossier, ou indiquez un autre dossier de sortie avec --output-dir.</translation>
    </message>
    <message>
        <source>Make the log writable, or name another output folder with --output-dir.</source>
        <translation>Rendez le journal accessible en écriture, ou indiquez un autre dossier de sortie avec --output-dir.</translation>
    </message>
    <message>
        <source>Make the file writable, or name another output folder with --output-dir.</source>
        <translation>Rendez le fichier accessible en écriture, ou indiquez un autre dossier de sortie avec --output-dir.</translation>
    </message>
    <message>
        <source>A run&apos;s log is named after its input, up to the first dot, with &quot;.log&quot;. Name another output folder with --output-dir, or rename the input.</source>
        <translation>Le journal d&apos;un tri porte le nom du fichier d&apos;entrée jusqu&apos;au premier point, suivi de «&#xa0;.log&#xa0;». Indiquez un autre dossier de sortie avec --output-dir, ou renommez le fichier d&apos;entrée.</translation>
    </message>
    <message>
        <source>Move the input out of the output folder, or name another output folder with --output-dir.</source>
        <translation>Sortez le fichier d&apos;entrée du dossier de sortie, ou indiquez un autre dossier de sortie avec --output-dir.</translation>
    </message>
    <message>
        <source>Make room on that disk, or name another output folder with --output-dir.</source>
        <translation>Libérez de la place sur ce disque, ou indiquez un autre dossier de sortie avec --output-dir.</translation>
    </message>
    <message>
        <source>Close other programs to free memory, then run again.</source>
        <translation>Fermez d&apos;autres programmes pour libérer de la mémoire, puis relancez le tri.</translation>
    </message>
    <message>
        <source>Check the disk or device the file is on, then run again.</source>
        <translation>Vérifiez le disque ou le périphérique où se trouve le fichier, puis relancez le tri.</translation>
    </message>
    <message>
        <source>In an investment section every transaction begins with its D line. Correct the file, or export it again, then run again.</source>
        <translation>Dans une section de placement, chaque opération commence par sa ligne D. Corrigez le fichier ou exportez-le de nouveau, puis relancez le tri.</translation>
    </message>
    <message>
        <source>A QIF file&apos;s lines are a few dozen characters long: this file is not a QIF export. Name the export itself as INPUT.</source>
        <translation>Les lignes d&apos;un fichier QIF font quelques dizaines de caractères&#xa0;: ce fichier n&apos;est pas un export QIF. Indiquez l&apos;export lui-même comme INPUT.</translation>
    </message>
    <message>
        <source>To sort it past the window&apos;s limits, run:</source>
        <translation>Pour le trier au-delà des limites de la fenêtre, lancez&#xa0;:</translation>
    </message>
    <message>
        <source>Nothing was written. Run again.</source>
        <translation>Rien n&apos;a été écrit. Relancez le tri.</translation>
    </message>
    <message>
        <source>another run is writing into the output folder %1</source>
        <translation>un autre tri écrit dans le dossier de sortie %1</translation>
    </message>
    <message>
        <source>another run, %1 (process %2), is writing into the output folder %3</source>
        <translation>un autre tri, %1 (processus %2), écrit dans le dossier de sortie %3</translation>
    </message>
    <message>
        <source>Nothing was written. Press Run again once that run has ended, or choose another output folder in the list.</source>
        <translation>Rien n&apos;a été écrit. Cliquez de nouveau sur le bouton Trier une fois ce tri terminé, ou choisissez un autre dossier de sortie dans la liste.</translation>
    </message>
    <message>
        <source>Nothing was written. Run again once that run has ended, or name another output folder with --output-dir.</source>
        <translation>Rien n&apos;a été écrit. Relancez le tri une fois l&apos;autre terminé, ou indiquez un autre dossier de sortie avec --output-dir.</translation>
    </message>
    <message>
        <source>the input %1 is not a text file: choose the QIF export itself</source>
        <translation>le fichier d&apos;entrée %1 n&apos;est pas un fichier texte&#xa0;: choisissez l&apos;export QIF lui-même</translation>
    </message>
    <message numerus="yes">
        <source>The same cause kept %n more security files from being written.</source>
        <translation>
            <numerusform>La même cause a empêché l&apos;écriture d&apos;un autre fichier par titre.</numerusform>
            <numerusform>La même cause a empêché l&apos;écriture de %n autres fichiers par titre.</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1 of the input %2 holds an investment field after the end (^) of a transaction and before the next D (date) line: a transaction there has no date line, and the export may be damaged</source>
        <translation>la ligne %1 du fichier d&apos;entrée %2 contient un champ de placement après la fin (^) d&apos;une opération et avant la ligne D (date) suivante&#xa0;: une opération à cet endroit n&apos;a pas de ligne de date, et l&apos;export est peut-être endommagé</translation>
    </message>
    <message>
        <source>the security file %1 could not be written, nor cut back to the %2 bytes it held before, so it may end in part of a record</source>
        <translation>le fichier par titre %1 n&apos;a pas pu être écrit, ni ramené aux %2 octets qu&apos;il contenait avant&#xa0;; il se termine donc peut-être au milieu d&apos;une opération</translation>
    </message>
    <message>
        <source>the output stage into %1 stopped before its end, and a file could not be cut back to the %2 bytes it held before, so it may end in part of a line</source>
        <translation>l&apos;écriture dans %1 s&apos;est arrêtée avant la fin, et un fichier n&apos;a pas pu être ramené aux %2 octets qu&apos;il contenait avant&#xa0;; il se termine donc peut-être au milieu d&apos;une ligne</translation>
    </message>
    <message>
        <source>the log %1 could not be written, nor cut back to the %2 bytes it held before, so it may end in part of a line</source>
        <translation>le journal %1 n&apos;a pas pu être écrit, ni ramené aux %2 octets qu&apos;il contenait avant&#xa0;; il se termine donc peut-être au milieu d&apos;une ligne</translation>
    </message>
    <message>
        <source>The log could not be written, so it may not list every security file that was written.</source>
        <translation>Le journal n&apos;a pas pu être écrit&#xa0;; il ne liste donc peut-être pas chaque fichier par titre écrit.</translation>
    </message>
    <message>
        <source>the input %1 may have been cut short: its last transaction has no &quot;^&quot; line to end it, and the file ends at line %2, &quot;%3&quot;</source>
        <translation>le fichier d&apos;entrée %1 est peut-être tronqué&#xa0;: sa dernière opération n&apos;a pas de ligne &quot;^&quot; qui la termine, et le fichier finit à la ligne %2, &quot;%3&quot;</translation>
    </message>
    <message>
        <source>An export ends each transaction with a &quot;^&quot; line. Its transactions were sorted, the last one as it stands; if the file was cut short, export it again and sort the new file.</source>
        <translation>Un export termine chaque opération par une ligne &quot;^&quot;. Les opérations ont été triées, la dernière telle quelle&#xa0;; si le fichier a été tronqué, exportez-le de nouveau et triez le nouveau fichier.</translation>
    </message>
</context>
<context>
    <name>RunWords</name>
    <message>
        <source>Every transaction of this security was already in %1, which was left as it was.</source>
        <translation>Chaque opération de ce titre figurait déjà dans %1, qui est resté tel quel.</translation>
    </message>
    <message numerus="yes">
        <source>%n transactions already in %1 were left out.</source>
        <translation>
            <numerusform>Une opération déjà présente dans %1 a été omise.</numerusform>
            <numerusform>%n opérations déjà présentes dans %1 ont été omises.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not written: %1.</source>
        <translation>Fichier non écrit&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Not written: the output stage ended before this security.</source>
        <translation>Fichier non écrit&#xa0;: l&apos;écriture des fichiers s&apos;est arrêtée avant ce titre.</translation>
    </message>
    <message>
        <source>%1 begins with a dot, so file managers hide it unless told to show hidden files.</source>
        <translation>%1 commence par un point&#xa0;: les gestionnaires de fichiers le cachent, sauf si l&apos;on affiche les fichiers cachés.</translation>
    </message>
    <message>
        <source>(no input)</source>
        <translation>(aucun fichier d&apos;entrée)</translation>
    </message>
    <message>
        <source>%1: files not opened</source>
        <translation>%1&#xa0;: fichiers non ouverts</translation>
    </message>
    <message>
        <source>%1: stopped after line %2</source>
        <translation>%1&#xa0;: arrêté après la ligne %2</translation>
    </message>
    <message>
        <source>%1: ended with an error; no security file was written</source>
        <translation>%1&#xa0;: terminé par une erreur&#xa0;; aucun fichier par titre n&apos;a été écrit</translation>
    </message>
    <message>
        <source>nothing to sort in %1</source>
        <translation>rien à trier dans %1</translation>
    </message>
    <message>
        <source>%1: a dry run; nothing was written</source>
        <translation>%1&#xa0;: essai à blanc&#xa0;; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>%1: ended before writing, as asked; no security file was written</source>
        <translation>%1&#xa0;: arrêté avant l&apos;écriture, comme demandé&#xa0;; aucun fichier par titre n&apos;a été écrit</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n security files written into %2</source>
        <translation>
            <numerusform>%1&#xa0;: %n fichier par titre écrit dans %2</numerusform>
            <numerusform>%1&#xa0;: %n fichiers par titre écrits dans %2</numerusform>
        </translation>
    </message>
    <message>
        <source>security %1</source>
        <translation>titre %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of %n security files written into %3; %4 not written: %5</source>
        <translation>
            <numerusform>%1&#xa0;: fichier par titre écrit dans %3&#xa0;: %2 sur %n&#xa0;; non écrit (%4)&#xa0;: %5</numerusform>
            <numerusform>%1&#xa0;: fichiers par titre écrits dans %3&#xa0;: %2 sur %n&#xa0;; non écrits (%4)&#xa0;: %5</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; files that already held every transaction and did not change: %n</source>
        <translation>
            <numerusform>&#xa0;; fichiers qui contenaient déjà chaque opération et n&apos;ont pas changé&#xa0;: %n</numerusform>
            <numerusform>&#xa0;; fichiers qui contenaient déjà chaque opération et n&apos;ont pas changé&#xa0;: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n transactions already there left out</source>
        <translation>
            <numerusform>&#xa0;; %n opération déjà présente omise</numerusform>
            <numerusform>&#xa0;; %n opérations déjà présentes omises</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>investment transactions that name no security and so are in no security file (no Y line: cash moved in or out, interest, fees): %n</source>
        <translation>
            <numerusform>opérations de placement qui ne nomment aucun titre et ne figurent donc dans aucun fichier par titre (pas de ligne Y&#xa0;: entrées et sorties d&apos;espèces, intérêts, frais)&#xa0;: %n</numerusform>
            <numerusform>opérations de placement qui ne nomment aucun titre et ne figurent donc dans aucun fichier par titre (pas de ligne Y&#xa0;: entrées et sorties d&apos;espèces, intérêts, frais)&#xa0;: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 of %3</source>
        <translation>%1&#xa0;: %2 sur %3</translation>
    </message>
    <message numerus="yes">
        <source>Some of this run&apos;s transactions are already in the security files it appends to: %n transactions in %1 (%2).</source>
        <translation>
            <numerusform>Certaines opérations de ce tri figurent déjà dans les fichiers par titre auxquels il ajoute&#xa0;: %n opération dans %1 (%2).</numerusform>
            <numerusform>Certaines opérations de ce tri figurent déjà dans les fichiers par titre auxquels il ajoute&#xa0;: %n opérations dans %1 (%2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n fichier</numerusform>
            <numerusform>%n fichiers</numerusform>
        </translation>
    </message>
    <message>
        <source>They were most likely appended by an earlier run of this export, or of one that overlaps it. Leave them out to keep each transaction once. Append them all only when they are new transactions that look alike: the same purchase made in two accounts, say.</source>
        <translation>Elles ont sans doute été ajoutées par un tri précédent de cet export, ou d&apos;un export qui le recoupe. Omettez-les pour garder chaque opération une seule fois. Ajoutez-les toutes seulement s&apos;il s&apos;agit de nouvelles opérations qui se ressemblent&#xa0;: le même achat fait dans deux comptes, par exemple.</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>et %1 autres</translation>
    </message>
    <message>
        <source>warning: </source>
        <translation>avertissement&#xa0;: </translation>
    </message>
    <message numerus="yes">
        <source>%n transactions are already in the security files they are appended to (%1), and are appended again; --skip-duplicates leaves them out</source>
        <translation>
            <numerusform>%n opération figure déjà dans les fichiers par titre auxquels elle est ajoutée (%1), et est ajoutée de nouveau&#xa0;; --skip-duplicates l&apos;omet</numerusform>
            <numerusform>%n opérations figurent déjà dans les fichiers par titre auxquels elles sont ajoutées (%1), et sont ajoutées de nouveau&#xa0;; --skip-duplicates les omet</numerusform>
        </translation>
    </message>
    <message>
        <source>waiting for another run to finish writing into %1</source>
        <translation>attend qu&apos;un autre tri ait fini d&apos;écrire dans %1</translation>
    </message>
    <message>
        <source>waiting for another run, %1 (process %2), to finish writing into %3</source>
        <translation>attend qu&apos;un autre tri, %1 (processus %2), ait fini d&apos;écrire dans %3</translation>
    </message>
</context>
<context>
    <name>TakeBackWords</name>
    <message numerus="yes">
        <source>%n security files in %1 hold transactions that this export does not have, %2 in all; %3 holds %4 of them.</source>
        <translation>
            <numerusform>%n fichier par titre dans %1 contient des opérations que cet export n&apos;a pas, %2 en tout&#xa0;; %3 en contient %4.</numerusform>
            <numerusform>%n fichiers par titre dans %1 contiennent des opérations que cet export n&apos;a pas, %2 en tout&#xa0;; %3 en contient %4.</numerusform>
        </translation>
    </message>
    <message>
        <source>Writing anew replaces these files, and those transactions are gone from them. Append instead to keep them and add this export&apos;s. Replace them only when this export is meant to hold their whole history. Either way, Undo Last Run takes the run back afterwards.</source>
        <translation>Écrire à neuf remplace ces fichiers, et ces opérations en disparaissent. Ajoutez plutôt pour les garder et y ajouter celles de cet export. Ne les remplacez que si cet export doit contenir tout leur historique. Dans tous les cas, Annuler le tri défait ensuite le tri.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>warning: </source>
        <translation>avertissement : </translation>
    </message>
    <message numerus="yes">
        <source>%n security files in %1 hold transactions that this export does not have (%2), and are replaced; &apos;kxcorvane-cli --undo --output-dir %1&apos; takes this run back</source>
        <translation>
            <numerusform>%n fichier par titre dans %1 contient des opérations que cet export n&apos;a pas (%2), et est remplacé&#xa0;; &apos;kxcorvane-cli --undo --output-dir %1&apos; annule ce tri</numerusform>
            <numerusform>%n fichiers par titre dans %1 contiennent des opérations que cet export n&apos;a pas (%2), et sont remplacés&#xa0;; &apos;kxcorvane-cli --undo --output-dir %1&apos; annule ce tri</numerusform>
        </translation>
    </message>
    <message>
        <source>Take back the run of %1 at %2 over %3?</source>
        <translation>Annuler le tri du %1 à %2 sur %3&#xa0;?</translation>
    </message>
    <message>
        <source>%1 goes back to how it was before it.</source>
        <translation>%1 redevient tel qu&apos;il était avant lui.</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more files go back to how they were before it.</source>
        <translation>
            <numerusform>%1 et %n autre fichier redeviennent tels qu&apos;ils étaient avant lui.</numerusform>
            <numerusform>%1 et %n autres fichiers redeviennent tels qu&apos;ils étaient avant lui.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files it created are removed.</source>
        <translation>
            <numerusform>%n fichier qu&apos;il a créé est supprimé.</numerusform>
            <numerusform>%n fichiers qu&apos;il a créés sont supprimés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files changed since the run are left alone.</source>
        <translation>
            <numerusform>%n fichier modifié depuis le tri reste tel quel.</numerusform>
            <numerusform>%n fichiers modifiés depuis le tri restent tels quels.</numerusform>
        </translation>
    </message>
    <message>
        <source>The log keeps the run&apos;s lines and gets one more saying it was taken back. A run taken back cannot be taken back again.</source>
        <translation>Le journal garde les lignes du tri et en reçoit une de plus qui dit qu&apos;il a été annulé. Un tri annulé ne peut pas l&apos;être une seconde fois.</translation>
    </message>
    <message>
        <source>There is no run to take back in %1.</source>
        <translation>Il n&apos;y a aucun tri à annuler dans %1.</translation>
    </message>
    <message>
        <source>Another run is writing into %1. Take the last run back when it has finished.</source>
        <translation>Un autre tri écrit dans %1. Annulez le dernier tri quand il sera terminé.</translation>
    </message>
    <message>
        <source>What takes the last run into %1 back could not be read: %2.</source>
        <translation>Ce qui annule le dernier tri dans %1 n&apos;a pas pu être lu&#xa0;: %2.</translation>
    </message>
    <message numerus="yes">
        <source>The run of %1 at %2 was taken back: %n files are as before it.</source>
        <translation>
            <numerusform>Le tri du %1 à %2 a été annulé&#xa0;: %n fichier est comme avant lui.</numerusform>
            <numerusform>Le tri du %1 à %2 a été annulé&#xa0;: %n fichiers sont comme avant lui.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were left alone: %1.</source>
        <translation>
            <numerusform>%n fichier est resté tel quel&#xa0;: %1.</numerusform>
            <numerusform>%n fichiers sont restés tels quels&#xa0;: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The log could not be told: %1.</source>
        <translation>Le journal n&apos;a pas pu le noter&#xa0;: %1.</translation>
    </message>
    <message>
        <source>No run into the folder in the output box can be taken back.</source>
        <translation>Aucun tri dans le dossier de la zone de sortie ne peut être annulé.</translation>
    </message>
    <message>
        <source>Taken back: as before the run.</source>
        <translation>Annulé&#xa0;: comme avant le tri.</translation>
    </message>
    <message>
        <source>Taken back: removed, as the run had created it.</source>
        <translation>Annulé&#xa0;: supprimé, car le tri l&apos;avait créé.</translation>
    </message>
    <message>
        <source>As before the run.</source>
        <translation>Comme avant le tri.</translation>
    </message>
    <message>
        <source>Left alone: changed since the run.</source>
        <translation>Laissé tel quel&#xa0;: modifié depuis le tri.</translation>
    </message>
    <message>
        <source>Not taken back: %1.</source>
        <translation>Non annulé&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1: changed since the run, left alone</source>
        <translation>%1&#xa0;: modifié depuis le tri, laissé tel quel</translation>
    </message>
    <message>
        <source>%1: not taken back: %2</source>
        <translation>%1&#xa0;: non annulé&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: nothing to take back</source>
        <translation>%1&#xa0;: rien à annuler</translation>
    </message>
    <message>
        <source>%1: another run is writing into it; nothing was taken back</source>
        <translation>%1&#xa0;: un autre tri y écrit&#xa0;; rien n&apos;a été annulé</translation>
    </message>
    <message>
        <source>%1: what takes the last run back cannot be read: %2</source>
        <translation>%1&#xa0;: ce qui annule le dernier tri ne peut pas être lu&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: the run of %2 at %3 taken back, %n files as before it</source>
        <translation>
            <numerusform>%1&#xa0;: le tri du %2 à %3 annulé, %n fichier comme avant lui</numerusform>
            <numerusform>%1&#xa0;: le tri du %2 à %3 annulé, %n fichiers comme avant lui</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n left alone</source>
        <translation>
            <numerusform>&#xa0;; %n laissé tel quel</numerusform>
            <numerusform>&#xa0;; %n laissés tels quels</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: written anew, %n transactions</source>
        <translation>
            <numerusform>%1&#xa0;: écrit à neuf, %n opération</numerusform>
            <numerusform>%1&#xa0;: écrit à neuf, %n opérations</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: replaced, holding nothing this export does not have</source>
        <translation>%1&#xa0;: remplacé&#xa0;; il ne contient rien que cet export n&apos;ait pas</translation>
    </message>
    <message numerus="yes">
        <source>%1: replaced, holding %n transactions this export does not have</source>
        <translation>
            <numerusform>%1&#xa0;: remplacé&#xa0;; il contient %n opération que cet export n&apos;a pas</numerusform>
            <numerusform>%1&#xa0;: remplacé&#xa0;; il contient %n opérations que cet export n&apos;a pas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: appended, %n transactions</source>
        <translation>
            <numerusform>%1&#xa0;: ajouté, %n opération</numerusform>
            <numerusform>%1&#xa0;: ajouté, %n opérations</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n left out as already there</source>
        <translation>
            <numerusform>, %n omise car déjà présente</numerusform>
            <numerusform>, %n omises car déjà présentes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>corvane::ui::WholeQuotesLabel</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Tout &amp;sélectionner</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>KXCorvane reads any QIF file that is selected for input. KXCorvane records all transactions from the !Type:Invst sections for all accounts within the QIF file. KXCorvane then writes one QIF for each security. Each of these output QIF files contain all of the transactions found for the one particular security, and are named using that securities name. KXCorvane can append transactions from multiple input QIF files into the same set of output files.</source>
        <translation>KXCorvane lit le fichier QIF choisi en entrée. Il relève toutes les opérations des sections&#xa0;!Type:Invst de tous les comptes du fichier, puis écrit un fichier QIF par titre. Chacun de ces fichiers contient toutes les opérations trouvées pour ce titre et porte son nom. KXCorvane peut ajouter les opérations de plusieurs fichiers QIF d&apos;entrée au même ensemble de fichiers de sortie.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Infos &amp;système...</translation>
    </message>
    <message>
        <source>Closes the About box.</source>
        <translation>Ferme la boîte «&#xa0;À propos&#xa0;».</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Icône du programme</translation>
    </message>
    <message>
        <source>Starts the desktop&apos;s system information program.</source>
        <translation>Lance le programme d&apos;informations système du bureau.</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 the KXCorvane developers</source>
        <translation>Copyright (C) 2026 les développeurs de KXCorvane</translation>
    </message>
    <message>
        <source>Mail to %1</source>
        <translation>Écrire à %1</translation>
    </message>
    <message>
        <source>Operational Description:</source>
        <translation>Description&#xa0;:</translation>
    </message>
</context>
<context>
    <name>frmCorvane</name>
    <message>
        <source>Lines read</source>
        <translation>Lignes lues</translation>
    </message>
    <message>
        <source>Transactions read</source>
        <translation>Opérations lues</translation>
    </message>
    <message>
        <source>Securities found</source>
        <translation>Titres trouvés</translation>
    </message>
    <message>
        <source>QIF files written</source>
        <translation>Fichiers QIF écrits</translation>
    </message>
    <message>
        <source>&amp;Input file</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Trier</translation>
    </message>
    <message>
        <source>Securities.</source>
        <translation>Titres</translation>
    </message>
    <message>
        <source>Output Path selection.</source>
        <translation>Dossier de sortie</translation>
    </message>
    <message>
        <source>Output path -&gt;</source>
        <translation>Sortie -&gt;</translation>
    </message>
    <message>
        <source>Output Filename</source>
        <translation>Fichier de sortie</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>&amp;Append to existing QIF files</source>
        <translation>A&amp;jouter aux QIF existants</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>View Log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Sorts the investment transactions of a QIF file by security.</source>
        <translation>Trie les opérations de placement d&apos;un fichier QIF par titre.</translation>
    </message>
    <message>
        <source>Opens a dialog to choose the QIF file to sort.</source>
        <translation>Ouvre une boîte de dialogue pour choisir le fichier QIF à trier.</translation>
    </message>
    <message>
        <source>Input file</source>
        <translation>Fichier d&apos;entrée</translation>
    </message>
    <message>
        <source>The QIF file to sort.</source>
        <translation>Le fichier QIF à trier.</translation>
    </message>
    <message>
        <source>Starts a run that sorts the input file into one QIF file per security; while the run reads its input, the same button stops it.</source>
        <translation>Lance un tri du fichier d&apos;entrée en un fichier QIF par titre&#xa0;; tant que le tri lit l&apos;entrée, le même bouton l&apos;arrête.</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>The folder the security files and the log are written to. One click on a folder opens it; Enter opens the highlighted one.</source>
        <translation>Le dossier où sont écrits les fichiers par titre et le journal. Un clic sur un dossier l&apos;ouvre&#xa0;; Entrée ouvre le dossier en surbrillance.</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>The volume whose folders the folder list shows.</source>
        <translation>Le volume dont la liste des dossiers montre les dossiers.</translation>
    </message>
    <message>
        <source>Output path</source>
        <translation>Chemin de sortie</translation>
    </message>
    <message>
        <source>The folder the folder list has open.</source>
        <translation>Le dossier ouvert dans la liste des dossiers.</translation>
    </message>
    <message>
        <source>Securities</source>
        <translation>Titres</translation>
    </message>
    <message>
        <source>Each security of the last run with its output file name.</source>
        <translation>Chaque titre du dernier tri avec le nom de son fichier de sortie.</translation>
    </message>
    <message>
        <source>Adds to the security files already in the output folder instead of writing them anew.</source>
        <translation>Complète les fichiers par titre déjà présents dans le dossier de sortie au lieu de les réécrire.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s name, version and description.</source>
        <translation>Affiche le nom, la version et la description du programme.</translation>
    </message>
    <message>
        <source>Opens the last run&apos;s processing log in the text editor.</source>
        <translation>Ouvre le journal du dernier tri dans l&apos;éditeur de texte.</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <translation>Texte (*.txt)</translation>
    </message>
    <message>
        <source>All (*.*)</source>
        <translation>Tous (*.*)</translation>
    </message>
    <message>
        <source>Select QIF input file to be sorted</source>
        <translation>Choisir le fichier QIF à trier</translation>
    </message>
    <message>
        <source>Volumes</source>
        <translation>Volumes</translation>
    </message>
    <message>
        <source>Lines:</source>
        <translation>Lignes&#xa0;:</translation>
    </message>
    <message>
        <source>Trans:</source>
        <translation>Opér.&#xa0;:</translation>
    </message>
    <message>
        <source>Sec:</source>
        <translation>Titres&#xa0;:</translation>
    </message>
    <message>
        <source>QIF files:</source>
        <translation>Fichiers QIF&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Leave them out</source>
        <translation>&amp;Les omettre</translation>
    </message>
    <message>
        <source>&amp;Append them all</source>
        <translation>Tout &amp;ajouter</translation>
    </message>
    <message>
        <source>&amp;End the run</source>
        <translation>Arrêter le &amp;tri</translation>
    </message>
    <message>
        <source>Ends the program at once, even during a run.</source>
        <translation>Quitte le programme aussitôt, même pendant un tri.</translation>
    </message>
    <message>
        <source>&amp;Undo Last Run</source>
        <translation>A&amp;nnuler le tri</translation>
    </message>
    <message>
        <source>Takes back the last run into the output folder: each security file it wrote goes back to how it was before.</source>
        <translation>Annule le dernier tri dans le dossier de sortie&#xa0;: chaque fichier par titre qu&apos;il a écrit redevient tel qu&apos;il était avant.</translation>
    </message>
    <message>
        <source>The folder %1 no longer exists: it was renamed, moved or removed. Choose the output folder in the list.</source>
        <translation>Le dossier %1 n&apos;existe plus&#xa0;: il a été renommé, déplacé ou supprimé. Choisissez le dossier de sortie dans la liste.</translation>
    </message>
    <message>
        <source>&amp;Take it back</source>
        <translation>&amp;Annuler le tri</translation>
    </message>
    <message>
        <source>&amp;Keep it</source>
        <translation>&amp;Garder</translation>
    </message>
    <message>
        <source>&amp;Append instead</source>
        <translation>&amp;Ajouter plutôt</translation>
    </message>
    <message>
        <source>&amp;Replace them</source>
        <translation>&amp;Remplacer</translation>
    </message>
</context>
</TS>
