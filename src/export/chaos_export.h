#pragma once

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QString>

#include "chaos/chaos_game.h"

class QPaintDevice;
class QPainter;

namespace trevanos {

// "Juego del caos" as files: its points in the colours of the targets that
// placed them, the polygon faint under them and each target numbered as on
// the board. A PNG has one square of points every kChaosDot pixels, from the
// core's plotting, so one seed gives the same pixels in the window and in
// trevanos-render; an SVG or a PDF draws each point as a square while
// vectorHoldsPoints allows (export/maps_points.h), the density picture beyond.

inline constexpr int kChaosSide = 1000;  // a picture's width and height in pixels
inline constexpr int kChaosDot = 2;      // a point's side in them

// "Juego del caos, semilla 2024" in the language spoken.
QString chaosTitle(const ChaosGame& game);

QImage chaosPng(const ChaosGame& game);
QByteArray chaosSvg(const ChaosGame& game);
// One A4 page, the one printing gives.
QByteArray chaosPdf(const ChaosGame& game);

// The game's picture painted into a square of the painter: points as vectors
// or the density, the polygon and the numbered targets.
void paintChaos(QPainter& painter, const ChaosGame& game, const QRectF& square);

// The A4 page: the picture and its title under it, on a printer or a PDF.
// Returns an empty string, or why nothing was painted.
QString paintChaosPage(QPaintDevice& page, const ChaosGame& game);

// Writes the picture as a PNG, SVG or PDF by the path's ending, whole or not
// at all; returns an empty string or the one line that says why not.
QString saveChaos(const ChaosGame& game, const QString& path);

}  // namespace trevanos
