/*
 * Runs the "Mailmerge" window and its export. The window reads the current company's name and
 * type, then lets the user pick a date range, members or directors, and, for members, shareholding
 * balances. On "Mailmerge", exportFile turns the window state and the FROM_DATE and TO_DATE
 * globals into MergeOptions. It then asks for a folder, removes any earlier file, asks for the
 * master password when needed, and passes a RecordWalk to writeMailmerge that shows each table
 * read in the records-process window. everyPass runs after every event so the balances check
 * always matches the chosen type and the "as at" date.
 */
#include "main/output_files/mailmerge_window.h"

#include <cstdlib>
#include <filesystem>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_work.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "functions/dialogs/CALPOP.h"
#include "functions/dialogs/CHOOSEFOLDER.h"
#include "functions/passwords/ENTERPASSWORD.h"
#include "functions/paths/REMOVEFILE.h"
#include "main/common/ShellOpenFile.h"
#include "main/common/choice_message.h"
#include "main/common/current_company.h"
#include "main/output_files/mailmerge_rules.h"
#include "main/process/records_process.h"
#include "runtime/core/date.h"
#include "runtime/core/picture.h"
#include "runtime/core/event.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/binding.h"
#include "runtime/ui/window.h"

namespace tq::output_files {

namespace {

using namespace rt::ui;

// Window state. A companyId of 0 means all companies, type is "DIR" or "MEM" as set by the radios,
// balances is the check value, and hidden is the text shown for all-companies runs.
struct MailmergeState {
  int32_t companyId = 0;
  std::string type = "DIR";
  uint8_t balances = 0;
  std::string hidden;
};

// Formats a date for the balances check label.
std::string mailmergeWindowDate(int32_t date) { return rt::format(int64_t(date), "@d06"); }

// The balances check gets no label here; everyPass sets it to show TO_DATE.
void declareMailmerge(Window& w, MailmergeState& s) {
  w.at({0, 0, 260, 170}).flags(WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::Group, MM_GROUP, "Select Date Range", {6, 4, 248, 40});
  w.add(Kind::Prompt, MM_FROM_PROMPT, "Joined on or after:", {12, 14, 80, 10});
  bindPicture(w.add(Kind::Entry, MM_FROM, "", {94, 14, 60, 10}), FROM_DATE, "@d06b");
  w.add(Kind::Button, MM_FROM_CAL, "...", {156, 13, 14, 12});
  w.add(Kind::Prompt, MM_TO_PROMPT, "and not left as at:", {12, 28, 80, 10});
  bindPicture(w.add(Kind::Entry, MM_TO, "", {94, 28, 60, 10}), TO_DATE, "@d06b");
  w.add(Kind::Button, MM_TO_CAL, "...", {156, 27, 14, 12});
  w.add(Kind::Prompt, MM_TEXT,
        "This procedure extracts name and address details of members or directors into a .csv data file that can be "
        "used for a Microsoft Word mail merge, or opened in Excel.",
        {6, 48, 248, 24});
  w.add(Kind::Option, MM_TYPE, "Data to Mailmerge", {6, 74, 248, 34}).use(s.type);
  w.add(Kind::Radio, MM_DIRECTORS, "Directors / Secretaries", {12, 84, 120, 10}).parent(MM_TYPE).value("DIR");
  w.add(Kind::Radio, MM_MEMBERS, "Members", {12, 95, 120, 10}).parent(MM_TYPE).value("MEM");
  bind(w.add(Kind::Check, MM_BALANCES, "", {12, 112, 200, 10}), s.balances);
  w.add(Kind::String, MM_HIDDEN, "", {12, 126, 200, 10}).use(s.hidden);
  w.add(Kind::Button, MM_RUN, "Mailmerge", {130, 148, 60, 16}).flags(CF_DEFAULT);
  w.add(Kind::Button, MM_CLOSE, "Close", {194, 148, 60, 16}).flags(CF_CANCEL);
}

// The password step: false leaves protected companies out.
bool includeProtected(const MergeOptions& o) {
  // Returns true without asking for a single-company run, when no master password is set, or when
  // no row in range belongs to a protected company. In practice the prompt appears only for
  // all-companies runs.
  if (o.companyId || MASTER_PASSWORD.blank() || !protectedCompanyInRange(o)) return true;
  PASSWORD_NOTES = std::string(o.kind == MergeKind::Members ? "One or more Members belong to password-protected companies."
                                                            : "One or more Directors/Secretaries belong to password-protected companies.") +
                   " As a \"Master Password\" has been set, this must now be entered below in order to include those "
                   "records in the mailmerge.\r\n\r\nIf you do not enter the password, those records will be omitted.";
  ENTERPASSWORD();
  // A blank entry leaves protected companies out rather than asking again.
  if (ENTERED_PWRD.blank()) {
    rt::message("No Password entered - Password-protected companies will be omitted.", "No Password", rt::Icon::Exclamation);
    return false;
  }
  // Both sides are clipped before comparing, so padding in either value does not cause a mismatch.
  if (ENTERED_PWRD.clip() != MASTER_PASSWORD.clip()) {
    rt::message("Incorrect Password - Password-protected companies will be omitted.", "Incorrect Password",
                rt::Icon::Exclamation);
    return false;
  }
  return true;
}

void exportFile(const MailmergeState& s) {
  namespace fs = std::filesystem;
  MergeOptions o;
  // Any type other than "MEM" exports directors.
  o.kind = s.type == "MEM" ? MergeKind::Members : MergeKind::Directors;
  o.companyId = s.companyId;
  o.from = FROM_DATE;
  o.to = TO_DATE;
  // A balances tick is honoured only for members, so a directors run never asks for balances.
  o.balances = o.kind == MergeKind::Members && s.balances;
  o.includeHidden = ARCH == 1;
  // The balance columns take the current company's classes, even when every company is exported.
  o.classesOf = currentCompanyId();
  std::string folder = GLO::DEFAULTMERGEFOLDER.str();
  // Cancelling the folder choice ends the export with nothing written or removed.
  if (!CHOOSEFOLDER("Please select a folder for your mailmerge data files.", folder)) return;
  // The file goes into companies/<safe company name> under the chosen folder. The name comes from
  // COMP_NAME for single-company and all-companies runs alike.
  const std::string target = rt::joinPath(rt::joinPath(folder, "companies"), mergeFolderName(COMP_NAME.clip()));
  MERGEFILE = rt::joinPath(target, o.kind == MergeKind::Members ? "members.csv" : "directors.csv");
  std::error_code ec;
  // The error code is discarded; a folder that already exists is not a problem.
  fs::create_directories(target, ec);
  // A true result from REMOVEFILE ends the export before the password step and before anything is
  // written.
  if (REMOVEFILE(MERGEFILE.str())) return;
  o.includeProtected = includeProtected(o);
  const std::string procedure = o.kind == MergeKind::Members ? "MailmergeMembers" : "MailmergeDirectors";
  // Every table the export reads goes through runRecordsProcess, with its record count as the
  // total, so progress is shown per table under the procedure name.
  MergeResult r = writeMailmerge(o, MERGEFILE.str(), [&](rt::Table& table, const std::string& line, const auto& each) {
    RecordsProcess p;
    p.procedure = procedure;
    p.text = line;
    p.tableName = o.kind == MergeKind::Members ? "Members" : "Directors";
    p.total = table.records();
    runRecordsProcess(p, table, true, each);
  });
  if (!r.ok) {
    rt::message("The mailmerge file could not be written:||" + r.error, "Mailmerge", rt::Icon::Exclamation);
    return;
  }
  // Button 2, "Finish", is the default; only a choice of 1, "Open File...", opens the file.
  if (choiceMessage(std::to_string(r.written) + " records exported to: " + rt::clip(MERGEFILE.str()) +
                        "||Click 'Open File...' to view the contents of the generated mailmerge file, or just click "
                        "'Finish' to close this message.",
                    "Finished", "Open File...|Finish", 2) == 1)
    ShellOpenFile(0, MERGEFILE.str(), 0);
}

void everyPass(MailmergeState& s, Window& w) {
  // Clearing balances for directors means a tick left over from a members selection never reaches
  // exportFile.
  if (s.type != "MEM") s.balances = 0;
  w.enable(MM_BALANCES, s.type == "MEM");
  // The label repeats TO_DATE after every event, so it follows edits and calendar picks of the "as
  // at" date.
  w.setText(MM_BALANCES, "Include Shareholding Balances as at " + mailmergeWindowDate(TO_DATE));
  w.display();
}

}  // namespace

void Mailmerge(std::string_view companyId) {
  MailmergeState s;
  // atoi turns a blank or non-numeric parameter into 0, which means all companies.
  s.companyId = std::atoi(std::string(companyId).c_str());
  // Each opening starts from date 0 to today, whatever the previous run used.
  FROM_DATE = 0;
  TO_DATE = rt::today();
  std::string name;
  bool llp = false;
  {
    // The current company is read, not the one in the parameter. Its name appears only in the
    // single-company title, while its type decides the LLP layout.
    rt::TableUse use(COMPANY);
    COMPANY.clear();
    COM.COMPANYID = currentCompanyId();
    // A non-zero result leaves the name blank and llp false.
    if (COMPANY.get(COM.COMPANYIDKEY) == 0) {
      llp = COM.TYPECOMPANY.clip() == "LLP";
      name = COM.NAME.clip();
    }
  }
  s.hidden = s.companyId ? "" : ARCH == 1 ? "Including Hidden Companies" : "Excluding Hidden Companies";
  Window w(s.companyId ? "Mailmerge - " + name : "Mailmerge - ALL Companies", "Mailmerge");
  declareMailmerge(w, s);
  w.open();
  // For an LLP, the type is forced to members and both the directors choice and the balances check
  // are hidden.
  if (llp) {
    s.type = "MEM";
    w.hide(MM_DIRECTORS);
    w.hide(MM_BALANCES);
  }
  everyPass(s, w);
  for (;;) {
    rt::Event e = w.accept();
    // EVENT_NONE means the window has closed.
    if (e.code == rt::EVENT_NONE) break;
    if (e.code == rt::EVENT_ACCEPTED) {
      switch (e.control) {
        case MM_RUN: exportFile(s); break;
        // After the calendar pick, focus goes back to the date entry it changed.
        case MM_FROM_CAL: CALPOP(FROM_DATE); w.select(MM_FROM); break;
        case MM_TO_CAL: CALPOP(TO_DATE); w.select(MM_TO); break;
        case MM_CLOSE: w.post(rt::EVENT_CLOSEWINDOW); break;
        default: break;
      }
    }
    everyPass(s, w);
  }
}

namespace {
// The thread's first parameter is the company id text.
ProcedureRegistration registerMailmerge(proc::Mailmerge, [](const rt::ThreadParameters& p) { Mailmerge(p.p1); });
}  // namespace

}  // namespace tq::output_files
