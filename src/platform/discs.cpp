/*
 * Paints the discs into one mask of coverage values in device pixels, then draws that mask in a
 * single call. New centres replace the old ones and announce a change of content; the bounds reach
 * one radius beyond the area, so discs at its border fit into the mask.
 */
#include "platform/discs.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace qx {

void Discs::setCentres(std::vector<QPointF> centres) {
    if (centres.empty() && centres_.empty()) return;
    centres_ = std::move(centres);
    contentChanged();
}

QRectF Discs::contentBounds() const {
    return centres_.empty() ? QRectF() : area_.adjusted(-radius_, -radius_, radius_, radius_);
}

// A pixel is covered as far as its middle lies inside the nearest disc, which smooths the edge over one pixel.
void Discs::paint(QPainter& painter) const {
    const QTransform toDevice = painter.transform();
    const QRect extent = toDevice.mapRect(contentBounds()).toAlignedRect();
    // Takes the horizontal scale for both directions, so it counts on an even scale without
    // rotation. At radius 4 and scale 1 the reach is 4.5: a pixel 3.5 away is full, one 4 away
    // half covered.
    const double reach = radius_ * toDevice.m11() + 0.5;
    QImage cover(extent.size(), QImage::Format_Alpha8);
    cover.fill(0);

    for (const QPointF& point : centres_) {
        // The half pixel taken off lets whole x and y stand for the middles of pixels.
        const QPointF centre = toDevice.map(point) - extent.topLeft() - QPointF(0.5, 0.5);
        const QRect square = QRectF(centre.x() - reach, centre.y() - reach, 2 * reach, 2 * reach).toAlignedRect();
        const QRect pixels = square & cover.rect();
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            uchar* row = cover.scanLine(y);
            for (int x = pixels.left(); x <= pixels.right(); ++x) {
                if (row[x] == 255) continue;
                const QPointF offset = QPointF(x, y) - centre;
                const double inside = reach - std::sqrt(QPointF::dotProduct(offset, offset));
                // The larger value wins, so overlapping discs do not add up to a darker edge.
                row[x] = std::max(row[x], static_cast<uchar>(255 * std::clamp(inside, 0.0, 1.0)));
            }
        }
    }
    // The mask is already in device pixels; the old transform would scale and move it a second
    // time.
    painter.resetTransform();
    painter.drawImage(extent.topLeft(), cover);
}

}  // namespace qx
