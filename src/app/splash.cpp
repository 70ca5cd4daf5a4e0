/*
 * Drives the start-up animation one frame at a time. runPreloader() schedules step(), and step()
 * keeps scheduling itself until the logo has gone far enough back, then hides it and schedules the
 * stored callback. The object must outlive the animation, since the pending calls hold `this`.
 */
#include "app/splash.h"

#include "ui/artwork.h"

namespace qx {
namespace {

constexpr int kFadeInFrames = 96;
/// The share of the logo's opacity that stands for the loading of the package, which is built in and so complete.
constexpr double kLoadedOpacity = 0.25;
constexpr double kDegreesPerFrame = 40;
constexpr double kNearestDepth = -1200;
constexpr double kFarthestDepth = 8000;

}  // namespace

Splash::Splash(Stage& stage, Clock& clock)
    : clock_(clock),
      backdrop_(stage.root().add<Shape>({}, Box(), rgb(kBlue))),
      logo_(backdrop_.add<Picture>({}, "splash_logo.svg", QSizeF(500, 500), Picture::Origin::Centre)) {
    logo_.setOpacity(0);
    layOut(stage.size());
}

void Splash::runPreloader(Action onEnded) {
    onEnded_ = std::move(onEnded);
    clock_.atNextFrame([this] { step(); });
}

void Splash::layOut(QSizeF window) {
    backdrop_.setBox({window.width(), window.height()});
    const bool portrait = window.height() >= window.width();
    logo_.setPosition({window.width() * (portrait ? 0.49 : 0.5), window.height() * (portrait ? 0.5 : 0.49)});
}

void Splash::step() {
    ++frame_;
    logo_.setOpacity(receding_ ? logo_.opacity() - 0.02 : kLoadedOpacity + frame_ / 100.0);
    if (frame_ > kFadeInFrames) {
        logo_.setRotation(logo_.rotation() + kDegreesPerFrame);
        depth_ += receding_ ? 200 : -80;
        logo_.setDepth(depth_);
        // The flag latches. At 80 a frame the logo turns round at -1280, on frame 112; at 200 a
        // frame it then passes 8000 after 47 more, on frame 159.
        receding_ |= depth_ < kNearestDepth;
    }
    if (depth_ <= kFarthestDepth) return clock_.atNextFrame([this] { step(); });
    logo_.hide();
    clock_.atNextFrame(onEnded_);
}

}  // namespace qx
