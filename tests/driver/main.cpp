// quorbitanix-drive: reads one command a line and answers each with one line of JSON. See docs/driver.md.

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QKeySequence>

#include <cmath>
#include <iostream>

#include "driver/driver.h"

namespace qx {
namespace {

using Numbers = std::vector<double>;

/// The command is followed by a text, not by numbers.
constexpr int kText = -1;

// One command on its way through: execute fills in the text and the numbers, the command's
// function fills in the answer. An answer left empty means that there was nothing to report.
struct Request {
    Driver& driver;
    QString text;
    Numbers numbers;
    QJsonObject answer;

    // The pair that starts at index first; pinch takes its factors from point(2). There is no
    // range check here, because execute has already compared the count with the table.
    QPointF point(std::size_t first = 0) const { return {numbers[first], numbers[first + 1]}; }

    /// Refuses the command unless all its numbers are whole and from `least` to `most`.
    bool counts(double least, double most) {
        // Both comparisons are false for NaN, so it is refused along with fractions such as 2.5.
        const auto fits = [=](double n) { return n >= least && n <= most && n == std::trunc(n); };
        if (std::ranges::all_of(numbers, fits)) return true;
        answer["error"] = QString("whole numbers from %1 to %2 are needed").arg(least).arg(most);
        return false;
    }
};

void listTexts(Request& request) {
    QJsonArray texts;
    for (const ShownText& shown : request.driver.texts()) {
        texts.append(QJsonObject{{"text", shown.text},
                                 {"x", shown.box.x()},
                                 {"y", shown.box.y()},
                                 {"w", shown.box.width()},
                                 {"h", shown.box.height()},
                                 {"fits", shown.field->fits()},
                                 {"shrink", shown.field->shrink()}});
    }
    request.answer["texts"] = texts;
}

void runFrames(Request& request) {
    // The check comes before the cast, which then loses nothing.
    if (request.counts(0, 1e7)) request.driver.frames(static_cast<int>(request.numbers[0]));
}

void resize(Request& request) {
    if (request.counts(1, 16384)) request.driver.resize(QSizeF(request.numbers[0], request.numbers[1]).toSize());
}

void writeShot(Request& request) {
    // The text is the path. The format is PNG whatever the name ends in.
    if (!request.driver.shot().save(request.text, "PNG")) request.answer["error"] = "cannot write " + request.text;
}

/// What a key types, as a keyboard would give it: nothing for a key without a character or with Ctrl, Alt or Meta.
QString textOf(QKeyCombination combination) {
    const int key = combination.key();
    // Comes before the test for modifiers, so Return types its character even together with Ctrl.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) return "\r";
    if (combination.keyboardModifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return {};
    // For printable ASCII Qt's key codes equal the character codes; arrows, function keys and the
    // like lie far above and type nothing.
    if (key < ' ' || key > '~') return {};
    const QChar character(key);
    // Letter keys carry the code of the capital, so "A" types "a" and "Shift+A" types "A".
    return combination.keyboardModifiers() & Qt::ShiftModifier ? QString(character) : QString(character.toLower());
}

void pressKey(Request& request) {
    const QKeySequence sequence = QKeySequence::fromString(request.text, QKeySequence::PortableText);
    // An empty text gives a count of 0, and a sequence of two chords such as "Ctrl+K, Ctrl+C" a
    // count of 2. Neither is a single key press.
    if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown) {
        request.answer["error"] = "no key is written " + request.text;
        return;
    }
    request.driver.key(sequence[0].key(), sequence[0].keyboardModifiers(), textOf(sequence[0]));
}

// A row of the command table. numbers is the exact count that must follow the name, or kText; run
// is a plain function pointer, so the lambdas in the table cannot capture anything.
struct Command {
    const char* name;
    int numbers;
    void (*run)(Request&);
};

// Most rows add to the answer or leave it empty, while state replaces it as a whole. Whatever is
// to stand beside the state must therefore be added after the command has run.
constexpr Command kCommands[] = {
    {"frames", 1, runFrames},
    {"press", 2, [](Request& r) { r.driver.press(r.point()); }},
    {"move", 2, [](Request& r) { r.driver.move(r.point()); }},
    {"release", 2, [](Request& r) { r.driver.release(r.point()); }},
    {"tap", 2, [](Request& r) { r.driver.tap(r.point()); }},
    {"pinch", 4, [](Request& r) { r.driver.pinch(r.point(), r.point(2)); }},
    {"type", kText, [](Request& r) { r.driver.type(r.text.replace("\\n", "\n").replace("\\b", "\b")); }},
    {"key", kText, pressKey},
    {"resize", 2, resize},
    {"network", 0, [](Request& r) { r.driver.network(); }},
    {"shot", kText, writeShot},
    {"texts", 0, listTexts},
    {"points", 0, [](Request& r) { r.answer["points"] = r.driver.points(); }},
    {"state", 0, [](Request& r) { r.answer = r.driver.state(); }},
};

// One bad word refuses the whole line, so a command does not run with part of its numbers. No
// words at all give an empty list, which suits commands that take none.
std::optional<Numbers> readNumbers(const QString& text) {
    Numbers numbers;
    for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
        bool ok = false;
        numbers.push_back(word.toDouble(&ok));
        if (!ok || !(std::abs(numbers.back()) <= 1e7)) return std::nullopt;
    }
    return numbers;
}

QJsonObject execute(Driver& driver, const QString& line) {
    const QString name = line.section(' ', 0, 0);
    const auto* command = std::ranges::find_if(kCommands, [&](const Command& each) { return name == each.name; });
    if (command == std::end(kCommands)) return {{"error", "unknown command: " + name}};

    // The text is everything behind the first space, with inner spaces kept: "type a b" types "a
    // b".
    Request request{driver, line.section(' ', 1)};
    if (command->numbers != kText) {
        const auto numbers = readNumbers(request.text);
        // "tap 5" ends here with an error, before the lambda reads a second number that does not
        // exist.
        if (!numbers || std::ssize(*numbers) != command->numbers) {
            return {{"error", QString("%1 takes %2 numbers").arg(name).arg(command->numbers)}};
        }
        request.numbers = *numbers;
    }
    command->run(request);
    return request.answer;
}

}  // namespace
}  // namespace qx

// The order matters: the platform is chosen before the application object is made, and the driver
// comes after it, so that it is also destroyed before it.
int main(int argc, char** argv) {
    QCommandLineParser parser;
    parser.setApplicationDescription("Runs the calculator without a screen, by commands from the standard input.");
    parser.addOption({"language", "The device's language string.", "TEXT", "en"});
    const qx::Options options = qx::readOptionsOrExit(parser, argc, argv);

    qx::useOffscreenPlatform();
    const QGuiApplication application(argc, argv);
    qx::Driver driver(options, parser.value("language"));
    // Runs until the input ends. Trimming removes the carriage return of a Windows line end, and
    // also blanks at the end of a text to be typed.
    for (std::string line; std::getline(std::cin, line);) {
        QElapsedTimer time;
        time.start();
        QJsonObject answer = qx::execute(driver, QString::fromStdString(line).trimmed());
        // Added last, so it survives an answer that was replaced and covers the whole run of the
        // command, in real milliseconds and not in those of the driver's clock.
        answer["ms"] = static_cast<double>(time.nsecsElapsed()) / 1e6;
        // The compact form has no line breaks, which keeps one answer to one line. endl flushes,
        // since a program at the other end of a pipe may wait for this answer before it sends the
        // next command.
        std::cout << QJsonDocument(answer).toJson(QJsonDocument::Compact).constData() << std::endl;
    }
}
