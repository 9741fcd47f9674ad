// Forms AP02, AP04 and LL AP02: the appointment of a corporate body or firm
// as a director, a secretary or a member of an LLP.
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
#include "runtime/core/text.h"
#include "runtime/core/message.h"
#include "runtime/report/report.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace {

using namespace forms2009;

// Eight x positions, one per character box of the appointment date. The same list goes to
// charBoxes and to datePicture, so the picture drawn over the date lines up with the boxes.
const std::vector<double> kCorporateAppointmentDateX = {1604, 1885, 2469, 2729, 3313, 3583, 3865, 4125};

// Wording that differs between the three variants: the form code, its title, the officer word
// spliced into sentences, and the statutory basis, which is kept as separate short lines for the
// form head.
struct CorporateAppointmentWords {
  std::string code, title, who;
  std::vector<std::string> basis;
};

// Each enumerator shown has its own case. The trailing empty return is reached only for any other
// value, and it yields empty strings and an empty basis.
CorporateAppointmentWords corporateAppointmentWordsOf(Officer o) {
  switch (o) {
    case Officer::Director:
      return {"AP02", "Appointment of corporate director", "director",
              {"In accordance with", "Section 167 of the", "Companies Act 2006."}};
    case Officer::Secretary:
      return {"AP04", "Appointment of corporate secretary", "secretary",
              {"In accordance with", "Section 276 of the", "Companies Act 2006."}};
    case Officer::LlpMember:
      return {"LL AP02", "Appointment of corporate member of a Limited Liability Partnership (LLP)", "member",
              {"In accordance with", "Section 9 of the", "Limited Liability", "Partnerships Act 2000."}};
  }
  return {};
}

// Builds the lines of the presenter-page checklist. The LLP list points to sections 5 and 6 and to
// a designated member, because the LLP page 1 adds an appointment-type section 4 and pushes the
// EEA and non-EEA sections down by one. The company list points to sections 4 and 5.
std::vector<std::string> corporateAppointmentChecklistOf(Officer o) {
  if (o == Officer::LlpMember)
    return {"The LLP name and number match the information held on the public record.",
            "You have completed the date of appointment.", "You have entered the new corporate member's address.",
            "The address must be a physical location. It cannot be a PO Box number (unless part of a",
            "full address), DX or LP (Legal Post in Scotland) number.",
            "You have completed either section 5 or section 6.",
            "An officer of the new corporate member has signed the form.",
            "An authorising signature has been given by a designated member."};
  // LLP members have already returned above, so any other value is treated as a secretary here.
  const std::string who = o == Officer::Director ? "director" : "secretary";
  return {"The company name and number match the information held on the public Register.",
          "You have completed the date of appointment.", "You have entered the new corporate " + who + "'s address.",
          "The address must be a physical location. It cannot be a PO Box number (unless part of a",
          "full address), DX or LP (Legal Post in Scotland) number.",
          "You have completed either section 4 or section 5.",
          "An officer of the new corporate " + who + " has signed the form.",
          "You have provided an authorising signature."};
}

// Pages are built once and then reprinted for each record. The builder passes the addresses of
// OfficerValues members into the bands, so that object must outlive the layout.
struct CorporateAppointmentLayout {
  std::vector<rr::Band> pages;
  // Given to presenterPage by address, so it lives in the layout rather than as a temporary.
  std::string empty = "0";
};

// Draws the section for a body registered in the EEA: an explanation, the place of registration,
// the registration number, and a side note in the right column. Every position is an offset from
// y, so callers choose only the section top. For example, the LLP page 2 uses 600, and the company
// page 1 uses 8700.
void eeaSectionCorporateAppointment(rr::Band& b, const std::string& number, OfficerValues& v, double y) {
  section(b, number, "EEA companies", y);
  lines(b, {"Please give details of the register where the company file is kept",
            "(including the relevant state) and the registration number in that register."},
        1563, y + 320, 4177, 160, arial(8));
  labelled(b, "Where the company/firm is registered", &v.eeaPlace, y + 700, "LOC:EEA_CORPORATEPLACEOFREGISTRATION");
  labelled(b, "Registration number", &v.eeaRegNo, y + 1000, "LOC:EEA_CORPORATEREGNO");
  lines(b, {"EEA", "A full list of countries of the EEA", "can be found in our guidance:",
            "www.companieshouse.gov.uk", "", "This is the register mentioned in", "Article 3 of the First Company",
            "Law Directive (68/151/EEC)."},
        5900, y + 320, 1850, 150, arial(7));
}

// Draws the non-EEA section: legal form, governing law, and the optional place and number of
// registration. Its last field sits 1950 below y. On the LLP page 2 it starts at 2100, and the
// signatures follow at 4700.
void nonEeaSectionCorporateAppointment(rr::Band& b, const std::string& number, OfficerValues& v, double y) {
  section(b, number, "Non-EEA companies", y);
  lines(b, {"Please give details of the legal form of the corporate body or firm",
            "and the law by which it is governed. If applicable, please also give",
            "details of the register in which it is entered (including the state)",
            "and its registration number in that register."},
        1563, y + 320, 4177, 160, arial(8));
  labelled(b, "Legal form of the corporate body or firm", &v.legalForm, y + 1050, "PER:CORPORATELEGALFORM");
  labelled(b, "Governing law", &v.lawGoverned, y + 1350, "PER:CORPORATELAWGOVERNED");
  labelled(b, "If applicable, where the company/firm is registered", &v.nonEeaPlace, y + 1650,
           "LOC:NONEEA_CORPORATEPLACEOFREGISTRATION");
  labelled(b, "Registration number", &v.nonEeaRegNo, y + 1950, "LOC:NONEEA_CORPORATEREGNO");
  lines(b, {"Non - EEA", "Where you have provided", "details of the register (including", "state) where the company or",
            "firm is registered, you must also", "provide its number in that", "register."},
        5900, y + 1050, 1850, 150, arial(7));
}

// Draws the consent and signature section. The two grey signature boxes sit 600 and 1200 below y,
// and the list of who may sign sits at 1800. Company variants also get the Societas Europaea and
// person-authorised note in the right column.
void signatures(rr::Band& b, Officer o, const std::string& number, double y) {
  const bool llp = o == Officer::LlpMember;
  const CorporateAppointmentWords w = corporateAppointmentWordsOf(o);
  // Only the secretary form gets the singular heading.
  section(b, number, llp ? "Signatures" : o == Officer::Secretary ? "Signature" : "Signatures", y);
  text(b, llp ? std::string("I consent to act as member of the above named LLP.")
              : "I consent to act as " + w.who + " of the above named company.",
       1563, y + 350, 4177, 170, arial(8));
  text(b, "New " + w.who + "'s signature", 1563, y + 650, 1300, 170, arial(8));
  b.add(rr::Control{.kind = rr::ControlKind::Box, .x = 2900, .y = y + 600, .w = 2840, .h = 450, .lineWidth = 8,
                    .colour = kGrey});
  text(b, "Signature", 2950, y + 620, 1000, 150, arial(7));
  text(b, "Authorising signature", 1563, y + 1250, 1300, 170, arial(8));
  b.add(rr::Control{.kind = rr::ControlKind::Box, .x = 2900, .y = y + 1200, .w = 2840, .h = 450, .lineWidth = 8,
                    .colour = kGrey});
  text(b, "Signature", 2950, y + 1220, 1000, 150, arial(7));
  // The LLP form ends at its own signer line, without the company signer list or the side notes.
  if (llp) {
    lines(b, {"This form may be signed and authorised by: Designated member,", "Judicial factor."}, 1563, y + 1800,
          4177, 170, arial(8));
    return;
  }
  lines(b, {"This form may be signed by:", "Director, Secretary, Person Authorised, Administrator,",
            "Administrative receiver, Receiver, Receiver manager, Charity commission",
            "receiver and manager, CIC manager, Judicial factor."},
        1563, y + 1800, 4177, 170, arial(8));
  lines(b, {"Societas Europaea", "If the form is being filed on", "behalf of a Societas Europaea",
            "(SE) please delete 'director' and", "insert details of which organ", "of the SE the person",
            "signing has membership.", "", "Person authorised", "Under either section 270 or 274",
            "of the Companies Act 2006."},
        5900, y + 600, 1850, 150, arial(7));
}

// Builds the three page bands in order: page 1, page 2 and the presenter page. Section numbers
// depend on the variant. Companies use 4 for EEA, 5 for non-EEA and 6 for signatures. LLPs insert
// the appointment type as section 4, then use 5, 6 and 7, which moves the EEA section onto page 2.
void buildCorporateAppointment(CorporateAppointmentLayout& l, Officer o, OfficerValues& v) {
  const CorporateAppointmentWords w = corporateAppointmentWordsOf(o);
  const bool llp = o == Officer::LlpMember;
  rr::Band p1 = pageBand("Page1");
  formHead(p1, w.code, w.title, w.basis, &v.logo, &v.version);
  // The second block names the form to use for an individual: LL AP01 for LLPs, AP01 for directors
  // and AP03 for secretaries.
  guidance(p1, {"You may use this form", "to appoint a corporate", "body or firm as " + w.who + "."},
           {"You cannot use this form if you are", "appointing an individual as a",
            w.who + ". To do this, please use form",
            std::string(llp ? "LL AP01" : o == Officer::Director ? "AP01" : "AP03") + " 'Appointment of " + w.who +
                "'."});
  section(p1, "1", llp ? "LLP details" : "Company details", 2950);
  boxLabel(p1, llp ? "LLP number" : "Company number", 3478);
  // Company number boxes. Only the director form places the last box at 3448; the others place it
  // at 3458.
  charBoxes(p1, "LOC:COMPANYNUMBER", &v.companyNumber,
            {1573, 1844, 2115, 2385, 2656, 2917, 3188, o == Officer::Director ? 3448.0 : 3458.0}, 3458);
  boxLabel(p1, llp ? "LLP name in full" : "Company name in full", 3853);
  field(p1, "COM:CORRESPADDRESS", &v.fullName, 1563, 3813, 4177, 417, true, true);
  section(p1, "2", "Date of corporate " + w.who + "'s appointment", 4300);
  boxLabel(p1, "Date of appointment", 4645);
  // The date boxes and the date picture share one x list so that they stay aligned.
  charBoxes(p1, "LOC:APPDATE", &v.date, kCorporateAppointmentDateX, 4625);
  datePicture(p1, kCorporateAppointmentDateX, 4625);
  section(p1, "3", llp ? std::string("Corporate member's details") : "New corporate " + w.who + "'s details", 4950);
  boxLabel(p1, "Corporate body/firm name", 5290);
  // The corporate body's name is held in the surname value.
  field(p1, "PER:SURNAME", &v.surname, 1563, 5250, 4177, 417, true, true);
  // The address lines start at 5750. The postcode boxes follow at 7198 and the country at 7520.
  address(p1, &v.srv1, &v.srv2, &v.srv3, &v.srvTown, &v.srvCounty, 5750);
  boxLabel(p1, "Postcode", 7218);
  charBoxes(p1, "LOC:DIRSRVADDPCODE", &v.srvPcode, {1583, 1823, 2115, 2385, 2677, 2906, 3188, 3458}, 7198);
  labelled(p1, "Country", &v.srvCountry, 7520, "PER:ADDRESSCOUNTRY");
  lines(p1, {"Registered or principal", "address", "This is the address that will", "appear on the public record.",
             "This address must be a physical", "location for the delivery of", "documents. It cannot be a PO box",
             "number (unless contained within", "a full address), DX number or LP", "(Legal post in Scotland) number."},
        5900, 5250, 1850, 150, arial(7));
  // Draws the EEA yes/no question, with each answer pointing to the section numbers passed in. One
  // block therefore serves both numberings: 4/5 on company forms and 5/6 on LLP forms.
  auto eeaQuestion = [&](rr::Band& b, double y, const char* yes, const char* no) {
    lines(b, {"Is the corporate " + std::string(llp ? "director" : w.who) + " registered within the European Economic",
              std::string("Area (EEA)?")},
          1563, y, 4177, 160, arial(8, BOLD));
    text(b, std::string("Yes  ") + "\xE2\x86\x92" + "  Complete " + yes, 1800, y + 350, 2000, 170, arial(8));
    text(b, std::string("No   ") + "\xE2\x86\x92" + "  Complete " + no, 1800, y + 550, 2000, 170, arial(8));
  };
  // Company forms fit the EEA section on page 1. The LLP form uses that space for the appointment
  // type and asks the EEA question lower down, at 9450.
  if (!llp) {
    eeaQuestion(p1, 7900, "Section 4", "Section 5");
    eeaSectionCorporateAppointment(p1, "4", v, 8700);
  } else {
    section(p1, "4", "Corporate member's appointment type", 7900);
    text(p1, "Appointment type", 1563, 8220, 1300, 170, arial(8, BOLD));
    text(p1, "Are you being appointed as a designated member?", 1563, 8420, 4000, 170, arial(8));
    // Yes and No are two separate tick boxes, each bound to its own value.
    tickBox(p1, "LOC:DESIGNATED_YES", &v.designatedYes, 2900, 8650);
    text(p1, "Yes", 3250, 8670, 400, 170, arial(8));
    tickBox(p1, "LOC:DESIGNATED_NO", &v.designatedNo, 2900, 8950);
    text(p1, "No", 3250, 8970, 400, 170, arial(8));
    lines(p1, {"Appointment type", "Your designation must match", "the status of the LLP."}, 5900, 8220, 1850, 150,
          arial(7));
    eeaQuestion(p1, 9450, "Section 5", "Section 6");
  }
  // Page 1's footer gets no identification pointer; pages 2 and 3 get v.identification.
  pageFoot(p1, kVersionOfficerForms, nullptr);
  l.pages.push_back(std::move(p1));

  rr::Band p2 = pageBand("Page2");
  pageHead(p2, w.code, w.title);
  if (!llp) {
    // On company forms the non-EEA section opens page 2 at 600, and the signatures follow at 3200.
    nonEeaSectionCorporateAppointment(p2, "5", v, 600);
    signatures(p2, o, "6", 3200);
  } else {
    eeaSectionCorporateAppointment(p2, "5", v, 600);
    nonEeaSectionCorporateAppointment(p2, "6", v, 2100);
    signatures(p2, o, "7", 4700);
  }
  pageFoot(p2, kVersionOfficerForms, &v.identification);
  l.pages.push_back(std::move(p2));

  rr::Band p3 = pageBand("Presenter");
  pageHead(p3, w.code, w.title);
  // The presenter page takes the presenter block built from v, the variant's checklist, the LLP
  // flag and the layout's fixed "0" text.
  presenterPage(p3, presenterBlockOf(v), corporateAppointmentChecklistOf(o), llp, &l.empty);
  pageFoot(p3, kVersionOfficerForms, &v.identification);
  l.pages.push_back(std::move(p3));
}

// Runs one variant end to end. It reads the officer ids from globals, opens the tables, builds the
// layout once, and then hands FormRun an OfficerRange source plus callbacks for checks, printing
// and event rows.
FormOutcome corporateForm(Officer o, std::string_view mode) {
  const int32_t dirId = DIRID;
  const std::string memcoid = rt::upper(MEMCOID.clip());
  const bool llp = o == Officer::LlpMember;
  const std::string name = appointmentFormName(o, true);
  const std::string code = corporateAppointmentWordsOf(o).code;

  // The TableUse objects are locals, so the tables stay in use until this function returns, which
  // is after run.run.
  rt::TableUse useCompany(COMPANY), useEvents(EVENTS), usePerson(PERSON), usePresenters(PRESENTERS);
  std::optional<rt::TableUse> useOfficers;
  // Only the officer table that matches the form is opened: members for LLPs, directors otherwise.
  if (llp) useOfficers.emplace(MEMBERS); else useOfficers.emplace(DIRECTORS);

  // The callbacks capture v, layout, ticks and events by reference. All of them are declared
  // before run, so they outlive every callback call.
  OfficerValues v;
  CorporateAppointmentLayout layout;
  rr::Report report;
  formReport(report);
  buildCorporateAppointment(layout, o, v);
  TickBoxes ticks;
  std::vector<FormEvent> events;

  OfficerRange source(llp, dirId, memcoid);

  FormRun run({.description = name, .variant = Variant::Appointment}, std::string(mode));
  run.source = &source;
  // Returns false only for a company officer whose S_1 is 1, and only after telling the user why.
  // A missing date produces a warning but still returns true.
  run.checks = [&] {
    if (!llp && DIR.S_1 == 1) {
      rt::message("This person is flagged as being a First Director/Secretary and it is therefore inappropriate "
                  "to print a Form " + code + ".",
                  "First Director/Secretary", rt::Icon::Information);
      return false;
    }
    // A zero date counts as not entered, and the form prints with that date left blank.
    if (!llp && DIR.DATE_APPOINTED == 0)
      rt::message("The date appointed has not been entered - Form " + code + " will be printed with a blank date.",
                  "Date not Entered", rt::Icon::Information);
    if (llp && MEM.DATE_ENTERED == 0)
      rt::message("The Date Entered has not been completed - Form LL AP02 will be printed with a blank date.",
                  "Date not Entered", rt::Icon::Information);
    return true;
  };
  // atol gives 0 for text that does not begin with a number.
  const int32_t coid = static_cast<int32_t>(std::atol(COID.clip().c_str()));
  run.print = [&](rr::Report& r) {
    // The order matters here. The records are looked up first, fillCorporateAppointment then reads
    // them into v, and the globals below are set from the filled v.
    lookUpOfficerRecords(llp);
    fillCorporateAppointment(o, v);
    v.logo = LOGOFILE.clip();
    v.version = GLO::VERSION.clip();
    PDF_LONGDESCRIPTION = appointmentLongDescription(o, true);
    ARCOMPANYNAME = v.identification;
    // run.ids is replaced on every print, so after several records it holds the last record's ids.
    // LLP forms pass 0 as the director id, and company forms pass an empty member-company id.
    run.ids = {coid, PER.PERSONID, llp ? 0 : DIR.DIRECTORID, llp ? MEM.MEMBER_COMPANYID.clip() : std::string()};
    // Adds one event per printed record, dated with the member's date entered or the director's
    // date appointed. The events are stored only when eventRow calls addFormEvents.
    events.push_back({llp ? MEM.COMPANYID : DIR.COMPANYID, llp ? MEM.DATE_ENTERED : DIR.DATE_APPOINTED,
                      appointmentEventDescription(o, true), appointmentEventNote(o, true)});
    // ticks.apply receives pointers to the layout's bands. Each band is then printed in page
    // order: page 1, page 2, then the presenter page.
    std::vector<rr::Band*> bands;
    for (rr::Band& b : layout.pages) bands.push_back(&b);
    ticks.apply(bands);
    for (rr::Band* b : bands) r.print(*b);
  };
  run.eventRow = [&] { addFormEvents(events); };
  return run.run(report);
}

}  // namespace

// Public entry points; each one fixes the officer kind and passes the mode through.
FormOutcome FORM_AP02(std::string_view mode) { return corporateForm(Officer::Director, mode); }
FormOutcome FORM_AP04(std::string_view mode) { return corporateForm(Officer::Secretary, mode); }
FormOutcome FORM_LLAP02(std::string_view mode) { return corporateForm(Officer::LlpMember, mode); }

// Registers each entry under its procedure name during static initialisation. The thread's p1
// becomes the mode, and the returned outcome is discarded.
static ProcedureRegistration registerAp02("FORM_AP02", [](const rt::ThreadParameters& p) { FORM_AP02(p.p1); });
static ProcedureRegistration registerAp04("FORM_AP04", [](const rt::ThreadParameters& p) { FORM_AP04(p.p1); });
static ProcedureRegistration registerLlAp02("FORM_LLAP02",
                                            [](const rt::ThreadParameters& p) { FORM_LLAP02(p.p1); });

}  // namespace tq
