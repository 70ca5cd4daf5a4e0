#pragma once

#include <functional>
#include <string_view>

#include "panels/help_page.h"

namespace qx {

/// What calculus is, and what the two derivative buttons draw.
class CalculusPage : HelpPage {
public:
    CalculusPage(const Context& context, PanelLayer& panels);

    /// An article of the encyclopedia is asked for.
    std::function<void(std::string_view path)> onArticle;

private:
    void addDefinition(QRectF box, const char* textKey, const char* linkKey, std::string_view article);
    void addTool(double x, const char* name, const char* explanationKey);
};

}  // namespace qx
