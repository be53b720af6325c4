#pragma once

#include <QString>

#include "shown/shown_model.h"

namespace trevanos {

// A text of the model in the language spoken: translated whole, then its
// arguments put in, in one pass, so that a name holding "%2" stays as written.
QString faceText(const FaceText& text);

}  // namespace trevanos
