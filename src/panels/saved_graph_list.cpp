/*
 * Keeps graphs as a JSON array of title and data under one key, beside a marker key that tells
 * whether the list has been set up. The constructor, append() and remove() pass their change to
 * update(), which writes array and marker back together. Thanks to the marker, a list that the
 * user has emptied stays empty instead of getting the examples again.
 */
#include "panels/saved_graph_list.h"

#include <QJsonArray>

#include <map>
#include <optional>
#include <utility>

namespace qx {
namespace {

constexpr const char* kDeviceListKey = "xmlArray";
constexpr const char* kUploadedListKey = "xmlArray2";
constexpr const char* kTitleField = "title";
constexpr const char* kDataField = "data";

QJsonObject storedFormOf(const SavedGraphEntry& entry) {
    return {{kTitleField, QString::fromStdString(entry.title)}, {kDataField, QString::fromStdString(entry.data)}};
}

std::optional<SavedGraphEntry> entryOf(const QJsonValue& stored) {
    // The title decides whether an entry can be read; data that is missing or no string becomes an
    // empty string.
    if (!stored[kTitleField].isString()) return std::nullopt;
    return SavedGraphEntry{stored[kTitleField].toString().toStdString(), stored[kDataField].toString().toStdString()};
}

}  // namespace

SettingsStore::KeyTypes savedGraphListTypes() {
    return {{kDeviceListKey, QJsonValue::Array}, {kUploadedListKey, QJsonValue::Array}};
}

SavedGraphList::SavedGraphList(SettingsStore& store, Kind kind)
    : store_(store),
      listKey_(kind == Kind::Device ? kDeviceListKey : kUploadedListKey),
      existsKey_(kind == Kind::Device ? "isxml" : "isxml2") {
    update(SettingsStore::Unwritten::Held, [](QJsonArray& list, bool existed) {
        // A list that has entries but no marker is kept as it is, and update() then adds the
        // marker.
        if (existed || !list.isEmpty()) return;
        for (const SavedGraphEntry& example : exampleGraphs()) list.append(storedFormOf(example));
    });
}

std::vector<SavedGraphEntry> SavedGraphList::readEntries() {
    store_.refresh();
    std::vector<SavedGraphEntry> entries;
    const QJsonArray list = store_.value(listKey_).toArray();
    for (const QJsonValue stored : list) {
        if (auto entry = entryOf(stored)) entries.push_back(std::move(*entry));
    }
    return entries;
}

bool SavedGraphList::append(const SavedGraphEntry& entry) {
    return update(SettingsStore::Unwritten::Dropped,
                  [stored = storedFormOf(entry)](QJsonArray& list, bool) { list.append(stored); });
}

void SavedGraphList::remove(const std::vector<SavedGraphEntry>& entries) {
    update(SettingsStore::Unwritten::Dropped, [entries](QJsonArray& list, bool) {
        // Two saves may be alike in everything, so each of `entries` takes only one with it.
        std::map<std::pair<std::string, std::string>, int> unwanted;
        for (const SavedGraphEntry& entry : entries) ++unwanted[{entry.title, entry.data}];
        const QJsonArray before = std::exchange(list, {});
        for (const QJsonValue stored : before) {
            const auto entry = entryOf(stored);
            // With A, A, B stored and one A to remove, the first A finds a count of 1 and goes,
            // and the second finds 0 and stays. B is new to the map, starts at 0 and stays too.
            if (entry && unwanted[{entry->title, entry->data}]-- <= 0) list.append(stored);
        }
    });
}

bool SavedGraphList::update(SettingsStore::Unwritten unwritten,
                            std::function<void(QJsonArray& list, bool existed)> change) {
    // Captures copies instead of `this`, so the change does not depend on this object when it
    // runs.
    auto listChange = [listKey = listKey_, existsKey = existsKey_, change = std::move(change)](QJsonObject& values) {
        // toArray() turns a missing value into an empty array, so a first save needs no case of
        // its own.
        QJsonArray list = values.value(listKey).toArray();
        change(list, values.value(existsKey) == 1);
        values.insert(listKey, list);
        values.insert(existsKey, 1);
    };
    return store_.update(std::move(listChange), unwritten);
}

}  // namespace qx
