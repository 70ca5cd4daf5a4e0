#include "platform/fonts.h"

#include <fontconfig/fontconfig.h>

#include <QDir>
#include <QFontDatabase>
#include <QFontMetricsF>

namespace qx {
namespace {

constexpr const char* kLatinFamily = "Liberation Sans";

struct Face {
    const char* family;
    TypefaceMetrics metrics;
    /// Asked for before the Latin family. Qt keeps the fallbacks of the first font that it loads for a first family,
    /// so the Chinese, Japanese and Korean faces, which share their characters, would take each other's place behind a
    /// shared first family. And Qt complains of a first family that cannot shape Devanagari.
    bool first = false;
};

// The ascents suit the places that each language gives its captions, and Thai is set
// small because its text sizes are 8 larger than everyone else's.
constexpr Face kFaces[] = {
    {"Noto Sans Arabic", {1, 0.905, 1.15}},             // Standard
    {kLatinFamily, {1.25, 1.2, 1.15}},                  // Equation
    {"Noto Sans CJK SC", {0.95, 0.96, 1.25}, true},     // ChineseSimplified
    {"Noto Sans CJK TC", {0.95, 0.96, 1.25}, true},     // ChineseTraditional
    {"Noto Sans CJK JP", {0.92, 1.04, 1.25}, true},     // Japanese
    {"Noto Sans CJK KR", {0.92, 1.04, 1.25}, true},     // Korean
    {"Noto Sans Devanagari", {0.97, 0.88, 1.3}, true},  // Hindi
    {"Noto Sans Thai", {0.68, 0.92, 1.35}},             // Thai
};

const Face& faceOf(Typeface typeface) {
    return kFaces[static_cast<int>(typeface)];
}

}  // namespace

void ignoreSystemFonts() {
    FcConfig* empty = FcConfigCreate();
    FcConfigSetCurrent(empty);
    FcConfigDestroy(empty);
}

QFont fontOf(Typeface typeface, int pixelSize, bool bold) {
    const Face& own = faceOf(typeface);
    QStringList families{kLatinFamily, own.family};
    if (own.first) families.swapItemsAt(0, 1);
    for (const Face& face : kFaces) families << face.family;
    families.removeDuplicates();

    QFont font(families);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

TypefaceMetrics metricsOf(Typeface typeface) {
    return faceOf(typeface).metrics;
}

Fonts::Fonts() {
    if (QFontDatabase::hasFamily(kLatinFamily)) return;
    for (const QFileInfo& file : QDir(":/fonts").entryInfoList()) QFontDatabase::addApplicationFont(file.filePath());
}

const Fonts::AsciiAdvances& Fonts::measure(Typeface typeface, int pixelSize, bool bold) const {
    AsciiAdvances& advances = measured_.emplace_front(Measured{typeface, pixelSize, bold, {}}).advances;
    const QFontMetricsF metrics(fontOf(typeface, pixelSize, bold));
    for (int c = ' '; c < static_cast<int>(advances.size()); ++c) advances[c] = metrics.horizontalAdvance(QChar(c));
    return advances;
}

}  // namespace qx
