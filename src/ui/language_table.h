#pragma once

#include <QString>

#include <span>

#include "platform/fonts.h"

namespace qx {

struct Language {
    const char* name;  ///< As it is stored in the settings; two are misspelt for good.
    const char* caption;
    const char* folder;
    Typeface typeface = Typeface::Standard;
};

/// In the order of the language list, English first.
using LanguageTable = std::span<const Language>;
LanguageTable languageTable();

/// Null for a name that is not in the table.
const Language* findLanguage(const QString& name);

/// The language that the first two letters of a device's language string name; English if they name none.
const Language& detectDeviceLanguage(const QString& deviceLanguage);

}  // namespace qx
