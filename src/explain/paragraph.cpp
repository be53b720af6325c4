#include "explain/paragraph.h"

#include <vector>

namespace trevanos {

namespace {

constexpr std::string_view kOpen = "<em>";
constexpr std::string_view kClose = "</em>";
// Room kept at the right edge, as the Spanish lines keep it.
constexpr float kRightMargin = 200.0f;
constexpr std::string_view kFirstIndent = "   ";

// A word, or the part of one on either side of a change of colour.
struct Token {
    std::string text;
    bool red = false;
    bool gapBefore = false;
};

// Words with their colour, from text whose every byte carries one: blanks
// part words, and a change of colour parts a word without a gap.
std::vector<Token> tokens(std::string_view text, const std::vector<bool>& red)
{
    std::vector<Token> out;
    bool gap = false;
    std::string word;
    bool wordRed = false;
    const auto flush = [&] {
        if (!word.empty()) {
            out.push_back({word, wordRed, gap && !out.empty()});
            gap = false;
        }
        word.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ') {
            flush();
            gap = true;
            continue;
        }
        if (!word.empty() && red[i] != wordRed)
            flush();
        if (word.empty())
            wordRed = red[i];
        word += text[i];
    }
    flush();
    return out;
}

std::vector<Token> markedTokens(std::string_view marked)
{
    std::string text;
    std::vector<bool> red;
    bool now = false;
    for (std::size_t i = 0; i < marked.size();) {
        const std::string_view rest = marked.substr(i);
        if (rest.starts_with(kOpen) || rest.starts_with(kClose)) {
            now = rest.starts_with(kOpen);
            i += now ? kOpen.size() : kClose.size();
            continue;
        }
        text += marked[i];
        red.push_back(now);
        ++i;
    }
    return tokens(text, red);
}

std::string lineText(const std::vector<Token>& line, std::string_view indent)
{
    std::string text(indent);
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (i > 0 && line[i].gapBefore)
            text += ' ';
        text += line[i].text;
    }
    return text;
}

// Prints a line as runs of one colour each; the gap before a run goes with it,
// as the Spanish pieces begin with theirs.
void printLine(Surface& caja, const std::vector<Token>& line, std::string_view indent)
{
    std::string run(indent);
    bool red = line.empty() ? false : line.front().red;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i].red != red) {
            caja.setForeColor(red ? kRed : kBlack);
            caja.print(run, PrintMode::Stay);
            run.clear();
            red = line[i].red;
        }
        if (i > 0 && line[i].gapBefore)
            run += ' ';
        run += line[i].text;
    }
    caja.setForeColor(red ? kRed : kBlack);
    caja.print(run, PrintMode::End);
}

}  // namespace

bool explainParagraph(Surface& caja, TitleLabel& label1, const Explanation& spanish, std::string_view title,
                      std::string_view markedText)
{
    caja.cls();
    caja.pset(0, 0);

    const auto& steps = spanish.steps;
    const bool titleLast = !steps.empty() && steps.back().kind == Step::Kind::Title;
    void (*diagram)(Surface&) = nullptr;
    for (const Step& step : steps)
        if (step.kind == Step::Kind::Diagram)
            diagram = step.diagram;
    int blanks = 0;
    for (const Step& step : steps) {
        if (step.kind == Step::Kind::Stay || step.kind == Step::Kind::End)
            break;
        if (step.kind == Step::Kind::Blank)
            ++blanks;
    }

    if (!titleLast)
        label1.setCaption(title);
    for (int i = 0; i < blanks; ++i)
        caja.print({}, PrintMode::Blank);

    const float width = (diagram ? kDiagramLeft : kBoxWidth) - kRightMargin;
    std::vector<std::vector<Token>> lines(1);
    for (const Token& token : markedTokens(markedText)) {
        std::vector<Token>& line = lines.back();
        const std::string_view indent = lines.size() == 1 ? kFirstIndent : " ";
        line.push_back(token);
        if (line.size() > 1 && caja.printedWidth(lineText(line, indent)) > width) {
            line.pop_back();
            // A word parted by a change of colour moves to the next line whole.
            std::vector<Token> next{token};
            while (!next.front().gapBefore && line.size() > 1) {
                next.insert(next.begin(), line.back());
                line.pop_back();
            }
            lines.push_back(std::move(next));
        }
    }
    for (std::size_t i = 0; i < lines.size(); ++i)
        printLine(caja, lines[i], i == 0 ? kFirstIndent : " ");
    caja.setForeColor(kBlack);

    if (diagram)
        diagram(caja);
    if (titleLast)
        label1.setCaption(title);
    const int used = blanks + static_cast<int>(lines.size());
    return static_cast<float>(used) * caja.printedLineHeight() <= kBoxHeight;
}

std::string joinedText(const Explanation& spanish)
{
    std::string text;
    std::vector<bool> red;
    bool now = false;
    for (const Step& step : spanish.steps) {
        if (step.kind == Step::Kind::Colour)
            now = step.colour == kRed;
        if (step.kind != Step::Kind::Stay && step.kind != Step::Kind::End)
            continue;
        text += step.text;
        red.insert(red.end(), step.text.size(), now);
    }
    // A closing mark goes before the gap, an opening one after it.
    std::string out;
    now = false;
    for (const Token& token : tokens(text, red)) {
        if (now && !token.red)
            out += kClose;
        if (token.gapBefore)
            out += ' ';
        if (!now && token.red)
            out += kOpen;
        now = token.red;
        out += token.text;
    }
    if (now)
        out += kClose;
    return out;
}

}  // namespace trevanos
