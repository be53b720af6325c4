/*
 * Shared command-line checks, each returning a translated one-line complaint or an empty string.
 * parseProblem runs the parser itself, so it has to come first. givenWrongly then catches what the
 * parser accepts without a word: repeated options and stray arguments. Each reader parses one
 * value. readLevel, readScale, readSize and readSeed write their out-parameter only when the value
 * is accepted.
 */
#include "option_readers.h"

#include <QRegularExpression>

#include "console.h"

namespace trevanos {

namespace {

// The first option the command line gives twice, by either of its names, as
// written; empty when none is. The last would otherwise win unseen.
QString givenTwice(const QCommandLineParser& parser)
{
    // optionNames has one entry per occurrence as typed, so a repeated name counts twice.
    // values(name) also catches one option given by both its names, as in -o a --output b.
    const QStringList names = parser.optionNames();
    for (const QString& name : names) {
        if (names.count(name) > 1 || parser.values(name).size() > 1)
            return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    }
    return {};
}

}  // namespace

QString parseProblem(QCommandLineParser& parser, const QStringList& arguments)
{
    // parse, unlike process, does not end the program on an error, so the message can still be
    // reshaped.
    if (parser.parse(arguments))
        return {};
    QString error = parser.errorText();
    // The parser's final full stop is dropped because the hint follows it after a semicolon.
    if (error.endsWith(QLatin1Char('.')))
        error.chop(1);
    return Render::tr("%1; consulta --help para ver las opciones").arg(error);
}

QString givenWrongly(const QCommandLineParser& parser)
{
    const QString twice = givenTwice(parser);
    if (!twice.isEmpty())
        return Render::tr("%1 aparece más de una vez; ponlo solo una vez").arg(twice);
    // Only the first stray argument is named.
    if (!parser.positionalArguments().isEmpty())
        return Render::tr("argumento inesperado «%1»; solo se admiten opciones, consulta --help")
            .arg(parser.positionalArguments().first());
    return {};
}

QString readLevel(const QString& text, int maximum, const QString& allowed, int& level)
{
    bool isNumber = false;
    const int given = text.toInt(&isNumber);
    // Text that is no whole number, such as "3a" or an empty value, gets its own message, apart
    // from a number out of range.
    if (!isNumber)
        return Render::tr("el nivel «%1» no es un número entero; %2").arg(text, allowed);
    if (given < 1 || given > maximum)
        return Render::tr("el nivel %1 está fuera de rango; %2").arg(QString::number(given), allowed);
    level = given;
    return {};
}

QString readScale(const QString& text, int& scale)
{
    bool isNumber = false;
    const int given = text.toInt(&isNumber);
    // "0", "9" and "x" are all refused with the same message.
    if (!isNumber || given < 1 || given > 8)
        return Render::tr("escala «%1» no admitida; se admite un número entero 1..8").arg(text);
    scale = given;
    return {};
}

QString readLevelRange(const QString& text, int maximum, const QString& allowed, int& from, int& to)
{
    // Only digits around a single dash match, so spaces or signs fail. The pattern is static, so
    // it is compiled once.
    static const QRegularExpression range(QStringLiteral("^(\\d+)-(\\d+)$"));
    const QRegularExpressionMatch m = range.match(text);
    if (!m.hasMatch())
        return Render::tr("los niveles «%1» no son un intervalo A-B; por ejemplo 1-3").arg(text);
    from = m.captured(1).toInt();
    to = m.captured(2).toInt();
    // At most four levels: 2-5 passes and 2-6 does not, since 6 - 2 = 4 > 3. from < 1 also refuses
    // "0-2".
    if (from < 1 || to > maximum || from > to || to - from > 3)
        return Render::tr("niveles «%1» no admitidos; %2, cuatro como mucho, el primero no posterior al último")
            .arg(text, allowed);
    return {};
}

QString readSize(const QString& text, int& size)
{
    bool isNumber = false;
    const int given = text.toInt(&isNumber);
    // given & (given - 1) clears the lowest set bit, so it is zero only for a power of two: 64 &
    // 63 = 0, while 48 & 47 = 32.
    if (!isNumber || given < 16 || given > 4096 || (given & (given - 1)) != 0)
        return Render::tr("tamaño «%1» no admitido; se admiten: 16, 32, 64, … 4096").arg(text);
    size = given;
    return {};
}

QString readGrid(const QString& text)
{
    // Names without accents, matched exactly and with case.
    const QStringList grids{QStringLiteral("cuadricula"), QStringLiteral("puntos"), QStringLiteral("isometrica"),
                            QStringLiteral("ninguna")};
    if (grids.contains(text))
        return {};
    return Render::tr("cuadrícula «%1» no admitida; se admiten: %2").arg(text, grids.join(QStringLiteral(", ")));
}

QString worksheetOutputProblem(const QString& output)
{
    if (output.isEmpty())
        return Render::tr("--worksheet necesita -o ARCHIVO.pdf");
    // Only the ending is checked, ignoring case, so "ficha.PDF" passes.
    if (!output.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        return Render::tr("no se puede escribir una ficha en «%1»; se admite un nombre de archivo acabado en .pdf").arg(output);
    return {};
}

QString readSeed(const QString& text, std::uint64_t& seed)
{
    bool ok = false;
    const qulonglong given = text.toULongLong(&ok);
    // ok is false for text that is not a whole number within the range of a qulonglong.
    if (!ok)
        return Render::tr("--seed «%1» no admitido; se admite un entero de 0 a 18446744073709551615").arg(text);
    seed = given;
    return {};
}

}  // namespace trevanos
