/*
 * Builds the controls of the Location of Registers window on an rt::ui::Window: an outer sheet
 * with two tabs, each holding an inner sheet whose tabs carry the inspection-location address, the
 * records kept there and four older register addresses. Entries and check boxes are bound straight
 * to fields of the REG buffer, so edits land in the record without copying. The window code
 * decodes button and check-box IDs with the same base-and-offset arithmetic used here, and the
 * record rows follow the order of sailRecords(), so changes must be made on both sides together.
 */
#include "main/share_capital/registers_controls.h"

#include "dictionary/tables/company/registers.h"
#include "main/share_capital/registers_rules.h"
#include "runtime/ui/binding.h"

namespace tq::share_capital {

using namespace rt::ui;

namespace {

// Lays out five address rows 14 units apart from top, with entries at base+0 to base+4 and prompts
// at base+5+i; the second row's prompt text is empty, so no prompt control is added for it. For
// base 100 and top 64 the entries are 100 to 104 and the last row sits at y 120, so the country
// row at 134 follows on.
template <std::size_t A, std::size_t B, std::size_t C, std::size_t D, std::size_t E>
void address(Window& w, int tab, int base, rt::Text<A>& l1, rt::Text<B>& l2, rt::Text<C>& town, rt::Text<D>& county,
             rt::Text<E>& postcode, int top) {
  const char* prompts[] = {"Address:", "", "Post Town:", "County/Region:", "Postcode:"};
  int y = top;
  auto line = [&](int i, auto& field) {
    if (*prompts[i]) w.add(Kind::Prompt, base + 5 + i, prompts[i], {12, y, 60, 10}).parent(tab);
    bind(w.add(Kind::Entry, base + i, "", {76, y - 1, 180, 11}).parent(tab), field);
    y += 14;
  };
  line(0, l1);
  line(1, l2);
  line(2, town);
  line(3, county);
  line(4, postcode);
}

void declareSail(Window& w) {
  const int T = LR_TAB_SAIL;
  w.add(Kind::String, LR_SAIL_TEXT1,
        "The SAIL address is the address of an alternative location to the company's registered office for the "
        "inspection of the company records.  Details are returned on Forms AD02, AD03 & AD04 as applicable.",
        {12, 40, 400, 18}).parent(T);
  // The inspection location is address index 0 and uses LR_ADDRESS_BASE itself, the control the
  // window selects on opening.
  address(w, T, LR_ADDRESS_BASE, REG.SAIL_ADD1, REG.SAIL_ADD2, REG.SAIL_TOWN, REG.SAIL_COUNTY, REG.SAIL_POSTCODE, 64);
  w.add(Kind::Prompt, LR_COUNTRY_PROMPT, "Country:", {12, 134, 60, 10}).parent(T);
  // Not bound here; the window code supplies its country choices and a getter and setter for
  // REG.SAIL_COUNTRYISO.
  w.add(Kind::DropList, LR_COUNTRY, "", {76, 133, 180, 11}).parent(T);
  w.add(Kind::Button, LR_INSERT_PRESENTER, "Insert Presenter's Address", {266, 63, 100, 14}).parent(T);
  w.add(Kind::Button, LR_CLEAR, "Clear", {266, 80, 100, 14}).parent(T);
  w.add(Kind::String, LR_SAIL_TEXT2,
        "It is important to distinguish between the old \"Location of Registers\" information which recorded the "
        "actual physical location where the registers were \"maintained\", and the new \"SAIL Address\" which is "
        "purely a place of \"inspection\".",
        {12, 156, 400, 26}).parent(T);
  w.add(Kind::String, LR_SAIL_TEXT3,
        "It is understood from Companies House that if you have previously notified details of the \"location of "
        "registers\" (e.g.. form 353), these notifications will cease on 30 September 2009, and you may need to "
        "complete SAIL details and file appropriate forms.",
        {12, 186, 400, 26}).parent(T);
}

// One row per entry of sailRecords(), in that order, so a row's IDs (LR_RECORD_BASE + 4 × its
// index) match what the window decodes from check-box events.
void declareRecords(Window& w) {
  const int T = LR_TAB_RECORDS;
  w.add(Kind::String, LR_AD03_HEADING, "AD03 Filed", {296, 40, 56, 10}).parent(T);
  w.add(Kind::String, LR_AD04_HEADING, "AD04 Filed", {356, 40, 56, 10}).parent(T);
  int y = 52;
  const auto& records = sailRecords();
  for (std::size_t i = 0; i < records.size(); ++i) {
    const SailRecord& r = records[i];
    const int base = LR_RECORD_BASE + 4 * int(i);
    std::string label = r.label;
    // A '|' in a label marks a line break: it becomes '\n', and the row is drawn 18 high and
    // advances 19 instead of 10 and 13.
    const bool twoLines = label.find('|') != std::string::npos;
    for (char& c : label)
      if (c == '|') c = '\n';
    bind(w.add(Kind::Check, base, "", {12, y, 10, 10}).parent(T), REG.*r.held);
    w.add(Kind::String, base + 1, label, {24, y, 266, twoLines ? 18 : 10}).parent(T);
    // Filed dates start disabled; only the Edit Filed Status button enables them.
    bindPicture(w.add(Kind::Entry, base + 2, "", {296, y - 1, 56, 11}).parent(T).flags(CF_DISABLED), REG.*r.ad03,
                "@d06b");
    bindPicture(w.add(Kind::Entry, base + 3, "", {356, y - 1, 56, 11}).parent(T).flags(CF_DISABLED), REG.*r.ad04,
                "@d06b");
    y += twoLines ? 19 : 13;
  }
  w.add(Kind::Button, LR_EDIT_FILED, "Edit Filed Status", {12, y + 2, 80, 14}).parent(T);
}

// index picks the REG address group: 1 members, 2 debenture holders, 3 directors' service
// contracts, any other value directors' interests. The window turns a button ID back into index
// and action with / 10 and % 10.
void declareOld(Window& w, int tab, int index, const char* caption) {
  w.add(Kind::String, LR_OLD_BUTTON_BASE + 10 * index + 2, caption, {12, 42, 400, 10}).parent(tab);
  const int base = LR_ADDRESS_BASE + 10 * index;
  switch (index) {
    case 1: address(w, tab, base, REG.MEMBER_ADD1, REG.MEMBER_ADD2, REG.MEMBER_TOWN, REG.MEMBER_COUNTY, REG.MEMBER_POSTCODE, 58); break;
    case 2: address(w, tab, base, REG.DEB_ADD1, REG.DEB_ADD2, REG.DEB_TOWN, REG.DEB_COUNTY, REG.DEB_POSTCODE, 58); break;
    case 3:
      address(w, tab, base, REG.DIRSERVCONT_ADD1, REG.DIRSERVCONT_ADD2, REG.DIRSERVCONT_TOWN, REG.DIRSERVCONT_COUNTY,
              REG.DIRSERVCONT_POSTCODE, 58);
      break;
    default: address(w, tab, base, REG.DIRINT_ADD1, REG.DIRINT_ADD2, REG.DIRINT_TOWN, REG.DIRINT_COUNTY, REG.DIRINT_POSTCODE, 58); break;
  }
  w.add(Kind::Button, LR_OLD_BUTTON_BASE + 10 * index, "Insert Presenter's Address", {266, 57, 100, 14}).parent(tab);
  w.add(Kind::Button, LR_OLD_BUTTON_BASE + 10 * index + 1, "Clear", {266, 74, 100, 14}).parent(tab);
}

}  // namespace

// Each outer tab owns an inner sheet whose tabs are parents of the controls the declare functions
// add, so all tabs must exist before declareSail, declareRecords and declareOld run.
void declareRegistersWindow(Window& w) {
  w.at({0, 0, 432, 316}).flags(WF_SYSTEM_MENU | WF_CENTRED | WF_MODAL);
  w.alertKey(0x0600 | 0x77);
  w.add(Kind::Sheet, LR_SHEET, "", {4, 4, 424, 288});
  w.add(Kind::Tab, LR_TAB_POST, "Post-Oct 09").parent(LR_SHEET);
  w.add(Kind::Sheet, LR_POST_SHEET, "", {8, 20, 416, 268}).parent(LR_TAB_POST);
  w.add(Kind::Tab, LR_TAB_SAIL, "SAIL Address").parent(LR_POST_SHEET);
  w.add(Kind::Tab, LR_TAB_RECORDS, "Records at SAIL").parent(LR_POST_SHEET);
  w.add(Kind::Tab, LR_TAB_PRE, "Pre-Oct 09").parent(LR_SHEET);
  w.add(Kind::Sheet, LR_PRE_SHEET, "", {8, 20, 416, 268}).parent(LR_TAB_PRE);
  w.add(Kind::Tab, LR_TAB_MEMBERS, "Members").parent(LR_PRE_SHEET);
  w.add(Kind::Tab, LR_TAB_DEBENTURES, "Debenture Holders").parent(LR_PRE_SHEET);
  w.add(Kind::Tab, LR_TAB_SERVICE, "Directors' Service Contracts").parent(LR_PRE_SHEET);
  w.add(Kind::Tab, LR_TAB_INTERESTS, "Directors' Interests").parent(LR_PRE_SHEET);
  declareSail(w);
  declareRecords(w);
  declareOld(w, LR_TAB_MEMBERS, 1, "Address of Register of Members if other than the Registered Office:");
  declareOld(w, LR_TAB_DEBENTURES, 2, "Address of Register of Debenture Holders if other than the Registered Office:");
  declareOld(w, LR_TAB_SERVICE, 3,
             "Address of Register of Directors Serv.Contracts if other than the Registered Office:");
  declareOld(w, LR_TAB_INTERESTS, 4, "Address of Register of Directors Interests if other than the Registered Office:");
  // The window code closes on OK only once the record is stored, and always on Cancel.
  w.add(Kind::Button, LR_OK, "OK", {320, 298, 50, 14}).flags(CF_DEFAULT);
  w.add(Kind::Button, LR_CANCEL, "Cancel", {374, 298, 50, 14}).flags(CF_CANCEL);
}

}  // namespace tq::share_capital
