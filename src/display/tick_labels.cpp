#include "display/tick_labels.h"

#include "display/plot_area.h"

namespace qx {
namespace {

/// The y axis's title, before it is turned a quarter to run down the right of the plot.
constexpr QSizeF kYTitleSize(360, 40);

/// A tick label's box. A y label's top lies this far above its grid line; an x label, turned a quarter so that its
/// height runs along the x axis, is centred on its line.
constexpr QSizeF kTickSize(60, 16);
constexpr double kYTickAboveLine = 10;

}  // namespace

TickLabels::TickLabels(const Context& context, Node& layer2D)
    : Screen(context),
      yTitle_(layer2D.add<TextField>({533, 182}, kYTitleSize, TextFormat(), "Y axis")),
      xTitle_(layer2D.add<TextField>({133, 560}, QSizeF(330, 40), TextFormat(), "X axis")) {
    yTitle_.setRotation(90);
    // Its box reaches over the right edge of the plot, where a finger must reach the plot.
    constexpr double kPlotRight = kPlotCentre.x() + kWindowReach;
    yTitle_.setHitArea({0, 0, kYTitleSize.width(), yTitle_.x() - kPlotRight});
    constexpr int kTicksPerSide = static_cast<int>(kWindowReach / kGridStep);
    for (const Axis axis : {Axis::Y, Axis::X}) {
        for (int tick = -kTicksPerSide; tick <= kTicksPerSide; ++tick) {
            const double offset = tick * kGridStep;
            const QPointF corner = axis == Axis::Y ? QPointF(10, kPlotCentre.y() - offset - kYTickAboveLine)
                                                   : QPointF(kPlotCentre.x() + offset + kTickSize.height() / 2, 90);
            auto& field = layer2D.add<TextField>(corner, kTickSize, TextFormat());
            field.setRotation(axis == Axis::Y ? 0 : 90);
            field.setBackground(0x00DDDD);
            field.setBorder(0x000000);
            ticks_.push_back({&field, axis, offset});
        }
    }
}

void TickLabels::writeReadouts() {
    const TextFormat format = ui.wording.format(Style::TickLabel);
    for (const Tick& tick : ticks_) {
        tick.field->setText(QString::fromStdString(readoutAt(ui.state.view, tick.axis, tick.offset)), format);
    }
}

void TickLabels::formatAxisTitles() {
    yTitle_.setFormat(ui.wording.format(Style::AxisTitle));
    xTitle_.setFormat(ui.wording.format(Style::AxisTitle));
}

}  // namespace qx
