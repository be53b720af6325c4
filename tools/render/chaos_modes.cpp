#include "console.h"
#include "export/chaos_export.h"
#include "export/chaos_worksheet.h"
#include "export/save_file.h"
#include "output_file.h"
#include "render_language.h"
#include "render_modes.h"

// What trevanos-render makes of "Juego del caos" (--chaos): its points after
// the moves asked for, or its worksheet.
namespace trevanos {

int renderChaos(const RenderRequest& r)
{
    if (r.mode == RenderRequest::Mode::Worksheet) {
        QByteArray pdf;
        {
            const SpeakingFor language(r.language);
            pdf = chaosWorksheetPdf();
        }
        const QString error = saveFile(pdf, r.output, SavedFile::Worksheet);
        if (error.isEmpty())
            return 0;
        printError(error);
        return 2;
    }
    ChaosGame game(*r.chaos, r.seed);
    game.play(static_cast<std::int64_t>(r.points));
    // Titled in the language asked for; a failure told in the messages' language.
    const auto spoken = [&](QByteArray (*make)(const ChaosGame&)) {
        return [&, make] {
            const SpeakingFor language(r.language);
            return make(game);
        };
    };
    return writePicture(r.output, [&] { return chaosPng(game); }, spoken(chaosSvg), spoken(chaosPdf));
}

}  // namespace trevanos
