#pragma once

#include "panels/panel_layer.h"
#include "panels/preferences.h"

namespace qx {

/// The list of languages, and the box that asks, in the picked language, whether to keep it.
/// Nothing else speaks that language until the answer is yes.
class LanguageList : Screen {
public:
    LanguageList(const Context& context, PanelLayer& panels, Preferences& preferences);

    /// The language that the box is asking about; null while it is hidden.
    const Language* picked() const { return box_->visible() ? picked_ : nullptr; }

private:
    void addCell(Node& list, int index);
    void buildConfirmationBox();
    void pick(const Language& language);
    void confirm();

    PanelLayer& panels_;
    Preferences& preferences_;
    Node* box_ = nullptr;
    TextField* sentence_ = nullptr;
    const Language* picked_ = nullptr;
};

}  // namespace qx
