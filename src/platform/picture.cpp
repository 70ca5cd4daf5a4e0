/*
 * Draws artwork and pixel images at whatever scale the painter has. Artwork is read from the
 * package at each paint; an SVG is rendered as vectors, while other formats share the smoothing of
 * a `Bitmap`.
 */
#include "platform/picture.h"

#include <QPainter>
#include <QSvgRenderer>

#include "platform/package.h"

namespace qx {
namespace {

/// Below this scale, interpolating between two neighbours would skip pixels and break thin lines.
constexpr double kSmallestInterpolatedScale = 0.6;

void drawSmoothly(QPainter& painter, const QImage& image, const QRectF& area) {
    const QSize target = painter.transform().mapRect(area).size().toSize();
    // An image 100 wide is first averaged down for a target of 50, but interpolated directly for
    // one of 70. Only the width decides.
    const bool shrunk = !target.isEmpty() && target.width() < image.width() * kSmallestInterpolatedScale;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(area, shrunk ? image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation) : image);
}

}  // namespace

void drawArtwork(QPainter& painter, const QString& name, const QRectF& area) {
    const QByteArray data = readPackageFile("art/" + name);
    Q_ASSERT_X(!data.isEmpty(), "drawArtwork", qPrintable(name));
    if (name.endsWith(".svg")) {
        QSvgRenderer(data).render(&painter, area);
    } else {
        drawSmoothly(painter, QImage::fromData(data), area);
    }
}

Picture::Picture(QString name, QSizeF size, Origin origin) : name_(std::move(name)), area_({}, size) {
    // A size of 40 by 20 then starts at (-20, -10).
    if (origin == Origin::Centre) area_.moveCenter({});
}

Bitmap::Bitmap(QSize size, QRgb colour, Scaling scaling) : image_(size, QImage::Format_RGB32), scaling_(scaling) {
    image_.fill(QColor(colour));
}

QImage& Bitmap::edit() {
    // Recorded before the caller draws, so each round of changes needs its own call: writing
    // through a kept reference records nothing.
    contentChanged();
    return image_;
}

void Bitmap::paint(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (scaling_ == Scaling::Smooth) {
        drawSmoothly(painter, image_, image_.rect());
    } else {
        painter.drawImage(0, 0, image_);
    }
}

}  // namespace qx
