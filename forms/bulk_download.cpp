/*
 * Runs the bulk downloads of standard and user forms. A choice window stores the selected action
 * in GLO:DOWNLOADALL and starts a process. The process reads the catalogue tables into a list of
 * BulkForm values. runBatch then walks that list under a modal progress window, handing each form
 * to a step that decides whether to count it and fetch it. Internet addresses are fetched through
 * DOWNLOADFILE and other addresses are copied as files, with selection resting on local copies,
 * the chosen type and category, and favourites.
 */
#include "forms/bulk_download.h"

#include <filesystem>

#include "dictionary/tables/settings/forms_favourites.h"
#include "dictionary/tables/settings/forms_standard.h"
#include "dictionary/tables/settings/forms_user.h"
#include "forms/download_file.h"
#include "forms/download_rules.h"
#include "forms/form_actions.h"
#include "forms/forms_globals.h"
#include "functions/paths/file_dates.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/core/picture.h"
#include "runtime/ui/window.h"
#include "runtime/core/work_file.h"

namespace tq::forms {

namespace {

using namespace rt::ui;

namespace bulk_download {
enum : int { BAR = 1, LINE = 2, PERCENT = 3, COUNT = 4 };
// Control numbers of the choice window; its radio buttons take numbers from 100 upward, clear of
// every number here.
enum : int { GO = 10, CLOSE = 11, ACTION = 12, TEXT1 = 13, TEXT2 = 14, TYPES = 15, CATEGORIES = 16 };
}  // namespace bulk_download

// Lists the standard forms in form-number order, each with its local path and catalogue date; when
// the key cannot be set the list is empty, so the process finds nothing to do.
std::vector<BulkForm> standardForms() {
  std::vector<BulkForm> out;
  rt::TableUse favourites(FORMS_FAVOURITES), standard(FORMS_STANDARD);
  FORMS_STANDARD.clear();
  if (FORMS_STANDARD.set(FOR.FORMNUMBERKEY) != rt::kNoError) return out;
  while (FORMS_STANDARD.next() == rt::kNoError) {
    // The address is set after the push, because a favourites entry found below may replace it.
    BulkForm f{FOR.TYPE.clip(), FOR.CATEGORY.clip(), {}, standardLocalPath(FOR.LOCALFILENAME.view()), 0, FOR.DATE};
    out.push_back(f);
    out.back().address = FOR.URL.clip();
    FORMS_FAVOURITES.clear();
    FAV.STANDARDFORMID = FOR.ID;
    // A favourites row for the form supplies the favourite flag and lets standardAddress combine
    // its override with the catalogue's address; without one the form keeps favourite 0 and the
    // catalogue address.
    if (FORMS_FAVOURITES.get(FAV.STANDARDFORMSIDKEY) == rt::kNoError) {
      out.back().favourite = FAV.FAVOURITE;
      out.back().address = standardAddress(FAV.URL_OVERIDE.view(), FOR.URL.view());
    }
  }
  return out;
}

// User forms come in the table's own order with no type, favourite flag or date, so the favourites
// choice can never select them.
std::vector<BulkForm> userForms() {
  std::vector<BulkForm> out;
  rt::TableUse user(FORMS_USER);
  if (FORMS_USER.set() != rt::kNoError) return out;
  while (FORMS_USER.next() == rt::kNoError)
    out.push_back(BulkForm{{}, USR.CATEGORY.clip(), USR.URL.clip(), userLocalPath(USR.LOCALFILENAME.view()), 0, 0});
  return out;
}

bool continueAfterCancel() {
  return rt::message("The current file download was cancelled by you.  Do you wish to continue downloading the "
                     "remaining files?",
                     "Download Cancelled", rt::Icon::Information, rt::BUTTON_YES | rt::BUTTON_NO) == rt::BUTTON_YES;
}

// Fetches one form: an internet address through DOWNLOADFILE, a file path
// copied. False when the user cancelled and chose to stop.
bool fetch(const BulkForm& f) {
  // A form with no local file name has nowhere to go and is passed over without stopping the walk.
  if (f.localPath.empty()) return true;
  if (!internetLink(f.address)) {
    std::error_code ec;
    // An address that is not an internet link is taken as a file path: a missing file is skipped
    // without a message, and the local file is replaced only when the copy completed and was
    // committed.
    if (std::filesystem::is_regular_file(f.address, ec)) {
      rt::WorkFile copy(f.localPath, 0644, true);
      if (copy.copyFrom(f.address)) copy.commit();
    }
    return true;
  }
  // Suppression 1 keeps DOWNLOADFILE's progress window but silences its messages; only a cancel
  // can stop the batch, and only when the user then declines to continue.
  if (DOWNLOADFILE(fetchAddress(f.address), f.localPath, 1) != DOWNLOAD_CANCELLED) return true;
  return continueAfterCancel();
}

// The progress window over the forms: `step` takes one form and answers
// whether it counted; the walk ends at the last form or when `step` stops it.
struct Progress {
  std::string line = "Downloading files ....", percentText = "0% Completed", countText;
  long long percent = 0;
};

// Each timer tick handles up to 25 forms, so the window gets to redraw between batches rather than
// waiting for the whole run.
void runBatch(const std::vector<BulkForm>& forms, long total,
              const std::function<bool(const BulkForm&, long& count)>& step) {
  using namespace bulk_download;
  Progress p;
  Window w("Processing Records", "DOWNLOADALLFILES");
  w.at({0, 0, 200, 70}).flags(WF_MODAL | WF_CENTRED).timer(1);
  w.add(Kind::String, LINE, "", {6, 6, 188, 10}).use(p.line);
  w.add(Kind::Progress, BAR, "", {6, 20, 188, 10}).range(0, 100).use(p.percent);
  w.add(Kind::String, PERCENT, "", {6, 34, 188, 10}).use(p.percentText);
  w.add(Kind::String, COUNT, "", {6, 48, 188, 10}).use(p.countText);
  w.open();
  size_t next = 0;
  long count = 0;
  bool stopped = false;
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code != rt::EVENT_TIMER) continue;
    for (int i = 0; i < 25 && next < forms.size() && !stopped; ++i, ++next) {
      stopped = !step(forms[next], count);
      // The percentage is counted forms over the total: 3 counted of 8 gives 300 / 8 = 37; a total
      // of 0 keeps 0 instead of dividing by zero.
      p.percent = total > 0 ? count * 100 / total : 0;
      p.percentText = rt::format(int64_t(p.percent), "@N3") + "% Completed";
      p.countText = std::to_string(count) + " / " + std::to_string(total);
    }
    if (next >= forms.size() || stopped) {
      p.percentText = "Process Completed";
      w.close();
    }
  }
  rt::message("Forms have been downloaded.||Press OK to finish", "Finished", rt::Icon::Information, rt::BUTTON_OK);
}

}  // namespace

// Type and category filter first, with kAllTypes and kAllCategories letting any value through.
// Top-up then needs a local path with no copy at it, and refresh needs an existing copy. Any
// unknown choice selects nothing.
bool standardSelected(const BulkForm& f, uint8_t choice, const std::string& type, const std::string& category) {
  if (category != kAllCategories && category != f.category) return false;
  if (type != kAllTypes && type != f.type) return false;
  switch (choice) {
    case DOWNLOAD_TOPUP: return !hasLocalCopy(f.localPath) && !f.localPath.empty();
    case DOWNLOAD_ALL: return true;
    case DOWNLOAD_REFRESH: return hasLocalCopy(f.localPath);
    case DOWNLOAD_FAVOURITES: return f.favourite == 1;
    default: return false;
  }
}

bool userSelected(const BulkForm& f, uint8_t choice) {
  switch (choice) {
    case DOWNLOAD_TOPUP: return !hasLocalCopy(f.localPath) && !f.localPath.empty();
    case DOWNLOAD_ALL: return true;
    case DOWNLOAD_REFRESH: return hasLocalCopy(f.localPath);
    default: return false;
  }
}

bool outOfDate(const BulkForm& f) { return hasLocalCopy(f.localPath) && fileDate(f.localPath) < f.date; }

void DOWNLOADALLSTANDARDFILES() {
  const auto forms = standardForms();
  const std::string type = GLO::SELECTEDTYPE.clip(), category = GLO::SELECTEDCATEGORY.clip();
  const uint8_t choice = GLO::DOWNLOADALL;
  long total = 0;
  for (const auto& f : forms)
    if (choice == DOWNLOAD_ALL || standardSelected(f, choice, type, category)) ++total;
  runBatch(forms, total, [&](const BulkForm& f, long& count) {
    // Unselected forms answer true without being counted, so they neither stop the walk nor add to
    // the count.
    if (!standardSelected(f, choice, type, category)) return true;
    ++count;
    return fetch(f);
  });
}

void DOWNLOADALLUSERFILES() {
  const auto forms = userForms();
  const uint8_t choice = GLO::DOWNLOADALL;
  // Every user form is counted whether fetched or not, so unless a fetch stops the walk the count
  // ends at the list's size; the short circuit skips fetch for unselected forms.
  runBatch(forms, long(forms.size()), [&](const BulkForm& f, long& count) {
    ++count;
    return !userSelected(f, choice) || fetch(f);
  });
}

// Looks at every standard form, regardless of the type, category and action chosen, and fetches
// only those whose local copy is older than the catalogue's date.
void REFRESHDOWNLOADS() {
  const auto forms = standardForms();
  runBatch(forms, long(forms.size()), [&](const BulkForm& f, long& count) {
    ++count;
    return !outOfDate(f) || fetch(f);
  });
}

namespace {

// Shared by both choice windows. On Go, the chosen radio value is written to GLO:DOWNLOADALL as a
// number, so the values must match the DOWNLOAD_ choices. Close leaves the global as it was.
void chooseWindow(const char* title, const char* name, const std::vector<std::pair<std::string, std::string>>& radios,
                  bool standard, void (*run)()) {
  using namespace bulk_download;
  std::string type = GLO::SELECTEDTYPE.clip(), category = GLO::SELECTEDCATEGORY.clip();
  std::string choice = std::to_string(GLO::DOWNLOADALL);
  Window w(title, name);
  w.at({0, 0, 300, 150}).flags(WF_MODAL | WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::String, TEXT1, "This procedure will download MULTIPLE files from the internet to a local copy.",
        {6, 6, 288, 10});
  w.add(Kind::String, TEXT2, "This may take a considerable time and depends on your Internet speed.", {6, 18, 288, 10});
  w.add(Kind::Option, ACTION, "Action", {6, 32, 288, 60});
  // Radios take ids from 100 and stack 12 apart from y 42, so four of them occupy 42 to 88, inside
  // the Action box that ends at 92.
  int id = 100, y = 42;
  for (const auto& [value, text] : radios) {
    w.add(Kind::Radio, id++, text, {12, y, 276, 10}).value(value).parent(ACTION);
    y += 12;
  }
  w.control(ACTION).use(choice);
  if (standard) {
    w.add(Kind::String, TYPES, "Types: " + type, {6, 96, 288, 10});
    w.add(Kind::String, CATEGORIES, "Categories: " + category, {6, 108, 288, 10});
  }
  w.add(Kind::Button, GO, "Go", {190, 128, 50, 14});
  w.add(Kind::Button, CLOSE, "Close", {244, 128, 50, 14}).flags(CF_CANCEL);
  w.open();
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code != rt::EVENT_ACCEPTED) continue;
    if (e.control == CLOSE) w.close();
    if (e.control == GO) {
      // The bound radio text is converted with atoi, so "2" stores DOWNLOAD_REFRESH for the
      // process run next.
      GLO::DOWNLOADALL = uint8_t(std::atoi(choice.c_str()));
      run();
      w.close();
    }
  }
}

}  // namespace

void DOWNLOADALLWINDOW() {
  // Values 0 to 3 are DOWNLOAD_TOPUP, DOWNLOAD_ALL, DOWNLOAD_REFRESH and DOWNLOAD_FAVOURITES in
  // that order.
  chooseWindow("Download standard files", "DOWNLOADALLWINDOW",
               {{"0", "TOP-UP - Download only those files that have not already been downloaded"},
                {"1", "ALL - Download all files regardless (top-up && replace)"},
                {"2", "REFRESH - Download only those files that have already been downloaded"},
                {"3", "FAVOURITES - Download only those files marked as a favourite"}},
               true, &DOWNLOADALLSTANDARDFILES);
}

void DOWNLOADALLUSERWINDOW() {
  chooseWindow("Download user files", "DOWNLOADALLUSERWINDOW",
               {{"0", "Download only those files that have NOT already been downloaded (top up)"},
                {"1", "Download all files regardless (replace)"},
                {"2", "Download only those files that HAVE already been downloaded (refresh)"}},
               false, &DOWNLOADALLUSERFILES);
}

}  // namespace tq::forms
