<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eu_ES">
<context>
    <name>BoxCountLab</name>
    <message>
        <source>A este nivel la pieza más pequeña mide unos %1 píxeles en la máscara: con cajas más pequeñas que ella la cuenta ve trozos lisos (segmentos, de dimensión 1, o cuadrados llenos, de dimensión 2), y entre ella y la figura entera caben pocos tamaños de caja. Un dibujo más fino, con más niveles o una máscara mayor, deja más tamaños con detalle y la pendiente se acerca a la dimensión de semejanza.</source>
        <extracomment>%1 is the size of the figure&apos;s smallest piece on the mask, in pixels.</extracomment>
        <translation>Maila honetan pieza txikienak %1 pixel inguru ditu maskaran: hura baino kutxa txikiagoekin, zenbaketak zati leunak ikusten ditu (segmentuak, 1 dimentsiokoak, edo karratu beteak, 2 dimentsiokoak), eta haren eta irudi osoaren artean kutxa-tamaina gutxi sartzen dira. Marrazki finago batek, maila gehiagorekin edo maskara handiago batekin, xehetasuna duten tamaina gehiago uzten ditu, eta malda antzekotasun-dimentsiora hurbiltzen da.</translation>
    </message>
    <message>
        <source>Con estos tamaños de caja la cuenta aún no sigue a la figura: la pendiente cambia de unos tamaños a otros. Un dibujo más fino, con más niveles en una máscara mayor, dejaría más tamaños con detalle y la pendiente se acercaría a la dimensión de semejanza.</source>
        <translation>Kutxa-tamaina hauekin zenbaketak ez dio oraindik irudiari jarraitzen: malda aldatu egiten da tamaina batetik bestera. Marrazki finago batek, maila gehiagorekin eta maskara handiago batean, xehetasuna duten tamaina gehiago utziko lituzke, eta malda antzekotasun-dimentsiora hurbilduko litzateke.</translation>
    </message>
    <message>
        <source>La curva dragón, en el límite, llena una región del plano: por eso su dimensión de semejanza es 2. Pero esa región tiene un borde muy arrugado (de dimensión ≈ 1,52) y, con los tamaños de caja que caben entre sus segmentos y la figura entera, muchas cajas caen en el borde: la pendiente queda entre 1,5 y 2. Un dibujo más fino, con más niveles en una máscara mayor, dejaría más tamaños de caja dentro de la región y la pendiente se acercaría a 2.</source>
        <translation>Dragoiaren kurbak, limitean, planoko eskualde bat betetzen du: horregatik da 2 bere antzekotasun-dimentsioa. Baina eskualde horrek ertz oso zimurra du (≈ 1,52 dimentsiokoa), eta bere segmentuen eta irudi osoaren artean sartzen diren kutxa-tamainekin, kutxa asko ertzean erortzen dira: malda 1,5 eta 2 artean geratzen da. Marrazki finago batek, maila gehiagorekin eta maskara handiago batean, kutxa-tamaina gehiago utziko lituzke eskualdearen barruan, eta malda 2ra hurbilduko litzateke.</translation>
    </message>
    <message>
        <source>Cada nivel del árbol hace sus ramas solo 2/3 de largas, así que las ramas más finas aún son largas comparadas con el árbol entero: las cajas ven sobre todo ramas, líneas de dimensión 1, y poco la copa, que es la que tiene la dimensión de semejanza ≈ 1,71. Con muchos más niveles en una máscara mayor la pendiente subiría, pero despacio.</source>
        <translation>Zuhaitzaren maila bakoitzak adarrak 2/3 luze baino ez ditu egiten; beraz, adar finenak oraindik luzeak dira zuhaitz osoarekin alderatuta: kutxek adarrak ikusten dituzte batez ere, 1 dimentsioko lerroak, eta gutxi adaburua, ≈ 1,71 antzekotasun-dimentsioa duena. Askoz maila gehiagorekin eta maskara handiago batean malda igo egingo litzateke, baina poliki.</translation>
    </message>
    <message>
        <source>Los dientes del anticristal apuntan hacia dentro y se acercan unos a otros hasta tocarse: una caja grande recoge a la vez trozos de varios lados y hacen falta menos cajas que para una curva de Koch suelta; con cajas pequeñas los trozos se separan otra vez. Por eso la recta sale más empinada que log 4 / log 3 ≈ 1,26. Un dibujo más fino, con más niveles en una máscara mayor, dejaría ajustar con cajas más pequeñas, donde cuenta como la curva de Koch, y la pendiente bajaría hacia 1,26.</source>
        <translation>Anti-elur-maluta kurbaren hortzek barrurantz egiten dute eta elkarri hurbiltzen zaizkio, ukitu arte: kutxa handi batek hainbat alderen zatiak biltzen ditu aldi berean, eta Kochen kurba bakar batentzat baino kutxa gutxiago behar dira; kutxa txikiekin zatiak berriro bereizten dira. Horregatik ateratzen da zuzena log 4 / log 3 ≈ 1,26 baino aldapatsuagoa. Marrazki finago batek, maila gehiagorekin eta maskara handiago batean, kutxa txikiagoekin doitzen utziko luke, Kochen kurba bezala zenbatzen den tokian, eta malda 1,26rantz jaitsiko litzateke.</translation>
    </message>
    <message>
        <source>Las piezas de esta figura se solapan o se cruzan: donde una cubre a otra, las cajas cuentan una sola vez lo que la fórmula cuenta dos. La dimensión de semejanza es entonces solo una cota superior, y la pendiente puede quedar por debajo de ella aunque el dibujo sea muy fino.</source>
        <translation>Irudi honen zatiak gainjarri edo gurutzatu egiten dira: batek bestea estaltzen duen lekuan, kutxek behin bakarrik zenbatzen dute formulak bi aldiz zenbatzen duena. Antzekotasun-dimentsioa goi-borne bat besterik ez da orduan, eta malda haren azpitik gera daiteke, marrazkia oso fina izan arren.</translation>
    </message>
    <message>
        <source>Elige al menos dos tamaños de caja distintos para ajustar una recta.</source>
        <translation>Aukeratu gutxienez bi kutxa tamaina desberdin zuzen bat doitzeko.</translation>
    </message>
    <message>
        <source>Pendiente de la recta: %1, con cajas de %2 a %3 píxeles (%4 puntos). Esta figura no tiene dimensión de semejanza.</source>
        <extracomment>Said of a pupil&apos;s generator that makes no copies of itself.</extracomment>
        <translation>Zuzenaren malda: %1, %2 eta %3 pixel arteko kutxekin (%4 puntu). Irudi honek ez du antzekotasun-dimentsiorik.</translation>
    </message>
    <message>
        <source>Pendiente de la recta: %1, con cajas de %2 a %3 píxeles (%4 puntos). Dimensión de semejanza: %5 ≈ %6.</source>
        <translation>Zuzenaren malda: %1, %2 eta %3 pixel arteko kutxekin (%4 puntu). Antzekotasun-dimentsioa: %5 ≈ %6.</translation>
    </message>
    <message>
        <source>Una caja de %1 píxeles de lado, tan grande como la máscara, tapa toda la figura. Pulsa + para partir cada caja en cuatro, de lado la mitad, y cuenta las que tocan la figura.</source>
        <extracomment>The largest box of the lab&apos;s grid, as large as the whole picture.</extracomment>
        <translation>Maskara bezain handia den kutxa batek, %1 pixeleko aldekoak, irudi osoa estaltzen du. Sakatu + kutxa bakoitza lau kutxatan zatitzeko, tamainaz erdia, eta zenbatu irudia ukitzen dutenak.</translation>
    </message>
    <message>
        <source>Como 2⁰ = 1 y 2¹ = 2, D está entre 0 y 1.</source>
        <translation>2⁰ = 1 eta 2¹ = 2 direnez, D 0 eta 1 artean dago.</translation>
    </message>
    <message>
        <source>Como 2¹ = 2 y 2² = 4, D está entre 1 y 2.</source>
        <translation>2¹ = 2 eta 2² = 4 direnez, D 1 eta 2 artean dago.</translation>
    </message>
    <message>
        <source>Cajas de lado la mitad (de %1 a %2 píxeles): de %3 a %4 cajas, unas %5 veces más. Si la figura tiene dimensión D, 2ᴰ = %4/%3 ≈ %5. %6 Con la calculadora: D = log(%4/%3) / log 2 ≈ %7.</source>
        <extracomment>%1 and %2 are box sides in pixels, %3 and %4 the boxes counted with them, %5 how many times as many, %6 the sentence on where D lies, %7 D.</extracomment>
        <translation>Kutxak tamainaz erdia (aldea %1 pixel izatetik %2 pixel izatera): kutxak %3 izatetik %4 izatera, %5 aldiz gehiago gutxi gorabehera. Irudiaren dimentsioa D bada, 2ᴰ = %4/%3 ≈ %5. %6 Kalkulagailuarekin: D = log(%4/%3) / log 2 ≈ %7.</translation>
    </message>
</context>
<context>
    <name>ConstructionState</name>
    <message>
        <source>⏸ %1 de %2 trazos</source>
        <extracomment>The construction is paused: %1 strokes drawn of %2.</extracomment>
        <translation>⏸ %2 marretatik %1</translation>
    </message>
    <message>
        <source>▶ %1 de %2 trazos · ×%3</source>
        <extracomment>The construction plays: %1 strokes drawn of %2, at %3 times its starting speed.</extracomment>
        <translation>▶ %2 marretatik %1 · ×%3</translation>
    </message>
</context>
<context>
    <name>Enlace</name>
    <message>
        <source>El enlace lleva «%1», que no es un dato: cada dato es una letra, «=» y su valor, como «n=10».</source>
        <extracomment>A link&apos;s part after &quot;#&quot; holds a piece %1 with no &quot;=&quot; in it.</extracomment>
        <translation>Estekak «%1» darama, eta hori ez da datu bat: datu bakoitza letra bat, «=» eta haren balioa da, «n=10» bezala.</translation>
    </message>
    <message>
        <source>El enlace lleva el dato «%1», que este programa no conoce: sus datos son v, f, g, j, p, m, t, r, e, o, s, n, a, z, c y l.</source>
        <extracomment>%1 is a key of a link that the program does not know.</extracomment>
        <translation>Estekak «%1» datua darama, eta programa honek ez du ezagutzen: haren datuak v, f, g, j, p, m, t, r, e, o, s, n, a, z, c eta l dira.</translation>
    </message>
    <message>
        <source>El dato «%1» va dos veces en el enlace: cada dato va una sola vez.</source>
        <translation>«%1» datua bi aldiz dago estekan: datu bakoitza behin bakarrik doa.</translation>
    </message>
    <message>
        <source>«g=%1» no es un generador: es su iniciador (s, t o c), su retícula (c, t o l) y sus divisiones de 1 a 64, como «sc4».</source>
        <extracomment>&quot;g=&quot; in a link: a generator&apos;s initiator, lattice and divisions in three letters and a number.</extracomment>
        <translation>«g=%1» ez da sortzaile bat: haren abiapuntua (s, t edo c), sareta (c, t edo l) eta zatiketak dira, 1 eta 64 artean, «sc4» bezala.</translation>
    </message>
    <message>
        <source>Al generador del enlace le falta «%1=»: lleva sus puntos («p=») y sus marcas («m=»).</source>
        <extracomment>A link&apos;s generator lacks its points (p) or its marks (m).</extracomment>
        <translation>Estekaren sortzaileari «%1=» falta zaio: bere puntuak («p=») eta markak («m=») daramatza.</translation>
    </message>
    <message>
        <source>El punto %1 del generador del enlace no vale: es «x,y», con pasos de la retícula (enteros) o decimales con punto.</source>
        <extracomment>%1 counts the points of a link&apos;s generator from 1.</extracomment>
        <translation>Estekaren sortzailearen %1. puntuak ez du balio: «x,y» da, saretaren urratsekin (osoak) edo puntudun hamartarrekin.</translation>
    </message>
    <message>
        <source>Las marcas del enlace («m=») son letras s (sustituir), m (mantener) o r (reflejar), una por segmento.</source>
        <translation>Estekaren markak («m=») s (sustituir), m (mantener) edo r (reflejar) letrak dira, bat segmentu bakoitzeko.</translation>
    </message>
    <message>
        <source>El nombre del generador del enlace no vale: es una línea de texto de como mucho 100 letras, sin «&lt;» ni «&gt;».</source>
        <translation>Estekaren sortzailearen izenak ez du balio: gehienez 100 letrako testu-lerro bat da, «&lt;» eta «&gt;» gabe.</translation>
    </message>
    <message>
        <source>Al enlace le falta «v=1»: un enlace de trevanos empieza por su versión.</source>
        <translation>Estekari «v=1» falta zaio: trevanos-en esteka bat bere bertsioarekin hasten da.</translation>
    </message>
    <message>
        <source>El enlace es de otra versión («v=%1»): este programa abre los de la versión 1.</source>
        <translation>Esteka beste bertsio batekoa da («v=%1»): programa honek 1. bertsioko estekak irekitzen ditu.</translation>
    </message>
    <message>
        <source>El enlace debe decir qué fractal muestra: una figura («f=»), un generador («g=») o el juego del caos («j=»), uno solo.</source>
        <translation>Estekak zein fraktal erakusten duen esan behar du: irudi bat («f=»), sortzaile bat («g=») edo kaosaren jokoa («j=»), bakar bat.</translation>
    </message>
    <message>
        <source>El dato «%1» solo va en el enlace de un generador («g=»), no en el de una figura.</source>
        <extracomment>%1 is a key that only a generator&apos;s link holds (p, m or t).</extracomment>
        <translation>«%1» datua sortzaile baten estekan bakarrik doa («g=»), ez irudi batenean.</translation>
    </message>
    <message>
        <source>La figura «%1» no existe: es copo, anticopo, sierpinski, dragon, hilbert, mandelbrot, arbol o alfombra.</source>
        <translation>«%1» irudia ez dago: copo, anticopo, sierpinski, dragon, hilbert, mandelbrot, arbol edo alfombra da.</translation>
    </message>
    <message>
        <source>El nivel del enlace («n=%1») no vale: para este fractal es un entero de 1 a %2.</source>
        <extracomment>%1 is the level a link asks for (maybe empty), %2 the fractal&apos;s highest.</extracomment>
        <translation>Estekaren maila («n=%1») ez da baliozkoa: fraktal honentzat 1 eta %2 arteko zenbaki osoa da.</translation>
    </message>
    <message>
        <source>«a=%1» no vale: es 1 para ver el nivel anterior o 0 para no verlo.</source>
        <translation>«a=%1» ez da baliozkoa: 1 aurreko maila ikusteko da, eta 0 ez ikusteko.</translation>
    </message>
    <message>
        <source>El zoom del enlace («z=%1») no vale: es un número de 1 a 64.</source>
        <translation>Estekaren zooma («z=%1») ez da baliozkoa: 1 eta 64 arteko zenbaki bat da.</translation>
    </message>
    <message>
        <source>El centro del enlace («c=%1») no vale: es «x,y», con x de 0 a 8535 e y de 0 a 6100.</source>
        <translation>Estekaren erdigunea («c=%1») ez da baliozkoa: «x,y» da, x 0 eta 8535 artean eta y 0 eta 6100 artean.</translation>
    </message>
    <message>
        <source>El idioma del enlace («l=%1») no vale: es es, ca, gl, eu o en.</source>
        <translation>Estekaren hizkuntza («l=%1») ez da baliozkoa: es, ca, gl, eu edo en da.</translation>
    </message>
    <message>
        <source>El enlace es demasiado largo: tras «#» lleva %1 caracteres y caben %2.</source>
        <extracomment>%1 is how many characters a link&apos;s part after &quot;#&quot; has, %2 how many fit.</extracomment>
        <translation>Esteka luzeegia da: «#» ondoren %1 karaktere ditu, eta gehienez %2 sartzen dira.</translation>
    </message>
    <message>
        <source>El enlace no lleva nada tras «#»: lleva la versión («v=1»), el fractal y su nivel.</source>
        <translation>Estekak ez du ezer «#» ondoren: bertsioa («v=1»), fraktala eta haren maila daramatza.</translation>
    </message>
    <message>
        <source>El carácter %1 tras «#» no vale en un enlace: un enlace lleva letras sin acento, cifras y - . _ ~ % = &amp; , ;</source>
        <extracomment>%1 counts the characters after &quot;#&quot; from 1.</extracomment>
        <translation>«#» ondorengo %1. karakterea ez da baliozkoa esteka batean: esteka batek azentu gabeko letrak, zifrak eta hauek daramatza: - . _ ~ % = &amp; , ;</translation>
    </message>
    <message>
        <source>No es un enlace de trevanos: es una dirección http o https con la figura tras «#», de como mucho 2300 caracteres.</source>
        <translation>Ez da trevanos-en esteka bat: http edo https helbide bat da, irudia «#» ondoren duela, gehienez 2300 karakterekoa.</translation>
    </message>
    <message>
        <source>La dirección de la página no vale: es una dirección http o https, como «https://escuela.example/morvela/».</source>
        <translation>Orriaren helbideak ez du balio: http edo https helbide bat da, «https://escuela.example/morvela/» bezala.</translation>
    </message>
    <message>
        <source>El enlace sería demasiado largo para un código QR: guarda el fractal como archivo y compártelo así.</source>
        <translation>Esteka luzeegia izango litzateke QR kode baterako: gorde fraktala fitxategi gisa eta partekatu horrela.</translation>
    </message>
    <message>
        <source>«j=%1» no es un juego del caos: es su número de vértices, de 3 a 8, o sus vértices «x,y» separados por «;».</source>
        <extracomment>&quot;j=&quot; in a link: the chaos game&apos;s corners.</extracomment>
        <translation>«j=%1» ez da kaosaren joko bat: bere erpin kopurua da, 3 eta 8 artean, edo bere erpinak «x,y», «;» bidez bereizita.</translation>
    </message>
    <message>
        <source>La parte del camino del enlace («r=%1») no vale: es un número de 0.05 a 0.95.</source>
        <translation>Estekako bidearen zatia («r=%1») ez da baliozkoa: 0.05 eta 0.95 arteko zenbaki bat da.</translation>
    </message>
    <message>
        <source>«e=%1» no vale: es s (nunca el mismo vértice dos veces seguidas) u o (nunca el opuesto al anterior).</source>
        <translation>«e=%1» ez da baliozkoa: s da (inoiz ez erpin bera bi aldiz jarraian) edo o (inoiz ez aurrekoaren aurkakoa).</translation>
    </message>
    <message>
        <source>«o=%1» no vale: es m (los puntos medios de los lados), c (el centro) o los dos, «mc».</source>
        <translation>«o=%1» ez da baliozkoa: m da (aldeen erdiko puntuak), c (erdigunea) edo biak, «mc».</translation>
    </message>
    <message>
        <source>La semilla del enlace («s=%1») no vale: es un entero de 1 a 999999999.</source>
        <translation>Estekaren hazia («s=%1») ez da baliozkoa: 1 eta 999999999 arteko zenbaki osoa da.</translation>
    </message>
    <message>
        <source>El dato «%1» solo va en el enlace del juego del caos («j=»).</source>
        <extracomment>%1 is a key that only the chaos game&apos;s link holds (r, e, o or s).</extracomment>
        <translation>«%1» datua kaosaren jokoaren estekan bakarrik doa («j=»).</translation>
    </message>
    <message>
        <source>El dato «%1» no va en el enlace del juego del caos.</source>
        <extracomment>%1 is a key that a fractal&apos;s link holds and the chaos game&apos;s does not.</extracomment>
        <translation>«%1» datua ez doa kaosaren jokoaren estekan.</translation>
    </message>
    <message>
        <source>Las tiradas del enlace («n=%1») no valen: son un entero de 0 a 10000000.</source>
        <translation>Estekako tiradak («n=%1») ez dira baliozkoak: 0 eta 10000000 arteko zenbaki osoa dira.</translation>
    </message>
    <message>
        <source>El enlace es del juego del caos, que aquí aún no se puede jugar: ábrelo en Morvela en el ordenador.</source>
        <translation>Esteka kaosaren jokoarena da, eta hemen oraindik ezin da jokatu: ireki Morvela ordenagailuan.</translation>
    </message>
</context>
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
        <translation>&lt;em&gt;Dragoiaren kurba&lt;/em&gt; John Heighway NASAko fisikariak aurkitu zuen, eta honela lortzen da: 1) C1 kurba «angelu bat» da, hau da, angelu zuzena osatzen duten bi segmentu berdin; 2) bigarren mailan, alde bakoitza «angelu berri» batez ordezkatzen da, txandaka bat barrurantz eta hurrengoa kanporantz; 3) prozesu hau errepikatuz, dragoi baten forma gogorarazten duten kurba-segida bat lortzen da, eta hortik dator izena.</translation>
    </message>
    <message>
        <source>CURVA DE HILBERT</source>
        <extracomment>The figure&apos;s title over its explanation, in capitals.</extracomment>
        <translation>HILBERTEN KURBA</translation>
    </message>
    <message>
        <source>&lt;em&gt;La curva de Hilbert&lt;/em&gt; se define del modo siguiente: se toma un cuadrado dividido en cuatro cuadrados iguales y se unen los centros de estos cuatro cuadrados, con lo que se obtiene una línea poligonal C1 de tres segmentos; a continuación, cada uno de los cuadrados anteriores se divide de nuevo en cuatro y se unen por orden sus centros, como muestra el nivel 2, para obtener C2; repitiendo este proceso indefinidamente se llega a una curva que pasa por todos los puntos del cuadrado inicial y que es continua, pero no derivable en ninguno de sus puntos.</source>
        <extracomment>The Hilbert curve drawn over its grid.</extracomment>
        <translation>&lt;em&gt;Hilberten kurba&lt;/em&gt; honela definitzen da: lau karratu berdinetan banatutako karratu bat hartzen da eta lau karratu horien zentroak lotzen dira; horrela, hiru segmentuko C1 lerro poligonala lortzen da; ondoren, aurreko karratu bakoitza berriro lautan banatzen da eta haien zentroak ordenan lotzen dira, 2. mailak erakusten duen bezala, C2 lortzeko; prozesu hau mugarik gabe errepikatuz, hasierako karratuaren puntu guztietatik igarotzen den kurba bat lortzen da, jarraitua baina bere puntu batean ere deribagarria ez dena.</translation>
    </message>
    <message>
        <source>CURVA DE MANDELBROT</source>
        <extracomment>The figure&apos;s title over its explanation, in capitals.</extracomment>
        <translation>MANDELBROTEN KURBA</translation>
    </message>
    <message>
        <source>Con la llegada de los ordenadores se pudo comprobar que las figuras fractales tenían dos características comunes: la autosemejanza interna y una dimensión no entera; con estos conceptos, Benoît Mandelbrot, nacido en Varsovia en 1924, desarrolló una rama de las matemáticas a la que en 1975 él mismo llamó geometría fractal; entre sus aportaciones se encuentra el &lt;em&gt;fractal de Mandelbrot&lt;/em&gt; (que se construye igual que la curva de Koch): se parte de un cuadrado de lado l y, en el nivel siguiente, cada lado se sustituye por una poligonal de ocho segmentos de longitud l/4, tal como se ve en la figura.</source>
        <extracomment>The quadratic Koch island, which the program calls &quot;Curva de Mandelbrot&quot;; a drawing of its generator stands at the right of the text. The side is written l.</extracomment>
        <translation>Ordenagailuak iristean, egiaztatu ahal izan zen irudi fraktalek bi ezaugarri komun zituztela: autoantzekotasuna eta dimentsio ez-osoa; kontzeptu horiekin, Benoît Mandelbrotek, Varsovian 1924an jaioak, matematikaren adar bat garatu zuen, eta 1975ean berak geometria fraktala deitu zion; haren ekarpenen artean dago &lt;em&gt;Mandelbroten fraktala&lt;/em&gt; (Kochen kurbaren modu berean eraikitzen dena): l aldeko karratu batetik abiatzen da, eta hurrengo mailan alde bakoitza l/4 luzerako zortzi segmentuko poligonal batez ordezkatzen da, irudian ikusten den bezala.</translation>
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
    <message>
        <source>%1, nivel %2</source>
        <extracomment>The figure&apos;s name (%1) and its level (%2), as a screen reader says it and a printed page writes it under the figure; the file&apos;s name is made of the same words.</extracomment>
        <translation>%1, %2. maila</translation>
    </message>
    <message>
        <source>isla cuadrática de Koch</source>
        <extracomment>The name school books give the figure the program calls &quot;Curva de Mandelbrot&quot;.</extracomment>
        <translation>Kochen uharte koadratikoa</translation>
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
        <translation>Ezin izan da «%1» ireki: %2.</translation>
    </message>
    <message>
        <source>No se pudo guardar el generador en «%1»: %2.</source>
        <translation>Ezin izan da sortzailea «%1» fitxategian gorde: %2.</translation>
    </message>
    <message>
        <source>Tu fractal</source>
        <extracomment>The name of a pupil&apos;s fractal that has not been given one.</extracomment>
        <translation>Zure fraktala</translation>
    </message>
    <message>
        <source>Nivel %1. Segmentos: %2.</source>
        <translation>%1. maila. Segmentuak: %2.</translation>
    </message>
    <message>
        <source>Cada segmento mide %1.</source>
        <translation>Segmentu bakoitzak %1 neurtzen du.</translation>
    </message>
    <message>
        <source>Segmentos de %1 longitudes distintas: %2.</source>
        <extracomment>%1 is how many different lengths there are, two or more; %2 lists them, &quot;16 × l/9, 48 × l/27&quot;.</extracomment>
        <translation>%1 luzera desberdinetako segmentuak: %2.</translation>
    </message>
    <message>
        <source>Perímetro: %1.</source>
        <translation>Perimetroa: %1.</translation>
    </message>
    <message>
        <source>Longitud: %1.</source>
        <translation>Luzera: %1.</translation>
    </message>
    <message>
        <source>Área: %1.</source>
        <translation>Azalera: %1.</translation>
    </message>
    <message>
        <source>Dimensión de semejanza: %1, %2.</source>
        <extracomment>The equation the similarity dimension D solves, then its solution.</extracomment>
        <translation>Antzekotasun-dimentsioa: %1, %2.</translation>
    </message>
    <message>
        <source>Ningún segmento se sustituye: la figura no cambia de un nivel al siguiente.</source>
        <translation>Ez da segmenturik ordezkatzen: irudia ez da aldatzen maila batetik hurrengora.</translation>
    </message>
    <message>
        <source>Un segmento que se sustituye mide tanto como el generador entero o más: las copias no se achican y no hay dimensión de semejanza.</source>
        <translation>Ordezkatzen den segmentu batek sortzaile osoak adina edo gehiago neurtzen du: kopiak ez dira txikitzen eta ez dago antzekotasun-dimentsiorik.</translation>
    </message>
    <message>
        <source>El archivo no es un generador de trevanos: debe ser un objeto JSON entre llaves.</source>
        <translation>Fitxategia ez da trevanos-en sortzaile bat: giltzen arteko JSON objektu bat izan behar du.</translation>
    </message>
    <message>
        <source>El archivo no es un generador de trevanos: falta el campo «formato».</source>
        <translation>Fitxategia ez da trevanos-en sortzaile bat: «formato» eremua falta da.</translation>
    </message>
    <message>
        <source>El archivo no es un generador de trevanos: el campo «formato» debe ser «trevanos-generador».</source>
        <translation>Fitxategia ez da trevanos-en sortzaile bat: «formato» eremuak «trevanos-generador» izan behar du.</translation>
    </message>
    <message>
        <source>El archivo no es un generador de trevanos: falta el campo «version».</source>
        <translation>Fitxategia ez da trevanos-en sortzaile bat: «version» eremua falta da.</translation>
    </message>
    <message>
        <source>El generador es de otra versión del formato: este programa lee la versión 1.</source>
        <translation>Sortzailea formatuaren beste bertsio batekoa da: programa honek 1. bertsioa irakurtzen du.</translation>
    </message>
    <message>
        <source>El archivo no es un generador de trevanos: falta el campo «%1».</source>
        <translation>Fitxategia ez da trevanos-en sortzaile bat: «%1» eremua falta da.</translation>
    </message>
    <message>
        <source>El campo «nombre» debe ser un texto de una línea y como mucho 100 letras.</source>
        <translation>«nombre» eremuak lerro bateko testua izan behar du, gehienez 100 letrakoa.</translation>
    </message>
    <message>
        <source>El campo «iniciador» debe ser «segmento», «triangulo» o «cuadrado».</source>
        <translation>«iniciador» eremuak «segmento», «triangulo» edo «cuadrado» izan behar du.</translation>
    </message>
    <message>
        <source>El campo «reticula» debe tener «tipo» («cuadrada», «triangular» o «libre») y «divisiones» (un entero de 1 a 64).</source>
        <translation>«reticula» eremuak «tipo» («cuadrada», «triangular» edo «libre») eta «divisiones» (1 eta 64 arteko zenbaki oso bat) izan behar ditu.</translation>
    </message>
    <message>
        <source>El campo «puntos» debe ser una lista de puntos [x, y].</source>
        <translation>«puntos» eremuak [x, y] puntuen zerrenda bat izan behar du.</translation>
    </message>
    <message>
        <source>El generador tiene %1 segmentos: caben como mucho 32 (31 puntos interiores).</source>
        <translation>Sortzaileak %1 segmentu ditu: gehienez 32 sartzen dira (31 barne-puntu).</translation>
    </message>
    <message>
        <source>Cada punto de «puntos» debe ser una pareja de números [x, y].</source>
        <translation>«puntos» eremuko puntu bakoitzak [x, y] zenbaki-bikote bat izan behar du.</translation>
    </message>
    <message>
        <source>El campo «marcas» debe ser una lista de «sustituir», «mantener» o «reflejar».</source>
        <translation>«marcas» eremuak «sustituir», «mantener» edo «reflejar» balioen zerrenda bat izan behar du.</translation>
    </message>
    <message>
        <source>Cada marca debe ser «sustituir», «mantener» o «reflejar».</source>
        <translation>Marka bakoitzak «sustituir», «mantener» edo «reflejar» izan behar du.</translation>
    </message>
    <message>
        <source>La retícula debe tener de 1 a 64 divisiones.</source>
        <translation>Saretak 1 eta 64 arteko zatiketa izan behar ditu.</translation>
    </message>
    <message>
        <source>El punto %1 del generador está demasiado lejos: cada coordenada va de -16 a 16.</source>
        <translation>Sortzailearen %1. puntua urrunegi dago: koordenatu bakoitza -16 eta 16 artean dago.</translation>
    </message>
    <message>
        <source>El punto %1 del generador tiene una coordenada demasiado pequeña: o es 0, o mide al menos 0,000001.</source>
        <translation>Sortzailearen %1. puntuak koordenatu txikiegi bat du: 0 izan behar du, edo gutxienez 0,000001.</translation>
    </message>
    <message>
        <source>El segmento %1 del generador mide 0: dos puntos seguidos no pueden coincidir.</source>
        <translation>Sortzailearen %1. segmentuak 0 neurtzen du: jarraian dauden bi puntu ezin dira leku berean egon.</translation>
    </message>
    <message>
        <source>Hay %1 marcas para %2 segmentos: cada segmento lleva una marca.</source>
        <translation>%1 marka daude %2 segmenturentzat: segmentu bakoitzak marka bat darama.</translation>
    </message>
    <message>
        <source>El archivo ocupa más de 64 KB: un generador de trevanos cabe en mucho menos.</source>
        <translation>Fitxategiak 64 KB baino gehiago ditu: trevanos-en sortzaile batek askoz gutxiago hartzen du.</translation>
    </message>
    <message>
        <source>El archivo está vacío: un generador de trevanos es un texto JSON con «formato», «iniciador», «puntos» y «marcas».</source>
        <translation>Fitxategia hutsik dago: trevanos-en sortzailea «formato», «iniciador», «puntos» eta «marcas» dituen JSON testu bat da.</translation>
    </message>
    <message>
        <source>El archivo no es texto UTF-8: un generador de trevanos es un texto JSON.</source>
        <translation>Fitxategia ez da UTF-8 testua: trevanos-en sortzailea JSON testu bat da.</translation>
    </message>
    <message>
        <source>El campo «%1» aparece dos veces: cada campo va una sola vez.</source>
        <translation>«%1» eremua bi aldiz agertzen da: eremu bakoitza behin bakarrik doa.</translation>
    </message>
    <message>
        <source>El archivo no es JSON válido (línea %1): un generador de trevanos es un objeto JSON entre llaves.</source>
        <translation>Fitxategia ez da baliozko JSON (%1. lerroa): trevanos-en sortzailea giltzen arteko JSON objektu bat da.</translation>
    </message>
    <message>
        <source>El iniciador es un segmento: la curva no encierra ningún área.</source>
        <translation>Abiapuntua segmentu bat da: kurbak ez du azalerarik ixten.</translation>
    </message>
    <message>
        <source>La curva se corta o se solapa consigo misma: el área que encierra no está bien definida.</source>
        <translation>Kurba bere buruarekin ebakitzen edo gainjartzen da: ixten duen azalera ez dago ondo definituta.</translation>
    </message>
    <message>
        <source>Desde el nivel %1 hay trozos que se solapan: la dimensión calculada es solo una cota superior.</source>
        <translation>%1. mailatik aurrera, zati batzuk gainjartzen dira: kalkulatutako dimentsioa goi-borne bat besterik ez da.</translation>
    </message>
    <message>
        <source>Desde el nivel %1 la curva se cruza consigo misma: la dimensión calculada es solo una cota superior.</source>
        <translation>%1. mailatik aurrera, kurbak bere burua gurutzatzen du: kalkulatutako dimentsioa goi-borne bat besterik ez da.</translation>
    </message>
    <message>
        <source>Curva dragón</source>
        <translation>Dragoiaren kurba</translation>
    </message>
    <message>
        <source>Curva C de Lévy</source>
        <translation>Lévyren C kurba</translation>
    </message>
    <message>
        <source>Curva de Cesàro (85°)</source>
        <translation>Cesàroren kurba (85°)</translation>
    </message>
    <message>
        <source>Salchicha de Minkowski</source>
        <translation>Minkowskiren saltxitxa</translation>
    </message>
    <message>
        <source>Curva de Peano</source>
        <translation>Peanoren kurba</translation>
    </message>
    <message>
        <source>Curva de Koch cuadrada (tipo 1)</source>
        <translation>Kochen kurba karratua (1. mota)</translation>
    </message>
    <message>
        <source>No se pudo abrir «%1»: no es un archivo sino una carpeta, una tubería o un dispositivo; elige un archivo .json.</source>
        <translation>Ezin izan da «%1» ireki: ez da fitxategi bat, karpeta, hodi edo gailu bat baizik; aukeratu .json fitxategi bat.</translation>
    </message>
    <message>
        <source>Cristal de nieve</source>
        <translation>Elur-maluta</translation>
    </message>
    <message>
        <source>Curva de Mandelbrot</source>
        <translation>Mandelbroten kurba</translation>
    </message>
    <message>
        <source>Mi fractal</source>
        <extracomment>The name a pupil&apos;s fractal takes once an example is changed.</extracomment>
        <translation>Nire fraktala</translation>
    </message>
    <message>
        <source>El nombre es una sola línea de %1 letras como mucho.</source>
        <extracomment>%1 is the most letters a name may have.</extracomment>
        <translation>Izena lerro bakarra da, eta gehienez %1 letra ditu.</translation>
    </message>
    <message>
        <source>segmentos: %1</source>
        <extracomment>The projector&apos;s line of numbers for a pupil&apos;s fractal, its parts apart: how many segments the level has.</extracomment>
        <translation>segmentuak: %1</translation>
    </message>
    <message>
        <source>cada uno: ×%1</source>
        <extracomment>The length of each segment as a multiple of level 1&apos;s.</extracomment>
        <translation>bakoitza: ×%1</translation>
    </message>
    <message>
        <source>cada uno: de ×%1 a ×%2</source>
        <extracomment>The segments have several lengths: the shortest and the longest as multiples of level 1&apos;s.</extracomment>
        <translation>bakoitza: ×%1 eta ×%2 artean</translation>
    </message>
    <message>
        <source>todos: ×%1 (respecto al nivel 1)</source>
        <extracomment>The length of all the segments as a multiple of level 1&apos;s.</extracomment>
        <translation>guztiak: ×%1 (1. mailarekiko)</translation>
    </message>
    <message>
        <source>dimensión %1</source>
        <translation>dimentsioa %1</translation>
    </message>
    <message>
        <source>El archivo no es JSON válido (línea %1): un conjunto de mapas de trevanos es un objeto JSON entre llaves.</source>
        <translation>Fitxategia ez da baliozko JSON (%1. lerroa): trevanos-en mapa multzoa giltzen arteko JSON objektu bat da.</translation>
    </message>
    <message>
        <source>El archivo no es un conjunto de mapas de trevanos: falta el campo «%1».</source>
        <translation>Fitxategia ez da trevanos-en mapa multzo bat: «%1» eremua falta da.</translation>
    </message>
    <message>
        <source>El archivo no es un conjunto de mapas de trevanos: debe ser un objeto JSON entre llaves.</source>
        <translation>Fitxategia ez da trevanos-en mapa multzo bat: giltzen arteko JSON objektu bat izan behar du.</translation>
    </message>
    <message>
        <source>El archivo no es un conjunto de mapas de trevanos: el campo «formato» debe ser «trevanos-mapas».</source>
        <translation>Fitxategia ez da trevanos-en mapa multzo bat: «formato» eremuak «trevanos-mapas» izan behar du.</translation>
    </message>
    <message>
        <source>El conjunto de mapas es de otra versión del formato: este programa lee la versión 1.</source>
        <translation>Mapa multzoa formatuaren beste bertsio batekoa da: programa honek 1. bertsioa irakurtzen du.</translation>
    </message>
    <message>
        <source>El campo «mapas» debe ser una lista de 1 a 16 mapas.</source>
        <translation>«mapas» eremuak 1etik 16ra bitarteko mapen zerrenda bat izan behar du.</translation>
    </message>
    <message>
        <source>El conjunto tiene %1 mapas: caben como mucho 16.</source>
        <translation>Multzoak %1 mapa ditu: gehienez 16 sartzen dira.</translation>
    </message>
    <message>
        <source>El mapa %1 debe ser un objeto con «origen», «lado1» y «lado2», cada uno una pareja de números [x, y].</source>
        <translation>%1. mapak «origen», «lado1» eta «lado2» dituen objektu bat izan behar du, bakoitza zenbaki bikote bat [x, y].</translation>
    </message>
    <message>
        <source>La «probabilidad» del mapa %1 debe ser un número de 0 a 1.</source>
        <translation>%1. maparen «probabilidad» eremuak 0tik 1era bitarteko zenbaki bat izan behar du.</translation>
    </message>
    <message>
        <source>El «color» del mapa %1 debe escribirse «#rrggbb», como «#2e7d32».</source>
        <translation>%1. maparen «color» eremua «#rrggbb» idatzi behar da, «#2e7d32» bezala.</translation>
    </message>
    <message>
        <source>Llevan «probabilidad» %1 de los %2 mapas: la llevan todos o ninguno.</source>
        <translation>«probabilidad» eremua %2 mapetatik %1 mapak dute: denek edo batek ere ez.</translation>
    </message>
    <message>
        <source>Llevan «color» %1 de los %2 mapas: lo llevan todos o ninguno.</source>
        <translation>«color» eremua %2 mapetatik %1 mapak dute: denek edo batek ere ez.</translation>
    </message>
    <message>
        <source>El conjunto tiene %1 mapas: caben de 1 a 16.</source>
        <translation>Multzoak %1 mapa ditu: 1etik 16ra sartzen dira.</translation>
    </message>
    <message>
        <source>El mapa %1 está demasiado lejos: cada coordenada va de -16 a 16.</source>
        <translation>%1. mapa urrunegi dago: koordenatu bakoitza -16tik 16ra doa.</translation>
    </message>
    <message>
        <source>El mapa %1 no encoge lo bastante y los puntos se irían lejos: ningún segmento puede quedar más largo que 0,99 veces lo que medía.</source>
        <translation>%1. mapak ez du behar adina txikitzen eta puntuak urrundu egingo lirateke: segmentu bat ere ezin da lehen zuen luzeraren 0,99 aldiz baino luzeago geratu.</translation>
    </message>
    <message>
        <source>Las probabilidades de los mapas no suman 1: entre todas deben sumar 1.</source>
        <translation>Mapen probabilitateen batura ez da 1: guztien artean 1 izan behar dute.</translation>
    </message>
    <message>
        <source>El archivo ocupa más de 64 KB: un conjunto de mapas de trevanos cabe en mucho menos.</source>
        <translation>Fitxategiak 64 KB baino gehiago ditu: trevanos-en mapa multzo bat askoz gutxiagotan sartzen da.</translation>
    </message>
    <message>
        <source>El archivo está vacío: un conjunto de mapas de trevanos es un texto JSON con «formato», «version» y «mapas».</source>
        <translation>Fitxategia hutsik dago: trevanos-en mapa multzoa «formato», «version» eta «mapas» dituen JSON testu bat da.</translation>
    </message>
    <message>
        <source>El archivo no es texto UTF-8: un conjunto de mapas de trevanos es un texto JSON.</source>
        <translation>Fitxategia ez da UTF-8 testua: trevanos-en mapa multzoa JSON testu bat da.</translation>
    </message>
    <message>
        <source>No se pudo guardar el conjunto de mapas en «%1»: %2.</source>
        <translation>Ezin izan da mapen multzoa «%1» fitxategian gorde: %2.</translation>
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
        <translation>Maila bakoitzaren azalera Gaussen azalera-formula bere puntuei aplikatuta lortzen da.</translation>
    </message>
</context>
<context>
    <name>Guardar</name>
    <message>
        <source>no se pudo preparar el archivo (%1)</source>
        <translation>ezin izan da fitxategia prestatu (%1)</translation>
    </message>
    <message>
        <source>el nombre debe terminar en .png, .svg o .pdf</source>
        <translation>izenak .png, .svg edo .pdf amaiera izan behar du</translation>
    </message>
    <message>
        <source>la carpeta «%1» no existe</source>
        <translation>«%1» karpeta ez dago</translation>
    </message>
    <message>
        <source>ya hay una carpeta con ese nombre</source>
        <translation>badago izen hori duen karpeta bat</translation>
    </message>
    <message>
        <source>no hay permiso para escribir allí</source>
        <translation>ez dago hor idazteko baimenik</translation>
    </message>
    <message>
        <source>no queda sitio en el disco</source>
        <translation>ez dago lekurik diskoan</translation>
    </message>
    <message>
        <source>no se pudo escribir el archivo</source>
        <translation>ezin izan da fitxategia idatzi</translation>
    </message>
    <message>
        <source>no se pudo preparar el archivo</source>
        <translation>ezin izan da fitxategia prestatu</translation>
    </message>
    <message>
        <source>No se pudo guardar la imagen en «%1»: %2.</source>
        <translation>Ezin izan da irudia gorde «%1» fitxategian: %2.</translation>
    </message>
    <message>
        <source>No se pudo guardar la animación en «%1»: %2.</source>
        <translation>Ezin izan da animazioa gorde «%1» fitxategian: %2.</translation>
    </message>
    <message>
        <source>No se pudo guardar la hoja de trabajo en «%1»: %2.</source>
        <translation>Ezin izan da lan-fitxa gorde «%1» fitxategian: %2.</translation>
    </message>
    <message>
        <source>no se pudo escribir el archivo (%1)</source>
        <translation>ezin izan da fitxategia idatzi (%1)</translation>
    </message>
    <message>
        <source>No se pudo guardar la tabla en «%1»: %2.</source>
        <translation>Ezin izan da taula gorde «%1» fitxategian: %2.</translation>
    </message>
    <message>
        <source>otra ejecución está escribiendo fotogramas en esa carpeta</source>
        <translation>beste exekuzio bat fotogramak idazten ari da karpeta horretan</translation>
    </message>
</context>
<context>
    <name>ChaosExport</name>
    <message>
        <source>Juego del caos, semilla %1</source>
        <translation>Kaosaren jokoa, %1 hazia</translation>
    </message>
</context>
<context>
    <name>HojaDelCaos</name>
    <message>
        <source>Juego del caos</source>
        <translation>Kaosaren jokoa</translation>
    </message>
    <message>
        <source>Tirada</source>
        <translation>Tirada</translation>
    </message>
    <message>
        <source>El dado saca</source>
        <translation>Dadoak ateratzen du</translation>
    </message>
    <message>
        <source>Vértice</source>
        <translation>Erpina</translation>
    </message>
    <message>
        <source>Punto nuevo</source>
        <translation>Puntu berria</translation>
    </message>
    <message>
        <source>Empieza en el punto P₀. Tira el dado: con 1 o 2 vas hacia el vértice 1-2, con 3 o 4 hacia el 3-4 y con 5 o 6 hacia el 5-6. Mide con la regla la mitad del camino desde tu punto hasta ese vértice y marca allí el punto nuevo, P₁. Desde él vuelve a tirar, y así cada vez. Apunta cada tirada en la tabla.</source>
        <translation>Hasi P₀ puntuan. Bota dadoa: 1 edo 2 ateratzen bada, joan 1-2 erpinerantz; 3 edo 4 bada, 3-4 erpinerantz; eta 5 edo 6 bada, 5-6 erpinerantz. Neurtu erregelarekin zure puntutik erpin horretarainoko bidearen erdia, eta markatu han puntu berria, P₁. Hortik bota berriro, eta horrela aldi bakoitzean. Idatzi tirada bakoitza taulan.</translation>
    </message>
    <message>
        <source>1. Si la clase entera juega miles de tiradas, ¿qué figura crees que forman los puntos?</source>
        <translation>1. Klase osoak milaka tirada jokatzen baditu, zer irudi osatzen dutela uste duzu puntuek?</translation>
    </message>
    <message>
        <source>2. ¿Y con cuatro puntos? Juega con las cuatro esquinas de un cuadrado y un dado de cuatro caras: ¿aparece una figura?</source>
        <translation>2. Eta lau punturekin? Jokatu karratu baten lau erpinekin eta lau aurpegiko dado batekin: irudirik agertzen da?</translation>
    </message>
    <message>
        <source>3. ¿Y a un tercio del camino? Con el triángulo, avanza cada vez solo un tercio del camino hacia el vértice: ¿qué cambia?</source>
        <translation>3. Eta bidearen herenera? Triangeluarekin, aurreratu aldi bakoitzean erpinerako bidearen heren bat bakarrik: zer aldatzen da?</translation>
    </message>
    <message>
        <source>1. Aparece el triángulo de Sierpinski. Cada punto nuevo cae en una de las tres copias del triángulo de la mitad de tamaño, y nunca en el hueco del centro: el triángulo entero es tres copias de sí mismo.</source>
        <translation>1. Sierpinskiren triangelua agertzen da. Puntu berri bakoitza triangeluaren hiru kopietako batean erortzen da, tamainaz erdia direnetan, eta inoiz ez erdiko hutsunean: triangelu osoa bere buruaren hiru kopia da.</translation>
    </message>
    <message>
        <source>2. No aparece ninguna figura: los puntos llenan todo el cuadrado. Las cuatro copias de la mitad de tamaño lo cubren entero y no dejan ningún hueco. Si el dado no puede sacar dos veces seguidas la misma esquina, vuelve a aparecer un fractal.</source>
        <translation>2. Ez da irudirik agertzen: puntuek karratu osoa betetzen dute. Tamainaz erdia diren lau kopiek osorik estaltzen dute, eta ez dute hutsunerik uzten. Dadoak erpin bera bi aldiz jarraian ateratzerik ez badu, fraktal bat agertzen da berriro.</translation>
    </message>
    <message>
        <source>3. Los puntos llenan el triángulo: cada copia mide ahora dos tercios del triángulo, y las tres copias se solapan sin dejar huecos.</source>
        <translation>3. Puntuek triangelua betetzen dute: orain kopia bakoitzak triangeluaren bi heren neurtzen ditu, eta hiru kopiak gainjartzen dira hutsunerik utzi gabe.</translation>
    </message>
</context>
<context>
    <name>HojaDeTrabajo</name>
    <message>
        <source>Nivel %1</source>
        <translation>%1. maila</translation>
    </message>
    <message>
        <source>Dibuja aquí el nivel %1 a partir del nivel %2:</source>
        <translation>Marraztu hemen %1. maila, %2. mailatik abiatuta:</translation>
    </message>
    <message>
        <source>Dibuja aquí el nivel %1 más grande:</source>
        <translation>Marraztu hemen %1. maila handiago:</translation>
    </message>
    <message>
        <source>Nivel</source>
        <translation>Maila</translation>
    </message>
    <message>
        <source>Piezas</source>
        <translation>Piezak</translation>
    </message>
    <message>
        <source>Longitud de cada pieza</source>
        <translation>Pieza bakoitzaren luzera</translation>
    </message>
    <message>
        <source>Longitud total</source>
        <translation>Luzera osoa</translation>
    </message>
    <message>
        <source>Área</source>
        <translation>Azalera</translation>
    </message>
    <message>
        <source>Nombre: ______________________  Fecha: __________</source>
        <extracomment>The lines a pupil writes their name and the date on.</extracomment>
        <translation>Izena: ______________________  Data: __________</translation>
    </message>
    <message>
        <source>Morvela · %1</source>
        <translation>Morvela · %1</translation>
    </message>
    <message>
        <source>Soluciones: %1</source>
        <translation>Ebazpenak: %1</translation>
    </message>
    <message>
        <source>Fórmulas para el nivel n: %1: %2; cada pieza: %3; %4: %5.</source>
        <extracomment>%1 names the pieces (&quot;segmentos&quot;), %2 their number, %3 the length of one, %4 names the total (&quot;perímetro&quot;) and %5 is its formula.</extracomment>
        <translation>n. mailako formulak: %1: %2; pieza bakoitza: %3; %4: %5.</translation>
    </message>
    <message>
        <source>Fórmulas para el nivel n: %1: %2; cada pieza: %3; %4: %5; área: %6.</source>
        <extracomment>As without the area, and %6 is the area&apos;s formula.</extracomment>
        <translation>n. mailako formulak: %1: %2; pieza bakoitza: %3; %4: %5; azalera: %6.</translation>
    </message>
    <message>
        <source>Dimensión: %1, es decir N = %2 y s = %3. D = log N / log s = %4 = %5 / %6 ≈ %7.</source>
        <extracomment>%1 says what N and s are for this figure, %2 is N and %3 is s; then the formula with its logarithms and the dimension worked out.</extracomment>
        <translation>Dimentsioa: %1; hau da, N = %2 eta s = %3. D = log N / log s = %4 = %5 / %6 ≈ %7.</translation>
    </message>
    <message>
        <source>Hoja de trabajo: %1</source>
        <translation>Lan-fitxa: %1</translation>
    </message>
    <message>
        <source>Continúa la pieza marcada: dibuja en el recuadro cómo queda en el nivel %1 la pieza en negro, que es la del recuadro azul en el nivel %2.</source>
        <extracomment>The next level has too many pieces to draw whole: the pupil draws what one piece becomes. %1 is the next level, %2 the last level shown.</extracomment>
        <translation>Jarraitu markatutako piezarekin: marraztu laukian nolakoa den %1. mailan pieza beltza, %2. mailako lauki urdinean dagoena.</translation>
    </message>
    <message>
        <source>El dibujo del nivel %1:</source>
        <extracomment>Over the drawing the pupil was asked to make, on the solutions page.</extracomment>
        <translation>%1. mailako marrazkia:</translation>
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
        <translation>%1 eta %2</translation>
    </message>
    <message>
        <source>Longitud de cada pieza: diagonal y recta</source>
        <translation>Pieza bakoitzaren luzera: diagonala eta zuzena</translation>
    </message>
    <message>
        <source>Longitud de cada rama nueva: corta y larga</source>
        <translation>Adar berri bakoitzaren luzera: laburra eta luzea</translation>
    </message>
    <message>
        <source>Completa la tabla. ℓ es %1 y mide %2 cm en los dibujos de arriba; A₁ = √3·ℓ²/4 es el área del triángulo del nivel 1. La primera fila está hecha.</source>
        <extracomment>%1 says what the length ℓ is for this figure (&quot;el lado del triángulo&quot;), %2 is how long it is in the drawings on the page, in centimetres.</extracomment>
        <translation>Osatu taula. ℓ %1 da, eta %2 cm neurtzen du goiko marrazkietan; A₁ = √3·ℓ²/4 1. mailako triangeluaren azalera da. Lehen errenkada eginda dago.</translation>
    </message>
    <message>
        <source>Completa la tabla. ℓ es %1 y mide %2 cm en los dibujos de arriba. La primera fila está hecha.</source>
        <translation>Osatu taula. ℓ %1 da, eta %2 cm neurtzen du goiko marrazkietan. Lehen errenkada eginda dago.</translation>
    </message>
    <message>
        <source>Cada casilla da el valor exacto y, debajo, el decimal en múltiplos de ℓ y en centímetros como están dibujados los niveles (ℓ = %1 cm); A₁ = √3·ℓ²/4 es el área del triángulo del nivel 1.</source>
        <translation>Gelaxka bakoitzak balio zehatza ematen du eta, azpian, hamartarra, ℓ unitatetzat hartuta eta zentimetrotan, mailak marraztuta dauden bezala (ℓ = %1 cm); A₁ = √3·ℓ²/4 1. mailako triangeluaren azalera da.</translation>
    </message>
    <message>
        <source>Cada casilla da el valor exacto y, debajo, el decimal en múltiplos de ℓ y en centímetros como están dibujados los niveles (ℓ = %1 cm).</source>
        <translation>Gelaxka bakoitzak balio zehatza ematen du eta, azpian, hamartarra, ℓ unitatetzat hartuta eta zentimetrotan, mailak marraztuta dauden bezala (ℓ = %1 cm).</translation>
    </message>
</context>
<context>
    <name>HojaDelGenerador</name>
    <message>
        <source>Generador</source>
        <translation>Sortzailea</translation>
    </message>
    <message>
        <source>La pieza está girada para que quede sobre las líneas del papel.</source>
        <extracomment>After the task: the piece on the paper is turned from where it lies in the level.</extracomment>
        <translation>Pieza biratuta dago, paperaren lerroen gainean gera dadin.</translation>
    </message>
    <message>
        <source>El nivel 1 es un segmento de longitud ℓ. Para pasar de un nivel al siguiente, cada segmento se cambia por una copia del generador, reducida y girada para que sus extremos coincidan con los del segmento.</source>
        <translation>1. maila ℓ luzerako segmentu bat da. Maila batetik hurrengora igarotzeko, segmentu bakoitza sortzailearen kopia batez ordezten da, txikiagotua eta biratua, bere muturrak segmentuaren muturrekin bat etor daitezen.</translation>
    </message>
    <message>
        <source>El nivel 1 es un triángulo equilátero de lado ℓ. Para pasar de un nivel al siguiente, cada segmento se cambia por una copia del generador, reducida y girada para que sus extremos coincidan con los del segmento.</source>
        <translation>1. maila ℓ aldeko triangelu aldeberdin bat da. Maila batetik hurrengora igarotzeko, segmentu bakoitza sortzailearen kopia batez ordezten da, txikiagotua eta biratua, bere muturrak segmentuaren muturrekin bat etor daitezen.</translation>
    </message>
    <message>
        <source>El nivel 1 es un cuadrado de lado ℓ. Para pasar de un nivel al siguiente, cada segmento se cambia por una copia del generador, reducida y girada para que sus extremos coincidan con los del segmento.</source>
        <translation>1. maila ℓ aldeko karratu bat da. Maila batetik hurrengora igarotzeko, segmentu bakoitza sortzailearen kopia batez ordezten da, txikiagotua eta biratua, bere muturrak segmentuaren muturrekin bat etor daitezen.</translation>
    </message>
    <message>
        <source>Los segmentos grises del generador no se cambian: se quedan como están.</source>
        <translation>Sortzailearen segmentu grisak ez dira aldatzen: dauden bezala geratzen dira.</translation>
    </message>
    <message>
        <source>Los segmentos naranjas se cambian por la copia reflejada del generador.</source>
        <translation>Segmentu laranjak sortzailearen kopia islatuaz ordezten dira.</translation>
    </message>
    <message>
        <source>Dimensión: los segmentos que se cambian no son todos igual de pequeños. Halla el número D que cumple %1: D ≈ ____________</source>
        <extracomment>%1 is the equation, &quot;2·(1/3)ᴰ + (1/2)ᴰ = 1&quot;.</extracomment>
        <translation>Dimentsioa: ordezten diren segmentuak ez dira denak berdin txikiak. Aurkitu %1 betetzen duen D zenbakia: D ≈ ____________</translation>
    </message>
    <message>
        <source>Dimensión: el generador tiene N = %1 segmentos que se cambian, cada uno con la longitud del segmento al que sustituye dividida entre s = %2. Calcula D = log N / log s ≈ ____________</source>
        <extracomment>%1 is N, how many segments are replaced, %2 is s, what each one&apos;s length is divided by.</extracomment>
        <translation>Dimentsioa: sortzaileak ordezten diren N = %1 segmentu ditu, eta bakoitzaren luzera ordezten duen segmentuarena zati s = %2 da. Kalkulatu D = log N / log s ≈ ____________</translation>
    </message>
</context>
<context>
    <name>Imprimir</name>
    <message>
        <source>No se pudo imprimir «%1»: la impresora no acepta el trabajo.</source>
        <translation>Ezin izan da «%1» inprimatu: inprimagailuak ez du lana onartzen.</translation>
    </message>
    <message>
        <source>No se pudo imprimir «%1»: la impresora no terminó el trabajo.</source>
        <translation>Ezin izan da «%1» inprimatu: inprimagailuak ez du lana amaitu.</translation>
    </message>
</context>
<context>
    <name>JuegoDelCaos</name>
    <message>
        <source>el centro (%1)</source>
        <translation>erdigunea (%1)</translation>
    </message>
    <message>
        <source>vértice %1</source>
        <translation>%1. erpina</translation>
    </message>
    <message>
        <source>Un dado de %1 caras: cada cara nombra su vértice.</source>
        <translation>%1 aurpegiko dado bat: aurpegi bakoitzak bere erpina izendatzen du.</translation>
    </message>
    <message>
        <source>%1 a %2, %3</source>
        <translation>%1–%2: %3</translation>
    </message>
    <message>
        <source>Un dado de %1 caras: %2.</source>
        <translation>%1 aurpegiko dado bat: %2.</translation>
    </message>
    <message>
        <source>El %1 es el centro.</source>
        <translation>%1. erpina erdigunea da.</translation>
    </message>
    <message>
        <source>Con un número impar de vértices no hay vértice opuesto: la regla no cambia nada.</source>
        <translation>Erpin kopurua bakoitia denean ez dago aurkako erpinik: arauak ez du ezer aldatzen.</translation>
    </message>
    <message>
        <source>Si sale un vértice que la regla no deja, se tira otra vez.</source>
        <translation>Arauak uzten ez duen erpin bat ateratzen bada, berriro botatzen da.</translation>
    </message>
    <message>
        <source>El dado rueda…</source>
        <translation>Dadoa biraka…</translation>
    </message>
    <message>
        <source>Pulsa «Tirar» para lanzar el dado. Cada tirada, el punto avanza %1 del camino hacia el vértice que nombra el dado, y allí se marca.</source>
        <translation>Sakatu «Bota» dadoa botatzeko. Tirada bakoitzean, puntuak bidearen %1 aurreratzen du dadoak izendatzen duen erpinerantz, eta han markatzen da.</translation>
    </message>
    <message>
        <source>Sale un %1: %2. El punto avanza %3 del camino hacia él y se marca donde llega.</source>
        <translation>Atera da: %1, %2. Puntuak bidearen %3 aurreratzen du harantz, eta iristen den tokian markatzen da.</translation>
    </message>
    <message>
        <source>Tiradas repetidas por la regla: %1.</source>
        <translation>Arauak errepikatutako tiradak: %1.</translation>
    </message>
    <message>
        <source>La última tirada: un %1, %2.</source>
        <translation>Azken tirada: %1, %2.</translation>
    </message>
    <message>
        <source>Puntos marcados: %1. Veces que ha salido cada vértice:</source>
        <translation>Markatutako puntuak: %1. Erpin bakoitza zenbat aldiz atera den:</translation>
    </message>
    <message>
        <source>Cada nivel quita el triángulo del medio: de cada 4 trozos quedan 3. En el nivel %1 queda (3/4)&lt;sup&gt;%1&lt;/sup&gt; del primer triángulo, unos %2 de cada 100 trozos; lo demás son agujeros. Con muchos niveles casi no queda nada, y los puntos caen siempre en lo que queda.</source>
        <translation>Maila bakoitzak erdiko triangelua kentzen du: 4 zatitik 3 geratzen dira. Maila honetan, %1, lehen triangeluaren (3/4)&lt;sup&gt;%1&lt;/sup&gt; geratzen da, 100 zatitik %2 inguru; gainerakoa zuloak dira. Maila askorekin ia ezer ez da geratzen, eta puntuak beti geratzen den horretan erortzen dira.</translation>
    </message>
    <message>
        <source>mapa %1</source>
        <translation>%1. mapa</translation>
    </message>
    <message>
        <source>%1, %2 %</source>
        <extracomment>A map and the chance the die gives it, in a list: &quot;mapa 2, 85 %&quot;.</extracomment>
        <translation>%1, % %2</translation>
    </message>
    <message>
        <source>El dado elige un mapa según su probabilidad: %1.</source>
        <translation>Dadoak mapa bat aukeratzen du bere probabilitatearen arabera: %1.</translation>
    </message>
    <message>
        <source>Pulsa «Tirar» para lanzar el dado. Cada tirada elige un mapa, y el punto va adonde lo lleva el mapa. Cada mapa acerca el punto a su círculo.</source>
        <translation>Sakatu «Bota» dadoa botatzeko. Tirada bakoitzak mapa bat aukeratzen du, eta puntua mapak eramaten duen tokira doa. Mapa bakoitzak puntua bere zirkulura hurbiltzen du.</translation>
    </message>
    <message>
        <source>Sale el %1: el punto va adonde lo lleva y se marca allí.</source>
        <translation>Atera da: %1. Puntua hark eramaten duen tokira doa, eta han markatzen da.</translation>
    </message>
    <message>
        <source>Puntos marcados: %1. Veces que ha salido cada mapa:</source>
        <translation>Markatutako puntuak: %1. Mapa bakoitza zenbat aldiz atera den:</translation>
    </message>
</context>
<context>
    <name>LevelCaption</name>
    <message>
        <source>Nivel %1</source>
        <extracomment>The caption of a frame of a growing figure&apos;s animation: the level it shows.</extracomment>
        <translation>%1. maila</translation>
    </message>
</context>
<context>
    <name>MeasureTableModel</name>
    <message>
        <source>Nivel</source>
        <extracomment>Column titles of &quot;Medidas&quot;: each measure exact, then as the program draws it.</extracomment>
        <translation>Maila</translation>
    </message>
    <message>
        <source>Piezas</source>
        <translation>Piezak</translation>
    </message>
    <message>
        <source>dibujadas</source>
        <extracomment>The pieces as drawn (&quot;Piezas&quot; is the column before).</extracomment>
        <translation>marraztuak</translation>
    </message>
    <message>
        <source>Pieza (exacta)</source>
        <translation>Pieza (zehatza)</translation>
    </message>
    <message>
        <source>Pieza (cm)</source>
        <translation>Pieza (cm)</translation>
    </message>
    <message>
        <source>dibujada</source>
        <extracomment>A piece, or the area, as drawn (&quot;Pieza&quot; or &quot;Área&quot; is the column before).</extracomment>
        <translation>marraztua</translation>
    </message>
    <message>
        <source>Total (exacta)</source>
        <translation>Guztira (zehatza)</translation>
    </message>
    <message>
        <source>Total (cm)</source>
        <translation>Guztira (cm)</translation>
    </message>
    <message>
        <source>dibujado</source>
        <extracomment>The total as drawn (&quot;Total&quot; is the column before).</extracomment>
        <translation>marraztua</translation>
    </message>
    <message>
        <source>Área (exacta)</source>
        <translation>Azalera (zehatza)</translation>
    </message>
    <message>
        <source>Área (cm²)</source>
        <translation>Azalera (cm²)</translation>
    </message>
</context>
<context>
    <name>MeasuresWindow</name>
    <message>
        <source>; área: %1</source>
        <translation>; azalera: %1</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;ℓ = %2 cm, %3. %4: %5; cada pieza: %6; %7: %8%9. Dimensión de semejanza: %10 ≈ %11 (%12).&lt;/p&gt;</source>
        <extracomment>%4 names the pieces and %5 counts them; %7 names the total and %8 gives it; %9 is empty or the area.</extracomment>
        <translation>&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;ℓ = %2 cm, %3. %4: %5; pieza bakoitza: %6; %7: %8%9. Antzekotasun-dimentsioa: %10 ≈ %11 (%12).&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>Medidas</name>
    <message>
        <source>el lado del triángulo</source>
        <translation>triangeluaren aldea</translation>
    </message>
    <message>
        <source>segmentos</source>
        <translation>segmentuak</translation>
    </message>
    <message>
        <source>perímetro</source>
        <translation>perimetroa</translation>
    </message>
    <message>
        <source>Cada nivel multiplica por 4 los segmentos y divide su longitud entre 3: el perímetro se multiplica por 4/3 y crece sin límite, pero el área, que gana triángulos cada vez más pequeños, no pasa de 8/5 del triángulo inicial.</source>
        <translation>Maila bakoitzak 4z biderkatzen ditu segmentuak eta haien luzera 3z zatitzen du: perimetroa 4/3z biderkatzen da eta mugarik gabe hazten da, baina azalera, gero eta triangelu txikiagoak irabazten dituena, ez da hasierako triangeluaren 8/5 baino handiagoa.</translation>
    </message>
    <message>
        <source>Los segmentos y el perímetro crecen igual que en el cristal de nieve, pero cada diente quita área: el perímetro no tiene límite y el área baja hacia 2/5 del triángulo inicial.</source>
        <translation>Segmentuak eta perimetroa elur-malutan bezala hazten dira, baina hortz bakoitzak azalera kentzen du: perimetroak ez du mugarik eta azalera hasierako triangeluaren 2/5erantz jaisten da.</translation>
    </message>
    <message>
        <source>el lado del cuadrado</source>
        <translation>karratuaren aldea</translation>
    </message>
    <message>
        <source>longitud</source>
        <translation>luzera</translation>
    </message>
    <message>
        <source>Cada nivel multiplica por 4 los segmentos y los hace la mitad de largos: la longitud se duplica y crece sin límite, la curva pasa cada vez más cerca de todos los puntos del cuadrado y el área que encierra se acerca a 5/12 de él.</source>
        <translation>Maila bakoitzak 4z biderkatzen ditu segmentuak eta erdira laburtzen ditu: luzera bikoizten da eta mugarik gabe hazten da, kurba gero eta hurbilago igarotzen da karratuaren puntu guztietatik eta barruan hartzen duen azalera karratuaren 5/12ra hurbiltzen da.</translation>
    </message>
    <message>
        <source>la distancia entre los extremos</source>
        <translation>muturren arteko distantzia</translation>
    </message>
    <message>
        <source>Cada nivel multiplica casi por 4 los segmentos y los hace la mitad de largos: la longitud casi se duplica y crece sin límite, y la curva pasa cada vez más cerca de todos los puntos del cuadrado.</source>
        <translation>Maila bakoitzak ia 4z biderkatzen ditu segmentuak eta erdira laburtzen ditu: luzera ia bikoizten da eta mugarik gabe hazten da, eta kurba gero eta hurbilago igarotzen da karratuaren puntu guztietatik.</translation>
    </message>
    <message>
        <source>Cada nivel multiplica por 8 los segmentos y divide su longitud entre 4: el perímetro se duplica y crece sin límite, pero el área no cambia, porque cada diente hacia fuera tiene su muesca igual hacia dentro.</source>
        <translation>Maila bakoitzak 8z biderkatzen ditu segmentuak eta haien luzera 4z zatitzen du: perimetroa bikoizten da eta mugarik gabe hazten da, baina azalera ez da aldatzen, kanpora ateratzen den hortz bakoitzak barrurantz sartzen den koska berdina baitu.</translation>
    </message>
    <message>
        <source>la rama corta de la primera horquilla</source>
        <translation>lehen adarkaduraren adar laburra</translation>
    </message>
    <message>
        <source>ramas</source>
        <translation>adarrak</translation>
    </message>
    <message>
        <source>longitud de todas las ramas</source>
        <translation>adar guztien luzera</translation>
    </message>
    <message>
        <source>Cada nivel duplica las ramas nuevas y las hace 2/3 de largas: las ramas nuevas suman 4/3 de las anteriores, así que la longitud total crece sin límite.</source>
        <translation>Maila bakoitzak bikoiztu egiten ditu adar berriak eta aurrekoen 2/3 luze egiten ditu: adar berriek aurrekoen 4/3 egiten dute guztira; beraz, luzera osoa mugarik gabe hazten da.</translation>
    </message>
    <message>
        <source>cuadrados</source>
        <translation>karratuak</translation>
    </message>
    <message>
        <source>perímetro, contando el de los agujeros</source>
        <translation>perimetroa, zuloena barne</translation>
    </message>
    <message>
        <source>Cada nivel multiplica por 8 los cuadrados y divide su lado entre 3: el área que queda se multiplica por 8/9 y tiende a 0, mientras el borde de los agujeros crece sin límite.</source>
        <translation>Maila bakoitzak 8z biderkatzen ditu karratuak eta haien aldea 3z zatitzen du: geratzen den azalera 8/9z biderkatzen da eta 0ra jotzen du; zuloen ertza, berriz, mugarik gabe hazten da.</translation>
    </message>
    <message>
        <source>Nivel</source>
        <translation>Maila</translation>
    </message>
    <message>
        <source>Piezas</source>
        <translation>Piezak</translation>
    </message>
    <message>
        <source>Piezas dibujadas</source>
        <translation>Marraztutako piezak</translation>
    </message>
    <message>
        <source>Pieza (exacta)</source>
        <translation>Pieza (zehatza)</translation>
    </message>
    <message>
        <source>Total (exacta)</source>
        <translation>Guztira (zehatza)</translation>
    </message>
    <message>
        <source>Área (exacta)</source>
        <translation>Azalera (zehatza)</translation>
    </message>
    <message>
        <source>Dimensión</source>
        <translation>Dimentsioa</translation>
    </message>
    <message>
        <source>A₁·(8/5 − 3/5·(4/9)ⁿ⁻¹), con A₁ = √3·ℓ²/4</source>
        <translation>A₁·(8/5 − 3/5·(4/9)ⁿ⁻¹), non A₁ = √3·ℓ²/4</translation>
    </message>
    <message>
        <source>A₁·(2/5 + 3/5·(4/9)ⁿ⁻¹), con A₁ = √3·ℓ²/4</source>
        <translation>A₁·(2/5 + 3/5·(4/9)ⁿ⁻¹), non A₁ = √3·ℓ²/4</translation>
    </message>
    <message>
        <source>h·√2 las diagonales y 2h las rectas, con h = ℓ/2ⁿ⁺²</source>
        <translation>h·√2 diagonalak eta 2h zuzenak, non h = ℓ/2ⁿ⁺²</translation>
    </message>
    <message>
        <source>ℓ·(2/3)ⁿ⁻¹ la rama corta del último nivel; la larga, el doble</source>
        <translation>ℓ·(2/3)ⁿ⁻¹ azken mailako adar laburra; luzea, bikoitza</translation>
    </message>
    <message>
        <source>Pieza (cm)</source>
        <translation>Pieza (cm)</translation>
    </message>
    <message>
        <source>Pieza dibujada (cm)</source>
        <translation>Marraztutako pieza (cm)</translation>
    </message>
    <message>
        <source>Total (cm)</source>
        <translation>Guztira (cm)</translation>
    </message>
    <message>
        <source>Total dibujado (cm)</source>
        <translation>Marraztutakoa guztira (cm)</translation>
    </message>
    <message>
        <source>Área (cm²)</source>
        <translation>Azalera (cm²)</translation>
    </message>
    <message>
        <source>Área dibujada (cm²)</source>
        <translation>Marraztutako azalera (cm²)</translation>
    </message>
    <message>
        <source>el lado del iniciador</source>
        <translation>abiapuntuaren aldea</translation>
    </message>
    <message>
        <source>calculada nivel a nivel con la fórmula del área de Gauss</source>
        <translation>mailaz maila kalkulatua, Gaussen azalera-formularekin</translation>
    </message>
    <message>
        <source>cada lado se cambia por 4 lados, cada uno la tercera parte de largo</source>
        <translation>alde bakoitza 4 aldez ordezkatzen da, bakoitza luzeraren herena</translation>
    </message>
    <message>
        <source>cada cuarto de la curva son 4 cuartos, cada uno de la mitad de tamaño</source>
        <translation>kurbaren laurden bakoitza 4 laurden dira, bakoitza tamainaz erdia</translation>
    </message>
    <message>
        <source>cada segmento se cambia por 2, cada uno con la longitud dividida entre √2</source>
        <translation>segmentu bakoitza 2z ordezkatzen da, bakoitzaren luzera √2z zatituta</translation>
    </message>
    <message>
        <source>Cada nivel duplica los segmentos y divide su longitud entre √2: la longitud se multiplica por √2 y crece sin límite mientras la curva llena una región del plano; su borde tiene dimensión ≈ 1,5236.</source>
        <translation>Maila bakoitzak bikoiztu egiten ditu segmentuak eta haien luzera √2z zatitzen du: luzera √2z biderkatzen da eta mugarik gabe hazten da, kurbak planoaren eskualde bat betetzen duen bitartean; haren ertzaren dimentsioa ≈ 1,5236 da.</translation>
    </message>
    <message>
        <source>la curva son 4 curvas, cada una de la mitad de tamaño</source>
        <translation>kurba 4 kurba dira, bakoitza tamainaz erdia</translation>
    </message>
    <message>
        <source>cada lado se cambia por 8 lados, cada uno la cuarta parte de largo</source>
        <translation>alde bakoitza 8 aldez ordezkatzen da, bakoitza luzeraren laurdena</translation>
    </message>
    <message>
        <source>de cada horquilla salen 2 árboles, cada uno de 2/3 del tamaño</source>
        <translation>adarkadura bakoitzetik 2 zuhaitz ateratzen dira, bakoitza tamainaren 2/3</translation>
    </message>
    <message>
        <source>cada cuadrado se cambia por 8 cuadrados, cada uno con la tercera parte de lado</source>
        <translation>karratu bakoitza 8 karratuz ordezkatzen da, bakoitzaren aldea lehengoaren herena</translation>
    </message>
    <message>
        <source>El programa dibuja cada longitud redondeada a twips enteros (567 twips son 1 cm), así que lo dibujado se aparta un poco de lo exacto.</source>
        <translation>Programak luzera bakoitza twip osoetara biribilduta marrazten du (567 twip = 1 cm); horregatik, marrazkia balio zehatzetik apur bat aldentzen da.</translation>
    </message>
    <message>
        <source>En los últimos niveles cada lado se divide entre 3 sin decimales y el dibujo encoge: en el nivel 7 el lado del triángulo mide 5103 twips en vez de 5700, y el área dibujada baja aunque la exacta no baja nunca.</source>
        <translation>Azken mailetan alde bakoitza hiru zatitan banatzen da hamartarrik gabe, eta marrazkia txikitu egiten da: zazpigarren mailan triangeluaren aldeak 5103 twip ditu, ez 5700, eta marraztutako azalera jaitsi egiten da, nahiz eta zehatza inoiz ez jaitsi.</translation>
    </message>
    <message>
        <source>Pieza</source>
        <extracomment>One piece&apos;s length, exact, in the projected table.</extracomment>
        <translation>Pieza</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>The perimeter or the length of every piece together, exact.</extracomment>
        <translation>Guztira</translation>
    </message>
    <message>
        <source>Área</source>
        <extracomment>The area, exact.</extracomment>
        <translation>Azalera</translation>
    </message>
    <message>
        <source>cuadriláteros</source>
        <translation>laukiak</translation>
    </message>
    <message>
        <source>la suma de las áreas de los mapas elevada a n</source>
        <translation>mapen azaleren batura n berretzailera</translation>
    </message>
</context>
<context>
    <name>Pagina</name>
    <message>
        <source>Morvela: fractales para aprender</source>
        <extracomment>The page&apos;s title in the browser&apos;s tab and when it is installed.</extracomment>
        <translation>Morvela: ikasteko fraktalak</translation>
    </message>
    <message>
        <source>Pantalla completa</source>
        <extracomment>A button that makes the page fill the whole screen.</extracomment>
        <translation>Pantaila osoa</translation>
    </message>
    <message>
        <source>Descargar PNG</source>
        <extracomment>Saves the figure as shown, as a PNG picture.</extracomment>
        <translation>Deskargatu PNG gisa</translation>
    </message>
    <message>
        <source>Acercar</source>
        <translation>Hurbildu</translation>
    </message>
    <message>
        <source>Alejar</source>
        <translation>Urrundu</translation>
    </message>
    <message>
        <source>Figura entera</source>
        <extracomment>Goes back from a zoomed view to the whole figure.</extracomment>
        <translation>Irudi osoa</translation>
    </message>
    <message>
        <source>Pausa</source>
        <extracomment>Pauses the construction that is being drawn.</extracomment>
        <translation>Pausatu</translation>
    </message>
    <message>
        <source>Fractales para aprender, con sus explicaciones en español. Programa libre.</source>
        <extracomment>The credit line of the page, under the collection&apos;s name: name the language the explanations are in.</extracomment>
        <translation>Ikasteko fraktalak, azalpenak euskaraz. Programa librea.</translation>
    </message>
    <message>
        <source>Descargar SVG</source>
        <extracomment>Saves the figure as an SVG drawing, the same file the program writes.</extracomment>
        <translation>Deskargatu SVG gisa</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <extracomment>Closes the panel with the table of measures.</extracomment>
        <translation>Itxi</translation>
    </message>
    <message>
        <source>La animación de la construcción (GIF) solo la guarda el programa instalado.</source>
        <extracomment>Under the page&apos;s download buttons: the desktop program saves the construction as an animated GIF, the page does not.</extracomment>
        <translation>Eraikuntzaren animazioa (GIF) instalatutako programak bakarrik gordetzen du.</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <extracomment>Closes the worksheet&apos;s dialog without printing.</extracomment>
        <translation>Utzi</translation>
    </message>
    <message>
        <source>Compartir</source>
        <extracomment>A button that copies a link to what the page shows and shows it as a QR code, to open it on another screen.</extracomment>
        <translation>Partekatu</translation>
    </message>
    <message>
        <source>Copiar el enlace</source>
        <extracomment>Copies the link of &quot;Compartir&quot; again.</extracomment>
        <translation>Kopiatu esteka</translation>
    </message>
    <message>
        <source>Enlace copiado: pégalo donde quieras abrir esta figura, o escanea el código.</source>
        <extracomment>Said once the link of &quot;Compartir&quot; has been copied.</extracomment>
        <translation>Esteka kopiatu da: itsatsi irudi hau ireki nahi duzun lekuan, edo eskaneatu kodea.</translation>
    </message>
    <message>
        <source>Copia el enlace de arriba: el navegador no dejó copiarlo desde aquí.</source>
        <extracomment>Said when the browser did not let the page copy the link itself.</extracomment>
        <translation>Kopiatu goiko esteka: nabigatzaileak ez du utzi hemendik kopiatzen.</translation>
    </message>
    <message>
        <source>Código QR del enlace</source>
        <extracomment>What a screen reader says of the QR code of &quot;Compartir&quot;.</extracomment>
        <translation>Estekaren QR kodea</translation>
    </message>
    <message>
        <source>Enlace a esta figura</source>
        <extracomment>What a screen reader says of the box holding the link of &quot;Compartir&quot;.</extracomment>
        <translation>Irudi honetarako esteka</translation>
    </message>
    <message>
        <source>Mapas del juego del caos</source>
        <extracomment>A button and a panel of the page: the chaos game played with a set of maps (the Barnsley fern, the Sierpinski triangle, a pupil&apos;s own file), its points beside a level of the same maps.</extracomment>
        <translation>Kaosaren jokoaren mapak</translation>
    </message>
    <message>
        <source>%1 puntos del juego del caos, semilla %2</source>
        <extracomment>Under the picture of the chaos game&apos;s points: %1 how many points, %2 the seed they were drawn from.</extracomment>
        <translation>Kaosaren jokoaren %1 puntu, hazia: %2</translation>
    </message>
</context>
<context>
    <name>ProjectorView</name>
    <message>
        <source>%1 · nivel %2</source>
        <extracomment>The projector&apos;s caption: the figure&apos;s name and its level.</extracomment>
        <translation>%1 · %2. maila</translation>
    </message>
    <message>
        <source>%1 %2 · una pieza: ×%3 · todas: ×%4 (respecto al nivel 1) · dimensión %5</source>
        <extracomment>The projector&apos;s line of numbers: %1 pieces (%2 names them, &quot;segmentos&quot;), the length of one piece and of all of them as multiples of those of level 1, and the similarity dimension.</extracomment>
        <translation>%1 %2 · pieza bat: ×%3 · denak: ×%4 (1. mailarekiko) · dimentsioa %5</translation>
    </message>
    <message>
        <source>+ y −: el nivel siguiente y el anterior</source>
        <translation>+ eta −: hurrengo maila eta aurrekoa</translation>
    </message>
    <message>
        <source>1 a 8: las figuras, en el orden de la ventana</source>
        <translation>1etik 8ra: irudiak, leihoko ordenan</translation>
    </message>
    <message>
        <source>Espacio: ver la construcción, pausa y sigue; → un trazo más; [ y ]: más despacio, más deprisa</source>
        <translation>Zuriunea: ikusi eraikuntza, gelditu eta jarraitu; → marra bat gehiago; [ eta ]: motelago, azkarrago</translation>
    </message>
    <message>
        <source>Rueda, Ctrl++, Ctrl+− y Ctrl+0: acercar, alejar, ver la figura entera</source>
        <translation>Gurpila, Ctrl++, Ctrl+− eta Ctrl+0: hurbildu, urrundu, ikusi irudi osoa</translation>
    </message>
    <message>
        <source>Flechas: mover la figura acercada</source>
        <translation>Geziak: mugitu hurbildutako irudia</translation>
    </message>
    <message>
        <source>P: comparar con el nivel anterior; N: los números del nivel</source>
        <translation>P: alderatu aurreko mailarekin; N: mailaren zenbakiak</translation>
    </message>
    <message>
        <source>C: colorear las copias del nivel anterior; L: la tira de niveles</source>
        <translation>C: koloreztatu aurreko mailaren kopiak; L: mailen zerrenda</translation>
    </message>
    <message>
        <source>T: el trazo (fino, medio, grueso); F: el fondo (gris, blanco, negro, crema)</source>
        <translation>T: marra (mehea, ertaina, lodia); F: atzealdea (grisa, zuria, beltza, krema)</translation>
    </message>
    <message>
        <source>Ctrl+S: guardar lo que se ve; F1: estas teclas; Esc o F5: volver a la ventana</source>
        <translation>Ctrl+S: gorde ikusten dena; F1: tekla hauek; Esc edo F5: itzuli leihora</translation>
    </message>
    <message>
        <source>Q: el código QR del enlace, para abrir la figura en otra pantalla</source>
        <translation>Q: estekaren QR kodea, irudia beste pantaila batean irekitzeko</translation>
    </message>
</context>
<context>
    <name>Saving</name>
    <message>
        <source>hoja</source>
        <extracomment>The start of a worksheet&apos;s file name: one word, lower case, no accents.</extracomment>
        <translation>fitxa</translation>
    </message>
    <message>
        <source>medidas</source>
        <extracomment>The start of the file name of the table of measures: one word, lower case, no accents.</extracomment>
        <translation>neurriak</translation>
    </message>
</context>
<context>
    <name>Mapas</name>
    <message>
        <source>Helecho de Barnsley</source>
        <translation>Barnsleyren iratzea</translation>
    </message>
    <message>
        <source>Triángulo de Sierpinski</source>
        <translation>Sierpinskiren triangelua</translation>
    </message>
    <message>
        <source>Curva dragón</source>
        <translation>Dragoiaren kurba</translation>
    </message>
    <message>
        <source>Curva C de Lévy</source>
        <translation>Lévyren C kurba</translation>
    </message>
    <message>
        <source>Tus mapas</source>
        <translation>Zure mapak</translation>
    </message>
    <message>
        <source>Cada mapa conserva la forma: la dimensión D cumple %1, D = %2. Donde las copias se solapan, la dimensión es como mucho D.</source>
        <translation>Mapa bakoitzak forma gordetzen du: D dimentsioak %1 betetzen du, D = %2. Kopiak gainjartzen diren tokian, dimentsioa gehienez D da.</translation>
    </message>
    <message>
        <source>Algún mapa deforma el cuadrado: con lo que estira cada uno, %1 da D = %2, y la dimensión es como mucho D.</source>
        <translation>Mapa batek karratua deformatzen du: bakoitzak luzatzen duenarekin, %1 ekuazioak D = %2 ematen du, eta dimentsioa gehienez D da.</translation>
    </message>
    <message>
        <source>cuadriláteros: %1 · área: ×%2 · dimensión %3</source>
        <translation>laukiak: %1 · azalera: ×%2 · dimentsioa %3</translation>
    </message>
    <message>
        <source>Cada mapa lleva el cuadrado de lado ℓ a un paralelogramo: el nivel 1 son esos paralelogramos. Para pasar de un nivel al siguiente, se pone en cada paralelogramo una copia de todo el nivel, deformada como el cuadrado.</source>
        <translation>Mapa bakoitzak ℓ aldeko karratua paralelogramo batera eramaten du: 1. maila paralelogramo horiek dira. Maila batetik hurrengora igarotzeko, paralelogramo bakoitzean maila osoaren kopia bat jartzen da, karratua bezala deformatuta.</translation>
    </message>
    <message>
        <source>Los puntos del juego del caos caen en la figura a la que se acercan los niveles.</source>
        <translation>Kaosaren jokoko puntuak mailak hurbiltzen zaizkion irudian erortzen dira.</translation>
    </message>
</context>
</TS>
