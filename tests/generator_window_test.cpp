#include <gtest/gtest.h>

#include <cmath>

#include <QAbstractItemModel>
#include <QClipboard>
#include <QPushButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "export/figure_names.h"
#include "export/figure_export.h"
#include "fractal/generator_fractal.h"
#include "window/canvas/figure_actions.h"
#include "export/generator_words.h"
#include "generator/generator_curve.h"
#include "window/canvas/canvas_widget.h"
#include "window/canvas/construction_player.h"
#include "window/projector/construction_state.h"
#include "window/projector/projector_actions.h"
#include "window/projector/projector_view.h"
#include "window/files/figure_dialogs.h"
#include "window/generator/generator_editor.h"
#include "window/generator/generator_action.h"
#include "window/generator/generator_window.h"
#include "window/main_window.h"
#include "window/numbers/box_count_lab.h"
#include "window/numbers/measure_table_model.h"
#include "window/numbers/measures_window.h"
#include "language/language.h"

using namespace trevanos;

namespace {

// Answers the window's questions as a test says, and keeps the errors shown.
class Answers final : public FigureDialogs {
public:
    QString openPath;
    QString savePath;
    QStringList errors;
    QString askOpenPath(QWidget*, const QString&, const QString&, const QString&) override { return openPath; }
    QString askSavePath(QWidget*, const QString&) override { return savePath; }
    QString suggested;
    QString askFilePath(QWidget*, const QString&, const QString& offered, const QString&) override
    {
        suggested = offered;
        return savePath;
    }
    bool askPrinter(QWidget*, QPrinter&) override { return false; }
    std::optional<WorksheetRequest> askWorksheet(QWidget*, const WorksheetRequest&) override { return {}; }
    void showError(QWidget*, const QString&, const QString& message) override { errors << message; }
};

struct Editing {
    GeneratorWindow window;
    Answers* answers = new Answers;
    GeneratorEditor& editor = window.editor();

    Editing()
    {
        window.setFigureDialogs(std::unique_ptr<FigureDialogs>(answers));
        window.resize(1100, 900);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    QPoint at(Point p) const { return editor.placeOf(p).toPoint(); }
    void click(Point p, Qt::MouseButton button = Qt::LeftButton) { QTest::mouseClick(&editor, button, {}, at(p)); }
    void drag(Point from, Point to)
    {
        QTest::mousePress(&editor, Qt::LeftButton, {}, at(from));
        QMouseEvent move(QEvent::MouseMove, editor.placeOf(to), editor.mapToGlobal(editor.placeOf(to)),
                         Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(&editor, &move);
        QTest::mouseRelease(&editor, Qt::LeftButton, {}, at(to));
    }
    const Generator& g() const { return editor.generator(); }
};

const double kTip = std::sqrt(3.0) / 6;

}  // namespace

// The window starts on the snowflake, the preset every lesson starts from.
TEST(GeneratorWindow, StartsOnTheSnowflakeWithItsNumbers)
{
    Editing e;
    EXPECT_EQ(e.g().name, "Cristal de nieve");
    EXPECT_EQ(e.window.level(), 4);
    EXPECT_EQ(e.window.highest(), highestLevel(e.g()));
    EXPECT_TRUE(e.window.numbersText().contains(QStringLiteral("4·(1/3)ᴰ = 1, D = log 4 / log 3 ≈ 1,2619")))
        << e.window.numbersText().toStdString();
    EXPECT_TRUE(e.window.numbersText().contains(QStringLiteral("Nivel 4. Segmentos: 192.")));
    EXPECT_GT(e.window.presetBox()->count(), 8);
}

// A pupil makes the lattice finer and drags the tip up: the generator, the
// figure and the dimension follow at once, and Ctrl+Z brings the snowflake
// back.
TEST(GeneratorWindow, DraggingTheTipChangesEverythingAndUndoBringsItBack)
{
    Editing e;
    const Generator before = e.g();
    const QImage figureBefore = e.window.canvas().image().copy();
    e.window.divisionsBox()->setValue(6);
    e.drag({0.5, kTip}, {0.5, 2 * kTip});
    ASSERT_EQ(e.g().inner.size(), 3u);
    EXPECT_NEAR(e.g().inner[1].x, 0.5, 1e-9);
    EXPECT_NEAR(e.g().inner[1].y, 2 * kTip, 1e-9);
    EXPECT_NE(e.window.canvas().image(), figureBefore);
    const QString numbers = e.window.numbersText();
    EXPECT_TRUE(numbers.contains(QStringLiteral("2·(√13/6)ᴰ + 2·(1/3)ᴰ = 1, D ≈ 1,9122"))) << numbers.toStdString();
    EXPECT_EQ(e.editor.model().changes(), 2);  // the finer lattice, and the whole drag as one change

    QTest::keyClick(&e.editor, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&e.editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(e.g(), before);
    EXPECT_TRUE(e.window.numbersText().contains(QStringLiteral("1,2619")));
    EXPECT_EQ(e.window.canvas().image(), figureBefore);
}

TEST(GeneratorWindow, ClicksAddDeleteAndMark)
{
    Editing e;
    const int segments = e.g().segments();
    // A click off the polyline adds a point before the right end.
    e.click({0.75, -0.5});
    ASSERT_EQ(e.g().segments(), segments + 1);
    EXPECT_NEAR(e.g().inner.back().x, 2.0 / 3, 1e-9);  // on the lattice, two rows down
    EXPECT_NEAR(e.g().inner.back().y, -2 * kTip, 1e-9);
    // A right click on it takes it away.
    e.click(e.g().inner.back(), Qt::RightButton);
    EXPECT_EQ(e.g().segments(), segments);
    // The dot in the middle of a segment changes its mark, round and round.
    const Point middle{(1.0 / 3 + 0.5) / 2, kTip / 2};
    e.click(middle);
    EXPECT_EQ(e.g().marks[1], Mark::Keep);
    EXPECT_TRUE(e.window.numbersText().contains(QStringLiteral("3·(1/3)ᴰ = 1"))) << e.window.numbersText().toStdString();
    e.click(middle);
    EXPECT_EQ(e.g().marks[1], Mark::Mirror);
    e.click(middle);
    EXPECT_EQ(e.g().marks[1], Mark::Replace);
    // Every change is undone, one at a time, back to the snowflake.
    EXPECT_EQ(e.editor.model().changes(), 5);
    for (int i = 0; i < 5; ++i)
        e.window.undoAction()->trigger();
    EXPECT_EQ(e.g().segments(), 4);
    EXPECT_EQ(e.g().marks, std::vector<Mark>(4, Mark::Replace));
}

// A point the file format refuses (on top of its neighbour) is not added,
// and the window says why in one line.
TEST(GeneratorWindow, AnEditThatBreaksTheGeneratorIsRefused)
{
    Editing e;
    const Generator before = e.g();
    e.editor.addPoint(e.editor.placeOf({1.0 / 3, 0}) + QPointF(0, 2));  // on the first segment, snapped onto its end
    EXPECT_EQ(e.g(), before);
    EXPECT_TRUE(e.window.numbersText().size() > 0);
}

TEST(GeneratorWindow, LevelsGoFromOneToTheHighestTheBudgetAllows)
{
    Editing e;
    QTest::keyClick(&e.window, Qt::Key_Minus);
    EXPECT_EQ(e.window.level(), 3);
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(&e.window, Qt::Key_Plus);
    EXPECT_EQ(e.window.level(), e.window.highest());
    EXPECT_LE(strokesAt(e.g(), e.window.level()), kStrokeBudget);
    EXPECT_GT(strokesAt(e.g(), e.window.level() + 1), kStrokeBudget);
}

// Saved, opened again, the same generator; a broken file is refused in one
// line and the generator shown stays.
TEST(GeneratorWindow, SaveAndOpenAgain)
{
    QTemporaryDir dir;
    Editing e;
    e.drag({0.5, kTip}, {0.5, 2 * kTip});
    const Generator drawn = e.g();
    e.answers->savePath = dir.filePath(QStringLiteral("mi-copo"));
    e.window.askSave();
    ASSERT_TRUE(e.answers->errors.isEmpty()) << e.answers->errors.join(QLatin1Char('\n')).toStdString();
    const QString saved = dir.filePath(QStringLiteral("mi-copo.json"));
    ASSERT_TRUE(QFile::exists(saved));
    EXPECT_EQ(e.g().name, "Mi copo");  // called as its file is

    e.window.openFile(QStringLiteral(TREVANOS_GENERATORS "/peano.json"));
    EXPECT_EQ(e.g().name, "Curva de Peano");
    e.answers->openPath = saved;
    e.window.askOpen();
    Generator expected = drawn;
    expected.name = "Mi copo";
    EXPECT_EQ(e.g(), expected);

    const QString broken = dir.filePath(QStringLiteral("roto.json"));
    QFile f(broken);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("{\"formato\": \"trevanos-generador\", \"version\": 1, \"iniciador\": \"segmento\", \"puntos\": [[0.5, \"x\"]], "
            "\"marcas\": [\"sustituir\", \"sustituir\"]}");
    f.close();
    EXPECT_FALSE(e.window.openFile(broken));
    ASSERT_EQ(e.answers->errors.size(), 1);
    EXPECT_EQ(e.answers->errors[0], QStringLiteral("Cada punto de «puntos» debe ser una pareja de números [x, y]."));
    EXPECT_EQ(e.g(), expected);
}

// A changed example is the pupil's "Mi fractal" until the pupil types a name
// in "Nombre": then the window's title, the projector's caption, the file the
// window suggests and the name the file holds are that name.
TEST(GeneratorWindow, ThePupilsNameInTheCaptionAndTheSavedFile)
{
    QTemporaryDir dir;
    Editing e;
    QLineEdit* name = e.window.nameBox();
    EXPECT_EQ(name->text(), QStringLiteral("Cristal de nieve"));
    e.drag({0.5, kTip}, {0.5, 2 * kTip});
    EXPECT_EQ(name->text(), QStringLiteral("Mi fractal"));
    EXPECT_EQ(e.window.windowTitle(), QStringLiteral("Haz tu fractal: Mi fractal"));

    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Copo de Ana - 2"));
    EXPECT_EQ(e.g().name, "Copo de Ana - 2");
    EXPECT_EQ(e.window.level(), 4) << "the \"-\" typed is the name's, not the level's";
    EXPECT_EQ(e.editor.model().changes(), 2) << "the drag, and the name typed as one change";
    EXPECT_EQ(e.window.windowTitle(), QStringLiteral("Haz tu fractal: Copo de Ana - 2"));

    e.window.projector().open();
    ASSERT_NE(e.window.projector().view(), nullptr);
    EXPECT_EQ(e.window.projector().view()->caption(), QStringLiteral("Copo de Ana - 2 · nivel 4"));
    e.window.projector().close();

    e.window.askSave();
    EXPECT_EQ(QFileInfo(e.answers->suggested).fileName(), QStringLiteral("copo-de-ana-2.json"));
    e.answers->savePath = dir.filePath(QStringLiteral("copo-de-ana-2.json"));
    e.window.askSave();
    QFile saved(e.answers->savePath);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().contains("\"nombre\": \"Copo de Ana - 2\"")) << "the name as typed";
    EXPECT_EQ(e.g().name, "Copo de Ana - 2");
}

// Saved where the window suggests, a preset is the file the page downloads
// for it: the browser's test compares its download with the same fixture.
TEST(GeneratorWindow, SavedWhereSuggestedAsThePageDownloadsIt)
{
    QTemporaryDir dir;
    Editing e;
    ASSERT_TRUE(e.window.openFile(QStringLiteral(TREVANOS_GENERATORS "/cesaro.json")));
    e.window.askSave();
    const QString name = QFileInfo(e.answers->suggested).fileName();
    EXPECT_EQ(name, QStringLiteral("curva-de-cesaro-85.json"));
    e.answers->savePath = dir.filePath(name);
    e.window.askSave();
    QFile saved(e.answers->savePath), fixture(QStringLiteral(TREVANOS_FIXTURES "/curva-de-cesaro-85.json"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), fixture.readAll());
}

TEST(GeneratorWindow, SavesThePictureAndCountsBoxes)
{
    QTemporaryDir dir;
    Editing e;
    e.answers->savePath = dir.filePath(QStringLiteral("copo.svg"));
    e.window.figureActions().saveImage();
    ASSERT_TRUE(e.answers->errors.isEmpty()) << e.answers->errors.join(QLatin1Char('\n')).toStdString();
    QFile svg(e.answers->savePath);
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_EQ(svg.readAll(), fractalSvg(GeneratorFractal(e.g()), e.window.level()));
    e.window.countBoxes();  // on the deepest level, whatever the level shown
    QTRY_VERIFY_WITH_TIMEOUT(!e.window.countingBoxes(), 60000);
    QTRY_VERIFY(e.window.boxCountText().startsWith(QStringLiteral("Contando cajas en el nivel 10: D ≈ 1,2")));
    EXPECT_EQ(e.window.boxCountText().toStdString().find("demasiados"), std::string::npos);
}

// A generator whose pieces fold back over themselves is billions of mask
// pixels long at its deepest level: the count runs beside the window, which
// keeps answering, and on the deepest level the mask takes in time, as the
// sentence says.
TEST(GeneratorWindow, CountsBoxesOfAFoldedGeneratorOnAWorkerThread)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plegado.json"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"formato":"trevanos-generador","version":1,"iniciador":"segmento","puntos":[[0.5,16]],)"
               R"("marcas":["sustituir","sustituir"]})");
    file.close();
    Editing e;
    ASSERT_TRUE(e.window.openFile(path));
    e.window.countBoxes();
    EXPECT_TRUE(e.window.countingBoxes());
    EXPECT_EQ(e.window.boxCountText(), QStringLiteral("Contando cajas…"));
    e.window.setLevel(2);  // the window answers while it counts
    EXPECT_EQ(e.window.level(), 2);
    QTRY_VERIFY_WITH_TIMEOUT(!e.window.countingBoxes(), 60000);
    QTRY_VERIFY(e.window.boxCountText().contains(QStringLiteral("D ≈")));
    const QString highest = QString::number(e.window.highest());
    EXPECT_FALSE(e.window.boxCountText().startsWith(QStringLiteral("Contando cajas en el nivel %1:").arg(highest)));
    EXPECT_TRUE(e.window.boxCountText().endsWith(
        QStringLiteral("El nivel %1 tiene demasiados trazos largos para contarlos en poco tiempo.").arg(highest)))
        << e.window.boxCountText().toStdString();
}

// A name of Hebrew letters keeps them in the file's name and in the name
// saved; one of signs alone gets the file name of a generator with no name.
TEST(GeneratorWindow, SuggestsAFileNameForANameInAnyScript)
{
    QTemporaryDir dir;
    Editing e;
    e.answers->savePath = dir.filePath(QStringLiteral("שלום.json"));
    const QString preset = fileStemOf(generatorName(e.g())) + QStringLiteral(".json");
    e.window.askSave();
    EXPECT_EQ(QFileInfo(e.answers->suggested).fileName(), preset);
    EXPECT_EQ(e.g().name, "שלום");
    e.window.askSave();
    EXPECT_EQ(QFileInfo(e.answers->suggested).fileName(), QStringLiteral("שלום.json"));
    e.answers->savePath = dir.filePath(QStringLiteral("!!!.json"));
    e.window.askSave();
    e.window.askSave();
    EXPECT_EQ(QFileInfo(e.answers->suggested).fileName(), QStringLiteral("tu-fractal.json"));
}

// Ctrl+N in the program's window opens "Haz tu fractal", once.
TEST(GeneratorWindow, OpensFromTheProgramsWindowWithCtrlN)
{
    MainWindow main;
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    EXPECT_TRUE(main.figureCanvas().actions().contains(main.generatorAction().action()));
    QTest::keyClick(&main, Qt::Key_N, Qt::ControlModifier);
    GeneratorWindow* opened = main.generatorAction().window();
    ASSERT_NE(opened, nullptr);
    EXPECT_TRUE(opened->isVisible());
    main.generatorAction().openWindow();
    EXPECT_EQ(main.generatorAction().window(), opened);
}

// Another language reaches the open window at once: its words and numbers.
TEST(GeneratorWindow, SpeaksTheLanguageChosen)
{
    Editing e;
    speak(QStringLiteral("en"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    const QString english = e.window.numbersText();
    const QString title = e.window.windowTitle();
    const QString name = e.window.nameBox()->text();
    QStringList examples;
    for (int i = 0; i < e.window.presetBox()->count(); ++i)
        examples << e.window.presetBox()->itemText(i);
    speak(QStringLiteral("es"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_TRUE(english.contains(QStringLiteral("Level 4. Segments: 192."))) << english.toStdString();
    EXPECT_TRUE(english.contains(QStringLiteral("D = log 4 / log 3 ≈ 1.2619"))) << english.toStdString();
    EXPECT_EQ(title, QStringLiteral("Make your own fractal: Koch snowflake"));
    EXPECT_EQ(name, QStringLiteral("Koch snowflake")) << "an example's name in the language spoken";
    EXPECT_EQ(e.window.nameBox()->text(), QStringLiteral("Cristal de nieve"));
    EXPECT_TRUE(e.window.numbersText().contains(QStringLiteral("Nivel 4. Segmentos: 192.")));
    // The examples, read before the change, take the built-in figures' names in the new language.
    EXPECT_TRUE(examples.contains(QStringLiteral("Koch snowflake"))) << examples.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(examples.contains(QStringLiteral("Mandelbrot curve"))) << examples.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(examples.contains(QStringLiteral("Dragon curve"))) << examples.join(QStringLiteral(", ")).toStdString();
    EXPECT_EQ(e.window.presetBox()->itemText(1), QStringLiteral("Cristal de nieve"));
}

// Ctrl+M opens "Medidas" on the pupil's generator: a row a level and the
// limit, the level shown marked, the dimension's equation under the table;
// the window follows the level and every edit while it is open.
TEST(GeneratorWindow, MedidasShowsTheLevelsAndFollowsEveryChange)
{
    Editing e;
    QTest::keyClick(&e.window, Qt::Key_M, Qt::ControlModifier);
    MeasuresWindow* m = e.window.measuresWindow();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->isVisible());
    EXPECT_EQ(m->windowTitle(), QStringLiteral("Medidas: Cristal de nieve"));
    EXPECT_EQ(m->model()->rowCount(), e.window.highest() + 1);
    EXPECT_EQ(m->markedRow(), 3);
    EXPECT_EQ(m->model()->index(3, 1).data().toString(), QStringLiteral("192"));
    EXPECT_TRUE(m->note()->text().contains(QStringLiteral("D = log 4 / log 3 ≈ 1,2619"))) << m->note()->text().toStdString();

    e.window.setLevel(2);
    EXPECT_EQ(m->markedRow(), 1);
    e.window.divisionsBox()->setValue(6);
    e.drag({0.5, kTip}, {0.5, 2 * kTip});
    EXPECT_TRUE(m->note()->text().contains(QStringLiteral("D ≈ 1,9122"))) << m->note()->text().toStdString();
    EXPECT_EQ(m->model()->rowCount(), e.window.highest() + 1);
}

// The lab counts the pupil's figure with the built-in figures' controls and
// writes its slope beside the dimension the generator's equation gives.
TEST(GeneratorWindow, TheLabCountsThePupilsFigure)
{
    Editing e;
    e.window.openMeasures();
    MeasuresWindow* m = e.window.measuresWindow();
    ASSERT_NE(m, nullptr);
    BoxCountLab* lab = m->lab();
    QSignalSpy counted(lab, &BoxCountLab::counted);
    m->tabs()->setCurrentWidget(lab);
    ASSERT_TRUE(counted.wait(60000));
    EXPECT_EQ(lab->levelBox()->maximum(), e.window.highest());
    EXPECT_EQ(lab->levelBox()->value(), 4);
    lab->levelBox()->setValue(e.window.highest());
    ASSERT_TRUE(counted.wait(60000));
    EXPECT_NEAR(lab->result().fit.slope, std::log(4.0) / std::log(3.0), 0.1);
    EXPECT_TRUE(lab->slopeText().contains(QStringLiteral("Dimensión de semejanza: log 4 / log 3 ≈ 1,2619")))
        << lab->slopeText().toStdString();
    EXPECT_TRUE(lab->noteText().isEmpty()) << lab->noteText().toStdString();

    // The shifted grids on the same mask, as for the built-in figures.
    lab->shiftButton()->click();
    ASSERT_TRUE(counted.wait(60000));
    EXPECT_TRUE(lab->spreadText().startsWith(QStringLiteral("Con 8 cuadrículas desplazadas"))) << lab->spreadText().toStdString();
}

// "Ver la construcción" on the pupil's figure: the level shown grows stroke by
// stroke over the faint level before where it is shown, pauses, steps and
// goes faster as in the program's window, writes its state line, and ends on
// the instant drawing; an edit stops it on the new figure whole.
TEST(GeneratorWindow, TheConstructionPlaysThePupilsFigure)
{
    Editing e;
    qint64 ms = 0;
    ConstructionPlayer& player = e.window.player();
    player.setClock([&ms] { return ms; });
    e.window.previousAction()->setChecked(true);
    const QImage instant = e.window.canvas().image().copy();
    ASSERT_TRUE(player.watchAction()->isEnabled());
    player.watchAction()->trigger();
    ASSERT_EQ(player.state(), ConstructionPlayer::State::Playing);
    EXPECT_EQ(player.strokes(), 192u);  // level 4's segments; the faint level 3 is the backdrop
    ms += 500;
    player.frame();
    player.startOrPause();
    ASSERT_EQ(player.state(), ConstructionPlayer::State::Paused);
    const std::size_t at = player.strokesShown();
    EXPECT_GT(at, 0u);
    EXPECT_LT(at, 192u);
    player.stepOnce();
    EXPECT_EQ(player.strokesShown(), at + 1);
    EXPECT_TRUE(constructionState(player).contains(QStringLiteral("de 192 trazos")))
        << constructionState(player).toStdString();
    EXPECT_FALSE(e.window.canvas().image() == instant);
    player.fasterAction()->trigger();
    player.startOrPause();
    player.finish();
    EXPECT_EQ(player.state(), ConstructionPlayer::State::Idle);
    EXPECT_TRUE(e.window.canvas().image() == instant);

    player.watchAction()->trigger();
    ms += 300;
    player.frame();
    e.window.setLevel(3);
    EXPECT_EQ(player.state(), ConstructionPlayer::State::Idle);
    const QImage stopped = e.window.canvas().image().copy();
    e.window.setLevel(4);
    e.window.setLevel(3);
    EXPECT_TRUE(e.window.canvas().image() == stopped);
}

// "Copiar tabla" gives a spreadsheet numbers it reads: Cesàro's million
// segments not grouped, and its tiniest pieces in decimals, not as a power of
// ten nor as zero.
TEST(GeneratorWindow, CopiesTheTableAsASpreadsheetReadsIt)
{
    Editing e;
    ASSERT_TRUE(e.window.openFile(QStringLiteral(TREVANOS_GENERATORS "/cesaro.json")));
    QPushButton* copy = nullptr;
    for (QPushButton* b : e.window.findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("Copiar &tabla"))
            copy = b;
    ASSERT_NE(copy, nullptr);
    copy->click();
    const QString text = QApplication::clipboard()->text();
    EXPECT_FALSE(text.contains(QStringLiteral("·10"))) << text.toStdString();
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 12);
    const QStringList deepest = lines[11].split(QLatin1Char('\t'));
    ASSERT_EQ(deepest.size(), 8) << "the exact columns, as Medidas copies them";
    EXPECT_EQ(deepest[0], QStringLiteral("11"));
    EXPECT_EQ(deepest[1], QStringLiteral("1048576"));
    bool isNumber = false;
    const double piece = spokenLocale().toDouble(deepest[3], &isNumber);
    EXPECT_TRUE(isNumber) << deepest[3].toStdString();
    EXPECT_NEAR(piece, 5.924e-5, 1e-8) << deepest[3].toStdString();
}

// Maximised on a large screen the form grows as if seen closer: the preview
// and every text twice as large in a window twice as large, the figure drawn
// at the preview's scale; back to its first size, it is as it was.
TEST(GeneratorWindow, ThePreviewAndTheTextsGrowWithTheWindow)
{
    GeneratorWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QSize first = window.size();
    const QSize preview = window.preview()->size();
    const int text = QFontInfo(window.font()).pixelSize();
    struct Case {
        double times;
    };
    for (const Case c : {Case{2.0}, Case{1.0}}) {
        SCOPED_TRACE(c.times);
        window.resize(first * c.times);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.size() == first * c.times; }));
        EXPECT_NEAR(window.growth(), c.times, 0.01);
        EXPECT_NEAR(window.preview()->height(), preview.height() * c.times, 1.0);
        EXPECT_NEAR(window.preview()->width(), preview.width() * c.times, 1.0);
        EXPECT_NEAR(QFontInfo(window.font()).pixelSize(), text * c.times, 1.0);
        EXPECT_NEAR(window.canvas().deviceScale(), c.times * window.devicePixelRatioF(), 0.01);
    }
}
