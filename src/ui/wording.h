#pragma once

#include <QHash>
#include <QString>

#include <functional>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/text_field.h"
#include "ui/text_style.h"

namespace qx {

/// The texts of one language by their keys.
using LanguageFile = QHash<QString, QString>;
LanguageFile readLanguageFile(const Language& language);

/// A text field that shows the text of a key.
struct Label {
    const char* key;  ///< Null for a label that keeps its start text and only follows the format.
    Style style;
    QRectF box;
    TextFlow flow = TextFlow::Line;
    const char* startText = "";  ///< What it shows until a language file has been applied.
};

/// The language of the interface: its texts, its formats, and the labels that show them.
class Wording {
public:
    const QString& language() const { return name_; }
    /// Applies the language `name` to every label, and to every text and format that is asked for from now on.
    /// A name that is not in the language table speaks English.
    void translate(const QString& name);

    /// Empty for a key that the file lacks, and before the first translation.
    QString text(std::string_view key) const { return languageFile_.value(QString::fromUtf8(key)); }
    TextFormat format(Style style) const { return formatOf(style, language_); }

    TextField& addLabel(Node& parent, const Label& label);
    /// Calls `apply` with the coordinate now and after every translation.
    void follow(Place place, std::function<void(double)> apply);
    void followY(Place place, Node& node);

private:
    QString name_ = "English";
    const Language* language_ = nullptr;
    LanguageFile languageFile_;
    std::vector<Action> translationRows_;
};

}  // namespace qx
