#pragma once

#include "app/evaluation.h"
#include "protocol/graph_document.h"

namespace qx {

/// Connects the screens around the graph: entering an equation, changing the view and switching the mode.
class GraphFlows {
public:
    explicit GraphFlows(Screens& screens);
    GraphFlows(const GraphFlows&) = delete;
    GraphFlows& operator=(const GraphFlows&) = delete;

    /// Starts afresh in `mode`, unless the page is moving. Tells whether it did.
    bool switchMode(GraphMode mode);
    void reopenGraph(const GraphDocument& document);

private:
    void connectEquation();
    void connectView();
    void connectCalculus();

    void enter();
    void prepareForKey();
    void fullClear() { switchMode(state_.mode); }
    void startAfresh(GraphMode mode);
    void resetView();
    void clearPlot();
    void writeReadouts();
    void followFingers();
    void reevaluate(int extraRounds = 0);
    void evaluateAsPlainGraph(int extraRounds = 0);

    Screens& screens_;
    SharedState& state_;
    Evaluation evaluation_;
};

}  // namespace qx
