/*
 * Builds the person selection list. The sort order picks the PERSON key and the field used for the
 * thumb and locator. selectListView wraps personOrderView and adds a row builder that reads the
 * current PERSON buffer. The headings mark the sorted column, and the instruction text depends on
 * whether a member or a merge is being chosen.
 */
#include "main/persons/person_select_rules.h"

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

// Orders 1 to 4 are address fields. Order 5 and any other value fall to the filing-name key. The
// two functions below must map the orders the same way.
int selectListKey(int order) {
  switch (order) {
    case 1: return PER.BYADDRESS1;
    case 2: return PER.BYTOWN;
    case 3: return PER.BYCOUNTY;
    case 4: return PER.BYPOSTCODE;
    default: return PER.BYFILEDAS;
  }
}

// Gives the thumb the text of the same field that selectListKey sorts on.
std::string selectSortText(int order) {
  switch (order) {
    case 1: return PER.ADDRESS1.clip();
    case 2: return PER.ADDRESSTOWN.clip();
    case 3: return PER.ADDRESSCOUNTY.clip();
    case 4: return PER.ADDRESSPOSTCODE.clip();
    default: return PER.FILEDAS.clip();
  }
}

// The locator writes the typed text into that same field, so positioning on the key starts from
// it.
void setSelectSortText(int order, const std::string& v) {
  switch (order) {
    case 1: PER.ADDRESS1 = v; break;
    case 2: PER.ADDRESSTOWN = v; break;
    case 3: PER.ADDRESSCOUNTY = v; break;
    case 4: PER.ADDRESSPOSTCODE = v; break;
    default: PER.FILEDAS = v; break;
  }
}

Row selectRow(const SelectListOptions& o) {
  // The password check runs only when icons are wanted. Code 0 then shows no lock icon.
  const int code = o.passwordIcons ? CHECKPERSONPASSWORD(1) : 0;
  const uint8_t mark = PER.POSSIBLEDUPLICATE;
  // When this row is the person to merge, every text cell except the reference is greyed.
  const bool merging = o.personToMerge != 0 && PER.PERSONID == o.personToMerge;
  Row r;
  r.key = PER.PERSONID;
  auto icon = [&r](int n) {
    Cell c;
    c.icon = n;
    r.cells.push_back(c);
  };
  auto text = [&r, merging](std::string t, bool grey = true) {
    Cell c;
    c.text = std::move(t);
    if (merging && grey) {
      c.fg = 0x808080;
      c.selectedFg = 0xFFFFFF;
      c.selectedBg = 0x808080;
    }
    r.cells.push_back(c);
  };
  // Duplicate mark 1 shows icon 1, mark 3 shows icon 2, mark 2 shows icon 3, and any other mark
  // shows none. Password code 13 shows icon 6, and codes 4 and 5 show icons 4 and 5.
  icon(mark == 1 ? 1 : mark == 3 ? 2 : mark == 2 ? 3 : 0);
  icon(code == 13 ? 6 : 0);
  icon(code == 4 ? 4 : code == 5 ? 5 : 0);
  text(PER.SURNAME.clip());
  text(PER.FORENAMES.clip());
  text(dmy(PER.DATE_BIRTH));
  for (const auto* f : {&PER.ADDRESS1, &PER.ADDRESS2, &PER.ADDRESS3, &PER.ADDRESSTOWN, &PER.ADDRESSCOUNTY})
    text(f->clip());
  text(PER.ADDRESSPOSTCODE.clip());
  text(PER.ADDRESSCOUNTRY.clip());
  text(PER.REFERENCE.clip(), false);
  text(PER.TITLE.clip());
  text(PER.HONOURS.clip());
  text(PER.EMAIL.clip());
  text(rt::cut(PER.FILEDAS.clip(), 211));
  return r;
}

}  // namespace

// Columns are numbered from 1 in heading order. For example, column 4 is Surname and column 10 is
// Town.
int selectOrderOfColumn(int column) {
  switch (column) {
    case 7: return 1;
    case 10: return 2;
    case 11: return 3;
    case 12: return 4;
    case 4: return 5;
    default: return 0;
  }
}

PagedView selectListView(const SelectListOptions& o) {
  PagedView v = personOrderView(selectListKey(o.order), o.order, selectSortText, setSelectSortText);
  // The options are copied into the lambda, so the view does not refer to the caller's struct.
  v.build = [o] { return selectRow(o); };
  return v;
}

const std::vector<std::string>& selectListIcons() {
  static const std::vector<std::string> icons = {"~EXCL.ICO", "~excl4.ico", "~excl5.ico",
                                                 "~lock_sml.ico", "~lock_sml_excl.ico", "~redtriangle.ico"};
  return icons;
}

std::vector<std::string> selectListHeadings(int order, bool descending) {
  std::vector<std::string> h = {"", "", "", "Surname", "Forenames", "Date of Birth", "Address 1", "Address 2",
                                "Address 3", "Town", "County", "Postcode", "Country", "Reference", "Title",
                                "Honours", "Email address", "File As"};
  for (size_t i = 0; i < h.size(); ++i)
    if (selectOrderOfColumn(int(i) + 1) == order) h[i] = (descending ? "\u00AB" : "\u00BB") + h[i];
  return h;
}

std::string selectInstruction(bool member, int32_t personToMerge) {
  if (member)
    return "Please choose an existing person for this Member, or add a new one, and press Select when you've "
           "finished.";
  // Reads the PERSON buffer, so the buffer must hold the person to merge.
  if (personToMerge)
    return "Merging: " + PER.FORENAMES.clip() + " " + PER.SURNAME.clip() + " - DOB: " + dmy(PER.DATE_BIRTH) +
           ".\r\nPlease select the person to KEEP.";
  return "Please choose an existing person for this Director/Secretary, or add a new one, and press Select when "
         "you've finished.";
}

}  // namespace tq::persons
