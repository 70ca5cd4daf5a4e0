/*
 * Holds the fixed list of interface languages and finds a row by its stored name or by the first
 * two letters of a device's language. The lookups hand out pointers and references into one
 * constant table, so these stay valid for the whole run. The name also ties a row to its fit in
 * text_style.cpp, and the folder leads wording.cpp to the texts.
 */
#include "ui/language_table.h"

namespace qx {
namespace {

// English must stay first, since detectDeviceLanguage and Wording::translate fall back on the
// first row. A row that names no typeface gets Typeface::Standard.
constexpr Language kLanguageTable[] = {
    {"English", "English", "en"},
    {"Arabic", "العربية", "ar"},
    {"Bulgarian", "Български", "bg"},
    {"ChineseSimp", "简体中文", "zh-CN", Typeface::ChineseSimplified},
    {"ChineseTrad", "繁體中文", "zh-TW", Typeface::ChineseTraditional},
    {"Croatian", "Hrvatski", "hr"},
    {"Czech", "Československý", "cs"},
    {"Danish", "Dansk", "da"},
    {"Dutch", "Nederlands", "nl"},
    {"Finnish", "Suomi", "fi"},
    {"French", "Français", "fr"},
    {"German", "Deutsch", "de"},
    {"Hindi", "हिन्दी", "hi", Typeface::Hindi},
    {"Hungarian", "Magyar", "hu"},
    {"Italian", "Italiano", "it"},
    {"Japanese", "日本語", "ja", Typeface::Japanese},
    {"Korean", "한국어", "ko", Typeface::Korean},
    {"Norwegian", "Norsk", "no"},
    {"Polish", "Polski", "pl"},
    {"Portugeuse", "Português", "pt"},
    {"Russian", "Русский", "ru"},
    {"Serbian", "Српски", "sr"},
    {"Slovak", "Slovenčina", "sk"},
    {"Spanish", "Español", "es"},
    {"Swedish", "Svenska", "sv"},
    {"Turkish", "Türk", "tr"},
    {"Ukranian", "Ukaranian", "uk"},
    {"Vietnamese", "Tiếng Việt", "vi"},
    {"Afrikaans", "Afrikaans", "af"},
    {"Belarusian", "Беларускі", "be"},
    {"Estonian", "Eesti", "et"},
    {"Filipino", "Pilipino", "tl"},
    {"Greek", "Ελληνικά", "el"},
    {"Icelandic", "Icelandic", "is"},
    {"Indonesian", "Bahasa Indonesia", "id"},
    {"Latvian", "Latvijas", "lv"},
    {"Lithuanian", "Lietuvos", "lt"},
    {"Malay", "Melayu", "ms"},
    {"Romanian", "Român", "ro"},
    {"Slovenian", "Slovenščina", "sl"},
    {"Swahili", "Kiswahili", "sw"},
    {"Thai", "ไทย", "th", Typeface::Thai},
    {"Zulu", "Zulu", "zu"},
    {"Persian", "فارسی", "fa"},
    {"Irish", "Gaeilge", "ga"},
};

}  // namespace

LanguageTable languageTable() {
    return kLanguageTable;
}

// The match is exact, so "Ukranian" finds its row while "Ukrainian" gives null.
const Language* findLanguage(const QString& name) {
    for (const Language& language : kLanguageTable) {
        if (name == language.name) return &language;
    }
    return nullptr;
}

// A folder begins with its language's two letters. Of the two Chinese folders the simplified one comes first.
const Language& detectDeviceLanguage(const QString& deviceLanguage) {
    // Case counts here: "de-AT" stops at German, whereas "DE" or an empty string matches no row
    // and ends at English.
    for (const Language& language : kLanguageTable) {
        if (deviceLanguage.startsWith(QLatin1String(language.folder, 2))) return language;
    }
    return kLanguageTable[0];
}

}  // namespace qx
