/*
 * Drives the generator window's classroom features through keys and menu actions, with
 * ScriptedDialogs answering every dialog from an Answers record. Each test fills that record in
 * beforehand (a save path, a printer hook) and reads it afterwards (suggested names, errors).
 * ProjectingGenerator opens the window and presses F5, so those tests begin in the projector view
 * at the snowflake's level 4. SavingGenerator leaves the window on screen for the picture and
 * printing tests. The key table runs row by row on a fresh fixture: setup, then key, then check.
 * Saved pictures and PDFs are compared with what the program's own export functions make for the
 * same fractal.
 */
#include <QApplication>
#include <QFileInfo>
#include <QPageLayout>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "canvas/drawing.h"
#include "export/figure_export.h"
#include "export/spoken_text.h"
#include "fractal/fractal_drawings.h"
#include "fractal/generator_fractal.h"
#include "picture/picture_file.h"
#include "window/canvas/figure_actions.h"
#include "generator/generator_curve.h"
#include "generator_support.h"
#include "projector_support.h"
#include "support/pdf_text.h"
#include "window/canvas/canvas_widget.h"
#include "window/canvas/construction_player.h"
#include "window/generator/generator_editor.h"
#include "window/generator/generator_window.h"
#include "window/projector/projector_actions.h"
#include "window/projector/projector_view.h"
#include "window_classroom_support.h"

namespace trevanos::test {
namespace {

// "Haz tu fractal" at its first level (the snowflake at 4), projected with F5.
struct ProjectingGenerator {
    GeneratorWindow window;
    Answers answers;

    ProjectingGenerator()
    {
        // The dialogs go in before the window is shown, so anything it asks from then on is
        // answered by the script rather than by a real dialog.
        window.setFigureDialogs(std::make_unique<ScriptedDialogs>(answers));
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        // Only waits when F5 actually opened a view; each test then asserts on view() itself.
        QTest::keyClick(&window.canvas(), Qt::Key_F5);
        if (view())
            (void)QTest::qWaitForWindowExposed(view());
    }
    ~ProjectingGenerator()
    {
        // Puts the pen back to Medium and the backdrop to the first one. The 't' and 'f' rows
        // assume these starting points when they expect a single press to give Thick and Grey.
        window.projector().setPen(PenChoice::Medium);
        window.projector().setBackdrop(kFirstBackdrop);
    }
    // Null once the projector has closed, which the Escape and F5 rows check after processing
    // events.
    ProjectorView* view() { return window.projector().view(); }
    ConstructionPlayer& player() { return window.player(); }
    int level() const { return window.level(); }
    // Keys are sent to the projector view, not to the window, so the view must still be open when
    // this is called.
    void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier) { QTest::keyClick(view(), Qt::Key(k), mods); }
};

// One row of the key table: setup run on the projecting fixture, the key and modifiers pressed,
// and a check that must hold afterwards.
struct GeneratorKey {
    const char* name;
    std::function<void(ProjectingGenerator&)> before;  // may be empty
    int key;
    Qt::KeyboardModifiers mods;
    std::function<bool(ProjectingGenerator&)> done;
};

// Setup for rows that need none, so every row can call its setup without a test.
void nothing(ProjectingGenerator&) {}

// The fixture starts at level 4, so one plus gives 5 and one minus gives 3. A row needing another
// state makes it in its setup. For example, the third row first raises the level to the highest,
// so that plus has nowhere to go.
const GeneratorKey kGeneratorKeys[] = {
    {"plus raises the level", nothing, Qt::Key_Plus, Qt::NoModifier, [](ProjectingGenerator& p) { return p.level() == 5; }},
    {"minus lowers the level", nothing, Qt::Key_Minus, Qt::NoModifier, [](ProjectingGenerator& p) { return p.level() == 3; }},
    {"plus stops at the stroke budget's level",
     [](ProjectingGenerator& p) { p.window.setLevel(p.window.highest()); }, Qt::Key_Plus, Qt::NoModifier,
     [](ProjectingGenerator& p) { return p.level() == p.window.highest(); }},
    {"a digit chooses no figure here", nothing, Qt::Key_3, Qt::NoModifier,
     [](ProjectingGenerator& p) { return p.level() == 4 && p.view() && p.view()->caption().startsWith(QStringLiteral("Cristal de nieve")); }},
    {"space starts the construction", nothing, Qt::Key_Space, Qt::NoModifier,
     [](ProjectingGenerator& p) { return p.player().state() == ConstructionPlayer::State::Playing; }},
    {"right adds a stroke while paused",
     [](ProjectingGenerator& p) {
         // The first space starts the construction and the second pauses it, so Right then steps
         // one stroke by hand.
         p.key(Qt::Key_Space);
         p.key(Qt::Key_Space);
     },
     Qt::Key_Right, Qt::NoModifier, [](ProjectingGenerator& p) { return p.player().strokesShown() >= 1; }},
    {"ctrl+plus zooms in", nothing, Qt::Key_Plus, Qt::ControlModifier,
     [](ProjectingGenerator& p) { return p.view()->zoom().zoom > 1.0; }},
    {"left moves the zoomed figure", [](ProjectingGenerator& p) { p.key(Qt::Key_Plus, Qt::ControlModifier); },
     Qt::Key_Left, Qt::NoModifier, [](ProjectingGenerator& p) { return !p.view()->zoom().centred; }},
    {"p shows the level before", nothing, Qt::Key_P, Qt::NoModifier,
     [](ProjectingGenerator& p) { return p.window.showsPrevious(); }},
    {"n shows the numbers", nothing, Qt::Key_N, Qt::NoModifier,
     [](ProjectingGenerator& p) { return p.view()->showsNumbers(); }},
    {"t changes the pen", nothing, Qt::Key_T, Qt::NoModifier,
     [](ProjectingGenerator& p) { return p.window.projector().pen() == PenChoice::Thick; }},
    {"f changes the background", nothing, Qt::Key_F, Qt::NoModifier,
     [](ProjectingGenerator& p) { return p.window.projector().backdrop() == Backdrop::Grey; }},
    {"f1 lists the keys", nothing, Qt::Key_F1, Qt::NoModifier, [](ProjectingGenerator& p) { return p.view()->showsKeys(); }},
    {"esc goes back to the editor with the level changed there",
     [](ProjectingGenerator& p) { p.key(Qt::Key_Plus); }, Qt::Key_Escape, Qt::NoModifier,
     [](ProjectingGenerator& p) {
         // Closing the projector completes through queued events, so they are processed before
         // checking that the view is gone.
         QApplication::processEvents();
         // The plus pressed in setup raised the level to 5 while projecting. The editor must keep
         // that level, with its canvas back at zoom 1.
         return p.view() == nullptr && p.level() == 5 && p.window.canvas().zoom() == 1.0;
     }},
    {"f5 goes back to the editor", nothing, Qt::Key_F5, Qt::NoModifier,
     [](ProjectingGenerator& p) {
         QApplication::processEvents();
         // No level was changed here, so the editor is back at the fixture's 4.
         return p.view() == nullptr && p.level() == 4;
     }},
};

TEST(GeneratorClassroom, EachKeyDoesWhatTheListSays)
{
    for (const GeneratorKey& row : kGeneratorKeys) {
        SCOPED_TRACE(row.name);
        // A fresh fixture per row, so no row's level, zoom or player state reaches the next.
        ProjectingGenerator p;
        ASSERT_NE(p.view(), nullptr);
        // Setup runs only once the view is known to be open, since most setups press keys on it.
        row.before(p);
        p.key(row.key, row.mods);
        EXPECT_TRUE(row.done(p));
        // The Escape and F5 rows close the view themselves; any other row's view is closed here.
        if (p.view())
            p.view()->close();
        // Stops whatever construction the row started before the fixture is destroyed.
        p.player().abandon();
    }
}

// The caption names the pupil's generator and level; the numbers are its own,
// the dimension from Σ rᵢᴰ = 1.
TEST(GeneratorClassroom, CaptionAndNumbers)
{
    ProjectingGenerator p;
    ASSERT_NE(p.view(), nullptr);
    // The caption joins the generator's name and the projected level with a middle dot.
    EXPECT_EQ(p.view()->caption().toStdString(), "Cristal de nieve · nivel 4");
    p.key(Qt::Key_N);
    // Worked through: at level 4 the snowflake has 3·4³ = 192 segments, each (1/3)³ ≈ 0,03704 of a
    // side. Together they measure 192 × 0,03704 / 3 = (4/3)³ ≈ 2,37 times level 1's three sides,
    // and log 4 / log 3 ≈ 1,262.
    EXPECT_EQ(p.view()->numbersLine().toStdString(),
              "segmentos: 192 · cada uno: ×0,03704 · todos: ×2,37 (respecto al nivel 1) · dimensión 1,262");
    // Builds the numbers line straight from the fractal, without a view. For the Cesàro preset at
    // level 11: 4¹⁰ = 1.048.576 segments, each 0,2984¹⁰ ≈ 5,598·10⁻⁶, in all (4·0,2984)¹⁰ ≈ 5,87,
    // and log 4 / log(1/0,2984) ≈ 1,146.
    const auto line = [](const Generator& g, int nivel) { return spokenText(GeneratorFractal(g).projectorNumbers(nivel)); };
    // Pieces of two lengths give the shortest and the longest.
    Generator g = preset("koch-cuadrada.json");
    // Halving the first inner point's x changes the lengths of the pieces on either side of it, so
    // the pieces are no longer all one length.
    g.inner.front().x /= 2;
    EXPECT_NE(line(g, 2).indexOf(QStringLiteral("cada uno: de ×")), -1) << line(g, 2).toStdString();
    // The deepest level of a million segments: the count grouped in full, and a
    // segment a few millionths long neither zero nor in e-notation.
    EXPECT_EQ(line(preset("cesaro.json"), 11).toStdString(),
              "segmentos: 1.048.576 · cada uno: ×5,598·10⁻⁶ · todos: ×5,87 (respecto al nivel 1) · dimensión 1,146");
    p.view()->close();
}

// Ctrl+S offers the generator's own name and saves what is shown at the screen's size.
TEST(GeneratorClassroom, SavesWhatIsShown)
{
    ProjectingGenerator p;
    ASSERT_NE(p.view(), nullptr);
    const QTemporaryDir dir;
    // The path is set before Ctrl+S so the scripted save dialog returns it.
    p.answers.savePath = dir.filePath(QStringLiteral("proyector.png"));
    p.key(Qt::Key_S, Qt::ControlModifier);
    ASSERT_FALSE(p.answers.suggested.isEmpty());
    // The offered name carries the level being shown, 4.
    EXPECT_TRUE(p.answers.suggested.back().contains(QStringLiteral("nivel-4"))) << p.answers.suggested.back().toStdString();
    const QImage saved(p.answers.savePath);
    ASSERT_FALSE(saved.isNull());
    // The saved image is in device pixels: the view's logical size times its pixel ratio.
    EXPECT_EQ(saved.size(), p.view()->size() * p.view()->devicePixelRatioF());
    p.view()->close();
}

// A pupil's figure fills the screen as the built-in ones do, above the
// caption's band, at its first, middle and highest level.
TEST(GeneratorClassroom, FigureFillsTheScreen)
{
    for (const char* file : {"copo.json", "dragon.json", "peano.json", "levy.json"}) {
        const Generator g = preset(file);
        const int highest = highestLevel(g);
        // Level 1, the middle level and the highest level; a highest of 7 gives (7 + 1) / 2 = 4 as
        // the middle.
        for (const int nivel : {1, (highest + 1) / 2, highest}) {
            Drawing drawing;
            // The figure is recorded once per level and then drawn onto each screen's picture.
            RecordingSurface recorder(drawing, kRed);
            GeneratorFractal(g).draw(recorder, nivel);
            // The extent is what the projected picture scales to fit, taken from the same fractal
            // and level.
            const Extent extent = extentOf({std::make_shared<GeneratorFractal>(g), nivel, false});
            for (const Screen& screen : kScreens) {
                SCOPED_TRACE(std::string(file) + " level " + std::to_string(nivel) + " on " + screen.name);
                ProjectedPicture picture(screen.pixels, extent, {}, PenChoice::Medium, Backdrop::Grey);
                picture.draw(drawing);
                const QImage image = picture.image();
                // Ink is any pixel that differs from the grey backdrop's colour.
                const Box box = inkBox(image, backgroundOf(Backdrop::Grey));
                const double across = static_cast<double>(box.width()) / image.width();
                const double down = static_cast<double>(box.height()) / image.height();
                // One direction reaching 85% is enough, since a figure keeps its proportions and
                // is held back by the tighter of the two.
                EXPECT_TRUE(across >= 0.85 || down >= 0.85) << across << " across, " << down << " down";
                // The ink must stay above the caption band, with 1% of the height as slack.
                EXPECT_LE(box.bottom, image.height() * (1.0 - kProjectorCaptionBand + 0.01));
            }
        }
    }
}

// The figure's menu has what the program's window has for a lesson; its
// worksheet is the pupil's generator's, at levels 1-3 whatever level is shown.
TEST(GeneratorClassroom, TheMenuProjectsAndWritesTheWorksheet)
{
    // The sheet's text is read through pdftotext, so the test is skipped where that program is
    // missing.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    ProjectingGenerator p;
    // Only the editor's canvas menu is used here, so the projector is closed at once.
    p.view()->close();
    const QList<QAction*> menu = p.window.canvas().actions();
    EXPECT_TRUE(menu.contains(p.window.projector().projectAction()));
    EXPECT_TRUE(menu.contains(p.window.worksheetAction()));
    // Level 6 is set so the test shows the worksheet keeps to levels 1 to 3 whatever the window
    // shows.
    p.window.setLevel(6);
    const QTemporaryDir dir;
    p.answers.savePath = dir.filePath(QStringLiteral("hoja.pdf"));
    p.window.worksheetAction()->trigger();
    EXPECT_TRUE(p.answers.errors.empty());
    ASSERT_FALSE(p.answers.suggested.isEmpty());
    EXPECT_TRUE(p.answers.suggested.back().contains(QStringLiteral("hoja-"))) << p.answers.suggested.back().toStdString();
    // simplified() turns the PDF's line breaks into single spaces, so the checked phrases may run
    // across lines.
    const QString sheet = pageText(p.answers.savePath, 1).simplified();
    // The name heads the page, over its first paragraph (pdftotext may read the
    // lines for the pupil's name first, as they stand apart on the same line).
    EXPECT_TRUE(sheet.contains(QStringLiteral("Cristal de nieve El nivel 1 es"))) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains(QStringLiteral("Generador Nivel 1 Nivel 2 Nivel 3 Continúa"))) << sheet.toStdString();
    EXPECT_FALSE(pageText(p.answers.savePath, 2).isEmpty()) << "the solutions page";
}

// "Haz tu fractal" on the screen, its picture commands asking the scripted dialogs.
struct SavingGenerator {
    GeneratorWindow window;
    Answers answers;

    SavingGenerator()
    {
        window.setFigureDialogs(std::make_unique<ScriptedDialogs>(answers));
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // Built from the editor's generator at the time of the call, so it follows any edit made
    // before it.
    GeneratorFractal fractal() { return GeneratorFractal(window.editor().generator()); }
    QByteArray saved()
    {
        QFile file(answers.savePath);
        // A file that cannot be opened gives empty bytes, which then fail the comparison instead
        // of stopping the test.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// "Guardar imagen…" writes what the program's window would for the same
// fractal, in each format, under the name the program's window offers.
TEST(GeneratorPictures, SavedAsTheProgramsWindowSavesItsFigure)
{
    const QTemporaryDir dir;
    // Each format is paired with the export function the program's window uses for it, so the
    // saved file can be compared byte for byte.
    const struct {
        const char* file;
        std::function<QByteArray(const Fractal&, int)> bytes;
    } formats[] = {
        {"copo.png", [](const Fractal& f, int n) { return pngBytes(fractalImage(f, n)); }},
        {"copo.svg", [](const Fractal& f, int n) { return fractalSvg(f, n); }},
        {"copo.pdf", [](const Fractal& f, int n) { return fractalPdf(f, n); }},
    };
    for (const auto& format : formats) {
        SCOPED_TRACE(format.file);
        // A fresh window per format, so the suggested-name list holds only this save's offer.
        SavingGenerator s;
        s.answers.savePath = dir.filePath(QString::fromUtf8(format.file));
        s.window.figureActions().saveAction()->trigger();
        ASSERT_TRUE(s.answers.errors.empty()) << s.answers.errors.front().second.toStdString();
        EXPECT_EQ(s.saved(), format.bytes(s.fractal(), s.window.level()));
        ASSERT_EQ(s.answers.suggested.size(), 1);
        // The offered name is the PNG one in every case; the path the dialog returns decides the
        // format written.
        EXPECT_EQ(QFileInfo(s.answers.suggested[0]).fileName(), QStringLiteral("cristal-de-nieve-nivel-4.png"));
    }
}

// Zoomed, the picture at the screen's size is the view as shown, and at a
// larger size it is the view drawn again, sharp, not the screen's pixels grown.
TEST(GeneratorPictures, AZoomedPictureIsTheViewDrawnAgainAtItsSize)
{
    SavingGenerator s;
    CanvasWidget& canvas = s.window.canvas();
    // A zoom of 4 makes the picture differ from the unzoomed figure, so a match shows the zoom is
    // kept.
    canvas.zoomBy(4);
    const CanvasView& view = canvas.view();
    // At scale 0 the picture must equal the canvas's own pixels.
    EXPECT_EQ(s.window.figureActions().picture(0), canvas.image());
    const QImage twice = s.window.figureActions().picture(2);
    // The view's centre, in twips, fixes which part of the figure is drawn again at scale 2.
    const ViewPoint centre = view.twipAt(view.centre());
    EXPECT_EQ(twice, fractalViewImage(s.fractal(), s.window.level(), 2, view.zoom(), QPointF(centre.x, centre.y)));
    // Zoom changes what is shown, not the size: at scale 2 the picture is as large as the whole
    // figure's at scale 2.
    EXPECT_EQ(twice.size(), fractalImage(s.fractal(), 1, 2).size());
}

// Printing goes the program's window's way: one upright A4 page named for the
// fractal and level, and a PDF printer's file made in memory and written
// whole, or not at all with one line saying why.
TEST(GeneratorPrinting, APdfPrinterGetsOneA4PageOrNothing)
{
    const QTemporaryDir dir;
    SavingGenerator s;
    const QString pdf = dir.filePath(QStringLiteral("copo.pdf"));
    QString docName;
    QString offered;
    QPageLayout layout;
    // The hook records what the print action prepared, then redirects output to a PDF file the
    // test can read.
    s.answers.setPrinter = [&](QPrinter& printer) {
        docName = printer.docName();
        offered = printer.outputFileName();
        layout = printer.pageLayout();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    };
    s.window.figureActions().printAction()->trigger();
    ASSERT_TRUE(s.answers.errors.empty());
    EXPECT_EQ(docName, QStringLiteral("Cristal de nieve, nivel 4"));
    EXPECT_EQ(QFileInfo(offered).fileName(), QStringLiteral("cristal-de-nieve-nivel-4.pdf"));
    EXPECT_EQ(layout.orientation(), QPageLayout::Portrait);
    EXPECT_EQ(layout.pageSize().id(), QPageSize::A4);
    s.answers.savePath = pdf;
    const QByteArray bytes = s.saved();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // Counting '/Type /Page' followed by a newline, a return or a space counts page objects
    // without also matching '/Type /Pages'.
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 1);
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        EXPECT_TRUE(pageText(pdf, 1).contains(QStringLiteral("Cristal de nieve, nivel 4")));

    // A folder that does not exist makes writing the PDF fail.
    const QString nowhere = dir.filePath(QStringLiteral("no-such-folder/copo.pdf"));
    s.answers.setPrinter = [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(nowhere);
        return true;
    };
    s.window.figureActions().printAction()->trigger();
    // The failure gives exactly one error, titled for printing, whose text names the fractal and
    // level.
    ASSERT_EQ(s.answers.errors.size(), 1u);
    EXPECT_EQ(s.answers.errors[0].first, QStringLiteral("No se pudo imprimir"));
    EXPECT_TRUE(s.answers.errors[0].second.contains(QStringLiteral("Cristal de nieve, nivel 4")))
        << s.answers.errors[0].second.toStdString();
    EXPECT_FALSE(QFileInfo::exists(nowhere));
}

}  // namespace
}  // namespace trevanos::test
