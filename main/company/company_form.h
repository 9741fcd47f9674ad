#pragma once
// The working state of one open company form ("Combined Register") and the
// routines its parts share. The form edits the calling thread's COMPANY
// buffer in place; everything here lives on that thread.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dictionary/tables/company.h"
#include "main/company/register_pager.h"
#include "runtime/ui/list_rows.h"

namespace rt {
struct Event;
}
namespace rt::ui {
class Window;
}

namespace tq::coform {

class CompanyTaskPanel;

// One register list of the form: its page of rows, sort state and the
// filter inputs it was read with.
struct RegisterList {
  int control = 0;
  rt::ui::ListRows rows;        // what the list shows: the pager's page
  RegisterPager pager{RegisterView{}};
  int sortColumn = 0;           // sortable lists: the column sorted on
  bool descending = false;
  bool stale = true;            // must be read again around its selection
  bool read = false;            // has been read since the form opened
  std::string inputs;           // filter inputs of the last read
};

struct PresenterChoice {
  std::string name;
  int32_t id = 0;
  bool efiling = false;
};

struct CompanyForm {
  // Request, response and modes.
  int request = 0;         // 1 insert, 2 change, 3 delete, 6 view
  int openingRequest = 0;
  int response = 2;
  bool directMode = false;
  bool viewOnlyByRights = false;
  bool savePass = false;
  uint32_t rights = 0;
  bool movesOffered = false;  // the list that opened the form carries out the toolbar's moves
  bool closePosted = false;   // the last save closes the form

  // Snapshot of the record and the values kept for the form's own checks.
  COMPANY_RECORD snapshot{};
  std::string oldName, oldLongName;
  uint8_t exportFlagAtOpening = 0;
  int32_t previousNextArTo = 0;
  bool cancelFlag = false;
  bool changedFlag = false;
  bool tablesOpen = false;
  bool primed = false;

  // Companies House details of Part "details": response, error code and flags.
  std::string chResponse;
  std::string chError;
  long chFetched = 0;
  uint8_t upperCaseChoice = 0;
  COMPANY_RECORD chBaseline{};

  // Drop lists and screen values that are not record fields.
  std::vector<PresenterChoice> presenters;
  std::vector<std::string> managers, docTypes, groupNames, countryCodes, countryNames;
  std::string presenterName;
  std::string selectType;
  int allTypes = 1;
  int resolutionAgm = 0, resolutionAccounts = 0;
  int totDirectors = 0, totSecs = 0, totShares = 0, totMembers = 0, totMortgage = 0, totDebenture = 0, totDocs = 0;
  bool firstFocus = true;

  // Register lists: officers, share classes, members, certificate log,
  // charges, debentures, documents.
  RegisterList officers, shares, members, certlog, mortgages, debentures, documents;
  std::vector<std::pair<int32_t, std::string>> shareColumns;  // members list's class columns

  rt::ui::Window* window = nullptr;
  std::unique_ptr<CompanyTaskPanel> panel;
  int32_t filingActionTask = 1, efilingLogTask = 13, panelHeader = 0;

  CompanyForm();
  ~CompanyForm();
};

// The form open on this thread, null when none.
CompanyForm* currentForm();

// Snapshot and change test.
void takeSnapshot(CompanyForm& f);
bool recordChanged(const CompanyForm& f);
bool sameRecord(const COMPANY_RECORD& a, const COMPANY_RECORD& b);
// The long name when not blank, else COM:NAME.
std::string fullName();

// Window and its refresh.
void declareWindow(CompanyForm& f, rt::ui::Window& w);
void refreshWindow(CompanyForm& f, bool forceLists = false);
void afterCalledWindow(CompanyForm& f);

// Drop lists, rights, view mode and helpers.
void loadDropLists(CompanyForm& f);
// The entry the presenter list shows while the practice has no presenter.
inline constexpr const char* kAddPresenterEntry = "Add a Presenter...";
// Opens the presenter form for a new presenter and, when one was saved, makes
// it this company's presenter. True when the company has a presenter after it.
bool addFirstPresenter(CompanyForm& f);
void loadGroupNames(CompanyForm& f);
void setEFileGlobals();
void setHandOverGlobals();
void setCountryFields(CompanyForm& f);
// A company without a country code takes `code` (the list's first) as the
// form opens; an untouched record is not taken for a changed one by it.
void defaultCountry(CompanyForm& f, const std::string& code);
void applyRights(CompanyForm& f);
void reenableRightsControls(CompanyForm& f);
void setViewOnly(CompanyForm& f);
void showScanTab(CompanyForm& f);
void recallLastSaved(CompanyForm& f, int control);
void readPresenter();
void setPresenterGlobals();
void copyPresenterOffice(CompanyForm& f);
void applyCompanyTypeRules(CompanyForm& f);
void setCHCommands(CompanyForm& f);
void startFilingActionCheck();
void refreshFilingActionTitle(CompanyForm& f);
void refreshEFilingLogTitle(CompanyForm& f);
void rememberLastSaved();

// Saving.
void saveButton(CompanyForm& f);
// A move of the frame's toolbar: saved as by Save, the form closes with the
// move in VCRREQUEST for its list; a save that keeps the form open drops it.
void moveToRecord(CompanyForm& f);
void completionSteps(CompanyForm& f);
void saveCompanyNow(CompanyForm& f, bool withReminders = true);
bool primeNewCompany(CompanyForm& f);
bool confirmCancel(CompanyForm& f);
void dropPrimedCompany(CompanyForm& f);
void closeOffers(CompanyForm& f);
// The filing-action reminders a save adds for a changed registered office or
// accounting reference date: planned before the save, added inside its
// transaction (false after the failure was shown and the save rolled back),
// and told in direct mode once it has committed.
struct ChangeReminder {
  std::string form;
  std::string notes;
  int32_t oldAcRefDate = 0;
};
std::vector<ChangeReminder> changeReminders(const CompanyForm& f);
bool addChangeReminders(const std::vector<ChangeReminder>& reminders);
void tellRemindersAdded(const std::vector<ChangeReminder>& reminders);
void writeExportLinkRows(CompanyForm& f);
bool checkDuplicateName(CompanyForm& f);
void nextArToAccepted(CompanyForm& f);
bool askSaveFirst(CompanyForm& f, const std::string& text, bool needRecordChange = true);

// Type change, run by the saves.
void changeCompanyType(CompanyForm& f);

// Companies House details.
void fetchCompanyDetails(CompanyForm& f);
void recordCHCheckResult(CompanyForm& f);
void resetCHCheckStatus(CompanyForm& f);
void companiesHouseCheck(CompanyForm& f);
void newCompanyImport(CompanyForm& f);

// Calendar buttons: each button, the date entry beside it and its date.
struct CalendarButton {
  int button;
  int entry;
  int32_t* date;
};
std::vector<CalendarButton> calendarButtons();
// Opens the calendar of a calendar button; false for any other control.
bool calendarCommand(CompanyForm& f, int control);

// Commands and task panel.
void buildTaskPanel(CompanyForm& f);
bool runCommand(CompanyForm& f, int control);
void formsReportsMenu(CompanyForm& f);

// Register lists.
void prepareLists(CompanyForm& f);
void readLists(CompanyForm& f, bool force);
bool listCommand(CompanyForm& f, int control);
// A list's own events (selection, scrolling); true when taken.
bool listEvent(CompanyForm& f, const rt::Event& e);
void headerPressed(CompanyForm& f, int list, int column);
// Puts the record of the list's selected row into its table's buffer.
bool selectListRecord(CompanyForm& f, RegisterList& l);
void buildHoldingColumns(CompanyForm& f);

// The form's delete path; true when the company was deleted.
void deleteCompany(CompanyForm& f);

}  // namespace tq::coform
