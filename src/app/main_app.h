#pragma once

#include <memory>

#include "app/options.h"
#include "app/splash.h"
#include "platform/device.h"

namespace qx {

struct Screens;

/// The application: it plays the splash on a stage, then starts up, and from then on only answers events.
/// The clock must not run, nor the stage get input, after it is gone.
class MainApp {
public:
    MainApp(Stage& stage, Clock& clock, Device device, Options options);
    ~MainApp();

    /// Null until start-up has run.
    Screens* screens() const;

private:
    struct Running;

    void runStartup();
    void layOut();

    Stage& stage_;
    Clock& clock_;
    Device device_;
    Options options_;
    Splash splash_;
    std::unique_ptr<Running> running_;
};

}  // namespace qx
