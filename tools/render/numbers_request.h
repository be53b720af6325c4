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
    QCommandLineOption tabs;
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

}  // namespace trevanos
