/*
 * Builds the whole page once, in the constructor, one section after another on the sheet inherited
 * from the base. Labels found by key go through the shared wording, while equations, key captions
 * and figures are written here as they are. Most positions are fixed numbers, so a section that
 * grows has to push down those below it by hand. The few that vary arrive through callbacks or
 * places registered with the wording, and these refer to the nodes directly, so the nodes must
 * live as long as the callbacks can run.
 */
#include "panels/about_page.h"

#include "ui/mode_captions.h"

namespace qx {
namespace {

// Index 0 is 2D and index 1 is 3D, here, in `kBandNames` and in `AccuracyRow::bands`. The three
// have to keep the same order.
constexpr QRgb kBandColours[] = {0xEEAA44, 0xCC8844};
constexpr const char* kBandNames[] = {kPlaneCaption, kSpaceCaption};

// The cells are finished text and nothing computes them, so a changed figure must be carried along
// its row by hand. Each cell goes on from the one before: 1 / 50 times .5^3 is 1 / 400, and that
// times .5^3 is 1 / 3200. The 3D bands list two cells, which leaves the third null.
struct AccuracyRow {
    const char* headKey;
    const char* bands[2][3];  ///< For 2D and 3D: the first cell, the cell after halving, and that with calculus.
};

constexpr AccuracyRow kAccuracyRows[] = {
    {"tableString4a", {{"1 / 50", "x .5^3 = 1 / 400", "x .5^3 = 1 / 3200"}, {"1 / 10", "x .5^2 = 1 / 40"}}},
    {"tableString5", {{"1 / 50", "x .5^4 = 1 / 800", "x .5^3 = 1 / 6400"}, {"1 / 20", "x .5^2 = 1 / 80"}}},
    {"tableString6", {{"1 / 100", "x .5^3 = 1 / 800", "x .5^3 = 1 / 6400"}, {"1 / 40", "x .5^1 = 1 / 80"}}},
    {"tableString7", {{"1 / 200", "x .5^2 = 1 / 800", "x .5^3 = 1 / 6400"}, {"1 / 20", "x .5^3 = 1 / 160"}}},
    {"tableString8", {{"1 / 400", "x .5^1 = 1 / 800", "x .5^3 = 1 / 6400"}, {"1 / 40", "x .5^2 = 1 / 160"}}},
};

constexpr const char* kAccuracyHeadKeys[] = {"tableString1", "tableString2", "tableString3"};

}  // namespace

AboutPage::AboutPage(const Context& context, PanelLayer& panels) : HelpPage(context, panels, PanelCode::About, 1667) {
    ui.wording.addLabel(sheet, {"fText4", Style::HelpLine, {10, 10, 650, 30}});
    buildRemedy();
    buildInputTable();
    buildParagraphs();
    buildAccuracyTable();
    buildRemoteNote();
}

void AboutPage::buildRemedy() {
    auto& mark = ui.wording.addLabel(sheet, {"fText", Style::HelpNote, {10, 40, 90, 30}});
    auto& note = ui.wording.addLabel(sheet, {"fText2", Style::HelpLine, {100, 40, 580, 30}});
    // The captures refer to the labels themselves, not to the local names, so they stay valid
    // after this method returns.
    ui.wording.follow(Place::AboutNoteX, [&mark, &note](double x) {
        // The mark opens the sentence, at whichever side that begins.
        const bool mirrored = mark.text().isRightToLeft();
        // With x = 100 the mark spans 10 to 94 and the note 100 to 680. Mirrored, the note spans
        // 10 to 570 and the mark 576 to 660. Both ways a gap of 6 stays between them.
        mark.setX(mirrored ? 676 - x : 10);
        mark.setWidth(x - 16);
        note.setX(mirrored ? 10 : x);
        note.setWidth((mirrored ? 660 : 680) - x);
    });

    sheet.add<Picture>({40, 90}, "remedy_before.png", QSizeF(200, 190));
    sheet.add<Picture>({440, 90}, "remedy_after.png", QSizeF(200, 190));
    ui.wording.addLabel(sheet, {"fText3", Style::HelpWord, {245, 130, 190, 30}});
    for (const double x : {270, 360}) addViewButtonFace(sheet, {x, 162}, Glyph::Widen).setScale(0.3);
    addText(sheet, {315, 165, 48, 30}, inked(20, Align::Centre), "+");
    ui.wording.addLabel(sheet, {"fText3or", Style::HelpWord, {245, 210, 190, 30}});
    ui.wording.addLabel(sheet, {"fText3or2", Style::HelpWord, {245, 240, 190, 30}});
}

void AboutPage::buildInputTable() {
    addRules(sheet, {20, 320, 660}, 310, 60, 6);
    ui.wording.addLabel(sheet, {"fText5", Style::HelpHead, {20, 320, 300, 40}});
    ui.wording.addLabel(sheet, {"fText6", Style::HelpHead, {320, 320, 340, 40}});

    // Returns the left-hand field, so that a row can restyle a part of it. Rows that are typed
    // with function keys pass only "Y = " and get their key pictures separately.
    const auto addRow = [this](double y, const char* written, const char* typed) -> TextField& {
        addText(sheet, {340, y, 310, 30}, inked(20), typed);
        return addText(sheet, {40, y, 275, 30}, inked(20), written);
    };
    addRow(390, "(1.23e+20)", "(1.23*10^20)");
    addRow(450, "(x^2)+(y^2) = 14", "(x^2)+(y^2) = 14");
    // Character 8 of "Y = log 2 X" is the 2, which is set smaller as the base of the logarithm.
    addRow(510, "Y = log 2 X", "Y = ").setFormat({8, 1, inked(13)});
    addKeyPicture({380, 500}, "log");
    addText(sheet, {424, 520, 24, 18}, {12, Weight::Bold}, "[2]");
    addKeyPicture({450, 500}, "X");
    addRow(570, "Y = Sin X           (radians)", "Y = ");
    addRow(620, "Y = Sin X           (degrees)", "Y = ");
    for (const double y : {560, 620}) {
        addKeyPicture({380, y}, "sin");
        addKeyPicture({440, y}, "X");
    }
    addKeyPicture({500, 620}, "Deg");
}

void AboutPage::addKeyPicture(QPointF position, const QString& caption) {
    auto& key = sheet.add<Shape>(position, Box{40, 40, 10}, rgb(kBlue), navyOutline());
    // A single X has room for size 30, while names of three letters need 15 to fit a key 40 wide.
    // The caption is a child of the key, so its box is relative to the key's corner.
    if (caption == "X") {
        addText(key, {0, 1, 40, 38}, {30, Weight::Bold, 0x00000F, Align::Centre}, caption);
    } else {
        addText(key, {0, 9, 40, 24}, {15, Weight::Bold, 0x000000, Align::Centre}, caption);
    }
}

void AboutPage::buildParagraphs() {
    Wording& wording = ui.wording;
    // The y of 0 in this label and the next is only a placeholder, as `followY` supplies the real
    // one. The third paragraph stays fixed at 818.
    wording.followY(
        Place::AboutParagraphY,
        wording.addLabel(sheet, {"fText18ab", Style::HelpParagraph, {20, 0, 640, 102}, TextFlow::Paragraph}));
    wording.followY(Place::AboutHeadingY, wording.addLabel(sheet, {"fTex2cde", Style::HelpLine, {20, 0, 640, 28}}));
    wording.addLabel(sheet, {"fText18cde", Style::HelpParagraph, {20, 818, 640, 148}, TextFlow::Paragraph});
}

void AboutPage::buildAccuracyTable() {
    constexpr double kColumn = 160;
    constexpr double kRow = 70;
    const TextFormat value = inked(16, Align::Centre);
    // Everything below is placed relative to this node, so the table moves as one piece.
    Node& table = sheet.add({0, 970});
    ui.wording.addLabel(table, {"accuracyString", Style::HelpLine, {20, 0, 640, 30}});
    // Names and swatches hang on one node, so the callback shifts the legend by setting a single
    // x.
    Node& legend = table.add();
    ui.wording.follow(Place::LegendX, [&legend](double x) { legend.setX(x); });
    for (int band = 0; band < 2; ++band) {
        addText(legend, {0, 25.0 * band, 50, 22}, value, kBandNames[band]);
        legend.add<Shape>({50, 25.0 * band}, Box{100, 20}, rgb(kBandColours[band]));
    }
    for (int column = 0; column < 3; ++column) {
        // The heads sit 4 inside their columns: the second runs from 344 to 496 in the column from
        // 340 to 500.
        ui.wording.addLabel(
            table, {kAccuracyHeadKeys[column], Style::HelpWord, {184 + kColumn * column, 70, kColumn - 8, 30}});
    }

    double top = 120;
    for (const AccuracyRow& row : kAccuracyRows) {
        ui.wording.addLabel(table, {row.headKey, Style::HelpWord, {20, top + 20, kColumn, 30}});
        for (int band = 0; band < 2; ++band) {
            // The two bands split a row in half: in the first row 2D starts at 120 and 3D at 155,
            // each 35 high.
            table.add<Shape>({180, top + band * kRow / 2}, Box{3 * kColumn, kRow / 2}, rgb(kBandColours[band]));
            // A null cell ends the band early, which is how the 3D bands stop after two cells.
            for (int column = 0; column < 3 && row.bands[band][column]; ++column) {
                addText(table, {180 + kColumn * column, top + 10 + 25 * band, kColumn, 24}, value,
                        row.bands[band][column]);
            }
        }
        top += kRow;
    }
    addRules(table, {20, 180, 340, 500, 660}, 50, kRow, 6);
    // Five rows of 70 from 120 end at 470, just above this text at 500. A sixth would reach 540
    // and run into it.
    addText(table, {20, 500, 570, 80}, inked(20),
            "Accuracy of 'y=' calculator is  1 / 3200,  1 / 8000,  1 / 16000,  1 / 32000,  1 / 80000",
            TextFlow::Paragraph);
}

void AboutPage::buildRemoteNote() {
    // Begins where the box of the last table text ends: 970 + 500 + 80 = 1550.
    Node& note = sheet.add({0, 1550});
    addText(note, {20, 0, 110, 30}, inked(20), "Nimbrix");
    addText(note, {126, 4, 60, 24}, inked(16), "(Beta)");
    note.add<Picture>({190, -4}, "remote_cloud.svg", QSizeF(64, 40));
}

}  // namespace qx
