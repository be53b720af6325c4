<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca_ES">
    <context>
        <name>BoxCountLab</name>
        <message>
            <source>&amp;Nivel</source>
            <translation>&amp;Nivell</translation>
        </message>
        <message>
            <source>&amp;Máscara</source>
            <extracomment>The size of the picture the figure is drawn on to count boxes.</extracomment>
            <translation>&amp;Màscara</translation>
        </message>
        <message>
            <source>Ajustar &amp;cajas de</source>
            <extracomment>Followed by a box size, "a" and another size: "Ajustar cajas de 2 px a 64 px".</extracomment>
            <translation>Ajusta &amp;capses de</translation>
        </message>
        <message>
            <source>&amp;a</source>
            <translation>&amp;a</translation>
        </message>
        <message>
            <source>Des&amp;plazar la cuadrícula</source>
            <translation>Des&amp;plaça la quadrícula</translation>
        </message>
        <message>
            <source>tamaños usados en el ajuste</source>
            <translation>mides usades en l’ajust</translation>
        </message>
        <message>
            <source>otros tamaños</source>
            <translation>altres mides</translation>
        </message>
        <message>
            <source>recta ajustada</source>
            <translation>recta ajustada</translation>
        </message>
        <message>
            <source>log(1/lado de la caja), en base 10</source>
            <extracomment>Logarithms in base 10, as at school.</extracomment>
            <translation>log(1/costat de la capsa), en base 10</translation>
        </message>
        <message>
            <source>log(cajas con figura), en base 10</source>
            <translation>log(capses amb figura), en base 10</translation>
        </message>
        <message>
            <source>Cada cuenta pone la cuadrícula en la esquina de la figura; «Desplazar la cuadrícula» la mueve y cuenta otra vez.</source>
            <translation>Cada recompte posa la quadrícula a la cantonada de la figura; «Desplaça la quadrícula» la mou i torna a comptar.</translation>
        </message>
        <message>
            <source>%1, nivel %2: cajas de lado 1 a %3 píxeles</source>
            <translation>%1, nivell %2: capses de costat 1 a %3 píxels</translation>
        </message>
        <message>
            <source>Con cajas de menos de 4 píxeles no se puede desplazar la cuadrícula.</source>
            <translation>Amb capses de menys de 4 píxels no es pot desplaçar la quadrícula.</translation>
        </message>
        <message>
            <source>Con %1 cuadrículas desplazadas (un cuarto, media o tres cuartos de caja), cajas de %2 a %3 píxeles: pendientes de %4 a %5, una dispersión de %6.</source>
            <translation>Amb %1 quadrícules desplaçades (un quart, mitja o tres quarts de capsa), capses de %2 a %3 píxels: pendents de %4 a %5, una dispersió de %6.</translation>
        </message>
        <message>
            <source>Contando cajas…</source>
            <extracomment>Shown while the boxes are counted.</extracomment>
            <translation>S’estan comptant les capses…</translation>
        </message>
        <message>
            <source>Cajas de lado la mitad</source>
            <translation>Capses de costat la meitat</translation>
        </message>
        <message>
            <source>Cajas de lado el doble</source>
            <translation>Capses de costat el doble</translation>
        </message>
        <message>
            <source>Lado de la caja</source>
            <translation>Costat de la capsa</translation>
        </message>
        <message>
            <source>Cajas con figura</source>
            <translation>Capses amb figura</translation>
        </message>
        <message>
            <source>Veces más</source>
            <extracomment>How many times as many boxes as in the row above.</extracomment>
            <translation>Vegades més</translation>
        </message>
        <message>
            <source>+ y −: cajas de lado la mitad o el doble · G: la gráfica · Esc: volver</source>
            <extracomment>The keys of the lab on the projector.</extracomment>
            <translation>+ i −: capses de costat la meitat o el doble · G: el gràfic · Esc: torna</translation>
        </message>
        <message>
            <source>La figura con la cuadrícula y las cajas que cuenta</source>
            <translation>La figura amb la quadrícula i les capses que compta</translation>
        </message>
        <message>
            <source>Cajas de %1 píxeles de lado: %2 de %3 tocan la figura.</source>
            <extracomment>%1 is the box's side in pixels, %2 the boxes that touch the figure, %3 all the boxes of the grid.</extracomment>
            <translation>Capses de %1 píxels de costat: %2 de %3 toquen la figura.</translation>
        </message>
    </context>
    <context>
        <name>CanvasWidget</name>
        <message>
            <source>Zoom %1×</source>
            <translation>Zoom %1×</translation>
        </message>
    </context>
    <context>
        <name>ChaosAction</name>
        <message>
            <source>&amp;Juego del caos…</source>
            <translation>&amp;Joc del caos…</translation>
        </message>
    </context>
    <context>
        <name>ChaosWindow</name>
        <message>
            <source>Juego del caos</source>
            <translation>Joc del caos</translation>
        </message>
        <message>
            <source>&amp;Ejemplo:</source>
            <translation>&amp;Exemple:</translation>
        </message>
        <message>
            <source>Triángulo de Sierpinski</source>
            <translation>Triangle de Sierpinski</translation>
        </message>
        <message>
            <source>Alfombra de Sierpinski</source>
            <translation>Catifa de Sierpinski</translation>
        </message>
        <message>
            <source>Pentágono</source>
            <translation>Pentàgon</translation>
        </message>
        <message>
            <source>Cuadrado sin repetir vértice</source>
            <translation>Quadrat sense repetir vèrtex</translation>
        </message>
        <message>
            <source>Los mapas del helecho</source>
            <extracomment>The Barnsley fern&apos;s four maps played as the game: a map rolled by its probability each time.</extracomment>
            <translation>Els mapes de la falguera</translation>
        </message>
        <message>
            <source>&amp;Vértices:</source>
            <translation>&amp;Vèrtexs:</translation>
        </message>
        <message>
            <source>&amp;Cada tirada, el punto avanza:</source>
            <translation>&amp;Cada tirada, el punt avança:</translation>
        </message>
        <message>
            <source>la mitad del camino (1/2)</source>
            <translation>la meitat del camí (1/2)</translation>
        </message>
        <message>
            <source>un tercio del camino (1/3)</source>
            <translation>un terç del camí (1/3)</translation>
        </message>
        <message>
            <source>dos tercios del camino (2/3)</source>
            <translation>dos terços del camí (2/3)</translation>
        </message>
        <message>
            <source>lo justo para que las copias se toquen</source>
            <translation>just el que cal perquè les còpies es toquin</translation>
        </message>
        <message>
            <source>otra parte del camino, escrita</source>
            <translation>una altra part del camí, escrita</translation>
        </message>
        <message>
            <source>&amp;Regla:</source>
            <translation>&amp;Regla:</translation>
        </message>
        <message>
            <source>cualquier vértice</source>
            <translation>qualsevol vèrtex</translation>
        </message>
        <message>
            <source>nunca el mismo vértice dos veces seguidas</source>
            <translation>mai el mateix vèrtex dues vegades seguides</translation>
        </message>
        <message>
            <source>nunca el vértice opuesto al anterior</source>
            <translation>mai el vèrtex oposat a l’anterior</translation>
        </message>
        <message>
            <source>Los puntos &amp;medios de los lados también son vértices</source>
            <translation>Els punts &amp;mitjans dels costats també són vèrtexs</translation>
        </message>
        <message>
            <source>El centro t&amp;ambién es un vértice</source>
            <translation>El centre t&amp;ambé és un vèrtex</translation>
        </message>
        <message>
            <source>&amp;Tirar</source>
            <translation>&amp;Tira</translation>
        </message>
        <message>
            <source>%1 tiradas</source>
            <translation>%1 tirades</translation>
        </message>
        <message>
            <source>&amp;Hasta que pare</source>
            <translation>&amp;Fins que s’aturi</translation>
        </message>
        <message>
            <source>Empezar de &amp;nuevo</source>
            <translation>Comença de &amp;nou</translation>
        </message>
        <message>
            <source>&amp;Semilla:</source>
            <translation>&amp;Llavor:</translation>
        </message>
        <message>
            <source>&amp;Otra tirada</source>
            <translation>&amp;Una altra tirada</translation>
        </message>
        <message>
            <source>&amp;Proyectar (F5)</source>
            <extracomment>Shows the game&apos;s board full screen, large, for the class.</extracomment>
            <translation>&amp;Projecta (F5)</translation>
        </message>
        <message>
            <source>Niveles del triángulo:</source>
            <translation>Nivells del triangle:</translation>
        </message>
    </context>
    <context>
        <name>ConstructionPlayer</name>
        <message numerus="yes">
            <source>%Ln trazos por segundo</source>
            <translation>
                <numerusform>%Ln traç per segon</numerusform>
                <numerusform>%Ln traços per segon</numerusform>
            </translation>
        </message>
        <message>
            <source>&amp;Ver la construcción</source>
            <translation>M&amp;ostra la construcció</translation>
        </message>
        <message>
            <source>Un &amp;trazo más</source>
            <translation>Un &amp;traç més</translation>
        </message>
        <message>
            <source>T&amp;erminar la construcción</source>
            <translation>&amp;Acaba la construcció</translation>
        </message>
        <message>
            <source>Más &amp;deprisa</source>
            <translation>Més d&amp;e pressa</translation>
        </message>
        <message>
            <source>Más de&amp;spacio</source>
            <translation>Mé&amp;s a poc a poc</translation>
        </message>
        <message>
            <source>Guardar &amp;animación…</source>
            <translation>Desa l’a&amp;nimació…</translation>
        </message>
        <message>
            <source>Construcción en pausa en el trazo %L1 de %L2: Espacio sigue, la flecha derecha añade un trazo, Esc la termina.</source>
            <extracomment>Said by the screen reader; Space, the right arrow and Esc are the keys.</extracomment>
            <translation>Construcció aturada al traç %L1 de %L2: l’espai continua, la fletxa dreta afegeix un traç, Esc l’acaba.</translation>
        </message>
        <message>
            <source>La construcción sigue.</source>
            <translation>La construcció continua.</translation>
        </message>
        <message>
            <source>Construcción de %1 trazo a trazo, %2: Espacio la detiene, Esc la termina.</source>
            <extracomment>%1 is the figure and level, %2 the speed ("120 trazos por segundo").</extracomment>
            <translation>Construcció de %1 traç a traç, %2: l’espai l’atura, Esc l’acaba.</translation>
        </message>
        <message>
            <source>Construcción terminada.</source>
            <translation>Construcció acabada.</translation>
        </message>
        <message>
            <source>Guardar animación</source>
            <translation>Desa l’animació</translation>
        </message>
        <message>
            <source>Animación GIF (*.gif)</source>
            <translation>Animació GIF (*.gif)</translation>
        </message>
        <message>
            <source>No se pudo guardar la animación</source>
            <translation>No s’ha pogut desar l’animació</translation>
        </message>
        <message>
            <source>Comparar con el &amp;nivel anterior</source>
            <translation>Compara amb el ni&amp;vell anterior</translation>
        </message>
    </context>
    <context>
        <name>FigureActions</name>
        <message>
            <source>No se pudo imprimir «%1» en «%2»: %3.</source>
            <extracomment>%1 is the figure and level, %2 the file, %3 why it failed.</extracomment>
            <translation>No s’ha pogut imprimir «%1» a «%2»: %3.</translation>
        </message>
        <message>
            <source>&amp;Guardar imagen…</source>
            <translation>&amp;Desa la imatge…</translation>
        </message>
        <message>
            <source>&amp;Copiar</source>
            <translation>&amp;Copia</translation>
        </message>
        <message>
            <source>&amp;Imprimir…</source>
            <translation>&amp;Imprimeix…</translation>
        </message>
        <message>
            <source>No se pudo guardar la imagen</source>
            <translation>No s’ha pogut desar la imatge</translation>
        </message>
        <message>
            <source>No se pudo imprimir</source>
            <translation>No s’ha pogut imprimir</translation>
        </message>
    </context>
    <context>
        <name>FigureDialogs</name>
        <message>
            <source>Imagen PNG (*.png)</source>
            <translation>Imatge PNG (*.png)</translation>
        </message>
        <message>
            <source>Dibujo vectorial SVG (*.svg)</source>
            <translation>Dibuix vectorial SVG (*.svg)</translation>
        </message>
        <message>
            <source>Documento PDF, una hoja A4 (*.pdf)</source>
            <translation>Document PDF, un full A4 (*.pdf)</translation>
        </message>
        <message>
            <source>Guardar imagen</source>
            <translation>Desa la imatge</translation>
        </message>
        <message>
            <source>Imprimir la figura</source>
            <translation>Imprimeix la figura</translation>
        </message>
        <message>
            <source>Hoja de trabajo: %1</source>
            <translation>Full de treball: %1</translation>
        </message>
        <message>
            <source>Cuadrícula</source>
            <extracomment>The paper the pupils draw on: squared, dotted, isometric (triangles) or plain.</extracomment>
            <translation>Quadrícula</translation>
        </message>
        <message>
            <source>Puntos</source>
            <translation>Punts</translation>
        </message>
        <message>
            <source>Isométrica</source>
            <translation>Isomètrica</translation>
        </message>
        <message>
            <source>Ninguna</source>
            <translation>Cap</translation>
        </message>
        <message>
            <source>Con una página de &amp;soluciones</source>
            <translation>Amb una pàgina de &amp;solucions</translation>
        </message>
        <message>
            <source>&amp;Desde el nivel</source>
            <translation>&amp;Des del nivell</translation>
        </message>
        <message>
            <source>&amp;Hasta el nivel</source>
            <translation>&amp;Fins al nivell</translation>
        </message>
        <message>
            <source>&amp;Papel para dibujar</source>
            <translation>&amp;Paper per dibuixar</translation>
        </message>
        <message>
            <source>Imagen PNG, tamaño normal (*.png)</source>
            <translation>Imatge PNG, mida normal (*.png)</translation>
        </message>
        <message>
            <source>Imagen PNG, tamaño doble (*.png)</source>
            <translation>Imatge PNG, mida doble (*.png)</translation>
        </message>
        <message>
            <source>Imagen PNG, tamaño cuádruple (*.png)</source>
            <translation>Imatge PNG, mida quàdruple (*.png)</translation>
        </message>
        <message>
            <source>Animación GIF, tamaño normal (*.gif)</source>
            <translation>Animació GIF, mida normal (*.gif)</translation>
        </message>
        <message>
            <source>Animación GIF, tamaño doble (*.gif)</source>
            <translation>Animació GIF, mida doble (*.gif)</translation>
        </message>
        <message>
            <source>Animación GIF, tamaño cuádruple (*.gif)</source>
            <translation>Animació GIF, mida quàdruple (*.gif)</translation>
        </message>
    </context>
    <context>
        <name>GeneratorAction</name>
        <message>
            <source>Ha&amp;z tu fractal…</source>
            <translation>Fes el te&amp;u fractal…</translation>
        </message>
    </context>
    <context>
        <name>GeneratorDialogs</name>
        <message>
            <source>Abrir un generador</source>
            <translation>Obre un generador</translation>
        </message>
        <message>
            <source>Generador de trevanos (*.json)</source>
            <translation>Generador del trevanos (*.json)</translation>
        </message>
    </context>
    <context>
        <name>GeneratorWindow</name>
        <message>
            <source>Elige uno…</source>
            <translation>Tria&apos;n un…</translation>
        </message>
        <message>
            <source>Segmento</source>
            <translation>Segment</translation>
        </message>
        <message>
            <source>Triángulo</source>
            <translation>Triangle</translation>
        </message>
        <message>
            <source>Cuadrado</source>
            <translation>Quadrat</translation>
        </message>
        <message>
            <source>Cuadrada</source>
            <translation>Quadrada</translation>
        </message>
        <message>
            <source>Triangular</source>
            <translation>Triangular</translation>
        </message>
        <message>
            <source>Libre</source>
            <translation>Lliure</translation>
        </message>
        <message>
            <source>&amp;Ejemplos:</source>
            <translation>&amp;Exemples:</translation>
        </message>
        <message>
            <source>&amp;Iniciador:</source>
            <translation>&amp;Iniciador:</translation>
        </message>
        <message>
            <source>&amp;Retícula:</source>
            <translation>&amp;Retícula:</translation>
        </message>
        <message>
            <source>Divisiones entre los extremos</source>
            <extracomment>How many lattice steps there are between the generator's two ends.</extracomment>
            <translation>Divisions entre els extrems</translation>
        </message>
        <message>
            <source>&amp;Abrir…</source>
            <translation>&amp;Obre…</translation>
        </message>
        <message>
            <source>&amp;Guardar…</source>
            <translation>&amp;Desa…</translation>
        </message>
        <message>
            <source>Deshacer</source>
            <translation>Desfés</translation>
        </message>
        <message>
            <source>Rehacer</source>
            <translation>Refés</translation>
        </message>
        <message>
            <source>&amp;Contar cajas</source>
            <translation>&amp;Compta capses</translation>
        </message>
        <message>
            <source>Copiar &amp;tabla</source>
            <translation>Copia la &amp;taula</translation>
        </message>
        <message>
            <source>Nivel anterior (-)</source>
            <translation>Nivell anterior (-)</translation>
        </message>
        <message>
            <source>Nivel siguiente (+)</source>
            <translation>Nivell següent (+)</translation>
        </message>
        <message>
            <source>Pulsa para añadir un punto, arrástralo para moverlo y pulsa con el botón derecho para borrarlo. El círculo de cada segmento cambia su marca: %1azul, se sustituye%4; %2gris, se mantiene%4; %3naranja, se sustituye reflejado%4.</source>
            <extracomment>%1, %2 and %3 start the words in the colour of each mark, %4 ends them.</extracomment>
            <translation>Fes clic per afegir un punt, arrossega&apos;l per moure&apos;l i fes-hi clic amb el botó dret per esborrar-lo. El cercle de cada segment en canvia la marca: %1blau, se substitueix%4; %2gris, es manté%4; %3taronja, se substitueix reflectit%4.</translation>
        </message>
        <message>
            <source>Generador</source>
            <translation>Generador</translation>
        </message>
        <message>
            <source>Figura</source>
            <translation>Figura</translation>
        </message>
        <message>
            <source>Haz tu fractal: %1</source>
            <translation>Fes el teu fractal: %1</translation>
        </message>
        <message>
            <source>Nivel %1 de %2</source>
            <translation>Nivell %1 de %2</translation>
        </message>
        <message>
            <source>Abrir un generador</source>
            <translation>Obre un generador</translation>
        </message>
        <message>
            <source>Guardar el generador</source>
            <translation>Desa el generador</translation>
        </message>
        <message>
            <source>Generador de trevanos (*.json)</source>
            <translation>Generador del trevanos (*.json)</translation>
        </message>
        <message>
            <source>Contando cajas en el nivel %1: D ≈ %2 (la semejanza da %3).</source>
            <translation>Comptant capses al nivell %1: D ≈ %2 (la semblança dona %3).</translation>
        </message>
        <message>
            <source>Contando cajas en el nivel %1: D ≈ %2.</source>
            <translation>Comptant capses al nivell %1: D ≈ %2.</translation>
        </message>
        <message>
            <source>&amp;Medidas</source>
            <extracomment>Opens the window with the table of every level and the box-counting lab.</extracomment>
            <translation>&amp;Mesures</translation>
        </message>
        <message>
            <source>Contando cajas…</source>
            <extracomment>Shown while the boxes are counted.</extracomment>
            <translation>S’estan comptant les capses…</translation>
        </message>
        <message>
            <source>El nivel %1 tiene demasiados trazos largos para contarlos en poco tiempo.</source>
            <extracomment>Follows the box count when it was made on a level below the deepest.</extracomment>
            <translation>El nivell %1 té massa traços llargs per comptar-los en poc temps.</translation>
        </message>
        <message>
            <source>&amp;Nombre:</source>
            <extracomment>The pupil&apos;s name for the fractal, used by the caption, the files and the worksheet.</extracomment>
            <translation>&amp;Nom:</translation>
        </message>
    </context>
    <context>
        <name>LanguageMenu</name>
        <message>
            <source>Idi&amp;oma</source>
            <translation>&amp;Llengua</translation>
        </message>
        <message>
            <source>Idioma del &amp;sistema</source>
            <translation>Llengua del &amp;sistema</translation>
        </message>
    </context>
    <context>
        <name>Lector</name>
        <message>
            <source>Nivel anterior</source>
            <translation>Nivell anterior</translation>
        </message>
        <message>
            <source>Nivel siguiente</source>
            <translation>Nivell següent</translation>
        </message>
        <message>
            <source>Nivel</source>
            <translation>Nivell</translation>
        </message>
        <message>
            <source>Explicación</source>
            <translation>Explicació</translation>
        </message>
        <message>
            <source>Nivel %1 de %2.%3 El menú de la figura la guarda, la copia o la imprime.</source>
            <extracomment>%3 is empty, or the zoom with a space before ("Zoom 2×.").</extracomment>
            <translation>Nivell %1 de %2.%3 El menú de la figura la desa, la copia o la imprimeix.</translation>
        </message>
        <message>
            <source>Figura</source>
            <translation>Figura</translation>
        </message>
        <message>
            <source>Todavía no hay figura: elige una opción o pulsa «Nivel siguiente».</source>
            <translation>Encara no hi ha cap figura: tria una opció o prem «Nivell següent».</translation>
        </message>
        <message>
            <source>Vacía hasta que se elija una figura.</source>
            <translation>Buida fins que es triï una figura.</translation>
        </message>
    </context>
    <context>
        <name>LevelsView</name>
        <message>
            <source>Colorear las copias</source>
            <extracomment>Shows the level with each copy of the level before in a colour of its own.</extracomment>
            <translation>Acolorir les còpies</translation>
        </message>
        <message>
            <source>Tira de niveles</source>
            <extracomment>Shows levels 1 to 4 of the figure side by side.</extracomment>
            <translation>Tira de nivells</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>Nivel 1 a %1</source>
            <translation>Nivell 1 a %1</translation>
        </message>
    </context>
    <context>
        <name>MapsAction</name>
        <message>
            <source>Haz t&amp;us mapas…</source>
            <translation>Fes els teus mapes…</translation>
        </message>
    </context>
    <context>
        <name>MapsWindow</name>
        <message>
            <source>Elige uno…</source>
            <translation>Tria&apos;n un…</translation>
        </message>
        <message>
            <source>&amp;Ejemplos:</source>
            <translation>&amp;Exemples:</translation>
        </message>
        <message>
            <source>&amp;Abrir…</source>
            <translation>&amp;Obre…</translation>
        </message>
        <message>
            <source>&amp;Guardar…</source>
            <translation>&amp;Desa…</translation>
        </message>
        <message>
            <source>Deshacer</source>
            <translation>Desfés</translation>
        </message>
        <message>
            <source>Rehacer</source>
            <translation>Refés</translation>
        </message>
        <message>
            <source>Añadir &amp;mapa</source>
            <translation>Afegeix un &amp;mapa</translation>
        </message>
        <message>
            <source>&amp;Quitar mapa</source>
            <translation>&amp;Treu el mapa</translation>
        </message>
        <message>
            <source>&amp;Probabilidad:</source>
            <extracomment>Of the map chosen on the editor: how likely the game is to choose it at each move.</extracomment>
            <translation>&amp;Probabilitat:</translation>
        </message>
        <message>
            <source>Según el á&amp;rea</source>
            <extracomment>Every map&apos;s probability in proportion to its area again.</extracomment>
            <translation>Segons l&apos;à&amp;rea</translation>
        </message>
        <message>
            <source>&amp;Semilla:</source>
            <translation>&amp;Llavor:</translation>
        </message>
        <message>
            <source>&amp;Otra tirada</source>
            <translation>&amp;Una altra tirada</translation>
        </message>
        <message>
            <source>&lt;b&gt;Los puntos del juego del caos&lt;/b&gt;</source>
            <translation>&lt;b&gt;Els punts del joc del caos&lt;/b&gt;</translation>
        </message>
        <message>
            <source>&lt;b&gt;Los mapas nivel a nivel&lt;/b&gt;</source>
            <translation>&lt;b&gt;Els mapes nivell a nivell&lt;/b&gt;</translation>
        </message>
        <message>
            <source>Cada punto se mueve con un mapa elegido al azar. El nivel n pone el cuadrado en cada combinación de n mapas: cuanto más alto el nivel, más se acerca a la figura que llenan los puntos.</source>
            <extracomment>Under the points and the levels, side by side.</extracomment>
            <translation>Cada punt es mou amb un mapa triat a l&apos;atzar. El nivell n posa el quadrat a cada combinació de n mapes: com més alt és el nivell, més s&apos;acosta a la figura que omplen els punts.</translation>
        </message>
        <message>
            <source>Cada mapa lleva el cuadrado de puntos a su paralelogramo. Arrastra una esquina para moverla o el interior para mover el mapa entero; el botón derecho lo quita.</source>
            <translation>Cada mapa porta el quadrat de punts al seu paral·lelogram. Arrossega una cantonada per moure-la o l&apos;interior per moure el mapa sencer; el botó dret el treu.</translation>
        </message>
        <message>
            <source>Medidas y &amp;cajas</source>
            <translation>Mesures i &amp;capses</translation>
        </message>
        <message>
            <source>&amp;Medidas</source>
            <translation>&amp;Mesures</translation>
        </message>
        <message>
            <source>&amp;Hoja de trabajo…</source>
            <translation>Full de tre&amp;ball…</translation>
        </message>
        <message>
            <source>Nivel anterior (-)</source>
            <translation>Nivell anterior (-)</translation>
        </message>
        <message>
            <source>Nivel siguiente (+)</source>
            <translation>Nivell següent (+)</translation>
        </message>
        <message>
            <source>Mapas</source>
            <translation>Mapes</translation>
        </message>
        <message>
            <source>Los puntos del juego del caos</source>
            <translation>Els punts del joc del caos</translation>
        </message>
        <message>
            <source>Los mapas nivel a nivel</source>
            <translation>Els mapes nivell a nivell</translation>
        </message>
        <message>
            <source>Haz tus mapas: %1</source>
            <translation>Fes els teus mapes: %1</translation>
        </message>
        <message>
            <source>Nivel %1 de %2</source>
            <translation>Nivell %1 de %2</translation>
        </message>
        <message>
            <source>%1 Mapa %2: el %3 % de los puntos, probabilidad %4 %</source>
            <extracomment>%1 is a coloured square, %2 the map&apos;s number, %3 and %4 percentages.</extracomment>
            <translation>%1 Mapa %2: el %3 % dels punts, probabilitat %4 %</translation>
        </message>
        <message>
            <source>Todos los mapas llevan el cuadrado a un punto: no hay dimensión que calcular.</source>
            <translation>Tots els mapes porten el quadrat a un punt: no hi ha dimensió per calcular.</translation>
        </message>
        <message>
            <source>Abrir un conjunto de mapas</source>
            <translation>Obre un conjunt de mapes</translation>
        </message>
        <message>
            <source>Conjunto de mapas de trevanos (*.json)</source>
            <translation>Conjunt de mapes del trevanos (*.json)</translation>
        </message>
        <message>
            <source>Guardar el conjunto de mapas</source>
            <translation>Desa el conjunt de mapes</translation>
        </message>
        <message>
            <source>Contando cajas en los puntos: D ≈ %1. Medidas cuenta las cajas de los niveles.</source>
            <extracomment>%1 is the slope of the box count on the chaos game&apos;s points.</extracomment>
            <translation>Comptant capses als punts: D ≈ %1. Mesures compta les capses dels nivells.</translation>
        </message>
    </context>
    <context>
        <name>MeasureActions</name>
        <message>
            <source>&amp;Medidas</source>
            <translation>&amp;Mesures</translation>
        </message>
        <message>
            <source>&amp;Hoja de trabajo…</source>
            <translation>Full de tre&amp;ball…</translation>
        </message>
    </context>
    <context>
        <name>MeasuresWindow</name>
        <message>
            <source>&amp;Copiar tabla</source>
            <translation>&amp;Copia la taula</translation>
        </message>
        <message>
            <source>Cada medida exacta, como fórmula en múltiplos de ℓ y como número, y la misma medida en lo que dibuja el programa: longitudes en centímetros y áreas en centímetros cuadrados, como se imprime la figura.</source>
            <translation>Cada mesura exacta, com a fórmula en múltiples de ℓ i com a nombre, i la mateixa mesura en el que dibuixa el programa: longituds en centímetres i àrees en centímetres quadrats, tal com s&apos;imprimeix la figura.</translation>
        </message>
        <message>
            <source>&amp;Tabla</source>
            <translation>&amp;Taula</translation>
        </message>
        <message>
            <source>&amp;Dimensión</source>
            <extracomment>The tab of the box-counting lab: the figure's fractal dimension.</extracomment>
            <translation>&amp;Dimensió</translation>
        </message>
        <message>
            <source>Medidas: %1</source>
            <translation>Mesures: %1</translation>
        </message>
        <message>
            <source>&amp;Guardar tabla…</source>
            <translation>De&amp;sa la taula…</translation>
        </message>
        <message>
            <source>Guardar tabla</source>
            <translation>Desa la taula</translation>
        </message>
        <message>
            <source>Tabla para hoja de cálculo (*.csv)</source>
            <translation>Taula per a full de càlcul (*.csv)</translation>
        </message>
        <message>
            <source>No se pudo guardar la tabla</source>
            <translation>No s’ha pogut desar la taula</translation>
        </message>
        <message>
            <source>Medidas del d&amp;ibujo</source>
            <extracomment>Shows the columns of the measures taken on the drawing, beside the exact ones.</extracomment>
            <translation>Mesures del d&amp;ibuix</translation>
        </message>
        <message>
            <source>&amp;Proyectar (F5)</source>
            <extracomment>Shows the table full screen, large, for the class.</extracomment>
            <translation>&amp;Projecta (F5)</translation>
        </message>
    </context>
    <context>
        <name>ProjectorActions</name>
        <message>
            <source>&amp;Proyectar</source>
            <translation>&amp;Projecta</translation>
        </message>
        <message>
            <source>T&amp;razo</source>
            <translation>T&amp;raç</translation>
        </message>
        <message>
            <source>&amp;Fondo</source>
            <translation>&amp;Fons</translation>
        </message>
        <message>
            <source>&amp;Fino</source>
            <translation>&amp;Fi</translation>
        </message>
        <message>
            <source>&amp;Medio</source>
            <translation>&amp;Mitjà</translation>
        </message>
        <message>
            <source>&amp;Grueso</source>
            <translation>&amp;Gruixut</translation>
        </message>
        <message>
            <source>&amp;Gris</source>
            <translation>&amp;Gris</translation>
        </message>
        <message>
            <source>&amp;Blanco</source>
            <translation>&amp;Blanc</translation>
        </message>
        <message>
            <source>&amp;Negro</source>
            <translation>&amp;Negre</translation>
        </message>
        <message>
            <source>&amp;Crema</source>
            <extracomment>The projector&apos;s background that a class reads from the back: a soft white, the figure in deep blue.</extracomment>
            <translation>&amp;Crema</translation>
        </message>
    </context>
    <context>
        <name>ProjectorView</name>
        <message>
            <source>Proyección de la figura</source>
            <translation>Projecció de la figura</translation>
        </message>
    </context>
    <context>
        <name>Ventana</name>
        <message>
            <source>       Seleccione opción</source>
            <extracomment>The title over the level before any figure is chosen; the spaces in front centre it.</extracomment>
            <translation>       Tria una opció</translation>
        </message>
        <message>
            <source>Nivel</source>
            <translation>Nivell</translation>
        </message>
        <message>
            <source>Fractales explicados en español. Programa libre, con Qt.</source>
            <extracomment>The credit line under the collection's name: name the language the explanations are in. It has one line of 223 pixels at 6.75 points, the window cutting the rest: keep it as short as the Spanish.</extracomment>
            <translation>Fractals explicats en català. Programa lliure, fet amb Qt.</translation>
        </message>
    </context>
    <context>
        <name>WindowMenuBar</name>
        <message>
            <source>Figura</source>
            <extracomment>A menu of the window's menu bar: saving, copying, printing the figure, its numbers, a pupil's own.</extracomment>
            <translation>Figura</translation>
        </message>
        <message>
            <source>Construcción</source>
            <extracomment>A menu of the window's menu bar: the figure drawn again stroke by stroke.</extracomment>
            <translation>Construcció</translation>
        </message>
        <message>
            <source>Copias y niveles</source>
            <extracomment>A menu of the window's menu bar: the copies of the level before, the levels side by side.</extracomment>
            <translation>Còpies i nivells</translation>
        </message>
        <message>
            <source>Proyector</source>
            <extracomment>A menu of the window's menu bar: the figure alone on the whole screen, for the class.</extracomment>
            <translation>Projector</translation>
        </message>
    </context>
    <context>
        <name>WorksheetDialog</name>
        <message>
            <source>Guardar la hoja de trabajo</source>
            <translation>Desa el full de treball</translation>
        </message>
        <message>
            <source>Documento PDF (*.pdf)</source>
            <translation>Document PDF (*.pdf)</translation>
        </message>
        <message>
            <source>No se pudo guardar la hoja de trabajo</source>
            <translation>No s’ha pogut desar el full de treball</translation>
        </message>
    </context>
<context>
    <name>ShareActions</name>
    <message>
        <source>Compartir</source>
        <translation>Comparteix</translation>
    </message>
    <message>
        <extracomment>Opens a window with the link that opens this figure on a pupil’s screen, and its QR code.</extracomment>
        <source>Compartir en&amp;lace…</source>
        <translation>Compartei&amp;x l’enllaç…</translation>
    </message>
    <message>
        <source>La dirección de la página de Morvela en la escuela, de la que se hacen los enlaces (empieza por http:// o https://):</source>
        <translation>L’adreça de la pàgina de Morvela a l’escola, de la qual es fan els enllaços (comença per http:// o https://):</translation>
    </message>
    <message>
        <source>Abrir un enlace</source>
        <translation>Obre un enllaç</translation>
    </message>
</context>
<context>
    <name>ShareDialog</name>
    <message>
        <extracomment>What a screen reader says of the QR code in &quot;Compartir&quot;.</extracomment>
        <source>Código QR del enlace</source>
        <translation>Codi QR de l’enllaç</translation>
    </message>
    <message>
        <source>Eso no es un enlace: un enlace empieza por http:// o https://.</source>
        <translation>Això no és un enllaç: un enllaç comença per http:// o https://.</translation>
    </message>
    <message>
        <source>Compartir</source>
        <translation>Comparteix</translation>
    </message>
    <message>
        <source>&amp;Dirección de la página de Morvela en la escuela:</source>
        <translation>&amp;Adreça de la pàgina de Morvela a l’escola:</translation>
    </message>
    <message>
        <source>&amp;Enlace a lo que se ve, para abrirlo en otra pantalla:</source>
        <translation>&amp;Enllaç a allò que es veu, per obrir-ho en una altra pantalla:</translation>
    </message>
    <message>
        <source>&amp;Copiar</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Pega aquí el enlace de un alumno:</source>
        <translation>Engan&amp;xa aquí l’enllaç d’un alumne:</translation>
    </message>
    <message>
        <source>&amp;Abrir</source>
        <translation>&amp;Obre</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Tanca</translation>
    </message>
</context>
</TS>
