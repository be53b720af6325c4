<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="gl_ES">
<context>
    <name>Explicacion</name>
    <message>
        <source>CRISTAL DE NIEVE</source>
        <extracomment>The figure&apos;s title over its explanation, in capitals.</extracomment>
        <translation>FOLERPA DE NEVE</translation>
    </message>
    <message>
        <source>&lt;em&gt;La curva de Koch o cristal de nieve&lt;/em&gt; fue ideada en 1904 por Helge von Koch (1870–1924) como límite de una sucesión de curvas definidas por recurrencia del modo siguiente: 1) la curva C1 es un triángulo equilátero de lado unidad; 2) cada lado del triángulo se divide en tres partes iguales y sobre cada una de las partes centrales se construye hacia fuera un nuevo triángulo equilátero, cuya base se suprime; así se obtiene un polígono C2 de 12 lados; 3) cada uno de estos doce lados se divide, a su vez, en tres partes iguales y de nuevo se construyen hacia fuera triángulos equiláteros sobre la parte central de cada uno, se suprimen sus bases y se obtiene un nuevo polígono C3 de 48 lados; repitiendo el proceso indefinidamente se obtiene una curva cerrada y continua, no derivable en ninguno de sus puntos y de longitud infinita (la longitud del arco entre dos cualesquiera de sus puntos es infinita), que, sin embargo, encierra una región de área finita, como puede demostrarse fácilmente con ayuda de las progresiones geométricas.</source>
        <extracomment>The Koch snowflake. The words between &lt;em&gt; and &lt;/em&gt; are printed in red.</extracomment>
        <translation>&lt;em&gt;A curva de Koch ou folerpa de neve&lt;/em&gt; ideouna en 1904 Helge von Koch (1870–1924) como límite dunha sucesión de curvas definidas por recorrencia do xeito seguinte: 1) a curva C1 é un triángulo equilátero de lado unidade; 2) cada lado do triángulo divídese en tres partes iguais e sobre cada unha das partes centrais constrúese cara a fóra un novo triángulo equilátero, cuxa base se suprime; así obtense un polígono C2 de 12 lados; 3) cada un destes doce lados divídese, á súa vez, en tres partes iguais e de novo constrúense cara a fóra triángulos equiláteros sobre a parte central de cada un, suprímense as súas bases e obtense un novo polígono C3 de 48 lados; repetindo o proceso indefinidamente obtense unha curva pechada e continua, non derivable en ningún dos seus puntos e de lonxitude infinita (o arco entre dous calquera dos seus puntos ten lonxitude infinita), que, con todo, encerra unha rexión de área finita, como se pode demostrar doadamente coa axuda das progresións xeométricas.</translation>
    </message>
    <message>
        <source>ANTICRISTAL DE NIEVE</source>
        <extracomment>The figure&apos;s title over its explanation, in capitals.</extracomment>
        <translation>ANTIFOLERPA DE NEVE</translation>
    </message>
    <message>
        <source>&lt;em&gt;La curva anticristal de nieve&lt;/em&gt; se obtiene como el cristal de nieve, pero construyendo los triángulos hacia dentro y no hacia fuera. Comparte todas las propiedades que tiene la curva de Koch.</source>
        <extracomment>The Koch anti-snowflake: its triangles point inward.</extracomment>
        <translation>&lt;em&gt;A curva antifolerpa de neve&lt;/em&gt; obtense coma a folerpa de neve, pero construíndo os triángulos cara a dentro e non cara a fóra. Comparte todas as propiedades da curva de Koch.</translation>
    </message>
    <message>
        <source>CURVA DE SIERPINSKI</source>
        <extracomment>The figure&apos;s title over its explanation, in capitals.</extracomment>
        <translation>CURVA DE SIERPINSKI</translation>
    </message>
    <message>
        <source>&lt;em&gt;La curva de Sierpinski&lt;/em&gt; es una de las aportaciones más conocidas del matemático polaco Wacław Sierpiński (1882–1969); esta curva pasa por todos y cada uno de los puntos del cuadrado, una propiedad que comparte con otros muchos fractales y que nos invita a reflexionar sobre el concepto de dimensión: si la dimensión de una curva es uno y la de un plano es dos, ¿cuál es la dimensión de las curvas que llenan el plano?</source>
        <extracomment>The closed Sierpinski curve in its square frame.</extracomment>
        <translation>&lt;em&gt;A curva de Sierpinski&lt;/em&gt; é unha das achegas máis coñecidas do matemático polaco Wacław Sierpiński (1882–1969); esta curva pasa por todos e cada un dos puntos do cadrado, unha propiedade que comparte con moitos outros fractais e que nos invita a reflexionar sobre o concepto de dimensión: se a dimensión dunha curva é un e a dun plano é dous, cal é a dimensión das curvas que enchen o plano?</translation>
    </message>
    <message>
        <source>CURVA DE DRAGÓN</source>
        <extracomment>The figure&apos;s title over its explanation, in capitals.</extracomment>
        <translation>CURVA DO DRAGÓN</translation>
    </message>
    <message>
        <source>&lt;em&gt;La curva dragón&lt;/em&gt; fue descubierta por John Heighway, físico de la NASA, y se obtiene así: 1) la curva C1 consiste en «un ángulo», es decir, dos segmentos iguales que forman un ángulo recto; 2) en el segundo nivel, cada uno de los lados se sustituye por un «nuevo ángulo», alternativamente uno hacia dentro y otro hacia fuera; 3) repitiendo este proceso se obtiene una sucesión de curvas que recuerdan, de ahí su nombre, la forma de un dragón.</source>
        <extracomment>The Heighway dragon curve; a small drawing of its first levels stands at the right of the text, so this text gets less width.</extracomment>
        <translation>&lt;em&gt;A curva do dragón&lt;/em&gt; descubriuna John Heighway, físico da NASA, e obtense así: 1) a curva C1 consiste en «un ángulo», é dicir, dous segmentos iguais que forman un ángulo recto; 2) no segundo nivel, cada un dos lados substitúese por un «novo ángulo», alternativamente un cara a dentro e outro cara a fóra; 3) repetindo este proceso obtense unha sucesión de curvas que lembran, de aí o seu nome, a forma dun dragón.</translation>
    </message>
    <message>
        <source>CURVA DE HILBERT</source>
        <extracomment>The figure&apos;s title over its explanation, in capitals.</extracomment>
        <translation>CURVA DE HILBERT</translation>
    </message>
    <message>
        <source>&lt;em&gt;La curva de Hilbert&lt;/em&gt; se define del modo siguiente: se toma un cuadrado dividido en cuatro cuadrados iguales y se unen los centros de estos cuatro cuadrados, con lo que se obtiene una línea poligonal C1 de tres segmentos; a continuación, cada uno de los cuadrados anteriores se divide de nuevo en cuatro y se unen por orden sus centros, como muestra el nivel 2, para obtener C2; repitiendo este proceso indefinidamente se llega a una curva que pasa por todos los puntos del cuadrado inicial y que es continua, pero no derivable en ninguno de sus puntos.</source>
        <extracomment>The Hilbert curve drawn over its grid.</extracomment>
        <translation>&lt;em&gt;A curva de Hilbert&lt;/em&gt; defínese do xeito seguinte: tómase un cadrado dividido en catro cadrados iguais e únense os centros destes catro cadrados, co que se obtén unha liña poligonal C1 de tres segmentos; a continuación, cada un dos cadrados anteriores divídese de novo en catro e únense por orde os seus centros, como mostra o nivel 2, para obter C2; repetindo este proceso indefinidamente chégase a unha curva que pasa por todos os puntos do cadrado inicial e que é continua, pero non derivable en ningún dos seus puntos.</translation>
    </message>
    <message>
        <source>CURVA DE MANDELBROT</source>
        <extracomment>The figure&apos;s title over its explanation, in capitals.</extracomment>
        <translation>CURVA DE MANDELBROT</translation>
    </message>
    <message>
        <source>Con la llegada de los ordenadores se pudo comprobar que las figuras fractales tenían dos características comunes: la autosemejanza interna y una dimensión no entera; con estos conceptos, Benoît Mandelbrot, nacido en Varsovia en 1924, desarrolló una rama de las matemáticas a la que en 1975 él mismo llamó geometría fractal; entre sus aportaciones se encuentra el &lt;em&gt;fractal de Mandelbrot&lt;/em&gt; (que se construye igual que la curva de Koch): se parte de un cuadrado de lado l y, en el nivel siguiente, cada lado se sustituye por una poligonal de ocho segmentos de longitud l/4, tal como se ve en la figura.</source>
        <extracomment>The quadratic Koch island, which the program calls &quot;Curva de Mandelbrot&quot;; a drawing of its generator stands at the right of the text. The side is written l.</extracomment>
        <translation>Coa chegada dos ordenadores puido comprobarse que as figuras fractais tiñan dúas características comúns: a autosemellanza interna e unha dimensión non enteira; con estes conceptos, Benoît Mandelbrot, nado en Varsovia en 1924, desenvolveu unha rama das matemáticas á que en 1975 el mesmo chamou xeometría fractal; entre as súas achegas está &lt;em&gt;o fractal de Mandelbrot&lt;/em&gt; (que se constrúe igual que a curva de Koch): pártese dun cadrado de lado l e, no nivel seguinte, cada lado substitúese por unha poligonal de oito segmentos de lonxitude l/4, tal como se ve na figura.</translation>
    </message>
    <message>
        <source>ÁRBOL</source>
        <extracomment>The figure&apos;s title over its explanation, in capitals.</extracomment>
        <translation>ÁRBORE</translation>
    </message>
    <message>
        <source>Las figuras fractales no son necesariamente simétricas en el sentido al que estamos acostumbrados; sin embargo, presentan una gran armonía, ya que toda figura fractal contiene infinitas copias de sí misma; es decir, dado un fragmento de cualquier parte de un fractal, por pequeño que sea ese fragmento, siempre hay en él una figura que, con el cambio de escala adecuado, es idéntica a toda la figura.</source>
        <extracomment>The tree of 60-degree forks.</extracomment>
        <translation>As figuras fractais non son necesariamente simétricas no sentido ao que estamos afeitos; con todo, presentan unha grande harmonía, xa que toda figura fractal contén infinitas copias de si mesma; é dicir, dado un fragmento de calquera parte dun fractal, por pequeno que sexa, sempre hai nel unha figura que, co cambio de escala axeitado, é idéntica a toda a figura.</translation>
    </message>
    <message>
        <source>ALFOMBRA DE SIERPINSKI</source>
        <extracomment>The figure&apos;s title over its explanation, in capitals.</extracomment>
        <translation>ALFOMBRA DE SIERPINSKI</translation>
    </message>
    <message>
        <source>Se parte de un cuadrado, que se divide en nueve cuadrados iguales, y se suprime el cuadrado central; a continuación, el proceso se repite con los ocho cuadrados restantes, y así hasta el infinito; la parte del cuadrado inicial que queda es &lt;em&gt;la alfombra de Sierpinski.&lt;/em&gt;</source>
        <extracomment>The Sierpinski carpet.</extracomment>
        <translation>Pártese dun cadrado, que se divide en nove cadrados iguais, e suprímese o cadrado central; a continuación, o proceso repítese cos oito cadrados restantes, e así ata o infinito; a parte do cadrado inicial que queda é &lt;em&gt;a alfombra de Sierpinski.&lt;/em&gt;</translation>
    </message>
</context>
<context>
    <name>Figura</name>
    <message>
        <source>&amp;Cristal de nieve</source>
        <translation>&amp;Folerpa de neve</translation>
    </message>
    <message>
        <source>&amp;Anticristal</source>
        <translation>&amp;Antifolerpa de neve</translation>
    </message>
    <message>
        <source>Curvas de &amp;Sierpinski</source>
        <translation>Curva de &amp;Sierpinski</translation>
    </message>
    <message>
        <source>Curva dragó&amp;n</source>
        <translation>Curva do dragó&amp;n</translation>
    </message>
    <message>
        <source>Curva de &amp;Hilbert</source>
        <translation>Curva de &amp;Hilbert</translation>
    </message>
    <message>
        <source>Curva de &amp;Mandelbrot</source>
        <translation>Curva de &amp;Mandelbrot</translation>
    </message>
    <message>
        <source>Á&amp;rbol</source>
        <translation>Ár&amp;bore</translation>
    </message>
    <message>
        <source>A&amp;lfombra de Sierpinski</source>
        <translation>A&amp;lfombra de Sierpinski</translation>
    </message>
</context>
</TS>
