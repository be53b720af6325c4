#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace trevanos {

// The readers of the command line, shared by every kind of request. Each
// returns one line naming what is wrong and what is allowed (without the
// program's name), or an empty string when all is fine.

// What the parser could not read, or an option given twice or an argument that
// is no option.
QString parseProblem(QCommandLineParser& parser, const QStringList& arguments);
QString givenWrongly(const QCommandLineParser& parser);

// A level 1..maximum (allowed names the range); a PNG's scale 1..8.
QString readLevel(const QString& text, int maximum, const QString& allowed, int& level);
QString readScale(const QString& text, int& scale);

// A worksheet's parts, for a figure and for a generator: the levels A-B (at
// most four, within 1..maximum), the paper by name and the PDF's name.
QString readLevelRange(const QString& text, int maximum, const QString& allowed, int& from, int& to);
QString readGrid(const QString& text);
QString worksheetOutputProblem(const QString& output);

// A box count's mask side: a power of 2, 16..4096.
QString readSize(const QString& text, int& size);

// A chance game's seed: any whole number a 64-bit word holds.
QString readSeed(const QString& text, std::uint64_t& seed);

}  // namespace trevanos
