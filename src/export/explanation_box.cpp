/*
 * Decides whether a figure is explained by its Spanish table of steps or by its translated
 * paragraph, and gives the translated title and the plain running text.
 */
#include "export/explanation_box.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include "explain/explanation_table.h"
#include "explain/paragraph.h"
#include "explain/texto.h"
#include "language/language.h"

namespace trevanos {

namespace {

QString translated(std::string_view source)
{
    return QCoreApplication::translate(kExplanationContext, source.data());
}

}  // namespace

bool explainFigure(Surface& caja, TitleLabel& label1, const Figure& figura)
{
    // Only the exact language code "es" gets the table of steps, and that path always reports that
    // the text fits.
    if (spokenLanguage() == QLatin1String("es")) {
        texto(caja, label1, figura.explanation);
        return true;
    }
    return explainParagraph(caja, label1, figura.explanation, explanationTitle(figura).toStdString(),
                            translated(figura.explanation.paragraph).toStdString());
}

QString explanationText(const Figure& figura)
{
    // The expression is built once. It matches both <em> and </em>, and every match is removed.
    static const QRegularExpression marks(QStringLiteral("</?em>"));
    return translated(figura.explanation.paragraph).remove(marks);
}

QString explanationTitle(const Figure& figura) { return translated(figura.explanation.title); }

}  // namespace trevanos
