/*
 * Turns a core text into the JSON the page translates: nested texts recurse with the same marks,
 * numbers, ratios and formulas are written in those marks now, and outside words pass through
 * unchanged.
 */
#include "page_text.h"

namespace trevanos {

nlohmann::json pageText(const CoreText& text, NumberMarks marks)
{
    nlohmann::json parts = nlohmann::json::array();
    for (const TextPart& p : text.parts) {
        switch (p.kind) {
        case TextPart::Kind::Text:
            parts.push_back(pageText(p.text, marks));
            break;
        case TextPart::Kind::Number:
            parts.push_back(fixedNumber(p.value, p.decimals, marks));
            break;
        case TextPart::Kind::Ratio:
            parts.push_back(ratioNumber(p.value, marks));
            break;
        case TextPart::Kind::Formula:
            parts.push_back(formulaText(p.words, marks));
            break;
        case TextPart::Kind::Words:
            parts.push_back(p.words);
            break;
        }
    }
    // A text with a null context gets JSON null here rather than a string, so the page can tell it
    // from one that has a context.
    return {{"context", text.context ? nlohmann::json(text.context) : nlohmann::json()},
            {"text", text.spanish},
            {"capitalised", text.capitalised},
            {"accessKey", text.accessKey},
            {"parts", std::move(parts)}};
}

}  // namespace trevanos
