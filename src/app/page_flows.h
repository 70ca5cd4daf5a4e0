#pragma once

#include "app/graph_flows.h"

namespace qx {

/// Connects the screens around the page: its layout, its panels, saving graphs and opening web pages.
class PageFlows {
public:
    PageFlows(Screens& screens, GraphFlows& graph);
    PageFlows(const PageFlows&) = delete;
    PageFlows& operator=(const PageFlows&) = delete;

    /// Fits the page to the window, and repairs the motions that a resize has interrupted.
    void layOut();

private:
    void saveGraph();
    std::string equationForTitle() const;
    void upload(const GraphDocument& document, const SavedGraphTitle& title, bool stored);
    void viewUpload(const SavedGraphEntry& entry) const;
    void openPage(const QString& base, std::string_view path) const;

    Screens& screens_;
    const Context& ui_;
    const Services& services_;
    GraphFlows& graph_;
    std::size_t bytesUploading_ = 0;
};

}  // namespace qx
