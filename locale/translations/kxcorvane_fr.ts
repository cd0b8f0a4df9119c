<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>DroppedFile</name>
    <message>
        <source>Drop one file at a time: the input is a single QIF file.</source>
        <translation>Déposez un seul fichier à la fois : l&apos;entrée est un unique fichier QIF.</translation>
    </message>
    <message>
        <source>Only a file on this computer can be the input file.</source>
        <translation>Seul un fichier de cet ordinateur peut être le fichier d&apos;entrée.</translation>
    </message>
    <message>
        <source>A folder cannot be the input file: drop a QIF file, or choose the output folder in the folder list.</source>
        <translation>Un dossier ne peut pas être le fichier d&apos;entrée : déposez un fichier QIF, ou choisissez le dossier de sortie dans la liste des dossiers.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>KXCorvane reads any QIF file that is selected for input. KXCorvane records all transactions from the !Type:Invst sections for all accounts within the QIF file. KXCorvane then writes one QIF for each security. Each of these output QIF files contain all of the transactions found for the one particular security, and are named using that securities name. KXCorvane can append transactions from multiple input QIF files into the same set of output files.</source>
        <translation>KXCorvane lit le fichier QIF choisi en entrée. Il relève toutes les opérations des sections !Type:Invst de tous les comptes du fichier, puis écrit un fichier QIF par titre. Chacun de ces fichiers contient toutes les opérations trouvées pour ce titre et porte son nom. KXCorvane peut ajouter les opérations de plusieurs fichiers QIF d&apos;entrée au même ensemble de fichiers de sortie.</translation>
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
        <translation>Ferme la boîte « À propos ».</translation>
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
        <translation>Description :</translation>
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
        <translation>Titres.</translation>
    </message>
    <message>
        <source>Output Path selection.</source>
        <translation>Dossier de sortie.</translation>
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
        <source>Append to existing QIF files</source>
        <translation>Ajouter aux QIF existants</translation>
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
        <source>Ends the program at once, also during a run.</source>
        <translation>Quitte le programme aussitôt, même pendant un tri.</translation>
    </message>
    <message>
        <source>Sorts the input file into one QIF file per security; while it reads, stops it.</source>
        <translation>Trie le fichier d&apos;entrée en un fichier QIF par titre ; pendant la lecture, l&apos;arrête.</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>The folder the security files and the log are written to. One click on a folder opens it; Enter opens the highlighted one.</source>
        <translation>Le dossier où sont écrits les fichiers des titres et le journal. Un clic sur un dossier l&apos;ouvre ; Entrée ouvre le dossier en surbrillance.</translation>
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
        <translation>Dossier de sortie</translation>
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
        <translation>Complète les fichiers des titres déjà présents dans le dossier de sortie au lieu de les réécrire.</translation>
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
        <source>No text editor could be started to show the log
%1</source>
        <translation>Aucun éditeur de texte n&apos;a pu être lancé pour afficher le journal
%1</translation>
    </message>
    <message>
        <source>Volumes</source>
        <translation>Volumes</translation>
    </message>
</context>
</TS>
