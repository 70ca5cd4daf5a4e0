#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

#include "platform/clock.h"

namespace qx {

/// A file that is built into the program; empty if there is none at `path`.
QByteArray readPackageFile(const QString& path);

/// Loads package files so that each arrives as an event of its own. A new load replaces one that is under way.
class PackageLoader {
public:
    explicit PackageLoader(Clock& clock) : arrival_(clock) {}

    void load(const QString& path, const std::function<void(const QByteArray&)>& onLoaded);
    bool loading() const { return arrival_.running(); }

private:
    Timer arrival_;
};

}  // namespace qx
