<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>DroppedFile</name>
    <message>
        <source>Drop one file at a time: the input is a single QIF file.</source>
        <translation>Suelte un solo archivo a la vez: la entrada es un único archivo QIF.</translation>
    </message>
    <message>
        <source>Only a file on this computer can be the input file.</source>
        <translation>Solo un archivo de este equipo puede ser el archivo de entrada.</translation>
    </message>
    <message>
        <source>A folder cannot be the input file: drop a QIF file, or choose the output folder in the folder list.</source>
        <translation>Una carpeta no puede ser el archivo de entrada: suelte un archivo QIF, o elija la carpeta de salida en la lista de carpetas.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>KXCorvane reads any QIF file that is selected for input. KXCorvane records all transactions from the !Type:Invst sections for all accounts within the QIF file. KXCorvane then writes one QIF for each security. Each of these output QIF files contain all of the transactions found for the one particular security, and are named using that securities name. KXCorvane can append transactions from multiple input QIF files into the same set of output files.</source>
        <translation>KXCorvane lee el archivo QIF elegido como entrada. Recoge todas las transacciones de las secciones !Type:Invst de todas las cuentas del archivo y escribe un archivo QIF por cada valor. Cada uno de estos archivos contiene todas las transacciones de ese valor y lleva su nombre. KXCorvane puede añadir las transacciones de varios archivos QIF de entrada al mismo conjunto de archivos de salida.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Info del &amp;sistema...</translation>
    </message>
    <message>
        <source>Closes the About box.</source>
        <translation>Cierra el cuadro «Acerca de».</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Icono del programa</translation>
    </message>
    <message>
        <source>Starts the desktop&apos;s system information program.</source>
        <translation>Inicia el programa de información del sistema del escritorio.</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 the KXCorvane developers</source>
        <translation>Copyright (C) 2026 los desarrolladores de KXCorvane</translation>
    </message>
    <message>
        <source>Mail to %1</source>
        <translation>Correo a %1</translation>
    </message>
    <message>
        <source>Operational Description:</source>
        <translation>Descripción:</translation>
    </message>
</context>
<context>
    <name>frmCorvane</name>
    <message>
        <source>Lines read</source>
        <translation>Líneas leídas</translation>
    </message>
    <message>
        <source>Transactions read</source>
        <translation>Transacciones leídas</translation>
    </message>
    <message>
        <source>Securities found</source>
        <translation>Valores encontrados</translation>
    </message>
    <message>
        <source>QIF files written</source>
        <translation>Archivos QIF escritos</translation>
    </message>
    <message>
        <source>&amp;Input file</source>
        <translation>&amp;Entrada</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Ordenar</translation>
    </message>
    <message>
        <source>Securities.</source>
        <translation>Valores.</translation>
    </message>
    <message>
        <source>Output Path selection.</source>
        <translation>Carpeta de salida.</translation>
    </message>
    <message>
        <source>Output path -&gt;</source>
        <translation>Salida -&gt;</translation>
    </message>
    <message>
        <source>Output Filename</source>
        <translation>Archivo de salida</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Append to existing QIF files</source>
        <translation>Añadir a los QIF existentes</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>View Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Sorts the investment transactions of a QIF file by security.</source>
        <translation>Ordena por valor las transacciones de inversión de un archivo QIF.</translation>
    </message>
    <message>
        <source>Opens a dialog to choose the QIF file to sort.</source>
        <translation>Abre un diálogo para elegir el archivo QIF que se ordenará.</translation>
    </message>
    <message>
        <source>Input file</source>
        <translation>Archivo de entrada</translation>
    </message>
    <message>
        <source>The QIF file to sort.</source>
        <translation>El archivo QIF que se ordenará.</translation>
    </message>
    <message>
        <source>Ends the program at once, also during a run.</source>
        <translation>Cierra el programa al instante, también durante una ordenación.</translation>
    </message>
    <message>
        <source>Sorts the input file into one QIF file per security; while it reads, stops it.</source>
        <translation>Ordena el archivo de entrada en un archivo QIF por valor; durante la lectura, la detiene.</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>The folder the security files and the log are written to. One click on a folder opens it; Enter opens the highlighted one.</source>
        <translation>La carpeta donde se escriben los archivos de los valores y el registro. Un clic en una carpeta la abre; Intro abre la resaltada.</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>The volume whose folders the folder list shows.</source>
        <translation>El volumen cuyas carpetas muestra la lista de carpetas.</translation>
    </message>
    <message>
        <source>Output path</source>
        <translation>Carpeta de salida</translation>
    </message>
    <message>
        <source>The folder the folder list has open.</source>
        <translation>La carpeta abierta en la lista de carpetas.</translation>
    </message>
    <message>
        <source>Securities</source>
        <translation>Valores</translation>
    </message>
    <message>
        <source>Each security of the last run with its output file name.</source>
        <translation>Cada valor de la última ordenación con el nombre de su archivo de salida.</translation>
    </message>
    <message>
        <source>Adds to the security files already in the output folder instead of writing them anew.</source>
        <translation>Añade a los archivos de valores que ya están en la carpeta de salida en lugar de escribirlos de nuevo.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s name, version and description.</source>
        <translation>Muestra el nombre, la versión y la descripción del programa.</translation>
    </message>
    <message>
        <source>Opens the last run&apos;s processing log in the text editor.</source>
        <translation>Abre el registro de la última ordenación en el editor de texto.</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <translation>Texto (*.txt)</translation>
    </message>
    <message>
        <source>All (*.*)</source>
        <translation>Todos (*.*)</translation>
    </message>
    <message>
        <source>Select QIF input file to be sorted</source>
        <translation>Seleccione el archivo QIF que desea ordenar</translation>
    </message>
    <message>
        <source>No text editor could be started to show the log
%1</source>
        <translation>No se pudo iniciar ningún editor de texto para mostrar el registro
%1</translation>
    </message>
    <message>
        <source>Volumes</source>
        <translation>Volúmenes</translation>
    </message>
</context>
</TS>
