#pragma once

#include "panels/panel_layer.h"
#include "panels/preferences.h"

namespace qx {

/// The list of languages, and the box that asks, in the picked language, whether to keep it.
class LanguageList : Screen {
public:
    LanguageList(const Context& context, PanelLayer& panels, Preferences& preferences);

private:
    void addCell(Node& list, int index);
    void buildConfirmationBox();
    void pick(const Language& language);
    void confirm();

    PanelLayer& panels_;
    Preferences& preferences_;
    Node* box_ = nullptr;
    TextField* sentence_ = nullptr;
};

}  // namespace qx
