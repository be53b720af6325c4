#include "fractal/count_notes.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "canvas/translatable.h"
#include "measure/figure_model.h"

namespace trevanos {

namespace {

constexpr const char* kContext = "BoxCountLab";

bool agrees(const BoxCountResult& result, double dimension)
{
    return result.fit.points < 2 || std::abs(result.fit.slope - dimension) <= 0.1;
}

// Boxes smaller than twice the finest piece see it smooth: whatever the
// figure, that is the first reason. Empty where it is not the reason.
CoreText pieceNote(const BoxCountResult& result)
{
    if (!result.steadied || result.fit.smallest < 2 * result.piecePixels)
        //: %1 is the size of the figure's smallest piece on the mask, in pixels.
        return translatable(kContext, QT_TRANSLATE_NOOP("BoxCountLab",
                   "A este nivel la pieza más pequeña mide unos %1 píxeles en la máscara: con cajas más pequeñas que "
                   "ella la cuenta ve trozos lisos (segmentos, de dimensión 1, o cuadrados llenos, de dimensión 2), y "
                   "entre ella y la figura entera caben pocos tamaños de caja. Un dibujo más fino, con más niveles o "
                   "una máscara mayor, deja más tamaños con detalle y la pendiente se acerca a la dimensión de "
                   "semejanza."),
                   {numberPart(result.piecePixels, 0)});
    return {};
}

CoreText stillFarNote()
{
    return translatable(kContext, QT_TRANSLATE_NOOP("BoxCountLab",
        "Con estos tamaños de caja la cuenta aún no sigue a la figura: la pendiente cambia de unos tamaños a "
        "otros. Un dibujo más fino, con más niveles en una máscara mayor, dejaría más tamaños con detalle y la "
        "pendiente se acercaría a la dimensión de semejanza."));
}

}  // namespace

CoreText figureCountNote(const Figure& figura, const BoxCountResult& result)
{
    if (agrees(result, factsOf(figura).dimension.value()))
        return {};
    if (CoreText piece = pieceNote(result); !piece.empty())
        return piece;
    switch (figura.id) {
    case FigureId::Dragon:
        return translatable(kContext, QT_TRANSLATE_NOOP("BoxCountLab",
            "La curva dragón, en el límite, llena una región del plano: por eso su dimensión de semejanza es 2. "
            "Pero esa región tiene un borde muy arrugado (de dimensión ≈ 1,52) y, con los tamaños de caja que caben "
            "entre sus segmentos y la figura entera, muchas cajas caen en el borde: la pendiente queda entre 1,5 y "
            "2. Un dibujo más fino, con más niveles en una máscara mayor, dejaría más tamaños de caja dentro de la "
            "región y la pendiente se acercaría a 2."));
    case FigureId::Arbol:
        return translatable(kContext, QT_TRANSLATE_NOOP("BoxCountLab",
            "Cada nivel del árbol hace sus ramas solo 2/3 de largas, así que las ramas más finas aún son largas "
            "comparadas con el árbol entero: las cajas ven sobre todo ramas, líneas de dimensión 1, y poco la copa, "
            "que es la que tiene la dimensión de semejanza ≈ 1,71. Con muchos más niveles en una máscara mayor la "
            "pendiente subiría, pero despacio."));
    case FigureId::Anticopo:
        return translatable(kContext, QT_TRANSLATE_NOOP("BoxCountLab",
            "Los dientes del anticristal apuntan hacia dentro y se acercan unos a otros hasta tocarse: una caja "
            "grande recoge a la vez trozos de varios lados y hacen falta menos cajas que para una curva de Koch "
            "suelta; con cajas pequeñas los trozos se separan otra vez. Por eso la recta sale más empinada que "
            "log 4 / log 3 ≈ 1,26. Un dibujo más fino, con más niveles en una máscara mayor, dejaría ajustar con "
            "cajas más pequeñas, donde cuenta como la curva de Koch, y la pendiente bajaría hacia 1,26."));
    default:
        return stillFarNote();
    }
}

CoreText generatorCountNote(std::optional<double> dimension, bool overlaps, const BoxCountResult& result)
{
    if (!dimension || agrees(result, *dimension))
        return {};
    // Copies that cover each other fill fewer boxes than the formula counts on.
    if (overlaps && result.fit.slope < *dimension)
        return translatable(kContext, QT_TRANSLATE_NOOP("BoxCountLab",
            "Las piezas de esta figura se solapan o se cruzan: donde una cubre a otra, las cajas cuentan una sola "
            "vez lo que la fórmula cuenta dos. La dimensión de semejanza es entonces solo una cota superior, y la "
            "pendiente puede quedar por debajo de ella aunque el dibujo sea muy fino."));
    if (CoreText piece = pieceNote(result); !piece.empty())
        return piece;
    return stillFarNote();
}

CoreText countSlopeText(const BoxCountResult& result, const FractalDimension& dimension)
{
    const DimensionFit& fit = result.fit;
    if (fit.points < 2)
        return translatable(kContext, QT_TRANSLATE_NOOP("BoxCountLab",
            "Elige al menos dos tamaños de caja distintos para ajustar una recta."));
    // Box sizes and points are counts of pixels and sizes, not grouped.
    std::vector<TextPart> parts{numberPart(fit.slope, 2), wordsPart(std::to_string(fit.smallest)),
                                wordsPart(std::to_string(fit.largest)), wordsPart(std::to_string(fit.points))};
    if (!dimension.value)
        //: Said of a pupil's generator that makes no copies of itself.
        return translatable(kContext, QT_TRANSLATE_NOOP("BoxCountLab",
            "Pendiente de la recta: %1, con cajas de %2 a %3 píxeles (%4 puntos). "
            "Esta figura no tiene dimensión de semejanza."), std::move(parts));
    // log N / log s, or the equation solved for D.
    parts.push_back(dimension.formula.empty() ? textPart(framed("%1, D", {formulaPart(dimension.equation)}))
                                              : formulaPart(dimension.formula));
    parts.push_back(numberPart(*dimension.value, 4));
    return translatable(kContext, QT_TRANSLATE_NOOP("BoxCountLab",
        "Pendiente de la recta: %1, con cajas de %2 a %3 píxeles (%4 puntos). Dimensión de semejanza: %5 ≈ %6."),
        std::move(parts));
}

CoreText boxStepText(const BoxCountResult& result, int size)
{
    const auto boxesOf = [&](int side) -> std::int64_t {
        for (const BoxCount& c : result.counts)
            if (c.size == side)
                return c.boxes;
        return -1;
    };
    const std::int64_t boxes = boxesOf(size);
    if (boxes <= 0)
        return {};
    const std::int64_t larger = boxesOf(2 * size);
    if (larger <= 0)
        //: The largest box of the lab's grid, as large as the whole picture.
        return translatable(kContext, QT_TRANSLATE_NOOP("BoxCountLab",
            "Una caja de %1 píxeles de lado, tan grande como la máscara, tapa toda la figura. Pulsa + para "
            "partir cada caja en cuatro, de lado la mitad, y cuenta las que tocan la figura."),
            {wordsPart(std::to_string(size))});
    const double times = static_cast<double>(boxes) / static_cast<double>(larger);
    // Each box splits into four: at most four times as many, so D is at most 2.
    const CoreText between = times < 2
        ? translatable(kContext, QT_TRANSLATE_NOOP("BoxCountLab", "Como 2⁰ = 1 y 2¹ = 2, D está entre 0 y 1."))
        : translatable(kContext, QT_TRANSLATE_NOOP("BoxCountLab", "Como 2¹ = 2 y 2² = 4, D está entre 1 y 2."));
    // Sizes and counts are counts of pixels and boxes, not grouped.
    //: %1 and %2 are box sides in pixels, %3 and %4 the boxes counted with
    //: them, %5 how many times as many, %6 the sentence on where D lies, %7 D.
    return translatable(kContext, QT_TRANSLATE_NOOP("BoxCountLab",
        "Cajas de lado la mitad (de %1 a %2 píxeles): de %3 a %4 cajas, unas %5 veces más. "
        "Si la figura tiene dimensión D, 2ᴰ = %4/%3 ≈ %5. %6 Con la calculadora: D = log(%4/%3) / log 2 ≈ %7."),
        {wordsPart(std::to_string(2 * size)), wordsPart(std::to_string(size)), wordsPart(std::to_string(larger)),
         wordsPart(std::to_string(boxes)), numberPart(times, 2), textPart(between),
         numberPart(std::log2(times), 2)});
}

}  // namespace trevanos
