/*
 * Turns pointer positions into touches, finds the node each one is meant for and passes it from
 * there up to the root. Press, move and release first bring the pointer and the hovered nodes up
 * to date, then tell the text input, then the handlers. The same object counts changes to the
 * tree, so that its owner hears once that a new picture is due. It holds plain pointers to nodes,
 * which have to be dropped through `forget` before a node goes.
 */
#include "platform/stage.h"

#include <algorithm>
#include <utility>

namespace qx {
namespace {

Node* targetOf(Node* node) {
    while (node && !node->listens()) node = node->parent();
    return node;
}

}  // namespace

Stage::Stage(QSize size) : size_(size) {
    root_.stage_ = this;
}

Stage::~Stage() {
    // Cleared first, so that a change recorded while the tree is taken down calls nobody.
    onChanged = nullptr;
    root_.removeChildren();
}

void Stage::resize(QSize size) {
    if (size == size_) return;
    size_ = size;
    recordChange();
    if (onResized) onResized();
}

void Stage::press(QPointF position) {
    down_ = true;
    // Set before the handlers run, so that a handler of the press can still call `cancelTap`.
    pressed_ = pointAt(position);
    textInput_.press(nodeAt(position), position);
    bubble(pressed_, Touch::Press);
}

void Stage::move(QPointF position) {
    if (dragged_) {
        // If the node lay at 30 and was gripped at 50, the offset is 20, and a pointer at 65 puts
        // it at 45. It moves before the lookup below, which thus sees it in its new place.
        const QPointF wanted = dragged_->parent()->fromWindow(position) - dragOffset_;
        dragged_->setPosition({std::clamp(wanted.x(), dragBounds_.left(), dragBounds_.right()),
                               std::clamp(wanted.y(), dragBounds_.top(), dragBounds_.bottom())});
    }
    textInput_.drag(position);
    if (textInput_.marked()) pressed_ = nullptr;
    bubble(pointAt(position), Touch::Move);
}

void Stage::release(QPointF position) {
    Node* target = pointAt(position);
    down_ = false;
    stopDrag();
    textInput_.release();
    bubble(target, Touch::Release);
    // Emptied before the tap is sent. After a cancelled touch the two can only be equal when both
    // are null, and then `bubble` does nothing.
    if (std::exchange(pressed_, nullptr) == target) bubble(target, Touch::Tap);
}

void Stage::leave() {
    hover(nullptr);
}

void Stage::pinch(QPointF position, QPointF factors) {
    cancelTap();
    // Looked up without `pointAt`, so the hovered nodes stay as they are and the catch-all gets no
    // pinch.
    bubble(targetOf(nodeAt(position)), Touch::Pinch, factors);
}

void Stage::cancelTap() {
    pressed_ = nullptr;
    textInput_.cancelSelection();
}

void Stage::startDrag(Node& node, QRectF bounds) {
    dragged_ = &node;
    dragBounds_ = bounds;
    dragOffset_ = node.parent()->fromWindow(pointer_) - node.position();
}

QRegion Stage::render(double density) {
    // Noted before drawing, so that a change recorded meanwhile counts as a new one.
    renderedRevision_ = revision_;
    return compositor_.render(root_, size_, density);
}

std::uint64_t Stage::recordChange() {
    // With both revisions at 5, the first change makes 6 and calls `onChanged`; the next makes 7
    // silently, until a render catches up.
    const bool first = !changed();
    ++revision_;
    if (first && onChanged) onChanged();
    return revision_;
}

void Stage::forget(const Node& node) {
    for (Node** reference : {&catchAll_, &pressed_, &dragged_}) {
        if (*reference == &node) *reference = nullptr;
    }
    std::erase(hovered_, &node);
    textInput_.forget(node);
    compositor_.forget(node);
}

Node* Stage::nodeAt(QPointF position) {
    return QRectF({}, size_).contains(position) ? root_.nodeAt(position) : nullptr;
}

/// Moves the pointer, with the leaves and enters that this brings, and returns the target under it.
Node* Stage::pointAt(QPointF position) {
    pointer_ = position;
    Node* target = targetOf(nodeAt(position));
    if (catchAll_ && (!target || target == &root_)) target = catchAll_;
    hover(target);
    return target;
}

void Stage::hover(Node* target) {
    std::vector<Node*> chain;
    for (Node* node = target; node; node = node->parent()) chain.push_back(node);
    const std::vector<Node*> before = std::exchange(hovered_, chain);

    const auto notifyMissing = [this](const std::vector<Node*>& nodes, const std::vector<Node*>& others, Touch touch) {
        for (Node* node : nodes) {
            if (std::find(others.begin(), others.end(), node) == others.end()) node->notify(touch, {pointer_});
        }
    };
    // Going from one button to its neighbour in the same panel, the first leaves and the second
    // enters, while the panel and the root are in both chains and hear nothing.
    notifyMissing(before, chain, Touch::Leave);
    notifyMissing(chain, before, Touch::Enter);
}

// A handler must not destroy the node that it belongs to, nor one above it.
void Stage::bubble(Node* target, Touch touch, QPointF pinch) {
    const TouchEvent event{pointer_, pinch};
    for (Node* node = target; node; node = node->parent()) node->notify(touch, event);
}

}  // namespace qx
