/*
 * Runs the application on a clock made of counted frames and reports what it shows. Input goes to
 * the stage, frames move the clock and then paint, and the reading methods walk the node tree or
 * the shared state. Time stands still between calls, so animations and time limits advance only
 * while frames are run. Waiting for the network is the exception that also uses real time, since
 * replies come through Qt's event loop.
 */
#include "driver/driver.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>

#include <cmath>

namespace qx {
namespace {

/// Real time without news after which the peers of the requests under way are taken to stay silent. Longer than the
/// server takes for any evaluation.
constexpr int kPatienceMs = 15'000;

// A hidden or fully transparent node cuts off its whole subtree, since its children cannot be seen
// either. Texts come in tree order, a parent before its children.
void collectTexts(const Node& node, std::vector<ShownText>& texts) {
    if (!node.visible() || node.opacity() <= 0) return;
    if (const auto* field = dynamic_cast<const TextField*>(&node)) {
        texts.push_back({field->text(), field->toWindow().mapRect(QRectF({}, field->size())), field});
    }
    for (const auto& child : node.children()) collectTexts(*child, texts);
}

// Counts hidden nodes as well, so a growing number reveals nodes that are created and not removed.
int countNodes(const Node& node) {
    int count = 1;
    for (const auto& child : node.children()) count += countNodes(*child);
    return count;
}

const char* nameOf(GraphMode mode) {
    return mode == GraphMode::Function ? "y=" : (mode == GraphMode::Plane ? "2D" : "3D");
}

const char* nameOf(EvaluatorChoice choice) {
    return choice == EvaluatorChoice::Local ? "local" : (choice == EvaluatorChoice::Fallback ? "fallback" : "remote");
}

}  // namespace

// Qt picks its platform plugin from this variable while the application object is constructed; set
// later, it would have no effect.
void useOffscreenPlatform() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ignoreSystemFonts();
}

Driver::Driver(Options options, const QString& language)
    : clock_([this] { return static_cast<double>(frame_) * Clock::kFrameMs; }),
      stage_(options.size.value_or(QSize(1000, 2000))) {
    // The temporary folder is the first member and is thus destroyed last, after the application
    // that keeps its settings there. It has to be filled in before the options are moved away
    // below.
    if (options.dataDir.isEmpty()) options.dataDir = temporaryData_.emplace().path();
    // Addresses are recorded instead of opened, and state lists them. The callback holds this, so
    // the driver must stay where it was made.
    const Device device{
        .language = language, .screenSize = stage_.size(), .openInBrowser = [this](const QUrl& address) {
            opened_ << address.toString(QUrl::FullyEncoded);
        }};
    app_ = std::make_unique<MainApp>(stage_, clock_, device, std::move(options));
}

void Driver::frames(int count) {
    for (int done = 0; done < count; ++done) {
        // The count goes up first, so whatever runs in the frame already reads the new time.
        // Painting waits until the last frame; a count of 0 just paints what has changed.
        ++frame_;
        clock_.runFrame();
    }
    shot();
}

void Driver::release(QPointF position) {
    stage_.release(position);
    // A lifted finger leaves no pointer behind, unlike a mouse, so nothing may stay hovered.
    stage_.leave();
}

void Driver::tap(QPointF position) {
    press(position);
    release(position);
}

void Driver::type(const QString& text) {
    // Goes by UTF-16 units: a character outside the basic plane arrives as two key events.
    for (const QChar character : text) {
        key(character == '\n' ? Qt::Key_Return : (character == '\b' ? Qt::Key_Backspace : Qt::Key_unknown), {},
            character);
    }
}

void Driver::key(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
    stage_.textInput().key(QKeyEvent(QEvent::KeyPress, key, modifiers, text));
}

void Driver::network() {
    const auto busy = [this] { return screens() && screens()->services.http.busy(); };
    bool silent = false;
    QTimer patience;
    patience.setSingleShot(true);
    patience.callOnTimeout([&silent] { silent = true; });
    while (busy()) {
        // Starting again resets the timer, so the patience counts from the last event and not from
        // the beginning. The timeout is itself an event and ends the wait below.
        patience.start(kPatienceMs);
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // Clears the flag as it is read, so a later request gets the full patience again.
        if (!std::exchange(silent, false)) continue;
        // The clock alone can end such a request now: frames pass until its time limit has.
        while (busy()) {
            ++frame_;
            clock_.runFrame();
            QCoreApplication::processEvents();
        }
        shot();
    }
    // processEvents leaves deferred deletions undone when no event loop is running, so objects
    // released with deleteLater would pile up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

const QImage& Driver::shot() {
    // Renders only after a change, so repeated calls are cheap and give the same picture.
    if (stage_.changed()) stage_.render();
    return stage_.frame();
}

std::vector<ShownText> Driver::texts() const {
    std::vector<ShownText> texts;
    collectTexts(stage_.root(), texts);
    return texts;
}

QJsonObject Driver::state() const {
    const Screens* all = screens();
    // Before start-up has run there are no screens to ask, and the answer is this single entry.
    if (!all) return {{"started", false}};
    const SharedState& state = all->ui.state;
    const ViewState& view = state.view;
    const std::optional<QString> error = all->notices.error();
    const Language* picked = all->languageList.picked();
    return {
        {"started", true},
        {"mode", nameOf(state.mode)},
        {"level", state.accuracy},
        {"evaluator", nameOf(state.evaluator)},
        {"view", QJsonObject{{"zoom", view.zoom},
                             {"stretchX", view.stretchX},
                             {"stretchY", view.stretchY},
                             {"stretchZ", view.stretchZ},
                             {"panX", view.panX},
                             {"panY", view.panY},
                             {"panZ", view.panZ}}},
        {"camera", QJsonObject{{"theta", all->space.camera().theta}, {"phi", all->space.camera().phi}}},
        {"field", QString::fromStdString(all->equationField.text())},
        {"warning", all->equationField.warns()},
        {"keypad", all->keypad.shown()},
        {"scroll", all->ui.pageRoot.y()},
        {"panel", static_cast<int>(all->panels.code())},
        {"moving", state.moving},
        {"errorBox", error ? QJsonValue(*error) : QJsonValue()},
        {"region", static_cast<qint64>(all->plot.regionSize())},
        {"language", picked ? picked->name : all->ui.wording.language()},
        {"opened", QJsonArray::fromStringList(opened_)},
        {"nodes", nodeCount()},
    };
}

QJsonArray Driver::points() const {
    QJsonArray points;
    if (!screens()) return points;
    const GraphResult& result = *screens()->ui.state.result;
    for (const PointIndex index : result.rows) {
        const PointRecord& point = result.points[index];
        // The header is the last record and has neither a finite x nor a finite z. Both conditions
        // are needed, since an ordinary point may lack a value too.
        const bool isHeader = index + 1 == result.points.size() && !std::isfinite(point.x) && !std::isfinite(point.z);
        if (isHeader) continue;
        const std::optional<double> value = result.calculusValue(index);
        // JSON knows no NaN or infinity: Qt writes such a coordinate as null, the same as a
        // missing calculus value.
        points.append(QJsonArray{point.x, point.y, point.z, value ? QJsonValue(*value) : QJsonValue()});
    }
    return points;
}

int Driver::nodeCount() const {
    return countNodes(stage_.root());
}

}  // namespace qx
