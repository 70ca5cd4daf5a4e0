#pragma once

#include <optional>

#include "notation/refusal.h"
#include "panels/preferences.h"
#include "ui/artwork.h"

namespace qx {

/// The error box, and the two notices that the user can switch off for good. None of them blocks the page.
class Notices : Screen {
public:
    Notices(const Context& context, Preferences& preferences);

    void showError(const Refusal& refusal);
    /// Does nothing once the notice has been switched off.
    void show(Notice notice);
    void hideError() { errorBox_.frame.hide(); }
    /// Hides what was said about the last evaluation. The calculus notice stays.
    void hideVerdicts();

    /// The message of the error box while it shows.
    std::optional<QString> error() const;

private:
    struct MessageBox {
        Node& frame;
        Node& sheet;
        TextField& message;
        Node& closeButton;
    };

    MessageBox addBox(double messageWidth);
    void addTickBox(const MessageBox& box, Notice notice);
    static void present(const MessageBox& box, const QString& text, const TextFormat& format);

    Preferences& preferences_;
    MessageBox errorBox_;
    MessageBox imaginaryNotice_;
    MessageBox calculusNotice_;
};

}  // namespace qx
