// How much of the page each veil lets through.

#include "app/scenario.h"

namespace qx {
namespace {

TEST(Veils, EachVeilLetsThePageThroughAtItsOwnStrength) {
    // What opens, a point of the page beside it, and the opacity of its white veil.
    const struct {
        const char* name;
        QPointF opens;
        QPointF beside;
        double veil;
    } cases[] = {{"languages", at::kLanguages, {900, 1300}, 0.4},
                 {"about", at::kAbout, {30, 2500}, 0.8},
                 {"examples", at::kExamples, {30, 1630}, 0.8},
                 {"calculus", at::kCalculusHelp, {30, 1630}, 0.8},
                 {"table", at::kData, {100, 1300}, 0.4},
                 {"device list", at::kDeviceList, {900, 1300}, 0.4},
                 {"uploaded list", at::kUploadedList, {900, 1300}, 0.4},
                 {"infinity dialog", at::kInfinityButton, {500, 1300}, 0.4}};
    for (const auto& [name, opens, beside, veil] : cases) {
        // Tall enough to show the page below the About page.
        User user({.size = QSize(1000, 3000)});
        const QColor page(user.colourAt(beside));
        user.use(opens);
        EXPECT_TRUE(alike(user.colourAt(beside), blend(page, 0xFFFFFF, veil), 3))
            << name << ": " << QColor(user.colourAt(beside)).name().toStdString() << " over "
            << page.name().toStdString();
    }
}

}  // namespace
}  // namespace qx
