#pragma once

#include "ui/context.h"

namespace qx {

/// The cloud that switches remote evaluation on and off. Its gear turns while it is on.
class RemoteToggle : Screen {
public:
    explicit RemoteToggle(const Context& context);

private:
    void toggle();

    Node& cloud_;
    Node* gear_;
    Timer turning_;
    EvaluatorChoice choiceBefore_ = EvaluatorChoice::Local;
};

}  // namespace qx
