#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "panels/panel_layer.h"
#include "panels/saved_graph_list.h"

namespace qx {

/// Shows a list of saved graphs. Picking a row, and emptying the list, take effect when the panel has closed.
class GraphListPanel : Screen {
public:
    GraphListPanel(const Context& context, PanelLayer& panels, PanelCode code, SavedGraphList& list);

    std::function<void(const SavedGraphEntry&)> onPicked;

private:
    void buildDeleteSwitch(Node& bar);
    void writeRows();
    void eraseRows();
    void setEmptying(bool emptying);
    void finishClosing();

    PanelLayer& panels_;
    PanelCode code_;
    SavedGraphList& list_;
    std::vector<SavedGraphEntry> entries_;  ///< The list as it was when the panel opened.
    Node& rows_;
    double height_ = 0;  ///< Of the rows, one below the other.
    Node* deleteIcon_ = nullptr;
    Node* undoIcon_ = nullptr;
    bool emptying_ = false;
    std::optional<SavedGraphEntry> picked_;
};

}  // namespace qx
