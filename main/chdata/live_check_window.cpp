/*
 * Shows the own and Companies House values of one company side by side and lets the user tick the
 * rows to copy into the COMPANY buffer. liveCheckWindow fills a LiveWindow from liveRowTexts and
 * the comparison's ticked flags; declare builds controls bound to those fields; statusOf and the
 * date warnings are set once the window is open. The event loop re-enables Update only while a box
 * is ticked. Update copies the boxes back into the comparison and calls applyLiveUpdate, and
 * Detailed Data Check runs the detailed check unless detailedCheckRefusal gives a reason not to.
 * In read-only mode the update controls are hidden and their events are ignored.
 */
#include "main/chdata/live_check_window.h"

#include <array>

#include "dictionary/globals/ch_data.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/person/presenters.h"
#include "main/data_check_dispatch/RunCHDataCheck.h"
#include "reports/efiling/efiling_reports.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/binding.h"
#include "runtime/ui/window.h"

namespace tq::chdata {

namespace {

using namespace rt::ui;

// One prompt per LiveRow in enum order; the last three SIC rows have blank prompts, so the four
// codes sit under the single "SIC Codes" prompt.
const char* const kPrompts[kLiveRows] = {
    "Company Name:", "Registered Office:", "Company Type:", "Place of Registration:", "Date of Incorporation:",
    "Accounting Ref. Date:", "Next A/cs due:", "Last A/cs made up to:", "Last A/Return made up to:",
    "Next A/Return due:", "Next A/Return made up to:", "Last Full Members List:", "SIC Codes", "", "", ""};
// Tooltip of each row's update box, in the same row order as kPrompts.
const char* const kBoxes[kLiveRows] = {
    "Update Company Name in own records to match Companies House",
    "Update Registered Office Address in own records to match Companies House",
    "Update Company Type in own records to match Companies House",
    "Update Place of Registration in own records to match Companies House",
    "Update Date of Incorporation in own records to match Companies House",
    "Update Year End in own records to match Companies House",
    "Update Accounts Next Due Date in own records to match Companies House",
    "Update Last Accounts Made up to Date in own records to match Companies House",
    "Update Last Annual Return Made up to Date in own records to match Companies House",
    "Update Next Annual return Due Date in own records to match Companies House",
    "Update Next Annual Return Made up to Date in own records to match Companies House",
    "Update Last Full Members List supplied Date in own records to match Companies House",
    "Update SIC Code in own records to match Companies House", "Update SIC Code in own records to match Companies House",
    "Update SIC Code in own records to match Companies House", "Update SIC Code in own records to match Companies House"};
// The aggregate initialiser marks only the first three rows (name, registered office, type) as
// critical and leaves the rest false; this picks yellow or blue shading.
const bool kCritical[kLiveRows] = {true, true, true};

// Values the controls are bound to: one own and one Companies House text per row, and 0 or 1 for
// each check box.
struct LiveWindow {
  std::array<std::string, kLiveRows> own, ch;
  std::array<uint8_t, kLiveRows> boxes{};
  uint8_t upperCase = 0;
  std::string ownRegNo, chRegNo, status, statusText, statusText2;
};

// Rows are laid out 12 units apart from y 44: row 3 sits at 80, and the last row, 15, sits at 224,
// inside the update group that runs from 20 to 232.
void declare(Window& w, LiveWindow& s, const LiveComparison& c, bool readOnly) {
  w.at({0, 0, 560, 330}).flags(WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::Sheet, LCW_SHEET, "", {4, 4, 552, 250});
  w.add(Kind::Tab, LCW_TAB, "Basic Company Details").parent(LCW_SHEET);
  w.add(Kind::Prompt, LCW_OWN_HEADING, "Per Own Records", {96, 20, 120, 10}).parent(LCW_TAB);
  w.add(Kind::Prompt, LCW_CH_HEADING, "Per Companies House", {220, 20, 120, 10}).parent(LCW_TAB);
  w.add(Kind::Prompt, LCW_REGNO_PROMPT, "Registration No:", {10, 32, 84, 10}).parent(LCW_TAB);
  w.add(Kind::String, LCW_OWN_REGNO, "", {96, 32, 120, 10}).parent(LCW_TAB).use(s.ownRegNo);
  w.add(Kind::String, LCW_CH_REGNO, "", {220, 32, 120, 10}).parent(LCW_TAB).use(s.chRegNo);
  // One flag serves every control that read-only mode must not show: the update group and boxes,
  // the uppercase box, and the Update and Detailed buttons.
  const unsigned hidden = readOnly ? unsigned(CF_HIDDEN) : 0u;
  w.add(Kind::Group, LCW_UPDATE_GROUP, "Update Fields", {344, 20, 208, 212}).parent(LCW_TAB).flags(hidden);
  for (int r = 0; r < kLiveRows; ++r) {
    const int y = 44 + r * 12;
    std::string prompt = kPrompts[r];
    if (r == kRowName && !rt::clip(COM.CORRESPADDRESS.view()).empty()) prompt = "Company Name (long):";
    w.add(Kind::Prompt, lcwPrompt(r), prompt, {10, y, 84, 10}).parent(LCW_TAB);
    // Matching rows are left uncoloured, while differing critical rows are yellow and differing
    // advisory rows light blue; both value fields of the row share the shade.
    const Colour shade = !c.differs[r] ? COLOUR_NONE : kCritical[r] ? rgb(255, 255, 0) : rgb(162, 208, 255);
    w.add(Kind::String, lcwOwn(r), "", {96, y, 120, 10}).parent(LCW_TAB).use(s.own[r]).colours(COLOUR_NONE, shade);
    w.add(Kind::String, lcwCh(r), "", {220, y, 120, 10}).parent(LCW_TAB).use(s.ch[r]).colours(COLOUR_NONE, shade);
    // The warning occupies the same rectangle as the Companies House value and covers it only when
    // liveCheckWindow unhides it for a row with dateWarning set.
    w.add(Kind::String, lcwWarning(r), "Own Date > Companies House", {220, y, 120, 10})
        .parent(LCW_TAB)
        .flags(CF_HIDDEN);
    auto& box = w.add(Kind::Check, lcwBox(r), "", {348, y, 10, 10}).parent(LCW_UPDATE_GROUP).tip(kBoxes[r]);
    bind(box, s.boxes[r]);
    // A box can be ticked only on a differing row, and never for the registered office when that
    // office is the presenter's, because the presenter's address must be amended instead.
    const bool locked = !c.differs[r] || (r == kRowRegOffice && c.regOfficeAtPresenter);
    box.flags(hidden | (locked ? unsigned(CF_DISABLED) : 0u));
  }
  w.add(Kind::String, LCW_PRESENTER_NOTE, "Registered Office is at the presenter -  need to amend presenter address",
        {10, 240, 330, 10})
      .parent(LCW_TAB)
      .flags(c.regOfficeAtPresenter ? 0u : unsigned(CF_HIDDEN));
  w.add(Kind::Image, LCW_STATUS_ICON, "", {8, 260, 16, 16});
  w.add(Kind::String, LCW_STATUS_TEXT, "", {28, 260, 520, 10}).use(s.statusText);
  w.add(Kind::String, LCW_STATUS_TEXT2, "", {28, 270, 520, 10}).use(s.statusText2);
  w.add(Kind::Group, LCW_STATUS_GROUP, "Company Status", {8, 284, 200, 24});
  w.add(Kind::String, LCW_STATUS, "", {14, 294, 190, 10}).parent(LCW_STATUS_GROUP).use(s.status);
  bind(w.add(Kind::Check, LCW_UPPERCASE, "Update Company Name in Uppercase", {214, 290, 140, 10}).flags(hidden),
       s.upperCase);
  w.add(Kind::Button, LCW_UPDATE, "Update", {360, 310, 44, 14})
      .flags(hidden)
      .tip("Update Own Data to match Companies House Data");
  w.add(Kind::Button, LCW_DETAILED, "Detailed Data Check", {264, 310, 92, 14})
      .flags(hidden)
      .tip("Check Officers/Members/Share Types etc.");
  w.add(Kind::Button, LCW_PRINT, "Print", {408, 310, 44, 14});
  w.add(Kind::Button, LCW_CLOSE, "Close", {508, 310, 44, 14}).flags(CF_CANCEL);
}

// Critical takes precedence over advisory, and statusText2 stays blank in the critical case. The
// company status turns red whenever it is not "ACTIVE" in any case, including when it is blank.
void statusOf(LiveWindow& s, Window& w, const LiveComparison& c) {
  if (c.critical) {
    s.statusText = "Data does not match - includes critical differences that would cause an Annual Return to be "
                   "rejected (critical - Yellow, non-critical - Blue)";
    w.setText(LCW_STATUS_ICON, "F_reject.ico");
  } else if (c.advisory) {
    s.statusText = "Data matches, with exception of non-critical differences that would NOT cause an Annual Return";
    s.statusText2 = "to be rejected (shown in Blue)";
    w.setText(LCW_STATUS_ICON, "f_bluebulb.ico");
  } else {
    s.statusText = "Own Data matches Companies House Data";
    s.statusText2 = "No differences found";
    w.setText(LCW_STATUS_ICON, "F_accept_grn.ico");
  }
  s.status = rt::clip(GLO::CH_DATA.COMPANYSTATUS.view());
  if (rt::upper(s.status) != "ACTIVE") w.setColours(LCW_STATUS, rgb(255, 0, 0));
}

// Loads the company's presenter into PRESENTERS (clearing the buffer if none is found) before
// asking detailedCheckRefusal. The flag and date are only set in the COM buffer, and the record is
// left unwritten.
void detailedCheck(const LiveComparison& c) {
  rt::TableUse presenters(PRESENTERS);
  PRESENTERS.clear();
  PRE.ID = COM.PRESENTER_ID;
  if (PRESENTERS.get(PRE.IDKEY) != 0) PRESENTERS.clear();
  const auto [title, text] = detailedCheckRefusal();
  if (!title.empty()) {
    rt::message(text, title, rt::Icon::Information);
    return;
  }
  COM.CHDATAFLAG_DETAILED =
      uint8_t(RunCHDataCheck(COM.COMPANYID, COM.EF_TAG.clip(), 0, c.detailsMatch() ? 1 : 0, 0, 0));
  COM.DATECHECKED_DETAILED = rt::today();
  callProcedure(proc::CheckDirIntOwnShares);
}

}  // namespace

// The comparison is changed only when Update is pressed: its ticked flags then mirror the boxes
// before applyLiveUpdate runs.
void liveCheckWindow(const LivePrepared& p, LiveComparison& c, bool readOnly) {
  rt::TableUse companies(COMPANY), presenters(PRESENTERS);
  LiveWindow s;
  for (int r = 0; r < kLiveRows; ++r) {
    std::tie(s.own[r], s.ch[r]) = liveRowTexts(p, r);
    s.boxes[r] = c.ticked[r] ? 1 : 0;
  }
  s.ownRegNo = COM.REGNO.clip();
  s.chRegNo = GLO::CH_DATA.COMPANYNUMBER.clip();
  Window w("Companies House Live Data Check", "CHLiveDataCheck");
  declare(w, s, c, readOnly);
  w.open();
  // The status text, icon and date warnings are set on the window once it is open.
  statusOf(s, w, c);
  for (int r = 0; r < kLiveRows; ++r)
    if (c.dateWarning[r]) w.hide(lcwWarning(r), false);
  // Update's enabled state is recomputed before each display, so ticking or clearing a box takes
  // effect on the next pass. The loop ends when accept returns EVENT_NONE, which follows the
  // posted close.
  for (;;) {
    bool any = false;
    for (uint8_t b : s.boxes) any = any || b != 0;
    if (!readOnly) w.enable(LCW_UPDATE, any);
    w.display();
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code != rt::EVENT_ACCEPTED) continue;
    switch (e.control) {
      case LCW_UPDATE:
        if (readOnly) break;
        for (int r = 0; r < kLiveRows; ++r) c.ticked[r] = s.boxes[r] != 0;
        applyLiveUpdate(p, c, s.upperCase != 0);
        w.post(rt::EVENT_CLOSEWINDOW);
        break;
      case LCW_PRINT: PRINT_CHDATA(); break;
      case LCW_DETAILED:
        if (!readOnly) detailedCheck(c);
        break;
      case LCW_CLOSE: w.post(rt::EVENT_CLOSEWINDOW); break;
      default: break;
    }
  }
}

}  // namespace tq::chdata
