#pragma once

#include <QPointF>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>
#include <QString>

#include "canvas/twips.h"
#include "chaos/chaos_game.h"
#include "figures/figure_table.h"
#include "generator/generator.h"
#include "maps/map_set.h"

namespace trevanos {

// What one run of trevanos-render is asked to make.
struct RenderRequest {
    enum class Mode {
        Figure, Explain, Window, Measures, BoxCount, Worksheet,
        Projector,  // the projector's caption, line of numbers and list of keys
        FileNames,  // the names the window offers for the files it saves
    };

    Mode mode = Mode::Figure;
    const Figure* figure = nullptr;  // none where none was given (window mode) or all are
    bool allFigures = false;         // --figure todas: the eight side by side in a PNG
    int level = 0;         // level shown to the user, 1..maximum; 0 where none was given
    bool trace = false;    // write the calls as text on stdout
    QString output;        // -o FILE, a .png or .svg
    int scale = 1;         // pixels per logical pixel in a PNG
    double zoom = 1.0;     // a part of the canvas this much larger
    QPointF center{kFigureCanvasWidth / 2.0, kFigureCanvasHeight / 2.0};  // in twips, at the PNG's middle
    // The numbers of a figure (numbers_request.h).
    bool csv = false;      // --measures as comma-separated values
    bool tabs = false;     // --measures as the window copies it, tabs between the cells
    int size = 4096;       // --boxcount: the mask's side in pixels
    int levelTo = 0;       // --worksheet: the last level shown; level is the first
    QString grid;          // --worksheet: cuadricula, puntos, isometrica or ninguna
    bool solutions = false;
    bool previous = false;  // the level before drawn faint under the figure
    bool copies = false;    // each copy of the level before in its own colour
    std::vector<int> strip;  // --strip: these levels side by side, in this order
    bool animate = false;   // the construction as a GIF (output) or PNG frames (framesDir)
    double seconds = 5.0;   // how long the construction lasts
    int fps = 25;
    int fromLevel = 0;      // growth from this level; 0 for the level alone
    QString framesDir;
    QString language = QStringLiteral("es");  // --lang: of what is drawn and written for people
    // --generator FILE: a pupil's generator in place of a figure; the mode
    // says what is made of it (Figure for its picture).
    std::shared_ptr<const Generator> generator;
    // --ifs FILE: a set of maps; its picture is the chance game's points
    // (--points, --seed) unless --level asks for a level.
    std::shared_ptr<const MapSet> maps;
    std::size_t points = 100'000;
    std::uint64_t seed = 1;
    // --chaos: "Juego del caos" so set up, played --points moves from --seed;
    // Worksheet for its worksheet, Figure for its picture.
    std::shared_ptr<const ChaosSetup> chaos;
};

}  // namespace trevanos
