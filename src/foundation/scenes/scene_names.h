#pragma once

#include <QString>

/// The two scenes that code names. The games' names are data of the lobby's tiles.
namespace SceneName {

inline const QString login = "LoginRegister";
inline const QString home = "HomePage";

} // namespace SceneName
