#pragma once

#include <QFont>

#include <array>
#include <forward_list>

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

QFont fontOf(Typeface typeface, int pixelSize, bool bold);
TypefaceMetrics metricsOf(Typeface typeface);

/// The embedded fonts, and what has been learnt of their letters. What is learnt holds only for the fonts that it was
/// learnt from, so it is kept here and not beyond the object.
class Fonts {
public:
    /// The advances of the ASCII characters, by their codes; those below the blank are 0.
    using AsciiAdvances = std::array<double, 128>;

    /// Makes the embedded fonts known to Qt for the rest of the program, unless they already are.
    Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    /// The advances in `fontOf(typeface, pixelSize, bold)`, measured at the first call. A long list asks for them once
    /// for each row, so they are looked up in place.
    const AsciiAdvances& asciiAdvances(Typeface typeface, int pixelSize, bool bold) const {
        for (const Measured& known : measured_) {
            if (known.typeface == typeface && known.pixelSize == pixelSize && known.bold == bold) return known.advances;
        }
        return measure(typeface, pixelSize, bold);
    }

private:
    struct Measured {
        Typeface typeface;
        int pixelSize;
        bool bold;
        AsciiAdvances advances;
    };

    const AsciiAdvances& measure(Typeface typeface, int pixelSize, bool bold) const;

    /// One for each face, size and weight that has been asked for: a handful. A list keeps each where it was made.
    mutable std::forward_list<Measured> measured_;
};

}  // namespace qx
