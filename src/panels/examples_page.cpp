/*
 * Shows a table of sample equations for 2D and 3D beside a pager of example pictures. The table is
 * driven by constant arrays, one column for each mode, and is built once. The pager adds all its
 * pictures at the same spot and keeps one visible, and `turn` is the single place that changes
 * which one, along with the counter.
 */
#include "panels/examples_page.h"

#include <span>

#include "ui/buttons.h"
#include "ui/mode_captions.h"

namespace qx {
namespace {

// `size` is the text size of the equation, lowered for those too long for their column at 18.
struct Example {
    const char* nameKey;
    const char* equation;
    double size = 18;
};

constexpr Example kPlaneExamples[] = {
    {"yText8", "Y=X"},
    {"yText11", "Y = X^2"},
    {"yText12", "X^2 + Y^2 = 8"},
    {"yText13aa", "(X+1)^2 + (Y+1)^2 = 8"},
    {"yText14", "(Y^2)/2 + (X^2)/3 = 3"},
    {"yText15", "(X/2)^3 = Y^2 + X/1.5"},
    {"yText16s", "(Y-|2X/3|)^2+(|X|-2)^2=20", 16},
};

constexpr Example kSpaceExamples[] = {
    {"yyText8", "Y=X"},
    {"yyText11", "Z^2 = X^2 + Y^2"},
    {"yyText12", "X^2 + Y^2 + Z^2 = 8"},
    {"yyText13aa", "(X+1)^2+(Y+1)^2+(Z+1)^2=8"},
    {nullptr, "X = cos((Y^2 + Z^2)^.5)"},
    {"yyText15", "(X/2)^3 = Y^2 + Z^2 + X/1.5"},
    {"yyText16s", "(x^2+y^2-81)*((|x|-4)^2+(y-4)^2-2)*\n(4x^2+y^2-4)*(x^2+10(y+5)^2-9)=0", 14},
};

// The x values are absolute on the sheet, and widths follow from them: in the first column a name
// gets 120 - 30 - 4 = 86 and an equation 319 - 120 = 199.
struct Column {
    const char* heading;
    std::span<const Example> examples;
    double headingX;
    double nameX;
    double equationX;
    double right;
};

constexpr Column kColumns[] = {
    {kPlaneCaption, kPlaneExamples, 20, 30, 120, 319},
    {kSpaceCaption, kSpaceExamples, 340, 330, 410, 659},
};

// The pictures are numbered from 1, so a higher count needs the next example_N.png as well.
constexpr int kPictures = 6;
constexpr ArrowShape kBroadArrow{.width = 70, .waist = 45};

}  // namespace

ExamplesPage::ExamplesPage(const Context& context, PanelLayer& panels)
    : HelpPage(context, panels, PanelCode::Examples, 866) {
    ui.wording.addLabel(sheet, {"yText4", Style::HelpLine, {10, 10, 650, 40}});
    buildTable();
    buildPager();
}

void ExamplesPage::buildTable() {
    // The 50 here and the step of `y` below have to agree, and 7 matches the length of both
    // example lists.
    addRules(sheet, {20, 320, 660}, 80, 50, 7);
    for (const Column& column : kColumns) {
        addText(sheet, {column.headingX, 50, 320, 30}, inked(25, Align::Centre), column.heading);
        double y = 90;
        for (const Example& example : column.examples) {
            ui.wording.addLabel(
                sheet,
                {example.nameKey, Style::ExampleName, {column.nameX, y, column.equationX - column.nameX - 4, 36}});
            // An equation of two lines starts 5 higher, so that it sits better within its row of
            // 50.
            const double top = QString(example.equation).contains('\n') ? y - 5 : y;
            const QRectF box(column.equationX, top, column.right - column.equationX, 38);
            addText(sheet, box, inked(example.size), example.equation).makeSelectable();
            y += 50;
        }
    }
}

void ExamplesPage::buildPager() {
    for (int number = 1; number <= kPictures; ++number) {
        const QString name = QString("example_%1.png").arg(number);
        // The sheet holds the pictures, and `pictures_` only points at them for `turn`.
        pictures_.push_back(&sheet.add<Picture>({336, 615}, name, QSizeF(340, 324), Picture::Origin::Centre));
    }
    counter_ = &addText(sheet, {550, 700, 70, 30}, {20, Weight::Bold}, {});
    // A step of 0 hides all but the current picture and fills in the counter. It has to come after
    // both exist, because `turn` uses them.
    turn(0);

    const auto addButton = [this](double x, Arrowhead arrowhead, int step) {
        Shape& button = addArrowButton(sheet, {x, 570}, 50, 1.6, {arrowhead});
        button.setGlow({0xFFFFFF, 0.3, 14, 2});
        dimUnderPointer(button);
        button.on(Touch::Tap, [this, step] { turn(step); });
    };
    addButton(30, {Pointing::Left, 23.5, kBroadArrow}, -1);
    addButton(560, {Pointing::Right, 25.5, kBroadArrow}, 1);
}

void ExamplesPage::turn(int step) {
    // Adding `kPictures` keeps the left side of % from going negative: back from 0 gives (0 - 1 +
    // 6) % 6 = 5, and on from 5 gives 12 % 6 = 0. `shown_` counts from 0, while the counter shows
    // it from 1.
    shown_ = (shown_ + step + kPictures) % kPictures;
    for (int index = 0; index < kPictures; ++index) pictures_[index]->setVisible(index == shown_);
    counter_->setText(QString("%1  /  %2").arg(shown_ + 1).arg(kPictures));
}

}  // namespace qx
