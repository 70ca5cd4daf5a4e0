#pragma once

// What the tabs and the help pages call the modes, in every language.

namespace qx {

constexpr const char* kFunctionCaption = "Y=";
constexpr const char* kPlaneCaption = "2D";
constexpr const char* kSpaceCaption = "3D";

}  // namespace qx
