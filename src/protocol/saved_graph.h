#pragma once

#include <string>
#include <vector>

#include "protocol/graph_title.h"

namespace qx {

/// An entry of the device list or of the uploaded list.
struct SavedGraphEntry {
    SavedGraphTitle title;
    std::string data;  ///< The text of a `GraphDocument`.

    bool operator==(const SavedGraphEntry&) const = default;
};

/// The entry that the uploaded list keeps for an upload: its document lies on the server, so `data` is an empty one.
SavedGraphEntry uploadedGraphEntry(SavedGraphTitle title);

/// The circle and the surface that both lists start with.
std::vector<SavedGraphEntry> exampleGraphs();

}  // namespace qx
