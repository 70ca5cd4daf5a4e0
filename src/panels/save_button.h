#pragma once

#include "ui/context.h"

namespace qx {

struct SaveOutcome {
    bool uploaded;
    bool stored;
};

/// "Save as XML", with the strip that tells for five seconds how a save went.
class SaveButton : Screen {
public:
    explicit SaveButton(const Context& context);

    void report(SaveOutcome outcome);

    Action onSave;

private:
    struct Verdict {
        Node* tick;
        Node* cross;

        void show(bool succeeded) const;
    };

    Verdict addVerdict(QPointF centre);
    void fadeStrip(double from, double to);

    Node& button_;
    Node* strip_ = nullptr;
    Verdict upload_{};
    Verdict device_{};
    bool saving_ = false;
    Timer stripTime_;
};

}  // namespace qx
