#pragma once

#include "platform/clock.h"
#include "platform/shape.h"
#include "platform/stage.h"

namespace qx {

/// The logo fades in on a blue backdrop, and spins towards the viewer and away. The backdrop stays under the page.
class Splash {
public:
    Splash(Stage& stage, Clock& clock);
    Splash(const Splash&) = delete;
    Splash& operator=(const Splash&) = delete;

    /// `onEnded` runs at the frame after the last one of the splash.
    void runPreloader(Action onEnded);
    void layOut(QSizeF window);

private:
    void step();

    Clock& clock_;
    Action onEnded_;
    Shape& backdrop_;
    Node& logo_;
    int frame_ = 0;
    double depth_ = 0;
    bool receding_ = false;
};

}  // namespace qx
