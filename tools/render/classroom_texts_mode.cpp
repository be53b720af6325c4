#include <QByteArray>
#include <QStringList>

#include "console.h"
#include "export/file_stem.h"
#include "export/generator_words.h"
#include "export/spoken_text.h"
#include "fractal/generator_fractal.h"
#include "shown/shown_model.h"
#include "render_language.h"
#include "render_modes.h"
#include "window/canvas/face_text.h"

// What a lesson shows of a fractal besides its picture, for a script to
// compare with other faces of the program: the projector's words over it,
// and the names of the files the window saves.
namespace trevanos {

namespace {

// A pupil's generator has no figures to choose: its list of keys leaves out the digits.
QStringList projectorLines(const ShownFractal& shown, bool figures)
{
    QStringList lines{faceText(projectorCaption(shown)), spokenText(shown.fractal->projectorNumbers(shown.nivel)),
                      QString()};
    for (const CoreText& line : projectorKeyLines(figures))
        lines << spokenText(line);
    return lines;
}

QStringList fileNames(const Fractal& fractal, int nivel)
{
    const QString picture = fileStem(fractal, SavedFile::Picture, nivel);
    QStringList names{picture + QStringLiteral(".png"), picture + QStringLiteral(".svg"), picture + QStringLiteral(".pdf"),
                      fileStem(fractal, SavedFile::Animation, nivel) + QStringLiteral(".gif"),
                      fileStem(fractal, SavedFile::Table, nivel) + QStringLiteral(".csv"),
                      fileStem(fractal, SavedFile::Worksheet, nivel) + QStringLiteral(".pdf")};
    if (const auto* g = dynamic_cast<const GeneratorFractal*>(&fractal))
        names << generatorFileStem(g->generator()) + QStringLiteral(".json");
    return names;
}

}  // namespace

int printClassroomTexts(const RenderRequest& r, std::shared_ptr<const Fractal> fractal)
{
    QStringList lines;
    {
        const SpeakingFor language(r.language);
        const ShownFractal shown{std::move(fractal), r.level, false};
        lines = r.mode == RenderRequest::Mode::Projector ? projectorLines(shown, !r.generator) : fileNames(*shown.fractal, shown.nivel);
    }
    return printOut((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
}

}  // namespace trevanos
