#pragma once

#include <memory>

#include "figures/figure_table.h"
#include "fractal/fractal.h"
#include "generator/generator.h"

class QWidget;

namespace trevanos {

class FigureDialogs;

// "Hoja de trabajo…": asks for the levels, the paper and whether to add the
// solutions, then where to save the PDF, and writes it; both questions and a
// failure go through the window's dialogs.
void askAndWriteWorksheet(QWidget* parent, FigureDialogs& dialogs, const Figure& figura, int nivel);
// The same for a pupil's generator: its levels 1-3 and the paper that fits its lattice.
void askAndWriteGeneratorWorksheet(QWidget* parent, FigureDialogs& dialogs, const Generator& g);
// The same for any other kind: its levels 1-3, or as many as it has, on the paper it proposes.
void askAndWriteFractalWorksheet(QWidget* parent, FigureDialogs& dialogs, std::shared_ptr<const Fractal> fractal);

}  // namespace trevanos
