#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qx {

/// The HTML of the privacy policy or of the terms of use, if `path` is the path of one.
std::optional<std::string> sitePage(std::string_view path);

}  // namespace qx
