#pragma once

#include <functional>
#include <string_view>

#include "panels/panel_layer.h"

namespace qx {

struct MenuButton;

/// The column of wide buttons at the foot of the page, apart from the save button.
class Menu : Screen {
public:
    Menu(const Context& context, PanelLayer& panels);

    /// A page of the web site is asked for.
    std::function<void(std::string_view path)> onSitePage;

private:
    void addButton(const MenuButton& button);

    PanelLayer& panels_;
};

}  // namespace qx
