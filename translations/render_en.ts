<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Render</name>
    <message>
        <source>no se puede escribir «%1»: %2</source>
        <translation>cannot write &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Escribe la construcción de la figura, trazo a trazo, como un GIF en bucle (-o ARCHIVO.gif) o como fotogramas PNG numerados (--frames CARPETA).</source>
        <translation>Write the figure&apos;s construction, stroke by stroke, as a looping GIF (-o FILE.gif) or as numbered PNG frames (--frames DIR).</translation>
    </message>
    <message>
        <source>Cuánto dura la construcción, 0.1..%1 (por omisión 5); después la figura terminada se mantiene 2 s más.</source>
        <translation>How long the construction lasts, 0.1..%1 (default 5); the finished figure is then held 2 s more.</translation>
    </message>
    <message>
        <source>Fotogramas por segundo, 1..%1 (por omisión 25).</source>
        <translation>Frames a second, 1..%1 (default 25).</translation>
    </message>
    <message>
        <source>Con --animate: escribe frame-0001.png, frame-0002.png, ... en CARPETA, que se crea si falta, como un solo conjunto que sustituye a los fotogramas que hubiera.</source>
        <translation>With --animate: write frame-0001.png, frame-0002.png, ... into DIR, made if missing, as one set that replaces the frames there before.</translation>
    </message>
    <message>
        <source>CARPETA</source>
        <translation>DIR</translation>
    </message>
    <message>
        <source>Con --animate: el crecimiento desde el nivel N hasta --level, cada nivel sobre el anterior en tono suave.</source>
        <translation>With --animate: the growth from level N up to --level, each level over the faint level before it.</translation>
    </message>
    <message>
        <source>segundos «%1» no admitidos; se admite un número 0.1..%2</source>
        <translation>seconds &apos;%1&apos; is not allowed; allowed: a number 0.1..%2</translation>
    </message>
    <message>
        <source>fps «%1» no admitido; se admite un número entero 1..%2</source>
        <translation>fps &apos;%1&apos; is not allowed; allowed: a whole number 1..%2</translation>
    </message>
    <message>
        <source>from-level «%1» no admitido; se admite un número entero 1..%2 (el --level)</source>
        <translation>from-level &apos;%1&apos; is not allowed; allowed: a whole number 1..%2 (the --level)</translation>
    </message>
    <message>
        <source>no se ha elegido ninguna salida; usa -o ARCHIVO.gif o --frames CARPETA</source>
        <translation>no output chosen; use -o FILE.gif or --frames DIR</translation>
    </message>
    <message>
        <source>no se puede escribir una animación en «%1»; se admite un nombre de archivo acabado en .gif</source>
        <translation>cannot write an animation to &apos;%1&apos;; allowed: a file name ending in .gif</translation>
    </message>
    <message>
        <source>no se puede escribir en la salida estándar: %1</source>
        <translation>cannot write on standard output: %1</translation>
    </message>
    <message>
        <source>el flujo ha fallado</source>
        <translation>the stream failed</translation>
    </message>
    <message>
        <source>el argumento «%1» no es UTF-8 válido; se admiten nombres de archivo y valores en UTF-8</source>
        <translation>argument &apos;%1&apos; is not valid UTF-8; allowed: file names and values in UTF-8</translation>
    </message>
    <message>
        <source>%1: %2; cada pieza: %3; %4: %5.</source>
        <translation>%1: %2; each piece: %3; %4: %5.</translation>
    </message>
    <message>
        <source>%1: %2; cada pieza: %3; %4: %5; área: %6.</source>
        <translation>%1: %2; each piece: %3; %4: %5; area: %6.</translation>
    </message>
    <message>
        <source>Dimensión de semejanza: %1 ≈ %2 (%3).</source>
        <translation>Similarity dimension: %1 ≈ %2 (%3).</translation>
    </message>
    <message>
        <source>Escribe la tabla de medidas de la figura F, nivel a nivel, exactas y como se dibujan.</source>
        <translation>Print the table of measures of figure F, level by level, exact and as drawn.</translation>
    </message>
    <message>
        <source>Cuenta las cajas de la figura F en el nivel --level L (por omisión su máximo) y estima su dimensión.</source>
        <translation>Count the boxes of figure F at --level L (default its maximum) and estimate its dimension.</translation>
    </message>
    <message>
        <source>Con --boxcount: el lado de la máscara en píxeles, una potencia de 2, 16..4096 (por omisión 4096).</source>
        <translation>With --boxcount: the mask&apos;s side in pixels, a power of 2, 16..4096 (default 4096).</translation>
    </message>
    <message>
        <source>Escribe una ficha A4 de la figura F como PDF (-o ARCHIVO.pdf).</source>
        <translation>Write an A4 worksheet of figure F as a PDF (-o FILE.pdf).</translation>
    </message>
    <message>
        <source>Con --worksheet: los niveles que se muestran, A-B (por omisión 1-3).</source>
        <translation>With --worksheet: the levels shown, A-B (default 1-3).</translation>
    </message>
    <message>
        <source>Con --worksheet: añade una página con la tabla rellena.</source>
        <translation>With --worksheet: add a page with the table filled in.</translation>
    </message>
    <message>
        <source>figura desconocida «%1»; se admiten: 0..7 o %2</source>
        <translation>unknown figure &apos;%1&apos;; allowed: 0..7 or %2</translation>
    </message>
    <message>
        <source>se admite: 1..%1 para %2</source>
        <translation>allowed: 1..%1 for %2</translation>
    </message>
    <message>
        <source>nivel «%1» no admitido; %2</source>
        <translation>level &apos;%1&apos; is not allowed; %2</translation>
    </message>
    <message>
        <source>tamaño «%1» no admitido; se admiten: 16, 32, 64, … 4096</source>
        <translation>size &apos;%1&apos; is not allowed; allowed: 16, 32, 64, … 4096</translation>
    </message>
    <message>
        <source>los niveles «%1» no son un intervalo A-B; por ejemplo 1-3</source>
        <translation>levels &apos;%1&apos; are not a range A-B; for example 1-3</translation>
    </message>
    <message>
        <source>niveles «%1» no admitidos; %2, cuatro como mucho, el primero no posterior al último</source>
        <translation>levels &apos;%1&apos; are not allowed; %2, at most four, the first not after the last</translation>
    </message>
    <message>
        <source>cuadrícula «%1» no admitida; se admiten: %2</source>
        <translation>grid &apos;%1&apos; is not allowed; allowed: %2</translation>
    </message>
    <message>
        <source>--worksheet necesita -o ARCHIVO.pdf</source>
        <translation>--worksheet needs -o FILE.pdf</translation>
    </message>
    <message>
        <source>no se puede escribir una ficha en «%1»; se admite un nombre de archivo acabado en .pdf</source>
        <translation>cannot write a worksheet to &apos;%1&apos;; allowed: a file name ending in .pdf</translation>
    </message>
    <message>
        <source>no se puede escribir «%1»: la carpeta «%2» no existe</source>
        <translation>cannot write &apos;%1&apos;: the folder &apos;%2&apos; does not exist</translation>
    </message>
    <message>
        <source>no se puede escribir «%1»: es una carpeta</source>
        <translation>cannot write &apos;%1&apos;: it is a folder</translation>
    </message>
    <message>
        <source>no se puede escribir «%1»: no se puede escribir en la carpeta «%2»</source>
        <translation>cannot write &apos;%1&apos;: the folder &apos;%2&apos; cannot be written to</translation>
    </message>
    <message>
        <source>no se puede escribir «%1»: no se ha podido codificar la imagen</source>
        <translation>cannot write &apos;%1&apos;: the image could not be encoded</translation>
    </message>
    <message>
        <source>no se sabe qué tipo de imagen es «%1»; se admite un nombre de archivo acabado en .png, .svg o .pdf</source>
        <translation>cannot tell the kind of image &apos;%1&apos;; allowed: a file name ending in .png, .svg or .pdf</translation>
    </message>
    <message>
        <source>no se sabe qué tipo de imagen es «%1»; se admite un nombre de archivo acabado en .png o .svg</source>
        <translation>cannot tell the kind of image &apos;%1&apos;; allowed: a file name ending in .png or .svg</translation>
    </message>
    <message>
        <source>Nivel como se ve en la ventana, de 1 al máximo de la figura (por omisión 1).</source>
        <translation>Level as shown in the window, 1..the figure&apos;s maximum (default 1).</translation>
    </message>
    <message>
        <source>Escribe las llamadas de dibujo en la salida estándar, una por línea.</source>
        <translation>Write the drawing calls on standard output, one per line.</translation>
    </message>
    <message>
        <source>Escribe una imagen en ARCHIVO (.png, .svg, o .pdf para una figura).</source>
        <translation>Write an image to FILE (.png, .svg, or .pdf for a figure).</translation>
    </message>
    <message>
        <source>ARCHIVO</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Píxeles por píxel lógico en un PNG, 1..8 (por omisión 1).</source>
        <translation>Pixels per logical pixel in a PNG, 1..8 (default 1).</translation>
    </message>
    <message>
        <source>Dibuja el cuadro de explicación de la figura F en lugar de la figura.</source>
        <translation>Draw the explanation box of figure F instead of the figure.</translation>
    </message>
    <message>
        <source>Dibuja la ventana entera, tras elegir --figure y subirla a --level.</source>
        <translation>Render the whole window, after choosing --figure and raising it to --level.</translation>
    </message>
    <message>
        <source>Idioma de lo que se dibuja y se escribe para las personas: %1 (por omisión es).</source>
        <translation>Language of what is drawn and written for people: %1 (default es).</translation>
    </message>
    <message>
        <source>Muestra la ayuda de las opciones de la línea de órdenes.</source>
        <translation>Displays help on commandline options.</translation>
    </message>
    <message>
        <source>%1; consulta --help para ver las opciones</source>
        <translation>%1; see --help for the options</translation>
    </message>
    <message>
        <source>%1 aparece más de una vez; ponlo solo una vez</source>
        <translation>%1 is given more than once; give it once</translation>
    </message>
    <message>
        <source>argumento inesperado «%1»; solo se admiten opciones, consulta --help</source>
        <translation>unexpected argument &apos;%1&apos;; options only, see --help</translation>
    </message>
    <message>
        <source>idioma «%1» no admitido; se admiten: %2</source>
        <translation>language &apos;%1&apos; is not allowed; allowed: %2</translation>
    </message>
    <message>
        <source>no se ha elegido ninguna figura; usa --figure F con F 0..7 o %1</source>
        <translation>no figure chosen; use --figure F with F 0..7 or %1</translation>
    </message>
    <message>
        <source>se admite: 1..%1</source>
        <translation>allowed: 1..%1</translation>
    </message>
    <message>
        <source>el nivel «%1» no es un número entero; %2</source>
        <translation>level &apos;%1&apos; is not a whole number; %2</translation>
    </message>
    <message>
        <source>el nivel %1 está fuera de rango; %2</source>
        <translation>level %1 is out of range; %2</translation>
    </message>
    <message>
        <source>escala «%1» no admitida; se admite un número entero 1..8</source>
        <translation>scale &apos;%1&apos; is not allowed; allowed: a whole number 1..8</translation>
    </message>
    <message>
        <source>no se ha elegido ninguna salida; usa --trace o -o ARCHIVO (.png o .svg)</source>
        <translation>no output chosen; use --trace or -o FILE (.png or .svg)</translation>
    </message>
    <message>
        <source>--figure F -o ARCHIVO</source>
        <translation>--figure F -o FILE</translation>
    </message>
    <message>
        <source>--explain F -o ARCHIVO</source>
        <translation>--explain F -o FILE</translation>
    </message>
    <message>
        <source>añade --animate</source>
        <translation>add --animate</translation>
    </message>
    <message>
        <source>usa -o ARCHIVO.gif o --frames CARPETA en lugar de --trace</source>
        <translation>use -o FILE.gif or --frames DIR instead of --trace</translation>
    </message>
    <message>
        <source>--worksheet usa --levels A-B</source>
        <translation>--worksheet takes --levels A-B</translation>
    </message>
    <message>
        <source>--explain ya lleva la figura</source>
        <translation>--explain takes the figure itself</translation>
    </message>
    <message>
        <source>la traza de una figura es la misma en todos los idiomas</source>
        <translation>a figure&apos;s trace is the same in every language</translation>
    </message>
    <message>
        <source>quítala</source>
        <translation>drop it</translation>
    </message>
    <message>
        <source>%1 y %2 se excluyen; elige una</source>
        <translation>%1 and %2 exclude each other; choose one</translation>
    </message>
    <message>
        <source>%1 y %2 se excluyen; elige una sola salida</source>
        <translation>%1 and %2 exclude each other; choose one output</translation>
    </message>
    <message>
        <source>%1 solo va con %2, no con %3; %4</source>
        <translation>%1 goes only with %2, not with %3; %4</translation>
    </message>
    <message>
        <source>%1 no va con %2; %3</source>
        <translation>%1 does not go with %2; %3</translation>
    </message>
    <message>
        <source>no se puede escribir la traza en la salida estándar: %1</source>
        <translation>cannot write the trace on standard output: %1</translation>
    </message>
    <message>
        <source>Muestra la figura Z veces mayor, 1..64 (por omisión 1), en un PNG del mismo tamaño.</source>
        <translation>Show the figure Z times larger, 1..64 (default 1), in a PNG of the same size.</translation>
    </message>
    <message>
        <source>El punto del lienzo en el centro de un PNG ampliado, en twips: 0..%1,0..%2 (por omisión el centro del lienzo).</source>
        <translation>The canvas point at the middle of a zoomed PNG, in twips: 0..%1,0..%2 (default the canvas&apos;s middle).</translation>
    </message>
    <message>
        <source>%1 solo hace un PNG de una figura; usa --figure F -o ARCHIVO.png</source>
        <translation>%1 makes a PNG of a figure only; use --figure F -o FILE.png</translation>
    </message>
    <message>
        <source>ampliación «%1» no admitida; se admite un número 1..64</source>
        <translation>zoom &apos;%1&apos; is not allowed; allowed: a number 1..64</translation>
    </message>
    <message>
        <source>centro «%1» no admitido; se admite X,Y en twips, X 0..%2 e Y 0..%3</source>
        <translation>center &apos;%1&apos; is not allowed; allowed: X,Y in twips, X 0..%2 and Y 0..%3</translation>
    </message>
    <message>
        <source>--window solo hace un PNG; llama a la salida ARCHIVO.png, no «%1»</source>
        <translation>--window makes a PNG only; name the output FILE.png, not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Dibuja las figuras de Morvela sin abrir su ventana: como traza de las llamadas
de dibujo, como imagen PNG, SVG o PDF, como GIF de su construcción, o la
ventana entera como PNG.

Ejemplos:
  trevanos-render --figure dragon --level 10 -o dragon.png
  trevanos-render --figure alfombra --level 4 -o alfombra.svg
  trevanos-render --figure hilbert --level 9 -o hilbert.pdf
  trevanos-render --figure hilbert --level 3 --trace
  trevanos-render --figure copo --level 5 --from-level 1 --animate -o crece.gif
  trevanos-render --explain dragon -o caja.png
  trevanos-render --window --figure copo --level 4 -o ventana.png</source>
        <translation>Draws the figures of Morvela without opening its window: as a trace of the
drawing calls, as a PNG, SVG or PDF image, as a GIF of its construction, or
the whole window as a PNG.

Examples:
  trevanos-render --figure dragon --level 10 -o dragon.png
  trevanos-render --figure alfombra --level 4 -o alfombra.svg
  trevanos-render --figure hilbert --level 9 -o hilbert.pdf
  trevanos-render --figure hilbert --level 3 --trace
  trevanos-render --figure copo --level 5 --from-level 1 --animate -o crece.gif
  trevanos-render --explain dragon -o caja.png
  trevanos-render --window --figure copo --level 4 -o ventana.png</translation>
    </message>
    <message>
        <source>ℓ = %1 cm, %2.</source>
        <extracomment>The side of the figure&apos;s first piece, in centimetres as printed, and what it measures.</extracomment>
        <translation>ℓ = %1 cm, %2.</translation>
    </message>
    <message>
        <source>Con --worksheet: %1 (por omisión %2 para los dos cristales de nieve y %3 para las demás figuras).</source>
        <extracomment>%1 lists the papers; %2 and %3 are two of them, as typed.</extracomment>
        <translation>With --worksheet: %1 (default %2 for both snowflakes and %3 for the other figures).</translation>
    </message>
    <message>
        <source>no se sabe qué tipo de imagen es «%1»; se admite un nombre de archivo acabado en .png, .svg, .pdf o .gif</source>
        <translation>cannot tell the kind of image &apos;%1&apos;; allowed: a file name ending in .png, .svg, .pdf or .gif</translation>
    </message>
    <message>
        <source>Compara con el nivel anterior: lo dibuja en tono suave bajo la figura, o en azul lo que el nivel añade (árbol, alfombra).</source>
        <translation>Compare with the previous level: draw it faint under the figure, or in blue what the level adds (tree, carpet).</translation>
    </message>
    <message>
        <source>Con --measures: CSV para programas (RFC 4180), igual en todos los idiomas: comas entre los valores, una fila de cabecera y decimales con «.». Para una hoja de cálculo, «Guardar tabla…» en Medidas.</source>
        <translation>With --measures: CSV for programs (RFC 4180), the same in every language: commas between the values, a header row and &apos;.&apos; decimals. For a spreadsheet, “Save table…” in Measures.</translation>
    </message>
    <message>
        <source>Figura: su código 0..7 o uno de %1; «%2» dibuja las ocho en un PNG, cuatro por fila, cada una en --level o en su nivel más alto.</source>
        <extracomment>%2 is the command line&apos;s word for all the figures, &quot;todas&quot;.</extracomment>
        <translation>Figure: its code 0..7 or one of %1; “%2” draws all eight in a PNG, four to a row, each at --level or at its highest level.</translation>
    </message>
    <message>
        <source>--figure %1 solo dibuja las ocho figuras enteras en un PNG; usa -o ARCHIVO.png</source>
        <translation>--figure %1 only draws the eight whole figures in a PNG; use -o FILE.png</translation>
    </message>
    <message>
        <source>Dibuja el generador del archivo en lugar de una figura: con --level L y -o ARCHIVO (.png, .svg, .pdf o .gif), o con --measures [--csv], --boxcount o --worksheet -o ARCHIVO.pdf, sin F.</source>
        <translation>Draws the generator in the file instead of a figure: with --level L and -o FILE (.png, .svg, .pdf or .gif), or with --measures [--csv], --boxcount or --worksheet -o FILE.pdf, without F.</translation>
    </message>
    <message>
        <source>--generator ARCHIVO -o ARCHIVO</source>
        <translation>--generator FILE -o FILE</translation>
    </message>
    <message>
        <source>--generator ARCHIVO --measures</source>
        <translation>--generator FILE --measures</translation>
    </message>
    <message>
        <source>--generator ARCHIVO --boxcount</source>
        <translation>--generator FILE --boxcount</translation>
    </message>
    <message>
        <source>--generator ARCHIVO --worksheet</source>
        <translation>--generator FILE --worksheet</translation>
    </message>
    <message>
        <source>el nivel %1 tiene demasiados trazos largos para contar sus cajas en poco tiempo; se cuentan las del nivel %2</source>
        <translation>level %1 has too many long strokes to count its boxes quickly; counting those of level %2 instead</translation>
    </message>
    <message>
        <source>Con --measures: la tabla como la copia «Copiar tabla» de Medidas, en el idioma de --lang: tabuladores entre las celdas y una línea por fila.</source>
        <translation>With --measures: the table as “Copy table” in Measures copies it, in the language of --lang: tabs between the cells and one line per row.</translation>
    </message>
    <message>
        <source>Escribe lo que el proyector pone sobre la figura (o el generador) en --level: su leyenda, su línea de números y, tras una línea en blanco, la lista de teclas de F1.</source>
        <translation>Write what the projector puts over the figure (or the generator) at --level: its caption, its line of numbers and, after a blank line, the list of keys F1 shows.</translation>
    </message>
    <message>
        <source>Escribe los nombres de archivo que la ventana propone al guardar la figura (o el generador) en --level, uno por línea: la imagen (.png, .svg, .pdf), su construcción (.gif), la tabla de medidas (.csv), la ficha (.pdf) y, para un generador, su archivo (.json).</source>
        <translation>Write the file names the window suggests when it saves the figure (or the generator) at --level, one per line: the image (.png, .svg, .pdf), its construction (.gif), the table of measures (.csv), the worksheet (.pdf) and, for a generator, its file (.json).</translation>
    </message>
    <message>
        <source>--generator ARCHIVO --projector</source>
        <translation>--generator FILE --projector</translation>
    </message>
    <message>
        <source>--generator ARCHIVO --file-names</source>
        <translation>--generator FILE --file-names</translation>
    </message>
    <message>
        <source>con --generator elige una sola salida: -o ARCHIVO (.png, .svg, .pdf o .gif), --measures, --boxcount, --worksheet -o ARCHIVO.pdf, --projector o --file-names</source>
        <translation>with --generator choose one output: -o FILE (.png, .svg, .pdf or .gif), --measures, --boxcount, --worksheet -o FILE.pdf, --projector or --file-names</translation>
    </message>
    <message>
        <source>nivel %1 de --strip no admitido; se admite: 1..%2</source>
        <translation>level %1 of --strip is not allowed; allowed: 1..%2</translation>
    </message>
    <message>
        <source>Colorea cada copia del nivel anterior que forma el nivel, en un PNG.</source>
        <translation>Colors each copy of the level before that makes up the level, in a PNG.</translation>
    </message>
    <message>
        <source>Dibuja esos niveles uno al lado del otro en un PNG, en ese orden: «1,2,3,4» o «1-4».</source>
        <translation>Draws those levels side by side in a PNG, in that order: &apos;1,2,3,4&apos; or &apos;1-4&apos;.</translation>
    </message>
    <message>
        <source>NIVELES</source>
        <translation>LEVELS</translation>
    </message>
    <message>
        <source>%1 solo hace un PNG entero, sin --previous, --zoom ni --center; usa -o ARCHIVO.png</source>
        <translation>%1 only makes a whole PNG, without --previous, --zoom or --center; use -o FILE.png</translation>
    </message>
    <message>
        <source>niveles «%1» no admitidos; se admiten de 1 a 8 niveles de 1 a 99 separados por comas, o dos unidos por un guion («1-4»)</source>
        <translation>levels &apos;%1&apos; are not allowed; allowed: 1 to 8 levels from 1 to 99 separated by commas, or two joined by a hyphen (&apos;1-4&apos;)</translation>
    </message>
    <message>
        <source>--ifs ARCHIVO -o ARCHIVO</source>
        <translation>--ifs FILE -o FILE</translation>
    </message>
    <message>
        <source>--ifs ARCHIVO --measures</source>
        <translation>--ifs FILE --measures</translation>
    </message>
    <message>
        <source>--ifs ARCHIVO --boxcount</source>
        <translation>--ifs FILE --boxcount</translation>
    </message>
    <message>
        <source>con --ifs elige una sola salida: -o ARCHIVO (.png, .svg o .pdf), --measures o --boxcount</source>
        <translation>with --ifs choose one output: -o FILE (.png, .svg or .pdf), --measures or --boxcount</translation>
    </message>
    <message>
        <source>Dibuja el conjunto de mapas del archivo en lugar de una figura: sus puntos del juego del caos (o su nivel con --level L) con -o ARCHIVO (.png, .svg o .pdf), o con --measures [--csv] o --boxcount, sin F.</source>
        <translation>Draws the set of maps in the file instead of a figure: its chaos game points (or its level with --level L) with -o FILE (.png, .svg or .pdf), or with --measures [--csv] or --boxcount, without F.</translation>
    </message>
    <message>
        <source>Con --ifs o --chaos: cuántos puntos se dibujan, de 1 a 100000000, o a 10000000 con --chaos (por omisión 100000); un SVG o un PDF de más de 40000 los dibuja como imagen de densidad.</source>
        <translation>With --ifs or --chaos: how many points are drawn, 1 to 100000000, or to 10000000 with --chaos (default 100000); an SVG or a PDF of more than 40000 draws them as a density image.</translation>
    </message>
    <message>
        <source>Con --ifs o --chaos: la semilla de las tiradas, un entero de 0 a 18446744073709551615 (por omisión 1); la misma semilla da los mismos puntos.</source>
        <translation>With --ifs or --chaos: the seed of the throws, a whole number from 0 to 18446744073709551615 (default 1); the same seed gives the same points.</translation>
    </message>
    <message>
        <source>--points «%1» no admitido; se admite un entero de 1 a 100000000</source>
        <translation>--points &apos;%1&apos; is not allowed; allowed: a whole number from 1 to 100000000</translation>
    </message>
    <message>
        <source>--seed «%1» no admitido; se admite un entero de 0 a 18446744073709551615</source>
        <translation>--seed &apos;%1&apos; is not allowed; allowed: a whole number from 0 to 18446744073709551615</translation>
    </message>
    <message>
        <source>Juega el juego del caos en lugar de dibujar una figura: sus puntos con -o ARCHIVO (.png, .svg o .pdf), o su hoja de trabajo con --worksheet -o ARCHIVO.pdf.</source>
        <translation>Plays the chaos game instead of drawing a figure: its points with -o FILE (.png, .svg or .pdf), or its worksheet with --worksheet -o FILE.pdf.</translation>
    </message>
    <message>
        <source>Con --chaos: el ejemplo, uno de %1 (por omisión %2).</source>
        <translation>With --chaos: the example, one of %1 (default %2).</translation>
    </message>
    <message>
        <source>NOMBRE</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>Con --chaos: los vértices de un polígono regular, de 3 a 8, en lugar de un ejemplo.</source>
        <translation>With --chaos: the vertices of a regular polygon, 3 to 8, instead of an example.</translation>
    </message>
    <message>
        <source>Con --chaos: qué parte del camino avanza el punto en cada tirada, de 0,05 a 0,95 o una fracción como 1/3 (por omisión 1/2).</source>
        <translation>With --chaos: how much of the way the point moves at each throw, 0.05 to 0.95 or a fraction such as 1/3 (default 1/2).</translation>
    </message>
    <message>
        <source>Con --chaos: %1 (nunca el mismo vértice dos veces seguidas) o %2 (nunca el opuesto al anterior).</source>
        <translation>With --chaos: %1 (never the same vertex twice in a row) or %2 (never the one opposite the last).</translation>
    </message>
    <message>
        <source>REGLA</source>
        <translation>RULE</translation>
    </message>
    <message>
        <source>Con --chaos: el centro también es un vértice.</source>
        <translation>With --chaos: the center is a vertex too.</translation>
    </message>
    <message>
        <source>--preset «%1» no admitido; se admiten: %2</source>
        <translation>--preset &apos;%1&apos; is not allowed; allowed: %2</translation>
    </message>
    <message>
        <source>--vertices «%1» no admitido; se admite un entero de 3 a 8</source>
        <translation>--vertices &apos;%1&apos; is not allowed; allowed: a whole number from 3 to 8</translation>
    </message>
    <message>
        <source>--ratio «%1» no admitido; se admite un número de 0,05 a 0,95 o una fracción como 1/3</source>
        <translation>--ratio &apos;%1&apos; is not allowed; allowed: a number from 0.05 to 0.95 or a fraction such as 1/3</translation>
    </message>
    <message>
        <source>--rule «%1» no admitido; se admiten: %2, %3</source>
        <translation>--rule &apos;%1&apos; is not allowed; allowed: %2, %3</translation>
    </message>
    <message>
        <source>--rule %1 necesita un número par de vértices; se admiten 4, 6 u 8</source>
        <translation>--rule %1 needs an even number of vertices; allowed: 4, 6 or 8</translation>
    </message>
    <message>
        <source>--points «%1» no admitido; se admite un entero de 1 a 10000000</source>
        <translation>--points &apos;%1&apos; is not allowed; allowed: a whole number from 1 to 10000000</translation>
    </message>
    <message>
        <source>--chaos -o ARCHIVO</source>
        <translation>--chaos -o FILE</translation>
    </message>
    <message>
        <source>--chaos --worksheet -o ARCHIVO.pdf</source>
        <translation>--chaos --worksheet -o FILE.pdf</translation>
    </message>
    <message>
        <source>con --chaos elige una salida: -o ARCHIVO (.png, .svg o .pdf) o --worksheet -o ARCHIVO.pdf</source>
        <translation>with --chaos choose an output: -o FILE (.png, .svg or .pdf) or --worksheet -o FILE.pdf</translation>
    </message>
</context>
</TS>
