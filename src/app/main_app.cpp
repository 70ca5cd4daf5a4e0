/*
 * Joins the parts of the program and owns them while it runs. The constructor hands runStartup to
 * the splash's preloader. Start-up builds Running in one go, restores the settings, picks the
 * plane mode, lays out the page and translates the wording last. A resize goes through layOut,
 * whether start-up has run or not.
 */
#include "app/main_app.h"

#include <QStandardPaths>

#include "app/page_flows.h"

namespace qx {
namespace {

SettingsStore openSettingsStore(const Options& options) {
    const QString standard = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/quorbitanix";
    return {options.dataDir.isEmpty() ? standard : options.dataDir, "Android1", savedGraphListTypes()};
}

}  // namespace

/// All that start-up builds, in its order.
struct MainApp::Running {
    explicit Running(MainApp& owner) : app(owner) {}

    MainApp& app;

    // Later members are built from earlier ones, so their order matters; they are destroyed in
    // reverse.
    Fonts fonts;
    SharedState state;
    SettingsStore store = openSettingsStore(app.options_);
    Preferences preferences{store};
    SavedGraphLists savedGraphs = restoreSavedGraphLists(store);
    HttpClient http{app.clock_, app.options_.certificates};
    Services services{app.options_, app.device_, http, preferences, savedGraphs};

    Wording wording;
    Shape& pageRoot = app.stage_.root().add<Shape>({}, Box(), Qt::white);
    Context ui{app.stage_, app.clock_, pageRoot, pageRoot.add(), state, wording, fonts};
    Screens screens{ui, services};
    GraphFlows graphFlows{screens};
    PageFlows pageFlows{screens, graphFlows};
};

MainApp::MainApp(Stage& stage, Clock& clock, Device device, Options options)
    : stage_(stage), clock_(clock), device_(std::move(device)), options_(std::move(options)), splash_(stage, clock) {
    splash_.runPreloader([this] { runStartup(); });
    stage_.onResized = [this] { layOut(); };
}

MainApp::~MainApp() {
    stage_.onResized = nullptr;
    // running_ is destroyed after this body, so the shapes go while the screens and the state
    // still exist.
    stage_.root().removeChildren();
}

Screens* MainApp::screens() const {
    return running_ ? &running_->screens : nullptr;
}

void MainApp::runStartup() {
    running_ = std::make_unique<Running>(*this);
    const QString detected = detectDeviceLanguage(device_.language).name;
    const QString language = running_->preferences.restoreSettings(detected);
    running_->graphFlows.switchMode(GraphMode::Plane);
    layOut();
    running_->screens.calculus.scalePanel().raise();
    running_->wording.translate(language);
}

void MainApp::layOut() {
    const QSizeF window = stage_.size();
    splash_.layOut(window);
    // Until start-up there is no page to fit. runStartup calls layOut itself, which makes up for a
    // resize that ended here.
    if (!running_) return;
    running_->pageRoot.setBox({window.width(), window.height()});
    running_->pageFlows.layOut();
}

}  // namespace qx
