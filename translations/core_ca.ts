<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca_ES">
<context>
    <name>BoxCountLab</name>
    <message>
        <source>A este nivel la pieza más pequeña mide unos %1 píxeles en la máscara: con cajas más pequeñas que ella la cuenta ve trozos lisos (segmentos, de dimensión 1, o cuadrados llenos, de dimensión 2), y entre ella y la figura entera caben pocos tamaños de caja. Un dibujo más fino, con más niveles o una máscara mayor, deja más tamaños con detalle y la pendiente se acerca a la dimensión de semejanza.</source>
        <extracomment>%1 is the size of the figure&apos;s smallest piece on the mask, in pixels.</extracomment>
        <translation>En aquest nivell la peça més petita fa uns %1 píxels a la màscara: amb capses més petites que ella el recompte veu trossos llisos (segments, de dimensió 1, o quadrats plens, de dimensió 2), i entre ella i la figura sencera hi caben poques mides de capsa. Un dibuix més fi, amb més nivells o una màscara més gran, deixa més mides amb detall i el pendent s’acosta a la dimensió de semblança.</translation>
    </message>
    <message>
        <source>Con estos tamaños de caja la cuenta aún no sigue a la figura: la pendiente cambia de unos tamaños a otros. Un dibujo más fino, con más niveles en una máscara mayor, dejaría más tamaños con detalle y la pendiente se acercaría a la dimensión de semejanza.</source>
        <translation>Amb aquestes mides de capsa el recompte encara no segueix la figura: el pendent canvia d’unes mides a altres. Un dibuix més fi, amb més nivells en una màscara més gran, deixaria més mides amb detall i el pendent s’acostaria a la dimensió de semblança.</translation>
    </message>
    <message>
        <source>La curva dragón, en el límite, llena una región del plano: por eso su dimensión de semejanza es 2. Pero esa región tiene un borde muy arrugado (de dimensión ≈ 1,52) y, con los tamaños de caja que caben entre sus segmentos y la figura entera, muchas cajas caen en el borde: la pendiente queda entre 1,5 y 2. Un dibujo más fino, con más niveles en una máscara mayor, dejaría más tamaños de caja dentro de la región y la pendiente se acercaría a 2.</source>
        <translation>La corba del drac, en el límit, omple una regió del pla: per això la seva dimensió de semblança és 2. Però aquesta regió té una vora molt arrugada (de dimensió ≈ 1,52) i, amb les mides de capsa que caben entre els seus segments i la figura sencera, moltes capses cauen a la vora: el pendent queda entre 1,5 i 2. Un dibuix més fi, amb més nivells en una màscara més gran, deixaria més mides de capsa dins de la regió i el pendent s’acostaria a 2.</translation>
    </message>
    <message>
        <source>Cada nivel del árbol hace sus ramas solo 2/3 de largas, así que las ramas más finas aún son largas comparadas con el árbol entero: las cajas ven sobre todo ramas, líneas de dimensión 1, y poco la copa, que es la que tiene la dimensión de semejanza ≈ 1,71. Con muchos más niveles en una máscara mayor la pendiente subiría, pero despacio.</source>
        <translation>Cada nivell de l’arbre fa les branques només 2/3 de llargues, així que les branques més fines encara són llargues comparades amb l’arbre sencer: les capses veuen sobretot branques, línies de dimensió 1, i poc la capçada, que és la que té la dimensió de semblança ≈ 1,71. Amb molts més nivells en una màscara més gran el pendent pujaria, però a poc a poc.</translation>
    </message>
    <message>
        <source>Los dientes del anticristal apuntan hacia dentro y se acercan unos a otros hasta tocarse: una caja grande recoge a la vez trozos de varios lados y hacen falta menos cajas que para una curva de Koch suelta; con cajas pequeñas los trozos se separan otra vez. Por eso la recta sale más empinada que log 4 / log 3 ≈ 1,26. Un dibujo más fino, con más niveles en una máscara mayor, dejaría ajustar con cajas más pequeñas, donde cuenta como la curva de Koch, y la pendiente bajaría hacia 1,26.</source>
        <translation>Les dents de la corba antifloc de neu apunten cap endins i s’acosten les unes a les altres fins a tocar-se: una capsa gran recull alhora trossos de diversos costats i calen menys capses que per a una corba de Koch sola; amb capses petites els trossos es tornen a separar. Per això la recta surt més inclinada que log 4 / log 3 ≈ 1,26. Un dibuix més fi, amb més nivells en una màscara més gran, permetria ajustar amb capses més petites, on compta com la corba de Koch, i el pendent baixaria cap a 1,26.</translation>
    </message>
    <message>
        <source>Las piezas de esta figura se solapan o se cruzan: donde una cubre a otra, las cajas cuentan una sola vez lo que la fórmula cuenta dos. La dimensión de semejanza es entonces solo una cota superior, y la pendiente puede quedar por debajo de ella aunque el dibujo sea muy fino.</source>
        <translation>Les peces d’aquesta figura se superposen o es creuen: on una en cobreix una altra, les capses compten una sola vegada el que la fórmula compta dues vegades. La dimensió de semblança és llavors només una fita superior, i el pendent pot quedar per sota d’ella encara que el dibuix sigui molt fi.</translation>
    </message>
    <message>
        <source>Elige al menos dos tamaños de caja distintos para ajustar una recta.</source>
        <translation>Tria almenys dues mides de capsa diferents per ajustar una recta.</translation>
    </message>
    <message>
        <source>Pendiente de la recta: %1, con cajas de %2 a %3 píxeles (%4 puntos). Esta figura no tiene dimensión de semejanza.</source>
        <extracomment>Said of a pupil&apos;s generator that makes no copies of itself.</extracomment>
        <translation>Pendent de la recta: %1, amb capses de %2 a %3 píxels (%4 punts). Aquesta figura no té dimensió de semblança.</translation>
    </message>
    <message>
        <source>Pendiente de la recta: %1, con cajas de %2 a %3 píxeles (%4 puntos). Dimensión de semejanza: %5 ≈ %6.</source>
        <translation>Pendent de la recta: %1, amb capses de %2 a %3 píxels (%4 punts). Dimensió de semblança: %5 ≈ %6.</translation>
    </message>
    <message>
        <source>Una caja de %1 píxeles de lado, tan grande como la máscara, tapa toda la figura. Pulsa + para partir cada caja en cuatro, de lado la mitad, y cuenta las que tocan la figura.</source>
        <extracomment>The largest box of the lab&apos;s grid, as large as the whole picture.</extracomment>
        <translation>Una capsa de %1 píxels de costat, tan gran com la màscara, tapa tota la figura. Prem + per partir cada capsa en quatre, de costat la meitat, i compta les que toquen la figura.</translation>
    </message>
    <message>
        <source>Como 2⁰ = 1 y 2¹ = 2, D está entre 0 y 1.</source>
        <translation>Com que 2⁰ = 1 i 2¹ = 2, D és entre 0 i 1.</translation>
    </message>
    <message>
        <source>Como 2¹ = 2 y 2² = 4, D está entre 1 y 2.</source>
        <translation>Com que 2¹ = 2 i 2² = 4, D és entre 1 i 2.</translation>
    </message>
    <message>
        <source>Cajas de lado la mitad (de %1 a %2 píxeles): de %3 a %4 cajas, unas %5 veces más. Si la figura tiene dimensión D, 2ᴰ = %4/%3 ≈ %5. %6 Con la calculadora: D = log(%4/%3) / log 2 ≈ %7.</source>
        <extracomment>%1 and %2 are box sides in pixels, %3 and %4 the boxes counted with them, %5 how many times as many, %6 the sentence on where D lies, %7 D.</extracomment>
        <translation>Capses de costat la meitat (de %1 a %2 píxels): de %3 a %4 capses, unes %5 vegades més. Si la figura té dimensió D, 2ᴰ = %4/%3 ≈ %5. %6 Amb la calculadora: D = log(%4/%3) / log 2 ≈ %7.</translation>
    </message>
</context>
<context>
    <name>ConstructionState</name>
    <message>
        <source>⏸ %1 de %2 trazos</source>
        <extracomment>The construction is paused: %1 strokes drawn of %2.</extracomment>
        <translation>⏸ %1 de %2 traços</translation>
    </message>
    <message>
        <source>▶ %1 de %2 trazos · ×%3</source>
        <extracomment>The construction plays: %1 strokes drawn of %2, at %3 times its starting speed.</extracomment>
        <translation>▶ %1 de %2 traços · ×%3</translation>
    </message>
</context>
<context>
    <name>Enlace</name>
    <message>
        <source>El enlace lleva «%1», que no es un dato: cada dato es una letra, «=» y su valor, como «n=10».</source>
        <extracomment>A link&apos;s part after &quot;#&quot; holds a piece %1 with no &quot;=&quot; in it.</extracomment>
        <translation>Aquest enllaç porta «%1», que no és una dada: cada dada és una lletra, «=» i el seu valor, com ara «n=10».</translation>
    </message>
    <message>
        <source>El enlace lleva el dato «%1», que este programa no conoce: sus datos son v, f, g, j, p, m, t, r, e, o, s, n, a, z, c y l.</source>
        <extracomment>%1 is a key of a link that the program does not know.</extracomment>
        <translation>Aquest enllaç porta la dada «%1», que aquest programa no coneix: les seves dades són v, f, g, j, p, m, t, r, e, o, s, n, a, z, c i l.</translation>
    </message>
    <message>
        <source>El dato «%1» va dos veces en el enlace: cada dato va una sola vez.</source>
        <translation>La dada «%1» apareix dues vegades a l&apos;enllaç: cada dada hi va una sola vegada.</translation>
    </message>
    <message>
        <source>«g=%1» no es un generador: es su iniciador (s, t o c), su retícula (c, t o l) y sus divisiones de 1 a 64, como «sc4».</source>
        <extracomment>&quot;g=&quot; in a link: a generator&apos;s initiator, lattice and divisions in three letters and a number.</extracomment>
        <translation>«g=%1» no és un generador: és el seu iniciador (s, t o c), la seva retícula (c, t o l) i les seves divisions, entre 1 i 64, com ara «sc4».</translation>
    </message>
    <message>
        <source>Al generador del enlace le falta «%1=»: lleva sus puntos («p=») y sus marcas («m=»).</source>
        <extracomment>A link&apos;s generator lacks its points (p) or its marks (m).</extracomment>
        <translation>Al generador de l&apos;enllaç li falta «%1=»: porta els seus punts («p=») i les seves marques («m=»).</translation>
    </message>
    <message>
        <source>El punto %1 del generador del enlace no vale: es «x,y», con pasos de la retícula (enteros) o decimales con punto.</source>
        <extracomment>%1 counts the points of a link&apos;s generator from 1.</extracomment>
        <translation>El punt %1 del generador de l&apos;enllaç no és vàlid: és «x,y», amb passos de la retícula (enters) o decimals amb punt.</translation>
    </message>
    <message>
        <source>Las marcas del enlace («m=») son letras s (sustituir), m (mantener) o r (reflejar), una por segmento.</source>
        <translation>Les marques de l&apos;enllaç («m=») són lletres s (sustituir), m (mantener) o r (reflejar), una per segment.</translation>
    </message>
    <message>
        <source>El nombre del generador del enlace no vale: es una línea de texto de como mucho 100 letras, sin «&lt;» ni «&gt;».</source>
        <translation>El nom del generador de l&apos;enllaç no és vàlid: és una línia de text de 100 lletres com a màxim, sense «&lt;» ni «&gt;».</translation>
    </message>
    <message>
        <source>Al enlace le falta «v=1»: un enlace de trevanos empieza por su versión.</source>
        <translation>A l&apos;enllaç li falta «v=1»: un enllaç del trevanos comença per la seva versió.</translation>
    </message>
    <message>
        <source>El enlace es de otra versión («v=%1»): este programa abre los de la versión 1.</source>
        <translation>Aquest enllaç és d&apos;una altra versió («v=%1»): aquest programa obre els de la versió 1.</translation>
    </message>
    <message>
        <source>El enlace debe decir qué fractal muestra: una figura («f=»), un generador («g=») o el juego del caos («j=»), uno solo.</source>
        <translation>Un enllaç ha de dir quin fractal mostra: una figura («f=»), un generador («g=») o el joc del caos («j=»), només un.</translation>
    </message>
    <message>
        <source>El dato «%1» solo va en el enlace de un generador («g=»), no en el de una figura.</source>
        <extracomment>%1 is a key that only a generator&apos;s link holds (p, m or t).</extracomment>
        <translation>La dada «%1» només va a l&apos;enllaç d&apos;un generador («g=»), no al d&apos;una figura.</translation>
    </message>
    <message>
        <source>La figura «%1» no existe: es copo, anticopo, sierpinski, dragon, hilbert, mandelbrot, arbol o alfombra.</source>
        <translation>La figura «%1» no existeix: és copo, anticopo, sierpinski, dragon, hilbert, mandelbrot, arbol o alfombra.</translation>
    </message>
    <message>
        <source>El nivel del enlace («n=%1») no vale: para este fractal es un entero de 1 a %2.</source>
        <extracomment>%1 is the level a link asks for (maybe empty), %2 the fractal&apos;s highest.</extracomment>
        <translation>El nivell de l&apos;enllaç («n=%1») no és vàlid: per a aquest fractal és un enter entre 1 i %2.</translation>
    </message>
    <message>
        <source>«a=%1» no vale: es 1 para ver el nivel anterior o 0 para no verlo.</source>
        <translation>«a=%1» no és vàlid: és 1 per veure el nivell anterior o 0 per no veure&apos;l.</translation>
    </message>
    <message>
        <source>El zoom del enlace («z=%1») no vale: es un número de 1 a 64.</source>
        <translation>El zoom de l&apos;enllaç («z=%1») no és vàlid: és un nombre entre 1 i 64.</translation>
    </message>
    <message>
        <source>El centro del enlace («c=%1») no vale: es «x,y», con x de 0 a 8535 e y de 0 a 6100.</source>
        <translation>El centre de l&apos;enllaç («c=%1») no és vàlid: és «x,y», amb x entre 0 i 8535 i y entre 0 i 6100.</translation>
    </message>
    <message>
        <source>El idioma del enlace («l=%1») no vale: es es, ca, gl, eu o en.</source>
        <translation>La llengua de l&apos;enllaç («l=%1») no és vàlida: és es, ca, gl, eu o en.</translation>
    </message>
    <message>
        <source>El enlace es demasiado largo: tras «#» lleva %1 caracteres y caben %2.</source>
        <extracomment>%1 is how many characters a link&apos;s part after &quot;#&quot; has, %2 how many fit.</extracomment>
        <translation>Aquest enllaç és massa llarg: després de «#» porta %1 caràcters i n&apos;hi caben %2.</translation>
    </message>
    <message>
        <source>El enlace no lleva nada tras «#»: lleva la versión («v=1»), el fractal y su nivel.</source>
        <translation>Aquest enllaç no porta res després de «#»: porta la versió («v=1»), el fractal i el seu nivell.</translation>
    </message>
    <message>
        <source>El carácter %1 tras «#» no vale en un enlace: un enlace lleva letras sin acento, cifras y - . _ ~ % = &amp; , ;</source>
        <extracomment>%1 counts the characters after &quot;#&quot; from 1.</extracomment>
        <translation>El caràcter %1 després de «#» no és vàlid en un enllaç: un enllaç porta lletres sense accent, xifres i - . _ ~ % = &amp; , ;</translation>
    </message>
    <message>
        <source>No es un enlace de trevanos: es una dirección http o https con la figura tras «#», de como mucho 2300 caracteres.</source>
        <translation>No és un enllaç del trevanos: és una adreça http o https amb la figura després de «#», de 2300 caràcters com a màxim.</translation>
    </message>
    <message>
        <source>La dirección de la página no vale: es una dirección http o https, como «https://escuela.example/morvela/».</source>
        <translation>La pàgina no té una adreça vàlida: ha de ser una adreça http o https, com ara «https://escuela.example/morvela/».</translation>
    </message>
    <message>
        <source>El enlace sería demasiado largo para un código QR: guarda el fractal como archivo y compártelo así.</source>
        <translation>Un enllaç seria massa llarg per a un codi QR: desa el fractal com a fitxer i comparteix-lo així.</translation>
    </message>
    <message>
        <source>«j=%1» no es un juego del caos: es su número de vértices, de 3 a 8, o sus vértices «x,y» separados por «;».</source>
        <extracomment>&quot;j=&quot; in a link: the chaos game&apos;s corners.</extracomment>
        <translation>«j=%1» no és un joc del caos: és el seu nombre de vèrtexs, de 3 a 8, o els seus vèrtexs «x,y» separats per «;».</translation>
    </message>
    <message>
        <source>La parte del camino del enlace («r=%1») no vale: es un número de 0.05 a 0.95.</source>
        <translation>La part del camí de l&apos;enllaç («r=%1») no és vàlida: és un nombre de 0.05 a 0.95.</translation>
    </message>
    <message>
        <source>«e=%1» no vale: es s (nunca el mismo vértice dos veces seguidas) u o (nunca el opuesto al anterior).</source>
        <translation>«e=%1» no és vàlid: és s (mai el mateix vèrtex dues vegades seguides) o o (mai l&apos;oposat a l&apos;anterior).</translation>
    </message>
    <message>
        <source>«o=%1» no vale: es m (los puntos medios de los lados), c (el centro) o los dos, «mc».</source>
        <translation>«o=%1» no és vàlid: és m (els punts mitjans dels costats), c (el centre) o tots dos, «mc».</translation>
    </message>
    <message>
        <source>La semilla del enlace («s=%1») no vale: es un entero de 1 a 999999999.</source>
        <translation>La llavor de l&apos;enllaç («s=%1») no és vàlida: és un enter entre 1 i 999999999.</translation>
    </message>
    <message>
        <source>El dato «%1» solo va en el enlace del juego del caos («j=»).</source>
        <extracomment>%1 is a key that only the chaos game&apos;s link holds (r, e, o or s).</extracomment>
        <translation>La dada «%1» només va a l&apos;enllaç del joc del caos («j=»).</translation>
    </message>
    <message>
        <source>El dato «%1» no va en el enlace del juego del caos.</source>
        <extracomment>%1 is a key that a fractal&apos;s link holds and the chaos game&apos;s does not.</extracomment>
        <translation>La dada «%1» no va a l&apos;enllaç del joc del caos.</translation>
    </message>
    <message>
        <source>Las tiradas del enlace («n=%1») no valen: son un entero de 0 a 10000000.</source>
        <translation>Les tirades de l&apos;enllaç («n=%1») no són vàlides: són un enter entre 0 i 10000000.</translation>
    </message>
    <message>
        <source>El enlace es del juego del caos, que aquí aún no se puede jugar: ábrelo en Morvela en el ordenador.</source>
        <translation>Aquest enllaç és del joc del caos, que aquí encara no s&apos;hi pot jugar: obre&apos;l a Morvela a l&apos;ordinador.</translation>
    </message>
</context>
<context>
    <name>Explicacion</name>
    <message>
        <source>CRISTAL DE NIEVE</source>
        <extracomment>The figure&apos;s title over its explanation, in capitals.</extracomment>
        <translation>FLOC DE NEU</translation>
    </message>
    <message>
        <source>&lt;em&gt;La curva de Koch o cristal de nieve&lt;/em&gt; fue ideada en 1904 por Helge von Koch (1870–1924) como límite de una sucesión de curvas definidas por recurrencia del modo siguiente: 1) la curva C1 es un triángulo equilátero de lado unidad; 2) cada lado del triángulo se divide en tres partes iguales y sobre cada una de las partes centrales se construye hacia fuera un nuevo triángulo equilátero, cuya base se suprime; así se obtiene un polígono C2 de 12 lados; 3) cada uno de estos doce lados se divide, a su vez, en tres partes iguales y de nuevo se construyen hacia fuera triángulos equiláteros sobre la parte central de cada uno, se suprimen sus bases y se obtiene un nuevo polígono C3 de 48 lados; repitiendo el proceso indefinidamente se obtiene una curva cerrada y continua, no derivable en ninguno de sus puntos y de longitud infinita (la longitud del arco entre dos cualesquiera de sus puntos es infinita), que, sin embargo, encierra una región de área finita, como puede demostrarse fácilmente con ayuda de las progresiones geométricas.</source>
        <extracomment>The Koch snowflake. The words between &lt;em&gt; and &lt;/em&gt; are printed in red.</extracomment>
        <translation>&lt;em&gt;La corba de Koch o floc de neu&lt;/em&gt; la va idear Helge von Koch (1870–1924) el 1904 com a límit d&apos;una successió de corbes definides per recurrència de la manera següent: 1) la corba C1 és un triangle equilàter de costat unitat; 2) cada costat del triangle es divideix en tres parts iguals, sobre cada part central es construeix cap enfora un nou triangle equilàter i se&apos;n suprimeix la base; així s&apos;obté un polígon C2 de 12 costats; 3) cadascun d&apos;aquests dotze costats es divideix, al seu torn, en tres parts iguals i de nou es construeixen cap enfora triangles equilàters sobre la part central de cadascun, se&apos;n suprimeixen les bases i s&apos;obté un nou polígon C3 de 48 costats; repetint el procés indefinidament s&apos;obté una corba tancada i contínua, no derivable en cap dels seus punts i de longitud infinita (l&apos;arc entre dos punts qualssevol té longitud infinita), que, tanmateix, tanca una regió d&apos;àrea finita, com es pot demostrar fàcilment amb l&apos;ajuda de les progressions geomètriques.</translation>
    </message>
    <message>
        <source>ANTICRISTAL DE NIEVE</source>
        <extracomment>The figure&apos;s title over its explanation, in capitals.</extracomment>
        <translation>ANTIFLOC DE NEU</translation>
    </message>
    <message>
        <source>&lt;em&gt;La curva anticristal de nieve&lt;/em&gt; se obtiene como el cristal de nieve, pero construyendo los triángulos hacia dentro y no hacia fuera. Comparte todas las propiedades que tiene la curva de Koch.</source>
        <extracomment>The Koch anti-snowflake: its triangles point inward.</extracomment>
        <translation>&lt;em&gt;La corba antifloc de neu&lt;/em&gt; s&apos;obté com el floc de neu, però construint els triangles cap endins i no cap enfora. Té totes les propietats de la corba de Koch.</translation>
    </message>
    <message>
        <source>CURVA DE SIERPINSKI</source>
        <extracomment>The figure&apos;s title over its explanation, in capitals.</extracomment>
        <translation>CORBA DE SIERPINSKI</translation>
    </message>
    <message>
        <source>&lt;em&gt;La curva de Sierpinski&lt;/em&gt; es una de las aportaciones más conocidas del matemático polaco Wacław Sierpiński (1882–1969); esta curva pasa por todos y cada uno de los puntos del cuadrado, una propiedad que comparte con otros muchos fractales y que nos invita a reflexionar sobre el concepto de dimensión: si la dimensión de una curva es uno y la de un plano es dos, ¿cuál es la dimensión de las curvas que llenan el plano?</source>
        <extracomment>The closed Sierpinski curve in its square frame.</extracomment>
        <translation>&lt;em&gt;La corba de Sierpinski&lt;/em&gt; és una de les aportacions més conegudes del matemàtic polonès Wacław Sierpiński (1882–1969); aquesta corba passa per tots i cadascun dels punts del quadrat, una propietat que comparteix amb molts altres fractals i que ens convida a reflexionar sobre el concepte de dimensió: si la dimensió d&apos;una corba és u i la d&apos;un pla és dos, quina és la dimensió de les corbes que omplen el pla?</translation>
    </message>
    <message>
        <source>CURVA DE DRAGÓN</source>
        <extracomment>The figure&apos;s title over its explanation, in capitals.</extracomment>
        <translation>CORBA DEL DRAC</translation>
    </message>
    <message>
        <source>&lt;em&gt;La curva dragón&lt;/em&gt; fue descubierta por John Heighway, físico de la NASA, y se obtiene así: 1) la curva C1 consiste en «un ángulo», es decir, dos segmentos iguales que forman un ángulo recto; 2) en el segundo nivel, cada uno de los lados se sustituye por un «nuevo ángulo», alternativamente uno hacia dentro y otro hacia fuera; 3) repitiendo este proceso se obtiene una sucesión de curvas que recuerdan, de ahí su nombre, la forma de un dragón.</source>
        <extracomment>The Heighway dragon curve; a small drawing of its first levels stands at the right of the text, so this text gets less width.</extracomment>
        <translation>&lt;em&gt;La corba del drac&lt;/em&gt; la va descobrir John Heighway, físic de la NASA, i s&apos;obté així: 1) la corba C1 és «un angle», és a dir, dos segments iguals que formen un angle recte; 2) en el segon nivell, cada costat se substitueix per un «angle nou», alternativament un cap endins i un altre cap enfora; 3) repetint aquest procés s&apos;obté una successió de corbes que recorden, d&apos;aquí el nom, la forma d&apos;un drac.</translation>
    </message>
    <message>
        <source>CURVA DE HILBERT</source>
        <extracomment>The figure&apos;s title over its explanation, in capitals.</extracomment>
        <translation>CORBA DE HILBERT</translation>
    </message>
    <message>
        <source>&lt;em&gt;La curva de Hilbert&lt;/em&gt; se define del modo siguiente: se toma un cuadrado dividido en cuatro cuadrados iguales y se unen los centros de estos cuatro cuadrados, con lo que se obtiene una línea poligonal C1 de tres segmentos; a continuación, cada uno de los cuadrados anteriores se divide de nuevo en cuatro y se unen por orden sus centros, como muestra el nivel 2, para obtener C2; repitiendo este proceso indefinidamente se llega a una curva que pasa por todos los puntos del cuadrado inicial y que es continua, pero no derivable en ninguno de sus puntos.</source>
        <extracomment>The Hilbert curve drawn over its grid.</extracomment>
        <translation>&lt;em&gt;La corba de Hilbert&lt;/em&gt; es defineix de la manera següent: es pren un quadrat dividit en quatre quadrats iguals i s&apos;uneixen els centres d&apos;aquests quatre quadrats, de manera que s&apos;obté una línia poligonal C1 de tres segments; tot seguit, cadascun dels quadrats anteriors es torna a dividir en quatre i se n&apos;uneixen els centres per ordre, com mostra el nivell 2, per obtenir C2; repetint aquest procés indefinidament s&apos;arriba a una corba que passa per tots els punts del quadrat inicial i que és contínua, però no derivable en cap dels seus punts.</translation>
    </message>
    <message>
        <source>CURVA DE MANDELBROT</source>
        <extracomment>The figure&apos;s title over its explanation, in capitals.</extracomment>
        <translation>CORBA DE MANDELBROT</translation>
    </message>
    <message>
        <source>Con la llegada de los ordenadores se pudo comprobar que las figuras fractales tenían dos características comunes: la autosemejanza interna y una dimensión no entera; con estos conceptos, Benoît Mandelbrot, nacido en Varsovia en 1924, desarrolló una rama de las matemáticas a la que en 1975 él mismo llamó geometría fractal; entre sus aportaciones se encuentra el &lt;em&gt;fractal de Mandelbrot&lt;/em&gt; (que se construye igual que la curva de Koch): se parte de un cuadrado de lado l y, en el nivel siguiente, cada lado se sustituye por una poligonal de ocho segmentos de longitud l/4, tal como se ve en la figura.</source>
        <extracomment>The quadratic Koch island, which the program calls &quot;Curva de Mandelbrot&quot;; a drawing of its generator stands at the right of the text. The side is written l.</extracomment>
        <translation>Amb l&apos;arribada dels ordinadors es va poder comprovar que les figures fractals tenien dues característiques comunes: l&apos;autosimilitud interna i una dimensió no entera; amb aquests conceptes, Benoît Mandelbrot, nascut a Varsòvia el 1924, va desenvolupar una branca de les matemàtiques que ell mateix va anomenar geometria fractal el 1975; entre les seves aportacions hi ha &lt;em&gt;el fractal de Mandelbrot&lt;/em&gt; (que es construeix igual que la corba de Koch): es parteix d&apos;un quadrat de costat l i, en el nivell següent, cada costat se substitueix per una poligonal de vuit segments de longitud l/4, tal com es veu a la figura.</translation>
    </message>
    <message>
        <source>ÁRBOL</source>
        <extracomment>The figure&apos;s title over its explanation, in capitals.</extracomment>
        <translation>ARBRE</translation>
    </message>
    <message>
        <source>Las figuras fractales no son necesariamente simétricas en el sentido al que estamos acostumbrados; sin embargo, presentan una gran armonía, ya que toda figura fractal contiene infinitas copias de sí misma; es decir, dado un fragmento de cualquier parte de un fractal, por pequeño que sea ese fragmento, siempre hay en él una figura que, con el cambio de escala adecuado, es idéntica a toda la figura.</source>
        <extracomment>The tree of 60-degree forks.</extracomment>
        <translation>Les figures fractals no són necessàriament simètriques en el sentit a què estem acostumats; tanmateix, presenten una gran harmonia, ja que tota figura fractal conté infinites còpies d&apos;ella mateixa; és a dir, donat un fragment de qualsevol part d&apos;un fractal, per petit que sigui, sempre hi ha en ell una figura que, amb el canvi d&apos;escala adequat, és idèntica a tota la figura.</translation>
    </message>
    <message>
        <source>ALFOMBRA DE SIERPINSKI</source>
        <extracomment>The figure&apos;s title over its explanation, in capitals.</extracomment>
        <translation>CATIFA DE SIERPINSKI</translation>
    </message>
    <message>
        <source>Se parte de un cuadrado, que se divide en nueve cuadrados iguales, y se suprime el cuadrado central; a continuación, el proceso se repite con los ocho cuadrados restantes, y así hasta el infinito; la parte del cuadrado inicial que queda es &lt;em&gt;la alfombra de Sierpinski.&lt;/em&gt;</source>
        <extracomment>The Sierpinski carpet.</extracomment>
        <translation>Es parteix d&apos;un quadrat, que es divideix en nou quadrats iguals, i se suprimeix el quadrat central; tot seguit, el procés es repeteix amb els vuit quadrats que queden, i així fins a l&apos;infinit; la part del quadrat inicial que queda és &lt;em&gt;la catifa de Sierpinski.&lt;/em&gt;</translation>
    </message>
</context>
<context>
    <name>Figura</name>
    <message>
        <source>&amp;Cristal de nieve</source>
        <translation>&amp;Floc de neu</translation>
    </message>
    <message>
        <source>&amp;Anticristal</source>
        <translation>A&amp;ntifloc de neu</translation>
    </message>
    <message>
        <source>Curvas de &amp;Sierpinski</source>
        <translation>Corba de &amp;Sierpinski</translation>
    </message>
    <message>
        <source>Curva dragó&amp;n</source>
        <translation>Corba del &amp;drac</translation>
    </message>
    <message>
        <source>Curva de &amp;Hilbert</source>
        <translation>Corba de &amp;Hilbert</translation>
    </message>
    <message>
        <source>Curva de &amp;Mandelbrot</source>
        <translation>Corba de &amp;Mandelbrot</translation>
    </message>
    <message>
        <source>Á&amp;rbol</source>
        <translation>A&amp;rbre</translation>
    </message>
    <message>
        <source>A&amp;lfombra de Sierpinski</source>
        <translation>Ca&amp;tifa de Sierpinski</translation>
    </message>
    <message>
        <source>%1, nivel %2</source>
        <extracomment>The figure&apos;s name (%1) and its level (%2), as a screen reader says it and a printed page writes it under the figure; the file&apos;s name is made of the same words.</extracomment>
        <translation>%1, nivell %2</translation>
    </message>
    <message>
        <source>isla cuadrática de Koch</source>
        <extracomment>The name school books give the figure the program calls &quot;Curva de Mandelbrot&quot;.</extracomment>
        <translation>illa quadràtica de Koch</translation>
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
        <translation>No s&apos;ha pogut obrir «%1»: %2.</translation>
    </message>
    <message>
        <source>No se pudo guardar el generador en «%1»: %2.</source>
        <translation>No s&apos;ha pogut desar el generador a «%1»: %2.</translation>
    </message>
    <message>
        <source>Tu fractal</source>
        <extracomment>The name of a pupil&apos;s fractal that has not been given one.</extracomment>
        <translation>El teu fractal</translation>
    </message>
    <message>
        <source>Nivel %1. Segmentos: %2.</source>
        <translation>Nivell %1. Segments: %2.</translation>
    </message>
    <message>
        <source>Cada segmento mide %1.</source>
        <translation>Cada segment fa %1.</translation>
    </message>
    <message>
        <source>Segmentos de %1 longitudes distintas: %2.</source>
        <extracomment>%1 is how many different lengths there are, two or more; %2 lists them, &quot;16 × l/9, 48 × l/27&quot;.</extracomment>
        <translation>Segments de %1 longituds diferents: %2.</translation>
    </message>
    <message>
        <source>Perímetro: %1.</source>
        <translation>Perímetre: %1.</translation>
    </message>
    <message>
        <source>Longitud: %1.</source>
        <translation>Longitud: %1.</translation>
    </message>
    <message>
        <source>Área: %1.</source>
        <translation>Àrea: %1.</translation>
    </message>
    <message>
        <source>Dimensión de semejanza: %1, %2.</source>
        <extracomment>The equation the similarity dimension D solves, then its solution.</extracomment>
        <translation>Dimensió de semblança: %1, %2.</translation>
    </message>
    <message>
        <source>Ningún segmento se sustituye: la figura no cambia de un nivel al siguiente.</source>
        <translation>No se substitueix cap segment: la figura no canvia d&apos;un nivell al següent.</translation>
    </message>
    <message>
        <source>Un segmento que se sustituye mide tanto como el generador entero o más: las copias no se achican y no hay dimensión de semejanza.</source>
        <translation>Un segment que se substitueix fa tant com el generador sencer o més: les còpies no s&apos;encongeixen i no hi ha dimensió de semblança.</translation>
    </message>
    <message>
        <source>El archivo no es un generador de trevanos: debe ser un objeto JSON entre llaves.</source>
        <translation>El fitxer no és un generador del trevanos: ha de ser un objecte JSON entre claus.</translation>
    </message>
    <message>
        <source>El archivo no es un generador de trevanos: falta el campo «formato».</source>
        <translation>El fitxer no és un generador del trevanos: hi falta el camp «formato».</translation>
    </message>
    <message>
        <source>El archivo no es un generador de trevanos: el campo «formato» debe ser «trevanos-generador».</source>
        <translation>El fitxer no és un generador del trevanos: el camp «formato» ha de ser «trevanos-generador».</translation>
    </message>
    <message>
        <source>El archivo no es un generador de trevanos: falta el campo «version».</source>
        <translation>El fitxer no és un generador del trevanos: hi falta el camp «version».</translation>
    </message>
    <message>
        <source>El generador es de otra versión del formato: este programa lee la versión 1.</source>
        <translation>El generador és d&apos;una altra versió del format: aquest programa llegeix la versió 1.</translation>
    </message>
    <message>
        <source>El archivo no es un generador de trevanos: falta el campo «%1».</source>
        <translation>El fitxer no és un generador del trevanos: hi falta el camp «%1».</translation>
    </message>
    <message>
        <source>El campo «nombre» debe ser un texto de una línea y como mucho 100 letras.</source>
        <translation>El camp «nombre» ha de ser un text d&apos;una línia i de 100 lletres com a màxim.</translation>
    </message>
    <message>
        <source>El campo «iniciador» debe ser «segmento», «triangulo» o «cuadrado».</source>
        <translation>El camp «iniciador» ha de ser «segmento», «triangulo» o «cuadrado».</translation>
    </message>
    <message>
        <source>El campo «reticula» debe tener «tipo» («cuadrada», «triangular» o «libre») y «divisiones» (un entero de 1 a 64).</source>
        <translation>El camp «reticula» ha de tenir «tipo» («cuadrada», «triangular» o «libre») i «divisiones» (un enter entre 1 i 64).</translation>
    </message>
    <message>
        <source>El campo «puntos» debe ser una lista de puntos [x, y].</source>
        <translation>El camp «puntos» ha de ser una llista de punts [x, y].</translation>
    </message>
    <message>
        <source>El generador tiene %1 segmentos: caben como mucho 32 (31 puntos interiores).</source>
        <translation>El generador té %1 segments: n&apos;hi caben 32 com a màxim (31 punts interiors).</translation>
    </message>
    <message>
        <source>Cada punto de «puntos» debe ser una pareja de números [x, y].</source>
        <translation>Cada punt de «puntos» ha de ser una parella de nombres [x, y].</translation>
    </message>
    <message>
        <source>El campo «marcas» debe ser una lista de «sustituir», «mantener» o «reflejar».</source>
        <translation>El camp «marcas» ha de ser una llista de «sustituir», «mantener» o «reflejar».</translation>
    </message>
    <message>
        <source>Cada marca debe ser «sustituir», «mantener» o «reflejar».</source>
        <translation>Cada marca ha de ser «sustituir», «mantener» o «reflejar».</translation>
    </message>
    <message>
        <source>La retícula debe tener de 1 a 64 divisiones.</source>
        <translation>La retícula ha de tenir entre 1 i 64 divisions.</translation>
    </message>
    <message>
        <source>El punto %1 del generador está demasiado lejos: cada coordenada va de -16 a 16.</source>
        <translation>El punt %1 del generador és massa lluny: cada coordenada va de -16 a 16.</translation>
    </message>
    <message>
        <source>El punto %1 del generador tiene una coordenada demasiado pequeña: o es 0, o mide al menos 0,000001.</source>
        <translation>El punt %1 del generador té una coordenada massa petita: o és 0, o fa com a mínim 0,000001.</translation>
    </message>
    <message>
        <source>El segmento %1 del generador mide 0: dos puntos seguidos no pueden coincidir.</source>
        <translation>El segment %1 del generador fa 0: dos punts seguits no poden coincidir.</translation>
    </message>
    <message>
        <source>Hay %1 marcas para %2 segmentos: cada segmento lleva una marca.</source>
        <translation>Hi ha %1 marques per a %2 segments: cada segment porta una marca.</translation>
    </message>
    <message>
        <source>El archivo ocupa más de 64 KB: un generador de trevanos cabe en mucho menos.</source>
        <translation>El fitxer ocupa més de 64 kB: un generador del trevanos ocupa molt menys.</translation>
    </message>
    <message>
        <source>El archivo está vacío: un generador de trevanos es un texto JSON con «formato», «iniciador», «puntos» y «marcas».</source>
        <translation>El fitxer és buit: un generador del trevanos és un text JSON amb «formato», «iniciador», «puntos» i «marcas».</translation>
    </message>
    <message>
        <source>El archivo no es texto UTF-8: un generador de trevanos es un texto JSON.</source>
        <translation>El fitxer no és text UTF-8: un generador del trevanos és un text JSON.</translation>
    </message>
    <message>
        <source>El campo «%1» aparece dos veces: cada campo va una sola vez.</source>
        <translation>El camp «%1» hi apareix dues vegades: cada camp hi va una sola vegada.</translation>
    </message>
    <message>
        <source>El archivo no es JSON válido (línea %1): un generador de trevanos es un objeto JSON entre llaves.</source>
        <translation>El fitxer no és JSON vàlid (línia %1): un generador del trevanos és un objecte JSON entre claus.</translation>
    </message>
    <message>
        <source>El iniciador es un segmento: la curva no encierra ningún área.</source>
        <translation>L&apos;iniciador és un segment: la corba no tanca cap àrea.</translation>
    </message>
    <message>
        <source>La curva se corta o se solapa consigo misma: el área que encierra no está bien definida.</source>
        <translation>La corba es talla o se superposa amb ella mateixa: l&apos;àrea que tanca no està ben definida.</translation>
    </message>
    <message>
        <source>Desde el nivel %1 hay trozos que se solapan: la dimensión calculada es solo una cota superior.</source>
        <translation>Des del nivell %1 hi ha trossos que se superposen: la dimensió calculada només és una fita superior.</translation>
    </message>
    <message>
        <source>Desde el nivel %1 la curva se cruza consigo misma: la dimensión calculada es solo una cota superior.</source>
        <translation>Des del nivell %1 la corba es creua amb ella mateixa: la dimensió calculada només és una fita superior.</translation>
    </message>
    <message>
        <source>Curva dragón</source>
        <translation>Corba del drac</translation>
    </message>
    <message>
        <source>Curva C de Lévy</source>
        <translation>Corba C de Lévy</translation>
    </message>
    <message>
        <source>Curva de Cesàro (85°)</source>
        <translation>Corba de Cesàro (85°)</translation>
    </message>
    <message>
        <source>Salchicha de Minkowski</source>
        <translation>Salsitxa de Minkowski</translation>
    </message>
    <message>
        <source>Curva de Peano</source>
        <translation>Corba de Peano</translation>
    </message>
    <message>
        <source>Curva de Koch cuadrada (tipo 1)</source>
        <translation>Corba de Koch quadrada (tipus 1)</translation>
    </message>
    <message>
        <source>No se pudo abrir «%1»: no es un archivo sino una carpeta, una tubería o un dispositivo; elige un archivo .json.</source>
        <translation>No s&apos;ha pogut obrir «%1»: no és un fitxer sinó una carpeta, un conducte o un dispositiu; tria un fitxer .json.</translation>
    </message>
    <message>
        <source>Cristal de nieve</source>
        <translation>Floc de neu</translation>
    </message>
    <message>
        <source>Curva de Mandelbrot</source>
        <translation>Corba de Mandelbrot</translation>
    </message>
    <message>
        <source>Mi fractal</source>
        <extracomment>The name a pupil&apos;s fractal takes once an example is changed.</extracomment>
        <translation>El meu fractal</translation>
    </message>
    <message>
        <source>El nombre es una sola línea de %1 letras como mucho.</source>
        <extracomment>%1 is the most letters a name may have.</extracomment>
        <translation>El nom és una sola línia de %1 lletres com a màxim.</translation>
    </message>
    <message>
        <source>segmentos: %1</source>
        <extracomment>The projector&apos;s line of numbers for a pupil&apos;s fractal, its parts apart: how many segments the level has.</extracomment>
        <translation>segments: %1</translation>
    </message>
    <message>
        <source>cada uno: ×%1</source>
        <extracomment>The length of each segment as a multiple of level 1&apos;s.</extracomment>
        <translation>cadascun: ×%1</translation>
    </message>
    <message>
        <source>cada uno: de ×%1 a ×%2</source>
        <extracomment>The segments have several lengths: the shortest and the longest as multiples of level 1&apos;s.</extracomment>
        <translation>cadascun: de ×%1 a ×%2</translation>
    </message>
    <message>
        <source>todos: ×%1 (respecto al nivel 1)</source>
        <extracomment>The length of all the segments as a multiple of level 1&apos;s.</extracomment>
        <translation>tots: ×%1 (respecte al nivell 1)</translation>
    </message>
    <message>
        <source>dimensión %1</source>
        <translation>dimensió %1</translation>
    </message>
    <message>
        <source>El archivo no es JSON válido (línea %1): un conjunto de mapas de trevanos es un objeto JSON entre llaves.</source>
        <translation>El fitxer no és JSON vàlid (línia %1): un conjunt de mapes del trevanos és un objecte JSON entre claus.</translation>
    </message>
    <message>
        <source>El archivo no es un conjunto de mapas de trevanos: falta el campo «%1».</source>
        <translation>El fitxer no és un conjunt de mapes del trevanos: hi falta el camp «%1».</translation>
    </message>
    <message>
        <source>El archivo no es un conjunto de mapas de trevanos: debe ser un objeto JSON entre llaves.</source>
        <translation>El fitxer no és un conjunt de mapes del trevanos: ha de ser un objecte JSON entre claus.</translation>
    </message>
    <message>
        <source>El archivo no es un conjunto de mapas de trevanos: el campo «formato» debe ser «trevanos-mapas».</source>
        <translation>El fitxer no és un conjunt de mapes del trevanos: el camp «formato» ha de ser «trevanos-mapas».</translation>
    </message>
    <message>
        <source>El conjunto de mapas es de otra versión del formato: este programa lee la versión 1.</source>
        <translation>El conjunt de mapes és d&apos;una altra versió del format: aquest programa llegeix la versió 1.</translation>
    </message>
    <message>
        <source>El campo «mapas» debe ser una lista de 1 a 16 mapas.</source>
        <translation>El camp «mapas» ha de ser una llista d&apos;entre 1 i 16 mapes.</translation>
    </message>
    <message>
        <source>El conjunto tiene %1 mapas: caben como mucho 16.</source>
        <translation>El conjunt té %1 mapes: n&apos;hi caben com a molt 16.</translation>
    </message>
    <message>
        <source>El mapa %1 debe ser un objeto con «origen», «lado1» y «lado2», cada uno una pareja de números [x, y].</source>
        <translation>El mapa %1 ha de ser un objecte amb «origen», «lado1» i «lado2», cadascun una parella de nombres [x, y].</translation>
    </message>
    <message>
        <source>La «probabilidad» del mapa %1 debe ser un número de 0 a 1.</source>
        <translation>La «probabilidad» del mapa %1 ha de ser un nombre de 0 a 1.</translation>
    </message>
    <message>
        <source>El «color» del mapa %1 debe escribirse «#rrggbb», como «#2e7d32».</source>
        <translation>El «color» del mapa %1 s&apos;ha d&apos;escriure «#rrggbb», com ara «#2e7d32».</translation>
    </message>
    <message>
        <source>Llevan «probabilidad» %1 de los %2 mapas: la llevan todos o ninguno.</source>
        <translation>Porten «probabilidad» %1 dels %2 mapes: la porten tots o cap.</translation>
    </message>
    <message>
        <source>Llevan «color» %1 de los %2 mapas: lo llevan todos o ninguno.</source>
        <translation>Porten «color» %1 dels %2 mapes: el porten tots o cap.</translation>
    </message>
    <message>
        <source>El conjunto tiene %1 mapas: caben de 1 a 16.</source>
        <translation>El conjunt té %1 mapes: n&apos;hi caben entre 1 i 16.</translation>
    </message>
    <message>
        <source>El mapa %1 está demasiado lejos: cada coordenada va de -16 a 16.</source>
        <translation>El mapa %1 és massa lluny: cada coordenada va de -16 a 16.</translation>
    </message>
    <message>
        <source>El mapa %1 no encoge lo bastante y los puntos se irían lejos: ningún segmento puede quedar más largo que 0,99 veces lo que medía.</source>
        <translation>El mapa %1 no encongeix prou i els punts se n&apos;anirien lluny: cap segment no pot quedar més llarg que 0,99 vegades el que feia.</translation>
    </message>
    <message>
        <source>Las probabilidades de los mapas no suman 1: entre todas deben sumar 1.</source>
        <translation>Les probabilitats dels mapes no sumen 1: entre totes han de sumar 1.</translation>
    </message>
    <message>
        <source>El archivo ocupa más de 64 KB: un conjunto de mapas de trevanos cabe en mucho menos.</source>
        <translation>El fitxer ocupa més de 64 KB: un conjunt de mapes del trevanos hi cap en molt menys.</translation>
    </message>
    <message>
        <source>El archivo está vacío: un conjunto de mapas de trevanos es un texto JSON con «formato», «version» y «mapas».</source>
        <translation>El fitxer és buit: un conjunt de mapes del trevanos és un text JSON amb «formato», «version» i «mapas».</translation>
    </message>
    <message>
        <source>El archivo no es texto UTF-8: un conjunto de mapas de trevanos es un texto JSON.</source>
        <translation>El fitxer no és text UTF-8: un conjunt de mapes del trevanos és un text JSON.</translation>
    </message>
    <message>
        <source>No se pudo guardar el conjunto de mapas en «%1»: %2.</source>
        <translation>No s&apos;ha pogut desar el conjunt de mapes a «%1»: %2.</translation>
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
        <translation>L’àrea de cada nivell surt de la fórmula de l’àrea de Gauss aplicada als seus punts.</translation>
    </message>
</context>
<context>
    <name>Guardar</name>
    <message>
        <source>no se pudo preparar el archivo (%1)</source>
        <translation>no s&apos;ha pogut preparar el fitxer (%1)</translation>
    </message>
    <message>
        <source>el nombre debe terminar en .png, .svg o .pdf</source>
        <translation>el nom ha d&apos;acabar en .png, .svg o .pdf</translation>
    </message>
    <message>
        <source>la carpeta «%1» no existe</source>
        <translation>la carpeta «%1» no existeix</translation>
    </message>
    <message>
        <source>ya hay una carpeta con ese nombre</source>
        <translation>ja hi ha una carpeta amb aquest nom</translation>
    </message>
    <message>
        <source>no hay permiso para escribir allí</source>
        <translation>no hi ha permís per escriure-hi</translation>
    </message>
    <message>
        <source>no queda sitio en el disco</source>
        <translation>no queda espai al disc</translation>
    </message>
    <message>
        <source>no se pudo escribir el archivo</source>
        <translation>no s&apos;ha pogut escriure el fitxer</translation>
    </message>
    <message>
        <source>no se pudo preparar el archivo</source>
        <translation>no s&apos;ha pogut preparar el fitxer</translation>
    </message>
    <message>
        <source>No se pudo guardar la imagen en «%1»: %2.</source>
        <translation>No s&apos;ha pogut desar la imatge a «%1»: %2.</translation>
    </message>
    <message>
        <source>No se pudo guardar la animación en «%1»: %2.</source>
        <translation>No s&apos;ha pogut desar l&apos;animació a «%1»: %2.</translation>
    </message>
    <message>
        <source>No se pudo guardar la hoja de trabajo en «%1»: %2.</source>
        <translation>No s&apos;ha pogut desar el full de treball a «%1»: %2.</translation>
    </message>
    <message>
        <source>no se pudo escribir el archivo (%1)</source>
        <translation>no s&apos;ha pogut escriure el fitxer (%1)</translation>
    </message>
    <message>
        <source>No se pudo guardar la tabla en «%1»: %2.</source>
        <translation>No s&apos;ha pogut desar la taula a «%1»: %2.</translation>
    </message>
    <message>
        <source>otra ejecución está escribiendo fotogramas en esa carpeta</source>
        <translation>una altra execució està escrivint fotogrames en aquesta carpeta</translation>
    </message>
</context>
<context>
    <name>ChaosExport</name>
    <message>
        <source>Juego del caos, semilla %1</source>
        <translation>Joc del caos, llavor %1</translation>
    </message>
</context>
<context>
    <name>HojaDelCaos</name>
    <message>
        <source>Juego del caos</source>
        <translation>Joc del caos</translation>
    </message>
    <message>
        <source>Tirada</source>
        <translation>Tirada</translation>
    </message>
    <message>
        <source>El dado saca</source>
        <translation>Surt al dau</translation>
    </message>
    <message>
        <source>Vértice</source>
        <translation>Vèrtex</translation>
    </message>
    <message>
        <source>Punto nuevo</source>
        <translation>Punt nou</translation>
    </message>
    <message>
        <source>Empieza en el punto P₀. Tira el dado: con 1 o 2 vas hacia el vértice 1-2, con 3 o 4 hacia el 3-4 y con 5 o 6 hacia el 5-6. Mide con la regla la mitad del camino desde tu punto hasta ese vértice y marca allí el punto nuevo, P₁. Desde él vuelve a tirar, y así cada vez. Apunta cada tirada en la tabla.</source>
        <translation>Comença al punt P₀. Tira el dau: amb 1 o 2 vas cap al vèrtex 1-2, amb 3 o 4 cap al 3-4 i amb 5 o 6 cap al 5-6. Mesura amb el regle la meitat del camí des del teu punt fins a aquest vèrtex i marca-hi el punt nou, P₁. Des d&apos;aquest punt torna a tirar, i així cada vegada. Apunta cada tirada a la taula.</translation>
    </message>
    <message>
        <source>1. Si la clase entera juega miles de tiradas, ¿qué figura crees que forman los puntos?</source>
        <translation>1. Si tota la classe juga milers de tirades, quina figura creus que formen els punts?</translation>
    </message>
    <message>
        <source>2. ¿Y con cuatro puntos? Juega con las cuatro esquinas de un cuadrado y un dado de cuatro caras: ¿aparece una figura?</source>
        <translation>2. I amb quatre punts? Juga amb els quatre vèrtexs d&apos;un quadrat i un dau de quatre cares: apareix alguna figura?</translation>
    </message>
    <message>
        <source>3. ¿Y a un tercio del camino? Con el triángulo, avanza cada vez solo un tercio del camino hacia el vértice: ¿qué cambia?</source>
        <translation>3. I a un terç del camí? Amb el triangle, avança cada vegada només un terç del camí cap al vèrtex: què canvia?</translation>
    </message>
    <message>
        <source>1. Aparece el triángulo de Sierpinski. Cada punto nuevo cae en una de las tres copias del triángulo de la mitad de tamaño, y nunca en el hueco del centro: el triángulo entero es tres copias de sí mismo.</source>
        <translation>1. Apareix el triangle de Sierpinski. Cada punt nou cau en una de les tres còpies del triangle de la meitat de mida, i mai al forat del centre: el triangle sencer és tres còpies d&apos;ell mateix.</translation>
    </message>
    <message>
        <source>2. No aparece ninguna figura: los puntos llenan todo el cuadrado. Las cuatro copias de la mitad de tamaño lo cubren entero y no dejan ningún hueco. Si el dado no puede sacar dos veces seguidas la misma esquina, vuelve a aparecer un fractal.</source>
        <translation>2. No apareix cap figura: els punts omplen tot el quadrat. Les quatre còpies de la meitat de mida el cobreixen sencer i no deixen cap forat. Si el dau no pot treure dues vegades seguides el mateix vèrtex, torna a aparèixer un fractal.</translation>
    </message>
    <message>
        <source>3. Los puntos llenan el triángulo: cada copia mide ahora dos tercios del triángulo, y las tres copias se solapan sin dejar huecos.</source>
        <translation>3. Els punts omplen el triangle: ara cada còpia fa dos terços del triangle, i les tres còpies se superposen sense deixar forats.</translation>
    </message>
</context>
<context>
    <name>HojaDeTrabajo</name>
    <message>
        <source>Nivel %1</source>
        <translation>Nivell %1</translation>
    </message>
    <message>
        <source>Dibuja aquí el nivel %1 a partir del nivel %2:</source>
        <translation>Dibuixa aquí el nivell %1 a partir del nivell %2:</translation>
    </message>
    <message>
        <source>Dibuja aquí el nivel %1 más grande:</source>
        <translation>Dibuixa aquí el nivell %1 més gran:</translation>
    </message>
    <message>
        <source>Nivel</source>
        <translation>Nivell</translation>
    </message>
    <message>
        <source>Piezas</source>
        <translation>Peces</translation>
    </message>
    <message>
        <source>Longitud de cada pieza</source>
        <translation>Longitud de cada peça</translation>
    </message>
    <message>
        <source>Longitud total</source>
        <translation>Longitud total</translation>
    </message>
    <message>
        <source>Área</source>
        <translation>Àrea</translation>
    </message>
    <message>
        <source>Nombre: ______________________  Fecha: __________</source>
        <extracomment>The lines a pupil writes their name and the date on.</extracomment>
        <translation>Nom: ______________________  Data: __________</translation>
    </message>
    <message>
        <source>Morvela · %1</source>
        <translation>Morvela · %1</translation>
    </message>
    <message>
        <source>Soluciones: %1</source>
        <translation>Solucions: %1</translation>
    </message>
    <message>
        <source>Fórmulas para el nivel n: %1: %2; cada pieza: %3; %4: %5.</source>
        <extracomment>%1 names the pieces (&quot;segmentos&quot;), %2 their number, %3 the length of one, %4 names the total (&quot;perímetro&quot;) and %5 is its formula.</extracomment>
        <translation>Fórmules per al nivell n: %1: %2; cada peça: %3; %4: %5.</translation>
    </message>
    <message>
        <source>Fórmulas para el nivel n: %1: %2; cada pieza: %3; %4: %5; área: %6.</source>
        <extracomment>As without the area, and %6 is the area&apos;s formula.</extracomment>
        <translation>Fórmules per al nivell n: %1: %2; cada peça: %3; %4: %5; àrea: %6.</translation>
    </message>
    <message>
        <source>Dimensión: %1, es decir N = %2 y s = %3. D = log N / log s = %4 = %5 / %6 ≈ %7.</source>
        <extracomment>%1 says what N and s are for this figure, %2 is N and %3 is s; then the formula with its logarithms and the dimension worked out.</extracomment>
        <translation>Dimensió: %1, és a dir, N = %2 i s = %3. D = log N / log s = %4 = %5 / %6 ≈ %7.</translation>
    </message>
    <message>
        <source>Hoja de trabajo: %1</source>
        <translation>Full de treball: %1</translation>
    </message>
    <message>
        <source>Continúa la pieza marcada: dibuja en el recuadro cómo queda en el nivel %1 la pieza en negro, que es la del recuadro azul en el nivel %2.</source>
        <extracomment>The next level has too many pieces to draw whole: the pupil draws what one piece becomes. %1 is the next level, %2 the last level shown.</extracomment>
        <translation>Continua la peça marcada: dibuixa al requadre com queda al nivell %1 la peça en negre, que és la del requadre blau al nivell %2.</translation>
    </message>
    <message>
        <source>El dibujo del nivel %1:</source>
        <extracomment>Over the drawing the pupil was asked to make, on the solutions page.</extracomment>
        <translation>El dibuix del nivell %1:</translation>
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
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>Longitud de cada pieza: diagonal y recta</source>
        <translation>Longitud de cada peça: diagonal i recta</translation>
    </message>
    <message>
        <source>Longitud de cada rama nueva: corta y larga</source>
        <translation>Longitud de cada branca nova: curta i llarga</translation>
    </message>
    <message>
        <source>Completa la tabla. ℓ es %1 y mide %2 cm en los dibujos de arriba; A₁ = √3·ℓ²/4 es el área del triángulo del nivel 1. La primera fila está hecha.</source>
        <extracomment>%1 says what the length ℓ is for this figure (&quot;el lado del triángulo&quot;), %2 is how long it is in the drawings on the page, in centimetres.</extracomment>
        <translation>Completa la taula. ℓ és %1 i fa %2 cm als dibuixos de dalt; A₁ = √3·ℓ²/4 és l&apos;àrea del triangle del nivell 1. La primera fila ja està feta.</translation>
    </message>
    <message>
        <source>Completa la tabla. ℓ es %1 y mide %2 cm en los dibujos de arriba. La primera fila está hecha.</source>
        <translation>Completa la taula. ℓ és %1 i fa %2 cm als dibuixos de dalt. La primera fila ja està feta.</translation>
    </message>
    <message>
        <source>Cada casilla da el valor exacto y, debajo, el decimal en múltiplos de ℓ y en centímetros como están dibujados los niveles (ℓ = %1 cm); A₁ = √3·ℓ²/4 es el área del triángulo del nivel 1.</source>
        <translation>Cada casella dona el valor exacte i, a sota, el decimal en múltiples de ℓ i en centímetres tal com estan dibuixats els nivells (ℓ = %1 cm); A₁ = √3·ℓ²/4 és l&apos;àrea del triangle del nivell 1.</translation>
    </message>
    <message>
        <source>Cada casilla da el valor exacto y, debajo, el decimal en múltiplos de ℓ y en centímetros como están dibujados los niveles (ℓ = %1 cm).</source>
        <translation>Cada casella dona el valor exacte i, a sota, el decimal en múltiples de ℓ i en centímetres tal com estan dibuixats els nivells (ℓ = %1 cm).</translation>
    </message>
</context>
<context>
    <name>HojaDelGenerador</name>
    <message>
        <source>Generador</source>
        <translation>Generador</translation>
    </message>
    <message>
        <source>La pieza está girada para que quede sobre las líneas del papel.</source>
        <extracomment>After the task: the piece on the paper is turned from where it lies in the level.</extracomment>
        <translation>La peça està girada perquè quedi sobre les línies del paper.</translation>
    </message>
    <message>
        <source>El nivel 1 es un segmento de longitud ℓ. Para pasar de un nivel al siguiente, cada segmento se cambia por una copia del generador, reducida y girada para que sus extremos coincidan con los del segmento.</source>
        <translation>El nivell 1 és un segment de longitud ℓ. Per passar d&apos;un nivell al següent, cada segment es canvia per una còpia del generador, reduïda i girada perquè els seus extrems coincideixin amb els del segment.</translation>
    </message>
    <message>
        <source>El nivel 1 es un triángulo equilátero de lado ℓ. Para pasar de un nivel al siguiente, cada segmento se cambia por una copia del generador, reducida y girada para que sus extremos coincidan con los del segmento.</source>
        <translation>El nivell 1 és un triangle equilàter de costat ℓ. Per passar d&apos;un nivell al següent, cada segment es canvia per una còpia del generador, reduïda i girada perquè els seus extrems coincideixin amb els del segment.</translation>
    </message>
    <message>
        <source>El nivel 1 es un cuadrado de lado ℓ. Para pasar de un nivel al siguiente, cada segmento se cambia por una copia del generador, reducida y girada para que sus extremos coincidan con los del segmento.</source>
        <translation>El nivell 1 és un quadrat de costat ℓ. Per passar d&apos;un nivell al següent, cada segment es canvia per una còpia del generador, reduïda i girada perquè els seus extrems coincideixin amb els del segment.</translation>
    </message>
    <message>
        <source>Los segmentos grises del generador no se cambian: se quedan como están.</source>
        <translation>Els segments grisos del generador no es canvien: es queden tal com són.</translation>
    </message>
    <message>
        <source>Los segmentos naranjas se cambian por la copia reflejada del generador.</source>
        <translation>Els segments taronja es canvien per la còpia reflectida del generador.</translation>
    </message>
    <message>
        <source>Dimensión: los segmentos que se cambian no son todos igual de pequeños. Halla el número D que cumple %1: D ≈ ____________</source>
        <extracomment>%1 is the equation, &quot;2·(1/3)ᴰ + (1/2)ᴰ = 1&quot;.</extracomment>
        <translation>Dimensió: els segments que es canvien no són tots igual de petits. Troba el nombre D que compleix %1: D ≈ ____________</translation>
    </message>
    <message>
        <source>Dimensión: el generador tiene N = %1 segmentos que se cambian, cada uno con la longitud del segmento al que sustituye dividida entre s = %2. Calcula D = log N / log s ≈ ____________</source>
        <extracomment>%1 is N, how many segments are replaced, %2 is s, what each one&apos;s length is divided by.</extracomment>
        <translation>Dimensió: el generador té N = %1 segments que es canvien, cadascun amb la longitud del segment que substitueix dividida per s = %2. Calcula D = log N / log s ≈ ____________</translation>
    </message>
</context>
<context>
    <name>Imprimir</name>
    <message>
        <source>No se pudo imprimir «%1»: la impresora no acepta el trabajo.</source>
        <translation>No s&apos;ha pogut imprimir «%1»: la impressora no accepta la feina.</translation>
    </message>
    <message>
        <source>No se pudo imprimir «%1»: la impresora no terminó el trabajo.</source>
        <translation>No s&apos;ha pogut imprimir «%1»: la impressora no ha acabat la feina.</translation>
    </message>
</context>
<context>
    <name>JuegoDelCaos</name>
    <message>
        <source>el centro (%1)</source>
        <translation>el centre (%1)</translation>
    </message>
    <message>
        <source>vértice %1</source>
        <translation>vèrtex %1</translation>
    </message>
    <message>
        <source>Un dado de %1 caras: cada cara nombra su vértice.</source>
        <translation>Un dau de %1 cares: cada cara diu el seu vèrtex.</translation>
    </message>
    <message>
        <source>%1 a %2, %3</source>
        <translation>%1 a %2, %3</translation>
    </message>
    <message>
        <source>Un dado de %1 caras: %2.</source>
        <translation>Un dau de %1 cares: %2.</translation>
    </message>
    <message>
        <source>El %1 es el centro.</source>
        <translation>El %1 és el centre.</translation>
    </message>
    <message>
        <source>Con un número impar de vértices no hay vértice opuesto: la regla no cambia nada.</source>
        <translation>Amb un nombre senar de vèrtexs no hi ha vèrtex oposat: la regla no canvia res.</translation>
    </message>
    <message>
        <source>Si sale un vértice que la regla no deja, se tira otra vez.</source>
        <translation>Si surt un vèrtex que la regla no permet, es torna a tirar.</translation>
    </message>
    <message>
        <source>El dado rueda…</source>
        <translation>El dau roda…</translation>
    </message>
    <message>
        <source>Pulsa «Tirar» para lanzar el dado. Cada tirada, el punto avanza %1 del camino hacia el vértice que nombra el dado, y allí se marca.</source>
        <translation>Prem «Tira» per llançar el dau. A cada tirada, el punt avança %1 del camí cap al vèrtex que diu el dau, i s’hi marca.</translation>
    </message>
    <message>
        <source>Sale un %1: %2. El punto avanza %3 del camino hacia él y se marca donde llega.</source>
        <translation>Surt un %1: %2. El punt avança %3 del camí cap a ell i es marca on arriba.</translation>
    </message>
    <message>
        <source>Tiradas repetidas por la regla: %1.</source>
        <translation>Tirades repetides per la regla: %1.</translation>
    </message>
    <message>
        <source>La última tirada: un %1, %2.</source>
        <translation>L’última tirada: un %1, %2.</translation>
    </message>
    <message>
        <source>Puntos marcados: %1. Veces que ha salido cada vértice:</source>
        <translation>Punts marcats: %1. Vegades que ha sortit cada vèrtex:</translation>
    </message>
    <message>
        <source>Cada nivel quita el triángulo del medio: de cada 4 trozos quedan 3. En el nivel %1 queda (3/4)&lt;sup&gt;%1&lt;/sup&gt; del primer triángulo, unos %2 de cada 100 trozos; lo demás son agujeros. Con muchos niveles casi no queda nada, y los puntos caen siempre en lo que queda.</source>
        <translation>Cada nivell treu el triangle del mig: de cada 4 trossos en queden 3. Al nivell %1 queda (3/4)&lt;sup&gt;%1&lt;/sup&gt; del primer triangle, uns %2 de cada 100 trossos; la resta són forats. Amb molts nivells gairebé no queda res, i els punts sempre cauen en el que queda.</translation>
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
        <translation>El dau tria un mapa segons la seva probabilitat: %1.</translation>
    </message>
    <message>
        <source>Pulsa «Tirar» para lanzar el dado. Cada tirada elige un mapa, y el punto va adonde lo lleva el mapa. Cada mapa acerca el punto a su círculo.</source>
        <translation>Prem «Tira» per llançar el dau. Cada tirada tria un mapa, i el punt va allà on el porta el mapa. Cada mapa acosta el punt al seu cercle.</translation>
    </message>
    <message>
        <source>Sale el %1: el punto va adonde lo lleva y se marca allí.</source>
        <translation>Surt el %1: el punt va allà on el porta i s’hi marca.</translation>
    </message>
    <message>
        <source>Puntos marcados: %1. Veces que ha salido cada mapa:</source>
        <translation>Punts marcats: %1. Vegades que ha sortit cada mapa:</translation>
    </message>
</context>
<context>
    <name>LevelCaption</name>
    <message>
        <source>Nivel %1</source>
        <extracomment>The caption of a frame of a growing figure&apos;s animation: the level it shows.</extracomment>
        <translation>Nivell %1</translation>
    </message>
</context>
<context>
    <name>MeasureTableModel</name>
    <message>
        <source>Nivel</source>
        <extracomment>Column titles of &quot;Medidas&quot;: each measure exact, then as the program draws it.</extracomment>
        <translation>Nivell</translation>
    </message>
    <message>
        <source>Piezas</source>
        <translation>Peces</translation>
    </message>
    <message>
        <source>dibujadas</source>
        <extracomment>The pieces as drawn (&quot;Piezas&quot; is the column before).</extracomment>
        <translation>dibuixades</translation>
    </message>
    <message>
        <source>Pieza (exacta)</source>
        <translation>Peça (exacta)</translation>
    </message>
    <message>
        <source>Pieza (cm)</source>
        <translation>Peça (cm)</translation>
    </message>
    <message>
        <source>dibujada</source>
        <extracomment>A piece, or the area, as drawn (&quot;Pieza&quot; or &quot;Área&quot; is the column before).</extracomment>
        <translation>dibuixada</translation>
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
        <translation>dibuixat</translation>
    </message>
    <message>
        <source>Área (exacta)</source>
        <translation>Àrea (exacta)</translation>
    </message>
    <message>
        <source>Área (cm²)</source>
        <translation>Àrea (cm²)</translation>
    </message>
</context>
<context>
    <name>MeasuresWindow</name>
    <message>
        <source>; área: %1</source>
        <translation>; àrea: %1</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;ℓ = %2 cm, %3. %4: %5; cada pieza: %6; %7: %8%9. Dimensión de semejanza: %10 ≈ %11 (%12).&lt;/p&gt;</source>
        <extracomment>%4 names the pieces and %5 counts them; %7 names the total and %8 gives it; %9 is empty or the area.</extracomment>
        <translation>&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;ℓ = %2 cm, %3. %4: %5; cada peça: %6; %7: %8%9. Dimensió de semblança: %10 ≈ %11 (%12).&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>Medidas</name>
    <message>
        <source>el lado del triángulo</source>
        <translation>el costat del triangle</translation>
    </message>
    <message>
        <source>segmentos</source>
        <translation>segments</translation>
    </message>
    <message>
        <source>perímetro</source>
        <translation>perímetre</translation>
    </message>
    <message>
        <source>Cada nivel multiplica por 4 los segmentos y divide su longitud entre 3: el perímetro se multiplica por 4/3 y crece sin límite, pero el área, que gana triángulos cada vez más pequeños, no pasa de 8/5 del triángulo inicial.</source>
        <translation>Cada nivell multiplica per 4 els segments i en divideix la longitud entre 3: el perímetre es multiplica per 4/3 i creix sense límit, però l&apos;àrea, que guanya triangles cada vegada més petits, no passa de 8/5 del triangle inicial.</translation>
    </message>
    <message>
        <source>Los segmentos y el perímetro crecen igual que en el cristal de nieve, pero cada diente quita área: el perímetro no tiene límite y el área baja hacia 2/5 del triángulo inicial.</source>
        <translation>Els segments i el perímetre creixen igual que en el floc de neu, però cada dent treu àrea: el perímetre no té límit i l&apos;àrea baixa cap a 2/5 del triangle inicial.</translation>
    </message>
    <message>
        <source>el lado del cuadrado</source>
        <translation>el costat del quadrat</translation>
    </message>
    <message>
        <source>longitud</source>
        <translation>longitud</translation>
    </message>
    <message>
        <source>Cada nivel multiplica por 4 los segmentos y los hace la mitad de largos: la longitud se duplica y crece sin límite, la curva pasa cada vez más cerca de todos los puntos del cuadrado y el área que encierra se acerca a 5/12 de él.</source>
        <translation>Cada nivell multiplica per 4 els segments i els fa la meitat de llargs: la longitud es duplica i creix sense límit, la corba passa cada vegada més a prop de tots els punts del quadrat i l&apos;àrea que tanca s&apos;acosta a 5/12 del quadrat.</translation>
    </message>
    <message>
        <source>la distancia entre los extremos</source>
        <translation>la distància entre els extrems</translation>
    </message>
    <message>
        <source>Cada nivel multiplica casi por 4 los segmentos y los hace la mitad de largos: la longitud casi se duplica y crece sin límite, y la curva pasa cada vez más cerca de todos los puntos del cuadrado.</source>
        <translation>Cada nivell multiplica gairebé per 4 els segments i els fa la meitat de llargs: la longitud gairebé es duplica i creix sense límit, i la corba passa cada vegada més a prop de tots els punts del quadrat.</translation>
    </message>
    <message>
        <source>Cada nivel multiplica por 8 los segmentos y divide su longitud entre 4: el perímetro se duplica y crece sin límite, pero el área no cambia, porque cada diente hacia fuera tiene su muesca igual hacia dentro.</source>
        <translation>Cada nivell multiplica per 8 els segments i en divideix la longitud entre 4: el perímetre es duplica i creix sense límit, però l&apos;àrea no canvia, perquè cada dent cap enfora té la seva osca igual cap endins.</translation>
    </message>
    <message>
        <source>la rama corta de la primera horquilla</source>
        <translation>la branca curta de la primera bifurcació</translation>
    </message>
    <message>
        <source>ramas</source>
        <translation>branques</translation>
    </message>
    <message>
        <source>longitud de todas las ramas</source>
        <translation>longitud de totes les branques</translation>
    </message>
    <message>
        <source>Cada nivel duplica las ramas nuevas y las hace 2/3 de largas: las ramas nuevas suman 4/3 de las anteriores, así que la longitud total crece sin límite.</source>
        <translation>Cada nivell duplica les branques noves i les fa 2/3 de llargues: les branques noves sumen 4/3 de les anteriors, així que la longitud total creix sense límit.</translation>
    </message>
    <message>
        <source>cuadrados</source>
        <translation>quadrats</translation>
    </message>
    <message>
        <source>perímetro, contando el de los agujeros</source>
        <translation>perímetre, comptant-hi el dels forats</translation>
    </message>
    <message>
        <source>Cada nivel multiplica por 8 los cuadrados y divide su lado entre 3: el área que queda se multiplica por 8/9 y tiende a 0, mientras el borde de los agujeros crece sin límite.</source>
        <translation>Cada nivell multiplica per 8 els quadrats i en divideix el costat entre 3: l&apos;àrea que queda es multiplica per 8/9 i tendeix a 0, mentre que la vora dels forats creix sense límit.</translation>
    </message>
    <message>
        <source>Nivel</source>
        <translation>Nivell</translation>
    </message>
    <message>
        <source>Piezas</source>
        <translation>Peces</translation>
    </message>
    <message>
        <source>Piezas dibujadas</source>
        <translation>Peces dibuixades</translation>
    </message>
    <message>
        <source>Pieza (exacta)</source>
        <translation>Peça (exacta)</translation>
    </message>
    <message>
        <source>Total (exacta)</source>
        <translation>Total (exacta)</translation>
    </message>
    <message>
        <source>Área (exacta)</source>
        <translation>Àrea (exacta)</translation>
    </message>
    <message>
        <source>Dimensión</source>
        <translation>Dimensió</translation>
    </message>
    <message>
        <source>A₁·(8/5 − 3/5·(4/9)ⁿ⁻¹), con A₁ = √3·ℓ²/4</source>
        <translation>A₁·(8/5 − 3/5·(4/9)ⁿ⁻¹), amb A₁ = √3·ℓ²/4</translation>
    </message>
    <message>
        <source>A₁·(2/5 + 3/5·(4/9)ⁿ⁻¹), con A₁ = √3·ℓ²/4</source>
        <translation>A₁·(2/5 + 3/5·(4/9)ⁿ⁻¹), amb A₁ = √3·ℓ²/4</translation>
    </message>
    <message>
        <source>h·√2 las diagonales y 2h las rectas, con h = ℓ/2ⁿ⁺²</source>
        <translation>h·√2 les diagonals i 2h les rectes, amb h = ℓ/2ⁿ⁺²</translation>
    </message>
    <message>
        <source>ℓ·(2/3)ⁿ⁻¹ la rama corta del último nivel; la larga, el doble</source>
        <translation>ℓ·(2/3)ⁿ⁻¹ la branca curta de l&apos;últim nivell; la llarga, el doble</translation>
    </message>
    <message>
        <source>Pieza (cm)</source>
        <translation>Peça (cm)</translation>
    </message>
    <message>
        <source>Pieza dibujada (cm)</source>
        <translation>Peça dibuixada (cm)</translation>
    </message>
    <message>
        <source>Total (cm)</source>
        <translation>Total (cm)</translation>
    </message>
    <message>
        <source>Total dibujado (cm)</source>
        <translation>Total dibuixat (cm)</translation>
    </message>
    <message>
        <source>Área (cm²)</source>
        <translation>Àrea (cm²)</translation>
    </message>
    <message>
        <source>Área dibujada (cm²)</source>
        <translation>Àrea dibuixada (cm²)</translation>
    </message>
    <message>
        <source>el lado del iniciador</source>
        <translation>el costat de l&apos;iniciador</translation>
    </message>
    <message>
        <source>calculada nivel a nivel con la fórmula del área de Gauss</source>
        <translation>calculada nivell a nivell amb la fórmula de l&apos;àrea de Gauss</translation>
    </message>
    <message>
        <source>cada lado se cambia por 4 lados, cada uno la tercera parte de largo</source>
        <translation>cada costat es canvia per 4 costats, cadascun la tercera part de llarg</translation>
    </message>
    <message>
        <source>cada cuarto de la curva son 4 cuartos, cada uno de la mitad de tamaño</source>
        <translation>cada quart de la corba són 4 quarts, cadascun de la meitat de mida</translation>
    </message>
    <message>
        <source>cada segmento se cambia por 2, cada uno con la longitud dividida entre √2</source>
        <translation>cada segment es canvia per 2, cadascun amb la longitud dividida per √2</translation>
    </message>
    <message>
        <source>Cada nivel duplica los segmentos y divide su longitud entre √2: la longitud se multiplica por √2 y crece sin límite mientras la curva llena una región del plano; su borde tiene dimensión ≈ 1,5236.</source>
        <translation>Cada nivell duplica els segments i en divideix la longitud per √2: la longitud es multiplica per √2 i creix sense límit mentre la corba omple una regió del pla; la seva vora té dimensió ≈ 1,5236.</translation>
    </message>
    <message>
        <source>la curva son 4 curvas, cada una de la mitad de tamaño</source>
        <translation>la corba són 4 corbes, cadascuna de la meitat de mida</translation>
    </message>
    <message>
        <source>cada lado se cambia por 8 lados, cada uno la cuarta parte de largo</source>
        <translation>cada costat es canvia per 8 costats, cadascun la quarta part de llarg</translation>
    </message>
    <message>
        <source>de cada horquilla salen 2 árboles, cada uno de 2/3 del tamaño</source>
        <translation>de cada bifurcació surten 2 arbres, cadascun de 2/3 de la mida</translation>
    </message>
    <message>
        <source>cada cuadrado se cambia por 8 cuadrados, cada uno con la tercera parte de lado</source>
        <translation>cada quadrat es canvia per 8 quadrats, cadascun amb la tercera part de costat</translation>
    </message>
    <message>
        <source>El programa dibuja cada longitud redondeada a twips enteros (567 twips son 1 cm), así que lo dibujado se aparta un poco de lo exacto.</source>
        <translation>El programa dibuixa cada longitud arrodonida a twips sencers (567 twips són 1 cm), així que el dibuix s&apos;aparta una mica del valor exacte.</translation>
    </message>
    <message>
        <source>En los últimos niveles cada lado se divide entre 3 sin decimales y el dibujo encoge: en el nivel 7 el lado del triángulo mide 5103 twips en vez de 5700, y el área dibujada baja aunque la exacta no baja nunca.</source>
        <translation>En els últims nivells cada costat es divideix entre 3 sense decimals i el dibuix s&apos;encongeix: al nivell 7 el costat del triangle fa 5103 twips en lloc de 5700, i l&apos;àrea dibuixada baixa encara que l&apos;exacta no baixa mai.</translation>
    </message>
    <message>
        <source>Pieza</source>
        <extracomment>One piece&apos;s length, exact, in the projected table.</extracomment>
        <translation>Peça</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>The perimeter or the length of every piece together, exact.</extracomment>
        <translation>Total</translation>
    </message>
    <message>
        <source>Área</source>
        <extracomment>The area, exact.</extracomment>
        <translation>Àrea</translation>
    </message>
    <message>
        <source>cuadriláteros</source>
        <translation>quadrilàters</translation>
    </message>
    <message>
        <source>la suma de las áreas de los mapas elevada a n</source>
        <translation>la suma de les àrees dels mapes elevada a n</translation>
    </message>
</context>
<context>
    <name>Pagina</name>
    <message>
        <source>Morvela: fractales para aprender</source>
        <extracomment>The page&apos;s title in the browser&apos;s tab and when it is installed.</extracomment>
        <translation>Morvela: fractals per aprendre</translation>
    </message>
    <message>
        <source>Pantalla completa</source>
        <extracomment>A button that makes the page fill the whole screen.</extracomment>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Descargar PNG</source>
        <extracomment>Saves the figure as shown, as a PNG picture.</extracomment>
        <translation>Baixa en PNG</translation>
    </message>
    <message>
        <source>Acercar</source>
        <translation>Apropa</translation>
    </message>
    <message>
        <source>Alejar</source>
        <translation>Allunya</translation>
    </message>
    <message>
        <source>Figura entera</source>
        <extracomment>Goes back from a zoomed view to the whole figure.</extracomment>
        <translation>Figura sencera</translation>
    </message>
    <message>
        <source>Pausa</source>
        <extracomment>Pauses the construction that is being drawn.</extracomment>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Fractales para aprender, con sus explicaciones en español. Programa libre.</source>
        <extracomment>The credit line of the page, under the collection&apos;s name: name the language the explanations are in.</extracomment>
        <translation>Fractals per aprendre, amb les explicacions en català. Programa lliure.</translation>
    </message>
    <message>
        <source>Descargar SVG</source>
        <extracomment>Saves the figure as an SVG drawing, the same file the program writes.</extracomment>
        <translation>Baixa en SVG</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <extracomment>Closes the panel with the table of measures.</extracomment>
        <translation>Tanca</translation>
    </message>
    <message>
        <source>La animación de la construcción (GIF) solo la guarda el programa instalado.</source>
        <extracomment>Under the page&apos;s download buttons: the desktop program saves the construction as an animated GIF, the page does not.</extracomment>
        <translation>Només el programa instal·lat desa l&apos;animació de la construcció (GIF).</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <extracomment>Closes the worksheet&apos;s dialog without printing.</extracomment>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>Compartir</source>
        <extracomment>A button that copies a link to what the page shows and shows it as a QR code, to open it on another screen.</extracomment>
        <translation>Comparteix</translation>
    </message>
    <message>
        <source>Copiar el enlace</source>
        <extracomment>Copies the link of &quot;Compartir&quot; again.</extracomment>
        <translation>Copia l&apos;enllaç</translation>
    </message>
    <message>
        <source>Enlace copiado: pégalo donde quieras abrir esta figura, o escanea el código.</source>
        <extracomment>Said once the link of &quot;Compartir&quot; has been copied.</extracomment>
        <translation>Enllaç copiat: enganxa&apos;l on vulguis obrir aquesta figura, o escaneja el codi.</translation>
    </message>
    <message>
        <source>Copia el enlace de arriba: el navegador no dejó copiarlo desde aquí.</source>
        <extracomment>Said when the browser did not let the page copy the link itself.</extracomment>
        <translation>Copia l&apos;enllaç de dalt: el navegador no ha deixat copiar-lo des d&apos;aquí.</translation>
    </message>
    <message>
        <source>Código QR del enlace</source>
        <extracomment>What a screen reader says of the QR code of &quot;Compartir&quot;.</extracomment>
        <translation>Codi QR de l&apos;enllaç</translation>
    </message>
    <message>
        <source>Enlace a esta figura</source>
        <extracomment>What a screen reader says of the box holding the link of &quot;Compartir&quot;.</extracomment>
        <translation>Enllaç a aquesta figura</translation>
    </message>
    <message>
        <source>Mapas del juego del caos</source>
        <extracomment>A button and a panel of the page: the chaos game played with a set of maps (the Barnsley fern, the Sierpinski triangle, a pupil&apos;s own file), its points beside a level of the same maps.</extracomment>
        <translation>Mapes del joc del caos</translation>
    </message>
    <message>
        <source>%1 puntos del juego del caos, semilla %2</source>
        <extracomment>Under the picture of the chaos game&apos;s points: %1 how many points, %2 the seed they were drawn from.</extracomment>
        <translation>%1 punts del joc del caos, llavor %2</translation>
    </message>
</context>
<context>
    <name>ProjectorView</name>
    <message>
        <source>%1 · nivel %2</source>
        <extracomment>The projector&apos;s caption: the figure&apos;s name and its level.</extracomment>
        <translation>%1 · nivell %2</translation>
    </message>
    <message>
        <source>%1 %2 · una pieza: ×%3 · todas: ×%4 (respecto al nivel 1) · dimensión %5</source>
        <extracomment>The projector&apos;s line of numbers: %1 pieces (%2 names them, &quot;segmentos&quot;), the length of one piece and of all of them as multiples of those of level 1, and the similarity dimension.</extracomment>
        <translation>%1 %2 · una peça: ×%3 · totes: ×%4 (respecte al nivell 1) · dimensió %5</translation>
    </message>
    <message>
        <source>+ y −: el nivel siguiente y el anterior</source>
        <translation>+ i −: el nivell següent i l&apos;anterior</translation>
    </message>
    <message>
        <source>1 a 8: las figuras, en el orden de la ventana</source>
        <translation>1 a 8: les figures, en l&apos;ordre de la finestra</translation>
    </message>
    <message>
        <source>Espacio: ver la construcción, pausa y sigue; → un trazo más; [ y ]: más despacio, más deprisa</source>
        <translation>Espai: mostra la construcció, pausa i continua; → un traç més; [ i ]: més a poc a poc, més de pressa</translation>
    </message>
    <message>
        <source>Rueda, Ctrl++, Ctrl+− y Ctrl+0: acercar, alejar, ver la figura entera</source>
        <translation>Roda, Ctrl++, Ctrl+− i Ctrl+0: apropa, allunya, mostra la figura sencera</translation>
    </message>
    <message>
        <source>Flechas: mover la figura acercada</source>
        <translation>Fletxes: mou la figura apropada</translation>
    </message>
    <message>
        <source>P: comparar con el nivel anterior; N: los números del nivel</source>
        <translation>P: compara amb el nivell anterior; N: els nombres del nivell</translation>
    </message>
    <message>
        <source>C: colorear las copias del nivel anterior; L: la tira de niveles</source>
        <translation>C: acoloreix les còpies del nivell anterior; L: la tira de nivells</translation>
    </message>
    <message>
        <source>T: el trazo (fino, medio, grueso); F: el fondo (gris, blanco, negro, crema)</source>
        <translation>T: el traç (fi, mitjà, gruixut); F: el fons (gris, blanc, negre, crema)</translation>
    </message>
    <message>
        <source>Ctrl+S: guardar lo que se ve; F1: estas teclas; Esc o F5: volver a la ventana</source>
        <translation>Ctrl+S: desa el que es veu; F1: aquestes tecles; Esc o F5: torna a la finestra</translation>
    </message>
    <message>
        <source>Q: el código QR del enlace, para abrir la figura en otra pantalla</source>
        <translation>Q: el codi QR de l’enllaç, per obrir la figura en una altra pantalla</translation>
    </message>
</context>
<context>
    <name>Saving</name>
    <message>
        <source>hoja</source>
        <extracomment>The start of a worksheet&apos;s file name: one word, lower case, no accents.</extracomment>
        <translation>full</translation>
    </message>
    <message>
        <source>medidas</source>
        <extracomment>The start of the file name of the table of measures: one word, lower case, no accents.</extracomment>
        <translation>mesures</translation>
    </message>
</context>
<context>
    <name>Mapas</name>
    <message>
        <source>Helecho de Barnsley</source>
        <translation>Falguera de Barnsley</translation>
    </message>
    <message>
        <source>Triángulo de Sierpinski</source>
        <translation>Triangle de Sierpinski</translation>
    </message>
    <message>
        <source>Curva dragón</source>
        <translation>Corba del drac</translation>
    </message>
    <message>
        <source>Curva C de Lévy</source>
        <translation>Corba C de Lévy</translation>
    </message>
    <message>
        <source>Tus mapas</source>
        <translation>Els teus mapes</translation>
    </message>
    <message>
        <source>Cada mapa conserva la forma: la dimensión D cumple %1, D = %2. Donde las copias se solapan, la dimensión es como mucho D.</source>
        <translation>Cada mapa conserva la forma: la dimensió de semblança D compleix %1, D = %2. On les còpies se superposen, la dimensió és com a molt D.</translation>
    </message>
    <message>
        <source>Algún mapa deforma el cuadrado: con lo que estira cada uno, %1 da D = %2, y la dimensión es como mucho D.</source>
        <translation>Algun mapa deforma el quadrat: amb el que estira cadascun, %1 dona D = %2, i la dimensió és com a molt D.</translation>
    </message>
    <message>
        <source>cuadriláteros: %1 · área: ×%2 · dimensión %3</source>
        <translation>quadrilàters: %1 · àrea: ×%2 · dimensió %3</translation>
    </message>
    <message>
        <source>Cada mapa lleva el cuadrado de lado ℓ a un paralelogramo: el nivel 1 son esos paralelogramos. Para pasar de un nivel al siguiente, se pone en cada paralelogramo una copia de todo el nivel, deformada como el cuadrado.</source>
        <translation>Cada mapa porta el quadrat de costat ℓ a un paral·lelogram: el nivell 1 són aquests paral·lelograms. Per passar d&apos;un nivell al següent, es posa a cada paral·lelogram una còpia de tot el nivell, deformada com el quadrat.</translation>
    </message>
    <message>
        <source>Los puntos del juego del caos caen en la figura a la que se acercan los niveles.</source>
        <translation>Els punts del joc del caos cauen a la figura a què s&apos;acosten els nivells.</translation>
    </message>
</context>
</TS>
