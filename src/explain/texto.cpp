#include "explain/texto.h"

namespace trevanos {

void texto(Surface& caja, TitleLabel& label1, const Explanation& explanation)
{
    // Clearing keeps the pen, so the colour the last explanation ended with
    // carries over. The dot in that colour also brings the print position back
    // to the top left corner.
    caja.cls();
    caja.pset(0, 0);
    for (const Step& step : explanation.steps) {
        switch (step.kind) {
        case Step::Kind::Blank:
            caja.print({}, PrintMode::Blank);
            break;
        case Step::Kind::Colour:
            caja.setForeColor(step.colour);
            break;
        case Step::Kind::Stay:
            caja.print(step.text, PrintMode::Stay);
            break;
        case Step::Kind::End:
            caja.print(step.text, PrintMode::End);
            break;
        case Step::Kind::Diagram:
            step.diagram(caja);
            break;
        case Step::Kind::Title:
            label1.setCaption(explanation.title);
            break;
        }
    }
}

}  // namespace trevanos
