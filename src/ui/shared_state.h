#pragma once

#include <QPointF>

#include <memory>
#include <string>

#include "analysis/graph_result.h"
#include "engines/engine_call.h"
#include "engines/graph_mode.h"
#include "engines/view_state.h"

namespace qx {

enum class EvaluatorChoice { Local, Fallback, Remote };

/// What several screens read.
struct SharedState {
    GraphMode mode = GraphMode::Plane;  ///< Never `Calculation`: arithmetic leaves the mode as it is.
    ViewState view;
    int accuracy = kCoarsestAccuracy;
    EvaluatorChoice evaluator = EvaluatorChoice::Local;

    /// The last entered equation, which every change of the view evaluates again.
    std::string enteredEquation;
    /// Never null. Every evaluation starts a new one; the table may go on listing the one before.
    std::shared_ptr<GraphResult> result = std::make_shared<GraphResult>();
    /// The sampling of the last evaluation that found anything: its cell before any halving, and its rounds.
    Vec3 cellSize;
    int rounds = 0;
    /// The finest cell of the result in the table.
    Vec3 precision;

    /// The page or a panel is being scrolled, or a remote evaluation is pending. Most controls then ignore taps.
    bool moving = false;
    /// A remote evaluation is pending, or its failure is on show. The control that asked for it stays dimmed.
    bool awaitingServer = false;
    /// A finger is panning, pinching or rotating the graph, so the page must not scroll.
    bool graphHeld = false;
    /// Window pixels per page unit.
    double pageScale = 1;

    /// A window position in page units, without taking off the page's scroll.
    QPointF inPageUnits(QPointF position) const { return position / pageScale; }
};

}  // namespace qx
