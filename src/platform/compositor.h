#pragma once

#include <QImage>
#include <QRegion>

#include <unordered_map>
#include <vector>

#include "platform/sprite.h"

namespace qx {

/// Turns a display tree into pixels, repainting only what differs from the frame before.
class Compositor {
public:
    /// Brings `frame` up to date and returns the part of it that changed. `density` is device pixels per unit of
    /// `root`.
    QRegion render(const Node& root, QSize size, double density);
    const QImage& frame() const { return frame_; }
    void forget(const Node& node);

private:
    /// One node's drawing as it lies in a frame.
    struct Item {
        const Node* node;
        QTransform transform;
        double opacity;
        QRect extent;   ///< All that the node draws.
        QRect visible;  ///< The share of it inside the masks and the window.
        std::uint64_t revision;

        bool operator==(const Item&) const = default;
    };

    struct CachedSprite {
        Sprite sprite;
        std::uint64_t lastUse = 0;
    };

    void collect(const Node& node, const QTransform& outer, double opacity, QRect clip, std::uint64_t restacked);
    QRegion differenceFrom(const std::vector<Item>& previous) const;
    void paint(const QRegion& damage);
    void paintItem(QPainter& painter, const Item& item, const QRegion& exposed);
    void trimSprites();

    QImage frame_;
    std::vector<Item> items_;
    std::unordered_map<const Node*, CachedSprite> sprites_;
    std::uint64_t frameNumber_ = 0;
};

}  // namespace qx
