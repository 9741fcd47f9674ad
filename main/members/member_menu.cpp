/*
 * Builds the Forms/Reports menu for a member and runs the dialog that picks one entry.
 * memberMenuEntries chooses the entries from the company type, whether the person is corporate,
 * and the form series. ReportSelect_Mem lists them with the highlighted entry's description and
 * rebuilds the list when the series option changes. It returns the chosen id, or 0 when closed
 * without a choice.
 */
#include "main/members/member_menu.h"

#include "dictionary/globals/glo.h"
#include "dictionary/services/procedure_names.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/person/person.h"
#include "runtime/core/date.h"
#include "runtime/ui/binding.h"
#include "runtime/ui/list_rows.h"
#include "runtime/ui/window.h"

namespace tq {

namespace members {

// A non-LLP company gets ids 1 to 3 and returns early. An LLP gets Register Entry and a separator
// with id 0. It then gets the post series, with the AP and CH forms chosen by the corporate flag,
// or the pre series with ids 4 to 6. For example, a corporate LLP on the post series gives ids 1,
// 0, 102, 111, 122.
std::vector<MenuEntry> memberMenuEntries(bool llp, bool corporate, bool post2009) {
  std::vector<MenuEntry> e;
  e.push_back({1, "Register Entry", "Produce the register entry for this member."});
  if (!llp) {
    e.push_back({2, "Dividend History", "Produce a schedule of dividends paid to this member."});
    e.push_back({3, "Manual Share Certificate",
                 "This facility allows you to create a share certificate for this member in the standard format by "
                 "selecting share type and entering details of holding etc."});
    return e;
  }
  // The separator row is 100 dashes with id 0. The dialog greys it and never allows it to be
  // selected.
  e.push_back({0, std::string(100, '-'), ""});
  const std::string tail = " This form can be viewed, printed, emailed or eFiled.";
  if (post2009) {
    if (corporate)
      e.push_back({102, "Form LL AP02 - Appointment of Corporate Member of an LLP",
                   "Produce Form LL AP02 (Appointment of Corporate Member of a Limited Liability Partnership)." + tail});
    else
      e.push_back({101, "Form LL AP01 - Appointment of Member of an LLP",
                   "Produce Form LL AP01 (Appointment of non-corporate Member of a Limited Liability Partnership)." +
                       tail});
    e.push_back({111, "Form LL TM01 - Termination of Appointment of Member of an LLP",
                 "Produce Form LL TM01 (Termination of Appointment of Member of a Limited Liability Partnership)." +
                     tail});
    if (corporate)
      e.push_back({122, "Form LL CH02 - Change of details of Corporate Member of an LLP",
                   "Produce Form LL CH02 (Change of details of Corporate Member of a Limited Liability Partnership)." +
                       tail});
    else
      e.push_back({121, "Form LL CH01 - Change of details of Member of an LLP",
                   "Produce Form LL CH01 (Change of details of non-corporate Member of a Limited Liability "
                   "Partnership)." +
                       tail});
  } else {
    e.push_back({4, "Form LLP288a - Appointment of Member of an LLP",
                 "Produce Form LLP288a (Appointment of a Member to a Limited Liability Partnership)." + tail});
    e.push_back({5, "Form LLP288b - Termination of Membership of an LLP",
                 "Produce Form LLP288b (Terminating the Membership of a Member of a Limited Liability Partnership)." +
                     tail});
    e.push_back({6, "Form LLP288c - Change of Particulars of a Member of an LLP",
                 "Produce Form LLP288c (Change of Particulars of a Member of a Limited Liability Partnership)." +
                     tail});
  }
  return e;
}

}  // namespace members

namespace {

using rt::ui::Kind;
enum { RS_PROMPT = 1, RS_LIST, RS_DESCRIPTION_PROMPT, RS_DESCRIPTION, RS_SERIES, RS_PRE, RS_POST, RS_SELECT, RS_CLOSE };

}  // namespace

int32_t ReportSelect_Mem() {
  const bool llp = COM.TYPECOMPANY == "LLP", corporate = PER.CORPORATE_INDICATOR != 0;
  // The series defaults to post when today is on or after the date built by makeDate(1, 10, 2009),
  // or when GLO::XML_MODE is 2. post is bound to the option control, so a radio choice updates it
  // before the accepted event asks for a rebuild.
  int post = rt::today() >= rt::makeDate(1, 10, 2009) || GLO::XML_MODE == 2 ? 1 : 0;
  std::vector<members::MenuEntry> entries;
  rt::ui::ListRows rows;
  std::string description;
  int highlighted = 0;
  auto rebuild = [&] {
    entries = members::memberMenuEntries(llp, corporate, post == 1);
    std::vector<rt::ui::Row> shown;
    for (const auto& e : entries) {
      rt::ui::Row r;
      rt::ui::Cell c;
      c.text = e.name;
      // Separator rows get light grey text and a white selection background, so highlighting one
      // shows almost nothing.
      if (e.id == 0) {
        c.fg = rt::ui::rgb(229, 229, 229);
        c.selectedBg = rt::ui::rgb(255, 255, 255);
        c.selectedFg = rt::ui::rgb(229, 229, 229);
      }
      r.cells.push_back(std::move(c));
      shown.push_back(std::move(r));
    }
    rows.replace(std::move(shown));
    // Each rebuild moves the highlight back to the first entry, because the new list may be
    // shorter.
    highlighted = 0;
  };
  rebuild();
  rt::ui::Window w("Forms/Reports", "ReportSelect_Mem");
  using namespace rt::ui;
  w.at({0, 0, 280, 200}).flags(WF_SYSTEM_MENU | WF_CENTRED | WF_RESIZABLE);
  w.add(Kind::Prompt, RS_PROMPT, "Select Form/Report from the list:", {6, 4, 200, 10});
  Column col;
  col.width = 260;
  w.add(Kind::List, RS_LIST, "", {6, 16, 268, 100}).column(col).rows(rows).anchor(ANCHOR_GROW);
  w.add(Kind::Prompt, RS_DESCRIPTION_PROMPT, "Description of highlighted entry:", {6, 120, 200, 10})
      .anchor(ANCHOR_LEFT | ANCHOR_BOTTOM);
  w.add(Kind::String, RS_DESCRIPTION, "", {6, 132, 268, 30}).use(description).anchor(ANCHOR_LEFT | ANCHOR_BOTTOM);
  bind(w.add(Kind::Option, RS_SERIES, "", {6, 166, 130, 12}).anchor(ANCHOR_LEFT | ANCHOR_BOTTOM), post);
  w.add(Kind::Radio, RS_PRE, "Pre Oct 09", {8, 167, 60, 10}).parent(RS_SERIES).value("0");
  w.add(Kind::Radio, RS_POST, "Post Oct 09", {70, 167, 60, 10}).parent(RS_SERIES).value("1");
  w.add(Kind::Button, RS_SELECT, "Select Highlighted Entry", {140, 182, 82, 14})
      .flags(CF_DEFAULT)
      .anchor(ANCHOR_RIGHT | ANCHOR_BOTTOM);
  w.add(Kind::Button, RS_CLOSE, "Close", {226, 182, 48, 14}).flags(CF_CANCEL).anchor(ANCHOR_RIGHT | ANCHOR_BOTTOM);
  w.open();
  auto show = [&] {
    // An out-of-range highlight falls back to the first row. Select is enabled only when an entry
    // exists and its id is nonzero.
    if (highlighted < 0 || highlighted >= int(entries.size())) highlighted = 0;
    description = entries.empty() ? std::string() : entries[size_t(highlighted)].description;
    w.enable(RS_SELECT, !entries.empty() && entries[size_t(highlighted)].id != 0);
    w.selectRow(RS_LIST, highlighted + 1);
    w.display();
  };
  show();
  int32_t result = 0;
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code == rt::EVENT_NEWSELECTION && e.control == RS_LIST && e.param > 0) {
      highlighted = int(e.param) - 1;
      show();
    } else if (e.code == rt::EVENT_ACCEPTED) {
      if (e.control == RS_SERIES) {
        rebuild();
        show();
      } else if (e.control == RS_SELECT || e.control == RS_LIST) {
        // Accepting on the list uses that row directly. A separator or an empty list leaves the
        // dialog open.
        if (e.control == RS_LIST && e.param > 0) highlighted = int(e.param) - 1;
        if (highlighted >= 0 && highlighted < int(entries.size()) && entries[size_t(highlighted)].id != 0) {
          result = entries[size_t(highlighted)].id;
          w.close();
        }
      } else if (e.control == RS_CLOSE) {
        w.close();
      }
    }
  }
  // The result stays 0 when the dialog is closed without a valid choice.
  return result;
}

namespace {
// The registered procedure discards the returned id.
ProcedureRegistration memberMenuRegistration(proc::ReportSelect_Mem,
                                             [](const rt::ThreadParameters&) { ReportSelect_Mem(); });
}  // namespace

}  // namespace tq
