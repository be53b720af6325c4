#pragma once

#include <QString>

class QCommandLineParser;

namespace trevanos {

// Each kind of run of trevanos-render, as far as the options it takes go.
enum class RunKind {
    FigurePicture,
    FigureTrace,
    Animation,
    ExplanationPicture,
    ExplanationTrace,
    Window,
    Measures,
    BoxCount,
    Worksheet,
    // What the projector writes over a figure, and the names of its files.
    ProjectorTexts,
    FileNames,
    // A pupil's generator (--generator FILE) in place of a figure.
    GeneratorPicture,
    GeneratorMeasures,
    GeneratorBoxCount,
    GeneratorWorksheet,
    GeneratorProjectorTexts,
    GeneratorFileNames,
    // A set of maps (--ifs FILE): its chance game's points or a level, its
    // table and its box count.
    MapsPicture,
    MapsMeasures,
    MapsBoxCount,
    // "Juego del caos" (--chaos): its points, its worksheet.
    ChaosPicture,
    ChaosWorksheet,
};

bool isGenerator(RunKind kind);
bool isMaps(RunKind kind);
bool isChaos(RunKind kind);

// The kind the command line asks for, from the options that choose one. Two
// choices that exclude each other give one line in error and FigurePicture.
RunKind runKindOf(const QCommandLineParser& parser, QString& error);

// One line naming the first option given that the kind does not take, and the
// kind; empty when it takes them all. An option that does not apply is refused
// rather than ignored, so that no one believes it was used.
QString refusedOption(const QCommandLineParser& parser, RunKind kind);

}  // namespace trevanos
