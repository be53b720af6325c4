#pragma once

#include <QByteArray>
#include <QString>

namespace trevanos {

// "Juego del caos" on paper, an A4 PDF in the language spoken: the triangle
// on squared paper with its corners numbered for a die (1-2, 3-4, 5-6) and
// the start point P0, the rules, a table of ten rolls to fill in, and the
// questions "¿y con cuatro puntos?" and "¿y a un tercio del camino?"; then a
// page of solutions with the pictures a thousand rolls would leave. Empty
// when the PDF cannot be started.
QByteArray chaosWorksheetPdf();

// The name offered for it, as for every worksheet: "hoja-juego-del-caos".
QString chaosWorksheetStem();

// Writes it whole or not at all; returns an empty string or the one line
// that says why not.
QString writeChaosWorksheet(const QString& path);

}  // namespace trevanos
