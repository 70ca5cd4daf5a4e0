/*
 * Pairs titles with document texts to make list entries: a full light copy for each example, an
 * empty document for an upload.
 */
#include "protocol/saved_graph.h"

#include <utility>

#include "protocol/graph_document.h"

namespace qx {
namespace {

SavedGraphEntry exampleEntry(std::string_view stamp, const GraphDocument& document) {
    return {savedGraphTitle(stamp, document.equation), writeDocument(document)};
}

}  // namespace

SavedGraphEntry uploadedGraphEntry(SavedGraphTitle title) {
    return {std::move(title), emptyDocument()};
}

// Builds the entries anew on each call, so a caller may move out of them. `DocumentStore` finds
// the examples by these titles, so a changed stamp or equation changes their upload names.
std::vector<SavedGraphEntry> exampleGraphs() {
    const GraphDocument circle{.mode = GraphMode::Plane, .equation = "X^2+Y^2+3X-2Y=0", .precision = {0.025, 0.025, 0}};
    const GraphDocument surface{.mode = GraphMode::Space,
                                .view = {.zoom = 141.42135623730945, .panX = 0.99999999999993},
                                .equation = "(X/2)^3=Y^2+Z^2+X/1.5",
                                .precision = {0.0707106775, 0.0707106775, 0.0707106775}};
    return {exampleEntry(dateStamp(2016, 1, 19, 7, 40), circle), exampleEntry(dateStamp(2016, 1, 25, 11, 29), surface)};
}

}  // namespace qx
