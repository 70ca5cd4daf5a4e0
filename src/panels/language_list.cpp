/*
 * Lays out the languages in a grid of two columns and asks for confirmation before switching. A
 * tap on a cell remembers the language and shows the box, worded in that language, over the list.
 * The cross only hides the box, so the list stays open for another pick. The tick stores the
 * choice, removes the panel at once and then translates the page.
 */
#include "panels/language_list.h"

#include "panels/help_page.h"
#include "panels/list_bar.h"
#include "ui/buttons.h"

namespace qx {
namespace {

constexpr QSizeF kCellSize(200, 50);
constexpr int kColumns = 2;

}  // namespace

LanguageList::LanguageList(const Context& context, PanelLayer& panels, Preferences& preferences)
    : Screen(context), panels_(panels), preferences_(preferences) {
    // Rounds up, so 13 languages give (13 + 1) / 2 = 7 rows. The fourteenth cell is drawn too, but
    // `addCell` leaves it without caption or tap.
    const int rows = (static_cast<int>(languageTable().size()) + kColumns - 1) / kColumns;
    const double height = rows * kCellSize.height();
    Node& list = ui.page.add<Shape>({}, Box{kColumns * kCellSize.width(), height}, Qt::white);
    list.alignToPixels();
    list.hide();
    for (int index = 0; index < rows * kColumns; ++index) addCell(list, index);

    Node& bar = addListBar(ui.page, [this] { panels_.transition(closing(PanelCode::Languages)); });
    // Must run before `attach`, which receives the value that `box_` has at that moment.
    buildConfirmationBox();
    panels_.attach(PanelCode::Languages,
                   {.sheet = &list, .height = [height] { return height; }, .bar = &bar, .box = box_});
}

void LanguageList::addCell(Node& list, int index) {
    const int row = index / kColumns;
    const QPointF corner(kCellSize.width() * (index % kColumns), kCellSize.height() * row);
    auto& cell = list.add<Picture>(corner, "language_cell.svg", kCellSize);
    if (index >= std::ssize(languageTable())) return;

    const Language& language = languageTable()[index];
    // All captions have one letter size and one baseline, whatever the habits of their typefaces.
    const TypefaceMetrics metrics = metricsOf(language.typeface);
    // A typeface whose ascent exceeds the standard one by 0.2 starts 22 * 0.2 = 4.4 higher, at 4.6
    // instead of 9. Dividing the size by the scale evens out the letters: a scale of 1.1 gives
    // size 20.
    const double y = 9 + 22 * (metricsOf(Typeface::Standard).ascent - metrics.ascent);
    const TextFormat format{22 / metrics.scale, Weight::Plain, 0xFFFFFF, Align::Centre, language.typeface};
    cell.add<TextField>({0, y}, QSizeF(kCellSize.width(), kCellSize.height() - y), format, language.caption);
    // The handler, and later `picked_`, refer to the table's own entry, which must therefore stay
    // in place as long as this list is in use.
    cell.on(Touch::Tap, [this, &language] { pick(language); });
}

void LanguageList::buildConfirmationBox() {
    const Frame box = addFrame(ui.page, {}, {1000, 700}, 50, 0.72);
    box_ = &box.frame;
    box.sheet.setFill(Qt::white);
    sentence_ = &box.sheet.add<TextField>({75, 70}, QSizeF(750, 300), TextFormat(), QString(), TextFlow::Paragraph);
    const auto addAnswer = [&](double x, const char* artwork, const Action& action) {
        auto& answer = box.sheet.add<Picture>({x - 85, 380}, artwork, QSizeF(170, 170));
        dimWhilePressed(ui.state, answer, 0.5);
        answer.on(Touch::Tap, action);
    };
    const Action cancel = [this] { box_->hide(); };
    addAnswer(300, "cross.svg", cancel);
    addAnswer(600, "tick.svg", [this] { confirm(); });
    addCloseBox(box.frame, {940, 10}, cancel);
}

void LanguageList::pick(const Language& language) {
    picked_ = &language;
    sentence_->setText(readLanguageFile(language).value("backText1L"), formatOf(Style::Confirmation, &language));
    // This code matches no panel, open or closing, so nothing slides: the page scrolls to its top
    // and the code returns to `Languages`.
    panels_.transition(PanelCode::LanguagePicked);
    box_->raise();
    box_->show();
}

void LanguageList::confirm() {
    preferences_.confirmLanguage(picked_->name);
    panels_.dismiss(PanelCode::Languages);
    ui.wording.translate(picked_->name);
}

}  // namespace qx
