// "Haz tus mapas" clicked on the offscreen platform: a preset, a drag and its
// undo, the points against the core's for one seed, the file saved and opened
// again, a broken file's one line, and the figure's commands on the levels.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include "export/figure_export.h"
#include "export/maps_points.h"
#include "fractal/maps_fractal.h"
#include "maps/map_presets.h"
#include "maps/maps_file.h"
#include "window/canvas/figure_actions.h"
#include "window/main_window.h"
#include "window/maps/maps_action.h"
#include "window/maps/maps_editor.h"
#include "window/maps/maps_window.h"
#include "window/maps/points_view.h"
#include "window/numbers/measures_window.h"
#include "window/projector/projector_actions.h"
#include "window/projector/projector_view.h"
#include "window_classroom_support.h"

using namespace trevanos;
using trevanos::test::Answers;
using trevanos::test::ScriptedDialogs;

namespace {

// The tests take the fern from preset 0 and the triangle from preset 1. The window opens on the
// fern, and every test that needs the triangle picks preset 1 first.
const MapSet& fern() { return mapPresets()[0]; }
const MapSet& triangle() { return mapPresets()[1]; }

// A shown window whose figure dialogs read from and write to `answers`, so save paths come from
// the test and errors are recorded. `editor` binds to `window` in its initializer, which needs
// `window` declared above it.
struct Editing {
    MapsWindow window;
    Answers answers;
    MapsEditor& editor = window.editor();

    Editing()
    {
        // The dialogs are swapped in before anything runs, so every later save or error goes
        // through `answers`.
        window.setFigureDialogs(std::make_unique<ScriptedDialogs>(answers));
        window.show();
        // Until the window is exposed the editor has no on-screen size, so placeOf would not give
        // the pixels the mouse events hit.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // The map point's place on the editor, rounded to the whole pixel that QTest's mouse functions
    // take.
    QPoint at(Vec2 p) const { return editor.placeOf(p).toPoint(); }
    // A press at `from`, one move and a release at `to`. The move is built by hand with LeftButton
    // among the held buttons and the unrounded place of `to`, so the editor sees a drag in
    // progress and not a hover.
    void drag(Vec2 from, Vec2 to)
    {
        QTest::mousePress(&editor, Qt::LeftButton, {}, at(from));
        QMouseEvent move(QEvent::MouseMove, editor.placeOf(to), editor.mapToGlobal(editor.placeOf(to)), Qt::NoButton,
                         Qt::LeftButton, {});
        QApplication::sendEvent(&editor, &move);
        QTest::mouseRelease(&editor, Qt::LeftButton, {}, at(to));
    }
    // Item 0 of the box is not a preset, so preset n sits at n + 1. setCurrentIndex alone does not
    // emit activated, which Qt emits only on a user's choice, so the signal is emitted by hand.
    void choosePreset(int preset)
    {
        window.presetBox()->setCurrentIndex(preset + 1);
        emit window.presetBox()->activated(preset + 1);
    }
    const MapSet& maps() const { return editor.maps(); }
    // Only the messages, one per line, for a failing assertion's output; the dialog titles are
    // dropped.
    QString errors() const
    {
        QStringList all;
        for (const auto& [title, message] : answers.errors)
            all << message;
        return all.join(QLatin1Char('\n'));
    }
};

}  // namespace

// The menu action creates and shows the window. Undo starts disabled because opening the window is
// not a change.
TEST(MapsWindow, OpensFromTheFiguresMenuOnTheFern)
{
    MainWindow main;
    main.mapsAction().action()->trigger();
    MapsWindow* w = main.mapsAction().window();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Haz tus mapas: Helecho de Barnsley"));
    EXPECT_EQ(w->editor().maps(), fern());
    EXPECT_FALSE(w->undoAction()->isEnabled());
}

// The triangle's three similar maps: the dimension solved exactly, the share
// of each map's points beside its chance; a preset is one change to undo.
TEST(MapsWindow, APresetShowsItsDimensionAndShares)
{
    Editing e;
    e.choosePreset(1);
    EXPECT_EQ(e.maps(), triangle());
    EXPECT_EQ(e.window.windowTitle(), QStringLiteral("Haz tus mapas: Triángulo de Sierpinski"));
    const QString numbers = e.window.numbersText();
    // One "Mapa " per map, so the triangle shows three. Its chances are equal, a third each,
    // written with a decimal comma.
    EXPECT_EQ(numbers.count(QStringLiteral("Mapa ")), 3) << numbers.toStdString();
    EXPECT_TRUE(numbers.contains(QStringLiteral("probabilidad 33,3 %"))) << numbers.toStdString();
    // The count from points is an estimate near log 3 / log 2 ≈ 1.585, so either first decimal is
    // accepted.
    EXPECT_TRUE(e.window.boxCountText().startsWith(QStringLiteral("Contando cajas en los puntos: D ≈ 1,5")) ||
                e.window.boxCountText().startsWith(QStringLiteral("Contando cajas en los puntos: D ≈ 1,6")))
        << e.window.boxCountText().toStdString();
    EXPECT_EQ(e.window.presetBox()->currentIndex(), 0) << "the list is ready for another choice";
    // A single undo goes back to the fern, so choosing a preset is exactly one change.
    e.window.undoAction()->trigger();
    EXPECT_EQ(e.maps(), fern());
}

// A corner dragged on the editor: the levels and the points follow, one
// change, undone by Ctrl+Z as by the button.
TEST(MapsWindow, ADraggedCornerRedrawsTheLevelsAndThePoints)
{
    Editing e;
    e.choosePreset(1);
    const QImage pointsBefore = e.window.points().picture();
    const std::string levelsBefore = fractalSvg(MapsFractal(e.maps()), e.window.level()).toStdString();
    // The corner at (0.5, 0) belongs to map 0. The check below is exact, so the corner lands on
    // the point given, not on a pixel-rounded neighbour.
    e.drag({0.5, 0}, {0.4, 0.1});
    EXPECT_EQ(e.maps().maps[0].edgeX, (Vec2{0.4, 0.1}));
    EXPECT_EQ(e.maps().name, "") << "the triangle changed is the pupil's own";
    EXPECT_EQ(e.window.windowTitle(), QStringLiteral("Haz tus mapas: Tus mapas"));
    EXPECT_NE(e.window.points().picture(), pointsBefore);
    EXPECT_TRUE(e.window.undoAction()->isEnabled());
    // The shortcut undoes like the button. Both the point picture and the levels' SVG match the
    // ones from before the drag, byte for byte.
    QTest::keyClick(&e.window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(e.maps(), triangle());
    EXPECT_EQ(e.window.points().picture(), pointsBefore);
    EXPECT_EQ(fractalSvg(MapsFractal(e.maps()), e.window.level()).toStdString(), levelsBefore);
}

// The window plots the pixels every face plots from one seed: the core's
// picture at the view's size; another seed gives other points.
TEST(MapsWindow, ThePointsAreTheCoresForTheSeed)
{
    Editing e;
    // `shown` is a reference read again after setSeed, so the check at seed 7 looks at the picture
    // the view holds then.
    const QImage& shown = e.window.points().picture();
    const int side = std::max(shown.width(), shown.height());
    const auto expectCore = [&](std::uint64_t seed) {
        // 200 000 points on a square of the view's longer side. Both pictures are converted to
        // RGB32, so only their pixels are compared, not their formats.
        const QImage core = pointsPng({&e.maps(), seed, 200'000, side, {}});
        ASSERT_EQ(shown.size(), core.size());
        EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32), core.convertToFormat(QImage::Format_RGB32));
    };
    // 2024 is the seed the window starts with.
    expectCore(2024);
    e.window.setSeed(7);
    expectCore(7);
    // A copy, so that it keeps the seed-7 picture after anotherSeed replaces the view's.
    const QImage seven = shown;
    e.window.anotherSeed();
    EXPECT_NE(e.window.seed(), 7U);
    EXPECT_NE(e.window.points().picture(), seven);
}

// A chance set on the spin box for the map chosen on the editor; the others
// share the rest, and "según el área" gives the areas back.
TEST(MapsWindow, AProbabilityIsSetForTheChosenMap)
{
    Editing e;
    e.choosePreset(1);
    EXPECT_FALSE(e.window.probabilityBox()->isEnabled()) << "no map chosen yet";
    // (0.25, 0.2) lies inside map 0 of the triangle, and clicking there selects it.
    QTest::mouseClick(&e.editor, Qt::LeftButton, {}, e.at({0.25, 0.2}));
    ASSERT_EQ(e.editor.model().selected(), 0);
    ASSERT_TRUE(e.window.probabilityBox()->isEnabled());
    EXPECT_NEAR(e.window.probabilityBox()->value(), 0.33, 0.005);
    // Map 0 gets 0.5, and the other two split the remaining 0.5, 0.25 each.
    e.window.probabilityBox()->setValue(0.5);
    ASSERT_EQ(e.maps().weights.size(), 3U);
    EXPECT_NEAR(e.maps().weights[0], 0.5, 1e-12);
    EXPECT_NEAR(e.maps().weights[1], 0.25, 1e-12);
    EXPECT_TRUE(e.window.numbersText().contains(QStringLiteral("probabilidad 50,0 %")));
    e.editor.useAreaProbabilities();
    // Empty weights stand for chances taken from the maps' areas.
    EXPECT_TRUE(e.maps().weights.empty());
}

TEST(MapsWindow, SavesAndOpensItsFile)
{
    QTemporaryDir dir;
    Editing e;
    e.choosePreset(1);
    e.drag({0.5, 0}, {0.45, 0});
    // `savePath` is still empty here; this call only records the name suggested for a set with no
    // name.
    e.window.askSave();
    ASSERT_FALSE(e.answers.suggested.isEmpty());
    EXPECT_EQ(QFileInfo(e.answers.suggested.last()).fileName(), QStringLiteral("tus-mapas.json"));
    // No extension is given, yet the file opened below is mi-triangulo.json. The set also takes
    // its name from the file: "mi-triangulo" becomes "Mi triangulo".
    e.answers.savePath = dir.filePath(QStringLiteral("mi-triangulo"));
    e.window.askSave();
    ASSERT_TRUE(e.answers.errors.empty()) << e.errors().toStdString();
    EXPECT_EQ(e.maps().name, "Mi triangulo") << "a set without a name takes its file's";
    const MapSet saved = e.maps();

    // The fern is chosen first, so that the undo after opening has something other than the saved
    // set to return to.
    e.choosePreset(0);
    ASSERT_TRUE(e.window.openFile(dir.filePath(QStringLiteral("mi-triangulo.json"))));
    EXPECT_EQ(e.maps(), saved);
    e.window.undoAction()->trigger();
    EXPECT_EQ(e.maps(), fern()) << "opening a file is one change";
}

// Whatever is wrong with a file, one line says so, and the maps stay.
TEST(MapsWindow, ABrokenFileIsRefusedInOneLine)
{
    QTemporaryDir dir;
    struct Case {
        const char* what;
        QByteArray bytes;
        const char* says;
    };
    // Three cases: JSON cut off in the middle, a file of another format, and a map whose sides are
    // twice as long as the unit square's.
    const Case cases[] = {
        {"not JSON", "{\"formato\": ", "JSON"},
        {"a generator", R"({"formato":"trevanos-generador","version":1})", "conjunto de mapas"},
        {"a map that grows",
         R"({"formato":"trevanos-mapas","version":1,"mapas":[{"origen":[0,0],"lado1":[2,0],"lado2":[0,2]}]})",
         "no encoge"},
    };
    Editing e;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared on each pass, so that each case counts only its own error.
        e.answers.errors.clear();
        const QString path = dir.filePath(QStringLiteral("roto.json"));
        QFile file(path);
        // Truncate makes each case's bytes replace the last case's in the same file.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        file.close();
        EXPECT_FALSE(e.window.openFile(path));
        ASSERT_EQ(e.answers.errors.size(), 1U);
        const QString line = e.answers.errors.front().second;
        EXPECT_FALSE(line.contains(QLatin1Char('\n'))) << line.toStdString();
        EXPECT_TRUE(line.contains(QString::fromUtf8(c.says))) << line.toStdString();
        EXPECT_EQ(e.maps(), fern());
        // A refused file leaves no step to undo.
        EXPECT_FALSE(e.window.undoAction()->isEnabled());
    }
}

// The levels are a fractal like any other: the picture saved is the one every
// face exports, the projector names them, Medidas takes them, and the
// worksheet is written.
TEST(MapsWindow, TheLevelsGoWhereEveryFractalGoes)
{
    QTemporaryDir dir;
    Editing e;
    e.choosePreset(1);
    e.answers.savePath = dir.filePath(QStringLiteral("triangulo.svg"));
    e.window.figureActions().saveImage();
    ASSERT_TRUE(e.answers.errors.empty()) << e.errors().toStdString();
    // The name suggested is a PNG with the preset's name and the level in it, but the path given
    // ends in .svg. The file written holds the same text as fractalSvg for that level.
    EXPECT_EQ(QFileInfo(e.answers.suggested.last()).fileName(),
              QStringLiteral("triangulo-de-sierpinski-nivel-%1.png").arg(e.window.level()));
    QFile svg(e.answers.savePath);
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_EQ(svg.readAll(), fractalSvg(MapsFractal(triangle()), e.window.level()));

    e.window.projector().open();
    ASSERT_NE(e.window.projector().view(), nullptr);
    EXPECT_EQ(e.window.projector().view()->caption(),
              QStringLiteral("Triángulo de Sierpinski · nivel %1").arg(e.window.level()));
    // Closed before the next step, so the later windows open without a projector up.
    e.window.projector().close();

    e.window.openMeasures();
    ASSERT_NE(e.window.measuresWindow(), nullptr);
    EXPECT_TRUE(e.window.measuresWindow()->note()->text().contains(QStringLiteral("conserva la forma")))
        << e.window.measuresWindow()->note()->text().toStdString();

    e.answers.savePath = dir.filePath(QStringLiteral("hoja.pdf"));
    e.window.worksheetAction()->trigger();
    ASSERT_TRUE(e.answers.errors.empty()) << e.errors().toStdString();
    QFile pdf(e.answers.savePath);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // Only the first five bytes are read, enough for the PDF header.
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
}
