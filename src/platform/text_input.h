#pragma once

#include <QPointF>

#include <functional>

class QKeyEvent;

namespace qx {

class Node;
class TextField;

/// The focus of a stage, and what the pointer and a hardware keyboard do to the text field that has it.
class TextInput {
public:
    void offerDefault(TextField& field);
    void focus(TextField* field);
    void forget(const Node& node);

    /// A finger that strays no further than this many window pixels from its press is tapping, not marking.
    void setTapSlack(double pixels) { tapSlack_ = pixels; }
    void press(Node* hit, QPointF position);
    void drag(QPointF position);
    void release() { selecting_ = false; }
    /// The press is drawing a selection, and `position`, in window pixels, still lies on its field.
    bool marking(QPointF position) const;
    /// The press has drawn a selection, and has gone further than a tap strays: the touch marks, and taps nothing.
    bool marked() const { return marked_; }
    /// The press did not mean the text: the selection that it was drawing shrinks back to where it went down.
    void cancelSelection();
    /// A key that a read-only field has no use for goes to the default field.
    void key(const QKeyEvent& event);

    /// While this says no, keys only select and copy.
    std::function<bool()> mayEdit = [] { return true; };

private:
    TextField* focused_ = nullptr;
    TextField* default_ = nullptr;
    bool selecting_ = false;
    bool marked_ = false;
    QPointF pressedAt_;
    double tapSlack_ = 0;
};

}  // namespace qx
