/*
 * Gives the window's controls the names and descriptions a screen reader speaks, each translated
 * in the context "Lector". Both functions look controls up by object name among the window's
 * descendants and skip any name that finds nothing, so they rely on the names in kFixedNames and
 * kLayout matching the form. nameControls sets names that never change. describeState rewrites
 * those that follow the figure, level, zoom and explanation, so it has to run again after each
 * such change.
 */
#include "window/accessible_names.h"

#include <QCoreApplication>
#include <QLabel>
#include <QWidget>
#include <array>
#include <string_view>

#include "explain/explanation_table.h"
#include "window/canvas/canvas_widget.h"
#include "export/explanation_box.h"
#include "export/figure_names.h"
#include "canvas/translatable.h"
#include "window/layout_table.h"
#include "logic/window_logic.h"

namespace trevanos {

namespace {

// Pairs a control's object name with the untranslated text read for it. QT_TRANSLATE_NOOP only
// marks the text for the translation tools; it is translated when said is called.
struct FixedName {
    std::string_view control;
    const char* name;
};

// The labels "Nivel", "Quendral" and the credit line are read as they stand.
constexpr std::array kFixedNames{
    FixedName{"disminuir", QT_TRANSLATE_NOOP("Lector", "Nivel anterior")},
    FixedName{"aumentar", QT_TRANSLATE_NOOP("Lector", "Nivel siguiente")},
    FixedName{"tnivel", QT_TRANSLATE_NOOP("Lector", "Nivel")},
    FixedName{"caja", QT_TRANSLATE_NOOP("Lector", "Explicación")},
};

// What a screen reader says, in the context "Lector".
QString said(const char* text) { return QCoreApplication::translate("Lector", text); }

// findChild searches recursively and returns null when no descendant has the name; every caller
// checks for that.
QWidget* control(QWidget& window, std::string_view name)
{
    return window.findChild<QWidget*>(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

}  // namespace

void nameControls(QWidget& window)
{
    for (const FixedName& f : kFixedNames)
        if (QWidget* w = control(window, f.control))
            w->setAccessibleName(said(f.name));
    // Only option buttons get a figure's name. Any other kind of control in the layout is left as
    // it is.
    for (const ControlPlace& c : kLayout)
        if (c.kind == ControlKind::OptionButton)
            if (QWidget* w = control(window, c.name)) {
                // The result is dereferenced directly, so every option button's figure code must
                // name a known figure.
                const Figure& figura = *figureByCode(c.figure);
                w->setAccessibleName(figureName(figura));
                // The name a pupil meets in books, where the figure's own differs.
                w->setToolTip(figureBooksName(figura).isEmpty() ? QString() : figureNameForReaders(figura));
            }
}

void describeState(QWidget& window, const WindowLogic& logic, bool explained)
{
    if (QWidget* canvas = control(window, "Picture1")) {
        // Before anything is drawn, the canvas gets a generic name and a hint on how to start.
        if (logic.drawn()) {
            canvas->setAccessibleName(figureAndLevel(logic.figura(), logic.nivel()));
            // Only a CanvasWidget has a zoom. At zoom 1, or for any other widget, %3 stays empty
            // and the sentence reads "Nivel 3 de 12. El menú…".
            const auto* zoomed = qobject_cast<const CanvasWidget*>(canvas);
            canvas->setAccessibleDescription(
                //: %3 is empty, or the zoom with a space before ("Zoom 2×.").
                said(QT_TRANSLATE_NOOP("Lector", "Nivel %1 de %2.%3 El menú de la figura la guarda, la copia o la imprime."))
                    .arg(logic.nivel().value())
                    .arg(logic.figura().maximum)
                    .arg(zoomed && zoomed->zoom() != 1.0 ? QStringLiteral(" %1.").arg(zoomCaption(zoomed->zoom()))
                                                         : QString()));
        } else {
            canvas->setAccessibleName(said(QT_TRANSLATE_NOOP("Lector", "Figura")));
            canvas->setAccessibleDescription(
                said(QT_TRANSLATE_NOOP("Lector", "Todavía no hay figura: elige una opción o pulsa «Nivel siguiente».")));
        }
    }
    // The trimmed text shown on the level label becomes its description, so the reader hears the
    // current level after the fixed name "Nivel".
    if (auto* level = qobject_cast<QLabel*>(control(window, "tnivel")))
        level->setAccessibleDescription(level->text().trimmed());
    if (auto* title = qobject_cast<QLabel*>(control(window, "Label1")))
        title->setAccessibleName(title->text().trimmed());
    // explained chooses between the figure's explanation and a note that the box is still empty.
    if (QWidget* box = control(window, "caja"))
        box->setAccessibleDescription(explained ? explanationText(logic.figura())
                                                : said(QT_TRANSLATE_NOOP("Lector", "Vacía hasta que se elija una figura.")));
}

}  // namespace trevanos
