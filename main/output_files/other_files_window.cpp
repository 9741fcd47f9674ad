/*
 * Runs the "Other Files for this Company" window, allowing only one such window per process
 * through openOn. rebuild rereads the disk with buildOtherFiles and fills the folder tree.
 * fillList takes the selected tree row, sorts its files by the chosen column, and fills the file
 * list and the folder, count and file-to-open fields. Choosing or resetting the user folder writes
 * COM.OTHERFILESFOLDER and rebuilds, while header clicks change the sort. s.shown points into
 * s.o.files, so it is refilled whenever s.o is replaced, which rebuild does by calling fillList.
 */
#include "main/output_files/other_files_window.h"

#include <algorithm>
#include <atomic>

#include "dictionary/globals/handover_current.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "main/common/ShellOpenFile.h"
#include "main/output_files/other_files_rules.h"
#include "runtime/core/date.h"
#include "runtime/core/event.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/core/text.h"
#include "runtime/core/thread.h"
#include "runtime/ui/backend.h"
#include "runtime/ui/list_rows.h"
#include "runtime/ui/window.h"

namespace tq::output_files {

namespace {

using namespace rt::ui;

// 0 means no window is open; otherwise it holds the id of the thread running the window.
std::atomic<int> openOn{0};  // the thread of the open window

// sortColumn is 1 to 4, matching the file-list columns; the pointers in shown are valid only until
// the next rebuild.
struct OtherFilesState {
  OtherFiles o;
  ListRows tree, list;
  std::vector<const FileRow*> shown;
  int sortColumn = 1;
  bool ascending = true;
  std::string userFolder, folder, openName, count;
};

// Pads to two digits: 7 gives "07", 12 stays "12".
std::string two(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

std::string stamp(const FileRow& f) {
  // A date of 0 or below shows no date or time.
  if (f.date <= 0) return {};
  return two(rt::dayOf(f.date)) + "/" + two(rt::monthOf(f.date)) + "/" + std::to_string(rt::yearOf(f.date)) + " " +
         two(rt::hourOf(f.time)) + ":" + two(rt::minuteOf(f.time)) + ":" + two(rt::secondOf(f.time));
}

void fillList(OtherFilesState& s, Window& w) {
  // With no tree selection, row 1, the all-files row, is used. Tree rows count from 1 while
  // folders count from 0.
  int row = std::max(1, w.selectedRow(OF_TREE));
  s.shown = filesOf(s.o, size_t(row - 1));
  auto less = [&](const FileRow* a, const FileRow* b) {
    switch (s.sortColumn) {
      case 2: return rt::upper(a->suffix) < rt::upper(b->suffix);
      case 3: return a->sizeKb < b->sizeKb;
      case 4: return a->date != b->date ? a->date < b->date : a->time < b->time;
      default: return rt::upper(a->display) < rt::upper(b->display);
    }
  };
  // stable_sort keeps equal keys in filesOf order. Descending swaps the arguments instead of
  // negating, so the comparison stays strict.
  std::stable_sort(s.shown.begin(), s.shown.end(), [&](auto* a, auto* b) { return s.ascending ? less(a, b) : less(b, a); });
  s.list.clear();
  for (const FileRow* f : s.shown)
    s.list.add(Row{{{f->display}, {f->suffix}, {std::to_string(f->sizeKb) + " KB"}, {stamp(*f)}}});
  const char* headings[] = {"Files in Selected Folder", "Type", "Size", "Date/Time"};
  for (int c = 1; c <= 4; ++c)
    w.setHeading(OF_FILES, c, (c == s.sortColumn ? (s.ascending ? "\xC2\xBB " : "\xC2\xAB ") : "") + std::string(headings[c - 1]));
  // Shows the row's path: "ALL" for the first row, blank for a placeholder row.
  s.folder = s.o.folders[size_t(row - 1)].path;
  s.count = std::to_string(s.shown.size());
  // After sorting, the first file is both selected and named as the file to open.
  s.openName = s.shown.empty() ? std::string() : s.shown.front()->path;
  if (!s.shown.empty()) w.selectRow(OF_FILES, 1);
  // Open is enabled when the company has any file, even if the selected folder shows none.
  w.enable(OF_OPEN, !s.o.files.empty());
  w.display();
}

void rebuild(OtherFilesState& s, Window& w) {
  s.o = buildOtherFiles(rt::currentFolder(), COMP_NUMBER.clip(), CLIENTREF.clip(), s.userFolder);
  s.tree.clear();
  // Each level indents three spaces.
  for (const FolderRow& f : s.o.folders) s.tree.add(Row{{{std::string(size_t(f.level) * 3, ' ') + f.display, 1}}});
  // Every rebuild returns the selection to the all-files row.
  w.selectRow(OF_TREE, 1);
  fillList(s, w);
}

void declareOtherFiles(OtherFilesState& s, Window& w) {
  w.at({0, 0, 420, 260}).flags(WF_SYSTEM_MENU | WF_CENTRED | WF_RESIZABLE);
  // The name, number and client reference are copied once, when the window is declared.
  w.add(Kind::String, OF_NAME, COMP_NAME.clip(), {6, 4, 300, 10});
  w.add(Kind::Prompt, OF_NUMBER_PROMPT, "Company Reg. No.", {6, 16, 60, 10});
  w.add(Kind::String, OF_NUMBER, COMP_NUMBER.clip(), {68, 16, 80, 10});
  w.add(Kind::Prompt, OF_CLIENT_PROMPT, "Client Ref:", {160, 16, 40, 10});
  w.add(Kind::String, OF_CLIENT, CLIENTREF.clip(), {202, 16, 80, 10});
  w.add(Kind::Prompt, OF_USER_PROMPT, "User defined client folder:", {6, 30, 96, 10});
  w.add(Kind::String, OF_USER, "", {104, 30, 230, 10}).use(s.userFolder);
  w.add(Kind::Button, OF_CHOOSE, "...", {338, 28, 16, 13});
  w.add(Kind::Button, OF_RESET, "Reset", {358, 28, 40, 13});
  w.add(Kind::List, OF_TREE, "", {6, 46, 130, 170}).column({"Folders", 126}).icons({"~f_folder.ico"}).rows(s.tree);
  w.add(Kind::Prompt, OF_FOLDER_PROMPT, "Selected folder:", {142, 46, 56, 10});
  w.add(Kind::String, OF_FOLDER, "", {200, 46, 170, 10}).use(s.folder);
  w.add(Kind::Prompt, OF_COUNT_PROMPT, "Files:", {372, 46, 20, 10});
  w.add(Kind::String, OF_COUNT, "", {394, 46, 20, 10}).use(s.count);
  w.add(Kind::List, OF_FILES, "", {142, 58, 272, 158})
      .column({"Files in Selected Folder", 120})
      .column({"Type", 30})
      .column({"Size", 40, Align::Right})
      .column({"Date/Time", 70})
      .rows(s.list);
  w.add(Kind::Prompt, OF_OPEN_PROMPT, "File to Open:", {6, 222, 50, 10});
  w.add(Kind::String, OF_OPEN_NAME, "", {58, 222, 356, 10}).use(s.openName);
  w.add(Kind::Button, OF_OPEN, "Open Highlighted File", {250, 238, 90, 16}).flags(CF_DEFAULT);
  w.add(Kind::Button, OF_CLOSE, "Close", {344, 238, 70, 16}).flags(CF_CANCEL);
}

void openHighlighted(OtherFilesState& s, Window& w) {
  int row = w.selectedRow(OF_FILES);
  // Opens nothing when no file row is selected.
  if (row >= 1 && size_t(row) <= s.shown.size()) ShellOpenFile(0, s.shown[size_t(row) - 1]->path, 0);
}

void otherFilesCommand(OtherFilesState& s, Window& w, int control) {
  switch (control) {
    case OF_OPEN:
    // Accepting the file list opens the highlighted file, like the button.
    case OF_FILES: openHighlighted(s, w); break;
    case OF_CHOOSE: {
      FileRequest request;
      request.mode = FileRequest::Folder;
      request.title = "Choose a File";
      request.filter = "All Files|*.*";
      request.folder = s.userFolder;
      if (auto chosen = chooseFile(request)) {
        // The chosen folder is cut to 255 characters before it is kept and stored.
        s.userFolder = rt::cut(*chosen, 255);
        COM.OTHERFILESFOLDER = s.userFolder;
        rebuild(s, w);
      }
      break;
    }
    case OF_RESET:
      // "No" is the default button, so a stray Enter keeps the folder.
      if (rt::message("Are you sure you wish to reset the user-defined folder to \"No Folder\"?||If you answer \"Yes\" "
                      "all files in the folder will be unaffected, but they will not be displayed as associated with "
                      "this company.",
                      "User Defined Folder", rt::Icon::Information, rt::BUTTON_YES | rt::BUTTON_NO,
                      rt::BUTTON_NO) == rt::BUTTON_YES) {
        s.userFolder.clear();
        // Only the link is cleared; the folder's files are left alone.
        COM.OTHERFILESFOLDER = "";
        rebuild(s, w);
      }
      break;
    case OF_CLOSE: w.post(rt::EVENT_CLOSEWINDOW); break;
    default: break;
  }
}

void handle(OtherFilesState& s, Window& w, const rt::Event& e) {
  if (e.code == rt::EVENT_ACCEPTED) otherFilesCommand(s, w, e.control);
  if (e.code == rt::EVENT_NEWSELECTION && e.control == OF_TREE) fillList(s, w);
  if (e.code == rt::EVENT_NEWSELECTION && e.control == OF_FILES) {
    int row = w.selectedRow(OF_FILES);
    // The file to open follows the highlighted row, and is blank when the row is out of range.
    s.openName = row >= 1 && size_t(row) <= s.shown.size() ? s.shown[size_t(row) - 1]->path : std::string();
    w.display();
  }
  if (e.code == rt::EVENT_HEADERPRESSED && e.control == OF_FILES && e.param >= 1 && e.param <= 4) {
    // Clicking the sorted column again reverses the order, while a new column starts ascending:
    // Size then Size gives descending size.
    s.ascending = s.sortColumn == e.param ? !s.ascending : true;
    s.sortColumn = int(e.param);
    fillList(s, w);
  }
}

}  // namespace

void otherfiles() {
  int expected = 0;
  // The first caller stores its thread id. A later caller gets that id in expected and posts a
  // focus event to it instead of opening a second window.
  if (!openOn.compare_exchange_strong(expected, rt::thisThread())) {
    rt::post(expected, rt::Event{rt::EVENT_GAINFOCUS});
    return;
  }
  // The destructor clears openOn on every exit path, so another window can be opened once this one
  // ends.
  struct Release {
    ~Release() { openOn = 0; }
  } release;
  OtherFilesState s;
  s.userFolder = COM.OTHERFILESFOLDER.clip();
  // The folders are created before the first rebuild, so the registration-number and
  // client-reference rows have something to walk.
  createCompanyFolders(rt::currentFolder(), COMP_NUMBER.clip(), CLIENTREF.clip());
  Window w("Other Files for this Company", "otherfiles");
  declareOtherFiles(s, w);
  w.open();
  // rebuild runs after open because fillList reads the window's selections.
  rebuild(s, w);
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    handle(s, w, e);
  }
}

namespace {
ProcedureRegistration registerOtherFiles(proc::otherfiles, [](const rt::ThreadParameters&) { otherfiles(); });
}  // namespace

}  // namespace tq::output_files
