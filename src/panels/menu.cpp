#include "panels/menu.h"

#include "platform/picture.h"
#include "protocol/paths.h"
#include "ui/buttons.h"

namespace qx {
namespace {

constexpr double kFullWidth = 980;
constexpr double kHalfWidth = 488;
/// A caption keeps this far from both ends of its button, clear of the icon there.
constexpr double kCaptionMargin = 100;

}  // namespace

Menu::Menu(const Context& context, PanelLayer& panels) : Screen(context) {
    const auto opens = [&panels](PanelCode code) { return [&panels, code] { panels.transition(code); }; };
    const auto visits = [this](std::string_view path) { return [this, path] { onSitePage(path); }; };

    addCaption(addButton({10, 1730}, "menu_about.svg", kFullWidth, opens(PanelCode::About)),  //
               "gra552", "About", Style::MenuEntry, Place::AboutCaptionY);
    addCaption(addButton({10, 1860}, "menu_examples.svg", kFullWidth, opens(PanelCode::Examples)),  //
               "graf552", "Examples", Style::MenuEntry, Place::MenuCaptionY);
    addCaption(addButton({10, 1990}, "menu_calculus.svg", kFullWidth, opens(PanelCode::CalculusHelp)),  //
               "calText0", "Calculus", Style::MenuEntry, Place::MenuCaptionY);
    addButton({10, 2120}, "menu_language.svg", kFullWidth, opens(PanelCode::Languages));

    Node& uploads = addButton({10, 2380}, "menu_half.svg", kHalfWidth, opens(PanelCode::UploadedGraphs));
    uploads.add<Picture>({11, 11}, "cloud.svg", QSizeF(60, 40));
    uploads.add<Picture>({84, 33}, "arrow_up.svg", QSizeF(22, 33), Picture::Origin::Centre).setRotation(180);
    addCaption(uploads, nullptr, "XML", Style::MenuHalf, Place::HalfCaptionY);
    Node& saved = addButton({500, 2380}, "menu_half.svg", kHalfWidth, opens(PanelCode::DeviceGraphs));
    saved.add<Picture>({11, 11}, "disk.svg", QSizeF(36, 36));
    addCaption(saved, "textex2", "Open XML", Style::MenuHalf, Place::HalfCaptionY);

    addCaption(addButton({10, 2510}, "menu_plain.svg", kFullWidth, visits(kPrivacyPolicyPath)),  //
               "backText3aa", "Privacy Policy", Style::MenuAction, Place::LinkCaptionY);
    addCaption(addButton({10, 2640}, "menu_plain.svg", kFullWidth, visits(kTermsOfUsePath)),  //
               "backText3", "Terms of Use", Style::MenuAction, Place::LinkCaptionY);
}

Node& Menu::addButton(QPointF position, const char* artwork, double width, Action action) {
    auto& button = ui.page.add<Picture>(position, artwork, QSizeF(width, 122));
    onUnlessMoving(ui.state, button, Touch::Tap, std::move(action));
    return button;
}

void Menu::addCaption(Node& button, const char* key, const char* startText, Style style, Place place) {
    const double width = button.contentBounds().width();
    const double margin = kCaptionMargin * width / kFullWidth;
    const QRectF box(margin, 0, width - 2 * margin, 96);
    ui.wording.followY(place, ui.wording.addLabel(button, {key, style, box, TextFlow::Line, startText}));
}

}  // namespace qx
