#pragma once
// What the user-defined form record decides without a screen.
#include <string>
#include <string_view>
#include <vector>

namespace tq::forms {

// The warning lines about a local file name ("" when none): a missing known
// suffix, and characters that do not belong in one.
std::string localFilenameWarning(std::string_view name);

// The layout of the window for a link type.
struct UserFormLayout {
  bool changes = false;  // an unknown type leaves the layout as it was
  bool localGroup = false, browseButton = false, reportTick = false, clearLocalName = false;
  std::string addressPrompt;
};
UserFormLayout layoutFor(std::string_view typeUrl);

// Whether a completed save of this link type is reported to the catalogue service.
bool reportsUserForm(bool reportOn, int request, std::string_view typeUrl);

// The user categories offered in the form: distinct, sorted (a blank one kept).
std::vector<std::string> userCategories(const std::vector<std::string>& names);

}  // namespace tq::forms
