#pragma once

#include <functional>
#include <vector>

#include "platform/settings_store.h"
#include "protocol/saved_graph.h"

namespace qx {

/// A list of saved graphs in the settings store, oldest first. It holds only what is stored: a save or an emptying
/// that cannot be written is dropped. The examples of a first start show even so, as every start seeds them again.
class SavedGraphList {
public:
    enum class Kind { Device, Uploaded };

    /// On a first start, seeds the list with the examples.
    SavedGraphList(SettingsStore& store, Kind kind);

    /// As they are stored now, by this program or another.
    std::vector<SavedGraphEntry> readEntries();
    /// Tells whether the entry reached the device.
    bool append(const SavedGraphEntry& entry);
    /// Whatever else has been saved meanwhile stays.
    void remove(const std::vector<SavedGraphEntry>& entries);

private:
    bool update(SettingsStore::Unwritten unwritten, std::function<void(QJsonArray& list, bool existed)> change);

    SettingsStore& store_;
    const char* listKey_;
    const char* existsKey_;
};

struct SavedGraphLists {
    SavedGraphList deviceGraphs;
    SavedGraphList uploadedGraphs;
};

/// What the lists' keys must hold in the store: a list of another type is damage, not an empty list to save into.
SettingsStore::KeyTypes savedGraphListTypes();

inline SavedGraphLists restoreSavedGraphLists(SettingsStore& store) {
    return {{store, SavedGraphList::Kind::Device}, {store, SavedGraphList::Kind::Uploaded}};
}

}  // namespace qx
