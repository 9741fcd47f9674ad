/*
 * Runs the "Import All Companies" window until it closes, then answers whether the user imported,
 * left for a backup, or just closed it. One ChooseState holds the options, the bound control
 * values, the loaded ImportFiles, the list order, the search text and the row models. Each handler
 * changes that state and then calls showLists or optionStates to bring the screen in line. Control
 * passes from ChooseCompaniesToImport through openWindow into the event loop, where handle hands
 * button accepts to accepted and deals with ticking, sorting and searching itself. A folder must
 * be loaded before Import can run, since importEnabled needs `loaded`.
 */
#include "import/choose_companies_window.h"

#include <filesystem>

#include "functions/dialogs/CALPOP.h"
#include "import/choose_companies_controls.h"
#include "import/choose_companies_rules.h"
#include "import/header_errors_window.h"
#include "import/import_columns.h"
#include "import/import_progress_window.h"
#include "import/import_run.h"
#include "import/register_finder.h"
#include "import/tag_store.h"
#include "runtime/core/cmdline.h"
#include "runtime/core/date.h"
#include "runtime/core/ini.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/core/text_value.h"
#include "runtime/shell/shell.h"
#include "runtime/ui/backend.h"
#include "runtime/ui/list_rows.h"
#include "runtime/ui/window.h"
#include "runtime/storage/data_folder.h"

#include "dictionary/globals/handover_settings.h"
#include "dictionary/tables/company.h"

namespace imp {

namespace {

// `options` is a reference, so the ImportOptions given to ChooseCompaniesToImport must outlive the
// window. `rowsOrder` maps a companies-list row, minus one, to an index in files.companies;
// showLists rebuilds it.
struct ChooseState {
  const ImportOptions& options;
  ChooseCompaniesValues v;
  ImportFiles files;
  bool loaded = false;
  bool personsAvailable = true;
  ListOrder order;
  std::string search;  // typed in company-number order
  std::vector<std::size_t> rowsOrder;
  rt::ui::ListRows companies, persons;
  ChooseOutcome outcome = ChooseOutcome::Closed;
};

// Rebuilds both lists from scratch, including a fresh read of the persons file, and rewrites
// headings 3 and 4 with the sort mark.
void showLists(ChooseState& s, rt::ui::Window& w) {
  s.rowsOrder = companyOrder(s.files, s.order);
  // Bars are drawn only when tq::BROWSEBARS is zero.
  const bool bars = tq::BROWSEBARS == 0;
  s.companies.replace(companyRows(s.files, s.rowsOrder, bars));
  s.persons.replace(personRows(s.files, bars));
  s.v.personsCount = s.files.personRowCount;
  w.setHeading(CC_COMPANIES, 3, sortHeading("Company Name", s.order, CompanyOrder::Name));
  w.setHeading(CC_COMPANIES, 4, sortHeading("Company Number", s.order, CompanyOrder::Number));
  w.display();
}

void optionStates(ChooseState& s, rt::ui::Window& w) {
  for (int id : {CC_IMPORT_DIRECTORS, CC_IMPORT_MEMBERS, CC_IMPORT_LLP_MEMBERS}) w.enable(id, s.personsAvailable);
  // Unticking members also clears the balances option and its date, so balance settings stay off
  // while members are off.
  if (!s.v.importMembers) {
    s.v.importBalances = 0;
    s.v.balanceDate = 0;
  }
  w.enable(CC_IMPORT_BALANCES, s.v.importMembers != 0);
  w.enable(CC_BALANCE_DATE, s.v.importBalances != 0);
  w.enable(CC_CALENDAR, s.v.importBalances != 0);
}

// Loads into a local copy first. If the folder lacks the companies file, the previous companies
// stay, the persons are dropped and `loaded` is left as it was.
void loadFolder(ChooseState& s, rt::ui::Window& w) {
  ImportFiles files;
  {
    rt::ui::WaitCursor wait(&w);
    LoadOptions load;
    load.silentMode = s.options.silentMode;
    load.finderTable = &ALIAS_COMPANY;
    rt::TableUse register_(ALIAS_COMPANY);  // opened once for all the look-ups
    files = LoadImportFiles(rt::clip(s.v.source), registerFinder(), load);
  }
  if (!files.companyFileFound) {
    rt::message("The selected folder does not contain the required file \"companies_to_vardo.csv\",|or it cannot be "
                "opened.||Please choose another folder.",
                "Import Files Not Found", rt::Icon::Exclamation);
    s.files.forgetPersons();
    showLists(s, w);
    return;
  }
  // The folder is remembered in the ini only once its companies file has been found.
  rt::putIni("3rdParty", "ImportSourceFolder", rt::clip(s.v.source), "tessalon.ini");
  s.files = std::move(files);
  s.loaded = true;
  s.v.newAvailable = s.files.newAvailable;
  s.v.existingAvailable = s.files.existingAvailable;
  s.v.excluded = s.files.excludedCount;
  const TickCounts t = countTicks(s.files);
  s.v.newTagged = t.newTagged;
  s.v.existingTagged = t.existingTagged;
  if (!s.files.readError.empty())
    rt::message(s.files.readError + "||Nothing can be imported from this folder until the file is corrected.",
                "CSV File Errors", rt::Icon::Exclamation);
  // Without a persons file, the three person options are switched off here and then disabled by
  // optionStates.
  s.personsAvailable = s.files.personFileFound;
  if (!s.personsAvailable) {
    rt::message("The selected folder does not contain the file \"persons_to_vardo.csv\",|or it cannot be opened.||You "
                "may continue to import companies, but no person details will be available.",
                "Person File Not Found", rt::Icon::Information);
    s.v.importDirectors = s.v.importMembers = s.v.importLlpMembers = 0;
  }
  optionStates(s, w);
  showLists(s, w);
  if (!s.files.companyHeaderErrors.empty()) ShowHeaderErrors("Company", s.files.companyHeaderErrors);
  if (!s.files.personHeaderErrors.empty()) ShowHeaderErrors("Person", s.files.personHeaderErrors);
}

// Cancelling the request keeps the old source, but the folder is reloaded either way.
void selectFolder(ChooseState& s, rt::ui::Window& w) {
  rt::ui::FileRequest request;
  request.mode = rt::ui::FileRequest::Folder;
  request.title = "Select Import Folder";
  request.folder = rt::clip(s.v.source);
  if (auto chosen = rt::ui::chooseFile(request)) s.v.source = *chosen;
  w.display();
  loadFolder(s, w);
}

// If /proc/self/exe cannot be read, the first command-line argument serves as the program's path.
std::string ownPath() {
  std::error_code ec;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? rt::commandArgument(0) : self.string();
}

// "Next >": a backup first, or on to the second tab.
void offerBackup(ChooseState& s, rt::ui::Window& w) {
  const unsigned answer = rt::message(
      "Before importing, it is important to ensure that you|have a FULL BACKUP OF YOUR DATA.||Would you like to take a "
      "backup now?",
      "Backup", rt::Icon::Question, rt::BUTTON_YES | rt::BUTTON_NO, rt::BUTTON_YES);
  // Yes starts backup_tq from the install folder with an argument that leads back to this
  // program's Step 2, then closes with the Backup outcome. If the program cannot be started, the
  // user stays on Step 1.
  if (answer == rt::BUTTON_YES) {
    const std::string program = rt::addSlash(rt::getIni("install", "progpath", "", "tessalon.ini")) + "backup_tq";
    if (rt::shell::run(program, {backupArgument(ownPath(), s.options.chain)}) < 0) {
      rt::message("The backup program " + program + " could not be started.", "Backup", rt::Icon::Exclamation);
      return;
    }
    s.outcome = ChooseOutcome::Backup;
    w.close();
    return;
  }
  // No needs a second confirmation; any answer but OK keeps the user on Step 1.
  if (answer == rt::BUTTON_NO &&
      rt::message("You have chosen not to back up your data.|Please only continue if you have already taken|a FULL "
                  "BACKUP of your data.",
                  "Backup", rt::Icon::Exclamation, rt::BUTTON_OK | rt::BUTTON_CANCEL,
                  rt::BUTTON_CANCEL) != rt::BUTTON_OK)
    return;
  w.selectTab(CC_WIZARD, CC_TAB_IMPORT);
}

void openExample(const std::string& name) {
  rt::shell::execute(rt::addSlash(rt::dataFolder()) + "Example CSVs/" + name);
}

// Passing the current counts lets Tick All New or Tick All Existing keep the other count.
void tick(ChooseState& s, rt::ui::Window& w, TickAction action) {
  const TickCounts t = tickCompanies(s.files, action, {s.v.newTagged, s.v.existingTagged});
  s.v.newTagged = t.newTagged;
  s.v.existingTagged = t.existingTagged;
  showLists(s, w);
}

// Does nothing unless importEnabled holds. Once the import returns, the window closes with the
// Imported outcome.
void runImport(ChooseState& s, rt::ui::Window& w) {
  if (!importEnabled(s.files, s.loaded)) return;
  ImportRunOptions run;
  run.flags = {s.v.importDirectors != 0, s.v.importMembers != 0, s.v.importLlpMembers != 0, s.v.importBalances != 0};
  run.balanceDate = s.v.balanceDate;
  run.silentMode = false;
  RunImportInWindow(s.files, run);
  s.outcome = ChooseOutcome::Imported;
  w.close();
}

// Cases that return skip the optionStates and redisplay at the end. The rest, including check
// boxes through default, fall through to them, so the enabled options follow each click.
void accepted(ChooseState& s, rt::ui::Window& w, const rt::Event& e) {
  switch (e.control) {
    case CC_NEXT: return offerBackup(s, w);
    case CC_CANCEL: case CC_CLOSE: return w.close();
    case CC_FILE_LAYOUTS: return openExample("ImportToVARDO.pdf");
    case CC_EXAMPLE_COMPANIES: return openExample(kCompanyFileName);
    case CC_EXAMPLE_PERSONS: return openExample(kPersonFileName);
    case CC_SELECT_FOLDER: return selectFolder(s, w);
    case CC_TICK_ALL: return tick(s, w, TickAction::All);
    case CC_TICK_NEW: return tick(s, w, TickAction::New);
    case CC_TICK_EXISTING: return tick(s, w, TickAction::Existing);
    case CC_UNTICK_ALL: return tick(s, w, TickAction::None);
    case CC_STATISTICS:
      rt::message(statisticsText(s.files), "CSV Import Statistics", rt::Icon::Information);
      return;
    case CC_IMPORT_BALANCES:
      // Ticking the balances option sets today's date; unticking it clears the date.
      s.v.balanceDate = s.v.importBalances ? rt::today() : 0;
      break;
    case CC_CALENDAR:
      tq::CALPOP(s.v.balanceDate);
      break;
    case CC_IMPORT: return runImport(s, w);
    default: break;
  }
  optionStates(s, w);
  w.display();
}

// After every event, Import is enabled or disabled from importEnabled, unless that event closed
// the window.
void handle(ChooseState& s, rt::ui::Window& w, const rt::Event& e) {
  if (e.code == rt::EVENT_ACCEPTED) {
    accepted(s, w, e);
  } else if (e.code == rt::EVENT_NEWSELECTION && e.control == CC_COMPANIES && e.text == "1") {
    const int row = static_cast<int>(e.param);
    if (row >= 1 && static_cast<std::size_t>(row) <= s.rowsOrder.size()) {
      const TickCounts t = flipCompany(s.files, s.rowsOrder[row - 1]);
      s.v.newTagged = t.newTagged;
      s.v.existingTagged = t.existingTagged;
      showLists(s, w);
    }
  } else if (e.code == rt::EVENT_HEADERPRESSED && e.control == CC_COMPANIES && (e.param == 3 || e.param == 4)) {
    s.order = clickedOrder(s.order, e.param == 3 ? CompanyOrder::Name : CompanyOrder::Number);
    s.search.clear();
    showLists(s, w);
  } else if (e.code == rt::EVENT_ALERTKEY && e.control == CC_COMPANIES && s.order.column == CompanyOrder::Number) {
    s.search = typedSearch(s.search, static_cast<int>(e.param));
    if (!s.rowsOrder.empty()) w.selectRow(CC_COMPANIES, static_cast<int>(searchRow(s.files, s.rowsOrder, s.search)) + 1);
  } else if (e.code >= rt::EVENT_SCROLLUP && e.code <= rt::EVENT_SCROLLDRAG) {
    s.search.clear();
  }
  if (w.isOpen()) w.enable(CC_IMPORT, importEnabled(s.files, s.loaded));
}

// Row models are attached before the window opens. A return from the backup (tab2) hides Step 1
// and starts on Step 2. Import stays disabled until a loaded folder has ticks.
void openWindow(ChooseState& s, rt::ui::Window& w) {
  declareChooseCompaniesWindow(w, s.v);
  w.control(CC_COMPANIES).rows(s.companies);
  w.control(CC_PERSONS).rows(s.persons);
  w.open();
  if (s.options.tab2) {
    w.hide(CC_TAB_INTRO);
    w.selectTab(CC_WIZARD, CC_TAB_IMPORT);
  }
  optionStates(s, w);
  w.disable(CC_IMPORT);
  showLists(s, w);
}

}  // namespace

// The balance date is kept only when balances are on. On a first start (not tab2), balances are
// forced on with today's date; a return from the backup keeps the values passed in.
ChooseOutcome ChooseCompaniesToImport(const ImportOptions& options) {
  ChooseState s{options};
  s.v.source = options.source;
  s.v.importDirectors = options.importDirectors;
  s.v.importMembers = options.importMembers;
  s.v.importLlpMembers = options.importLlpMembers;
  s.v.importBalances = options.importBalances;
  s.v.balanceDate = options.importBalances ? options.balanceDate : 0;
  if (!options.tab2) {
    s.v.importBalances = 1;
    s.v.balanceDate = rt::today();
  }
  // Clears ticks left in the tag store by an earlier run, so the window starts with none.
  ClearTags(kCompanyTags);
  rt::ui::Window w("Import All Companies", "ChooseCompaniesToImport");
  openWindow(s, w);
  for (;;) {
    rt::Event e = w.accept();
    // The loop ends on EVENT_NONE. The outcome is whatever a handler last set, or Closed if none
    // did.
    if (e.code == rt::EVENT_NONE) break;
    handle(s, w, e);
  }
  return s.outcome;
}

}  // namespace imp
