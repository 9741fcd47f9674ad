#pragma once
// What the forms browse window decides without a screen: which records its
// filters pass, the filter lists, the colours of special rows and the texts
// of a local copy's date and size.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/ui/types.h"

namespace tq::forms {

// The window's filters.
struct FormsFilter {
  std::string type, category, userCategory;  // "<SHOW ALL ...>" for none
  std::string search;                        // empty for none
  bool favouritesOnly = false, localOnly = false;
};

FormsFilter openingFilter();

// Whether `text` (without trailing blanks) occurs in any of the fields,
// without regard to case; an empty search passes everything.
bool searchFinds(std::string_view search, const std::vector<std::string_view>& fields);

// A standard form passes the filters (names compare exactly, trailing blanks aside).
bool standardPasses(const FormsFilter& f, std::string_view type, std::string_view category,
                    std::string_view description, std::string_view formNumber, uint8_t favourite, bool localCopy);
bool userPasses(const FormsFilter& f, std::string_view category, std::string_view description,
                std::string_view formNumber, bool localCopy);

// A sorted list of the distinct non-blank names with the show-all entry
// (CREATEQ, LIMITCATEGORYQ); the user categories keep a blank one
// (CREATEUSERCATQ).
std::vector<std::string> filterList(const std::vector<std::string>& names, std::string_view showAll,
                                    bool keepBlank = false);

// The size of a local copy: kilobytes, rounded, with thousands separators,
// and "k"; blank without a copy.
std::string localSizeText(long long bytes);

// Colours of a row: an address override in orange in every column; off-line,
// a form without local copy in grey except the date and size columns.
inline constexpr rt::ui::Colour kOverrideColour = 0x0080FF;  // red 255, green 128, blue 0 (BGR)
inline constexpr rt::ui::Colour kOfflineColour = 0xC0C0C0;

}  // namespace tq::forms
