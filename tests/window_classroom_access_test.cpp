/*
 * Checks what Qt's accessibility interface reports for the window's controls. Each named widget
 * must give a fixed Spanish name, and every control in kLayout a name free of '&'. The canvas, the
 * level display, the title label and the explanation box must change their names and descriptions
 * as figures are chosen and levels pressed.
 */
#include <gtest/gtest.h>

#include <QAccessible>

#include "window/layout_table.h"
#include "window_classroom_support.h"

using namespace trevanos;
using namespace trevanos::test;

namespace {

// What a screen reader is told of a control, through Qt's accessibility interface.
std::string spoken(QWidget* w, QAccessible::Text what = QAccessible::Name)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(what).toStdString() : "(no interface)";
}

// Finds a widget by its object name among the window's descendants; a name matching nothing gives
// nullptr.
QWidget* control(ShownWindow& w, const char* name)
{
    return w.window.findChild<QWidget*>(QString::fromLatin1(name));
}

}  // namespace

TEST(ScreenReader, EveryControlHasASpanishName)
{
    ShownWindow w;
    const struct {
        const char* control;
        const char* name;
    } names[] = {
        {"disminuir", "Nivel anterior"},
        {"aumentar", "Nivel siguiente"},
        {"tnivel", "Nivel"},
        {"Label2", "Nivel"},
        {"caja", "Explicación"},
        {"Picture1", "Figura"},
        {"Label1", "Seleccione opción"},
        {"Label3", "Quendral"},
        {"ocopo", "Cristal de nieve"},
        {"odragon", "Curva dragón"},
        {"Oarbol", "Árbol"},
        {"osierpinski", "Curvas de Sierpinski"},
    };
    for (const auto& n : names)
        EXPECT_EQ(spoken(control(w, n.control)), n.name) << n.control;
    // Every control placed by kLayout must have a spoken name, and none may keep the '&' that Qt
    // uses to mark a keyboard mnemonic in a caption.
    for (const ControlPlace& c : kLayout) {
        const std::string name = spoken(control(w, c.name.data()));
        EXPECT_FALSE(name.empty()) << c.name;
        EXPECT_EQ(name.find('&'), std::string::npos) << c.name;
    }
}

TEST(ScreenReader, TheCanvasAndTheLevelFollowTheClicks)
{
    ShownWindow w;
    QWidget* canvas = &w.window.figureCanvas();
    QWidget* box = &w.window.explanationBox();
    // Each step is one press and what must be said after it. Plus before any option draws Cristal
    // de nieve at level 2 while the title and box stay empty. The two minus presses in a row show
    // that level 1 is the floor, since the second changes nothing.
    const struct {
        Press press;
        const char* canvasName;
        const char* canvasDescription;  // the start of it
        const char* level;
        const char* title;
        const char* box;  // the start of the explanation read from the box
    } steps[] = {
        {kPlus, "Cristal de nieve, nivel 2", "Nivel 2 de 7.", "2", "Seleccione opción", "Vacía"},
        {option(3), "Curva dragón, nivel 1", "Nivel 1 de 14.", "1", "CURVA DE DRAGÓN", "La curva dragón"},
        {kPlus, "Curva dragón, nivel 2", "Nivel 2 de 14.", "2", "CURVA DE DRAGÓN", "La curva dragón"},
        {kMinus, "Curva dragón, nivel 1", "Nivel 1 de 14.", "1", "CURVA DE DRAGÓN", "La curva dragón"},
        {kMinus, "Curva dragón, nivel 1", "Nivel 1 de 14.", "1", "CURVA DE DRAGÓN", "La curva dragón"},
        {option(6), "Árbol, nivel 1", "Nivel 1 de 9.", "1", "ÁRBOL", "Las figuras fractales"},
    };
    // Before any press the canvas describes itself as having no figure yet.
    EXPECT_TRUE(spoken(canvas, QAccessible::Description).starts_with("Todavía no hay figura"));
    for (const auto& s : steps) {
        press(w.window, s.press);
        EXPECT_EQ(spoken(canvas), s.canvasName);
        EXPECT_TRUE(spoken(canvas, QAccessible::Description).starts_with(s.canvasDescription))
            << s.canvasName << ": " << spoken(canvas, QAccessible::Description);
        EXPECT_EQ(spoken(w.window.levelDisplay(), QAccessible::Description), s.level) << s.canvasName;
        EXPECT_EQ(spoken(control(w, "Label1")), s.title) << s.canvasName;
        EXPECT_TRUE(spoken(box, QAccessible::Description).starts_with(s.box))
            << s.canvasName << ": " << spoken(box, QAccessible::Description);
        // The box's name stays fixed; only its description follows the chosen figure.
        EXPECT_EQ(spoken(box), "Explicación");
    }
}

// At the top level "+" shows maximum + 1 for a moment; what is said is the
// level drawn.
TEST(ScreenReader, TheLevelSaidIsTheLevelDrawn)
{
    ShownWindow w;
    press(w.window, option(5));
    // Six presses of plus take Curva de Mandelbrot past its top level; the canvas name and the
    // level description must both say 5.
    for (int i = 0; i < 6; ++i)
        press(w.window, kPlus);
    EXPECT_EQ(spoken(&w.window.figureCanvas()), "Curva de Mandelbrot, nivel 5");
    EXPECT_EQ(spoken(w.window.levelDisplay(), QAccessible::Description), "5");
}
