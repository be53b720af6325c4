/*
 * Adapts a built-in Figure to MeasuredFigure, holding a reference to it, so that figure must
 * outlive every wrapper; measuredFigure hands one out as a shared pointer. The table is measured
 * on its first use and kept in a mutable optional, while the facts are read again through factsOf
 * on each call. count draws and counts a new mask each time and never touches the stored table.
 * sameAs compares the address of the Figure, so two wrappers of one figure match.
 */
#include "window/numbers/measured_figure.h"

#include <QCoreApplication>

#include "canvas/twips.h"
#include "export/figure_names.h"
#include "export/measure_words.h"
#include "language/spoken_numbers.h"
#include "measure/figure_model.h"
#include "window/numbers/box_count_note.h"
#include "window/saving.h"

namespace trevanos {

namespace {

QString capitalised(QString s)
{
    // Uppercases only the first character; an empty string comes back unchanged.
    if (!s.isEmpty())
        s[0] = s[0].toUpper();
    return s;
}

class BuiltInFigure : public MeasuredFigure {
public:
    explicit BuiltInFigure(const Figure& figura) : figura_(figura) {}

    QString name() const override { return figureNameForReaders(figura_); }
    int highest() const override { return figura_.maximum; }

    const MeasureTable& table() const override
    {
        // Measured once, on the first call; later calls return the same table.
        if (!table_)
            table_ = measureTable(figura_);
        return *table_;
    }

    QString tableNote() const override
    {
        // The first arg fills %1 to %9, the most that one call with strings takes. The second then
        // fills the markers left, %10 to %12, which are now the lowest. %9 becomes either nothing
        // or "; área: …".
        const FigureFacts f = factsOf(figura_);
        //: %4 names the pieces and %5 counts them; %7 names the total and %8 gives it; %9 is empty or the area.
        return QCoreApplication::translate("MeasuresWindow", "<p>%1</p><p>ℓ = %2 cm, %3. %4: %5; cada pieza: %6; %7: %8%9. "
                                                             "Dimensión de semejanza: %10 ≈ %11 (%12).</p>")
            .arg(measureWords(f.note).toHtmlEscaped(), spokenNumber(f.l * kCmPerTwip, 2),
                 measureWords(f.lMeaning).toHtmlEscaped(), capitalised(measureWords(f.piecesName)),
                 measureWords(f.piecesFormula), measureWords(f.pieceFormula).toHtmlEscaped(),
                 measureWords(f.totalName).toHtmlEscaped(), measureWords(f.totalFormula),
                 f.areaFormula.empty()
                     ? QString()
                     : QCoreApplication::translate("MeasuresWindow", "; área: %1").arg(measureWords(f.areaFormula)))
            .arg(QString::fromStdString(f.dimension.formula()), spokenNumber(f.dimension.value(), 4),
                 measureWords(f.dimension.how).toHtmlEscaped());
    }

    QString tablePath(int nivel) const override
    {
        return suggestedPath(SavedFile::Table, figura_, Int16(nivel), QStringLiteral(".csv"));
    }

    QString dimensionFormula() const override { return QString::fromStdString(factsOf(figura_).dimension.formula()); }
    std::optional<double> dimension() const override { return factsOf(figura_).dimension.value(); }

    MaskCount count(int nivel, int side) const override
    {
        // drawMask sets the pixels per twip, which the count needs to turn box sizes back into
        // lengths.
        double pixelsPerTwip = 0;
        auto mask = std::make_shared<const BoxMask>(drawMask(figura_, nivel, side, &pixelsPerTwip));
        BoxCountResult result = boxCountMask(*mask, pixelsPerTwip, figura_, nivel);
        return {std::move(mask), std::move(result)};
    }

    QString countNote(const BoxCountResult& result) const override { return boxCountNote(figura_, result); }

    bool sameAs(const MeasuredFigure& other) const override
    {
        // Any other kind of MeasuredFigure fails the cast, so it is never the same as this one.
        const auto* built = dynamic_cast<const BuiltInFigure*>(&other);
        return built && &built->figura_ == &figura_;
    }

private:
    const Figure& figura_;
    mutable std::optional<MeasureTable> table_;
};

}  // namespace

std::shared_ptr<const MeasuredFigure> measuredFigure(const Figure& figura)
{
    return std::make_shared<const BuiltInFigure>(figura);
}

}  // namespace trevanos
