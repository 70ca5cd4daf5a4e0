#include "ui/wording.h"

#include <QXmlStreamReader>

#include <utility>

namespace qx {

LanguageFile readLanguageFile(const QByteArray& xml) {
    LanguageFile texts;
    QXmlStreamReader reader(xml);
    reader.readNextStartElement();
    while (reader.readNextStartElement()) {
        const QString key = reader.name().toString();
        texts.insert(key, reader.readElementText());
    }
    return reader.hasError() ? LanguageFile() : texts;
}

void Wording::load(Action onLoaded) {
    languageFile_.clear();
    const Language* language = findLanguage(language_);
    const QString folder = language ? language->folder : "en";
    loader_.load("Language/languages/" + folder + "/lang.xml",
                 [this, language, onLoaded = std::move(onLoaded)](const QByteArray& xml) {
                     languageFile_ = readLanguageFile(xml);
                     const bool translating = std::exchange(translationWaits_, false);
                     if (languageFile_.isEmpty()) return;
                     fonts_ = language;
                     onLoaded();
                     if (translating) translate();
                 });
}

void Wording::translate() {
    translationWaits_ = loader_.loading();
    if (translationWaits_) return;
    fitted_ = fonts_;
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
    translationRows_.emplace_back([this, place, apply = std::move(apply)] { apply(coordinateOf(place, fitted_)); });
    translationRows_.back()();
}

void Wording::followY(Place place, Node& node) {
    follow(place, [&node](double y) { node.setY(y); });
}

}  // namespace qx
