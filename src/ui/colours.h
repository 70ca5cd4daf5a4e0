/*
 * The interface's shared colours as 0xRRGGBB, with the alpha byte left at zero.
 */
#pragma once

#include <QRgb>

namespace qx {

constexpr QRgb kBlue = 0x0066FF;
constexpr QRgb kNavy = 0x000033;
constexpr QRgb kFrameBlue = 0x005B9F;
constexpr QRgb kSheetWhite = 0xE9FFFF;
constexpr QRgb kInk = 0x222222;
constexpr QRgb kTraceColour = 0xFF4010;

}  // namespace qx
