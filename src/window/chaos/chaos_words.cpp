/*
 * Puts the chaos game's sentences into the language spoken. The die and move sentences go through
 * spokenText, and the counts become an HTML table with one row per target, each row starting with
 * a square in that target's colour.
 */
#include "window/chaos/chaos_words.h"

#include "chaos/chaos_text.h"
#include "export/spoken_text.h"
#include "fractal/copy_colours.h"
#include "language/spoken_numbers.h"

namespace trevanos {

namespace {

// The square takes copyColour of the target's index, packed as RRGGBB and written as six
// zero-padded hex digits: r 255, g 0, b 16 gives (255<<16)|16 = ff0010.
QString swatch(int target)
{
    const Rgb c = copyColour(target);
    return QStringLiteral("<span style=\"color:#%1\">■</span>")
        .arg((c.r << 16) | (c.g << 8) | c.b, 6, 16, QLatin1Char('0'));
}

}  // namespace

QString dieWords(const ChaosGame& game) { return spokenText(dieText(game)); }

QString moveWords(const ChaosGame& game, bool rolling, bool moveShown)
{
    return spokenText(moveText(game, rolling, moveShown));
}

QString countWords(const ChaosGame& game)
{
    QString table = QStringLiteral("<p>%1</p><table cellspacing=\"0\" cellpadding=\"2\">").arg(spokenRichText(countsHeading(game)));
    const std::vector<ChaosCountRow> rows = countRows(game);
    for (std::size_t t = 0; t < rows.size(); ++t) {
        const ChaosCountRow& r = rows[t];
        // A negative percent leaves the share cell empty; otherwise the percent is shown with one
        // decimal, followed by " %".
        const QString share = r.percent >= 0 ? spokenNumber(r.percent, 1) + QStringLiteral(" %") : QString();
        table += QStringLiteral("<tr><td>%1 %2</td><td align=\"right\">&nbsp;&nbsp;%3</td><td align=\"right\">&nbsp;&nbsp;%4</td></tr>")
                     .arg(swatch(static_cast<int>(t)), spokenRichText(r.target), spokenNumber(qlonglong{r.count}), share);
    }
    return table + QStringLiteral("</table>");
}

QString triangleAreaWords(int levels) { return spokenRichText(triangleAreaText(levels)); }

}  // namespace trevanos
