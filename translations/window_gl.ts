<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="gl_ES">
    <context>
        <name>BoxCountLab</name>
        <message>
            <source>&amp;Nivel</source>
            <translation>&amp;Nivel</translation>
        </message>
        <message>
            <source>&amp;Máscara</source>
            <extracomment>The size of the picture the figure is drawn on to count boxes.</extracomment>
            <translation>&amp;Máscara</translation>
        </message>
        <message>
            <source>Ajustar &amp;cajas de</source>
            <extracomment>Followed by a box size, "a" and another size: "Ajustar cajas de 2 px a 64 px".</extracomment>
            <translation>Axustar &amp;caixas de</translation>
        </message>
        <message>
            <source>&amp;a</source>
            <translation>&amp;a</translation>
        </message>
        <message>
            <source>Des&amp;plazar la cuadrícula</source>
            <translation>Des&amp;prazar a cuadrícula</translation>
        </message>
        <message>
            <source>tamaños usados en el ajuste</source>
            <translation>tamaños usados no axuste</translation>
        </message>
        <message>
            <source>otros tamaños</source>
            <translation>outros tamaños</translation>
        </message>
        <message>
            <source>recta ajustada</source>
            <translation>recta axustada</translation>
        </message>
        <message>
            <source>log(1/lado de la caja), en base 10</source>
            <extracomment>Logarithms in base 10, as at school.</extracomment>
            <translation>log(1/lado da caixa), en base 10</translation>
        </message>
        <message>
            <source>log(cajas con figura), en base 10</source>
            <translation>log(caixas con figura), en base 10</translation>
        </message>
        <message>
            <source>Cada cuenta pone la cuadrícula en la esquina de la figura; «Desplazar la cuadrícula» la mueve y cuenta otra vez.</source>
            <translation>Cada reconto pon a cuadrícula na esquina da figura; «Desprazar a cuadrícula» móvea e conta outra vez.</translation>
        </message>
        <message>
            <source>%1, nivel %2: cajas de lado 1 a %3 píxeles</source>
            <translation>%1, nivel %2: caixas de lado 1 a %3 píxeles</translation>
        </message>
        <message>
            <source>Con cajas de menos de 4 píxeles no se puede desplazar la cuadrícula.</source>
            <translation>Con caixas de menos de 4 píxeles non se pode desprazar a cuadrícula.</translation>
        </message>
        <message>
            <source>Con %1 cuadrículas desplazadas (un cuarto, media o tres cuartos de caja), cajas de %2 a %3 píxeles: pendientes de %4 a %5, una dispersión de %6.</source>
            <translation>Con %1 cuadrículas desprazadas (un cuarto, media ou tres cuartos de caixa), caixas de %2 a %3 píxeles: pendentes de %4 a %5, unha dispersión de %6.</translation>
        </message>
        <message>
            <source>Contando cajas…</source>
            <extracomment>Shown while the boxes are counted.</extracomment>
            <translation>Contando caixas…</translation>
        </message>
        <message>
            <source>Cajas de lado la mitad</source>
            <translation>Caixas de lado a metade</translation>
        </message>
        <message>
            <source>Cajas de lado el doble</source>
            <translation>Caixas de lado o dobre</translation>
        </message>
        <message>
            <source>Lado de la caja</source>
            <translation>Lado da caixa</translation>
        </message>
        <message>
            <source>Cajas con figura</source>
            <translation>Caixas con figura</translation>
        </message>
        <message>
            <source>Veces más</source>
            <extracomment>How many times as many boxes as in the row above.</extracomment>
            <translation>Veces máis</translation>
        </message>
        <message>
            <source>+ y −: cajas de lado la mitad o el doble · G: la gráfica · Esc: volver</source>
            <extracomment>The keys of the lab on the projector.</extracomment>
            <translation>+ e −: caixas de lado a metade ou o dobre · G: a gráfica · Esc: volver</translation>
        </message>
        <message>
            <source>La figura con la cuadrícula y las cajas que cuenta</source>
            <translation>A figura coa cuadrícula e as caixas que conta</translation>
        </message>
        <message>
            <source>Cajas de %1 píxeles de lado: %2 de %3 tocan la figura.</source>
            <extracomment>%1 is the box's side in pixels, %2 the boxes that touch the figure, %3 all the boxes of the grid.</extracomment>
            <translation>Caixas de %1 píxeles de lado: %2 de %3 tocan a figura.</translation>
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
            <translation>&amp;Xogo do caos…</translation>
        </message>
    </context>
    <context>
        <name>ChaosWindow</name>
        <message>
            <source>Juego del caos</source>
            <translation>Xogo do caos</translation>
        </message>
        <message>
            <source>&amp;Ejemplo:</source>
            <translation>&amp;Exemplo:</translation>
        </message>
        <message>
            <source>Triángulo de Sierpinski</source>
            <translation>Triángulo de Sierpinski</translation>
        </message>
        <message>
            <source>Alfombra de Sierpinski</source>
            <translation>Alfombra de Sierpinski</translation>
        </message>
        <message>
            <source>Pentágono</source>
            <translation>Pentágono</translation>
        </message>
        <message>
            <source>Cuadrado sin repetir vértice</source>
            <translation>Cadrado sen repetir vértice</translation>
        </message>
        <message>
            <source>Los mapas del helecho</source>
            <extracomment>The Barnsley fern&apos;s four maps played as the game: a map rolled by its probability each time.</extracomment>
            <translation>Os mapas do fento</translation>
        </message>
        <message>
            <source>&amp;Vértices:</source>
            <translation>&amp;Vértices:</translation>
        </message>
        <message>
            <source>&amp;Cada tirada, el punto avanza:</source>
            <translation>&amp;Cada tirada, o punto avanza:</translation>
        </message>
        <message>
            <source>la mitad del camino (1/2)</source>
            <translation>a metade do camiño (1/2)</translation>
        </message>
        <message>
            <source>un tercio del camino (1/3)</source>
            <translation>un terzo do camiño (1/3)</translation>
        </message>
        <message>
            <source>dos tercios del camino (2/3)</source>
            <translation>dous terzos do camiño (2/3)</translation>
        </message>
        <message>
            <source>lo justo para que las copias se toquen</source>
            <translation>o xusto para que as copias se toquen</translation>
        </message>
        <message>
            <source>otra parte del camino, escrita</source>
            <translation>outra parte do camiño, escrita</translation>
        </message>
        <message>
            <source>&amp;Regla:</source>
            <translation>&amp;Regra:</translation>
        </message>
        <message>
            <source>cualquier vértice</source>
            <translation>calquera vértice</translation>
        </message>
        <message>
            <source>nunca el mismo vértice dos veces seguidas</source>
            <translation>nunca o mesmo vértice dúas veces seguidas</translation>
        </message>
        <message>
            <source>nunca el vértice opuesto al anterior</source>
            <translation>nunca o vértice oposto ao anterior</translation>
        </message>
        <message>
            <source>Los puntos &amp;medios de los lados también son vértices</source>
            <translation>Os puntos &amp;medios dos lados tamén son vértices</translation>
        </message>
        <message>
            <source>El centro t&amp;ambién es un vértice</source>
            <translation>O centro t&amp;amén é un vértice</translation>
        </message>
        <message>
            <source>&amp;Tirar</source>
            <translation>&amp;Tirar</translation>
        </message>
        <message>
            <source>%1 tiradas</source>
            <translation>%1 tiradas</translation>
        </message>
        <message>
            <source>&amp;Hasta que pare</source>
            <translation>Ata que &amp;pare</translation>
        </message>
        <message>
            <source>Empezar de &amp;nuevo</source>
            <translation>Comezar de &amp;novo</translation>
        </message>
        <message>
            <source>&amp;Semilla:</source>
            <translation>&amp;Semente:</translation>
        </message>
        <message>
            <source>&amp;Otra tirada</source>
            <translation>&amp;Outra tirada</translation>
        </message>
        <message>
            <source>&amp;Proyectar (F5)</source>
            <extracomment>Shows the game&apos;s board full screen, large, for the class.</extracomment>
            <translation>Pro&amp;xectar (F5)</translation>
        </message>
        <message>
            <source>Niveles del triángulo:</source>
            <translation>Niveis do triángulo:</translation>
        </message>
    </context>
    <context>
        <name>ConstructionPlayer</name>
        <message numerus="yes">
            <source>%Ln trazos por segundo</source>
            <translation>
                <numerusform>%Ln trazo por segundo</numerusform>
                <numerusform>%Ln trazos por segundo</numerusform>
            </translation>
        </message>
        <message>
            <source>&amp;Ver la construcción</source>
            <translation>&amp;Ver a construción</translation>
        </message>
        <message>
            <source>Un &amp;trazo más</source>
            <translation>Un &amp;trazo máis</translation>
        </message>
        <message>
            <source>T&amp;erminar la construcción</source>
            <translation>&amp;Rematar a construción</translation>
        </message>
        <message>
            <source>Más &amp;deprisa</source>
            <translation>Máis &amp;axiña</translation>
        </message>
        <message>
            <source>Más de&amp;spacio</source>
            <translation>Máis amo&amp;do</translation>
        </message>
        <message>
            <source>Guardar &amp;animación…</source>
            <translation>Gardar a a&amp;nimación…</translation>
        </message>
        <message>
            <source>Construcción en pausa en el trazo %L1 de %L2: Espacio sigue, la flecha derecha añade un trazo, Esc la termina.</source>
            <extracomment>Said by the screen reader; Space, the right arrow and Esc are the keys.</extracomment>
            <translation>Construción en pausa no trazo %L1 de %L2: Espazo continúa, a frecha dereita engade un trazo, Esc remátaa.</translation>
        </message>
        <message>
            <source>La construcción sigue.</source>
            <translation>A construción continúa.</translation>
        </message>
        <message>
            <source>Construcción de %1 trazo a trazo, %2: Espacio la detiene, Esc la termina.</source>
            <extracomment>%1 is the figure and level, %2 the speed ("120 trazos por segundo").</extracomment>
            <translation>Construción de %1 trazo a trazo, %2: Espazo detena, Esc remátaa.</translation>
        </message>
        <message>
            <source>Construcción terminada.</source>
            <translation>Construción rematada.</translation>
        </message>
        <message>
            <source>Guardar animación</source>
            <translation>Gardar a animación</translation>
        </message>
        <message>
            <source>Animación GIF (*.gif)</source>
            <translation>Animación GIF (*.gif)</translation>
        </message>
        <message>
            <source>No se pudo guardar la animación</source>
            <translation>Non se puido gardar a animación</translation>
        </message>
        <message>
            <source>Comparar con el &amp;nivel anterior</source>
            <translation>Comparar co nivel anteri&amp;or</translation>
        </message>
    </context>
    <context>
        <name>FigureActions</name>
        <message>
            <source>No se pudo imprimir «%1» en «%2»: %3.</source>
            <extracomment>%1 is the figure and level, %2 the file, %3 why it failed.</extracomment>
            <translation>Non se puido imprimir «%1» en «%2»: %3.</translation>
        </message>
        <message>
            <source>&amp;Guardar imagen…</source>
            <translation>&amp;Gardar a imaxe…</translation>
        </message>
        <message>
            <source>&amp;Copiar</source>
            <translation>&amp;Copiar</translation>
        </message>
        <message>
            <source>&amp;Imprimir…</source>
            <translation>&amp;Imprimir…</translation>
        </message>
        <message>
            <source>No se pudo guardar la imagen</source>
            <translation>Non se puido gardar a imaxe</translation>
        </message>
        <message>
            <source>No se pudo imprimir</source>
            <translation>Non se puido imprimir</translation>
        </message>
    </context>
    <context>
        <name>FigureDialogs</name>
        <message>
            <source>Imagen PNG (*.png)</source>
            <translation>Imaxe PNG (*.png)</translation>
        </message>
        <message>
            <source>Dibujo vectorial SVG (*.svg)</source>
            <translation>Debuxo vectorial SVG (*.svg)</translation>
        </message>
        <message>
            <source>Documento PDF, una hoja A4 (*.pdf)</source>
            <translation>Documento PDF, unha folla A4 (*.pdf)</translation>
        </message>
        <message>
            <source>Guardar imagen</source>
            <translation>Gardar a imaxe</translation>
        </message>
        <message>
            <source>Imprimir la figura</source>
            <translation>Imprimir a figura</translation>
        </message>
        <message>
            <source>Hoja de trabajo: %1</source>
            <translation>Folla de traballo: %1</translation>
        </message>
        <message>
            <source>Cuadrícula</source>
            <extracomment>The paper the pupils draw on: squared, dotted, isometric (triangles) or plain.</extracomment>
            <translation>Cuadrícula</translation>
        </message>
        <message>
            <source>Puntos</source>
            <translation>Puntos</translation>
        </message>
        <message>
            <source>Isométrica</source>
            <translation>Isométrica</translation>
        </message>
        <message>
            <source>Ninguna</source>
            <translation>Ningunha</translation>
        </message>
        <message>
            <source>Con una página de &amp;soluciones</source>
            <translation>Cunha páxina de &amp;solucións</translation>
        </message>
        <message>
            <source>&amp;Desde el nivel</source>
            <translation>&amp;Desde o nivel</translation>
        </message>
        <message>
            <source>&amp;Hasta el nivel</source>
            <translation>&amp;Ata o nivel</translation>
        </message>
        <message>
            <source>&amp;Papel para dibujar</source>
            <translation>&amp;Papel para debuxar</translation>
        </message>
        <message>
            <source>Imagen PNG, tamaño normal (*.png)</source>
            <translation>Imaxe PNG, tamaño normal (*.png)</translation>
        </message>
        <message>
            <source>Imagen PNG, tamaño doble (*.png)</source>
            <translation>Imaxe PNG, tamaño dobre (*.png)</translation>
        </message>
        <message>
            <source>Imagen PNG, tamaño cuádruple (*.png)</source>
            <translation>Imaxe PNG, tamaño cuádruplo (*.png)</translation>
        </message>
        <message>
            <source>Animación GIF, tamaño normal (*.gif)</source>
            <translation>Animación GIF, tamaño normal (*.gif)</translation>
        </message>
        <message>
            <source>Animación GIF, tamaño doble (*.gif)</source>
            <translation>Animación GIF, tamaño dobre (*.gif)</translation>
        </message>
        <message>
            <source>Animación GIF, tamaño cuádruple (*.gif)</source>
            <translation>Animación GIF, tamaño cuádruplo (*.gif)</translation>
        </message>
    </context>
    <context>
        <name>GeneratorAction</name>
        <message>
            <source>Ha&amp;z tu fractal…</source>
            <translation>Fai o t&amp;eu fractal…</translation>
        </message>
    </context>
    <context>
        <name>GeneratorDialogs</name>
        <message>
            <source>Abrir un generador</source>
            <translation>Abrir un xerador</translation>
        </message>
        <message>
            <source>Generador de trevanos (*.json)</source>
            <translation>Xerador do trevanos (*.json)</translation>
        </message>
    </context>
    <context>
        <name>GeneratorWindow</name>
        <message>
            <source>Elige uno…</source>
            <translation>Escolle un…</translation>
        </message>
        <message>
            <source>Segmento</source>
            <translation>Segmento</translation>
        </message>
        <message>
            <source>Triángulo</source>
            <translation>Triángulo</translation>
        </message>
        <message>
            <source>Cuadrado</source>
            <translation>Cadrado</translation>
        </message>
        <message>
            <source>Cuadrada</source>
            <translation>Cadrada</translation>
        </message>
        <message>
            <source>Triangular</source>
            <translation>Triangular</translation>
        </message>
        <message>
            <source>Libre</source>
            <translation>Libre</translation>
        </message>
        <message>
            <source>&amp;Ejemplos:</source>
            <translation>&amp;Exemplos:</translation>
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
            <translation>Divisións entre os extremos</translation>
        </message>
        <message>
            <source>&amp;Abrir…</source>
            <translation>&amp;Abrir…</translation>
        </message>
        <message>
            <source>&amp;Guardar…</source>
            <translation>&amp;Gardar…</translation>
        </message>
        <message>
            <source>Deshacer</source>
            <translation>Desfacer</translation>
        </message>
        <message>
            <source>Rehacer</source>
            <translation>Refacer</translation>
        </message>
        <message>
            <source>&amp;Contar cajas</source>
            <translation>&amp;Contar caixas</translation>
        </message>
        <message>
            <source>Copiar &amp;tabla</source>
            <translation>Copiar a &amp;táboa</translation>
        </message>
        <message>
            <source>Nivel anterior (-)</source>
            <translation>Nivel anterior (-)</translation>
        </message>
        <message>
            <source>Nivel siguiente (+)</source>
            <translation>Nivel seguinte (+)</translation>
        </message>
        <message>
            <source>Pulsa para añadir un punto, arrástralo para moverlo y pulsa con el botón derecho para borrarlo. El círculo de cada segmento cambia su marca: %1azul, se sustituye%4; %2gris, se mantiene%4; %3naranja, se sustituye reflejado%4.</source>
            <extracomment>%1, %2 and %3 start the words in the colour of each mark, %4 ends them.</extracomment>
            <translation>Preme para engadir un punto, arrástrao para movelo e preme nel co botón dereito para borralo. O círculo de cada segmento cambia a súa marca: %1azul, substitúese%4; %2gris, mantense%4; %3laranxa, substitúese reflectido%4.</translation>
        </message>
        <message>
            <source>Generador</source>
            <translation>Xerador</translation>
        </message>
        <message>
            <source>Figura</source>
            <translation>Figura</translation>
        </message>
        <message>
            <source>Haz tu fractal: %1</source>
            <translation>Fai o teu fractal: %1</translation>
        </message>
        <message>
            <source>Nivel %1 de %2</source>
            <translation>Nivel %1 de %2</translation>
        </message>
        <message>
            <source>Abrir un generador</source>
            <translation>Abrir un xerador</translation>
        </message>
        <message>
            <source>Guardar el generador</source>
            <translation>Gardar o xerador</translation>
        </message>
        <message>
            <source>Generador de trevanos (*.json)</source>
            <translation>Xerador do trevanos (*.json)</translation>
        </message>
        <message>
            <source>Contando cajas en el nivel %1: D ≈ %2 (la semejanza da %3).</source>
            <translation>Contando caixas no nivel %1: D ≈ %2 (a semellanza dá %3).</translation>
        </message>
        <message>
            <source>Contando cajas en el nivel %1: D ≈ %2.</source>
            <translation>Contando caixas no nivel %1: D ≈ %2.</translation>
        </message>
        <message>
            <source>&amp;Medidas</source>
            <extracomment>Opens the window with the table of every level and the box-counting lab.</extracomment>
            <translation>&amp;Medidas</translation>
        </message>
        <message>
            <source>Contando cajas…</source>
            <extracomment>Shown while the boxes are counted.</extracomment>
            <translation>Contando caixas…</translation>
        </message>
        <message>
            <source>El nivel %1 tiene demasiados trazos largos para contarlos en poco tiempo.</source>
            <extracomment>Follows the box count when it was made on a level below the deepest.</extracomment>
            <translation>O nivel %1 ten demasiados trazos longos para contalos en pouco tempo.</translation>
        </message>
        <message>
            <source>&amp;Nombre:</source>
            <extracomment>The pupil&apos;s name for the fractal, used by the caption, the files and the worksheet.</extracomment>
            <translation>&amp;Nome:</translation>
        </message>
    </context>
    <context>
        <name>LanguageMenu</name>
        <message>
            <source>Idi&amp;oma</source>
            <translation>&amp;Lingua</translation>
        </message>
        <message>
            <source>Idioma del &amp;sistema</source>
            <translation>Lingua do &amp;sistema</translation>
        </message>
    </context>
    <context>
        <name>Lector</name>
        <message>
            <source>Nivel anterior</source>
            <translation>Nivel anterior</translation>
        </message>
        <message>
            <source>Nivel siguiente</source>
            <translation>Nivel seguinte</translation>
        </message>
        <message>
            <source>Nivel</source>
            <translation>Nivel</translation>
        </message>
        <message>
            <source>Explicación</source>
            <translation>Explicación</translation>
        </message>
        <message>
            <source>Nivel %1 de %2.%3 El menú de la figura la guarda, la copia o la imprime.</source>
            <extracomment>%3 is empty, or the zoom with a space before ("Zoom 2×.").</extracomment>
            <translation>Nivel %1 de %2.%3 O menú da figura gárdaa, cópiaa ou imprímea.</translation>
        </message>
        <message>
            <source>Figura</source>
            <translation>Figura</translation>
        </message>
        <message>
            <source>Todavía no hay figura: elige una opción o pulsa «Nivel siguiente».</source>
            <translation>Aínda non hai figura: escolle unha opción ou preme «Nivel seguinte».</translation>
        </message>
        <message>
            <source>Vacía hasta que se elija una figura.</source>
            <translation>Baleira ata que se escolla unha figura.</translation>
        </message>
    </context>
    <context>
        <name>LevelsView</name>
        <message>
            <source>Colorear las copias</source>
            <extracomment>Shows the level with each copy of the level before in a colour of its own.</extracomment>
            <translation>Colorear as copias</translation>
        </message>
        <message>
            <source>Tira de niveles</source>
            <extracomment>Shows levels 1 to 4 of the figure side by side.</extracomment>
            <translation>Tira de niveis</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>Nivel 1 a %1</source>
            <translation>Nivel 1 a %1</translation>
        </message>
    </context>
    <context>
        <name>MapsAction</name>
        <message>
            <source>Haz t&amp;us mapas…</source>
            <translation>Fai os te&amp;us mapas…</translation>
        </message>
    </context>
    <context>
        <name>MapsWindow</name>
        <message>
            <source>Elige uno…</source>
            <translation>Escolle un…</translation>
        </message>
        <message>
            <source>&amp;Ejemplos:</source>
            <translation>&amp;Exemplos:</translation>
        </message>
        <message>
            <source>&amp;Abrir…</source>
            <translation>&amp;Abrir…</translation>
        </message>
        <message>
            <source>&amp;Guardar…</source>
            <translation>&amp;Gardar…</translation>
        </message>
        <message>
            <source>Deshacer</source>
            <translation>Desfacer</translation>
        </message>
        <message>
            <source>Rehacer</source>
            <translation>Refacer</translation>
        </message>
        <message>
            <source>Añadir &amp;mapa</source>
            <translation>Engadir &amp;mapa</translation>
        </message>
        <message>
            <source>&amp;Quitar mapa</source>
            <translation>&amp;Quitar mapa</translation>
        </message>
        <message>
            <source>&amp;Probabilidad:</source>
            <extracomment>Of the map chosen on the editor: how likely the game is to choose it at each move.</extracomment>
            <translation>&amp;Probabilidade:</translation>
        </message>
        <message>
            <source>Según el á&amp;rea</source>
            <extracomment>Every map&apos;s probability in proportion to its area again.</extracomment>
            <translation>Segundo a á&amp;rea</translation>
        </message>
        <message>
            <source>&amp;Semilla:</source>
            <translation>&amp;Semente:</translation>
        </message>
        <message>
            <source>&amp;Otra tirada</source>
            <translation>&amp;Outra tirada</translation>
        </message>
        <message>
            <source>&lt;b&gt;Los puntos del juego del caos&lt;/b&gt;</source>
            <translation>&lt;b&gt;Os puntos do xogo do caos&lt;/b&gt;</translation>
        </message>
        <message>
            <source>&lt;b&gt;Los mapas nivel a nivel&lt;/b&gt;</source>
            <translation>&lt;b&gt;Os mapas nivel a nivel&lt;/b&gt;</translation>
        </message>
        <message>
            <source>Cada punto se mueve con un mapa elegido al azar. El nivel n pone el cuadrado en cada combinación de n mapas: cuanto más alto el nivel, más se acerca a la figura que llenan los puntos.</source>
            <extracomment>Under the points and the levels, side by side.</extracomment>
            <translation>Cada punto móvese cun mapa escollido ao chou. O nivel n pon o cadrado en cada combinación de n mapas: canto máis alto é o nivel, máis se achega á figura que enchen os puntos.</translation>
        </message>
        <message>
            <source>Cada mapa lleva el cuadrado de puntos a su paralelogramo. Arrastra una esquina para moverla o el interior para mover el mapa entero; el botón derecho lo quita.</source>
            <translation>Cada mapa leva o cadrado de puntos ao seu paralelogramo. Arrastra unha esquina para movela ou o interior para mover o mapa enteiro; o botón dereito quítao.</translation>
        </message>
        <message>
            <source>Medidas y &amp;cajas</source>
            <translation>Medidas e &amp;caixas</translation>
        </message>
        <message>
            <source>&amp;Medidas</source>
            <translation>&amp;Medidas</translation>
        </message>
        <message>
            <source>&amp;Hoja de trabajo…</source>
            <translation>Folla de tra&amp;ballo…</translation>
        </message>
        <message>
            <source>Nivel anterior (-)</source>
            <translation>Nivel anterior (-)</translation>
        </message>
        <message>
            <source>Nivel siguiente (+)</source>
            <translation>Nivel seguinte (+)</translation>
        </message>
        <message>
            <source>Mapas</source>
            <translation>Mapas</translation>
        </message>
        <message>
            <source>Los puntos del juego del caos</source>
            <translation>Os puntos do xogo do caos</translation>
        </message>
        <message>
            <source>Los mapas nivel a nivel</source>
            <translation>Os mapas nivel a nivel</translation>
        </message>
        <message>
            <source>Haz tus mapas: %1</source>
            <translation>Fai os teus mapas: %1</translation>
        </message>
        <message>
            <source>Nivel %1 de %2</source>
            <translation>Nivel %1 de %2</translation>
        </message>
        <message>
            <source>%1 Mapa %2: el %3 % de los puntos, probabilidad %4 %</source>
            <extracomment>%1 is a coloured square, %2 the map&apos;s number, %3 and %4 percentages.</extracomment>
            <translation>%1 Mapa %2: o %3 % dos puntos, probabilidade %4 %</translation>
        </message>
        <message>
            <source>Todos los mapas llevan el cuadrado a un punto: no hay dimensión que calcular.</source>
            <translation>Todos os mapas levan o cadrado a un punto: non hai dimensión que calcular.</translation>
        </message>
        <message>
            <source>Abrir un conjunto de mapas</source>
            <translation>Abrir un conxunto de mapas</translation>
        </message>
        <message>
            <source>Conjunto de mapas de trevanos (*.json)</source>
            <translation>Conxunto de mapas do trevanos (*.json)</translation>
        </message>
        <message>
            <source>Guardar el conjunto de mapas</source>
            <translation>Gardar o conxunto de mapas</translation>
        </message>
        <message>
            <source>Contando cajas en los puntos: D ≈ %1. Medidas cuenta las cajas de los niveles.</source>
            <extracomment>%1 is the slope of the box count on the chaos game&apos;s points.</extracomment>
            <translation>Contando caixas nos puntos: D ≈ %1. Medidas conta as caixas dos niveis.</translation>
        </message>
    </context>
    <context>
        <name>MeasureActions</name>
        <message>
            <source>&amp;Medidas</source>
            <translation>&amp;Medidas</translation>
        </message>
        <message>
            <source>&amp;Hoja de trabajo…</source>
            <translation>Folla de tra&amp;ballo…</translation>
        </message>
    </context>
    <context>
        <name>MeasuresWindow</name>
        <message>
            <source>&amp;Copiar tabla</source>
            <translation>&amp;Copiar a táboa</translation>
        </message>
        <message>
            <source>Cada medida exacta, como fórmula en múltiplos de ℓ y como número, y la misma medida en lo que dibuja el programa: longitudes en centímetros y áreas en centímetros cuadrados, como se imprime la figura.</source>
            <translation>Cada medida exacta, como fórmula en múltiplos de ℓ e como número, e a mesma medida no que debuxa o programa: lonxitudes en centímetros e áreas en centímetros cadrados, tal como se imprime a figura.</translation>
        </message>
        <message>
            <source>&amp;Tabla</source>
            <translation>&amp;Táboa</translation>
        </message>
        <message>
            <source>&amp;Dimensión</source>
            <extracomment>The tab of the box-counting lab: the figure's fractal dimension.</extracomment>
            <translation>&amp;Dimensión</translation>
        </message>
        <message>
            <source>Medidas: %1</source>
            <translation>Medidas: %1</translation>
        </message>
        <message>
            <source>&amp;Guardar tabla…</source>
            <translation>&amp;Gardar a táboa…</translation>
        </message>
        <message>
            <source>Guardar tabla</source>
            <translation>Gardar a táboa</translation>
        </message>
        <message>
            <source>Tabla para hoja de cálculo (*.csv)</source>
            <translation>Táboa para folla de cálculo (*.csv)</translation>
        </message>
        <message>
            <source>No se pudo guardar la tabla</source>
            <translation>Non se puido gardar a táboa</translation>
        </message>
        <message>
            <source>Medidas del d&amp;ibujo</source>
            <extracomment>Shows the columns of the measures taken on the drawing, beside the exact ones.</extracomment>
            <translation>Medidas do de&amp;buxo</translation>
        </message>
        <message>
            <source>&amp;Proyectar (F5)</source>
            <extracomment>Shows the table full screen, large, for the class.</extracomment>
            <translation>&amp;Proxectar (F5)</translation>
        </message>
    </context>
    <context>
        <name>ProjectorActions</name>
        <message>
            <source>&amp;Proyectar</source>
            <translation>&amp;Proxectar</translation>
        </message>
        <message>
            <source>T&amp;razo</source>
            <translation>Tra&amp;zo</translation>
        </message>
        <message>
            <source>&amp;Fondo</source>
            <translation>&amp;Fondo</translation>
        </message>
        <message>
            <source>&amp;Fino</source>
            <translation>&amp;Fino</translation>
        </message>
        <message>
            <source>&amp;Medio</source>
            <translation>&amp;Medio</translation>
        </message>
        <message>
            <source>&amp;Grueso</source>
            <translation>&amp;Groso</translation>
        </message>
        <message>
            <source>&amp;Gris</source>
            <translation>&amp;Gris</translation>
        </message>
        <message>
            <source>&amp;Blanco</source>
            <translation>&amp;Branco</translation>
        </message>
        <message>
            <source>&amp;Negro</source>
            <translation>&amp;Negro</translation>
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
            <translation>Proxección da figura</translation>
        </message>
    </context>
    <context>
        <name>Ventana</name>
        <message>
            <source>       Seleccione opción</source>
            <extracomment>The title over the level before any figure is chosen; the spaces in front centre it.</extracomment>
            <translation>       Escolle unha opción</translation>
        </message>
        <message>
            <source>Nivel</source>
            <translation>Nivel</translation>
        </message>
        <message>
            <source>Fractales explicados en español. Programa libre, con Qt.</source>
            <extracomment>The credit line under the collection's name: name the language the explanations are in. It has one line of 223 pixels at 6.75 points, the window cutting the rest: keep it as short as the Spanish.</extracomment>
            <translation>Fractais explicados en galego. Programa libre, feito con Qt.</translation>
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
            <translation>Construción</translation>
        </message>
        <message>
            <source>Copias y niveles</source>
            <extracomment>A menu of the window's menu bar: the copies of the level before, the levels side by side.</extracomment>
            <translation>Copias e niveis</translation>
        </message>
        <message>
            <source>Proyector</source>
            <extracomment>A menu of the window's menu bar: the figure alone on the whole screen, for the class.</extracomment>
            <translation>Proxector</translation>
        </message>
    </context>
    <context>
        <name>WorksheetDialog</name>
        <message>
            <source>Guardar la hoja de trabajo</source>
            <translation>Gardar a folla de traballo</translation>
        </message>
        <message>
            <source>Documento PDF (*.pdf)</source>
            <translation>Documento PDF (*.pdf)</translation>
        </message>
        <message>
            <source>No se pudo guardar la hoja de trabajo</source>
            <translation>Non se puido gardar a folla de traballo</translation>
        </message>
    </context>
<context>
    <name>ShareActions</name>
    <message>
        <source>Compartir</source>
        <translation>Compartir</translation>
    </message>
    <message>
        <extracomment>Opens a window with the link that opens this figure on a pupil&apos;s screen, and its QR code.</extracomment>
        <source>Compartir en&amp;lace…</source>
        <translation>Compartir a ligazón (código &amp;QR)…</translation>
    </message>
    <message>
        <source>La dirección de la página de Morvela en la escuela, de la que se hacen los enlaces (empieza por http:// o https://):</source>
        <translation>O enderezo da páxina de Morvela na escola, do que se fan as ligazóns (comeza por http:// ou https://):</translation>
    </message>
    <message>
        <source>Abrir un enlace</source>
        <translation>Abrir unha ligazón</translation>
    </message>
</context>
<context>
    <name>ShareDialog</name>
    <message>
        <extracomment>What a screen reader says of the QR code in &quot;Compartir&quot;.</extracomment>
        <source>Código QR del enlace</source>
        <translation>Código QR da ligazón</translation>
    </message>
    <message>
        <source>Eso no es un enlace: un enlace empieza por http:// o https://.</source>
        <translation>Iso non é unha ligazón: unha ligazón comeza por http:// ou https://.</translation>
    </message>
    <message>
        <source>Compartir</source>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>&amp;Dirección de la página de Morvela en la escuela:</source>
        <translation>&amp;Enderezo da páxina de Morvela na escola:</translation>
    </message>
    <message>
        <source>&amp;Enlace a lo que se ve, para abrirlo en otra pantalla:</source>
        <translation>&amp;Ligazón ao que se ve, para abrilo noutra pantalla:</translation>
    </message>
    <message>
        <source>&amp;Copiar</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Pega aquí el enlace de un alumno:</source>
        <translation>&amp;Pega aquí a ligazón dun alumno:</translation>
    </message>
    <message>
        <source>&amp;Abrir</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Pechar</translation>
    </message>
</context>
</TS>
