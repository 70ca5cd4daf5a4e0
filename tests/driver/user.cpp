/*
 * Drives the calculator through presses, moves and releases in the window. Page positions go
 * through inWindow, which follows the page as it scrolls, and the tapping methods scroll their
 * target into view first. Methods built on use end with settle frames, while tapAt, tapText and
 * keyIn leave the waiting to their caller. Lookups by caption search the texts currently shown.
 */
#include "driver/user.h"

#include <stdexcept>

namespace qx {
namespace {

/// The captions of the keys that type more than one character.
constexpr const char* kWords[] = {"log", "csc", "sin", "In", "sec", "cos", "Deg", "cot", "tan", ">=", "<=", "(-1)"};

}  // namespace

User::User(Options options, const QString& language) : Driver(std::move(options), language) {
    frames(kSplashFrames + kSettleFrames);
}

// Repeats short drags and measures again after each, since the content moves under the pointer. If
// it follows the pointer exactly, a place 1.5 window heights down goes to 1.3, 1.1 and 0.9, and is
// in view after three drags.
void User::scrollTo(const Node& content, double y) {
    const double height = stage().size().height();
    for (int tries = 0; tries < 200; ++tries) {
        const double shown = content.toWindow().map(QPointF(0, y)).y();
        if (shown >= 0 && shown < height) return;
        // The left margin holds no control that a drag would work.
        const QPointF start(1, height / 2);
        press(start);
        move(start + QPointF(0, (shown < 0 ? 0.2 : -0.2) * height));
        release({-1, -1});
        frames(8);
    }
    throw std::runtime_error("cannot scroll there");
}

void User::tapAt(QPointF onPage) {
    scrollTo(app().ui.page, onPage.y());
    tap(inWindow(onPage));
}

void User::use(QPointF onPage, int taps) {
    for (int done = 0; done < taps; ++done) tapAt(onPage);
    frames(kSettleFrames);
}

// Both ends are mapped before the press, so a page that moves with the drag cannot shift the end.
// Nothing is scrolled here, so the start must already be in view.
void User::drag(QPointF from, QPointF travel) {
    const QPointF end = inWindow(from + travel);
    press(inWindow(from));
    move(end);
    release(end);
}

ShownText User::shownText(const QString& text) const {
    const std::vector<ShownText> shown = texts();
    // Searches backwards, so the last match wins. Editable fields are skipped because an equation
    // that reads "2" would otherwise be found instead of the key "2".
    const auto found = std::find_if(shown.rbegin(), shown.rend(), [&](const ShownText& each) {
        return each.text == text && !each.field->editable();
    });
    if (found == shown.rend()) throw std::runtime_error("no text reads " + text.toStdString());
    return *found;
}

void User::tapText(const QString& text) {
    const TextField& field = *shownText(text).field;
    const QPointF middle = QRectF({}, field.size()).center();
    scrollTo(field, middle.y());
    tap(field.toWindow().map(middle));
}

// Unlike shownText, this counts editable fields too.
bool User::sees(const QString& text) const {
    return std::ranges::any_of(texts(), [&](const ShownText& shown) { return shown.text == text; });
}

QRgb User::colourAt(QPointF onPage) {
    // The mask drops the alpha byte, so the result compares with a plain 0xRRGGBB value.
    return shot().pixel(inWindow(onPage).toPoint()) & 0xFFFFFF;
}

QImage User::picture(QRectF onPage) {
    return shot().copy(app().ui.page.toWindow().mapRect(onPage).toRect());
}

void User::switchMode(GraphMode mode) {
    use(at::tab(mode));
}

void User::setLevel(int level) {
    // Level 1 lies at x = 80 and level 5 at x = 430, with 87.5 page units between neighbours.
    use({30 + 2.5 * (35 * level - 15), 1505});
}

void User::openKeypad() {
    if (!app().keypad.shown()) use({980, at::kField.y()});
}

void User::keyIn(const QString& text) {
    openKeypad();
    for (QStringView rest = text; !rest.isEmpty();) {
        const auto* word =
            std::ranges::find_if(kWords, [&](const char* each) { return rest.startsWith(QString(each)); });
        const QString key = word == std::end(kWords) ? rest.first(1).toString() : *word;
        tapText(key);
        // The text "log[10]X" takes the keys "log" and "X", because the first key covers seven
        // characters; in "log[2]8" it covers three, and the bracket is keyed in singly.
        rest = rest.mid(rest.startsWith(u"log[10]") ? 7 : key.size());
    }
}

void User::tapCommandKey(int index) {
    openKeypad();
    tapAt({130 + 247.0 * index, 630});
}

void User::pressEnter() {
    tapCommandKey(3);
}

void User::enter(const QString& text) {
    tapCommandKey(2);
    keyIn(text);
    pressEnter();
    frames(kSettleFrames);
}

void User::useTool(CalculusTool tool) {
    const QPointF first(189, 1053);
    if (sees("∫y'")) tapAt(first);
    use(first + QPointF(90 * static_cast<int>(tool), 0));
    // The notice can only be looked for after use has let the page settle.
    if (sees(app().ui.wording.text("imagText2"))) tapAt(at::kNoticeClose);
}

// The name must be a known language, as the search result is dereferenced unchecked.
void User::pickLanguage(const QString& name) {
    use(at::kLanguages);
    tapText(findLanguage(name)->caption);
}

}  // namespace qx
