#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QChart>
#include <QCheckBox>
#include <QHeaderView>
#include <QLegend>
#include <QLineSeries>
#include <QTableWidget>
#include <QValueAxis>
#include <cmath>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QFile>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <cmath>
#include <map>
#include <memory>

#include "measure/figure_model.h"
#include "fractal/generator_fractal.h"
#include "generator_support.h"
#include "window/numbers/box_count_lab.h"
#include "window/numbers/box_grid_view.h"
#include "window/numbers/box_lab_projector.h"
#include "window/canvas/canvas_widget.h"
#include "window/main_window.h"
#include "window/numbers/measure_actions.h"
#include "window/numbers/measure_table_model.h"
#include "window/numbers/measures_window.h"
#include "window/numbers/measures_projector.h"
#include "fractal/figure_fractal.h"
#include "support/by_code.h"
#include "window/canvas/figure_actions.h"
#include "window/files/figure_dialogs.h"

using namespace trevanos;

namespace {

// The window as a teacher uses it: a figure chosen, "Medidas" opened with
// Ctrl+M, the level stepped with "+" and "-".
class MeasuresInTheWindow : public testing::Test {
protected:
    void choose(int figura)
    {
        window.optionButton(byCode(figura))->click();
    }
    MeasuresWindow& openMeasures()
    {
        window.show();
        window.activateWindow();
        window.measureActions().measuresAction()->trigger();
        return *window.measureActions().window();
    }
    MainWindow window;
};

// What the view shows in a cell, and whether in bold.
QVariant shown(const MeasuresWindow& m, int row, int column, int role)
{
    return m.table()->model()->index(row, column).data(role);
}
QString cell(const MeasuresWindow& m, int row, int column) { return shown(m, row, column, Qt::DisplayRole).toString(); }
bool bold(const MeasuresWindow& m, int row) { return shown(m, row, 0, Qt::FontRole).value<QFont>().bold(); }

// The lab counts on a worker thread: the test waits for it to show its count.
void waitForCount(const BoxCountLab& lab)
{
    ASSERT_TRUE(QTest::qWaitFor([&] { return !lab.counting(); }, 120000));
}

// The boxes shaded on the view's pixels: those of the grid with a pixel of
// the orange shade inside their lines; the figure is black, the grid blue.
long long shadedOnScreen(BoxGridView& view, int cells)
{
    const QImage shot = view.grab().toImage();
    const QRectF area = view.square();
    const double box = area.width() / cells;
    long long shaded = 0;
    for (int column = 0; column < cells; ++column)
        for (int row = 0; row < cells; ++row) {
            bool found = false;
            for (int x = static_cast<int>(area.left() + column * box) + 2; !found && x < area.left() + (column + 1) * box - 1; ++x)
                for (int y = static_cast<int>(area.top() + row * box) + 2; !found && y < area.top() + (row + 1) * box - 1; ++y) {
                    const QColor c = shot.pixelColor(x, y);
                    found = c.red() - c.blue() > 90;  // the orange shade over white or over the figure's black
                }
            shaded += found ? 1 : 0;
        }
    return shaded;
}

QString fixture(const char* name)
{
    QFile file(QString::fromUtf8(TREVANOS_FIXTURES "/") + QString::fromLatin1(name));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

TEST_F(MeasuresInTheWindow, OnlyOnceAFigureIsShown)
{
    EXPECT_FALSE(window.measureActions().measuresAction()->isEnabled());
    EXPECT_EQ(window.measureActions().measuresAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
    EXPECT_TRUE(window.figureCanvas().actions().contains(window.measureActions().measuresAction()))
        << "in the canvas's context menu";
    EXPECT_TRUE(window.figureCanvas().actions().contains(window.measureActions().worksheetAction()));
    choose(0);
    EXPECT_TRUE(window.measureActions().measuresAction()->isEnabled());
    EXPECT_TRUE(window.measureActions().worksheetAction()->isEnabled());
}

TEST_F(MeasuresInTheWindow, TheTableFollowsTheLevelAndTheFigure)
{
    choose(0);
    MeasuresWindow& m = openMeasures();
    EXPECT_EQ(m.table()->model()->rowCount(), 7 + 1);
    EXPECT_EQ(m.markedRow(), 0);
    window.plusButton()->click();
    window.plusButton()->click();
    EXPECT_EQ(m.markedRow(), 2);
    EXPECT_TRUE(bold(m, 2));
    EXPECT_FALSE(bold(m, 0));
    EXPECT_EQ(cell(m, 2, 1), QStringLiteral("48"));
    EXPECT_EQ(cell(m, 2, 2), QStringLiteral("ℓ/9"));
    EXPECT_EQ(cell(m, 2, 3), QStringLiteral("1,1171")) << "633,33 twips in centimetres";
    EXPECT_EQ(cell(m, 7, 0), QStringLiteral("∞"));
    EXPECT_EQ(cell(m, 7, 6), QStringLiteral("8/5·A₁"));
    EXPECT_TRUE(m.note()->text().contains(QStringLiteral("log 4 / log 3 ≈ 1,2619")));
    EXPECT_TRUE(m.note()->text().contains(QStringLiteral("ℓ = 10,05 cm"))) << m.note()->text().toStdString();
    for (const QString& shown : {m.note()->text(), m.table()->toolTip()})
        EXPECT_FALSE(shown.contains(QStringLiteral("twips"))) << shown.toStdString();
    EXPECT_EQ(m.table()->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Pieza (cm)"));
    EXPECT_EQ(m.table()->model()->headerData(7, Qt::Horizontal).toString(), QStringLiteral("Área (cm²)"));

    window.minusButton()->click();
    EXPECT_EQ(m.markedRow(), 1);
    choose(7);
    EXPECT_EQ(m.markedRow(), 0) << "a new figure starts at level 1";
    EXPECT_EQ(cell(m, 1, 1), QStringLiteral("64"));
    EXPECT_TRUE(m.windowTitle().contains(QStringLiteral("Alfombra")));
}

TEST_F(MeasuresInTheWindow, CopyTablePutsTabsAndDecimalCommasOnTheClipboard)
{
    choose(5);
    MeasuresWindow& m = openMeasures();
    QApplication::clipboard()->clear();
    m.copyButton()->click();
    const QString text = QApplication::clipboard()->text();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Nivel\tPiezas\t")));
    EXPECT_TRUE(text.contains(QStringLiteral("\n3\t256\tℓ/16\t0,3748\t16·ℓ\t95,96\t")))
        << text.toStdString();
    EXPECT_EQ(text.count(QLatin1Char('\n')), 1 + 5 + 1 + 1);
}

// The text "Copiar tabla" put on the clipboard when the window kept its own
// cells, byte for byte, now read from the table the view shows, its measures
// as drawn asked for.
TEST_F(MeasuresInTheWindow, CopyTableGivesTheTextItAlwaysGave)
{
    const struct {
        int figura;
        const char* file;
    } cases[] = {{0, "copiar-tabla-copo.txt"}, {5, "copiar-tabla-mandelbrot.txt"}};
    for (const auto& c : cases) {
        choose(c.figura);
        MeasuresWindow& m = openMeasures();
        m.drawnSwitch()->setChecked(true);
        const QString expected = fixture(c.file);
        ASSERT_FALSE(expected.isEmpty()) << c.file;
        QApplication::clipboard()->clear();
        m.copyButton()->click();
        EXPECT_EQ(QApplication::clipboard()->text(), expected) << c.file;
        EXPECT_EQ(cell(m, 2, 5), expected.split(QLatin1Char('\n'))[3].split(QLatin1Char('\t'))[5])
            << "the view shows the copied cells";
    }
}

TEST_F(MeasuresInTheWindow, TheLabCountsWhenLookedAtAndFitsTheChosenSizes)
{
    choose(7);
    for (int i = 0; i < 6; ++i)
        window.plusButton()->click();
    MeasuresWindow& m = openMeasures();
    m.tabs()->setCurrentWidget(m.lab());
    BoxCountLab& lab = *m.lab();
    EXPECT_EQ(lab.levelBox()->value(), 7);
    EXPECT_TRUE(lab.counting()) << "the count runs off the window's thread";
    QCoreApplication::processEvents();  // the window answers while it counts
    waitForCount(lab);
    EXPECT_NEAR(lab.result().fit.slope, factsOf(byCode(7)).dimension.value(), 0.1);
    EXPECT_TRUE(lab.slopeText().contains(QStringLiteral("log 8 / log 3 ≈ 1,8928"))) << lab.slopeText().toStdString();

    lab.smallestBox()->setCurrentIndex(lab.smallestBox()->findData(8));
    lab.largestBox()->setCurrentIndex(lab.largestBox()->findData(64));
    EXPECT_EQ(lab.result().fit.smallest, 8);
    EXPECT_EQ(lab.result().fit.largest, 64);
    EXPECT_EQ(lab.result().fit.points, 4);

    lab.shiftButton()->click();
    waitForCount(lab);
    EXPECT_TRUE(lab.spreadText().contains(QStringLiteral("8 cuadrículas desplazadas"))) << lab.spreadText().toStdString();
}

// Keeps the worksheets the window proposes and gives up at every question.
class ProposalDialogs final : public FigureDialogs {
public:
    explicit ProposalDialogs(std::vector<WorksheetRequest>& proposed) : proposed_(proposed) {}
    QString askSavePath(QWidget*, const QString&) override { return {}; }
    bool askPrinter(QWidget*, QPrinter&) override { return false; }
    QString askFilePath(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    std::optional<WorksheetRequest> askWorksheet(QWidget*, const WorksheetRequest& proposed) override
    {
        proposed_.push_back(proposed);
        return std::nullopt;
    }
    QString askOpenPath(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    void showError(QWidget*, const QString&, const QString&) override {}

private:
    std::vector<WorksheetRequest>& proposed_;
};

// Whatever level the window shows, a worksheet starts at the first levels, on
// the paper that fits the figure: the dragon at level 10 would otherwise ask
// for 2048 strokes by hand.
TEST_F(MeasuresInTheWindow, AWorksheetProposesTheFirstLevelsOnTheFiguresPaper)
{
    std::vector<WorksheetRequest> proposed;
    window.figureActions().setDialogs(std::make_unique<ProposalDialogs>(proposed));
    const struct {
        int figura;
        int nivel;
        WorksheetGrid grid;
    } cases[] = {
        {3, 10, WorksheetGrid::Squares},
        {0, 7, WorksheetGrid::Isometric},
        {1, 1, WorksheetGrid::Isometric},
        {7, 5, WorksheetGrid::Squares},
    };
    for (const auto& c : cases) {
        choose(c.figura);
        for (int n = 1; n < c.nivel; ++n)
            window.plusButton()->click();
        window.measureActions().worksheetAction()->trigger();
        ASSERT_FALSE(proposed.empty());
        const WorksheetRequest& r = proposed.back();
        EXPECT_EQ(r.from, 1) << c.figura;
        EXPECT_EQ(r.to, 3) << c.figura;
        EXPECT_EQ(r.grid, c.grid) << c.figura;
        EXPECT_TRUE(r.solutions);
    }
}

// The lab's default fit for every figure at its top level and at a level a
// class looks at: within 0,1 of the similarity dimension, or a sentence under
// the slope that says why not; no sentence where they agree.
TEST_F(MeasuresInTheWindow, TheLabSaysWhyItsEstimateDiffersWhereItDoes)
{
    choose(0);
    MeasuresWindow& m = openMeasures();
    m.tabs()->setCurrentWidget(m.lab());
    BoxCountLab& lab = *m.lab();
    waitForCount(lab);
    const struct {
        int figura;
        int nivel;
        bool explained;  // the estimate lies more than 0,1 away
    } cases[] = {
        {0, 7, false}, {1, 7, false}, {1, 5, true}, {2, 8, false}, {3, 14, true}, {3, 10, true}, {4, 9, false},
        {5, 5, false}, {6, 9, true}, {7, 7, false}, {0, 3, true},  {4, 5, true},
    };
    for (const auto& c : cases) {
        const Figure& f = byCode(c.figura);
        lab.showFigure(f, c.nivel);
        waitForCount(lab);
        const double d = factsOf(f).dimension.value();
        const std::string row = std::string(f.name) + " " + std::to_string(c.nivel);
        EXPECT_EQ(std::abs(lab.result().fit.slope - d) > 0.1, c.explained) << row << ": " << lab.result().fit.slope;
        EXPECT_EQ(!lab.noteText().isEmpty(), c.explained) << row;
        for (const char* nowhere : {"twips", "^", "ln("})
            EXPECT_FALSE((lab.slopeText() + lab.noteText()).contains(QString::fromLatin1(nowhere))) << row;
    }
    lab.showFigure(byCode(3), 14);
    waitForCount(lab);
    EXPECT_TRUE(lab.noteText().contains(QStringLiteral("borde"))) << "the dragon's own reason";
    lab.showFigure(byCode(3), 10);
    waitForCount(lab);
    EXPECT_TRUE(lab.noteText().contains(QStringLiteral("pieza más pequeña"))) << "few levels: pieces seen smooth";
}

// The boxes on the figure are the lab's own count: for the eight figures and a
// pupil's preset, every size "+" reaches shades as many boxes as the table
// and the chart count, and on the screen's pixels where a box is large enough
// to see; "-" goes back up to the one box that covers all.
TEST_F(MeasuresInTheWindow, TheLabShadesTheBoxesItCounts)
{
    choose(0);
    MeasuresWindow& m = openMeasures();
    m.tabs()->setCurrentWidget(m.lab());
    BoxCountLab& lab = *m.lab();
    waitForCount(lab);
    lab.sideBox()->setCurrentIndex(lab.sideBox()->findData(1024));
    waitForCount(lab);
    std::vector<std::pair<std::string, std::shared_ptr<const Fractal>>> fractals;
    for (const Figure& f : kFigures)
        fractals.emplace_back(f.name, std::make_shared<FigureFractal>(f));
    fractals.emplace_back("copo.json", std::make_shared<GeneratorFractal>(preset("copo.json")));
    for (const auto& [what, fractal] : fractals) {
        lab.showFigure(fractal, 5);
        waitForCount(lab);
        std::map<int, std::int64_t> counted;
        for (const BoxCount& c : lab.result().counts)
            counted[c.size] = c.boxes;
        ASSERT_EQ(lab.boxTable()->rowCount(), static_cast<int>(counted.size())) << what;
        while (lab.largerBoxesButton()->isEnabled())
            lab.largerBoxesButton()->click();
        EXPECT_EQ(lab.boxSize(), 1024) << what;
        EXPECT_EQ(lab.boxView()->shaded().size(), 1u) << what;
        int steps = 0;
        for (int size = 1024;; size /= 2, ++steps) {
            EXPECT_EQ(lab.boxSize(), size) << what;
            const std::int64_t shaded = static_cast<std::int64_t>(lab.boxView()->shaded().size());
            EXPECT_EQ(shaded, counted[size]) << what << ", boxes of " << size;
            EXPECT_TRUE(lab.boxText().contains(QStringLiteral(" %1 de ").arg(counted[size]))) << lab.boxText().toStdString();
            const int row = static_cast<int>(std::log2(1024 / size));
            EXPECT_EQ(lab.boxTable()->item(row, 1)->text().toLongLong(), counted[size]) << what << ", row " << row;
            EXPECT_TRUE(lab.boxTable()->item(row, 0)->isSelected()) << what << ", row " << row;
            if (lab.boxView()->square().width() * size / 1024 >= 10)
                EXPECT_EQ(shadedOnScreen(*lab.boxView(), 1024 / size), shaded) << what << ", boxes of " << size;
            if (!lab.smallerBoxesButton()->isEnabled())
                break;
            lab.smallerBoxesButton()->click();
        }
        EXPECT_EQ(steps, 10) << what << ": from 1024 pixels down to 1";
        lab.largerBoxesButton()->click();
        EXPECT_EQ(lab.boxSize(), 2) << what;
    }
}

// The class halves the box from where it stands, at a level and mask the
// lab keeps; the way without logarithms reads off the table's two rows:
// on the snowflake three boxes of 1024 pixels, then twelve of 512.
TEST_F(MeasuresInTheWindow, TheLabsWayWithoutLogarithms)
{
    choose(0);
    for (int i = 0; i < 4; ++i)
        window.plusButton()->click();
    MeasuresWindow& m = openMeasures();
    m.tabs()->setCurrentWidget(m.lab());
    BoxCountLab& lab = *m.lab();
    waitForCount(lab);
    EXPECT_EQ(lab.boxSize(), 1024) << "four boxes across to start with";
    lab.setBoxSize(4096);
    EXPECT_TRUE(lab.stepText().startsWith(QStringLiteral("Una caja de 4096 píxeles"))) << lab.stepText().toStdString();
    lab.smallerBoxesButton()->click();
    const auto boxesOf = [&](int size) {
        for (const BoxCount& c : lab.result().counts)
            if (c.size == size)
                return c.boxes;
        return std::int64_t{0};
    };
    const QString step = lab.stepText();
    EXPECT_TRUE(step.contains(QStringLiteral("de 4096 a 2048 píxeles"))) << step.toStdString();
    EXPECT_TRUE(step.contains(QStringLiteral("de 1 a %1 cajas").arg(boxesOf(2048)))) << step.toStdString();
    EXPECT_TRUE(step.contains(QStringLiteral("2ᴰ"))) << step.toStdString();
    lab.levelBox()->setValue(4);
    waitForCount(lab);
    EXPECT_EQ(lab.boxSize(), 2048) << "the box chosen stays when the level changes";
    lab.sideBox()->setCurrentIndex(lab.sideBox()->findData(1024));
    waitForCount(lab);
    EXPECT_EQ(lab.boxSize(), 512) << "as many boxes across on a smaller mask";
    for (int size = 512; size > 16; size /= 2)
        lab.smallerBoxesButton()->click();
    const double times = static_cast<double>(boxesOf(16)) / static_cast<double>(boxesOf(32));
    EXPECT_GT(times, 2) << "the snowflake's boxes: more than twice as many";
    EXPECT_LT(times, 4);
    EXPECT_TRUE(lab.stepText().contains(QStringLiteral("D está entre 1 y 2"))) << lab.stepText().toStdString();
}

// The measures as drawn stand beside the exact ones only when asked for, with
// the sentence on why they differ, and "Copiar tabla" copies what is shown.
TEST_F(MeasuresInTheWindow, TheDrawnMeasuresWaitBehindASwitch)
{
    struct Case {
        int figura;
        bool shrinks;
    };
    for (const Case c : {Case{0, true}, Case{4, false}}) {
        choose(c.figura);
        MeasuresWindow& m = openMeasures();
        ASSERT_FALSE(m.drawnSwitch()->isChecked()) << "off at first";
        EXPECT_EQ(m.table()->model()->columnCount(), 8);
        EXPECT_FALSE(m.drawnNote()->isVisibleTo(&m));
        EXPECT_EQ(m.tableText().split(QLatin1Char('\n'))[1].count(QLatin1Char('\t')), 7);

        m.drawnSwitch()->click();
        EXPECT_EQ(m.table()->model()->columnCount(), 12);
        EXPECT_EQ(m.table()->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("dibujadas"));
        EXPECT_TRUE(m.drawnNote()->isVisibleTo(&m));
        EXPECT_TRUE(m.drawnNote()->text().contains(QStringLiteral("twips enteros")));
        EXPECT_EQ(m.drawnNote()->text().contains(QStringLiteral("5103")), c.shrinks) << c.figura;
        EXPECT_EQ(m.tableText().split(QLatin1Char('\n'))[1].count(QLatin1Char('\t')), 11);
        m.drawnSwitch()->click();
        EXPECT_EQ(m.table()->model()->columnCount(), 8);
    }
}

// The texts grow with the window: maximised on a large screen, Medidas reads
// from further away.
TEST_F(MeasuresInTheWindow, TheTextsGrowWithTheWindow)
{
    choose(0);
    MeasuresWindow& m = openMeasures();
    const qreal first = m.table()->font().pointSizeF();
    m.resize(2000, 1240);
    EXPECT_TRUE(QTest::qWaitFor([&] { return m.table()->font().pointSizeF() > first; }));
    EXPECT_NEAR(m.table()->font().pointSizeF(), 2 * first, 0.01);
    EXPECT_NEAR(m.lab()->font().pointSizeF(), 2 * first, 0.01);
    m.resize(1000, 620);
    EXPECT_TRUE(QTest::qWaitFor([&] { return m.table()->font().pointSizeF() < 2 * first; }));
    EXPECT_NEAR(m.table()->font().pointSizeF(), first, 0.01);
}

// F5 from Medidas projects it, following the level; Esc brings Medidas back.
TEST_F(MeasuresInTheWindow, F5ProjectsTheTableAndEscLeavesIt)
{
    choose(0);
    window.plusButton()->click();
    MeasuresWindow& m = openMeasures();
    m.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
    QTest::keyClick(&m, Qt::Key_F5);
    MeasuresProjector* p = m.projector();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->isVisible());
    EXPECT_TRUE(p->isFullScreen());
    EXPECT_EQ(p->table()->item(1, 0)->text(), QStringLiteral("2"));
    EXPECT_TRUE(p->table()->item(1, 0)->font().bold()) << "the level shown marked";
    window.plusButton()->click();
    EXPECT_TRUE(p->table()->item(2, 0)->font().bold()) << "it follows the level";
    EXPECT_EQ(p->table()->item(2, 2)->text(), QStringLiteral("ℓ/3² = ℓ/9"));
    QTest::keyClick(p, Qt::Key_Escape);
    EXPECT_FALSE(p->isVisible());
}

// F5 from the lab's tab projects its boxes, not the table; on the projector
// "+" halves the box and "−" doubles it, for the lab too, the shaded boxes
// the lab's count; G turns to the chart and back; Esc leaves.
TEST_F(MeasuresInTheWindow, F5FromTheLabProjectsItsBoxesAndTheKeysStepThem)
{
    choose(0);
    for (int i = 0; i < 3; ++i)
        window.plusButton()->click();
    MeasuresWindow& m = openMeasures();
    m.tabs()->setCurrentWidget(m.lab());
    BoxCountLab& lab = *m.lab();
    waitForCount(lab);
    m.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
    QTest::keyClick(&m, Qt::Key_F5);
    BoxLabProjector* p = m.labProjector();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(m.projector(), nullptr) << "the table is not projected";
    EXPECT_TRUE(p->isFullScreen()) << "it fits even the test's small screen";
    const int first = lab.boxSize();
    struct Step {
        Qt::Key key;
        int size;
    };
    for (const Step step : {Step{Qt::Key_Plus, first / 2}, Step{Qt::Key_Plus, first / 4}, Step{Qt::Key_Minus, first / 2}}) {
        QTest::keyClick(p, step.key);
        EXPECT_EQ(lab.boxSize(), step.size);
        EXPECT_EQ(p->boxView()->boxSize(), step.size);
        EXPECT_EQ(p->boxView()->shaded().size(), lab.boxView()->shaded().size());
        bool marked = false;
        for (int row = 0; row < p->table()->rowCount(); ++row)
            if (p->table()->item(row, 0)->font().bold())
                marked = p->table()->item(row, 0)->text() == QStringLiteral("%1 px").arg(step.size);
        EXPECT_TRUE(marked) << "the row of boxes of " << step.size;
    }
    EXPECT_FALSE(p->showsChart());
    QTest::keyClick(p, Qt::Key_G);
    EXPECT_TRUE(p->showsChart());
    QTest::keyClick(p, Qt::Key_G);
    EXPECT_FALSE(p->showsChart());
    QTest::keyClick(p, Qt::Key_Escape);
    EXPECT_FALSE(p->isVisible());
}

namespace {

// How tall the ink is in a rectangle of a picture: from the highest to the
// lowest pixel darker than the grid lines and the marked row's ground.
int inkHeight(const QImage& image, const QRect& rect)
{
    int top = -1;
    int bottom = -1;
    const QRect inside = rect.adjusted(3, 3, -3, -3) & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (qGray(image.pixel(x, y)) < 100) {
                top = top < 0 ? y : top;
                bottom = y;
                break;
            }
    return top < 0 ? 0 : bottom - top + 1;
}

}  // namespace

// From the back of the room: on a 1920 x 1080 and a 3840 x 2160 screen the
// title, the column headers and the levels' figures stand at least 2.5% of
// the height on the pixels, every row fits, and the chart writes as large.
TEST(MeasuresProjected, EveryTextIsReadableFromTheBack)
{
    for (const QSize screen : {QSize(1920, 1080), QSize(3840, 2160)}) {
        for (const int figura : {0, 3}) {
            SCOPED_TRACE(std::to_string(screen.height()) + " figure " + std::to_string(figura));
            MeasuresProjector p;
            p.follow(std::make_shared<FigureFractal>(byCode(figura)), figura == 3 ? 10 : 7);
            p.resize(screen);
            p.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&p));
            ASSERT_EQ(p.size(), screen);
            const QImage shot = p.grab().toImage();
            const int least = static_cast<int>(std::ceil(0.025 * screen.height()));

            EXPECT_GE(inkHeight(shot, p.title()->geometry()), least) << "title";
            QTableWidget* t = p.table();
            const QPoint origin = t->viewport()->mapTo(&p, QPoint(0, 0));
            const QHeaderView* header = t->horizontalHeader();
            const QRect headerRect(header->mapTo(&p, QPoint(0, 0)), header->size());
            EXPECT_GE(inkHeight(shot, headerRect), least) << "headers";
            for (int row = 0; row + 1 < t->rowCount(); ++row) {  // the limit's ∞ is a low sign
                const QRect cellRect = t->visualItemRect(t->item(row, 0)).translated(origin);
                EXPECT_LE(cellRect.bottom(), origin.y() + t->viewport()->height()) << "row " << row << " fits";
                EXPECT_GE(inkHeight(shot, cellRect), least) << "row " << row;
            }
            EXPECT_GE(p.chart()->legend()->font().pixelSize(), least);
            for (const QAbstractAxis* axis : p.chart()->axes())
                EXPECT_GE(axis->labelsFont().pixelSize(), least);
        }
    }
}

// The chart: the total grows level after level, and where there is an area
// it levels off, each level adding less than the one before.
TEST(MeasuresProjected, TheChartShowsTheAreaLevellingOffAndTheLengthNot)
{
    MeasuresProjector p;
    p.follow(std::make_shared<FigureFractal>(byCode(0)), 1);
    const QList<QAbstractSeries*> series = p.chart()->series();
    ASSERT_EQ(series.size(), 2);
    const QList<QPointF> total = static_cast<QLineSeries*>(series[0])->points();
    const QList<QPointF> area = static_cast<QLineSeries*>(series[1])->points();
    ASSERT_EQ(total.size(), 7);
    ASSERT_EQ(area.size(), 7);
    for (int k = 2; k < 7; ++k) {
        EXPECT_GT(total[k].y() - total[k - 1].y(), total[k - 1].y() - total[k - 2].y()) << "the length speeds up";
        EXPECT_LT(area[k].y() - area[k - 1].y(), area[k - 1].y() - area[k - 2].y()) << "the area slows down";
    }
    EXPECT_LT(area.back().y(), 8.0 / 5.0 * area.front().y()) << "below its limit";
}
