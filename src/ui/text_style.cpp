/*
 * Works out the format of a text style and the coordinate of a label for a given language.
 * formatOf and coordinateOf both take a default from a table and let adjustment replace its number
 * with the one that kFits holds for the language. Fits are found by the language's name, so they
 * must be spelt exactly as in language_table.cpp. All the data is constant and nothing is kept
 * between calls.
 */
#include "ui/text_style.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <variant>

#include "ui/colours.h"

namespace qx {
namespace {

using enum Style;
using enum Place;
using enum Align;
using enum Weight;

struct StyleRow {
    Style style;
    TextFormat format;
    bool inkInChinese = false;  ///< The dense Chinese characters are set a shade lighter than black.
};

// Every Style needs a row, because formatOf uses the search result without checking that one was
// found. The numbers are defaults: a language may replace the size, and a Chinese one also the
// colour where the flag is set.
constexpr StyleRow kStyles[] = {
    {KeyCaption, {21, Bold, 0x333333, Centre}},
    {DialogClose, {40, Bold, kInk, Centre}},
    {Version, {20, Bold, 0x333333, Right}},
    {ViewCaption, {50, Bold, 0x00000F, Centre}, true},
    {TickLabel, {12, Plain, 0x000000, Right}},
    {RangeField, {16, Bold, 0xFFFFFF, Left}},
    {AxisTitle, {24, Bold, 0xFFFFFF, Centre}},
    {LayerName, {24, Bold, kInk, Centre}},
    {IntegralVariable, {12, Bold, 0x000000, Left}},
    {Precision, {12, Bold, 0xFF0000, Left}},
    {PrecisionCaption, {10, Bold, 0xFF0000, Left}},
    {PageNumber, {13, Bold, 0x000000, Centre}},
    {ColumnHeader, {16, Bold, 0x000000, Centre}},
    {ErrorMessage, {14, Plain, 0x000000, Centre}},
    {ImaginaryNotice, {14, Plain, 0x000000, Centre}},
    {CalculusNotice, {12, Plain, 0x000000, Centre}},
    {TickMark, {12, Plain, 0x000000, Centre}},
    {TickCaption, {12, Plain, 0x000000, Left}},
    {NoticeClose, {40, Plain, 0x000000, Centre}},
    {MenuEntry, {76, Bold, 0x000000, Centre}, true},
    {MenuAction, {70, Bold, 0x000000, Centre}, true},
    {MenuHalf, {60, Bold, 0x000000, Centre}, true},
    {ListRow, {22, Plain, 0xFFFFFF, Left}},
    {Confirmation, {70, Plain, kInk, Centre}},
    {HelpNote, {20, Bold, 0xDD0000, Start}},
    {HelpLine, {20, Bold, kInk, Start}},
    {HelpWord, {20, Bold, kInk, Centre}},
    {HelpParagraph, {14, Bold, kInk, Start}},
    {HelpHead, {25, Bold, kInk, Centre}},
    {ExampleName, {18, Bold, kInk, Start}},
    {CalculusTitle, {30, Bold, kInk, Start}},
    {CalculusText, {12, Bold, kInk, Start}},
    {CalculusLink, {16, Bold, 0x0000DD, Left}},
    {CalculusNote, {16, Bold, 0x0000DD, Centre}},
    {CalculusExplanation, {10, Bold, kInk, Start}},
};

// Every Place needs a row here, even one that all languages adjust.
constexpr std::pair<Place, int> kPlaces[] = {
    {KeyCaptionY, 6},       {DialogCloseY, 7},    {PrecisionCaptionY, 2}, {NoticeCloseY, 5},  {AboutCaptionY, 20},
    {MenuCaptionY, 20},     {SaveCaptionY, 20},   {LinkCaptionY, 20},     {HalfCaptionY, 26}, {AboutNoteX, 100},
    {AboutParagraphY, 690}, {AboutHeadingY, 790}, {LegendX, 450},         {ToolNameY, 450},   {ToolExplanationY, 475},
    {ClosingNoteY, 665},    {CentredNoteX, 30},   {CentredNoteY, 370},
};

/// Thai letters need this much more size to be read. Its row lists the captions for which that is too little.
constexpr int kThaiExtraSize = 8;

using Item = std::variant<Style, Place>;

// The value replaces the default outright and is not added to it: a size for a Style, a coordinate
// for a Place. The variant keeps the two enums apart. KeyCaption and KeyCaptionY are both 0
// underneath, yet they differ as Items because the variant first compares which type it holds.
struct Adjustment {
    Item item;
    int value = 0;  ///< 0 marks an unused entry.
};

/// What most languages adjust has a column; the rest is listed.
constexpr Item kColumns[] = {KeyCaptionY, NoticeCloseY, HelpNote, HelpLine, CalculusNotice, KeyCaption};

// The columns run parallel to kColumns: {7, 7, 20, 18, 14, 18} for Afrikaans puts KeyCaptionY at 7
// and gives KeyCaption the size 18. Whoever reorders kColumns must reorder every row with it. Each
// row must fill all its columns, since a missing one becomes 0 and is returned as it stands. The
// ten places for other items are used up by Hindi and Russian.
struct LanguageFit {
    std::string_view language;
    int columns[std::size(kColumns)];
    Adjustment others[10] = {};
};

// clang-format off
constexpr LanguageFit kFits[] = {
    {"Afrikaans",   {7, 7, 20, 18, 14, 18}, {{CentredNoteX, 20}}},
    {"Arabic",      {6, 5, 20, 20, 14, 21}, {{DialogCloseY, 3}, {LegendX, 10}}},
    {"Belarusian",  {6, 9, 20, 16, 10, 18}, {{NoticeClose, 32}, {DialogClose, 32}, {MenuHalf, 56}, {HalfCaptionY, 28},
                                        {ClosingNoteY, 675}, {CentredNoteY, 367}}},
    {"Bulgarian",   {7, 7, 16, 16, 12, 18}},
    {"ChineseSimp", {6, 5, 20, 20, 14, 21}, {{CalculusExplanation, 12}, {ToolNameY, 440}, {ToolExplanationY, 465},
                                        {CentredNoteY, 367}}},
    {"ChineseTrad", {6, 5, 20, 20, 14, 21}, {{CalculusExplanation, 12}, {ToolNameY, 440}, {ToolExplanationY, 465},
                                        {CentredNoteY, 367}}},
    {"Croatian",    {6, 5, 18, 18, 14, 21}},
    {"Czech",       {6, 5, 20, 20, 14, 21}},
    {"Danish",      {7, 5, 18, 18, 14, 19}},
    {"Dutch",       {6, 5, 18, 16, 12, 21}},
    {"English",     {6, 5, 20, 20, 14, 21}},
    {"Estonian",    {7, 7, 18, 18, 12, 19}, {{NoticeClose, 38}, {DialogClose, 38}}},
    {"Filipino",    {6, 5, 18, 18, 12, 21}, {{ToolNameY, 440}, {ToolExplanationY, 465}, {ClosingNoteY, 675}}},
    {"Finnish",     {6, 5, 18, 18, 12, 21}},
    {"French",      {6, 5, 16, 16, 12, 21}, {{MenuAction, 60}, {LinkCaptionY, 26}, {ClosingNoteY, 675}}},
    {"German",      {7, 9, 20, 20, 12, 19}, {{MenuHalf, 56}, {NoticeClose, 32}, {DialogClose, 30},
                                        {DialogCloseY, 11}}},
    {"Greek",       {8, 7, 14, 14, 10, 19}, {{MenuEntry, 74}, {MenuHalf, 58}, {HalfCaptionY, 27},
                                        {AboutParagraphY, 680}, {AboutHeadingY, 795}}},
    {"Hindi",       {8, 8, 20, 20, 12, 21}, {{NoticeClose, 42}, {DialogClose, 42}, {CalculusExplanation, 12},
                                        {DialogCloseY, 9}, {PrecisionCaptionY, 5}, {AboutCaptionY, 24},
                                        {MenuCaptionY, 24}, {SaveCaptionY, 24}, {LinkCaptionY, 24},
                                        {HalfCaptionY, 30}}},
    {"Hungarian",   {6, 7, 18, 18, 10, 21}, {{AboutNoteX, 120}}},
    {"Icelandic",   {6, 6, 20, 20, 12, 21}, {{ExampleName, 16}}},
    {"Indonesian",  {8, 7, 16, 16, 14, 18}, {{ClosingNoteY, 675}}},
    {"Irish",       {7, 7, 16, 16, 12, 21}, {{ExampleName, 16}, {AboutNoteX, 160}}},
    {"Italian",     {7, 8, 18, 18, 12, 19}, {{NoticeClose, 36}, {DialogClose, 34}}},
    {"Japanese",    {3, 2, 20, 20, 14, 21}, {{AboutCaptionY, 8}, {MenuCaptionY, 10}, {SaveCaptionY, 10},
                                        {LinkCaptionY, 10}, {HalfCaptionY, 16}, {CentredNoteY, 375}}},
    {"Korean",      {4, 2, 20, 20, 12, 21}, {{AboutCaptionY, 10}, {MenuCaptionY, 10}, {SaveCaptionY, 10},
                                        {LinkCaptionY, 10}, {HalfCaptionY, 16}}},
    {"Latvian",     {6, 6, 20, 20, 12, 21}, {{CentredNoteY, 365}}},
    {"Lithuanian",  {6, 6, 18, 18, 12, 21}, {{ExampleName, 16}}},
    {"Malay",       {7, 5, 18, 18, 12, 19}, {{ClosingNoteY, 675}}},
    {"Norwegian",   {7, 6, 20, 20, 12, 21}},
    {"Persian",     {6, 5, 20, 20, 12, 21}, {{LegendX, 10}}},
    {"Polish",      {8, 9, 18, 18, 12, 18}, {{MenuHalf, 56}, {NoticeClose, 34}, {DialogClose, 34}}},
    {"Portugeuse",  {6, 5, 18, 16, 12, 21}, {{MenuHalf, 58}}},
    {"Romanian",    {7, 7, 18, 18, 12, 18}},
    {"Russian",     {7, 7, 16, 16, 10, 19}, {{MenuEntry, 74}, {MenuAction, 58}, {MenuHalf, 54}, {SaveCaptionY, 24},
                                        {LinkCaptionY, 26}, {HalfCaptionY, 28}, {NoticeClose, 36}, {DialogClose, 34},
                                        {AboutNoteX, 120}, {CentredNoteY, 365}}},
    {"Serbian",     {8, 5, 18, 18, 12, 18}, {{MenuHalf, 54}}},
    {"Slovak",      {6, 5, 20, 20, 12, 21}, {{AboutNoteX, 120}}},
    {"Slovenian",   {7, 7, 18, 18, 12, 18}},
    {"Spanish",     {7, 5, 18, 18, 12, 19}, {{CentredNoteY, 373}}},
    {"Swahili",     {6, 7, 16, 16, 12, 21}},
    {"Swedish",     {6, 5, 20, 20, 12, 21}},
    {"Thai",        {6, 5, 28, 28, 22, 29}, {{Precision, 18}, {PrecisionCaption, 17}, {CentredNoteY, 365},
                                        {MenuEntry, 108}, {MenuAction, 100}, {MenuHalf, 86}, {ViewCaption, 72},
                                        {NoticeClose, 56}, {DialogClose, 56}}},
    {"Turkish",     {6, 7, 18, 18, 14, 21}},
    {"Ukranian",    {7, 6, 16, 16, 14, 19}, {{MenuHalf, 56}, {HalfCaptionY, 28}, {NoticeClose, 36}, {DialogClose, 36},
                                        {ClosingNoteY, 675}}},
    {"Vietnamese",  {6, 5, 16, 16, 12, 21}, {{ExampleName, 16}}},
    {"Zulu",        {7, 7, 16, 16, 12, 21}, {{ClosingNoteY, 675}}},
};
// clang-format on

std::optional<int> adjustment(const Item& item, const Language* language) {
    // Without a language the callers keep their defaults, which is not quite the same as English:
    // CalculusNotice then has size 12, while the English row makes it 14.
    if (!language) return std::nullopt;
    for (const LanguageFit& fit : kFits) {
        if (fit.language != language->name) continue;
        // The columns end the search, so an entry among the others for an item that has a column
        // would never be reached.
        for (std::size_t column = 0; column < std::size(kColumns); ++column) {
            if (kColumns[column] == item) return fit.columns[column];
        }
        for (const Adjustment& other : fit.others) {
            // An unused entry holds the first Style by default, so only its value tells it from a
            // real one. An adjustment to 0 can therefore not be listed.
            if (other.value != 0 && other.item == item) return other.value;
        }
    }
    // Croatian, for instance, lists nothing for MenuEntry, so the search ends here and the default
    // of 76 stands.
    return std::nullopt;
}

}  // namespace

// Copies the style's row and lets each step overwrite what the one before left. In Thai,
// RangeField is not listed and becomes 16 + 8 = 24, while MenuEntry first becomes 76 + 8 = 84 and
// then takes its listed 108.
TextFormat formatOf(Style style, const Language* language) {
    const StyleRow& row = *std::ranges::find(kStyles, style, &StyleRow::style);
    TextFormat format = row.format;
    if (language && language->typeface == Typeface::Thai) format.size += kThaiExtraSize;
    // This must follow the Thai increase, because listed sizes are final: HelpLine is listed at 28
    // for Thai, and adding 8 afterwards would make it 36.
    if (const auto size = adjustment(style, language)) format.size = *size;
    if (language) format.typeface = language->typeface;
    const bool chinese =
        format.typeface == Typeface::ChineseSimplified || format.typeface == Typeface::ChineseTraditional;
    // MenuEntry turns from 0x000000 into 0x222222 here. Styles without the flag keep the colour of
    // their row in Chinese too.
    if (chinese && row.inkInChinese) format.colour = kInk;
    return format;
}

double coordinateOf(Place place, const Language* language) {
    // The argument of value_or is evaluated even when an adjustment exists, so the default is
    // looked up on every call.
    return adjustment(place, language)
        .value_or(std::ranges::find(kPlaces, place, &std::pair<Place, int>::first)->second);
}

}  // namespace qx
