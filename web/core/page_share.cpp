// The page's address after "#": what the page shows, written by the core's
// link (shown/share_link.h) as it changes, and read back on opening a link,
// on Back and Forward. The page only routes: every check is the core's.

#include <emscripten.h>

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "measure/number_text.h"
#include "page_shown.h"
#include "page_text.h"
#include "shown/share_link.h"

using namespace trevanos;
using Json = nlohmann::json;

namespace {

struct Sharing {
    std::string text;
    std::optional<SharedState> read;  // the last link read, for mvShareApply
};

Sharing& sharing()
{
    static Sharing s;
    return s;
}

const char* answer(std::string s)
{
    sharing().text = std::move(s);
    return sharing().text.c_str();
}

SharedState shownState(int generator, const char* language)
{
    SharedState s;
    const ShownFractal shown = pageShown(generator);
    if (generator) {
        s.kind = SharedKind::Generator;
        s.generator = pageGeneratorModel();
    } else {
        s.figure = pageFigureCode();
    }
    s.level = shown.nivel;
    s.previous = shown.previous;
    s.zoom = pageView().zoom();
    if (s.zoom != 1.0)
        s.centre = pageView().middle();
    s.language = language;
    return s;
}

}  // namespace

extern "C" {

// What the page shows as the part after "#"; generator 1 for the pupil's.
EMSCRIPTEN_KEEPALIVE const char* mvShareFragment(int generator, const char* language)
{
    return answer(shareFragment(shownState(generator, language)));
}

// Whether going from one fragment to the other is a step Back should take
// back (another kind, figure, level or level before) or only the view, the
// language or an edit of the generator, which replace the step they are in.
EMSCRIPTEN_KEEPALIVE int mvShareNewStep(const char* before, const char* after)
{
    const ShareRead a = readShareFragment(before);
    const ShareRead b = readShareFragment(after);
    if (!a.state || !b.state)
        return 1;
    return a.state->kind != b.state->kind || a.state->figure != b.state->figure || a.state->level != b.state->level ||
                   a.state->previous != b.state->previous
               ? 1
               : 0;
}

// A link's fragment read: {"kind": 0 figure or 1 generator, "figure", "level",
// "previous", "zoom", "x", "y", "language"} for mvShareApply to show, or
// {"refusal": a core text} and nothing kept.
EMSCRIPTEN_KEEPALIVE const char* mvShareRead(const char* fragment)
{
    ShareRead read = readShareFragment(fragment);
    // The page has no game to set up from a link yet: said, not shown as a figure.
    if (read.state && read.state->kind == SharedKind::Chaos)
        read = {std::nullopt, chaosLinkNotShownHere()};
    sharing().read = read.state;
    if (!read.state)
        return answer(Json{{"refusal", pageText(read.refusal, NumberMarks{})}}.dump());
    const SharedState& s = *read.state;
    return answer(Json{{"kind", s.kind == SharedKind::Generator ? 1 : 0},
                       {"figure", s.figure},
                       {"level", s.level},
                       {"previous", s.previous},
                       {"zoom", s.zoom},
                       {"x", s.centre.x},
                       {"y", s.centre.y},
                       {"language", s.language}}
                      .dump());
}

// The generator of the link read last into the editor, at its level.
EMSCRIPTEN_KEEPALIVE void mvShareTakeGenerator()
{
    const std::optional<SharedState>& s = sharing().read;
    if (s && s->kind == SharedKind::Generator)
        pageTakeGenerator(s->generator, s->level, s->previous);
}

// The view of the link read last, on the canvas as it is laid out now.
EMSCRIPTEN_KEEPALIVE void mvShareTakeView()
{
    const std::optional<SharedState>& s = sharing().read;
    if (s)
        pageView().showAbout(s->zoom, s->centre);
}

// The page's own address joined to what it shows: {"link": …} or {"refusal": a core text}.
EMSCRIPTEN_KEEPALIVE const char* mvShareLink(const char* address, int generator, const char* language)
{
    const ShareLink link = shareLink(address, shownState(generator, language));
    if (link.link.empty())
        return answer(Json{{"refusal", pageText(link.refusal, NumberMarks{})}}.dump());
    return answer(Json{{"link", link.link}}.dump());
}

}  // extern "C"
