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

}  // namespace

QString Preferences::restoreSettings(const QString& detected) {
    for (const Notice notice : {Notice::Imaginary, Notice::Calculus}) {
        if (wants(notice)) store_.set(keyOf(notice), kNoticeWanted);
    }
    if (store_.value(kLanguageStateKey) != kLanguageConfirmed || !store_.value(kLanguageKey).isString()) {
        store_.set(kLanguageStateKey, kLanguageDetected);
        store_.set(kLanguageKey, detected);
    }
    store_.commit();
    return store_.value(kLanguageKey).toString();
}

void Preferences::confirmLanguage(const QString& language) {
    store_.set(kLanguageStateKey, kLanguageConfirmed);
    store_.set(kLanguageKey, language);
    store_.commit();
}

bool Preferences::wants(Notice notice) const {
    return store_.value(keyOf(notice)) != kNoticeSwitchedOff;
}

void Preferences::switchOffForGood(Notice notice) {
    store_.set(keyOf(notice), kNoticeSwitchedOff);
    store_.commit();
}

}  // namespace qx
