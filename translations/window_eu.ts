<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eu_ES">
    <context>
        <name>BoxCountLab</name>
        <message>
            <source>&amp;Nivel</source>
            <translation>&amp;Maila</translation>
        </message>
        <message>
            <source>&amp;Máscara</source>
            <extracomment>The size of the picture the figure is drawn on to count boxes.</extracomment>
            <translation>Ma&amp;skara</translation>
        </message>
        <message>
            <source>Ajustar &amp;cajas de</source>
            <extracomment>Followed by a box size, "a" and another size: "Ajustar cajas de 2 px a 64 px".</extracomment>
            <translation>Doitu &amp;kutxak</translation>
        </message>
        <message>
            <source>&amp;a</source>
            <translation>&amp;eta</translation>
        </message>
        <message>
            <source>Des&amp;plazar la cuadrícula</source>
            <translation>&amp;Lekuz aldatu sareta</translation>
        </message>
        <message>
            <source>tamaños usados en el ajuste</source>
            <translation>doikuntzan erabilitako tamainak</translation>
        </message>
        <message>
            <source>otros tamaños</source>
            <translation>beste tamainak</translation>
        </message>
        <message>
            <source>recta ajustada</source>
            <translation>doitutako zuzena</translation>
        </message>
        <message>
            <source>log(1/lado de la caja), en base 10</source>
            <extracomment>Logarithms in base 10, as at school.</extracomment>
            <translation>log(1/kutxaren aldea), 10 oinarrian</translation>
        </message>
        <message>
            <source>log(cajas con figura), en base 10</source>
            <translation>log(irudia duten kutxak), 10 oinarrian</translation>
        </message>
        <message>
            <source>Cada cuenta pone la cuadrícula en la esquina de la figura; «Desplazar la cuadrícula» la mueve y cuenta otra vez.</source>
            <translation>Zenbaketa bakoitzak irudiaren izkinan jartzen du sareta; «Lekuz aldatu sareta» botoiak mugitu eta berriro zenbatzen du.</translation>
        </message>
        <message>
            <source>%1, nivel %2: cajas de lado 1 a %3 píxeles</source>
            <translation>%1, %2. maila: 1 eta %3 pixel arteko aldeko kutxak</translation>
        </message>
        <message>
            <source>Con cajas de menos de 4 píxeles no se puede desplazar la cuadrícula.</source>
            <translation>4 pixel baino txikiagoak diren kutxekin ezin da sareta lekuz aldatu.</translation>
        </message>
        <message>
            <source>Con %1 cuadrículas desplazadas (un cuarto, media o tres cuartos de caja), cajas de %2 a %3 píxeles: pendientes de %4 a %5, una dispersión de %6.</source>
            <translation>Lekuz aldatutako %1 saretarekin (kutxa laurden bat, erdi bat edo hiru laurden), %2 eta %3 pixel arteko kutxekin: maldak %4 eta %5 artean, %6 sakabanaketa.</translation>
        </message>
        <message>
            <source>Contando cajas…</source>
            <extracomment>Shown while the boxes are counted.</extracomment>
            <translation>Kutxak zenbatzen…</translation>
        </message>
        <message>
            <source>Cajas de lado la mitad</source>
            <translation>Kutxak tamainaz erdia</translation>
        </message>
        <message>
            <source>Cajas de lado el doble</source>
            <translation>Kutxak tamainaz bikoitza</translation>
        </message>
        <message>
            <source>Lado de la caja</source>
            <translation>Kutxaren aldea</translation>
        </message>
        <message>
            <source>Cajas con figura</source>
            <translation>Irudia duten kutxak</translation>
        </message>
        <message>
            <source>Veces más</source>
            <extracomment>How many times as many boxes as in the row above.</extracomment>
            <translation>Aldiz gehiago</translation>
        </message>
        <message>
            <source>+ y −: cajas de lado la mitad o el doble · G: la gráfica · Esc: volver</source>
            <extracomment>The keys of the lab on the projector.</extracomment>
            <translation>+ eta −: kutxak tamainaz erdia edo bikoitza · G: grafikoa · Esc: itzuli</translation>
        </message>
        <message>
            <source>La figura con la cuadrícula y las cajas que cuenta</source>
            <translation>Irudia, sareta eta zenbatzen dituen kutxak</translation>
        </message>
        <message>
            <source>Cajas de %1 píxeles de lado: %2 de %3 tocan la figura.</source>
            <extracomment>%1 is the box's side in pixels, %2 the boxes that touch the figure, %3 all the boxes of the grid.</extracomment>
            <translation>Aldea %1 pixel duten kutxak: %3 kutxetatik %2 irudia ukitzen dute.</translation>
        </message>
    </context>
    <context>
        <name>CanvasWidget</name>
        <message>
            <source>Zoom %1×</source>
            <translation>Zooma %1×</translation>
        </message>
    </context>
    <context>
        <name>ChaosAction</name>
        <message>
            <source>&amp;Juego del caos…</source>
            <translation>Kaosaren &amp;jokoa…</translation>
        </message>
    </context>
    <context>
        <name>ChaosWindow</name>
        <message>
            <source>Juego del caos</source>
            <translation>Kaosaren jokoa</translation>
        </message>
        <message>
            <source>&amp;Ejemplo:</source>
            <translation>&amp;Adibidea:</translation>
        </message>
        <message>
            <source>Triángulo de Sierpinski</source>
            <translation>Sierpinskiren triangelua</translation>
        </message>
        <message>
            <source>Alfombra de Sierpinski</source>
            <translation>Sierpinskiren alfonbra</translation>
        </message>
        <message>
            <source>Pentágono</source>
            <translation>Pentagonoa</translation>
        </message>
        <message>
            <source>Cuadrado sin repetir vértice</source>
            <translation>Karratua, erpina errepikatu gabe</translation>
        </message>
        <message>
            <source>Los mapas del helecho</source>
            <extracomment>The Barnsley fern&apos;s four maps played as the game: a map rolled by its probability each time.</extracomment>
            <translation>Iratzearen mapak</translation>
        </message>
        <message>
            <source>&amp;Vértices:</source>
            <translation>&amp;Erpinak:</translation>
        </message>
        <message>
            <source>&amp;Cada tirada, el punto avanza:</source>
            <translation>Tirada bakoitzean, puntuak aurreratzen &amp;duena:</translation>
        </message>
        <message>
            <source>la mitad del camino (1/2)</source>
            <translation>bidearen erdia (1/2)</translation>
        </message>
        <message>
            <source>un tercio del camino (1/3)</source>
            <translation>bidearen herena (1/3)</translation>
        </message>
        <message>
            <source>dos tercios del camino (2/3)</source>
            <translation>bidearen bi heren (2/3)</translation>
        </message>
        <message>
            <source>lo justo para que las copias se toquen</source>
            <translation>kopiak elkar ukitzeko adina</translation>
        </message>
        <message>
            <source>otra parte del camino, escrita</source>
            <translation>bidearen beste zati bat, idatzita</translation>
        </message>
        <message>
            <source>&amp;Regla:</source>
            <translation>A&amp;raua:</translation>
        </message>
        <message>
            <source>cualquier vértice</source>
            <translation>edozein erpin</translation>
        </message>
        <message>
            <source>nunca el mismo vértice dos veces seguidas</source>
            <translation>inoiz ez erpin bera bi aldiz jarraian</translation>
        </message>
        <message>
            <source>nunca el vértice opuesto al anterior</source>
            <translation>inoiz ez aurrekoaren aurkako erpina</translation>
        </message>
        <message>
            <source>Los puntos &amp;medios de los lados también son vértices</source>
            <translation>Aldeen erdiko &amp;puntuak ere erpinak dira</translation>
        </message>
        <message>
            <source>El centro t&amp;ambién es un vértice</source>
            <translation>Erdigu&amp;nea ere erpin bat da</translation>
        </message>
        <message>
            <source>&amp;Tirar</source>
            <translation>&amp;Bota</translation>
        </message>
        <message>
            <source>%1 tiradas</source>
            <translation>%1 tirada</translation>
        </message>
        <message>
            <source>&amp;Hasta que pare</source>
            <translation>&amp;Gelditu arte</translation>
        </message>
        <message>
            <source>Empezar de &amp;nuevo</source>
            <translation>&amp;Hasi berriro</translation>
        </message>
        <message>
            <source>&amp;Semilla:</source>
            <translation>Ha&amp;zia:</translation>
        </message>
        <message>
            <source>&amp;Otra tirada</source>
            <translation>Beste &amp;tirada</translation>
        </message>
        <message>
            <source>&amp;Proyectar (F5)</source>
            <extracomment>Shows the game&apos;s board full screen, large, for the class.</extracomment>
            <translation>Pro&amp;iektatu (F5)</translation>
        </message>
        <message>
            <source>Niveles del triángulo:</source>
            <translation>Triangeluaren mailak:</translation>
        </message>
    </context>
    <context>
        <name>ConstructionPlayer</name>
        <message numerus="yes">
            <source>%Ln trazos por segundo</source>
            <translation>
                <numerusform>%Ln marra segundoko</numerusform>
                <numerusform>%Ln marra segundoko</numerusform>
            </translation>
        </message>
        <message>
            <source>&amp;Ver la construcción</source>
            <translation>Ikusi &amp;eraikuntza</translation>
        </message>
        <message>
            <source>Un &amp;trazo más</source>
            <translation>&amp;Marra bat gehiago</translation>
        </message>
        <message>
            <source>T&amp;erminar la construcción</source>
            <translation>&amp;Amaitu eraikuntza</translation>
        </message>
        <message>
            <source>Más &amp;deprisa</source>
            <translation>A&amp;zkarrago</translation>
        </message>
        <message>
            <source>Más de&amp;spacio</source>
            <translation>Mo&amp;telago</translation>
        </message>
        <message>
            <source>Guardar &amp;animación…</source>
            <translation>G&amp;orde animazioa…</translation>
        </message>
        <message>
            <source>Construcción en pausa en el trazo %L1 de %L2: Espacio sigue, la flecha derecha añade un trazo, Esc la termina.</source>
            <extracomment>Said by the screen reader; Space, the right arrow and Esc are the keys.</extracomment>
            <translation>Eraikuntza geldirik, %L2 marretatik %L1 marraztuta: zuriuneak jarraitzen du, eskuineko geziak marra bat gehitzen du, Esc teklak amaitzen du.</translation>
        </message>
        <message>
            <source>La construcción sigue.</source>
            <translation>Eraikuntzak jarraitzen du.</translation>
        </message>
        <message>
            <source>Construcción de %1 trazo a trazo, %2: Espacio la detiene, Esc la termina.</source>
            <extracomment>%1 is the figure and level, %2 the speed ("120 trazos por segundo").</extracomment>
            <translation>%1 marraz marra eraikitzen, %2: zuriuneak gelditzen du, Esc teklak amaitzen du.</translation>
        </message>
        <message>
            <source>Construcción terminada.</source>
            <translation>Eraikuntza amaituta.</translation>
        </message>
        <message>
            <source>Guardar animación</source>
            <translation>Gorde animazioa</translation>
        </message>
        <message>
            <source>Animación GIF (*.gif)</source>
            <translation>GIF animazioa (*.gif)</translation>
        </message>
        <message>
            <source>No se pudo guardar la animación</source>
            <translation>Ezin izan da animazioa gorde</translation>
        </message>
        <message>
            <source>Comparar con el &amp;nivel anterior</source>
            <translation>Alderatu a&amp;urreko mailarekin</translation>
        </message>
    </context>
    <context>
        <name>FigureActions</name>
        <message>
            <source>No se pudo imprimir «%1» en «%2»: %3.</source>
            <extracomment>%1 is the figure and level, %2 the file, %3 why it failed.</extracomment>
            <translation>Ezin izan da «%1» «%2» fitxategian inprimatu: %3.</translation>
        </message>
        <message>
            <source>&amp;Guardar imagen…</source>
            <translation>&amp;Gorde irudia…</translation>
        </message>
        <message>
            <source>&amp;Copiar</source>
            <translation>&amp;Kopiatu</translation>
        </message>
        <message>
            <source>&amp;Imprimir…</source>
            <translation>&amp;Inprimatu…</translation>
        </message>
        <message>
            <source>No se pudo guardar la imagen</source>
            <translation>Ezin izan da irudia gorde</translation>
        </message>
        <message>
            <source>No se pudo imprimir</source>
            <translation>Ezin izan da inprimatu</translation>
        </message>
    </context>
    <context>
        <name>FigureDialogs</name>
        <message>
            <source>Imagen PNG (*.png)</source>
            <translation>PNG irudia (*.png)</translation>
        </message>
        <message>
            <source>Dibujo vectorial SVG (*.svg)</source>
            <translation>SVG bektore marrazkia (*.svg)</translation>
        </message>
        <message>
            <source>Documento PDF, una hoja A4 (*.pdf)</source>
            <translation>PDF dokumentua, A4 orri bat (*.pdf)</translation>
        </message>
        <message>
            <source>Guardar imagen</source>
            <translation>Gorde irudia</translation>
        </message>
        <message>
            <source>Imprimir la figura</source>
            <translation>Inprimatu irudia</translation>
        </message>
        <message>
            <source>Hoja de trabajo: %1</source>
            <translation>Lan-fitxa: %1</translation>
        </message>
        <message>
            <source>Cuadrícula</source>
            <extracomment>The paper the pupils draw on: squared, dotted, isometric (triangles) or plain.</extracomment>
            <translation>Laukiak</translation>
        </message>
        <message>
            <source>Puntos</source>
            <translation>Puntuak</translation>
        </message>
        <message>
            <source>Isométrica</source>
            <translation>Isometrikoa</translation>
        </message>
        <message>
            <source>Ninguna</source>
            <translation>Bat ere ez</translation>
        </message>
        <message>
            <source>Con una página de &amp;soluciones</source>
            <translation>&amp;Ebazpenen orrialde batekin</translation>
        </message>
        <message>
            <source>&amp;Desde el nivel</source>
            <translation>Maila ho&amp;netatik</translation>
        </message>
        <message>
            <source>&amp;Hasta el nivel</source>
            <translation>Maila &amp;honetara</translation>
        </message>
        <message>
            <source>&amp;Papel para dibujar</source>
            <translation>Marrazteko &amp;papera</translation>
        </message>
        <message>
            <source>Imagen PNG, tamaño normal (*.png)</source>
            <translation>PNG irudia, tamaina normala (*.png)</translation>
        </message>
        <message>
            <source>Imagen PNG, tamaño doble (*.png)</source>
            <translation>PNG irudia, tamaina bikoitza (*.png)</translation>
        </message>
        <message>
            <source>Imagen PNG, tamaño cuádruple (*.png)</source>
            <translation>PNG irudia, tamaina laukoitza (*.png)</translation>
        </message>
        <message>
            <source>Animación GIF, tamaño normal (*.gif)</source>
            <translation>GIF animazioa, tamaina normala (*.gif)</translation>
        </message>
        <message>
            <source>Animación GIF, tamaño doble (*.gif)</source>
            <translation>GIF animazioa, tamaina bikoitza (*.gif)</translation>
        </message>
        <message>
            <source>Animación GIF, tamaño cuádruple (*.gif)</source>
            <translation>GIF animazioa, tamaina laukoitza (*.gif)</translation>
        </message>
    </context>
    <context>
        <name>GeneratorAction</name>
        <message>
            <source>Ha&amp;z tu fractal…</source>
            <translation>Egin zure &amp;fraktala…</translation>
        </message>
    </context>
    <context>
        <name>GeneratorDialogs</name>
        <message>
            <source>Abrir un generador</source>
            <translation>Ireki sortzaile bat</translation>
        </message>
        <message>
            <source>Generador de trevanos (*.json)</source>
            <translation>trevanos-en sortzailea (*.json)</translation>
        </message>
    </context>
    <context>
        <name>GeneratorWindow</name>
        <message>
            <source>Elige uno…</source>
            <translation>Aukeratu bat…</translation>
        </message>
        <message>
            <source>Segmento</source>
            <translation>Segmentua</translation>
        </message>
        <message>
            <source>Triángulo</source>
            <translation>Triangelua</translation>
        </message>
        <message>
            <source>Cuadrado</source>
            <translation>Karratua</translation>
        </message>
        <message>
            <source>Cuadrada</source>
            <translation>Karratua</translation>
        </message>
        <message>
            <source>Triangular</source>
            <translation>Triangeluarra</translation>
        </message>
        <message>
            <source>Libre</source>
            <translation>Librea</translation>
        </message>
        <message>
            <source>&amp;Ejemplos:</source>
            <translation>&amp;Adibideak:</translation>
        </message>
        <message>
            <source>&amp;Iniciador:</source>
            <translation>Abia&amp;puntua:</translation>
        </message>
        <message>
            <source>&amp;Retícula:</source>
            <translation>&amp;Sareta:</translation>
        </message>
        <message>
            <source>Divisiones entre los extremos</source>
            <extracomment>How many lattice steps there are between the generator's two ends.</extracomment>
            <translation>Muturren arteko zatiketak</translation>
        </message>
        <message>
            <source>&amp;Abrir…</source>
            <translation>&amp;Ireki…</translation>
        </message>
        <message>
            <source>&amp;Guardar…</source>
            <translation>&amp;Gorde…</translation>
        </message>
        <message>
            <source>Deshacer</source>
            <translation>Desegin</translation>
        </message>
        <message>
            <source>Rehacer</source>
            <translation>Berregin</translation>
        </message>
        <message>
            <source>&amp;Contar cajas</source>
            <translation>&amp;Zenbatu kutxak</translation>
        </message>
        <message>
            <source>Copiar &amp;tabla</source>
            <translation>Kopiatu &amp;taula</translation>
        </message>
        <message>
            <source>Nivel anterior (-)</source>
            <translation>Aurreko maila (-)</translation>
        </message>
        <message>
            <source>Nivel siguiente (+)</source>
            <translation>Hurrengo maila (+)</translation>
        </message>
        <message>
            <source>Pulsa para añadir un punto, arrástralo para moverlo y pulsa con el botón derecho para borrarlo. El círculo de cada segmento cambia su marca: %1azul, se sustituye%4; %2gris, se mantiene%4; %3naranja, se sustituye reflejado%4.</source>
            <extracomment>%1, %2 and %3 start the words in the colour of each mark, %4 ends them.</extracomment>
            <translation>Egin klik puntu bat gehitzeko, arrastatu mugitzeko eta egin klik eskuineko botoiarekin ezabatzeko. Segmentu bakoitzeko zirkuluak haren marka aldatzen du: %1urdina, ordezkatu egiten da%4; %2grisa, dagoen bezala geratzen da%4; %3laranja, islatuta ordezkatzen da%4.</translation>
        </message>
        <message>
            <source>Generador</source>
            <translation>Sortzailea</translation>
        </message>
        <message>
            <source>Figura</source>
            <translation>Irudia</translation>
        </message>
        <message>
            <source>Haz tu fractal: %1</source>
            <translation>Egin zure fraktala: %1</translation>
        </message>
        <message>
            <source>Nivel %1 de %2</source>
            <translation>%1. maila, %2 mailatatik</translation>
        </message>
        <message>
            <source>Abrir un generador</source>
            <translation>Ireki sortzaile bat</translation>
        </message>
        <message>
            <source>Guardar el generador</source>
            <translation>Gorde sortzailea</translation>
        </message>
        <message>
            <source>Generador de trevanos (*.json)</source>
            <translation>trevanos-en sortzailea (*.json)</translation>
        </message>
        <message>
            <source>Contando cajas en el nivel %1: D ≈ %2 (la semejanza da %3).</source>
            <translation>%1. mailan kutxak zenbatuta: D ≈ %2 (antzekotasunak %3 ematen du).</translation>
        </message>
        <message>
            <source>Contando cajas en el nivel %1: D ≈ %2.</source>
            <translation>%1. mailan kutxak zenbatuta: D ≈ %2.</translation>
        </message>
        <message>
            <source>&amp;Medidas</source>
            <extracomment>Opens the window with the table of every level and the box-counting lab.</extracomment>
            <translation>&amp;Neurriak</translation>
        </message>
        <message>
            <source>Contando cajas…</source>
            <extracomment>Shown while the boxes are counted.</extracomment>
            <translation>Kutxak zenbatzen…</translation>
        </message>
        <message>
            <source>El nivel %1 tiene demasiados trazos largos para contarlos en poco tiempo.</source>
            <extracomment>Follows the box count when it was made on a level below the deepest.</extracomment>
            <translation>%1. mailak marra luze gehiegi ditu denbora gutxian zenbatzeko.</translation>
        </message>
        <message>
            <source>&amp;Nombre:</source>
            <extracomment>The pupil&apos;s name for the fractal, used by the caption, the files and the worksheet.</extracomment>
            <translation>Iz&amp;ena:</translation>
        </message>
    </context>
    <context>
        <name>LanguageMenu</name>
        <message>
            <source>Idi&amp;oma</source>
            <translation>&amp;Hizkuntza</translation>
        </message>
        <message>
            <source>Idioma del &amp;sistema</source>
            <translation>&amp;Sistemaren hizkuntza</translation>
        </message>
    </context>
    <context>
        <name>Lector</name>
        <message>
            <source>Nivel anterior</source>
            <translation>Aurreko maila</translation>
        </message>
        <message>
            <source>Nivel siguiente</source>
            <translation>Hurrengo maila</translation>
        </message>
        <message>
            <source>Nivel</source>
            <translation>Maila</translation>
        </message>
        <message>
            <source>Explicación</source>
            <translation>Azalpena</translation>
        </message>
        <message>
            <source>Nivel %1 de %2.%3 El menú de la figura la guarda, la copia o la imprime.</source>
            <extracomment>%3 is empty, or the zoom with a space before ("Zoom 2×.").</extracomment>
            <translation>%2 mailatik %1. maila.%3 Irudiaren menuak gorde, kopiatu edo inprimatu egiten du.</translation>
        </message>
        <message>
            <source>Figura</source>
            <translation>Irudia</translation>
        </message>
        <message>
            <source>Todavía no hay figura: elige una opción o pulsa «Nivel siguiente».</source>
            <translation>Oraindik ez dago irudirik: aukeratu aukera bat edo sakatu «Hurrengo maila».</translation>
        </message>
        <message>
            <source>Vacía hasta que se elija una figura.</source>
            <translation>Hutsik, irudi bat aukeratu arte.</translation>
        </message>
    </context>
    <context>
        <name>LevelsView</name>
        <message>
            <source>Colorear las copias</source>
            <extracomment>Shows the level with each copy of the level before in a colour of its own.</extracomment>
            <translation>Kopiak koloreztatu</translation>
        </message>
        <message>
            <source>Tira de niveles</source>
            <extracomment>Shows levels 1 to 4 of the figure side by side.</extracomment>
            <translation>Mailen zerrenda</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>Nivel 1 a %1</source>
            <translation>Mailak: 1 - %1</translation>
        </message>
    </context>
    <context>
        <name>MapsAction</name>
        <message>
            <source>Haz t&amp;us mapas…</source>
            <translation>Egin zure mapak…</translation>
        </message>
    </context>
    <context>
        <name>MapsWindow</name>
        <message>
            <source>Elige uno…</source>
            <translation>Aukeratu bat…</translation>
        </message>
        <message>
            <source>&amp;Ejemplos:</source>
            <translation>&amp;Adibideak:</translation>
        </message>
        <message>
            <source>&amp;Abrir…</source>
            <translation>&amp;Ireki…</translation>
        </message>
        <message>
            <source>&amp;Guardar…</source>
            <translation>&amp;Gorde…</translation>
        </message>
        <message>
            <source>Deshacer</source>
            <translation>Desegin</translation>
        </message>
        <message>
            <source>Rehacer</source>
            <translation>Berregin</translation>
        </message>
        <message>
            <source>Añadir &amp;mapa</source>
            <translation>Gehitu &amp;mapa</translation>
        </message>
        <message>
            <source>&amp;Quitar mapa</source>
            <translation>&amp;Kendu mapa</translation>
        </message>
        <message>
            <source>&amp;Probabilidad:</source>
            <extracomment>Of the map chosen on the editor: how likely the game is to choose it at each move.</extracomment>
            <translation>&amp;Probabilitatea:</translation>
        </message>
        <message>
            <source>Según el á&amp;rea</source>
            <extracomment>Every map&apos;s probability in proportion to its area again.</extracomment>
            <translation>Azaleraren a&amp;rabera</translation>
        </message>
        <message>
            <source>&amp;Semilla:</source>
            <translation>Ha&amp;zia:</translation>
        </message>
        <message>
            <source>&amp;Otra tirada</source>
            <translation>Beste &amp;tirada</translation>
        </message>
        <message>
            <source>&lt;b&gt;Los puntos del juego del caos&lt;/b&gt;</source>
            <translation>&lt;b&gt;Kaosaren jokoko puntuak&lt;/b&gt;</translation>
        </message>
        <message>
            <source>&lt;b&gt;Los mapas nivel a nivel&lt;/b&gt;</source>
            <translation>&lt;b&gt;Mapak mailaz maila&lt;/b&gt;</translation>
        </message>
        <message>
            <source>Cada punto se mueve con un mapa elegido al azar. El nivel n pone el cuadrado en cada combinación de n mapas: cuanto más alto el nivel, más se acerca a la figura que llenan los puntos.</source>
            <extracomment>Under the points and the levels, side by side.</extracomment>
            <translation>Puntu bakoitza ausaz aukeratutako mapa batekin mugitzen da. n mailak karratua n maparen konbinazio bakoitzean jartzen du: zenbat eta maila handiagoa, orduan eta gehiago hurbiltzen da puntuek betetzen duten irudira.</translation>
        </message>
        <message>
            <source>Cada mapa lleva el cuadrado de puntos a su paralelogramo. Arrastra una esquina para moverla o el interior para mover el mapa entero; el botón derecho lo quita.</source>
            <translation>Mapa bakoitzak puntuzko karratua bere paralelogramora eramaten du. Arrastatu izkina bat hura mugitzeko, edo barrualdea mapa osoa mugitzeko; eskuineko botoiak kentzen du.</translation>
        </message>
        <message>
            <source>Medidas y &amp;cajas</source>
            <translation>Neurriak eta k&amp;utxak</translation>
        </message>
        <message>
            <source>&amp;Medidas</source>
            <translation>&amp;Neurriak</translation>
        </message>
        <message>
            <source>&amp;Hoja de trabajo…</source>
            <translation>&amp;Lan-fitxa…</translation>
        </message>
        <message>
            <source>Nivel anterior (-)</source>
            <translation>Aurreko maila (-)</translation>
        </message>
        <message>
            <source>Nivel siguiente (+)</source>
            <translation>Hurrengo maila (+)</translation>
        </message>
        <message>
            <source>Mapas</source>
            <translation>Mapak</translation>
        </message>
        <message>
            <source>Los puntos del juego del caos</source>
            <translation>Kaosaren jokoko puntuak</translation>
        </message>
        <message>
            <source>Los mapas nivel a nivel</source>
            <translation>Mapak mailaz maila</translation>
        </message>
        <message>
            <source>Haz tus mapas: %1</source>
            <translation>Egin zure mapak: %1</translation>
        </message>
        <message>
            <source>Nivel %1 de %2</source>
            <translation>%1. maila, %2 mailatatik</translation>
        </message>
        <message>
            <source>%1 Mapa %2: el %3 % de los puntos, probabilidad %4 %</source>
            <extracomment>%1 is a coloured square, %2 the map&apos;s number, %3 and %4 percentages.</extracomment>
            <translation>%1 %2. mapa: puntuen % %3, probabilitatea % %4</translation>
        </message>
        <message>
            <source>Todos los mapas llevan el cuadrado a un punto: no hay dimensión que calcular.</source>
            <translation>Mapa guztiek karratua puntu batera eramaten dute: ez dago dimentsiorik kalkulatzeko.</translation>
        </message>
        <message>
            <source>Abrir un conjunto de mapas</source>
            <translation>Ireki mapen multzo bat</translation>
        </message>
        <message>
            <source>Conjunto de mapas de trevanos (*.json)</source>
            <translation>trevanos-en mapen multzoa (*.json)</translation>
        </message>
        <message>
            <source>Guardar el conjunto de mapas</source>
            <translation>Gorde mapen multzoa</translation>
        </message>
        <message>
            <source>Contando cajas en los puntos: D ≈ %1. Medidas cuenta las cajas de los niveles.</source>
            <extracomment>%1 is the slope of the box count on the chaos game&apos;s points.</extracomment>
            <translation>Puntuetako kutxak zenbatuta: D ≈ %1. Neurriak leihoak mailetako kutxak zenbatzen ditu.</translation>
        </message>
    </context>
    <context>
        <name>MeasureActions</name>
        <message>
            <source>&amp;Medidas</source>
            <translation>&amp;Neurriak</translation>
        </message>
        <message>
            <source>&amp;Hoja de trabajo…</source>
            <translation>&amp;Lan-fitxa…</translation>
        </message>
    </context>
    <context>
        <name>MeasuresWindow</name>
        <message>
            <source>&amp;Copiar tabla</source>
            <translation>&amp;Kopiatu taula</translation>
        </message>
        <message>
            <source>Cada medida exacta, como fórmula en múltiplos de ℓ y como número, y la misma medida en lo que dibuja el programa: longitudes en centímetros y áreas en centímetros cuadrados, como se imprime la figura.</source>
            <translation>Neurri zehatz bakoitza, formula gisa (ℓ unitatetzat hartuta) eta zenbaki gisa, eta neurri bera programak marrazten duenean: luzerak zentimetrotan eta azalerak zentimetro karratutan, irudia inprimatzen den bezala.</translation>
        </message>
        <message>
            <source>&amp;Tabla</source>
            <translation>&amp;Taula</translation>
        </message>
        <message>
            <source>&amp;Dimensión</source>
            <extracomment>The tab of the box-counting lab: the figure's fractal dimension.</extracomment>
            <translation>&amp;Dimentsioa</translation>
        </message>
        <message>
            <source>Medidas: %1</source>
            <translation>Neurriak: %1</translation>
        </message>
        <message>
            <source>&amp;Guardar tabla…</source>
            <translation>&amp;Gorde taula…</translation>
        </message>
        <message>
            <source>Guardar tabla</source>
            <translation>Gorde taula</translation>
        </message>
        <message>
            <source>Tabla para hoja de cálculo (*.csv)</source>
            <translation>Kalkulu-orrirako taula (*.csv)</translation>
        </message>
        <message>
            <source>No se pudo guardar la tabla</source>
            <translation>Ezin izan da taula gorde</translation>
        </message>
        <message>
            <source>Medidas del d&amp;ibujo</source>
            <extracomment>Shows the columns of the measures taken on the drawing, beside the exact ones.</extracomment>
            <translation>Marrazkiaren ne&amp;urriak</translation>
        </message>
        <message>
            <source>&amp;Proyectar (F5)</source>
            <extracomment>Shows the table full screen, large, for the class.</extracomment>
            <translation>&amp;Proiektatu (F5)</translation>
        </message>
    </context>
    <context>
        <name>ProjectorActions</name>
        <message>
            <source>&amp;Proyectar</source>
            <translation>&amp;Proiektatu</translation>
        </message>
        <message>
            <source>T&amp;razo</source>
            <translation>Ma&amp;rra</translation>
        </message>
        <message>
            <source>&amp;Fondo</source>
            <translation>Atzeal&amp;dea</translation>
        </message>
        <message>
            <source>&amp;Fino</source>
            <translation>M&amp;ehea</translation>
        </message>
        <message>
            <source>&amp;Medio</source>
            <translation>E&amp;rtaina</translation>
        </message>
        <message>
            <source>&amp;Grueso</source>
            <translation>&amp;Lodia</translation>
        </message>
        <message>
            <source>&amp;Gris</source>
            <translation>&amp;Grisa</translation>
        </message>
        <message>
            <source>&amp;Blanco</source>
            <translation>&amp;Zuria</translation>
        </message>
        <message>
            <source>&amp;Negro</source>
            <translation>&amp;Beltza</translation>
        </message>
        <message>
            <source>&amp;Crema</source>
            <extracomment>The projector&apos;s background that a class reads from the back: a soft white, the figure in deep blue.</extracomment>
            <translation>&amp;Krema</translation>
        </message>
    </context>
    <context>
        <name>ProjectorView</name>
        <message>
            <source>Proyección de la figura</source>
            <translation>Irudiaren proiekzioa</translation>
        </message>
    </context>
    <context>
        <name>Ventana</name>
        <message>
            <source>       Seleccione opción</source>
            <extracomment>The title over the level before any figure is chosen; the spaces in front centre it.</extracomment>
            <translation>       Hautatu irudi bat</translation>
        </message>
        <message>
            <source>Nivel</source>
            <translation>Maila</translation>
        </message>
        <message>
            <source>Fractales explicados en español. Programa libre, con Qt.</source>
            <extracomment>The credit line under the collection's name: name the language the explanations are in. It has one line of 223 pixels at 6.75 points, the window cutting the rest: keep it as short as the Spanish.</extracomment>
            <translation>Fraktalak euskaraz azalduta. Programa librea, Qt bidez.</translation>
        </message>
    </context>
    <context>
        <name>WindowMenuBar</name>
        <message>
            <source>Figura</source>
            <extracomment>A menu of the window's menu bar: saving, copying, printing the figure, its numbers, a pupil's own.</extracomment>
            <translation>Irudia</translation>
        </message>
        <message>
            <source>Construcción</source>
            <extracomment>A menu of the window's menu bar: the figure drawn again stroke by stroke.</extracomment>
            <translation>Eraikuntza</translation>
        </message>
        <message>
            <source>Copias y niveles</source>
            <extracomment>A menu of the window's menu bar: the copies of the level before, the levels side by side.</extracomment>
            <translation>Kopiak eta mailak</translation>
        </message>
        <message>
            <source>Proyector</source>
            <extracomment>A menu of the window's menu bar: the figure alone on the whole screen, for the class.</extracomment>
            <translation>Proiektorea</translation>
        </message>
    </context>
    <context>
        <name>WorksheetDialog</name>
        <message>
            <source>Guardar la hoja de trabajo</source>
            <translation>Gorde lan-fitxa</translation>
        </message>
        <message>
            <source>Documento PDF (*.pdf)</source>
            <translation>PDF dokumentua (*.pdf)</translation>
        </message>
        <message>
            <source>No se pudo guardar la hoja de trabajo</source>
            <translation>Ezin izan da lan-fitxa gorde</translation>
        </message>
    </context>
<context>
    <name>ShareActions</name>
    <message>
        <source>Compartir</source>
        <translation>Partekatu</translation>
    </message>
    <message>
        <extracomment>Opens a window with the link that opens this figure on a pupil&apos;s screen, and its QR code.</extracomment>
        <source>Compartir en&amp;lace…</source>
        <translation>Partekatu e&amp;steka…</translation>
    </message>
    <message>
        <source>La dirección de la página de Morvela en la escuela, de la que se hacen los enlaces (empieza por http:// o https://):</source>
        <translation>Eskolako Morvela orriaren helbidea, estekak egiteko (hasieran http:// edo https:// du):</translation>
    </message>
    <message>
        <source>Abrir un enlace</source>
        <translation>Ireki esteka bat</translation>
    </message>
</context>
<context>
    <name>ShareDialog</name>
    <message>
        <extracomment>What a screen reader says of the QR code in &quot;Compartir&quot;.</extracomment>
        <source>Código QR del enlace</source>
        <translation>Estekaren QR kodea</translation>
    </message>
    <message>
        <source>Eso no es un enlace: un enlace empieza por http:// o https://.</source>
        <translation>Hori ez da esteka bat: esteka batek http:// edo https:// du hasieran.</translation>
    </message>
    <message>
        <source>Compartir</source>
        <translation>Partekatu</translation>
    </message>
    <message>
        <source>&amp;Dirección de la página de Morvela en la escuela:</source>
        <translation>Eskolako Morvela orriaren &amp;helbidea:</translation>
    </message>
    <message>
        <source>&amp;Enlace a lo que se ve, para abrirlo en otra pantalla:</source>
        <translation>Ikusten denaren &amp;esteka, beste pantaila batean irekitzeko:</translation>
    </message>
    <message>
        <source>&amp;Copiar</source>
        <translation>&amp;Kopiatu</translation>
    </message>
    <message>
        <source>&amp;Pega aquí el enlace de un alumno:</source>
        <translation>I&amp;tsatsi hemen ikasle baten esteka:</translation>
    </message>
    <message>
        <source>&amp;Abrir</source>
        <translation>&amp;Ireki</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Itxi</translation>
    </message>
</context>
</TS>
