#pragma once

#include <QString>
#include <functional>

#include "export/save_file.h"
#include "fractal/fractal.h"

class QPaintDevice;
class QWidget;

namespace trevanos {

class FigureDialogs;

// Where the window offers to save: the folder the last saved file went to, be
// it a picture, a printed PDF, an animation or a worksheet, kept in the
// program's settings from one run to the next; the pictures folder, or home,
// the first time or when that folder is gone.
QString lastFolder();

// Remembers the folder of a file just written.
void rememberFolder(const QString& path);

// The name offered for every file the window writes, of any fractal, by one
// rule in the language spoken (export/file_stem.h), in the last folder: the figure and its level for what
// shows one level ("…/curva-dragon-nivel-10.gif"), what the file holds and
// the figure for what holds several ("…/hoja-curva-dragon.pdf",
// "…/medidas-curva-dragon.csv").
QString suggestedPath(SavedFile what, const Fractal& fractal, int nivel, const QString& ending);

// The same for a file named by a stem of its own, a pupil's generator's
// ("…/mi-fractal.json"): in the last folder.
QString suggestedPath(const QString& stem, const QString& ending);

// A path the user typed without the ending gets it.
QString withEnding(const QString& path, const QString& ending);

// Runs write, which returns an empty string or one line saying why the file at
// path could not be written, with the pointer busy. A failure is shown in a
// message box under title; a success remembers the folder. True when written.
bool writeAndTell(FigureDialogs& dialogs, QWidget* parent, const QString& path, const QString& title,
                  const std::function<QString()>& write);

// Prints one page, "Imprimir…" in every window: the system's printer offered
// first, printing to a PDF named `offered` only as a choice. paint paints the
// page on the device and returns an empty string, or why not. A PDF file is
// made in memory and written whole, as Qt's own PDF printer says nothing of a
// disk that fills up half way and leaves a cut file behind.
void printPage(FigureDialogs& dialogs, QWidget* parent, const QString& docName, const QString& offered,
               const std::function<QString(QPaintDevice&)>& paint);

}  // namespace trevanos
