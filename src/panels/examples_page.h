#pragma once

#include <vector>

#include "panels/help_page.h"

namespace qx {

/// Equations to start with, which can be marked and copied, and a pager through pictures of graphs.
class ExamplesPage : HelpPage {
public:
    ExamplesPage(const Context& context, PanelLayer& panels);

private:
    void buildTable();
    void buildPager();
    void turn(int step);

    std::vector<Node*> pictures_;
    TextField* counter_ = nullptr;
    int shown_ = 0;
};

}  // namespace qx
