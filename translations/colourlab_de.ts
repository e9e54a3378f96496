<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Application</name>
    <message>
        <source>ColourLab needs a display to show its window, and neither DISPLAY (X11) nor WAYLAND_DISPLAY (Wayland) is set.
Start it from a desktop session; on a machine without a display, run it on a virtual one: install Debian&apos;s xvfb and xauth, then xvfb-run -a colourlab (in the source folder: scripts/install-deps xvfb &amp;&amp; xvfb-run -a scripts/run).</source>
        <translation>ColourLab braucht einen Bildschirm, um sein Fenster zu zeigen, aber weder DISPLAY (X11) noch WAYLAND_DISPLAY (Wayland) ist gesetzt.
Starten Sie es in einer Desktop-Sitzung; auf einem Rechner ohne Bildschirm starten Sie es auf einem virtuellen: Installieren Sie Debians xvfb und xauth, dann xvfb-run -a colourlab (im Quellordner: scripts/install-deps xvfb &amp;&amp; xvfb-run -a scripts/run).</translation>
    </message>
</context>
<context>
    <name>Bitmap</name>
    <message>
        <source>An image of %1 x %2 pixels cannot be made: each side must be at least 1 and the image at most %3 pixels.</source>
        <translation>Ein Bild von %1 x %2 Pixeln lässt sich nicht anlegen: Jede Seite muss mindestens 1 sein und das Bild darf höchstens %3 Pixel haben.</translation>
    </message>
    <message>
        <source>The pixel (%1, %2) lies outside the %3 x %4 image.</source>
        <translation>Das Pixel (%1, %2) liegt außerhalb des Bildes von %3 x %4.</translation>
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
        <translation>Der Kanal %1 muss in 0..255 liegen, ist aber %2.</translation>
    </message>
    <message>
        <source>alpha</source>
        <translation>Alpha</translation>
    </message>
    <message>
        <source>red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>Blau</translation>
    </message>
</context>
<context>
    <name>ColourModels</name>
    <message>
        <source>The smallest component is 255, so the black part K is 255 and 255 - K is zero: the CMYK colour cannot be rescaled.</source>
        <translation>Die kleinste Komponente ist 255, also ist der Schwarzanteil K 255 und 255 - K null: Die CMYK-Farbe lässt sich nicht neu skalieren.</translation>
    </message>
</context>
<context>
    <name>ComponentEntry</name>
    <message>
        <source>The %1 field holds %2, which is not a whole number. Type decimal digits with an optional sign, for example 128 or -5.</source>
        <translation>Das %1 Feld enthält %2; das ist keine ganze Zahl. Geben Sie Dezimalziffern ein, wahlweise mit Vorzeichen, zum Beispiel 128 oder -5.</translation>
    </message>
    <message>
        <source>The %1 field holds %2, a number outside the range -2147483648..2147483647.</source>
        <translation>Das %1 Feld enthält %2, eine Zahl außerhalb des Bereichs -2147483648..2147483647.</translation>
    </message>
    <message>
        <source>first</source>
        <translation>erste</translation>
    </message>
    <message>
        <source>second</source>
        <translation>zweite</translation>
    </message>
    <message>
        <source>third</source>
        <translation>dritte</translation>
    </message>
</context>
<context>
    <name>ErrorKind</name>
    <message>
        <source>Format error</source>
        <translation>Formatfehler</translation>
    </message>
    <message>
        <source>Overflow error</source>
        <translation>Überlauffehler</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Division durch null</translation>
    </message>
    <message>
        <source>Argument error</source>
        <translation>Argumentfehler</translation>
    </message>
    <message>
        <source>Image error</source>
        <translation>Bildfehler</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Out of memory</source>
        <translation>Speicher erschöpft</translation>
    </message>
    <message>
        <source>There is not enough memory to finish the command.</source>
        <translation>Es ist nicht genug Speicher frei, um den Befehl zu Ende zu führen.</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Unerwarteter Fehler</translation>
    </message>
    <message>
        <source>The command failed for an unknown reason.</source>
        <translation>Der Befehl ist aus unbekanntem Grund fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>a folder that no longer exists</source>
        <translation>ein Ordner, den es nicht mehr gibt</translation>
    </message>
    <message>
        <source>A whole number, such as 128 or -10; the colour&apos;s channels must end up in 0..255.</source>
        <translation>Eine ganze Zahl wie 128 oder -10; die Kanäle der Farbe müssen am Ende in 0..255 liegen.</translation>
    </message>
    <message>
        <source>Swatch panel</source>
        <translation>Farbfläche</translation>
    </message>
    <message>
        <source>First component, red or cyan</source>
        <translation>Erste Komponente, Rot oder Cyan</translation>
    </message>
    <message>
        <source>First component. RGB: red · CMY, CMYK: cyan.</source>
        <translation>Erste Komponente. RGB: Rot · CMY, CMYK: Cyan.</translation>
    </message>
    <message>
        <source>Second component, green or magenta</source>
        <translation>Zweite Komponente, Grün oder Magenta</translation>
    </message>
    <message>
        <source>Second component. RGB: green · CMY, CMYK: magenta.</source>
        <translation>Zweite Komponente. RGB: Grün · CMY, CMYK: Magenta.</translation>
    </message>
    <message>
        <source>Third component, blue or yellow</source>
        <translation>Dritte Komponente, Blau oder Gelb</translation>
    </message>
    <message>
        <source>Third component. RGB: blue · CMY, CMYK: yellow.</source>
        <translation>Dritte Komponente. RGB: Blau · CMY, CMYK: Gelb.</translation>
    </message>
    <message>
        <source>Clears the panel, then fills the swatch with the three fields as red, green and blue.</source>
        <translation>Leert die Fläche und füllt dann das Farbfeld mit den drei Feldern als Rot, Grün und Blau.</translation>
    </message>
    <message>
        <source>Fills the swatch with the three fields as cyan, magenta and yellow: each channel is 255 minus its component.</source>
        <translation>Füllt das Farbfeld mit den drei Feldern als Cyan, Magenta und Gelb: Jeder Kanal ist 255 minus seine Komponente.</translation>
    </message>
    <message>
        <source>Takes the black part, the smallest of the three fields, out of cyan, magenta and yellow, rescales the rest and fills the swatch with that CMY colour. The smallest must not be 255.</source>
        <translation>Nimmt den Schwarzanteil, den kleinsten der drei Werte, aus Cyan, Magenta und Gelb heraus, skaliert den Rest neu und füllt das Farbfeld mit dieser CMY-Farbe. Der kleinste Wert darf nicht 255 sein.</translation>
    </message>
    <message>
        <source>Clears the panel and fades a green rectangle out over a blue swatch in 256 frames. Holds the window for about 13 seconds.</source>
        <translation>Leert die Fläche und lässt ein grünes Rechteck über einem blauen Farbfeld in 256 Bildern verblassen. Hält das Fenster dabei etwa 13 Sekunden lang fest.</translation>
    </message>
    <message>
        <source>Opens a colour dialog and draws an ellipse in the colour you pick beside the swatch; Cancel draws nothing.</source>
        <translation>Öffnet einen Farbdialog und zeichnet neben dem Farbfeld eine Ellipse in der gewählten Farbe; Abbrechen zeichnet nichts.</translation>
    </message>
    <message>
        <source>Image panel</source>
        <translation>Bildfläche</translation>
    </message>
    <message>
        <source>Reads %1 afresh from the working directory, %2, and shows it unchanged.</source>
        <translation>Liest %1 neu aus dem Arbeitsverzeichnis, %2, und zeigt es unverändert.</translation>
    </message>
    <message>
        <source>Reads %1 afresh from the working directory, %2, and shows it in grey.</source>
        <translation>Liest %1 neu aus dem Arbeitsverzeichnis, %2, und zeigt es in Grau.</translation>
    </message>
    <message>
        <source>Reads %1 afresh from the working directory, %2, and shows it in sepia.</source>
        <translation>Liest %1 neu aus dem Arbeitsverzeichnis, %2, und zeigt es in Sepia.</translation>
    </message>
    <message>
        <source>&amp;View whole picture</source>
        <translation>&amp;Ganzes Bild ansehen</translation>
    </message>
    <message>
        <source>Copy &amp;picture</source>
        <translation>&amp;Bild kopieren</translation>
    </message>
    <message>
        <source>Copy &amp;colour</source>
        <translation>&amp;Farbe kopieren</translation>
    </message>
    <message>
        <source>No picture to show: the last Open, BW or Sepia showed none. The next one that shows a picture shows it here.</source>
        <translation>Kein Bild zum Zeigen: Das letzte Open, BW oder Sepia hat keines gezeigt. Das nächste, das ein Bild zeigt, zeigt es auch hier.</translation>
    </message>
    <message>
        <source>Double-click it, or press %1, to see the whole picture in a window of its own; %2 copies the picture. Both are in its right-click menu, and in the menu that the Menu key or Shift+F10 opens on a button.</source>
        <translation>Ein Doppelklick darauf oder %1 zeigt das ganze Bild in einem eigenen Fenster; %2 kopiert das Bild. Beides steht in ihrem Rechtsklickmenü und in dem Menü, das die Menütaste oder Umschalt+F10 auf einer Schaltfläche öffnet.</translation>
    </message>
    <message>
        <source>%1 shows the swatch&apos;s colour in every model, with the working.</source>
        <translation>%1 zeigt die Farbe der Farbfläche in jedem Farbmodell, mit dem Rechenweg.</translation>
    </message>
    <message>
        <source>Swatch &amp;readout</source>
        <translation>&amp;Anzeige der Farbfläche</translation>
    </message>
    <message>
        <source>Swatch readout</source>
        <translation>Anzeige der Farbfläche</translation>
    </message>
    <message>
        <source>Copy colour, in its right-click menu or with %1, copies the swatch&apos;s colour as #RRGGBB text, and %2 shows this readout in a window of its own. The Menu key or Shift+F10 on a button lists both too.</source>
        <translation>„Farbe kopieren“ in ihrem Rechtsklickmenü oder mit %1 kopiert die Farbe der Farbfläche als Text #RRGGBB, und %2 zeigt diese Anzeige in einem eigenen Fenster. Die Menütaste oder Umschalt+F10 auf einer Schaltfläche bietet beides ebenfalls an.</translation>
    </message>
</context>
<context>
    <name>ImageCommands</name>
    <message>
        <source>Loading &quot;%1&quot;: %2% of its rows have arrived. Escape stops it.</source>
        <translation>„%1“ wird geladen: %2 % seiner Zeilen sind angekommen. Escape bricht ab.</translation>
    </message>
    <message>
        <source>Loading &quot;%1&quot;: %2 of its %3 scans have been read. Escape stops it.</source>
        <translation>„%1“ wird geladen: %2 von %3 Scans sind gelesen. Escape bricht ab.</translation>
    </message>
</context>
<context>
    <name>LoadErrors</name>
    <message>
        <source>it is a directory, not a regular file</source>
        <translation>es ist ein Verzeichnis, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a regular file</source>
        <translation>es ist eine benannte Pipe (FIFO), keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is a character device, not a regular file</source>
        <translation>es ist ein zeichenorientiertes Gerät, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is a block device, not a regular file</source>
        <translation>es ist ein blockorientiertes Gerät, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>es ist ein Socket, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is a special file, not a regular file</source>
        <translation>es ist eine Spezialdatei, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>the system reports: %1</source>
        <translation>das System meldet: %1</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>its symbolic links form a loop (or a chain too long to follow)</source>
        <translation>seine symbolischen Verknüpfungen bilden eine Schleife (oder eine Kette, die zu lang zum Verfolgen ist)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>the progressive JPEG has more than %1 scans, the most ColourLab decodes</source>
        <translation>das progressive JPEG hat mehr als %1 Scans, und mehr dekodiert ColourLab nicht</translation>
    </message>
    <message>
        <source>its JPEG data has %1 channels, in no colour space ColourLab reads</source>
        <translation>seine JPEG-Daten haben %1 Kanäle, in keinem Farbraum, den ColourLab liest</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2.</source>
        <translation>„%1“ lässt sich nicht öffnen: %2.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>„%1“ lässt sich nicht lesen: %2.</translation>
    </message>
    <message>
        <source>the file is truncated: it ends before its %1 data does</source>
        <translation>die Datei ist abgeschnitten: Sie endet vor dem Ende ihrer %1-Daten</translation>
    </message>
    <message>
        <source>it is not an image in a format ColourLab reads</source>
        <translation>es ist kein Bild in einem Format, das ColourLab liest</translation>
    </message>
    <message>
        <source>it is too large: %1</source>
        <translation>es ist zu groß: %1</translation>
    </message>
    <message>
        <source>the file could not be read (%1)</source>
        <translation>die Datei konnte nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>the image is %1 x %2 pixels, more than the %3 pixels (%4) an image may have here</source>
        <translation>das Bild hat %1 x %2 Pixel, mehr als die %3 Pixel (%4), die ein Bild hier haben darf</translation>
    </message>
    <message>
        <source>the file has %1 bytes, more than the %2 an image file may have here</source>
        <translation>die Datei hat %1 Byte, mehr als die %2, die eine Bilddatei hier haben darf</translation>
    </message>
    <message>
        <source>there is not enough memory to show it</source>
        <translation>es ist nicht genug Speicher frei, um es zu zeigen</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>the system could not make a pipe to the decoder</source>
        <translation>das System konnte keine Pipe zum Dekodierer anlegen</translation>
    </message>
    <message>
        <source>the system could not pass the file to the decoder</source>
        <translation>das System konnte die Datei nicht an den Dekodierer übergeben</translation>
    </message>
    <message>
        <source>it is a kind of JPEG that ColourLab does not read (%1)</source>
        <translation>es ist eine Art JPEG, die ColourLab nicht liest (%1)</translation>
    </message>
    <message>
        <source>decoding it took longer than %1 seconds of processor time, the most a load may take here</source>
        <translation>das Dekodieren brauchte mehr als %1 Sekunden Prozessorzeit, das Höchste, was ein Ladevorgang hier brauchen darf</translation>
    </message>
    <message>
        <source>decoding it needs more than %1 of memory, the most a load may take here</source>
        <translation>das Dekodieren braucht mehr als %1 Speicher, das Höchste, was ein Ladevorgang hier belegen darf</translation>
    </message>
    <message>
        <source>the decoder was killed, by the system or another program, before it finished</source>
        <translation>der Dekodierer wurde vom System oder einem anderen Programm beendet, bevor er fertig war</translation>
    </message>
    <message>
        <source>ColourLab&apos;s image decoder %1 could not be started (%2)</source>
        <translation>ColourLabs Bilddekodierer %1 ließ sich nicht starten (%2)</translation>
    </message>
    <message>
        <source>the system could not watch the decoder</source>
        <translation>das System konnte den Dekodierer nicht überwachen</translation>
    </message>
    <message>
        <source>image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>samples of %1 bits</source>
        <translation>Abtastwerte mit %1 Bit</translation>
    </message>
    <message>
        <source>lossless coding</source>
        <translation>verlustfreie Kodierung</translation>
    </message>
    <message>
        <source>hierarchical coding</source>
        <translation>hierarchische Kodierung</translation>
    </message>
    <message>
        <source>its height is given only after its first scan</source>
        <translation>seine Höhe steht erst nach dem ersten Scan</translation>
    </message>
    <message>
        <source>a coding process that ColourLab&apos;s JPEG library was built without</source>
        <translation>ein Kodierverfahren, ohne das ColourLabs JPEG-Bibliothek gebaut wurde</translation>
    </message>
    <message>
        <source>the %1 data is corrupt</source>
        <translation>die %1-Daten sind beschädigt</translation>
    </message>
    <message>
        <source>Qt&apos;s reader could not decode its %1 data</source>
        <translation>Qts Leser konnte seine %1-Daten nicht dekodieren</translation>
    </message>
    <message>
        <source>the decoder stopped answering, and ColourLab ended it after %1 seconds</source>
        <translation>der Dekodierer antwortete nicht mehr, und ColourLab beendete ihn nach %1 Sekunden</translation>
    </message>
    <message>
        <source>the decoder sent something ColourLab does not understand, and ColourLab ended it</source>
        <translation>der Dekodierer schickte etwas, das ColourLab nicht versteht, und ColourLab beendete ihn</translation>
    </message>
    <message>
        <source>the decoder stopped on this file (signal %1)</source>
        <translation>der Dekodierer brach bei dieser Datei ab (Signal %1)</translation>
    </message>
    <message>
        <source>the decoder ended with status %1 before it sent the whole image</source>
        <translation>der Dekodierer endete mit Status %1, bevor er das ganze Bild geschickt hatte</translation>
    </message>
    <message>
        <source>libjpeg&apos;s working memory for it would exceed the %1 a load may take here</source>
        <translation>libjpegs Arbeitsspeicher dafür würde die %1 übersteigen, die ein Ladevorgang hier nehmen darf</translation>
    </message>
    <message>
        <source>pixels of 2 bits</source>
        <translation>Pixel mit 2 Bit</translation>
    </message>
    <message>
        <source>pixels of 64 bits</source>
        <translation>Pixel mit 64 Bit</translation>
    </message>
    <message>
        <source>a JPEG image inside it</source>
        <translation>ein JPEG-Bild darin</translation>
    </message>
    <message>
        <source>a PNG image inside it</source>
        <translation>ein PNG-Bild darin</translation>
    </message>
    <message>
        <source>Huffman coding</source>
        <translation>Huffman-Kodierung</translation>
    </message>
    <message>
        <source>run-length coding of 24-bit pixels</source>
        <translation>Lauflängenkodierung von 24-Bit-Pixeln</translation>
    </message>
    <message>
        <source>it is a kind of BMP that ColourLab does not read (%1)</source>
        <translation>es ist eine Art BMP, die ColourLab nicht liest (%1)</translation>
    </message>
</context>
<context>
    <name>PictureViewer</name>
    <message>
        <source>Whole picture</source>
        <translation>Ganzes Bild</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Actual size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>&amp;Fit to window</source>
        <translation>In Fenster ein&amp;passen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Whole picture – %1%</source>
        <translation>Ganzes Bild – %1 %</translation>
    </message>
    <message>
        <source>The picture at full resolution. The pointer or the arrow keys move a probe over it, Shift with an arrow 10 pixels at a step, and the line under the picture reads the pixel. Ctrl with plus or minus, or Ctrl with the mouse wheel, zooms; Ctrl+0 shows it 1:1 and Ctrl+9 fits it to the window. Escape closes, and the Menu key or Shift+F10 lists these commands.</source>
        <translation>Das Bild in voller Auflösung. Der Mauszeiger oder die Pfeiltasten bewegen eine Sonde darüber, Umschalt mit einem Pfeil 10 Pixel auf einmal, und die Zeile unter dem Bild liest das Pixel vor. Strg mit Plus oder Minus oder Strg mit dem Mausrad zoomt; Strg+0 zeigt es 1:1 und Strg+9 passt es ins Fenster ein. Escape schließt, und die Menütaste oder Umschalt+F10 listet diese Befehle auf.</translation>
    </message>
    <message>
        <source>Move the pointer over the picture, or press an arrow key, to read a pixel.</source>
        <translation>Bewegen Sie den Mauszeiger über das Bild oder drücken Sie eine Pfeiltaste, um ein Pixel zu lesen.</translation>
    </message>
</context>
<context>
    <name>PixelReadout</name>
    <message>
        <source>Its alpha is %1 of 255: BW and Sepia make it opaque.</source>
        <translation>Sein Alpha ist %1 von 255: BW und Sepia machen es deckend.</translation>
    </message>
    <message>
        <source>BW: grey = (%1 × %2 + %3 × %4) + %5 × %6 = %7, truncated: %8</source>
        <translation>BW: Grau = (%1 × %2 + %3 × %4) + %5 × %6 = %7, abgeschnitten: %8</translation>
    </message>
    <message>
        <source>Sepia: (%1, %2, %3): red and green are the grey raised by %4, at most 255; blue is the grey</source>
        <translation>Sepia: (%1, %2, %3): Rot und Grün sind das Grau plus %4, höchstens 255; Blau ist das Grau</translation>
    </message>
    <message>
        <source>(%1, %2) lies beyond the %3 × %4 picture: there is no pixel here.</source>
        <translation>(%1, %2) liegt außerhalb des Bildes von %3 × %4: Hier ist kein Pixel.</translation>
    </message>
    <message>
        <source>There are no pixels to see: no picture has been read yet, or the last Open, BW or Sepia could not read its file.</source>
        <translation>Es gibt keine Pixel zu sehen: Es wurde noch kein Bild gelesen, oder das letzte Open, BW oder Sepia konnte seine Datei nicht lesen.</translation>
    </message>
    <message>
        <source>Open, BW and Sepia show the picture from the panel&apos;s top-left corner, one pixel per image pixel.</source>
        <translation>Open, BW und Sepia zeigen das Bild ab der linken oberen Ecke des Feldes, ein Pixel je Bildpixel.</translation>
    </message>
    <message>
        <source>Shows %1 in grey, %2 × %3 pixels, from its top-left corner, one pixel per image pixel.</source>
        <translation>Zeigt %1 in Grau, %2 × %3 Pixel, ab seiner linken oberen Ecke, ein Pixel je Bildpixel.</translation>
    </message>
    <message>
        <source>Shows %1 in sepia, %2 × %3 pixels, from its top-left corner, one pixel per image pixel.</source>
        <translation>Zeigt %1 in Sepia, %2 × %3 Pixel, ab seiner linken oberen Ecke, ein Pixel je Bildpixel.</translation>
    </message>
    <message>
        <source>Shows %1 unchanged, %2 × %3 pixels, from its top-left corner, one pixel per image pixel.</source>
        <translation>Zeigt %1 unverändert, %2 × %3 Pixel, ab seiner linken oberen Ecke, ein Pixel je Bildpixel.</translation>
    </message>
    <message>
        <source>Rest the pointer on the picture to see the pixel under it and what BW and Sepia make of it.</source>
        <translation>Lassen Sie den Zeiger auf dem Bild ruhen, um das Pixel darunter zu sehen und was BW und Sepia daraus machen.</translation>
    </message>
    <message>
        <source>Shown in grey: %1 · red %2, green %3, blue %4</source>
        <translation>In Grau gezeigt: %1 · Rot %2, Grün %3, Blau %4</translation>
    </message>
    <message>
        <source>Shown in sepia: %1 · red %2, green %3, blue %4</source>
        <translation>In Sepia gezeigt: %1 · Rot %2, Grün %3, Blau %4</translation>
    </message>
    <message>
        <source>Pixel (%1, %2) of the %3 × %4 picture, in the file: %5 · red %6, green %7, blue %8</source>
        <translation>Pixel (%1, %2) des Bildes von %3 × %4, in der Datei: %5 · Rot %6, Grün %7, Blau %8</translation>
    </message>
    <message>
        <source>Pixel (%1, %2) of the %3 × %4 picture, shown in grey: %5 · red %6, green %7, blue %8</source>
        <translation>Pixel (%1, %2) des Bildes von %3 × %4, in Grau gezeigt: %5 · Rot %6, Grün %7, Blau %8</translation>
    </message>
    <message>
        <source>Pixel (%1, %2) of the %3 × %4 picture, shown in sepia: %5 · red %6, green %7, blue %8</source>
        <translation>Pixel (%1, %2) des Bildes von %3 × %4, in Sepia gezeigt: %5 · Rot %6, Grün %7, Blau %8</translation>
    </message>
    <message>
        <source>The file&apos;s colour here is not kept: only that of the %1 × %2 corner the image panel shows is. After Open, every pixel gives it.</source>
        <translation>Die Farbe der Datei ist hier nicht aufbewahrt: nur die der Ecke von %1 × %2, die die Bildfläche zeigt. Nach Open nennt jedes Pixel sie.</translation>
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
        <translation>CMY: %1, %2, %3 · jeweils 255 minus der Kanal</translation>
    </message>
    <message>
        <source>CMYK: K = %1, the smallest of %2, %3, %4 · 255 − K is 0, so nothing can be rescaled: CMYK refuses this colour</source>
        <translation>CMYK: K = %1, der kleinste von %2, %3, %4 · 255 − K ist 0, also lässt sich nichts neu skalieren: CMYK lehnt diese Farbe ab</translation>
    </message>
    <message>
        <source>CMYK: K = %1, the smallest of %2, %3, %4 · rescaled by (X − K) × 255 / (255 − K): %5, %6, %7</source>
        <translation>CMYK: K = %1, der kleinste von %2, %3, %4 · neu skaliert mit (X − K) × 255 / (255 − K): %5, %6, %7</translation>
    </message>
    <message>
        <source>HSV: no hue (a grey), saturation 0%, value %1%</source>
        <translation>HSV: kein Farbton (ein Grau), Sättigung 0 %, Hellwert %1 %</translation>
    </message>
    <message>
        <source>HSV: hue %1°, saturation %2%, value %3%</source>
        <translation>HSV: Farbton %1°, Sättigung %2 %, Hellwert %3 %</translation>
    </message>
    <message>
        <source>red = 255 − %1 = %2, green = 255 − %3 = %4, blue = 255 − %5 = %6</source>
        <translation>Rot = 255 − %1 = %2, Grün = 255 − %3 = %4, Blau = 255 − %5 = %6</translation>
    </message>
    <message>
        <source>Each division is truncated toward zero.</source>
        <translation>Jede Division wird in Richtung null abgeschnitten.</translation>
    </message>
    <message>
        <source>Some of these steps passed the 32-bit range and wrapped around, as whole numbers in ColourLab do.</source>
        <translation>Einige dieser Schritte haben den 32-Bit-Bereich verlassen und sind übergelaufen, wie es ganze Zahlen in ColourLab tun.</translation>
    </message>
    <message>
        <source>CMYK takes the black part out of cyan %1, magenta %2 and yellow %3:</source>
        <translation>CMYK nimmt den Schwarzanteil aus Cyan %1, Magenta %2 und Gelb %3 heraus:</translation>
    </message>
    <message>
        <source>K = the smallest of the three = %1, so 255 − K = %2</source>
        <translation>K = der kleinste der drei = %1, also 255 − K = %2</translation>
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
        <translation>Zeigt das Farbfeld von %1 × %2, das RGB, CMY und CMYK oben links füllen, das verblassende grüne Rechteck von ALFA und die Ellipse, die Color zeichnet. Nach jedem dieser Befehle nennt dieser Text die gezeichnete Farbe in RGB, CMY, CMYK und HSV.</translation>
    </message>
    <message>
        <source>RGB fills the swatch with red %1, green %2 and blue %3.</source>
        <translation>RGB füllt das Farbfeld mit Rot %1, Grün %2 und Blau %3.</translation>
    </message>
    <message>
        <source>CMY fills the swatch with cyan %1, magenta %2 and yellow %3:</source>
        <translation>CMY füllt das Farbfeld mit Cyan %1, Magenta %2 und Gelb %3:</translation>
    </message>
    <message>
        <source>The swatch is the CMY colour of %1, %2, %3:</source>
        <translation>Das Farbfeld zeigt die CMY-Farbe von %1, %2, %3:</translation>
    </message>
    <message>
        <source>ALFA&apos;s last frame draws green of alpha 0 over the blue swatch, which lets none of the green through: where the two overlap, the panel shows the swatch&apos;s blue. The rest of the green rectangle stays opaque green.</source>
        <translation>Das letzte Bild von ALFA zeichnet Grün mit Alpha 0 über das blaue Farbfeld, was nichts vom Grün durchlässt: Wo sich beide überdecken, zeigt die Fläche das Blau des Farbfelds. Der Rest des grünen Rechtecks bleibt deckend grün.</translation>
    </message>
    <message>
        <source>Color draws the ellipse in the colour you picked.</source>
        <translation>Color zeichnet die Ellipse in der gewählten Farbe.</translation>
    </message>
</context>
<context>
    <name>Waiting</name>
    <message>
        <source>The system could not prepare the wait</source>
        <translation>Das System konnte das Warten nicht vorbereiten</translation>
    </message>
</context>
</TS>
