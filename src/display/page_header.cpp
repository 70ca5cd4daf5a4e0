/*
 * Builds the fixed top of the page, from the back forwards: the blue ground, the backdrop, the
 * outline, then the logo, title and version label. Only the title is kept, for title() to hand
 * out.
 */
#include "display/page_header.h"

#include "ui/artwork.h"

namespace qx {

PageHeader::PageHeader(const Context& context) : Screen(context) {
    constexpr Box kPage{kPageWidth, kPageHeight, 10};
    ui.page.add<Shape>({}, kPage, rgb(kBlue));
    ui.page.add<Picture>({}, "page_backdrop.svg", QSizeF(kPageWidth, 1620)).setOpaque();
    // Drawn without a brush, or it would cover the backdrop.
    ui.page.add<Shape>({}, kPage, Qt::NoBrush, navyOutline()).setGlow({0xFFFFFF, 0.4, 40, 2});

    ui.page.add<Picture>({12, 6}, "logo.svg", QSizeF(144, 144));
    title_ = &ui.page.add<Picture>({190, 28}, "title.svg", QSizeF(680, 95));
    ui.wording.addLabel(ui.page, {.key = "version",
                                  .style = Style::Version,
                                  .box = {270, 125, 600, 36},
                                  .startText = "With Zezedodir Iredarod    Version 5.1"});
}

}  // namespace qx
