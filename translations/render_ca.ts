<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca_ES">
<context>
    <name>Render</name>
    <message>
        <source>no se puede escribir «%1»: %2</source>
        <translation>no es pot escriure «%1»: %2</translation>
    </message>
    <message>
        <source>Escribe la construcción de la figura, trazo a trazo, como un GIF en bucle (-o ARCHIVO.gif) o como fotogramas PNG numerados (--frames CARPETA).</source>
        <translation>Escriu la construcció de la figura, traç a traç, com un GIF en bucle (-o FITXER.gif) o com a fotogrames PNG numerats (--frames CARPETA).</translation>
    </message>
    <message>
        <source>Cuánto dura la construcción, 0.1..%1 (por omisión 5); después la figura terminada se mantiene 2 s más.</source>
        <translation>Quant dura la construcció, 0.1..%1 (per defecte 5); després la figura acabada es manté 2 s més.</translation>
    </message>
    <message>
        <source>Fotogramas por segundo, 1..%1 (por omisión 25).</source>
        <translation>Fotogrames per segon, 1..%1 (per defecte 25).</translation>
    </message>
    <message>
        <source>Con --animate: escribe frame-0001.png, frame-0002.png, ... en CARPETA, que se crea si falta, como un solo conjunto que sustituye a los fotogramas que hubiera.</source>
        <translation>Amb --animate: escriu frame-0001.png, frame-0002.png, ... a CARPETA, que es crea si no hi és, com un sol conjunt que substitueix els fotogrames que hi hagués.</translation>
    </message>
    <message>
        <source>CARPETA</source>
        <translation>CARPETA</translation>
    </message>
    <message>
        <source>Con --animate: el crecimiento desde el nivel N hasta --level, cada nivel sobre el anterior en tono suave.</source>
        <translation>Amb --animate: el creixement des del nivell N fins a --level, cada nivell sobre l&apos;anterior en to suau.</translation>
    </message>
    <message>
        <source>segundos «%1» no admitidos; se admite un número 0.1..%2</source>
        <translation>segons «%1» no admesos; s&apos;admet un nombre 0.1..%2</translation>
    </message>
    <message>
        <source>fps «%1» no admitido; se admite un número entero 1..%2</source>
        <translation>--fps «%1» no admès; s&apos;admet un nombre enter 1..%2</translation>
    </message>
    <message>
        <source>from-level «%1» no admitido; se admite un número entero 1..%2 (el --level)</source>
        <translation>--from-level «%1» no admès; s&apos;admet un nombre enter 1..%2 (el --level)</translation>
    </message>
    <message>
        <source>no se ha elegido ninguna salida; usa -o ARCHIVO.gif o --frames CARPETA</source>
        <translation>no s&apos;ha triat cap sortida; fes servir -o FITXER.gif o --frames CARPETA</translation>
    </message>
    <message>
        <source>no se puede escribir una animación en «%1»; se admite un nombre de archivo acabado en .gif</source>
        <translation>no es pot escriure una animació a «%1»; s&apos;admet un nom de fitxer acabat en .gif</translation>
    </message>
    <message>
        <source>no se puede escribir en la salida estándar: %1</source>
        <translation>no es pot escriure a la sortida estàndard: %1</translation>
    </message>
    <message>
        <source>el flujo ha fallado</source>
        <translation>el flux ha fallat</translation>
    </message>
    <message>
        <source>el argumento «%1» no es UTF-8 válido; se admiten nombres de archivo y valores en UTF-8</source>
        <translation>l&apos;argument «%1» no és UTF-8 vàlid; s&apos;admeten noms de fitxer i valors en UTF-8</translation>
    </message>
    <message>
        <source>%1: %2; cada pieza: %3; %4: %5.</source>
        <translation>%1: %2; cada peça: %3; %4: %5.</translation>
    </message>
    <message>
        <source>%1: %2; cada pieza: %3; %4: %5; área: %6.</source>
        <translation>%1: %2; cada peça: %3; %4: %5; àrea: %6.</translation>
    </message>
    <message>
        <source>Dimensión de semejanza: %1 ≈ %2 (%3).</source>
        <translation>Dimensió de semblança: %1 ≈ %2 (%3).</translation>
    </message>
    <message>
        <source>Escribe la tabla de medidas de la figura F, nivel a nivel, exactas y como se dibujan.</source>
        <translation>Escriu la taula de mesures de la figura F, nivell a nivell, exactes i tal com es dibuixen.</translation>
    </message>
    <message>
        <source>Cuenta las cajas de la figura F en el nivel --level L (por omisión su máximo) y estima su dimensión.</source>
        <translation>Compta les capses de la figura F al nivell --level L (per defecte el seu màxim) i n&apos;estima la dimensió.</translation>
    </message>
    <message>
        <source>Con --boxcount: el lado de la máscara en píxeles, una potencia de 2, 16..4096 (por omisión 4096).</source>
        <translation>Amb --boxcount: el costat de la màscara en píxels, una potència de 2, 16..4096 (per defecte 4096).</translation>
    </message>
    <message>
        <source>Escribe una ficha A4 de la figura F como PDF (-o ARCHIVO.pdf).</source>
        <translation>Escriu un full de treball A4 de la figura F com a PDF (-o FITXER.pdf).</translation>
    </message>
    <message>
        <source>Con --worksheet: los niveles que se muestran, A-B (por omisión 1-3).</source>
        <translation>Amb --worksheet: els nivells que es mostren, A-B (per defecte 1-3).</translation>
    </message>
    <message>
        <source>Con --worksheet: añade una página con la tabla rellena.</source>
        <translation>Amb --worksheet: afegeix una pàgina amb la taula emplenada.</translation>
    </message>
    <message>
        <source>figura desconocida «%1»; se admiten: 0..7 o %2</source>
        <translation>figura desconeguda «%1»; s&apos;admeten: 0..7 o %2</translation>
    </message>
    <message>
        <source>se admite: 1..%1 para %2</source>
        <translation>s&apos;admet: 1..%1 per a %2</translation>
    </message>
    <message>
        <source>nivel «%1» no admitido; %2</source>
        <translation>nivell «%1» no admès; %2</translation>
    </message>
    <message>
        <source>tamaño «%1» no admitido; se admiten: 16, 32, 64, … 4096</source>
        <translation>mida «%1» no admesa; s&apos;admeten: 16, 32, 64, … 4096</translation>
    </message>
    <message>
        <source>los niveles «%1» no son un intervalo A-B; por ejemplo 1-3</source>
        <translation>els nivells «%1» no són un interval A-B; per exemple 1-3</translation>
    </message>
    <message>
        <source>niveles «%1» no admitidos; %2, cuatro como mucho, el primero no posterior al último</source>
        <translation>nivells «%1» no admesos; %2, quatre com a màxim, el primer no posterior a l&apos;últim</translation>
    </message>
    <message>
        <source>cuadrícula «%1» no admitida; se admiten: %2</source>
        <translation>quadrícula «%1» no admesa; s&apos;admeten: %2</translation>
    </message>
    <message>
        <source>--worksheet necesita -o ARCHIVO.pdf</source>
        <translation>--worksheet necessita -o FITXER.pdf</translation>
    </message>
    <message>
        <source>no se puede escribir una ficha en «%1»; se admite un nombre de archivo acabado en .pdf</source>
        <translation>no es pot escriure un full de treball a «%1»; s&apos;admet un nom de fitxer acabat en .pdf</translation>
    </message>
    <message>
        <source>no se puede escribir «%1»: la carpeta «%2» no existe</source>
        <translation>no es pot escriure «%1»: la carpeta «%2» no existeix</translation>
    </message>
    <message>
        <source>no se puede escribir «%1»: es una carpeta</source>
        <translation>no es pot escriure «%1»: és una carpeta</translation>
    </message>
    <message>
        <source>no se puede escribir «%1»: no se puede escribir en la carpeta «%2»</source>
        <translation>no es pot escriure «%1»: no es pot escriure a la carpeta «%2»</translation>
    </message>
    <message>
        <source>no se puede escribir «%1»: no se ha podido codificar la imagen</source>
        <translation>no es pot escriure «%1»: no s&apos;ha pogut codificar la imatge</translation>
    </message>
    <message>
        <source>no se sabe qué tipo de imagen es «%1»; se admite un nombre de archivo acabado en .png, .svg o .pdf</source>
        <translation>no se sap quin tipus d&apos;imatge és «%1»; s&apos;admet un nom de fitxer acabat en .png, .svg o .pdf</translation>
    </message>
    <message>
        <source>no se sabe qué tipo de imagen es «%1»; se admite un nombre de archivo acabado en .png o .svg</source>
        <translation>no se sap quin tipus d&apos;imatge és «%1»; s&apos;admet un nom de fitxer acabat en .png o .svg</translation>
    </message>
    <message>
        <source>Nivel como se ve en la ventana, de 1 al máximo de la figura (por omisión 1).</source>
        <translation>Nivell tal com es veu a la finestra, entre 1 i el màxim de la figura (per defecte 1).</translation>
    </message>
    <message>
        <source>Escribe las llamadas de dibujo en la salida estándar, una por línea.</source>
        <translation>Escriu les crides de dibuix a la sortida estàndard, una per línia.</translation>
    </message>
    <message>
        <source>Escribe una imagen en ARCHIVO (.png, .svg, o .pdf para una figura).</source>
        <translation>Escriu una imatge a FITXER (.png, .svg, o .pdf per a una figura).</translation>
    </message>
    <message>
        <source>ARCHIVO</source>
        <translation>FITXER</translation>
    </message>
    <message>
        <source>Píxeles por píxel lógico en un PNG, 1..8 (por omisión 1).</source>
        <translation>Píxels per píxel lògic en un PNG, 1..8 (per defecte 1).</translation>
    </message>
    <message>
        <source>Dibuja el cuadro de explicación de la figura F en lugar de la figura.</source>
        <translation>Dibuixa el quadre d&apos;explicació de la figura F en lloc de la figura.</translation>
    </message>
    <message>
        <source>Dibuja la ventana entera, tras elegir --figure y subirla a --level.</source>
        <translation>Dibuixa la finestra sencera, després de triar --figure i pujar-la a --level.</translation>
    </message>
    <message>
        <source>Idioma de lo que se dibuja y se escribe para las personas: %1 (por omisión es).</source>
        <translation>Llengua del que es dibuixa i s&apos;escriu per a les persones: %1 (per defecte es).</translation>
    </message>
    <message>
        <source>Muestra la ayuda de las opciones de la línea de órdenes.</source>
        <translation>Mostra l&apos;ajuda de les opcions de la línia d&apos;ordres.</translation>
    </message>
    <message>
        <source>%1; consulta --help para ver las opciones</source>
        <translation>%1; consulta --help per veure les opcions</translation>
    </message>
    <message>
        <source>%1 aparece más de una vez; ponlo solo una vez</source>
        <translation>%1 apareix més d&apos;una vegada; posa&apos;l només una vegada</translation>
    </message>
    <message>
        <source>argumento inesperado «%1»; solo se admiten opciones, consulta --help</source>
        <translation>argument inesperat «%1»; només s&apos;admeten opcions, consulta --help</translation>
    </message>
    <message>
        <source>idioma «%1» no admitido; se admiten: %2</source>
        <translation>llengua «%1» no admesa; s&apos;admeten: %2</translation>
    </message>
    <message>
        <source>no se ha elegido ninguna figura; usa --figure F con F 0..7 o %1</source>
        <translation>no s&apos;ha triat cap figura; fes servir --figure F amb F 0..7 o %1</translation>
    </message>
    <message>
        <source>se admite: 1..%1</source>
        <translation>s&apos;admet: 1..%1</translation>
    </message>
    <message>
        <source>el nivel «%1» no es un número entero; %2</source>
        <translation>el nivell «%1» no és un nombre enter; %2</translation>
    </message>
    <message>
        <source>el nivel %1 está fuera de rango; %2</source>
        <translation>el nivell %1 és fora de l&apos;interval; %2</translation>
    </message>
    <message>
        <source>escala «%1» no admitida; se admite un número entero 1..8</source>
        <translation>escala «%1» no admesa; s&apos;admet un nombre enter 1..8</translation>
    </message>
    <message>
        <source>no se ha elegido ninguna salida; usa --trace o -o ARCHIVO (.png o .svg)</source>
        <translation>no s&apos;ha triat cap sortida; fes servir --trace o -o FITXER (.png o .svg)</translation>
    </message>
    <message>
        <source>--figure F -o ARCHIVO</source>
        <translation>--figure F -o FITXER</translation>
    </message>
    <message>
        <source>--explain F -o ARCHIVO</source>
        <translation>--explain F -o FITXER</translation>
    </message>
    <message>
        <source>añade --animate</source>
        <translation>afegeix --animate</translation>
    </message>
    <message>
        <source>usa -o ARCHIVO.gif o --frames CARPETA en lugar de --trace</source>
        <translation>fes servir -o FITXER.gif o --frames CARPETA en lloc de --trace</translation>
    </message>
    <message>
        <source>--worksheet usa --levels A-B</source>
        <translation>--worksheet fa servir --levels A-B</translation>
    </message>
    <message>
        <source>--explain ya lleva la figura</source>
        <translation>--explain ja porta la figura</translation>
    </message>
    <message>
        <source>la traza de una figura es la misma en todos los idiomas</source>
        <translation>la traça d&apos;una figura és la mateixa en totes les llengües</translation>
    </message>
    <message>
        <source>quítala</source>
        <translation>treu-la</translation>
    </message>
    <message>
        <source>%1 y %2 se excluyen; elige una</source>
        <translation>%1 i %2 s&apos;exclouen; tria&apos;n una</translation>
    </message>
    <message>
        <source>%1 y %2 se excluyen; elige una sola salida</source>
        <translation>%1 i %2 s&apos;exclouen; tria una sola sortida</translation>
    </message>
    <message>
        <source>%1 solo va con %2, no con %3; %4</source>
        <translation>%1 només va amb %2, no amb %3; %4</translation>
    </message>
    <message>
        <source>%1 no va con %2; %3</source>
        <translation>%1 no va amb %2; %3</translation>
    </message>
    <message>
        <source>no se puede escribir la traza en la salida estándar: %1</source>
        <translation>no es pot escriure la traça a la sortida estàndard: %1</translation>
    </message>
    <message>
        <source>Muestra la figura Z veces mayor, 1..64 (por omisión 1), en un PNG del mismo tamaño.</source>
        <translation>Mostra la figura Z vegades més gran, 1..64 (per defecte 1), en un PNG de la mateixa mida.</translation>
    </message>
    <message>
        <source>El punto del lienzo en el centro de un PNG ampliado, en twips: 0..%1,0..%2 (por omisión el centro del lienzo).</source>
        <translation>El punt del llenç al centre d&apos;un PNG ampliat, en twips: 0..%1,0..%2 (per defecte el centre del llenç).</translation>
    </message>
    <message>
        <source>%1 solo hace un PNG de una figura; usa --figure F -o ARCHIVO.png</source>
        <translation>%1 només fa un PNG d&apos;una figura; fes servir --figure F -o FITXER.png</translation>
    </message>
    <message>
        <source>ampliación «%1» no admitida; se admite un número 1..64</source>
        <translation>ampliació «%1» no admesa; s&apos;admet un nombre 1..64</translation>
    </message>
    <message>
        <source>centro «%1» no admitido; se admite X,Y en twips, X 0..%2 e Y 0..%3</source>
        <translation>centre «%1» no admès; s&apos;admet X,Y en twips, X 0..%2 i Y 0..%3</translation>
    </message>
    <message>
        <source>--window solo hace un PNG; llama a la salida ARCHIVO.png, no «%1»</source>
        <translation>--window només fa un PNG; anomena la sortida FITXER.png, no «%1»</translation>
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
        <translation>Dibuixa les figures de Morvela sense obrir-ne la finestra: com a traça de les
crides de dibuix, com a imatge PNG, SVG o PDF, com a GIF de la seva construcció,
o la finestra sencera com a PNG.

Exemples:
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
        <translation>Amb --worksheet: %1 (per defecte %2 per als dos flocs de neu i %3 per a les altres figures).</translation>
    </message>
    <message>
        <source>no se sabe qué tipo de imagen es «%1»; se admite un nombre de archivo acabado en .png, .svg, .pdf o .gif</source>
        <translation>no se sap quin tipus d&apos;imatge és «%1»; s&apos;admet un nom de fitxer acabat en .png, .svg, .pdf o .gif</translation>
    </message>
    <message>
        <source>Compara con el nivel anterior: lo dibuja en tono suave bajo la figura, o en azul lo que el nivel añade (árbol, alfombra).</source>
        <translation>Compara amb el nivell anterior: el dibuixa en to suau sota la figura, o en blau el que hi afegeix el nivell (arbre, catifa).</translation>
    </message>
    <message>
        <source>Con --measures: CSV para programas (RFC 4180), igual en todos los idiomas: comas entre los valores, una fila de cabecera y decimales con «.». Para una hoja de cálculo, «Guardar tabla…» en Medidas.</source>
        <translation>Amb --measures: CSV per a programes (RFC 4180), igual en tots els idiomes: comes entre els valors, una fila de capçalera i decimals amb «.». Per a un full de càlcul, «Desa la taula…» a Mesures.</translation>
    </message>
    <message>
        <source>Figura: su código 0..7 o uno de %1; «%2» dibuja las ocho en un PNG, cuatro por fila, cada una en --level o en su nivel más alto.</source>
        <extracomment>%2 is the command line&apos;s word for all the figures, &quot;todas&quot;.</extracomment>
        <translation>Figura: el seu codi 0..7 o un de %1; «%2» dibuixa les vuit en un PNG, quatre per fila, cadascuna a --level o al seu nivell més alt.</translation>
    </message>
    <message>
        <source>--figure %1 solo dibuja las ocho figuras enteras en un PNG; usa -o ARCHIVO.png</source>
        <translation>--figure %1 només dibuixa les vuit figures senceres en un PNG; fes servir -o FITXER.png</translation>
    </message>
    <message>
        <source>Dibuja el generador del archivo en lugar de una figura: con --level L y -o ARCHIVO (.png, .svg, .pdf o .gif), o con --measures [--csv], --boxcount o --worksheet -o ARCHIVO.pdf, sin F.</source>
        <translation>Dibuixa el generador del fitxer en lloc d&apos;una figura: amb --level L i -o FITXER (.png, .svg, .pdf o .gif), o amb --measures [--csv], --boxcount o --worksheet -o FITXER.pdf, sense F.</translation>
    </message>
    <message>
        <source>--generator ARCHIVO -o ARCHIVO</source>
        <translation>--generator FITXER -o FITXER</translation>
    </message>
    <message>
        <source>--generator ARCHIVO --measures</source>
        <translation>--generator FITXER --measures</translation>
    </message>
    <message>
        <source>--generator ARCHIVO --boxcount</source>
        <translation>--generator FITXER --boxcount</translation>
    </message>
    <message>
        <source>--generator ARCHIVO --worksheet</source>
        <translation>--generator FITXER --worksheet</translation>
    </message>
    <message>
        <source>el nivel %1 tiene demasiados trazos largos para contar sus cajas en poco tiempo; se cuentan las del nivel %2</source>
        <translation>el nivell %1 té massa traços llargs per comptar-ne les capses en poc temps; es compten les del nivell %2</translation>
    </message>
    <message>
        <source>Con --measures: la tabla como la copia «Copiar tabla» de Medidas, en el idioma de --lang: tabuladores entre las celdas y una línea por fila.</source>
        <translation>Amb --measures: la taula tal com la copia «Copia la taula» a Mesures, en la llengua de --lang: tabuladors entre les cel·les i una línia per fila.</translation>
    </message>
    <message>
        <source>Escribe lo que el proyector pone sobre la figura (o el generador) en --level: su leyenda, su línea de números y, tras una línea en blanco, la lista de teclas de F1.</source>
        <translation>Escriu el que el projector posa sobre la figura (o el generador) a --level: la seva llegenda, la seva línia de números i, després d&apos;una línia en blanc, la llista de tecles de F1.</translation>
    </message>
    <message>
        <source>Escribe los nombres de archivo que la ventana propone al guardar la figura (o el generador) en --level, uno por línea: la imagen (.png, .svg, .pdf), su construcción (.gif), la tabla de medidas (.csv), la ficha (.pdf) y, para un generador, su archivo (.json).</source>
        <translation>Escriu els noms de fitxer que la finestra proposa en desar la figura (o el generador) a --level, un per línia: la imatge (.png, .svg, .pdf), la seva construcció (.gif), la taula de mesures (.csv), el full de treball (.pdf) i, per a un generador, el seu fitxer (.json).</translation>
    </message>
    <message>
        <source>--generator ARCHIVO --projector</source>
        <translation>--generator FITXER --projector</translation>
    </message>
    <message>
        <source>--generator ARCHIVO --file-names</source>
        <translation>--generator FITXER --file-names</translation>
    </message>
    <message>
        <source>con --generator elige una sola salida: -o ARCHIVO (.png, .svg, .pdf o .gif), --measures, --boxcount, --worksheet -o ARCHIVO.pdf, --projector o --file-names</source>
        <translation>amb --generator tria una sola sortida: -o FITXER (.png, .svg, .pdf o .gif), --measures, --boxcount, --worksheet -o FITXER.pdf, --projector o --file-names</translation>
    </message>
    <message>
        <source>nivel %1 de --strip no admitido; se admite: 1..%2</source>
        <translation>nivell %1 de --strip no admès; s&apos;admet: 1..%2</translation>
    </message>
    <message>
        <source>Colorea cada copia del nivel anterior que forma el nivel, en un PNG.</source>
        <translation>Acoloreix cada còpia del nivell anterior que forma el nivell, en un PNG.</translation>
    </message>
    <message>
        <source>Dibuja esos niveles uno al lado del otro en un PNG, en ese orden: «1,2,3,4» o «1-4».</source>
        <translation>Dibuixa aquests nivells l&apos;un al costat de l&apos;altre en un PNG, en aquest ordre: «1,2,3,4» o «1-4».</translation>
    </message>
    <message>
        <source>NIVELES</source>
        <translation>NIVELLS</translation>
    </message>
    <message>
        <source>%1 solo hace un PNG entero, sin --previous, --zoom ni --center; usa -o ARCHIVO.png</source>
        <translation>%1 només fa un PNG sencer, sense --previous, --zoom ni --center; fes servir -o FITXER.png</translation>
    </message>
    <message>
        <source>niveles «%1» no admitidos; se admiten de 1 a 8 niveles de 1 a 99 separados por comas, o dos unidos por un guion («1-4»)</source>
        <translation>nivells «%1» no admesos; s&apos;admeten entre 1 i 8 nivells, cadascun entre 1 i 99, separats per comes, o dos units per un guionet («1-4»)</translation>
    </message>
    <message>
        <source>--ifs ARCHIVO -o ARCHIVO</source>
        <translation>--ifs FITXER -o FITXER</translation>
    </message>
    <message>
        <source>--ifs ARCHIVO --measures</source>
        <translation>--ifs FITXER --measures</translation>
    </message>
    <message>
        <source>--ifs ARCHIVO --boxcount</source>
        <translation>--ifs FITXER --boxcount</translation>
    </message>
    <message>
        <source>con --ifs elige una sola salida: -o ARCHIVO (.png, .svg o .pdf), --measures o --boxcount</source>
        <translation>amb --ifs tria una sola sortida: -o FITXER (.png, .svg o .pdf), --measures o --boxcount</translation>
    </message>
    <message>
        <source>Dibuja el conjunto de mapas del archivo en lugar de una figura: sus puntos del juego del caos (o su nivel con --level L) con -o ARCHIVO (.png, .svg o .pdf), o con --measures [--csv] o --boxcount, sin F.</source>
        <translation>Dibuixa el conjunt de mapes del fitxer en lloc d&apos;una figura: els seus punts del joc del caos (o el seu nivell amb --level L) amb -o FITXER (.png, .svg o .pdf), o amb --measures [--csv] o --boxcount, sense F.</translation>
    </message>
    <message>
        <source>Con --ifs o --chaos: cuántos puntos se dibujan, de 1 a 100000000, o a 10000000 con --chaos (por omisión 100000); un SVG o un PDF de más de 40000 los dibuja como imagen de densidad.</source>
        <translation>Amb --ifs o --chaos: quants punts es dibuixen, entre 1 i 100000000, o fins a 10000000 amb --chaos (per defecte 100000); un SVG o un PDF de més de 40000 els dibuixa com a imatge de densitat.</translation>
    </message>
    <message>
        <source>Con --ifs o --chaos: la semilla de las tiradas, un entero de 0 a 18446744073709551615 (por omisión 1); la misma semilla da los mismos puntos.</source>
        <translation>Amb --ifs o --chaos: la llavor de les tirades, un enter de 0 a 18446744073709551615 (per defecte 1); la mateixa llavor dona els mateixos punts.</translation>
    </message>
    <message>
        <source>--points «%1» no admitido; se admite un entero de 1 a 100000000</source>
        <translation>--points «%1» no admès; s&apos;admet un enter entre 1 i 100000000</translation>
    </message>
    <message>
        <source>--seed «%1» no admitido; se admite un entero de 0 a 18446744073709551615</source>
        <translation>--seed «%1» no admès; s&apos;admet un enter de 0 a 18446744073709551615</translation>
    </message>
    <message>
        <source>Juega el juego del caos en lugar de dibujar una figura: sus puntos con -o ARCHIVO (.png, .svg o .pdf), o su hoja de trabajo con --worksheet -o ARCHIVO.pdf.</source>
        <translation>Juga al joc del caos en lloc de dibuixar una figura: els seus punts amb -o FITXER (.png, .svg o .pdf), o el seu full de treball amb --worksheet -o FITXER.pdf.</translation>
    </message>
    <message>
        <source>Con --chaos: el ejemplo, uno de %1 (por omisión %2).</source>
        <translation>Amb --chaos: l&apos;exemple, un de %1 (per defecte %2).</translation>
    </message>
    <message>
        <source>NOMBRE</source>
        <translation>NOM</translation>
    </message>
    <message>
        <source>Con --chaos: los vértices de un polígono regular, de 3 a 8, en lugar de un ejemplo.</source>
        <translation>Amb --chaos: els vèrtexs d&apos;un polígon regular, de 3 a 8, en lloc d&apos;un exemple.</translation>
    </message>
    <message>
        <source>Con --chaos: qué parte del camino avanza el punto en cada tirada, de 0,05 a 0,95 o una fracción como 1/3 (por omisión 1/2).</source>
        <translation>Amb --chaos: quina part del camí avança el punt a cada tirada, de 0,05 a 0,95 o una fracció com 1/3 (per defecte 1/2).</translation>
    </message>
    <message>
        <source>Con --chaos: %1 (nunca el mismo vértice dos veces seguidas) o %2 (nunca el opuesto al anterior).</source>
        <translation>Amb --chaos: %1 (mai el mateix vèrtex dues vegades seguides) o %2 (mai l&apos;oposat a l&apos;anterior).</translation>
    </message>
    <message>
        <source>REGLA</source>
        <translation>REGLA</translation>
    </message>
    <message>
        <source>Con --chaos: el centro también es un vértice.</source>
        <translation>Amb --chaos: el centre també és un vèrtex.</translation>
    </message>
    <message>
        <source>--preset «%1» no admitido; se admiten: %2</source>
        <translation>--preset «%1» no admès; s&apos;admeten: %2</translation>
    </message>
    <message>
        <source>--vertices «%1» no admitido; se admite un entero de 3 a 8</source>
        <translation>--vertices «%1» no admès; s&apos;admet un enter entre 3 i 8</translation>
    </message>
    <message>
        <source>--ratio «%1» no admitido; se admite un número de 0,05 a 0,95 o una fracción como 1/3</source>
        <translation>--ratio «%1» no admès; s&apos;admet un nombre entre 0,05 i 0,95 o una fracció com 1/3</translation>
    </message>
    <message>
        <source>--rule «%1» no admitido; se admiten: %2, %3</source>
        <translation>--rule «%1» no admès; s&apos;admeten: %2, %3</translation>
    </message>
    <message>
        <source>--rule %1 necesita un número par de vértices; se admiten 4, 6 u 8</source>
        <translation>--rule %1 necessita un nombre parell de vèrtexs; s&apos;admeten 4, 6 o 8</translation>
    </message>
    <message>
        <source>--points «%1» no admitido; se admite un entero de 1 a 10000000</source>
        <translation>--points «%1» no admès; s&apos;admet un enter entre 1 i 10000000</translation>
    </message>
    <message>
        <source>--chaos -o ARCHIVO</source>
        <translation>--chaos -o FITXER</translation>
    </message>
    <message>
        <source>--chaos --worksheet -o ARCHIVO.pdf</source>
        <translation>--chaos --worksheet -o FITXER.pdf</translation>
    </message>
    <message>
        <source>con --chaos elige una salida: -o ARCHIVO (.png, .svg o .pdf) o --worksheet -o ARCHIVO.pdf</source>
        <translation>amb --chaos tria una sortida: -o FITXER (.png, .svg o .pdf) o --worksheet -o FITXER.pdf</translation>
    </message>
</context>
</TS>
