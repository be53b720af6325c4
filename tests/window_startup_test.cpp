/*
 * Runs startWindows, the program's start with an optional file path and a callback that receives
 * refusal lines, and checks what it shows. A generator saved to a temporary folder must open both
 * the main window and the generator editor holding the same generator, while an empty path opens
 * no editor. Files that fail to load must return no window, one single-line refusal naming the
 * problem, and no new visible top-level widget.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include "export/generator_export.h"
#include "startup.h"
#include "window/generator/generator_action.h"
#include "window/generator/generator_editor.h"
#include "window/generator/generator_window.h"
#include "window/main_window.h"

namespace trevanos {
namespace {

int visibleWindows()
{
    // Counts every visible top-level widget, so a count taken before a start and one taken after
    // show whether anything new appeared.
    int shown = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        shown += w->isVisible();
    return shown;
}

QString written(const QTemporaryDir& dir, const char* name, const QByteArray& bytes)
{
    // The file is created inside the temporary folder, so it goes away with the folder when the
    // test ends.
    const QString path = dir.filePath(QLatin1String(name));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

// `trevanos mi-copo.json`: the program's window and "Haz tu fractal" on the file.
TEST(WindowStartup, AGeneratorFileOpensInTheEditor)
{
    const QTemporaryDir dir;
    Generator g;
    g.name = "Mi copo";
    g.initiator = Initiator::Triangle;
    g.inner = {{0.3, 0}, {0.5, 0.5}, {0.7, 0}};
    g.marks = {Mark::Replace, Mark::Mirror, Mark::Replace, Mark::Keep};
    const QString path = dir.filePath(QStringLiteral("mi-copo.json"));
    // The start is only tried once saving reports no message.
    ASSERT_EQ(saveGenerator(g, path), QString());
    QStringList refused;
    const std::unique_ptr<MainWindow> window = startWindows(path, [&](const QString& line) { refused << line; });
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(refused.isEmpty());
    EXPECT_TRUE(window->isVisible());
    GeneratorWindow* editor = window->generatorAction().window();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->editor().generator(), g);
    EXPECT_FALSE(editor->undoAction()->isEnabled()) << "opening is no change to take back";

    // The same call with an empty path starts the program plainly.
    const std::unique_ptr<MainWindow> plain = startWindows(QString(), [&](const QString& line) { refused << line; });
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->generatorAction().window(), nullptr);
}

// A file that is no generator opens nothing at all, not even the program's
// window behind the refusal, and is refused in one line saying what is wrong.
TEST(WindowStartup, ABrokenFileOpensNothing)
{
    const QTemporaryDir dir;
    const struct {
        QString path;
        const char* says;
    } cases[] = {
        {written(dir, "cortado.json", "{\"formato\": \"trevanos-generador\", \"version\": 1, \"punt"), "JSON"},
        {written(dir, "version.json", "{\"formato\": \"trevanos-generador\", \"version\": 2}"), "versión"},
        {dir.filePath(QStringLiteral("no-hay.json")), "no-hay.json"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        // Counted per case, so windows left visible by earlier cases or tests do not count against
        // this one.
        const int before = visibleWindows();
        QStringList refused;
        const std::unique_ptr<MainWindow> window = startWindows(c.path, [&](const QString& line) { refused << line; });
        EXPECT_EQ(window, nullptr);
        ASSERT_EQ(refused.size(), 1);
        EXPECT_FALSE(refused.front().contains(QLatin1Char('\n'))) << refused.front().toStdString();
        EXPECT_TRUE(refused.front().contains(QString::fromUtf8(c.says))) << refused.front().toStdString();
        EXPECT_EQ(visibleWindows(), before);
    }
}

}  // namespace
}  // namespace trevanos
