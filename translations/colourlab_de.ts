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
        <source>An image of %1 × %2 pixels cannot be made: each side must be at least 1 and the image at most %3 pixels.</source>
        <translation>Ein Bild von %1 × %2 Pixeln lässt sich nicht anlegen: Jede Seite muss mindestens 1 sein und das Bild darf höchstens %3 Pixel haben.</translation>
    </message>
    <message>
        <source>The pixel (%1, %2) lies outside the %3 × %4 image.</source>
        <translation>Das Pixel (%1, %2) liegt außerhalb des Bildes von %3 × %4.</translation>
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
        <source>The smallest component is 255, so the black part K is 255 and 255 − K is zero: the CMYK colour cannot be rescaled.</source>
        <translation>Die kleinste Komponente ist 255, also ist der Schwarzanteil K 255 und 255 − K null: Die CMYK-Farbe lässt sich nicht neu skalieren.</translation>
    </message>
</context>
<context>
    <name>ComponentEntry</name>
    <message>
        <source>%1 is empty. Type a whole number from 0 to 255 in it, such as 128.</source>
        <translation>%1 ist leer. Geben Sie dort eine ganze Zahl von 0 bis 255 ein, etwa 128.</translation>
    </message>
    <message>
        <source>%1 holds %2, which is not a whole number. Type a whole number from 0 to 255 in it, in digits only, such as 128.</source>
        <translation>%1 enthält %2; das ist keine ganze Zahl. Geben Sie dort eine ganze Zahl von 0 bis 255 ein, nur mit Ziffern, etwa 128.</translation>
    </message>
    <message>
        <source>%1 holds %2, a number far outside 0 to 255. Type a whole number from 0 to 255 in it.</source>
        <translation>%1 enthält %2, eine Zahl weit außerhalb von 0 bis 255. Geben Sie dort eine ganze Zahl von 0 bis 255 ein.</translation>
    </message>
</context>
<context>
    <name>ErrorKind</name>
    <message>
        <source>Black has no CMYK form</source>
        <translation>Schwarz hat keine CMYK-Form</translation>
    </message>
    <message>
        <source>Picture could not be opened</source>
        <translation>Bild ließ sich nicht öffnen</translation>
    </message>
    <message>
        <source>Not a whole number</source>
        <translation>Keine ganze Zahl</translation>
    </message>
    <message>
        <source>Number too big</source>
        <translation>Zahl zu groß</translation>
    </message>
    <message>
        <source>Value out of range</source>
        <translation>Wert außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>Colour channel out of range</source>
        <translation>Farbkanal außerhalb des Bereichs</translation>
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
    <name>FieldReports</name>
    <message>
        <source>The first field, red,</source>
        <translation>Das erste Eingabefeld (Rot)</translation>
    </message>
    <message>
        <source>The second field, green,</source>
        <translation>Das zweite Eingabefeld (Grün)</translation>
    </message>
    <message>
        <source>The third field, blue,</source>
        <translation>Das dritte Eingabefeld (Blau)</translation>
    </message>
    <message>
        <source>The first field, cyan,</source>
        <translation>Das erste Eingabefeld (Cyan)</translation>
    </message>
    <message>
        <source>The second field, magenta,</source>
        <translation>Das zweite Eingabefeld (Magenta)</translation>
    </message>
    <message>
        <source>The third field, yellow,</source>
        <translation>Das dritte Eingabefeld (Gelb)</translation>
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
    <message>
        <source>%1 holds %2, but a colour channel must lie in 0 to 255. Type a number from 0 to 255 in it.</source>
        <translation>%1 enthält %2, ein Farbkanal muss aber zwischen 0 und 255 liegen. Geben Sie dort eine Zahl von 0 bis 255 ein.</translation>
    </message>
    <message>
        <source>%1 holds %2, which gives a %3 channel of %4 (255 minus the field), but a channel must lie in 0 to 255. Type a number from 0 to 255 in it.</source>
        <translation>%1 enthält %2; das ergibt für den Kanal %3 den Wert %4 (255 minus das Eingabefeld), ein Kanal muss aber zwischen 0 und 255 liegen. Geben Sie dort eine Zahl von 0 bis 255 ein.</translation>
    </message>
    <message>
        <source>%1 holds %2, which gives a %3 channel of %4 once the black part is taken out, but a channel must lie in 0 to 255. Type numbers from 0 to 255 in all three fields.</source>
        <translation>%1 enthält %2; ohne den Schwarzanteil ergibt das für den Kanal %3 den Wert %4, ein Kanal muss aber zwischen 0 und 255 liegen. Geben Sie in alle drei Eingabefelder Zahlen von 0 bis 255 ein.</translation>
    </message>
    <message>
        <source>Cyan, magenta and yellow all 255 make plain black, which has no CMYK form: its black part is 255, and 255 − 255 leaves nothing to divide the rest by. Type numbers from 0 to 255 in the three fields, at least one of them below 255.</source>
        <translation>Cyan, Magenta und Gelb, alle 255, ergeben reines Schwarz, und das hat keine CMYK-Form: Sein Schwarzanteil ist 255, und 255 − 255 lässt nichts, durch das sich der Rest teilen ließe. Geben Sie in die drei Eingabefelder Zahlen von 0 bis 255 ein, mindestens eine davon unter 255.</translation>
    </message>
    <message>
        <source>%1 holds 255, the smallest of the three fields, so the black part is 255, and 255 − 255 leaves nothing to divide the rest by. Type numbers from 0 to 255 in the three fields, at least one of them below 255.</source>
        <translation>%1 enthält 255, den kleinsten der drei Werte; also ist der Schwarzanteil 255, und 255 − 255 lässt nichts, durch das sich der Rest teilen ließe. Geben Sie in die drei Eingabefelder Zahlen von 0 bis 255 ein, mindestens eine davon unter 255.</translation>
    </message>
</context>
<context>
    <name>FieldsFromPixel</name>
    <message>
        <source>The whole-picture window put pixel (%1, %2), %3, into the fields as red %4, green %5 and blue %6: RGB fills the swatch with that colour.</source>
        <translation>Das Fenster „Ganzes Bild“ hat das Pixel (%1, %2), %3, als Rot %4, Grün %5 und Blau %6 in die Eingabefelder geschrieben: RGB füllt das Farbmuster mit dieser Farbe.</translation>
    </message>
    <message>
        <source>The whole-picture window put pixel (%1, %2), %3, into the fields as cyan %4, magenta %5 and yellow %6: CMY fills the swatch with that colour.</source>
        <translation>Das Fenster „Ganzes Bild“ hat das Pixel (%1, %2), %3, als Cyan %4, Magenta %5 und Gelb %6 in die Eingabefelder geschrieben: CMY füllt das Farbmuster mit dieser Farbe.</translation>
    </message>
    <message>
        <source>Its alpha of %1 is left out: the swatch is opaque.</source>
        <translation>Sein Alpha von %1 bleibt weg: Das Farbmuster ist deckend.</translation>
    </message>
    <message>
        <source>%1 puts the colour shown here into the main window&apos;s fields as red, green and blue, for RGB; %2 as cyan, magenta and yellow, 255 minus each, for CMY.</source>
        <translation>%1 schreibt die hier gezeigte Farbe als Rot, Grün und Blau in die Eingabefelder des Hauptfensters, für RGB; %2 als Cyan, Magenta und Gelb, je 255 minus den Kanal, für CMY.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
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
        <translation>Leert die Farbfläche und füllt dann das Farbmuster mit den drei Eingabefeldern als Rot, Grün und Blau.</translation>
    </message>
    <message>
        <source>Fills the swatch with the three fields as cyan, magenta and yellow: each channel is 255 minus its component.</source>
        <translation>Füllt das Farbmuster mit den drei Eingabefeldern als Cyan, Magenta und Gelb: Jeder Kanal ist 255 minus seine Komponente.</translation>
    </message>
    <message>
        <source>Takes the black part, the smallest of the three fields, out of cyan, magenta and yellow, rescales the rest and fills the swatch with that CMY colour. The smallest must not be 255.</source>
        <translation>Nimmt den Schwarzanteil, den kleinsten der drei Werte, aus Cyan, Magenta und Gelb heraus, skaliert den Rest neu und füllt das Farbmuster mit dieser CMY-Farbe. Der kleinste Wert darf nicht 255 sein.</translation>
    </message>
    <message>
        <source>Clears the panel and fades a green rectangle out over a blue swatch in 256 frames. Holds the window for about 13 seconds.</source>
        <translation>Leert die Farbfläche und lässt ein grünes Rechteck über einem blauen Farbmuster in 256 Bildern verblassen. Hält das Fenster dabei etwa 13 Sekunden lang fest.</translation>
    </message>
    <message>
        <source>Opens a colour dialog and draws an ellipse in the colour you pick beside the swatch; Cancel draws nothing.</source>
        <translation>Öffnet einen Farbdialog und zeichnet neben dem Farbmuster eine Ellipse in der gewählten Farbe; Abbrechen zeichnet nichts.</translation>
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
    <message>
        <source>Enter repeats whichever of RGB, CMY and CMYK was pressed last; before any of them, it does nothing.</source>
        <translation>Die Eingabetaste wiederholt RGB, CMY oder CMYK, je nachdem, was zuletzt gedrückt wurde; vorher bewirkt sie nichts.</translation>
    </message>
    <message>
        <source>Put into the fields as &amp;RGB</source>
        <translation>Als &amp;RGB in die Eingabefelder schreiben</translation>
    </message>
    <message>
        <source>Once Open, BW or Sepia shows a picture, a double-click or %1 shows it whole in a window of its own, and %2 copies it. Both are in its right-click menu, and in the menu that the Menu key or Shift+F10 opens on a button.</source>
        <translation>Sobald Open, BW oder Sepia ein Bild zeigt, zeigt ein Doppelklick oder %1 es ganz in einem eigenen Fenster, und %2 kopiert es. Beides steht in ihrem Rechtsklickmenü und in dem Menü, das die Menütaste oder Umschalt+F10 auf einer Schaltfläche öffnet.</translation>
    </message>
    <message>
        <source>Put into the fields as C&amp;MY</source>
        <translation>Als C&amp;MY in die Eingabefelder schreiben</translation>
    </message>
</context>
<context>
    <name>ImageCommands</name>
    <message>
        <source>Loading “%1”: %2% of its rows have arrived. Escape stops it.</source>
        <translation>„%1“ wird geladen: %2 % seiner Zeilen sind angekommen. Escape bricht ab.</translation>
    </message>
    <message>
        <source>Loading “%1”: %2 of its %3 scans have been read. Escape stops it.</source>
        <translation>„%1“ wird geladen: %2 von %3 Scans sind gelesen. Escape bricht ab.</translation>
    </message>
    <message>
        <source>ColourLab looks for %1 in the working directory, %2. Put a picture named %1 there, then try again.</source>
        <translation>ColourLab sucht %1 im Arbeitsverzeichnis %2. Legen Sie dort ein Bild namens %1 ab und versuchen Sie es dann noch einmal.</translation>
    </message>
    <message>
        <source>a folder that no longer exists</source>
        <translation>ein Ordner, den es nicht mehr gibt</translation>
    </message>
    <message>
        <source>The panel still shows the corner of the earlier picture, as the last BW or Sepia left it: it could not read its file, or was stopped. Those pixels are no longer held, so there is no pixel to read out, no picture to see whole and none to copy. Open, BW or Sepia reads the file again.</source>
        <translation>Die Bildfläche zeigt noch die Ecke des vorigen Bildes, so wie das letzte BW oder Sepia sie hinterlassen hat: Es konnte seine Datei nicht lesen oder wurde angehalten. Diese Pixel werden nicht mehr aufbewahrt; es gibt also kein Pixel anzuzeigen, kein ganzes Bild zu sehen und keins zu kopieren. Open, BW oder Sepia liest die Datei erneut.</translation>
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
        <source>Cannot open “%1”: %2.</source>
        <translation>„%1“ lässt sich nicht öffnen: %2.</translation>
    </message>
    <message>
        <source>Cannot read “%1”: %2.</source>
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
        <source>the image is %1 × %2 pixels, more than the %3 pixels (%4) an image may have here</source>
        <translation>das Bild hat %1 × %2 Pixel, mehr als die %3 Pixel (%4), die ein Bild hier haben darf</translation>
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
        <source>the system could not wait for the decoder</source>
        <translation>das System konnte nicht auf den Dekodierer warten</translation>
    </message>
    <message>
        <source>the decoder sent nothing in %1 seconds, and ColourLab ended it</source>
        <translation>der Dekodierer schickte in %1 Sekunden nichts, und ColourLab beendete ihn</translation>
    </message>
    <message>
        <source>the decoder had not sent the whole image after %1 seconds, and ColourLab ended it</source>
        <translation>der Dekodierer hatte nach %1 Sekunden nicht das ganze Bild geschickt, und ColourLab beendete ihn</translation>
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
    <message>
        <source>the decoder closed its stream before it sent the whole image or a reason, and as it did not end, ColourLab ended it %1 s later</source>
        <translation>der Dekodierer schloss seinen Datenstrom, bevor er das ganze Bild oder einen Grund geschickt hatte, und da er sich nicht beendete, beendete ColourLab ihn %1 s später</translation>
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
        <translation>Open, BW und Sepia zeigen das Bild ab der linken oberen Ecke der Bildfläche, ein Pixel je Bildpixel.</translation>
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
    <message>
        <source>By hand the sum is exactly %1, but %2, %3 and %4 have no exact binary form: the three rounded products add up to just below %1, and truncation takes that down to %5.</source>
        <translation>Von Hand gerechnet ist die Summe genau %1, aber %2, %3 und %4 lassen sich binär nicht genau darstellen: Die drei gerundeten Produkte ergeben knapp unter %1, und das Abschneiden macht daraus %5.</translation>
    </message>
    <message>
        <source>Shown over the background: %1 · red %2, green %3, blue %4</source>
        <translation>Über dem Hintergrund gezeigt: %1 · Rot %2, Grün %3, Blau %4</translation>
    </message>
</context>
<context>
    <name>QuotedText</name>
    <message>
        <source>“%1”</source>
        <translation>„%1“</translation>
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
        <translation>HSV: kein Farbton (ein Grau), Sättigung 0 %, Helligkeit %1 %</translation>
    </message>
    <message>
        <source>HSV: hue %1°, saturation %2%, value %3%</source>
        <translation>HSV: Farbton %1°, Sättigung %2 %, Helligkeit %3 %</translation>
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
        <translation>Zeigt das Farbmuster von %1 × %2, das RGB, CMY und CMYK oben links füllen, das verblassende grüne Rechteck von ALFA und die Ellipse, die Color zeichnet. Nach jedem dieser Befehle nennt dieser Text die gezeichnete Farbe in RGB, CMY, CMYK und HSV.</translation>
    </message>
    <message>
        <source>RGB fills the swatch with red %1, green %2 and blue %3.</source>
        <translation>RGB füllt das Farbmuster mit Rot %1, Grün %2 und Blau %3.</translation>
    </message>
    <message>
        <source>CMY fills the swatch with cyan %1, magenta %2 and yellow %3:</source>
        <translation>CMY füllt das Farbmuster mit Cyan %1, Magenta %2 und Gelb %3:</translation>
    </message>
    <message>
        <source>The swatch is the CMY colour of %1, %2, %3:</source>
        <translation>Das Farbmuster zeigt die CMY-Farbe von %1, %2, %3:</translation>
    </message>
    <message>
        <source>ALFA&apos;s last frame draws green of alpha 0 over the blue swatch, which lets none of the green through: where the two overlap, the panel shows the swatch&apos;s blue. The rest of the green rectangle stays opaque green.</source>
        <translation>Das letzte Bild von ALFA zeichnet Grün mit Alpha 0 über das blaue Farbmuster, was nichts vom Grün durchlässt: Wo sich beide überdecken, zeigt die Farbfläche das Blau des Farbmusters. Der Rest des grünen Rechtecks bleibt deckend grün.</translation>
    </message>
    <message>
        <source>The ellipse, in the colour you picked in Color:</source>
        <translation>Die Ellipse, in der Farbe, die Sie in Color gewählt haben:</translation>
    </message>
    <message>
        <source>The panel shows no swatch, so Copy colour has nothing to copy.</source>
        <translation>Die Farbfläche zeigt kein Farbmuster, also hat „Farbe kopieren“ nichts zu kopieren.</translation>
    </message>
    <message>
        <source>The swatch, whose colour Copy colour copies as %1:</source>
        <translation>Das Farbmuster, dessen Farbe „Farbe kopieren“ als %1 kopiert:</translation>
    </message>
    <message>
        <source>The swatch leaves the black part K = %1 out. The fields %2, %3, %4 lie outside 0..255, so they name no CMY colour that printing K over the swatch could give back.</source>
        <translation>Das Farbmuster lässt den Schwarzanteil K = %1 weg. Die Eingabefelder %2, %3, %4 liegen außerhalb von 0 bis 255, nennen also keine CMY-Farbe, die der Druck von K über das Farbmuster zurückgeben könnte.</translation>
    </message>
    <message>
        <source>K is 0: there is no black part to leave out, so the swatch is the CMY colour of the fields, red %1, green %2, blue %3.</source>
        <translation>K ist 0: Es gibt keinen Schwarzanteil wegzulassen, also zeigt das Farbmuster die CMY-Farbe der Eingabefelder, Rot %1, Grün %2, Blau %3.</translation>
    </message>
    <message>
        <source>The swatch leaves the black part out: printing K = %1 over it would give back, to within the truncation, the CMY colour of the fields, %2, %3, %4, which is red %5, green %6, blue %7.</source>
        <translation>Das Farbmuster lässt den Schwarzanteil weg: K = %1 darüber gedruckt ergäbe, bis auf das Abschneiden, wieder die CMY-Farbe der Eingabefelder, %2, %3, %4, also Rot %5, Grün %6, Blau %7.</translation>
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
