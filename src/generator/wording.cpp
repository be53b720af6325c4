/*
 * Builds the Spanish sentence of a Wording by putting its arguments in place of %1 to %9.
 */
#include "generator/wording.h"

namespace trevanos {

std::string Wording::spanish() const
{
    if (!text)
        return {};
    std::string out;
    for (const char* c = text; *c; ++c) {
        // A %n with no matching argument stays as written: with args {"2"}, "nivel %1 %2" gives
        // "nivel 2 %2".
        const std::size_t index = c[0] == '%' && c[1] >= '1' && c[1] <= '9' ? static_cast<std::size_t>(c[1] - '1') : args.size();
        if (index < args.size()) {
            out += args[index];
            ++c;
        } else {
            out += *c;
        }
    }
    return out;
}

}  // namespace trevanos
