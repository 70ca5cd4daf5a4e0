#pragma once

#include "platform/text_block.h"
#include "ui/language_table.h"

namespace qx {

/// The text formats whose typeface and size follow the language.
enum class Style {
    KeyCaption,
    DialogClose,
    Version,
    ViewCaption,
    TickLabel,
    RangeField,
    AxisTitle,
    LayerName,
    IntegralVariable,
    Precision,
    PrecisionCaption,
    PageNumber,
    ColumnHeader,
    ErrorMessage,
    ImaginaryNotice,
    CalculusNotice,
    TickMark,
    TickCaption,
    NoticeClose,
    MenuEntry,
    MenuAction,
    MenuHalf,
    ListRow,
    Confirmation,
    HelpNote,
    HelpLine,
    HelpWord,
    HelpParagraph,
    HelpHead,
    ExampleName,
    CalculusTitle,
    CalculusText,
    CalculusLink,
    CalculusNote,
    CalculusExplanation,
};

/// The coordinates of labels that follow the language, each in the units of the label's parent.
enum class Place {
    KeyCaptionY,
    DialogCloseY,
    PrecisionCaptionY,
    NoticeCloseY,
    AboutCaptionY,
    MenuCaptionY,
    SaveCaptionY,
    LinkCaptionY,
    HalfCaptionY,
    AboutNoteX,
    AboutParagraphY,
    AboutHeadingY,
    LegendX,
    ToolNameY,
    ToolExplanationY,
    ClosingNoteY,
    CentredNoteX,
    CentredNoteY,
};

/// `language` may be null for one without rules of its own.
TextFormat formatOf(Style style, const Language* language);

double coordinateOf(Place place, const Language* language);

}  // namespace qx
