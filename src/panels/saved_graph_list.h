#pragma once

#include <vector>

#include "platform/settings_store.h"
#include "protocol/saved_graph.h"

namespace qx {

/// A list of saved graphs in the settings store, oldest first. A change that cannot be written holds for this run.
class SavedGraphList {
public:
    enum class Kind { Device, Uploaded };

    /// Restores the list, or on a first start seeds it with the examples.
    SavedGraphList(SettingsStore& store, Kind kind);

    const std::vector<SavedGraphEntry>& entries() const { return entries_; }
    /// Tells whether the list reached the device.
    bool append(SavedGraphEntry entry);
    void clear();

private:
    bool store();

    SettingsStore& store_;
    const char* listKey_;
    const char* existsKey_;
    std::vector<SavedGraphEntry> entries_;
};

struct SavedGraphLists {
    SavedGraphList deviceGraphs;
    SavedGraphList uploadedGraphs;
};

inline SavedGraphLists restoreSavedGraphLists(SettingsStore& store) {
    return {{store, SavedGraphList::Kind::Device}, {store, SavedGraphList::Kind::Uploaded}};
}

}  // namespace qx
