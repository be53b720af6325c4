<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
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
        <translation>QUADRATIC KOCH ISLAND</translation>
    </message>
    <message>
        <source>Con la llegada de los ordenadores se pudo comprobar que las figuras fractales tenían dos características comunes: la autosemejanza interna y una dimensión no entera; con estos conceptos, Benoît Mandelbrot, nacido en Varsovia en 1924, desarrolló una rama de las matemáticas a la que en 1975 él mismo llamó geometría fractal; entre sus aportaciones se encuentra el &lt;em&gt;fractal de Mandelbrot&lt;/em&gt; (que se construye igual que la curva de Koch): se parte de un cuadrado de lado l y, en el nivel siguiente, cada lado se sustituye por una poligonal de ocho segmentos de longitud l/4, tal como se ve en la figura.</source>
        <extracomment>The quadratic Koch island, which the program calls &quot;Curva de Mandelbrot&quot;; a drawing of its generator stands at the right of the text. The side is written l.</extracomment>
        <translation>With the arrival of computers it could be checked that fractal figures have two features in common: self-similarity and a dimension that is not a whole number. With these ideas Benoît Mandelbrot, born in Warsaw in 1924, developed a branch of mathematics that in 1975 he himself named fractal geometry; among his contributions is &lt;em&gt;the quadratic Koch island&lt;/em&gt;, built in the same way as the Koch curve: start from a square of side l and, at the next level, replace each side by a polygonal line of eight segments of length l/4, as the figure shows.</translation>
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
        <translation>Koch &amp;island</translation>
    </message>
    <message>
        <source>Á&amp;rbol</source>
        <translation>T&amp;ree</translation>
    </message>
    <message>
        <source>A&amp;lfombra de Sierpinski</source>
        <translation>Sierpinski &amp;carpet</translation>
    </message>
</context>
</TS>
