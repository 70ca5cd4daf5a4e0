#pragma once

#include <QImage>
#include <QString>

#include "platform/node.h"

namespace qx {

/// Draws the artwork `name` (a file of assets/art, SVG or PNG) so that it fills `area`.
void drawArtwork(QPainter& painter, const QString& name, const QRectF& area);

/// A piece of artwork, drawn anew for every scale at which it is shown.
class Picture : public Node {
public:
    enum class Origin { Corner, Centre };

    Picture(QString name, QSizeF size, Origin origin = Origin::Corner);

    /// Promises that the artwork has no transparent pixel.
    void setOpaque() { opaque_ = area_; }

    QRectF contentBounds() const override { return area_; }
    QRectF opaqueBounds() const override { return opaque_; }
    void paint(QPainter& painter) const override { drawArtwork(painter, name_, area_); }

private:
    QString name_;
    QRectF area_;
    QRectF opaque_;
};

/// An opaque image that the program draws pixel by pixel; one pixel is one unit.
class Bitmap : public Node {
public:
    enum class Scaling { Smooth, Blocks };

    Bitmap(QSize size, QRgb colour, Scaling scaling);

    /// The pixels, for changes that the next frame shows.
    QImage& edit();

    QRectF contentBounds() const override { return image_.rect(); }
    QRectF opaqueBounds() const override { return image_.rect(); }
    void paint(QPainter& painter) const override;

private:
    QImage image_;
    Scaling scaling_;
};

}  // namespace qx
