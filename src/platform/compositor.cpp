// Every frame flattens the tree into a list of items, back to front. Comparing that list with the previous one gives
// the damaged region, so nodes need not know what they cover. Within the damage, an item is painted only where no
// opaque item lies above it, and by copying from its sprite.

#include "platform/compositor.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace qx {
namespace {

/// Sprites may take this many times the memory of the frame, and at least `kLeastSpriteBytes`.
constexpr qsizetype kSpriteFrames = 5;
constexpr qsizetype kLeastSpriteBytes = 24 << 20;
/// No sprite is made of a drawing that is this many times the size of the frame.
constexpr double kLargestSpriteFrames = 8;
/// Clipping around smaller opaque items costs more than it saves.
constexpr double kSmallestOccluder = 40'000;
constexpr int kMostDamageRects = 12;

double area(const QRect& rect) {
    return static_cast<double>(rect.width()) * rect.height();
}

QRect pixelsInside(const QRectF& rect) {
    constexpr double kSlack = 1e-6;
    const QRect inside(QPoint(std::ceil(rect.left() - kSlack), std::ceil(rect.top() - kSlack)),
                       QPoint(std::floor(rect.right() + kSlack) - 1, std::floor(rect.bottom() + kSlack) - 1));
    return inside.isValid() ? inside : QRect();
}

}  // namespace

QRegion Compositor::render(const Node& root, QSize size, double density) {
    const QSize pixels = size * density;
    const bool resized = frame_.size() != pixels;
    if (resized) frame_ = QImage(pixels, QImage::Format_RGB32);

    const std::vector<Item> previous = std::exchange(items_, {});
    items_.reserve(previous.size());
    collect(root, QTransform::fromScale(density, density), 1, frame_.rect(), 0);

    QRegion damage = resized ? frame_.rect() : differenceFrom(previous);
    if (!damage.isEmpty()) paint(damage);
    return damage;
}

void Compositor::forget(const Node& node) {
    sprites_.erase(&node);
}

void Compositor::collect(const Node& node, const QTransform& outer, double opacity, QRect clip,
                         std::uint64_t restacked) {
    opacity *= node.opacity();
    if (!node.visible() || opacity <= 0) return;

    QTransform transform = node.toParent() * outer;
    if (node.pixelAligned()) {
        transform *= QTransform::fromTranslate(std::round(transform.dx()) - transform.dx(),
                                               std::round(transform.dy()) - transform.dy());
    }
    if (const auto& mask = node.mask()) clip &= transform.mapRect(*mask).toRect();
    restacked = std::max(restacked, node.stackRevision());

    const QRectF bounds = transform.mapRect(node.contentBounds());
    if (bounds.intersects(clip)) {
        const QRect extent = bounds.toAlignedRect();
        const std::uint64_t revision = std::max(restacked, node.contentRevision());
        items_.push_back({&node, transform, std::min(opacity, 1.0), extent, extent & clip, revision});
    }
    for (const auto& child : node.children()) collect(*child, transform, opacity, clip, restacked);
}

QRegion Compositor::differenceFrom(const std::vector<Item>& previous) const {
    std::unordered_map<const Node*, const Item*> gone;
    for (const Item& item : previous) gone[item.node] = &item;

    QRegion damage;
    const auto spoil = [&damage](const Item& item) {
        damage += item.visible;
        if (damage.rectCount() > kMostDamageRects) damage = damage.boundingRect();
    };
    for (const Item& item : items_) {
        const auto before = gone.find(item.node);
        if (before != gone.end() && *before->second == item) {
            gone.erase(before);
        } else {
            spoil(item);
        }
    }
    for (const Item& item : previous) {
        if (gone.contains(item.node)) spoil(item);
    }
    return damage;
}

void Compositor::paint(const QRegion& damage) {
    std::vector<std::pair<const Item*, QRegion>> exposed;
    QRegion open = damage;
    for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
        if (!open.intersects(item->visible)) continue;
        exposed.emplace_back(&*item, open & item->visible);
        if (item->opacity == 1 && !item->transform.isRotating() && area(item->visible) >= kSmallestOccluder) {
            open -= pixelsInside(item->transform.mapRect(item->node->opaqueBounds())) & item->visible;
        }
    }

    ++frameNumber_;
    QPainter painter(&frame_);
    for (const QRect& rect : open) painter.fillRect(rect, Qt::black);
    for (auto entry = exposed.rbegin(); entry != exposed.rend(); ++entry)
        paintItem(painter, *entry->first, entry->second);
    trimSprites();
}

void Compositor::paintItem(QPainter& painter, const Item& item, const QRegion& exposed) {
    painter.setOpacity(item.opacity);
    if (area(item.extent) > kLargestSpriteFrames * area(frame_.rect())) {
        painter.save();
        painter.setClipRegion(exposed);
        paintNode(painter, *item.node, item.transform);
        return painter.restore();
    }
    CachedSprite& cached = sprites_[item.node];
    cached.lastUse = frameNumber_;
    cached.sprite.update(*item.node, item.transform, item.extent);
    for (const QRect& rect : exposed) cached.sprite.draw(painter, item.extent.topLeft(), rect);
}

// Drops the sprites that have gone unused for longest until the rest fit the budget.
void Compositor::trimSprites() {
    qsizetype excess = -std::max(kSpriteFrames * frame_.sizeInBytes(), kLeastSpriteBytes);
    for (const auto& [node, cached] : sprites_) excess += cached.sprite.bytes();
    if (excess <= 0) return;

    std::vector<std::pair<std::uint64_t, const Node*>> byAge;
    byAge.reserve(sprites_.size());
    for (const auto& [node, cached] : sprites_) byAge.emplace_back(cached.lastUse, node);
    std::sort(byAge.begin(), byAge.end());
    for (const auto& [lastUse, node] : byAge) {
        if (excess <= 0 || lastUse == frameNumber_) break;
        excess -= sprites_[node].sprite.bytes();
        sprites_.erase(node);
    }
}

}  // namespace qx
