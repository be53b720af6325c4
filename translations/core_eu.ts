<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eu_ES">
<context>
    <name>Explicacion</name>
    <message>
        <source>CRISTAL DE NIEVE</source>
        <extracomment>The figure&apos;s title over its explanation, in capitals.</extracomment>
        <translation>ELUR-MALUTA</translation>
    </message>
    <message>
        <source>&lt;em&gt;La curva de Koch o cristal de nieve&lt;/em&gt; fue ideada en 1904 por Helge von Koch (1870–1924) como límite de una sucesión de curvas definidas por recurrencia del modo siguiente: 1) la curva C1 es un triángulo equilátero de lado unidad; 2) cada lado del triángulo se divide en tres partes iguales y sobre cada una de las partes centrales se construye hacia fuera un nuevo triángulo equilátero, cuya base se suprime; así se obtiene un polígono C2 de 12 lados; 3) cada uno de estos doce lados se divide, a su vez, en tres partes iguales y de nuevo se construyen hacia fuera triángulos equiláteros sobre la parte central de cada uno, se suprimen sus bases y se obtiene un nuevo polígono C3 de 48 lados; repitiendo el proceso indefinidamente se obtiene una curva cerrada y continua, no derivable en ninguno de sus puntos y de longitud infinita (la longitud del arco entre dos cualesquiera de sus puntos es infinita), que, sin embargo, encierra una región de área finita, como puede demostrarse fácilmente con ayuda de las progresiones geométricas.</source>
        <extracomment>The Koch snowflake. The words between &lt;em&gt; and &lt;/em&gt; are printed in red.</extracomment>
        <translation>&lt;em&gt;Kochen kurba edo elur-maluta&lt;/em&gt; Helge von Kochek (1870–1924) asmatu zuen 1904an, urratsez urrats definitutako kurba-segida baten limite gisa: 1) C1 kurba alde unitarioko triangelu aldeberdina da; 2) triangeluaren alde bakoitza hiru zati berdinetan banatzen da, erdiko zati bakoitzaren gainean triangelu aldeberdin berri bat eraikitzen da kanporantz eta haren oinarria kentzen da; horrela, 12 aldeko C2 poligonoa lortzen da; 3) hamabi alde horietako bakoitza, era berean, hiru zati berdinetan banatzen da, berriro triangelu aldeberdinak eraikitzen dira kanporantz bakoitzaren erdiko zatiaren gainean, haien oinarriak kentzen dira eta 48 aldeko C3 poligono berria lortzen da; prozesua mugarik gabe errepikatuz, kurba itxi eta jarraitua lortzen da, bere puntu batean ere deribagarria ez dena eta luzera infinitukoa (bere edozein bi punturen arteko arkuak luzera infinitua du), baina, hala ere, azalera finituko eskualde bat inguratzen du, progresio geometrikoen laguntzaz erraz froga daitekeen bezala.</translation>
    </message>
    <message>
        <source>ANTICRISTAL DE NIEVE</source>
        <extracomment>The figure&apos;s title over its explanation, in capitals.</extracomment>
        <translation>ANTI-ELUR-MALUTA</translation>
    </message>
    <message>
        <source>&lt;em&gt;La curva anticristal de nieve&lt;/em&gt; se obtiene como el cristal de nieve, pero construyendo los triángulos hacia dentro y no hacia fuera. Comparte todas las propiedades que tiene la curva de Koch.</source>
        <extracomment>The Koch anti-snowflake: its triangles point inward.</extracomment>
        <translation>&lt;em&gt;Anti-elur-maluta kurba&lt;/em&gt; elur-maluta bezala lortzen da, baina triangeluak barrurantz eraikiz, ez kanporantz. Kochen kurbaren propietate guztiak ditu.</translation>
    </message>
    <message>
        <source>CURVA DE SIERPINSKI</source>
        <extracomment>The figure&apos;s title over its explanation, in capitals.</extracomment>
        <translation>SIERPINSKIREN KURBA</translation>
    </message>
    <message>
        <source>&lt;em&gt;La curva de Sierpinski&lt;/em&gt; es una de las aportaciones más conocidas del matemático polaco Wacław Sierpiński (1882–1969); esta curva pasa por todos y cada uno de los puntos del cuadrado, una propiedad que comparte con otros muchos fractales y que nos invita a reflexionar sobre el concepto de dimensión: si la dimensión de una curva es uno y la de un plano es dos, ¿cuál es la dimensión de las curvas que llenan el plano?</source>
        <extracomment>The closed Sierpinski curve in its square frame.</extracomment>
        <translation>&lt;em&gt;Sierpinskiren kurba&lt;/em&gt; Wacław Sierpiński (1882–1969) matematikari poloniarraren ekarpen ezagunenetako bat da; kurba hau karratuaren puntu guztietatik igarotzen da, beste fraktal askok ere duten propietatea, eta dimentsioaren kontzeptuari buruz hausnartzera gonbidatzen gaitu: kurba baten dimentsioa bat bada eta plano batena bi, zein da planoa betetzen duten kurben dimentsioa?</translation>
    </message>
    <message>
        <source>CURVA DE DRAGÓN</source>
        <extracomment>The figure&apos;s title over its explanation, in capitals.</extracomment>
        <translation>DRAGOIAREN KURBA</translation>
    </message>
    <message>
        <source>&lt;em&gt;La curva dragón&lt;/em&gt; fue descubierta por John Heighway, físico de la NASA, y se obtiene así: 1) la curva C1 consiste en «un ángulo», es decir, dos segmentos iguales que forman un ángulo recto; 2) en el segundo nivel, cada uno de los lados se sustituye por un «nuevo ángulo», alternativamente uno hacia dentro y otro hacia fuera; 3) repitiendo este proceso se obtiene una sucesión de curvas que recuerdan, de ahí su nombre, la forma de un dragón.</source>
        <extracomment>The Heighway dragon curve; a small drawing of its first levels stands at the right of the text, so this text gets less width.</extracomment>
        <translation>&lt;em&gt;Dragoiaren kurba&lt;/em&gt; John Heighway NASAko fisikariak aurkitu zuen, eta honela lortzen da: 1) C1 kurba «angelu bat» da, hau da, angelu zuzena osatzen duten bi zuzenki berdin; 2) bigarren mailan, alde bakoitza «angelu berri» batez ordezkatzen da, txandaka bat barrurantz eta hurrengoa kanporantz; 3) prozesu hau errepikatuz, dragoi baten forma gogorarazten duten kurba-segida bat lortzen da, eta hortik dator izena.</translation>
    </message>
    <message>
        <source>CURVA DE HILBERT</source>
        <extracomment>The figure&apos;s title over its explanation, in capitals.</extracomment>
        <translation>HILBERTEN KURBA</translation>
    </message>
    <message>
        <source>&lt;em&gt;La curva de Hilbert&lt;/em&gt; se define del modo siguiente: se toma un cuadrado dividido en cuatro cuadrados iguales y se unen los centros de estos cuatro cuadrados, con lo que se obtiene una línea poligonal C1 de tres segmentos; a continuación, cada uno de los cuadrados anteriores se divide de nuevo en cuatro y se unen por orden sus centros, como muestra el nivel 2, para obtener C2; repitiendo este proceso indefinidamente se llega a una curva que pasa por todos los puntos del cuadrado inicial y que es continua, pero no derivable en ninguno de sus puntos.</source>
        <extracomment>The Hilbert curve drawn over its grid.</extracomment>
        <translation>&lt;em&gt;Hilberten kurba&lt;/em&gt; honela definitzen da: lau karratu berdinetan banatutako karratu bat hartzen da eta lau karratu horien zentroak lotzen dira; horrela, hiru zuzenkiko C1 lerro poligonala lortzen da; ondoren, aurreko karratu bakoitza berriro lautan banatzen da eta haien zentroak ordenan lotzen dira, 2. mailak erakusten duen bezala, C2 lortzeko; prozesu hau mugarik gabe errepikatuz, hasierako karratuaren puntu guztietatik igarotzen den kurba bat lortzen da, jarraitua baina bere puntu batean ere deribagarria ez dena.</translation>
    </message>
    <message>
        <source>CURVA DE MANDELBROT</source>
        <extracomment>The figure&apos;s title over its explanation, in capitals.</extracomment>
        <translation>MANDELBROTEN KURBA</translation>
    </message>
    <message>
        <source>Con la llegada de los ordenadores se pudo comprobar que las figuras fractales tenían dos características comunes: la autosemejanza interna y una dimensión no entera; con estos conceptos, Benoît Mandelbrot, nacido en Varsovia en 1924, desarrolló una rama de las matemáticas a la que en 1975 él mismo llamó geometría fractal; entre sus aportaciones se encuentra el &lt;em&gt;fractal de Mandelbrot&lt;/em&gt; (que se construye igual que la curva de Koch): se parte de un cuadrado de lado l y, en el nivel siguiente, cada lado se sustituye por una poligonal de ocho segmentos de longitud l/4, tal como se ve en la figura.</source>
        <extracomment>The quadratic Koch island, which the program calls &quot;Curva de Mandelbrot&quot;; a drawing of its generator stands at the right of the text. The side is written l.</extracomment>
        <translation>Ordenagailuak iristean, egiaztatu ahal izan zen irudi fraktalek bi ezaugarri komun zituztela: barne-antzekotasuna eta dimentsio ez-osoa; kontzeptu horiekin, Benoît Mandelbrotek, Varsovian 1924an jaioak, matematikaren adar bat garatu zuen, eta 1975ean berak geometria fraktala deitu zion; haren ekarpenen artean dago &lt;em&gt;Mandelbroten fraktala&lt;/em&gt; (Kochen kurbaren modu berean eraikitzen dena): l aldeko karratu batetik abiatzen da, eta hurrengo mailan alde bakoitza l/4 luzerako zortzi zuzenkiko poligonal batez ordezkatzen da, irudian ikusten den bezala.</translation>
    </message>
    <message>
        <source>ÁRBOL</source>
        <extracomment>The figure&apos;s title over its explanation, in capitals.</extracomment>
        <translation>ZUHAITZA</translation>
    </message>
    <message>
        <source>Las figuras fractales no son necesariamente simétricas en el sentido al que estamos acostumbrados; sin embargo, presentan una gran armonía, ya que toda figura fractal contiene infinitas copias de sí misma; es decir, dado un fragmento de cualquier parte de un fractal, por pequeño que sea ese fragmento, siempre hay en él una figura que, con el cambio de escala adecuado, es idéntica a toda la figura.</source>
        <extracomment>The tree of 60-degree forks.</extracomment>
        <translation>Irudi fraktalak ez dira nahitaez simetrikoak ohituta gauden zentzuan; hala ere, harmonia handia dute, irudi fraktal orok bere buruaren kopia infinitu baititu; hau da, fraktal baten edozein zatitatik zati bat hartuta, txikia izanda ere, beti dago bertan irudi bat, eskala egokiz aldatuta, irudi osoaren berdina dena.</translation>
    </message>
    <message>
        <source>ALFOMBRA DE SIERPINSKI</source>
        <extracomment>The figure&apos;s title over its explanation, in capitals.</extracomment>
        <translation>SIERPINSKIREN ALFONBRA</translation>
    </message>
    <message>
        <source>Se parte de un cuadrado, que se divide en nueve cuadrados iguales, y se suprime el cuadrado central; a continuación, el proceso se repite con los ocho cuadrados restantes, y así hasta el infinito; la parte del cuadrado inicial que queda es &lt;em&gt;la alfombra de Sierpinski.&lt;/em&gt;</source>
        <extracomment>The Sierpinski carpet.</extracomment>
        <translation>Karratu batetik abiatzen da, bederatzi karratu berdinetan banatzen da eta erdiko karratua kentzen da; ondoren, prozesua geratzen diren zortzi karratuekin errepikatzen da, eta horrela infinituraino; hasierako karratutik geratzen dena &lt;em&gt;Sierpinskiren alfonbra&lt;/em&gt; da.</translation>
    </message>
</context>
<context>
    <name>Figura</name>
    <message>
        <source>&amp;Cristal de nieve</source>
        <translation>&amp;Elur-maluta</translation>
    </message>
    <message>
        <source>&amp;Anticristal</source>
        <translation>&amp;Anti-elur-maluta</translation>
    </message>
    <message>
        <source>Curvas de &amp;Sierpinski</source>
        <translation>&amp;Sierpinskiren kurba</translation>
    </message>
    <message>
        <source>Curva dragó&amp;n</source>
        <translation>&amp;Dragoiaren kurba</translation>
    </message>
    <message>
        <source>Curva de &amp;Hilbert</source>
        <translation>&amp;Hilberten kurba</translation>
    </message>
    <message>
        <source>Curva de &amp;Mandelbrot</source>
        <translation>&amp;Mandelbroten kurba</translation>
    </message>
    <message>
        <source>Á&amp;rbol</source>
        <translation>&amp;Zuhaitza</translation>
    </message>
    <message>
        <source>A&amp;lfombra de Sierpinski</source>
        <translation>Sierpinskiren a&amp;lfonbra</translation>
    </message>
</context>
</TS>
