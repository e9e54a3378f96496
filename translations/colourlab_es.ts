<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Application</name>
    <message>
        <source>ColourLab needs a display to show its window, and neither DISPLAY (X11) nor WAYLAND_DISPLAY (Wayland) is set.
Start it from a desktop session; on a machine without a display, run it on a virtual one: install Debian&apos;s xvfb and xauth, then xvfb-run -a colourlab (in the source folder: scripts/install-deps xvfb &amp;&amp; xvfb-run -a scripts/run).</source>
        <translation>ColourLab necesita una pantalla para mostrar su ventana, y no está definida ni DISPLAY (X11) ni WAYLAND_DISPLAY (Wayland).
Inícialo desde una sesión de escritorio; en una máquina sin pantalla, ejecútalo en una virtual: instala xvfb y xauth de Debian y luego xvfb-run -a colourlab (en la carpeta del código fuente: scripts/install-deps xvfb &amp;&amp; xvfb-run -a scripts/run).</translation>
    </message>
</context>
<context>
    <name>Bitmap</name>
    <message>
        <source>An image of %1 × %2 pixels cannot be made: each side must be at least 1 and the image at most %3 pixels.</source>
        <translation>No se puede crear una imagen de %1 × %2 píxeles: cada lado debe medir al menos 1 y la imagen puede tener como mucho %3 píxeles.</translation>
    </message>
    <message>
        <source>The pixel (%1, %2) lies outside the %3 × %4 image.</source>
        <translation>El píxel (%1, %2) está fuera de la imagen de %3 × %4.</translation>
    </message>
</context>
<context>
    <name>Caption</name>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>CMY</source>
        <translation>CMY</translation>
    </message>
    <message>
        <source>CMYK</source>
        <translation>CMYK</translation>
    </message>
    <message>
        <source>ALFA</source>
        <translation>ALFA</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>BW</source>
        <translation>BW</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Form1</source>
        <translation>Form1</translation>
    </message>
</context>
<context>
    <name>Color</name>
    <message>
        <source>The %1 channel must lie in 0..255, but it is %2.</source>
        <translation>El canal %1 debe estar en 0..255, pero es %2.</translation>
    </message>
    <message>
        <source>alpha</source>
        <translation>alfa</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
</context>
<context>
    <name>ColourModels</name>
    <message>
        <source>The smallest component is 255, so the black part K is 255 and 255 − K is zero: the CMYK colour cannot be rescaled.</source>
        <translation>La componente más pequeña es 255, así que la parte negra K es 255 y 255 − K es cero: el color CMYK no se puede reescalar.</translation>
    </message>
</context>
<context>
    <name>ComponentEntry</name>
    <message>
        <source>%1 is empty. Type a whole number from 0 to 255 in it, such as 128.</source>
        <translation>%1 está vacío. Escriba en él un número entero de 0 a 255, como 128.</translation>
    </message>
    <message>
        <source>%1 holds %2, which is not a whole number. Type a whole number from 0 to 255 in it, in digits only, such as 128.</source>
        <translation>%1 contiene %2, que no es un número entero. Escriba en él un número entero de 0 a 255, solo con cifras, como 128.</translation>
    </message>
    <message>
        <source>%1 holds %2, a number far outside 0 to 255. Type a whole number from 0 to 255 in it.</source>
        <translation>%1 contiene %2, un número muy fuera de 0 a 255. Escriba en él un número entero de 0 a 255.</translation>
    </message>
</context>
<context>
    <name>ErrorKind</name>
    <message>
        <source>Black has no CMYK form</source>
        <translation>El negro no tiene forma CMYK</translation>
    </message>
    <message>
        <source>Picture could not be opened</source>
        <translation>No se pudo abrir la imagen</translation>
    </message>
    <message>
        <source>Not a whole number</source>
        <translation>No es un número entero</translation>
    </message>
    <message>
        <source>Number too big</source>
        <translation>Número demasiado grande</translation>
    </message>
    <message>
        <source>Value out of range</source>
        <translation>Valor fuera de rango</translation>
    </message>
    <message>
        <source>Colour channel out of range</source>
        <translation>Canal de color fuera de rango</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Out of memory</source>
        <translation>Memoria agotada</translation>
    </message>
    <message>
        <source>There is not enough memory to finish the command.</source>
        <translation>No hay memoria suficiente para terminar la orden.</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Error inesperado</translation>
    </message>
    <message>
        <source>The command failed for an unknown reason.</source>
        <translation>La orden ha fallado por un motivo desconocido.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
</context>
<context>
    <name>FieldReports</name>
    <message>
        <source>The first field, red,</source>
        <translation>El primer campo, rojo,</translation>
    </message>
    <message>
        <source>The second field, green,</source>
        <translation>El segundo campo, verde,</translation>
    </message>
    <message>
        <source>The third field, blue,</source>
        <translation>El tercer campo, azul,</translation>
    </message>
    <message>
        <source>The first field, cyan,</source>
        <translation>El primer campo, cian,</translation>
    </message>
    <message>
        <source>The second field, magenta,</source>
        <translation>El segundo campo, magenta,</translation>
    </message>
    <message>
        <source>The third field, yellow,</source>
        <translation>El tercer campo, amarillo,</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>%1 holds %2, but a colour channel must lie in 0 to 255. Type a number from 0 to 255 in it.</source>
        <translation>%1 contiene %2, pero un canal de color debe estar entre 0 y 255. Escriba en él un número de 0 a 255.</translation>
    </message>
    <message>
        <source>%1 holds %2, which gives a %3 channel of %4 (255 minus the field), but a channel must lie in 0 to 255. Type a number from 0 to 255 in it.</source>
        <translation>%1 contiene %2, lo que da al canal %3 el valor %4 (255 menos el campo), pero un canal debe estar entre 0 y 255. Escriba en él un número de 0 a 255.</translation>
    </message>
    <message>
        <source>%1 holds %2, which gives a %3 channel of %4 once the black part is taken out, but a channel must lie in 0 to 255. Type numbers from 0 to 255 in all three fields.</source>
        <translation>%1 contiene %2, lo que, quitada la parte negra, da al canal %3 el valor %4, pero un canal debe estar entre 0 y 255. Escriba números de 0 a 255 en los tres campos.</translation>
    </message>
    <message>
        <source>Cyan, magenta and yellow all 255 make plain black, which has no CMYK form: its black part is 255, and 255 − 255 leaves nothing to divide the rest by. Type numbers from 0 to 255 in the three fields, at least one of them below 255.</source>
        <translation>Cian, magenta y amarillo, todos a 255, dan negro puro, que no tiene forma CMYK: su parte negra es 255, y 255 − 255 no deja nada por lo que dividir el resto. Escriba números de 0 a 255 en los tres campos, al menos uno de ellos menor que 255.</translation>
    </message>
    <message>
        <source>%1 holds 255, the smallest of the three fields, so the black part is 255, and 255 − 255 leaves nothing to divide the rest by. Type numbers from 0 to 255 in the three fields, at least one of them below 255.</source>
        <translation>%1 contiene 255, el menor de los tres campos, así que la parte negra es 255, y 255 − 255 no deja nada por lo que dividir el resto. Escriba números de 0 a 255 en los tres campos, al menos uno de ellos menor que 255.</translation>
    </message>
</context>
<context>
    <name>FieldsFromPixel</name>
    <message>
        <source>The whole-picture window put pixel (%1, %2), %3, into the fields as red %4, green %5 and blue %6: RGB fills the swatch with that colour.</source>
        <translation>La ventana de la imagen entera puso el píxel (%1, %2), %3, en los campos como rojo %4, verde %5 y azul %6: RGB rellena la muestra con ese color.</translation>
    </message>
    <message>
        <source>The whole-picture window put pixel (%1, %2), %3, into the fields as cyan %4, magenta %5 and yellow %6: CMY fills the swatch with that colour.</source>
        <translation>La ventana de la imagen entera puso el píxel (%1, %2), %3, en los campos como cian %4, magenta %5 y amarillo %6: CMY rellena la muestra con ese color.</translation>
    </message>
    <message>
        <source>Its alpha of %1 is left out: the swatch is opaque.</source>
        <translation>Su alfa de %1 se deja fuera: la muestra es opaca.</translation>
    </message>
    <message>
        <source>%1 puts the colour shown here into the main window&apos;s fields as red, green and blue, for RGB; %2 as cyan, magenta and yellow, 255 minus each, for CMY.</source>
        <translation>%1 pone el color que se muestra aquí en los campos de la ventana principal como rojo, verde y azul, para RGB; %2 como cian, magenta y amarillo, 255 menos cada canal, para CMY.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>A whole number, such as 128 or -10; the colour&apos;s channels must end up in 0..255.</source>
        <translation>Un número entero, como 128 o -10; los canales del color deben quedar en 0..255.</translation>
    </message>
    <message>
        <source>Swatch panel</source>
        <translation>Panel de la muestra</translation>
    </message>
    <message>
        <source>First component, red or cyan</source>
        <translation>Primera componente, rojo o cian</translation>
    </message>
    <message>
        <source>First component. RGB: red · CMY, CMYK: cyan.</source>
        <translation>Primera componente. RGB: rojo · CMY, CMYK: cian.</translation>
    </message>
    <message>
        <source>Second component, green or magenta</source>
        <translation>Segunda componente, verde o magenta</translation>
    </message>
    <message>
        <source>Second component. RGB: green · CMY, CMYK: magenta.</source>
        <translation>Segunda componente. RGB: verde · CMY, CMYK: magenta.</translation>
    </message>
    <message>
        <source>Third component, blue or yellow</source>
        <translation>Tercera componente, azul o amarillo</translation>
    </message>
    <message>
        <source>Third component. RGB: blue · CMY, CMYK: yellow.</source>
        <translation>Tercera componente. RGB: azul · CMY, CMYK: amarillo.</translation>
    </message>
    <message>
        <source>Clears the panel, then fills the swatch with the three fields as red, green and blue.</source>
        <translation>Borra el panel y luego rellena la muestra con los tres campos como rojo, verde y azul.</translation>
    </message>
    <message>
        <source>Fills the swatch with the three fields as cyan, magenta and yellow: each channel is 255 minus its component.</source>
        <translation>Rellena la muestra con los tres campos como cian, magenta y amarillo: cada canal es 255 menos su componente.</translation>
    </message>
    <message>
        <source>Takes the black part, the smallest of the three fields, out of cyan, magenta and yellow, rescales the rest and fills the swatch with that CMY colour. The smallest must not be 255.</source>
        <translation>Quita a cian, magenta y amarillo la parte negra, el menor de los tres campos, reescala el resto y rellena la muestra con ese color CMY. El menor no puede ser 255.</translation>
    </message>
    <message>
        <source>Clears the panel and fades a green rectangle out over a blue swatch in 256 frames. Holds the window for about 13 seconds.</source>
        <translation>Borra el panel y desvanece un rectángulo verde sobre una muestra azul en 256 fotogramas. Bloquea la ventana durante unos 13 segundos.</translation>
    </message>
    <message>
        <source>Opens a colour dialog and draws an ellipse in the colour you pick beside the swatch; Cancel draws nothing.</source>
        <translation>Abre un diálogo de color y dibuja junto a la muestra una elipse del color que elijas; Cancelar no dibuja nada.</translation>
    </message>
    <message>
        <source>Image panel</source>
        <translation>Panel de la imagen</translation>
    </message>
    <message>
        <source>Reads %1 afresh from the working directory, %2, and shows it unchanged.</source>
        <translation>Vuelve a leer %1 del directorio de trabajo, %2, y muestra la imagen sin cambios.</translation>
    </message>
    <message>
        <source>Reads %1 afresh from the working directory, %2, and shows it in grey.</source>
        <translation>Vuelve a leer %1 del directorio de trabajo, %2, y muestra la imagen en gris.</translation>
    </message>
    <message>
        <source>Reads %1 afresh from the working directory, %2, and shows it in sepia.</source>
        <translation>Vuelve a leer %1 del directorio de trabajo, %2, y muestra la imagen en sepia.</translation>
    </message>
    <message>
        <source>&amp;View whole picture</source>
        <translation>&amp;Ver la imagen entera</translation>
    </message>
    <message>
        <source>Copy &amp;picture</source>
        <translation>Copiar la &amp;imagen</translation>
    </message>
    <message>
        <source>Copy &amp;colour</source>
        <translation>Copiar el &amp;color</translation>
    </message>
    <message>
        <source>No picture to show: the last Open, BW or Sepia showed none. The next one that shows a picture shows it here.</source>
        <translation>No hay imagen que mostrar: el último Open, BW o Sepia no mostró ninguna. El próximo que muestre una imagen la mostrará también aquí.</translation>
    </message>
    <message>
        <source>Double-click it, or press %1, to see the whole picture in a window of its own; %2 copies the picture. Both are in its right-click menu, and in the menu that the Menu key or Shift+F10 opens on a button.</source>
        <translation>Haga doble clic en él, o pulse %1, para ver la imagen entera en una ventana propia; %2 copia la imagen. Ambas órdenes están en su menú del botón derecho y en el menú que abre la tecla de menú o Mayús+F10 sobre un botón.</translation>
    </message>
    <message>
        <source>%1 shows the swatch&apos;s colour in every model, with the working.</source>
        <translation>%1 muestra el color de la muestra en cada modelo, con las cuentas.</translation>
    </message>
    <message>
        <source>Swatch &amp;readout</source>
        <translation>&amp;Lectura de la muestra</translation>
    </message>
    <message>
        <source>Swatch readout</source>
        <translation>Lectura de la muestra</translation>
    </message>
    <message>
        <source>Copy colour, in its right-click menu or with %1, copies the swatch&apos;s colour as #RRGGBB text, and %2 shows this readout in a window of its own. The Menu key or Shift+F10 on a button lists both too.</source>
        <translation>«Copiar el color», en su menú del botón derecho o con %1, copia el color de la muestra como texto #RRGGBB, y %2 muestra esta lectura en una ventana propia. La tecla de menú o Mayús+F10 sobre un botón también ofrece ambas.</translation>
    </message>
    <message>
        <source>Enter repeats whichever of RGB, CMY and CMYK was pressed last; before any of them, it does nothing.</source>
        <translation>La tecla Intro repite el último de RGB, CMY y CMYK que se pulsó; antes de pulsar alguno, no hace nada.</translation>
    </message>
    <message>
        <source>Put into the fields as &amp;RGB</source>
        <translation>Poner en los campos como &amp;RGB</translation>
    </message>
    <message>
        <source>Once Open, BW or Sepia shows a picture, a double-click or %1 shows it whole in a window of its own, and %2 copies it. Both are in its right-click menu, and in the menu that the Menu key or Shift+F10 opens on a button.</source>
        <translation>En cuanto Open, BW o Sepia muestre una imagen, un doble clic o %1 la muestra entera en una ventana propia, y %2 la copia. Ambas órdenes están en su menú del botón derecho y en el menú que abre la tecla de menú o Mayús+F10 sobre un botón.</translation>
    </message>
    <message>
        <source>Put into the fields as C&amp;MY</source>
        <translation>Poner en los campos como C&amp;MY</translation>
    </message>
</context>
<context>
    <name>ImageCommands</name>
    <message>
        <source>Loading “%1”: %2% of its rows have arrived. Escape stops it.</source>
        <translation>Cargando «%1»: ha llegado el %2 % de sus filas. Escape lo detiene.</translation>
    </message>
    <message>
        <source>Loading “%1”: %2 of its %3 scans have been read. Escape stops it.</source>
        <translation>Cargando «%1»: se han leído %2 de sus %3 barridos. Escape lo detiene.</translation>
    </message>
    <message>
        <source>ColourLab looks for %1 in the working directory, %2. Put a picture named %1 there, then try again.</source>
        <translation>ColourLab busca %1 en el directorio de trabajo, %2. Ponga allí una imagen llamada %1 y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>a folder that no longer exists</source>
        <translation>una carpeta que ya no existe</translation>
    </message>
    <message>
        <source>The panel still shows the corner of the earlier picture, as the last BW or Sepia left it: it could not read its file, or was stopped. Those pixels are no longer held, so there is no pixel to read out, no picture to see whole and none to copy. Open, BW or Sepia reads the file again.</source>
        <translation>El panel aún muestra la esquina de la imagen anterior, tal como la dejó el último BW o Sepia: no pudo leer su archivo o se detuvo. Esos píxeles ya no se guardan, así que no hay píxel que describir, ni imagen que ver entera ni que copiar. Open, BW o Sepia vuelven a leer el archivo.</translation>
    </message>
</context>
<context>
    <name>LoadErrors</name>
    <message>
        <source>it is a directory, not a regular file</source>
        <translation>es un directorio, no un archivo normal</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a regular file</source>
        <translation>es una tubería con nombre (FIFO), no un archivo normal</translation>
    </message>
    <message>
        <source>it is a character device, not a regular file</source>
        <translation>es un dispositivo de caracteres, no un archivo normal</translation>
    </message>
    <message>
        <source>it is a block device, not a regular file</source>
        <translation>es un dispositivo de bloques, no un archivo normal</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>es un socket, no un archivo normal</translation>
    </message>
    <message>
        <source>it is a special file, not a regular file</source>
        <translation>es un archivo especial, no un archivo normal</translation>
    </message>
    <message>
        <source>the system reports: %1</source>
        <translation>el sistema informa: %1</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>its symbolic links form a loop (or a chain too long to follow)</source>
        <translation>sus enlaces simbólicos forman un bucle (o una cadena demasiado larga para seguirla)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>the progressive JPEG has more than %1 scans, the most ColourLab decodes</source>
        <translation>el JPEG progresivo tiene más de %1 pasadas, el máximo que ColourLab decodifica</translation>
    </message>
    <message>
        <source>its JPEG data has %1 channels, in no colour space ColourLab reads</source>
        <translation>sus datos JPEG tienen %1 canales, en ningún espacio de color que ColourLab lea</translation>
    </message>
    <message>
        <source>Cannot open “%1”: %2.</source>
        <translation>No se puede abrir «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot read “%1”: %2.</source>
        <translation>No se puede leer «%1»: %2.</translation>
    </message>
    <message>
        <source>the file is truncated: it ends before its %1 data does</source>
        <translation>el archivo está truncado: termina antes que sus datos %1</translation>
    </message>
    <message>
        <source>it is not an image in a format ColourLab reads</source>
        <translation>no es una imagen en un formato que ColourLab lea</translation>
    </message>
    <message>
        <source>it is too large: %1</source>
        <translation>es demasiado grande: %1</translation>
    </message>
    <message>
        <source>the file could not be read (%1)</source>
        <translation>no se pudo leer el archivo (%1)</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>the image is %1 × %2 pixels, more than the %3 pixels (%4) an image may have here</source>
        <translation>la imagen tiene %1 × %2 píxeles, más de los %3 píxeles (%4) que una imagen puede tener aquí</translation>
    </message>
    <message>
        <source>the file has %1 bytes, more than the %2 an image file may have here</source>
        <translation>el archivo tiene %1 bytes, más de los %2 que un archivo de imagen puede tener aquí</translation>
    </message>
    <message>
        <source>there is not enough memory to show it</source>
        <translation>no hay memoria suficiente para mostrarla</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>the system could not make a pipe to the decoder</source>
        <translation>el sistema no pudo crear una tubería hacia el decodificador</translation>
    </message>
    <message>
        <source>the system could not pass the file to the decoder</source>
        <translation>el sistema no pudo pasar el archivo al decodificador</translation>
    </message>
    <message>
        <source>it is a kind of JPEG that ColourLab does not read (%1)</source>
        <translation>es un tipo de JPEG que ColourLab no lee (%1)</translation>
    </message>
    <message>
        <source>decoding it took longer than %1 seconds of processor time, the most a load may take here</source>
        <translation>decodificarlo llevó más de %1 segundos de procesador, lo máximo que una carga puede llevar aquí</translation>
    </message>
    <message>
        <source>decoding it needs more than %1 of memory, the most a load may take here</source>
        <translation>decodificarlo necesita más de %1 de memoria, lo máximo que una carga puede ocupar aquí</translation>
    </message>
    <message>
        <source>the decoder was killed, by the system or another program, before it finished</source>
        <translation>el sistema u otro programa terminó el decodificador antes de que acabara</translation>
    </message>
    <message>
        <source>ColourLab&apos;s image decoder %1 could not be started (%2)</source>
        <translation>no se pudo iniciar el decodificador de imágenes de ColourLab %1 (%2)</translation>
    </message>
    <message>
        <source>the system could not watch the decoder</source>
        <translation>el sistema no pudo vigilar el decodificador</translation>
    </message>
    <message>
        <source>image</source>
        <translation>imagen</translation>
    </message>
    <message>
        <source>samples of %1 bits</source>
        <translation>muestras de %1 bits</translation>
    </message>
    <message>
        <source>lossless coding</source>
        <translation>codificación sin pérdida</translation>
    </message>
    <message>
        <source>hierarchical coding</source>
        <translation>codificación jerárquica</translation>
    </message>
    <message>
        <source>its height is given only after its first scan</source>
        <translation>su altura se da solo después de su primer barrido</translation>
    </message>
    <message>
        <source>a coding process that ColourLab&apos;s JPEG library was built without</source>
        <translation>un proceso de codificación sin el que se compiló la biblioteca JPEG de ColourLab</translation>
    </message>
    <message>
        <source>the %1 data is corrupt</source>
        <translation>los datos %1 están dañados</translation>
    </message>
    <message>
        <source>Qt&apos;s reader could not decode its %1 data</source>
        <translation>el lector de Qt no pudo decodificar sus datos %1</translation>
    </message>
    <message>
        <source>the decoder sent something ColourLab does not understand, and ColourLab ended it</source>
        <translation>el decodificador envió algo que ColourLab no entiende, y ColourLab lo terminó</translation>
    </message>
    <message>
        <source>the decoder stopped on this file (signal %1)</source>
        <translation>el decodificador se detuvo con este archivo (señal %1)</translation>
    </message>
    <message>
        <source>the decoder ended with status %1 before it sent the whole image</source>
        <translation>el decodificador terminó con estado %1 antes de enviar la imagen entera</translation>
    </message>
    <message>
        <source>libjpeg&apos;s working memory for it would exceed the %1 a load may take here</source>
        <translation>la memoria de trabajo de libjpeg para ello superaría los %1 que una carga puede tomar aquí</translation>
    </message>
    <message>
        <source>the system could not wait for the decoder</source>
        <translation>el sistema no pudo esperar al decodificador</translation>
    </message>
    <message>
        <source>the decoder sent nothing in %1 seconds, and ColourLab ended it</source>
        <translation>el decodificador no envió nada en %1 segundos, y ColourLab lo terminó</translation>
    </message>
    <message>
        <source>the decoder had not sent the whole image after %1 seconds, and ColourLab ended it</source>
        <translation>el decodificador no había enviado la imagen entera tras %1 segundos, y ColourLab lo terminó</translation>
    </message>
    <message>
        <source>pixels of 2 bits</source>
        <translation>píxeles de 2 bits</translation>
    </message>
    <message>
        <source>pixels of 64 bits</source>
        <translation>píxeles de 64 bits</translation>
    </message>
    <message>
        <source>a JPEG image inside it</source>
        <translation>una imagen JPEG en su interior</translation>
    </message>
    <message>
        <source>a PNG image inside it</source>
        <translation>una imagen PNG en su interior</translation>
    </message>
    <message>
        <source>Huffman coding</source>
        <translation>codificación Huffman</translation>
    </message>
    <message>
        <source>run-length coding of 24-bit pixels</source>
        <translation>codificación por longitud de series de píxeles de 24 bits</translation>
    </message>
    <message>
        <source>it is a kind of BMP that ColourLab does not read (%1)</source>
        <translation>es un tipo de BMP que ColourLab no lee (%1)</translation>
    </message>
    <message>
        <source>the decoder closed its stream before it sent the whole image or a reason, and as it did not end, ColourLab ended it %1 s later</source>
        <translation>el decodificador cerró su flujo antes de enviar la imagen entera o un motivo, y como no terminaba, ColourLab lo terminó %1 s después</translation>
    </message>
</context>
<context>
    <name>PictureViewer</name>
    <message>
        <source>Whole picture</source>
        <translation>Imagen entera</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>&amp;Acercar</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>A&amp;lejar</translation>
    </message>
    <message>
        <source>&amp;Actual size</source>
        <translation>&amp;Tamaño real</translation>
    </message>
    <message>
        <source>&amp;Fit to window</source>
        <translation>Ajustar a la &amp;ventana</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Whole picture – %1%</source>
        <translation>Imagen entera – %1 %</translation>
    </message>
    <message>
        <source>The picture at full resolution. The pointer or the arrow keys move a probe over it, Shift with an arrow 10 pixels at a step, and the line under the picture reads the pixel. Ctrl with plus or minus, or Ctrl with the mouse wheel, zooms; Ctrl+0 shows it 1:1 and Ctrl+9 fits it to the window. Escape closes, and the Menu key or Shift+F10 lists these commands.</source>
        <translation>La imagen a resolución completa. El puntero o las teclas de flecha mueven una sonda sobre ella, Mayús con una flecha 10 píxeles de una vez, y la línea bajo la imagen lee el píxel. Ctrl con más o menos, o Ctrl con la rueda del ratón, cambia el zoom; Ctrl+0 la muestra 1:1 y Ctrl+9 la ajusta a la ventana. Escape cierra, y la tecla de menú o Mayús+F10 enumera estas órdenes.</translation>
    </message>
    <message>
        <source>Move the pointer over the picture, or press an arrow key, to read a pixel.</source>
        <translation>Mueva el puntero sobre la imagen, o pulse una tecla de flecha, para leer un píxel.</translation>
    </message>
</context>
<context>
    <name>PixelReadout</name>
    <message>
        <source>Its alpha is %1 of 255: BW and Sepia make it opaque.</source>
        <translation>Su alfa es %1 de 255: BW y Sepia lo vuelven opaco.</translation>
    </message>
    <message>
        <source>BW: grey = (%1 × %2 + %3 × %4) + %5 × %6 = %7, truncated: %8</source>
        <translation>BW: gris = (%1 × %2 + %3 × %4) + %5 × %6 = %7, truncado: %8</translation>
    </message>
    <message>
        <source>Sepia: (%1, %2, %3): red and green are the grey raised by %4, at most 255; blue is the grey</source>
        <translation>Sepia: (%1, %2, %3): rojo y verde son el gris más %4, como mucho 255; azul es el gris</translation>
    </message>
    <message>
        <source>(%1, %2) lies beyond the %3 × %4 picture: there is no pixel here.</source>
        <translation>(%1, %2) queda fuera de la imagen de %3 × %4: aquí no hay ningún píxel.</translation>
    </message>
    <message>
        <source>There are no pixels to see: no picture has been read yet, or the last Open, BW or Sepia could not read its file.</source>
        <translation>No hay píxeles que ver: aún no se ha leído ninguna imagen, o el último Open, BW o Sepia no pudo leer su archivo.</translation>
    </message>
    <message>
        <source>Open, BW and Sepia show the picture from the panel&apos;s top-left corner, one pixel per image pixel.</source>
        <translation>Open, BW y Sepia muestran la imagen desde la esquina superior izquierda del panel, un píxel por cada píxel de la imagen.</translation>
    </message>
    <message>
        <source>Shows %1 in grey, %2 × %3 pixels, from its top-left corner, one pixel per image pixel.</source>
        <translation>Muestra %1 en gris, %2 × %3 píxeles, desde su esquina superior izquierda, un píxel por cada píxel de la imagen.</translation>
    </message>
    <message>
        <source>Shows %1 in sepia, %2 × %3 pixels, from its top-left corner, one pixel per image pixel.</source>
        <translation>Muestra %1 en sepia, %2 × %3 píxeles, desde su esquina superior izquierda, un píxel por cada píxel de la imagen.</translation>
    </message>
    <message>
        <source>Shows %1 unchanged, %2 × %3 pixels, from its top-left corner, one pixel per image pixel.</source>
        <translation>Muestra %1 sin cambios, %2 × %3 píxeles, desde su esquina superior izquierda, un píxel por cada píxel de la imagen.</translation>
    </message>
    <message>
        <source>Rest the pointer on the picture to see the pixel under it and what BW and Sepia make of it.</source>
        <translation>Deja el puntero quieto sobre la imagen para ver el píxel que hay debajo y lo que BW y Sepia hacen con él.</translation>
    </message>
    <message>
        <source>Shown in grey: %1 · red %2, green %3, blue %4</source>
        <translation>Mostrado en gris: %1 · rojo %2, verde %3, azul %4</translation>
    </message>
    <message>
        <source>Shown in sepia: %1 · red %2, green %3, blue %4</source>
        <translation>Mostrado en sepia: %1 · rojo %2, verde %3, azul %4</translation>
    </message>
    <message>
        <source>Pixel (%1, %2) of the %3 × %4 picture, in the file: %5 · red %6, green %7, blue %8</source>
        <translation>Píxel (%1, %2) de la imagen de %3 × %4, en el archivo: %5 · rojo %6, verde %7, azul %8</translation>
    </message>
    <message>
        <source>Pixel (%1, %2) of the %3 × %4 picture, shown in grey: %5 · red %6, green %7, blue %8</source>
        <translation>Píxel (%1, %2) de la imagen de %3 × %4, mostrado en gris: %5 · rojo %6, verde %7, azul %8</translation>
    </message>
    <message>
        <source>Pixel (%1, %2) of the %3 × %4 picture, shown in sepia: %5 · red %6, green %7, blue %8</source>
        <translation>Píxel (%1, %2) de la imagen de %3 × %4, mostrado en sepia: %5 · rojo %6, verde %7, azul %8</translation>
    </message>
    <message>
        <source>The file&apos;s colour here is not kept: only that of the %1 × %2 corner the image panel shows is. After Open, every pixel gives it.</source>
        <translation>El color del archivo no se guarda aquí: solo el de la esquina de %1 × %2 que muestra el panel de la imagen. Tras Open, cada píxel lo da.</translation>
    </message>
    <message>
        <source>By hand the sum is exactly %1, but %2, %3 and %4 have no exact binary form: the three rounded products add up to just below %1, and truncation takes that down to %5.</source>
        <translation>A mano la suma es exactamente %1, pero %2, %3 y %4 no tienen forma binaria exacta: los tres productos redondeados suman justo por debajo de %1, y el truncado lo baja a %5.</translation>
    </message>
    <message>
        <source>Shown over the background: %1 · red %2, green %3, blue %4</source>
        <translation>Mostrado sobre el fondo: %1 · rojo %2, verde %3, azul %4</translation>
    </message>
</context>
<context>
    <name>QuotedText</name>
    <message>
        <source>“%1”</source>
        <translation>«%1»</translation>
    </message>
</context>
<context>
    <name>SwatchReadout</name>
    <message>
        <source>RGB: %1, %2, %3 · %4</source>
        <translation>RGB: %1, %2, %3 · %4</translation>
    </message>
    <message>
        <source>CMY: %1, %2, %3 · each is 255 minus its channel</source>
        <translation>CMY: %1, %2, %3 · cada uno es 255 menos su canal</translation>
    </message>
    <message>
        <source>CMYK: K = %1, the smallest of %2, %3, %4 · 255 − K is 0, so nothing can be rescaled: CMYK refuses this colour</source>
        <translation>CMYK: K = %1, el menor de %2, %3, %4 · 255 − K es 0, así que no se puede reescalar nada: CMYK rechaza este color</translation>
    </message>
    <message>
        <source>CMYK: K = %1, the smallest of %2, %3, %4 · rescaled by (X − K) × 255 / (255 − K): %5, %6, %7</source>
        <translation>CMYK: K = %1, el menor de %2, %3, %4 · reescalados con (X − K) × 255 / (255 − K): %5, %6, %7</translation>
    </message>
    <message>
        <source>HSV: no hue (a grey), saturation 0%, value %1%</source>
        <translation>HSV: sin tono (un gris), saturación 0 %, valor %1 %</translation>
    </message>
    <message>
        <source>HSV: hue %1°, saturation %2%, value %3%</source>
        <translation>HSV: tono %1°, saturación %2 %, valor %3 %</translation>
    </message>
    <message>
        <source>red = 255 − %1 = %2, green = 255 − %3 = %4, blue = 255 − %5 = %6</source>
        <translation>rojo = 255 − %1 = %2, verde = 255 − %3 = %4, azul = 255 − %5 = %6</translation>
    </message>
    <message>
        <source>Each division is truncated toward zero.</source>
        <translation>Cada división se trunca hacia cero.</translation>
    </message>
    <message>
        <source>Some of these steps passed the 32-bit range and wrapped around, as whole numbers in ColourLab do.</source>
        <translation>Algunos de estos pasos se salieron del rango de 32 bits y dieron la vuelta, como hacen los números enteros en ColourLab.</translation>
    </message>
    <message>
        <source>CMYK takes the black part out of cyan %1, magenta %2 and yellow %3:</source>
        <translation>CMYK quita la parte negra de cian %1, magenta %2 y amarillo %3:</translation>
    </message>
    <message>
        <source>K = the smallest of the three = %1, so 255 − K = %2</source>
        <translation>K = el menor de los tres = %1, así que 255 − K = %2</translation>
    </message>
    <message>
        <source>C&apos; = (%1 − %2) × 255 / %3 = %4 / %3 = %5</source>
        <translation>C&apos; = (%1 − %2) × 255 / %3 = %4 / %3 = %5</translation>
    </message>
    <message>
        <source>M&apos; = (%1 − %2) × 255 / %3 = %4 / %3 = %5</source>
        <translation>M&apos; = (%1 − %2) × 255 / %3 = %4 / %3 = %5</translation>
    </message>
    <message>
        <source>Y&apos; = (%1 − %2) × 255 / %3 = %4 / %3 = %5</source>
        <translation>Y&apos; = (%1 − %2) × 255 / %3 = %4 / %3 = %5</translation>
    </message>
    <message>
        <source>Shows the %1 × %2 swatch that RGB, CMY and CMYK fill at its top left, the fading green rectangle of ALFA and the ellipse that Color draws. After each of these, this text gives the colour drawn in RGB, CMY, CMYK and HSV.</source>
        <translation>Aquí aparece la muestra de %1 × %2 que RGB, CMY y CMYK rellenan arriba a la izquierda, el rectángulo verde que se desvanece de ALFA y la elipse que dibuja Color. Después de cada una de estas órdenes, este texto da el color dibujado en RGB, CMY, CMYK y HSV.</translation>
    </message>
    <message>
        <source>RGB fills the swatch with red %1, green %2 and blue %3.</source>
        <translation>RGB rellena la muestra con rojo %1, verde %2 y azul %3.</translation>
    </message>
    <message>
        <source>CMY fills the swatch with cyan %1, magenta %2 and yellow %3:</source>
        <translation>CMY rellena la muestra con cian %1, magenta %2 y amarillo %3:</translation>
    </message>
    <message>
        <source>The swatch is the CMY colour of %1, %2, %3:</source>
        <translation>La muestra es el color CMY de %1, %2, %3:</translation>
    </message>
    <message>
        <source>ALFA&apos;s last frame draws green of alpha 0 over the blue swatch, which lets none of the green through: where the two overlap, the panel shows the swatch&apos;s blue. The rest of the green rectangle stays opaque green.</source>
        <translation>El último fotograma de ALFA dibuja verde con alfa 0 sobre la muestra azul, lo que no deja pasar nada del verde: donde se solapan, el panel muestra el azul de la muestra. El resto del rectángulo verde sigue siendo verde opaco.</translation>
    </message>
    <message>
        <source>The ellipse, in the colour you picked in Color:</source>
        <translation>La elipse, en el color que eligió en Color:</translation>
    </message>
    <message>
        <source>The panel shows no swatch, so Copy colour has nothing to copy.</source>
        <translation>En el panel no hay ninguna muestra, así que «Copiar el color» no tiene nada que copiar.</translation>
    </message>
    <message>
        <source>The swatch, whose colour Copy colour copies as %1:</source>
        <translation>La muestra, cuyo color copia «Copiar el color» como %1:</translation>
    </message>
    <message>
        <source>The swatch leaves the black part K = %1 out. The fields %2, %3, %4 lie outside 0..255, so they name no CMY colour that printing K over the swatch could give back.</source>
        <translation>La muestra deja fuera la parte negra K = %1. Los campos %2, %3, %4 quedan fuera de 0..255, así que no nombran ningún color CMY que imprimir K sobre la muestra pudiera devolver.</translation>
    </message>
    <message>
        <source>K is 0: there is no black part to leave out, so the swatch is the CMY colour of the fields, red %1, green %2, blue %3.</source>
        <translation>K es 0: no hay parte negra que dejar fuera, así que la muestra es el color CMY de los campos, rojo %1, verde %2, azul %3.</translation>
    </message>
    <message>
        <source>The swatch leaves the black part out: printing K = %1 over it would give back, to within the truncation, the CMY colour of the fields, %2, %3, %4, which is red %5, green %6, blue %7.</source>
        <translation>La muestra deja fuera la parte negra: imprimir K = %1 sobre ella devolvería, salvo el truncado, el color CMY de los campos, %2, %3, %4, es decir, rojo %5, verde %6, azul %7.</translation>
    </message>
</context>
<context>
    <name>Waiting</name>
    <message>
        <source>The system could not prepare the wait</source>
        <translation>El sistema no pudo preparar la espera</translation>
    </message>
</context>
</TS>
