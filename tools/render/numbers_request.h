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

NumbersOptions addNumbersOptions(QCommandLineParser& parser);

// Fills the request for the question asked, once the options given are known
// to go with it; returns the one-line error, or nothing when it is fine.
QString parseNumbersRequest(const QCommandLineParser& parser, const NumbersOptions& o, RenderRequest& r);

// A worksheet's parts, for a figure and for a generator: the levels A-B (at
// most four, within 1..maximum), the paper by name and the PDF's name. Each
// returns the one-line error (without the program's name), or nothing.
QString readLevelRange(const QString& text, int maximum, const QString& allowed, int& from, int& to);
QString readGrid(const QString& text);
QString worksheetOutputProblem(const QString& output);

}  // namespace trevanos
