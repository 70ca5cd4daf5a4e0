#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qx {

/// The uploaded documents by name, beside the two example graphs, which are always there. Each upload is a file named
/// after the digest of its name, so any name is safe. Any number of threads and programs may share the folder.
/// A failure of the file system is thrown as `std::runtime_error`.
class DocumentStore {
public:
    /// Makes `folder` if it is missing.
    explicit DocumentStore(std::filesystem::path folder);

    /// True once `document` lies on the disk, whole, under `name`; false when another document has that name.
    [[nodiscard]] bool add(std::string_view name, std::string_view document) const;

    std::optional<std::string> find(std::string_view name) const;

private:
    std::filesystem::path fileOf(std::string_view name) const;

    std::filesystem::path folder_;
};

}  // namespace qx
