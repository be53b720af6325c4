/*
 * Adds two context-menu actions to the canvas that can be used only while the logic has a drawn
 * figure. openMeasures creates the MeasuresWindow on first use, under the canvas's top-level
 * window, and reuses it afterwards; follow keeps an open window on the current figure and level.
 * makeWorksheet passes the figure and level to askAndWriteWorksheet, with the dialogs the stored
 * function returns at that moment.
 */
#include "window/numbers/measure_actions.h"

#include <QCoreApplication>
#include <QWidget>

#include "window/numbers/measures_window.h"
#include "logic/window_logic.h"
#include "window/numbers/worksheet_dialog.h"

namespace trevanos {

MeasureActions::MeasureActions(QWidget& canvas, const WindowLogic& logic, std::function<FigureDialogs&()> dialogs)
    : canvas_(canvas),
      logic_(logic),
      dialogs_(std::move(dialogs))
{
    // retranslate runs first, so the actions have names before they go into the menu.
    retranslate();
    measures_.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    measures_.setShortcutContext(Qt::WindowShortcut);
    // The actions stay disabled until follow sees a drawn figure. They are added to the canvas so
    // that Ctrl+M works anywhere in its window.
    for (QAction* a : {&measures_, &worksheet_}) {
        a->setEnabled(false);
        canvas.addAction(a);
    }
    connect(&measures_, &QAction::triggered, this, &MeasureActions::openMeasures);
    connect(&worksheet_, &QAction::triggered, this, &MeasureActions::makeWorksheet);
}

MeasureActions::~MeasureActions() = default;

void MeasureActions::retranslate()
{
    measures_.setText(QCoreApplication::translate("MeasureActions", "&Medidas"));
    worksheet_.setText(QCoreApplication::translate("MeasureActions", "&Hoja de trabajo…"));
}

void MeasureActions::follow()
{
    for (QAction* a : {&measures_, &worksheet_})
        a->setEnabled(logic_.drawn());
    // Only a window that already exists is updated; follow never creates one.
    if (window_ && logic_.drawn())
        window_->follow(logic_.figura(), logic_.nivel().value());
}

void MeasureActions::openMeasures()
{
    if (!logic_.drawn())
        return;
    // The function itself is handed on, not its result, so the window asks for the dialogs when it
    // needs them.
    if (!window_)
        window_ = std::make_unique<MeasuresWindow>(canvas_.window(), dialogs_);
    window_->follow(logic_.figura(), logic_.nivel().value());
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void MeasureActions::makeWorksheet()
{
    if (!logic_.drawn())
        return;
    askAndWriteWorksheet(canvas_.window(), dialogs_(), logic_.figura(), logic_.nivel().value());
}

}  // namespace trevanos
