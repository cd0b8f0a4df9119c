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
    <name>LogViewer</name>
    <message>
        <source>No text editor could be started to show the log
%1</source>
        <translation>No se pudo iniciar ningún editor de texto para mostrar el registro
%1</translation>
    </message>
    <message>
        <source>Open the log&apos;s folder in the file manager, or copy the log&apos;s path to open it with a program of your choice.</source>
        <translation>Abra la carpeta del registro en el gestor de archivos o copie la ruta del registro para abrirlo con el programa que prefiera.</translation>
    </message>
    <message>
        <source>Neither the file manager nor the clipboard could be used. The log is
%1</source>
        <translation>No se pudo usar ni el gestor de archivos ni el portapapeles. El registro está en
%1</translation>
    </message>
    <message>
        <source>Open &amp;Folder</source>
        <translation>&amp;Abrir la carpeta</translation>
    </message>
    <message>
        <source>No file manager could be started to show the folder of the log
%1</source>
        <translation>No se pudo iniciar ningún gestor de archivos para mostrar la carpeta del registro
%1</translation>
    </message>
    <message>
        <source>The path of the log could not be copied: the desktop has no clipboard.
%1</source>
        <translation>No se pudo copiar la ruta del registro: el escritorio no tiene portapapeles.
%1</translation>
    </message>
    <message>
        <source>Copy &amp;Path</source>
        <translation>Co&amp;piar la ruta</translation>
    </message>
    <message>
        <source>Open the log&apos;s folder in the file manager, and the log from there.</source>
        <translation>Abra la carpeta del registro en el gestor de archivos y, desde allí, el registro.</translation>
    </message>
    <message>
        <source>Copy the log&apos;s path to open it with a program of your choice.</source>
        <translation>Copie la ruta del registro para abrirlo con el programa que prefiera.</translation>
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
        <translation>la carpeta de salida %1 no existe</translation>
    </message>
    <message>
        <source>the output folder %1 is not a folder</source>
        <translation>la carpeta de salida %1 no es una carpeta</translation>
    </message>
    <message>
        <source>the output folder %1 does not exist: %2 is not a folder</source>
        <translation>la carpeta de salida %1 no existe: %2 no es una carpeta</translation>
    </message>
    <message>
        <source>Choose another output folder in the list.</source>
        <translation>Elija otra carpeta de salida en la lista.</translation>
    </message>
    <message>
        <source>Close other programs to free memory, then press Run again.</source>
        <translation>Cierre otros programas para liberar memoria y vuelva a pulsar el botón Ordenar.</translation>
    </message>
    <message>
        <source>Choose the file to sort with Input file, then press Run.</source>
        <translation>Elija el archivo que desea ordenar con el botón Entrada y pulse el botón Ordenar.</translation>
    </message>
    <message>
        <source>no input file is chosen</source>
        <translation>no se ha elegido ningún archivo de entrada</translation>
    </message>
    <message>
        <source>the input %1 is a folder, not a file</source>
        <translation>la entrada %1 es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>the input %1 does not exist</source>
        <translation>el archivo de entrada %1 no existe</translation>
    </message>
    <message>
        <source>It may have been moved, renamed or deleted since it was chosen. </source>
        <translation>Puede que se haya movido, renombrado o eliminado desde que se eligió. </translation>
    </message>
    <message>
        <source>the input %1 cannot be reached</source>
        <translation>no se puede acceder al archivo de entrada %1</translation>
    </message>
    <message>
        <source>the input %1 does not exist: there is no folder %2</source>
        <translation>el archivo de entrada %1 no existe: no hay ninguna carpeta %2</translation>
    </message>
    <message>
        <source>the input %1 does not exist: %2 is not a folder</source>
        <translation>el archivo de entrada %1 no existe: %2 no es una carpeta</translation>
    </message>
    <message>
        <source>the input %1 cannot be read: permission denied</source>
        <translation>no se puede leer el archivo de entrada %1: permiso denegado</translation>
    </message>
    <message>
        <source>Ask for permission to read it, or choose a copy you can read with Input file.</source>
        <translation>Pida permiso para leerlo, o elija con el botón Entrada una copia que pueda leer.</translation>
    </message>
    <message>
        <source>the input %1 cannot be opened</source>
        <translation>no se puede abrir el archivo de entrada %1</translation>
    </message>
    <message>
        <source>the log %1 cannot be reached</source>
        <translation>no se puede acceder al registro %1</translation>
    </message>
    <message>
        <source>a folder stands where the log %1 would go</source>
        <translation>hay una carpeta donde debería ir el registro %1</translation>
    </message>
    <message>
        <source>Rename or move that folder, or choose another output folder in the list.</source>
        <translation>Cambie el nombre de esa carpeta o muévala, o elija otra carpeta de salida en la lista.</translation>
    </message>
    <message>
        <source>the output folder %1 is not writable, so the log %2 cannot be created</source>
        <translation>no se puede escribir en la carpeta de salida %1, así que no se puede crear el registro %2</translation>
    </message>
    <message>
        <source>Choose a folder you can write to in the list.</source>
        <translation>Elija en la lista una carpeta en la que pueda escribir.</translation>
    </message>
    <message>
        <source>the log %1 is not writable</source>
        <translation>no se puede escribir en el registro %1</translation>
    </message>
    <message>
        <source>Make the log writable, or choose another output folder in the list.</source>
        <translation>Permita escribir en el registro, o elija otra carpeta de salida en la lista.</translation>
    </message>
    <message>
        <source>the log %1 is the input itself, which is never written to</source>
        <translation>el registro %1 es el propio archivo de entrada, en el que nunca se escribe</translation>
    </message>
    <message>
        <source>A run&apos;s log is named after its input, up to the first dot, with &quot;.log&quot;. Choose another output folder in the list, or rename the input.</source>
        <translation>El registro de una ordenación lleva el nombre del archivo de entrada hasta el primer punto, con «.log». Elija otra carpeta de salida en la lista, o cambie el nombre del archivo de entrada.</translation>
    </message>
    <message>
        <source>the disk is full: the log %1 cannot be created</source>
        <translation>el disco está lleno: no se puede crear el registro %1</translation>
    </message>
    <message>
        <source>Make room on that disk, or choose another output folder in the list.</source>
        <translation>Libere espacio en ese disco, o elija otra carpeta de salida en la lista.</translation>
    </message>
    <message>
        <source>the log %1 cannot be opened</source>
        <translation>no se puede abrir el registro %1</translation>
    </message>
    <message>
        <source>the input %1 has more than %2 lines</source>
        <translation>el archivo de entrada %1 tiene más de %2 líneas</translation>
    </message>
    <message>
        <source>the input %1 holds more than %2 investment transactions</source>
        <translation>el archivo de entrada %1 contiene más de %2 transacciones de inversión</translation>
    </message>
    <message>
        <source>the input %1 holds more than %2 securities</source>
        <translation>el archivo de entrada %1 contiene más de %2 valores</translation>
    </message>
    <message>
        <source>a security in the input %1 is named in more than %2 transactions</source>
        <translation>un valor del archivo de entrada %1 aparece en más de %2 transacciones</translation>
    </message>
    <message>
        <source>line %1 of the input %2 is longer than %3 bytes</source>
        <translation>la línea %1 del archivo de entrada %2 supera los %3 bytes</translation>
    </message>
    <message>
        <source>The window sorts files of up to %1 lines.</source>
        <translation>La ventana ordena archivos de hasta %1 líneas.</translation>
    </message>
    <message>
        <source>The window sorts files of up to %1 investment transactions.</source>
        <translation>La ventana ordena archivos de hasta %1 transacciones de inversión.</translation>
    </message>
    <message>
        <source>The window sorts files of up to %1 securities.</source>
        <translation>La ventana ordena archivos de hasta %1 valores.</translation>
    </message>
    <message>
        <source>The window sorts files of up to %1 transactions of one security.</source>
        <translation>La ventana ordena archivos de hasta %1 transacciones por valor.</translation>
    </message>
    <message>
        <source>To sort a larger export, run in a terminal:</source>
        <translation>Para ordenar una exportación mayor, ejecute en un terminal:</translation>
    </message>
    <message>
        <source>; no security file was written</source>
        <translation>; no se ha escrito ningún archivo de valor</translation>
    </message>
    <message>
        <source>A QIF file&apos;s lines are a few dozen characters long: this file is not a QIF export. Choose another with Input file.</source>
        <translation>Las líneas de un archivo QIF tienen unas decenas de caracteres: este archivo no es una exportación QIF. Elija otro con el botón Entrada.</translation>
    </message>
    <message>
        <source>line %1 of the input %2 holds an investment field before the first D (date) line</source>
        <translation>la línea %1 del archivo de entrada %2 contiene un campo de inversión antes de la primera línea D (fecha)</translation>
    </message>
    <message>
        <source>In an investment section every transaction begins with its D line. Correct the file, or export it again, then press Run.</source>
        <translation>En una sección de inversión, cada transacción empieza por su línea D. Corrija el archivo o expórtelo de nuevo y pulse el botón Ordenar.</translation>
    </message>
    <message>
        <source>memory ran out while reading line %1 of the input %2</source>
        <translation>se agotó la memoria al leer la línea %1 del archivo de entrada %2</translation>
    </message>
    <message>
        <source>reading the input %1 failed at line %2</source>
        <translation>la lectura del archivo de entrada %1 falló en la línea %2</translation>
    </message>
    <message>
        <source>Check the disk or device the file is on, then press Run again.</source>
        <translation>Compruebe el disco o el dispositivo en el que está el archivo y vuelva a pulsar el botón Ordenar.</translation>
    </message>
    <message>
        <source>the name of the security file %1 is longer than the file system allows</source>
        <translation>el nombre del archivo de valor %1 es más largo de lo que permite el sistema de archivos</translation>
    </message>
    <message>
        <source>A security&apos;s file is named after the letters and digits of its name. Give the security a shorter name in your finance program, or in the Y lines of the export.</source>
        <translation>El archivo de un valor se nombra con las letras y cifras de su nombre. Dé al valor un nombre más corto en su programa de finanzas, o en las líneas Y de la exportación.</translation>
    </message>
    <message>
        <source>the security file %1 cannot be reached</source>
        <translation>no se puede acceder al archivo de valor %1</translation>
    </message>
    <message>
        <source>a folder stands where the security file %1 would go</source>
        <translation>hay una carpeta donde debería ir el archivo de valor %1</translation>
    </message>
    <message>
        <source>the security file %1 is not writable</source>
        <translation>no se puede escribir en el archivo de valor %1</translation>
    </message>
    <message>
        <source>Make the file writable, or choose another output folder in the list.</source>
        <translation>Permita escribir en el archivo, o elija otra carpeta de salida en la lista.</translation>
    </message>
    <message>
        <source>the security file %1 is the input itself, which is never written to</source>
        <translation>el archivo de valor %1 es el propio archivo de entrada, en el que nunca se escribe</translation>
    </message>
    <message>
        <source>Move the input out of the output folder, or choose another output folder in the list.</source>
        <translation>Saque el archivo de entrada de la carpeta de salida, o elija otra carpeta de salida en la lista.</translation>
    </message>
    <message>
        <source>the security file %1 is the run&apos;s own log, which it never overwrites</source>
        <translation>el archivo de valor %1 es el propio registro de la ordenación, que nunca se sobrescribe</translation>
    </message>
    <message>
        <source>the disk is full: the security file %1 was not written and keeps what it held before</source>
        <translation>el disco está lleno: el archivo de valor %1 no se ha escrito y conserva lo que tenía antes</translation>
    </message>
    <message>
        <source>memory ran out while writing the security file %1, which keeps what it held before</source>
        <translation>se agotó la memoria al escribir el archivo de valor %1, que conserva lo que tenía antes</translation>
    </message>
    <message>
        <source>the security file %1 could not be written</source>
        <translation>no se pudo escribir el archivo de valor %1</translation>
    </message>
    <message>
        <source>Check the disk the output folder is on.</source>
        <translation>Compruebe el disco en el que está la carpeta de salida.</translation>
    </message>
    <message>
        <source>The log lists each security whose file was written. </source>
        <translation>El registro enumera cada valor cuyo archivo se ha escrito. </translation>
    </message>
    <message>
        <source>the disk is full: the output stage into %1 stopped before its end</source>
        <translation>el disco está lleno: la escritura en %1 se detuvo antes del final</translation>
    </message>
    <message>
        <source>memory ran out: the output stage into %1 stopped before its end</source>
        <translation>se agotó la memoria: la escritura en %1 se detuvo antes del final</translation>
    </message>
    <message>
        <source>the output stage into %1 stopped before its end, so some securities may have no file</source>
        <translation>la escritura en %1 se detuvo antes del final, así que puede que algunos valores no tengan archivo</translation>
    </message>
    <message>
        <source>memory ran out before the run opened its files</source>
        <translation>se agotó la memoria antes de que la ordenación abriera sus archivos</translation>
    </message>
    <message>
        <source>the run stopped before it opened its files</source>
        <translation>la ordenación se detuvo antes de abrir sus archivos</translation>
    </message>
    <message>
        <source>Nothing was written. Press Run again.</source>
        <translation>No se ha escrito nada. Vuelva a pulsar el botón Ordenar.</translation>
    </message>
    <message>
        <source>memory ran out during the run, whose log %1 ends without its closing block</source>
        <translation>se agotó la memoria durante la ordenación, cuyo registro %1 termina sin su bloque final</translation>
    </message>
    <message>
        <source>the log %1 could not be written: the disk is full</source>
        <translation>no se pudo escribir el registro %1: el disco está lleno</translation>
    </message>
    <message>
        <source>the log %1 could not be written</source>
        <translation>no se pudo escribir el registro %1</translation>
    </message>
    <message>
        <source>the input %1 holds no investment transaction (no &quot;!Type:Invst&quot; section with a D line), so no security file was written</source>
        <translation>el archivo de entrada %1 no contiene ninguna transacción de inversión (ninguna sección «!Type:Invst» con una línea D), así que no se ha escrito ningún archivo de valor</translation>
    </message>
    <message>
        <source>; line %1 holds &quot;%2&quot;, which is not &quot;!Type:Invst&quot; to the letter and so begins no investment section</source>
        <translation>; la línea %1 contiene «%2», que no es exactamente «!Type:Invst» y por eso no empieza ninguna sección de inversión</translation>
    </message>
    <message>
        <source>an empty INPUT names no input file</source>
        <translation>un INPUT vacío no nombra ningún archivo de entrada</translation>
    </message>
    <message>
        <source>The program sorts the transactions of investment accounts: the sections of a QIF export that begin with the line &quot;!Type:Invst&quot;.</source>
        <translation>El programa ordena las transacciones de las cuentas de inversión: las secciones de una exportación QIF que empiezan por la línea «!Type:Invst».</translation>
    </message>
    <message>
        <source>If line %1 was meant to begin one, change it to &quot;!Type:Invst&quot; exactly, then press Run again.</source>
        <translation>Si la línea %1 debía empezar una, cámbiela exactamente por «!Type:Invst» y vuelva a pulsar el botón Ordenar.</translation>
    </message>
    <message>
        <source>Export your investment accounts as QIF from your finance program, then choose that file with Input file.</source>
        <translation>Exporte sus cuentas de inversión como QIF desde su programa de finanzas y elija ese archivo con el botón Entrada.</translation>
    </message>
    <message>
        <source>warning: </source>
        <translation>aviso: </translation>
    </message>
    <message>
        <source>It was named on the command line, and is not taken as the input. </source>
        <translation>Se nombró en la línea de comandos y no se toma como entrada. </translation>
    </message>
    <message>
        <source>the output folder %1 is not writable, so the security file %2 cannot be written</source>
        <translation>no se puede escribir en la carpeta de salida %1, así que no se puede escribir el archivo de valor %2</translation>
    </message>
    <message>
        <source>Name the QIF file to sort as INPUT.</source>
        <translation>Indique como INPUT el archivo QIF que desea ordenar.</translation>
    </message>
    <message>
        <source>It may have been moved, renamed or deleted. </source>
        <translation>Puede que se haya movido, renombrado o eliminado. </translation>
    </message>
    <message>
        <source>Ask for permission to read it, or name a copy you can read.</source>
        <translation>Pida permiso para leerlo, o indique una copia que pueda leer.</translation>
    </message>
    <message>
        <source>Name another output folder with --output-dir.</source>
        <translation>Indique otra carpeta de salida con --output-dir.</translation>
    </message>
    <message>
        <source>Name a folder you can write to with --output-dir.</source>
        <translation>Indique con --output-dir una carpeta en la que pueda escribir.</translation>
    </message>
    <message>
        <source>Rename or move that folder, or name another output folder with --output-dir.</source>
        <translation>Cambie el nombre de esa carpeta o muévala, o indique otra carpeta de salida con --output-dir.</translation>
    </message>
    <message>
        <source>Make the log writable, or name another output folder with --output-dir.</source>
        <translation>Permita escribir en el registro, o indique otra carpeta de salida con --output-dir.</translation>
    </message>
    <message>
        <source>Make the file writable, or name another output folder with --output-dir.</source>
        <translation>Permita escribir en el archivo, o indique otra carpeta de salida con --output-dir.</translation>
    </message>
    <message>
        <source>A run&apos;s log is named after its input, up to the first dot, with &quot;.log&quot;. Name another output folder with --output-dir, or rename the input.</source>
        <translation>El registro de una ordenación lleva el nombre del archivo de entrada hasta el primer punto, con «.log». Indique otra carpeta de salida con --output-dir, o cambie el nombre del archivo de entrada.</translation>
    </message>
    <message>
        <source>Move the input out of the output folder, or name another output folder with --output-dir.</source>
        <translation>Saque el archivo de entrada de la carpeta de salida, o indique otra carpeta de salida con --output-dir.</translation>
    </message>
    <message>
        <source>Make room on that disk, or name another output folder with --output-dir.</source>
        <translation>Libere espacio en ese disco, o indique otra carpeta de salida con --output-dir.</translation>
    </message>
    <message>
        <source>Close other programs to free memory, then run again.</source>
        <translation>Cierre otros programas para liberar memoria y vuelva a ejecutarlo.</translation>
    </message>
    <message>
        <source>Check the disk or device the file is on, then run again.</source>
        <translation>Compruebe el disco o el dispositivo en el que está el archivo y vuelva a ejecutarlo.</translation>
    </message>
    <message>
        <source>In an investment section every transaction begins with its D line. Correct the file, or export it again, then run again.</source>
        <translation>En una sección de inversión, cada transacción empieza por su línea D. Corrija el archivo o expórtelo de nuevo y vuelva a ejecutarlo.</translation>
    </message>
    <message>
        <source>A QIF file&apos;s lines are a few dozen characters long: this file is not a QIF export. Name the export itself as INPUT.</source>
        <translation>Las líneas de un archivo QIF tienen unas decenas de caracteres: este archivo no es una exportación QIF. Indique como INPUT la propia exportación.</translation>
    </message>
    <message>
        <source>To sort it past the window&apos;s limits, run:</source>
        <translation>Para ordenarlo más allá de los límites de la ventana, ejecute:</translation>
    </message>
    <message>
        <source>Nothing was written. Run again.</source>
        <translation>No se ha escrito nada. Vuelva a ejecutarlo.</translation>
    </message>
    <message>
        <source>another run is writing into the output folder %1</source>
        <translation>otra ordenación está escribiendo en la carpeta de salida %1</translation>
    </message>
    <message>
        <source>another run, %1 (process %2), is writing into the output folder %3</source>
        <translation>otra ordenación, %1 (proceso %2), está escribiendo en la carpeta de salida %3</translation>
    </message>
    <message>
        <source>Nothing was written. Press Run again once that run has ended, or choose another output folder in the list.</source>
        <translation>No se ha escrito nada. Vuelva a pulsar el botón Ordenar cuando esa ordenación haya terminado, o elija otra carpeta de salida en la lista.</translation>
    </message>
    <message>
        <source>Nothing was written. Run again once that run has ended, or name another output folder with --output-dir.</source>
        <translation>No se ha escrito nada. Vuelva a ejecutarlo cuando esa ordenación haya terminado, o indique otra carpeta de salida con --output-dir.</translation>
    </message>
    <message>
        <source>the input %1 is not a text file: choose the QIF export itself</source>
        <translation>el archivo de entrada %1 no es un archivo de texto: elija la propia exportación QIF</translation>
    </message>
    <message numerus="yes">
        <source>The same cause kept %n more security files from being written.</source>
        <translation>
            <numerusform>La misma causa impidió escribir otro archivo de valor.</numerusform>
            <numerusform>La misma causa impidió escribir otros %n archivos de valor.</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1 of the input %2 holds an investment field after the end (^) of a transaction and before the next D (date) line: a transaction there has no date line, and the export may be damaged</source>
        <translation>la línea %1 del archivo de entrada %2 contiene un campo de inversión tras el final (^) de una transacción y antes de la siguiente línea D (fecha): a una transacción de ahí le falta la línea de fecha, y puede que la exportación esté dañada</translation>
    </message>
    <message>
        <source>the security file %1 could not be written, nor cut back to the %2 bytes it held before, so it may end in part of a record</source>
        <translation>no se pudo escribir el archivo de valor %1, ni recortarlo a los %2 bytes que tenía antes, así que puede que termine a mitad de una transacción</translation>
    </message>
    <message>
        <source>the output stage into %1 stopped before its end, and a file could not be cut back to the %2 bytes it held before, so it may end in part of a line</source>
        <translation>la escritura en %1 se detuvo antes del final, y no se pudo recortar un archivo a los %2 bytes que tenía antes, así que puede que termine a mitad de una línea</translation>
    </message>
    <message>
        <source>the log %1 could not be written, nor cut back to the %2 bytes it held before, so it may end in part of a line</source>
        <translation>no se pudo escribir el registro %1, ni recortarlo a los %2 bytes que tenía antes, así que puede que termine a mitad de una línea</translation>
    </message>
    <message>
        <source>The log could not be written, so it may not list every security file that was written.</source>
        <translation>No se pudo escribir el registro, así que puede que no enumere todos los archivos de valor escritos.</translation>
    </message>
    <message>
        <source>the input %1 may have been cut short: its last transaction has no &quot;^&quot; line to end it, and the file ends at line %2, &quot;%3&quot;</source>
        <translation>puede que el archivo de entrada %1 esté cortado: a su última transacción le falta la línea &quot;^&quot; que la cierra, y el archivo termina en la línea %2, &quot;%3&quot;</translation>
    </message>
    <message>
        <source>An export ends each transaction with a &quot;^&quot; line. Its transactions were sorted, the last one as it stands; if the file was cut short, export it again and sort the new file.</source>
        <translation>Una exportación cierra cada transacción con una línea &quot;^&quot;. Las transacciones se han ordenado, la última tal como está; si el archivo se cortó, expórtelo de nuevo y ordene el archivo nuevo.</translation>
    </message>
</context>
<context>
    <name>RunWords</name>
    <message>
        <source>Every transaction of this security was already in %1, which was left as it was.</source>
        <translation>Cada transacción de este valor ya estaba en %1, que se ha dejado como estaba.</translation>
    </message>
    <message numerus="yes">
        <source>%n transactions already in %1 were left out.</source>
        <translation>
            <numerusform>Se omitió una transacción que ya estaba en %1.</numerusform>
            <numerusform>Se omitieron %n transacciones que ya estaban en %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not written: %1.</source>
        <translation>No se ha escrito: %1.</translation>
    </message>
    <message>
        <source>Not written: the output stage ended before this security.</source>
        <translation>No se ha escrito: la escritura de archivos terminó antes de este valor.</translation>
    </message>
    <message>
        <source>%1 begins with a dot, so file managers hide it unless told to show hidden files.</source>
        <translation>%1 empieza por un punto, así que los gestores de archivos lo ocultan salvo que se muestren los archivos ocultos.</translation>
    </message>
    <message>
        <source>(no input)</source>
        <translation>(sin archivo de entrada)</translation>
    </message>
    <message>
        <source>%1: files not opened</source>
        <translation>%1: archivos no abiertos</translation>
    </message>
    <message>
        <source>%1: stopped after line %2</source>
        <translation>%1: detenido tras la línea %2</translation>
    </message>
    <message>
        <source>%1: ended with an error; no security file was written</source>
        <translation>%1: terminado con un error; no se ha escrito ningún archivo de valor</translation>
    </message>
    <message>
        <source>nothing to sort in %1</source>
        <translation>nada que ordenar en %1</translation>
    </message>
    <message>
        <source>%1: a dry run; nothing was written</source>
        <translation>%1: un ensayo; no se escribió nada</translation>
    </message>
    <message>
        <source>%1: ended before writing, as asked; no security file was written</source>
        <translation>%1: terminado antes de escribir, como se pidió; no se ha escrito ningún archivo de valor</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n security files written into %2</source>
        <translation>
            <numerusform>%1: %n archivo de valor escrito en %2</numerusform>
            <numerusform>%1: %n archivos de valor escritos en %2</numerusform>
        </translation>
    </message>
    <message>
        <source>security %1</source>
        <translation>valor %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of %n security files written into %3; %4 not written: %5</source>
        <translation>
            <numerusform>%1: %2 de %n archivo de valor escrito en %3; %4 sin escribir: %5</numerusform>
            <numerusform>%1: %2 de %n archivos de valor escritos en %3; %4 sin escribir: %5</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; files that already held every transaction and did not change: %n</source>
        <translation>
            <numerusform>; archivos que ya contenían cada transacción y no cambiaron: %n</numerusform>
            <numerusform>; archivos que ya contenían cada transacción y no cambiaron: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n transactions already there left out</source>
        <translation>
            <numerusform>; %n transacción ya presente omitida</numerusform>
            <numerusform>; %n transacciones ya presentes omitidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>investment transactions that name no security and so are in no security file (no Y line: cash moved in or out, interest, fees): %n</source>
        <translation>
            <numerusform>transacciones de inversión que no nombran ningún valor y por eso no están en ningún archivo de valor (sin línea Y: entradas y salidas de efectivo, intereses, comisiones): %n</numerusform>
            <numerusform>transacciones de inversión que no nombran ningún valor y por eso no están en ningún archivo de valor (sin línea Y: entradas y salidas de efectivo, intereses, comisiones): %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 of %3</source>
        <translation>%1: %2 de %3</translation>
    </message>
    <message numerus="yes">
        <source>Some of this run&apos;s transactions are already in the security files it appends to: %n transactions in %1 (%2).</source>
        <translation>
            <numerusform>Algunas transacciones de esta ordenación ya están en los archivos de valor a los que añade: %n transacción en %1 (%2).</numerusform>
            <numerusform>Algunas transacciones de esta ordenación ya están en los archivos de valor a los que añade: %n transacciones en %1 (%2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n archivo</numerusform>
            <numerusform>%n archivos</numerusform>
        </translation>
    </message>
    <message>
        <source>They were most likely appended by an earlier run of this export, or of one that overlaps it. Leave them out to keep each transaction once. Append them all only when they are new transactions that look alike: the same purchase made in two accounts, say.</source>
        <translation>Lo más probable es que las añadiera una ordenación anterior de esta exportación, o de otra que se solape con ella. Omítalas para conservar cada transacción una sola vez. Añádalas todas solo si son transacciones nuevas que se parecen: la misma compra hecha en dos cuentas, por ejemplo.</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>y %1 más</translation>
    </message>
    <message>
        <source>warning: </source>
        <translation>aviso: </translation>
    </message>
    <message numerus="yes">
        <source>%n transactions are already in the security files they are appended to (%1), and are appended again; --skip-duplicates leaves them out</source>
        <translation>
            <numerusform>%n transacción ya está en los archivos de valor a los que se añade (%1), y se añade de nuevo; --skip-duplicates la omite</numerusform>
            <numerusform>%n transacciones ya están en los archivos de valor a los que se añaden (%1), y se añaden de nuevo; --skip-duplicates las omite</numerusform>
        </translation>
    </message>
    <message>
        <source>waiting for another run to finish writing into %1</source>
        <translation>esperando a que otra ordenación termine de escribir en %1</translation>
    </message>
    <message>
        <source>waiting for another run, %1 (process %2), to finish writing into %3</source>
        <translation>esperando a que otra ordenación, %1 (proceso %2), termine de escribir en %3</translation>
    </message>
</context>
<context>
    <name>TakeBackWords</name>
    <message numerus="yes">
        <source>%n security files in %1 hold transactions that this export does not have, %2 in all; %3 holds %4 of them.</source>
        <translation>
            <numerusform>%n archivo de valor en %1 contiene transacciones que esta exportación no tiene, %2 en total; %3 contiene %4 de ellas.</numerusform>
            <numerusform>%n archivos de valor en %1 contienen transacciones que esta exportación no tiene, %2 en total; %3 contiene %4 de ellas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Writing anew replaces these files, and those transactions are gone from them. Append instead to keep them and add this export&apos;s. Replace them only when this export is meant to hold their whole history. Either way, Undo Last Run takes the run back afterwards.</source>
        <translation>Escribir de nuevo reemplaza estos archivos, y esas transacciones desaparecen de ellos. Añada en su lugar para conservarlas y agregar las de esta exportación. Reemplácelos solo si esta exportación debe contener toda su historia. En cualquier caso, Revertir último deshace la ordenación después.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>warning: </source>
        <translation>aviso: </translation>
    </message>
    <message numerus="yes">
        <source>%n security files in %1 hold transactions that this export does not have (%2), and are replaced; &apos;kxcorvane-cli --undo --output-dir %1&apos; takes this run back</source>
        <translation>
            <numerusform>%n archivo de valor en %1 contiene transacciones que esta exportación no tiene (%2), y se reemplaza; &apos;kxcorvane-cli --undo --output-dir %1&apos; deshace esta ordenación</numerusform>
            <numerusform>%n archivos de valor en %1 contienen transacciones que esta exportación no tiene (%2), y se reemplazan; &apos;kxcorvane-cli --undo --output-dir %1&apos; deshace esta ordenación</numerusform>
        </translation>
    </message>
    <message>
        <source>Take back the run of %1 at %2 over %3?</source>
        <translation>¿Deshacer la ordenación del %1 a las %2 de %3?</translation>
    </message>
    <message>
        <source>%1 goes back to how it was before it.</source>
        <translation>%1 vuelve a estar como antes de ella.</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more files go back to how they were before it.</source>
        <translation>
            <numerusform>%1 y %n archivo más vuelven a estar como antes de ella.</numerusform>
            <numerusform>%1 y %n archivos más vuelven a estar como antes de ella.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files it created are removed.</source>
        <translation>
            <numerusform>Se elimina %n archivo que creó.</numerusform>
            <numerusform>Se eliminan %n archivos que creó.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files changed since the run are left alone.</source>
        <translation>
            <numerusform>%n archivo cambiado desde la ordenación se deja como está.</numerusform>
            <numerusform>%n archivos cambiados desde la ordenación se dejan como están.</numerusform>
        </translation>
    </message>
    <message>
        <source>The log keeps the run&apos;s lines and gets one more saying it was taken back. A run taken back cannot be taken back again.</source>
        <translation>El registro conserva las líneas de la ordenación y recibe una más que dice que se deshizo. Una ordenación deshecha no puede deshacerse otra vez.</translation>
    </message>
    <message>
        <source>There is no run to take back in %1.</source>
        <translation>No hay ninguna ordenación que deshacer en %1.</translation>
    </message>
    <message>
        <source>Another run is writing into %1. Take the last run back when it has finished.</source>
        <translation>Otra ordenación está escribiendo en %1. Deshaga la última cuando haya terminado.</translation>
    </message>
    <message>
        <source>What takes the last run into %1 back could not be read: %2.</source>
        <translation>No se pudo leer lo que deshace la última ordenación en %1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>The run of %1 at %2 was taken back: %n files are as before it.</source>
        <translation>
            <numerusform>La ordenación del %1 a las %2 se deshizo: %n archivo está como antes de ella.</numerusform>
            <numerusform>La ordenación del %1 a las %2 se deshizo: %n archivos están como antes de ella.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were left alone: %1.</source>
        <translation>
            <numerusform>%n archivo se dejó como estaba: %1.</numerusform>
            <numerusform>%n archivos se dejaron como estaban: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The log could not be told: %1.</source>
        <translation>El registro no pudo anotarlo: %1.</translation>
    </message>
    <message>
        <source>No run into the folder in the output box can be taken back.</source>
        <translation>No se puede deshacer ninguna ordenación en la carpeta del cuadro de salida.</translation>
    </message>
    <message>
        <source>Taken back: as before the run.</source>
        <translation>Deshecho: como antes de la ordenación.</translation>
    </message>
    <message>
        <source>Taken back: removed, as the run had created it.</source>
        <translation>Deshecho: eliminado, porque la ordenación lo había creado.</translation>
    </message>
    <message>
        <source>As before the run.</source>
        <translation>Como antes de la ordenación.</translation>
    </message>
    <message>
        <source>Left alone: changed since the run.</source>
        <translation>Dejado como está: cambiado desde la ordenación.</translation>
    </message>
    <message>
        <source>Not taken back: %1.</source>
        <translation>No deshecho: %1.</translation>
    </message>
    <message>
        <source>%1: changed since the run, left alone</source>
        <translation>%1: cambiado desde la ordenación, dejado como está</translation>
    </message>
    <message>
        <source>%1: not taken back: %2</source>
        <translation>%1: no deshecho: %2</translation>
    </message>
    <message>
        <source>%1: nothing to take back</source>
        <translation>%1: nada que deshacer</translation>
    </message>
    <message>
        <source>%1: another run is writing into it; nothing was taken back</source>
        <translation>%1: otra ordenación está escribiendo en ella; no se deshizo nada</translation>
    </message>
    <message>
        <source>%1: what takes the last run back cannot be read: %2</source>
        <translation>%1: no se puede leer lo que deshace la última ordenación: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: the run of %2 at %3 taken back, %n files as before it</source>
        <translation>
            <numerusform>%1: la ordenación del %2 a las %3 deshecha, %n archivo como antes de ella</numerusform>
            <numerusform>%1: la ordenación del %2 a las %3 deshecha, %n archivos como antes de ella</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n left alone</source>
        <translation>
            <numerusform>; %n dejado como está</numerusform>
            <numerusform>; %n dejados como están</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: written anew, %n transactions</source>
        <translation>
            <numerusform>%1: escrito de nuevo, %n transacción</numerusform>
            <numerusform>%1: escrito de nuevo, %n transacciones</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: replaced, holding nothing this export does not have</source>
        <translation>%1: reemplazado; no contiene nada que esta exportación no tenga</translation>
    </message>
    <message numerus="yes">
        <source>%1: replaced, holding %n transactions this export does not have</source>
        <translation>
            <numerusform>%1: reemplazado; contiene %n transacción que esta exportación no tiene</numerusform>
            <numerusform>%1: reemplazado; contiene %n transacciones que esta exportación no tiene</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: appended, %n transactions</source>
        <translation>
            <numerusform>%1: añadido, %n transacción</numerusform>
            <numerusform>%1: añadido, %n transacciones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n left out as already there</source>
        <translation>
            <numerusform>, %n omitida por estar ya</numerusform>
            <numerusform>, %n omitidas por estar ya</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>corvane::ui::WholeQuotesLabel</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleccionar &amp;todo</translation>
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
        <translation>Escriba a %1</translation>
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
        <translation>Valores</translation>
    </message>
    <message>
        <source>Output Path selection.</source>
        <translation>Carpeta de salida</translation>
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
        <source>&amp;Append to existing QIF files</source>
        <translation>&amp;Añadir a los QIF existentes</translation>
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
        <source>Starts a run that sorts the input file into one QIF file per security; while the run reads its input, the same button stops it.</source>
        <translation>Inicia una ordenación del archivo de entrada en un archivo QIF por valor; mientras la ordenación lee la entrada, el mismo botón la detiene.</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>The folder the security files and the log are written to. One click on a folder opens it; Enter opens the highlighted one.</source>
        <translation>La carpeta donde se escriben los archivos de valor y el registro. Un clic en una carpeta la abre; Intro abre la resaltada.</translation>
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
        <translation>Ruta de salida</translation>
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
        <translation>Añade a los archivos de valor que ya están en la carpeta de salida en lugar de escribirlos de nuevo.</translation>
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
        <source>Volumes</source>
        <translation>Volúmenes</translation>
    </message>
    <message>
        <source>Lines:</source>
        <translation>Líneas:</translation>
    </message>
    <message>
        <source>Trans:</source>
        <translation>Trans.:</translation>
    </message>
    <message>
        <source>Sec:</source>
        <translation>Valores:</translation>
    </message>
    <message>
        <source>QIF files:</source>
        <translation>Archivos QIF:</translation>
    </message>
    <message>
        <source>&amp;Leave them out</source>
        <translation>&amp;Omitirlas</translation>
    </message>
    <message>
        <source>&amp;Append them all</source>
        <translation>&amp;Añadirlas todas</translation>
    </message>
    <message>
        <source>&amp;End the run</source>
        <translation>&amp;Cancelar la ordenación</translation>
    </message>
    <message>
        <source>Ends the program at once, even during a run.</source>
        <translation>Cierra el programa al instante, incluso durante una ordenación.</translation>
    </message>
    <message>
        <source>&amp;Undo Last Run</source>
        <translation>&amp;Revertir último</translation>
    </message>
    <message>
        <source>Takes back the last run into the output folder: each security file it wrote goes back to how it was before.</source>
        <translation>Deshace la última ordenación en la carpeta de salida: cada archivo de valor que escribió vuelve a estar como antes.</translation>
    </message>
    <message>
        <source>The folder %1 no longer exists: it was renamed, moved or removed. Choose the output folder in the list.</source>
        <translation>La carpeta %1 ya no existe: se ha renombrado, movido o eliminado. Elija la carpeta de salida en la lista.</translation>
    </message>
    <message>
        <source>&amp;Take it back</source>
        <translation>&amp;Deshacerla</translation>
    </message>
    <message>
        <source>&amp;Keep it</source>
        <translation>&amp;Conservarla</translation>
    </message>
    <message>
        <source>&amp;Append instead</source>
        <translation>&amp;Añadir en su lugar</translation>
    </message>
    <message>
        <source>&amp;Replace them</source>
        <translation>&amp;Reemplazarlos</translation>
    </message>
</context>
</TS>
