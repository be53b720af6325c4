#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "figures/figure_table.h"
#include "measure/box_count.h"
#include "measure/box_mask.h"
#include "measure/measure_table.h"

namespace trevanos {

// A mask drawn for the lab and its counts.
struct MaskCount {
    std::shared_ptr<const BoxMask> mask;
    BoxCountResult result;
};

// What "Medidas" and its lab show: one of the built-in figures or a pupil's
// generator. The windows ask it for the table, the words around it and the
// box count, and never look at where they come from.
class MeasuredFigure {
public:
    virtual ~MeasuredFigure() = default;

    // Its name in the language spoken.
    virtual QString name() const = 0;
    // The deepest level the lab may count.
    virtual int highest() const = 0;
    // The levels and their limit.
    virtual const MeasureTable& table() const = 0;
    // What the window writes under the table, rich text in the language spoken.
    virtual QString tableNote() const = 0;
    // The path "Guardar tabla…" offers, the level shown being nivel.
    virtual QString tablePath(int nivel) const = 0;
    // The similarity dimension as a formula ("log 4 / log 3") and a value;
    // no value where the figure has none.
    virtual QString dimensionFormula() const = 0;
    virtual std::optional<double> dimension() const = 0;
    // The mask at a level, counted. Called on a worker thread.
    virtual MaskCount count(int nivel, int side) const = 0;
    // Why a count's slope lies far from the similarity dimension; empty where
    // it does not.
    virtual QString countNote(const BoxCountResult& result) const = 0;
    // Whether both show the same figure, so that a count need not be redone.
    virtual bool sameAs(const MeasuredFigure& other) const = 0;
};

// A built-in figure, its table measured when first asked for.
std::shared_ptr<const MeasuredFigure> measuredFigure(const Figure& figura);

}  // namespace trevanos
