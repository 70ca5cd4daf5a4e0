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

    /// A finger begins to mark only once it is further than this many window pixels from its press: a finger that taps
    /// does not stand still.
    void setMarkStart(double pixels) { markStart_ = pixels; }
    void press(Node* hit, QPointF position);
    void drag(QPointF position);
    void release() { selecting_ = false; }
    /// The press is drawing a selection, and `position`, in window pixels, lies on the text that it may mark, or on
    /// the field while the mark holds text.
    bool marking(QPointF position) const;
    /// The press has marked text: the touch marks, and taps nothing.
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
    double markStart_ = 0;
};

}  // namespace qx
