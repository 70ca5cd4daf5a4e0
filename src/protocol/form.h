#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qx {

/// The variables of a posted form, each a name and a value.
using Form = std::vector<std::pair<std::string, std::string>>;

/// The body that posts `form`. A blank travels as "+", and so a "+" as "%2B".
std::string encodeForm(const Form& form);

/// Nothing for a variable without "=", a broken "%" escape, a name that comes twice or an absurd number of variables.
std::optional<Form> decodeForm(std::string_view body);

/// The value of the variable `name`, which points into `form`.
std::optional<std::string_view> formValue(const Form& form, std::string_view name);

/// `text` as one segment of an address: every byte but letters, digits and "-._~" becomes "%XX".
std::string percentEncode(std::string_view text);

}  // namespace qx
