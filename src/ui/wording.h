#pragma once

#include <QHash>
#include <QString>

#include <functional>
#include <string_view>
#include <vector>

#include "platform/package.h"
#include "platform/text_field.h"
#include "ui/text_style.h"

namespace qx {

/// The texts of one language by their keys. Empty if `xml` is not well formed.
using LanguageFile = QHash<QString, QString>;
LanguageFile readLanguageFile(const QByteArray& xml);

/// A text field that shows the text of a key.
struct Label {
    const char* key;  ///< Null for a label that keeps its start text and only follows the format.
    Style style;
    QRectF box;
    TextFlow flow = TextFlow::Line;
    const char* startText = "";  ///< What it shows until a language file has been applied.
};

/// The language of the interface: its texts, its formats, and the labels that show them.
///
/// A loaded language speaks at once through whatever asks for a `text` or a `format`. The labels, the sizes and the
/// places follow only with `translate`.
class Wording {
public:
    explicit Wording(Clock& clock) : loader_(clock) {}

    const QString& language() const { return language_; }
    /// A name that is not in the language table speaks English.
    void setLanguage(const QString& name) { language_ = name; }
    /// Forgets the present texts and requests those of `language`. Only the last request counts.
    void load(Action onLoaded);
    /// Applies the loaded language to every label, or does so as soon as it has arrived.
    void translate();

    /// Empty for a key that the file lacks, and while a file is under way.
    QString text(std::string_view key) const { return languageFile_.value(QString::fromUtf8(key)); }
    TextFormat format(Style style) const { return formatOf(style, fitted_, fonts_); }

    TextField& addLabel(Node& parent, const Label& label);
    /// Calls `apply` with the coordinate now and after every translation.
    void follow(Place place, std::function<void(double)> apply);
    void followY(Place place, Node& node);

private:
    QString language_ = "English";
    LanguageFile languageFile_;
    const Language* fonts_ = nullptr;
    const Language* fitted_ = nullptr;
    PackageLoader loader_;
    bool translationWaits_ = false;
    std::vector<Action> translationRows_;
};

}  // namespace qx
