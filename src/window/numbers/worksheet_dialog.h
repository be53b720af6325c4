#pragma once

class QWidget;

namespace trevanos {

// "Hoja de trabajo…": asks for the levels, the paper and whether to add the
// solutions, then where to save the PDF, and writes it.
void askAndWriteWorksheet(QWidget* parent, int figura, int nivel);

}  // namespace trevanos
