<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>BoxCountLab</name>
        <message>
            <source>&amp;Nivel</source>
            <translation>&amp;Level</translation>
        </message>
        <message>
            <source>&amp;Máscara</source>
            <extracomment>The size of the picture the figure is drawn on to count boxes.</extracomment>
            <translation>&amp;Mask</translation>
        </message>
        <message>
            <source>Ajustar &amp;cajas de</source>
            <extracomment>Followed by a box size, "a" and another size: "Ajustar cajas de 2 px a 64 px".</extracomment>
            <translation>Fit boxes &amp;from</translation>
        </message>
        <message>
            <source>&amp;a</source>
            <translation>t&amp;o</translation>
        </message>
        <message>
            <source>Des&amp;plazar la cuadrícula</source>
            <translation>&amp;Shift the grid</translation>
        </message>
        <message>
            <source>tamaños usados en el ajuste</source>
            <translation>sizes used in the fit</translation>
        </message>
        <message>
            <source>otros tamaños</source>
            <translation>other sizes</translation>
        </message>
        <message>
            <source>recta ajustada</source>
            <translation>fitted line</translation>
        </message>
        <message>
            <source>log(1/lado de la caja), en base 10</source>
            <extracomment>Logarithms in base 10, as at school.</extracomment>
            <translation>log(1/box side), base 10</translation>
        </message>
        <message>
            <source>log(cajas con figura), en base 10</source>
            <translation>log(boxes with figure), base 10</translation>
        </message>
        <message>
            <source>Cada cuenta pone la cuadrícula en la esquina de la figura; «Desplazar la cuadrícula» la mueve y cuenta otra vez.</source>
            <translation>Each count puts the grid at the figure’s corner; “Shift the grid” moves it and counts again.</translation>
        </message>
        <message>
            <source>%1, nivel %2: cajas de lado 1 a %3 píxeles</source>
            <translation>%1, level %2: boxes of side 1 to %3 pixels</translation>
        </message>
        <message>
            <source>Con cajas de menos de 4 píxeles no se puede desplazar la cuadrícula.</source>
            <translation>With boxes under 4 pixels the grid cannot be shifted.</translation>
        </message>
        <message>
            <source>Con %1 cuadrículas desplazadas (un cuarto, media o tres cuartos de caja), cajas de %2 a %3 píxeles: pendientes de %4 a %5, una dispersión de %6.</source>
            <translation>With %1 shifted grids (a quarter, half or three quarters of a box), boxes of %2 to %3 pixels: slopes from %4 to %5, a spread of %6.</translation>
        </message>
        <message>
            <source>Contando cajas…</source>
            <extracomment>Shown while the boxes are counted.</extracomment>
            <translation>Counting boxes…</translation>
        </message>
        <message>
            <source>Cajas de lado la mitad</source>
            <translation>Boxes half the size</translation>
        </message>
        <message>
            <source>Cajas de lado el doble</source>
            <translation>Boxes twice the size</translation>
        </message>
        <message>
            <source>Lado de la caja</source>
            <translation>Side of the box</translation>
        </message>
        <message>
            <source>Cajas con figura</source>
            <translation>Boxes with figure</translation>
        </message>
        <message>
            <source>Veces más</source>
            <extracomment>How many times as many boxes as in the row above.</extracomment>
            <translation>Times as many</translation>
        </message>
        <message>
            <source>+ y −: cajas de lado la mitad o el doble · G: la gráfica · Esc: volver</source>
            <extracomment>The keys of the lab on the projector.</extracomment>
            <translation>+ and −: boxes half or twice the size · G: the chart · Esc: back</translation>
        </message>
        <message>
            <source>La figura con la cuadrícula y las cajas que cuenta</source>
            <translation>The figure with the grid and the boxes it counts</translation>
        </message>
        <message>
            <source>Cajas de %1 píxeles de lado: %2 de %3 tocan la figura.</source>
            <extracomment>%1 is the box's side in pixels, %2 the boxes that touch the figure, %3 all the boxes of the grid.</extracomment>
            <translation>Boxes with a side of %1 pixels: %2 of %3 touch the figure.</translation>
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
            <translation>C&amp;haos game…</translation>
        </message>
    </context>
    <context>
        <name>ChaosWindow</name>
        <message>
            <source>Juego del caos</source>
            <translation>Chaos game</translation>
        </message>
        <message>
            <source>&amp;Ejemplo:</source>
            <translation>&amp;Example:</translation>
        </message>
        <message>
            <source>Triángulo de Sierpinski</source>
            <translation>Sierpinski triangle</translation>
        </message>
        <message>
            <source>Alfombra de Sierpinski</source>
            <translation>Sierpinski carpet</translation>
        </message>
        <message>
            <source>Pentágono</source>
            <translation>Pentagon</translation>
        </message>
        <message>
            <source>Cuadrado sin repetir vértice</source>
            <translation>Square without repeating a vertex</translation>
        </message>
        <message>
            <source>Los mapas del helecho</source>
            <extracomment>The Barnsley fern&apos;s four maps played as the game: a map rolled by its probability each time.</extracomment>
            <translation>The fern&apos;s maps</translation>
        </message>
        <message>
            <source>&amp;Vértices:</source>
            <translation>&amp;Vertices:</translation>
        </message>
        <message>
            <source>&amp;Cada tirada, el punto avanza:</source>
            <translation>Each roll, the point &amp;moves:</translation>
        </message>
        <message>
            <source>la mitad del camino (1/2)</source>
            <translation>half the way (1/2)</translation>
        </message>
        <message>
            <source>un tercio del camino (1/3)</source>
            <translation>a third of the way (1/3)</translation>
        </message>
        <message>
            <source>dos tercios del camino (2/3)</source>
            <translation>two thirds of the way (2/3)</translation>
        </message>
        <message>
            <source>lo justo para que las copias se toquen</source>
            <translation>just enough for the copies to touch</translation>
        </message>
        <message>
            <source>otra parte del camino, escrita</source>
            <translation>another part of the way, typed in</translation>
        </message>
        <message>
            <source>&amp;Regla:</source>
            <translation>R&amp;ule:</translation>
        </message>
        <message>
            <source>cualquier vértice</source>
            <translation>any vertex</translation>
        </message>
        <message>
            <source>nunca el mismo vértice dos veces seguidas</source>
            <translation>never the same vertex twice in a row</translation>
        </message>
        <message>
            <source>nunca el vértice opuesto al anterior</source>
            <translation>never the vertex opposite the last one</translation>
        </message>
        <message>
            <source>Los puntos &amp;medios de los lados también son vértices</source>
            <translation>The mid&amp;points of the sides are vertices too</translation>
        </message>
        <message>
            <source>El centro t&amp;ambién es un vértice</source>
            <translation>The &amp;center is a vertex too</translation>
        </message>
        <message>
            <source>&amp;Tirar</source>
            <translation>&amp;Roll</translation>
        </message>
        <message>
            <source>%1 tiradas</source>
            <translation>%1 rolls</translation>
        </message>
        <message>
            <source>&amp;Hasta que pare</source>
            <translation>Until I s&amp;top</translation>
        </message>
        <message>
            <source>Empezar de &amp;nuevo</source>
            <translation>Start &amp;over</translation>
        </message>
        <message>
            <source>&amp;Semilla:</source>
            <translation>&amp;Seed:</translation>
        </message>
        <message>
            <source>&amp;Otra tirada</source>
            <translation>&amp;Another roll</translation>
        </message>
        <message>
            <source>&amp;Proyectar (F5)</source>
            <extracomment>Shows the game&apos;s board full screen, large, for the class.</extracomment>
            <translation>Pro&amp;ject (F5)</translation>
        </message>
        <message>
            <source>Niveles del triángulo:</source>
            <translation>Triangle levels:</translation>
        </message>
    </context>
    <context>
        <name>ConstructionPlayer</name>
        <message numerus="yes">
            <source>%Ln trazos por segundo</source>
            <translation>
                <numerusform>%Ln stroke per second</numerusform>
                <numerusform>%Ln strokes per second</numerusform>
            </translation>
        </message>
        <message>
            <source>&amp;Ver la construcción</source>
            <translation>&amp;Watch it being built</translation>
        </message>
        <message>
            <source>Un &amp;trazo más</source>
            <translation>One more s&amp;troke</translation>
        </message>
        <message>
            <source>T&amp;erminar la construcción</source>
            <translation>&amp;Finish building</translation>
        </message>
        <message>
            <source>Más &amp;deprisa</source>
            <translation>F&amp;aster</translation>
        </message>
        <message>
            <source>Más de&amp;spacio</source>
            <translation>Sl&amp;ower</translation>
        </message>
        <message>
            <source>Guardar &amp;animación…</source>
            <translation>Save a&amp;nimation…</translation>
        </message>
        <message>
            <source>Construcción en pausa en el trazo %L1 de %L2: Espacio sigue, la flecha derecha añade un trazo, Esc la termina.</source>
            <extracomment>Said by the screen reader; Space, the right arrow and Esc are the keys.</extracomment>
            <translation>Building paused at stroke %L1 of %L2: Space goes on, the right arrow adds a stroke, Esc finishes it.</translation>
        </message>
        <message>
            <source>La construcción sigue.</source>
            <translation>Building goes on.</translation>
        </message>
        <message>
            <source>Construcción de %1 trazo a trazo, %2: Espacio la detiene, Esc la termina.</source>
            <extracomment>%1 is the figure and level, %2 the speed ("120 trazos por segundo").</extracomment>
            <translation>Building %1 stroke by stroke, %2: Space pauses it, Esc finishes it.</translation>
        </message>
        <message>
            <source>Construcción terminada.</source>
            <translation>Building finished.</translation>
        </message>
        <message>
            <source>Guardar animación</source>
            <translation>Save animation</translation>
        </message>
        <message>
            <source>Animación GIF (*.gif)</source>
            <translation>GIF animation (*.gif)</translation>
        </message>
        <message>
            <source>No se pudo guardar la animación</source>
            <translation>Could not save the animation</translation>
        </message>
        <message>
            <source>Comparar con el &amp;nivel anterior</source>
            <translation>Compare with the pre&amp;vious level</translation>
        </message>
    </context>
    <context>
        <name>FigureActions</name>
        <message>
            <source>No se pudo imprimir «%1» en «%2»: %3.</source>
            <extracomment>%1 is the figure and level, %2 the file, %3 why it failed.</extracomment>
            <translation>Could not print “%1” to “%2”: %3.</translation>
        </message>
        <message>
            <source>&amp;Guardar imagen…</source>
            <translation>&amp;Save image…</translation>
        </message>
        <message>
            <source>&amp;Copiar</source>
            <translation>&amp;Copy</translation>
        </message>
        <message>
            <source>&amp;Imprimir…</source>
            <translation>&amp;Print…</translation>
        </message>
        <message>
            <source>No se pudo guardar la imagen</source>
            <translation>Could not save the image</translation>
        </message>
        <message>
            <source>No se pudo imprimir</source>
            <translation>Could not print</translation>
        </message>
    </context>
    <context>
        <name>FigureDialogs</name>
        <message>
            <source>Imagen PNG (*.png)</source>
            <translation>PNG image (*.png)</translation>
        </message>
        <message>
            <source>Dibujo vectorial SVG (*.svg)</source>
            <translation>SVG vector drawing (*.svg)</translation>
        </message>
        <message>
            <source>Documento PDF, una hoja A4 (*.pdf)</source>
            <translation>PDF document, one A4 page (*.pdf)</translation>
        </message>
        <message>
            <source>Guardar imagen</source>
            <translation>Save image</translation>
        </message>
        <message>
            <source>Imprimir la figura</source>
            <translation>Print the figure</translation>
        </message>
        <message>
            <source>Hoja de trabajo: %1</source>
            <translation>Worksheet: %1</translation>
        </message>
        <message>
            <source>Cuadrícula</source>
            <extracomment>The paper the pupils draw on: squared, dotted, isometric (triangles) or plain.</extracomment>
            <translation>Squares</translation>
        </message>
        <message>
            <source>Puntos</source>
            <translation>Dots</translation>
        </message>
        <message>
            <source>Isométrica</source>
            <translation>Isometric</translation>
        </message>
        <message>
            <source>Ninguna</source>
            <translation>None</translation>
        </message>
        <message>
            <source>Con una página de &amp;soluciones</source>
            <translation>With a page of &amp;solutions</translation>
        </message>
        <message>
            <source>&amp;Desde el nivel</source>
            <translation>&amp;From level</translation>
        </message>
        <message>
            <source>&amp;Hasta el nivel</source>
            <translation>&amp;To level</translation>
        </message>
        <message>
            <source>&amp;Papel para dibujar</source>
            <translation>&amp;Paper to draw on</translation>
        </message>
        <message>
            <source>Imagen PNG, tamaño normal (*.png)</source>
            <translation>PNG image, normal size (*.png)</translation>
        </message>
        <message>
            <source>Imagen PNG, tamaño doble (*.png)</source>
            <translation>PNG image, double size (*.png)</translation>
        </message>
        <message>
            <source>Imagen PNG, tamaño cuádruple (*.png)</source>
            <translation>PNG image, four times the size (*.png)</translation>
        </message>
        <message>
            <source>Animación GIF, tamaño normal (*.gif)</source>
            <translation>GIF animation, normal size (*.gif)</translation>
        </message>
        <message>
            <source>Animación GIF, tamaño doble (*.gif)</source>
            <translation>GIF animation, double size (*.gif)</translation>
        </message>
        <message>
            <source>Animación GIF, tamaño cuádruple (*.gif)</source>
            <translation>GIF animation, four times the size (*.gif)</translation>
        </message>
    </context>
    <context>
        <name>GeneratorAction</name>
        <message>
            <source>Ha&amp;z tu fractal…</source>
            <translation>Make &amp;your own fractal…</translation>
        </message>
    </context>
    <context>
        <name>GeneratorDialogs</name>
        <message>
            <source>Abrir un generador</source>
            <translation>Open a generator</translation>
        </message>
        <message>
            <source>Generador de trevanos (*.json)</source>
            <translation>trevanos generator (*.json)</translation>
        </message>
    </context>
    <context>
        <name>GeneratorWindow</name>
        <message>
            <source>Elige uno…</source>
            <translation>Choose one…</translation>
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
            <translation>Square</translation>
        </message>
        <message>
            <source>Cuadrada</source>
            <translation>Square</translation>
        </message>
        <message>
            <source>Triangular</source>
            <translation>Triangular</translation>
        </message>
        <message>
            <source>Libre</source>
            <translation>Free</translation>
        </message>
        <message>
            <source>&amp;Ejemplos:</source>
            <translation>&amp;Examples:</translation>
        </message>
        <message>
            <source>&amp;Iniciador:</source>
            <translation>&amp;Initiator:</translation>
        </message>
        <message>
            <source>&amp;Retícula:</source>
            <translation>&amp;Lattice:</translation>
        </message>
        <message>
            <source>Divisiones entre los extremos</source>
            <extracomment>How many lattice steps there are between the generator's two ends.</extracomment>
            <translation>Divisions between the ends</translation>
        </message>
        <message>
            <source>&amp;Abrir…</source>
            <translation>&amp;Open…</translation>
        </message>
        <message>
            <source>&amp;Guardar…</source>
            <translation>&amp;Save…</translation>
        </message>
        <message>
            <source>Deshacer</source>
            <translation>Undo</translation>
        </message>
        <message>
            <source>Rehacer</source>
            <translation>Redo</translation>
        </message>
        <message>
            <source>&amp;Contar cajas</source>
            <translation>&amp;Count boxes</translation>
        </message>
        <message>
            <source>Copiar &amp;tabla</source>
            <translation>Copy &amp;table</translation>
        </message>
        <message>
            <source>Nivel anterior (-)</source>
            <translation>Previous level (-)</translation>
        </message>
        <message>
            <source>Nivel siguiente (+)</source>
            <translation>Next level (+)</translation>
        </message>
        <message>
            <source>Pulsa para añadir un punto, arrástralo para moverlo y pulsa con el botón derecho para borrarlo. El círculo de cada segmento cambia su marca: %1azul, se sustituye%4; %2gris, se mantiene%4; %3naranja, se sustituye reflejado%4.</source>
            <extracomment>%1, %2 and %3 start the words in the colour of each mark, %4 ends them.</extracomment>
            <translation>Click to add a point, drag it to move it and right-click it to delete it. The circle on each segment changes its mark: %1blue, replaced%4; %2gray, kept%4; %3orange, replaced mirrored%4.</translation>
        </message>
        <message>
            <source>Generador</source>
            <translation>Generator</translation>
        </message>
        <message>
            <source>Figura</source>
            <translation>Figure</translation>
        </message>
        <message>
            <source>Haz tu fractal: %1</source>
            <translation>Make your own fractal: %1</translation>
        </message>
        <message>
            <source>Nivel %1 de %2</source>
            <translation>Level %1 of %2</translation>
        </message>
        <message>
            <source>Abrir un generador</source>
            <translation>Open a generator</translation>
        </message>
        <message>
            <source>Guardar el generador</source>
            <translation>Save the generator</translation>
        </message>
        <message>
            <source>Generador de trevanos (*.json)</source>
            <translation>trevanos generator (*.json)</translation>
        </message>
        <message>
            <source>Contando cajas en el nivel %1: D ≈ %2 (la semejanza da %3).</source>
            <translation>Counting boxes at level %1: D ≈ %2 (similarity gives %3).</translation>
        </message>
        <message>
            <source>Contando cajas en el nivel %1: D ≈ %2.</source>
            <translation>Counting boxes at level %1: D ≈ %2.</translation>
        </message>
        <message>
            <source>&amp;Medidas</source>
            <extracomment>Opens the window with the table of every level and the box-counting lab.</extracomment>
            <translation>&amp;Measures</translation>
        </message>
        <message>
            <source>Contando cajas…</source>
            <extracomment>Shown while the boxes are counted.</extracomment>
            <translation>Counting boxes…</translation>
        </message>
        <message>
            <source>El nivel %1 tiene demasiados trazos largos para contarlos en poco tiempo.</source>
            <extracomment>Follows the box count when it was made on a level below the deepest.</extracomment>
            <translation>Level %1 has too many long strokes to count them quickly.</translation>
        </message>
        <message>
            <source>&amp;Nombre:</source>
            <extracomment>The pupil&apos;s name for the fractal, used by the caption, the files and the worksheet.</extracomment>
            <translation>&amp;Name:</translation>
        </message>
    </context>
    <context>
        <name>LanguageMenu</name>
        <message>
            <source>Idi&amp;oma</source>
            <translation>&amp;Language</translation>
        </message>
        <message>
            <source>Idioma del &amp;sistema</source>
            <translation>&amp;System language</translation>
        </message>
    </context>
    <context>
        <name>Lector</name>
        <message>
            <source>Nivel anterior</source>
            <translation>Previous level</translation>
        </message>
        <message>
            <source>Nivel siguiente</source>
            <translation>Next level</translation>
        </message>
        <message>
            <source>Nivel</source>
            <translation>Level</translation>
        </message>
        <message>
            <source>Explicación</source>
            <translation>Explanation</translation>
        </message>
        <message>
            <source>Nivel %1 de %2.%3 El menú de la figura la guarda, la copia o la imprime.</source>
            <extracomment>%3 is empty, or the zoom with a space before ("Zoom 2×.").</extracomment>
            <translation>Level %1 of %2.%3 The figure’s menu saves, copies or prints it.</translation>
        </message>
        <message>
            <source>Figura</source>
            <translation>Figure</translation>
        </message>
        <message>
            <source>Todavía no hay figura: elige una opción o pulsa «Nivel siguiente».</source>
            <translation>No figure yet: choose an option or press “Next level”.</translation>
        </message>
        <message>
            <source>Vacía hasta que se elija una figura.</source>
            <translation>Empty until a figure is chosen.</translation>
        </message>
    </context>
    <context>
        <name>LevelsView</name>
        <message>
            <source>Colorear las copias</source>
            <extracomment>Shows the level with each copy of the level before in a colour of its own.</extracomment>
            <translation>Color the copies</translation>
        </message>
        <message>
            <source>Tira de niveles</source>
            <extracomment>Shows levels 1 to 4 of the figure side by side.</extracomment>
            <translation>Strip of levels</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>Nivel 1 a %1</source>
            <translation>Level 1 to %1</translation>
        </message>
    </context>
    <context>
        <name>MapsAction</name>
        <message>
            <source>Haz t&amp;us mapas…</source>
            <translation>Make yo&amp;ur own maps…</translation>
        </message>
    </context>
    <context>
        <name>MapsWindow</name>
        <message>
            <source>Elige uno…</source>
            <translation>Choose one…</translation>
        </message>
        <message>
            <source>&amp;Ejemplos:</source>
            <translation>&amp;Examples:</translation>
        </message>
        <message>
            <source>&amp;Abrir…</source>
            <translation>&amp;Open…</translation>
        </message>
        <message>
            <source>&amp;Guardar…</source>
            <translation>&amp;Save…</translation>
        </message>
        <message>
            <source>Deshacer</source>
            <translation>Undo</translation>
        </message>
        <message>
            <source>Rehacer</source>
            <translation>Redo</translation>
        </message>
        <message>
            <source>Añadir &amp;mapa</source>
            <translation>Add a &amp;map</translation>
        </message>
        <message>
            <source>&amp;Quitar mapa</source>
            <translation>&amp;Remove map</translation>
        </message>
        <message>
            <source>&amp;Probabilidad:</source>
            <extracomment>Of the map chosen on the editor: how likely the game is to choose it at each move.</extracomment>
            <translation>&amp;Probability:</translation>
        </message>
        <message>
            <source>Según el á&amp;rea</source>
            <extracomment>Every map&apos;s probability in proportion to its area again.</extracomment>
            <translation>By &amp;area</translation>
        </message>
        <message>
            <source>&amp;Semilla:</source>
            <translation>See&amp;d:</translation>
        </message>
        <message>
            <source>&amp;Otra tirada</source>
            <translation>Another ro&amp;ll</translation>
        </message>
        <message>
            <source>&lt;b&gt;Los puntos del juego del caos&lt;/b&gt;</source>
            <translation>&lt;b&gt;The points of the chaos game&lt;/b&gt;</translation>
        </message>
        <message>
            <source>&lt;b&gt;Los mapas nivel a nivel&lt;/b&gt;</source>
            <translation>&lt;b&gt;The maps level by level&lt;/b&gt;</translation>
        </message>
        <message>
            <source>Cada punto se mueve con un mapa elegido al azar. El nivel n pone el cuadrado en cada combinación de n mapas: cuanto más alto el nivel, más se acerca a la figura que llenan los puntos.</source>
            <extracomment>Under the points and the levels, side by side.</extracomment>
            <translation>Each point moves by a map chosen at random. Level n puts the square through every combination of n maps: the higher the level, the closer it comes to the figure the points fill.</translation>
        </message>
        <message>
            <source>Cada mapa lleva el cuadrado de puntos a su paralelogramo. Arrastra una esquina para moverla o el interior para mover el mapa entero; el botón derecho lo quita.</source>
            <translation>Each map takes the dotted square to its parallelogram. Drag a corner to move it, or the inside to move the whole map; the right button removes it.</translation>
        </message>
        <message>
            <source>Medidas y &amp;cajas</source>
            <translation>Measures and &amp;boxes</translation>
        </message>
        <message>
            <source>&amp;Medidas</source>
            <translation>&amp;Measures</translation>
        </message>
        <message>
            <source>&amp;Hoja de trabajo…</source>
            <translation>Wor&amp;ksheet…</translation>
        </message>
        <message>
            <source>Nivel anterior (-)</source>
            <translation>Previous level (-)</translation>
        </message>
        <message>
            <source>Nivel siguiente (+)</source>
            <translation>Next level (+)</translation>
        </message>
        <message>
            <source>Mapas</source>
            <translation>Maps</translation>
        </message>
        <message>
            <source>Los puntos del juego del caos</source>
            <translation>The points of the chaos game</translation>
        </message>
        <message>
            <source>Los mapas nivel a nivel</source>
            <translation>The maps level by level</translation>
        </message>
        <message>
            <source>Haz tus mapas: %1</source>
            <translation>Make your own maps: %1</translation>
        </message>
        <message>
            <source>Nivel %1 de %2</source>
            <translation>Level %1 of %2</translation>
        </message>
        <message>
            <source>%1 Mapa %2: el %3 % de los puntos, probabilidad %4 %</source>
            <extracomment>%1 is a coloured square, %2 the map&apos;s number, %3 and %4 percentages.</extracomment>
            <translation>%1 Map %2: %3% of the points, probability %4%</translation>
        </message>
        <message>
            <source>Todos los mapas llevan el cuadrado a un punto: no hay dimensión que calcular.</source>
            <translation>Every map takes the square to a single point: there is no dimension to work out.</translation>
        </message>
        <message>
            <source>Abrir un conjunto de mapas</source>
            <translation>Open a set of maps</translation>
        </message>
        <message>
            <source>Conjunto de mapas de trevanos (*.json)</source>
            <translation>trevanos set of maps (*.json)</translation>
        </message>
        <message>
            <source>Guardar el conjunto de mapas</source>
            <translation>Save the set of maps</translation>
        </message>
        <message>
            <source>Contando cajas en los puntos: D ≈ %1. Medidas cuenta las cajas de los niveles.</source>
            <extracomment>%1 is the slope of the box count on the chaos game&apos;s points.</extracomment>
            <translation>Counting boxes on the points: D ≈ %1. Measures counts the boxes of the levels.</translation>
        </message>
    </context>
    <context>
        <name>MeasureActions</name>
        <message>
            <source>&amp;Medidas</source>
            <translation>&amp;Measures</translation>
        </message>
        <message>
            <source>&amp;Hoja de trabajo…</source>
            <translation>Wor&amp;ksheet…</translation>
        </message>
    </context>
    <context>
        <name>MeasuresWindow</name>
        <message>
            <source>&amp;Copiar tabla</source>
            <translation>&amp;Copy table</translation>
        </message>
        <message>
            <source>Cada medida exacta, como fórmula en múltiplos de ℓ y como número, y la misma medida en lo que dibuja el programa: longitudes en centímetros y áreas en centímetros cuadrados, como se imprime la figura.</source>
            <translation>Each exact measure, as a formula in multiples of ℓ and as a number, and the same measure in what the program draws: lengths in centimeters and areas in square centimeters, as the figure is printed.</translation>
        </message>
        <message>
            <source>&amp;Tabla</source>
            <translation>&amp;Table</translation>
        </message>
        <message>
            <source>&amp;Dimensión</source>
            <extracomment>The tab of the box-counting lab: the figure's fractal dimension.</extracomment>
            <translation>&amp;Dimension</translation>
        </message>
        <message>
            <source>Medidas: %1</source>
            <translation>Measures: %1</translation>
        </message>
        <message>
            <source>&amp;Guardar tabla…</source>
            <translation>&amp;Save table…</translation>
        </message>
        <message>
            <source>Guardar tabla</source>
            <translation>Save table</translation>
        </message>
        <message>
            <source>Tabla para hoja de cálculo (*.csv)</source>
            <translation>Table for a spreadsheet (*.csv)</translation>
        </message>
        <message>
            <source>No se pudo guardar la tabla</source>
            <translation>Could not save the table</translation>
        </message>
        <message>
            <source>Medidas del d&amp;ibujo</source>
            <extracomment>Shows the columns of the measures taken on the drawing, beside the exact ones.</extracomment>
            <translation>D&amp;rawn measures</translation>
        </message>
        <message>
            <source>&amp;Proyectar (F5)</source>
            <extracomment>Shows the table full screen, large, for the class.</extracomment>
            <translation>Pro&amp;ject (F5)</translation>
        </message>
    </context>
    <context>
        <name>ProjectorActions</name>
        <message>
            <source>&amp;Proyectar</source>
            <translation>Pro&amp;ject</translation>
        </message>
        <message>
            <source>T&amp;razo</source>
            <translation>L&amp;ine width</translation>
        </message>
        <message>
            <source>&amp;Fondo</source>
            <translation>&amp;Background</translation>
        </message>
        <message>
            <source>&amp;Fino</source>
            <translation>&amp;Thin</translation>
        </message>
        <message>
            <source>&amp;Medio</source>
            <translation>&amp;Medium</translation>
        </message>
        <message>
            <source>&amp;Grueso</source>
            <translation>T&amp;hick</translation>
        </message>
        <message>
            <source>&amp;Gris</source>
            <translation>&amp;Gray</translation>
        </message>
        <message>
            <source>&amp;Blanco</source>
            <translation>&amp;White</translation>
        </message>
        <message>
            <source>&amp;Negro</source>
            <translation>&amp;Black</translation>
        </message>
        <message>
            <source>&amp;Crema</source>
            <extracomment>The projector&apos;s background that a class reads from the back: a soft white, the figure in deep blue.</extracomment>
            <translation>&amp;Cream</translation>
        </message>
    </context>
    <context>
        <name>ProjectorView</name>
        <message>
            <source>Proyección de la figura</source>
            <translation>The figure, projected</translation>
        </message>
    </context>
    <context>
        <name>Ventana</name>
        <message>
            <source>       Seleccione opción</source>
            <extracomment>The title over the level before any figure is chosen; the spaces in front centre it.</extracomment>
            <translation>       Choose a figure</translation>
        </message>
        <message>
            <source>Nivel</source>
            <translation>Level</translation>
        </message>
        <message>
            <source>Fractales explicados en español. Programa libre, con Qt.</source>
            <extracomment>The credit line under the collection's name: name the language the explanations are in. It has one line of 223 pixels at 6.75 points, the window cutting the rest: keep it as short as the Spanish.</extracomment>
            <translation>Fractals explained in English. Free software made with Qt.</translation>
        </message>
    </context>
    <context>
        <name>WindowMenuBar</name>
        <message>
            <source>Figura</source>
            <extracomment>A menu of the window's menu bar: saving, copying, printing the figure, its numbers, a pupil's own.</extracomment>
            <translation>Figure</translation>
        </message>
        <message>
            <source>Construcción</source>
            <extracomment>A menu of the window's menu bar: the figure drawn again stroke by stroke.</extracomment>
            <translation>Construction</translation>
        </message>
        <message>
            <source>Copias y niveles</source>
            <extracomment>A menu of the window's menu bar: the copies of the level before, the levels side by side.</extracomment>
            <translation>Copies and levels</translation>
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
            <translation>Save the worksheet</translation>
        </message>
        <message>
            <source>Documento PDF (*.pdf)</source>
            <translation>PDF document (*.pdf)</translation>
        </message>
        <message>
            <source>No se pudo guardar la hoja de trabajo</source>
            <translation>Could not save the worksheet</translation>
        </message>
    </context>
<context>
    <name>ShareActions</name>
    <message>
        <source>Compartir</source>
        <translation>Share</translation>
    </message>
    <message>
        <extracomment>Opens a window with the link that opens this figure on a pupil&apos;s screen, and its QR code.</extracomment>
        <source>Compartir en&amp;lace…</source>
        <translation>Sha&amp;re link…</translation>
    </message>
    <message>
        <source>La dirección de la página de Morvela en la escuela, de la que se hacen los enlaces (empieza por http:// o https://):</source>
        <translation>The address of the school&apos;s Morvela page, from which links are made (it starts with http:// or https://):</translation>
    </message>
    <message>
        <source>Abrir un enlace</source>
        <translation>Open a link</translation>
    </message>
</context>
<context>
    <name>ShareDialog</name>
    <message>
        <extracomment>What a screen reader says of the QR code in &quot;Compartir&quot;.</extracomment>
        <source>Código QR del enlace</source>
        <translation>The link&apos;s QR code</translation>
    </message>
    <message>
        <source>Eso no es un enlace: un enlace empieza por http:// o https://.</source>
        <translation>That is not a link: a link starts with http:// or https://.</translation>
    </message>
    <message>
        <source>Compartir</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>&amp;Dirección de la página de Morvela en la escuela:</source>
        <translation>School&apos;s Morvela page &amp;address:</translation>
    </message>
    <message>
        <source>&amp;Enlace a lo que se ve, para abrirlo en otra pantalla:</source>
        <translation>&amp;Link to what is shown, to open it on another screen:</translation>
    </message>
    <message>
        <source>&amp;Copiar</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Pega aquí el enlace de un alumno:</source>
        <translation>&amp;Paste a pupil&apos;s link here:</translation>
    </message>
    <message>
        <source>&amp;Abrir</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Close</translation>
    </message>
</context>
</TS>
