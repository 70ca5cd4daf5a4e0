#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>

#include <cmath>

#include "driver/user.h"
#include "support/qt_printers.h"

namespace qx {

/// The finite points of the current result.
inline std::vector<PointRecord> finitePoints(const User& user) {
    std::vector<PointRecord> points = user.result().points;
    std::erase_if(points, [](const PointRecord& p) { return !std::isfinite(p.x + p.y + p.z); });
    return points;
}

/// Where a world point lies on the page in the default view.
inline QPointF onPlot(double x, double y) {
    return at::kPlotCentre + QPointF(x, -y) * 90;
}

/// Whether any pixel within five page units of `place` is like that.
template <class Predicate>
bool showsNear(User& user, QPointF place, Predicate like) {
    for (int dy = -5; dy <= 5; ++dy) {
        for (int dx = -5; dx <= 5; ++dx) {
            if (like(QColor(user.colourAt(place + QPointF(dx, dy))))) return true;
        }
    }
    return false;
}

/// Darker than any grid line.
inline bool isInk(const QColor& colour) {
    return colour.blue() < 90 && colour.red() < 60;
}

inline bool isTrace(const QColor& colour) {
    return colour.red() > 180 && colour.green() < 130;
}

inline QString settingsFile(const QTemporaryDir& folder) {
    return folder.filePath("Android1.json");
}

inline QJsonObject storedSettings(const QTemporaryDir& folder) {
    QFile file(settingsFile(folder));
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

}  // namespace qx
