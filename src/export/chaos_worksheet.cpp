/*
 * Builds the two-page chaos game worksheet as a PDF. gamePage stacks the heading, the rules, the
 * board, the table of rolls and three questions down the page, each part starting at the y the
 * part before it returned. solutionsPage plays three games with one fixed seed and paints each
 * beside its written answer. chaosWorksheetPdf hands both pages to sheetPdf with a page break
 * between them, and writeChaosWorksheet saves the result as a worksheet file.
 */
#include "export/chaos_worksheet.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPdfWriter>
#include <array>

#include "chaos/chaos_game.h"
#include "chaos/chaos_presets.h"
#include "export/chaos_export.h"
#include "export/figure_names.h"
#include "export/save_file.h"
#include "export/worksheet_parts.h"
#include "fractal/copy_colours.h"
#include "fractal/sheet_page.h"
#include "fractal/sheet_paper.h"

namespace trevanos {

namespace {

// The strings are looked up in the "HojaDelCaos" context, the same one the QT_TRANSLATE_NOOP marks
// below use, so the marked strings and their lookup match.
QString sheetWords(const char* spanish) { return QCoreApplication::translate("HojaDelCaos", spanish); }

// The rolls table has one row for each of these.
constexpr int kRolls = 10;
// The solutions' pictures: enough points for the figure to show, few enough
// that each stays drawn as points.
constexpr std::int64_t kShownPoints = 12'000;
// A fixed seed, so the solution pictures come out the same every time the sheet is made.
constexpr std::uint64_t kSheetSeed = 7;

QString gameName() { return sheetWords(QT_TRANSLATE_NOOP("HojaDelCaos", "Juego del caos")); }

// The triangle on squared paper, its corners as the die names them and the
// start point, the targets' middle, where the game starts too.
double board(QPainter& p, double y)
{
    // All lengths here are in the sheet's page units. The board takes 280 of them, and 12 more
    // follow it.
    const double height = 280;
    // The paper, the frame and the triangle all use this area, taken from wholeCells.
    const PageRect area = wholeCells(WorksheetGrid::Squares, PaperTurn::Standing, kSheetMargin, y, kSheetWidth, height);
    drawPaper(p, area, WorksheetGrid::Squares, PaperTurn::Standing);
    p.setPen(QPen(QColor(kFrameGrey.r, kFrameGrey.g, kFrameGrey.b), 0.5));
    p.drawRect(QRectF(area.x, area.y, area.w, area.h));
    const std::vector<ChaosPoint> corners = regularPolygon(3);
    // The circle round the triangle, radius 1, fills the area's height less
    // room for the numbers.
    const double r = (height - 60) / 1.5, cx = kSheetMargin + kSheetWidth / 2, cy = y + 36 + r;
    // Maps a corner in unit-circle coordinates onto the page round (cx, cy).
    const auto place = [&](ChaosPoint c) { return QPointF(cx + c.x * r, cy + c.y * r); };
    QPolygonF triangle;
    for (const ChaosPoint& c : corners)
        triangle << place(c);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.2));
    p.drawPolygon(triangle);
    p.setFont(sheetFont(11, true));
    // Corner k gets face label k, which works because regularPolygon(3) gives three corners.
    const std::array<const char*, 3> faces{"1-2", "3-4", "5-6"};
    for (std::size_t k = 0; k < corners.size(); ++k) {
        const QPointF c = place(corners[k]);
        const Rgb colour = copyColour(static_cast<int>(k));
        p.setBrush(QColor(colour.r, colour.g, colour.b));
        p.drawEllipse(c, 3.5, 3.5);
        // Each number away from the middle, outside the triangle.
        const QPointF out = c + (c - QPointF(cx, cy)) * (22 / r);
        // The label is centred in a 60 by 20 box round that point.
        p.drawText(QRectF(out.x() - 30, out.y() - 10, 60, 20), Qt::AlignCenter, QLatin1String(faces[k]));
    }
    // P₀ is drawn a quarter of the radius above (cx, cy), since page y grows downwards.
    const QPointF start(cx, cy - r / 4);
    p.setBrush(Qt::black);
    p.drawEllipse(start, 2.5, 2.5);
    p.setFont(sheetFont(10, true));
    p.drawText(start + QPointF(6, -4), QStringLiteral("P₀"));
    p.restore();
    // The caller's next part starts 12 units below the board.
    return y + height + 12;
}

double rollsTable(QPainter& p, double y)
{
    std::vector<QStringList> rows;
    for (int k = 1; k <= kRolls; ++k)
        rows.push_back({QString::number(k), {}, {}, QStringLiteral("P%1").arg(k)});
    return sheetTable(p, y,
                      {sheetWords(QT_TRANSLATE_NOOP("HojaDelCaos", "Tirada")),
                       sheetWords(QT_TRANSLATE_NOOP("HojaDelCaos", "El dado saca")),
                       sheetWords(QT_TRANSLATE_NOOP("HojaDelCaos", "Vértice")),
                       sheetWords(QT_TRANSLATE_NOOP("HojaDelCaos", "Punto nuevo"))},
                      rows, 17);
}

void gamePage(QPainter& p)
{
    sheetHeading(p, gameName(), QCoreApplication::translate("HojaDeTrabajo", "Nombre: ______________________  Fecha: __________"));
    // Page parts start 24 units below the top margin, under the heading.
    double y = kSheetMargin + 24;
    // sheetParagraph returns the y below the paragraph, and 10 more units separate it from the
    // board.
    y = sheetParagraph(p, y,
                       sheetWords(QT_TRANSLATE_NOOP(
                           "HojaDelCaos",
                           "Empieza en el punto P₀. Tira el dado: con 1 o 2 vas hacia el vértice 1-2, con 3 o 4 hacia "
                           "el 3-4 y con 5 o 6 hacia el 5-6. Mide con la regla la mitad del camino desde tu punto hasta "
                           "ese vértice y marca allí el punto nuevo, P₁. Desde él vuelve a tirar, y así cada vez. "
                           "Apunta cada tirada en la tabla.")),
                       sheetFont(9.5)) +
        10;
    y = board(p, y);
    y = rollsTable(p, y) + 4;
    const QFont question = sheetFont(9.5, true);
    // QT_TRANSLATE_NOOP only marks each Spanish string for extraction; sheetWords translates it
    // when the page is drawn.
    for (const char* q :
         {QT_TRANSLATE_NOOP("HojaDelCaos", "1. Si la clase entera juega miles de tiradas, ¿qué figura crees que forman "
                                           "los puntos?"),
          QT_TRANSLATE_NOOP("HojaDelCaos", "2. ¿Y con cuatro puntos? Juega con las cuatro esquinas de un cuadrado y un "
                                           "dado de cuatro caras: ¿aparece una figura?"),
          QT_TRANSLATE_NOOP("HojaDelCaos", "3. ¿Y a un tercio del camino? Con el triángulo, avanza cada vez solo un "
                                           "tercio del camino hacia el vértice: ¿qué cambia?")})
        y = sheetParagraph(p, y, sheetWords(q), question) + 34;
    sheetFooter(p, QCoreApplication::translate("HojaDeTrabajo", "Morvela · %1").arg(gameName()));
}

// The three games of the questions, played by the program: each answer
// beside the picture it gives.
void solutionsPage(QPainter& p)
{
    sheetHeading(p, QCoreApplication::translate("HojaDeTrabajo", "Soluciones: %1").arg(gameName()));
    double y = kSheetMargin + 30;
    // Square keeps all of the triangle preset's settings except its vertices, which become four
    // corners.
    ChaosSetup square = presetSetup(ChaosPreset::Triangle);
    square.vertices = regularPolygon(4);
    ChaosSetup third = presetSetup(ChaosPreset::Triangle);
    // Third keeps the triangle and changes only how far each step moves.
    third.ratio = 1.0 / 3;
    const struct {
        ChaosSetup setup;
        const char* answer;
    } answers[] = {
        {presetSetup(ChaosPreset::Triangle),
         QT_TRANSLATE_NOOP("HojaDelCaos", "1. Aparece el triángulo de Sierpinski. Cada punto nuevo cae en una de las "
                                          "tres copias del triángulo de la mitad de tamaño, y nunca en el hueco del "
                                          "centro: el triángulo entero es tres copias de sí mismo.")},
        {square, QT_TRANSLATE_NOOP("HojaDelCaos", "2. No aparece ninguna figura: los puntos llenan todo el cuadrado. Las "
                                                  "cuatro copias de la mitad de tamaño lo cubren entero y no dejan "
                                                  "ningún hueco. Si el dado no puede sacar dos veces seguidas la "
                                                  "misma esquina, vuelve a aparecer un fractal.")},
        {third, QT_TRANSLATE_NOOP("HojaDelCaos", "3. Los puntos llenan el triángulo: cada copia mide ahora dos tercios "
                                                 "del triángulo, y las tres copias se solapan sin dejar huecos.")},
    };
    const double side = 170;
    for (const auto& a : answers) {
        // Each game is new and played from the same seed, so the three pictures differ only in
        // their settings.
        ChaosGame game(a.setup, kSheetSeed);
        game.play(kShownPoints);
        // The picture fills a 170-unit square at the left margin, and the grey frame is drawn over
        // its edge.
        paintChaos(p, game, QRectF(kSheetMargin, y, side, side));
        p.setPen(QPen(QColor(kFrameGrey.r, kFrameGrey.g, kFrameGrey.b), 0.5));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(kSheetMargin, y, side, side));
        p.setFont(sheetFont(10));
        p.setPen(Qt::black);
        // The answer is word-wrapped in the width right of the picture, 16 units from it and 10
        // units down from its top.
        p.drawText(QRectF(kSheetMargin + side + 16, y + 10, kSheetWidth - side - 16, side - 10),
                   Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, sheetWords(a.answer));
        // The next answer starts 24 units below this picture.
        y += side + 24;
    }
    sheetFooter(p, QCoreApplication::translate("HojaDeTrabajo", "Morvela · %1").arg(gameName()));
}

}  // namespace

QByteArray chaosWorksheetPdf()
{
    const QString title = QCoreApplication::translate("HojaDeTrabajo", "Hoja de trabajo: %1").arg(gameName());
    return sheetPdf(title, [](QPdfWriter& pdf, QPainter& painter) {
        gamePage(painter);
        // The game page and the solutions page go on separate pages of the same PDF.
        pdf.newPage();
        solutionsPage(painter);
        return true;
    });
}

QString chaosWorksheetStem()
{
    // The stem is the translated word for "sheet", a hyphen and the game name as fileStemOf writes
    // it.
    return QCoreApplication::translate("Saving", "hoja") + QLatin1Char('-') + fileStemOf(gameName());
}

QString writeChaosWorksheet(const QString& path)
{
    return saveFile(chaosWorksheetPdf(), path, SavedFile::Worksheet);
}

}  // namespace trevanos
