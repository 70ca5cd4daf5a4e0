#include "equation/accuracy_slider.h"

#include <algorithm>
#include <cmath>

#include "ui/artwork.h"

namespace qx {
namespace {

/// In the units of the track, by level.
struct Stop {
    double tapsUpTo;
    double knobX;
};

constexpr Stop kStops[] = {{37, 2}, {72, 35}, {107, 70}, {142, 105}, {180, 140}};

Node& addTrack(Node& page) {
    page.add<Shape>({10, 1399}, Box{626, 210, 15}, rgb(0x7DB4FF), stroke(0x000000, 2));
    auto& track = page.add<Picture>({30, 1455}, "accuracy_track.svg", QSizeF(184, 40));
    track.setScale(2.5);
    track.setOpacity(0.8);
    return track;
}

}  // namespace

AccuracySlider::AccuracySlider(const Context& context)
    : Screen(context),
      track_(addTrack(ui.page)),
      knob_(ui, track_, {.colour = kBlue, .pressedOpacity = 0.5},
            {.left = 2, .right = 142, .start = kStops[kCoarsestAccuracy - 1].knobX}) {
    track_.on(Touch::Tap, [this](const TouchEvent& event) {
        if (ui.state.moving) return;
        const double x = track_.fromWindow(event.position).x();
        for (int level = kFinestAccuracy; level <= kCoarsestAccuracy; ++level) {
            if (x > kStops[level - 1].tapsUpTo) continue;
            take(level);
            break;
        }
        onTapped();
    });
    // A finger overshoots the ends and slips off the knob, so wherever it lets go the knob settles on the nearest
    // stop; a tap that follows on the knob has the last word. Only while the level may not change does it go back.
    knob_.onDropped = [this](double x) {
        if (ui.state.moving) return take(ui.state.accuracy);
        const auto distance = [x](const Stop& stop) { return std::abs(stop.knobX - x); };
        take(static_cast<int>(std::ranges::min_element(kStops, {}, distance) - kStops) + kFinestAccuracy);
        onTapped();
    };
}

void AccuracySlider::take(int level) {
    ui.state.accuracy = level;
    knob_.glideTo(kStops[level - 1].knobX);
}

void AccuracySlider::setLevel(int level) {
    ui.state.accuracy = level;
    knob_.jumpTo(kStops[level - 1].knobX);
}

}  // namespace qx
