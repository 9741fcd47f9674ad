/*
 * Collects each distinct share type id from SHARETYPECAPITAL in its BYCURRENCYSHARETYPE order,
 * looks each id up in SHARETYPES and cuts the chosen rights text to a limit. classPages then
 * splits that list into pages of a fixed size.
 */
#include "reports/forms2009/share_rights.h"

#include <algorithm>

#include "dictionary/tables/member/sharetypecapital.h"
#include "dictionary/tables/member/sharetypes.h"
#include "runtime/core/text.h"

namespace tq::forms2009 {

std::vector<ShareClass> shareClasses(Rights rights, size_t limit) {
  std::vector<int32_t> ids;
  SHARETYPECAPITAL.clear();
  // When the key cannot be set, no ids are gathered and the result is empty. The linear find keeps
  // each id at its first position.
  if (SHARETYPECAPITAL.set(SHARETYPECAPITAL_RECORD::BYCURRENCYSHARETYPE) == 0)
    while (SHARETYPECAPITAL.next() == 0)
      if (std::find(ids.begin(), ids.end(), STC.SHARETYPEID) == ids.end()) ids.push_back(STC.SHARETYPEID);
  std::vector<ShareClass> out;
  for (int32_t id : ids) {
    SHARETYPES.clear();
    SHA.SHARETYPEID = id;
    // A failed lookup clears the buffer, so the class still appears, with blank description and
    // rights.
    if (SHARETYPES.get(SHARETYPES_RECORD::SHARETYOEIDKEY) != 0) SHARETYPES.clear();
    const std::string text = rights == Rights::Voting ? SHA.VOTINGRIGHTS.clip() : SHA.RIGHTS.clip();
    // The text is cut first and then clipped. Example: limit 5 on "Votes per share" gives "Votes".
    out.push_back({id, SHA.DESCRIPTION.clip(), rt::clip(text.substr(0, std::min(limit, text.size())))});
  }
  return out;
}

std::vector<std::vector<ShareClass>> classPages(const std::vector<ShareClass>& classes, size_t perPage) {
  std::vector<std::vector<ShareClass>> pages;
  for (const ShareClass& c : classes) {
    // A new page starts on the first class and whenever the last page is full. Example: five
    // classes with perPage 2 give pages of 2, 2 and 1.
    if (pages.empty() || pages.back().size() == perPage) pages.emplace_back();
    pages.back().push_back(c);
  }
  return pages;
}

}  // namespace tq::forms2009
