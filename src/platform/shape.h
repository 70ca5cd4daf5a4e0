#pragma once

#include <QBrush>
#include <QColor>
#include <QPainterPath>
#include <QPen>

#include <initializer_list>
#include <optional>

#include "platform/node.h"

namespace qx {

inline QColor rgb(QRgb value, double opacity = 1) {
    return {qRed(value), qGreen(value), qBlue(value), qRound(opacity * 255)};
}

inline QPen stroke(QRgb colour, double width, double opacity = 1) {
    return {rgb(colour, opacity), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

/// A rectangle at the origin whose corners are rounded with a circle of the diameter `corner`.
struct Box {
    double width = 0;
    double height = 0;
    double corner = 0;
};

QPainterPath polygon(std::initializer_list<QPointF> corners);

/// Light that falls from the edges of a shape inwards and is gone half of `blur` from them.
struct Glow {
    QRgb colour = 0xFFFFFF;
    double opacity = 0;
    double blur = 0;
    double strength = 0;
};

/// A filled and outlined path.
class Shape : public Node {
public:
    Shape(const QPainterPath& path, const QBrush& fill, QPen outline = Qt::NoPen);
    Shape(Box box, const QBrush& fill, QPen outline = Qt::NoPen);

    void setPath(const QPainterPath& path);
    void setBox(Box box);
    void setFill(const QBrush& fill);
    void setGlow(const Glow& glow);

    QRectF contentBounds() const override;
    QRectF opaqueBounds() const override;
    QRectF repeatingBand() const override;
    void paint(QPainter& painter) const override;

protected:
    bool contains(QPointF point) const override;

private:
    void paintGlow(QPainter& painter) const;

    QPainterPath path_;
    std::optional<Box> box_;
    QBrush fill_;
    QPen outline_;
    std::optional<Glow> glow_;
};

}  // namespace qx
