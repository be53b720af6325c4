// "Juego del caos" clicked on the offscreen platform: a throw and its move,
// many throws, "Hasta que pare", the examples, the corners dragged, the seed.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <algorithm>

#include "chaos/chaos_game.h"
#include "fractal/copy_colours.h"
#include "language/language.h"
#include "window/chaos/chaos_action.h"
#include "window/chaos/chaos_board.h"
#include "window/chaos/chaos_die.h"
#include "window/chaos/chaos_projector.h"
#include "window/chaos/chaos_window.h"
#include "window/main_window.h"
#include "shown/share_link.h"
#include "figures/figure_table.h"
#include "window/share/share_actions.h"
#include "window/window_menu_bar.h"
#include "support/pdf_text.h"
#include "support/run_render.h"
#include "window_classroom_support.h"

namespace trevanos {
namespace {

struct Shown {
    ChaosWindow window;
    Shown()
    {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
};

std::vector<std::uint8_t> targetsPlayed(const ChaosGame& game)
{
    std::vector<std::uint8_t> t;
    for (const ChaosDot& d : game.dots())
        t.push_back(d.target);
    return t;
}

TEST(ChaosWindowTest, OneThrowRollsTheDieThenDrawsAndTellsTheMove)
{
    Shown s;
    ChaosWindow& w = s.window;
    EXPECT_TRUE(w.moveText()->text().contains(QStringLiteral("Tirar")));
    EXPECT_TRUE(w.dieNote()->text().contains(QStringLiteral("1 a 2, vértice 1; 3 a 4, vértice 2; 5 a 6, vértice 3")))
        << w.dieNote()->text().toStdString();
    QTest::mouseClick(w.throwButton(), Qt::LeftButton);
    EXPECT_TRUE(w.die()->rolling());
    EXPECT_EQ(w.moveText()->text(), QStringLiteral("El dado rueda…"));
    QTRY_VERIFY(!w.die()->rolling());
    ASSERT_EQ(w.game().dots().size(), 1U);
    const ChaosMove m = *w.game().lastMove();
    EXPECT_EQ(w.die()->face(), m.face);
    EXPECT_TRUE(w.moveText()->text().startsWith(
        QStringLiteral("Sale un %1: vértice %2. El punto avanza 1/2 del camino").arg(m.face).arg((m.face + 1) / 2)))
        << w.moveText()->text().toStdString();
    EXPECT_TRUE(w.countsText()->text().contains(QStringLiteral("Puntos marcados: 1.")));

    // The new point is marked on the board in its corner's colour, the
    // segment of the move in black.
    const QImage shot = w.board()->grab().toImage();
    const Rgb c = copyColour(m.target);
    EXPECT_EQ(shot.pixelColor(w.board()->placeOf(m.to).toPoint()), QColor(c.r, c.g, c.b));
    const ChaosPoint halfway{(m.from.x + m.to.x) / 2, (m.from.y + m.to.y) / 2};
    EXPECT_EQ(shot.pixelColor(w.board()->placeOf(halfway).toPoint()), QColor(Qt::black));

    // A second throw while the die still rolls finishes the first at once.
    QTest::mouseClick(w.throwButton(), Qt::LeftButton);
    QTest::mouseClick(w.throwButton(), Qt::LeftButton);
    EXPECT_EQ(w.game().dots().size(), 3U);
    QTRY_VERIFY(!w.die()->rolling());
    EXPECT_EQ(w.die()->face(), w.game().lastMove()->face);
}

TEST(ChaosWindowTest, ManyThrowsAndUntilStopped)
{
    Shown s;
    ChaosWindow& w = s.window;
    QTest::mouseClick(w.manyButton(1), Qt::LeftButton);
    EXPECT_EQ(w.game().dots().size(), 100U);
    EXPECT_TRUE(w.countsText()->text().contains(QStringLiteral("Puntos marcados: 100.")));
    QTest::mouseClick(w.manyButton(2), Qt::LeftButton);
    EXPECT_EQ(w.game().dots().size(), 10'100U);
    EXPECT_TRUE(w.countsText()->text().contains(QStringLiteral("Puntos marcados: 10.100.")))
        << w.countsText()->text().toStdString();
    EXPECT_TRUE(w.moveText()->text().startsWith(QStringLiteral("La última tirada: un ")));

    // "Hasta que pare" plays between the window's events, and stops.
    QTest::mouseClick(w.runButton(), Qt::LeftButton);
    QTRY_VERIFY(w.game().dots().size() > 20'000U);
    QTest::mouseClick(w.runButton(), Qt::LeftButton);
    const std::size_t stopped = w.game().dots().size();
    QTest::qWait(100);
    EXPECT_EQ(w.game().dots().size(), stopped);
    // "Empezar de nuevo" empties the board and throws the same again.
    std::vector<std::uint8_t> first = targetsPlayed(w.game());
    first.resize(100);
    QTest::mouseClick(w.restartButton(), Qt::LeftButton);
    EXPECT_TRUE(w.game().dots().empty());
    QTest::mouseClick(w.manyButton(1), Qt::LeftButton);
    EXPECT_EQ(targetsPlayed(w.game()), first);
}

TEST(ChaosWindowTest, ExamplesSetTheControls)
{
    Shown s;
    ChaosWindow& w = s.window;
    EXPECT_EQ(w.presetBox()->currentText(), QStringLiteral("Triángulo de Sierpinski"));  // the game it starts with
    EXPECT_TRUE(w.areaText()->isVisible());  // the triangle's area, level by level
    EXPECT_TRUE(w.areaText()->text().contains(QStringLiteral("(3/4)<sup>3</sup>")));
    EXPECT_TRUE(w.areaText()->text().contains(QStringLiteral("unos 42,2 de cada 100")));
    struct Case {
        int preset;
        int vertices;
        int rule;
        bool midpoints;
        int ratioChoice;
        const char* die;
    };
    const Case cases[]{
        {3, 4, 1, false, 0, "Un dado de 4 caras"},
        {1, 4, 0, true, 2, "Un dado de 8 caras"},
        {2, 5, 0, false, 3, "Un dado de 5 caras"},
        {0, 3, 0, false, 0, "Un dado de 6 caras"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preset);
        w.presetBox()->setFocus();
        QTest::keyClick(w.presetBox(), Qt::Key_Home);
        for (int k = 0; k < c.preset; ++k)
            QTest::keyClick(w.presetBox(), Qt::Key_Down);
        EXPECT_EQ(w.verticesBox()->value(), c.vertices);
        EXPECT_EQ(w.ruleBox()->currentIndex(), c.rule);
        EXPECT_EQ(w.midpointsBox()->isChecked(), c.midpoints);
        EXPECT_EQ(w.ratioChoice()->currentIndex(), c.ratioChoice);
        EXPECT_TRUE(w.dieNote()->text().startsWith(QString::fromUtf8(c.die))) << w.dieNote()->text().toStdString();
        EXPECT_EQ(w.areaText()->isVisible(), c.preset == 0);
        EXPECT_TRUE(w.game().dots().empty());
    }
    // The square without a corner twice in a row keeps its rule on the board.
    QTest::keyClick(w.presetBox(), Qt::Key_Home);
    for (int k = 0; k < 3; ++k)
        QTest::keyClick(w.presetBox(), Qt::Key_Down);
    QTest::mouseClick(w.manyButton(2), Qt::LeftButton);
    const std::vector<std::uint8_t> t = targetsPlayed(w.game());
    EXPECT_EQ(std::ranges::adjacent_find(t), t.end());
    EXPECT_TRUE(w.dieNote()->text().contains(QStringLiteral("se tira otra vez")));

    // Five corners and "not the opposite": the window says the rule does nothing.
    w.verticesBox()->setValue(5);
    EXPECT_EQ(w.presetBox()->currentIndex(), -1);  // no longer the example
    w.verticesBox()->setValue(4);
    EXPECT_EQ(w.presetBox()->currentIndex(), 3);  // the square without a corner twice again
    w.verticesBox()->setValue(5);
    w.ruleBox()->setCurrentIndex(2);
    emit w.ruleBox()->activated(2);
    EXPECT_TRUE(w.dieNote()->text().contains(QStringLiteral("no hay vértice opuesto")));
    EXPECT_EQ(w.game().setup().vertices.size(), 5U);
    // The centre is a sixth target: the six-faced die again, face for face.
    QTest::mouseClick(w.centreBox(), Qt::LeftButton, {}, QPoint(6, w.centreBox()->height() / 2));
    EXPECT_EQ(w.game().targets().size(), 6U);
    EXPECT_TRUE(w.dieNote()->text().contains(QStringLiteral("El 6 es el centro.")));
    // The copies that touch follow the corners' number.
    w.ratioChoice()->setCurrentIndex(3);
    emit w.ratioChoice()->activated(3);
    w.verticesBox()->setValue(6);
    EXPECT_NEAR(w.game().setup().ratio, touchingRatio(6), 1e-12);
}

TEST(ChaosWindowTest, SeedGivesTheSameThrowsAndOtraTiradaOthers)
{
    Shown s;
    ChaosWindow& w = s.window;
    w.seedBox()->setValue(77);
    QTest::mouseClick(w.manyButton(1), Qt::LeftButton);
    const std::vector<std::uint8_t> first = targetsPlayed(w.game());
    w.seedBox()->setValue(78);
    EXPECT_TRUE(w.game().dots().empty());
    QTest::mouseClick(w.manyButton(1), Qt::LeftButton);
    EXPECT_NE(targetsPlayed(w.game()), first);
    // Typed in, as a pupil copies the seed from the board.
    w.seedBox()->selectAll();
    QTest::keyClicks(w.seedBox(), QStringLiteral("77"));
    EXPECT_EQ(w.game().seed(), 77U);
    QTest::mouseClick(w.manyButton(1), Qt::LeftButton);
    EXPECT_EQ(targetsPlayed(w.game()), first);
    QTest::mouseClick(w.anotherButton(), Qt::LeftButton);
    EXPECT_NE(w.seedBox()->value(), 77);
    EXPECT_EQ(w.game().seed(), static_cast<std::uint64_t>(w.seedBox()->value()));
    EXPECT_TRUE(w.game().dots().empty());
}

TEST(ChaosWindowTest, CornerDraggedAnywhere)
{
    Shown s;
    ChaosWindow& w = s.window;
    QTest::mouseClick(w.manyButton(1), Qt::LeftButton);
    const ChaosPoint before = w.game().setup().vertices[0];
    const QPoint at = w.board()->targetAt(0).toPoint();
    QTest::mousePress(w.board(), Qt::LeftButton, {}, at);
    QTest::mouseMove(w.board(), at + QPoint(40, 60));
    QTest::mouseRelease(w.board(), Qt::LeftButton, {}, at + QPoint(40, 60));
    const ChaosPoint after = w.game().setup().vertices[0];
    EXPECT_GT(after.x, before.x);
    EXPECT_GT(after.y, before.y);
    EXPECT_TRUE(w.game().dots().empty());  // the old points belong to the old triangle
    EXPECT_EQ(w.verticesBox()->value(), 3);
    // Refitted after the drop, the corner is still where the board shows it.
    EXPECT_LT(QLineF(w.board()->targetAt(0), w.board()->targetAt(1)).length(), w.board()->width());
    // A press away from the corners moves none.
    QTest::mousePress(w.board(), Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseMove(w.board(), QPoint(50, 50));
    QTest::mouseRelease(w.board(), Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(w.game().setup().vertices[0], after);
    EXPECT_EQ(w.presetBox()->currentIndex(), -1);
}

TEST(ChaosWindowTest, ProjectedForTheClass)
{
    Shown s;
    ChaosWindow& w = s.window;
    QTest::keyClick(&w, Qt::Key_F5);
    ChaosProjector* p = w.projector();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->isVisible());
    EXPECT_TRUE(p->isFullScreen());
    // Space throws, and the projected words follow the window's.
    QTest::keyClick(p, Qt::Key_Space);
    QTRY_VERIFY(!w.die()->rolling());
    EXPECT_EQ(w.game().dots().size(), 1U);
    EXPECT_EQ(p->words()->text(), w.moveText()->text());
    EXPECT_TRUE(p->words()->text().startsWith(QStringLiteral("Sale un ")));
    // Enter plays until Enter again.
    QTest::keyClick(p, Qt::Key_Return);
    QTRY_VERIFY(w.game().dots().size() > 1000U);
    QTest::keyClick(p, Qt::Key_Return);
    EXPECT_FALSE(w.runButton()->isChecked());
    // Its board is larger than the window's, and its points with it.
    EXPECT_GT(p->board()->width(), w.board()->width());
    QTest::keyClick(p, Qt::Key_Escape);
    EXPECT_FALSE(p->isVisible());
}

TEST(ChaosWindowTest, OpenedFromTheProgramsMenus)
{
    MainWindow main;
    QAction* open = main.chaosAction().action();
    EXPECT_TRUE(main.findChild<QWidget*>(QStringLiteral("juegoDelCaos")) == nullptr);
    EXPECT_TRUE(std::ranges::any_of(main.menuBar().actions(), [open](QAction* title) {
        return title->menu() != nullptr && title->menu()->actions().contains(open);
    }));
    open->trigger();
    ASSERT_NE(main.chaosAction().window(), nullptr);
    EXPECT_TRUE(main.chaosAction().window()->isVisible());
    EXPECT_EQ(main.chaosAction().window()->windowTitle(), QStringLiteral("Juego del caos"));
    open->trigger();  // one window, shown again
    EXPECT_EQ(main.findChildren<ChaosWindow*>().size(), 1);
}

// The fern's maps as the last example: the polygon's controls rest, the die
// names maps by their probabilities, and the counts are the maps'; another
// example gives the polygon back.
TEST(ChaosWindowTest, TheFernsMapsAreRolledByTheirProbabilities)
{
    Shown s;
    ChaosWindow& w = s.window;
    w.presetBox()->setFocus();
    QTest::keyClick(w.presetBox(), Qt::Key_End);
    ASSERT_TRUE(w.game().setup().maps);
    EXPECT_FALSE(w.share()->shareAction()->isEnabled()) << "a link holds a polygon's game, not the fern's";
    EXPECT_FALSE(w.verticesBox()->isEnabled());
    EXPECT_FALSE(w.ruleBox()->isEnabled());
    EXPECT_EQ(w.game().targets().size(), 4U);
    EXPECT_TRUE(w.dieNote()->text().startsWith(QStringLiteral("El dado elige un mapa según su probabilidad: mapa 1, 1 %; "
                                                              "mapa 2, 85 %")))
        << w.dieNote()->text().toStdString();
    QTest::mouseClick(w.manyButton(2), Qt::LeftButton);
    EXPECT_TRUE(w.countsText()->text().contains(QStringLiteral("Veces que ha salido cada mapa:")));
    EXPECT_FALSE(w.areaText()->isVisible());
    const auto& counts = w.game().counts();
    EXPECT_GT(counts[1], 8 * counts[2]) << "the leaf made smaller comes up most";
    QTest::keyClick(w.presetBox(), Qt::Key_Home);
    EXPECT_FALSE(w.game().setup().maps);
    EXPECT_TRUE(w.verticesBox()->isEnabled());
    EXPECT_TRUE(w.share()->shareAction()->isEnabled());
}

// The game's sentences are the core's, which the page shows too: the window
// still says them in the language spoken.
TEST(ChaosWindowTest, SentencesInTheLanguageSpoken)
{
    speak(QStringLiteral("en"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    {
        Shown s;
        ChaosWindow& w = s.window;
        w.throwMany(10);
        EXPECT_TRUE(w.dieNote()->text().startsWith(QStringLiteral("A die with 6 faces: 1 to 2, vertex 1;"))) << w.dieNote()->text().toStdString();
        EXPECT_TRUE(w.countsText()->text().contains(QStringLiteral("vertex 3"))) << w.countsText()->text().toStdString();
        EXPECT_TRUE(w.areaText()->text().contains(QStringLiteral("(3/4)<sup>3</sup>"))) << w.areaText()->text().toStdString();
        EXPECT_FALSE(w.moveText()->text().startsWith(QStringLiteral("La última"))) << w.moveText()->text().toStdString();
    }
    speak(QStringLiteral("es"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

// The game's files from its window: the picture copied is the render
// command's for the same game and seed, pixel for pixel; saved, printed to a
// PDF file and as a worksheet, each named for what it holds.
TEST(ChaosWindowTest, ItsFilesAreTheRenderCommandsForTheSameSeed)
{
    Shown s;
    ChaosWindow& w = s.window;
    test::Answers answers;
    w.setDialogs(std::make_unique<test::ScriptedDialogs>(answers));
    for (QAction* a : {w.saveAction(), w.copyAction(), w.printAction(), w.worksheetAction()})
        EXPECT_TRUE(w.board()->actions().contains(a)) << a->text().toStdString();

    w.seedBox()->setValue(77);
    w.choosePreset(3);  // the square, never the same corner twice
    QTest::mouseClick(w.manyButton(2), Qt::LeftButton);
    QTest::mouseClick(w.manyButton(2), Qt::LeftButton);
    ASSERT_EQ(w.game().dots().size(), 20'000U);
    QTest::keyClick(&w, Qt::Key_C, Qt::ControlModifier);
    const QImage copied = QApplication::clipboard()->image();

    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("orden.png"));
    const test::RenderResult r = test::render({"--chaos", "--preset", "cuadrado", "--points", "20000", "--seed", "77", "-o", png});
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32), QImage(png).convertToFormat(QImage::Format_RGB32));

    answers.savePath = dir.filePath(QStringLiteral("juego.svg"));
    w.saveAction()->trigger();
    EXPECT_TRUE(QFileInfo(answers.savePath).size() > 1000);
    EXPECT_EQ(QFileInfo(answers.suggested.constLast()).fileName(), QStringLiteral("juego-del-caos-semilla-77.png"));

    const QString printed = dir.filePath(QStringLiteral("impreso.pdf"));
    QString offered;
    answers.setPrinter = [&](QPrinter& printer) {
        offered = printer.outputFileName();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        return true;
    };
    w.printAction()->trigger();
    EXPECT_EQ(QFileInfo(offered).fileName(), QStringLiteral("juego-del-caos-semilla-77.pdf"));

    answers.savePath = dir.filePath(QStringLiteral("hoja"));
    w.worksheetAction()->trigger();
    EXPECT_EQ(QFileInfo(answers.suggested.constLast()).fileName(), QStringLiteral("hoja-juego-del-caos.pdf"));
    EXPECT_TRUE(answers.errors.empty());
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        EXPECT_TRUE(test::pageText(printed, 1).contains(QStringLiteral("Juego del caos, semilla 77")));
        EXPECT_TRUE(test::pageText(dir.filePath(QStringLiteral("hoja.pdf")), 2).contains(QStringLiteral("Soluciones")));
    }

    // A folder that is not there: one message, no file.
    answers.savePath = dir.filePath(QStringLiteral("nada/juego.png"));
    w.saveAction()->trigger();
    ASSERT_EQ(answers.errors.size(), 1U);
    EXPECT_TRUE(answers.errors[0].second.contains(QStringLiteral("no existe"))) << answers.errors[0].second.toStdString();
}

// A link carries the game: another window set up from it throws the same
// points; pasted into the program's window, it opens the game's.
TEST(ChaosWindowTest, ALinkSetsUpTheSameGameAndThrowsTheSame)
{
    Shown sender;
    ChaosWindow& a = sender.window;
    a.seedBox()->setValue(4321);
    a.verticesBox()->setValue(6);
    a.ruleBox()->setCurrentIndex(2);
    emit a.ruleBox()->activated(2);
    a.centreBox()->setChecked(true);
    // A corner dragged off the polygon goes with the link.
    const QPoint corner = a.board()->targetAt(0).toPoint();
    QTest::mousePress(a.board(), Qt::LeftButton, {}, corner);
    QTest::mouseMove(a.board(), corner + QPoint(30, 40));
    QTest::mouseRelease(a.board(), Qt::LeftButton, {}, corner + QPoint(30, 40));
    QTest::mouseClick(a.manyButton(1), Qt::LeftButton);
    ASSERT_EQ(a.game().dots().size(), 100U);
    const std::string fragment = shareFragment(*a.sharedState());
    EXPECT_NE(fragment.find("&e=o&o=c&s=4321&n=100"), std::string::npos) << fragment;
    const ShareRead read = readShareFragment(fragment);
    ASSERT_TRUE(read.state) << read.refusal.spanish;

    Shown receiver;
    ChaosWindow& b = receiver.window;
    b.openShared(*read.state);
    EXPECT_EQ(b.seedBox()->value(), 4321);
    EXPECT_EQ(b.verticesBox()->value(), 6);
    EXPECT_EQ(b.ruleBox()->currentIndex(), 2);
    EXPECT_TRUE(b.centreBox()->isChecked());
    ASSERT_EQ(b.game().dots().size(), 100U);
    // The corner to a thousandth, as the link writes it: the points alike to
    // within what that moves them.
    for (std::size_t k = 0; k < a.game().targets().size(); ++k) {
        EXPECT_NEAR(b.game().targets()[k].x, a.game().targets()[k].x, 6e-4);
        EXPECT_NEAR(b.game().targets()[k].y, a.game().targets()[k].y, 6e-4);
    }
    EXPECT_EQ(targetsPlayed(b.game()), targetsPlayed(a.game()));
    EXPECT_EQ(shareFragment(*b.sharedState()), fragment);

    // A broken link is one message, and the game stays.
    test::Answers answers;
    b.setDialogs(std::make_unique<test::ScriptedDialogs>(answers));
    QApplication::clipboard()->setText(QStringLiteral("https://escuela.example/morvela/#v=1&j=3&s=0&n=5"));
    QTest::keyClick(&b, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(answers.errors.size(), 1U);
    EXPECT_TRUE(answers.errors[0].second.contains(QStringLiteral("«s=0»"))) << answers.errors[0].second.toStdString();
    EXPECT_EQ(b.game().dots().size(), 100U);

    MainWindow main;
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    QApplication::clipboard()->setText(QStringLiteral("https://escuela.example/morvela/#v=1&j=4&e=s&s=9&n=1000"));
    QTest::keyClick(&main, Qt::Key_V, Qt::ControlModifier);
    ChaosWindow* opened = main.chaosAction().window();
    ASSERT_NE(opened, nullptr);
    EXPECT_TRUE(opened->isVisible());
    EXPECT_EQ(opened->presetBox()->currentIndex(), 3);  // the square, never the same corner twice
    EXPECT_EQ(opened->game().seed(), 9U);
    EXPECT_EQ(opened->game().dots().size(), 1000U);
    // A figure's link pasted into the game's window goes to the program's.
    QApplication::clipboard()->setText(QStringLiteral("https://escuela.example/morvela/#v=1&f=dragon&n=4"));
    QTest::keyClick(opened, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(main.logic().figura().id, FigureId::Dragon);
    EXPECT_EQ(main.logic().nivel().value(), 4);
}

}  // namespace
}  // namespace trevanos
