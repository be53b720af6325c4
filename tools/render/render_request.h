#pragma once

#include <QString>
#include <QStringList>

namespace trevanos {

// What one run of trevanos-render is asked to make.
struct RenderRequest {
    enum class Mode { Figure, Explain, Window };

    Mode mode = Mode::Figure;
    int figure = -1;       // code 0..7; -1 where none was given (window mode)
    int level = 0;         // level shown to the user, 1..maximum; 0 where none was given
    bool trace = false;    // write the calls as text on stdout
    QString output;        // -o FILE, a .png or .svg
    int scale = 1;         // pixels per logical pixel in a PNG
    bool previous = false;  // the level before drawn faint under the figure
    bool animate = false;   // the construction as a GIF (output) or PNG frames (framesDir)
    double seconds = 5.0;   // how long the construction lasts
    int fps = 25;
    int fromLevel = 0;      // growth from this level; 0 for the level alone
    QString framesDir;
};

struct ParsedArguments {
    RenderRequest request;
    QString error;  // one line naming what is wrong and what is allowed; empty when fine
    bool exitNow = false;  // --help or --version: print message and stop
    QString message;
};

// Reads the command line (program name first). Never exits the process.
ParsedArguments parseRenderArguments(const QStringList& arguments);

}  // namespace trevanos
