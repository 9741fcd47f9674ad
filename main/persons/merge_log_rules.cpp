/*
 * Builds what the merge log list needs from PERSONMERGELOG. mergeLogView returns a PagedView whose
 * build turns the current record into a 17-cell row. For orders 2 to 4 the view also gets a key,
 * an upper-case sort value, a locator primer and a thumb table. mergeLogColumns returns 17
 * headings in the same order as the row's cells, so adding or moving a cell needs the matching
 * column change.
 */
#include "main/persons/merge_log_rules.h"

#include "dictionary/tables/person/personmergelog.h"
#include "runtime/core/text.h"

namespace tq::persons {

namespace {

using common::SortValue;

// When high is set, the text is followed by 160 copies of a fixed byte sequence; otherwise it is
// returned unchanged.
std::string paddedMergeLogText(const std::string& text, bool high) {
  if (!high) return text;
  std::string out = text;
  for (int i = 0; i < 160; ++i) out += "\xF4\x8F\xBF\xBF";
  return out;
}

rt::ui::Cell mergeLogCell(std::string text) {
  rt::ui::Cell c;
  c.text = std::move(text);
  return c;
}

}  // namespace

std::string groupedNumber(int32_t value, int width) {
  // The value is widened to 64 bits before negating, so the most negative 32-bit value does not
  // overflow.
  std::string digits = std::to_string(value < 0 ? -int64_t(value) : int64_t(value)), out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes before each digit whose count of remaining digits is a multiple of three:
    // "1234567" becomes "1,234,567".
    if (i && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  if (value < 0) out = "-" + out;
  // Blanks are added on the left up to width, and a longer result is kept whole:
  // groupedNumber(-1234, 8) gives two blanks then "-1,234".
  return std::string(out.size() < size_t(width) ? size_t(width) - out.size() : 0, ' ') + out;
}

common::PagedView mergeLogView(int order) {
  common::PagedView v;
  v.table = &PERSONMERGELOG;
  v.build = [] {
    rt::ui::Row r;
    for (const std::string& t :
         {PLG.ACTION.clip(), PLG.FILE.clip(), PLG.COMPANYNAME.clip(), PLG.SURNAME.clip(), PLG.FORENAMES.clip(),
          PLG.TITLE.clip(), PLG.ADDRESS1.clip(), PLG.ADDRESS2.clip(), PLG.ADDRESS3.clip(), PLG.ADDRESSTOWN.clip(),
          PLG.ADDRESSCOUNTY.clip(), PLG.ADDRESSPOSTCODE.clip(), PLG.ADDRESSCOUNTRY.clip(), PLG.GROUPID.clip(),
          groupedNumber(PLG.PERSONID, 14), groupedNumber(PLG.DIRECTORID, 13), PLG.MEMBERID.clip()})
      r.cells.push_back(mergeLogCell(t));
    return r;
  };
  // textOrder captures v by reference but is only called before v is returned; the lambdas it
  // stores capture only field.
  auto textOrder = [&v](int key, auto field) {
    v.key = key;
    v.sortField = [field] { return SortValue(rt::upper((PLG.*field).clip())); };
    v.primeLocator = [field](const std::string& t, bool high) {
      // The whole record is cleared first so only the keyed field carries a value when the locator
      // positions on the key.
      PERSONMERGELOG.clear();
      PLG.*field = paddedMergeLogText(t, high);
    };
    v.thumbTable = true;
  };
  switch (order) {
    case 2: textOrder(PLG.BYSURNAME, &PERSONMERGELOG_RECORD::SURNAME); break;
    case 3: textOrder(PLG.BYADDRESS1, &PERSONMERGELOG_RECORD::ADDRESS1); break;
    case 4: textOrder(PLG.BYPOSTCODE, &PERSONMERGELOG_RECORD::ADDRESSPOSTCODE); break;
    // Order 1, and any other number, reads along BYPERSONID with no sort field, locator primer or
    // thumb table.
    default: v.key = PLG.BYPERSONID; break;
  }
  return v;
}

std::vector<rt::ui::Column> mergeLogColumns() {
  const std::pair<const char*, int> columns[] = {
      {"Action", 30},         {"File", 40},          {"Company Name", 80},   {"Surname", 80},
      {"Forenames", 80},      {"Title", 40},         {"Address 1", 80},      {"Address 2", 80},
      {"Address 3", 80},      {"Address Town", 80},  {"Address County", 80}, {"Address Postcode", 60},
      {"Address Country", 80}, {"Groupid", 40},      {"Person ID", 40},      {"Directorid", 40},
      {"Memberid", 40}};
  std::vector<rt::ui::Column> out;
  for (const auto& [heading, width] : columns) {
    rt::ui::Column c;
    c.heading = heading;
    c.width = width;
    c.resizable = true;
    // Only the two columns filled by groupedNumber are right-aligned.
    if (std::string(heading) == "Person ID" || std::string(heading) == "Directorid") c.align = rt::ui::Align::Right;
    out.push_back(c);
  }
  return out;
}

}  // namespace tq::persons
