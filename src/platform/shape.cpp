/*
 * Draws a path with fill, inner glow and outline, and tells what it covers. A shape made from a
 * `Box` also remembers it, which allows the simple answers about opaque and repeating parts that a
 * free path does not get.
 */
#include "platform/shape.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace qx {

QPainterPath polygon(std::initializer_list<QPointF> corners) {
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(corners)));
    path.closeSubpath();
    return path;
}

Shape::Shape(const QPainterPath& path, const QBrush& fill, QPen outline)
    : path_(path), fill_(fill), outline_(std::move(outline)) {}

Shape::Shape(Box box, const QBrush& fill, QPen outline) : fill_(fill), outline_(std::move(outline)) {
    setBox(box);
}

void Shape::setPath(const QPainterPath& path) {
    path_ = path;
    box_.reset();
    contentChanged();
}

void Shape::setBox(Box box) {
    QPainterPath path;
    // `corner` is a diameter: 20 gives a radius of 10.
    path.addRoundedRect(0, 0, box.width, box.height, box.corner / 2, box.corner / 2);
    setPath(path);
    // Only after `setPath`, which clears it.
    box_ = box;
}

void Shape::setFill(const QBrush& fill) {
    if (fill == fill_) return;
    fill_ = fill;
    contentChanged();
}

void Shape::setGlow(const Glow& glow) {
    glow_ = glow;
    contentChanged();
}

QRectF Shape::contentBounds() const {
    if (path_.isEmpty()) return {};
    const double reach = outline_.style() == Qt::NoPen ? 0 : outline_.widthF();
    // A stroke reaches half its width beyond a straight edge; the full width leaves room to spare.
    return path_.controlPointRect().adjusted(-reach, -reach, reach, reach);
}

QRectF Shape::opaqueBounds() const {
    if (!box_ || !fill_.isOpaque()) return {};
    // Leaves out the rows with rounded corners: a box 100 by 60 with corner 20 gives rows 10 to
    // 50.
    return {0, box_->corner / 2, box_->width, box_->height - box_->corner};
}

QRectF Shape::repeatingBand() const {
    if (!box_ || fill_.gradient() || outline_.brush().gradient()) return {};
    // The largest margin wins: height 100, corner 20 and blur 60 leave rows 30 to 70. A box too
    // low for both margins gets a band of height 0.
    const double margin = std::max({box_->corner, outline_.widthF(), glow_ ? glow_->blur / 2 : 0});
    return {0, margin, box_->width, std::max(0.0, box_->height - 2 * margin)};
}

bool Shape::contains(QPointF point) const {
    // A box takes touches in its whole rectangle, even without a fill and in its cut corners.
    if (box_) return QRectF(0, 0, box_->width, box_->height).contains(point);
    return fill_.style() != Qt::NoBrush && path_.contains(point);
}

void Shape::paint(QPainter& painter) const {
    painter.fillPath(path_, fill_);
    if (glow_) paintGlow(painter);
    if (outline_.style() != Qt::NoPen) painter.strokePath(path_, outline_);
}

// A box blur turns a straight edge into a straight ramp, so four gradient strips give the glow without any blurring.
void Shape::paintGlow(QPainter& painter) const {
    const QRectF area = path_.controlPointRect();
    const double reach = glow_->blur / 2;
    const auto strip = [&](QPointF edge, QPointF along, QPointF inwards) {
        QLinearGradient ramp(edge, edge + inwards);
        // At strength 4 the colour stays full for half the reach, then fades; at 2 or less it
        // fades from the edge on.
        ramp.setColorAt(std::max(0.0, 1 - 2 / glow_->strength), rgb(glow_->colour, glow_->opacity));
        ramp.setColorAt(1, rgb(glow_->colour, 0));
        QPainterPath band;
        // Strips from the bottom and right edges have a negative extent, hence `normalized`.
        band.addRect(QRectF(edge, edge + along + inwards).normalized());
        // The intersection keeps the glow out of rounded corners.
        painter.fillPath(band.intersected(path_), ramp);
    };
    strip(area.topLeft(), {area.width(), 0}, {0, reach});
    strip(area.bottomLeft(), {area.width(), 0}, {0, -reach});
    strip(area.topLeft(), {0, area.height()}, {reach, 0});
    strip(area.topRight(), {0, area.height()}, {-reach, 0});
}

}  // namespace qx
