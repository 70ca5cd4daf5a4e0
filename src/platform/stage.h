#pragma once

#include <QSize>

#include <functional>
#include <vector>

#include "platform/compositor.h"
#include "platform/node.h"
#include "platform/text_input.h"

namespace qx {

/// The inside of the window: the display tree, the input that reaches it and the picture of it.
///
/// The target of a touch is the nearest node with handlers at or above the one under the pointer, so a button and its
/// caption count as one. A tap follows the release when the press had the same target, unless the touch marked a text
/// on its way or became a gesture.
class Stage {
public:
    explicit Stage(QSize size);
    ~Stage();

    Node& root() { return root_; }
    const Node& root() const { return root_; }
    QSize size() const { return size_; }
    void resize(QSize size);

    /// Receives the touches that hit nothing else, such as a release outside the window.
    void setCatchAll(Node& node) { catchAll_ = &node; }
    bool pointerDown() const { return down_; }
    void press(QPointF position);
    void move(QPointF position);
    void release(QPointF position);
    /// The pointer is gone: the finger was lifted or the mouse left the window.
    void leave();
    /// One step of a pinch. The touch that it belongs to ends without a tap.
    void pinch(QPointF position, QPointF factors);
    /// The touch under way has become a gesture, and ends without a tap. What it began to select is let go.
    void cancelTap();
    /// Makes `node` follow the pointer within `bounds`, in its parent's units, until `stopDrag` or the release.
    void startDrag(Node& node, QRectF bounds);
    void stopDrag() { dragged_ = nullptr; }
    bool dragging() const { return dragged_; }

    TextInput& textInput() { return textInput_; }

    bool changed() const { return renderedRevision_ != revision_; }
    /// Brings `frame` up to date and returns the device pixels that changed.
    QRegion render(double density = 1);
    const QImage& frame() const { return compositor_.frame(); }

    /// The first change after a `render`.
    std::function<void()> onChanged;
    std::function<void()> onResized;

private:
    friend class Node;

    std::uint64_t recordChange();
    void forget(const Node& node);
    Node* nodeAt(QPointF position);
    Node* pointAt(QPointF position);
    void hover(Node* target);
    void bubble(Node* target, Touch touch, QPointF pinch = {1, 1});

    QSize size_;
    std::uint64_t revision_ = 1;
    std::uint64_t renderedRevision_ = 0;
    Compositor compositor_;
    TextInput textInput_;

    QPointF pointer_;
    bool down_ = false;
    Node* catchAll_ = nullptr;
    Node* pressed_ = nullptr;
    std::vector<Node*> hovered_;
    Node* dragged_ = nullptr;
    QRectF dragBounds_;
    QPointF dragOffset_;

    Node root_;
};

}  // namespace qx
