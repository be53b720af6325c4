#include "export/figure_names.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "fractal/figure_fractal.h"
#include "generator/generator_name.h"
#include "generator/stem_of_words.h"
#include "language/escaped_text.h"

namespace trevanos {

QString figureCaption(const Figure& figura)
{
    return QCoreApplication::translate("Figura", figura.caption.data());
}

QString fractalName(const Fractal& fractal) { return fractalName(fractal.name()); }

QString fractalName(const FractalName& name)
{
    // A pupil's name comes from a file: its controls and bidi characters are
    // escaped wherever it is shown.
    QString words = escapedControls(QCoreApplication::translate(name.context, name.spanish.c_str()));
    return name.accessKey ? words.remove(QLatin1Char('&')) : words;
}

QString figureBooksName(const Figure& figura)
{
    if (figura.id != FigureId::Mandelbrot)
        return {};
    //: The name school books give the figure the program calls "Curva de Mandelbrot".
    return QCoreApplication::translate("Figura", "isla cuadrática de Koch");
}

QString figureNameForReaders(const Figure& figura)
{
    const QString books = figureBooksName(figura);
    //: A figure's name (%1) and, beside it, the name books give it (%2).
    return books.isEmpty() ? figureName(figura) : QCoreApplication::translate("Figura", "%1 (%2)").arg(figureName(figura), books);
}

QString fractalNameForReaders(const Fractal& fractal)
{
    const auto* figure = dynamic_cast<const FigureFractal*>(&fractal);
    return figure ? figureNameForReaders(figure->figure()) : fractalName(fractal);
}

QString fractalAndLevel(const Fractal& fractal, int nivel)
{
    //: The figure's name (%1) and its level (%2), as a screen reader says it
    //: and a printed page writes it under the figure; the file's name is made
    //: of the same words.
    return QCoreApplication::translate("Figura", "%1, nivel %2").arg(fractalName(fractal), QString::number(nivel));
}

QString fractalFileStem(const Fractal& fractal, int nivel) { return fileStemOf(fractalAndLevel(fractal, nivel)); }

QString figureName(const Figure& figura) { return fractalName(FigureFractal(figura)); }

QString figureAndLevel(const Figure& figura, Int16 nivel) { return fractalAndLevel(FigureFractal(figura), nivel.value()); }

QString figureFileStem(const Figure& figura, Int16 nivel) { return fractalFileStem(FigureFractal(figura), nivel.value()); }

QString fileStemOf(const QString& words) { return QString::fromStdString(fileStemFrom(words.toStdString())); }

std::string nameOfFile(const QString& path)
{
    QString name = QFileInfo(path).completeBaseName();
    name.replace(QLatin1Char('-'), QLatin1Char(' ')).replace(QLatin1Char('_'), QLatin1Char(' '));
    // simplified() makes every line break, U+2028 and U+0085 included, a blank.
    name = name.simplified();
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    return firstLetters(name.toStdString(), kMaxNameLetters);
}

}  // namespace trevanos
