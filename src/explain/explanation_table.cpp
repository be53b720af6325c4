#include "explain/explanation_table.h"

#include "canvas/translatable.h"

#include "explain/diagrams.h"

namespace trevanos {

namespace {

constexpr Step blank() { return {Step::Kind::Blank}; }
constexpr Step pen(Rgb colour) { return {Step::Kind::Colour, {}, colour}; }
constexpr Step stay(std::string_view text) { return {Step::Kind::Stay, text}; }
constexpr Step end(std::string_view text) { return {Step::Kind::End, text}; }
constexpr Step diagram(void (*draw)(Surface&)) { return {Step::Kind::Diagram, {}, {}, draw}; }
constexpr Step title() { return {Step::Kind::Title}; }

// The box never wraps, so every line carries its own break, always between
// words and without hyphens. Each piece begins with a blank: it is the word gap
// after the piece before it, or the margin at the start of a line. In Arial
// 9 pt the longest lines come within a few hundred twips of the right edge;
// beside a diagram they stop short of 8400 twips, where the drawing begins.

constexpr Step kCopo[] = {
    pen(kRed),
    stay("   La curva de Koch o cristal de nieve"),
    pen(kBlack),
    end(" fue ideada en 1904 por Helge von Koch (1870–1924) como límite de una sucesión de curvas definidas"),
    end(" por recurrencia del modo siguiente: 1) la curva C1 es un triángulo equilátero de lado unidad; 2) cada lado del triángulo se divide en tres"),
    end(" partes iguales y sobre cada una de las partes centrales se construye hacia fuera un nuevo triángulo equilátero, cuya base se suprime;"),
    end(" así se obtiene un polígono C2 de 12 lados; 3) cada uno de estos doce lados se divide, a su vez, en tres partes iguales y de nuevo"),
    end(" se construyen hacia fuera triángulos equiláteros sobre la parte central de cada uno, se suprimen sus bases y se obtiene un nuevo"),
    end(" polígono C3 de 48 lados; repitiendo el proceso indefinidamente se obtiene una curva cerrada y continua, no derivable en ninguno de"),
    end(" sus puntos y de longitud infinita (la longitud del arco entre dos cualesquiera de sus puntos es infinita), que, sin embargo, encierra"),
    end(" una región de área finita, como puede demostrarse fácilmente con ayuda de las progresiones geométricas."),
    // The snowflake's title changes only once its whole text is on show.
    title(),
};

constexpr Step kAnticopo[] = {
    title(),
    blank(),
    pen(kRed),
    stay("    La curva anticristal de nieve"),
    pen(kBlack),
    end(" se obtiene como el cristal de nieve, pero construyendo los triángulos hacia dentro y no hacia fuera."),
    end("  Comparte todas las propiedades que tiene la curva de Koch."),
};

constexpr Step kSierpinski[] = {
    title(),
    blank(),
    pen(kRed),
    blank(),
    stay("      La curva de Sierpinski"),
    pen(kBlack),
    end(" es una de las aportaciones más conocidas del matemático polaco Wacław Sierpiński"),
    end(" (1882–1969); esta curva pasa por todos y cada uno de los puntos del cuadrado, una propiedad que comparte"),
    end(" con otros muchos fractales y que nos invita a reflexionar sobre el concepto de dimensión: si la dimensión de"),
    end(" una curva es uno y la de un plano es dos, ¿cuál es la dimensión de las curvas que llenan el plano?"),
};

constexpr Step kDragon[] = {
    title(),
    blank(),
    pen(kRed),
    stay("   La curva dragón"),
    pen(kBlack),
    end(" fue descubierta por John Heighway, físico de la NASA, y se obtiene así:"),
    end(" 1) la curva C1 consiste en «un ángulo», es decir, dos segmentos iguales que forman un"),
    end(" ángulo recto; 2) en el segundo nivel, cada uno de los lados se sustituye por un"),
    end(" «nuevo ángulo», alternativamente uno hacia dentro y otro hacia fuera; 3) repitiendo este"),
    end(" proceso se obtiene una sucesión de curvas que recuerdan, de ahí su nombre, la forma de"),
    end(" un dragón."),
    diagram(dpdra),
};

constexpr Step kHilbert[] = {
    title(),
    blank(),
    pen(kRed),
    stay("     La curva de Hilbert"),
    pen(kBlack),
    end(" se define del modo siguiente: se toma un cuadrado dividido en cuatro cuadrados iguales y se unen los centros"),
    end(" de estos cuatro cuadrados, con lo que se obtiene una línea poligonal C1 de tres segmentos; a continuación, cada uno de los"),
    end(" cuadrados anteriores se divide de nuevo en cuatro y se unen por orden sus centros, como muestra el nivel 2, para obtener C2; repitiendo"),
    end(" este proceso indefinidamente se llega a una curva que pasa por todos los puntos del cuadrado inicial y que es continua, pero no"),
    end(" derivable en ninguno de sus puntos. "),
};

// No heading: the first lines print in whatever colour the pen already has.
constexpr Step kMandelbrot[] = {
    title(),
    end("   Con la llegada de los ordenadores se pudo comprobar que las figuras fractales tenían"),
    end(" dos características comunes: la autosemejanza interna y una dimensión no entera; con estos"),
    end(" conceptos, Benoît Mandelbrot, nacido en Varsovia en 1924, desarrolló una rama de las"),
    end(" matemáticas a la que en 1975 él mismo llamó geometría fractal; entre sus aportaciones se"),
    stay(" encuentra el"),
    pen(kRed),
    stay(" fractal de Mandelbrot"),
    pen(kBlack),
    end(" (que se construye igual que la curva de Koch): se parte"),
    end(" de un cuadrado de lado l y, en el nivel siguiente, cada lado se sustituye por una poligonal de"),
    end(" ocho segmentos de longitud l/4, tal como se ve en la figura."),
    diagram(dpm),
};

// The tree sets no colour at all: its text takes the pen as the last
// explanation left it.
constexpr Step kArbol[] = {
    title(),
    blank(),
    end("     Las figuras fractales no son necesariamente simétricas en el sentido al que estamos acostumbrados; sin embargo,"),
    end(" presentan una gran armonía, ya que toda figura fractal contiene infinitas copias de sí misma; es decir, dado un fragmento"),
    end(" de cualquier parte de un fractal, por pequeño que sea ese fragmento, siempre hay en él una figura que, con el cambio de"),
    end(" escala adecuado, es idéntica a toda la figura."),
};

// The carpet's name is split: line 3 ends with its first words in red and
// line 4 holds the rest alone.
constexpr Step kAlfombra[] = {
    title(),
    blank(),
    end("    Se parte de un cuadrado, que se divide en nueve cuadrados iguales, y se suprime el cuadrado central; a continuación, el"),
    stay(" proceso se repite con los ocho cuadrados restantes, y así hasta el infinito; la parte del cuadrado inicial que queda es"),
    pen(kRed),
    end(" la alfombra de "),
    end(" Sierpinski."),
    pen(kBlack),
};

}  // namespace

// Each explanation also as one paragraph, the form translators are given: the
// box's Spanish without its line breaks, the red words between <em> and </em>.
// A test holds each paragraph to its steps; the other languages break it into
// lines to fit the box (paragraph.h).

//: The Koch snowflake. The words between <em> and </em> are printed in red.
constexpr std::string_view kParagraphCopo = QT_TRANSLATE_NOOP("Explicacion",
    "<em>La curva de Koch o cristal de nieve</em> fue ideada en 1904 por Helge von Koch "
    "(1870–1924) como límite de una sucesión de curvas definidas por recurrencia del modo "
    "siguiente: 1) la curva C1 es un triángulo equilátero de lado unidad; 2) cada lado del "
    "triángulo se divide en tres partes iguales y sobre cada una de las partes centrales se "
    "construye hacia fuera un nuevo triángulo equilátero, cuya base se suprime; así se obtiene un "
    "polígono C2 de 12 lados; 3) cada uno de estos doce lados se divide, a su vez, en tres partes "
    "iguales y de nuevo se construyen hacia fuera triángulos equiláteros sobre la parte central "
    "de cada uno, se suprimen sus bases y se obtiene un nuevo polígono C3 de 48 lados; repitiendo "
    "el proceso indefinidamente se obtiene una curva cerrada y continua, no derivable en ninguno "
    "de sus puntos y de longitud infinita (la longitud del arco entre dos cualesquiera de sus "
    "puntos es infinita), que, sin embargo, encierra una región de área finita, como puede "
    "demostrarse fácilmente con ayuda de las progresiones geométricas.");

//: The Koch anti-snowflake: its triangles point inward.
constexpr std::string_view kParagraphAnticopo = QT_TRANSLATE_NOOP("Explicacion",
    "<em>La curva anticristal de nieve</em> se obtiene como el cristal de nieve, pero "
    "construyendo los triángulos hacia dentro y no hacia fuera. Comparte todas las propiedades "
    "que tiene la curva de Koch.");

//: The closed Sierpinski curve in its square frame.
constexpr std::string_view kParagraphSierpinski = QT_TRANSLATE_NOOP("Explicacion",
    "<em>La curva de Sierpinski</em> es una de las aportaciones más conocidas del matemático "
    "polaco Wacław Sierpiński (1882–1969); esta curva pasa por todos y cada uno de los puntos del "
    "cuadrado, una propiedad que comparte con otros muchos fractales y que nos invita a "
    "reflexionar sobre el concepto de dimensión: si la dimensión de una curva es uno y la de un "
    "plano es dos, ¿cuál es la dimensión de las curvas que llenan el plano?");

//: The Heighway dragon curve; a small drawing of its first levels stands at the right of the text, so this text gets less width.
constexpr std::string_view kParagraphDragon = QT_TRANSLATE_NOOP("Explicacion",
    "<em>La curva dragón</em> fue descubierta por John Heighway, físico de la NASA, y se obtiene "
    "así: 1) la curva C1 consiste en «un ángulo», es decir, dos segmentos iguales que forman un "
    "ángulo recto; 2) en el segundo nivel, cada uno de los lados se sustituye por un «nuevo "
    "ángulo», alternativamente uno hacia dentro y otro hacia fuera; 3) repitiendo este proceso se "
    "obtiene una sucesión de curvas que recuerdan, de ahí su nombre, la forma de un dragón.");

//: The Hilbert curve drawn over its grid.
constexpr std::string_view kParagraphHilbert = QT_TRANSLATE_NOOP("Explicacion",
    "<em>La curva de Hilbert</em> se define del modo siguiente: se toma un cuadrado dividido en "
    "cuatro cuadrados iguales y se unen los centros de estos cuatro cuadrados, con lo que se "
    "obtiene una línea poligonal C1 de tres segmentos; a continuación, cada uno de los cuadrados "
    "anteriores se divide de nuevo en cuatro y se unen por orden sus centros, como muestra el "
    "nivel 2, para obtener C2; repitiendo este proceso indefinidamente se llega a una curva que "
    "pasa por todos los puntos del cuadrado inicial y que es continua, pero no derivable en "
    "ninguno de sus puntos.");

//: The quadratic Koch island, which the program calls "Curva de Mandelbrot"; a drawing of its generator stands at the right of the text. The side is written l.
constexpr std::string_view kParagraphMandelbrot = QT_TRANSLATE_NOOP("Explicacion",
    "Con la llegada de los ordenadores se pudo comprobar que las figuras fractales tenían dos "
    "características comunes: la autosemejanza interna y una dimensión no entera; con estos "
    "conceptos, Benoît Mandelbrot, nacido en Varsovia en 1924, desarrolló una rama de las "
    "matemáticas a la que en 1975 él mismo llamó geometría fractal; entre sus aportaciones se "
    "encuentra el <em>fractal de Mandelbrot</em> (que se construye igual que la curva de Koch): "
    "se parte de un cuadrado de lado l y, en el nivel siguiente, cada lado se sustituye por una "
    "poligonal de ocho segmentos de longitud l/4, tal como se ve en la figura.");

//: The tree of 60-degree forks.
constexpr std::string_view kParagraphArbol = QT_TRANSLATE_NOOP("Explicacion",
    "Las figuras fractales no son necesariamente simétricas en el sentido al que estamos "
    "acostumbrados; sin embargo, presentan una gran armonía, ya que toda figura fractal contiene "
    "infinitas copias de sí misma; es decir, dado un fragmento de cualquier parte de un fractal, "
    "por pequeño que sea ese fragmento, siempre hay en él una figura que, con el cambio de escala "
    "adecuado, es idéntica a toda la figura.");

//: The Sierpinski carpet.
constexpr std::string_view kParagraphAlfombra = QT_TRANSLATE_NOOP("Explicacion",
    "Se parte de un cuadrado, que se divide en nueve cuadrados iguales, y se suprime el cuadrado "
    "central; a continuación, el proceso se repite con los ocho cuadrados restantes, y así hasta "
    "el infinito; la parte del cuadrado inicial que queda es <em>la alfombra de Sierpinski.</em>");

// Each figure's row in the figure table points at its explanation. The titles
// are translated in the same context as the paragraphs.
//: The figure's title over its explanation, in capitals.
constexpr Explanation kExplanationCopo{QT_TRANSLATE_NOOP("Explicacion", "CRISTAL DE NIEVE"), kCopo, kParagraphCopo};
//: The figure's title over its explanation, in capitals.
constexpr Explanation kExplanationAnticopo{QT_TRANSLATE_NOOP("Explicacion", "ANTICRISTAL DE NIEVE"), kAnticopo, kParagraphAnticopo};
//: The figure's title over its explanation, in capitals.
constexpr Explanation kExplanationSierpinski{QT_TRANSLATE_NOOP("Explicacion", "CURVA DE SIERPINSKI"), kSierpinski, kParagraphSierpinski};
//: The figure's title over its explanation, in capitals.
constexpr Explanation kExplanationDragon{QT_TRANSLATE_NOOP("Explicacion", "CURVA DE DRAGÓN"), kDragon, kParagraphDragon};
//: The figure's title over its explanation, in capitals.
constexpr Explanation kExplanationHilbert{QT_TRANSLATE_NOOP("Explicacion", "CURVA DE HILBERT"), kHilbert, kParagraphHilbert};
//: The figure's title over its explanation, in capitals.
constexpr Explanation kExplanationMandelbrot{QT_TRANSLATE_NOOP("Explicacion", "CURVA DE MANDELBROT"), kMandelbrot, kParagraphMandelbrot};
//: The figure's title over its explanation, in capitals.
constexpr Explanation kExplanationArbol{QT_TRANSLATE_NOOP("Explicacion", "ÁRBOL"), kArbol, kParagraphArbol};
//: The figure's title over its explanation, in capitals.
constexpr Explanation kExplanationAlfombra{QT_TRANSLATE_NOOP("Explicacion", "ALFOMBRA DE SIERPINSKI"), kAlfombra, kParagraphAlfombra};

}  // namespace trevanos
