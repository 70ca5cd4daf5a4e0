/*
 * Paints a node into an image once and afterwards copies pixels from it. An update repaints only
 * when the node's content or its placing within the image has changed, and reduces a tall
 * repeating band to a single strip. Drawing lays that strip out again as often as needed, relying
 * on the two row counts that the last update set.
 */
#include "platform/sprite.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace qx {
namespace {

/// The rows of a repeating band that are kept, and copied at a time.
constexpr int kStripRows = 32;

// Scale and rotation must match exactly, while a shift may differ by under a hundredth of a pixel,
// which absorbs rounding.
bool drawsAlike(const QTransform& a, const QTransform& b) {
    constexpr double kShift = 0.01;
    return a.m11() == b.m11() && a.m12() == b.m12() && a.m21() == b.m21() && a.m22() == b.m22() &&
           std::abs(a.dx() - b.dx()) < kShift && std::abs(a.dy() - b.dy()) < kShift;
}

}  // namespace

void paintNode(QPainter& painter, const Node& node, const QTransform& transform) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(transform);
    node.paint(painter);
    painter.restore();
}

void Sprite::update(const Node& node, const QTransform& transform, const QRect& extent) {
    const QTransform toImage = transform * QTransform::fromTranslate(-extent.x(), -extent.y());
    if (revision_ == node.contentRevision() && drawsAlike(transform_, toImage)) return;
    revision_ = node.contentRevision();
    transform_ = toImage;

    const QRectF band = toImage.isRotating() ? QRectF() : toImage.mapRect(node.repeatingBand());
    // A band from 10.4 to 500.7 gives 43 kept rows, of which the last 32 lie wholly inside it, and
    // 457 omitted ones. A rotated node gets an empty band, so nothing is omitted.
    keptRows_ = static_cast<int>(std::ceil(band.top())) + kStripRows;
    omittedRows_ = std::max(0, static_cast<int>(band.bottom()) - keptRows_);
    if (omittedRows_ == 0) keptRows_ = extent.height();

    const QSize size(extent.width(), extent.height() - omittedRows_);
    if (image_.size() != size) image_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
    image_.fill(Qt::transparent);
    QPainter painter(&image_);
    painter.setClipRect(0, 0, size.width(), keptRows_);
    paintNode(painter, node, toImage);
    if (omittedRows_ == 0) return;
    // What follows the band moves up, here from row 500 to row 43; the clip protects the rows
    // already painted.
    painter.setClipRect(0, keptRows_, size.width(), size.height());
    paintNode(painter, node, toImage * QTransform::fromTranslate(0, -omittedRows_));
}

void Sprite::draw(QPainter& painter, QPoint corner, const QRect& area) const {
    const auto copyRows = [&](int inImage, int inDrawing, int rows) {
        const QRect target = QRect(corner.x(), corner.y() + inDrawing, image_.width(), rows) & area;
        if (target.isEmpty()) return;
        painter.drawImage(target.topLeft(), image_, target.translated(-corner.x(), inImage - inDrawing - corner.y()));
    };
    copyRows(0, 0, keptRows_);
    for (int done = 0; done < omittedRows_; done += kStripRows) {
        // The 457 omitted rows take fourteen full strips and one of nine rows.
        copyRows(keptRows_ - kStripRows, keptRows_ + done, std::min(kStripRows, omittedRows_ - done));
    }
    copyRows(keptRows_, keptRows_ + omittedRows_, image_.height() - keptRows_);
}

}  // namespace qx
