#pragma once

#include <string>
#include <utility>
#include <vector>

namespace trevanos {

struct TextPart;

// A text for people as the core hands it up, for the layer that shows it to
// translate: Spanish, marked for translation in a context, holding %1, %2…
// where its parts go, each put in after the whole is translated, so that a
// translation may move them. Without a context it is only a frame for its
// parts ("%1 %2"), kept as written. Empty where there is nothing to say.
struct CoreText {
    const char* context = nullptr;
    std::string spanish;
    std::vector<TextPart> parts;
    bool capitalised = false;  // its first letter upper case once translated
    bool accessKey = false;    // an option's caption: its "&" dropped once translated

    bool empty() const { return spanish.empty(); }
};

// What goes in a text's place: another text; a number written with so many
// decimals in the language's marks; a ratio as the projector writes it (four
// significant figures, a power of ten for the tiniest: ratioNumber); a
// formula of the core, its decimal commas in the language's sign; or words
// from outside, kept as written.
struct TextPart {
    enum class Kind { Text, Number, Ratio, Formula, Words };
    Kind kind = Kind::Words;
    CoreText text;
    double value = 0;
    int decimals = 0;
    std::string words;  // the formula, or the words
};

inline CoreText translatable(const char* context, std::string spanish, std::vector<TextPart> parts = {})
{
    return {context, std::move(spanish), std::move(parts)};
}

inline CoreText framed(std::string frame, std::vector<TextPart> parts)
{
    return {nullptr, std::move(frame), std::move(parts)};
}

inline TextPart textPart(CoreText text)
{
    TextPart p;
    p.kind = TextPart::Kind::Text;
    p.text = std::move(text);
    return p;
}

inline TextPart numberPart(double value, int decimals)
{
    TextPart p;
    p.kind = TextPart::Kind::Number;
    p.value = value;
    p.decimals = decimals;
    return p;
}

inline TextPart ratioPart(double value)
{
    TextPart p;
    p.kind = TextPart::Kind::Ratio;
    p.value = value;
    return p;
}

inline TextPart formulaPart(std::string formula)
{
    TextPart p;
    p.kind = TextPart::Kind::Formula;
    p.words = std::move(formula);
    return p;
}

inline TextPart wordsPart(std::string words)
{
    TextPart p;
    p.words = std::move(words);
    return p;
}

}  // namespace trevanos
