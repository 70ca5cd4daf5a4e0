#pragma once

#include "ui/context.h"

namespace qx {

/// The page's backdrop, with the logo, the title and the version line.
class PageHeader : Screen {
public:
    explicit PageHeader(const Context& context);

    Node& title() const { return *title_; }

private:
    Node* title_;
};

}  // namespace qx
