/*
 * Builds the framed sheet of a help page, registers it as a panel, and draws the close box and
 * table lines that such pages use.
 */
#include "panels/help_page.h"

namespace qx {
namespace {

Node& addSheet(Node& page, PanelLayer& panels, PanelCode code, double height) {
    const Frame frame = addFrame(page, {}, {750, height}, 33.5, 1);
    addCloseBox(frame.frame, {696, 3}, [&panels, code] { panels.transition(closing(code)); });
    // The layer slides the outer frame, while pages write on the inner sheet returned below. The
    // height is unscaled; the layer multiplies it by the panel's scale.
    panels.attach(code, {.sheet = &frame.frame, .height = [height] { return height; }});
    return frame.sheet;
}

}  // namespace

void addCloseBox(Node& frame, QPointF position, Action onClose) {
    auto& box = frame.add<Shape>(position, Box{47, 28, 3}, rgb(kFrameBlue));
    box.add<Picture>({4, 4}, "close_cross.svg", QSizeF(39, 20));
    box.on(Touch::Enter, [&box] { box.setFill(rgb(0xCCCCFF)); });
    box.on(Touch::Leave, [&box] { box.setFill(rgb(kFrameBlue)); });
    box.on(Touch::Tap, std::move(onClose));
}

HelpPage::HelpPage(const Context& context, PanelLayer& panels, PanelCode code, double height)
    : Screen(context), sheet(addSheet(ui.page, panels, code, height)) {}

TextField& HelpPage::addText(Node& parent, QRectF box, const TextFormat& format, const QString& text, TextFlow flow) {
    return parent.add<TextField>(box.topLeft(), box.size(), format, text, flow);
}

// Needs at least one column edge, in order from left to right. Lines are 2 thick and centred on
// their edges. Columns {0, 100, 300}, top 10 and two rows of 20 give three horizontal lines, 302
// wide, at y 9, 29 and 49, and three vertical ones, 40 high, at x -1, 99 and 299.
void HelpPage::addRules(Node& parent, std::initializer_list<double> columns, double top, double rowHeight, int rows) {
    const double left = *columns.begin();
    const double width = *std::rbegin(columns) - left;
    const QColor colour = rgb(0x00000F);
    for (int row = 0; row <= rows; ++row)
        parent.add<Shape>({left - 1, top + row * rowHeight - 1}, Box{width + 2, 2}, colour);
    for (const double x : columns) parent.add<Shape>({x - 1, top}, Box{2, rows * rowHeight}, colour);
}

}  // namespace qx
