// ImportShareTransactions: the master password, choosing and reading the
// file, the list with its marks and totals, the import, the backup.
#include "main/share_capital/import_window.h"

#include <filesystem>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/handover_work.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/importsharetx.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "functions/logs/VIEWLOG.h"
#include "functions/passwords/master_password.h"
#include "main/share_capital/import_backup.h"
#include "main/share_capital/import_controls.h"
#include "main/share_capital/import_rules.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/picture.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/backend.h"

namespace tq {

namespace share_capital {

namespace {

using rt::ui::Cell;
using rt::ui::Row;

constexpr rt::ui::Colour kImportRed = 0x0000FF, kImportWhite = 0xFFFFFF, kImportBar = 0xFFF1EE;

std::string importListDate(int32_t d) { return rt::format(d, "@d06b"); }

// Marks a missing or wrong value with kImportWhite text on kImportRed; other cells get no colours,
// so the bar can fill them.
Cell flagged(std::string text, bool bad) {
  Cell c{std::move(text)};
  if (bad) c.fg = kImportWhite, c.bg = kImportRed;
  return c;
}

// Builds one list row in the column order declared by declareImportList; index is the row's
// position among the shown rows, not in the table.
Row importRow(const IMPORTSHARETX_RECORD& r, std::size_t index) {
  const rt::Decimal shares = r.NOSHARES, zero(0);
  auto num = [](const rt::Decimal& d, int p) { return d.toString(p); };
  Row row;
  // The name is flagged whenever it starts with ***, which covers the not-found, unreadable and
  // not-a-member texts from import_rules.cpp.
  row.cells = {Cell{"", r.PROBLEM == 1 ? 1 : 0},
               flagged(r.MEMBERID.clip(), r.MEMBERID.blank()),
               flagged(r.MEMBERNAME.clip(), r.MEMBERNAME.view().substr(0, 3) == "***"),
               flagged(importListDate(r.TRANSACTIONDATE), r.TRANSACTIONDATE == 0),
               flagged(num(shares, 0), shares == zero),
               Cell{num(r.PAYABLE_PER_SHARE, 7)},
               Cell{num(r.PAYABLE_TOTAL, 2)},
               Cell{importListDate(r.DATE_PAID)},
               Cell{rt::Decimal(r.AMOUNT_CREDITED).isZero() ? std::string() : num(r.AMOUNT_CREDITED, 2)},
               Cell{r.PAID_REF.clip()},
               Cell{r.COMMENTS.clip()},
               Cell{num(r.DISTINCTIVE_NUMBERS_FROM, 0)},
               Cell{num(r.DISTINCTIVE_NUMBERS_TO, 0)},
               Cell{"", r.FORM42APPLIES == 1 ? 2 : 0}};
  // When BROWSEBARS is zero every second shown row gets the bar colour, but only in cells without
  // a background, so flagged cells keep theirs.
  if (!BROWSEBARS && index % 2 == 1)
    for (Cell& c : row.cells)
      if (c.bg == rt::ui::COLOUR_NONE) c.bg = kImportBar;
  return row;
}

// Holds the window, its bound values and the two counts importEnabled needs: linesRead from the
// last read and problems from the last refresh.
struct ImportWindow {
  rt::ui::Window w{"Import Share Transactions", "ImportShareTransactions"};
  ImportValues v;
  int linesRead = 0;
  int problems = 0;

  // Lists rows in member id and date order, then recounts with the same filters; problems
  // therefore counts only problem rows that pass the check boxes, and that count gates Import and
  // chooses the warning in import.
  void refresh() {
    std::vector<Row> rows;
    IMPORTSHARETX.clear();
    IMPORTSHARETX.set(IMPSH.BYMEMBERIDTXDATE);
    while (IMPORTSHARETX.next() == 0)
      if (rowShown(IMPSH, v.problemsOnly, v.excludeNil)) rows.push_back(importRow(IMPSH, rows.size()));
    v.rows.replace(std::move(rows));
    ImportTotals t = importTotals(v.problemsOnly, v.excludeNil);
    v.displayed = std::to_string(t.displayed);
    v.total = std::to_string(t.shares);
    v.problems = std::to_string(t.problems);
    problems = t.problems;
    w.display();
  }

  // The heading question is asked only for an existing regular file; otherwise the work table is
  // emptied and lines stays -1, so the cannot-be-opened message appears.
  void readFile() {
    MERGEFILE = v.file;
    int lines = -1;
    if (!v.file.empty() && std::filesystem::is_regular_file(v.file)) {
      const bool heading = rt::message("Does the CSV file have \"headings\" in the first line?||NB: If yes, the first "
                                       "line will not be imported.",
                                       kImportTitle, rt::Icon::Information, rt::BUTTON_YES | rt::BUTTON_NO,
                                       rt::BUTTON_YES) == rt::BUTTON_YES;
      lines = readImportFile(v.file, heading, COID.clip());
    } else {
      readImportFile({}, false, COID.clip());  // empties the table
    }
    // linesRead never drops below 0, so after a failed read importEnabled stays false.
    linesRead = std::max(lines, 0);
    if (lines < 0)
      rt::message("The file " + v.file + " cannot be opened.||Please make sure that this file is not open in any other "
                  "programs.",
                  "File Error", rt::Icon::Exclamation);
    else if (lines == 0)
      rt::message("No records found!", kImportTitle, rt::Icon::Exclamation);
    refresh();
  }

  // A cancelled dialog keeps the current file, which is then read again and refreshed.
  void select() {
    rt::ui::FileRequest req;
    req.title = "Choose a File";
    req.filter = "CSV Files|*.csv";
    req.folder = v.file.empty() ? std::string() : std::filesystem::path(v.file).parent_path().string();
    req.fileName = v.file;
    if (auto chosen = rt::ui::chooseFile(req)) v.file = *chosen;
    readFile();
  }

  // True when the window closes.
  bool import() {
    // Rows with problems get a warning that defaults to No; without them a plain confirmation also
    // defaults to No. Declining leaves the window open.
    if (problems >= 1) {
      if (rt::message("WARNING||The \"problem\" records marked with a red cross will not be imported.|Do you wish to "
                      "import the remaining records anyway?",
                      kImportTitle, rt::Icon::Exclamation, rt::BUTTON_YES | rt::BUTTON_NO,
                      rt::BUTTON_NO) != rt::BUTTON_YES)
        return false;
    } else if (rt::message("Are you sure you wish to import these records now?", kImportTitle, rt::Icon::Information,
                           rt::BUTTON_YES | rt::BUTTON_NO, rt::BUTTON_NO) != rt::BUTTON_YES) {
      return false;
    }
    rt::message("The software is about to import your data.|This amy take some time - please do not|interrupt the "
                "process - press OK to continue.",
                "About to Import", rt::Icon::Information);
    ImportResult res;
    {
      rt::ui::WaitCursor wait(&w);
      // The class id and type-of-securities code come from the SHARETYPES buffer, the company from
      // COID.
      res = importRows(COID.clip(), SHA.SHARETYPEID, SHA.FORM42TYPEOFSECURITIES.clip(), v.type, v.reference);
    }
    // importRows has already rolled back on failure, so the window stays open with the list
    // unchanged.
    if (!res.ok) {
      rt::message(res.failure + "||Nothing has been imported.", kImportTitle, rt::Icon::Exclamation);
      return false;
    }
    std::string log = logHead(COM.NAME.view(), SHA.DESCRIPTION.view(), rt::today(), v.file) + res.log +
                      logFoot(res.imported, res.shares);
    if (log.size() > 100000) log.resize(100000);
    // Button 2 is View Log, which hands the log text to VIEWLOG.
    if (rt::message("Records imported: " + std::to_string(res.imported) + "||No. Shares imported: " +
                        std::to_string(res.shares),
                    kImportTitle, rt::Icon::Information, "&OK|View Log", 2) == 2)
      VIEWLOG(kImportTitle, log, 1);
    return true;
  }
};

}  // namespace

}  // namespace share_capital

void ImportShareTransactions() {
  using namespace share_capital;
  GLOBALRESPONSE = 2;
  rt::TableUse officers(DIRECTORS), work(IMPORTSHARETX), members(MEMBERS), movements(MOVEMENTS), persons(PERSON),
      classes(SHARETYPES);
  // Empties the work table before the password check, so rows from an earlier run never reach the
  // list; MERGEFILE is reset likewise.
  readImportFile({}, false, COID.clip());
  MERGEFILE = "";
  if (!pwd::masterPasswordAllows("A \"Master Password\" has previously been created and must now be entered in order "
                                 "to access the Import Share Transactions window.")) {
    rt::message("Incorrect Password - Access Denied!", "Incorrect Password", rt::Icon::Exclamation);
    return;
  }
  // Controls are declared before open, and refresh fills the list and totals from the now empty
  // table.
  ImportWindow iw;
  declareImportWindow(iw.w, iw.v);
  iw.w.open();
  iw.refresh();
  for (;;) {
    rt::Event e = iw.w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code == rt::EVENT_ACCEPTED) {
      switch (e.control) {
        case IM_SELECT: iw.select(); break;
        case IM_SHOW_PROBLEMS: case IM_EXCLUDE_NIL: iw.refresh(); break;
        case IM_IMPORT:
          // importEnabled is checked again here, so accepting Import while its conditions fail
          // does nothing; a successful import closes the window.
          if (importEnabled(iw.v.reference, iw.linesRead, iw.problems) && iw.import())
            iw.w.post(rt::EVENT_CLOSEWINDOW);
          break;
        case IM_BACKUP: backupDataFiles(); break;
        case IM_FORMAT: ImportShareTransactionsFormat(); break;
        case IM_CLOSE: iw.w.post(rt::EVENT_CLOSEWINDOW); break;
        default: break;
      }
    }
    // Re-evaluated after every event, so typing a reference or reading a file switches Import on
    // or off.
    iw.w.enable(IM_IMPORT, importEnabled(iw.v.reference, iw.linesRead, iw.problems));
  }
}

void ImportShareTransactionsFormat() {
  rt::ui::Window w("Import Share Transaction CSV File Format", "ImportShareTransactionsFormat");
  rt::ui::ListRows rows;
  share_capital::declareFormatWindow(w, rows);
  w.open();
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    // Control 3 is the Close button declared by declareFormatWindow.
    if (e.code == rt::EVENT_ACCEPTED && e.control == 3) w.post(rt::EVENT_CLOSEWINDOW);
  }
}

namespace {
// Registers both functions under their procedure ids; the thread parameters are ignored.
ProcedureRegistration importRegistration(proc::ImportShareTransactions,
                                         [](const rt::ThreadParameters&) { ImportShareTransactions(); });
ProcedureRegistration formatRegistration(proc::ImportShareTransactionsFormat,
                                         [](const rt::ThreadParameters&) { ImportShareTransactionsFormat(); });
}  // namespace

}  // namespace tq
