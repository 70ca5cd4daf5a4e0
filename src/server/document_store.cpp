/*
 * Keeps each upload as a file that is written once and not replaced, and answers for the examples
 * from memory. `add` looks the name up, tries to create the file, and looks again if that fails,
 * so uploads that race for a name need no lock.
 */
#include "server/document_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryFile>

#include <stdexcept>
#include <utility>

#include "protocol/digest.h"
#include "protocol/saved_graph.h"

namespace qx {
namespace {

namespace fs = std::filesystem;

/// Makes the folder's new entries outlast a power cut, on the file systems that can.
void syncFolder(const fs::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

/// Makes `file` appear with all of `content` or not at all. Never replaces a file.
bool createAtomically(const fs::path& file, std::string_view content) {
    // The draft lies in the target's own folder, so that the rename stays within one file system.
    QTemporaryFile draft(QFile::decodeName((file.parent_path() / "draft-XXXXXX").c_str()));
    const auto size = static_cast<qint64>(content.size());
    // The content must reach the disk before the rename, or a power cut could leave the name on an
    // incomplete file.
    const bool written =
        draft.open() && draft.write(content.data(), size) == size && draft.flush() && ::fsync(draft.handle()) == 0;
    if (!written || !draft.rename(QFile::decodeName(file.c_str()))) return false;
    // After the rename the draft object stands for the final file and would delete it on leaving
    // this function. On the failing path above, that removal clears the draft away.
    draft.setAutoRemove(false);
    syncFolder(file.parent_path());
    return true;
}

// `fs::file_size` throws `filesystem_error`, which is a `std::runtime_error` like the one thrown
// below.
std::string readFile(const fs::path& path) {
    QFile file(path);
    std::string content(fs::file_size(path), '\0');
    const auto size = static_cast<qint64>(content.size());
    if (!file.open(QFile::ReadOnly) || file.read(content.data(), size) != size) {
        throw std::runtime_error("cannot read " + path.string());
    }
    return content;
}

}  // namespace

DocumentStore::DocumentStore(fs::path folder) : folder_(std::move(folder)) {
    fs::create_directories(folder_);
}

bool DocumentStore::add(std::string_view name, std::string_view document) const {
    // Sending the same document again counts as success, so an upload can be repeated.
    if (const auto known = find(name)) return *known == document;
    if (createAtomically(fileOf(name), document)) return true;
    // Another upload may have taken the name meanwhile.
    if (const auto known = find(name)) return *known == document;
    throw std::runtime_error("cannot write to " + folder_.string());
}

std::optional<std::string> DocumentStore::find(std::string_view name) const {
    for (SavedGraphEntry& example : exampleGraphs()) {
        // Examples come first, so `add` refuses a different document under the name of one.
        if (uploadName(example.title) == name) return std::move(example.data);
    }
    const fs::path file = fileOf(name);
    if (!fs::exists(file)) return std::nullopt;
    return readFile(file);
}

fs::path DocumentStore::fileOf(std::string_view name) const {
    return folder_ / (digest(name) + ".xml");
}

}  // namespace qx
