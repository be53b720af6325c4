/*
 * Tests how figures are named, saved, copied and written as tables from the classroom window.
 * figureFileStem and figureAndLevel turn an option and a level into a file stem and a spoken name,
 * and withPictureEnding sets the ending a format needs. The SaveFromTheWindow fixture gives each
 * test its own temporary folder. Its tests drive the window's five file-writing commands through
 * run and check the bytes written against trevanos-render, the SVG structure, the clipboard, the
 * Spanish error messages and the folder offered next. They also check a measure table read back
 * the way each language's spreadsheet reads it.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QClipboard>
#include <QLocale>
#include <QPushButton>
#include <QDir>
#include <QGuiApplication>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include "support/full_disk.h"
#include "export/figure_export.h"
#include "export/figure_names.h"
#include "fractal/figure_fractal.h"
#include "export/measure_words.h"
#include "export/save_file.h"
#include "language/language.h"
#include "measure/measure_table.h"
#include "measure/number_text.h"
#include "window/canvas/construction_player.h"
#include "window/numbers/measure_actions.h"
#include "window/numbers/measures_window.h"
#include "window/files/saving.h"
#include "window_classroom_support.h"
#include "support/by_code.h"

#include <cmath>
#include <string>

#include <unistd.h>

using namespace trevanos;
using namespace trevanos::test;

namespace {

// Gives the whole file, or an empty array when it cannot be opened, so a missing file fails a byte
// comparison.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The window's commands that write a file.
enum class Command { Picture, Print, Animation, Worksheet, Table };

// Triggers one command's action; Table first opens the measures window through its action and then
// clicks that window's save button.
void run(ClassroomWindow& w, Command c)
{
    switch (c) {
    case Command::Picture:
        w.actions().saveAction()->trigger();
        break;
    case Command::Print:
        w.actions().printAction()->trigger();
        break;
    case Command::Animation:
        w.window.constructionPlayer().saveAnimationAction()->trigger();
        break;
    case Command::Worksheet:
        w.window.measureActions().worksheetAction()->trigger();
        break;
    case Command::Table:
        w.window.measureActions().measuresAction()->trigger();
        w.window.measureActions().window()->saveButton()->click();
        break;
    }
}

// A table as a spreadsheet reads it: rows of cells split at the separator,
// a quoted cell whole, its doubled quotes as one.
QList<QStringList> readTable(const QString& text, QChar separator)
{
    // Only rows ended by '\n' are returned, and a '\r' outside quotes is dropped, so CRLF and LF
    // lines read the same. For example, the line a;"b;""c""" ending in \r\n with ';' as separator
    // gives one row with the cells a and b;"c".
    QList<QStringList> rows;
    QStringList cells;
    QString cell;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // Inside quotes, two quotes in a row stand for one quote character and the second is
            // skipped; a lone quote ends the quoted part.
            if (c == QLatin1Char('"') && i + 1 < text.size() && text[i + 1] == QLatin1Char('"'))
                cell += text[++i];
            else if (c == QLatin1Char('"'))
                quoted = false;
            else
                cell += c;
        } else if (c == QLatin1Char('"') && cell.isEmpty()) {
            // Only a quote at the start of a cell opens quoting; a quote later in an unquoted cell
            // is kept as a character.
            quoted = true;
        } else if (c == separator) {
            cells << cell;
            cell.clear();
        } else if (c == QLatin1Char('\n')) {
            cells << cell;
            rows << cells;
            cells.clear();
            cell.clear();
        } else if (c != QLatin1Char('\r')) {
            cell += c;
        }
    }
    return rows;
}

}  // namespace

// Stems are lower case with accents dropped and words joined by hyphens, ending in -nivel-N;
// spoken names keep the caption with its accents and add ", nivel N".
TEST(FigureNames, FileStemsAndSpokenNamesComeFromTheOptionCaptions)
{
    const struct {
        int figura;
        int nivel;
        const char* stem;
        const char* spoken;
    } cases[] = {
        {3, 10, "curva-dragon-nivel-10", "Curva dragón, nivel 10"},
        {6, 3, "arbol-nivel-3", "Árbol, nivel 3"},
        {2, 8, "curvas-de-sierpinski-nivel-8", "Curvas de Sierpinski, nivel 8"},
        {0, 1, "cristal-de-nieve-nivel-1", "Cristal de nieve, nivel 1"},
        {7, 7, "alfombra-de-sierpinski-nivel-7", "Alfombra de Sierpinski, nivel 7"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(figureFileStem(byCode(c.figura), c.nivel), QString::fromUtf8(c.stem));
        EXPECT_EQ(figureAndLevel(byCode(c.figura), c.nivel), QString::fromUtf8(c.spoken));
    }
}

TEST(FigureNames, TheChosenFormatDecidesTheEnding)
{
    // A known ending is replaced whatever its case, so .SVG becomes .png; a path with no ending,
    // or with an unknown one such as .v2, gets the format's ending added.
    const struct {
        const char* path;
        PictureFormat format;
        const char* expected;
    } cases[] = {
        {"/tmp/arbol-nivel-3.png", PictureFormat::Png, "/tmp/arbol-nivel-3.png"},
        {"/tmp/arbol-nivel-3.png", PictureFormat::Svg, "/tmp/arbol-nivel-3.svg"},
        {"/tmp/arbol-nivel-3.SVG", PictureFormat::Png, "/tmp/arbol-nivel-3.png"},
        {"/tmp/arbol", PictureFormat::Svg, "/tmp/arbol.svg"},
        {"/tmp/arbol.v2", PictureFormat::Png, "/tmp/arbol.v2.png"},
        {"/tmp/arbol-nivel-3.png", PictureFormat::Pdf, "/tmp/arbol-nivel-3.pdf"},
        {"/tmp/arbol-nivel-3.pdf", PictureFormat::Svg, "/tmp/arbol-nivel-3.svg"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withPictureEnding(QString::fromUtf8(c.path), c.format), QString::fromUtf8(c.expected)) << c.path;
}

// Gives each test a fresh temporary folder; path names a file in it, and files lists every entry
// there except . and .., so a test can check that nothing was left behind.
class SaveFromTheWindow : public testing::Test {
protected:
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    QStringList files() const { return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); }

    QTemporaryDir dir;
};

// The mandelbrot island is pressed past its top level: the window lowers it to
// 5, and the picture is of 5 too.
TEST_F(SaveFromTheWindow, PngIsTheSameFileAsTrevanosRender)
{
    // Each option starts at level 1, so option(3) with three pluses is level 4; a plus before any
    // option draws figure 0 at level 2.
    const struct {
        std::initializer_list<Press> presses;
        int figure;
        int level;
        const char* name;
    } cases[] = {
        {{option(3), kPlus, kPlus, kPlus}, 3, 4, "curva-dragon-nivel-4.png"},
        {{option(5), kPlus, kPlus, kPlus, kPlus, kPlus, kPlus}, 5, 5, "curva-de-mandelbrot-nivel-5.png"},
        {{kPlus}, 0, 2, "cristal-de-nieve-nivel-2.png"},
    };
    for (const auto& c : cases) {
        ClassroomWindow window;
        window.pressAll(c.presses);
        window.answers.savePath = path("guardada.png");
        window.actions().saveAction()->trigger();

        // Exactly one suggestion per save, named after the figure and the level actually drawn.
        ASSERT_EQ(window.answers.suggested.size(), 1);
        EXPECT_EQ(QFileInfo(window.answers.suggested[0]).fileName(), QString::fromLatin1(c.name));
        EXPECT_TRUE(window.answers.errors.empty());
        // The saved PNG must equal, byte for byte, what renderedPicture gives for the same figure
        // and level.
        const QByteArray expected = renderedPicture(c.figure, c.level, path("esperada.png"));
        ASSERT_FALSE(expected.isEmpty());
        EXPECT_EQ(readAll(path("guardada.png")), expected) << c.name;
    }
}

// The curve and the grid are one path each, however many strokes they take.
TEST_F(SaveFromTheWindow, SvgParsesAndHoldsOnePathPerPen)
{
    // After option(4), level 1 takes no plus press and level 3 takes two.
    for (const int level : {1, 3}) {
        ClassroomWindow window;
        window.pressAll({option(4)});
        for (int i = 1; i < level; ++i)
            window.pressAll({kPlus});
        window.answers.savePath = path("hilbert.svg");
        window.actions().saveAction()->trigger();
        ASSERT_TRUE(window.answers.errors.empty());

        QSvgRenderer svg(path("hilbert.svg"));
        ASSERT_TRUE(svg.isValid());
        // The view box is the canvas size, so the SVG uses the same coordinates as the window's
        // picture.
        EXPECT_EQ(svg.viewBox(), QRect(0, 0, kFigureCanvasWidth, kFigureCanvasHeight));
        const QByteArray text = readAll(path("hilbert.svg"));
        // Each pen colour appears in exactly one stroke attribute, whatever number of segments the
        // level has.
        EXPECT_EQ(text.count("stroke=\"#ff0000\""), 1) << "level " << level << ": the curve";
        EXPECT_EQ(text.count("stroke=\"#c0ffff\""), 1) << "level " << level << ": the grid";
        // The figure-and-level text must appear in the file as its title.
        EXPECT_TRUE(text.contains(figureAndLevel(byCode(4), level).toUtf8())) << "the title names the figure";
    }
}

TEST_F(SaveFromTheWindow, CopyPutsTheSamePictureOnTheClipboard)
{
    ClassroomWindow w;
    w.pressAll({option(6), kPlus});
    // The clipboard is cleared first so an image left there earlier cannot pass; option(6) and
    // plus is Árbol at level 2, compared with the rendered PNG in RGB32.
    QGuiApplication::clipboard()->clear();
    w.actions().copyAction()->trigger();
    const QImage copied = QGuiApplication::clipboard()->image();
    const QImage expected = QImage::fromData(renderedPicture(6, 2, path("arbol.png")));
    ASSERT_FALSE(expected.isNull());
    EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32));
}

// A file that cannot be written is said in Spanish, with the path and the
// reason; nothing is left behind and the window shows what it showed.
TEST_F(SaveFromTheWindow, AFileThatCannotBeWrittenLeavesNothing)
{
    ClassroomWindow w;
    // A folder named ocupado.png makes saving under that name fail, since a file cannot take a
    // folder's place.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("ocupado.png")));
    w.pressAll({option(3), kPlus});
    // copy() takes a detached copy, so a later change to the canvas image cannot alter this
    // reference.
    const QImage before = w.window.figureCanvas().image().copy();
    const struct {
        QString path;
        const char* reason;
    } cases[] = {
        {path("no-existe/dragon.png"), "no existe"},
        {path("no-existe/dragon.svg"), "no existe"},
        {path("ocupado.png"), "ya hay una carpeta"},
    };
    // Errors are cleared per case so each save must report exactly one; the SVG case shows that a
    // missing folder is reported the same way for either format.
    for (const auto& c : cases) {
        w.answers.errors.clear();
        w.answers.savePath = c.path;
        w.actions().saveAction()->trigger();
        ASSERT_EQ(w.answers.errors.size(), 1u) << c.path.toStdString();
        const auto& [title, message] = w.answers.errors[0];
        EXPECT_EQ(title, QStringLiteral("No se pudo guardar la imagen"));
        // The path must appear in the platform's native separators.
        EXPECT_TRUE(message.contains(QDir::toNativeSeparators(c.path))) << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.reason))) << message.toStdString();
        // Only the ocupado.png folder remains, so no partial file was left.
        EXPECT_EQ(files(), QStringList{QStringLiteral("ocupado.png")});
    }
    // The folder is still empty, and the canvas, the level label and figure code 3 are as they
    // were before the failed saves.
    EXPECT_TRUE(QDir(path("ocupado.png")).isEmpty());
    EXPECT_EQ(w.window.figureCanvas().image(), before);
    EXPECT_EQ(w.levelText(), QStringLiteral(" 2"));
    EXPECT_EQ(w.window.logic().figura().code(), 3);
}

// A full disk is said in words, for a new picture, over one that was there,
// and for a page printed to a PDF file; nothing is added and the old picture
// stays as it was.
TEST(FullDiskFromTheWindow, SavingOrPrintingSaysThereIsNoRoomAndLeavesNothing)
{
    // When FullDisk cannot be set up, the test is skipped with its reason.
    const FullDisk disk;
    if (!disk.ready())
        GTEST_SKIP() << disk.why();
    ClassroomWindow w;
    // Nine presses of plus after option(3) leave Curva dragón at level 10.
    w.pressAll({option(3), kPlus, kPlus, kPlus, kPlus, kPlus, kPlus, kPlus, kPlus, kPlus});
    const QStringList before = disk.files();
    // One case per command that writes a file, plus a save over FullDisk::kOldName, which already
    // exists and must keep its bytes.
    const struct {
        const char* name;
        Command command;
        const char* title;
    } cases[] = {
        {"dragon.png", Command::Picture, "No se pudo guardar la imagen"},
        {"dragon.svg", Command::Picture, "No se pudo guardar la imagen"},
        {FullDisk::kOldName, Command::Picture, "No se pudo guardar la imagen"},
        {"dragon.pdf", Command::Print, "No se pudo imprimir"},
        {"dragon.gif", Command::Animation, "No se pudo guardar la animación"},
        {"hoja.pdf", Command::Worksheet, "No se pudo guardar la hoja de trabajo"},
        {"medidas.csv", Command::Table, "No se pudo guardar la tabla"},
    };
    for (const auto& c : cases) {
        w.answers.errors.clear();
        w.answers.savePath = disk.path(c.name);
        // The printer answer is set again each time, so the print case also writes into the full
        // place under the case's name.
        w.answers.setPrinter = [&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(disk.path(c.name));
            return true;
        };
        run(w, c.command);
        ASSERT_EQ(w.answers.errors.size(), 1u) << c.name;
        const auto& [title, message] = w.answers.errors[0];
        EXPECT_EQ(title, QString::fromUtf8(c.title));
        EXPECT_TRUE(message.contains(QStringLiteral("no queda sitio en el disco"))) << message.toStdString();
        EXPECT_TRUE(message.contains(QDir::toNativeSeparators(disk.path(c.name)))) << message.toStdString();
        // The message must carry the Spanish reason and none of the system's English error text.
        EXPECT_FALSE(message.contains(QStringLiteral("Unknown error"))) << message.toStdString();
        EXPECT_FALSE(message.contains(QStringLiteral("No space left"))) << "the system's English words: " << message.toStdString();
        // No file is added or removed, and the old file's bytes are unchanged.
        EXPECT_EQ(disk.files(), before) << c.name;
        EXPECT_EQ(disk.oldFile(), QByteArray(FullDisk::kOldBytes)) << c.name;
    }
}

// An animation, a worksheet or a table that cannot be written is said as a
// picture is: one Spanish line in a message box, with the name as typed,
// control characters shown; nothing is left behind, and the folder offered
// next is still the one that last took a file, and the one offered first.
TEST_F(SaveFromTheWindow, AnAnimationWorksheetOrTableThatCannotBeWrittenLeavesNothing)
{
    ClassroomWindow w;
    w.pressAll({option(6), kPlus});
    QDir here(dir.path());
    // Folders with the targets' names make those writes fail; solo-lectura gets read and search
    // permission for its owner and no write permission.
    for (const char* name : {"ocupado.gif", "ocupado.pdf", "ocupado.csv", "solo-lectura"})
        ASSERT_TRUE(here.mkdir(QString::fromLatin1(name)));
    ASSERT_TRUE(QFile::setPermissions(path("solo-lectura"), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // The last folder is set to the temporary one before any failure, so the test can show that
    // failures leave it there.
    rememberFolder(path("antes.png"));
    const QStringList before = files();
    const struct {
        Command command;
        const char* title;
        const char* what;
        const char* ending;
    } commands[] = {
        {Command::Animation, "No se pudo guardar la animación", "la animación", ".gif"},
        {Command::Worksheet, "No se pudo guardar la hoja de trabajo", "la hoja de trabajo", ".pdf"},
        {Command::Table, "No se pudo guardar la tabla", "la tabla", ".csv"},
    };
    const struct {
        QString name;  // without the ending
        const char* reason;
        bool asRoot;   // root may write in a read-only folder
    } places[] = {
        {QStringLiteral("no-existe/arbol"), "no existe", true},
        {QStringLiteral("no-existe/linea\nnueva"), "no existe", true},
        {QStringLiteral("ocupado"), "ya hay una carpeta con ese nombre", true},
        {QStringLiteral("solo-lectura/arbol"), "no hay permiso para escribir allí", false},
    };
    for (const auto& c : commands) {
        for (const auto& p : places) {
            // Root can write even into a read-only folder, so the permission case is skipped when
            // running as root.
            if (!p.asRoot && ::geteuid() == 0)
                continue;
            // The command's ending is added to the name, so ocupado becomes ocupado.gif,
            // ocupado.pdf or ocupado.csv, each one a folder made above.
            const QString target = here.filePath(p.name + QString::fromLatin1(c.ending));
            SCOPED_TRACE(target.toStdString());
            w.answers.errors.clear();
            // Suggestions are cleared so each run must ask exactly once.
            w.answers.suggested.clear();
            w.answers.savePath = target;
            run(w, c.command);
            ASSERT_EQ(w.answers.suggested.size(), 1);
            EXPECT_EQ(QFileInfo(w.answers.suggested[0]).absolutePath(), dir.path()) << "the last folder offered";
            ASSERT_EQ(w.answers.errors.size(), 1u);
            const auto& [title, message] = w.answers.errors[0];
            EXPECT_EQ(title, QString::fromUtf8(c.title));
            // The message starts with what was being saved and the path as shownPath renders it,
            // inside « »; the name with a newline checks that a control character cannot split the
            // line.
            EXPECT_TRUE(message.startsWith(QStringLiteral("No se pudo guardar %1 en «%2»: ")
                                               .arg(QString::fromUtf8(c.what), shownPath(target))))
                << message.toStdString();
            EXPECT_TRUE(message.contains(QString::fromUtf8(p.reason))) << message.toStdString();
            EXPECT_FALSE(message.contains(QLatin1Char('\n'))) << "one line";
            EXPECT_EQ(files(), before);
            EXPECT_TRUE(QDir(path("solo-lectura")).isEmpty());
            EXPECT_EQ(lastFolder(), dir.path()) << "a failure moves nothing";
        }
    }
    // Each command then writes successfully into nueva; the save path has no ending, and the
    // command adds its own.
    for (const auto& c : commands) {
        // mkpath also returns true when nueva already exists from the previous command.
        ASSERT_TRUE(here.mkpath(QStringLiteral("nueva")));
        w.answers.errors.clear();
        w.answers.savePath = path("nueva/arbol");
        run(w, c.command);
        EXPECT_TRUE(w.answers.errors.empty());
        EXPECT_TRUE(QFileInfo::exists(path("nueva/arbol") + QString::fromLatin1(c.ending))) << c.ending;
        // A success moves the last folder to nueva; rememberFolder resets it afterwards so each
        // command starts from the temporary folder.
        EXPECT_EQ(lastFolder(), path("nueva")) << "the folder that took the file is offered next";
        rememberFolder(path("antes.png"));
    }
}

// Every file the window writes is offered by one rule in the last folder:
// the figure and level for what shows one level, what the file holds and the
// figure for what holds them all.
TEST_F(SaveFromTheWindow, EveryFileIsOfferedByOneRuleInTheLastFolder)
{
    ClassroomWindow w;
    // option(3) and two pluses is Curva dragón at level 3.
    w.pressAll({option(3), kPlus, kPlus});
    rememberFolder(path("antes.png"));
    const struct {
        Command command;
        const char* name;
    } cases[] = {
        {Command::Picture, "curva-dragon-nivel-3.png"},
        {Command::Animation, "curva-dragon-nivel-3.gif"},
        {Command::Worksheet, "hoja-curva-dragon.pdf"},
        {Command::Table, "medidas-curva-dragon.csv"},
    };
    for (const auto& c : cases) {
        w.answers.suggested.clear();
        w.answers.savePath.clear();  // the user gives up
        // With no path chosen nothing is written, but the one name offered must follow the rule,
        // in the folder set above.
        run(w, c.command);
        ASSERT_EQ(w.answers.suggested.size(), 1) << c.name;
        EXPECT_EQ(w.answers.suggested[0], path(c.name));
    }
    // None of the given-up commands wrote a file.
    EXPECT_TRUE(files().isEmpty());
}

// "Copiar tabla" and "Guardar tabla…" as a spreadsheet set to the language
// spoken reads them: every number cell a number in that language's way (a
// Spanish one would take "212.50" for 21250), one column a cell, the rows of
// the table in the order it shows them.
TEST_F(SaveFromTheWindow, ATableReadsBackAsTheSpreadsheetOfTheLanguageReadsIt)
{
    // Spanish separates cells with ';' and uses the decimal comma, English uses ',' and the
    // decimal point; each case also names the other language's decimal sign, which its numbers
    // must not contain.
    const struct {
        const char* language;
        QLocale spreadsheet;
        QChar separator;  // of the CSV file
        const char* foreign;  // what would be another language's decimal sign
    } cases[] = {
        {"es", QLocale(QLocale::Spanish, QLocale::Spain), QLatin1Char(';'), "."},
        {"en", QLocale(QLocale::English, QLocale::UnitedStates), QLatin1Char(','), ","},
    };
    ClassroomWindow w;
    w.pressAll({option(5), kPlus, kPlus});
    const MeasureTable table = measureTable(byCode(5));
    // Indexes of the cells read as numbers; the other columns are not checked as numbers.
    const std::size_t numberColumns[] = {1, 2, 4, 5, 7, 8, 10, 11};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // Each case speaks its language before opening the measures window; Spanish is spoken
        // again at the end.
        speak(QString::fromLatin1(c.language));
        w.window.measureActions().measuresAction()->trigger();
        MeasuresWindow& m = *w.window.measureActions().window();
        m.drawnSwitch()->setChecked(true);  // every number column
        // The clipboard is cleared so the text read back comes from the copy button.
        QApplication::clipboard()->clear();
        m.copyButton()->click();
        const QString csvPath = path((std::string("medidas-") + c.language + ".csv").c_str());
        w.answers.savePath = csvPath;
        m.saveButton()->click();
        ASSERT_TRUE(w.answers.errors.empty());
        const QByteArray csv = readAll(csvPath);
        // The three marker bytes are checked here and then dropped by mid(3) before parsing.
        ASSERT_TRUE(csv.startsWith("\xEF\xBB\xBF")) << "marked as UTF-8";
        EXPECT_TRUE(csv.contains("\r\n"));
        // The clipboard copy is read with tabs and the file with the language's separator; both
        // must hold the same table.
        for (const QList<QStringList>& rows : {readTable(QApplication::clipboard()->text(), QLatin1Char('\t')),
                                               readTable(QString::fromUtf8(csv.mid(3)), c.separator)}) {
            // One header row, one row per table row and one last row; with five table rows that
            // makes seven.
            ASSERT_EQ(rows.size(), static_cast<qsizetype>(table.rows.size()) + 2) << "headers, levels, limit, dimension";
            EXPECT_EQ(rows[0], measureHeaders(true)) << "the headers in the language";
            for (std::size_t k = 0; k < table.rows.size(); ++k) {
                const QStringList& cells = rows[static_cast<qsizetype>(k) + 1];
                ASSERT_EQ(cells.size(), 12);
                // The numbers in the table's own units, unrounded.
                const std::vector<std::string> exact = rowCells(table.rows[k], kCoreMarks, [](const std::optional<double>& v, NumberMarks) {
                    return v && std::isfinite(*v) ? std::to_string(*v) : std::string();
                }, true);
                for (const std::size_t column : numberColumns) {
                    const QString text = cells[static_cast<qsizetype>(column)];
                    if (exact[column].empty())
                        continue;
                    const double value = std::stod(exact[column]);
                    bool isNumber = false;
                    const double read = c.spreadsheet.toDouble(text, &isNumber);
                    ASSERT_TRUE(isNumber) << text.toStdString();
                    EXPECT_FALSE(text.contains(QLatin1String(c.foreign))) << text.toStdString();
                    // The tolerance is half a step of the last decimal shown, with a small margin:
                    // if decimalsFor gives 2, it is 0.5001 × 0.01 = 0.005001.
                    EXPECT_NEAR(read, value, 0.5001 * std::pow(10.0, -decimalsFor(value))) << text.toStdString();
                }
            }
            // Column 2 of the last row must read as a number above 1.
            EXPECT_TRUE(c.spreadsheet.toDouble(rows.last()[2]) > 1.0) << "the dimension a number too";
        }
    }
    speak(QStringLiteral("es"));
}

TEST_F(SaveFromTheWindow, GivingUpOrAnUnknownEndingWritesNothing)
{
    ClassroomWindow w;
    w.pressAll({option(1)});
    // An empty savePath answers the dialog as given up: one suggestion is made and no error is
    // reported.
    w.answers.savePath.clear();
    w.actions().saveAction()->trigger();
    EXPECT_EQ(w.answers.suggested.size(), 1);
    EXPECT_TRUE(w.answers.errors.empty());

    // saveFractal answers an unknown ending such as .bmp with a message listing the endings it
    // takes, and writes nothing.
    const QString error = saveFractal(FigureFractal(byCode(1)), 1, path("anticristal.bmp"));
    EXPECT_TRUE(error.contains(QStringLiteral(".png, .svg o .pdf"))) << error.toStdString();
    EXPECT_TRUE(files().isEmpty());
}
