#pragma once

// Marks a string for Qt's translation tools in code that does not use Qt: the
// string stays as it is here, and the layer that shows it translates it in the
// context given. The same definition as Qt's own, so either may come first.
#define QT_TRANSLATE_NOOP(scope, x) x
