/*
 * Keeps the language and the two notice switches as plain numbers and strings in the settings
 * store. restoreSettings() puts missing or odd values right in one update, while the other methods
 * read or write a single choice through the same keys. A notice counts as wanted unless exactly 1
 * is stored.
 */
#include "panels/preferences.h"

namespace qx {
namespace {

constexpr const char* kLanguageKey = "Language";
constexpr const char* kLanguageStateKey = "newLanguage";
constexpr int kLanguageDetected = 0;
constexpr int kLanguageConfirmed = 2;

constexpr int kNoticeWanted = 0;
constexpr int kNoticeSwitchedOff = 1;

const char* keyOf(Notice notice) {
    return notice == Notice::Imaginary ? "imagShow" : "calcShow";
}

void setLanguage(QJsonObject& values, const QString& language, int state) {
    values.insert(kLanguageStateKey, state);
    values.insert(kLanguageKey, language);
}

}  // namespace

QString Preferences::restoreSettings(const QString& detected) {
    store_.update([detected](QJsonObject& values) {
        for (const Notice notice : {Notice::Imaginary, Notice::Calculus}) {
            // A missing value or the string "1" also differs from the number 1, and so becomes 0.
            if (values.value(keyOf(notice)) != kNoticeSwitchedOff) values.insert(keyOf(notice), kNoticeWanted);
        }
        // State 0 lets the detected language replace the stored one at the next start; state 2
        // protects it, provided that a string is stored.
        if (values.value(kLanguageStateKey) != kLanguageConfirmed || !values.value(kLanguageKey).isString()) {
            setLanguage(values, detected, kLanguageDetected);
        }
    });
    return store_.value(kLanguageKey).toString();
}

void Preferences::confirmLanguage(const QString& language) {
    store_.update([language](QJsonObject& values) { setLanguage(values, language, kLanguageConfirmed); });
}

bool Preferences::wants(Notice notice) const {
    return store_.value(keyOf(notice)) != kNoticeSwitchedOff;
}

void Preferences::switchOffForGood(Notice notice) {
    store_.update([notice](QJsonObject& values) { values.insert(keyOf(notice), kNoticeSwitchedOff); });
}

}  // namespace qx
