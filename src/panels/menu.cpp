/*
 * Turns a fixed table of buttons into pictures with captions that open something when tapped. A
 * table entry holds either a panel code, which goes straight to the panel layer, or a path, which
 * is handed to `onSitePage`. That callback must be set before such a button is tapped.
 */
#include "panels/menu.h"

#include <variant>

#include "platform/picture.h"
#include "protocol/paths.h"
#include "ui/buttons.h"

namespace qx {

struct MenuButton {
    QPointF position;
    const char* artwork;
    std::variant<PanelCode, std::string_view> opens;  ///< A panel, or a path on the web site.
    const char* caption = nullptr;
    const char* key = nullptr;
    Style style = Style::MenuEntry;
    Place place = Place::MenuCaptionY;
};

namespace {

using enum PanelCode;
using enum Style;
using enum Place;

// Entries that end after the key take the default style and place. The one for `Languages` ends
// after its target, so its caption stays null and it gets no label.
constexpr MenuButton kMenuButtons[] = {
    {{10, 1730}, "menu_about.svg", About, "About", "gra552", MenuEntry, AboutCaptionY},
    {{10, 1860}, "menu_examples.svg", Examples, "Examples", "graf552"},
    {{10, 1990}, "menu_calculus.svg", CalculusHelp, "Calculus", "calText0"},
    {{10, 2120}, "menu_language.svg", Languages},
    {{10, 2380}, "menu_uploaded.svg", UploadedGraphs, "XML", nullptr, MenuHalf, HalfCaptionY},
    {{500, 2380}, "menu_device.svg", DeviceGraphs, "Open XML", "textex2", MenuHalf, HalfCaptionY},
    {{10, 2510}, "menu_plain.svg", kPrivacyPolicyPath, "Privacy Policy", "backText3aa", MenuAction, LinkCaptionY},
    {{10, 2640}, "menu_plain.svg", kTermsOfUsePath, "Terms of Use", "backText3", MenuAction, LinkCaptionY},
};

}  // namespace

Menu::Menu(const Context& context, PanelLayer& panels) : Screen(context), panels_(panels) {
    for (const MenuButton& button : kMenuButtons) addButton(button);
}

void Menu::addButton(const MenuButton& button) {
    // Two halves share a row: the left one spans 10 to 498, the right one 500 to 988.
    const double width = button.style == MenuHalf ? 488 : 980;
    auto& face = ui.page.add<Picture>(button.position, button.artwork, QSizeF(width, 122));
    // Capturing the button by reference works because the table has static storage and outlives
    // the loop in the constructor.
    onUnlessMoving(ui.state, face, Touch::Tap, [this, &button] {
        if (const auto* code = std::get_if<PanelCode>(&button.opens)) return panels_.transition(*code);
        onSitePage(std::get<std::string_view>(button.opens));
    });
    if (!button.caption) return;

    // Clear of the icon at the left end.
    const QRectF box(0.1 * width, 0, 0.8 * width, 96);
    const Label caption{button.key, button.style, box, TextFlow::Line, button.caption};
    ui.wording.followY(button.place, ui.wording.addLabel(face, caption));
}

}  // namespace qx
