#pragma once

#include <initializer_list>

#include "panels/panel_layer.h"
#include "ui/artwork.h"

namespace qx {

/// The small box with a cross in the corner of a frame. It lights up under the pointer.
void addCloseBox(Node& frame, QPointF position, Action onClose);

/// What the three help pages have in common: a sheet in a frame that the panel layer slides, and ways to write on it.
class HelpPage : protected Screen {
protected:
    HelpPage(const Context& context, PanelLayer& panels, PanelCode code, double height);

    static constexpr TextFormat inked(double size, Align align = Align::Left) {
        return {size, Weight::Bold, kInk, align};
    }

    /// A text that stays the same in every language.
    static TextField& addText(Node& parent, QRectF box, const TextFormat& format, const QString& text,
                              TextFlow flow = TextFlow::Line);
    /// The lines of a table with `rows` rows of one height below `top`, and with the column edges `columns`.
    static void addRules(Node& parent, std::initializer_list<double> columns, double top, double rowHeight, int rows);

    Node& sheet;
};

}  // namespace qx
