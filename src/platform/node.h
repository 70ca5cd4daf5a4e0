#pragma once

#include <QPointF>
#include <QRectF>
#include <QTransform>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPainter;

namespace qx {

class Stage;

/// `Enter` and `Leave` go to each node that the pointer comes onto or off; all others bubble up to the root.
enum class Touch { Press, Move, Release, Tap, Enter, Leave, Pinch };

struct TouchEvent {
    QPointF position;     ///< In window pixels.
    QPointF pinch{1, 1};  ///< How much the fingers' spread changed along x and y since the last step.
};

/// An object of the display tree: a plain one groups its children, a subclass also draws something beneath them.
/// A node owns its children, and later children lie above earlier ones.
class Node {
public:
    using Handler = std::function<void(const TouchEvent&)>;

    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    /// Makes a new topmost child at `position`.
    template <class T = Node, class... Arguments>
    T& add(QPointF position = {}, Arguments&&... arguments) {
        auto child = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T& made = *child;
        adopt(std::move(child), position);
        return made;
    }
    void removeChildren();
    /// Puts this node in front of its siblings.
    void raise();
    Node* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }

    QPointF position() const { return position_; }
    double x() const { return position_.x(); }
    double y() const { return position_.y(); }
    QPointF scale() const { return scale_; }
    double rotation() const { return rotation_; }
    double opacity() const { return opacity_; }
    bool visible() const { return visible_; }
    const std::optional<QRectF>& mask() const { return mask_; }
    bool pixelAligned() const { return pixelAligned_; }

    void setPosition(QPointF position) { change(position_, position); }
    void setX(double x) { setPosition({x, y()}); }
    void setY(double y) { setPosition({x(), y}); }
    void setScale(double scale) { change(scale_, {scale, scale}); }
    void setScaleX(double scale) { change(scale_, {scale, scale_.y()}); }
    void setScaleY(double scale) { change(scale_, {scale_.x(), scale}); }
    /// Degrees, clockwise about the node's origin.
    void setRotation(double degrees) { change(rotation_, degrees); }
    /// Distance behind the screen, in perspective about the node's origin.
    void setDepth(double depth) { change(depth_, depth); }
    /// Opacities multiply down the tree, and only the product is held to 1.
    void setOpacity(double opacity) { change(opacity_, opacity); }
    void setVisible(bool visible) { change(visible_, visible); }
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    /// Nothing of this node or its children shows or takes touches outside `rect`, given in its own units.
    void setMask(QRectF rect) { change(mask_, {rect}); }
    /// Keeps the origin on a whole device pixel, so that everything inside can move without being drawn anew.
    void alignToPixels() { change(pixelAligned_, true); }

    /// The node takes touches in `rect` in place of wherever it or its children draw. An empty one lets all through.
    void setHitArea(QRectF rect) { hitArea_ = rect; }
    /// Adds a handler, with or without a `TouchEvent` parameter. Handlers run in the order in which they were added.
    template <class Function>
    void on(Touch touch, Function function) {
        if constexpr (std::is_invocable_v<Function>) {
            handlers_.emplace_back(touch, [function](const TouchEvent&) { function(); });
        } else {
            handlers_.emplace_back(touch, std::move(function));
        }
    }
    bool listens() const { return !handlers_.empty(); }
    void notify(Touch touch, const TouchEvent& event) const;
    /// The topmost visible node of this subtree at `point`, which is in the parent's units.
    Node* nodeAt(QPointF point);

    QTransform toParent() const;
    QTransform toWindow() const;
    QPointF fromWindow(QPointF point) const { return toWindow().inverted().map(point); }

    /// What `paint` may touch, in the node's own units.
    virtual QRectF contentBounds() const { return {}; }
    /// A rectangle that `paint` covers without letting anything shine through.
    virtual QRectF opaqueBounds() const { return {}; }
    /// A band across the drawing in which every row of pixels is like the next. Only its top and bottom count.
    virtual QRectF repeatingBand() const { return {}; }
    virtual void paint(QPainter& /*painter*/) const {}

    /// Both only grow, and no two changes on a stage share a value.
    std::uint64_t contentRevision() const { return contentRevision_; }
    std::uint64_t stackRevision() const { return stackRevision_; }

protected:
    Stage& stage() const { return *stage_; }
    /// To be called whenever `paint` would draw something else.
    void contentChanged();
    virtual bool contains(QPointF point) const { return contentBounds().contains(point); }

private:
    friend class Stage;

    void adopt(std::unique_ptr<Node> child, QPointF position);
    std::uint64_t touchStage();

    template <class T>
    void change(T& property, const T& value) {
        if (property == value) return;
        property = value;
        touchStage();
    }

    Stage* stage_ = nullptr;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::pair<Touch, Handler>> handlers_;
    QPointF position_;
    QPointF scale_{1, 1};
    double rotation_ = 0;
    double depth_ = 0;
    double opacity_ = 1;
    bool visible_ = true;
    bool pixelAligned_ = false;
    std::optional<QRectF> mask_;
    std::optional<QRectF> hitArea_;
    std::uint64_t contentRevision_ = 0;
    std::uint64_t stackRevision_ = 0;
};

}  // namespace qx
