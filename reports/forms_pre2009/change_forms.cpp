// Form 288c: the change of particulars of a director or secretary, for one
// appointment or for every office of one person, each followed by the
// schedule of the director's other directorships when they changed.
#include <cstdlib>
#include <set>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/queues/add_event_q.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/efiling_work/efile_company_csv.h"
#include "dictionary/tables/events/events.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/text/ACTUALOCCUPATION.h"
#include "reports/engine/report_frame.h"
#include "reports/forms2009/form_page.h"
#include "reports/forms2009/form_records.h"
#include "reports/forms2009/form_rules.h"
#include "reports/forms_pre2009/change_rules.h"
#include "reports/forms_pre2009/forms_pre2009.h"
#include "reports/forms_pre2009/officer_page.h"
#include "reports/forms_pre2009/old_form_page.h"
#include "reports/forms_pre2009/other_directorships.h"
#include "reports/line_break.h"
#include "runtime/core/message.h"
#include "runtime/core/text_value.h"
#include "runtime/report/report.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace {

using namespace forms_pre2009;
using forms2009::FormOutcome;
using forms2009::FormRun;
using forms2009::KeyRange;

// Page and schedule bands keep a pointer to one of these and read its fields when each band is
// printed, so the print callback must set them before every print, and the object must outlive the
// report run. change and birth start as eight spaces, one for each date box.
struct ChangeValues {
  std::string change = std::string(8, ' '), birth = std::string(8, ' ');
  std::string otherDirText, heading, line;
  bool birthShown = true;
};

// The four parts are joined with single spaces and no gap is removed, so a blank title and blank
// honours give " Ann Lee " for forename Ann and surname Lee.
std::string formerOfficerName() {
  return OLD_TITLE.clip() + " " + OLD_FORENAME.clip() + " " + OLD_NAME.clip() + " " + OLD_HONOURS.clip();
}

// Copies what the calling window handed over once per run, before any office is read, so every
// office printed in the run uses the same change. Each flag counts as set when its global is
// nonzero.
Change288c handedOver() {
  Change288c c;
  c.name = F288_CHANGE_NAME != 0;
  c.address = F288_CHANGE_ADDRESS != 0;
  c.otherDirs = F288_CHANGE_OTHERDIR != 0;
  c.other = F288_CHANGE_OTHER != 0;
  c.otherType = F288_CHANGE_OTHER_TYPE.clip();
  c.otherText = F288_CHANGE_OTHERTEXT.clip();
  c.newDob = F288_CHANGE_NEW_DOB;
  c.includeGroup = GLO::INCLUDEGROUPCOMPANIES != 0;
  c.includeDormant = GLO::INCLUDEDORMANTCOMPANIES != 0;
  c.oldName = formerOfficerName();
  c.newName = NEW_TITLE.clip() + " " + NEW_FORENAME.clip() + " " + NEW_NAME.clip() + " " + NEW_HONOURS.clip();
  c.newAddress[0] = NEW_ADD1_2.clip();
  c.newAddress[1] = NEW_ADD3.clip();
  c.newAddress[2] = NEW_ADD4.clip();
  c.newAddress[3] = NEW_ADD5.clip();
  c.newAddress[4] = NEW_ADD_COUNTRY.clip();
  return c;
}

// The bound lambdas read globals only when the page is printed, so each printed copy shows the
// globals as they are at that moment. The one value taken through v is the other-directorships
// line.
rr::Band changePage(const ChangeValues* v) {
  rr::Band p = forms2009::pageBand("Form288c");
  oldFormHead(p, "288c", {}, {"CHANGE OF PARTICULARS for", "director or secretary"});
  caption(p, "(NOT for appointment (use Form 288a) or", 2100, 1620, 4200, 8);
  caption(p, "resignation (use Form 288b))", 2100, 1760, 4200, 8);
  companyBoxes(p, 1900);
  caption(p, "Date of change of particulars", 0, 2890, 1850, 7);
  dateRow(p, "", "CHANGE", &v->change, "# Date of Birth", &v->birth, 2850);
  // The birth-date boxes are taken out when not shown.
  caption(p, "Complete in all cases", 0, 3350, 1800, 7);
  caption(p, "NAME", 0, 3230, 1800, 9, 700);
  boxedValue(p, "* Style / Title", "OLD_TITLE", [] { return OLD_TITLE.clip(); }, 3500, 1900, 2000);
  caption(p, "*Honours etc", 4000, 3540, 1200, 8);
  outline(p, 5100, 3500, 2600, 260);
  bound(p, "OLD_HONOURS", [] { return OLD_HONOURS.clip(); }, 5150, 3540, 2500, 180);
  boxedValue(p, "Forename(s)", "OLD_FORENAME", [] { return OLD_FORENAME.clip(); }, 3780);
  boxedValue(p, "Surname", "OLD_NAME", [] { return OLD_NAME.clip(); }, 4060);
  caption(p, "Change of name (enter new name)", 0, 4400, 4000, 8, 700);
  boxedValue(p, "Forename(s)", "NEW_FORENAME", [] { return NEW_FORENAME.clip(); }, 4600);
  boxedValue(p, "Surname", "NEW_NAME", [] { return NEW_NAME.clip(); }, 4880);
  caption(p, "Change of usual residential address ## (enter new address)", 0, 5220, 6000, 8, 700);
  boxedValue(p, "Address", "NEW_ADD1_2", [] { return NEW_ADD1_2.clip(); }, 5420, 1900, 4300);
  boxedValue(p, "Post town", "NEW_ADD3", [] { return NEW_ADD3.clip(); }, 5700, 1900, 4300);
  boxedValue(p, "County / Region", "NEW_ADD4", [] { return NEW_ADD4.clip(); }, 5980, 1900, 2000);
  caption(p, "Postcode", 4000, 6020, 700, 8);
  outline(p, 4700, 5980, 1500, 260);
  bound(p, "NEW_ADD5", [] { return NEW_ADD5.clip(); }, 4750, 6020, 1400, 180);
  // The country is cut to its first 40 characters.
  boxedValue(p, "Country", "NEW_ADD_COUNTRY", [] { return NEW_ADD_COUNTRY.clip().substr(0, 40); }, 6260, 1900, 4300);
  caption(p, "## Tick this box if the address", 6300, 5420, 1400, 6.5);
  caption(p, "shown is a service address for", 6300, 5540, 1400, 6.5);
  caption(p, "the beneficiary of a", 6300, 5660, 1400, 6.5);
  caption(p, "Confidentiality Order", 6300, 5780, 1400, 6.5);
  outline(p, 7450, 5900, 200, 200);
  caption(p, "Other change", 0, 6620, 1800, 8, 700);
  caption(p, "(please specify)", 0, 6760, 1800, 7);
  outline(p, 1900, 6580, 5800, 560);
  bound(p, "OTHER_CHANGE", [] { return OTHER_CHANGE.clip(); }, 1950, 6620, 5700, 200);
  // Sits on the second line of the other-change box and reads v at print time, so it shows the
  // text set for the office being printed.
  bound(p, "OTHER_DIR_TEXT", [v] { return v->otherDirText; }, 1950, 6880, 5700, 200);
  caption(p, "A serving director, secretary etc must sign the form below.", 0, 7500, 5000, 7, 700);
  presenterSignedFoot(p, "(** director / secretary / administrator / administrative receiver / receiver manager / "
                         "receiver)");
  insetBand(p, 220, 100);
  return p;
}

// The schedule: its heading once, then one line per other directorship.
void scheduleBands(rr::Band& heading, rr::Band& line, const ChangeValues* v) {
  // pageBefore starts the schedule on a page of its own after the form. The heading prints once
  // per office, and the line band repeats with v->line rewritten each time.
  heading = rr::Band{rr::BandKind::Detail};
  heading.name = "Schedule";
  heading.w = forms2009::kPageWidth;
  heading.h = 500;
  heading.pageBefore = true;
  bound(heading, "PAGE_2_HEADING", [v] { return v->heading; }, 0, 0, 7700, 260, 11, true);
  heading.add(rr::Control{.kind = rr::ControlKind::Line, .x = 0, .y = 420, .w = 7700, .h = 0, .lineWidth = 10});
  line = rr::Band{rr::BandKind::Detail};
  line.name = "OTHERDIRDETAIL";
  line.w = forms2009::kPageWidth;
  line.h = 240;
  bound(line, "SOR:S1", [v] { return v->line; }, 60, 30, 7600, 180);
  // Both bands get the same 220 and 100 inset that changePage uses and that FormRun receives as
  // its origin.
  for (rr::Band* b : {&heading, &line}) insetBand(*b, 220, 100);
}

// The page band is reused for every office, so the flag is set in both directions on each call.
// The boxes are found by the names BIRTH_DD_1 to BIRTH_YY_4, and a name that is not found is
// skipped without any error.
void showBirth(rr::Band& page, bool shown) {
  for (const char* part : {"DD_1", "DD_2", "MM_1", "MM_2", "YY_1", "YY_2", "YY_3", "YY_4"})
    if (rr::Control* c = page.control(std::string("BIRTH_") + part)) c->hidden = !shown;
}

// Loads the person, company and presenter of the current DIRECTORS record. LOGOFILE falls back to
// logo.gif when the presenter has no logo.
void lookUpOffice() {
  forms2009::lookUpPerson(DIR.PERSONID);
  forms2009::lookUpCompany(DIR.COMPANYID);
  forms2009::lookUpPresenter();
  forms2009::fillPresenterBlock();
  LOGOFILE = PRE.LOGOFILE.blank() ? std::string("logo.gif") : PRE.LOGOFILE.clip();
}

// v.line is overwritten before each print because the line band reads it only at print time. An
// empty list prints the heading alone, but both callers check for at least one directorship first.
void printScheduleChangeForms(rr::Report& r, rr::Band& heading, rr::Band& line, ChangeValues& v,
                   const std::vector<std::string>& others) {
  r.print(heading);
  for (const std::string& o : others) {
    v.line = o;
    r.print(line);
  }
}

// Reads COM.CORRESPADDRESS, which the print callbacks replace with the company name when it is
// empty, so the heading must be built after that step.
std::string scheduleHeading() {
  return "Form 288c - " + rt::clip(COM.CORRESPADDRESS.view()) + " - Other Directorships of " + PER.TITLE.clip() + " " +
         PER.FORENAMES.clip() + " " + PER.SURNAME.clip();
}

// One office of the person, the COMPANY buffer on the office's company again afterwards.
std::vector<std::string> directorshipsOf(const std::string& groupName) {
  // The office's company id is kept in a local so the company can be reloaded after the
  // directorships are walked.
  const int32_t companyId = DIR.COMPANYID;
  auto lines = otherDirectorships({.personId = DIR.PERSONID, .companyId = companyId, .groupName = groupName,
                                   .includeGroup = GLO::INCLUDEGROUPCOMPANIES != 0,
                                   .includeDormant = GLO::INCLUDEDORMANTCOMPANIES != 0, .today = reportToday()});
  forms2009::lookUpCompany(companyId);
  forms2009::lookUpPresenter();
  return lines;
}

// Positions DIRECTORS by DIRECTORIDKEY at dirid and reads on only while DIR.DIRECTORID still
// equals dirid, so the run covers records with that one key. Read errors are reported with
// DIRECTORS' own error text.
struct OfficeRange : KeyRange {
  explicit OfficeRange(int32_t dirid)
      : KeyRange(
            "DIRECTORS",
            [dirid] {
              DIRECTORS.clear();
              DIR.DIRECTORID = dirid;
              return DIRECTORS.setAt(DIRECTORS_RECORD::DIRECTORIDKEY);
            },
            [] { return DIRECTORS.next(); }, [dirid] { return DIR.DIRECTORID == dirid; }) {
    errorOf = [] { return DIRECTORS.errorText(); };
  }
};

}  // namespace

// Prints the form for the single office in DIRID. COID is parsed with atol, so text that is not a
// number gives 0 in run.ids.
FormOutcome PRINT_288C_FORM(std::string_view mode) {
  const int32_t dirid = DIRID;
  const int32_t coid = static_cast<int32_t>(std::atol(COID.clip().c_str()));
  // The five tables are kept in use for the whole function, including the callbacks that run
  // inside run.run.
  rt::TableUse useDirectors(DIRECTORS), usePerson(PERSON), useCompany(COMPANY), usePresenters(PRESENTERS),
      useEvents(EVENTS);
  CRLF = kCrlf;
  const Change288c c = handedOver();
  // The e-filing window's work record tells a secretary's office.
  const bool secretary = EFILE.APPOINTMENT_TYPE.clip() == "1";
  ChangeValues v;
  rr::Report report;
  forms2009::formReport(report);
  // The bands are built once and bound to &v, and only v's fields change from one office to the
  // next.
  rr::Band page = changePage(&v), heading, line;
  scheduleBands(heading, line, &v);
  OfficeRange source(dirid);
  FormRun run({.description = "Form 288c", .variant = forms2009::Variant::Change, .prompt = forms2009::Prompt::None,
               .originLeft = 220, .originTop = 100},
              std::string(mode));
  run.source = &source;
  // Set when the callback has reached an office. The nothing-to-print message is shown only after
  // a record was examined and REASON stayed blank.
  bool examined = false;
  run.print = [&](rr::Report& r) {
    examined = true;
    lookUpOffice();
    const bool director = DIR.DIRECTORFLAG.clip() == "Director";
    std::vector<std::string> others = directorshipsOf(GLO::GROUPNAME.clip());
    NO_OTHER_DIR = static_cast<int16_t>(others.size());
    v.change = forms2009::dateBoxes(DATE_CHANGE);
    v.birth = forms2009::dateBoxes(PER.DATE_BIRTH);
    // true selects the see-schedule wording, which matches the schedule pages this form prints.
    v.otherDirText = otherDirectorshipsText(NO_OTHER_DIR, c.otherDirs, true);
    // occupationText keeps its default of true, so an occupation change always reports
    // ACTUALOCCUPATION's value here.
    Officer288c o{.secretary = secretary, .nationality = PER.NATIONAILTY.clip(), .occupation = ACTUALOCCUPATION()};
    REASON = reason288c(c, o);
    OTHER_CHANGE = REASON.clip();
    // The user name is placed directly in front of the description, with no separator.
    PDF_LONGDESCRIPTION = USERLOGNAME.clip() + formDescription(REASON.clip(), DIR.DIRECTORFLAG.clip(),
                                                               otherChange(c, o), c, secretary);
    // An empty correspondence address is replaced with the company name, which the schedule
    // heading then shows.
    if (rt::clip(COM.CORRESPADDRESS.view()).empty()) COM.CORRESPADDRESS = COM.NAME.clip();
    showBirth(page, director || GLO::_288CINCLUDEOPTIONALFIELDS != 0);
    // The ids are set before the blank-REASON check, so they are filled even for an office that
    // prints nothing.
    run.ids = {coid, PER.PERSONID, DIR.DIRECTORID, {}};
    // For example, a secretary whose only change is Other Directorships gets a blank REASON,
    // because reason288c leaves that part out for secretaries and otherChange returns nothing. No
    // page is printed and the message below appears.
    if (REASON.blank()) return;
    r.print(page);
    v.heading = scheduleHeading();
    // The schedule follows only for a director who has other directorships and whose change
    // includes them.
    if (director && NO_OTHER_DIR > 0 && c.otherDirs) printScheduleChangeForms(r, heading, line, v, others);
  };
  run.eventRow = [&] {
    const std::string what = "Form 288c " + GLO::PRINTORPDF.clip() + " - Change of Particulars";
    forms2009::addFormEvent(DIR.COMPANYID, DATE_CHANGE,
                            what + " (" + REASON.clip() + ") of " + DIR.DIRECTORFLAG.clip() + " - " + c.oldName,
                            USERLOGNAME.clip() + what + " of " + DIR.DIRECTORFLAG.clip() + kCrlf + c.oldName + kCrlf +
                                eventDetail(c));
  };
  FormOutcome out = run.run(report);
  // Shown only when an office was reached, so an empty key range gives no message from this
  // function.
  if (examined && REASON.blank())
    rt::message("Nothing to print.||This may be because you requested a 288c for a Change of Other Directorships for "
                "a Secretary.",
                "Form 288c", rt::Icon::Information);
  return out;
}

namespace {

// Every office of GLO:PERSONID in a registered, live company, in office on the date of change.
class PersonOffices : public rr::RecordSource {
 public:
  // Walks DIRECTORS by PERSONIDKEY from the given person. start passes through any nonzero status
  // unchanged and maps 0 to READ_OK.
  explicit PersonOffices(int32_t personId) : personId_(personId) {}
  std::string name() const override { return "PERSON"; }
  int start(std::string_view) override {
    DIRECTORS.clear();
    DIR.PERSONID = personId_;
    const int rc = DIRECTORS.setAt(DIRECTORS_RECORD::PERSONIDKEY);
    return rc == 0 ? rr::READ_OK : rc;
  }
  int next() override {
    const bool optional = GLO::_288CINCLUDEOPTIONALFIELDS != 0;
    const std::string type = F288_CHANGE_OTHER_TYPE.clip();
    // Nationality, occupation and date of birth are changes that, in the skip test below, concern
    // directors only.
    const bool directorsOnly = type == "Nationality" || type == "Occupation" || type == "Date of Birth";
    for (;;) {
      const int rc = DIRECTORS.next();
      if (rc == rt::kRecordNotAvailable) return rr::READ_END;
      if (rc != 0) {
        error_ = DIRECTORS.errorText();
        return rc;
      }
      // The key is ordered by person, so the first record of another person ends the walk.
      if (DIR.PERSONID != personId_) return rr::READ_END;
      // Keeps only offices held on the date of change. A DATE_LEFT of 0 means the officer has not
      // left. An office left on the date of change itself is skipped, as is one appointed after
      // it.
      if (DIR.DATE_APPOINTED > DATE_CHANGE || (DIR.DATE_LEFT != 0 && DIR.DATE_LEFT <= DATE_CHANGE)) continue;
      // Skips a non-director whose only change is one of the directors-only types, unless optional
      // fields are included. For example, a company secretary with a nationality change and no
      // name or address change is skipped.
      if (!optional && DIR.DIRECTORFLAG.clip() != "Director" && F288_CHANGE_NAME == 0 && F288_CHANGE_ADDRESS == 0 &&
          directorsOnly)
        continue;
      // The company is loaded for each candidate so that COM matches the office when the print
      // callback runs. Offices in companies with no registration number or with the archive flag
      // set are skipped.
      forms2009::lookUpCompany(DIR.COMPANYID);
      if (COM.REGNO.blank() || COM.ARCHIVE_FLAG != 0) continue;
      return rr::READ_OK;
    }
  }
  std::string errorText() const override { return error_; }

 private:
  int32_t personId_;
  std::string error_;
};

}  // namespace

// Prints one form for each company in which the person holds a current office. A mode of "1" marks
// a part run: the caller supplies the PDF name and the nothing-to-print message is left out.
FormOutcome PRINT_288C_PERSON(std::string_view mode) {
  const bool partRun = rt::clip(mode) == "1";
  const int32_t personId = GLO::PERSONID;
  rt::TableUse useDirectors(DIRECTORS), usePerson(PERSON), useCompany(COMPANY), usePresenters(PRESENTERS),
      useEvents(EVENTS);
  CRLF = kCrlf;
  const Change288c c = handedOver();
  // REASON here is whatever it held before any office was read, and no role is passed. ADDEVENTQ
  // is freed before the per-company events are queued.
  if (!(CANCELFLAG.clip() == "Y" || INSERTMODE == 1)) {
    PDF_LONGDESCRIPTION = USERLOGNAME.clip() + formDescription(REASON.clip(), "", "", c, false);
    ADDEVENTQ.free();
  }
  ChangeValues v;
  rr::Report report;
  forms2009::formReport(report);
  rr::Band page = changePage(&v), heading, line;
  scheduleBands(heading, line, &v);
  forms2009::lookUpPerson(personId);
  PersonOffices source(personId);
  FormRun run({.description = "Form 288c", .variant = forms2009::Variant::Change, .prompt = forms2009::Prompt::None,
               .originLeft = 220, .originTop = 100, .callersPdfName = partRun},
              std::string(mode));
  run.source = &source;
  // Only the first office per company prints a form. A later office in the same company still has
  // its texts worked out, but the callback returns before its event is queued or its page is
  // printed.
  std::set<int32_t> companies;
  // Counts the printed forms. A count of zero leads to the message after the run.
  int pages = 0;
  run.print = [&](rr::Report& r) {
    forms2009::lookUpPresenter();
    forms2009::fillPresenterBlock();
    LOGOFILE = PRE.LOGOFILE.blank() ? std::string("logo.gif") : PRE.LOGOFILE.clip();
    const bool director = DIR.DIRECTORFLAG.clip() == "Director";
    // Unlike the single-office form, the office's own flag decides secretary status here.
    const bool secretary = DIR.DIRECTORFLAG.clip() == "Company Secretary";
    // The group name comes from the office's company rather than from GLO::GROUPNAME.
    std::vector<std::string> others = directorshipsOf(COM.GROUPNAME.clip());
    NO_OTHER_DIR = static_cast<int16_t>(others.size());
    v.change = forms2009::dateBoxes(DATE_CHANGE);
    v.birth = forms2009::dateBoxes(PER.DATE_BIRTH);
    // false selects the continuation-sheet wording.
    v.otherDirText = otherDirectorshipsText(NO_OTHER_DIR, c.otherDirs, false);
    Officer288c o{.secretary = secretary, .nationality = PER.NATIONAILTY.clip(),
                  .occupation = PER.BUSINESS_OCCUPATION.clip(), .occupationText = DIR.OVERRIDEOCCUPATION.blank()};
    REASON = reason288c(c, o);
    OTHER_CHANGE = REASON.clip();
    if (rt::clip(COM.CORRESPADDRESS.view()).empty()) COM.CORRESPADDRESS = COM.NAME.clip();
    showBirth(page, director || GLO::_288CINCLUDEOPTIONALFIELDS != 0);
    // Only the person is identified; the company and office ids stay 0.
    run.ids = {0, PER.PERSONID, 0, {}};
    if (!companies.insert(DIR.COMPANYID).second) return;  // one form per company
    // The event is queued for each new company even when REASON turns out blank and no page is
    // printed.
    ADDEVENTQ.clear();
    ADDEVENTQ.COMPANYID = DIR.COMPANYID;
    ADDEVENTQ.LONGDESCRIPTION = "Forms 288c (" + REASON.clip() + ") of " + DIR.DIRECTORFLAG.clip() + " - " +
                                c.oldName + kCrlf + "Part of multi-filing for this person" + kCrlf + eventDetail(c);
    ADDEVENTQ.add();
    if (REASON.blank()) return;
    ++pages;
    r.print(page);
    v.heading = scheduleHeading();
    if (director && NO_OTHER_DIR > 0 && c.otherDirs) printScheduleChangeForms(r, heading, line, v, others);
  };
  FormOutcome out = run.run(report);
  // pages counts only printed forms, so a run where every office gave a blank REASON still shows
  // the message, unless it is a part run, cancelled or in insert mode.
  if (pages == 0 && !partRun && CANCELFLAG.clip() != "Y" && INSERTMODE != 1)
    rt::message("Nothing to print.||This may be because you requested a 288c for Change of Occupation|and the default "
                "occupation of this person has been overridden in |all directorships, or because you have requested "
                "a Change of Other |Directorships for a Secretary, etc.",
                "Form 288c", rt::Icon::Information);
  return out;
}

namespace {
// Each procedure passes its first thread parameter as the mode, and the returned outcome is
// dropped.
ProcedureRegistration registerFormChangeForms("PRINT_288C_FORM", [](const rt::ThreadParameters& p) { PRINT_288C_FORM(p.p1); });
ProcedureRegistration registerPerson("PRINT_288C_PERSON",
                                     [](const rt::ThreadParameters& p) { PRINT_288C_PERSON(p.p1); });
}  // namespace

}  // namespace tq
