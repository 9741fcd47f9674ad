/*
 * Implements the window's rules that need no screen: the filter tests for standard and user forms,
 * the search without regard to case, the drop-list choices and the size text. The opening filter
 * holds every show-all entry, no search, and both switches off.
 */
#include "forms/browse_forms_rules.h"

#include <algorithm>

#include "forms/forms_globals.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/core/text_value.h"

namespace tq::forms {

FormsFilter openingFilter() { return FormsFilter{kAllTypes, kAllCategories, kAllUserCategories, {}, false, false}; }

bool searchFinds(std::string_view search, const std::vector<std::string_view>& fields) {
  // The search is clipped and uppercased once, while each field is uppercased per call; for
  // example "tax " finds "Form TAX1".
  const std::string s = rt::upper(rt::clip(search));
  if (s.empty()) return true;
  for (std::string_view f : fields)
    if (rt::upper(f).find(s) != std::string::npos) return true;
  return false;
}

namespace {
bool sameName(std::string_view filter, std::string_view value) { return rt::clip(filter) == rt::clip(value); }
}  // namespace

bool standardPasses(const FormsFilter& f, std::string_view type, std::string_view category,
                    std::string_view description, std::string_view formNumber, uint8_t favourite, bool localCopy) {
  // A standard form must pass every check: favourite, category, type, local copy, then the search.
  if (f.favouritesOnly && favourite == 0) return false;
  if (f.category != kAllCategories && !sameName(f.category, category)) return false;
  if (f.type != kAllTypes && !sameName(f.type, type)) return false;
  if (f.localOnly && !localCopy) return false;
  return searchFinds(f.search, {description, formNumber, category, type});
}

bool userPasses(const FormsFilter& f, std::string_view category, std::string_view description,
                std::string_view formNumber, bool localCopy) {
  if (f.userCategory != kAllUserCategories && !sameName(f.userCategory, category)) return false;
  if (!searchFinds(f.search, {description, formNumber, category})) return false;
  // The local-copy test comes last here, after the search.
  return !f.localOnly || localCopy;
}

std::vector<std::string> filterList(const std::vector<std::string>& names, std::string_view showAll, bool keepBlank) {
  // The show-all entry is seeded first so an equal name is not added twice; the later sort
  // includes it, so it need not stay first.
  std::vector<std::string> out{std::string(showAll)};
  for (const std::string& n : names) {
    std::string name = rt::clip(n);
    if (name.empty() && !keepBlank) continue;
    if (std::find(out.begin(), out.end(), name) == out.end()) out.push_back(name);
  }
  std::sort(out.begin(), out.end());
  return out;
}

std::string localSizeText(long long bytes) {
  if (bytes < 0) return {};
  // Rounds to the nearest kilobyte: 1535 bytes give (1535 + 512) / 1024 = 1, 1536 give 2, and 0
  // bytes give "0k".
  const long long k = (bytes + 512) / 1024;
  return rt::clip(rt::trimLeft(rt::format(int64_t(k), "@n7"))) + "k";
}

}  // namespace tq::forms
