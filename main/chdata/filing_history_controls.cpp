/*
 * Declares the controls of the filing-history window and of its single-filing detail window. The
 * callers own the strings and the row list bound here by reference, so these must outlive the
 * windows. The control ids come from the two enums, and each prompt in the detail window takes its
 * field's id plus 100 so that it never clashes with them. The window code later shows or hides the
 * detail window's hidden parts and rewrites the list headings through filingHeading.
 */
#include "main/chdata/filing_history_controls.h"

#include "dictionary/globals/glo.h"
#include "runtime/ui/binding.h"
#include "runtime/ui/keys.h"
#include "runtime/ui/window.h"

namespace tq::chdata {

using namespace rt::ui;

std::string filingHeading(const char* text, bool sorted, bool reversed) {
  // An unsorted column keeps its plain text; a sorted one gets a blank and one of two suffixes,
  // chosen by `reversed`.
  if (!sorted) return text;
  return std::string(text) + (reversed ? " \xC2\xAB" : " \xC2\xBB");
}

void declareFilingHistory(Window& w, ListRows& rows, std::string& coName, std::string& regNo) {
  w.at({0, 0, 400, 250}).flags(WF_SYSTEM_MENU | WF_CENTRED | WF_RESIZABLE);
  w.add(Kind::Sheet, FH_SHEET, "", {4, 4, 392, 222});
  w.add(Kind::Tab, FH_TAB, "Recent Filing History").parent(FH_SHEET);
  w.add(Kind::String, FH_CONAME, "", {10, 22, 250, 10}).parent(FH_TAB).use(coName);
  w.add(Kind::Prompt, FH_REGNO_PROMPT, "Company Reg. No.", {270, 22, 60, 10}).parent(FH_TAB);
  w.add(Kind::String, FH_REGNO, "", {332, 22, 60, 10}).parent(FH_TAB).use(regNo);
  // The Date heading is built as sorted and not reversed, matching the date order the window
  // starts in; Ctrl+Enter raises an alert key that the window code turns into Details.
  w.add(Kind::List, FH_LIST, "", {10, 36, 380, 164})
      .parent(FH_TAB)
      .icons({"~F_newdoc.ico", "~f_doccrs.ico"})
      .column({.heading = filingHeading("Date", true, false), .width = 50, .align = Align::Right,
               .headingAlign = Align::Centre})
      .column({.heading = "Type", .width = 39})
      .column({.heading = "", .width = 11, .iconOnly = true})
      .column({.heading = "Description", .width = 269})
      .pageLoaded()
      .rows(rows)
      .alertKey(KEY_CTRL | KEY_ENTER);
  // Each character key also raises an alert, which the window code acts on only in type order.
  for (int k : characterKeys()) w.control(FH_LIST).alertKey(k);  // the type locator
  w.add(Kind::Prompt, FH_FROM_PROMPT, "From:", {10, 206, 24, 10}).parent(FH_TAB);
  // The From and To entries edit GLO::FILINGS_FROM and GLO::FILINGS_TO in place through the
  // picture binding, not local copies.
  bindPicture(w.add(Kind::Entry, FH_FROM, "", {36, 205, 56, 12}).parent(FH_TAB), GLO::FILINGS_FROM, "@d06b");
  w.add(Kind::Prompt, FH_TO_PROMPT, "To:", {100, 206, 16, 10}).parent(FH_TAB);
  bindPicture(w.add(Kind::Entry, FH_TO, "", {118, 205, 56, 12}).parent(FH_TAB), GLO::FILINGS_TO, "@d06b");
  w.add(Kind::Button, FH_DETAILS, "Details", {4, 232, 60, 14}).tip("View details of highlighted entry");
  w.add(Kind::Button, FH_PRINT, "Print", {68, 232, 60, 14}).tip("Print Filing History List");
  w.add(Kind::Button, FH_DOWNLOAD, "Download Document Image", {132, 232, 110, 14})
      .tip("Download an image of the highlighted document (Companies House charge applies)");
  w.add(Kind::Button, FH_CLOSE, "Close", {336, 232, 60, 14}).flags(CF_CANCEL);
}

void declareFilingDetail(Window& w, std::string& date, std::string& form, std::string& description,
                         std::string& imageKey, std::string& data) {
  w.at({0, 0, 320, 220}).flags(WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::Sheet, FD_SHEET, "", {4, 4, 312, 192});
  w.add(Kind::Tab, FD_TAB_DETAILS, "Details").parent(FD_SHEET);
  // For example, the Date prompt is FD_DATE plus 100, that is 103.
  w.add(Kind::Prompt, FD_DATE + 100, "Date:", {10, 22, 60, 10}).parent(FD_TAB_DETAILS);
  w.add(Kind::Entry, FD_DATE, "", {80, 21, 60, 12}).parent(FD_TAB_DETAILS).flags(CF_READONLY).use(date);
  w.add(Kind::Prompt, FD_FORM + 100, "Form No.", {10, 36, 60, 10}).parent(FD_TAB_DETAILS);
  w.add(Kind::Entry, FD_FORM, "", {80, 35, 60, 12}).parent(FD_TAB_DETAILS).flags(CF_READONLY).use(form);
  w.add(Kind::Prompt, FD_DESCRIPTION + 100, "Description:", {10, 50, 60, 10}).parent(FD_TAB_DETAILS);
  w.add(Kind::Text, FD_DESCRIPTION, "", {80, 49, 226, 60}).parent(FD_TAB_DETAILS).flags(CF_READONLY).use(description);
  w.add(Kind::Prompt, FD_IMAGEKEY + 100, "Companies House Image Key:", {10, 114, 100, 10}).parent(FD_TAB_DETAILS);
  w.add(Kind::Entry, FD_IMAGEKEY, "", {112, 113, 194, 12}).parent(FD_TAB_DETAILS).flags(CF_READONLY).use(imageKey);
  // Starts hidden and is shown only when the row has no image key.
  w.add(Kind::String, FD_UNAVAILABLE, "Document image is unavailable for download from Companies House.",
        {10, 132, 296, 10})
      .parent(FD_TAB_DETAILS)
      .flags(CF_HIDDEN);
  // The group and its button start hidden and are shown together when the file of an earlier
  // download is found.
  w.add(Kind::Group, FD_IMAGE_GROUP, "Document Image already downloaded:", {10, 146, 296, 30})
      .parent(FD_TAB_DETAILS)
      .flags(CF_HIDDEN);
  w.add(Kind::Button, FD_VIEW_IMAGE, "View Image", {20, 158, 60, 14})
      .parent(FD_IMAGE_GROUP)
      .flags(CF_HIDDEN)
      .tip("View the Document Image that has already been downloaded.\nNB: This will not incur any further Companies "
           "House charges.");
  w.add(Kind::Tab, FD_TAB_DATA, "Companies House Data").parent(FD_SHEET);
  w.add(Kind::Text, FD_DATA, "", {10, 22, 300, 170}).parent(FD_TAB_DATA).flags(CF_READONLY).use(data);
  w.add(Kind::Button, FD_CLOSE, "Close", {256, 202, 60, 14}).flags(CF_DEFAULT | CF_CANCEL);
}

}  // namespace tq::chdata
