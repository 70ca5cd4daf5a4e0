/*
 * Lays out two boxed definitions with links, a note, a picture of the buttons and one explanation
 * for each of the two tools, all in the constructor. Positions that vary come from the wording,
 * and the rest are fixed. The page does not open an article itself: a tapped link hands its path
 * to `onArticle`, which the owner must set before a tap can come, since calling an empty
 * std::function throws.
 */
#include "panels/calculus_page.h"

namespace qx {
namespace {

/// The share of a definition's box that the line of its link takes.
constexpr double kLinkLineHeight = 23;

// Hands the field back, so that it can wrap the call that adds the field.
TextField& boxed(TextField& field) {
    field.setBackground(0xD9EED9);
    field.setBorder(0x000000);
    return field;
}

}  // namespace

CalculusPage::CalculusPage(const Context& context, PanelLayer& panels)
    : HelpPage(context, panels, PanelCode::CalculusHelp, 976) {
    Wording& wording = ui.wording;
    wording.addLabel(sheet, {"calText0", Style::CalculusTitle, {30, 10, 623, 40}});
    addDefinition({30, 50, 623, 120}, "calText1", "calText3", "/wiki/Calculus");
    addDefinition({30, 190, 623, 91}, "calText1b", "calText3b", "/wiki/Set_(mathematics)");

    wording.addLabel(sheet, {"calText444b", Style::CalculusNote, {130, 310, 423, 50}, TextFlow::Paragraph});
    auto& note = wording.addLabel(sheet, {"calText444", Style::CalculusNote, {0, 0, 623, 64}, TextFlow::Paragraph});
    wording.followY(Place::CentredNoteY, note);
    wording.follow(Place::CentredNoteX, [&note](double x) {
        note.setX(x);
        // Keeps equal margins within a width of 683: x = 30 gives 623, and x = 100 gives 483.
        note.setWidth(683 - 2 * x);
    });

    sheet.add<Picture>({30, 460}, "calculus_buttons.png", QSizeF(288, 192));
    addTool(330, "y'", "calText505");
    addTool(500, "x'", "calText6");
    auto& closingNote =
        wording.addLabel(sheet, {"calText7", Style::CalculusText, {30, 0, 623, 230}, TextFlow::Paragraph});
    wording.followY(Place::ClosingNoteY, boxed(closingNote));
}

void CalculusPage::addDefinition(QRectF box, const char* textKey, const char* linkKey, std::string_view article) {
    boxed(addText(sheet, box, {}, {}));
    ui.wording.addLabel(sheet,
                        {textKey, Style::CalculusText, box.adjusted(0, 0, 0, -kLinkLineHeight), TextFlow::Paragraph});

    // For the first box, 50 to 170, the text ends at 147 and the link line starts at 149.
    const double y = box.bottom() - kLinkLineHeight + 2;
    addText(sheet, {30, y, 136, kLinkLineHeight}, inked(16, Align::Right), "Wikipedia:");
    auto& link = ui.wording.addLabel(sheet, {linkKey, Style::CalculusLink, {170, y, 150, 40}});
    // Looks the colour up anew each time instead of keeping a copy, so it follows the current
    // format of the style.
    const auto rest = [this, &link] { link.setColour(ui.wording.format(Style::CalculusLink).colour); };
    link.on(Touch::Enter, [&link] { link.setColour(0xFAFA0A); });
    link.on(Touch::Leave, rest);
    // `article` is a view that owns no characters. The paths passed in are literals, which last as
    // long as the program.
    link.on(Touch::Tap, [this, rest, article] {
        rest();
        onArticle(article);
    });
}

void CalculusPage::addTool(double x, const char* name, const char* explanationKey) {
    Wording& wording = ui.wording;
    // Both tools follow the same two places, so their names and explanations stay level with each
    // other.
    wording.followY(Place::ToolNameY, boxed(addText(sheet, {x, 0, 160, 25}, inked(16, Align::Centre), name)));
    const Label explanation{explanationKey, Style::CalculusExplanation, {x, 0, 160, 188}, TextFlow::Paragraph};
    wording.followY(Place::ToolExplanationY, wording.addLabel(sheet, explanation));
}

}  // namespace qx
