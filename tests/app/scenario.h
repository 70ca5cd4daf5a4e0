#pragma once

#include <gtest/gtest.h>

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>

#include <cmath>
#include <map>
#include <utility>

#include "driver/user.h"
#include "support/qt_printers.h"

namespace qx {

/// The finite points of the current result.
inline std::vector<PointRecord> finitePoints(const User& user) {
    std::vector<PointRecord> points = user.result().points;
    std::erase_if(points, [](const PointRecord& p) { return !std::isfinite(p.x + p.y + p.z); });
    return points;
}

/// On the false line of a pole at x = 0, or on the steep part of a step there.
inline long pointsNearTheYAxis(const User& user) {
    return std::ranges::count_if(finitePoints(user), [](const PointRecord& p) { return std::abs(p.x) < 0.1; });
}

/// The part of the world that the plot shows; at first -4 to 4 both ways.
struct Shown {
    Vec2 centre;
    Vec2 reach{4, 4};

    /// Where a world point lies on the page.
    QPointF place(double x, double y) const {
        return at::kPlotCentre + 360 * QPointF((x - centre.x) / reach.x, (centre.y - y) / reach.y);
    }
};

inline QPointF onPlot(double x, double y) {
    return Shown().place(x, y);
}

/// Where the unturned 3D view shows a point, given in shares of the box's reach from its centre.
inline QPointF inBox(Vec3 share) {
    const double perspective = 250 / (250 - 94 * share.z);
    return QPointF(500, 711.6) + QPointF(share.x, -share.y) * 94 * perspective * 32 / 15;
}

/// Whether any pixel within `reach` page units of `place` is like that.
template <class Predicate>
bool showsNear(User& user, QPointF place, Predicate like, int reach = 5) {
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            if (like(QColor(user.colourAt(place + QPointF(dx, dy))))) return true;
        }
    }
    return false;
}

/// How many pixels in a rectangle of the page are like that.
template <class Predicate>
int countIn(User& user, QRectF area, Predicate like) {
    const QImage picture = user.picture(area);
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) count += like(picture.pixelColor(x, y)) ? 1 : 0;
    }
    return count;
}

/// The texts that have their middle in a rectangle of the page, from the top down and from left to right.
/// Texts at one place are all listed, in the order in which they are drawn. Those beneath the open data table do not
/// count.
inline QStringList textsIn(const User& user, QRectF area) {
    const Node* table = user.app().dataPanel.parts().sheet;
    const auto isCovered = [table](const Node* node) {
        while (node && node != table) node = node->parent();
        return table->visible() && !node;
    };
    const QRectF inWindow(user.inWindow(area.topLeft()), user.inWindow(area.bottomRight()));
    std::multimap<std::pair<int, int>, QString> byPlace;
    for (const ShownText& shown : user.texts()) {
        const QPointF middle = shown.box.center();
        if (inWindow.contains(middle) && !isCovered(shown.field))
            byPlace.emplace(std::pair{qRound(middle.y()), qRound(middle.x())}, shown.text);
    }
    QStringList texts;
    for (const auto& [place, text] : byPlace) texts << text;
    return texts;
}

/// The levels whose stop shows the knob, whose blue lets little of the track through. It is read in the middle of
/// its lower edge, below its caliper and beyond the reach of a knob at the stops beside.
inline std::vector<int> knobStops(User& user) {
    constexpr double kStops[] = {2, 35, 70, 105, 140};
    std::vector<int> levels;
    for (int level = 1; level <= 5; ++level) {
        const QColor colour(user.colourAt({30 + 2.5 * (kStops[level - 1] + 20), 1545}));
        if (colour.blue() > 240 && colour.red() < 60) levels.push_back(level);
    }
    return levels;
}

/// Drags the open panel or the page up from its left margin, which holds no control, until it can go no further.
inline void scrollToTheEnd(User& user) {
    const QSizeF window = user.stage().size();
    const QPointF from(1, 0.7 * window.height());
    for (int drags = 0; drags < 15; ++drags) {
        user.press(from);
        user.move(from - QPointF(0, 0.3 * window.height()));
        user.release({-1, -1});
        user.frames(10);
    }
}

/// A text's box as the window shows it with the text and without: the pixels that differ are its letters.
struct TextPictures {
    QImage written;
    QImage blank;
};

inline TextPictures picturesOf(User& user, const ShownText& shown) {
    const QRect box = shown.box.toRect();
    auto& field = const_cast<TextField&>(*shown.field);
    TextPictures pictures{user.shot().copy(box), {}};
    field.setText({});
    pictures.blank = user.shot().copy(box);
    field.setText(shown.text);
    user.shot();
    return pictures;
}

/// What shows of `colour` laid at `opacity` over `under`.
inline QColor blend(QColor under, QRgb colour, double opacity) {
    const auto mix = [opacity](int below, int over) { return qRound(below + opacity * (over - below)); };
    return {mix(under.red(), qRed(colour)), mix(under.green(), qGreen(colour)), mix(under.blue(), qBlue(colour))};
}

/// No channel of `seen` lies further than `tolerance` from that of `expected`.
inline bool alike(QColor seen, QColor expected, int tolerance) {
    return std::max({std::abs(seen.red() - expected.red()), std::abs(seen.green() - expected.green()),
                     std::abs(seen.blue() - expected.blue())}) <= tolerance;
}

/// A place on the caption of the save button, which the status strip of a save covers with its near black.
constexpr QPointF kSaveStripPlace(150, 2315);
constexpr QRgb kSaveStripColour = 0x111111;

/// Whether the status strip of a save shows, solid.
inline bool showsSaveStrip(User& user) {
    return alike(user.colourAt(kSaveStripPlace), kSaveStripColour, 4);
}

/// Whether the status strip shows a tick, not a cross, at `x`: 390 for the upload, 690 for the device.
inline bool showsSaveTick(User& user, double x) {
    const QColor colour(user.colourAt({x, kSaveStripPlace.y() - 22}));
    return colour.green() > colour.red();
}

/// The marks of the status strip after a save: for the upload and for the device.
inline std::pair<bool, bool> saveAndReadTicks(User& user) {
    user.tapAt(at::kSave);
    user.network();
    user.frames(20);
    return {showsSaveTick(user, 390), showsSaveTick(user, 690)};
}

/// What Ctrl+C copies of the marked text, and nothing that was copied before.
inline QString copied(User& user) {
    QGuiApplication::clipboard()->clear();
    user.key(Qt::Key_C, Qt::ControlModifier);
    return QGuiApplication::clipboard()->text();
}

/// How many pixels of the table's cells show the highlight of selected text, wherever the table lies.
inline int selectedPixels(User& user) {
    const Node& table = *user.app().dataPanel.parts().sheet;
    const QImage cells = user.shot().copy(table.toWindow().mapRect(QRectF(10, 70, 180, 395)).toRect());
    int count = 0;
    for (int y = 0; y < cells.height(); ++y) {
        for (int x = 0; x < cells.width(); ++x) count += alike(cells.pixelColor(x, y), QColor(0x1155CC), 8) ? 1 : 0;
    }
    return count;
}

/// Darker than any grid line.
inline bool isInk(const QColor& colour) {
    return colour.blue() < 90 && colour.red() < 60;
}

inline bool isTrace(const QColor& colour) {
    return colour.red() > 180 && colour.green() < 130;
}

/// The yellow of a calculus tool's first order.
inline bool isFirstOrder(const QColor& colour) {
    return colour.red() > 180 && colour.green() > 170 && colour.blue() < 110;
}

/// Every label names the grid line that it stands at.
inline void expectLabels(const User& user, const Shown& shown) {
    const QStringList alongTop = textsIn(user, {160, 250, 760, 110});
    const QStringList downLeft = textsIn(user, {20, 360, 110, 750});
    ASSERT_EQ(alongTop.size(), 21);
    ASSERT_EQ(downLeft.size(), 21);
    for (int line = 0; line < 21; ++line) {
        const QPointF named = shown.place(alongTop[line].toDouble(), downLeft[line].toDouble());
        EXPECT_NEAR(named.x(), 180 + 36 * line, 1) << alongTop[line].toStdString();
        EXPECT_NEAR(named.y(), 378 + 36 * line, 1) << downLeft[line].toStdString();
    }
}

/// The box of the 3D view as its ranges give it: the lowest and highest x, then y, then z.
inline void expectRanges(const User& user, Vec3 centre, Vec3 reach) {
    const QStringList ranges = textsIn(user, {160, 290, 400, 230});
    ASSERT_EQ(ranges.size(), 6);
    int next = 0;
    for (const auto axis : {&Vec3::x, &Vec3::y, &Vec3::z}) {
        for (const int end : {-1, 1}) EXPECT_NEAR(ranges[next++].toDouble(), centre.*axis + end * reach.*axis, 2e-3);
    }
}

/// The axes of the plot cross at the world origin of the window shown, and the grid stays where it is.
inline void expectAxes(User& user, const Shown& shown) {
    const QPointF origin = shown.place(0, 0);
    // Midway between two grid lines, and clear of the curves of these tests.
    EXPECT_TRUE(showsNear(user, {origin.x(), 396}, isInk, 0));
    EXPECT_TRUE(showsNear(user, {162, origin.y()}, isInk, 0));
    const auto blueAt = [&](QPointF place) { return qBlue(user.colourAt(place)); };
    EXPECT_LT(std::max(blueAt({216, 396}), blueAt({198, 414})), blueAt({198, 396}) - 40);
}

/// The greys of the box and the axes of 3D; the background has no red.
inline bool isBox(const QColor& colour) {
    return colour.red() >= 85 && colour.red() == colour.blue();
}

/// The greys of a surface in 3D; the box is lighter, and the background has no red.
inline bool isSurface(const QColor& colour) {
    return colour.red() < 85 && colour.red() == colour.blue();
}

inline QString settingsFile(const QTemporaryDir& folder) {
    return folder.filePath("Android1.json");
}

inline void storeSettings(const QTemporaryDir& folder, const QByteArray& json) {
    QFile file(settingsFile(folder));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(json);
}

inline QJsonObject storedSettings(const QTemporaryDir& folder) {
    QFile file(settingsFile(folder));
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

}  // namespace qx
