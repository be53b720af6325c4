// The Qt-free name and file-name rules (generator/generator_name.h and
// generator/stem_of_words.h) held to Qt's text boundaries and normalization,
// which the desktop used before the page had to follow the same rules, and to
// the Unicode data files' own grapheme break tests.
#include <gtest/gtest.h>

#include <QList>
#include <QString>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "generator/stem_of_words.h"
#include "generator/generator_name.h"
#include "generator/unicode_text.h"

namespace trevanos {
namespace {

// Ordinary names of every script a classroom may write, and hostile ones:
// marks piled on a letter or standing first, joiners alone, odd flags, tags,
// controls and format characters that a letter may not swallow. (Qt 6.4
// leaves a flag after an emoji unpaired, "🏴🇪🇸" being three letters to it;
// the Unicode data's own tests below hold that case.)
const char* const kNames[] = {
    "Copo de Koch",
    "Árbol", "A\u0301rbol", "Ñandú", "pingüino",
    "שָׁלוֹם", "مرحبا بالعالم", "می‌خواهم", "\u0600١٢٣",
    "हिन्दी", "क्षत्रिय", "क़्‍ष", "स्त्री", "ক্ষমা", "ક્ષ", "ଲକ୍ଷ୍ମୀ", "శ్రీ", "ക്ഷ", "தமிழ்", "ไทย", "ພາສາລາວ", "ꦗꦮ",
    "한국어", "\u1100\u1161\u11A8\u1100\u1161", "\uAC00\u11A8\u11A8", "\u1100\u1100\uAC01",
    "雪花 曲线", "葛\U000E0100飾", "Ελληνικά", "Привет",
    "👩‍👧", "👨‍👩‍👧‍👦", "👍🏽 bien", "❤️", "⛰\uFE0E", "🏳️‍🌈", "1️⃣", "🏴󠁧󠁢󠁥󠁮󠁧󠁿",
    "🇪🇸🇫🇷", "🇪🇸🇫", "a🇪🇸🇫🇷🇩b", "🇪\u0301🇸",
    "Z\u0351\u036B\u0343\u036A\u0302\u036B\u033D\u034F\u0334\u0319\u0324\u031E\u0349A\u0334\u0335L\u0360G\u0334O",
    "\u0301abc", "\u200D", "a\u200Db", "👩\u200D", "\u200D👧", "a\u200C\u200Cb",
    "a\u200Bb", "a\u202Eb\u202C", "\uFEFFa", "a\u00ADb", "\U000E0001tag", "a\u2060b",
    "a\r\nb", "\r\n\n\r", "a\u2028b", "a\tb\u0301", "\x7f\u0301",
    "\xef\xbf\xbd\u0301",
};

// Built a code point at a time: Qt's decoders drop a leading U+FEFF.
QString qt(const std::string& utf8)
{
    QString text;
    for (const unicode::Decoded& d : unicode::decodeUtf8(utf8)) {
        if (QChar::requiresSurrogates(d.c)) {
            text += QChar(QChar::highSurrogate(d.c));
            text += QChar(QChar::lowSurrogate(d.c));
        } else {
            text += QChar(static_cast<char16_t>(d.c));
        }
    }
    return text;
}

// Where each letter ends, in UTF-16 units, as Qt finds them.
std::vector<qsizetype> qtLetterEnds(const QString& text)
{
    std::vector<qsizetype> ends;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype next = finder.toNextBoundary(); next > 0; next = finder.toNextBoundary())
        ends.push_back(next);
    return ends;
}

TEST(UnicodeRules, LettersAreCountedAndCutAsQtCountsThem)
{
    for (const char* name : kNames) {
        const std::vector<qsizetype> ends = qtLetterEnds(qt(name));
        EXPECT_EQ(lettersAsRead(name), ends.size()) << name;
        for (std::size_t k = 0; k <= ends.size() + 1; ++k) {
            const QString cut = qt(name).left(k == 0 ? 0 : ends[std::min(k, ends.size()) - 1]);
            EXPECT_EQ(firstLetters(name, k), cut.toStdString()) << name << ", " << k << " letters";
        }
    }
}

// Every line of the Unicode data's GraphemeBreakTest.txt: "÷ 0061 × 0308 ÷".
TEST(UnicodeRules, LettersBreakAsUnicodesOwnTestsSay)
{
    std::ifstream file("/usr/share/unicode/auxiliary/GraphemeBreakTest.txt");
    if (!file)
        GTEST_SKIP() << "Debian's unicode-data is not installed";
    int lines = 0;
    for (std::string line; std::getline(file, line);) {
        line = line.substr(0, line.find('#'));
        if (line.find_first_not_of(' ') == std::string::npos)
            continue;
        std::istringstream words(line);
        std::string text, expected, word;
        std::size_t letters = 0;
        while (words >> word) {
            if (word == "÷") {
                if (!text.empty()) {
                    ++letters;
                    expected = expected.empty() ? text : expected;
                }
            } else if (word != "×") {
                unicode::appendUtf8(text, static_cast<char32_t>(std::stoul(word, nullptr, 16)));
            }
        }
        ++lines;
        EXPECT_EQ(lettersAsRead(text), letters) << line;
        EXPECT_EQ(firstLetters(text, 1), expected) << line;
    }
    EXPECT_GT(lines, 500);
}

// The rule as the desktop wrote it with Qt: decomposed and lower-cased, the
// marks on a..z dropped, recomposed.
QString qtFileStem(const QString& words)
{
    QString stem;
    bool latin = false;
    for (const char32_t u : words.normalized(QString::NormalizationForm_D).toLower().toUcs4()) {
        const bool mark = QChar::isMark(u);
        if (QChar::isLetterOrNumber(u) || (mark && !latin && !stem.isEmpty() && !stem.endsWith(QLatin1Char('-')))) {
            if (!mark)
                latin = u < 128;
            stem += QString::fromUcs4(&u, 1);
        } else if ((QChar::isSpace(u) || u == U'\'' || u == U'\u2019') && !stem.isEmpty() &&
                   !stem.endsWith(QLatin1Char('-'))) {
            stem += QLatin1Char('-');
        }
    }
    return stem.normalized(QString::NormalizationForm_C);
}

TEST(UnicodeRules, FileStemsAreWhatQtsNormalizationGave)
{
    std::vector<std::string> words(std::begin(kNames), std::end(kNames));
    for (const char* more : {"Curva dragón, nivel 10", "Corba d’Hilbert", "  dos  blancos  ", "Ångström \u212B \u212A",
                             "İstanbul Iğdır", "Straße Æsir Øre", "ΆΈΉ Ωmega \u2126", "ǄǅǆǇ", "①② Ⅻ ¾", "Ｆｕｌｌ",
                             "ñ\u0323 e\u0301\u0301", "Ǖ ǖ ṩ", "ДЖЕМ Ёж", "Ⓐ ⓑ", "ﬁn ſ", "x\u00A0y\u3000z\u2003w",
                             "a-b_c.d/e:f", "Ḁḁ Ỳ ẞ"})
        words.push_back(more);
    for (const std::string& w : words)
        EXPECT_EQ(fileStemFrom(w), qtFileStem(qt(w)).toStdString()) << w;
}

}  // namespace
}  // namespace trevanos
