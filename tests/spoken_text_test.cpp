#include <gtest/gtest.h>

#include "export/figure_names.h"
#include "export/file_stem.h"
#include "export/spoken_text.h"
#include "fractal/figure_fractal.h"
#include "fractal/generator_fractal.h"
#include "support/by_code.h"
#include "support/speaking.h"

using namespace trevanos;

// A text of the core in the language spoken: translated whole, its parts put
// in in one pass, so that a pupil's "%2" stays as typed; numbers and
// formulas in the language's marks; a pupil's controls escaped; the first
// letter raised where asked; an option's access key dropped; and in rich text the parts alone escaped.
TEST(SpokenText, PartsInOnePassInTheLanguagesMarks)
{
    const Speaking english("en");
    const CoreText dimension =
        translatable("Generador", "Dimensión de semejanza: %1, %2.",
                     {formulaPart("(1,5)ᴰ = 2"), textPart(framed("D ≈ %1", {numberPart(1.70951, 4)}))});
    EXPECT_EQ(spokenText(dimension), QStringLiteral("Similarity dimension: (1.5)ᴰ = 2, D ≈ 1.7095."));

    const CoreText typed = framed("%1 <%2> %10", {wordsPart("a %2 b\x07"), wordsPart("x"), wordsPart("y"),
                                                  wordsPart("4"), wordsPart("5"), wordsPart("6"), wordsPart("7"),
                                                  wordsPart("8"), wordsPart("9"), wordsPart("<ten>")});
    EXPECT_EQ(spokenText(typed), QStringLiteral("a %2 b\\x07 <x> <ten>"));
    EXPECT_EQ(spokenRichText(typed), QStringLiteral("a %2 b\\x07 <x> &lt;ten&gt;"));

    CoreText raised = framed("%1 and %3", {wordsPart("one")});
    raised.capitalised = true;
    EXPECT_EQ(spokenText(raised), QStringLiteral("One and %3"));
    CoreText caption = translatable("Figura", "&Cristal de nieve");
    caption.accessKey = true;
    EXPECT_EQ(spokenText(caption), QStringLiteral("Koch snowflake"));
    EXPECT_EQ(spokenText({}), QString());
}

// A table's and a worksheet's file names by one rule for a figure and a
// pupil's generator: what the file holds, then the name, in the language
// spoken; a picture's, the name and the level.
TEST(SpokenText, FileStemsOfEitherKind)
{
    Generator g;
    g.name = "Mi copo";
    const GeneratorFractal pupils(g);
    const FigureFractal dragon(byCode(3));
    const struct {
        const char* code;
        const char* table;
        const char* sheet;
        const char* pupilsTable;
    } cases[] = {
        {"es", "medidas-curva-dragon", "hoja-curva-dragon", "medidas-mi-copo"},
        {"ca", "mesures-corba-del-drac", "full-corba-del-drac", "mesures-mi-copo"},
        {"gl", "medidas-curva-do-dragon", "folla-curva-do-dragon", "medidas-mi-copo"},
        {"eu", "neurriak-dragoiaren-kurba", "fitxa-dragoiaren-kurba", "neurriak-mi-copo"},
        {"en", "measures-dragon-curve", "worksheet-dragon-curve", "measures-mi-copo"},
    };
    for (const auto& c : cases) {
        const Speaking language(c.code);
        EXPECT_EQ(fileStem(dragon, SavedFile::Table, 10), QString::fromUtf8(c.table)) << c.code;
        EXPECT_EQ(fileStem(dragon, SavedFile::Worksheet, 10), QString::fromUtf8(c.sheet)) << c.code;
        EXPECT_EQ(fileStem(pupils, SavedFile::Table, 3), QString::fromUtf8(c.pupilsTable)) << c.code;
        EXPECT_EQ(fileStem(dragon, SavedFile::Picture, 10), figureFileStem(byCode(3), Int16(10))) << c.code;
        EXPECT_EQ(fileStem(pupils, SavedFile::Animation, 3), fractalFileStem(pupils, 3)) << c.code;
    }
}
