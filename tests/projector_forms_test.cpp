#include <QAbstractAxis>
#include <QChart>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "fractal/figure_fractal.h"
#include "projector_reading.h"
#include "projector_support.h"
#include "support/by_code.h"
#include "window/numbers/box_count_lab.h"
#include "window/numbers/box_grid_view.h"
#include "window/numbers/box_lab_projector.h"
#include "window/numbers/measures_projector.h"
#include "window/projector/projector_actions.h"
#include "window_classroom_support.h"

namespace trevanos::test {
namespace {

// What the back row of a class reads of one of the projector's forms, off
// its pixels: the figure's contrast against what lies under it (and the level
// before's, where there is one), each text's letters and their contrast, and
// the figure's pixels under the words.
struct FormReading {
    double figure = 0;
    double before = -1;  // -1: no level before on this form
    std::vector<std::pair<std::string, int>> letters;
    std::vector<std::pair<std::string, double>> inks;
    int figureUnderWords = 0;
};

Rgb rgbAt(const QImage& image, int x, int y) { return rgbOf(image.pixel(x, y)); }

// The letters of a text drawn black on a light ground, in a rectangle of the
// form's picture, line by line; and the contrast of its darkest ink against
// its commonest light ground (large bold letters may outnumber any one shade
// of a header's gradient).
void readText(FormReading& r, const std::string& what, const QImage& shot, const QRect& place)
{
    const QImage crop = shot.copy(place).convertToFormat(QImage::Format_RGB32);
    const std::vector<int> lines = letterHeights(crop, Classifier{{255, 255, 255}, {0, 0, 0}}, 0);
    if (lines.empty())
        r.letters.emplace_back(what + ": no letters", 0);
    for (std::size_t k = 0; k < lines.size(); ++k)
        r.letters.emplace_back(what + ", line " + std::to_string(k + 1), lines[k]);
    std::map<QRgb, long> grounds;
    QRgb darkest = qRgb(255, 255, 255);
    for (int y = 0; y < crop.height(); ++y)
        for (int x = 0; x < crop.width(); ++x) {
            const QRgb c = crop.pixel(x, y);
            if (qGray(c) >= 128)
                ++grounds[c];
            darkest = qGray(c) < qGray(darkest) ? c : darkest;
        }
    r.inks.emplace_back(what, grounds.empty() ? 1.0 : contrastRatio(rgbOf(darkest), commonest(grounds)));
}

QRect placeIn(const QWidget& form, const QWidget& part) { return {part.mapTo(&form, QPoint(0, 0)), part.size()}; }

// A table's header and each of its rows; the limit's row of Medidas is left
// out, as its ∞, a low sign, gives the reader a baseline of its own.
void readTable(FormReading& r, const QImage& shot, const QWidget& form, const QTableWidget& table)
{
    readText(r, "header", shot, placeIn(form, *table.horizontalHeader()));
    const QPoint origin = table.viewport()->mapTo(&form, QPoint(0, 0));
    for (int row = 0; row < table.rowCount(); ++row) {
        if (table.item(row, 0)->text() == QStringLiteral("∞"))
            continue;
        QRect place = table.visualItemRect(table.item(row, 0)).translated(origin);
        place.setRight(origin.x() + table.viewport()->width() - 1);
        readText(r, "row " + std::to_string(row + 1), shot, place);
    }
}

QImage shown(QWidget& form, QSize screen)
{
    form.resize(screen);
    form.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(form.size(), screen);
    return form.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The figure on its projector: the snowflake at level 3 over its level 2,
// with the caption and the numbers under it.
FormReading readFigure(QSize screen)
{
    ClassroomWindow w;
    w.pressAll({option(0), kPlus, kPlus});
    QTest::keyClick(&w.window.figureCanvas(), Qt::Key_F5);
    ProjectorView* view = w.window.projector().view();
    EXPECT_NE(view, nullptr);
    if (!view)
        return {};
    const Reading seen = readProjector(*view, screen, [&] { QTest::keyClick(view, Qt::Key_P); });
    view->close();
    FormReading r;
    r.figure = seen.figure;
    r.before = seen.before;
    for (std::size_t k = 0; k < seen.lines.size(); ++k)
        r.letters.emplace_back("line " + std::to_string(k + 1), seen.lines[k]);
    if (seen.lines.size() != 3)
        r.letters.emplace_back("the caption and two lines of numbers", 0);
    r.inks.emplace_back("words", contrastRatio(wordsInk(Backdrop::Classroom), coloursOf(Backdrop::Classroom).background));
    r.figureUnderWords = seen.figureInBand;
    return r;
}

// Medidas' form: its title and table, and the chart's two lines, read where
// they are drawn in their own colours.
FormReading readMeasures(QSize screen)
{
    MeasuresProjector p;
    p.follow(std::make_shared<FigureFractal>(byCode(0)), 3);
    const QImage shot = shown(p, screen);
    FormReading r;
    readText(r, "title", shot, p.title()->geometry());
    readTable(r, shot, p, *p.table());
    r.figure = 21;
    for (QAbstractSeries* s : p.chart()->series()) {
        const QColor c = static_cast<QLineSeries*>(s)->pen().color();
        long drawn = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                drawn += (shot.pixel(x, y) & 0xFFFFFF) == (c.rgb() & 0xFFFFFF) ? 1 : 0;
        const Rgb line{static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                       static_cast<std::uint8_t>(c.blue())};
        r.figure = std::min(r.figure, drawn > 0 ? contrastRatio(line, {255, 255, 255}) : 0.0);
    }
    for (const QAbstractAxis* axis : p.chart()->axes())
        r.letters.emplace_back("axis labels' font", static_cast<int>(0.73 * axis->labelsFont().pixelSize()));
    return r;
}

// The lab's form: the snowflake's boxes of 512 pixels, the figure read
// against the boxes' shade that lies under every piece of it, the texts
// beside it and, after G, the chart's.
FormReading readLab(QSize screen)
{
    BoxCountLab lab;
    lab.showFigure(byCode(0), 4);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !lab.counting(); }, 120000));
    lab.setBoxSize(512);
    BoxLabProjector p(lab);
    const QImage shot = shown(p, screen);
    FormReading r;
    for (QLabel* text : p.texts())
        readText(r, text->text().left(20).toStdString(), shot, placeIn(p, *text));
    readTable(r, shot, p, *p.table());
    std::map<QRgb, long> figure;
    std::map<QRgb, long> shade;
    const QRect boxes = placeIn(p, *p.boxView());
    for (int y = boxes.top(); y <= boxes.bottom(); ++y)
        for (int x = boxes.left(); x <= boxes.right(); ++x) {
            const QRgb c = shot.pixel(x, y);
            if (qGray(c) < 128)
                ++figure[c];
            else if (qRed(c) - qBlue(c) > 90)
                ++shade[c];
        }
    r.figure = figure.empty() || shade.empty() ? 0 : contrastRatio(commonest(figure), commonest(shade));
    QTest::keyClick(&p, Qt::Key_G);
    EXPECT_TRUE(p.showsChart());
    const QImage chart = p.grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (QLabel* text : p.texts())
        readText(r, "chart page: " + text->text().left(20).toStdString(), chart, placeIn(p, *text));
    for (const QAbstractAxis* axis : p.chart()->axes())
        r.letters.emplace_back("axis labels' font", static_cast<int>(0.73 * axis->labelsFont().pixelSize()));
    return r;
}

struct Form {
    const char* name;
    std::function<FormReading(QSize)> read;
};

// From the back of the room on a 1920 x 1080 and a 3840 x 2160 screen: the
// figure (or the chart's lines) at least 7:1 against what lies under it, the
// level before at least 3:1, every text's capitals and digits at least 2.5%
// of the height and at least 7:1, and no pixel of the figure under the words.
TEST(ProjectorForms, EachReadsFromTheBackOfTheRoom)
{
    const Form forms[] = {{"figure", readFigure}, {"Medidas", readMeasures}, {"lab", readLab}};
    for (const Form& form : forms)
        for (const Screen& screen : kScreens) {
            SCOPED_TRACE(std::string(form.name) + " on " + screen.name);
            const FormReading r = form.read(screen.pixels);
            EXPECT_GE(r.figure, 7.0);
            if (r.before >= 0)
                EXPECT_GE(r.before, 3.0);
            ASSERT_FALSE(r.letters.empty());
            for (const auto& [what, height] : r.letters)
                EXPECT_GE(height, 0.025 * screen.pixels.height()) << what;
            for (const auto& [what, contrast] : r.inks)
                EXPECT_GE(contrast, 7.0) << what;
            EXPECT_EQ(r.figureUnderWords, 0);
        }
}

}  // namespace
}  // namespace trevanos::test
