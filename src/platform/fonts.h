#pragma once

#include <QFont>

namespace qx {

/// The embedded typefaces. Each can show every script; they differ in whose letter forms and metrics they prefer.
enum class Typeface { Standard, Equation, ChineseSimplified, ChineseTraditional, Japanese, Korean, Hindi, Thai };

struct TypefaceMetrics {
    double scale;    ///< Letter size per unit of a format's size.
    double ascent;   ///< From the top of a text to its first baseline, in letter sizes.
    double leading;  ///< From one baseline to the next, in letter sizes.
};

/// Hides the machine's own fonts and font settings from Qt, so that text looks the same everywhere.
/// To be called before the Qt application is made.
void ignoreSystemFonts();

/// Makes the embedded fonts known to Qt. Later calls do nothing.
void loadFonts();

QFont fontOf(Typeface typeface, int pixelSize, bool bold);
TypefaceMetrics metricsOf(Typeface typeface);

}  // namespace qx
