#include <gtest/gtest.h>

#include <QComboBox>
#include <QSpinBox>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "export/generator_export.h"
#include "generator/generator_curve.h"
#include "window/canvas_widget.h"
#include "window/generator/generator_dialogs.h"
#include "window/generator/generator_editor.h"
#include "window/generator/generator_action.h"
#include "window/generator/generator_window.h"
#include "window/main_window.h"
#include "language/language.h"

using namespace trevanos;

namespace {

// Answers the window's questions as a test says, and keeps the errors shown.
class Answers final : public GeneratorDialogs {
public:
    QString openPath;
    QString savePath;
    QStringList errors;
    QString askOpenPath(QWidget*, const QString&) override { return openPath; }
    QString askSavePath(QWidget*, const QString&, const QString&, const QString&) override { return savePath; }
    void showError(QWidget*, const QString&, const QString& message) override { errors << message; }
};

struct Editing {
    GeneratorWindow window;
    Answers* answers = new Answers;
    GeneratorEditor& editor = window.editor();

    Editing()
    {
        window.setDialogs(std::unique_ptr<GeneratorDialogs>(answers));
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
    EXPECT_EQ(e.g().nombre, "Copo de nieve de Koch");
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
    ASSERT_EQ(e.g().interiores.size(), 3u);
    EXPECT_NEAR(e.g().interiores[1].x, 0.5, 1e-9);
    EXPECT_NEAR(e.g().interiores[1].y, 2 * kTip, 1e-9);
    EXPECT_NE(e.window.canvas().image(), figureBefore);
    const QString numbers = e.window.numbersText();
    EXPECT_TRUE(numbers.contains(QStringLiteral("2·(√13/6)ᴰ + 2·(1/3)ᴰ = 1, D ≈ 1,9122"))) << numbers.toStdString();
    EXPECT_EQ(e.editor.undoStack().count(), 2);  // the finer lattice, and the whole drag as one change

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
    EXPECT_NEAR(e.g().interiores.back().x, 2.0 / 3, 1e-9);  // on the lattice, two rows down
    EXPECT_NEAR(e.g().interiores.back().y, -2 * kTip, 1e-9);
    // A right click on it takes it away.
    e.click(e.g().interiores.back(), Qt::RightButton);
    EXPECT_EQ(e.g().segments(), segments);
    // The dot in the middle of a segment changes its mark, round and round.
    const Point middle{(1.0 / 3 + 0.5) / 2, kTip / 2};
    e.click(middle);
    EXPECT_EQ(e.g().marcas[1], Mark::Mantener);
    EXPECT_TRUE(e.window.numbersText().contains(QStringLiteral("3·(1/3)ᴰ = 1"))) << e.window.numbersText().toStdString();
    e.click(middle);
    EXPECT_EQ(e.g().marcas[1], Mark::Reflejar);
    e.click(middle);
    EXPECT_EQ(e.g().marcas[1], Mark::Sustituir);
    // Every change is undone, one at a time, back to the snowflake.
    EXPECT_EQ(e.editor.undoStack().count(), 5);
    for (int i = 0; i < 5; ++i)
        e.window.undoAction()->trigger();
    EXPECT_EQ(e.g().segments(), 4);
    EXPECT_EQ(e.g().marcas, std::vector<Mark>(4, Mark::Sustituir));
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
    EXPECT_EQ(e.g().nombre, "Mi copo");  // called as its file is

    e.window.openFile(QStringLiteral(TREVANOS_GENERATORS "/peano.json"));
    EXPECT_EQ(e.g().nombre, "Curva de Peano");
    e.answers->openPath = saved;
    e.window.askOpen();
    Generator expected = drawn;
    expected.nombre = "Mi copo";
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

TEST(GeneratorWindow, SavesThePictureAndCountsBoxes)
{
    QTemporaryDir dir;
    Editing e;
    e.answers->savePath = dir.filePath(QStringLiteral("copo.svg"));
    e.window.saveImage();
    ASSERT_TRUE(e.answers->errors.isEmpty()) << e.answers->errors.join(QLatin1Char('\n')).toStdString();
    QFile svg(e.answers->savePath);
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_EQ(svg.readAll(), generatorSvg(e.g(), e.window.level()));
    e.window.countBoxes();  // on the deepest level, whatever the level shown
    EXPECT_TRUE(e.window.boxCountText().startsWith(QStringLiteral("Contando cajas en el nivel 10: D ≈ 1,2")))
        << e.window.boxCountText().toStdString();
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
    speak(QStringLiteral("es"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_TRUE(english.contains(QStringLiteral("Level 4. Segments: 192."))) << english.toStdString();
    EXPECT_TRUE(english.contains(QStringLiteral("D = log 4 / log 3 ≈ 1.2619"))) << english.toStdString();
    EXPECT_EQ(title, QStringLiteral("Make your own fractal: Koch snowflake"));
    EXPECT_TRUE(e.window.numbersText().contains(QStringLiteral("Nivel 4. Segmentos: 192.")));
}
