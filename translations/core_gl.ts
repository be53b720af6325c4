<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="gl_ES">
<context>
    <name>BoxCountLab</name>
    <message>
        <source>A este nivel la pieza más pequeña mide unos %1 píxeles en la máscara: con cajas más pequeñas que ella la cuenta ve trozos lisos (segmentos, de dimensión 1, o cuadrados llenos, de dimensión 2), y entre ella y la figura entera caben pocos tamaños de caja. Un dibujo más fino, con más niveles o una máscara mayor, deja más tamaños con detalle y la pendiente se acerca a la dimensión de semejanza.</source>
        <extracomment>%1 is the size of the figure&apos;s smallest piece on the mask, in pixels.</extracomment>
        <translation>Neste nivel a peza máis pequena mide uns %1 píxeles na máscara: con caixas máis pequenas ca ela o reconto ve anacos lisos (segmentos, de dimensión 1, ou cadrados cheos, de dimensión 2), e entre ela e a figura enteira caben poucos tamaños de caixa. Un debuxo máis fino, con máis niveis ou unha máscara maior, deixa máis tamaños con detalle e a pendente achégase á dimensión de semellanza.</translation>
    </message>
    <message>
        <source>Con estos tamaños de caja la cuenta aún no sigue a la figura: la pendiente cambia de unos tamaños a otros. Un dibujo más fino, con más niveles en una máscara mayor, dejaría más tamaños con detalle y la pendiente se acercaría a la dimensión de semejanza.</source>
        <translation>Con estes tamaños de caixa o reconto aínda non segue a figura: a pendente cambia duns tamaños a outros. Un debuxo máis fino, con máis niveis nunha máscara maior, deixaría máis tamaños con detalle e a pendente achegaríase á dimensión de semellanza.</translation>
    </message>
    <message>
        <source>La curva dragón, en el límite, llena una región del plano: por eso su dimensión de semejanza es 2. Pero esa región tiene un borde muy arrugado (de dimensión ≈ 1,52) y, con los tamaños de caja que caben entre sus segmentos y la figura entera, muchas cajas caen en el borde: la pendiente queda entre 1,5 y 2. Un dibujo más fino, con más niveles en una máscara mayor, dejaría más tamaños de caja dentro de la región y la pendiente se acercaría a 2.</source>
        <translation>A curva do dragón, no límite, enche unha rexión do plano: por iso a súa dimensión de semellanza é 2. Pero esa rexión ten un bordo moi engurrado (de dimensión ≈ 1,52) e, cos tamaños de caixa que caben entre os seus segmentos e a figura enteira, moitas caixas caen no bordo: a pendente queda entre 1,5 e 2. Un debuxo máis fino, con máis niveis nunha máscara maior, deixaría máis tamaños de caixa dentro da rexión e a pendente achegaríase a 2.</translation>
    </message>
    <message>
        <source>Cada nivel del árbol hace sus ramas solo 2/3 de largas, así que las ramas más finas aún son largas comparadas con el árbol entero: las cajas ven sobre todo ramas, líneas de dimensión 1, y poco la copa, que es la que tiene la dimensión de semejanza ≈ 1,71. Con muchos más niveles en una máscara mayor la pendiente subiría, pero despacio.</source>
        <translation>Cada nivel da árbore fai as súas pólas só 2/3 de longas, así que as pólas máis finas aínda son longas comparadas coa árbore enteira: as caixas ven sobre todo pólas, liñas de dimensión 1, e pouco a copa, que é a que ten a dimensión de semellanza ≈ 1,71. Con moitos máis niveis nunha máscara maior a pendente subiría, pero amodo.</translation>
    </message>
    <message>
        <source>Los dientes del anticristal apuntan hacia dentro y se acercan unos a otros hasta tocarse: una caja grande recoge a la vez trozos de varios lados y hacen falta menos cajas que para una curva de Koch suelta; con cajas pequeñas los trozos se separan otra vez. Por eso la recta sale más empinada que log 4 / log 3 ≈ 1,26. Un dibujo más fino, con más niveles en una máscara mayor, dejaría ajustar con cajas más pequeñas, donde cuenta como la curva de Koch, y la pendiente bajaría hacia 1,26.</source>
        <translation>Os dentes da antifolerpa apuntan cara a dentro e achéganse uns a outros ata tocarse: unha caixa grande recolle á vez anacos de varios lados e fan falta menos caixas que para unha curva de Koch solta; con caixas pequenas os anacos sepáranse outra vez. Por iso a recta sae máis inclinada ca log 4 / log 3 ≈ 1,26. Un debuxo máis fino, con máis niveis nunha máscara maior, deixaría axustar con caixas máis pequenas, onde conta coma a curva de Koch, e a pendente baixaría cara a 1,26.</translation>
    </message>
    <message>
        <source>Las piezas de esta figura se solapan o se cruzan: donde una cubre a otra, las cajas cuentan una sola vez lo que la fórmula cuenta dos. La dimensión de semejanza es entonces solo una cota superior, y la pendiente puede quedar por debajo de ella aunque el dibujo sea muy fino.</source>
        <translation>As pezas desta figura superpóñense ou crúzanse: onde unha cobre outra, as caixas contan unha soa vez o que a fórmula conta dúas. A dimensión de semellanza é entón só unha cota superior, e a pendente pode quedar por debaixo dela aínda que o debuxo sexa moi fino.</translation>
    </message>
    <message>
        <source>Elige al menos dos tamaños de caja distintos para ajustar una recta.</source>
        <translation>Escolle polo menos dous tamaños de caixa distintos para axustar unha recta.</translation>
    </message>
    <message>
        <source>Pendiente de la recta: %1, con cajas de %2 a %3 píxeles (%4 puntos). Esta figura no tiene dimensión de semejanza.</source>
        <extracomment>Said of a pupil&apos;s generator that makes no copies of itself.</extracomment>
        <translation>Pendente da recta: %1, con caixas de %2 a %3 píxeles (%4 puntos). Esta figura non ten dimensión de semellanza.</translation>
    </message>
    <message>
        <source>Pendiente de la recta: %1, con cajas de %2 a %3 píxeles (%4 puntos). Dimensión de semejanza: %5 ≈ %6.</source>
        <translation>Pendente da recta: %1, con caixas de %2 a %3 píxeles (%4 puntos). Dimensión de semellanza: %5 ≈ %6.</translation>
    </message>
    <message>
        <source>Una caja de %1 píxeles de lado, tan grande como la máscara, tapa toda la figura. Pulsa + para partir cada caja en cuatro, de lado la mitad, y cuenta las que tocan la figura.</source>
        <extracomment>The largest box of the lab&apos;s grid, as large as the whole picture.</extracomment>
        <translation>Unha caixa de %1 píxeles de lado, tan grande coma a máscara, tapa toda a figura. Preme + para partir cada caixa en catro, de lado a metade, e conta as que tocan a figura.</translation>
    </message>
    <message>
        <source>Como 2⁰ = 1 y 2¹ = 2, D está entre 0 y 1.</source>
        <translation>Como 2⁰ = 1 e 2¹ = 2, D está entre 0 e 1.</translation>
    </message>
    <message>
        <source>Como 2¹ = 2 y 2² = 4, D está entre 1 y 2.</source>
        <translation>Como 2¹ = 2 e 2² = 4, D está entre 1 e 2.</translation>
    </message>
    <message>
        <source>Cajas de lado la mitad (de %1 a %2 píxeles): de %3 a %4 cajas, unas %5 veces más. Si la figura tiene dimensión D, 2ᴰ = %4/%3 ≈ %5. %6 Con la calculadora: D = log(%4/%3) / log 2 ≈ %7.</source>
        <extracomment>%1 and %2 are box sides in pixels, %3 and %4 the boxes counted with them, %5 how many times as many, %6 the sentence on where D lies, %7 D.</extracomment>
        <translation>Caixas de lado a metade (de %1 a %2 píxeles): de %3 a %4 caixas, unhas %5 veces máis. Se a figura ten dimensión D, 2ᴰ = %4/%3 ≈ %5. %6 Coa calculadora: D = log(%4/%3) / log 2 ≈ %7.</translation>
    </message>
</context>
<context>
    <name>ConstructionState</name>
    <message>
        <source>⏸ %1 de %2 trazos</source>
        <extracomment>The construction is paused: %1 strokes drawn of %2.</extracomment>
        <translation>⏸ %1 de %2 trazos</translation>
    </message>
    <message>
        <source>▶ %1 de %2 trazos · ×%3</source>
        <extracomment>The construction plays: %1 strokes drawn of %2, at %3 times its starting speed.</extracomment>
        <translation>▶ %1 de %2 trazos · ×%3</translation>
    </message>
</context>
<context>
    <name>Enlace</name>
    <message>
        <source>El enlace lleva «%1», que no es un dato: cada dato es una letra, «=» y su valor, como «n=10».</source>
        <extracomment>A link&apos;s part after &quot;#&quot; holds a piece %1 with no &quot;=&quot; in it.</extracomment>
        <translation>A ligazón leva «%1», que non é un dato: cada dato é unha letra, «=» e o seu valor, como «n=10».</translation>
    </message>
    <message>
        <source>El enlace lleva el dato «%1», que este programa no conoce: sus datos son v, f, g, j, p, m, t, r, e, o, s, n, a, z, c y l.</source>
        <extracomment>%1 is a key of a link that the program does not know.</extracomment>
        <translation>A ligazón leva o dato «%1», que este programa non coñece: os seus datos son v, f, g, j, p, m, t, r, e, o, s, n, a, z, c e l.</translation>
    </message>
    <message>
        <source>El dato «%1» va dos veces en el enlace: cada dato va una sola vez.</source>
        <translation>O dato «%1» vai dúas veces na ligazón: cada dato vai unha soa vez.</translation>
    </message>
    <message>
        <source>«g=%1» no es un generador: es su iniciador (s, t o c), su retícula (c, t o l) y sus divisiones de 1 a 64, como «sc4».</source>
        <extracomment>&quot;g=&quot; in a link: a generator&apos;s initiator, lattice and divisions in three letters and a number.</extracomment>
        <translation>«g=%1» non é un xerador: é o seu iniciador (s, t ou c), a súa retícula (c, t ou l) e as súas divisións, de 1 a 64, como «sc4».</translation>
    </message>
    <message>
        <source>Al generador del enlace le falta «%1=»: lleva sus puntos («p=») y sus marcas («m=»).</source>
        <extracomment>A link&apos;s generator lacks its points (p) or its marks (m).</extracomment>
        <translation>Ao xerador da ligazón fáltalle «%1=»: leva os seus puntos («p=») e as súas marcas («m=»).</translation>
    </message>
    <message>
        <source>El punto %1 del generador del enlace no vale: es «x,y», con pasos de la retícula (enteros) o decimales con punto.</source>
        <extracomment>%1 counts the points of a link&apos;s generator from 1.</extracomment>
        <translation>O punto %1 do xerador da ligazón non vale: é «x,y», con pasos da retícula (enteiros) ou decimais con punto.</translation>
    </message>
    <message>
        <source>Las marcas del enlace («m=») son letras s (sustituir), m (mantener) o r (reflejar), una por segmento.</source>
        <translation>As marcas da ligazón («m=») son letras s (sustituir), m (mantener) ou r (reflejar), unha por segmento.</translation>
    </message>
    <message>
        <source>El nombre del generador del enlace no vale: es una línea de texto de como mucho 100 letras, sin «&lt;» ni «&gt;».</source>
        <translation>O nome do xerador da ligazón non vale: é unha liña de texto de 100 letras como moito, sen «&lt;» nin «&gt;».</translation>
    </message>
    <message>
        <source>Al enlace le falta «v=1»: un enlace de trevanos empieza por su versión.</source>
        <translation>Á ligazón fáltalle «v=1»: unha ligazón do trevanos comeza pola súa versión.</translation>
    </message>
    <message>
        <source>El enlace es de otra versión («v=%1»): este programa abre los de la versión 1.</source>
        <translation>A ligazón é doutra versión («v=%1»): este programa abre as da versión 1.</translation>
    </message>
    <message>
        <source>El enlace debe decir qué fractal muestra: una figura («f=»), un generador («g=») o el juego del caos («j=»), uno solo.</source>
        <translation>A ligazón debe dicir que fractal mostra: unha figura («f=»), un xerador («g=») ou o xogo do caos («j=»), só un.</translation>
    </message>
    <message>
        <source>El dato «%1» solo va en el enlace de un generador («g=»), no en el de una figura.</source>
        <extracomment>%1 is a key that only a generator&apos;s link holds (p, m or t).</extracomment>
        <translation>O dato «%1» só vai na ligazón dun xerador («g=»), non na dunha figura.</translation>
    </message>
    <message>
        <source>La figura «%1» no existe: es copo, anticopo, sierpinski, dragon, hilbert, mandelbrot, arbol o alfombra.</source>
        <translation>A figura «%1» non existe: é copo, anticopo, sierpinski, dragon, hilbert, mandelbrot, arbol ou alfombra.</translation>
    </message>
    <message>
        <source>El nivel del enlace («n=%1») no vale: para este fractal es un entero de 1 a %2.</source>
        <extracomment>%1 is the level a link asks for (maybe empty), %2 the fractal&apos;s highest.</extracomment>
        <translation>O nivel da ligazón («n=%1») non vale: para este fractal é un enteiro de 1 a %2.</translation>
    </message>
    <message>
        <source>«a=%1» no vale: es 1 para ver el nivel anterior o 0 para no verlo.</source>
        <translation>«a=%1» non vale: é 1 para ver o nivel anterior ou 0 para non velo.</translation>
    </message>
    <message>
        <source>El zoom del enlace («z=%1») no vale: es un número de 1 a 64.</source>
        <translation>O zoom da ligazón («z=%1») non vale: é un número de 1 a 64.</translation>
    </message>
    <message>
        <source>El centro del enlace («c=%1») no vale: es «x,y», con x de 0 a 8535 e y de 0 a 6100.</source>
        <translation>O centro da ligazón («c=%1») non vale: é «x,y», con x de 0 a 8535 e y de 0 a 6100.</translation>
    </message>
    <message>
        <source>El idioma del enlace («l=%1») no vale: es es, ca, gl, eu o en.</source>
        <translation>A lingua da ligazón («l=%1») non vale: é es, ca, gl, eu ou en.</translation>
    </message>
    <message>
        <source>El enlace es demasiado largo: tras «#» lleva %1 caracteres y caben %2.</source>
        <extracomment>%1 is how many characters a link&apos;s part after &quot;#&quot; has, %2 how many fit.</extracomment>
        <translation>A ligazón é demasiado longa: despois de «#» leva %1 caracteres e caben %2.</translation>
    </message>
    <message>
        <source>El enlace no lleva nada tras «#»: lleva la versión («v=1»), el fractal y su nivel.</source>
        <translation>A ligazón non leva nada despois de «#»: leva a versión («v=1»), o fractal e o seu nivel.</translation>
    </message>
    <message>
        <source>El carácter %1 tras «#» no vale en un enlace: un enlace lleva letras sin acento, cifras y - . _ ~ % = &amp; , ;</source>
        <extracomment>%1 counts the characters after &quot;#&quot; from 1.</extracomment>
        <translation>O carácter %1 despois de «#» non vale nunha ligazón: unha ligazón leva letras sen acento, cifras e - . _ ~ % = &amp; , ;</translation>
    </message>
    <message>
        <source>No es un enlace de trevanos: es una dirección http o https con la figura tras «#», de como mucho 2300 caracteres.</source>
        <translation>Non é unha ligazón do trevanos: é un enderezo http ou https coa figura despois de «#», de 2300 caracteres como moito.</translation>
    </message>
    <message>
        <source>La dirección de la página no vale: es una dirección http o https, como «https://escuela.example/morvela/».</source>
        <translation>O enderezo da páxina non vale: é un enderezo http ou https, como «https://escuela.example/morvela/».</translation>
    </message>
    <message>
        <source>El enlace sería demasiado largo para un código QR: guarda el fractal como archivo y compártelo así.</source>
        <translation>A ligazón sería demasiado longa para un código QR: garda o fractal como ficheiro e compárteo así.</translation>
    </message>
    <message>
        <source>«j=%1» no es un juego del caos: es su número de vértices, de 3 a 8, o sus vértices «x,y» separados por «;».</source>
        <extracomment>&quot;j=&quot; in a link: the chaos game&apos;s corners.</extracomment>
        <translation>«j=%1» non é un xogo do caos: é o seu número de vértices, de 3 a 8, ou os seus vértices «x,y» separados por «;».</translation>
    </message>
    <message>
        <source>La parte del camino del enlace («r=%1») no vale: es un número de 0.05 a 0.95.</source>
        <translation>A parte do camiño da ligazón («r=%1») non vale: é un número de 0.05 a 0.95.</translation>
    </message>
    <message>
        <source>«e=%1» no vale: es s (nunca el mismo vértice dos veces seguidas) u o (nunca el opuesto al anterior).</source>
        <translation>«e=%1» non vale: é s (nunca o mesmo vértice dúas veces seguidas) ou o (nunca o oposto ao anterior).</translation>
    </message>
    <message>
        <source>«o=%1» no vale: es m (los puntos medios de los lados), c (el centro) o los dos, «mc».</source>
        <translation>«o=%1» non vale: é m (os puntos medios dos lados), c (o centro) ou os dous, «mc».</translation>
    </message>
    <message>
        <source>La semilla del enlace («s=%1») no vale: es un entero de 1 a 999999999.</source>
        <translation>A semente da ligazón («s=%1») non vale: é un enteiro de 1 a 999999999.</translation>
    </message>
    <message>
        <source>El dato «%1» solo va en el enlace del juego del caos («j=»).</source>
        <extracomment>%1 is a key that only the chaos game&apos;s link holds (r, e, o or s).</extracomment>
        <translation>O dato «%1» só vai na ligazón do xogo do caos («j=»).</translation>
    </message>
    <message>
        <source>El dato «%1» no va en el enlace del juego del caos.</source>
        <extracomment>%1 is a key that a fractal&apos;s link holds and the chaos game&apos;s does not.</extracomment>
        <translation>O dato «%1» non vai na ligazón do xogo do caos.</translation>
    </message>
    <message>
        <source>Las tiradas del enlace («n=%1») no valen: son un entero de 0 a 10000000.</source>
        <translation>As tiradas da ligazón («n=%1») non valen: son un enteiro de 0 a 10000000.</translation>
    </message>
    <message>
        <source>El enlace es del juego del caos, que aquí aún no se puede jugar: ábrelo en Morvela en el ordenador.</source>
        <translation>A ligazón é do xogo do caos, que aquí aínda non se pode xogar: ábrea en Morvela no ordenador.</translation>
    </message>
</context>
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
        <translation>&amp;Antifolerpa</translation>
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
    <message>
        <source>%1, nivel %2</source>
        <extracomment>The figure&apos;s name (%1) and its level (%2), as a screen reader says it and a printed page writes it under the figure; the file&apos;s name is made of the same words.</extracomment>
        <translation>%1, nivel %2</translation>
    </message>
    <message>
        <source>isla cuadrática de Koch</source>
        <extracomment>The name school books give the figure the program calls &quot;Curva de Mandelbrot&quot;.</extracomment>
        <translation>illa cadrada de Koch</translation>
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
        <translation>Non se puido abrir «%1»: %2.</translation>
    </message>
    <message>
        <source>No se pudo guardar el generador en «%1»: %2.</source>
        <translation>Non se puido gardar o xerador en «%1»: %2.</translation>
    </message>
    <message>
        <source>Tu fractal</source>
        <extracomment>The name of a pupil&apos;s fractal that has not been given one.</extracomment>
        <translation>O teu fractal</translation>
    </message>
    <message>
        <source>Nivel %1. Segmentos: %2.</source>
        <translation>Nivel %1. Segmentos: %2.</translation>
    </message>
    <message>
        <source>Cada segmento mide %1.</source>
        <translation>Cada segmento mide %1.</translation>
    </message>
    <message>
        <source>Segmentos de %1 longitudes distintas: %2.</source>
        <extracomment>%1 is how many different lengths there are, two or more; %2 lists them, &quot;16 × l/9, 48 × l/27&quot;.</extracomment>
        <translation>Segmentos de %1 lonxitudes distintas: %2.</translation>
    </message>
    <message>
        <source>Perímetro: %1.</source>
        <translation>Perímetro: %1.</translation>
    </message>
    <message>
        <source>Longitud: %1.</source>
        <translation>Lonxitude: %1.</translation>
    </message>
    <message>
        <source>Área: %1.</source>
        <translation>Área: %1.</translation>
    </message>
    <message>
        <source>Dimensión de semejanza: %1, %2.</source>
        <extracomment>The equation the similarity dimension D solves, then its solution.</extracomment>
        <translation>Dimensión de semellanza: %1, %2.</translation>
    </message>
    <message>
        <source>Ningún segmento se sustituye: la figura no cambia de un nivel al siguiente.</source>
        <translation>Non se substitúe ningún segmento: a figura non cambia dun nivel ao seguinte.</translation>
    </message>
    <message>
        <source>Un segmento que se sustituye mide tanto como el generador entero o más: las copias no se achican y no hay dimensión de semejanza.</source>
        <translation>Un segmento que se substitúe mide tanto coma o xerador enteiro ou máis: as copias non se fan máis pequenas e non hai dimensión de semellanza.</translation>
    </message>
    <message>
        <source>El archivo no es un generador de trevanos: debe ser un objeto JSON entre llaves.</source>
        <translation>O ficheiro non é un xerador do trevanos: debe ser un obxecto JSON entre chaves.</translation>
    </message>
    <message>
        <source>El archivo no es un generador de trevanos: falta el campo «formato».</source>
        <translation>O ficheiro non é un xerador do trevanos: falta o campo «formato».</translation>
    </message>
    <message>
        <source>El archivo no es un generador de trevanos: el campo «formato» debe ser «trevanos-generador».</source>
        <translation>O ficheiro non é un xerador do trevanos: o campo «formato» debe ser «trevanos-generador».</translation>
    </message>
    <message>
        <source>El archivo no es un generador de trevanos: falta el campo «version».</source>
        <translation>O ficheiro non é un xerador do trevanos: falta o campo «version».</translation>
    </message>
    <message>
        <source>El generador es de otra versión del formato: este programa lee la versión 1.</source>
        <translation>O xerador é doutra versión do formato: este programa le a versión 1.</translation>
    </message>
    <message>
        <source>El archivo no es un generador de trevanos: falta el campo «%1».</source>
        <translation>O ficheiro non é un xerador do trevanos: falta o campo «%1».</translation>
    </message>
    <message>
        <source>El campo «nombre» debe ser un texto de una línea y como mucho 100 letras.</source>
        <translation>O campo «nombre» debe ser un texto dunha liña e de 100 letras como moito.</translation>
    </message>
    <message>
        <source>El campo «iniciador» debe ser «segmento», «triangulo» o «cuadrado».</source>
        <translation>O campo «iniciador» debe ser «segmento», «triangulo» ou «cuadrado».</translation>
    </message>
    <message>
        <source>El campo «reticula» debe tener «tipo» («cuadrada», «triangular» o «libre») y «divisiones» (un entero de 1 a 64).</source>
        <translation>O campo «reticula» debe ter «tipo» («cuadrada», «triangular» ou «libre») e «divisiones» (un enteiro de 1 a 64).</translation>
    </message>
    <message>
        <source>El campo «puntos» debe ser una lista de puntos [x, y].</source>
        <translation>O campo «puntos» debe ser unha lista de puntos [x, y].</translation>
    </message>
    <message>
        <source>El generador tiene %1 segmentos: caben como mucho 32 (31 puntos interiores).</source>
        <translation>O xerador ten %1 segmentos: caben como moito 32 (31 puntos interiores).</translation>
    </message>
    <message>
        <source>Cada punto de «puntos» debe ser una pareja de números [x, y].</source>
        <translation>Cada punto de «puntos» debe ser unha parella de números [x, y].</translation>
    </message>
    <message>
        <source>El campo «marcas» debe ser una lista de «sustituir», «mantener» o «reflejar».</source>
        <translation>O campo «marcas» debe ser unha lista de «sustituir», «mantener» ou «reflejar».</translation>
    </message>
    <message>
        <source>Cada marca debe ser «sustituir», «mantener» o «reflejar».</source>
        <translation>Cada marca debe ser «sustituir», «mantener» ou «reflejar».</translation>
    </message>
    <message>
        <source>La retícula debe tener de 1 a 64 divisiones.</source>
        <translation>A retícula debe ter de 1 a 64 divisións.</translation>
    </message>
    <message>
        <source>El punto %1 del generador está demasiado lejos: cada coordenada va de -16 a 16.</source>
        <translation>O punto %1 do xerador está demasiado lonxe: cada coordenada vai de -16 a 16.</translation>
    </message>
    <message>
        <source>El punto %1 del generador tiene una coordenada demasiado pequeña: o es 0, o mide al menos 0,000001.</source>
        <translation>O punto %1 do xerador ten unha coordenada demasiado pequena: ou é 0, ou mide polo menos 0,000001.</translation>
    </message>
    <message>
        <source>El segmento %1 del generador mide 0: dos puntos seguidos no pueden coincidir.</source>
        <translation>O segmento %1 do xerador mide 0: dous puntos seguidos non poden coincidir.</translation>
    </message>
    <message>
        <source>Hay %1 marcas para %2 segmentos: cada segmento lleva una marca.</source>
        <translation>Hai %1 marcas para %2 segmentos: cada segmento leva unha marca.</translation>
    </message>
    <message>
        <source>El archivo ocupa más de 64 KB: un generador de trevanos cabe en mucho menos.</source>
        <translation>O ficheiro ocupa máis de 64 KB: un xerador do trevanos ocupa moito menos.</translation>
    </message>
    <message>
        <source>El archivo está vacío: un generador de trevanos es un texto JSON con «formato», «iniciador», «puntos» y «marcas».</source>
        <translation>O ficheiro está baleiro: un xerador do trevanos é un texto JSON con «formato», «iniciador», «puntos» e «marcas».</translation>
    </message>
    <message>
        <source>El archivo no es texto UTF-8: un generador de trevanos es un texto JSON.</source>
        <translation>O ficheiro non é texto UTF-8: un xerador do trevanos é un texto JSON.</translation>
    </message>
    <message>
        <source>El campo «%1» aparece dos veces: cada campo va una sola vez.</source>
        <translation>O campo «%1» aparece dúas veces: cada campo vai unha soa vez.</translation>
    </message>
    <message>
        <source>El archivo no es JSON válido (línea %1): un generador de trevanos es un objeto JSON entre llaves.</source>
        <translation>O ficheiro non é JSON válido (liña %1): un xerador do trevanos é un obxecto JSON entre chaves.</translation>
    </message>
    <message>
        <source>El iniciador es un segmento: la curva no encierra ningún área.</source>
        <translation>O iniciador é un segmento: a curva non encerra ningunha área.</translation>
    </message>
    <message>
        <source>La curva se corta o se solapa consigo misma: el área que encierra no está bien definida.</source>
        <translation>A curva córtase ou superponse consigo mesma: a área que encerra non está ben definida.</translation>
    </message>
    <message>
        <source>Desde el nivel %1 hay trozos que se solapan: la dimensión calculada es solo una cota superior.</source>
        <translation>Desde o nivel %1 hai anacos que se superpoñen: a dimensión calculada é só unha cota superior.</translation>
    </message>
    <message>
        <source>Desde el nivel %1 la curva se cruza consigo misma: la dimensión calculada es solo una cota superior.</source>
        <translation>Desde o nivel %1 a curva crúzase consigo mesma: a dimensión calculada é só unha cota superior.</translation>
    </message>
    <message>
        <source>Curva dragón</source>
        <translation>Curva do dragón</translation>
    </message>
    <message>
        <source>Curva C de Lévy</source>
        <translation>Curva C de Lévy</translation>
    </message>
    <message>
        <source>Curva de Cesàro (85°)</source>
        <translation>Curva de Cesàro (85°)</translation>
    </message>
    <message>
        <source>Salchicha de Minkowski</source>
        <translation>Salchicha de Minkowski</translation>
    </message>
    <message>
        <source>Curva de Peano</source>
        <translation>Curva de Peano</translation>
    </message>
    <message>
        <source>Curva de Koch cuadrada (tipo 1)</source>
        <translation>Curva de Koch cadrada (tipo 1)</translation>
    </message>
    <message>
        <source>No se pudo abrir «%1»: no es un archivo sino una carpeta, una tubería o un dispositivo; elige un archivo .json.</source>
        <translation>Non se puido abrir «%1»: non é un ficheiro senón un cartafol, unha canalización ou un dispositivo; escolle un ficheiro .json.</translation>
    </message>
    <message>
        <source>Cristal de nieve</source>
        <translation>Folerpa de neve</translation>
    </message>
    <message>
        <source>Curva de Mandelbrot</source>
        <translation>Curva de Mandelbrot</translation>
    </message>
    <message>
        <source>Mi fractal</source>
        <extracomment>The name a pupil&apos;s fractal takes once an example is changed.</extracomment>
        <translation>O meu fractal</translation>
    </message>
    <message>
        <source>El nombre es una sola línea de %1 letras como mucho.</source>
        <extracomment>%1 is the most letters a name may have.</extracomment>
        <translation>O nome é unha soa liña de %1 letras como moito.</translation>
    </message>
    <message>
        <source>segmentos: %1</source>
        <extracomment>The projector&apos;s line of numbers for a pupil&apos;s fractal, its parts apart: how many segments the level has.</extracomment>
        <translation>segmentos: %1</translation>
    </message>
    <message>
        <source>cada uno: ×%1</source>
        <extracomment>The length of each segment as a multiple of level 1&apos;s.</extracomment>
        <translation>cada un: ×%1</translation>
    </message>
    <message>
        <source>cada uno: de ×%1 a ×%2</source>
        <extracomment>The segments have several lengths: the shortest and the longest as multiples of level 1&apos;s.</extracomment>
        <translation>cada un: de ×%1 a ×%2</translation>
    </message>
    <message>
        <source>todos: ×%1 (respecto al nivel 1)</source>
        <extracomment>The length of all the segments as a multiple of level 1&apos;s.</extracomment>
        <translation>todos: ×%1 (respecto ao nivel 1)</translation>
    </message>
    <message>
        <source>dimensión %1</source>
        <translation>dimensión %1</translation>
    </message>
    <message>
        <source>El archivo no es JSON válido (línea %1): un conjunto de mapas de trevanos es un objeto JSON entre llaves.</source>
        <translation>O ficheiro non é JSON válido (liña %1): un conxunto de mapas do trevanos é un obxecto JSON entre chaves.</translation>
    </message>
    <message>
        <source>El archivo no es un conjunto de mapas de trevanos: falta el campo «%1».</source>
        <translation>O ficheiro non é un conxunto de mapas do trevanos: falta o campo «%1».</translation>
    </message>
    <message>
        <source>El archivo no es un conjunto de mapas de trevanos: debe ser un objeto JSON entre llaves.</source>
        <translation>O ficheiro non é un conxunto de mapas do trevanos: debe ser un obxecto JSON entre chaves.</translation>
    </message>
    <message>
        <source>El archivo no es un conjunto de mapas de trevanos: el campo «formato» debe ser «trevanos-mapas».</source>
        <translation>O ficheiro non é un conxunto de mapas do trevanos: o campo «formato» debe ser «trevanos-mapas».</translation>
    </message>
    <message>
        <source>El conjunto de mapas es de otra versión del formato: este programa lee la versión 1.</source>
        <translation>O conxunto de mapas é doutra versión do formato: este programa le a versión 1.</translation>
    </message>
    <message>
        <source>El campo «mapas» debe ser una lista de 1 a 16 mapas.</source>
        <translation>O campo «mapas» debe ser unha lista de 1 a 16 mapas.</translation>
    </message>
    <message>
        <source>El conjunto tiene %1 mapas: caben como mucho 16.</source>
        <translation>O conxunto ten %1 mapas: caben como moito 16.</translation>
    </message>
    <message>
        <source>El mapa %1 debe ser un objeto con «origen», «lado1» y «lado2», cada uno una pareja de números [x, y].</source>
        <translation>O mapa %1 debe ser un obxecto con «origen», «lado1» e «lado2», cada un unha parella de números [x, y].</translation>
    </message>
    <message>
        <source>La «probabilidad» del mapa %1 debe ser un número de 0 a 1.</source>
        <translation>A «probabilidad» do mapa %1 debe ser un número de 0 a 1.</translation>
    </message>
    <message>
        <source>El «color» del mapa %1 debe escribirse «#rrggbb», como «#2e7d32».</source>
        <translation>O «color» do mapa %1 debe escribirse «#rrggbb», como «#2e7d32».</translation>
    </message>
    <message>
        <source>Llevan «probabilidad» %1 de los %2 mapas: la llevan todos o ninguno.</source>
        <translation>Levan «probabilidad» %1 dos %2 mapas: lévana todos ou ningún.</translation>
    </message>
    <message>
        <source>Llevan «color» %1 de los %2 mapas: lo llevan todos o ninguno.</source>
        <translation>Levan «color» %1 dos %2 mapas: lévano todos ou ningún.</translation>
    </message>
    <message>
        <source>El conjunto tiene %1 mapas: caben de 1 a 16.</source>
        <translation>O conxunto ten %1 mapas: caben de 1 a 16.</translation>
    </message>
    <message>
        <source>El mapa %1 está demasiado lejos: cada coordenada va de -16 a 16.</source>
        <translation>O mapa %1 está demasiado lonxe: cada coordenada vai de -16 a 16.</translation>
    </message>
    <message>
        <source>El mapa %1 no encoge lo bastante y los puntos se irían lejos: ningún segmento puede quedar más largo que 0,99 veces lo que medía.</source>
        <translation>O mapa %1 non encolle abondo e os puntos iríanse lonxe: ningún segmento pode quedar máis longo que 0,99 veces o que medía.</translation>
    </message>
    <message>
        <source>Las probabilidades de los mapas no suman 1: entre todas deben sumar 1.</source>
        <translation>As probabilidades dos mapas non suman 1: entre todas deben sumar 1.</translation>
    </message>
    <message>
        <source>El archivo ocupa más de 64 KB: un conjunto de mapas de trevanos cabe en mucho menos.</source>
        <translation>O ficheiro ocupa máis de 64 KB: un conxunto de mapas do trevanos cabe en moito menos.</translation>
    </message>
    <message>
        <source>El archivo está vacío: un conjunto de mapas de trevanos es un texto JSON con «formato», «version» y «mapas».</source>
        <translation>O ficheiro está baleiro: un conxunto de mapas do trevanos é un texto JSON con «formato», «version» e «mapas».</translation>
    </message>
    <message>
        <source>El archivo no es texto UTF-8: un conjunto de mapas de trevanos es un texto JSON.</source>
        <translation>O ficheiro non é texto UTF-8: un conxunto de mapas do trevanos é un texto JSON.</translation>
    </message>
    <message>
        <source>No se pudo guardar el conjunto de mapas en «%1»: %2.</source>
        <translation>Non se puido gardar o conxunto de mapas en «%1»: %2.</translation>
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
        <translation>A área de cada nivel sae da fórmula da área de Gauss aplicada aos seus puntos.</translation>
    </message>
</context>
<context>
    <name>Guardar</name>
    <message>
        <source>no se pudo preparar el archivo (%1)</source>
        <translation>non se puido preparar o ficheiro (%1)</translation>
    </message>
    <message>
        <source>el nombre debe terminar en .png, .svg o .pdf</source>
        <translation>o nome debe rematar en .png, .svg ou .pdf</translation>
    </message>
    <message>
        <source>la carpeta «%1» no existe</source>
        <translation>o cartafol «%1» non existe</translation>
    </message>
    <message>
        <source>ya hay una carpeta con ese nombre</source>
        <translation>xa hai un cartafol con ese nome</translation>
    </message>
    <message>
        <source>no hay permiso para escribir allí</source>
        <translation>non hai permiso para escribir alí</translation>
    </message>
    <message>
        <source>no queda sitio en el disco</source>
        <translation>non queda espazo no disco</translation>
    </message>
    <message>
        <source>no se pudo escribir el archivo</source>
        <translation>non se puido escribir o ficheiro</translation>
    </message>
    <message>
        <source>no se pudo preparar el archivo</source>
        <translation>non se puido preparar o ficheiro</translation>
    </message>
    <message>
        <source>No se pudo guardar la imagen en «%1»: %2.</source>
        <translation>Non se puido gardar a imaxe en «%1»: %2.</translation>
    </message>
    <message>
        <source>No se pudo guardar la animación en «%1»: %2.</source>
        <translation>Non se puido gardar a animación en «%1»: %2.</translation>
    </message>
    <message>
        <source>No se pudo guardar la hoja de trabajo en «%1»: %2.</source>
        <translation>Non se puido gardar a folla de traballo en «%1»: %2.</translation>
    </message>
    <message>
        <source>no se pudo escribir el archivo (%1)</source>
        <translation>non se puido escribir o ficheiro (%1)</translation>
    </message>
    <message>
        <source>No se pudo guardar la tabla en «%1»: %2.</source>
        <translation>Non se puido gardar a táboa en «%1»: %2.</translation>
    </message>
    <message>
        <source>otra ejecución está escribiendo fotogramas en esa carpeta</source>
        <translation>outra execución está a escribir fotogramas nese cartafol</translation>
    </message>
</context>
<context>
    <name>ChaosExport</name>
    <message>
        <source>Juego del caos, semilla %1</source>
        <translation>Xogo do caos, semente %1</translation>
    </message>
</context>
<context>
    <name>HojaDelCaos</name>
    <message>
        <source>Juego del caos</source>
        <translation>Xogo do caos</translation>
    </message>
    <message>
        <source>Tirada</source>
        <translation>Tirada</translation>
    </message>
    <message>
        <source>El dado saca</source>
        <translation>Sae no dado</translation>
    </message>
    <message>
        <source>Vértice</source>
        <translation>Vértice</translation>
    </message>
    <message>
        <source>Punto nuevo</source>
        <translation>Punto novo</translation>
    </message>
    <message>
        <source>Empieza en el punto P₀. Tira el dado: con 1 o 2 vas hacia el vértice 1-2, con 3 o 4 hacia el 3-4 y con 5 o 6 hacia el 5-6. Mide con la regla la mitad del camino desde tu punto hasta ese vértice y marca allí el punto nuevo, P₁. Desde él vuelve a tirar, y así cada vez. Apunta cada tirada en la tabla.</source>
        <translation>Comeza no punto P₀. Tira o dado: con 1 ou 2 vas cara ao vértice 1-2, con 3 ou 4 cara ao 3-4 e con 5 ou 6 cara ao 5-6. Mide coa regra a metade do camiño desde o teu punto ata ese vértice e marca alí o punto novo, P₁. Desde el volve tirar, e así cada vez. Apunta cada tirada na táboa.</translation>
    </message>
    <message>
        <source>1. Si la clase entera juega miles de tiradas, ¿qué figura crees que forman los puntos?</source>
        <translation>1. Se a clase enteira xoga miles de tiradas, que figura cres que forman os puntos?</translation>
    </message>
    <message>
        <source>2. ¿Y con cuatro puntos? Juega con las cuatro esquinas de un cuadrado y un dado de cuatro caras: ¿aparece una figura?</source>
        <translation>2. E con catro puntos? Xoga cos catro vértices dun cadrado e un dado de catro caras: aparece algunha figura?</translation>
    </message>
    <message>
        <source>3. ¿Y a un tercio del camino? Con el triángulo, avanza cada vez solo un tercio del camino hacia el vértice: ¿qué cambia?</source>
        <translation>3. E a un terzo do camiño? Co triángulo, avanza cada vez só un terzo do camiño cara ao vértice: que cambia?</translation>
    </message>
    <message>
        <source>1. Aparece el triángulo de Sierpinski. Cada punto nuevo cae en una de las tres copias del triángulo de la mitad de tamaño, y nunca en el hueco del centro: el triángulo entero es tres copias de sí mismo.</source>
        <translation>1. Aparece o triángulo de Sierpinski. Cada punto novo cae nunha das tres copias do triángulo da metade de tamaño, e nunca no oco do centro: o triángulo enteiro é tres copias de si mesmo.</translation>
    </message>
    <message>
        <source>2. No aparece ninguna figura: los puntos llenan todo el cuadrado. Las cuatro copias de la mitad de tamaño lo cubren entero y no dejan ningún hueco. Si el dado no puede sacar dos veces seguidas la misma esquina, vuelve a aparecer un fractal.</source>
        <translation>2. Non aparece ningunha figura: os puntos enchen todo o cadrado. As catro copias da metade de tamaño cóbreno enteiro e non deixan ningún oco. Se o dado non pode sacar dúas veces seguidas o mesmo vértice, volve aparecer un fractal.</translation>
    </message>
    <message>
        <source>3. Los puntos llenan el triángulo: cada copia mide ahora dos tercios del triángulo, y las tres copias se solapan sin dejar huecos.</source>
        <translation>3. Os puntos enchen o triángulo: cada copia mide agora dous terzos do triángulo, e as tres copias superpóñense sen deixar ocos.</translation>
    </message>
</context>
<context>
    <name>HojaDeTrabajo</name>
    <message>
        <source>Nivel %1</source>
        <translation>Nivel %1</translation>
    </message>
    <message>
        <source>Dibuja aquí el nivel %1 a partir del nivel %2:</source>
        <translation>Debuxa aquí o nivel %1 a partir do nivel %2:</translation>
    </message>
    <message>
        <source>Dibuja aquí el nivel %1 más grande:</source>
        <translation>Debuxa aquí o nivel %1 máis grande:</translation>
    </message>
    <message>
        <source>Nivel</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Piezas</source>
        <translation>Pezas</translation>
    </message>
    <message>
        <source>Longitud de cada pieza</source>
        <translation>Lonxitude de cada peza</translation>
    </message>
    <message>
        <source>Longitud total</source>
        <translation>Lonxitude total</translation>
    </message>
    <message>
        <source>Área</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>Nombre: ______________________  Fecha: __________</source>
        <extracomment>The lines a pupil writes their name and the date on.</extracomment>
        <translation>Nome: ______________________  Data: __________</translation>
    </message>
    <message>
        <source>Morvela · %1</source>
        <translation>Morvela · %1</translation>
    </message>
    <message>
        <source>Soluciones: %1</source>
        <translation>Solucións: %1</translation>
    </message>
    <message>
        <source>Fórmulas para el nivel n: %1: %2; cada pieza: %3; %4: %5.</source>
        <extracomment>%1 names the pieces (&quot;segmentos&quot;), %2 their number, %3 the length of one, %4 names the total (&quot;perímetro&quot;) and %5 is its formula.</extracomment>
        <translation>Fórmulas para o nivel n: %1: %2; cada peza: %3; %4: %5.</translation>
    </message>
    <message>
        <source>Fórmulas para el nivel n: %1: %2; cada pieza: %3; %4: %5; área: %6.</source>
        <extracomment>As without the area, and %6 is the area&apos;s formula.</extracomment>
        <translation>Fórmulas para o nivel n: %1: %2; cada peza: %3; %4: %5; área: %6.</translation>
    </message>
    <message>
        <source>Dimensión: %1, es decir N = %2 y s = %3. D = log N / log s = %4 = %5 / %6 ≈ %7.</source>
        <extracomment>%1 says what N and s are for this figure, %2 is N and %3 is s; then the formula with its logarithms and the dimension worked out.</extracomment>
        <translation>Dimensión: %1, é dicir, N = %2 e s = %3. D = log N / log s = %4 = %5 / %6 ≈ %7.</translation>
    </message>
    <message>
        <source>Hoja de trabajo: %1</source>
        <translation>Folla de traballo: %1</translation>
    </message>
    <message>
        <source>Continúa la pieza marcada: dibuja en el recuadro cómo queda en el nivel %1 la pieza en negro, que es la del recuadro azul en el nivel %2.</source>
        <extracomment>The next level has too many pieces to draw whole: the pupil draws what one piece becomes. %1 is the next level, %2 the last level shown.</extracomment>
        <translation>Continúa a peza marcada: debuxa no recadro como queda no nivel %1 a peza en negro, que é a do recadro azul no nivel %2.</translation>
    </message>
    <message>
        <source>El dibujo del nivel %1:</source>
        <extracomment>Over the drawing the pupil was asked to make, on the solutions page.</extracomment>
        <translation>O debuxo do nivel %1:</translation>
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
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>Longitud de cada pieza: diagonal y recta</source>
        <translation>Lonxitude de cada peza: diagonal e recta</translation>
    </message>
    <message>
        <source>Longitud de cada rama nueva: corta y larga</source>
        <translation>Lonxitude de cada póla nova: curta e longa</translation>
    </message>
    <message>
        <source>Completa la tabla. ℓ es %1 y mide %2 cm en los dibujos de arriba; A₁ = √3·ℓ²/4 es el área del triángulo del nivel 1. La primera fila está hecha.</source>
        <extracomment>%1 says what the length ℓ is for this figure (&quot;el lado del triángulo&quot;), %2 is how long it is in the drawings on the page, in centimetres.</extracomment>
        <translation>Completa a táboa. ℓ é %1 e mide %2 cm nos debuxos de arriba; A₁ = √3·ℓ²/4 é a área do triángulo do nivel 1. A primeira fila xa está feita.</translation>
    </message>
    <message>
        <source>Completa la tabla. ℓ es %1 y mide %2 cm en los dibujos de arriba. La primera fila está hecha.</source>
        <translation>Completa a táboa. ℓ é %1 e mide %2 cm nos debuxos de arriba. A primeira fila xa está feita.</translation>
    </message>
    <message>
        <source>Cada casilla da el valor exacto y, debajo, el decimal en múltiplos de ℓ y en centímetros como están dibujados los niveles (ℓ = %1 cm); A₁ = √3·ℓ²/4 es el área del triángulo del nivel 1.</source>
        <translation>Cada cela dá o valor exacto e, debaixo, o decimal en múltiplos de ℓ e en centímetros tal como están debuxados os niveis (ℓ = %1 cm); A₁ = √3·ℓ²/4 é a área do triángulo do nivel 1.</translation>
    </message>
    <message>
        <source>Cada casilla da el valor exacto y, debajo, el decimal en múltiplos de ℓ y en centímetros como están dibujados los niveles (ℓ = %1 cm).</source>
        <translation>Cada cela dá o valor exacto e, debaixo, o decimal en múltiplos de ℓ e en centímetros tal como están debuxados os niveis (ℓ = %1 cm).</translation>
    </message>
</context>
<context>
    <name>HojaDelGenerador</name>
    <message>
        <source>Generador</source>
        <translation>Xerador</translation>
    </message>
    <message>
        <source>La pieza está girada para que quede sobre las líneas del papel.</source>
        <extracomment>After the task: the piece on the paper is turned from where it lies in the level.</extracomment>
        <translation>A peza está xirada para que quede sobre as liñas do papel.</translation>
    </message>
    <message>
        <source>El nivel 1 es un segmento de longitud ℓ. Para pasar de un nivel al siguiente, cada segmento se cambia por una copia del generador, reducida y girada para que sus extremos coincidan con los del segmento.</source>
        <translation>O nivel 1 é un segmento de lonxitude ℓ. Para pasar dun nivel ao seguinte, cada segmento cámbiase por unha copia do xerador, reducida e xirada para que os seus extremos coincidan cos do segmento.</translation>
    </message>
    <message>
        <source>El nivel 1 es un triángulo equilátero de lado ℓ. Para pasar de un nivel al siguiente, cada segmento se cambia por una copia del generador, reducida y girada para que sus extremos coincidan con los del segmento.</source>
        <translation>O nivel 1 é un triángulo equilátero de lado ℓ. Para pasar dun nivel ao seguinte, cada segmento cámbiase por unha copia do xerador, reducida e xirada para que os seus extremos coincidan cos do segmento.</translation>
    </message>
    <message>
        <source>El nivel 1 es un cuadrado de lado ℓ. Para pasar de un nivel al siguiente, cada segmento se cambia por una copia del generador, reducida y girada para que sus extremos coincidan con los del segmento.</source>
        <translation>O nivel 1 é un cadrado de lado ℓ. Para pasar dun nivel ao seguinte, cada segmento cámbiase por unha copia do xerador, reducida e xirada para que os seus extremos coincidan cos do segmento.</translation>
    </message>
    <message>
        <source>Los segmentos grises del generador no se cambian: se quedan como están.</source>
        <translation>Os segmentos grises do xerador non se cambian: quedan como están.</translation>
    </message>
    <message>
        <source>Los segmentos naranjas se cambian por la copia reflejada del generador.</source>
        <translation>Os segmentos laranxa cámbianse pola copia reflectida do xerador.</translation>
    </message>
    <message>
        <source>Dimensión: los segmentos que se cambian no son todos igual de pequeños. Halla el número D que cumple %1: D ≈ ____________</source>
        <extracomment>%1 is the equation, &quot;2·(1/3)ᴰ + (1/2)ᴰ = 1&quot;.</extracomment>
        <translation>Dimensión: os segmentos que se cambian non son todos igual de pequenos. Acha o número D que cumpre %1: D ≈ ____________</translation>
    </message>
    <message>
        <source>Dimensión: el generador tiene N = %1 segmentos que se cambian, cada uno con la longitud del segmento al que sustituye dividida entre s = %2. Calcula D = log N / log s ≈ ____________</source>
        <extracomment>%1 is N, how many segments are replaced, %2 is s, what each one&apos;s length is divided by.</extracomment>
        <translation>Dimensión: o xerador ten N = %1 segmentos que se cambian, cada un coa lonxitude do segmento ao que substitúe dividida entre s = %2. Calcula D = log N / log s ≈ ____________</translation>
    </message>
</context>
<context>
    <name>Imprimir</name>
    <message>
        <source>No se pudo imprimir «%1»: la impresora no acepta el trabajo.</source>
        <translation>Non se puido imprimir «%1»: a impresora non acepta o traballo.</translation>
    </message>
    <message>
        <source>No se pudo imprimir «%1»: la impresora no terminó el trabajo.</source>
        <translation>Non se puido imprimir «%1»: a impresora non rematou o traballo.</translation>
    </message>
</context>
<context>
    <name>JuegoDelCaos</name>
    <message>
        <source>el centro (%1)</source>
        <translation>o centro (%1)</translation>
    </message>
    <message>
        <source>vértice %1</source>
        <translation>vértice %1</translation>
    </message>
    <message>
        <source>Un dado de %1 caras: cada cara nombra su vértice.</source>
        <translation>Un dado de %1 caras: cada cara nomea o seu vértice.</translation>
    </message>
    <message>
        <source>%1 a %2, %3</source>
        <translation>%1 a %2, %3</translation>
    </message>
    <message>
        <source>Un dado de %1 caras: %2.</source>
        <translation>Un dado de %1 caras: %2.</translation>
    </message>
    <message>
        <source>El %1 es el centro.</source>
        <translation>O %1 é o centro.</translation>
    </message>
    <message>
        <source>Con un número impar de vértices no hay vértice opuesto: la regla no cambia nada.</source>
        <translation>Cun número impar de vértices non hai vértice oposto: a regra non cambia nada.</translation>
    </message>
    <message>
        <source>Si sale un vértice que la regla no deja, se tira otra vez.</source>
        <translation>Se sae un vértice que a regra non deixa, tírase outra vez.</translation>
    </message>
    <message>
        <source>El dado rueda…</source>
        <translation>O dado roda…</translation>
    </message>
    <message>
        <source>Pulsa «Tirar» para lanzar el dado. Cada tirada, el punto avanza %1 del camino hacia el vértice que nombra el dado, y allí se marca.</source>
        <translation>Preme «Tirar» para lanzar o dado. En cada tirada, o punto avanza %1 do camiño cara ao vértice que nomea o dado, e alí márcase.</translation>
    </message>
    <message>
        <source>Sale un %1: %2. El punto avanza %3 del camino hacia él y se marca donde llega.</source>
        <translation>Sae un %1: %2. O punto avanza %3 do camiño cara a el e márcase onde chega.</translation>
    </message>
    <message>
        <source>Tiradas repetidas por la regla: %1.</source>
        <translation>Tiradas repetidas pola regra: %1.</translation>
    </message>
    <message>
        <source>La última tirada: un %1, %2.</source>
        <translation>A última tirada: un %1, %2.</translation>
    </message>
    <message>
        <source>Puntos marcados: %1. Veces que ha salido cada vértice:</source>
        <translation>Puntos marcados: %1. Veces que saíu cada vértice:</translation>
    </message>
    <message>
        <source>Cada nivel quita el triángulo del medio: de cada 4 trozos quedan 3. En el nivel %1 queda (3/4)&lt;sup&gt;%1&lt;/sup&gt; del primer triángulo, unos %2 de cada 100 trozos; lo demás son agujeros. Con muchos niveles casi no queda nada, y los puntos caen siempre en lo que queda.</source>
        <translation>Cada nivel quita o triángulo do medio: de cada 4 anacos quedan 3. No nivel %1 queda (3/4)&lt;sup&gt;%1&lt;/sup&gt; do primeiro triángulo, uns %2 de cada 100 anacos; o demais son buratos. Con moitos niveis case non queda nada, e os puntos caen sempre no que queda.</translation>
    </message>
    <message>
        <source>mapa %1</source>
        <translation>mapa %1</translation>
    </message>
    <message>
        <source>%1, %2 %</source>
        <extracomment>A map and the chance the die gives it, in a list: &quot;mapa 2, 85 %&quot;.</extracomment>
        <translation>%1, %2 %</translation>
    </message>
    <message>
        <source>El dado elige un mapa según su probabilidad: %1.</source>
        <translation>O dado escolle un mapa segundo a súa probabilidade: %1.</translation>
    </message>
    <message>
        <source>Pulsa «Tirar» para lanzar el dado. Cada tirada elige un mapa, y el punto va adonde lo lleva el mapa. Cada mapa acerca el punto a su círculo.</source>
        <translation>Preme «Tirar» para lanzar o dado. Cada tirada escolle un mapa, e o punto vai onde o leva o mapa. Cada mapa achega o punto ao seu círculo.</translation>
    </message>
    <message>
        <source>Sale el %1: el punto va adonde lo lleva y se marca allí.</source>
        <translation>Sae o %1: o punto vai onde o leva e márcase alí.</translation>
    </message>
    <message>
        <source>Puntos marcados: %1. Veces que ha salido cada mapa:</source>
        <translation>Puntos marcados: %1. Veces que saíu cada mapa:</translation>
    </message>
</context>
<context>
    <name>LevelCaption</name>
    <message>
        <source>Nivel %1</source>
        <extracomment>The caption of a frame of a growing figure&apos;s animation: the level it shows.</extracomment>
        <translation>Nivel %1</translation>
    </message>
</context>
<context>
    <name>MeasureTableModel</name>
    <message>
        <source>Nivel</source>
        <extracomment>Column titles of &quot;Medidas&quot;: each measure exact, then as the program draws it.</extracomment>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Piezas</source>
        <translation>Pezas</translation>
    </message>
    <message>
        <source>dibujadas</source>
        <extracomment>The pieces as drawn (&quot;Piezas&quot; is the column before).</extracomment>
        <translation>debuxadas</translation>
    </message>
    <message>
        <source>Pieza (exacta)</source>
        <translation>Peza (exacta)</translation>
    </message>
    <message>
        <source>Pieza (cm)</source>
        <translation>Peza (cm)</translation>
    </message>
    <message>
        <source>dibujada</source>
        <extracomment>A piece, or the area, as drawn (&quot;Pieza&quot; or &quot;Área&quot; is the column before).</extracomment>
        <translation>debuxada</translation>
    </message>
    <message>
        <source>Total (exacta)</source>
        <translation>Total (exacta)</translation>
    </message>
    <message>
        <source>Total (cm)</source>
        <translation>Total (cm)</translation>
    </message>
    <message>
        <source>dibujado</source>
        <extracomment>The total as drawn (&quot;Total&quot; is the column before).</extracomment>
        <translation>debuxado</translation>
    </message>
    <message>
        <source>Área (exacta)</source>
        <translation>Área (exacta)</translation>
    </message>
    <message>
        <source>Área (cm²)</source>
        <translation>Área (cm²)</translation>
    </message>
</context>
<context>
    <name>MeasuresWindow</name>
    <message>
        <source>; área: %1</source>
        <translation>; área: %1</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;ℓ = %2 cm, %3. %4: %5; cada pieza: %6; %7: %8%9. Dimensión de semejanza: %10 ≈ %11 (%12).&lt;/p&gt;</source>
        <extracomment>%4 names the pieces and %5 counts them; %7 names the total and %8 gives it; %9 is empty or the area.</extracomment>
        <translation>&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;ℓ = %2 cm, %3. %4: %5; cada peza: %6; %7: %8%9. Dimensión de semellanza: %10 ≈ %11 (%12).&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>Medidas</name>
    <message>
        <source>el lado del triángulo</source>
        <translation>o lado do triángulo</translation>
    </message>
    <message>
        <source>segmentos</source>
        <translation>segmentos</translation>
    </message>
    <message>
        <source>perímetro</source>
        <translation>perímetro</translation>
    </message>
    <message>
        <source>Cada nivel multiplica por 4 los segmentos y divide su longitud entre 3: el perímetro se multiplica por 4/3 y crece sin límite, pero el área, que gana triángulos cada vez más pequeños, no pasa de 8/5 del triángulo inicial.</source>
        <translation>Cada nivel multiplica por 4 os segmentos e divide a súa lonxitude entre 3: o perímetro multiplícase por 4/3 e crece sen límite, pero a área, que gaña triángulos cada vez máis pequenos, non pasa de 8/5 do triángulo inicial.</translation>
    </message>
    <message>
        <source>Los segmentos y el perímetro crecen igual que en el cristal de nieve, pero cada diente quita área: el perímetro no tiene límite y el área baja hacia 2/5 del triángulo inicial.</source>
        <translation>Os segmentos e o perímetro crecen igual ca na folerpa de neve, pero cada dente quita área: o perímetro non ten límite e a área baixa cara a 2/5 do triángulo inicial.</translation>
    </message>
    <message>
        <source>el lado del cuadrado</source>
        <translation>o lado do cadrado</translation>
    </message>
    <message>
        <source>longitud</source>
        <translation>lonxitude</translation>
    </message>
    <message>
        <source>Cada nivel multiplica por 4 los segmentos y los hace la mitad de largos: la longitud se duplica y crece sin límite, la curva pasa cada vez más cerca de todos los puntos del cuadrado y el área que encierra se acerca a 5/12 de él.</source>
        <translation>Cada nivel multiplica por 4 os segmentos e faios a metade de longos: a lonxitude duplícase e crece sen límite, a curva pasa cada vez máis preto de todos os puntos do cadrado e a área que encerra achégase a 5/12 del.</translation>
    </message>
    <message>
        <source>la distancia entre los extremos</source>
        <translation>a distancia entre os extremos</translation>
    </message>
    <message>
        <source>Cada nivel multiplica casi por 4 los segmentos y los hace la mitad de largos: la longitud casi se duplica y crece sin límite, y la curva pasa cada vez más cerca de todos los puntos del cuadrado.</source>
        <translation>Cada nivel multiplica case por 4 os segmentos e faios a metade de longos: a lonxitude case se duplica e crece sen límite, e a curva pasa cada vez máis preto de todos os puntos do cadrado.</translation>
    </message>
    <message>
        <source>Cada nivel multiplica por 8 los segmentos y divide su longitud entre 4: el perímetro se duplica y crece sin límite, pero el área no cambia, porque cada diente hacia fuera tiene su muesca igual hacia dentro.</source>
        <translation>Cada nivel multiplica por 8 os segmentos e divide a súa lonxitude entre 4: o perímetro duplícase e crece sen límite, pero a área non cambia, porque cada dente cara a fóra ten a súa entalladura igual cara a dentro.</translation>
    </message>
    <message>
        <source>la rama corta de la primera horquilla</source>
        <translation>a póla curta da primeira bifurcación</translation>
    </message>
    <message>
        <source>ramas</source>
        <translation>pólas</translation>
    </message>
    <message>
        <source>longitud de todas las ramas</source>
        <translation>lonxitude de todas as pólas</translation>
    </message>
    <message>
        <source>Cada nivel duplica las ramas nuevas y las hace 2/3 de largas: las ramas nuevas suman 4/3 de las anteriores, así que la longitud total crece sin límite.</source>
        <translation>Cada nivel duplica as pólas novas e reduce a súa lonxitude a 2/3: as pólas novas suman 4/3 das anteriores, así que a lonxitude total crece sen límite.</translation>
    </message>
    <message>
        <source>cuadrados</source>
        <translation>cadrados</translation>
    </message>
    <message>
        <source>perímetro, contando el de los agujeros</source>
        <translation>perímetro, contando o dos buratos</translation>
    </message>
    <message>
        <source>Cada nivel multiplica por 8 los cuadrados y divide su lado entre 3: el área que queda se multiplica por 8/9 y tiende a 0, mientras el borde de los agujeros crece sin límite.</source>
        <translation>Cada nivel multiplica por 8 os cadrados e divide o seu lado entre 3: a área que queda multiplícase por 8/9 e tende a 0, mentres o bordo dos buratos crece sen límite.</translation>
    </message>
    <message>
        <source>Nivel</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Piezas</source>
        <translation>Pezas</translation>
    </message>
    <message>
        <source>Piezas dibujadas</source>
        <translation>Pezas debuxadas</translation>
    </message>
    <message>
        <source>Pieza (exacta)</source>
        <translation>Peza (exacta)</translation>
    </message>
    <message>
        <source>Total (exacta)</source>
        <translation>Total (exacta)</translation>
    </message>
    <message>
        <source>Área (exacta)</source>
        <translation>Área (exacta)</translation>
    </message>
    <message>
        <source>Dimensión</source>
        <translation>Dimensión</translation>
    </message>
    <message>
        <source>A₁·(8/5 − 3/5·(4/9)ⁿ⁻¹), con A₁ = √3·ℓ²/4</source>
        <translation>A₁·(8/5 − 3/5·(4/9)ⁿ⁻¹), con A₁ = √3·ℓ²/4</translation>
    </message>
    <message>
        <source>A₁·(2/5 + 3/5·(4/9)ⁿ⁻¹), con A₁ = √3·ℓ²/4</source>
        <translation>A₁·(2/5 + 3/5·(4/9)ⁿ⁻¹), con A₁ = √3·ℓ²/4</translation>
    </message>
    <message>
        <source>h·√2 las diagonales y 2h las rectas, con h = ℓ/2ⁿ⁺²</source>
        <translation>h·√2 as diagonais e 2h as rectas, con h = ℓ/2ⁿ⁺²</translation>
    </message>
    <message>
        <source>ℓ·(2/3)ⁿ⁻¹ la rama corta del último nivel; la larga, el doble</source>
        <translation>ℓ·(2/3)ⁿ⁻¹ a póla curta do último nivel; a longa, o dobre</translation>
    </message>
    <message>
        <source>Pieza (cm)</source>
        <translation>Peza (cm)</translation>
    </message>
    <message>
        <source>Pieza dibujada (cm)</source>
        <translation>Peza debuxada (cm)</translation>
    </message>
    <message>
        <source>Total (cm)</source>
        <translation>Total (cm)</translation>
    </message>
    <message>
        <source>Total dibujado (cm)</source>
        <translation>Total debuxado (cm)</translation>
    </message>
    <message>
        <source>Área (cm²)</source>
        <translation>Área (cm²)</translation>
    </message>
    <message>
        <source>Área dibujada (cm²)</source>
        <translation>Área debuxada (cm²)</translation>
    </message>
    <message>
        <source>el lado del iniciador</source>
        <translation>o lado do iniciador</translation>
    </message>
    <message>
        <source>calculada nivel a nivel con la fórmula del área de Gauss</source>
        <translation>calculada nivel a nivel coa fórmula da área de Gauss</translation>
    </message>
    <message>
        <source>cada lado se cambia por 4 lados, cada uno la tercera parte de largo</source>
        <translation>cada lado cámbiase por 4 lados, cada un a terceira parte de longo</translation>
    </message>
    <message>
        <source>cada cuarto de la curva son 4 cuartos, cada uno de la mitad de tamaño</source>
        <translation>cada cuarto da curva son 4 cuartos, cada un da metade de tamaño</translation>
    </message>
    <message>
        <source>cada segmento se cambia por 2, cada uno con la longitud dividida entre √2</source>
        <translation>cada segmento cámbiase por 2, cada un coa lonxitude dividida entre √2</translation>
    </message>
    <message>
        <source>Cada nivel duplica los segmentos y divide su longitud entre √2: la longitud se multiplica por √2 y crece sin límite mientras la curva llena una región del plano; su borde tiene dimensión ≈ 1,5236.</source>
        <translation>Cada nivel duplica os segmentos e divide a súa lonxitude entre √2: a lonxitude multiplícase por √2 e crece sen límite mentres a curva enche unha rexión do plano; o seu bordo ten dimensión ≈ 1,5236.</translation>
    </message>
    <message>
        <source>la curva son 4 curvas, cada una de la mitad de tamaño</source>
        <translation>a curva son 4 curvas, cada unha da metade de tamaño</translation>
    </message>
    <message>
        <source>cada lado se cambia por 8 lados, cada uno la cuarta parte de largo</source>
        <translation>cada lado cámbiase por 8 lados, cada un a cuarta parte de longo</translation>
    </message>
    <message>
        <source>de cada horquilla salen 2 árboles, cada uno de 2/3 del tamaño</source>
        <translation>de cada bifurcación saen 2 árbores, cada unha de 2/3 do tamaño</translation>
    </message>
    <message>
        <source>cada cuadrado se cambia por 8 cuadrados, cada uno con la tercera parte de lado</source>
        <translation>cada cadrado cámbiase por 8 cadrados, cada un coa terceira parte de lado</translation>
    </message>
    <message>
        <source>El programa dibuja cada longitud redondeada a twips enteros (567 twips son 1 cm), así que lo dibujado se aparta un poco de lo exacto.</source>
        <translation>O programa debuxa cada lonxitude arredondada a twips enteiros (567 twips son 1 cm), así que o debuxo se afasta un pouco do valor exacto.</translation>
    </message>
    <message>
        <source>En los últimos niveles cada lado se divide entre 3 sin decimales y el dibujo encoge: en el nivel 7 el lado del triángulo mide 5103 twips en vez de 5700, y el área dibujada baja aunque la exacta no baja nunca.</source>
        <translation>Nos últimos niveis cada lado divídese entre 3 sen decimais e o debuxo encolle: no nivel 7 o lado do triángulo mide 5103 twips en vez de 5700, e a área debuxada baixa aínda que a exacta non baixa nunca.</translation>
    </message>
    <message>
        <source>Pieza</source>
        <extracomment>One piece&apos;s length, exact, in the projected table.</extracomment>
        <translation>Peza</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>The perimeter or the length of every piece together, exact.</extracomment>
        <translation>Total</translation>
    </message>
    <message>
        <source>Área</source>
        <extracomment>The area, exact.</extracomment>
        <translation>Área</translation>
    </message>
    <message>
        <source>cuadriláteros</source>
        <translation>cuadriláteros</translation>
    </message>
    <message>
        <source>la suma de las áreas de los mapas elevada a n</source>
        <translation>a suma das áreas dos mapas elevada a n</translation>
    </message>
</context>
<context>
    <name>Pagina</name>
    <message>
        <source>Morvela: fractales para aprender</source>
        <extracomment>The page&apos;s title in the browser&apos;s tab and when it is installed.</extracomment>
        <translation>Morvela: fractais para aprender</translation>
    </message>
    <message>
        <source>Pantalla completa</source>
        <extracomment>A button that makes the page fill the whole screen.</extracomment>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Descargar PNG</source>
        <extracomment>Saves the figure as shown, as a PNG picture.</extracomment>
        <translation>Descargar en PNG</translation>
    </message>
    <message>
        <source>Acercar</source>
        <translation>Achegar</translation>
    </message>
    <message>
        <source>Alejar</source>
        <translation>Afastar</translation>
    </message>
    <message>
        <source>Figura entera</source>
        <extracomment>Goes back from a zoomed view to the whole figure.</extracomment>
        <translation>Figura enteira</translation>
    </message>
    <message>
        <source>Pausa</source>
        <extracomment>Pauses the construction that is being drawn.</extracomment>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Fractales para aprender, con sus explicaciones en español. Programa libre.</source>
        <extracomment>The credit line of the page, under the collection&apos;s name: name the language the explanations are in.</extracomment>
        <translation>Fractais para aprender, coas súas explicacións en galego. Programa libre.</translation>
    </message>
    <message>
        <source>Descargar SVG</source>
        <extracomment>Saves the figure as an SVG drawing, the same file the program writes.</extracomment>
        <translation>Descargar en SVG</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <extracomment>Closes the panel with the table of measures.</extracomment>
        <translation>Pechar</translation>
    </message>
    <message>
        <source>La animación de la construcción (GIF) solo la guarda el programa instalado.</source>
        <extracomment>Under the page&apos;s download buttons: the desktop program saves the construction as an animated GIF, the page does not.</extracomment>
        <translation>A animación da construción (GIF) só a garda o programa instalado.</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <extracomment>Closes the worksheet&apos;s dialog without printing.</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Compartir</source>
        <extracomment>A button that copies a link to what the page shows and shows it as a QR code, to open it on another screen.</extracomment>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>Copiar el enlace</source>
        <extracomment>Copies the link of &quot;Compartir&quot; again.</extracomment>
        <translation>Copiar a ligazón</translation>
    </message>
    <message>
        <source>Enlace copiado: pégalo donde quieras abrir esta figura, o escanea el código.</source>
        <extracomment>Said once the link of &quot;Compartir&quot; has been copied.</extracomment>
        <translation>Ligazón copiada: pégaa onde queiras abrir esta figura, ou escanea o código.</translation>
    </message>
    <message>
        <source>Copia el enlace de arriba: el navegador no dejó copiarlo desde aquí.</source>
        <extracomment>Said when the browser did not let the page copy the link itself.</extracomment>
        <translation>Copia a ligazón de arriba: o navegador non deixou copiala desde aquí.</translation>
    </message>
    <message>
        <source>Código QR del enlace</source>
        <extracomment>What a screen reader says of the QR code of &quot;Compartir&quot;.</extracomment>
        <translation>Código QR da ligazón</translation>
    </message>
    <message>
        <source>Enlace a esta figura</source>
        <extracomment>What a screen reader says of the box holding the link of &quot;Compartir&quot;.</extracomment>
        <translation>Ligazón a esta figura</translation>
    </message>
    <message>
        <source>Mapas del juego del caos</source>
        <extracomment>A button and a panel of the page: the chaos game played with a set of maps (the Barnsley fern, the Sierpinski triangle, a pupil&apos;s own file), its points beside a level of the same maps.</extracomment>
        <translation>Mapas do xogo do caos</translation>
    </message>
    <message>
        <source>%1 puntos del juego del caos, semilla %2</source>
        <extracomment>Under the picture of the chaos game&apos;s points: %1 how many points, %2 the seed they were drawn from.</extracomment>
        <translation>%1 puntos do xogo do caos, semente %2</translation>
    </message>
</context>
<context>
    <name>ProjectorView</name>
    <message>
        <source>%1 · nivel %2</source>
        <extracomment>The projector&apos;s caption: the figure&apos;s name and its level.</extracomment>
        <translation>%1 · nivel %2</translation>
    </message>
    <message>
        <source>%1 %2 · una pieza: ×%3 · todas: ×%4 (respecto al nivel 1) · dimensión %5</source>
        <extracomment>The projector&apos;s line of numbers: %1 pieces (%2 names them, &quot;segmentos&quot;), the length of one piece and of all of them as multiples of those of level 1, and the similarity dimension.</extracomment>
        <translation>%1 %2 · unha peza: ×%3 · todas: ×%4 (respecto ao nivel 1) · dimensión %5</translation>
    </message>
    <message>
        <source>+ y −: el nivel siguiente y el anterior</source>
        <translation>+ e −: o nivel seguinte e o anterior</translation>
    </message>
    <message>
        <source>1 a 8: las figuras, en el orden de la ventana</source>
        <translation>1 a 8: as figuras, na orde da xanela</translation>
    </message>
    <message>
        <source>Espacio: ver la construcción, pausa y sigue; → un trazo más; [ y ]: más despacio, más deprisa</source>
        <translation>Espazo: ver a construción, pausa e segue; → un trazo máis; [ e ]: máis amodo, máis axiña</translation>
    </message>
    <message>
        <source>Rueda, Ctrl++, Ctrl+− y Ctrl+0: acercar, alejar, ver la figura entera</source>
        <translation>Roda, Ctrl++, Ctrl+− e Ctrl+0: achegar, afastar, ver a figura enteira</translation>
    </message>
    <message>
        <source>Flechas: mover la figura acercada</source>
        <translation>Frechas: mover a figura achegada</translation>
    </message>
    <message>
        <source>P: comparar con el nivel anterior; N: los números del nivel</source>
        <translation>P: comparar co nivel anterior; N: os números do nivel</translation>
    </message>
    <message>
        <source>C: colorear las copias del nivel anterior; L: la tira de niveles</source>
        <translation>C: colorear as copias do nivel anterior; L: a tira de niveis</translation>
    </message>
    <message>
        <source>T: el trazo (fino, medio, grueso); F: el fondo (gris, blanco, negro, crema)</source>
        <translation>T: o trazo (fino, medio, groso); F: o fondo (gris, branco, negro, crema)</translation>
    </message>
    <message>
        <source>Ctrl+S: guardar lo que se ve; F1: estas teclas; Esc o F5: volver a la ventana</source>
        <translation>Ctrl+S: gardar o que se ve; F1: estas teclas; Esc ou F5: volver á xanela</translation>
    </message>
    <message>
        <source>Q: el código QR del enlace, para abrir la figura en otra pantalla</source>
        <translation>Q: o código QR da ligazón, para abrir a figura noutra pantalla</translation>
    </message>
</context>
<context>
    <name>Saving</name>
    <message>
        <source>hoja</source>
        <extracomment>The start of a worksheet&apos;s file name: one word, lower case, no accents.</extracomment>
        <translation>folla</translation>
    </message>
    <message>
        <source>medidas</source>
        <extracomment>The start of the file name of the table of measures: one word, lower case, no accents.</extracomment>
        <translation>medidas</translation>
    </message>
</context>
<context>
    <name>Mapas</name>
    <message>
        <source>Helecho de Barnsley</source>
        <translation>Fento de Barnsley</translation>
    </message>
    <message>
        <source>Triángulo de Sierpinski</source>
        <translation>Triángulo de Sierpinski</translation>
    </message>
    <message>
        <source>Curva dragón</source>
        <translation>Curva do dragón</translation>
    </message>
    <message>
        <source>Curva C de Lévy</source>
        <translation>Curva C de Lévy</translation>
    </message>
    <message>
        <source>Tus mapas</source>
        <translation>Os teus mapas</translation>
    </message>
    <message>
        <source>Cada mapa conserva la forma: la dimensión D cumple %1, D = %2. Donde las copias se solapan, la dimensión es como mucho D.</source>
        <translation>Cada mapa conserva a forma: a dimensión D cumpre %1, D = %2. Onde as copias se solapan, a dimensión é como moito D.</translation>
    </message>
    <message>
        <source>Algún mapa deforma el cuadrado: con lo que estira cada uno, %1 da D = %2, y la dimensión es como mucho D.</source>
        <translation>Algún mapa deforma o cadrado: co que estira cada un, %1 dá D = %2, e a dimensión é como moito D.</translation>
    </message>
    <message>
        <source>cuadriláteros: %1 · área: ×%2 · dimensión %3</source>
        <translation>cuadriláteros: %1 · área: ×%2 · dimensión %3</translation>
    </message>
    <message>
        <source>Cada mapa lleva el cuadrado de lado ℓ a un paralelogramo: el nivel 1 son esos paralelogramos. Para pasar de un nivel al siguiente, se pone en cada paralelogramo una copia de todo el nivel, deformada como el cuadrado.</source>
        <translation>Cada mapa leva o cadrado de lado ℓ a un paralelogramo: o nivel 1 son eses paralelogramos. Para pasar dun nivel ao seguinte, ponse en cada paralelogramo unha copia de todo o nivel, deformada coma o cadrado.</translation>
    </message>
    <message>
        <source>Los puntos del juego del caos caen en la figura a la que se acercan los niveles.</source>
        <translation>Os puntos do xogo do caos caen na figura á que se achegan os niveis.</translation>
    </message>
</context>
</TS>
