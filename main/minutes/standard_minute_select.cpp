/*
 * Lets the user pick a standard minute and hands it back in MIN_NARRATIVE with a header naming the
 * company. The list holds every standard minute in case-insensitive name order and can be reversed
 * by clicking the heading. The highlighted entry's rich text shows in a read-only preview. Ticking
 * the box builds an officers-present text as at TO_DATE through the wizard searches, and "Change
 * Date" resets TO_DATE through enter_date. The three rich-text controls read and write the
 * window's strings through getter/setter pairs; they are set up after the window opens and killed
 * after its event loop ends.
 */
#include "main/minutes/standard_minute_select.h"

#include <algorithm>
#include <string>
#include <vector>

#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_minutes.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/events/stdmin.h"
#include "main/minutes/minute_editor_window.h"
#include "main/minutes/minute_list_rules.h"
#include "main/minutes/wizard_searches.h"
#include "runtime/core/date.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/richtext/rtf_control.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/binding.h"
#include "runtime/ui/keys.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

using namespace rt::ui;

// Trims trailing spaces only. "abc  \r\n  " becomes "abc  \r\n", so line breaks survive.
std::string clipSelectText(std::string s) {
  while (!s.empty() && (s.back() == ' ')) s.pop_back();
  return s;
}

// The first `n` characters of a UTF-8 text.
std::string firstChars(const std::string& s, size_t n) {
  // Counts lead bytes, which are those not of the form 10xxxxxx, and stops at the (n+1)th, so a
  // multibyte character is never split. For "aéb" with n = 2 the loop stops at "b" and returns
  // "aé". With n = 0 it returns an empty string.
  size_t chars = 0, i = 0;
  for (; i < s.size(); ++i)
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && chars++ == n) break;
  return s.substr(0, i);
}

struct Entry {
  // name is clipped, while narrative is the stored rich text unchanged.
  std::string name, narrative;
};

struct SelectWindow {
  Window w{"Select Standard Minute", "stdminute_get"};
  ListRows rows;
  std::vector<Entry> entries;
  bool descending = false;
  minutes::TypedText locator;
  int insertPresent = 0;
  // preview, present, handBack and asAt are the bound control texts. presentForImport is a
  // plain-text copy of the officers text taken when the box is toggled.
  std::string preview, present, presentForImport, handBack, asAt;
  rt::richtext::RTFControlClass previewBox, presentBox, handBackBox;

  void declare() {
    using namespace minutes;
    w.at({0, 0, 420, 260}).flags(WF_SYSTEM_MENU | WF_RESIZABLE | WF_CENTRED | WF_MODAL);
    w.add(Kind::Prompt, SS_LIST_PROMPT, "Standard Minute Preview:", {4, 4, 100, 10});
    Control& list = w.add(Kind::List, SS_LIST, "", {4, 16, 120, 150}).rows(rows);
    list.column({.heading = "\xC2\xBB" "Standard Minute", .width = 110});
    list.tip("To re-sort the list, click on the column headings.\r\nTo find records in the list, simply start typing.");
    for (int k : characterKeys()) list.alertKey(k);
    w.add(Kind::RichText, SS_PREVIEW, "", {128, 16, 288, 150}).flags(CF_READONLY).use(preview);
    w.add(Kind::Prompt, SS_PRESENT_PROMPT, "Persons Present Preview:", {4, 170, 100, 10});
    w.add(Kind::RichText, SS_PRESENT, "", {4, 182, 412, 50}).flags(CF_READONLY).use(present);
    w.add(Kind::Button, SS_CHANGE_DATE, "Change Date", {4, 240, 50, 14});
    w.add(Kind::Check, SS_INSERT_PRESENT, "Insert Directors, Secretay and Members as present", {58, 242, 170, 10})
        .use(insertPresent);
    w.add(Kind::Prompt, SS_AS_AT_PROMPT, "As at:", {230, 242, 22, 10});
    w.add(Kind::String, SS_AS_AT, "", {254, 242, 50, 10}).use(asAt);
    w.add(Kind::Button, SS_IMPORT, "Import Minute", {310, 240, 54, 14}).flags(CF_DEFAULT);
    w.add(Kind::Button, SS_CANCEL, "Cancel", {366, 240, 50, 14}).flags(CF_CANCEL).tip("Close Window");
    // A hidden 1×1 rich-text control in which the imported minute is put together.
    w.add(Kind::RichText, SS_HANDBACK, "", {0, 0, 1, 1}).flags(CF_HIDDEN).use(handBack);
  }

  // Reading ends at the first nonzero result. Sorting is stable and case-insensitive, and
  // descending order simply reverses it. The selection then returns to row 1 and its preview.
  void fill() {
    using namespace minutes;
    entries.clear();
    int rc = STDMIN.set();
    while (rc == 0 && (rc = STDMIN.next()) == 0) entries.push_back({STDMIN.NAME.clip(), STDMIN.NARRATIVE.str()});
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return rt::upper(a.name) < rt::upper(b.name); });
    if (descending) std::reverse(entries.begin(), entries.end());
    std::vector<Row> out;
    for (size_t i = 0; i < entries.size(); ++i) out.push_back({{{entries[i].name}}, static_cast<long long>(i)});
    rows.replace(std::move(out));
    // The heading's leading mark changes with the sort direction.
    w.setHeading(SS_LIST, 1, std::string(descending ? "\xC2\xAB" : "\xC2\xBB") + "Standard Minute");
    w.display();
    w.selectRow(SS_LIST, entries.empty() ? 0 : 1);
    showHighlighted();
  }

  const Entry* highlighted() {
    using namespace minutes;
    int row = w.selectedRow(SS_LIST);
    // Returns null when no row is highlighted or the row is out of range.
    return row > 0 && row <= static_cast<int>(entries.size()) ? &entries[row - 1] : nullptr;
  }

  void showHighlighted() {
    const Entry* e = highlighted();
    preview = e ? e->narrative : "";
    w.display();
  }

  // The officers present as at TO_DATE, when the box is ticked.
  void computePresent() {
    using namespace minutes;
    // MINUTES_NARRATIVE is emptied first, so with the box unticked present becomes the rich text
    // of an empty string.
    MINUTES_NARRATIVE = "";
    if (insertPresent) {
      findOfficersPresent();
      appendNarrative("\r\n\r\n");
    }
    // Only trailing spaces are trimmed, so the two blank lines added above stay before the
    // conversion to rich text.
    present = rt::richtext::writeRtf(rt::richtext::fromPlainText(clipSelectText(MINUTES_NARRATIVE.str())));
  }

  void importMinute() {
    using namespace minutes;
    const Entry* e = highlighted();
    // The chosen narrative is cut to kStandardMinuteLimit characters. With nothing highlighted it
    // is empty, and the header is still built.
    handBack = e ? firstChars(e->narrative, kStandardMinuteLimit) : "";
    std::string block = "[START]" + COMP_NAME.clip() + "\r\n(Company Number " + COMP_NUMBER.clip() + ")\r\n[END]\r\n\r\n";
    // presentForImport is refreshed only when the check box is toggled, and holds at most 2000
    // characters.
    if (insertPresent) block += "\r\n\r\n" + clipSelectText(presentForImport);
    handBackBox.caretToStart();
    handBackBox.SETTEXT(block);
    MIN_NARRATIVE = handBack;
  }

  void handle(const rt::Event& e) {
    using namespace minutes;
    // The rich-text controls get every event first; one they take goes no further.
    if (previewBox.TAKEEVENT(e) || presentBox.TAKEEVENT(e) || handBackBox.TAKEEVENT(e)) return;
    if (e.code == rt::EVENT_HEADERPRESSED && e.control == SS_LIST) {
      descending = !descending;
      fill();
    } else if (e.code == rt::EVENT_NEWSELECTION && e.control == SS_LIST) {
      showHighlighted();
    } else if (e.code == rt::EVENT_ALERTKEY && e.control == SS_LIST) {
      // Only characters the locator accepts move the selection. rowAtOrAfter is told the sort
      // direction because the names may be in reverse order.
      if (!locator.type(static_cast<int>(e.param), e.text, rt::clockNow()) || entries.empty()) return;
      std::vector<std::string> names;
      for (const Entry& entry : entries) names.push_back(entry.name);
      w.selectRow(SS_LIST, rowAtOrAfter(names, locator.text, descending) + 1);
      showHighlighted();
    } else if (e.code == rt::EVENT_ACCEPTED) {
      switch (e.control) {
        case SS_CHANGE_DATE:
          enter_date();
          // When TO_DATE is 0, the "As at" field is left empty.
          asAt = TO_DATE ? rt::format(TO_DATE, "@d06") : "";
          computePresent();
          w.display();
          break;
        case SS_INSERT_PRESENT:
          computePresent();
          presentForImport = insertPresent ? firstChars(MINUTES_NARRATIVE.str(), 2000) : "";
          w.display();
          break;
        case SS_IMPORT:
          importMinute();
          w.post(rt::EVENT_CLOSEWINDOW);
          break;
        case SS_CANCEL: w.post(rt::EVENT_CLOSEWINDOW); break;
      }
    }
  }
};

}  // namespace

// TO_DATE starts at today and MINUTES_NARRATIVE starts empty before the window is built. The
// rich-text controls are initialised after open and before fill(), and are killed once the loop
// ends, while `s` is still alive.
void stdminute_get() {
  using namespace minutes;
  TO_DATE = rt::today();
  MINUTES_NARRATIVE = "";
  rt::TableUse table(STDMIN);
  SelectWindow s;
  s.asAt = rt::format(TO_DATE, "@d06");
  s.declare();
  s.w.open();
  // Makes a getter/setter pair over one string by reference. The pairs are valid only while `s`
  // lives, which covers the whole time the controls exist.
  auto text = [](std::string& v) {
    return std::make_pair([&v] { return v; }, [&v](const std::string& n) { v = n; });
  };
  auto [pg, ps] = text(s.preview);
  s.previewBox.INIT(&s.w, SS_PREVIEW, pg, ps, kNarrativeLimit);
  auto [rg, rs] = text(s.present);
  s.presentBox.INIT(&s.w, SS_PRESENT, rg, rs, kNarrativeLimit);
  auto [hg, hs] = text(s.handBack);
  s.handBackBox.INIT(&s.w, SS_HANDBACK, hg, hs, kStandardMinuteLimit);
  // An empty context menu is set on all three rich-text controls.
  for (auto* box : {&s.previewBox, &s.presentBox, &s.handBackBox}) box->setContextMenu("");
  s.fill();
  for (;;) {
    rt::Event e = s.w.accept();
    if (e.code == rt::EVENT_NONE) break;
    s.handle(e);
  }
  for (auto* box : {&s.previewBox, &s.presentBox, &s.handBackBox}) box->KILL();
}

// A small modal window bound straight to TO_DATE. OK only posts the close, and the loop ends when
// the window closes.
void enter_date() {
  using namespace minutes;
  Window w("Enter Date", "enter_date");
  w.at({0, 0, 120, 44}).flags(WF_SYSTEM_MENU | WF_CENTRED | WF_MODAL);
  w.add(Kind::Prompt, ED_PROMPT, "Enter Date:", {4, 8, 40, 10});
  bindPicture(w.add(Kind::Entry, ED_DATE, "", {46, 7, 60, 11}), TO_DATE, "@d06b");
  w.add(Kind::Button, ED_OK, "OK", {62, 26, 44, 14}).flags(CF_DEFAULT);
  w.open();
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code == rt::EVENT_ACCEPTED && e.control == ED_OK) w.post(rt::EVENT_CLOSEWINDOW);
  }
}

namespace {
// Registers the select window under "stdminute_get"; the thread parameters are ignored.
ProcedureRegistration standardMinuteSelectRegistration("stdminute_get", [](const rt::ThreadParameters&) { stdminute_get(); });
}  // namespace

}  // namespace tq
