#pragma once

#include <string_view>

// The addresses and form variables on which the calculator and its servers agree.

namespace qx {

/// The evaluation server takes a form with one variable, the text of a `RemoteEvalRequest`.
inline constexpr std::string_view kEvaluatePath = "/nodejs/node1.php";
inline constexpr std::string_view kRequestVariable = "lastName";

/// The file server takes a form with two variables, the full copy of a `GraphDocument` and its upload name.
inline constexpr std::string_view kUploadPath = "/testFolder/testAndroid/file_placer.php";
inline constexpr std::string_view kDocumentVariable = "exportedData";
inline constexpr std::string_view kUploadNameVariable = "exportedTitle";

/// The folder in which the file server shows the uploads; see `viewingPath`.
inline constexpr std::string_view kViewingFolder = "/testFolder/testAndroid/user/";

/// The two pages of the web site.
inline constexpr std::string_view kPrivacyPolicyPath = "/PolicyFile.html";
inline constexpr std::string_view kTermsOfUsePath = "/PolicyUse.html";

}  // namespace qx
