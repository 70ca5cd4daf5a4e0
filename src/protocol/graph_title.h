#pragma once

#include <string>
#include <string_view>

// The names of a saved graph. Its title holds all that the others need:
//
//   title         Quorbitanix/XML-January_19_2016_7:40_Y=X/2_y'2.xml
//   row text      January_19_2016_7:40  over  Y=X/2_y'2
//   upload name   XML-January_19_2016_7:40_Y=XD2_y'2.xml

namespace qx {

using SavedGraphTitle = std::string;

/// As in "January_19_2016_7:5": no number has leading zeros. `month` is 1 to 12.
std::string dateStamp(int year, int month, int day, int hour, int minute);

/// "_y'2" for the label "y' 2"; nothing for the empty label of plain points.
std::string calculusSuffix(std::string_view calculusLabel);

/// The titles of the device list have no suffix.
SavedGraphTitle savedGraphTitle(std::string_view stamp, std::string_view equation, std::string_view suffix = {});

/// The name under which the graph is uploaded.
std::string uploadName(std::string_view title);

/// The date stamp, a line break and the equation. Of a damaged title it shows what is there.
std::string rowText(std::string_view title);

/// The percent-encoded path at which the file server shows the graph.
std::string viewingPath(std::string_view title);

/// The name under which the file server shows an upload: its upload name, or the digest of one that is too long for
/// an address.
std::string viewingName(std::string_view name);

}  // namespace qx
