#pragma once

#include "platform/settings_store.h"

namespace qx {

enum class Notice { Imaginary, Calculus };

/// The user's lasting choices. A choice that cannot be written still holds for this run.
class Preferences {
public:
    explicit Preferences(SettingsStore& store) : store_(store) {}

    /// Puts the stored choices in order and returns the language to start in: the confirmed one, else `detected`.
    QString restoreSettings(const QString& detected);

    void confirmLanguage(const QString& language);
    bool wants(Notice notice) const;
    void switchOffForGood(Notice notice);

private:
    SettingsStore& store_;
};

}  // namespace qx
