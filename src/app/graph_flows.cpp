#include "app/graph_flows.h"

#include <utility>

#include "notation/completion.h"

namespace qx {

GraphFlows::GraphFlows(Screens& screens) : screens_(screens), state_(screens.ui.state), evaluation_(screens) {
    connectEquation();
    connectView();
    connectCalculus();
}

void GraphFlows::connectEquation() {
    Keypad& keypad = screens_.keypad;
    EquationField& field = screens_.equationField;
    // A panel on its way in has not yet veiled the field, and the keypad's scroll would carry the panel off the top.
    const auto noPanel = [this] { return screens_.panels.code() == PanelCode::None; };
    field.onTapped = [&keypad, noPanel] {
        if (noPanel()) keypad.open();
    };
    screens_.ui.stage.textInput().mayEdit = noPanel;
    field.onReturn = keypad.onEnter = [this] { enter(); };
    field.onTyped = [this] {
        evaluation_.refusalPending = false;
        screens_.notices.hideError();
    };
    keypad.onKey = [this, &field](const QString& key) {
        prepareForKey();
        field.insertKey(key);
    };
    keypad.onBack = [this, &field] {
        prepareForKey();
        field.deleteBack();
    };
    keypad.onClear = [this, &field] {
        if (state_.mode == GraphMode::Function) prepareForKey();
        field.clearField();
    };
    screens_.remote.onAnswered = [&keypad] { keypad.hide(); };
    screens_.accuracySlider.onTapped = [this] { screens_.plot.forgetRegion(); };
    screens_.infinityOption.onSwitchedOn = [this] { reevaluate(); };
}

void GraphFlows::connectView() {
    screens_.modeTabs.onPicked = [this](GraphMode mode) { switchMode(mode); };
    screens_.viewButtons.onClear = [this] { fullClear(); };
    screens_.viewButtons.onViewChanged = screens_.rangeReadout.onViewChanged = [this] { reevaluate(); };

    PlotGestures& gestures = screens_.plotGestures;
    gestures.onViewChanged = [this] { followFingers(); };
    gestures.onEnded = [this] {
        if (screens_.keypad.shown()) return;
        snapToGrid(state_.view);
        reevaluate();
    };
    gestures.onTapped = [this] { screens_.keypad.hide(); };
    screens_.plot.layer2D().on(Touch::Tap, gestures.onTapped);
    screens_.space.layer3D().on(Touch::Tap, gestures.onTapped);
}

void GraphFlows::connectCalculus() {
    CalculusTools& calculus = screens_.calculus;
    PlotArea& plot = screens_.plot;
    calculus.onFirstUse = [this] { screens_.notices.show(Notice::Calculus); };
    calculus.onEvaluate = [this](int extraRounds) { evaluation_.evaluate(extraRounds); };
    calculus.onLayer = std::bind_front(&PlotArea::plotCalculus, &plot);
    calculus.onLayersCleared = [&plot] { plot.clearCalculus(); };
    screens_.dataPanel.grid().onTrace = [this, &plot](std::span<const Vec3> points) {
        if (state_.mode == GraphMode::Space) return screens_.space.plotTrace(points);
        plot.markPoint(points.front());
    };
}

void GraphFlows::enter() {
    // A request still under way is overtaken, and must not hold the page still against a switch of the mode.
    evaluation_.dropRequest();
    const Completion completion = complete(screens_.equationField.text(), state_.mode);
    if (completion.mode != state_.mode) switchMode(completion.mode);
    state_.enteredEquation = completion.text;
    screens_.calculus.reset();
    evaluateAsPlainGraph();
    // The keypad stays for the server's answer to put away.
    if (!state_.awaitingServer) screens_.keypad.hide();
}

void GraphFlows::prepareForKey() {
    if (std::exchange(evaluation_.refusalPending, false)) {
        screens_.equationField.clearField();
        fullClear();
    }
    screens_.notices.hideError();
}

bool GraphFlows::switchMode(GraphMode mode) {
    if (state_.moving) return false;
    if ((mode == GraphMode::Space) != (state_.mode == GraphMode::Space)) screens_.graphLayers.crossFadeTo(mode);
    startAfresh(mode);
    return true;
}

void GraphFlows::startAfresh(GraphMode mode) {
    evaluation_.abandonRemote();
    evaluation_.refusalPending = false;
    state_.mode = mode;
    state_.enteredEquation.clear();
    state_.result = std::make_shared<GraphResult>();
    // A finger that went down before no longer moves anything.
    screens_.plotGestures.end();
    screens_.space.endDrag();
    screens_.rangeReadout.endHold();

    if (mode == GraphMode::Function) {
        screens_.equationField.clearField();
    } else {
        screens_.equationField.setUnchecked("");
    }
    screens_.notices.hideVerdicts();
    screens_.accuracySlider.setLevel(kCoarsestAccuracy);
    screens_.modeTabs.followMode();
    screens_.keypad.followMode();
    screens_.viewButtons.followMode();
    screens_.infinityOption.followMode();
    screens_.calculus.scalePanel().hideButton();

    resetView();
    screens_.plot.forgetRegion();
    clearPlot();
    if (mode == GraphMode::Space) {
        screens_.space.resetCamera();
        screens_.rangeReadout.deselect();
    } else {
        screens_.calculus.bar().followMode();
        screens_.tickLabels.formatAxisTitles();
    }
    writeReadouts();
    screens_.dataPanel.fillTable();
}

/// The view along z belongs to 3D and outlasts the other modes.
void GraphFlows::resetView() {
    const ViewState before = std::exchange(state_.view, {});
    if (state_.mode == GraphMode::Space) return;
    state_.view.stretchZ = before.stretchZ;
    state_.view.panZ = before.panZ;
}

void GraphFlows::reopenGraph(const GraphDocument& document) {
    if (document.mode != GraphMode::Calculation && switchMode(document.mode)) {
        screens_.graphLayers.showAtOnce(document.mode);
    }
    state_.view = document.view;
    screens_.accuracySlider.setLevel(document.accuracy);
    state_.enteredEquation = document.equation;
    reevaluate(document.extraRounds);
}

/// Leaves the plot with nothing but the axes and the trace in the current view, and the marks of a region.
void GraphFlows::clearPlot() {
    if (state_.mode != GraphMode::Space) screens_.plot.followView();
    screens_.plot.clearCurve();
    screens_.space.clearSurface();
    screens_.calculus.reset();
}

void GraphFlows::writeReadouts() {
    if (state_.mode == GraphMode::Space) {
        screens_.rangeReadout.writeReadouts();
    } else {
        screens_.tickLabels.writeReadouts();
    }
}

/// Moves the points that there are along with the view.
void GraphFlows::followFingers() {
    if (state_.mode == GraphMode::Space) return;
    clearPlot();
    writeReadouts();
    screens_.plot.plotCurve(PlotArea::Dots::Stamped);
    screens_.plot.mapRegionMarks();
}

void GraphFlows::reevaluate(int extraRounds) {
    clearPlot();
    writeReadouts();
    evaluateAsPlainGraph(extraRounds);
}

/// Unlike the evaluation for a calculus tool, this lists y = f(x) by x again.
void GraphFlows::evaluateAsPlainGraph(int extraRounds) {
    if (state_.mode == GraphMode::Function) screens_.dataPanel.requestSort(Axis::X);
    evaluation_.evaluate(extraRounds);
}

}  // namespace qx
