<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="gl_ES">
<context>
    <name>Render</name>
    <message>
        <source>no se puede escribir «%1»: %2</source>
        <translation>non se pode escribir «%1»: %2</translation>
    </message>
    <message>
        <source>Escribe la construcción de la figura, trazo a trazo, como un GIF en bucle (-o ARCHIVO.gif) o como fotogramas PNG numerados (--frames CARPETA).</source>
        <translation>Escribe a construción da figura, trazo a trazo, como un GIF en bucle (-o FICHEIRO.gif) ou como fotogramas PNG numerados (--frames CARTAFOL).</translation>
    </message>
    <message>
        <source>Cuánto dura la construcción, 0.1..%1 (por omisión 5); después la figura terminada se mantiene 2 s más.</source>
        <translation>Canto dura a construción, 0.1..%1 (por defecto 5); despois a figura rematada mantense 2 s máis.</translation>
    </message>
    <message>
        <source>Fotogramas por segundo, 1..%1 (por omisión 25).</source>
        <translation>Fotogramas por segundo, 1..%1 (por defecto 25).</translation>
    </message>
    <message>
        <source>Con --animate: escribe frame-0001.png, frame-0002.png, ... en CARPETA, que se crea si falta, como un solo conjunto que sustituye a los fotogramas que hubiera.</source>
        <translation>Con --animate: escribe frame-0001.png, frame-0002.png, ... en CARTAFOL, que se crea se falta, como un só conxunto que substitúe os fotogramas que houbese.</translation>
    </message>
    <message>
        <source>CARPETA</source>
        <translation>CARTAFOL</translation>
    </message>
    <message>
        <source>Con --animate: el crecimiento desde el nivel N hasta --level, cada nivel sobre el anterior en tono suave.</source>
        <translation>Con --animate: o crecemento desde o nivel N ata --level, cada nivel sobre o anterior en ton suave.</translation>
    </message>
    <message>
        <source>segundos «%1» no admitidos; se admite un número 0.1..%2</source>
        <translation>segundos «%1» non admitidos; admítese un número 0.1..%2</translation>
    </message>
    <message>
        <source>fps «%1» no admitido; se admite un número entero 1..%2</source>
        <translation>--fps «%1» non admitido; admítese un número enteiro 1..%2</translation>
    </message>
    <message>
        <source>from-level «%1» no admitido; se admite un número entero 1..%2 (el --level)</source>
        <translation>--from-level «%1» non admitido; admítese un número enteiro 1..%2 (o --level)</translation>
    </message>
    <message>
        <source>no se ha elegido ninguna salida; usa -o ARCHIVO.gif o --frames CARPETA</source>
        <translation>non se escolleu ningunha saída; usa -o FICHEIRO.gif ou --frames CARTAFOL</translation>
    </message>
    <message>
        <source>no se puede escribir una animación en «%1»; se admite un nombre de archivo acabado en .gif</source>
        <translation>non se pode escribir unha animación en «%1»; admítese un nome de ficheiro rematado en .gif</translation>
    </message>
    <message>
        <source>no se puede escribir en la salida estándar: %1</source>
        <translation>non se pode escribir na saída estándar: %1</translation>
    </message>
    <message>
        <source>el flujo ha fallado</source>
        <translation>o fluxo fallou</translation>
    </message>
    <message>
        <source>el argumento «%1» no es UTF-8 válido; se admiten nombres de archivo y valores en UTF-8</source>
        <translation>o argumento «%1» non é UTF-8 válido; admítense nomes de ficheiro e valores en UTF-8</translation>
    </message>
    <message>
        <source>%1: %2; cada pieza: %3; %4: %5.</source>
        <translation>%1: %2; cada peza: %3; %4: %5.</translation>
    </message>
    <message>
        <source>%1: %2; cada pieza: %3; %4: %5; área: %6.</source>
        <translation>%1: %2; cada peza: %3; %4: %5; área: %6.</translation>
    </message>
    <message>
        <source>Dimensión de semejanza: %1 ≈ %2 (%3).</source>
        <translation>Dimensión de semellanza: %1 ≈ %2 (%3).</translation>
    </message>
    <message>
        <source>Escribe la tabla de medidas de la figura F, nivel a nivel, exactas y como se dibujan.</source>
        <translation>Escribe a táboa de medidas da figura F, nivel a nivel, exactas e tal como se debuxan.</translation>
    </message>
    <message>
        <source>Cuenta las cajas de la figura F en el nivel --level L (por omisión su máximo) y estima su dimensión.</source>
        <translation>Conta as caixas da figura F no nivel --level L (por defecto o seu máximo) e estima a súa dimensión.</translation>
    </message>
    <message>
        <source>Con --boxcount: el lado de la máscara en píxeles, una potencia de 2, 16..4096 (por omisión 4096).</source>
        <translation>Con --boxcount: o lado da máscara en píxeles, unha potencia de 2, 16..4096 (por defecto 4096).</translation>
    </message>
    <message>
        <source>Escribe una ficha A4 de la figura F como PDF (-o ARCHIVO.pdf).</source>
        <translation>Escribe unha folla de traballo A4 da figura F como PDF (-o FICHEIRO.pdf).</translation>
    </message>
    <message>
        <source>Con --worksheet: los niveles que se muestran, A-B (por omisión 1-3).</source>
        <translation>Con --worksheet: os niveis que se amosan, A-B (por defecto 1-3).</translation>
    </message>
    <message>
        <source>Con --worksheet: añade una página con la tabla rellena.</source>
        <translation>Con --worksheet: engade unha páxina coa táboa enchida.</translation>
    </message>
    <message>
        <source>figura desconocida «%1»; se admiten: 0..7 o %2</source>
        <translation>figura descoñecida «%1»; admítense: 0..7 ou %2</translation>
    </message>
    <message>
        <source>se admite: 1..%1 para %2</source>
        <translation>admítese: 1..%1 para %2</translation>
    </message>
    <message>
        <source>nivel «%1» no admitido; %2</source>
        <translation>nivel «%1» non admitido; %2</translation>
    </message>
    <message>
        <source>tamaño «%1» no admitido; se admiten: 16, 32, 64, … 4096</source>
        <translation>tamaño «%1» non admitido; admítense: 16, 32, 64, … 4096</translation>
    </message>
    <message>
        <source>los niveles «%1» no son un intervalo A-B; por ejemplo 1-3</source>
        <translation>os niveis «%1» non son un intervalo A-B; por exemplo 1-3</translation>
    </message>
    <message>
        <source>niveles «%1» no admitidos; %2, cuatro como mucho, el primero no posterior al último</source>
        <translation>niveis «%1» non admitidos; %2, catro como moito, o primeiro non posterior ao último</translation>
    </message>
    <message>
        <source>cuadrícula «%1» no admitida; se admiten: %2</source>
        <translation>cuadrícula «%1» non admitida; admítense: %2</translation>
    </message>
    <message>
        <source>--worksheet necesita -o ARCHIVO.pdf</source>
        <translation>--worksheet precisa -o FICHEIRO.pdf</translation>
    </message>
    <message>
        <source>no se puede escribir una ficha en «%1»; se admite un nombre de archivo acabado en .pdf</source>
        <translation>non se pode escribir unha folla de traballo en «%1»; admítese un nome de ficheiro rematado en .pdf</translation>
    </message>
    <message>
        <source>no se puede escribir «%1»: la carpeta «%2» no existe</source>
        <translation>non se pode escribir «%1»: o cartafol «%2» non existe</translation>
    </message>
    <message>
        <source>no se puede escribir «%1»: es una carpeta</source>
        <translation>non se pode escribir «%1»: é un cartafol</translation>
    </message>
    <message>
        <source>no se puede escribir «%1»: no se puede escribir en la carpeta «%2»</source>
        <translation>non se pode escribir «%1»: non se pode escribir no cartafol «%2»</translation>
    </message>
    <message>
        <source>no se puede escribir «%1»: no se ha podido codificar la imagen</source>
        <translation>non se pode escribir «%1»: non se puido codificar a imaxe</translation>
    </message>
    <message>
        <source>no se sabe qué tipo de imagen es «%1»; se admite un nombre de archivo acabado en .png, .svg o .pdf</source>
        <translation>non se sabe que tipo de imaxe é «%1»; admítese un nome de ficheiro rematado en .png, .svg ou .pdf</translation>
    </message>
    <message>
        <source>no se sabe qué tipo de imagen es «%1»; se admite un nombre de archivo acabado en .png o .svg</source>
        <translation>non se sabe que tipo de imaxe é «%1»; admítese un nome de ficheiro rematado en .png ou .svg</translation>
    </message>
    <message>
        <source>Nivel como se ve en la ventana, de 1 al máximo de la figura (por omisión 1).</source>
        <translation>Nivel tal como se ve na xanela, do 1 ao máximo da figura (por defecto 1).</translation>
    </message>
    <message>
        <source>Escribe las llamadas de dibujo en la salida estándar, una por línea.</source>
        <translation>Escribe as chamadas de debuxo na saída estándar, unha por liña.</translation>
    </message>
    <message>
        <source>Escribe una imagen en ARCHIVO (.png, .svg, o .pdf para una figura).</source>
        <translation>Escribe unha imaxe en FICHEIRO (.png, .svg, ou .pdf para unha figura).</translation>
    </message>
    <message>
        <source>ARCHIVO</source>
        <translation>FICHEIRO</translation>
    </message>
    <message>
        <source>Píxeles por píxel lógico en un PNG, 1..8 (por omisión 1).</source>
        <translation>Píxeles por píxel lóxico nun PNG, 1..8 (por defecto 1).</translation>
    </message>
    <message>
        <source>Dibuja el cuadro de explicación de la figura F en lugar de la figura.</source>
        <translation>Debuxa o cadro de explicación da figura F no canto da figura.</translation>
    </message>
    <message>
        <source>Dibuja la ventana entera, tras elegir --figure y subirla a --level.</source>
        <translation>Debuxa a xanela enteira, despois de escoller --figure e subila a --level.</translation>
    </message>
    <message>
        <source>Idioma de lo que se dibuja y se escribe para las personas: %1 (por omisión es).</source>
        <translation>Lingua do que se debuxa e se escribe para as persoas: %1 (por defecto es).</translation>
    </message>
    <message>
        <source>Muestra la ayuda de las opciones de la línea de órdenes.</source>
        <translation>Amosa a axuda das opcións da liña de ordes.</translation>
    </message>
    <message>
        <source>%1; consulta --help para ver las opciones</source>
        <translation>%1; consulta --help para ver as opcións</translation>
    </message>
    <message>
        <source>%1 aparece más de una vez; ponlo solo una vez</source>
        <translation>%1 aparece máis dunha vez; pono só unha vez</translation>
    </message>
    <message>
        <source>argumento inesperado «%1»; solo se admiten opciones, consulta --help</source>
        <translation>argumento inesperado «%1»; só se admiten opcións, consulta --help</translation>
    </message>
    <message>
        <source>idioma «%1» no admitido; se admiten: %2</source>
        <translation>lingua «%1» non admitida; admítense: %2</translation>
    </message>
    <message>
        <source>no se ha elegido ninguna figura; usa --figure F con F 0..7 o %1</source>
        <translation>non se escolleu ningunha figura; usa --figure F con F 0..7 ou %1</translation>
    </message>
    <message>
        <source>se admite: 1..%1</source>
        <translation>admítese: 1..%1</translation>
    </message>
    <message>
        <source>el nivel «%1» no es un número entero; %2</source>
        <translation>o nivel «%1» non é un número enteiro; %2</translation>
    </message>
    <message>
        <source>el nivel %1 está fuera de rango; %2</source>
        <translation>o nivel %1 está fóra do intervalo; %2</translation>
    </message>
    <message>
        <source>escala «%1» no admitida; se admite un número entero 1..8</source>
        <translation>escala «%1» non admitida; admítese un número enteiro 1..8</translation>
    </message>
    <message>
        <source>no se ha elegido ninguna salida; usa --trace o -o ARCHIVO (.png o .svg)</source>
        <translation>non se escolleu ningunha saída; usa --trace ou -o FICHEIRO (.png ou .svg)</translation>
    </message>
    <message>
        <source>--figure F -o ARCHIVO</source>
        <translation>--figure F -o FICHEIRO</translation>
    </message>
    <message>
        <source>--explain F -o ARCHIVO</source>
        <translation>--explain F -o FICHEIRO</translation>
    </message>
    <message>
        <source>añade --animate</source>
        <translation>engade --animate</translation>
    </message>
    <message>
        <source>usa -o ARCHIVO.gif o --frames CARPETA en lugar de --trace</source>
        <translation>usa -o FICHEIRO.gif ou --frames CARTAFOL no canto de --trace</translation>
    </message>
    <message>
        <source>--worksheet usa --levels A-B</source>
        <translation>--worksheet usa --levels A-B</translation>
    </message>
    <message>
        <source>--explain ya lleva la figura</source>
        <translation>--explain xa leva a figura</translation>
    </message>
    <message>
        <source>la traza de una figura es la misma en todos los idiomas</source>
        <translation>a traza dunha figura é a mesma en todas as linguas</translation>
    </message>
    <message>
        <source>quítala</source>
        <translation>quítaa</translation>
    </message>
    <message>
        <source>%1 y %2 se excluyen; elige una</source>
        <translation>%1 e %2 exclúense; escolle unha</translation>
    </message>
    <message>
        <source>%1 y %2 se excluyen; elige una sola salida</source>
        <translation>%1 e %2 exclúense; escolle unha soa saída</translation>
    </message>
    <message>
        <source>%1 solo va con %2, no con %3; %4</source>
        <translation>%1 só vai con %2, non con %3; %4</translation>
    </message>
    <message>
        <source>%1 no va con %2; %3</source>
        <translation>%1 non vai con %2; %3</translation>
    </message>
    <message>
        <source>no se puede escribir la traza en la salida estándar: %1</source>
        <translation>non se pode escribir a traza na saída estándar: %1</translation>
    </message>
    <message>
        <source>Muestra la figura Z veces mayor, 1..64 (por omisión 1), en un PNG del mismo tamaño.</source>
        <translation>Amosa a figura Z veces maior, 1..64 (por defecto 1), nun PNG do mesmo tamaño.</translation>
    </message>
    <message>
        <source>El punto del lienzo en el centro de un PNG ampliado, en twips: 0..%1,0..%2 (por omisión el centro del lienzo).</source>
        <translation>O punto do lenzo no centro dun PNG ampliado, en twips: 0..%1,0..%2 (por defecto o centro do lenzo).</translation>
    </message>
    <message>
        <source>%1 solo hace un PNG de una figura; usa --figure F -o ARCHIVO.png</source>
        <translation>%1 só fai un PNG dunha figura; usa --figure F -o FICHEIRO.png</translation>
    </message>
    <message>
        <source>ampliación «%1» no admitida; se admite un número 1..64</source>
        <translation>ampliación «%1» non admitida; admítese un número 1..64</translation>
    </message>
    <message>
        <source>centro «%1» no admitido; se admite X,Y en twips, X 0..%2 e Y 0..%3</source>
        <translation>centro «%1» non admitido; admítese X,Y en twips, X 0..%2 e Y 0..%3</translation>
    </message>
    <message>
        <source>--window solo hace un PNG; llama a la salida ARCHIVO.png, no «%1»</source>
        <translation>--window só fai un PNG; chama á saída FICHEIRO.png, non «%1»</translation>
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
        <translation>Debuxa as figuras de Morvela sen abrir a súa xanela: como traza das chamadas
de debuxo, como imaxe PNG, SVG ou PDF, como GIF da súa construción, ou a
xanela enteira como PNG.

Exemplos:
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
        <translation>Con --worksheet: %1 (por defecto %2 para as dúas folerpas de neve e %3 para as demais figuras).</translation>
    </message>
    <message>
        <source>no se sabe qué tipo de imagen es «%1»; se admite un nombre de archivo acabado en .png, .svg, .pdf o .gif</source>
        <translation>non se sabe que tipo de imaxe é «%1»; admítese un nome de ficheiro rematado en .png, .svg, .pdf ou .gif</translation>
    </message>
    <message>
        <source>Compara con el nivel anterior: lo dibuja en tono suave bajo la figura, o en azul lo que el nivel añade (árbol, alfombra).</source>
        <translation>Compara co nivel anterior: debúxao en ton suave baixo a figura, ou en azul o que engade o nivel (árbore, alfombra).</translation>
    </message>
    <message>
        <source>Con --measures: CSV para programas (RFC 4180), igual en todos los idiomas: comas entre los valores, una fila de cabecera y decimales con «.». Para una hoja de cálculo, «Guardar tabla…» en Medidas.</source>
        <translation>Con --measures: CSV para programas (RFC 4180), igual en todas as linguas: comas entre os valores, unha fila de cabeceira e decimais con «.». Para unha folla de cálculo, «Gardar a táboa…» en Medidas.</translation>
    </message>
    <message>
        <source>Figura: su código 0..7 o uno de %1; «%2» dibuja las ocho en un PNG, cuatro por fila, cada una en --level o en su nivel más alto.</source>
        <extracomment>%2 is the command line&apos;s word for all the figures, &quot;todas&quot;.</extracomment>
        <translation>Figura: o seu código 0..7 ou un de %1; «%2» debuxa as oito nun PNG, catro por fila, cada unha en --level ou no seu nivel máis alto.</translation>
    </message>
    <message>
        <source>--figure %1 solo dibuja las ocho figuras enteras en un PNG; usa -o ARCHIVO.png</source>
        <translation>--figure %1 só debuxa as oito figuras enteiras nun PNG; usa -o FICHEIRO.png</translation>
    </message>
    <message>
        <source>Dibuja el generador del archivo en lugar de una figura: con --level L y -o ARCHIVO (.png, .svg, .pdf o .gif), o con --measures [--csv], --boxcount o --worksheet -o ARCHIVO.pdf, sin F.</source>
        <translation>Debuxa o xerador do ficheiro en lugar dunha figura: con --level L e -o FICHEIRO (.png, .svg, .pdf ou .gif), ou con --measures [--csv], --boxcount ou --worksheet -o FICHEIRO.pdf, sen F.</translation>
    </message>
    <message>
        <source>--generator ARCHIVO -o ARCHIVO</source>
        <translation>--generator FICHEIRO -o FICHEIRO</translation>
    </message>
    <message>
        <source>--generator ARCHIVO --measures</source>
        <translation>--generator FICHEIRO --measures</translation>
    </message>
    <message>
        <source>--generator ARCHIVO --boxcount</source>
        <translation>--generator FICHEIRO --boxcount</translation>
    </message>
    <message>
        <source>--generator ARCHIVO --worksheet</source>
        <translation>--generator FICHEIRO --worksheet</translation>
    </message>
    <message>
        <source>el nivel %1 tiene demasiados trazos largos para contar sus cajas en poco tiempo; se cuentan las del nivel %2</source>
        <translation>o nivel %1 ten demasiados trazos longos para contar as súas caixas en pouco tempo; cóntanse as do nivel %2</translation>
    </message>
    <message>
        <source>Con --measures: la tabla como la copia «Copiar tabla» de Medidas, en el idioma de --lang: tabuladores entre las celdas y una línea por fila.</source>
        <translation>Con --measures: a táboa tal como a copia «Copiar a táboa» en Medidas, na lingua de --lang: tabuladores entre as celas e unha liña por fila.</translation>
    </message>
    <message>
        <source>Escribe lo que el proyector pone sobre la figura (o el generador) en --level: su leyenda, su línea de números y, tras una línea en blanco, la lista de teclas de F1.</source>
        <translation>Escribe o que o proxector pon sobre a figura (ou o xerador) en --level: a súa lenda, a súa liña de números e, tras unha liña en branco, a lista de teclas de F1.</translation>
    </message>
    <message>
        <source>Escribe los nombres de archivo que la ventana propone al guardar la figura (o el generador) en --level, uno por línea: la imagen (.png, .svg, .pdf), su construcción (.gif), la tabla de medidas (.csv), la ficha (.pdf) y, para un generador, su archivo (.json).</source>
        <translation>Escribe os nomes de ficheiro que a xanela propón ao gardar a figura (ou o xerador) en --level, un por liña: a imaxe (.png, .svg, .pdf), a súa construción (.gif), a táboa de medidas (.csv), a folla de traballo (.pdf) e, para un xerador, o seu ficheiro (.json).</translation>
    </message>
    <message>
        <source>--generator ARCHIVO --projector</source>
        <translation>--generator FICHEIRO --projector</translation>
    </message>
    <message>
        <source>--generator ARCHIVO --file-names</source>
        <translation>--generator FICHEIRO --file-names</translation>
    </message>
    <message>
        <source>con --generator elige una sola salida: -o ARCHIVO (.png, .svg, .pdf o .gif), --measures, --boxcount, --worksheet -o ARCHIVO.pdf, --projector o --file-names</source>
        <translation>con --generator escolle unha soa saída: -o FICHEIRO (.png, .svg, .pdf ou .gif), --measures, --boxcount, --worksheet -o FICHEIRO.pdf, --projector ou --file-names</translation>
    </message>
    <message>
        <source>nivel %1 de --strip no admitido; se admite: 1..%2</source>
        <translation>nivel %1 de --strip non admitido; admítese: 1..%2</translation>
    </message>
    <message>
        <source>Colorea cada copia del nivel anterior que forma el nivel, en un PNG.</source>
        <translation>Colorea cada copia do nivel anterior que forma o nivel, nun PNG.</translation>
    </message>
    <message>
        <source>Dibuja esos niveles uno al lado del otro en un PNG, en ese orden: «1,2,3,4» o «1-4».</source>
        <translation>Debuxa eses niveis un ao lado do outro nun PNG, nesa orde: «1,2,3,4» ou «1-4».</translation>
    </message>
    <message>
        <source>NIVELES</source>
        <translation>NIVEIS</translation>
    </message>
    <message>
        <source>%1 solo hace un PNG entero, sin --previous, --zoom ni --center; usa -o ARCHIVO.png</source>
        <translation>%1 só fai un PNG enteiro, sen --previous, --zoom nin --center; usa -o FICHEIRO.png</translation>
    </message>
    <message>
        <source>niveles «%1» no admitidos; se admiten de 1 a 8 niveles de 1 a 99 separados por comas, o dos unidos por un guion («1-4»)</source>
        <translation>niveis «%1» non admitidos; admítense de 1 a 8 niveis de 1 a 99 separados por comas, ou dous unidos por un guión («1-4»)</translation>
    </message>
    <message>
        <source>--ifs ARCHIVO -o ARCHIVO</source>
        <translation>--ifs FICHEIRO -o FICHEIRO</translation>
    </message>
    <message>
        <source>--ifs ARCHIVO --measures</source>
        <translation>--ifs FICHEIRO --measures</translation>
    </message>
    <message>
        <source>--ifs ARCHIVO --boxcount</source>
        <translation>--ifs FICHEIRO --boxcount</translation>
    </message>
    <message>
        <source>con --ifs elige una sola salida: -o ARCHIVO (.png, .svg o .pdf), --measures o --boxcount</source>
        <translation>con --ifs escolle unha soa saída: -o FICHEIRO (.png, .svg ou .pdf), --measures ou --boxcount</translation>
    </message>
    <message>
        <source>Dibuja el conjunto de mapas del archivo en lugar de una figura: sus puntos del juego del caos (o su nivel con --level L) con -o ARCHIVO (.png, .svg o .pdf), o con --measures [--csv] o --boxcount, sin F.</source>
        <translation>Debuxa o conxunto de mapas do ficheiro en lugar dunha figura: os seus puntos do xogo do caos (ou o seu nivel con --level L) con -o FICHEIRO (.png, .svg ou .pdf), ou con --measures [--csv] ou --boxcount, sen F.</translation>
    </message>
    <message>
        <source>Con --ifs o --chaos: cuántos puntos se dibujan, de 1 a 100000000, o a 10000000 con --chaos (por omisión 100000); un SVG o un PDF de más de 40000 los dibuja como imagen de densidad.</source>
        <translation>Con --ifs ou --chaos: cantos puntos se debuxan, de 1 a 100000000, ou a 10000000 con --chaos (por defecto 100000); un SVG ou un PDF de máis de 40000 debúxaos como imaxe de densidade.</translation>
    </message>
    <message>
        <source>Con --ifs o --chaos: la semilla de las tiradas, un entero de 0 a 18446744073709551615 (por omisión 1); la misma semilla da los mismos puntos.</source>
        <translation>Con --ifs ou --chaos: a semente das tiradas, un enteiro de 0 a 18446744073709551615 (por defecto 1); a mesma semente dá os mesmos puntos.</translation>
    </message>
    <message>
        <source>--points «%1» no admitido; se admite un entero de 1 a 100000000</source>
        <translation>--points «%1» non admitido; admítese un enteiro de 1 a 100000000</translation>
    </message>
    <message>
        <source>--seed «%1» no admitido; se admite un entero de 0 a 18446744073709551615</source>
        <translation>--seed «%1» non admitido; admítese un enteiro de 0 a 18446744073709551615</translation>
    </message>
    <message>
        <source>Juega el juego del caos en lugar de dibujar una figura: sus puntos con -o ARCHIVO (.png, .svg o .pdf), o su hoja de trabajo con --worksheet -o ARCHIVO.pdf.</source>
        <translation>Xoga ao xogo do caos en lugar de debuxar unha figura: os seus puntos con -o FICHEIRO (.png, .svg ou .pdf), ou a súa folla de traballo con --worksheet -o FICHEIRO.pdf.</translation>
    </message>
    <message>
        <source>Con --chaos: el ejemplo, uno de %1 (por omisión %2).</source>
        <translation>Con --chaos: o exemplo, un de %1 (por defecto %2).</translation>
    </message>
    <message>
        <source>NOMBRE</source>
        <translation>NOME</translation>
    </message>
    <message>
        <source>Con --chaos: los vértices de un polígono regular, de 3 a 8, en lugar de un ejemplo.</source>
        <translation>Con --chaos: os vértices dun polígono regular, de 3 a 8, en lugar dun exemplo.</translation>
    </message>
    <message>
        <source>Con --chaos: qué parte del camino avanza el punto en cada tirada, de 0,05 a 0,95 o una fracción como 1/3 (por omisión 1/2).</source>
        <translation>Con --chaos: que parte do camiño avanza o punto en cada tirada, de 0,05 a 0,95 ou unha fracción como 1/3 (por defecto 1/2).</translation>
    </message>
    <message>
        <source>Con --chaos: %1 (nunca el mismo vértice dos veces seguidas) o %2 (nunca el opuesto al anterior).</source>
        <translation>Con --chaos: %1 (nunca o mesmo vértice dúas veces seguidas) ou %2 (nunca o oposto ao anterior).</translation>
    </message>
    <message>
        <source>REGLA</source>
        <translation>REGRA</translation>
    </message>
    <message>
        <source>Con --chaos: el centro también es un vértice.</source>
        <translation>Con --chaos: o centro tamén é un vértice.</translation>
    </message>
    <message>
        <source>--preset «%1» no admitido; se admiten: %2</source>
        <translation>--preset «%1» non admitido; admítense: %2</translation>
    </message>
    <message>
        <source>--vertices «%1» no admitido; se admite un entero de 3 a 8</source>
        <translation>--vertices «%1» non admitido; admítese un enteiro de 3 a 8</translation>
    </message>
    <message>
        <source>--ratio «%1» no admitido; se admite un número de 0,05 a 0,95 o una fracción como 1/3</source>
        <translation>--ratio «%1» non admitido; admítese un número de 0,05 a 0,95 ou unha fracción como 1/3</translation>
    </message>
    <message>
        <source>--rule «%1» no admitido; se admiten: %2, %3</source>
        <translation>--rule «%1» non admitido; admítense: %2, %3</translation>
    </message>
    <message>
        <source>--rule %1 necesita un número par de vértices; se admiten 4, 6 u 8</source>
        <translation>--rule %1 necesita un número par de vértices; admítense 4, 6 ou 8</translation>
    </message>
    <message>
        <source>--points «%1» no admitido; se admite un entero de 1 a 10000000</source>
        <translation>--points «%1» non admitido; admítese un enteiro de 1 a 10000000</translation>
    </message>
    <message>
        <source>--chaos -o ARCHIVO</source>
        <translation>--chaos -o FICHEIRO</translation>
    </message>
    <message>
        <source>--chaos --worksheet -o ARCHIVO.pdf</source>
        <translation>--chaos --worksheet -o FICHEIRO.pdf</translation>
    </message>
    <message>
        <source>con --chaos elige una salida: -o ARCHIVO (.png, .svg o .pdf) o --worksheet -o ARCHIVO.pdf</source>
        <translation>con --chaos escolle unha saída: -o FICHEIRO (.png, .svg ou .pdf) ou --worksheet -o FICHEIRO.pdf</translation>
    </message>
</context>
</TS>
