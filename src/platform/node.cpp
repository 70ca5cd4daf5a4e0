/*
 * Keeps the display tree and finds the node under a point. Structural and content changes end in
 * `touchStage`, which has the stage record them and returns the number it gives; changed content
 * and a raised node also keep that number as their revision.
 */
#include "platform/node.h"

#include <algorithm>

#include "platform/stage.h"

namespace qx {
namespace {

/// The distance of the eye from the screen.
constexpr double kFocalLength = 2000;

}  // namespace

Node::~Node() {
    if (stage_) stage_->forget(*this);
}

void Node::adopt(std::unique_ptr<Node> child, QPointF position) {
    child->stage_ = stage_;
    child->parent_ = this;
    child->position_ = position;
    // Must follow the assignment of `stage_`: a change made in the child's constructor had no
    // stage to record it and left the revision at 0.
    child->contentChanged();
    children_.push_back(std::move(child));
}

void Node::removeChildren() {
    children_.clear();
    touchStage();
}

// Needs a parent. Raising B among A, B, C, D gives A, C, D, B, so the others keep their order.
void Node::raise() {
    auto& siblings = parent_->children_;
    if (siblings.back().get() == this) return;
    const auto self = std::find_if(siblings.begin(), siblings.end(), [this](const auto& n) { return n.get() == this; });
    std::rotate(self, self + 1, siblings.end());
    stackRevision_ = touchStage();
}

void Node::notify(Touch touch, const TouchEvent& event) const {
    for (const auto& [kind, handler] : handlers_) {
        if (kind == touch) handler(event);
    }
}

Node* Node::nodeAt(QPointF point) {
    if (!visible_) return nullptr;
    const QPointF local = toParent().inverted().map(point);
    if (mask_ && !mask_->contains(local)) return nullptr;
    if (hitArea_) return hitArea_->contains(local) ? this : nullptr;
    // From the back, because later children lie above earlier ones.
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        if (Node* found = (*child)->nodeAt(local)) return found;
    }
    return contains(local) ? this : nullptr;
}

QTransform Node::toParent() const {
    // 1 at depth 0, and 2000 / 4000 = 0.5 at depth 2000.
    const double perspective = kFocalLength / (kFocalLength + depth_);
    // Qt applies the last call first: a point is scaled, then rotated, then moved.
    return QTransform::fromTranslate(x(), y()).rotate(rotation_).scale(scale_.x() * perspective,
                                                                       scale_.y() * perspective);
}

QTransform Node::toWindow() const {
    return parent_ ? toParent() * parent_->toWindow() : toParent();
}

void Node::contentChanged() {
    contentRevision_ = touchStage();
}

std::uint64_t Node::touchStage() {
    return stage_ ? stage_->recordChange() : 0;
}

}  // namespace qx
