/*
 * Runs the window that files one change of a person's particulars for each of the person's
 * appointments, as CH01-04 or LL CH01-02 or, when f288c is set, as Form 288c. runChangeEfile
 * copies the hand-over and calls build, which fills MULTI288C through buildAppointmentList and
 * copies every record into `added`. loadRows then filters and sorts those records into the visible
 * list. e-FILE calls fileRun, which walks `added`, reads each row's officer, person, company and
 * presenter into the shared record buffers, then builds, keeps and submits a request and counts
 * the outcome. Later helpers read the buffers that earlier reads left behind, so the order of
 * calls matters.
 */
#include "main/officer_forms/change_efile_window.h"

#include <algorithm>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedure_names.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/company/multi288c.h"
#include "dictionary/tables/efiling_log/efile_instructionid.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/efiling/EnterEfilePIN.h"
#include "main/officer_forms/appointment_list.h"
#include "main/officer_forms/change_checks.h"
#include "main/officer_forms/change_efile_rules.h"
#include "main/filing/handover.h"
#include "main/officer_forms/other_directorships.h"
#include "main/filing/submission.h"
#include "main/officer_forms/officer_request.h"
#include "main/officer_forms/submission_rules.h"
#include "main/officer_forms/view_problems_window.h"
#include "main/filing/work_file.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/transaction.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

// Index 0 is empty so column numbers 1..7 index the array directly; the same texts restore the
// headings when the window closes.
const char* kHeadings[] = {"", "Company Name", "Reg No", "Appointed", "Type", "eFile'able", "eFiling Method",
                           "Presenter"};
// The state of one window. `added` holds every built row, hidden ones included; `shown` holds the
// visible rows in the same order as `rows`, so a list index maps to a `shown` entry.
struct ChangeWindowState {
  bool f288c = false;  // the pre-2009 Form 288c window
  const char* caption() const { return f288c ? "eFiling 288c" : "eFiling CH01-04"; }
  filing::HandOver officer;
  filing::ChangeValues change;
  officer_forms::AppointmentListState list;
  std::vector<MULTI288C_RECORD> added;  // in the order the list building added them
  rt::ui::ListRows rows;
  std::vector<MULTI288C_RECORD> shown;
  // Bound as ints to the two check boxes through use(), so they hold what the user ticked without
  // being read back.
  int optional = 0, await = 0;
  // The sort column (1..7) and its direction; column 1 falls through to the company-name
  // comparison.
  int column = 1;
  bool descending = false;
  std::string contactRef, lastAskForAuthority;
  // The presenter's ask-for-authority setting, taken after each build and used as the default of
  // the await box.
  uint8_t askForAuthority = 0;
};

// Clips, then upper-cases, so trailing blanks and letter case play no part in any sort.
std::string upper(std::string_view s) { return rt::upper(rt::clip(s)); }

// The sort key of a row for a column: its fields as the key compares them.
bool before(const MULTI288C_RECORD& a, const MULTI288C_RECORD& b, int column) {
  // The tie-break for every column except 2.
  auto name = [](const MULTI288C_RECORD& r) { return upper(r.COMPANYNAME.view()); };
  // Columns 3 to 7 fall to the company name when their own fields are equal; for example, two rows
  // appointed on the same date sort by name. Column 2 returns at once, so equal registration
  // numbers keep their built order.
  switch (column) {
    case 2: return upper(a.COMPANYREGNO.view()) < upper(b.COMPANYREGNO.view());
    case 3:
      if (a.DATE_APPOINTED != b.DATE_APPOINTED) return a.DATE_APPOINTED < b.DATE_APPOINTED;
      break;
    case 4:
      if (upper(a.DIRECTORFLAG.view()) != upper(b.DIRECTORFLAG.view()))
        return upper(a.DIRECTORFLAG.view()) < upper(b.DIRECTORFLAG.view());
      break;
    case 5:
      if (a.EFILEABLE != b.EFILEABLE) return a.EFILEABLE < b.EFILEABLE;
      break;
    case 6:
      if (upper(a.EF_METHOD.view()) != upper(b.EF_METHOD.view()))
        return upper(a.EF_METHOD.view()) < upper(b.EF_METHOD.view());
      break;
    case 7:
      if (upper(a.PRESENTER.view()) != upper(b.PRESENTER.view()))
        return upper(a.PRESENTER.view()) < upper(b.PRESENTER.view());
      break;
    default: break;
  }
  return name(a) < name(b);
}

// Rebuilds `shown` and the displayed rows from `added`, dropping rows whose HIDDEN is not 0.
void loadRows(ChangeWindowState& s) {
  s.shown.clear();
  for (const auto& r : s.added)
    if (r.HIDDEN == 0) s.shown.push_back(r);
  // A stable sort keeps the built order among rows whose keys tie.
  std::stable_sort(s.shown.begin(), s.shown.end(),
                   [&](const MULTI288C_RECORD& a, const MULTI288C_RECORD& b) { return before(a, b, s.column); });
  // Descending is the ascending result reversed, so rows that tie also come out in reverse order.
  if (s.descending) std::reverse(s.shown.begin(), s.shown.end());
  std::vector<rt::ui::Row> out;
  for (const auto& r : s.shown) {
    rt::ui::Row row;
    row.cells = {{r.COMPANYNAME.clip()},
                 {r.COMPANYREGNO.clip()},
                 {r.DATE_APPOINTED == 0 ? std::string() : rt::format(r.DATE_APPOINTED, "@d06")},
                 {r.DIRECTORFLAG.clip()},
                 {r.EFILEABLE == 1 ? "Yes" : "No"},
                 {r.EF_METHOD.clip()},
                 {r.PRESENTER.clip()}};
    // out.size() counts the rows already added, so rows at indices 1, 3, 5 get the background
    // colour, and only while BROWSEBARS is 0.
    if (BROWSEBARS == 0 && out.size() % 2 == 1)
      for (auto& c : row.cells) c.bg = 0xFFF1EE;
    out.push_back(std::move(row));
  }
  // The list rows are replaced in one step, which keeps them index-aligned with `shown`.
  s.rows.replace(std::move(out));
}

// Puts one marker before the sorted column's heading when descending and another when ascending;
// the other headings get no prefix.
void headings(rt::ui::Window& w, const ChangeWindowState& s) {
  for (int c = 1; c <= 7; ++c)
    w.setHeading(ECH_LIST, c,
                 std::string(c == s.column ? (s.descending ? "\xC2\xAB" : "\xC2\xBB") : "") + kHeadings[c]);
}

// Rebuilds the appointment list from scratch and reloads `added`; it is called at open and again
// when the optional-fields box changes.
void build(ChangeWindowState& s) {
  using namespace officer_forms;
  ChangeRowChecks checks(s.f288c);
  // The window's own copy of the hand-over, with the change values put back in, so the checks see
  // the values the window opened with.
  filing::HandOver values = s.officer;
  values.change = s.change;
  // The scope lasts until build returns and so covers both the list building and the MULTI288C
  // read.
  filing::HandOverScope scope(values);
  buildAppointmentList(s.f288c ? ChangeWindow::Form288c : ChangeWindow::CH, checks, s.optional != 0, s.list);
  // Taken from whatever presenter record PRE holds after the list building.
  s.askForAuthority = PRE.ASKFORAUTHORITY;
  s.added.clear();
  // Cleared first so the set/next pass starts from the first record; a failing set() leaves
  // `added` empty.
  MULTI288C.clear();
  if (MULTI288C.set() == 0)
    while (MULTI288C.next() == 0) s.added.push_back(M288C);
}

void showDocumentCount(rt::ui::Window& w, ChangeWindowState& s) {
  using namespace officer_forms;
  w.setText(ECH_LIST_PROMPT, "");
  // When nothing can be e-filed, a note is appended to the problems and e-FILE is disabled; View
  // Warnings is hidden only while the problems text is blank.
  if (s.list.efileableCount < 1) {
    s.list.problems = rt::clip(s.list.problems) + "There is nothing to eFile.";
    w.disable(ECH_EFILE);
  } else {
    w.enable(ECH_EFILE);
  }
  w.hide(ECH_WARNINGS, rt::clip(s.list.problems).empty());
}

void showEfileButtonText(rt::ui::Window& w, ChangeWindowState& s) {
  using namespace officer_forms;
  // Without client authority the await flag is forced off, so the button never offers "Request
  // Authority" in that case.
  if (s.list.noClientAuthority == 1) s.await = 0;
  w.setText(ECH_EFILE, s.await ? "Request Authority" : "eFile above Document");
  w.display(ECH_AWAIT);
}

// The name fields copy PER as it stands when this runs, so the person must already be read. The
// entry and check boxes write straight into the state through use().
void declareChangeEfile(rt::ui::Window& w, ChangeWindowState& s) {
  using namespace rt::ui;
  w.at({0, 0, 420, 300}).flags(WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::Sheet, ECH_SHEET, "", {4, 4, 412, 270});
  w.add(Kind::Tab, ECH_TAB, "Documents").parent(ECH_SHEET);
  w.add(Kind::Prompt, ECH_BANNER1, s.f288c ? "e-FILE" : "eFile", {12, 22, 40, 10}).parent(ECH_TAB);
  w.add(Kind::Prompt, ECH_BANNER2, s.f288c ? "Form 288c" : "Form CH01-04 / LL CH 01-02", {60, 22, 150, 10})
      .parent(ECH_TAB);
  w.add(Kind::Prompt, ECH_BANNER3,
        s.f288c ? "Change in Particulars of Director or Secretary" : "Change of director/secretary/LLP member details",
        {12, 34, 300, 10})
      .parent(ECH_TAB);
  w.add(Kind::Prompt, ECH_TITLE_PROMPT, "Title:", {12, 50, 50, 10}).parent(ECH_TAB);
  w.add(Kind::String, ECH_TITLE, PER.TITLE.clip(), {70, 50, 100, 10}).parent(ECH_TAB);
  w.add(Kind::Prompt, ECH_FORENAME_PROMPT, "Forename:", {12, 62, 50, 10}).parent(ECH_TAB);
  w.add(Kind::String, ECH_FORENAME, PER.FORENAMES.clip(), {70, 62, 200, 10}).parent(ECH_TAB);
  w.add(Kind::Prompt, ECH_SURNAME_PROMPT, "Surname:", {12, 74, 50, 10}).parent(ECH_TAB);
  w.add(Kind::String, ECH_SURNAME, PER.SURNAME.clip(), {70, 74, 300, 10}).parent(ECH_TAB);
  w.add(Kind::Prompt, ECH_CONTACT_PROMPT, "Contact Name / Refererence (Optional):", {12, 88, 140, 10})
      .parent(ECH_TAB);
  w.add(Kind::Entry, ECH_CONTACT, "", {156, 88, 200, 11}).parent(ECH_TAB).use(s.contactRef);
  w.add(Kind::Prompt, ECH_LIST_PROMPT, "", {12, 102, 390, 10}).parent(ECH_TAB);
  auto& list = w.add(Kind::List, ECH_LIST, "", {12, 114, 396, 100}).parent(ECH_TAB);
  const char* tips[] = {"", "Company", "Company Registration Number", "Date Appointed", "Director/Secretary",
                        s.f288c ? "Can this entry be eFiled?"
                                : "Can this entry be eFiled? (ie, no problems preventing eFiling)",
                        "eFiling Method to use for this entry if eFiled", "Presenter"};
  // Index 0 is unused, matching kHeadings and the tips.
  const int widths[] = {0, 120, 40, 44, 56, 36, 50, 60};
  for (int c = 1; c <= 7; ++c) list.column(Column{.heading = kHeadings[c], .width = widths[c], .tip = tips[c]});
  list.rows(s.rows);
  w.add(Kind::Check, ECH_OPTIONAL, "Include Optional Fields for Secretaries", {12, 218, 200, 10})
      .parent(ECH_TAB)
      .use(s.optional);
  w.add(Kind::Prompt, ECH_OPTIONAL_NOTE1,
        "Include optional Date of Birth, Nationality & Occupation information for Company Secretaries.",
        {24, 229, 380, 10}).parent(ECH_TAB);
  w.add(Kind::Prompt, ECH_OPTIONAL_NOTE2,
        "NB: If these are the only changes being filed, and this option is NOT selected, then any",
        {24, 239, 380, 10}).parent(ECH_TAB);
  w.add(Kind::Prompt, ECH_OPTIONAL_NOTE3, "Company Secretaries will be removed from the list above.",
        {24, 249, 380, 10}).parent(ECH_TAB);
  w.add(Kind::Check, ECH_AWAIT, "Await Authorisation from Client before eFiling", {12, 262, 220, 10})
      .parent(ECH_TAB)
      .use(s.await);
  w.add(Kind::Button, ECH_EFILE, "eFile above Document", {8, 280, 100, 16}).flags(CF_DEFAULT);
  w.add(Kind::Button, ECH_CLOSE, "Close", {112, 280, 60, 16}).flags(CF_CANCEL);
  w.add(Kind::Button, ECH_WARNINGS, "View Warnings", {330, 280, 86, 16});
}

// Reads the records of a list row; false (and the user told) when one cannot be read.
bool readRowRecords(const MULTI288C_RECORD& row, bool& member, const char* kCaption, bool f288c) {
  // A row with DIRECTORID 0 is taken as an LLP member row and is read by its member company id
  // instead.
  member = row.DIRECTORID == 0;
  int32_t personId = 0, companyId = 0;
  if (!member) {
    DIRECTORS.clear();
    DIR.DIRECTORID = row.DIRECTORID;
    if (DIRECTORS.get(DIR.DIRECTORIDKEY) != 0) {
      rt::message((f288c ? "Error getting Director: " : "Error getting Director/Secretary: ") + DIRECTORS.errorText(),
                  kCaption);
      return false;
    }
    personId = DIR.PERSONID;
    companyId = DIR.COMPANYID;
  } else {
    MEMBERS.clear();
    MEM.MEMBER_COMPANYID = row.MEMBER_COMPANYID.view();
    // A blank member company id fails without any lookup.
    if (row.MEMBER_COMPANYID.blank() || MEMBERS.get(MEM.MEMBERCOMPANYIDKEY) != 0) {
      rt::message("Error getting LLP Member: " + MEMBERS.errorText(), kCaption);
      return false;
    }
    personId = MEM.PERSONID;
    companyId = MEM.COMPANYID;
  }
  // Both branches end with the person and company ids. PER and COM are then filled, and
  // readPresenter, changeRowValues and the form code read those buffers.
  PERSON.clear();
  PER.PERSONID = personId;
  if (PERSON.get(PER.BYPERSONID) != 0) {
    rt::message("Error getting Person: " + PERSON.errorText(), kCaption);
    return false;
  }
  COMPANY.clear();
  COM.COMPANYID = companyId;
  if (COMPANY.get(COM.COMPANYIDKEY) != 0) {
    rt::message("Error getting Company: " + COMPANY.errorText(), kCaption);
    return false;
  }
  return true;
}

// Reads the company's presenter: 1 read, 0 none (the row is passed over), -1 failed.
int readPresenter(const char* kCaption) {
  // Returns 0 when the company has no presenter id or the presenter's name is blank; fileRun then
  // skips the row without counting it.
  if (COM.PRESENTER_ID == 0) return 0;
  PRESENTERS.clear();
  PRE.ID = COM.PRESENTER_ID;
  if (PRESENTERS.get(PRE.IDKEY) != 0) {
    rt::message("Error getting Presenter: " + PRESENTERS.errorText(), kCaption);
    return -1;
  }
  return PRE.NAME.blank() ? 0 : 1;
}

// Whether the row's presenter account files by XML (the run's account list).
bool presenterFilesByXml(const ChangeWindowState& s, int32_t presenterId) {
  using namespace officer_forms;
  // The first account in the run's presenter list with this id decides; a presenter not in the
  // list falls back to the method in the PRE buffer.
  for (const auto& a : s.list.presenters)
    if (a.id == presenterId) return a.efileMethod == "XM";
  return PRE.EFILEMETHOD.clip() == "XM";
}

// Stamps today as the change's filing date of the appointment; false when it could not be written.
bool stampChangeFiled(bool member) {
  // The ids are kept before the loop because each attempt clears the buffer before reading.
  rt::Table& table = member ? static_cast<rt::Table&>(MEMBERS) : static_cast<rt::Table&>(DIRECTORS);
  const auto memberId = MEM.MEMBER_COMPANYID;
  const int32_t directorId = DIR.DIRECTORID;
  // Up to ten attempts. A transaction that does not start or a put that fails tries again; a
  // record that can no longer be read returns false at once. If put fails every time, the result
  // is false after the tenth try.
  for (int attempt = 0; attempt < 10; ++attempt) {
    rt::Transaction tx({&table}, 10);
    if (!tx.active()) continue;
    if (member) {
      MEMBERS.clear();
      MEM.MEMBER_COMPANYID = memberId;
      if (MEMBERS.get(MEM.MEMBERCOMPANYIDKEY) != 0) return false;
      MEM.LLP_DATECHANGEFILED = rt::today();
    } else {
      DIRECTORS.clear();
      DIR.DIRECTORID = directorId;
      if (DIRECTORS.get(DIR.DIRECTORIDKEY) != 0) return false;
      DIR.DATE_CHANGE_FILED = rt::today();
    }
    if (table.put() != 0) continue;
    if (tx.commit() == 0) return true;
  }
  return false;
}

// The printed form of the row, left as a PDF for the authority request.
void renderChangeForm(const filing::HandOver& h, const ChangeWindowState& s, bool member) {
  using namespace officer_forms;
  // The printing procedure reads the change and the ids by name, so the window's copy is written
  // back first. DIRID is 0 for a member row and MEMCOID is empty for a director row.
  filing::applyChange(s.change);
  COID = h.coid;
  DIRID = member ? 0 : h.directorId;
  MEMCOID = member ? h.memcoid : std::string();
  const std::string form = s.f288c ? "PRINT_288C_FORM"
                                   : changePrintedForm(COM.TYPECOMPANY.clip() == "LLP", DIR.DIRECTORFLAG.view(),
                                                       PER.CORPORATE_INDICATOR);
  // The procedure is looked up by name; a name with no registered procedure prints nothing.
  if (const ProcedureName* name = findProcedureName(form)) callProcedure(*name, "NO INPUT");
}

// The presenter's values the printed forms of an authority request read.
void setPresenterValues() {
  PRESENTER_EMAILFOOTER = PRE.EMAIL_FOOTER.view();
  // "logo.gif" is used when the presenter names no logo file.
  LOGOFILE = PRE.LOGOFILE.blank() ? std::string("logo.gif") : PRE.LOGOFILE.str();
}

// The e-FILE run. True when the window is to close.
bool fileRun(ChangeWindowState& s, bool& cancelled) {
  using namespace officer_forms;
  const char* kCaption = s.caption();
  const std::string question = s.f288c ? notEfileableQuestion288c(s.list.notEfileableCount, s.list.memberRowCount)
                                       : notEfileableQuestion(s.list.notEfileableCount, s.list.memberRowCount);
  // Asked only when some rows cannot be e-filed; any answer but Yes returns false, which leaves
  // the window open with nothing filed.
  if (s.list.notEfileableCount != 0 &&
      rt::message(question, "Warning",
                  rt::Icon::Exclamation, rt::BUTTON_YES | rt::BUTTON_NO, rt::BUTTON_YES) != rt::BUTTON_YES)
    return false;
  // Each XML account with a stored PIN is asked for it once; any result other than 1 ends the run
  // before anything is sent.
  for (const auto& a : s.list.presenters) {
    if (a.efileMethod != "XM") continue;
    if (!a.chefPin.empty() && EnterEfilePIN(a.chefPin, a.name) != 1) return false;
  }

  // The multi-filing count is zeroed here, at the end and on cancel, so it never outlasts a run.
  GLO::CSQ_MULTIFILINGCOUNT = 0;
  RunCounts counts;
  // Sending starts allowed only when the workstation can email; countOutcome may turn it off for
  // the remaining rows.
  bool maySend = GLO::WORKSTATIONCANEMAIL != 0;
  // Walks `added`, not `shown`, so the column sort never changes the filing order.
  for (const MULTI288C_RECORD& row : s.added) {
    if (row.EFILEABLE != 1 || row.HIDDEN == 1) continue;
    bool member = false;
    // A row whose records cannot be read counts as both a problem and not sent.
    if (!readRowRecords(row, member, kCaption, s.f288c)) {
      ++counts.problems;
      ++counts.notSent;
      continue;
    }
    const int presenter = readPresenter(kCaption);
    if (presenter < 0) {
      ++counts.problems;
      ++counts.notSent;
      continue;
    }
    // A company with no presenter is passed over and appears in no count.
    if (presenter == 0) continue;
    if (s.await) ++GLO::CSQ_MULTIFILINGCOUNT;
    filing::HandOver h = changeRowValues(row, member, s.change, s.optional != 0, s.contactRef);
    if (s.f288c) {
      h.appType = form288cAppointmentType(row.DIRECTORFLAG.view());
      // For a 288c secretary (appointment type "1") without optional fields, date of birth,
      // nationality and occupation are blanked.
      if (h.appType == "1" && !s.optional) h.dob = h.nationality = h.occupation = "";
    }
    setPresenterValues();
    const std::string formCode = s.f288c ? std::string("288c")
                                         : changeFormCode(member, DIR.DIRECTORFLAG.view(), PER.CORPORATE_INDICATOR);
    std::vector<EFILE_OTHERDIR_CSV_RECORD> others;
    if (s.f288c) {
      // The other directorships are counted into NOOTHERDIR and their rows passed to the 288c
      // request.
      const OtherDirectorships found =
          collectFor288c(DIR, DIR.PERSONID, s.change.dateChange, currentOtherDirectorshipOptions());
      NOOTHERDIR = found.counted;
      others = found.rows;
    }
    const int32_t number = filing::takeInstructionNumber();
    // 0 means no instruction number could be taken; that row is counted as a problem and not sent.
    if (number == 0) {
      rt::message("The next eFiling instruction number could not be taken, so the form for " + rt::clip(h.coname) +
                      " has not been filed.",
                  kCaption, rt::Icon::Exclamation);
      ++counts.problems;
      ++counts.notSent;
      continue;
    }
    // The 288c officer is a director only when DIRECTORFLAG clips to exactly "Director"; the
    // occupation override counts only when the change names a person and DIR carries an override
    // occupation.
    filing::FilingRequest r =
        s.f288c ? form288cRequest(h, s.change, DIR.DIRECTORFLAG.clip() == "Director",
                                  s.change.personId != 0 && !DIR.OVERRIDEOCCUPATION.blank(), others)
                : changeRequest(h, s.change, member, formCode);
    r.presenter.instruction = number;
    // Kept before the printed form of an authority request, which reads the officer's kind from it.
    if (!filing::keepWorkRecord(r)) {
      rt::message("The eFiling work file could not be written, so the form for " + rt::clip(h.coname) +
                      " has not been filed.",
                  kCaption, rt::Icon::Exclamation);
      ++counts.problems;
      ++counts.notSent;
      continue;
    }
    // Printing the form for an authority request may change the record buffers, so company,
    // presenter and row records are read again before the XML check and the submission; these
    // re-reads are not checked.
    if (s.await) {
      renderChangeForm(h, s, member);
      COMPANY.clear();
      // coid is text; strtol gives 0 when it does not start with a number.
      COM.COMPANYID = int32_t(std::strtol(h.coid.c_str(), nullptr, 10));
      COMPANY.get(COM.COMPANYIDKEY);
      PRESENTERS.clear();
      PRE.ID = COM.PRESENTER_ID;
      PRESENTERS.get(PRE.IDKEY);
      bool again = false;
      readRowRecords(row, again, kCaption, s.f288c);
    }
    // A 288c row goes only when its presenter files by XML and XML e-filing is on; otherwise it is
    // dropped uncounted and removed from the multi-filing count.
    if (s.f288c && (!presenterFilesByXml(s, PRE.ID) || !GLO::XMLEFILING)) {
      if (s.await) --GLO::CSQ_MULTIFILINGCOUNT;
      rt::message("The Presenter is set to eFile using XML but XML eFiling is disabled.||Nothing has been eFiled.",
                  "eFiling Problem", rt::Icon::Exclamation);
      continue;
    }
    BuildChangeReason(r, s.change);
    filing::SubmitOptions o;
    o.awaitAuthority = s.await != 0;
    o.maySend = maySend;
    o.quiet = true;
    o.problemIcon = rt::Icon::Information;
    const int32_t outcome = filing::submit(r, o);
    // A false result means the user cancelled: counts are reset, no summary is shown, and true is
    // returned so the window closes.
    if (!countOutcome(counts, outcome, maySend)) {
      cancelled = true;
      GLO::CSQ_MULTIFILINGCOUNT = 0;
      return true;
    }
    // The filing date is stamped only when the run is not awaiting authority, whatever outcome was
    // counted; a failed stamp only warns.
    if (!s.await && !stampChangeFiled(member))
      rt::message("The filing date could not be recorded on the appointment in " + rt::clip(h.coname) + ".",
                  kCaption, rt::Icon::Exclamation);
  }
  GLO::CSQ_MULTIFILINGCOUNT = 0;
  const RunSummary summary = s.f288c ? runSummary288c(counts) : runSummary(counts);
  if (summary.shown) rt::message(summary.text, kCaption, summary.icon);
  return true;
}

// Opens the tables for the window's whole life through the TableUse holders, clears the PDF
// hand-over values, and keeps the hand-over and contact reference in the window state before
// building the list.
void runChangeEfile(const filing::HandOver& officer, bool f288c) {
  using namespace officer_forms;
  ChangeWindowState s;
  s.f288c = f288c;
  s.officer = officer;
  s.change = officer.change;
  s.contactRef = EFILE_CONTACT_REF.str();
  CRLF = "\r\n";
  PDF_FILEDESCRIPTION = "";
  PDF_FILENAME = "";
  PDF_EMAILSUBJECT = "";
  PDF_DATE = 0;
  PDF_TIME = 0;
  rt::TableUse aliasCompanies(ALIAS_COMPANY), aliasDirectors(ALIAS_DIRECTORS), companies(COMPANY),
      directors(DIRECTORS), instructions(EFILE_INSTRUCTIONID), members(MEMBERS), list(MULTI288C),
      persons(PERSON), presenters(PRESENTERS);
  build(s);
  // The person the list is about, for the heading fields.
  if (s.change.personId != 0) {
    PERSON.clear();
    PER.PERSONID = s.change.personId;
    // A failed read clears PER, leaving the name fields blank.
    if (PERSON.get(PER.BYPERSONID) != 0) PERSON.clear();
  }
  rt::ui::Window w(f288c ? "E-File Form 288c" : "eFile Change of officers details", f288c ? "Efile_288c" : "Efile_CH01");
  declareChangeEfile(w, s);
  loadRows(s);
  w.open();
  showDocumentCount(w, s);
  // Awaiting authority starts off when there is no client authority, otherwise it follows the
  // presenter setting taken in build.
  s.await = s.list.noClientAuthority ? 0 : s.askForAuthority;
  showEfileButtonText(w, s);
  headings(w, s);
  // The request is kept to decide whether Close may set the response; GLOBALRESPONSE stays 2
  // unless Close sets it.
  const int32_t request = GLOBALREQUEST;
  GLOBALRESPONSE = 2;
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code == rt::EVENT_HEADERPRESSED && e.control == ECH_LIST) {
      // Clicking the sorted column flips its direction; clicking another column sorts it
      // ascending.
      if (int(e.param) == s.column) s.descending = !s.descending;
      else s.column = int(e.param), s.descending = false;
      loadRows(s);
      headings(w, s);
      w.display(ECH_LIST);
      continue;
    }
    if (e.code != rt::EVENT_ACCEPTED) continue;
    switch (e.control) {
      case ECH_OPTIONAL:
        // The optional-fields choice changes which secretary rows the list takes, as the window's
        // notes say, so the list is rebuilt and shown again.
        build(s);
        showDocumentCount(w, s);
        loadRows(s);
        w.display(ECH_LIST);
        break;
      case ECH_AWAIT:
        // Ticking the await box without client authority calls the procedure that tells the user
        // and unticks the box.
        if (s.list.noClientAuthority) {
          callProcedure(proc::ClientAuthorityNotAvailable, "1");
          s.await = 0;
        }
        showEfileButtonText(w, s);
        break;
      case ECH_WARNINGS: {
        // ViewProblems may change GLOBALREQUEST, so it is restored afterwards.
        const int32_t keep = GLOBALREQUEST;
        ViewProblems(s.list.problems);
        GLOBALREQUEST = keep;
        w.display();
        break;
      }
      case ECH_EFILE: {
        bool cancelled = false;
        // The window closes only when fileRun returns true; a declined question or PIN leaves it
        // open.
        if (fileRun(s, cancelled)) w.post(rt::EVENT_CLOSEWINDOW);
        break;
      }
      case ECH_CLOSE:
        if (request != 4) GLOBALRESPONSE = 1;
        w.post(rt::EVENT_CLOSEWINDOW);
        break;
    }
  }
  // Puts back the plain headings, without the sort marker.
  for (int c = 1; c <= 7; ++c) w.setHeading(ECH_LIST, c, kHeadings[c]);
}

}  // namespace

// Both entry points run on the current thread with the hand-over already started there.
void Efile_CH01() { runChangeEfile(filing::startedHandOver(), false); }
void Efile_288c() { runChangeEfile(filing::startedHandOver(), true); }

namespace {
// On a new thread, the hand-over passed in p3 is adopted first so startedHandOver returns it.
const ProcedureRegistration kEfileCh01(proc::Efile_CH01, [](const rt::ThreadParameters& p) {
  filing::adoptHandOver(p.p3);
  runChangeEfile(filing::startedHandOver(), false);
});
const ProcedureRegistration kEfile288c(proc::Efile_288c, [](const rt::ThreadParameters& p) {
  filing::adoptHandOver(p.p3);
  runChangeEfile(filing::startedHandOver(), true);
});
}  // namespace

}  // namespace tq
