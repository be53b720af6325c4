#include "explain/explanation_messages.h"

#include <iterator>

#include "canvas/translatable.h"

namespace trevanos {

namespace {

// The box's Spanish, as explanation_table.cpp prints it, joined into one
// paragraph; a test holds the two together.
constexpr ExplanationMessage kMessages[] = {
    //: The figure's title, in capitals, over the explanation. The Koch snowflake. The words between <em> and </em> are printed in red.
    {QT_TRANSLATE_NOOP("Explicacion", "CRISTAL DE NIEVE"),
     //: The Koch snowflake. The words between <em> and </em> are printed in red.
     QT_TRANSLATE_NOOP("Explicacion",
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
                       "demostrarse fácilmente con ayuda de las progresiones geométricas."),
    },
    //: The figure's title, in capitals, over the explanation. The Koch anti-snowflake: its triangles point inward.
    {QT_TRANSLATE_NOOP("Explicacion", "ANTICRISTAL DE NIEVE"),
     //: The Koch anti-snowflake: its triangles point inward.
     QT_TRANSLATE_NOOP("Explicacion",
                       "<em>La curva anticristal de nieve</em> se obtiene como el cristal de nieve, pero "
                       "construyendo los triángulos hacia dentro y no hacia fuera. Comparte todas las propiedades "
                       "que tiene la curva de Koch."),
    },
    //: The figure's title, in capitals, over the explanation. The closed Sierpinski curve in its square frame.
    {QT_TRANSLATE_NOOP("Explicacion", "CURVA DE SIERPINSKI"),
     //: The closed Sierpinski curve in its square frame.
     QT_TRANSLATE_NOOP("Explicacion",
                       "<em>La curva de Sierpinski</em> es una de las aportaciones más conocidas del matemático "
                       "polaco Wacław Sierpiński (1882–1969); esta curva pasa por todos y cada uno de los puntos del "
                       "cuadrado, una propiedad que comparte con otros muchos fractales y que nos invita a "
                       "reflexionar sobre el concepto de dimensión: si la dimensión de una curva es uno y la de un "
                       "plano es dos, ¿cuál es la dimensión de las curvas que llenan el plano?"),
    },
    //: The figure's title, in capitals, over the explanation. The Heighway dragon curve; a small drawing of its first levels stands at the right of the text, so this text gets less width.
    {QT_TRANSLATE_NOOP("Explicacion", "CURVA DE DRAGÓN"),
     //: The Heighway dragon curve; a small drawing of its first levels stands at the right of the text, so this text gets less width.
     QT_TRANSLATE_NOOP("Explicacion",
                       "<em>La curva dragón</em> fue descubierta por John Heighway, físico de la NASA, y se obtiene "
                       "así: 1) la curva C1 consiste en «un ángulo», es decir, dos segmentos iguales que forman un "
                       "ángulo recto; 2) en el segundo nivel, cada uno de los lados se sustituye por un «nuevo "
                       "ángulo», alternativamente uno hacia dentro y otro hacia fuera; 3) repitiendo este proceso se "
                       "obtiene una sucesión de curvas que recuerdan, de ahí su nombre, la forma de un dragón."),
    },
    //: The figure's title, in capitals, over the explanation. The Hilbert curve drawn over its grid.
    {QT_TRANSLATE_NOOP("Explicacion", "CURVA DE HILBERT"),
     //: The Hilbert curve drawn over its grid.
     QT_TRANSLATE_NOOP("Explicacion",
                       "<em>La curva de Hilbert</em> se define del modo siguiente: se toma un cuadrado dividido en "
                       "cuatro cuadrados iguales y se unen los centros de estos cuatro cuadrados, con lo que se "
                       "obtiene una línea poligonal C1 de tres segmentos; a continuación, cada uno de los cuadrados "
                       "anteriores se divide de nuevo en cuatro y se unen por orden sus centros, como muestra el "
                       "nivel 2, para obtener C2; repitiendo este proceso indefinidamente se llega a una curva que "
                       "pasa por todos los puntos del cuadrado inicial y que es continua, pero no derivable en "
                       "ninguno de sus puntos."),
    },
    //: The figure's title, in capitals, over the explanation. The quadratic Koch island, which the program calls "Curva de Mandelbrot"; a drawing of its generator stands at the right of the text. The side is written l.
    {QT_TRANSLATE_NOOP("Explicacion", "CURVA DE MANDELBROT"),
     //: The quadratic Koch island, which the program calls "Curva de Mandelbrot"; a drawing of its generator stands at the right of the text. The side is written l.
     QT_TRANSLATE_NOOP("Explicacion",
                       "Con la llegada de los ordenadores se pudo comprobar que las figuras fractales tenían dos "
                       "características comunes: la autosemejanza interna y una dimensión no entera; con estos "
                       "conceptos, Benoît Mandelbrot, nacido en Varsovia en 1924, desarrolló una rama de las "
                       "matemáticas a la que en 1975 él mismo llamó geometría fractal; entre sus aportaciones se "
                       "encuentra el <em>fractal de Mandelbrot</em> (que se construye igual que la curva de Koch): "
                       "se parte de un cuadrado de lado l y, en el nivel siguiente, cada lado se sustituye por una "
                       "poligonal de ocho segmentos de longitud l/4, tal como se ve en la figura."),
    },
    //: The figure's title, in capitals, over the explanation. The tree of 60-degree forks.
    {QT_TRANSLATE_NOOP("Explicacion", "ÁRBOL"),
     //: The tree of 60-degree forks.
     QT_TRANSLATE_NOOP("Explicacion",
                       "Las figuras fractales no son necesariamente simétricas en el sentido al que estamos "
                       "acostumbrados; sin embargo, presentan una gran armonía, ya que toda figura fractal contiene "
                       "infinitas copias de sí misma; es decir, dado un fragmento de cualquier parte de un fractal, "
                       "por pequeño que sea ese fragmento, siempre hay en él una figura que, con el cambio de escala "
                       "adecuado, es idéntica a toda la figura."),
    },
    //: The figure's title, in capitals, over the explanation. The Sierpinski carpet.
    {QT_TRANSLATE_NOOP("Explicacion", "ALFOMBRA DE SIERPINSKI"),
     //: The Sierpinski carpet.
     QT_TRANSLATE_NOOP("Explicacion",
                       "Se parte de un cuadrado, que se divide en nueve cuadrados iguales, y se suprime el cuadrado "
                       "central; a continuación, el proceso se repite con los ocho cuadrados restantes, y así hasta "
                       "el infinito; la parte del cuadrado inicial que queda es <em>la alfombra de Sierpinski.</em>"),
    },
};

}  // namespace

const ExplanationMessage* explanationMessageFor(int figura)
{
    if (figura < 0 || figura >= static_cast<int>(std::size(kMessages)))
        return nullptr;
    return &kMessages[figura];
}

}  // namespace trevanos
