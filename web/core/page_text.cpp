#include "page_text.h"

namespace trevanos {

nlohmann::json pageText(const CoreText& text, NumberMarks marks)
{
    nlohmann::json args = nlohmann::json::array();
    for (const TextPart& p : text.parts) {
        switch (p.kind) {
        case TextPart::Kind::Text:
            args.push_back(pageText(p.text, marks));
            break;
        case TextPart::Kind::Number:
            args.push_back(fixedNumber(p.value, p.decimals, marks));
            break;
        case TextPart::Kind::Formula:
            args.push_back(formulaText(p.words, marks));
            break;
        case TextPart::Kind::Words:
            args.push_back(p.words);
            break;
        }
    }
    return {{"context", text.context ? text.context : ""},
            {"text", text.spanish},
            {"args", std::move(args)},
            {"capitalised", text.capitalised}};
}

}  // namespace trevanos
