<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eu_ES">
<context>
    <name>Render</name>
    <message>
        <source>no se puede escribir «%1»: %2</source>
        <translation>ezin da «%1» idatzi: %2</translation>
    </message>
    <message>
        <source>Escribe la construcción de la figura, trazo a trazo, como un GIF en bucle (-o ARCHIVO.gif) o como fotogramas PNG numerados (--frames CARPETA).</source>
        <translation>Irudiaren eraikuntza idazten du, marraz marra, etengabe errepikatzen den GIF gisa (-o FITXATEGIA.gif) edo PNG fotograma zenbakidun gisa (--frames KARPETA).</translation>
    </message>
    <message>
        <source>Cuánto dura la construcción, 0.1..%1 (por omisión 5); después la figura terminada se mantiene 2 s más.</source>
        <translation>Eraikuntzak zenbat irauten duen, 0.1..%1 (berez 5); gero irudi amaitua 2 s gehiago mantentzen da.</translation>
    </message>
    <message>
        <source>Fotogramas por segundo, 1..%1 (por omisión 25).</source>
        <translation>Fotogramak segundoko, 1..%1 (berez 25).</translation>
    </message>
    <message>
        <source>Con --animate: escribe frame-0001.png, frame-0002.png, ... en CARPETA, que se crea si falta, como un solo conjunto que sustituye a los fotogramas que hubiera.</source>
        <translation>--animate aukerarekin: frame-0001.png, frame-0002.png, ... idazten ditu KARPETA karpetan (ez badago, sortu egiten da), lehen zeuden fotogramak ordezten dituen multzo bakar gisa.</translation>
    </message>
    <message>
        <source>CARPETA</source>
        <translation>KARPETA</translation>
    </message>
    <message>
        <source>Con --animate: el crecimiento desde el nivel N hasta --level, cada nivel sobre el anterior en tono suave.</source>
        <translation>--animate aukerarekin: N mailatik --level mailara arteko hazkundea, maila bakoitza aurrekoaren gainean, hura kolore argiz.</translation>
    </message>
    <message>
        <source>segundos «%1» no admitidos; se admite un número 0.1..%2</source>
        <translation>«%1» segundoak ez dira onartzen; 0.1..%2 zenbaki bat onartzen da</translation>
    </message>
    <message>
        <source>fps «%1» no admitido; se admite un número entero 1..%2</source>
        <translation>«%1» --fps ez da onartzen; 1..%2 zenbaki osoa onartzen da</translation>
    </message>
    <message>
        <source>from-level «%1» no admitido; se admite un número entero 1..%2 (el --level)</source>
        <translation>«%1» --from-level ez da onartzen; 1..%2 zenbaki osoa onartzen da (--level balioa)</translation>
    </message>
    <message>
        <source>no se ha elegido ninguna salida; usa -o ARCHIVO.gif o --frames CARPETA</source>
        <translation>ez da irteerarik aukeratu; erabili -o FITXATEGIA.gif edo --frames KARPETA</translation>
    </message>
    <message>
        <source>no se puede escribir una animación en «%1»; se admite un nombre de archivo acabado en .gif</source>
        <translation>ezin da animaziorik idatzi «%1» fitxategian; .gif amaierako fitxategi-izena onartzen da</translation>
    </message>
    <message>
        <source>no se puede escribir en la salida estándar: %1</source>
        <translation>ezin da irteera estandarrean idatzi: %1</translation>
    </message>
    <message>
        <source>el flujo ha fallado</source>
        <translation>fluxuak huts egin du</translation>
    </message>
    <message>
        <source>el argumento «%1» no es UTF-8 válido; se admiten nombres de archivo y valores en UTF-8</source>
        <translation>«%1» argumentua ez da baliozko UTF-8; UTF-8 fitxategi-izenak eta balioak onartzen dira</translation>
    </message>
    <message>
        <source>%1: %2; cada pieza: %3; %4: %5.</source>
        <translation>%1: %2; pieza bakoitza: %3; %4: %5.</translation>
    </message>
    <message>
        <source>%1: %2; cada pieza: %3; %4: %5; área: %6.</source>
        <translation>%1: %2; pieza bakoitza: %3; %4: %5; azalera: %6.</translation>
    </message>
    <message>
        <source>Dimensión de semejanza: %1 ≈ %2 (%3).</source>
        <translation>Antzekotasun-dimentsioa: %1 ≈ %2 (%3).</translation>
    </message>
    <message>
        <source>Escribe la tabla de medidas de la figura F, nivel a nivel, exactas y como se dibujan.</source>
        <translation>F irudiaren neurrien taula idazten du, mailaz maila, zehatzak eta marraztuta dauden bezala.</translation>
    </message>
    <message>
        <source>Cuenta las cajas de la figura F en el nivel --level L (por omisión su máximo) y estima su dimensión.</source>
        <translation>F irudiaren kutxak zenbatzen ditu --level L mailan (berez gehienekoan) eta haren dimentsioa estimatzen du.</translation>
    </message>
    <message>
        <source>Con --boxcount: el lado de la máscara en píxeles, una potencia de 2, 16..4096 (por omisión 4096).</source>
        <translation>--boxcount aukerarekin: maskararen aldea pixeletan, 2ren berretura bat, 16..4096 (berez 4096).</translation>
    </message>
    <message>
        <source>Escribe una ficha A4 de la figura F como PDF (-o ARCHIVO.pdf).</source>
        <translation>F irudiaren A4 lan-fitxa bat idazten du PDF gisa (-o FITXATEGIA.pdf).</translation>
    </message>
    <message>
        <source>Con --worksheet: los niveles que se muestran, A-B (por omisión 1-3).</source>
        <translation>--worksheet aukerarekin: erakusten diren mailak, A-B (berez 1-3).</translation>
    </message>
    <message>
        <source>Con --worksheet: añade una página con la tabla rellena.</source>
        <translation>--worksheet aukerarekin: taula beteta duen orri bat gehitzen du.</translation>
    </message>
    <message>
        <source>figura desconocida «%1»; se admiten: 0..7 o %2</source>
        <translation>«%1» irudia ezezaguna da; onartzen direnak: 0..7 edo %2</translation>
    </message>
    <message>
        <source>se admite: 1..%1 para %2</source>
        <translation>onartzen dena: 1..%1, %2 irudiarentzat</translation>
    </message>
    <message>
        <source>nivel «%1» no admitido; %2</source>
        <translation>«%1» maila ez da onartzen; %2</translation>
    </message>
    <message>
        <source>tamaño «%1» no admitido; se admiten: 16, 32, 64, … 4096</source>
        <translation>«%1» tamaina ez da onartzen; onartzen direnak: 16, 32, 64, … 4096</translation>
    </message>
    <message>
        <source>los niveles «%1» no son un intervalo A-B; por ejemplo 1-3</source>
        <translation>«%1» mailak ez dira A-B tarte bat; adibidez 1-3</translation>
    </message>
    <message>
        <source>niveles «%1» no admitidos; %2, cuatro como mucho, el primero no posterior al último</source>
        <translation>«%1» mailak ez dira onartzen; %2, gehienez lau, eta lehena ez azkenaren ondorengoa</translation>
    </message>
    <message>
        <source>cuadrícula «%1» no admitida; se admiten: %2</source>
        <translation>«%1» sareta ez da onartzen; onartzen direnak: %2</translation>
    </message>
    <message>
        <source>--worksheet necesita -o ARCHIVO.pdf</source>
        <translation>--worksheet aukerak -o FITXATEGIA.pdf behar du</translation>
    </message>
    <message>
        <source>no se puede escribir una ficha en «%1»; se admite un nombre de archivo acabado en .pdf</source>
        <translation>ezin da lan-fitxarik idatzi «%1» fitxategian; .pdf amaierako fitxategi-izena onartzen da</translation>
    </message>
    <message>
        <source>no se puede escribir «%1»: la carpeta «%2» no existe</source>
        <translation>ezin da «%1» idatzi: «%2» karpeta ez dago</translation>
    </message>
    <message>
        <source>no se puede escribir «%1»: es una carpeta</source>
        <translation>ezin da «%1» idatzi: karpeta bat da</translation>
    </message>
    <message>
        <source>no se puede escribir «%1»: no se puede escribir en la carpeta «%2»</source>
        <translation>ezin da «%1» idatzi: ezin da «%2» karpetan idatzi</translation>
    </message>
    <message>
        <source>no se puede escribir «%1»: no se ha podido codificar la imagen</source>
        <translation>ezin da «%1» idatzi: ezin izan da irudia kodetu</translation>
    </message>
    <message>
        <source>no se sabe qué tipo de imagen es «%1»; se admite un nombre de archivo acabado en .png, .svg o .pdf</source>
        <translation>ezin da jakin «%1» zer irudi mota den; .png, .svg edo .pdf amaierako fitxategi-izena onartzen da</translation>
    </message>
    <message>
        <source>no se sabe qué tipo de imagen es «%1»; se admite un nombre de archivo acabado en .png o .svg</source>
        <translation>ezin da jakin «%1» zer irudi mota den; .png edo .svg amaierako fitxategi-izena onartzen da</translation>
    </message>
    <message>
        <source>Nivel como se ve en la ventana, de 1 al máximo de la figura (por omisión 1).</source>
        <translation>Maila, leihoan ikusten den bezala, 1etik irudiaren gehienekora (berez 1).</translation>
    </message>
    <message>
        <source>Escribe las llamadas de dibujo en la salida estándar, una por línea.</source>
        <translation>Marrazketa-deiak irteera estandarrean idazten ditu, bat lerro bakoitzeko.</translation>
    </message>
    <message>
        <source>Escribe una imagen en ARCHIVO (.png, .svg, o .pdf para una figura).</source>
        <translation>Irudi bat idazten du FITXATEGIA fitxategian (.png, .svg, edo .pdf irudi batentzat).</translation>
    </message>
    <message>
        <source>ARCHIVO</source>
        <translation>FITXATEGIA</translation>
    </message>
    <message>
        <source>Píxeles por píxel lógico en un PNG, 1..8 (por omisión 1).</source>
        <translation>Pixel kopurua pixel logiko bakoitzeko PNG batean, 1..8 (berez 1).</translation>
    </message>
    <message>
        <source>Dibuja el cuadro de explicación de la figura F en lugar de la figura.</source>
        <translation>F irudiaren azalpen-koadroa marrazten du, irudiaren ordez.</translation>
    </message>
    <message>
        <source>Dibuja la ventana entera, tras elegir --figure y subirla a --level.</source>
        <translation>Leiho osoa marrazten du, --figure aukeratu eta --level mailara igo ondoren.</translation>
    </message>
    <message>
        <source>Idioma de lo que se dibuja y se escribe para las personas: %1 (por omisión es).</source>
        <translation>Jendearentzat marrazten eta idazten denaren hizkuntza: %1 (berez es).</translation>
    </message>
    <message>
        <source>Muestra la ayuda de las opciones de la línea de órdenes.</source>
        <translation>Komando-lerroko aukeren laguntza erakusten du.</translation>
    </message>
    <message>
        <source>%1; consulta --help para ver las opciones</source>
        <translation>%1; ikusi --help aukerak ezagutzeko</translation>
    </message>
    <message>
        <source>%1 aparece más de una vez; ponlo solo una vez</source>
        <translation>%1 behin baino gehiagotan eman da; eman behin bakarrik</translation>
    </message>
    <message>
        <source>argumento inesperado «%1»; solo se admiten opciones, consulta --help</source>
        <translation>ustekabeko argumentua: «%1»; aukerak bakarrik onartzen dira, ikusi --help</translation>
    </message>
    <message>
        <source>idioma «%1» no admitido; se admiten: %2</source>
        <translation>«%1» hizkuntza ez da onartzen; onartzen direnak: %2</translation>
    </message>
    <message>
        <source>no se ha elegido ninguna figura; usa --figure F con F 0..7 o %1</source>
        <translation>ez da irudirik aukeratu; erabili --figure F, F 0..7 edo %1 izanik</translation>
    </message>
    <message>
        <source>se admite: 1..%1</source>
        <translation>onartzen dena: 1..%1</translation>
    </message>
    <message>
        <source>el nivel «%1» no es un número entero; %2</source>
        <translation>«%1» maila ez da zenbaki osoa; %2</translation>
    </message>
    <message>
        <source>el nivel %1 está fuera de rango; %2</source>
        <translation>%1 maila tartetik kanpo dago; %2</translation>
    </message>
    <message>
        <source>escala «%1» no admitida; se admite un número entero 1..8</source>
        <translation>«%1» eskala ez da onartzen; 1..8 zenbaki osoa onartzen da</translation>
    </message>
    <message>
        <source>no se ha elegido ninguna salida; usa --trace o -o ARCHIVO (.png o .svg)</source>
        <translation>ez da irteerarik aukeratu; erabili --trace edo -o FITXATEGIA (.png edo .svg)</translation>
    </message>
    <message>
        <source>--figure F -o ARCHIVO</source>
        <translation>--figure F -o FITXATEGIA</translation>
    </message>
    <message>
        <source>--explain F -o ARCHIVO</source>
        <translation>--explain F -o FITXATEGIA</translation>
    </message>
    <message>
        <source>añade --animate</source>
        <translation>gehitu --animate</translation>
    </message>
    <message>
        <source>usa -o ARCHIVO.gif o --frames CARPETA en lugar de --trace</source>
        <translation>erabili -o FITXATEGIA.gif edo --frames KARPETA, --trace erabili ordez</translation>
    </message>
    <message>
        <source>--worksheet usa --levels A-B</source>
        <translation>--worksheet aukerak --levels A-B erabiltzen du</translation>
    </message>
    <message>
        <source>--explain ya lleva la figura</source>
        <translation>--explain aukerak berak darama irudia</translation>
    </message>
    <message>
        <source>la traza de una figura es la misma en todos los idiomas</source>
        <translation>irudi baten aztarna berdina da hizkuntza guztietan</translation>
    </message>
    <message>
        <source>quítala</source>
        <translation>kendu ezazu</translation>
    </message>
    <message>
        <source>%1 y %2 se excluyen; elige una</source>
        <translation>%1 eta %2 elkarren artean baztertzaileak dira; aukeratu bat</translation>
    </message>
    <message>
        <source>%1 y %2 se excluyen; elige una sola salida</source>
        <translation>%1 eta %2 elkarren artean baztertzaileak dira; aukeratu irteera bakarra</translation>
    </message>
    <message>
        <source>%1 solo va con %2, no con %3; %4</source>
        <translation>%1 %2 aukerarekin bakarrik doa, ez %3 aukerarekin; %4</translation>
    </message>
    <message>
        <source>%1 no va con %2; %3</source>
        <translation>%1 ez doa %2 aukerarekin; %3</translation>
    </message>
    <message>
        <source>no se puede escribir la traza en la salida estándar: %1</source>
        <translation>ezin da aztarna irteera estandarrean idatzi: %1</translation>
    </message>
    <message>
        <source>Muestra la figura Z veces mayor, 1..64 (por omisión 1), en un PNG del mismo tamaño.</source>
        <translation>Irudia Z aldiz handiago erakusten du, 1..64 (berez 1), tamaina bereko PNG batean.</translation>
    </message>
    <message>
        <source>El punto del lienzo en el centro de un PNG ampliado, en twips: 0..%1,0..%2 (por omisión el centro del lienzo).</source>
        <translation>Handitutako PNG baten erdian dagoen oihaleko puntua, twip unitateetan: 0..%1,0..%2 (berez oihalaren erdia).</translation>
    </message>
    <message>
        <source>%1 solo hace un PNG de una figura; usa --figure F -o ARCHIVO.png</source>
        <translation>%1 aukerak irudi baten PNG bat bakarrik egiten du; erabili --figure F -o FITXATEGIA.png</translation>
    </message>
    <message>
        <source>ampliación «%1» no admitida; se admite un número 1..64</source>
        <translation>«%1» handitzea ez da onartzen; 1..64 zenbaki bat onartzen da</translation>
    </message>
    <message>
        <source>centro «%1» no admitido; se admite X,Y en twips, X 0..%2 e Y 0..%3</source>
        <translation>«%1» erdigunea ez da onartzen; X,Y onartzen da twip unitateetan, X 0..%2 eta Y 0..%3</translation>
    </message>
    <message>
        <source>--window solo hace un PNG; llama a la salida ARCHIVO.png, no «%1»</source>
        <translation>--window aukerak PNG bat bakarrik egiten du; jarri FITXATEGIA.png izena irteerari, ez «%1»</translation>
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
        <translation>Morvelaren irudiak marrazten ditu leihoa ireki gabe: marrazketa-deien aztarna
gisa, PNG, SVG edo PDF irudi gisa, eraikuntzaren GIF gisa, edo leiho osoa
PNG gisa.

Adibideak:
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
        <translation>--worksheet aukerarekin: %1 (berez %2 bi elur-malutetarako eta %3 beste irudietarako).</translation>
    </message>
    <message>
        <source>no se sabe qué tipo de imagen es «%1»; se admite un nombre de archivo acabado en .png, .svg, .pdf o .gif</source>
        <translation>ezin da jakin «%1» zer irudi mota den; .png, .svg, .pdf edo .gif amaierako fitxategi-izena onartzen da</translation>
    </message>
    <message>
        <source>Compara con el nivel anterior: lo dibuja en tono suave bajo la figura, o en azul lo que el nivel añade (árbol, alfombra).</source>
        <translation>Aurreko mailarekin alderatzen du: kolore argiz marrazten du irudiaren azpian, edo urdinez mailak gehitzen duena (zuhaitza, alfonbra).</translation>
    </message>
    <message>
        <source>Con --measures: CSV para programas (RFC 4180), igual en todos los idiomas: comas entre los valores, una fila de cabecera y decimales con «.». Para una hoja de cálculo, «Guardar tabla…» en Medidas.</source>
        <translation>--measures aukerarekin: programentzako CSV (RFC 4180), berdina hizkuntza guztietan: komak balioen artean, goiburu-errenkada bat eta «.» hamartarrak. Kalkulu-orri baterako, «Gorde taula…» Neurriak leihoan.</translation>
    </message>
    <message>
        <source>Figura: su código 0..7 o uno de %1; «%2» dibuja las ocho en un PNG, cuatro por fila, cada una en --level o en su nivel más alto.</source>
        <extracomment>%2 is the command line&apos;s word for all the figures, &quot;todas&quot;.</extracomment>
        <translation>Irudia: bere kodea, 0..7, edo hauetako bat: %1; «%2» aukerak zortziak PNG batean marrazten ditu, lau errenkada bakoitzeko, bakoitza --level mailan edo bere maila gorenean.</translation>
    </message>
    <message>
        <source>--figure %1 solo dibuja las ocho figuras enteras en un PNG; usa -o ARCHIVO.png</source>
        <translation>--figure %1 aukerak zortzi irudi osoak PNG batean bakarrik marrazten ditu; erabili -o FITXATEGIA.png</translation>
    </message>
    <message>
        <source>Dibuja el generador del archivo en lugar de una figura: con --level L y -o ARCHIVO (.png, .svg, .pdf o .gif), o con --measures [--csv], --boxcount o --worksheet -o ARCHIVO.pdf, sin F.</source>
        <translation>Fitxategiko sortzailea marrazten du irudi baten ordez: --level L eta -o FITXATEGIA (.png, .svg, .pdf edo .gif) aukerekin, edo --measures [--csv], --boxcount edo --worksheet -o FITXATEGIA.pdf aukerekin, F gabe.</translation>
    </message>
    <message>
        <source>--generator ARCHIVO -o ARCHIVO</source>
        <translation>--generator FITXATEGIA -o FITXATEGIA</translation>
    </message>
    <message>
        <source>--generator ARCHIVO --measures</source>
        <translation>--generator FITXATEGIA --measures</translation>
    </message>
    <message>
        <source>--generator ARCHIVO --boxcount</source>
        <translation>--generator FITXATEGIA --boxcount</translation>
    </message>
    <message>
        <source>--generator ARCHIVO --worksheet</source>
        <translation>--generator FITXATEGIA --worksheet</translation>
    </message>
    <message>
        <source>el nivel %1 tiene demasiados trazos largos para contar sus cajas en poco tiempo; se cuentan las del nivel %2</source>
        <translation>%1. mailak marra luze gehiegi ditu haren kutxak denbora gutxian zenbatzeko; %2. mailakoak zenbatzen dira</translation>
    </message>
    <message>
        <source>Con --measures: la tabla como la copia «Copiar tabla» de Medidas, en el idioma de --lang: tabuladores entre las celdas y una línea por fila.</source>
        <translation>--measures aukerarekin: taula, Neurriak leihoko «Kopiatu taula» aukerak kopiatzen duen bezala, --lang hizkuntzan: tabulazioak gelaxken artean eta lerro bat errenkada bakoitzeko.</translation>
    </message>
    <message>
        <source>Escribe lo que el proyector pone sobre la figura (o el generador) en --level: su leyenda, su línea de números y, tras una línea en blanco, la lista de teclas de F1.</source>
        <translation>Proiektoreak irudiaren (edo sortzailearen) gainean --level mailan jartzen duena idazten du: haren izenburua, haren zenbakien lerroa eta, lerro huts baten ondoren, F1 teklak erakusten duen teklen zerrenda.</translation>
    </message>
    <message>
        <source>Escribe los nombres de archivo que la ventana propone al guardar la figura (o el generador) en --level, uno por línea: la imagen (.png, .svg, .pdf), su construcción (.gif), la tabla de medidas (.csv), la ficha (.pdf) y, para un generador, su archivo (.json).</source>
        <translation>Irudia (edo sortzailea) --level mailan gordetzean leihoak proposatzen dituen fitxategi-izenak idazten ditu, bat lerro bakoitzeko: irudia (.png, .svg, .pdf), haren eraikuntza (.gif), neurrien taula (.csv), lan-fitxa (.pdf) eta, sortzaile baterako, haren fitxategia (.json).</translation>
    </message>
    <message>
        <source>--generator ARCHIVO --projector</source>
        <translation>--generator FITXATEGIA --projector</translation>
    </message>
    <message>
        <source>--generator ARCHIVO --file-names</source>
        <translation>--generator FITXATEGIA --file-names</translation>
    </message>
    <message>
        <source>con --generator elige una sola salida: -o ARCHIVO (.png, .svg, .pdf o .gif), --measures, --boxcount, --worksheet -o ARCHIVO.pdf, --projector o --file-names</source>
        <translation>--generator aukerarekin, aukeratu irteera bakarra: -o FITXATEGIA (.png, .svg, .pdf edo .gif), --measures, --boxcount, --worksheet -o FITXATEGIA.pdf, --projector edo --file-names</translation>
    </message>
    <message>
        <source>nivel %1 de --strip no admitido; se admite: 1..%2</source>
        <translation>--strip aukeraren %1 maila ez da onartzen; 1..%2 onartzen da</translation>
    </message>
    <message>
        <source>Colorea cada copia del nivel anterior que forma el nivel, en un PNG.</source>
        <translation>Maila osatzen duen aurreko mailaren kopia bakoitza koloreztatzen du, PNG batean.</translation>
    </message>
    <message>
        <source>Dibuja esos niveles uno al lado del otro en un PNG, en ese orden: «1,2,3,4» o «1-4».</source>
        <translation>Maila horiek bata bestearen ondoan marrazten ditu PNG batean, ordena horretan: «1,2,3,4» edo «1-4».</translation>
    </message>
    <message>
        <source>NIVELES</source>
        <translation>MAILAK</translation>
    </message>
    <message>
        <source>%1 solo hace un PNG entero, sin --previous, --zoom ni --center; usa -o ARCHIVO.png</source>
        <translation>%1 aukerak PNG oso bat baino ez du egiten, --previous, --zoom eta --center gabe; erabili -o FITXATEGIA.png</translation>
    </message>
    <message>
        <source>niveles «%1» no admitidos; se admiten de 1 a 8 niveles de 1 a 99 separados por comas, o dos unidos por un guion («1-4»)</source>
        <translation>«%1» mailak ez dira onartzen; 1etik 99ra bitarteko 1etik 8ra maila onartzen dira, komaz bereizita, edo bi marratxo batez lotuta («1-4»)</translation>
    </message>
    <message>
        <source>--ifs ARCHIVO -o ARCHIVO</source>
        <translation>--ifs FITXATEGIA -o FITXATEGIA</translation>
    </message>
    <message>
        <source>--ifs ARCHIVO --measures</source>
        <translation>--ifs FITXATEGIA --measures</translation>
    </message>
    <message>
        <source>--ifs ARCHIVO --boxcount</source>
        <translation>--ifs FITXATEGIA --boxcount</translation>
    </message>
    <message>
        <source>con --ifs elige una sola salida: -o ARCHIVO (.png, .svg o .pdf), --measures o --boxcount</source>
        <translation>--ifs aukerarekin, aukeratu irteera bakarra: -o FITXATEGIA (.png, .svg edo .pdf), --measures edo --boxcount</translation>
    </message>
    <message>
        <source>Dibuja el conjunto de mapas del archivo en lugar de una figura: sus puntos del juego del caos (o su nivel con --level L) con -o ARCHIVO (.png, .svg o .pdf), o con --measures [--csv] o --boxcount, sin F.</source>
        <translation>Fitxategiko mapa multzoa marrazten du irudi baten ordez: kaosaren jokoko bere puntuak (edo bere maila --level L aukerarekin) -o FITXATEGIA (.png, .svg edo .pdf) aukerarekin, edo --measures [--csv] edo --boxcount aukerekin, F gabe.</translation>
    </message>
    <message>
        <source>Con --ifs o --chaos: cuántos puntos se dibujan, de 1 a 100000000, o a 10000000 con --chaos (por omisión 100000); un SVG o un PDF de más de 40000 los dibuja como imagen de densidad.</source>
        <translation>--ifs edo --chaos aukerarekin: zenbat puntu marrazten diren, 1 eta 100000000 artean, edo 10000000 arte --chaos aukerarekin (berez 100000); 40000 baino gehiagoko SVG edo PDF batek dentsitate irudi gisa marrazten ditu.</translation>
    </message>
    <message>
        <source>Con --ifs o --chaos: la semilla de las tiradas, un entero de 0 a 18446744073709551615 (por omisión 1); la misma semilla da los mismos puntos.</source>
        <translation>--ifs edo --chaos aukerarekin: jaurtiketen hazia, 0tik 18446744073709551615era bitarteko zenbaki oso bat (berez 1); hazi berak puntu berak ematen ditu.</translation>
    </message>
    <message>
        <source>--points «%1» no admitido; se admite un entero de 1 a 100000000</source>
        <translation>--points «%1» ez da onartzen; 1etik 100000000ra bitarteko zenbaki oso bat onartzen da</translation>
    </message>
    <message>
        <source>--seed «%1» no admitido; se admite un entero de 0 a 18446744073709551615</source>
        <translation>--seed «%1» ez da onartzen; 0tik 18446744073709551615era bitarteko zenbaki oso bat onartzen da</translation>
    </message>
    <message>
        <source>Juega el juego del caos en lugar de dibujar una figura: sus puntos con -o ARCHIVO (.png, .svg o .pdf), o su hoja de trabajo con --worksheet -o ARCHIVO.pdf.</source>
        <translation>Kaosaren jokoan jokatzen du irudi bat marraztu beharrean: bere puntuak -o FITXATEGIA (.png, .svg edo .pdf) aukerarekin, edo bere lan-fitxa --worksheet -o FITXATEGIA.pdf aukerarekin.</translation>
    </message>
    <message>
        <source>Con --chaos: el ejemplo, uno de %1 (por omisión %2).</source>
        <translation>--chaos aukerarekin: adibidea, hauetako bat: %1 (berez %2).</translation>
    </message>
    <message>
        <source>NOMBRE</source>
        <translation>IZENA</translation>
    </message>
    <message>
        <source>Con --chaos: los vértices de un polígono regular, de 3 a 8, en lugar de un ejemplo.</source>
        <translation>--chaos aukerarekin: poligono erregular baten erpinak, 3 eta 8 artean, adibide baten ordez.</translation>
    </message>
    <message>
        <source>Con --chaos: qué parte del camino avanza el punto en cada tirada, de 0,05 a 0,95 o una fracción como 1/3 (por omisión 1/2).</source>
        <translation>--chaos aukerarekin: tirada bakoitzean puntuak bidearen zer zati aurreratzen duen, 0,05 eta 0,95 artean edo 1/3 bezalako zatiki bat (berez 1/2).</translation>
    </message>
    <message>
        <source>Con --chaos: %1 (nunca el mismo vértice dos veces seguidas) o %2 (nunca el opuesto al anterior).</source>
        <translation>--chaos aukerarekin: %1 (inoiz ez erpin bera bi aldiz jarraian) edo %2 (inoiz ez aurrekoaren aurkakoa).</translation>
    </message>
    <message>
        <source>REGLA</source>
        <translation>ARAUA</translation>
    </message>
    <message>
        <source>Con --chaos: el centro también es un vértice.</source>
        <translation>--chaos aukerarekin: erdigunea ere erpin bat da.</translation>
    </message>
    <message>
        <source>--preset «%1» no admitido; se admiten: %2</source>
        <translation>--preset «%1» ez da onartzen; onartzen direnak: %2</translation>
    </message>
    <message>
        <source>--vertices «%1» no admitido; se admite un entero de 3 a 8</source>
        <translation>--vertices «%1» ez da onartzen; 3 eta 8 arteko zenbaki oso bat onartzen da</translation>
    </message>
    <message>
        <source>--ratio «%1» no admitido; se admite un número de 0,05 a 0,95 o una fracción como 1/3</source>
        <translation>--ratio «%1» ez da onartzen; 0,05 eta 0,95 arteko zenbaki bat edo 1/3 bezalako zatiki bat onartzen da</translation>
    </message>
    <message>
        <source>--rule «%1» no admitido; se admiten: %2, %3</source>
        <translation>--rule «%1» ez da onartzen; onartzen direnak: %2, %3</translation>
    </message>
    <message>
        <source>--rule %1 necesita un número par de vértices; se admiten 4, 6 u 8</source>
        <translation>--rule %1 aukerak erpin kopuru bikoitia behar du; 4, 6 edo 8 onartzen dira</translation>
    </message>
    <message>
        <source>--points «%1» no admitido; se admite un entero de 1 a 10000000</source>
        <translation>--points «%1» ez da onartzen; 1 eta 10000000 arteko zenbaki oso bat onartzen da</translation>
    </message>
    <message>
        <source>--chaos -o ARCHIVO</source>
        <translation>--chaos -o FITXATEGIA</translation>
    </message>
    <message>
        <source>--chaos --worksheet -o ARCHIVO.pdf</source>
        <translation>--chaos --worksheet -o FITXATEGIA.pdf</translation>
    </message>
    <message>
        <source>con --chaos elige una salida: -o ARCHIVO (.png, .svg o .pdf) o --worksheet -o ARCHIVO.pdf</source>
        <translation>--chaos aukerarekin, aukeratu irteera bat: -o FITXATEGIA (.png, .svg edo .pdf) edo --worksheet -o FITXATEGIA.pdf</translation>
    </message>
</context>
</TS>
