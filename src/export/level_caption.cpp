#include "export/level_caption.h"

#include <QCoreApplication>
#include <QFont>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "canvas/rgb.h"
#include "canvas/twips.h"

namespace trevanos {

namespace {

// In twips of the canvas: left of every figure's frame (1260) and above the
// snowflakes' left points, 11-point letters.
constexpr double kLeft = 120;
constexpr double kTop = 90;
constexpr double kLetters = 220;

}  // namespace

QString levelCaption(int nivel)
{
    //: The caption of a frame of a growing figure's animation: the level it shows.
    return QCoreApplication::translate("LevelCaption", "Nivel %1").arg(nivel);
}

void paintLevelCaption(QPainter& painter, const QRectF& canvas, const QString& caption)
{
    const double perTwip = canvas.width() / kFigureCanvasWidth;
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(kLetters * perTwip))));
    font.setBold(true);
    painter.save();
    painter.setFont(font);
    painter.setPen(QColor(kBlack.r, kBlack.g, kBlack.b));
    const QPointF at = canvas.topLeft() + QPointF(kLeft, kTop) * perTwip;
    painter.drawText(QRectF(at, canvas.bottomRight()), Qt::AlignLeft | Qt::AlignTop, caption);
    painter.restore();
}

}  // namespace trevanos
