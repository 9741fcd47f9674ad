/*
 * Declares the controls of the e-filing log window and binds them to an EfLog's fields.
 * declareWindow calls the helpers in order: frame, filter panel and check boxes, instruction list,
 * lower sheet with History and Email tabs, the command column, the hidden locked panel, and
 * finally the status line. Anchors decide how each control follows a resize. The list grows, the
 * filters and lower pane stay pinned to the left or bottom, and the command buttons keep to the
 * right edge. Controls are tied through use() to EfLog members such as showAll, rows, caption and
 * status.
 */
#include "main/efiling/eflog_controls.h"

#include <initializer_list>
#include <utility>

#include "main/efiling/eflog_state.h"
#include "runtime/rights/rights.h"
#include "runtime/ui/keys.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

using namespace rt::ui;
using namespace efiling;

// The command column starts at x 578 and is 58 wide, so it ends at 636, inside the 640-wide frame.
constexpr int kButtonX = 578, kButtonWidth = 58;

void declareFrame(Window& w) {
  w.at({0, 0, 640, 378}).flags(WF_SYSTEM_MENU | WF_RESIZABLE | WF_CENTRED).timer(100);
  w.alertKey(rt::kSetAccessKey);
  w.alertKey(KEY_F1);
}

// The filter bar and the check boxes under it.
void declareFilters(Window& w, EfLog& log) {
  w.add(Kind::Panel, EFLOG_FILTER, "", {4, 4, 110, 296}).anchor(ANCHOR_LEFT | ANCHOR_TOP | ANCHOR_BOTTOM);
  // The check boxes are anchored left and bottom, so they stay below the filter panel, which
  // stretches between top and bottom.
  const unsigned below = ANCHOR_LEFT | ANCHOR_BOTTOM;
  w.add(Kind::Check, EFLOG_SHOWALL, "Show all companies", {4, 306, 110, 10})
      .use(log.showAll)
      .anchor(below)
      .tip("Show all companies, including \"other\" emails");
  w.add(Kind::Check, EFLOG_SHOWHIDDEN, "Show hidden entries", {4, 320, 110, 10}).use(log.showHidden).anchor(below);
  w.add(Kind::Check, EFLOG_SENDONOPEN, "Send/Receive on opening", {4, 334, 110, 10})
      .use(log.sendOnOpen)
      .anchor(below)
      .tip("Perform a Send & Receive when the window is opened");
}

void declareInstructionList(Window& w, EfLog& log) {
  auto& list = w.add(Kind::List, EFLOG_LIST, "", {118, 4, 456, 180})
                   .rows(log.rows)
                   .icons(logIcons())
                   .pageLoaded()
                   .anchor(ANCHOR_GROW)
                   .alertKey(KEY_BACKSPACE)
                   .alertKey(KEY_CTRL | KEY_ENTER);
  // Each character key is registered on the list so that typing can find records, as the list's
  // tip describes.
  for (int key : characterKeys()) list.alertKey(key);
  list.tip("To re-sort the list, click on the column headings.\r\nTo find records in the list, simply start typing.");
  // Width and tooltip pairs in column order; headings come from columnHeading by 1-based position.
  const std::pair<int, const char*> columns[] = {
      {12, "Filing Status"}, {12, "Manually created?"}, {78, "Date/Time created"},
      {36, "Companies House \"Envelope Number\""}, {40, "Form Number"}, {80, "Form Number"},
      {110, "Filing Status"}, {100, "Company Name"}, {30, "Filing Status"},
      {78, "Date/Time submitted to Companies House"}, {78, "Date/Time accepted by Companies House"},
      {90, "Reference (used by Consentry)"}, {120, "Notes"}};
  int n = 0;
  for (auto [width, tip] : columns) {
    Column c;
    c.heading = columnHeading(++n);
    c.width = width;
    // Columns numbered up to COL_MANUAL_ICON show icons only.
    c.iconOnly = n <= COL_MANUAL_ICON;
    c.tip = tip;
    list.column(c);
  }
}

void declareEfLogTransactionTab(Window& w, EfLog& log) {
  w.add(Kind::Tab, EFLOG_TRANS_TAB, "History").parent(EFLOG_SHEET);
  w.add(Kind::String, EFLOG_CAPTION, "", {122, 204, 400, 10}).parent(EFLOG_TRANS_TAB).use(log.caption);
  auto& trans = w.add(Kind::List, EFLOG_TRANS, "", {122, 216, 390, 136})
                    .parent(EFLOG_TRANS_TAB)
                    .rows(log.transRows)
                    .icons(logIcons())
                    .pageLoaded()
                    .anchor(ANCHOR_LEFT | ANCHOR_RIGHT | ANCHOR_BOTTOM)
                    .alertKey(KEY_CTRL | KEY_ENTER)
                    .alertKey(KEY_APPS)
                    .alertKey(KEY_MOUSERIGHT);
  // Width 12 marks the icon column, so only the first of the four history columns is icon-only.
  for (auto [heading, width] : std::initializer_list<std::pair<const char*, int>>{
           {"", 12}, {"Date / Time", 80}, {"Entry Type", 170}, {"", 140}}) {
    Column c;
    c.heading = heading;
    c.width = width;
    c.iconOnly = width == 12;
    trans.column(c);
  }
  w.add(Kind::Button, EFLOG_DETAILS, "Details", {516, 216, 52, 14}).parent(EFLOG_TRANS_TAB).anchor(ANCHOR_RIGHT | ANCHOR_BOTTOM);
}

void declareEmailTab(Window& w, EfLog& log) {
  w.add(Kind::Tab, EFLOG_EMAIL_TAB, "Email").parent(EFLOG_SHEET);
  // Each field is a 34-wide prompt at at.x with a read-only entry 36 units to its right, at.w
  // wide. For example, the From prompt sits at 122 and its entry at 158, spanning 240.
  auto field = [&](int prompt, const char* text, int id, std::string& var, Rect at) {
    w.add(Kind::Prompt, prompt, text, {at.x, at.y, 34, 10}).parent(EFLOG_EMAIL_TAB);
    w.add(Kind::Entry, id, "", {at.x + 36, at.y, at.w, 10}).parent(EFLOG_EMAIL_TAB).use(var).flags(CF_READONLY);
  };
  field(EFLOG_FROM_PROMPT, "From:", EFLOG_FROM, log.from, {122, 204, 240, 10});
  // Date and Time sit at x 406, on the same rows as From and To.
  field(EFLOG_DATE_PROMPT, "Date:", EFLOG_DATE, log.dateText, {406, 204, 60, 10});
  field(EFLOG_TO_PROMPT, "To:", EFLOG_TO, log.to, {122, 218, 240, 10});
  field(EFLOG_TIME_PROMPT, "Time:", EFLOG_TIME, log.timeText, {406, 218, 60, 10});
  field(EFLOG_SUBJECT_PROMPT, "Subject:", EFLOG_SUBJECT, log.subject, {122, 232, 324, 10});
  w.add(Kind::Text, EFLOG_EMAILTEXT, "", {122, 246, 446, 106})
      .parent(EFLOG_EMAIL_TAB)
      .use(log.emailText)
      .flags(CF_READONLY)
      .anchor(ANCHOR_LEFT | ANCHOR_RIGHT | ANCHOR_BOTTOM);
  w.add(Kind::Button, EFLOG_PRINT, "Print", {516, 230, 52, 14}).parent(EFLOG_EMAIL_TAB).anchor(ANCHOR_RIGHT | ANCHOR_BOTTOM);
}

void declareLowerPane(Window& w, EfLog& log) {
  // The sheet starts at y 188, just below the list, which ends at y 184.
  w.add(Kind::Sheet, EFLOG_SHEET, "", {118, 188, 456, 170}).anchor(ANCHOR_LEFT | ANCHOR_RIGHT | ANCHOR_BOTTOM);
  declareEfLogTransactionTab(w, log);
  declareEmailTab(w, log);
}

void declareCommands(Window& w) {
  // Buttons stack down from y 4 in steps of 16: 14 high plus a gap of 2.
  int y = 4;
  auto button = [&](int id, const char* text, const char* tip = "") {
    w.add(Kind::Button, id, text, {kButtonX, y, kButtonWidth, 14}).tip(tip).anchor(ANCHOR_RIGHT | ANCHOR_TOP);
    y += 16;
  };
  button(EFLOG_SENDRECEIVE, "Send/Receive", "Send/Receive outstanding instructions/emails");
  button(EFLOG_RESUBMIT, "Re-submit");
  button(EFLOG_ACCEPT, "Mark as Accepted");
  button(EFLOG_AUTHORISE, "Manually Authorise");
  button(EFLOG_RESEND, "Re-send Auth Email");
  button(EFLOG_STATUS, "Get Status", "Request Filing Status from Companies House\r\nfor highlighted instruction only");
  button(EFLOG_CANCEL, "Cancel Instruction");
  button(EFLOG_LINK, "Link to Instruction",
         "Allocate the highlighted \"other email\" to an existing instruction envelope no.");
  // After eight buttons, y is 4 + 8×16 = 132, so the extra 6 places View at 138 and starts the
  // second group.
  y += 6;
  button(EFLOG_VIEW, "View");
  button(EFLOG_DELETE, "Delete");
  button(EFLOG_ARCHIVE, "Archive", "Archive or Restore eFiling entries");
  button(EFLOG_COMMSLOG, "Comms Log",
         "View Communications Log\r\nGives details of Companies House communications\r\nand email "
         "sending/receiving with details of any errors");
  button(EFLOG_REPORTS, "Reports",
         "Produce reports of either highlighted eFiling instruction\r\nor eFiling log summary for a range of dates");
  button(EFLOG_SETTINGS, "Settings");
  button(EFLOG_LOCK, "Lock Server");
  // Close is placed apart from the stack, at the bottom right, and carries CF_CANCEL.
  w.add(Kind::Button, EFLOG_CLOSE, "Close", {kButtonX, 344, kButtonWidth, 14})
      .anchor(ANCHOR_RIGHT | ANCHOR_BOTTOM)
      .flags(CF_CANCEL);
}

void declareLockedPanel(Window& w) {
  // The locked panel's three controls are created hidden and placed near the middle of the frame:
  // image at 300–340, text at 200–440, button at 290–350.
  w.add(Kind::Image, EFLOG_LOCKED_PICTURE, "padlock.gif", {300, 120, 40, 40}).flags(CF_HIDDEN);
  w.add(Kind::String, EFLOG_LOCKED_TEXT, "The eFile Server is currently running, but has been locked.",
        {200, 166, 240, 10})
      .flags(CF_HIDDEN);
  w.add(Kind::Button, EFLOG_UNLOCK, "Unlock Now", {290, 182, 60, 14}).flags(CF_HIDDEN);
}

}  // namespace

void declareWindow(Window& w, EfLog& log) {
  declareFrame(w);
  declareFilters(w, log);
  declareInstructionList(w, log);
  declareLowerPane(w, log);
  declareCommands(w);
  declareLockedPanel(w);
  // The status line runs along the bottom, under the check boxes, and is bound to log.status.
  w.add(Kind::String, EFLOG_STATUSLINE, "", {4, 364, 570, 10}).use(log.status).anchor(ANCHOR_LEFT | ANCHOR_BOTTOM);
}

}  // namespace tq
