#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include "export/save_file.h"  // escapedControls, for every message echoed

// The command's standard streams: what it prints and how it says what went wrong.
namespace trevanos {

// The command's own words, in the "render" part of the translations. Its
// messages are in the language of the environment (render_language.h).
struct Render {
    Q_DECLARE_TR_FUNCTIONS(Render)
};

// A standard stream that the caller closed is held open on /dev/null for
// reading, so that no file the program opens takes its place and writes meant
// for it fail, as they would have. Called first thing in main.
void holdClosedStandardStreams();

// Bytes that are not valid UTF-8, which a file name may be: printable ASCII as
// it is, every other byte as \xNN.
QString escapedBytes(const QByteArray& bytes);

// "trevanos-render: " and the message, as one line on stderr.
void printError(const QString& message);

// Writes text on stdout and makes sure it got there. Returns the exit code: 0,
// or 2 after one line on stderr.
int printOut(const QByteArray& text);

}  // namespace trevanos
