/*
 * Builds the paged view of one company's minutes in date order, along with small helpers the list
 * windows share: the date locator parser, sort-mark headings, a timed type-ahead buffer and a row
 * search over name lists held in memory. Each lambda in the view primes the shared MIN record
 * buffer for a key read and clears MINUTES first, so anything else reading MINUTES sees the buffer
 * changed. TypedText keeps its text and clock between calls, so it must get every key in the order
 * typed.
 */
#include "main/minutes/minute_list_rules.h"

#include <climits>
#include <cstdlib>

#include "dictionary/tables/events/minutes.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/ui/keys.h"

namespace tq::minutes {

common::PagedView minuteView(int32_t company) {
  common::PagedView v;
  v.table = &MINUTES;
  v.key = MIN.COMPANYIDKEY;
  v.primeStart = [company] {
    MINUTES.clear();
    MIN.COMPANYID = company;
    // INT32_MIN as the date starts the key read before any minute of this company, whatever its
    // date.
    MIN.DATE = INT32_MIN;
  };
  v.primeEnd = [company] {
    MINUTES.clear();
    // The next company id with the lowest date places the read just past this company's last
    // minute.
    MIN.COMPANYID = company + 1;
    MIN.DATE = INT32_MIN;
  };
  // Tells the pager whether the record just read lies before (-1), inside (0) or after (1) this
  // company's range.
  v.side = [company] { return MIN.COMPANYID < company ? -1 : MIN.COMPANYID > company ? 1 : 0; };
  v.build = [] {
    rt::ui::Row r;
    r.key = MIN.ID;
    // A zero date shows blank rather than a formatted day 0.
    r.cells.push_back({MIN.DATE ? rt::format(MIN.DATE, "@d06") : ""});
    r.cells.push_back({MIN.SUBJECT.clip()});
    return r;
  };
  v.sortField = [] { return common::SortValue(int64_t(MIN.DATE)); };
  v.primeLocator = [company](const std::string& text, bool) {
    MINUTES.clear();
    MIN.COMPANYID = company;
    // Seeks the first minute of this company on or after the typed day; the second argument is
    // ignored here.
    MIN.DATE = locatorDate(text);
  };
  v.thumbTable = true;
  return v;
}

int32_t locatorDate(const std::string& text) {
  // Only text holding a slash is tried as a date; if it does not read, or gives day 0 or less,
  // strtol takes the leading digits, so "15/xx" gives 15.
  if (text.find('/') != std::string::npos)
    if (auto d = rt::readDate(text, "@d06"); d && *d > 0) return *d;
  // Without a slash the leading digits are the day number; text with no leading digits gives 0.
  return static_cast<int32_t>(std::strtol(text.c_str(), nullptr, 10));
}

std::string sortHeading(const std::string& caption, bool descending) {
  // The UTF-8 bytes of « mark descending and » ascending.
  return (descending ? "\xC2\xAB" : "\xC2\xBB") + caption;
}

std::string dateHeading(bool descending) { return sortHeading("Date", descending); }

bool TypedText::type(int key, const std::string& typed, int32_t clockNow) {
  // Ctrl or Alt keys type nothing and leave both text and clock as they were.
  if (key & (rt::ui::KEY_CTRL | rt::ui::KEY_ALT)) return false;
  const bool backspace = key == rt::ui::KEY_BACKSPACE;
  // A space key that arrives with no text counts as a typed space.
  std::string add = key == rt::ui::KEY_SPACE && typed.empty() ? " " : typed;
  // Only the first byte is checked, so control characters and DEL are refused while the lead byte
  // of a multi-byte character passes.
  if (!backspace && (add.empty() || static_cast<unsigned char>(add[0]) < 32 || add[0] == 127)) return false;
  // A gap over 200 hundredths, or a clock lower than the last, starts a new text: last 1000 and
  // now 1250 clears it, now 1150 keeps it.
  if (clockNow < last || clockNow - last > 200) text.clear();
  last = clockNow;
  if (backspace) {
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
    if (!text.empty()) text.pop_back();
    return true;
  }
  size_t chars = 0;
  // Counts characters as the bytes that are not UTF-8 continuation bytes.
  for (unsigned char c : text) chars += (c & 0xC0) != 0x80;
  for (unsigned char c : add) {
    // A lead byte arriving when 30 characters are already held stops the loop; continuation bytes
    // of an accepted character are still appended.
    if ((c & 0xC0) != 0x80 && chars++ >= 30) break;
    text += static_cast<char>(c);
  }
  return true;
}

int rowAtOrAfter(const std::vector<std::string>& names, const std::string& text, bool descending) {
  if (names.empty()) return -1;
  const std::string wanted = rt::upper(text);
  for (size_t i = 0; i < names.size(); ++i) {
    std::string name = rt::upper(names[i]);
    // Descending stops at the first name that sorts at or before the text or starts with it,
    // ascending at the first at or after it; with names "AB", "CD" ascending, "b" gives row 1.
    if (descending ? name <= wanted || name.rfind(wanted, 0) == 0 : name >= wanted) return static_cast<int>(i);
  }
  // When no name matches, the last row is returned.
  return static_cast<int>(names.size()) - 1;
}

}  // namespace tq::minutes
