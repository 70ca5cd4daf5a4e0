/*
 * Keeps labels in step with the chosen language by storing an action for each and running them all
 * on every translation. The actions hold this and references to nodes and are never removed, so
 * the Wording must stay where it is and the nodes must outlive its last translation.
 */
#include "ui/wording.h"

#include <QXmlStreamReader>

#include <utility>

#include "platform/package.h"

namespace qx {

LanguageFile readLanguageFile(const Language& language) {
    LanguageFile texts;
    QXmlStreamReader reader(readPackageFile(QString("Language/languages/%1/lang.xml").arg(language.folder)));
    reader.readNextStartElement();
    while (reader.readNextStartElement()) {
        const QString key = reader.name().toString();
        // A key that occurs twice keeps its last text.
        texts.insert(key, reader.readElementText());
    }
    return texts;
}

void Wording::translate(const QString& name) {
    name_ = name;
    language_ = findLanguage(name);
    languageFile_ = readLanguageFile(language_ ? *language_ : languageTable().front());
    // The rows read language_ and languageFile_, so both must be set first.
    for (const Action& row : translationRows_) row();
}

TextField& Wording::addLabel(Node& parent, const Label& label) {
    auto& field =
        parent.add<TextField>(label.box.topLeft(), label.box.size(), format(label.style), label.startText, label.flow);
    translationRows_.emplace_back(
        [this, &field, label] { field.setText(label.key ? text(label.key) : label.startText, format(label.style)); });
    return field;
}

void Wording::follow(Place place, std::function<void(double)> apply) {
    translationRows_.emplace_back([this, place, apply = std::move(apply)] { apply(coordinateOf(place, language_)); });
    // Runs at once, whereas a label waits for the next translation.
    translationRows_.back()();
}

void Wording::followY(Place place, Node& node) {
    follow(place, [&node](double y) { node.setY(y); });
}

}  // namespace qx
