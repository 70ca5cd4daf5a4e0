#pragma once

#include "platform/picture.h"
#include "platform/shape.h"
#include "ui/colours.h"
#include "ui/context.h"

// The drawings that several screens have in common.

namespace qx {

inline QPen navyOutline() {
    return stroke(kNavy, 2);
}

/// A dialog or help page: a blue frame around a pale sheet.
struct Frame {
    Shape& frame;
    Shape& sheet;
};

/// The frame is hidden. `size` and `margin` are in the frame's own units.
Frame addFrame(Node& parent, QPointF position, QSizeF size, double margin, double scale);

/// White over the whole page, hidden. While it shows, it takes the taps of everything beneath it.
Shape& addVeil(Node& page);

/// The yellow triangle with an exclamation mark, 100 units wide before `scale`.
Shape& addWarningTriangle(Node& parent, QPointF position, double scale, QRgb outline);

enum class Pointing { Left, Right };

/// The lengths from the tip of an arrowhead 100 units high to its barbs and to its notch.
struct ArrowShape {
    double width = 50;
    double waist = 35;
};

/// A notched arrowhead on a glowing button; `centre` is where its middle lies across the button.
struct Arrowhead {
    Pointing pointing;
    double centre;
    ArrowShape shape = {};
};

constexpr Glow kRestingGlow{0xFFFFFF, 0.4, 24, 2};

/// A glowing blue button, 50 units high before `scale`.
Shape& addArrowButton(Node& parent, QPointF position, double width, double scale,
                      std::initializer_list<Arrowhead> arrowheads);

/// The pale button with a dark arrow that closes a panel. `hitArea` is in the units of `parent`.
Shape& addPanelArrow(Node& parent, QPointF position, double scale, Pointing pointing, QRectF hitArea);

/// The face of a view button with its glyph.
enum class Glyph { Plus, Minus, Left, Right, Up, Down, Widen, Narrow, Heighten, Flatten };
Node& addViewButtonFace(Node& parent, QPointF position, Glyph glyph);

}  // namespace qx
