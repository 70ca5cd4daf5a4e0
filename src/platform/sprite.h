#pragma once

#include <QImage>

#include "platform/node.h"

namespace qx {

/// Paints `node` without its children; `transform` leads from its units to the painter's pixels.
void paintNode(QPainter& painter, const Node& node, const QTransform& transform);

/// A node's drawing kept as an image at the device's scale. It stays valid while the node only fades or moves by whole
/// pixels. Of a tall band of equal rows, as in a page or a veil, it keeps only a few.
class Sprite {
public:
    /// Draws the image anew if it no longer shows `node`, which `transform` puts into the device pixels `extent`.
    void update(const Node& node, const QTransform& transform, const QRect& extent);
    /// Copies what falls into `area` when the top left corner of the drawing lies at `corner`.
    void draw(QPainter& painter, QPoint corner, const QRect& area) const;

    qsizetype bytes() const { return image_.sizeInBytes(); }

private:
    QImage image_;
    QTransform transform_;
    std::uint64_t revision_ = 0;
    /// This many rows of the drawing are left out after the row `keptRows_`; they repeat the rows just above.
    int keptRows_ = 0;
    int omittedRows_ = 0;
};

}  // namespace qx
