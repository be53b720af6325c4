/*
 * Checks that trevanos-render speaks the language it is given, and refuses languages it does not
 * know. The RenderSpeaks suite runs each of the five codes in kSpoken through error messages,
 * --help, the explanation box and its trace, the measures and the worksheet. It compares each
 * result with a Spanish run or with a run whose environment speaks that language.
 * RenderRefusesLanguage checks that bad --lang values fail with exit code 2 and one stderr line.
 * MessageLanguage calls trevanos::messageLanguage directly, to pin how LANGUAGE, LC_ALL,
 * LC_MESSAGES and LANG take precedence.
 */
#include <gtest/gtest.h>

#include "render_language.h"
#include "support/run_render.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using trevanos::test::render;

// Sets the language variables the test names and clears the others, so that
// the developer's own locale does not decide.
QProcessEnvironment locale(const QString& language, const QString& lang = QStringLiteral("C.UTF-8"))
{
    // Starts from an empty environment, not the system one. LC_ALL and LC_MESSAGES are present but
    // empty, which the MessageLanguage cases treat as unset, so LANGUAGE and then LANG decide.
    QProcessEnvironment e;
    e.insert(QStringLiteral("LANGUAGE"), language);
    e.insert(QStringLiteral("LC_ALL"), QString());
    e.insert(QStringLiteral("LC_MESSAGES"), QString());
    e.insert(QStringLiteral("LANG"), lang);
    return e;
}

// Returns an empty array when the file cannot be opened, so a missing output fails the startsWith
// and equality checks instead of stopping the test.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One row per language: the code given to LANGUAGE or --lang, and substrings that only the right
// translation contains.
struct Spoken {
    const char* code;
    const char* unknownFigure;  // how --figure nope is answered
    const char* eachPiece;      // a word of the measures that trevanos-render writes itself
};

const Spoken kSpoken[] = {
    {"es", "figura desconocida «nope»", "cada pieza"},
    {"ca", "figura desconeguda «nope»", "cada peça"},
    {"gl", "figura descoñecida «nope»", "cada peza"},
    {"eu", "«nope» irudia ezezaguna da", "pieza bakoitza"},
    {"en", "unknown figure 'nope'", "each piece"},
};

// Makes gtest print just the code when it reports a parameter, instead of the struct's raw bytes.
void PrintTo(const Spoken& s, std::ostream* os) { *os << s.code; }

class RenderSpeaks : public testing::TestWithParam<Spoken> {};

TEST_P(RenderSpeaks, MessagesInTheEnvironmentsLanguage)
{
    const Spoken& s = GetParam();
    // No --lang here: only the LANGUAGE variable chooses, so this checks the environment path.
    // Exit code 2 and a single newline mean one refusal line.
    const auto r = render({"--figure", "nope"}, locale(QString::fromLatin1(s.code)));
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err.count('\n'), 1) << r.err.constData();
    EXPECT_TRUE(r.err.contains(s.unknownFigure)) << r.err.constData();
}

// --help describes the options in the language of --lang, whatever the
// environment speaks: as the environment speaking that language would have it.
TEST_P(RenderSpeaks, HelpInTheLanguageAsked)
{
    const Spoken& s = GetParam();
    // Gives the environment a different language from the one asked, "es" for "en" and "en" for
    // all others, so --lang has to override it.
    const QString other = QByteArrayView(s.code) == "en" ? QStringLiteral("es") : QStringLiteral("en");
    const auto asked = render({"--help", "--lang", s.code}, locale(other));
    // The reference run sets the language through the environment alone. The help asked with
    // --lang must match it byte for byte.
    const auto spoken = render({"--help"}, locale(QString::fromLatin1(s.code)));
    EXPECT_EQ(asked.exitCode, 0) << asked.err.constData();
    // Keeps two empty outputs from passing the equality below.
    EXPECT_FALSE(asked.out.isEmpty());
    EXPECT_EQ(asked.out, spoken.out);
}

TEST_P(RenderSpeaks, ExplanationBoxInTheLanguageAsked)
{
    const Spoken& s = GetParam();
    QTemporaryDir dir;
    const QString spanish = dir.filePath(QStringLiteral("es.png"));
    const QString asked = dir.filePath(QStringLiteral("box.png"));
    // Reference box made with no --lang. It is asserted so the comparisons below never read a file
    // that was not written.
    ASSERT_EQ(render({"--explain", "dragon", "-o", spanish}).exitCode, 0);
    const auto r = render({"--lang", s.code, "--explain", "dragon", "-o", asked});
    EXPECT_EQ(r.exitCode, 0) << r.err.constData();
    const QByteArray png = fileBytes(asked);
    // Checks the PNG file signature, so that a non-image output cannot pass the inequality below.
    EXPECT_TRUE(png.startsWith("\x89PNG"));
    if (QByteArrayView(s.code) == "es")
        EXPECT_EQ(png, fileBytes(spanish)) << "--lang es is the box as it always was";
    else
        EXPECT_NE(png, fileBytes(spanish));
}

// The trace of a translated box holds the lines the picture breaks it into;
// the Spanish one is the same with --lang es as without.
TEST_P(RenderSpeaks, ExplanationTraceInTheLanguageAsked)
{
    const Spoken& s = GetParam();
    const auto spanish = render({"--explain", "dragon", "--trace"});
    const auto r = render({"--lang", s.code, "--explain", "dragon", "--trace"});
    EXPECT_EQ(r.exitCode, 0) << r.err.constData();
    // Each trace starts with "cls" whatever the language. Only the text after it may change.
    EXPECT_TRUE(r.out.startsWith("cls\n"));
    if (QByteArrayView(s.code) == "es")
        EXPECT_EQ(r.out, spanish.out);
    else
        EXPECT_NE(r.out, spanish.out);
    // More than two "print end" entries means the translated paragraph was split over several
    // printed lines, not drawn as one.
    EXPECT_GT(r.out.count("print end"), 2) << "the paragraph is broken into lines";
}

TEST_P(RenderSpeaks, MeasuresInTheLanguageAskedAndTheCsvInNone)
{
    const Spoken& s = GetParam();
    const auto words = render({"--lang", s.code, "--measures", "copo"});
    EXPECT_EQ(words.exitCode, 0) << words.err.constData();
    EXPECT_TRUE(words.out.contains(s.eachPiece)) << words.out.constData();
    // The CSV must be identical with and without --lang, so --lang leaves machine-readable output
    // unchanged.
    const auto csv = render({"--lang", s.code, "--measures", "copo", "--csv"});
    EXPECT_EQ(csv.exitCode, 0);
    EXPECT_EQ(csv.out, render({"--measures", "copo", "--csv"}).out);
}

TEST_P(RenderSpeaks, WorksheetInTheLanguageAsked)
{
    const Spoken& s = GetParam();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("ficha.pdf"));
    const auto r = render({"--lang", s.code, "--worksheet", "copo", "-o", pdf});
    EXPECT_EQ(r.exitCode, 0) << r.err.constData();
    // Only the PDF header is checked; the words inside the worksheet are not compared.
    EXPECT_TRUE(fileBytes(pdf).startsWith("%PDF"));
}

// Names each instance by its code, such as RenderSpeaks.HelpInTheLanguageAsked/ca.
INSTANTIATE_TEST_SUITE_P(Languages, RenderSpeaks, testing::ValuesIn(kSpoken),
                         [](const auto& info) { return std::string(info.param.code); });

// what names the case, arguments is the whole command line, and mentions is a substring the single
// stderr line must hold.
struct BadLanguage {
    const char* what;
    QStringList arguments;
    const char* mentions;
};

void PrintTo(const BadLanguage& b, std::ostream* os) { *os << b.what; }

class RenderRefusesLanguage : public testing::TestWithParam<BadLanguage> {};

TEST_P(RenderRefusesLanguage, WithOneLineAndExitCodeTwo)
{
    const BadLanguage& b = GetParam();
    // The environment is English, so the expected refusals are the English texts. Stdout must stay
    // empty.
    const auto r = render(b.arguments, locale(QStringLiteral("en")));
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_EQ(r.err.count('\n'), 1) << r.err.constData();
    EXPECT_TRUE(r.err.contains(b.mentions)) << r.err.constData();
}

INSTANTIATE_TEST_SUITE_P(Cases, RenderRefusesLanguage, testing::Values(
    BadLanguage{"unknown code", {"--lang", "fr", "--explain", "dragon", "-o", "/tmp/x.png"},
                "language 'fr' is not allowed; allowed: es, ca, gl, eu, en"},
    BadLanguage{"a locale, not a code", {"--lang", "ca_ES", "--measures", "copo"}, "'ca_ES'"},
    BadLanguage{"capitals", {"--lang", "EU", "--measures", "copo"}, "'EU'"},
    BadLanguage{"empty", {"--lang", "", "--measures", "copo"}, "language '' is not allowed"},
    BadLanguage{"a figure's trace", {"--lang", "ca", "--figure", "copo", "--trace"},
                "same in every language"}),
    [](const auto& info) {
        // gtest parameter names may only hold letters, digits and underscores, so every other
        // character becomes '_'. For example, "a locale, not a code" becomes
        // "a_locale__not_a_code". The cast avoids passing a negative char to isalnum.
        std::string name = info.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

// The four variables in the order gettext consults them, plus the code messageLanguage should
// return.
struct Environment {
    const char* language;
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* spoken;
};

class MessageLanguage : public testing::TestWithParam<Environment> {};

TEST_P(MessageLanguage, FollowsTheVariablesAsGettextDoes)
{
    const Environment& e = GetParam();
    EXPECT_EQ(trevanos::messageLanguage(QString::fromUtf8(e.language), QString::fromUtf8(e.lcAll),
                                        QString::fromUtf8(e.lcMessages), QString::fromUtf8(e.lang)),
              QString::fromUtf8(e.spoken));
}

// Empty, C, POSIX and C.UTF-8 give en. The region, encoding and @modifier are stripped.
// LC_MESSAGES beats LANG, and LC_ALL beats both. In a LANGUAGE list, the first supported entry
// wins ("fr:gl:ca" gives gl). An unsupported LANG such as de_DE gives es.
INSTANTIATE_TEST_SUITE_P(Cases, MessageLanguage, testing::Values(
    Environment{"", "", "", "", "en"},
    Environment{"", "", "", "C", "en"},
    Environment{"", "", "", "POSIX", "en"},
    Environment{"", "", "", "C.UTF-8", "en"},
    Environment{"", "", "", "es_ES.UTF-8", "es"},
    Environment{"", "", "", "ca_ES.UTF-8@valencia", "ca"},
    Environment{"", "", "gl_ES.UTF-8", "es_ES.UTF-8", "gl"},
    Environment{"", "eu_ES.UTF-8", "gl_ES.UTF-8", "es_ES.UTF-8", "eu"},
    Environment{"ca", "", "", "C.UTF-8", "ca"},
    Environment{"fr:gl:ca", "", "", "es_ES.UTF-8", "gl"},
    Environment{"fr", "", "", "C", "en"},
    Environment{"", "", "", "de_DE.UTF-8", "es"},
    Environment{"en_GB", "", "", "es_ES.UTF-8", "en"}));

}  // namespace
