/*
 * Runs the Data Conversion window, where the user picks a data folder and starts its conversion.
 * State carries the folder, the version read from it and the user's answers. readDataVersion takes
 * the folder's version from the last history record and from dataversion.ini. showState enables
 * the buttons by whether company data is present and whether that version matches the installed
 * build, and selectFolder repeats both steps for a newly chosen folder. DataConversion loops on
 * the window's events and reports whether the chosen folder is to be converted.
 */
#include "convert/data_conversion_window.h"

#include <algorithm>
#include <cctype>

#include "convert/data_version.h"
#include "convert/repair_windows.h"
#include "dictionary/program_version.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/settings/data_version.h"
#include "runtime/core/ini.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/storage/storage_error.h"
#include "runtime/storage/table.h"
#include "runtime/ui/backend.h"
#include "runtime/ui/window.h"

namespace tq::convert {

namespace {

// `folder`, `message` and `oldText` are bound to the window's fields; `ended` marks a data version
// that could not be read, after which the program must end.
struct State {
  std::string folder, message, oldText;
  bool dataFound = false, convert = false, ended = false;
  int32_t old = 0;
};

// Reads the folder's data version; false when the program must end.
bool readDataVersion(State& st) {
  // The history table is closed and its buffer cleared first, so a previous folder's table or
  // record is not taken for this one's.
  DATA_VERSION.close();
  DATA_VERSION.clear();
  st.old = 0;
  st.oldText.clear();
  if (auto name = rt::findFileNoCase(st.folder, "data_ver.tps")) {
    if (DATA_VERSION.open(rt::AccessMode::ReadWriteDenyWrite) == 0) {
      // The last record of the history gives the version of the latest conversion; an empty
      // history leaves it at 0.
      if (DATA_VERSION.setEnd() == 0 && DATA_VERSION.previous() == 0) {
        st.oldText = rt::clip(DAT.VERSION_NUMBER.str());
        st.old = versionNumber(st.oldText);
      }
      DATA_VERSION.close();
    } else {
      int code = DATA_VERSION.errorCode();
      std::string head = "The \"Data_Ver.tps\" data file in " + st.folder + " cannot be opened.||";
      // A locked or denied file ends the program with a message, as does any other error except a
      // layout mismatch, which leaves the version to the ini file.
      if (code == rt::kAccessDenied || code == rt::kFileLocked || code == rt::kFileAlreadyOpen) {
        rt::message(head + "This may be due to network access restrictions, or another workstation may be running "
                           "the software.",
                    "Can't Open Data Files", rt::Icon::Exclamation);
        return false;
      }
      if (code != rt::kLayoutMismatch) {
        rt::message(head + "Unexpected error: " + DATA_VERSION.errorText(), "Can't Open Data Files",
                    rt::Icon::Exclamation);
        return false;
      }
    }
  }
  int32_t fromIni = std::atoi(rt::getIni("convert", "version ID", "0", rt::joinPath(st.folder, "dataversion.ini")).c_str());
  // The larger of the two versions wins, and the text shown is rebuilt from that number: a history
  // of 1401060 and an ini value of 1402110 give 1402110.
  st.old = std::max(st.old, fromIni);
  if (st.old != 0) st.oldText = shownVersion(st.old);
  return true;
}

void showState(State& st, rt::ui::Window& w) {
  st.dataFound = rt::findFileNoCase(st.folder, "company.tps").has_value();
  bool matched = st.oldText == rt::clip(kBuildNumber);
  for (int id : {DC_CONVERT, DC_HISTORY}) w.enable(id, st.dataFound);
  // Converting and the history need data only; rebuilding keys and checking need the data to be at
  // the installed build already.
  for (int id : {DC_REBUILDKEYS, DC_CHECKDATA}) w.enable(id, st.dataFound && matched);
  st.message = st.dataFound ? "Data Found in above folder" : "No Data Found in above folder";
  w.setColours(DC_MSG, st.dataFound ? 0x00008000 : 0x000000FF);
  w.hide(DC_MATCHED, !matched);
  w.hide(DC_NOTMATCHED, matched);
  w.display();
}

// Fields bound with use() read `st` and `current` directly, so both must live as long as the
// window; the four action buttons start disabled until showState enables them.
void declareConversionWindow(rt::ui::Window& w, State& st, std::string& current) {
  using namespace rt::ui;
  w.at({0, 0, 260, 170}).flags(WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::Sheet, DC_SHEET, "", {4, 4, 252, 140});
  w.add(Kind::Tab, DC_TAB1, "Tab 1").parent(DC_SHEET);
  w.add(Kind::Prompt, DC_STRING2, "Select folder containing data ....", {12, 22, 200, 10});
  w.add(Kind::Prompt, DC_STRING1, "Data Folder:", {12, 38, 50, 10});
  w.add(Kind::Button, DC_SELECTFOLDER, "Select Folder", {190, 34, 56, 14})
      .tip("Click here to select folder containing data files");
  w.add(Kind::String, DC_DATAPATH, "", {64, 38, 124, 10}).use(st.folder);
  w.add(Kind::String, DC_MSG, "", {12, 52, 200, 10}).use(st.message);
  w.add(Kind::Group, DC_GROUP1, "Data Versions", {12, 66, 236, 44});
  w.add(Kind::Prompt, DC_STRING6, "Currently installed software:", {20, 78, 110, 10});
  w.add(Kind::String, DC_CURRENTVERSION, "", {134, 78, 60, 10}).use(current);
  w.add(Kind::Image, DC_NOTMATCHED, "F_reject.ico", {200, 82, 16, 16});
  w.add(Kind::Image, DC_MATCHED, "F_accept.ico", {200, 82, 16, 16});
  w.add(Kind::Prompt, DC_STRING4, "Last data conversion:", {20, 92, 110, 10});
  w.add(Kind::String, DC_OLDVERSION, "", {134, 92, 60, 10}).use(st.oldText);
  w.add(Kind::Button, DC_CONVERT, "CONVERT DATA", {12, 116, 80, 20})
      .flags(CF_DISABLED)
      .tip("Click here to convert the data files in the selected folder|to be compatible with the version of the "
           "software installed");
  w.add(Kind::Button, DC_CLOSE, "Close", {196, 116, 50, 20});
  w.add(Kind::Button, DC_HISTORY, "Data Conversion History", {4, 148, 90, 16})
      .flags(CF_DISABLED)
      .tip("View details of previous data conversion");
  w.add(Kind::Button, DC_REBUILDKEYS, "Rebuild Keys", {98, 148, 76, 16}).flags(CF_DISABLED).tip("Rebuild keys for data files");
  w.add(Kind::Button, DC_CHECKDATA, "Check Data", {178, 148, 78, 16})
      .flags(CF_DISABLED)
      .tip("Check electronic integrity of data files");
}

void selectFolder(State& st, rt::ui::Window& w) {
  st.dataFound = false;
  // The buttons stay disabled while the folder is chosen; a cancelled choice keeps the old folder,
  // which is still made current and read again.
  for (int id : {DC_CONVERT, DC_HISTORY, DC_REBUILDKEYS, DC_CHECKDATA}) w.disable(id);
  rt::ui::FileRequest request;
  request.mode = rt::ui::FileRequest::Folder;
  request.title = "Select data folder";
  request.folder = st.folder;
  if (auto chosen = rt::ui::chooseFile(request)) st.folder = rt::clip(*chosen);
  rt::setCurrentFolder(st.folder);
  if (!readDataVersion(st)) {
    st.ended = true;
    return;
  }
  showState(st, w);
}

}  // namespace

std::string shownVersion(int32_t version) {
  if (version <= 0) return {};
  std::string d = std::to_string(version);
  auto part = [&d](size_t from, size_t count) { return from < d.size() ? d.substr(from, count) : std::string(); };
  // Versions starting with 7, 8 or 9 have six digits and get a leading zero and a three-digit last
  // part, so 903001 shows as "09.03.001"; the others take two-digit parts, so 1402110 shows as
  // "14.02.11".
  if (d[0] == '7' || d[0] == '8' || d[0] == '9') return "0" + part(0, 1) + "." + part(1, 2) + "." + part(3, 3);
  return part(0, 2) + "." + part(2, 2) + "." + part(4, 2);
}

bool DataConversion() {
  State st;
  st.folder = rt::currentFolder();
  std::string current = rt::clip(kBuildNumber);
  // If the first read fails, the window is never opened and nothing is converted.
  if (!readDataVersion(st)) return false;
  rt::ui::Window w("Data Conversion", "DataConversion");
  declareConversionWindow(w, st, current);
  w.open();
  showState(st, w);
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code != rt::EVENT_ACCEPTED) continue;
    switch (e.control) {
      case DC_SELECTFOLDER:
        selectFolder(st, w);
        if (st.ended) w.close();
        break;
      case DC_CONVERT:
        st.convert = true;
        w.close();
        break;
      case DC_CLOSE:
        // Closing clears dataFound, so the function reports no conversion.
        st.dataFound = false;
        w.close();
        break;
      // Each tool is followed by a fresh check of the folder's data and version.
      case DC_HISTORY: callProcedure(proc::BrowseData_Version); showState(st, w); break;
      case DC_REBUILDKEYS: RebuildKeys(); showState(st, w); break;
      case DC_CHECKDATA: CheckDataFiles(); showState(st, w); break;
      default: break;
    }
  }
  return st.convert && st.dataFound && !st.ended;
}

}  // namespace tq::convert
