<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>BoxCountLab</name>
    <message>
        <source>A este nivel la pieza más pequeña mide unos %1 píxeles en la máscara: con cajas más pequeñas que ella la cuenta ve trozos lisos (segmentos, de dimensión 1, o cuadrados llenos, de dimensión 2), y entre ella y la figura entera caben pocos tamaños de caja. Un dibujo más fino, con más niveles o una máscara mayor, deja más tamaños con detalle y la pendiente se acerca a la dimensión de semejanza.</source>
        <extracomment>%1 is the size of the figure&apos;s smallest piece on the mask, in pixels.</extracomment>
        <translation>At this level the smallest piece is about %1 pixels long on the mask: boxes smaller than that see smooth bits (segments, of dimension 1, or filled squares, of dimension 2), and between the piece and the whole figure only a few box sizes fit. A finer drawing, with more levels or a bigger mask, leaves more sizes with detail, and the slope comes closer to the similarity dimension.</translation>
    </message>
    <message>
        <source>Con estos tamaños de caja la cuenta aún no sigue a la figura: la pendiente cambia de unos tamaños a otros. Un dibujo más fino, con más niveles en una máscara mayor, dejaría más tamaños con detalle y la pendiente se acercaría a la dimensión de semejanza.</source>
        <translation>With these box sizes the count does not follow the figure yet: the slope changes from some sizes to others. A finer drawing, with more levels on a bigger mask, would leave more sizes with detail, and the slope would come closer to the similarity dimension.</translation>
    </message>
    <message>
        <source>La curva dragón, en el límite, llena una región del plano: por eso su dimensión de semejanza es 2. Pero esa región tiene un borde muy arrugado (de dimensión ≈ 1,52) y, con los tamaños de caja que caben entre sus segmentos y la figura entera, muchas cajas caen en el borde: la pendiente queda entre 1,5 y 2. Un dibujo más fino, con más niveles en una máscara mayor, dejaría más tamaños de caja dentro de la región y la pendiente se acercaría a 2.</source>
        <translation>In the limit, the dragon curve fills a region of the plane: that is why its similarity dimension is 2. But that region has a very crinkled edge (of dimension ≈ 1.52) and, with the box sizes that fit between its segments and the whole figure, many boxes fall on the edge: the slope stays between 1.5 and 2. A finer drawing, with more levels on a bigger mask, would leave more box sizes inside the region, and the slope would come closer to 2.</translation>
    </message>
    <message>
        <source>Cada nivel del árbol hace sus ramas solo 2/3 de largas, así que las ramas más finas aún son largas comparadas con el árbol entero: las cajas ven sobre todo ramas, líneas de dimensión 1, y poco la copa, que es la que tiene la dimensión de semejanza ≈ 1,71. Con muchos más niveles en una máscara mayor la pendiente subiría, pero despacio.</source>
        <translation>Each level of the tree makes its branches only 2/3 as long, so the thinnest branches are still long compared with the whole tree: the boxes mostly see branches, lines of dimension 1, and little of the crown, which is what has the similarity dimension ≈ 1.71. With many more levels on a bigger mask the slope would rise, but slowly.</translation>
    </message>
    <message>
        <source>Los dientes del anticristal apuntan hacia dentro y se acercan unos a otros hasta tocarse: una caja grande recoge a la vez trozos de varios lados y hacen falta menos cajas que para una curva de Koch suelta; con cajas pequeñas los trozos se separan otra vez. Por eso la recta sale más empinada que log 4 / log 3 ≈ 1,26. Un dibujo más fino, con más niveles en una máscara mayor, dejaría ajustar con cajas más pequeñas, donde cuenta como la curva de Koch, y la pendiente bajaría hacia 1,26.</source>
        <translation>The anti-snowflake’s teeth point inward and come closer to one another until they touch: a large box takes in bits of several sides at once, and fewer boxes are needed than for a Koch curve on its own; with small boxes the bits come apart again. That is why the line comes out steeper than log 4 / log 3 ≈ 1.26. A finer drawing, with more levels on a bigger mask, would let the fit use smaller boxes, where the count behaves like the Koch curve’s, and the slope would go down toward 1.26.</translation>
    </message>
    <message>
        <source>Las piezas de esta figura se solapan o se cruzan: donde una cubre a otra, las cajas cuentan una sola vez lo que la fórmula cuenta dos. La dimensión de semejanza es entonces solo una cota superior, y la pendiente puede quedar por debajo de ella aunque el dibujo sea muy fino.</source>
        <translation>The pieces of this figure overlap or cross: where one covers another, the boxes count once what the formula counts twice. The similarity dimension is then only an upper bound, and the slope may stay below it however fine the drawing is.</translation>
    </message>
    <message>
        <source>Elige al menos dos tamaños de caja distintos para ajustar una recta.</source>
        <translation>Choose at least two different box sizes to fit a line.</translation>
    </message>
    <message>
        <source>Pendiente de la recta: %1, con cajas de %2 a %3 píxeles (%4 puntos). Esta figura no tiene dimensión de semejanza.</source>
        <extracomment>Said of a pupil&apos;s generator that makes no copies of itself.</extracomment>
        <translation>Slope of the line: %1, with boxes of %2 to %3 pixels (%4 points). This figure has no similarity dimension.</translation>
    </message>
    <message>
        <source>Pendiente de la recta: %1, con cajas de %2 a %3 píxeles (%4 puntos). Dimensión de semejanza: %5 ≈ %6.</source>
        <translation>Slope of the line: %1, with boxes of %2 to %3 pixels (%4 points). Similarity dimension: %5 ≈ %6.</translation>
    </message>
    <message>
        <source>Una caja de %1 píxeles de lado, tan grande como la máscara, tapa toda la figura. Pulsa + para partir cada caja en cuatro, de lado la mitad, y cuenta las que tocan la figura.</source>
        <extracomment>The largest box of the lab&apos;s grid, as large as the whole picture.</extracomment>
        <translation>One box with a side of %1 pixels, as large as the mask, covers the whole figure. Press + to split each box into four, half the size, and count those that touch the figure.</translation>
    </message>
    <message>
        <source>Como 2⁰ = 1 y 2¹ = 2, D está entre 0 y 1.</source>
        <translation>As 2⁰ = 1 and 2¹ = 2, D lies between 0 and 1.</translation>
    </message>
    <message>
        <source>Como 2¹ = 2 y 2² = 4, D está entre 1 y 2.</source>
        <translation>As 2¹ = 2 and 2² = 4, D lies between 1 and 2.</translation>
    </message>
    <message>
        <source>Cajas de lado la mitad (de %1 a %2 píxeles): de %3 a %4 cajas, unas %5 veces más. Si la figura tiene dimensión D, 2ᴰ = %4/%3 ≈ %5. %6 Con la calculadora: D = log(%4/%3) / log 2 ≈ %7.</source>
        <extracomment>%1 and %2 are box sides in pixels, %3 and %4 the boxes counted with them, %5 how many times as many, %6 the sentence on where D lies, %7 D.</extracomment>
        <translation>Boxes half the size (from %1 to %2 pixels a side): from %3 to %4 boxes, about %5 times as many. If the figure has dimension D, 2ᴰ = %4/%3 ≈ %5. %6 With a calculator: D = log(%4/%3) / log 2 ≈ %7.</translation>
    </message>
</context>
<context>
    <name>ConstructionState</name>
    <message>
        <source>⏸ %1 de %2 trazos</source>
        <extracomment>The construction is paused: %1 strokes drawn of %2.</extracomment>
        <translation>⏸ %1 of %2 strokes</translation>
    </message>
    <message>
        <source>▶ %1 de %2 trazos · ×%3</source>
        <extracomment>The construction plays: %1 strokes drawn of %2, at %3 times its starting speed.</extracomment>
        <translation>▶ %1 of %2 strokes · ×%3</translation>
    </message>
</context>
<context>
    <name>Enlace</name>
    <message>
        <source>El enlace lleva «%1», que no es un dato: cada dato es una letra, «=» y su valor, como «n=10».</source>
        <extracomment>A link&apos;s part after &quot;#&quot; holds a piece %1 with no &quot;=&quot; in it.</extracomment>
        <translation>The link holds “%1”, which is not a field: each field is a letter, “=” and its value, like “n=10”.</translation>
    </message>
    <message>
        <source>El enlace lleva el dato «%1», que este programa no conoce: sus datos son v, f, g, j, p, m, t, r, e, o, s, n, a, z, c y l.</source>
        <extracomment>%1 is a key of a link that the program does not know.</extracomment>
        <translation>The link holds the field “%1”, which this program does not know: its fields are v, f, g, j, p, m, t, r, e, o, s, n, a, z, c and l.</translation>
    </message>
    <message>
        <source>El dato «%1» va dos veces en el enlace: cada dato va una sola vez.</source>
        <translation>The field “%1” appears twice in the link: each field goes in once.</translation>
    </message>
    <message>
        <source>«g=%1» no es un generador: es su iniciador (s, t o c), su retícula (c, t o l) y sus divisiones de 1 a 64, como «sc4».</source>
        <extracomment>&quot;g=&quot; in a link: a generator&apos;s initiator, lattice and divisions in three letters and a number.</extracomment>
        <translation>“g=%1” is not a generator: it is its initiator (s, t or c), its lattice (c, t or l) and its divisions, from 1 to 64, like “sc4”.</translation>
    </message>
    <message>
        <source>Al generador del enlace le falta «%1=»: lleva sus puntos («p=») y sus marcas («m=»).</source>
        <extracomment>A link&apos;s generator lacks its points (p) or its marks (m).</extracomment>
        <translation>The generator in the link lacks “%1=”: it holds its points (“p=”) and its marks (“m=”).</translation>
    </message>
    <message>
        <source>El punto %1 del generador del enlace no vale: es «x,y», con pasos de la retícula (enteros) o decimales con punto.</source>
        <extracomment>%1 counts the points of a link&apos;s generator from 1.</extracomment>
        <translation>Point %1 of the generator in the link is not valid: it is “x,y”, in steps of the lattice (whole numbers) or decimals with a point.</translation>
    </message>
    <message>
        <source>Las marcas del enlace («m=») son letras s (sustituir), m (mantener) o r (reflejar), una por segmento.</source>
        <translation>The marks in the link (“m=”) are the letters s (sustituir), m (mantener) or r (reflejar), one for each segment.</translation>
    </message>
    <message>
        <source>El nombre del generador del enlace no vale: es una línea de texto de como mucho 100 letras, sin «&lt;» ni «&gt;».</source>
        <translation>The name of the generator in the link is not valid: it is one line of text of at most 100 letters, without “&lt;” or “&gt;”.</translation>
    </message>
    <message>
        <source>Al enlace le falta «v=1»: un enlace de trevanos empieza por su versión.</source>
        <translation>The link lacks “v=1”: a trevanos link starts with its version.</translation>
    </message>
    <message>
        <source>El enlace es de otra versión («v=%1»): este programa abre los de la versión 1.</source>
        <translation>The link is from another version (“v=%1”): this program opens those of version 1.</translation>
    </message>
    <message>
        <source>El enlace debe decir qué fractal muestra: una figura («f=»), un generador («g=») o el juego del caos («j=»), uno solo.</source>
        <translation>The link must say which fractal it shows: a figure (“f=”), a generator (“g=”) or the chaos game (“j=”), only one.</translation>
    </message>
    <message>
        <source>El dato «%1» solo va en el enlace de un generador («g=»), no en el de una figura.</source>
        <extracomment>%1 is a key that only a generator&apos;s link holds (p, m or t).</extracomment>
        <translation>The field “%1” only goes in the link of a generator (“g=”), not in that of a figure.</translation>
    </message>
    <message>
        <source>La figura «%1» no existe: es copo, anticopo, sierpinski, dragon, hilbert, mandelbrot, arbol o alfombra.</source>
        <translation>The figure “%1” does not exist: it is copo, anticopo, sierpinski, dragon, hilbert, mandelbrot, arbol or alfombra.</translation>
    </message>
    <message>
        <source>El nivel del enlace («n=%1») no vale: para este fractal es un entero de 1 a %2.</source>
        <extracomment>%1 is the level a link asks for (maybe empty), %2 the fractal&apos;s highest.</extracomment>
        <translation>The level in the link (“n=%1”) is not valid: for this fractal it is a whole number from 1 to %2.</translation>
    </message>
    <message>
        <source>«a=%1» no vale: es 1 para ver el nivel anterior o 0 para no verlo.</source>
        <translation>“a=%1” is not valid: it is 1 to show the level before, or 0 not to.</translation>
    </message>
    <message>
        <source>El zoom del enlace («z=%1») no vale: es un número de 1 a 64.</source>
        <translation>The zoom in the link (“z=%1”) is not valid: it is a number from 1 to 64.</translation>
    </message>
    <message>
        <source>El centro del enlace («c=%1») no vale: es «x,y», con x de 0 a 8535 e y de 0 a 6100.</source>
        <translation>The center in the link (“c=%1”) is not valid: it is “x,y”, with x from 0 to 8535 and y from 0 to 6100.</translation>
    </message>
    <message>
        <source>El idioma del enlace («l=%1») no vale: es es, ca, gl, eu o en.</source>
        <translation>The language in the link (“l=%1”) is not valid: it is es, ca, gl, eu or en.</translation>
    </message>
    <message>
        <source>El enlace es demasiado largo: tras «#» lleva %1 caracteres y caben %2.</source>
        <extracomment>%1 is how many characters a link&apos;s part after &quot;#&quot; has, %2 how many fit.</extracomment>
        <translation>The link is too long: after “#” it has %1 characters, and %2 fit.</translation>
    </message>
    <message>
        <source>El enlace no lleva nada tras «#»: lleva la versión («v=1»), el fractal y su nivel.</source>
        <translation>The link has nothing after “#”: it holds the version (“v=1”), the fractal and its level.</translation>
    </message>
    <message>
        <source>El carácter %1 tras «#» no vale en un enlace: un enlace lleva letras sin acento, cifras y - . _ ~ % = &amp; , ;</source>
        <extracomment>%1 counts the characters after &quot;#&quot; from 1.</extracomment>
        <translation>Character %1 after “#” is not allowed in a link: a link holds unaccented letters, digits and - . _ ~ % = &amp; , ;</translation>
    </message>
    <message>
        <source>No es un enlace de trevanos: es una dirección http o https con la figura tras «#», de como mucho 2300 caracteres.</source>
        <translation>This is not a trevanos link: it is an http or https address with the figure after “#”, of at most 2300 characters.</translation>
    </message>
    <message>
        <source>La dirección de la página no vale: es una dirección http o https, como «https://escuela.example/morvela/».</source>
        <translation>The address of the page is not valid: it is an http or https address, like “https://escuela.example/morvela/”.</translation>
    </message>
    <message>
        <source>El enlace sería demasiado largo para un código QR: guarda el fractal como archivo y compártelo así.</source>
        <translation>The link would be too long for a QR code: save the fractal as a file and share it that way.</translation>
    </message>
    <message>
        <source>«j=%1» no es un juego del caos: es su número de vértices, de 3 a 8, o sus vértices «x,y» separados por «;».</source>
        <extracomment>&quot;j=&quot; in a link: the chaos game&apos;s corners.</extracomment>
        <translation>“j=%1” is not a chaos game: it is its number of vertices, 3 to 8, or its vertices “x,y” separated by “;”.</translation>
    </message>
    <message>
        <source>La parte del camino del enlace («r=%1») no vale: es un número de 0.05 a 0.95.</source>
        <translation>The part of the way in the link (“r=%1”) is not valid: it is a number from 0.05 to 0.95.</translation>
    </message>
    <message>
        <source>«e=%1» no vale: es s (nunca el mismo vértice dos veces seguidas) u o (nunca el opuesto al anterior).</source>
        <translation>“e=%1” is not valid: it is s (never the same vertex twice in a row) or o (never the one opposite the last).</translation>
    </message>
    <message>
        <source>«o=%1» no vale: es m (los puntos medios de los lados), c (el centro) o los dos, «mc».</source>
        <translation>“o=%1” is not valid: it is m (the midpoints of the sides), c (the center) or both, “mc”.</translation>
    </message>
    <message>
        <source>La semilla del enlace («s=%1») no vale: es un entero de 1 a 999999999.</source>
        <translation>The seed in the link (“s=%1”) is not valid: it is a whole number from 1 to 999999999.</translation>
    </message>
    <message>
        <source>El dato «%1» solo va en el enlace del juego del caos («j=»).</source>
        <extracomment>%1 is a key that only the chaos game&apos;s link holds (r, e, o or s).</extracomment>
        <translation>The field “%1” only goes in the link of the chaos game (“j=”).</translation>
    </message>
    <message>
        <source>El dato «%1» no va en el enlace del juego del caos.</source>
        <extracomment>%1 is a key that a fractal&apos;s link holds and the chaos game&apos;s does not.</extracomment>
        <translation>The field “%1” does not go in the link of the chaos game.</translation>
    </message>
    <message>
        <source>Las tiradas del enlace («n=%1») no valen: son un entero de 0 a 10000000.</source>
        <translation>The throws in the link (“n=%1”) are not valid: they are a whole number from 0 to 10000000.</translation>
    </message>
    <message>
        <source>El enlace es del juego del caos, que aquí aún no se puede jugar: ábrelo en Morvela en el ordenador.</source>
        <translation>The link is to the chaos game, which cannot be played here yet: open it in Morvela on the computer.</translation>
    </message>
</context>
<context>
    <name>Explicacion</name>
    <message>
        <source>CRISTAL DE NIEVE</source>
        <extracomment>The figure&apos;s title over its explanation, in capitals.</extracomment>
        <translation>KOCH SNOWFLAKE</translation>
    </message>
    <message>
        <source>&lt;em&gt;La curva de Koch o cristal de nieve&lt;/em&gt; fue ideada en 1904 por Helge von Koch (1870–1924) como límite de una sucesión de curvas definidas por recurrencia del modo siguiente: 1) la curva C1 es un triángulo equilátero de lado unidad; 2) cada lado del triángulo se divide en tres partes iguales y sobre cada una de las partes centrales se construye hacia fuera un nuevo triángulo equilátero, cuya base se suprime; así se obtiene un polígono C2 de 12 lados; 3) cada uno de estos doce lados se divide, a su vez, en tres partes iguales y de nuevo se construyen hacia fuera triángulos equiláteros sobre la parte central de cada uno, se suprimen sus bases y se obtiene un nuevo polígono C3 de 48 lados; repitiendo el proceso indefinidamente se obtiene una curva cerrada y continua, no derivable en ninguno de sus puntos y de longitud infinita (la longitud del arco entre dos cualesquiera de sus puntos es infinita), que, sin embargo, encierra una región de área finita, como puede demostrarse fácilmente con ayuda de las progresiones geométricas.</source>
        <extracomment>The Koch snowflake. The words between &lt;em&gt; and &lt;/em&gt; are printed in red.</extracomment>
        <translation>&lt;em&gt;The Koch curve, or snowflake,&lt;/em&gt; was devised in 1904 by Helge von Koch (1870–1924) as the limit of a sequence of curves defined step by step: 1) the curve C1 is an equilateral triangle with sides of length one; 2) each side of the triangle is divided into three equal parts, a new equilateral triangle is built outwards on each middle part and its base is removed, which gives a polygon C2 with 12 sides; 3) each of these twelve sides is again divided into three equal parts, equilateral triangles are again built outwards on the middle part of each one and their bases removed, which gives a new polygon C3 with 48 sides. Repeating the process for ever gives a closed, continuous curve that has no tangent at any of its points and is infinitely long (the arc between any two of its points is infinitely long), and yet it encloses a region of finite area, as geometric series easily show.</translation>
    </message>
    <message>
        <source>ANTICRISTAL DE NIEVE</source>
        <extracomment>The figure&apos;s title over its explanation, in capitals.</extracomment>
        <translation>ANTI-SNOWFLAKE</translation>
    </message>
    <message>
        <source>&lt;em&gt;La curva anticristal de nieve&lt;/em&gt; se obtiene como el cristal de nieve, pero construyendo los triángulos hacia dentro y no hacia fuera. Comparte todas las propiedades que tiene la curva de Koch.</source>
        <extracomment>The Koch anti-snowflake: its triangles point inward.</extracomment>
        <translation>&lt;em&gt;The anti-snowflake curve&lt;/em&gt; is made like the snowflake, but with the triangles built inwards instead of outwards. It shares every property of the Koch curve.</translation>
    </message>
    <message>
        <source>CURVA DE SIERPINSKI</source>
        <extracomment>The figure&apos;s title over its explanation, in capitals.</extracomment>
        <translation>SIERPINSKI CURVE</translation>
    </message>
    <message>
        <source>&lt;em&gt;La curva de Sierpinski&lt;/em&gt; es una de las aportaciones más conocidas del matemático polaco Wacław Sierpiński (1882–1969); esta curva pasa por todos y cada uno de los puntos del cuadrado, una propiedad que comparte con otros muchos fractales y que nos invita a reflexionar sobre el concepto de dimensión: si la dimensión de una curva es uno y la de un plano es dos, ¿cuál es la dimensión de las curvas que llenan el plano?</source>
        <extracomment>The closed Sierpinski curve in its square frame.</extracomment>
        <translation>&lt;em&gt;The Sierpinski curve&lt;/em&gt; is one of the best-known contributions of the Polish mathematician Wacław Sierpiński (1882–1969). This curve passes through every single point of the square, a property it shares with many other fractals and one that invites us to think about the idea of dimension: if a curve has dimension one and a plane has dimension two, what is the dimension of the curves that fill the plane?</translation>
    </message>
    <message>
        <source>CURVA DE DRAGÓN</source>
        <extracomment>The figure&apos;s title over its explanation, in capitals.</extracomment>
        <translation>DRAGON CURVE</translation>
    </message>
    <message>
        <source>&lt;em&gt;La curva dragón&lt;/em&gt; fue descubierta por John Heighway, físico de la NASA, y se obtiene así: 1) la curva C1 consiste en «un ángulo», es decir, dos segmentos iguales que forman un ángulo recto; 2) en el segundo nivel, cada uno de los lados se sustituye por un «nuevo ángulo», alternativamente uno hacia dentro y otro hacia fuera; 3) repitiendo este proceso se obtiene una sucesión de curvas que recuerdan, de ahí su nombre, la forma de un dragón.</source>
        <extracomment>The Heighway dragon curve; a small drawing of its first levels stands at the right of the text, so this text gets less width.</extracomment>
        <translation>&lt;em&gt;The dragon curve&lt;/em&gt; was discovered by John Heighway, a NASA physicist, and is made like this: 1) the curve C1 is “an angle”, that is, two equal segments that form a right angle; 2) at the second level each side is replaced by a “new angle”, one inwards and the next outwards in turn; 3) repeating this process gives a sequence of curves that look, hence the name, like a dragon.</translation>
    </message>
    <message>
        <source>CURVA DE HILBERT</source>
        <extracomment>The figure&apos;s title over its explanation, in capitals.</extracomment>
        <translation>HILBERT CURVE</translation>
    </message>
    <message>
        <source>&lt;em&gt;La curva de Hilbert&lt;/em&gt; se define del modo siguiente: se toma un cuadrado dividido en cuatro cuadrados iguales y se unen los centros de estos cuatro cuadrados, con lo que se obtiene una línea poligonal C1 de tres segmentos; a continuación, cada uno de los cuadrados anteriores se divide de nuevo en cuatro y se unen por orden sus centros, como muestra el nivel 2, para obtener C2; repitiendo este proceso indefinidamente se llega a una curva que pasa por todos los puntos del cuadrado inicial y que es continua, pero no derivable en ninguno de sus puntos.</source>
        <extracomment>The Hilbert curve drawn over its grid.</extracomment>
        <translation>&lt;em&gt;The Hilbert curve&lt;/em&gt; is defined like this: take a square divided into four equal squares and join the centers of these four squares, which gives a polygonal line C1 of three segments; then each of those squares is divided into four again and their centers are joined in order, as level 2 shows, to give C2. Repeating this process for ever leads to a curve that passes through every point of the original square and is continuous, yet has no tangent at any of its points.</translation>
    </message>
    <message>
        <source>CURVA DE MANDELBROT</source>
        <extracomment>The figure&apos;s title over its explanation, in capitals.</extracomment>
        <translation>MANDELBROT CURVE</translation>
    </message>
    <message>
        <source>Con la llegada de los ordenadores se pudo comprobar que las figuras fractales tenían dos características comunes: la autosemejanza interna y una dimensión no entera; con estos conceptos, Benoît Mandelbrot, nacido en Varsovia en 1924, desarrolló una rama de las matemáticas a la que en 1975 él mismo llamó geometría fractal; entre sus aportaciones se encuentra el &lt;em&gt;fractal de Mandelbrot&lt;/em&gt; (que se construye igual que la curva de Koch): se parte de un cuadrado de lado l y, en el nivel siguiente, cada lado se sustituye por una poligonal de ocho segmentos de longitud l/4, tal como se ve en la figura.</source>
        <extracomment>The quadratic Koch island, which the program calls &quot;Curva de Mandelbrot&quot;; a drawing of its generator stands at the right of the text. The side is written l.</extracomment>
        <translation>With the arrival of computers it could be checked that fractal figures have two features in common: self-similarity and a dimension that is not a whole number. With these ideas Benoît Mandelbrot, born in Warsaw in 1924, developed a branch of mathematics that in 1975 he himself named fractal geometry; among his contributions is &lt;em&gt;the Mandelbrot curve&lt;/em&gt;, built in the same way as the Koch curve: start from a square of side l and, at the next level, replace each side by a polygonal line of eight segments of length l/4, as the figure shows.</translation>
    </message>
    <message>
        <source>ÁRBOL</source>
        <extracomment>The figure&apos;s title over its explanation, in capitals.</extracomment>
        <translation>TREE</translation>
    </message>
    <message>
        <source>Las figuras fractales no son necesariamente simétricas en el sentido al que estamos acostumbrados; sin embargo, presentan una gran armonía, ya que toda figura fractal contiene infinitas copias de sí misma; es decir, dado un fragmento de cualquier parte de un fractal, por pequeño que sea ese fragmento, siempre hay en él una figura que, con el cambio de escala adecuado, es idéntica a toda la figura.</source>
        <extracomment>The tree of 60-degree forks.</extracomment>
        <translation>Fractal figures are not necessarily symmetrical in the way we are used to; even so, they show great harmony, because every fractal figure contains infinitely many copies of itself: take a piece of any part of a fractal, however small, and there is always a figure in it that, at the right change of scale, is identical to the whole figure.</translation>
    </message>
    <message>
        <source>ALFOMBRA DE SIERPINSKI</source>
        <extracomment>The figure&apos;s title over its explanation, in capitals.</extracomment>
        <translation>SIERPINSKI CARPET</translation>
    </message>
    <message>
        <source>Se parte de un cuadrado, que se divide en nueve cuadrados iguales, y se suprime el cuadrado central; a continuación, el proceso se repite con los ocho cuadrados restantes, y así hasta el infinito; la parte del cuadrado inicial que queda es &lt;em&gt;la alfombra de Sierpinski.&lt;/em&gt;</source>
        <extracomment>The Sierpinski carpet.</extracomment>
        <translation>Start from a square, divide it into nine equal squares and remove the middle one; then repeat the process with the eight squares that are left, and so on for ever. What remains of the original square is &lt;em&gt;the Sierpinski carpet.&lt;/em&gt;</translation>
    </message>
</context>
<context>
    <name>Figura</name>
    <message>
        <source>&amp;Cristal de nieve</source>
        <translation>&amp;Koch snowflake</translation>
    </message>
    <message>
        <source>&amp;Anticristal</source>
        <translation>&amp;Anti-snowflake</translation>
    </message>
    <message>
        <source>Curvas de &amp;Sierpinski</source>
        <translation>&amp;Sierpinski curve</translation>
    </message>
    <message>
        <source>Curva dragó&amp;n</source>
        <translation>&amp;Dragon curve</translation>
    </message>
    <message>
        <source>Curva de &amp;Hilbert</source>
        <translation>&amp;Hilbert curve</translation>
    </message>
    <message>
        <source>Curva de &amp;Mandelbrot</source>
        <translation>&amp;Mandelbrot curve</translation>
    </message>
    <message>
        <source>Á&amp;rbol</source>
        <translation>T&amp;ree</translation>
    </message>
    <message>
        <source>A&amp;lfombra de Sierpinski</source>
        <translation>Sierpinski &amp;carpet</translation>
    </message>
    <message>
        <source>%1, nivel %2</source>
        <extracomment>The figure&apos;s name (%1) and its level (%2), as a screen reader says it and a printed page writes it under the figure; the file&apos;s name is made of the same words.</extracomment>
        <translation>%1, level %2</translation>
    </message>
    <message>
        <source>isla cuadrática de Koch</source>
        <extracomment>The name school books give the figure the program calls &quot;Curva de Mandelbrot&quot;.</extracomment>
        <translation>quadratic Koch island</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A figure&apos;s name (%1) and, beside it, the name books give it (%2).</extracomment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>Generador</name>
    <message>
        <source>No se pudo abrir «%1»: %2.</source>
        <translation>Could not open “%1”: %2.</translation>
    </message>
    <message>
        <source>No se pudo guardar el generador en «%1»: %2.</source>
        <translation>Could not save the generator to “%1”: %2.</translation>
    </message>
    <message>
        <source>Tu fractal</source>
        <extracomment>The name of a pupil&apos;s fractal that has not been given one.</extracomment>
        <translation>Your fractal</translation>
    </message>
    <message>
        <source>Nivel %1. Segmentos: %2.</source>
        <translation>Level %1. Segments: %2.</translation>
    </message>
    <message>
        <source>Cada segmento mide %1.</source>
        <translation>Each segment is %1 long.</translation>
    </message>
    <message>
        <source>Segmentos de %1 longitudes distintas: %2.</source>
        <extracomment>%1 is how many different lengths there are, two or more; %2 lists them, &quot;16 × l/9, 48 × l/27&quot;.</extracomment>
        <translation>Segments of %1 different lengths: %2.</translation>
    </message>
    <message>
        <source>Perímetro: %1.</source>
        <translation>Perimeter: %1.</translation>
    </message>
    <message>
        <source>Longitud: %1.</source>
        <translation>Length: %1.</translation>
    </message>
    <message>
        <source>Área: %1.</source>
        <translation>Area: %1.</translation>
    </message>
    <message>
        <source>Dimensión de semejanza: %1, %2.</source>
        <extracomment>The equation the similarity dimension D solves, then its solution.</extracomment>
        <translation>Similarity dimension: %1, %2.</translation>
    </message>
    <message>
        <source>Ningún segmento se sustituye: la figura no cambia de un nivel al siguiente.</source>
        <translation>No segment is replaced: the figure does not change from one level to the next.</translation>
    </message>
    <message>
        <source>Un segmento que se sustituye mide tanto como el generador entero o más: las copias no se achican y no hay dimensión de semejanza.</source>
        <translation>A replaced segment is as long as the whole generator or longer: the copies do not shrink and there is no similarity dimension.</translation>
    </message>
    <message>
        <source>El archivo no es un generador de trevanos: debe ser un objeto JSON entre llaves.</source>
        <translation>The file is not a trevanos generator: it must be a JSON object in braces.</translation>
    </message>
    <message>
        <source>El archivo no es un generador de trevanos: falta el campo «formato».</source>
        <translation>The file is not a trevanos generator: the field “formato” is missing.</translation>
    </message>
    <message>
        <source>El archivo no es un generador de trevanos: el campo «formato» debe ser «trevanos-generador».</source>
        <translation>The file is not a trevanos generator: the field “formato” must be “trevanos-generador”.</translation>
    </message>
    <message>
        <source>El archivo no es un generador de trevanos: falta el campo «version».</source>
        <translation>The file is not a trevanos generator: the field “version” is missing.</translation>
    </message>
    <message>
        <source>El generador es de otra versión del formato: este programa lee la versión 1.</source>
        <translation>The generator is from another version of the format: this program reads version 1.</translation>
    </message>
    <message>
        <source>El archivo no es un generador de trevanos: falta el campo «%1».</source>
        <translation>The file is not a trevanos generator: the field “%1” is missing.</translation>
    </message>
    <message>
        <source>El campo «nombre» debe ser un texto de una línea y como mucho 100 letras.</source>
        <translation>The field “nombre” must be one line of text of at most 100 letters.</translation>
    </message>
    <message>
        <source>El campo «iniciador» debe ser «segmento», «triangulo» o «cuadrado».</source>
        <translation>The field “iniciador” must be “segmento”, “triangulo” or “cuadrado”.</translation>
    </message>
    <message>
        <source>El campo «reticula» debe tener «tipo» («cuadrada», «triangular» o «libre») y «divisiones» (un entero de 1 a 64).</source>
        <translation>The field “reticula” must have “tipo” (“cuadrada”, “triangular” or “libre”) and “divisiones” (a whole number from 1 to 64).</translation>
    </message>
    <message>
        <source>El campo «puntos» debe ser una lista de puntos [x, y].</source>
        <translation>The field “puntos” must be a list of points [x, y].</translation>
    </message>
    <message>
        <source>El generador tiene %1 segmentos: caben como mucho 32 (31 puntos interiores).</source>
        <translation>The generator has %1 segments: it can have at most 32 (31 inner points).</translation>
    </message>
    <message>
        <source>Cada punto de «puntos» debe ser una pareja de números [x, y].</source>
        <translation>Each point in “puntos” must be a pair of numbers [x, y].</translation>
    </message>
    <message>
        <source>El campo «marcas» debe ser una lista de «sustituir», «mantener» o «reflejar».</source>
        <translation>The field “marcas” must be a list of “sustituir”, “mantener” or “reflejar”.</translation>
    </message>
    <message>
        <source>Cada marca debe ser «sustituir», «mantener» o «reflejar».</source>
        <translation>Each mark must be “sustituir”, “mantener” or “reflejar”.</translation>
    </message>
    <message>
        <source>La retícula debe tener de 1 a 64 divisiones.</source>
        <translation>The lattice must have from 1 to 64 divisions.</translation>
    </message>
    <message>
        <source>El punto %1 del generador está demasiado lejos: cada coordenada va de -16 a 16.</source>
        <translation>Point %1 of the generator is too far away: each coordinate goes from -16 to 16.</translation>
    </message>
    <message>
        <source>El punto %1 del generador tiene una coordenada demasiado pequeña: o es 0, o mide al menos 0,000001.</source>
        <translation>Point %1 of the generator has a coordinate that is too small: it is either 0 or at least 0.000001.</translation>
    </message>
    <message>
        <source>El segmento %1 del generador mide 0: dos puntos seguidos no pueden coincidir.</source>
        <translation>Segment %1 of the generator has length 0: two points in a row cannot be the same.</translation>
    </message>
    <message>
        <source>Hay %1 marcas para %2 segmentos: cada segmento lleva una marca.</source>
        <translation>There are %1 marks for %2 segments: each segment has one mark.</translation>
    </message>
    <message>
        <source>El archivo ocupa más de 64 KB: un generador de trevanos cabe en mucho menos.</source>
        <translation>The file is larger than 64 KB: a trevanos generator takes far less.</translation>
    </message>
    <message>
        <source>El archivo está vacío: un generador de trevanos es un texto JSON con «formato», «iniciador», «puntos» y «marcas».</source>
        <translation>The file is empty: a trevanos generator is a JSON text with “formato”, “iniciador”, “puntos” and “marcas”.</translation>
    </message>
    <message>
        <source>El archivo no es texto UTF-8: un generador de trevanos es un texto JSON.</source>
        <translation>The file is not UTF-8 text: a trevanos generator is a JSON text.</translation>
    </message>
    <message>
        <source>El campo «%1» aparece dos veces: cada campo va una sola vez.</source>
        <translation>The field “%1” appears twice: each field goes in only once.</translation>
    </message>
    <message>
        <source>El archivo no es JSON válido (línea %1): un generador de trevanos es un objeto JSON entre llaves.</source>
        <translation>The file is not valid JSON (line %1): a trevanos generator is a JSON object in braces.</translation>
    </message>
    <message>
        <source>El iniciador es un segmento: la curva no encierra ningún área.</source>
        <translation>The initiator is a segment: the curve encloses no area.</translation>
    </message>
    <message>
        <source>La curva se corta o se solapa consigo misma: el área que encierra no está bien definida.</source>
        <translation>The curve crosses or overlaps itself: the area it encloses is not well defined.</translation>
    </message>
    <message>
        <source>Desde el nivel %1 hay trozos que se solapan: la dimensión calculada es solo una cota superior.</source>
        <translation>From level %1 on, some pieces overlap: the dimension worked out is only an upper bound.</translation>
    </message>
    <message>
        <source>Desde el nivel %1 la curva se cruza consigo misma: la dimensión calculada es solo una cota superior.</source>
        <translation>From level %1 on, the curve crosses itself: the dimension worked out is only an upper bound.</translation>
    </message>
    <message>
        <source>Curva dragón</source>
        <translation>Dragon curve</translation>
    </message>
    <message>
        <source>Curva C de Lévy</source>
        <translation>Lévy C curve</translation>
    </message>
    <message>
        <source>Curva de Cesàro (85°)</source>
        <translation>Cesàro curve (85°)</translation>
    </message>
    <message>
        <source>Salchicha de Minkowski</source>
        <translation>Minkowski sausage</translation>
    </message>
    <message>
        <source>Curva de Peano</source>
        <translation>Peano curve</translation>
    </message>
    <message>
        <source>Curva de Koch cuadrada (tipo 1)</source>
        <translation>Quadratic Koch curve (type 1)</translation>
    </message>
    <message>
        <source>No se pudo abrir «%1»: no es un archivo sino una carpeta, una tubería o un dispositivo; elige un archivo .json.</source>
        <translation>Could not open “%1”: it is not a file but a folder, a pipe or a device; choose a .json file.</translation>
    </message>
    <message>
        <source>Cristal de nieve</source>
        <translation>Koch snowflake</translation>
    </message>
    <message>
        <source>Curva de Mandelbrot</source>
        <translation>Mandelbrot curve</translation>
    </message>
    <message>
        <source>Mi fractal</source>
        <extracomment>The name a pupil&apos;s fractal takes once an example is changed.</extracomment>
        <translation>My fractal</translation>
    </message>
    <message>
        <source>El nombre es una sola línea de %1 letras como mucho.</source>
        <extracomment>%1 is the most letters a name may have.</extracomment>
        <translation>The name is one line of at most %1 letters.</translation>
    </message>
    <message>
        <source>segmentos: %1</source>
        <extracomment>The projector&apos;s line of numbers for a pupil&apos;s fractal, its parts apart: how many segments the level has.</extracomment>
        <translation>segments: %1</translation>
    </message>
    <message>
        <source>cada uno: ×%1</source>
        <extracomment>The length of each segment as a multiple of level 1&apos;s.</extracomment>
        <translation>each: ×%1</translation>
    </message>
    <message>
        <source>cada uno: de ×%1 a ×%2</source>
        <extracomment>The segments have several lengths: the shortest and the longest as multiples of level 1&apos;s.</extracomment>
        <translation>each: from ×%1 to ×%2</translation>
    </message>
    <message>
        <source>todos: ×%1 (respecto al nivel 1)</source>
        <extracomment>The length of all the segments as a multiple of level 1&apos;s.</extracomment>
        <translation>all: ×%1 (compared with level 1)</translation>
    </message>
    <message>
        <source>dimensión %1</source>
        <translation>dimension %1</translation>
    </message>
    <message>
        <source>El archivo no es JSON válido (línea %1): un conjunto de mapas de trevanos es un objeto JSON entre llaves.</source>
        <translation>The file is not valid JSON (line %1): a trevanos set of maps is a JSON object in braces.</translation>
    </message>
    <message>
        <source>El archivo no es un conjunto de mapas de trevanos: falta el campo «%1».</source>
        <translation>The file is not a trevanos set of maps: the field “%1” is missing.</translation>
    </message>
    <message>
        <source>El archivo no es un conjunto de mapas de trevanos: debe ser un objeto JSON entre llaves.</source>
        <translation>The file is not a trevanos set of maps: it must be a JSON object in braces.</translation>
    </message>
    <message>
        <source>El archivo no es un conjunto de mapas de trevanos: el campo «formato» debe ser «trevanos-mapas».</source>
        <translation>The file is not a trevanos set of maps: the field “formato” must be “trevanos-mapas”.</translation>
    </message>
    <message>
        <source>El conjunto de mapas es de otra versión del formato: este programa lee la versión 1.</source>
        <translation>The set of maps is from another version of the format: this program reads version 1.</translation>
    </message>
    <message>
        <source>El campo «mapas» debe ser una lista de 1 a 16 mapas.</source>
        <translation>The field “mapas” must be a list of 1 to 16 maps.</translation>
    </message>
    <message>
        <source>El conjunto tiene %1 mapas: caben como mucho 16.</source>
        <translation>The set has %1 maps: at most 16 fit.</translation>
    </message>
    <message>
        <source>El mapa %1 debe ser un objeto con «origen», «lado1» y «lado2», cada uno una pareja de números [x, y].</source>
        <translation>Map %1 must be an object with “origen”, “lado1” and “lado2”, each a pair of numbers [x, y].</translation>
    </message>
    <message>
        <source>La «probabilidad» del mapa %1 debe ser un número de 0 a 1.</source>
        <translation>The “probabilidad” of map %1 must be a number from 0 to 1.</translation>
    </message>
    <message>
        <source>El «color» del mapa %1 debe escribirse «#rrggbb», como «#2e7d32».</source>
        <translation>The “color” of map %1 must be written “#rrggbb”, such as “#2e7d32”.</translation>
    </message>
    <message>
        <source>Llevan «probabilidad» %1 de los %2 mapas: la llevan todos o ninguno.</source>
        <translation>%1 of the %2 maps have a “probabilidad”: either all have one or none.</translation>
    </message>
    <message>
        <source>Llevan «color» %1 de los %2 mapas: lo llevan todos o ninguno.</source>
        <translation>%1 of the %2 maps have a “color”: either all have one or none.</translation>
    </message>
    <message>
        <source>El conjunto tiene %1 mapas: caben de 1 a 16.</source>
        <translation>The set has %1 maps: 1 to 16 fit.</translation>
    </message>
    <message>
        <source>El mapa %1 está demasiado lejos: cada coordenada va de -16 a 16.</source>
        <translation>Map %1 is too far away: each coordinate goes from -16 to 16.</translation>
    </message>
    <message>
        <source>El mapa %1 no encoge lo bastante y los puntos se irían lejos: ningún segmento puede quedar más largo que 0,99 veces lo que medía.</source>
        <translation>Map %1 does not shrink enough and the points would drift away: no segment may end up longer than 0.99 times what it measured.</translation>
    </message>
    <message>
        <source>Las probabilidades de los mapas no suman 1: entre todas deben sumar 1.</source>
        <translation>The maps&apos; probabilities do not add up to 1: together they must add up to 1.</translation>
    </message>
    <message>
        <source>El archivo ocupa más de 64 KB: un conjunto de mapas de trevanos cabe en mucho menos.</source>
        <translation>The file takes more than 64 KB: a trevanos set of maps fits in far less.</translation>
    </message>
    <message>
        <source>El archivo está vacío: un conjunto de mapas de trevanos es un texto JSON con «formato», «version» y «mapas».</source>
        <translation>The file is empty: a trevanos set of maps is a JSON text with “formato”, “version” and “mapas”.</translation>
    </message>
    <message>
        <source>El archivo no es texto UTF-8: un conjunto de mapas de trevanos es un texto JSON.</source>
        <translation>The file is not UTF-8 text: a trevanos set of maps is a JSON text.</translation>
    </message>
    <message>
        <source>No se pudo guardar el conjunto de mapas en «%1»: %2.</source>
        <translation>Could not save the set of maps to “%1”: %2.</translation>
    </message>
</context>
<context>
    <name>GeneratorMeasures</name>
    <message>
        <source>ℓ = %1 cm, %2.</source>
        <extracomment>ℓ is the length every other length of the table is a multiple of; %2 says what it is.</extracomment>
        <translation>ℓ = %1 cm, %2.</translation>
    </message>
    <message>
        <source>El área de cada nivel sale de la fórmula del área de Gauss aplicada a sus puntos.</source>
        <translation>Each level’s area comes from Gauss’s area formula applied to its points.</translation>
    </message>
</context>
<context>
    <name>Guardar</name>
    <message>
        <source>no se pudo preparar el archivo (%1)</source>
        <translation>the file could not be prepared (%1)</translation>
    </message>
    <message>
        <source>el nombre debe terminar en .png, .svg o .pdf</source>
        <translation>the name must end in .png, .svg or .pdf</translation>
    </message>
    <message>
        <source>la carpeta «%1» no existe</source>
        <translation>the folder “%1” does not exist</translation>
    </message>
    <message>
        <source>ya hay una carpeta con ese nombre</source>
        <translation>there is already a folder with that name</translation>
    </message>
    <message>
        <source>no hay permiso para escribir allí</source>
        <translation>there is no permission to write there</translation>
    </message>
    <message>
        <source>no queda sitio en el disco</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>no se pudo escribir el archivo</source>
        <translation>the file could not be written</translation>
    </message>
    <message>
        <source>no se pudo preparar el archivo</source>
        <translation>the file could not be prepared</translation>
    </message>
    <message>
        <source>No se pudo guardar la imagen en «%1»: %2.</source>
        <translation>Could not save the image to “%1”: %2.</translation>
    </message>
    <message>
        <source>No se pudo guardar la animación en «%1»: %2.</source>
        <translation>Could not save the animation to “%1”: %2.</translation>
    </message>
    <message>
        <source>No se pudo guardar la hoja de trabajo en «%1»: %2.</source>
        <translation>Could not save the worksheet to “%1”: %2.</translation>
    </message>
    <message>
        <source>no se pudo escribir el archivo (%1)</source>
        <translation>the file could not be written (%1)</translation>
    </message>
    <message>
        <source>No se pudo guardar la tabla en «%1»: %2.</source>
        <translation>Could not save the table to “%1”: %2.</translation>
    </message>
    <message>
        <source>otra ejecución está escribiendo fotogramas en esa carpeta</source>
        <translation>another run is writing frames into that folder</translation>
    </message>
</context>
<context>
    <name>ChaosExport</name>
    <message>
        <source>Juego del caos, semilla %1</source>
        <translation>Chaos game, seed %1</translation>
    </message>
</context>
<context>
    <name>HojaDelCaos</name>
    <message>
        <source>Juego del caos</source>
        <translation>Chaos game</translation>
    </message>
    <message>
        <source>Tirada</source>
        <translation>Throw</translation>
    </message>
    <message>
        <source>El dado saca</source>
        <translation>The die shows</translation>
    </message>
    <message>
        <source>Vértice</source>
        <translation>Vertex</translation>
    </message>
    <message>
        <source>Punto nuevo</source>
        <translation>New point</translation>
    </message>
    <message>
        <source>Empieza en el punto P₀. Tira el dado: con 1 o 2 vas hacia el vértice 1-2, con 3 o 4 hacia el 3-4 y con 5 o 6 hacia el 5-6. Mide con la regla la mitad del camino desde tu punto hasta ese vértice y marca allí el punto nuevo, P₁. Desde él vuelve a tirar, y así cada vez. Apunta cada tirada en la tabla.</source>
        <translation>Start at the point P₀. Throw the die: with 1 or 2 you go toward the vertex 1-2, with 3 or 4 toward 3-4 and with 5 or 6 toward 5-6. Measure with the ruler half the way from your point to that vertex and mark the new point there, P₁. Throw again from it, and so on each time. Write each throw in the table.</translation>
    </message>
    <message>
        <source>1. Si la clase entera juega miles de tiradas, ¿qué figura crees que forman los puntos?</source>
        <translation>1. If the whole class plays thousands of throws, what figure do you think the points make?</translation>
    </message>
    <message>
        <source>2. ¿Y con cuatro puntos? Juega con las cuatro esquinas de un cuadrado y un dado de cuatro caras: ¿aparece una figura?</source>
        <translation>2. And with four points? Play with the four corners of a square and a four-sided die: does a figure appear?</translation>
    </message>
    <message>
        <source>3. ¿Y a un tercio del camino? Con el triángulo, avanza cada vez solo un tercio del camino hacia el vértice: ¿qué cambia?</source>
        <translation>3. And a third of the way? With the triangle, move only a third of the way toward the vertex each time: what changes?</translation>
    </message>
    <message>
        <source>1. Aparece el triángulo de Sierpinski. Cada punto nuevo cae en una de las tres copias del triángulo de la mitad de tamaño, y nunca en el hueco del centro: el triángulo entero es tres copias de sí mismo.</source>
        <translation>1. The Sierpinski triangle appears. Each new point falls in one of the three copies of the triangle, half the size, and never in the hole in the middle: the whole triangle is three copies of itself.</translation>
    </message>
    <message>
        <source>2. No aparece ninguna figura: los puntos llenan todo el cuadrado. Las cuatro copias de la mitad de tamaño lo cubren entero y no dejan ningún hueco. Si el dado no puede sacar dos veces seguidas la misma esquina, vuelve a aparecer un fractal.</source>
        <translation>2. No figure appears: the points fill the whole square. The four copies, half the size, cover all of it and leave no hole. If the die may not show the same corner twice in a row, a fractal appears again.</translation>
    </message>
    <message>
        <source>3. Los puntos llenan el triángulo: cada copia mide ahora dos tercios del triángulo, y las tres copias se solapan sin dejar huecos.</source>
        <translation>3. The points fill the triangle: each copy is now two thirds as large as the triangle, and the three copies overlap, leaving no holes.</translation>
    </message>
</context>
<context>
    <name>HojaDeTrabajo</name>
    <message>
        <source>Nivel %1</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>Dibuja aquí el nivel %1 a partir del nivel %2:</source>
        <translation>Draw level %1 here, starting from level %2:</translation>
    </message>
    <message>
        <source>Dibuja aquí el nivel %1 más grande:</source>
        <translation>Draw level %1 here, larger:</translation>
    </message>
    <message>
        <source>Nivel</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Piezas</source>
        <translation>Pieces</translation>
    </message>
    <message>
        <source>Longitud de cada pieza</source>
        <translation>Length of each piece</translation>
    </message>
    <message>
        <source>Longitud total</source>
        <translation>Total length</translation>
    </message>
    <message>
        <source>Área</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Nombre: ______________________  Fecha: __________</source>
        <extracomment>The lines a pupil writes their name and the date on.</extracomment>
        <translation>Name: ______________________  Date: __________</translation>
    </message>
    <message>
        <source>Morvela · %1</source>
        <translation>Morvela · %1</translation>
    </message>
    <message>
        <source>Soluciones: %1</source>
        <translation>Solutions: %1</translation>
    </message>
    <message>
        <source>Fórmulas para el nivel n: %1: %2; cada pieza: %3; %4: %5.</source>
        <extracomment>%1 names the pieces (&quot;segmentos&quot;), %2 their number, %3 the length of one, %4 names the total (&quot;perímetro&quot;) and %5 is its formula.</extracomment>
        <translation>Formulas for level n: %1: %2; each piece: %3; %4: %5.</translation>
    </message>
    <message>
        <source>Fórmulas para el nivel n: %1: %2; cada pieza: %3; %4: %5; área: %6.</source>
        <extracomment>As without the area, and %6 is the area&apos;s formula.</extracomment>
        <translation>Formulas for level n: %1: %2; each piece: %3; %4: %5; area: %6.</translation>
    </message>
    <message>
        <source>Dimensión: %1, es decir N = %2 y s = %3. D = log N / log s = %4 = %5 / %6 ≈ %7.</source>
        <extracomment>%1 says what N and s are for this figure, %2 is N and %3 is s; then the formula with its logarithms and the dimension worked out.</extracomment>
        <translation>Dimension: %1, that is N = %2 and s = %3. D = log N / log s = %4 = %5 / %6 ≈ %7.</translation>
    </message>
    <message>
        <source>Hoja de trabajo: %1</source>
        <translation>Worksheet: %1</translation>
    </message>
    <message>
        <source>Continúa la pieza marcada: dibuja en el recuadro cómo queda en el nivel %1 la pieza en negro, que es la del recuadro azul en el nivel %2.</source>
        <extracomment>The next level has too many pieces to draw whole: the pupil draws what one piece becomes. %1 is the next level, %2 the last level shown.</extracomment>
        <translation>Continue the marked piece: in the box, draw what the black piece becomes at level %1; it is the piece in the blue box at level %2.</translation>
    </message>
    <message>
        <source>El dibujo del nivel %1:</source>
        <extracomment>Over the drawing the pupil was asked to make, on the solutions page.</extracomment>
        <translation>The drawing of level %1:</translation>
    </message>
    <message>
        <source>%1·%2 ≈ %3 cm²</source>
        <extracomment>A length or area as a multiple of ℓ (or of A₁) and in centimetres on the page.</extracomment>
        <translation>%1·%2 ≈ %3 cm²</translation>
    </message>
    <message>
        <source>%1·%2 ≈ %3 cm</source>
        <translation>%1·%2 ≈ %3 cm</translation>
    </message>
    <message>
        <source>%1 y %2</source>
        <extracomment>The two lengths of the pieces: &quot;ℓ y 2·ℓ&quot;.</extracomment>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>Longitud de cada pieza: diagonal y recta</source>
        <translation>Length of each piece: diagonal and straight</translation>
    </message>
    <message>
        <source>Longitud de cada rama nueva: corta y larga</source>
        <translation>Length of each new branch: short and long</translation>
    </message>
    <message>
        <source>Completa la tabla. ℓ es %1 y mide %2 cm en los dibujos de arriba; A₁ = √3·ℓ²/4 es el área del triángulo del nivel 1. La primera fila está hecha.</source>
        <extracomment>%1 says what the length ℓ is for this figure (&quot;el lado del triángulo&quot;), %2 is how long it is in the drawings on the page, in centimetres.</extracomment>
        <translation>Fill in the table. ℓ is %1 and measures %2 cm in the drawings above; A₁ = √3·ℓ²/4 is the area of the triangle at level 1. The first row is done for you.</translation>
    </message>
    <message>
        <source>Completa la tabla. ℓ es %1 y mide %2 cm en los dibujos de arriba. La primera fila está hecha.</source>
        <translation>Fill in the table. ℓ is %1 and measures %2 cm in the drawings above. The first row is done for you.</translation>
    </message>
    <message>
        <source>Cada casilla da el valor exacto y, debajo, el decimal en múltiplos de ℓ y en centímetros como están dibujados los niveles (ℓ = %1 cm); A₁ = √3·ℓ²/4 es el área del triángulo del nivel 1.</source>
        <translation>Each box gives the exact value and, below it, the decimal as a multiple of ℓ and in centimeters as the levels are drawn (ℓ = %1 cm); A₁ = √3·ℓ²/4 is the area of the triangle at level 1.</translation>
    </message>
    <message>
        <source>Cada casilla da el valor exacto y, debajo, el decimal en múltiplos de ℓ y en centímetros como están dibujados los niveles (ℓ = %1 cm).</source>
        <translation>Each box gives the exact value and, below it, the decimal as a multiple of ℓ and in centimeters as the levels are drawn (ℓ = %1 cm).</translation>
    </message>
</context>
<context>
    <name>HojaDelGenerador</name>
    <message>
        <source>Generador</source>
        <translation>Generator</translation>
    </message>
    <message>
        <source>La pieza está girada para que quede sobre las líneas del papel.</source>
        <extracomment>After the task: the piece on the paper is turned from where it lies in the level.</extracomment>
        <translation>The piece is turned so that it lies along the lines of the paper.</translation>
    </message>
    <message>
        <source>El nivel 1 es un segmento de longitud ℓ. Para pasar de un nivel al siguiente, cada segmento se cambia por una copia del generador, reducida y girada para que sus extremos coincidan con los del segmento.</source>
        <translation>Level 1 is a segment of length ℓ. To go from one level to the next, each segment is replaced by a copy of the generator, shrunk and turned so that its ends match the ends of the segment.</translation>
    </message>
    <message>
        <source>El nivel 1 es un triángulo equilátero de lado ℓ. Para pasar de un nivel al siguiente, cada segmento se cambia por una copia del generador, reducida y girada para que sus extremos coincidan con los del segmento.</source>
        <translation>Level 1 is an equilateral triangle of side ℓ. To go from one level to the next, each segment is replaced by a copy of the generator, shrunk and turned so that its ends match the ends of the segment.</translation>
    </message>
    <message>
        <source>El nivel 1 es un cuadrado de lado ℓ. Para pasar de un nivel al siguiente, cada segmento se cambia por una copia del generador, reducida y girada para que sus extremos coincidan con los del segmento.</source>
        <translation>Level 1 is a square of side ℓ. To go from one level to the next, each segment is replaced by a copy of the generator, shrunk and turned so that its ends match the ends of the segment.</translation>
    </message>
    <message>
        <source>Los segmentos grises del generador no se cambian: se quedan como están.</source>
        <translation>The generator&apos;s gray segments are not replaced: they stay as they are.</translation>
    </message>
    <message>
        <source>Los segmentos naranjas se cambian por la copia reflejada del generador.</source>
        <translation>The orange segments are replaced by the mirrored copy of the generator.</translation>
    </message>
    <message>
        <source>Dimensión: los segmentos que se cambian no son todos igual de pequeños. Halla el número D que cumple %1: D ≈ ____________</source>
        <extracomment>%1 is the equation, &quot;2·(1/3)ᴰ + (1/2)ᴰ = 1&quot;.</extracomment>
        <translation>Dimension: the segments that are replaced are not all equally small. Find the number D that satisfies %1: D ≈ ____________</translation>
    </message>
    <message>
        <source>Dimensión: el generador tiene N = %1 segmentos que se cambian, cada uno con la longitud del segmento al que sustituye dividida entre s = %2. Calcula D = log N / log s ≈ ____________</source>
        <extracomment>%1 is N, how many segments are replaced, %2 is s, what each one&apos;s length is divided by.</extracomment>
        <translation>Dimension: the generator has N = %1 segments that are replaced, each with the length of the segment it replaces divided by s = %2. Work out D = log N / log s ≈ ____________</translation>
    </message>
</context>
<context>
    <name>Imprimir</name>
    <message>
        <source>No se pudo imprimir «%1»: la impresora no acepta el trabajo.</source>
        <translation>Could not print “%1”: the printer does not accept the job.</translation>
    </message>
    <message>
        <source>No se pudo imprimir «%1»: la impresora no terminó el trabajo.</source>
        <translation>Could not print “%1”: the printer did not finish the job.</translation>
    </message>
</context>
<context>
    <name>JuegoDelCaos</name>
    <message>
        <source>el centro (%1)</source>
        <translation>the center (%1)</translation>
    </message>
    <message>
        <source>vértice %1</source>
        <translation>vertex %1</translation>
    </message>
    <message>
        <source>Un dado de %1 caras: cada cara nombra su vértice.</source>
        <translation>A die with %1 faces: each face names its vertex.</translation>
    </message>
    <message>
        <source>%1 a %2, %3</source>
        <translation>%1 to %2, %3</translation>
    </message>
    <message>
        <source>Un dado de %1 caras: %2.</source>
        <translation>A die with %1 faces: %2.</translation>
    </message>
    <message>
        <source>El %1 es el centro.</source>
        <translation>%1 is the center.</translation>
    </message>
    <message>
        <source>Con un número impar de vértices no hay vértice opuesto: la regla no cambia nada.</source>
        <translation>With an odd number of vertices there is no opposite vertex: the rule changes nothing.</translation>
    </message>
    <message>
        <source>Si sale un vértice que la regla no deja, se tira otra vez.</source>
        <translation>If the die names a vertex the rule does not allow, it is rolled again.</translation>
    </message>
    <message>
        <source>El dado rueda…</source>
        <translation>The die is rolling…</translation>
    </message>
    <message>
        <source>Pulsa «Tirar» para lanzar el dado. Cada tirada, el punto avanza %1 del camino hacia el vértice que nombra el dado, y allí se marca.</source>
        <translation>Press “Roll” to roll the die. Each roll, the point moves %1 of the way toward the vertex the die names, and is marked there.</translation>
    </message>
    <message>
        <source>Sale un %1: %2. El punto avanza %3 del camino hacia él y se marca donde llega.</source>
        <translation>It shows %1: %2. The point moves %3 of the way toward it and is marked where it lands.</translation>
    </message>
    <message>
        <source>Tiradas repetidas por la regla: %1.</source>
        <translation>Rolls repeated for the rule: %1.</translation>
    </message>
    <message>
        <source>La última tirada: un %1, %2.</source>
        <translation>The last roll: %1, %2.</translation>
    </message>
    <message>
        <source>Puntos marcados: %1. Veces que ha salido cada vértice:</source>
        <translation>Points marked: %1. Times each vertex came up:</translation>
    </message>
    <message>
        <source>Cada nivel quita el triángulo del medio: de cada 4 trozos quedan 3. En el nivel %1 queda (3/4)&lt;sup&gt;%1&lt;/sup&gt; del primer triángulo, unos %2 de cada 100 trozos; lo demás son agujeros. Con muchos niveles casi no queda nada, y los puntos caen siempre en lo que queda.</source>
        <translation>Each level takes away the middle triangle: of every 4 pieces, 3 are left. At level %1, (3/4)&lt;sup&gt;%1&lt;/sup&gt; of the first triangle is left, about %2 of every 100 pieces; the rest are holes. With many levels almost nothing is left, and the points always land on what is left.</translation>
    </message>
    <message>
        <source>mapa %1</source>
        <translation>map %1</translation>
    </message>
    <message>
        <source>%1, %2 %</source>
        <extracomment>A map and the chance the die gives it, in a list: &quot;mapa 2, 85 %&quot;.</extracomment>
        <translation>%1, %2%</translation>
    </message>
    <message>
        <source>El dado elige un mapa según su probabilidad: %1.</source>
        <translation>The die chooses a map by its probability: %1.</translation>
    </message>
    <message>
        <source>Pulsa «Tirar» para lanzar el dado. Cada tirada elige un mapa, y el punto va adonde lo lleva el mapa. Cada mapa acerca el punto a su círculo.</source>
        <translation>Press “Roll” to roll the die. Each roll chooses a map, and the point goes where the map takes it. Each map brings the point closer to its circle.</translation>
    </message>
    <message>
        <source>Sale el %1: el punto va adonde lo lleva y se marca allí.</source>
        <translation>It shows %1: the point goes where it takes it and is marked there.</translation>
    </message>
    <message>
        <source>Puntos marcados: %1. Veces que ha salido cada mapa:</source>
        <translation>Points marked: %1. Times each map came up:</translation>
    </message>
</context>
<context>
    <name>LevelCaption</name>
    <message>
        <source>Nivel %1</source>
        <extracomment>The caption of a frame of a growing figure&apos;s animation: the level it shows.</extracomment>
        <translation>Level %1</translation>
    </message>
</context>
<context>
    <name>MeasureTableModel</name>
    <message>
        <source>Nivel</source>
        <extracomment>Column titles of &quot;Medidas&quot;: each measure exact, then as the program draws it.</extracomment>
        <translation>Level</translation>
    </message>
    <message>
        <source>Piezas</source>
        <translation>Pieces</translation>
    </message>
    <message>
        <source>dibujadas</source>
        <extracomment>The pieces as drawn (&quot;Piezas&quot; is the column before).</extracomment>
        <translation>drawn</translation>
    </message>
    <message>
        <source>Pieza (exacta)</source>
        <translation>Piece (exact)</translation>
    </message>
    <message>
        <source>Pieza (cm)</source>
        <translation>Piece (cm)</translation>
    </message>
    <message>
        <source>dibujada</source>
        <extracomment>A piece, or the area, as drawn (&quot;Pieza&quot; or &quot;Área&quot; is the column before).</extracomment>
        <translation>drawn</translation>
    </message>
    <message>
        <source>Total (exacta)</source>
        <translation>Total (exact)</translation>
    </message>
    <message>
        <source>Total (cm)</source>
        <translation>Total (cm)</translation>
    </message>
    <message>
        <source>dibujado</source>
        <extracomment>The total as drawn (&quot;Total&quot; is the column before).</extracomment>
        <translation>drawn</translation>
    </message>
    <message>
        <source>Área (exacta)</source>
        <translation>Area (exact)</translation>
    </message>
    <message>
        <source>Área (cm²)</source>
        <translation>Area (cm²)</translation>
    </message>
</context>
<context>
    <name>MeasuresWindow</name>
    <message>
        <source>; área: %1</source>
        <translation>; area: %1</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;ℓ = %2 cm, %3. %4: %5; cada pieza: %6; %7: %8%9. Dimensión de semejanza: %10 ≈ %11 (%12).&lt;/p&gt;</source>
        <extracomment>%4 names the pieces and %5 counts them; %7 names the total and %8 gives it; %9 is empty or the area.</extracomment>
        <translation>&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;ℓ = %2 cm, %3. %4: %5; each piece: %6; %7: %8%9. Similarity dimension: %10 ≈ %11 (%12).&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>Medidas</name>
    <message>
        <source>el lado del triángulo</source>
        <translation>the side of the triangle</translation>
    </message>
    <message>
        <source>segmentos</source>
        <translation>segments</translation>
    </message>
    <message>
        <source>perímetro</source>
        <translation>perimeter</translation>
    </message>
    <message>
        <source>Cada nivel multiplica por 4 los segmentos y divide su longitud entre 3: el perímetro se multiplica por 4/3 y crece sin límite, pero el área, que gana triángulos cada vez más pequeños, no pasa de 8/5 del triángulo inicial.</source>
        <translation>Each level multiplies the number of segments by 4 and divides their length by 3: the perimeter is multiplied by 4/3 and grows without limit, but the area, which gains smaller and smaller triangles, never goes past 8/5 of the starting triangle.</translation>
    </message>
    <message>
        <source>Los segmentos y el perímetro crecen igual que en el cristal de nieve, pero cada diente quita área: el perímetro no tiene límite y el área baja hacia 2/5 del triángulo inicial.</source>
        <translation>The segments and the perimeter grow just as in the snowflake, but each tooth takes area away: the perimeter has no limit and the area falls toward 2/5 of the starting triangle.</translation>
    </message>
    <message>
        <source>el lado del cuadrado</source>
        <translation>the side of the square</translation>
    </message>
    <message>
        <source>longitud</source>
        <translation>length</translation>
    </message>
    <message>
        <source>Cada nivel multiplica por 4 los segmentos y los hace la mitad de largos: la longitud se duplica y crece sin límite, la curva pasa cada vez más cerca de todos los puntos del cuadrado y el área que encierra se acerca a 5/12 de él.</source>
        <translation>Each level multiplies the number of segments by 4 and makes them half as long: the length doubles and grows without limit, the curve passes closer and closer to every point of the square, and the area it encloses approaches 5/12 of it.</translation>
    </message>
    <message>
        <source>la distancia entre los extremos</source>
        <translation>the distance between the ends</translation>
    </message>
    <message>
        <source>Cada nivel multiplica casi por 4 los segmentos y los hace la mitad de largos: la longitud casi se duplica y crece sin límite, y la curva pasa cada vez más cerca de todos los puntos del cuadrado.</source>
        <translation>Each level multiplies the number of segments by almost 4 and makes them half as long: the length almost doubles and grows without limit, and the curve passes closer and closer to every point of the square.</translation>
    </message>
    <message>
        <source>Cada nivel multiplica por 8 los segmentos y divide su longitud entre 4: el perímetro se duplica y crece sin límite, pero el área no cambia, porque cada diente hacia fuera tiene su muesca igual hacia dentro.</source>
        <translation>Each level multiplies the number of segments by 8 and divides their length by 4: the perimeter doubles and grows without limit, but the area does not change, because each tooth pointing out has a matching notch pointing in.</translation>
    </message>
    <message>
        <source>la rama corta de la primera horquilla</source>
        <translation>the short branch of the first fork</translation>
    </message>
    <message>
        <source>ramas</source>
        <translation>branches</translation>
    </message>
    <message>
        <source>longitud de todas las ramas</source>
        <translation>length of all the branches</translation>
    </message>
    <message>
        <source>Cada nivel duplica las ramas nuevas y las hace 2/3 de largas: las ramas nuevas suman 4/3 de las anteriores, así que la longitud total crece sin límite.</source>
        <translation>Each level doubles the number of new branches and makes them 2/3 as long: the new branches add up to 4/3 of the ones before, so the total length grows without limit.</translation>
    </message>
    <message>
        <source>cuadrados</source>
        <translation>squares</translation>
    </message>
    <message>
        <source>perímetro, contando el de los agujeros</source>
        <translation>perimeter, counting that of the holes</translation>
    </message>
    <message>
        <source>Cada nivel multiplica por 8 los cuadrados y divide su lado entre 3: el área que queda se multiplica por 8/9 y tiende a 0, mientras el borde de los agujeros crece sin límite.</source>
        <translation>Each level multiplies the number of squares by 8 and divides their side by 3: the area that is left is multiplied by 8/9 and tends to 0, while the edge of the holes grows without limit.</translation>
    </message>
    <message>
        <source>Nivel</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Piezas</source>
        <translation>Pieces</translation>
    </message>
    <message>
        <source>Piezas dibujadas</source>
        <translation>Pieces drawn</translation>
    </message>
    <message>
        <source>Pieza (exacta)</source>
        <translation>Piece (exact)</translation>
    </message>
    <message>
        <source>Total (exacta)</source>
        <translation>Total (exact)</translation>
    </message>
    <message>
        <source>Área (exacta)</source>
        <translation>Area (exact)</translation>
    </message>
    <message>
        <source>Dimensión</source>
        <translation>Dimension</translation>
    </message>
    <message>
        <source>A₁·(8/5 − 3/5·(4/9)ⁿ⁻¹), con A₁ = √3·ℓ²/4</source>
        <translation>A₁·(8/5 − 3/5·(4/9)ⁿ⁻¹), where A₁ = √3·ℓ²/4</translation>
    </message>
    <message>
        <source>A₁·(2/5 + 3/5·(4/9)ⁿ⁻¹), con A₁ = √3·ℓ²/4</source>
        <translation>A₁·(2/5 + 3/5·(4/9)ⁿ⁻¹), where A₁ = √3·ℓ²/4</translation>
    </message>
    <message>
        <source>h·√2 las diagonales y 2h las rectas, con h = ℓ/2ⁿ⁺²</source>
        <translation>h·√2 the diagonal ones and 2h the straight ones, where h = ℓ/2ⁿ⁺²</translation>
    </message>
    <message>
        <source>ℓ·(2/3)ⁿ⁻¹ la rama corta del último nivel; la larga, el doble</source>
        <translation>ℓ·(2/3)ⁿ⁻¹ for the short branch of the last level; the long one is twice that</translation>
    </message>
    <message>
        <source>Pieza (cm)</source>
        <translation>Piece (cm)</translation>
    </message>
    <message>
        <source>Pieza dibujada (cm)</source>
        <translation>Piece drawn (cm)</translation>
    </message>
    <message>
        <source>Total (cm)</source>
        <translation>Total (cm)</translation>
    </message>
    <message>
        <source>Total dibujado (cm)</source>
        <translation>Total drawn (cm)</translation>
    </message>
    <message>
        <source>Área (cm²)</source>
        <translation>Area (cm²)</translation>
    </message>
    <message>
        <source>Área dibujada (cm²)</source>
        <translation>Area drawn (cm²)</translation>
    </message>
    <message>
        <source>el lado del iniciador</source>
        <translation>the side of the initiator</translation>
    </message>
    <message>
        <source>calculada nivel a nivel con la fórmula del área de Gauss</source>
        <translation>worked out level by level with Gauss&apos;s area formula</translation>
    </message>
    <message>
        <source>cada lado se cambia por 4 lados, cada uno la tercera parte de largo</source>
        <translation>each side is replaced by 4 sides, each a third as long</translation>
    </message>
    <message>
        <source>cada cuarto de la curva son 4 cuartos, cada uno de la mitad de tamaño</source>
        <translation>each quarter of the curve is made of 4 quarters, each half the size</translation>
    </message>
    <message>
        <source>cada segmento se cambia por 2, cada uno con la longitud dividida entre √2</source>
        <translation>each segment is replaced by 2, each with its length divided by √2</translation>
    </message>
    <message>
        <source>Cada nivel duplica los segmentos y divide su longitud entre √2: la longitud se multiplica por √2 y crece sin límite mientras la curva llena una región del plano; su borde tiene dimensión ≈ 1,5236.</source>
        <translation>Each level doubles the number of segments and divides their length by √2: the length is multiplied by √2 and grows without limit while the curve fills a region of the plane; its edge has dimension ≈ 1.5236.</translation>
    </message>
    <message>
        <source>la curva son 4 curvas, cada una de la mitad de tamaño</source>
        <translation>the curve is made of 4 curves, each half the size</translation>
    </message>
    <message>
        <source>cada lado se cambia por 8 lados, cada uno la cuarta parte de largo</source>
        <translation>each side is replaced by 8 sides, each a quarter as long</translation>
    </message>
    <message>
        <source>de cada horquilla salen 2 árboles, cada uno de 2/3 del tamaño</source>
        <translation>from each fork grow 2 trees, each 2/3 the size</translation>
    </message>
    <message>
        <source>cada cuadrado se cambia por 8 cuadrados, cada uno con la tercera parte de lado</source>
        <translation>each square is replaced by 8 squares, each with sides a third as long</translation>
    </message>
    <message>
        <source>El programa dibuja cada longitud redondeada a twips enteros (567 twips son 1 cm), así que lo dibujado se aparta un poco de lo exacto.</source>
        <translation>The program draws every length rounded to whole twips (567 twips make 1 cm), so the drawing differs a little from the exact values.</translation>
    </message>
    <message>
        <source>En los últimos niveles cada lado se divide entre 3 sin decimales y el dibujo encoge: en el nivel 7 el lado del triángulo mide 5103 twips en vez de 5700, y el área dibujada baja aunque la exacta no baja nunca.</source>
        <translation>At the top levels each side is divided by 3 without decimals and the drawing shrinks: at level 7 the triangle&apos;s side is 5103 twips instead of 5700, and the drawn area falls although the exact one never does.</translation>
    </message>
    <message>
        <source>Pieza</source>
        <extracomment>One piece&apos;s length, exact, in the projected table.</extracomment>
        <translation>Piece</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>The perimeter or the length of every piece together, exact.</extracomment>
        <translation>Total</translation>
    </message>
    <message>
        <source>Área</source>
        <extracomment>The area, exact.</extracomment>
        <translation>Area</translation>
    </message>
    <message>
        <source>cuadriláteros</source>
        <translation>quadrilaterals</translation>
    </message>
    <message>
        <source>la suma de las áreas de los mapas elevada a n</source>
        <translation>the sum of the maps&apos; areas to the power n</translation>
    </message>
</context>
<context>
    <name>Pagina</name>
    <message>
        <source>Morvela: fractales para aprender</source>
        <extracomment>The page&apos;s title in the browser&apos;s tab and when it is installed.</extracomment>
        <translation>Morvela: fractals to learn from</translation>
    </message>
    <message>
        <source>Pantalla completa</source>
        <extracomment>A button that makes the page fill the whole screen.</extracomment>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Descargar PNG</source>
        <extracomment>Saves the figure as shown, as a PNG picture.</extracomment>
        <translation>Download PNG</translation>
    </message>
    <message>
        <source>Acercar</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Alejar</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Figura entera</source>
        <extracomment>Goes back from a zoomed view to the whole figure.</extracomment>
        <translation>Whole figure</translation>
    </message>
    <message>
        <source>Pausa</source>
        <extracomment>Pauses the construction that is being drawn.</extracomment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Fractales para aprender, con sus explicaciones en español. Programa libre.</source>
        <extracomment>The credit line of the page, under the collection&apos;s name: name the language the explanations are in.</extracomment>
        <translation>Fractals to learn from, explained in English. Free software.</translation>
    </message>
    <message>
        <source>Descargar SVG</source>
        <extracomment>Saves the figure as an SVG drawing, the same file the program writes.</extracomment>
        <translation>Download SVG</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <extracomment>Closes the panel with the table of measures.</extracomment>
        <translation>Close</translation>
    </message>
    <message>
        <source>La animación de la construcción (GIF) solo la guarda el programa instalado.</source>
        <extracomment>Under the page&apos;s download buttons: the desktop program saves the construction as an animated GIF, the page does not.</extracomment>
        <translation>The animation of the construction (GIF) is saved only by the installed program.</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <extracomment>Closes the worksheet&apos;s dialog without printing.</extracomment>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Compartir</source>
        <extracomment>A button that copies a link to what the page shows and shows it as a QR code, to open it on another screen.</extracomment>
        <translation>Share</translation>
    </message>
    <message>
        <source>Copiar el enlace</source>
        <extracomment>Copies the link of &quot;Compartir&quot; again.</extracomment>
        <translation>Copy the link</translation>
    </message>
    <message>
        <source>Enlace copiado: pégalo donde quieras abrir esta figura, o escanea el código.</source>
        <extracomment>Said once the link of &quot;Compartir&quot; has been copied.</extracomment>
        <translation>Link copied: paste it wherever you want to open this figure, or scan the code.</translation>
    </message>
    <message>
        <source>Copia el enlace de arriba: el navegador no dejó copiarlo desde aquí.</source>
        <extracomment>Said when the browser did not let the page copy the link itself.</extracomment>
        <translation>Copy the link above: the browser did not let the page copy it.</translation>
    </message>
    <message>
        <source>Código QR del enlace</source>
        <extracomment>What a screen reader says of the QR code of &quot;Compartir&quot;.</extracomment>
        <translation>QR code of the link</translation>
    </message>
    <message>
        <source>Enlace a esta figura</source>
        <extracomment>What a screen reader says of the box holding the link of &quot;Compartir&quot;.</extracomment>
        <translation>Link to this figure</translation>
    </message>
    <message>
        <source>Mapas del juego del caos</source>
        <extracomment>A button and a panel of the page: the chaos game played with a set of maps (the Barnsley fern, the Sierpinski triangle, a pupil&apos;s own file), its points beside a level of the same maps.</extracomment>
        <translation>Chaos game maps</translation>
    </message>
    <message>
        <source>%1 puntos del juego del caos, semilla %2</source>
        <extracomment>Under the picture of the chaos game&apos;s points: %1 how many points, %2 the seed they were drawn from.</extracomment>
        <translation>%1 chaos game points, seed %2</translation>
    </message>
</context>
<context>
    <name>ProjectorView</name>
    <message>
        <source>%1 · nivel %2</source>
        <extracomment>The projector&apos;s caption: the figure&apos;s name and its level.</extracomment>
        <translation>%1 · level %2</translation>
    </message>
    <message>
        <source>%1 %2 · una pieza: ×%3 · todas: ×%4 (respecto al nivel 1) · dimensión %5</source>
        <extracomment>The projector&apos;s line of numbers: %1 pieces (%2 names them, &quot;segmentos&quot;), the length of one piece and of all of them as multiples of those of level 1, and the similarity dimension.</extracomment>
        <translation>%1 %2 · one piece: ×%3 · all: ×%4 (compared with level 1) · dimension %5</translation>
    </message>
    <message>
        <source>+ y −: el nivel siguiente y el anterior</source>
        <translation>+ and −: the next level and the one before</translation>
    </message>
    <message>
        <source>1 a 8: las figuras, en el orden de la ventana</source>
        <translation>1 to 8: the figures, in the window&apos;s order</translation>
    </message>
    <message>
        <source>Espacio: ver la construcción, pausa y sigue; → un trazo más; [ y ]: más despacio, más deprisa</source>
        <translation>Space: watch it being built, pause, go on; → one more stroke; [ and ]: slower, faster</translation>
    </message>
    <message>
        <source>Rueda, Ctrl++, Ctrl+− y Ctrl+0: acercar, alejar, ver la figura entera</source>
        <translation>Wheel, Ctrl++, Ctrl+− and Ctrl+0: zoom in, zoom out, the whole figure</translation>
    </message>
    <message>
        <source>Flechas: mover la figura acercada</source>
        <translation>Arrows: move the zoomed figure</translation>
    </message>
    <message>
        <source>P: comparar con el nivel anterior; N: los números del nivel</source>
        <translation>P: compare with the previous level; N: the level&apos;s numbers</translation>
    </message>
    <message>
        <source>C: colorear las copias del nivel anterior; L: la tira de niveles</source>
        <translation>C: color the copies of the previous level; L: the strip of levels</translation>
    </message>
    <message>
        <source>T: el trazo (fino, medio, grueso); F: el fondo (gris, blanco, negro, crema)</source>
        <translation>T: the line width (thin, medium, thick); F: the background (gray, white, black, cream)</translation>
    </message>
    <message>
        <source>Ctrl+S: guardar lo que se ve; F1: estas teclas; Esc o F5: volver a la ventana</source>
        <translation>Ctrl+S: save what you see; F1: these keys; Esc or F5: back to the window</translation>
    </message>
    <message>
        <source>Q: el código QR del enlace, para abrir la figura en otra pantalla</source>
        <translation>Q: the link&apos;s QR code, to open the figure on another screen</translation>
    </message>
</context>
<context>
    <name>Saving</name>
    <message>
        <source>hoja</source>
        <extracomment>The start of a worksheet&apos;s file name: one word, lower case, no accents.</extracomment>
        <translation>worksheet</translation>
    </message>
    <message>
        <source>medidas</source>
        <extracomment>The start of the file name of the table of measures: one word, lower case, no accents.</extracomment>
        <translation>measures</translation>
    </message>
</context>
<context>
    <name>Mapas</name>
    <message>
        <source>Helecho de Barnsley</source>
        <translation>Barnsley fern</translation>
    </message>
    <message>
        <source>Triángulo de Sierpinski</source>
        <translation>Sierpinski triangle</translation>
    </message>
    <message>
        <source>Curva dragón</source>
        <translation>Dragon curve</translation>
    </message>
    <message>
        <source>Curva C de Lévy</source>
        <translation>Lévy C curve</translation>
    </message>
    <message>
        <source>Tus mapas</source>
        <translation>Your maps</translation>
    </message>
    <message>
        <source>Cada mapa conserva la forma: la dimensión D cumple %1, D = %2. Donde las copias se solapan, la dimensión es como mucho D.</source>
        <translation>Each map keeps the shape: the dimension D satisfies %1, D = %2. Where the copies overlap, the dimension is at most D.</translation>
    </message>
    <message>
        <source>Algún mapa deforma el cuadrado: con lo que estira cada uno, %1 da D = %2, y la dimensión es como mucho D.</source>
        <translation>Some map distorts the square: with how much each one stretches, %1 gives D = %2, and the dimension is at most D.</translation>
    </message>
    <message>
        <source>cuadriláteros: %1 · área: ×%2 · dimensión %3</source>
        <translation>quadrilaterals: %1 · area: ×%2 · dimension %3</translation>
    </message>
    <message>
        <source>Cada mapa lleva el cuadrado de lado ℓ a un paralelogramo: el nivel 1 son esos paralelogramos. Para pasar de un nivel al siguiente, se pone en cada paralelogramo una copia de todo el nivel, deformada como el cuadrado.</source>
        <translation>Each map takes the square of side ℓ to a parallelogram: level 1 is those parallelograms. To go from one level to the next, a copy of the whole level is put in each parallelogram, distorted as the square is.</translation>
    </message>
    <message>
        <source>Los puntos del juego del caos caen en la figura a la que se acercan los niveles.</source>
        <translation>The points of the chaos game fall on the figure the levels draw near to.</translation>
    </message>
</context>
</TS>
