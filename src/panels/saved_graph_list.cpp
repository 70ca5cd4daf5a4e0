#include "panels/saved_graph_list.h"

#include <QJsonArray>

namespace qx {
namespace {

constexpr const char* kTitleField = "title";
constexpr const char* kDataField = "data";

}  // namespace

SavedGraphList::SavedGraphList(SettingsStore& store, Kind kind)
    : store_(store),
      listKey_(kind == Kind::Device ? "xmlArray" : "xmlArray2"),
      existsKey_(kind == Kind::Device ? "isxml" : "isxml2") {
    if (store_.value(existsKey_) != 1) {
        entries_ = exampleGraphs();
        this->store();
        return;
    }
    const QJsonArray stored = store_.value(listKey_).toArray();
    for (const QJsonValue entry : stored) {
        if (!entry[kTitleField].isString()) continue;
        entries_.push_back({entry[kTitleField].toString().toStdString(), entry[kDataField].toString().toStdString()});
    }
}

bool SavedGraphList::append(SavedGraphEntry entry) {
    entries_.push_back(std::move(entry));
    return store();
}

void SavedGraphList::clear() {
    entries_.clear();
    store();
}

bool SavedGraphList::store() {
    QJsonArray list;
    for (const SavedGraphEntry& entry : entries_) {
        list.append(QJsonObject{{kTitleField, QString::fromStdString(entry.title)},
                                {kDataField, QString::fromStdString(entry.data)}});
    }
    store_.set(listKey_, list);
    store_.set(existsKey_, 1);
    return store_.commit();
}

}  // namespace qx
