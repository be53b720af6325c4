#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace trevanos {

// How much of a code may be lost and still read: about 7% (L) or 15% (M).
enum class QrLevel { L, M };

// A QR code's modules, row by row, without its quiet zone.
struct QrCode {
    // Light modules kept round the code on every side, as scanners need.
    static constexpr int kQuietZone = 4;

    int size = 0;  // modules across
    QrLevel level = QrLevel::M;
    std::vector<bool> dark;

    bool at(int x, int y) const { return dark[static_cast<std::size_t>(y) * size + x]; }
    // Across, the quiet zone included.
    int modulesWithQuietZone() const { return size + 2 * kQuietZone; }
};

// The smallest code of that level holding the text; none where no code holds it.
std::optional<QrCode> qrCode(std::string_view text, QrLevel level);

// The code for a link on a screen. A projected code is not scratched or
// folded as a printed one is, so it needs no more than M's 15% (a head or the
// projector's glare over a corner); and where M would be more than
// `mostModules` across, quiet zone included, L's fewer modules stay larger
// on the screen, which matters more at the back of a room.
std::optional<QrCode> screenCode(std::string_view text, int mostModules);

}  // namespace trevanos
