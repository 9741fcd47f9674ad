// The find, find-and-replace, tab-stop and paragraph-indent dialogs of
// RTFControlClass.
#include "runtime/richtext/rtf_dialogs.h"

#include <algorithm>

#include "runtime/richtext/editing.h"
#include "runtime/richtext/find.h"
#include "runtime/richtext/paragraph_settings.h"
#include "runtime/richtext/rtf_control.h"
#include "runtime/ui/list_rows.h"
#include "runtime/ui/window.h"

namespace rt::richtext {

namespace {

using namespace rt::ui;

// Each dialog is modal, centred and has a system menu.
constexpr unsigned kDialogFlags = WF_SYSTEM_MENU | WF_CENTRED | WF_MODAL;

// The selection's text when it lies within one paragraph, else empty.
std::string selectedText(const Document& doc, size_t anchor, size_t pos) {
  size_t from = std::min(anchor, pos), to = std::max(anchor, pos);
  // An empty selection, or one crossing a paragraph break, picks up nothing, so the last find text
  // is kept.
  if (from == to || paragraphAt(doc, from) != paragraphAt(doc, to)) return {};
  // Cuts the document at to and then drops the text before from, leaving only the selection.
  Document front = frontPart(doc, to);
  removeRange(front, 0, from);
  return front.plainText();
}

// Runs a dialog's loop from the focus on `first`; `pressed` gets each button
// press, the close button ends it.
template <class Pressed>
void runDialog(Window& w, int first, Pressed pressed) {
  w.open();
  for (;;) {
    rt::Event e = w.accept();
    // Only EVENT_NONE ends the loop.
    if (e.code == rt::EVENT_NONE) break;
    // Focus goes to the first field once the window opens.
    if (e.code == rt::EVENT_OPENWINDOW) w.select(first);
    // Only button presses reach pressed; the window handles every other event.
    if (e.code != rt::EVENT_ACCEPTED) continue;
    if (e.control == RD_CLOSE) w.post(rt::EVENT_CLOSEWINDOW);
    else pressed(e.control);
  }
}

}  // namespace

bool RTFControlClass::findFrom(size_t from, std::string& status) {
  // Searches forward from from with the dialog's options; a match becomes the selection and is
  // shown on screen.
  auto m = findNext(document(), findText_, from, {matchCase_ != 0, wholeWord_ != 0});
  if (!m) {
    // An empty find text gets a prompt rather than a not-found message.
    status = findText_.empty() ? "Type the text to find." : "Cannot find \"" + findText_ + "\".";
    return false;
  }
  setSelection(m->from, m->to);
  showSelection();
  status.clear();
  return true;
}

void RTFControlClass::replaceOne(std::string& status) {
  size_t from = std::min(anchor_, pos_), to = std::max(anchor_, pos_);
  Document doc = document();
  // Replace acts only on a selection that is itself a match; otherwise it finds the next match
  // from the selection's end, and a second press replaces that match.
  if (!matchesAt(doc, findText_, from, to, {matchCase_ != 0, wholeWord_ != 0})) {
    findFrom(to, status);
    return;
  }
  size_t after = replaceRange(doc, from, to, replaceText_);
  store(doc);
  setSelection(after, after);
  showSelection();
  // Moves on to the next match; when there is none, the status reports the last replacement
  // instead of a not-found message.
  if (!findFrom(after, status)) status = "The last one was replaced.";
}

void RTFControlClass::replaceEvery(std::string& status) {
  Document doc = document();
  size_t n = replaceAll(doc, findText_, replaceText_, {matchCase_ != 0, wholeWord_ != 0});
  // With nothing replaced, no undo step is stored and findFrom reports the result.
  if (n == 0) {
    findFrom(0, status);
    return;
  }
  store(doc);
  // The caret collapses to the selection's start.
  size_t at = std::min(anchor_, pos_);
  setSelection(at, at);
  showSelection();
  status = n == 1 ? "1 replacement made." : std::to_string(n) + " replacements made.";
}

void RTFControlClass::findDialog(bool replace) {
  // A selection within one paragraph becomes the text to find; otherwise the last find text stays.
  if (std::string picked = selectedText(document(), anchor_, pos_); !picked.empty()) findText_ = picked;
  std::string status;
  Window w(replace ? "Find and Replace" : "Find");
  const int rows = replace ? 2 : 1;
  // The replace row adds 14 to the height: 74 for Find, 88 for Find and Replace.
  w.at({0, 0, 230, 30 + rows * 14 + 30}).flags(kDialogFlags);
  w.add(Kind::Prompt, RD_FIND_PROMPT, "Fi&nd what:", {6, 8, 48, 10});
  w.add(Kind::Entry, RD_FIND_TEXT, "", {56, 7, 110, 11}).use(findText_);
  if (replace) {
    w.add(Kind::Prompt, RD_REPLACE_PROMPT, "Re&place with:", {6, 22, 48, 10});
    w.add(Kind::Entry, RD_REPLACE_TEXT, "", {56, 21, 110, 11}).use(replaceText_);
  }
  // The check boxes start below the entry rows: y is 24, or 38 with the replace row.
  const int y = 10 + rows * 14;
  w.add(Kind::Check, RD_MATCH_CASE, "Match &case", {6, y, 80, 10}).use(matchCase_);
  w.add(Kind::Check, RD_WHOLE_WORD, "Find &whole words only", {6, y + 12, 100, 10}).use(wholeWord_);
  w.add(Kind::String, RD_STATUS, "", {6, y + 26, 160, 10}).use(status);
  w.add(Kind::Button, RD_FIND_NEXT, "&Find Next", {172, 6, 52, 14}).flags(CF_DEFAULT);
  // The buttons stack down from 22; with replace the Close button lands at 54, below Replace and
  // Replace All.
  int x = 22;
  if (replace) {
    w.add(Kind::Button, RD_REPLACE, "&Replace", {172, x, 52, 14});
    w.add(Kind::Button, RD_REPLACE_ALL, "Replace &All", {172, x + 16, 52, 14});
    x += 32;
  }
  w.add(Kind::Button, RD_CLOSE, replace ? "Close" : "Cancel", {172, x, 52, 14}).flags(CF_CANCEL);
  runDialog(w, RD_FIND_TEXT, [&](int button) {
    // Find Next starts from the selection's end, so the current match is passed over.
    if (button == RD_FIND_NEXT) findFrom(std::max(anchor_, pos_), status);
    if (button == RD_REPLACE) replaceOne(status);
    if (button == RD_REPLACE_ALL) replaceEvery(status);
  });
}

void RTFControlClass::tabStopsDialog() {
  // The dialog shows the first paragraph's stops; OK writes the edited list to every paragraph the
  // selection touches.
  std::vector<int> stops = tabStopsOf(document(), anchor_, pos_);
  std::string position, status;
  ListRows rows;
  auto showStops = [&] {
    std::vector<Row> out;
    // Each row shows the stop in centimetres and carries its twips.
    for (int t : stops) out.push_back({{{centimetresText(t)}}, t});
    rows.replace(std::move(out));
  };
  // Adds the typed position; false when what was typed is no position.
  auto setTyped = [&] {
    // A blank entry adds nothing and counts as valid, so OK still closes the dialog.
    if (position.find_first_not_of(' ') == std::string::npos) return true;
    auto t = twipsFromCentimetres(position, false);
    // Zero and negative positions are refused; a position already in the list is not added twice.
    if (!t || *t == 0) {
      status = "Type a position in centimetres, above 0 and up to 50.";
      return false;
    }
    if (std::find(stops.begin(), stops.end(), *t) == stops.end()) stops.push_back(*t);
    std::sort(stops.begin(), stops.end());
    position.clear();
    status.clear();
    showStops();
    return true;
  };
  Window w("Tab Stops");
  w.at({0, 0, 180, 128}).flags(kDialogFlags);
  w.add(Kind::Prompt, RD_POSITION_PROMPT, "&Tab stop position (cm):", {6, 8, 84, 10});
  w.add(Kind::Entry, RD_POSITION, "", {92, 7, 34, 11}).use(position);
  w.add(Kind::List, RD_STOPS, "", {6, 22, 120, 80}).column({.heading = "Tab stops (cm)", .width = 100}).rows(rows);
  w.add(Kind::String, RD_STATUS, "", {6, 106, 168, 18}).use(status);
  w.add(Kind::Button, RD_SET, "&Set", {132, 6, 42, 14});
  w.add(Kind::Button, RD_CLEAR, "C&lear", {132, 22, 42, 14});
  w.add(Kind::Button, RD_CLEAR_ALL, "Clear &All", {132, 38, 42, 14});
  w.add(Kind::Button, RD_OK, "OK", {132, 70, 42, 14}).flags(CF_DEFAULT);
  w.add(Kind::Button, RD_CLOSE, "Cancel", {132, 86, 42, 14}).flags(CF_CANCEL);
  showStops();
  runDialog(w, RD_POSITION, [&](int button) {
    if (button == RD_SET) setTyped();
    if (button == RD_CLEAR) {
      int row = w.selectedRow(RD_STOPS);
      // Rows count from 1, so row 1 is stops[0]; a row outside the list removes nothing.
      if (row > 0 && row <= static_cast<int>(stops.size())) stops.erase(stops.begin() + row - 1);
      showStops();
    }
    if (button == RD_CLEAR_ALL) {
      stops.clear();
      showStops();
    }
    // OK first adds any typed position; a position that fails keeps the dialog open with its
    // message.
    if (button == RD_OK && setTyped()) {
      Document doc = document();
      Document before = doc;
      setTabStops(doc, anchor_, pos_, stops);
      // Comparing with the copy means only a real change is stored, so an OK that changes nothing
      // adds no undo step.
      if (!(doc == before)) store(doc);
      w.post(rt::EVENT_CLOSEWINDOW);
    }
  });
}

void RTFControlClass::indentsDialog() {
  // Indents the paragraphs do not share start blank.
  Indents now = indentsOf(document(), anchor_, pos_);
  auto text = [](const std::optional<int>& v) { return v ? centimetresText(*v) : std::string(); };
  std::string left = text(now.left), right = text(now.right), first = text(now.firstLine), status;
  Window w("Paragraph Indents");
  w.at({0, 0, 180, 84}).flags(kDialogFlags);
  w.add(Kind::Prompt, RD_LEFT_PROMPT, "&Left (cm):", {6, 8, 60, 10});
  w.add(Kind::Entry, RD_LEFT, "", {70, 7, 40, 11}).use(left);
  w.add(Kind::Prompt, RD_RIGHT_PROMPT, "&Right (cm):", {6, 22, 60, 10});
  w.add(Kind::Entry, RD_RIGHT, "", {70, 21, 40, 11}).use(right);
  w.add(Kind::Prompt, RD_FIRST_PROMPT, "&First line (cm):", {6, 36, 60, 10});
  w.add(Kind::Entry, RD_FIRST, "", {70, 35, 40, 11}).use(first);
  w.add(Kind::String, RD_STATUS, "", {6, 52, 120, 28}).use(status);
  w.add(Kind::Button, RD_OK, "OK", {132, 6, 42, 14}).flags(CF_DEFAULT);
  w.add(Kind::Button, RD_CLOSE, "Cancel", {132, 22, 42, 14}).flags(CF_CANCEL);
  // A blank entry leaves that indent as each paragraph has it; false when one is no distance.
  auto typed = [](const std::string& t, bool negative, std::optional<int>& out) {
    // Cleared first, so a blank entry gives no value and leaves that indent as it is.
    out.reset();
    if (t.find_first_not_of(' ') == std::string::npos) return true;
    out = twipsFromCentimetres(t, negative);
    return out.has_value();
  };
  runDialog(w, RD_LEFT, [&](int button) {
    if (button != RD_OK) return;
    Indents set;
    // Only the first-line indent may be negative; any bad entry keeps the dialog open and changes
    // nothing.
    if (!typed(left, false, set.left) || !typed(right, false, set.right) || !typed(first, true, set.firstLine)) {
      status = "Type each indent in centimetres, up to 50 (the first line may be below 0).";
      return;
    }
    Document doc = document();
    Document before = doc;
    setIndents(doc, anchor_, pos_, set);
    // As in the tab-stop dialog, only a real change is stored.
    if (!(doc == before)) store(doc);
    w.post(rt::EVENT_CLOSEWINDOW);
  });
}

}  // namespace rt::richtext
