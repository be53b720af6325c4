#pragma once

namespace trevanos {

// Where the window's choices are remembered (the folder of the last file, the
// language): QSettings(kSettingsOrganisation, kSettingsApplication).
inline constexpr const char* kSettingsOrganisation = "trevanos";
inline constexpr const char* kSettingsApplication = "Morvela";

}  // namespace trevanos
