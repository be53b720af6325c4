#pragma once

namespace trevanos {

// What a file the program writes holds: its name and the sentence that tells
// it could not be saved depend on it.
enum class SavedFile { Picture, Animation, Worksheet, Table };

}  // namespace trevanos
