#pragma once

#include <QPointF>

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

    void press(Node* hit, QPointF position);
    void drag(QPointF position);
    void release() { selecting_ = false; }
    void key(const QKeyEvent& event);

private:
    TextField* focused_ = nullptr;
    TextField* default_ = nullptr;
    bool selecting_ = false;
};

}  // namespace qx
