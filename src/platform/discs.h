#pragma once

#include <vector>

#include "platform/node.h"

namespace qx {

/// Any number of black discs of one size; far quicker than as many shapes. They take no touches.
class Discs : public Node {
public:
    /// The centres must lie in `area`.
    Discs(QRectF area, double radius) : area_(area), radius_(radius) {}

    void setCentres(std::vector<QPointF> centres);

    QRectF contentBounds() const override;
    void paint(QPainter& painter) const override;

protected:
    bool contains(QPointF /*point*/) const override { return false; }

private:
    QRectF area_;
    double radius_;
    std::vector<QPointF> centres_;
};

}  // namespace qx
