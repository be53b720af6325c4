#include "generator/generator_name.h"

#include <optional>
#include <vector>

#include "canvas/translatable.h"
#include "generator/unicode_text.h"

namespace trevanos {

namespace {

using unicode::GraphemeKind;

bool endsLine(GraphemeKind k) { return k == GraphemeKind::Control || k == GraphemeKind::CR || k == GraphemeKind::LF; }

bool extends(GraphemeKind k) { return k == GraphemeKind::Extend || k == GraphemeKind::IndicLinker; }

// Where a letter as a reader counts it ends, by the extended grapheme cluster
// rules: a letter and its marks, a Hangul syllable of jamo, an emoji joined to
// the next by a zero-width joiner, a pair of regional indicators (a flag) and
// Indic consonants joined by a virama ("क्ष") each stay one letter.
class LetterBreaks {
public:
    // Whether a letter ends between the last character seen and `next`.
    bool before(GraphemeKind next)
    {
        using enum GraphemeKind;
        const bool breaks = last_ && breaksBetween(*last_, next);
        regionals_ = next == RegionalIndicator ? regionals_ + 1 : 0;
        joinsEmoji_ = next == Zwj && inEmoji_;
        inEmoji_ = next == Pictographic || (extends(next) && inEmoji_);
        if (next == IndicConsonant)
            conjunct_ = Conjunct::Consonant;
        else if (next == IndicLinker && conjunct_ != Conjunct::None)
            conjunct_ = Conjunct::Linked;
        else if (next != Extend && next != Zwj)
            conjunct_ = Conjunct::None;
        last_ = next;
        return breaks;
    }

private:
    bool breaksBetween(GraphemeKind a, GraphemeKind b) const
    {
        using enum GraphemeKind;
        if (a == CR && b == LF)
            return false;
        if (endsLine(a) || endsLine(b))
            return true;
        if (a == L && (b == L || b == V || b == LV || b == LVT))
            return false;
        if ((a == LV || a == V) && (b == V || b == T))
            return false;
        if ((a == LVT || a == T) && b == T)
            return false;
        if (extends(b) || b == Zwj || b == SpacingMark || a == Prepend)
            return false;
        if (b == IndicConsonant && conjunct_ == Conjunct::Linked)
            return false;
        if (joinsEmoji_ && b == Pictographic)
            return false;
        return !(a == RegionalIndicator && b == RegionalIndicator && regionals_ % 2 == 1);
    }

    // Where the characters up to the last stand in an Indic conjunct: after
    // its consonant and any marks, or after a virama that joins the next.
    enum class Conjunct { None, Consonant, Linked };

    std::optional<GraphemeKind> last_;
    Conjunct conjunct_ = Conjunct::None;
    int regionals_ = 0;       // regional indicators in a row up to the last character
    bool inEmoji_ = false;    // the last character ends an emoji and its marks
    bool joinsEmoji_ = false; // the last character is a joiner after one
};

// The byte after each of the first `most` letters.
std::vector<std::size_t> letterEnds(std::string_view utf8, std::size_t most)
{
    std::vector<std::size_t> ends;
    LetterBreaks breaks;
    std::size_t previousEnd = 0;
    for (const unicode::Decoded& d : unicode::decodeUtf8(utf8)) {
        if (breaks.before(unicode::graphemeKind(d.c))) {
            ends.push_back(previousEnd);
            if (ends.size() == most)
                return ends;
        }
        previousEnd = d.end;
    }
    if (previousEnd > 0 && ends.size() < most)
        ends.push_back(previousEnd);
    return ends;
}

}  // namespace

std::size_t lettersAsRead(std::string_view utf8) { return letterEnds(utf8, static_cast<std::size_t>(-1)).size(); }

bool oneLine(std::string_view utf8)
{
    for (const unicode::Decoded& d : unicode::decodeUtf8(utf8))
        if (d.c < 0x20 || (d.c >= 0x7F && d.c <= 0x9F) || d.c == 0x2028 || d.c == 0x2029)
            return false;
    return true;
}

namespace {

// The examples' names as their files write them, for the translators too.
constexpr const char* kExampleNames[] = {
    QT_TRANSLATE_NOOP("Generador", "Cristal de nieve"),
    QT_TRANSLATE_NOOP("Generador", "Curva de Mandelbrot"),
    QT_TRANSLATE_NOOP("Generador", "Curva dragón"),
    QT_TRANSLATE_NOOP("Generador", "Curva C de Lévy"),
    QT_TRANSLATE_NOOP("Generador", "Curva de Cesàro (85°)"),
    QT_TRANSLATE_NOOP("Generador", "Salchicha de Minkowski"),
    QT_TRANSLATE_NOOP("Generador", "Curva de Peano"),
    QT_TRANSLATE_NOOP("Generador", "Curva de Koch cuadrada (tipo 1)"),
};

//: The name a pupil's fractal takes once an example is changed.
[[maybe_unused]] constexpr const char* kOwnName = QT_TRANSLATE_NOOP("Generador", "Mi fractal");

}  // namespace

bool isExampleName(std::string_view name)
{
    for (const char* example : kExampleNames)
        if (name == example)
            return true;
    return false;
}

bool fitsAsName(std::string_view utf8) { return oneLine(utf8) && lettersAsRead(utf8) <= kMaxNameLetters; }

std::string firstLetters(std::string_view utf8, std::size_t count)
{
    if (count == 0)
        return {};
    const std::vector<std::size_t> ends = letterEnds(utf8, count);
    return std::string(utf8.substr(0, ends.empty() ? 0 : ends.back()));
}

}  // namespace trevanos
