// Forms TM01, TM02 and LL TM01: the termination of a director's, a
// secretary's or an LLP member's appointment.
#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/events.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/presenters.h"
#include "reports/forms2009/form_page.h"
#include "reports/forms2009/form_records.h"
#include "reports/forms2009/form_rules.h"
#include "reports/forms2009/forms2009.h"
#include "reports/forms2009/officer_pages.h"
#include "reports/forms2009/officer_range.h"
#include "reports/forms2009/officer_values.h"
#include "reports/forms2009/tick_boxes.h"
#include "reports/line_break.h"
#include "runtime/core/text.h"
#include "runtime/report/report.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace {

using namespace forms2009;

// These are the x positions of eight date boxes, grouped two, two and four by the wider gaps after
// 1885 and 2729.
const std::vector<double> kOfficerTerminationDateX = {1604, 1885, 2469, 2729, 3313, 3583, 3865, 4125};

// Holds the wording that changes with the officer. basis holds the statute lines under the head,
// and who is the noun put into sentences.
struct OfficerTerminationWords {
  std::string code, title, who;
  std::vector<std::string> basis, forLines, notForLines;
};

// An Officer value outside the three cases falls through to empty words, giving a blank code and
// title.
OfficerTerminationWords officerTerminationWordsOf(Officer o) {
  switch (o) {
    case Officer::Director:
      return {"TM01", "Termination of appointment of director", "director",
              {"In accordance with", "Section 167 of the", "Companies Act 2006."},
              {"You may use this form to", "terminate the appointment", "of a director (individual or", "corporate)."},
              {"You cannot use this form to", "terminate the appointment of a", "secretary.  To do this, please use",
               "form TM02 'Termination of", "appointment of secretary'."}};
    case Officer::Secretary:
      return {"TM02", "Termination of appointment of secretary", "secretary",
              {"In accordance with", "Section 276 of the", "Companies Act 2006."},
              {"You may use this form to", "terminate the appointment", "of a secretary (individual or",
               "corporate)."},
              {"You cannot use this form if you are", "terminating the appointment of a",
               "director.  To do this, please use", "form TM01  'Termination of", "appointment of director'."}};
    case Officer::LlpMember:
      return {"LL TM01", "Termination of appointment of member of a Limited Liability Partnership (LLP)", "member",
              {"In accordance with", "Section 9 of the", "Limited Liability", "Partnerships Act 2000."},
              {"You may use this form to", "terminate the appointment", "of a member (individual or",
               "corporate) of an LLP."},
              {"You cannot use this form to", "terminate the appointment of a", "director of a company. To do this,",
               "please use form TM01 'Termination", "of appointment of director'."}};
  }
  return {};
}

// The pages are built once per run. empty is the value given to every checklist box on the
// presenter page.
struct OfficerTerminationLayout {
  std::vector<rr::Band> pages;
  std::string empty = "0";
};

// The bands are built before any record is read, and print refills v for each record and then
// prints these same bands.
void buildOfficerTermination(OfficerTerminationLayout& l, Officer o, OfficerValues& v) {
  const OfficerTerminationWords w = officerTerminationWordsOf(o);
  const bool llp = o == Officer::LlpMember;
  const bool secretary = o == Officer::Secretary;
  rr::Band p1 = pageBand("Page1");
  formHead(p1, w.code, w.title, w.basis, &v.logo, &v.version);
  // LL TM01 has no WebFiling lines.
  guidance(p1, w.forLines, w.notForLines, !llp);
  section(p1, "1", llp ? "LLP details" : "Company details", 2950);
  boxLabel(p1, llp ? "LLP number" : "Company number", 3478);
  charBoxes(p1, "LOC:COMPANYNUMBER", &v.companyNumber, {1573, 1844, 2115, 2385, 2656, 2917, 3188, 3458}, 3458);
  boxLabel(p1, llp ? "LLP name in full" : "Company name in full", 3853);
  field(p1, "COM:CORRESPADDRESS", &v.fullName, 1563, 3813, 4177, 417, true, true);
  section(p1, "2",
          llp ? std::string("Current details on the Register")
              : std::string(secretary ? "Secretary" : "Director") + "'s current details on the Register",
          4300);
  lines(p1, {"Please give us the current appointment details of this " + w.who + " held on", "the public Register."},
        1563, 4620, 4177, 160, arial(8));
  // Secretaries get no date-of-birth row, so the name rows start at 5063 instead of 5400 and the
  // termination date sits at 6531 instead of 6781.
  if (!secretary) {
    boxLabel(p1, "Date of birth*", 5062);
    charBoxes(p1, "LOC:DIRDOB", &v.dob, kOfficerTerminationDateX, 5042);
    datePicture(p1, kOfficerTerminationDateX, 5042);
    lines(p1, {"Date of birth", "Providing a date of birth will", "help us identify the correct",
               "person on the public record.", "This is voluntary information and", "if completed it will be placed on",
               "the public record."},
          5900, 4990, 1850, 150, arial(7));
  }
  // The title row is at t, forenames at t+291, and the surname field at t+600 with a height of
  // 417. For a director this is 6000 to 6417, with its label at t+685.
  const double t = secretary ? 5063 : 5400;
  labelled(p1, "Title *", &v.title, t, "PER:TITLE");
  labelled(p1, "Full forename(s)", &v.forenames, t + 291, "PER:FORENAMES");
  boxLabel(p1, "Surname/Corporate name", t + 645 + 40);
  field(p1, "PER:SURNAME", &v.surname, 2900, t + 600, 2840, 417, true, true);
  const double dateY = secretary ? 6531 : 6781;
  // The section heading sits 330 above the date row, at 6451 for directors and 6201 for
  // secretaries.
  section(p1, "3", llp ? "Termination details" : "Termination date", dateY - 330);
  boxLabel(p1, "Date of termination of appointment", dateY + 20);
  charBoxes(p1, "LOC:DATELEFT", &v.date, kOfficerTerminationDateX, dateY);
  datePicture(p1, kOfficerTerminationDateX, dateY);
  lines(p1, {"Only one " + w.who + " appointment", "can be terminated per form."}, 5900, dateY, 1850, 150, arial(7));
  section(p1, "4", "Signature", 7400);
  text(p1, llp ? "I am signing this form on behalf of the LLP." : "I am signing this form on behalf of the company.",
       1563, 7720, 4177, 170, arial(8));
  p1.add(rr::Control{.kind = rr::ControlKind::Box, .x = 2900, .y = 8000, .w = 2840, .h = 450, .lineWidth = 8,
                     .colour = kGrey});
  text(p1, "Signature", 2950, 8020, 1000, 150, arial(7));
  // LLPs get a single signatory line and none of the right-hand notes on SEs or person authorised.
  if (llp) {
    text(p1, "This form may be signed by: Designated member, Judicial factor.", 1563, 8600, 4177, 170, arial(8));
  } else {
    lines(p1, {"This form may be signed by:", "Director, Secretary, Person Authorised, Liquidator, Administrator,",
               "Administrative receiver, Receiver, Receiver manager, Charity commission",
               "receiver and manager, CIC manager, Judicial factor."},
          1563, 8600, 4177, 170, arial(8));
    lines(p1, {"Societas Europaea", "If the form is being filed on", "behalf of a Societas Europaea",
               "(SE), please delete 'director' and", "insert details of which organ of", "the SE the person signing has",
               "membership.", "", "Person authorised", "Under either section 270 or 274", "of the Companies Act 2006."},
          5900, 7720, 1850, 150, arial(7));
  }
  // The first page's foot gets no identification line, and only the presenter page's foot gets
  // v.identification.
  pageFoot(p1, kVersionOfficerForms, nullptr);
  l.pages.push_back(std::move(p1));

  rr::Band p2 = pageBand("Presenter");
  pageHead(p2, w.code, w.title);
  presenterPage(p2, presenterBlockOf(v),
                {std::string(llp ? "The LLP" : "The company") +
                     " name and number match the information held on the public Register.",
                 "You have correctly entered the name of the " + w.who + " being terminated.",
                 "You have included the date of termination.",
                 llp ? "A designated member has signed the form." : "You have signed the form."},
                llp, &l.empty);
  pageFoot(p2, kVersionOfficerForms, &v.identification);
  l.pages.push_back(std::move(p2));
}

// Parts are joined with single spaces even when blank, so a person with no honours gives a string
// ending in a space.
std::string terminatedPerson() {
  return PER.TITLE.clip() + " " + PER.FORENAMES.clip() + " " + PER.SURNAME.clip() + " " + PER.HONOURS.clip();
}

// DIRID and MEMCOID are read once, before the run. The member identifier is upper-cased because
// OfficerRange compares it with the record's identifier in capitals.
FormOutcome terminationForm(Officer o, std::string_view mode) {
  const int32_t dirId = DIRID;
  const std::string memcoid = rt::upper(MEMCOID.clip());
  const bool llp = o == Officer::LlpMember;
  const std::string code = officerTerminationWordsOf(o).code;

  // Only the officer table the form reads is taken into use: MEMBERS for LLPs and DIRECTORS
  // otherwise.
  rt::TableUse useCompany(COMPANY), useEvents(EVENTS), usePerson(PERSON), usePresenters(PRESENTERS);
  std::optional<rt::TableUse> useOfficers;
  if (llp) useOfficers.emplace(MEMBERS); else useOfficers.emplace(DIRECTORS);

  OfficerValues v;
  OfficerTerminationLayout layout;
  rr::Report report;
  formReport(report);
  buildOfficerTermination(layout, o, v);
  std::vector<FormEvent> events;
  // first makes run.ids come from the first printed record only.
  bool first = true;

  OfficerRange source(llp, dirId, memcoid);

  FormRun run({.description = "Form " + code, .variant = Variant::Change}, std::string(mode));
  run.source = &source;
  // COID is parsed with atol, so text that is not a number gives 0.
  const int32_t coid = static_cast<int32_t>(std::atol(COID.clip().c_str()));
  // This runs once per record. The lookups must come first because fillAppointment reads the
  // person, company and presenter buffers. fillAppointment resets every value, so the logo,
  // version and dates must be set after it.
  run.print = [&](rr::Report& r) {
    lookUpOfficerRecords(llp);
    fillAppointment(o, v);
    v.logo = LOGOFILE.clip();
    v.version = GLO::VERSION.clip();
    // The ceasing date fills the date boxes and also dates the event.
    const int32_t left = llp ? MEM.DATE_CEASED : DIR.DATE_LEFT;
    v.date = dateBoxes(left);
    // Secretaries get eight blanks, one for each date box.
    v.dob = o == Officer::Secretary ? std::string(8, ' ') : dateBoxes(PER.DATE_BIRTH);
    const std::string n = terminatedPerson();
    // The director flag is read even for LLPs, but only the non-LLP texts use it.
    const std::string u = USERLOGNAME.clip(), p = GLO::PRINTORPDF.clip(), f = DIR.DIRECTORFLAG.clip();
    CRLF = kCrlf;
    // The long description begins with the user name directly, with no separator, and ends with
    // kCrlf.
    PDF_LONGDESCRIPTION = llp ? u + "Forms LL TM01 for Member - " + n + kCrlf
                              : u + "Forms " + code + " for " + f + " - " + n + kCrlf;
    v.identification = identificationLine(
        "Form " + code + " for ",
        descriptionPerson(PER.TITLE.view(), PER.FORENAMES.view(), PER.SURNAME.view(), PER.HONOURS.view()),
        fullCompanyName(COM.CORRESPADDRESS.view(), COM.NAME.view()), COM.REGNO.view());
    ARCOMPANYNAME = v.identification;
    if (first) {
      // The ids are the company id, the person id, the director id (0 for LLPs) and the member
      // identifier (empty for directors).
      run.ids = {coid, PER.PERSONID, llp ? 0 : DIR.DIRECTORID, llp ? MEM.MEMBER_COMPANYID.clip() : std::string()};
      first = false;
    }
    const std::string what = llp ? std::string(" - Termination of appointment of Member")
                                 : " - Termination of appointment of " + f;
    // The event belongs to the officer row's company and is dated by the termination date. Its
    // note repeats the short text with the user name in front and the person on a line of its own.
    events.push_back({llp ? MEM.COMPANYID : DIR.COMPANYID, left,
                      rt::sub("Form " + code + " " + p + what + " - " + n, 1, 200),
                      u + "Form " + code + " " + p + what + kCrlf + n + kCrlf});
    // Every page band is printed for each record, so each matching record produces the form page
    // and the presenter page.
    for (rr::Band& b : layout.pages) r.print(b);
  };
  // The events gathered while printing are handed to addFormEvents together.
  run.eventRow = [&] { addFormEvents(events); };
  return run.run(report);
}

}  // namespace

// Each entry point differs only in the officer it passes on.
FormOutcome FORM_TM01(std::string_view mode) { return terminationForm(Officer::Director, mode); }
FormOutcome FORM_TM02(std::string_view mode) { return terminationForm(Officer::Secretary, mode); }
FormOutcome FORM_LLTM01(std::string_view mode) { return terminationForm(Officer::LlpMember, mode); }

// Each registration passes the thread's first parameter as the mode and discards the outcome.
static ProcedureRegistration registerTm01("FORM_TM01", [](const rt::ThreadParameters& p) { FORM_TM01(p.p1); });
static ProcedureRegistration registerTm02("FORM_TM02", [](const rt::ThreadParameters& p) { FORM_TM02(p.p1); });
static ProcedureRegistration registerLlTm01("FORM_LLTM01",
                                            [](const rt::ThreadParameters& p) { FORM_LLTM01(p.p1); });

}  // namespace tq
