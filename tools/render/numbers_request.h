#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>

#include "render_request.h"

namespace trevanos {

// The options that ask for a figure's numbers instead of a picture: its table
// of measures, a box count, or a worksheet.
struct NumbersOptions {
    QCommandLineOption measures;
    QCommandLineOption csv;
    QCommandLineOption boxcount;
    QCommandLineOption size;
    QCommandLineOption worksheet;
    QCommandLineOption levels;
    QCommandLineOption grid;
    QCommandLineOption solutions;
};

// For a pupil's generator, --measures, --boxcount and --worksheet name no
// figure: the file of --generator is what they are about.
NumbersOptions addNumbersOptions(QCommandLineParser& parser, bool forGenerator = false);

// Fills the request for the question asked, once the options given are known
// to go with it; returns the one-line error, or nothing when it is fine.
QString parseNumbersRequest(const QCommandLineParser& parser, const NumbersOptions& o, RenderRequest& r);

// A worksheet's parts, for a figure and for a generator: the levels A-B (at
// most four, within 1..maximum), the paper by name and the PDF's name. Each
// returns the one-line error (without the program's name), or nothing.
QString readLevelRange(const QString& text, int maximum, const QString& allowed, int& from, int& to);
QString readGrid(const QString& text);
// A box count's mask side: a power of 2, 16..4096.
QString readSize(const QString& text, int& size);
QString worksheetOutputProblem(const QString& output);

}  // namespace trevanos
