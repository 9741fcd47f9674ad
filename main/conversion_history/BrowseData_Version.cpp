/*
 * Gathers the data-conversion history and the state of the two version files before opening a
 * read-only window that shows them. The file checks and ini reads fill local strings first. The
 * scan of DATA_VERSION then builds the list rows, and a read failure stops everything before the
 * window opens. The window's string controls are bound to those locals, so the window only
 * displays what was collected. Its loop ends once Close has posted the close request.
 */
#include "main/conversion_history/BrowseData_Version.h"

#include <filesystem>

#include "dictionary/services/procedures.h"
#include "dictionary/tables/settings/data_version.h"
#include "main/common/standard_warning.h"
#include "runtime/core/ini.h"
#include "runtime/core/path.h"
#include "runtime/core/picture.h"
#include "runtime/core/text_value.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/storage_error.h"
#include "runtime/ui/window.h"

namespace tq {

// Counts other than 0 and 1 use the plural: 5 gives "FILE FOUND - Contains 5 entries".
std::string dataVersionFileInfo(int32_t records) {
  if (records == 0) return "FILE FOUND - Contains NO entries";
  if (records == 1) return "FILE FOUND - Contains 1 entry";
  return "FILE FOUND - Contains " + std::to_string(records) + " entries";
}

void BrowseData_Version() {
  using namespace rt::ui;
  namespace fs = std::filesystem;
  rt::TableUse use(DATA_VERSION, rt::AccessMode::ReadWriteShared);
  const std::string folder = rt::currentFolder();
  std::error_code ec;
  std::string dataVerInfo = "FILE NOT FOUND", iniInfo = "FILE NOT FOUND", finished, versionId, dataPath = folder;
  // With an error_code, exists reports false on an error, so a folder that cannot be checked shows
  // "FILE NOT FOUND". The record count is read only when the file is present.
  if (fs::exists(rt::joinPath(folder, "Data_ver.tps"), ec)) dataVerInfo = dataVersionFileInfo(DATA_VERSION.records());
  const std::string ini = rt::joinPath(folder, "dataversion.ini");
  // Keys missing from the ini show "<no value>". Without the ini file both fields stay empty.
  if (fs::exists(ini, ec)) {
    iniInfo = "FILE FOUND";
    finished = rt::getIni("convert", "Conversion Finished", "<no value>", ini);
    versionId = rt::getIni("convert", "version ID", "<no value>", ini);
  }

  ListRows rows;
  DATA_VERSION.clear();
  // A scan that cannot start, or any read error other than running out of records, shows a warning
  // and returns without a window.
  if (DATA_VERSION.set() != 0) {
    STANDARDWARNING(36);
    return;
  }
  for (;;) {
    int rc = DATA_VERSION.next();
    if (rc == rt::kRecordNotAvailable) break;
    if (rc != 0) {
      STANDARDWARNING(WARN_RETRIEVAL_ERROR, "Data_Version");
      return;
    }
    Row r;
    // Comments are cut to 20 characters before clipping, so the "Converted From" column holds at
    // most 20.
    r.cells = {{rt::format(int64_t(DAT.DATE_UPDATED), "@d06")}, {rt::format(int64_t(DAT.TIME_UPDATED), "@t04")},
               {DAT.VERSION_NUMBER.clip()},  {rt::clip(rt::cut(DAT.COMMENTS.view(), 20))},
               {DAT.MACHINENAME.clip()},     {DAT.USERNAME.clip()}};
    // rows.size() counts the rows already added, so the second, fourth and every later even row
    // gets the tinted background.
    if (rows.size() % 2 == 1)
      for (auto& c : r.cells) c.bg = 0x00FFF1EE;
    rows.add(std::move(r));
  }

  Window w("Data Conversion History", "BrowseData_Version");
  w.at({0, 0, 360, 200}).flags(WF_SYSTEM_MENU | WF_RESIZABLE | WF_CENTRED);
  w.add(Kind::Sheet, DATAVER_SHEET, "", {4, 4, 352, 172}).anchor(ANCHOR_GROW);
  w.add(Kind::Tab, DATAVER_HISTORY_TAB, "History", {}).parent(DATAVER_SHEET);
  w.add(Kind::List, DATAVER_LIST, "", {10, 22, 340, 148})
      .parent(DATAVER_HISTORY_TAB)
      .anchor(ANCHOR_GROW)
      .tip("Browsing the Data_Version file")
      .column({.heading = "Date", .width = 44, .align = Align::Right})
      .column({.heading = "Time", .width = 36, .align = Align::Right})
      .column({.heading = "Version Number", .width = 56})
      .column({.heading = "Converted From", .width = 56})
      .column({.heading = "Computer Name", .width = 70, .group = 1,
               .groupHeading = "Details of Computer used to perform data conversion"})
      .column({.heading = "User Name", .width = 70, .group = 1,
               .groupHeading = "Details of Computer used to perform data conversion"})
      .rows(rows);
  w.add(Kind::Tab, DATAVER_TECH_TAB, "Technical Details", {}).parent(DATAVER_SHEET);
  w.add(Kind::Prompt, 100, "Data Path:", {10, 24, 50, 10}).parent(DATAVER_TECH_TAB);
  // These bound strings are declared before the window, so they outlive it.
  w.add(Kind::String, DATAVER_DATAPATH, "", {62, 24, 280, 10}).parent(DATAVER_TECH_TAB).use(dataPath);
  w.add(Kind::Group, 101, "Current \"Data_ver.tps\" file", {10, 40, 336, 30}).parent(DATAVER_TECH_TAB);
  w.add(Kind::String, DATAVER_INFO, "", {18, 52, 320, 10}).parent(DATAVER_TECH_TAB).use(dataVerInfo);
  w.add(Kind::Group, 102, "Old \"dataversion.ini\" file", {10, 76, 336, 60}).parent(DATAVER_TECH_TAB);
  w.add(Kind::String, DATAVER_INI_INFO, "", {18, 88, 320, 10}).parent(DATAVER_TECH_TAB).use(iniInfo);
  w.add(Kind::Prompt, 103, "File Entries:", {18, 100, 60, 10}).parent(DATAVER_TECH_TAB);
  w.add(Kind::Prompt, 104, "Conversion Finished:", {80, 100, 80, 10}).parent(DATAVER_TECH_TAB);
  w.add(Kind::String, DATAVER_INI_FINISHED, "", {162, 100, 180, 10}).parent(DATAVER_TECH_TAB).use(finished);
  w.add(Kind::Prompt, 105, "Version ID:", {80, 114, 80, 10}).parent(DATAVER_TECH_TAB);
  w.add(Kind::String, DATAVER_INI_VERSION, "", {162, 114, 180, 10}).parent(DATAVER_TECH_TAB).use(versionId);
  w.add(Kind::Button, DATAVER_CLOSE, "Close", {306, 180, 50, 14}).tip("Close Window").flags(CF_CANCEL);
  w.open();
  // Close only posts the close request. The loop ends when accept returns EVENT_NONE after the
  // window has closed.
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code == rt::EVENT_ACCEPTED && e.control == DATAVER_CLOSE) w.post(rt::EVENT_CLOSEWINDOW);
  }
}

namespace {
// Registered by name at static initialisation; the thread parameters are ignored.
ProcedureRegistration reg("BrowseData_Version", [](const rt::ThreadParameters&) { BrowseData_Version(); });
}  // namespace

}  // namespace tq
