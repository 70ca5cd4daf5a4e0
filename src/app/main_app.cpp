#include "app/main_app.h"

#include <QStandardPaths>

#include "app/page_flows.h"

namespace qx {
namespace {

SettingsStore openSettingsStore(const Options& options) {
    const QString standard = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/quorbitanix";
    return {options.dataDir.isEmpty() ? standard : options.dataDir, "Android1"};
}

}  // namespace

/// All that start-up builds, in its order.
struct MainApp::Running {
    MainApp& app;

    SharedState state;
    SettingsStore store = openSettingsStore(app.options_);
    Preferences preferences{store};
    SavedGraphList deviceGraphs{store, SavedGraphList::Kind::Device};
    SavedGraphList uploadedGraphs{store, SavedGraphList::Kind::Uploaded};
    HttpClient http{app.options_.certificates};
    Services services{app.options_, app.device_, http, preferences, deviceGraphs, uploadedGraphs};

    Wording wording{app.clock_};
    Shape& pageRoot = app.stage_.root().add<Shape>({}, Box(), Qt::white);
    Context ui{app.stage_, app.clock_, pageRoot, pageRoot.add(), state, wording};
    Screens screens{ui, services};
    GraphFlows graphFlows{screens};
    PageFlows pageFlows{screens, graphFlows};
};

MainApp::MainApp(Stage& stage, Clock& clock, Device device, Options options)
    : stage_(stage),
      clock_(clock),
      device_(std::move(device)),
      options_(std::move(options)),
      splash_(stage, clock, [this] { runStartup(); }) {
    stage_.onResized = [this] { layOut(); };
}

MainApp::~MainApp() {
    stage_.onResized = nullptr;
    stage_.root().removeChildren();
}

const Screens* MainApp::screens() const {
    return running_ ? &running_->screens : nullptr;
}

void MainApp::runStartup() {
    loadFonts();
    // NOLINTNEXTLINE(modernize-make-unique): an aggregate
    running_.reset(new Running{*this});
    Running& app = *running_;
    app.wording.setLanguage(app.preferences.restoreSettings(detectDeviceLanguage(device_.language).name));
    app.pageRoot.alignToPixels();
    stage_.setCatchAll(app.ui.page);

    app.graphFlows.switchMode(GraphMode::Plane);
    layOut();
    app.screens.calculus.scalePanel().raise();
    app.wording.load([&app] { app.wording.translate(); });
}

void MainApp::layOut() {
    const QSizeF window = stage_.size();
    splash_.layOut(window);
    if (!running_) return;
    running_->pageRoot.setBox({window.width(), window.height()});
    running_->pageFlows.layOut();
}

}  // namespace qx
