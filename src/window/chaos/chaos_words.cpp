#include "window/chaos/chaos_words.h"

#include <QCoreApplication>
#include <QStringList>
#include <array>
#include <cmath>

#include "fractal/copy_colours.h"
#include "language/spoken_numbers.h"

namespace trevanos {

namespace {

QString swatch(int target)
{
    const Rgb c = copyColour(target);
    return QStringLiteral("<span style=\"color:#%1\">■</span>")
        .arg((c.r << 16) | (c.g << 8) | c.b, 6, 16, QLatin1Char('0'));
}

}  // namespace

QString ratioWords(double ratio)
{
    static const std::array<std::pair<double, const char*>, 3> named{{{1.0 / 2, "1/2"}, {1.0 / 3, "1/3"}, {2.0 / 3, "2/3"}}};
    for (const auto& [value, name] : named)
        if (std::abs(ratio - value) < 1e-9)
            return QString::fromLatin1(name);
    return spokenNumber(ratio, 3);
}

QString targetWords(const ChaosGame& game, int target)
{
    if (game.setup().centre && target == static_cast<int>(game.targets().size()) - 1)
        return QCoreApplication::translate("ChaosWindow", "el centro (%1)").arg(target + 1);
    return QCoreApplication::translate("ChaosWindow", "vértice %1").arg(target + 1);
}

QString dieWords(const ChaosGame& game)
{
    const int n = static_cast<int>(game.targets().size());
    const int faces = dieFaces(n);
    QStringList die;
    if (faces == n) {
        die << QCoreApplication::translate("ChaosWindow", "Un dado de %1 caras: cada cara nombra su vértice.").arg(faces);
    } else {
        QStringList shares;
        const int each = faces / n;
        for (int t = 0; t < n; ++t)
            shares << QCoreApplication::translate("ChaosWindow", "%1 a %2, %3")
                          .arg(t * each + 1)
                          .arg((t + 1) * each)
                          .arg(targetWords(game, t));
        die << QCoreApplication::translate("ChaosWindow", "Un dado de %1 caras: %2.").arg(faces).arg(shares.join(QStringLiteral("; ")));
    }
    if (game.setup().centre)
        die << QCoreApplication::translate("ChaosWindow", "El %1 es el centro.").arg(n);
    if (!ruleApplies(game.setup()))
        die << QCoreApplication::translate("ChaosWindow", "Con un número impar de vértices no hay vértice opuesto: la regla no cambia nada.");
    else if (game.setup().rule != ChaosRule::Any)
        die << QCoreApplication::translate("ChaosWindow", "Si sale un vértice que la regla no deja, se tira otra vez.");
    return die.join(QLatin1Char(' '));
}

QString moveWords(const ChaosGame& game, bool rolling, bool moveShown)
{
    const auto& m = game.lastMove();
    const QString ratio = ratioWords(game.setup().ratio);
    if (rolling)
        return QCoreApplication::translate("ChaosWindow", "El dado rueda…");
    if (!m)
        return QCoreApplication::translate("ChaosWindow", "Pulsa «Tirar» para lanzar el dado. Cada tirada, el punto avanza %1 del camino "
                                                          "hacia el vértice que nombra el dado, y allí se marca.")
            .arg(ratio);
    if (!moveShown)
        return QCoreApplication::translate("ChaosWindow", "La última tirada: un %1, %2.").arg(m->face).arg(targetWords(game, m->target));
    QString text = QCoreApplication::translate("ChaosWindow", "Sale un %1: %2. El punto avanza %3 del camino hacia él y se marca donde llega.")
                       .arg(m->face)
                       .arg(targetWords(game, m->target), ratio);
    if (m->rethrows > 0)
        text += QLatin1Char(' ') + QCoreApplication::translate("ChaosWindow", "Tiradas repetidas por la regla: %1.").arg(m->rethrows);
    return text;
}

QString countWords(const ChaosGame& game)
{
    const auto total = static_cast<qlonglong>(game.dots().size());
    QString table = QStringLiteral("<p>%1</p><table cellspacing=\"0\" cellpadding=\"2\">")
                        .arg(QCoreApplication::translate("ChaosWindow", "Puntos marcados: %1. Veces que ha salido cada vértice:")
                                 .arg(spokenNumber(total)));
    for (int t = 0; t < static_cast<int>(game.targets().size()); ++t) {
        const auto count = static_cast<qlonglong>(game.counts()[static_cast<std::size_t>(t)]);
        const QString share =
            total > 0 ? spokenNumber(100.0 * static_cast<double>(count) / static_cast<double>(total), 1) + QStringLiteral(" %")
                      : QString();
        table += QStringLiteral("<tr><td>%1 %2</td><td align=\"right\">&nbsp;&nbsp;%3</td><td align=\"right\">&nbsp;&nbsp;%4</td></tr>")
                     .arg(swatch(t), targetWords(game, t).toHtmlEscaped(), spokenNumber(count), share);
    }
    return table + QStringLiteral("</table>");
}

bool showsTriangleArea(const ChaosGame& game)
{
    return game.targets().size() == 3 && std::abs(game.setup().ratio - 0.5) < 1e-9;
}

QString triangleAreaWords(int levels)
{
    return QCoreApplication::translate("ChaosWindow", "Cada nivel quita el triángulo del medio: de cada 4 trozos quedan 3. En el nivel %1 queda "
                                                      "(3/4)<sup>%1</sup> del primer triángulo, unos %2 de cada 100 trozos; lo demás son agujeros. "
                                                      "Con muchos niveles casi no queda nada, y los puntos caen siempre en lo que queda.")
        .arg(levels)
        .arg(spokenNumber(100 * triangleAreaLeft(levels), 1));
}

}  // namespace trevanos
