#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "export/worksheet.h"

class QPrinter;
class QWidget;

namespace trevanos {

// The questions the figure's commands put to the user, behind one interface so
// that the commands run in tests without a dialog waiting for an answer: the
// picture, the printed page, the animation, the worksheet and a pupil's
// generator file all ask here.
class FigureDialogs {
public:
    virtual ~FigureDialogs() = default;

    // Where to save the picture, starting from the suggested path; the answer
    // ends in .png, .svg or .pdf by the format chosen. Empty when the user gives up.
    virtual QString askSavePath(QWidget* parent, const QString& suggested) = 0;
    // How large the last PNG or GIF asked for is to be: 0 as the screen shows
    // it, or 1, 2 or 4 times the design's size. The save dialogs offer the
    // sizes beside the formats.
    virtual int pictureSize() const { return 0; }
    // Lets the user choose and set up the printer; false when the user gives up.
    // A printer given an output file name offers it for printing to a file.
    virtual bool askPrinter(QWidget* parent, QPrinter& printer) = 0;
    // Where to save an animation or a worksheet, starting from the suggested
    // path; filter names the one kind of file ("Animación GIF (*.gif)"). Empty
    // when the user gives up.
    virtual QString askFilePath(QWidget* parent, const QString& title, const QString& suggested,
                                const QString& filter) = 0;
    // The worksheet's levels, paper and solutions, starting from those
    // proposed; none when the user gives up.
    virtual std::optional<WorksheetRequest> askWorksheet(QWidget* parent, const WorksheetRequest& proposed) = 0;
    // A file to open, from the folder given, of the kind filter names; empty
    // when the user gives up.
    virtual QString askOpenPath(QWidget* parent, const QString& title, const QString& folder,
                                const QString& filter) = 0;
    virtual void showError(QWidget* parent, const QString& title, const QString& message) = 0;
    // A line of text, such as an address, starting from the one proposed;
    // none when the user gives up.
    virtual std::optional<QString> askLine(QWidget* parent, const QString& title, const QString& label,
                                           const QString& proposed);
};

// Qt's file dialog, print dialog and message box, in the language spoken;
// completes Qt's Spanish words for the print dialog (completePrintWords).
std::unique_ptr<FigureDialogs> standardFigureDialogs();

// Installs, once, the Spanish for the few words of Qt's print dialog that its
// own translations leave in English ("Pages", "Double Sided Printing", ...);
// it answers only while Spanish is spoken.
void completePrintWords();

}  // namespace trevanos
