#include "protocol/graph_document.h"

#include <QBuffer>
#include <QXmlStreamReader>

#include <algorithm>
#include <map>
#include <utility>

#include "protocol/large_text.h"
#include "protocol/wire_limits.h"
#include "protocol/wire_number.h"

namespace qx {
namespace {

// ---- The vocabulary ----

constexpr std::string_view kRootElement = "Quorbitanix";
constexpr std::string_view kModeElement = "selector";
constexpr std::string_view kAccuracyElement = "accuracy";
constexpr std::string_view kExtraRoundsElement = "BlackRevs";
constexpr std::string_view kEquationElement = "equationBlack";
constexpr std::string_view kSortColumnElement = "sortedBlack";
constexpr std::string_view kPositionElement = "positionBlack";
constexpr std::string_view kPointElement = "pointBlack";
constexpr std::string_view kXElement = "xcoor";
constexpr std::string_view kYElement = "ycoor";
constexpr std::string_view kZElement = "zcoor";
constexpr std::string_view kCalculusLabelElement = "Calculus";
constexpr std::string_view kCalculusValueElement = "point";

constexpr double kPosition = 100;  ///< Part of the format, and never anything else.

template <typename T>
struct Named {
    std::string_view name;
    T value;
};

constexpr Named<double ViewState::*> kViewElements[] = {
    {"scale2", &ViewState::zoom},     {"width2", &ViewState::stretchX}, {"height2", &ViewState::stretchY},
    {"depth2", &ViewState::stretchZ}, {"right2", &ViewState::panX},     {"up2", &ViewState::panY},
    {"back2", &ViewState::panZ},
};

constexpr Named<double Vec3::*> kPrecisionElements[] = {
    {"errorXBlack", &Vec3::x}, {"errorYBlack", &Vec3::y}, {"errorZBlack", &Vec3::z}};

constexpr Named<GraphMode> kModes[] = {{"y=", GraphMode::Function},
                                       {"Calculator", GraphMode::Calculation},
                                       {"2D", GraphMode::Plane},
                                       {"Cube", GraphMode::Space}};

constexpr Named<Axis> kSortColumns[] = {{"X", Axis::X}, {"Y", Axis::Y}, {"Z", Axis::Z}};

template <typename T, std::size_t N>
std::string_view nameOf(T value, const Named<T> (&table)[N]) {
    for (const Named<T>& row : table) {
        if (row.value == value) return row.name;
    }
    return {};
}

template <typename T, std::size_t N>
std::optional<T> valueOf(std::string_view name, const Named<T> (&table)[N]) {
    for (const Named<T>& row : table) {
        if (row.name == name) return row.value;
    }
    return std::nullopt;
}

// ---- Writing ----

// The indentation of the root's children and of a point's.
constexpr std::string_view kOuter = "\n  ";
constexpr std::string_view kInner = "\n    ";

/// No point is longer, its calculus label apart.
constexpr std::size_t kPointRoom = 192;

std::string escaped(std::string_view text) {
    std::string out;
    for (const char character : text) {
        switch (character) {
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '&': out += "&amp;"; break;
            case '\r': out += "&#13;"; break;
            default:
                // XML has no way to write the other control characters, and one of them would spoil the document.
                if (static_cast<unsigned char>(character) >= ' ' || character == '\t' || character == '\n') {
                    out += character;
                }
        }
    }
    return out;
}

void openTag(std::string& out, std::string_view indent, std::string_view name) {
    out.append(indent) += '<';
    out.append(name) += '>';
}

void closeTag(std::string& out, std::string_view indent, std::string_view name) {
    out.append(indent).append("</").append(name) += '>';
}

void writeElement(std::string& out, std::string_view indent, std::string_view name, std::string_view escapedText) {
    openTag(out, indent, name);
    out += escapedText;
    closeTag(out, {}, name);
}

void writeElement(std::string& out, std::string_view indent, std::string_view name, double number) {
    openTag(out, indent, name);
    appendNumber(out, number);
    closeTag(out, {}, name);
}

// ---- Reading ----

/// Ours nest three deep. The parser's memory grows with the depth, by far more than the text does.
constexpr int kMaxDepth = 32;

/// More than the elements that we know, and little enough that no text can make the table large.
constexpr std::size_t kMaxChildNames = 256;

/// Ours have no attributes, and an "=" only in the mode and the equation.
constexpr std::ptrdiff_t kMaxEqualsSigns = 64;

using ChildTexts = std::map<std::string, std::string>;

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

/// The parser takes quadratic time over attributes and namespace declarations, and reports neither them nor a DTD until
/// it is through, so they are looked for in the bytes. A zero byte gives away UTF-16 and UTF-32, which would hide them.
bool isSafeToParse(std::string_view text) {
    return std::ranges::count(text, '=') <= kMaxEqualsSigns && text.find("<!DOCTYPE") == std::string_view::npos &&
           text.find('\0') == std::string_view::npos;
}

/// So would some of the encodings that a document can declare.
bool isUtf8(QStringView declaredEncoding) {
    return declaredEncoding.isEmpty() || declaredEncoding.compare(u"UTF-8", Qt::CaseInsensitive) == 0;
}

/// Checks all of `text`, and returns the texts of the root's children under the first `maxNames` names; of children
/// that share a name, that of the first.
std::optional<ChildTexts> readChildTexts(std::string_view text, std::size_t maxNames) {
    if (!isSafeToParse(text)) return std::nullopt;

    // From a device the parser takes a little at a time; of an array it would make a copy of twice the size.
    QByteArray bytes = QByteArray::fromRawData(text.data(), std::ssize(text));
    QBuffer device(&bytes);
    device.open(QBuffer::ReadOnly);
    QXmlStreamReader xml(&device);
    ChildTexts children;
    std::string* childText = nullptr;
    int depth = 0;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
            case QXmlStreamReader::StartDocument:
                if (!isUtf8(xml.documentEncoding())) return std::nullopt;
                break;
            case QXmlStreamReader::StartElement:
                if (++depth > kMaxDepth) return std::nullopt;
                if (depth == 1 && xml.qualifiedName().toUtf8().toStdString() != kRootElement) return std::nullopt;
                if (depth == 2 && children.size() < maxNames) {
                    const auto [child, isNew] = children.try_emplace(xml.qualifiedName().toUtf8().toStdString());
                    if (isNew) childText = &child->second;
                }
                break;
            case QXmlStreamReader::Characters:
                if (depth == 2 && childText) *childText += xml.text().toUtf8().toStdString();
                break;
            case QXmlStreamReader::EndElement:
                if (--depth < 2) childText = nullptr;
                break;
            default: break;
        }
    }
    // The parser overlooks half a character at the very end.
    if (xml.hasError() || !trimmed(text).ends_with('>')) return std::nullopt;
    return children;
}

std::optional<int> integerBetween(std::string_view text, int lowest, int highest) {
    const auto number = finiteNumber(text);
    if (!number || *number < lowest || *number > highest) return std::nullopt;
    return static_cast<int>(*number);
}

}  // namespace

std::string writeDocument(const GraphDocument& document) {
    return FullDocumentWriter(document, {}, 0).finish();
}

FullDocumentWriter::FullDocumentWriter(const GraphDocument& document, std::string_view calculusLabel,
                                       std::size_t expectedPoints)
    : spatial_(document.mode == GraphMode::Space), label_(escaped(calculusLabel)) {
    openTag(text_, {}, kRootElement);
    writeElement(text_, kOuter, kModeElement, nameOf(document.mode, kModes));
    for (const auto& [name, number] : kViewElements) writeElement(text_, kOuter, name, document.view.*number);
    writeElement(text_, kOuter, kAccuracyElement, document.accuracy);
    writeElement(text_, kOuter, kExtraRoundsElement, document.extraRounds);
    writeElement(text_, kOuter, kEquationElement, escaped(document.equation));
    writeElement(text_, kOuter, kSortColumnElement, nameOf(document.sortColumn, kSortColumns));
    for (const auto& [name, axis] : kPrecisionElements) writeElement(text_, kOuter, name, document.precision.*axis);
    writeElement(text_, kOuter, kPositionElement, kPosition);
    reserveLarge(text_,
                 text_.size() + std::min(expectedPoints * (kPointRoom + label_.size()), kMaxBodySize + kPointRoom));
}

void FullDocumentWriter::addPoint(Vec3 position, double calculusValue) {
    openTag(text_, kOuter, kPointElement);
    writeElement(text_, kInner, kXElement, position.x);
    writeElement(text_, kInner, kYElement, position.y);
    if (spatial_) {
        writeElement(text_, kInner, kZElement, position.z);
    } else if (!label_.empty()) {
        writeElement(text_, kInner, kCalculusLabelElement, label_);
        writeElement(text_, kInner, kCalculusValueElement, calculusValue);
    }
    closeTag(text_, kOuter, kPointElement);
}

std::string FullDocumentWriter::finish() && {
    closeTag(text_, "\n", kRootElement);
    return std::move(text_);
}

std::optional<GraphDocument> readDocument(std::string_view text) {
    auto children = readChildTexts(text, kMaxChildNames);
    if (!children) return std::nullopt;
    const auto wholeTextOf = [&](std::string_view name) -> const std::string& {
        return (*children)[std::string(name)];
    };
    const auto textOf = [&](std::string_view name) { return trimmed(wholeTextOf(name)); };

    GraphDocument document;
    document.mode = valueOf(textOf(kModeElement), kModes).value_or(document.mode);
    for (const auto& [name, number] : kViewElements) {
        ViewState view = document.view;
        view.*number = finiteNumber(textOf(name)).value_or(view.*number);
        if (view.usable()) document.view = view;
    }
    document.accuracy =
        integerBetween(textOf(kAccuracyElement), kFinestAccuracy, kCoarsestAccuracy).value_or(document.accuracy);
    document.extraRounds = integerBetween(textOf(kExtraRoundsElement), 0, kMaxExtraRounds).value_or(0);
    document.equation = wholeTextOf(kEquationElement);
    document.sortColumn = valueOf(textOf(kSortColumnElement), kSortColumns).value_or(document.sortColumn);
    for (const auto& [name, axis] : kPrecisionElements)
        document.precision.*axis = finiteNumber(textOf(name)).value_or(0);
    return document;
}

bool isReadableDocument(std::string_view text) {
    return readChildTexts(text, 0).has_value();
}

std::string emptyDocument() {
    return std::string("<").append(kRootElement).append("/>");
}

}  // namespace qx
