#include "explain/texto.h"

namespace trevanos {

void texto(Surface& caja, TitleLabel& /*label1*/, int figura)
{
    caja.cls();
    caja.pset(0, 0);
    if (figura < 0 || figura > 7)
        return;
    // FIXME: the explanations themselves are not written yet.
}

}  // namespace trevanos
