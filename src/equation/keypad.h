#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "ui/buttons.h"

namespace qx {

struct KeypadKey;

/// The on-screen keypad: a panel of 43 keys that slides in below the equation field.
class Keypad : Screen {
public:
    explicit Keypad(const Context& context);

    bool shown() const { return panel_.visible(); }
    bool sliding() const;
    /// Slides in and scrolls the equation field to the top of the window, unless it shows or the page is moving.
    void open();
    void close();
    void hide() { panel_.hide(); }
    /// Shrinks the keypad about the middle of its top edge until it reaches no lower than the window's bottom while
    /// the field is at the top of the window. It never grows beyond its size.
    void fitToWindow();

    /// Dims the keys that mean nothing in the current mode and lights the others.
    void followMode();
    /// Lights Enter, which stays dimmed during a remote evaluation.
    void restoreEnter() { enter_->setOpacity(1); }

    std::function<void(const QString&)> onKey;
    Action onBack;
    Action onClear;
    Action onEnter;

private:
    Node& addFace(QPointF position, double width);
    void addKey(const KeypadKey& key);
    Node& addCommandKey(double x, const char* languageKey, const char* caption, Action action);
    void followSwipes();
    void slide(void (Node::*coordinate)(double), double from, double to, Action onEnd);
    void slideOut(void (Node::*coordinate)(double), double from, double to);

    Node& slot_;
    Node& panel_;
    /// The keys that mean something in some modes only.
    std::vector<std::pair<const KeypadKey*, Fade>> modeKeys_;
    Node* enter_ = nullptr;
    Clock::TweenId slide_ = 0;
    std::optional<QPointF> swipeStart_;
};

}  // namespace qx
