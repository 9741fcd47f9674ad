/*
 * Builds the "People in All Companies" list from the shared PER buffer. peopleListView chooses the
 * key for the sort order and hands the view the read and write of that order's sort field for
 * locators. It can narrow the view to rows with a duplicate mark, and it builds each row from the
 * record currently in PER. The icon cells in a row hold positions in peopleListIcons. peopleTotals
 * reads through the whole PERSON table twice, so PER does not keep what it held before the call.
 */
#include "main/persons/people_list_rules.h"

#include "dictionary/tables/company.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "functions/passwords/CHECKPERSONPASSWORD.h"
#include "main/persons/person_change_rules.h"
#include "main/persons/person_order_rules.h"
#include "runtime/core/text.h"

namespace tq::persons {

namespace {

using common::PagedView;
using rt::ui::Cell;
using rt::ui::Row;

constexpr rt::ui::Colour kGrey = rt::ui::rgb(128, 128, 128);
constexpr rt::ui::Colour kHighlight = 0x00D77800;  // the system's highlighted items

// The sort field of an order in the buffer, and putting a locator text into it.
std::string peopleSortText(int order) {
  // Orders 1..6 each name one field, and any other order, including 7 (Surname), falls to FILEDAS.
  // This switch, setPeopleSortText and peopleListKey must stay in step, or a locator would search
  // a field other than the one the key sorts by.
  switch (order) {
    case 1: return PER.REFERENCE.clip();
    case 2: return PER.ADDRESS1.clip();
    case 3: return PER.ADDRESSTOWN.clip();
    case 4: return PER.ADDRESSCOUNTY.clip();
    case 5: return PER.ADDRESSPOSTCODE.clip();
    case 6: return PER.ADDRESSCOUNTRY.clip();
    default: return PER.FILEDAS.clip();
  }
}

void setPeopleSortText(int order, const std::string& v) {
  switch (order) {
    case 1: PER.REFERENCE = v; break;
    case 2: PER.ADDRESS1 = v; break;
    case 3: PER.ADDRESSTOWN = v; break;
    case 4: PER.ADDRESSCOUNTY = v; break;
    case 5: PER.ADDRESSPOSTCODE = v; break;
    case 6: PER.ADDRESSCOUNTRY = v; break;
    default: PER.FILEDAS = v; break;
  }
}

// Order 7 sorts by BYFILEDAS even though peopleOrderOfColumn reaches it from the Surname heading,
// column 4.
int peopleListKey(int order) {
  switch (order) {
    case 1: return PER.BYREFERENCE;
    case 2: return PER.BYADDRESS1;
    case 3: return PER.BYTOWN;
    case 4: return PER.BYCOUNTY;
    case 5: return PER.BYPOSTCODE;
    case 6: return PER.BYCOUNTRY;
    default: return PER.BYFILEDAS;
  }
}

Cell peopleTextCell(std::string t) {
  Cell c;
  c.text = std::move(t);
  return c;
}

Cell peopleIconCell(int n) {
  Cell c;
  c.icon = n;
  return c;
}

Row personRow(const PeopleListOptions& o) {
  // The password check runs only when icons are wanted. With code 0, neither protection icon is
  // shown and no column is masked.
  const int code = o.passwordIcons ? CHECKPERSONPASSWORD(1) : 0;
  const uint8_t mark = PER.POSSIBLEDUPLICATE;
  Row r;
  r.key = PER.PERSONID;
  r.cells.reserve(17);
  // Icon numbers are 1-based positions in peopleListIcons, with 0 meaning none. Mark 1 shows the
  // first icon, mark 2 the fifth and mark 3 the fourth.
  r.cells.push_back(peopleIconCell(mark == 1 ? 1 : mark == 2 ? 5 : mark == 3 ? 4 : 0));
  // Code 13 is the same code that peopleTotals counts as "not associated with any companies".
  // Codes 4 and 5, in the next cell, match its protected-only and mixed counts.
  r.cells.push_back(peopleIconCell(code == 13 ? 6 : 0));
  r.cells.push_back(peopleIconCell(code == 4 ? 2 : code == 5 ? 3 : 0));
  r.cells.push_back(peopleTextCell(PER.SURNAME.clip()));
  r.cells.push_back(peopleTextCell(PER.FORENAMES.clip()));
  r.cells.push_back(peopleTextCell(dmy(PER.DATE_BIRTH)));
  r.cells.push_back(peopleTextCell(PER.TITLE.clip()));
  r.cells.push_back(peopleTextCell(PER.HONOURS.clip()));
  r.cells.push_back(peopleTextCell(PER.REFERENCE.clip()));
  for (const auto* f : {&PER.ADDRESS1, &PER.ADDRESS2, &PER.ADDRESS3, &PER.ADDRESSTOWN, &PER.ADDRESSCOUNTY})
    r.cells.push_back(peopleTextCell(f->clip()));
  r.cells.push_back(peopleTextCell(PER.ADDRESSPOSTCODE.clip()));
  r.cells.push_back(peopleTextCell(PER.ADDRESSCOUNTRY.clip()));
  r.cells.push_back(peopleTextCell(rt::cut(PER.FILEDAS.clip(), 211)));
  // Masking sets foreground and background to the same colour, so the text cannot be read, even
  // when the row is selected. Column numbers are 1-based, hence the minus one. Column 6 is the
  // date of birth and columns 10..16 run from Address 1 to Country.
  if (code == 4 && !o.showProtected)
    for (int column : {6, 10, 11, 12, 13, 14, 15, 16}) {
      Cell& c = r.cells[size_t(column - 1)];
      c.fg = c.bg = kGrey;
      c.selectedFg = c.selectedBg = kHighlight;
    }
  return r;
}

}  // namespace

// Column 17 (Filed As) gives 0 even though FILEDAS is the field that order 7 sorts on.
int peopleOrderOfColumn(int column) {
  switch (column) {
    case 9: return 1;
    case 10: return 2;
    case 13: return 3;
    case 14: return 4;
    case 15: return 5;
    case 16: return 6;
    case 4: return 7;
    default: return 0;
  }
}

PagedView peopleListView(const PeopleListOptions& o) {
  PagedView v = personOrderView(peopleListKey(o.order), o.order, peopleSortText, setPeopleSortText);
  if (o.showDuplicates) v.qualifies = [] { return PER.POSSIBLEDUPLICATE != 0; };
  // The options are captured by value, so the builder still works after the caller's options are
  // gone.
  v.build = [o] { return personRow(o); };
  return v;
}

const std::vector<std::string>& peopleListIcons() {
  static const std::vector<std::string> icons = {"~EXCL.ICO", "~F_secure.ico", "~F_secure_warn.ico",
                                                 "~excl4.ico", "~excl5.ico", "~redtriangle.ico"};
  return icons;
}

std::vector<std::string> peopleListHeadings(int order, bool descending) {
  std::vector<std::string> h = {"", "", "", "Surname", "Forenames", "Date of Birth", "Title", "Hons", "Reference",
                                "Address 1", "Address 2", "Address 3", "Town", "County", "Postcode", "Country",
                                "Filed As"};
  for (size_t i = 0; i < h.size(); ++i)
    if (peopleOrderOfColumn(int(i) + 1) == order && order) h[i] = (descending ? "\u00AB" : "\u00BB") + h[i];
  return h;
}

// An odd mark means "marked as duplicate" and a mark of 2 or 3 means "excluded". The toggle flips
// exclusion and keeps the duplicate flag. Any mark other than 0..3 is returned unchanged.
uint8_t toggledExclusion(uint8_t mark) {
  switch (mark) {
    case 0: return 2;
    case 1: return 3;
    case 2: return 0;
    case 3: return 1;
    default: return mark;
  }
}

// The texts offer the opposite of the current state: marks 0 and 1 offer exclusion, and marks 2
// and 3 offer inclusion.
ExcludeTask excludeTaskOf(uint8_t mark) {
  switch (mark) {
    case 1:
      return {"Exclude from Duplicate Checking",
              "Ignore selected person's \"duplicate\" status, and exclude them from being automatically marked as "
              "duplicated in the future."};
    case 2: return {"Include in Duplicate Checking", "Allow selected person to be automatically marked as duplicated in the future."};
    case 3:
      return {"Include in Duplicate Checking",
              "Do NOT ignore selected person's \"duplicate\" status, and allow them to be automatically marked as "
              "duplicated in the future."};
    default:
      return {"Exclude from Duplicate Checking",
              "Prevent selected person from being automatically marked as duplicated in the future."};
  }
}

PeopleTotals peopleTotals() {
  PeopleTotals t;
  // The first pass counts every record reached through BYFILEDAS and nothing else.
  PERSON.clear();
  if (PERSON.set(PER.BYFILEDAS) == rt::kNoError)
    while (PERSON.next() == rt::kNoError) ++t.all;
  PERSON.clear();
  // If the second pass cannot start, the result carries only the total.
  if (PERSON.set() != rt::kNoError) return t;
  while (PERSON.next() == rt::kNoError) {
    // Records with a blank FILEDAS are left out of the four other counts, but the first pass has
    // already counted them in the total.
    if (PER.FILEDAS.blank()) continue;
    if (PER.POSSIBLEDUPLICATE != 0) ++t.duplicates;
    // A code other than 4, 5 or 13 adds to none of the counts.
    switch (CHECKPERSONPASSWORD(1)) {
      case 4: ++t.protectedOnly; break;
      case 5: ++t.mixed; break;
      case 13: ++t.unlinked; break;
    }
  }
  return t;
}

std::string totalsText(const PeopleTotals& t) {
  // The five figures are joined by "|".
  return "Total number of person records: " + std::to_string(t.all) + "|Possible duplicates: " +
         std::to_string(t.duplicates) + "|Associated with password-protected companies only: " +
         std::to_string(t.protectedOnly) + "|Associated with a mix of password-protected and other companies: " +
         std::to_string(t.mixed) + "|Not associated with any companies: " + std::to_string(t.unlinked);
}

std::string removeUnlinkedQuestion(const PeopleTotals& t) {
  return "Total number of Person records: " + std::to_string(t.all) + "|\"Unlinked\" Person records: " +
         std::to_string(t.unlinked) + "||Do you wish to delete all of the Person records" +
         "|which are not linked to any Companies?" + "||This process cannot be reversed.";
}

}  // namespace tq::persons
