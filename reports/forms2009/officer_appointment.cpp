// Forms AP01, AP03 and LL AP01: the appointment of an individual as a
// director, a secretary or a member of an LLP.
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

// Eight box positions for one date field, grouped two, two and four by the wider gaps from 1885 to
// 2469 and from 2729 to 3313. charBoxes and datePicture get the same list, so the drawn picture
// lines up with the character boxes. The list serves both the appointment date and the date of
// birth.
const std::vector<double> kOfficerAppointmentDateX = {1604, 1885, 2469, 2729, 3313, 3583, 3865, 4125};
// Eight evenly spaced positions, about 270 apart, for the company or LLP number boxes on page 1.
const std::vector<double> kNumberX = {1573, 1844, 2115, 2385, 2656, 2917, 3188, 3458};

// Per-officer wording used by buildAppointment and appointmentForm. The pointer members refer to
// string literals, which have static storage, so a record can be returned by value and kept
// without owning any text.
struct OfficerAppointmentWords {
  const char* code;        // "AP01"
  const char* llPrefix;    // "LL" above the code, or ""
  const char* title;
  std::vector<std::string> basis;
  const char* who;         // "director"
  const char* corporateForm;
  const char* entity;      // "Company" / "LLP"
};

// Picks the wording for one officer type. The director and LLP member forms both use the code
// "AP01"; the LLP form is told apart by llPrefix "LL", its own corporate form and a four-line
// basis instead of three. A value outside the three cases falls through to an empty record whose
// pointers are null.
OfficerAppointmentWords officerAppointmentWordsOf(Officer o) {
  switch (o) {
    case Officer::Director:
      return {"AP01", "", "Appointment of director", {"In accordance with", "Section 167 of the", "Companies Act 2006."},
              "director", "AP02", "Company"};
    case Officer::Secretary:
      return {"AP03", "", "Appointment of secretary", {"In accordance with", "Section 276 of the", "Companies Act 2006."},
              "secretary", "AP04", "Company"};
    case Officer::LlpMember:
      return {"AP01", "LL", "Appointment of member of a Limited Liability Partnership (LLP)",
              {"In accordance with", "Section 9 of the", "Limited Liability", "Partnerships Act 2000."}, "member",
              "LL AP02", "LLP"};
  }
  return {};
}

// Checklist shown on the presenter page. The director and LLP member lists each have eleven items
// and the secretary's has seven: it has no date of birth, nationality, residential address or
// section 243 items. The LLP list also adds the appointment type and designated member items.
std::vector<std::string> officerAppointmentChecklistOf(Officer o) {
  switch (o) {
    case Officer::Director:
      return {"The company name and number match the information held on the public Register.",
              "You have provided the business occupation.", "You have provided the date of birth.",
              "You have provided the date of appointment.", "You have provided the nationality in Section 3.",
              "You have provided both the service address and the usual residential address.",
              "You have provided physical addresses (no PO Box, DX or LP numbers).",
              "You have provided any former names used in the last 20 years.",
              "Any application under section 243 is enclosed.", "The new director has signed the form.",
              "The form has been signed by an authorising person."};
    case Officer::Secretary:
      return {"The company name and number match the information held on the public Register.",
              "You have provided the date of appointment.", "You have provided the service address.",
              "You have provided a physical address (no PO Box, DX or LP numbers).",
              "You have provided any former names used in the last 20 years.",
              "The new secretary has signed the form.", "The form has been signed by an authorising person."};
    case Officer::LlpMember:
      return {"The LLP name and number match the information held on the public Register.",
              "You have provided the date of birth.", "You have provided the date of appointment.",
              "You have provided the appointment type.", "You have indicated whether a designated member.",
              "You have provided both the service address and the usual residential address.",
              "You have provided physical addresses (no PO Box, DX or LP numbers).",
              "You have provided any former names used in the last 20 years.",
              "Any application under section 243 is enclosed.", "The new member has signed the form.",
              "The form has been authorised by a designated member."};
  }
  return {};
}

// Holds the built pages for one run. checkValues starts with one element, "0", and the address of
// that single element is given to both the section 243 tick box on page 2 and the presenter page,
// so both use the same string.
struct AppointmentLayout {
  std::vector<rr::Band> pages;
  std::vector<std::string> checkValues{"0"};
};

// Builds every page band once, before any record is read. The controls get the addresses of v's
// fields and of layout's check value, and appointmentForm's print step fills those values later,
// so v and layout must stay in place until printing ends. Pages are appended in order: page 1,
// page 2 (not on the secretary's form), signatures, presenter. That gives four pages for the
// director and LLP forms and three for the secretary's.
void buildAppointment(AppointmentLayout& l, Officer o, OfficerValues& v) {
  const OfficerAppointmentWords w = officerAppointmentWordsOf(o);
  const bool llp = o == Officer::LlpMember;
  const std::string who = w.who;
  const std::string whoTitle = std::string(1, static_cast<char>(std::toupper(who[0]))) + who.substr(1);
  // Page 1.
  rr::Band p1 = pageBand("Page1");
  // Only the LLP form prints the "LL" prefix at the top left, above the shared heading that
  // carries the code.
  if (llp) text(p1, w.llPrefix, 0, 0, 700, 300, arial(18, BOLD));
  formHead(p1, w.code, w.title, w.basis, &v.logo, &v.version);
  // The second guidance list sends the reader to the corporate form taken from corporateForm: AP02
  // for a director, AP04 for a secretary and LL AP02 for an LLP member.
  guidance(p1, {"You may use this form", "to appoint an individual", "as a " + who + "."},
           {"You cannot use the form to", "appoint a corporate " + who + ".",
            std::string("To do this, please use form ") + w.corporateForm,
            "'Appointment of corporate " + who + "'."});
  // Only the labels change between company and LLP wording. The bound field names, such as
  // LOC:COMPANYNUMBER, are the same on all three forms.
  section(p1, "1", llp ? "LLP details" : "Company details", 2900);
  boxLabel(p1, llp ? "LLP number" : "Company number", 3458);
  charBoxes(p1, "LOC:COMPANYNUMBER", &v.companyNumber, kNumberX, 3458);
  boxLabel(p1, llp ? "LLP name in full" : "Company name in full", 3853);
  field(p1, "COM:CORRESPADDRESS", &v.fullName, 1563, 3813, 4177, 417, true, true);
  section(p1, "2", "Date of " + who + "'s appointment", 4300);
  boxLabel(p1, "Date of appointment", 4645);
  // The date boxes sit at 4625 and their label at 4645, 20 lower. The same offset is used for the
  // date of birth (7073 and 7093) and the postcode (9875 and 9895).
  charBoxes(p1, "LOC:APPDATE", &v.date, kOfficerAppointmentDateX, 4625);
  datePicture(p1, kOfficerAppointmentDateX, 4625);
  section(p1, "3", "New " + who + "'s details", 4950);
  labelled(p1, "Title *", &v.title, 5250, "PER:TITLE");
  labelled(p1, "Full forename(s)", &v.forenames, 5530, "PER:FORENAMES");
  labelled(p1, "Surname", &v.surname, 5810, "PER:SURNAME");
  labelled(p1, "Former name(s)", &v.previousName, 6090, "LOC:PREVIOUSNAME");
  // Side notes go in the right-hand column at x 5900 and width 1850. This one starts at 5530,
  // level with the forenames row rather than the former name row.
  lines(p1, {"Former name(s)", "Please provide any previous", "names (including maiden or",
             "married names) which have", "been used for business", "purposes in the last 20 years.",
             "Continue in section 6 if required."},
        5900, 5530, 1850, 150, arial(7));
  // Section 4 sits at a fixed position. On the secretary's form the residence, birth and
  // occupation rows are skipped, so the service address still starts at 7950 and the space above
  // it stays blank.
  const double sectionFour = 7950;
  // Country of residence and date of birth are drawn for directors and LLP members only. Inside
  // this block, nationality and business occupation go only to directors, and the designated
  // member question only to LLP members.
  if (o != Officer::Secretary) {
    labelled(p1, "Country/State of residence", &v.countryOfResidence, 6370, "PER:ADDRESSCOUNTRY");
    lines(p1, {"Country/State of residence", "This is in respect of your usual", "residential address as stated",
               "in section 4a."},
          5900, 6650, 1850, 150, arial(7));
    // Nationality shares y 6650 with the residence side note; they sit in different columns.
    if (o == Officer::Director) labelled(p1, "Nationality", &v.nationality, 6650, "PER:NATIONAILTY");
    boxLabel(p1, "Date of birth", 7093);
    charBoxes(p1, "LOC:DIRDOB", &v.dob, kOfficerAppointmentDateX, 7073);
    datePicture(p1, kOfficerAppointmentDateX, 7073);
    // Because the enclosing condition already excludes the secretary, the else branch is reached
    // only for an LLP member.
    if (o == Officer::Director) {
      labelled(p1, "Business occupation (if any)", &v.occupation, 7450, "LOC:BUSINESS_OCCUPATION");
      lines(p1, {"Business occupation", "If you have a business", "occupation, please enter here.",
                 "If you do not, please leave blank."},
            5900, 7300, 1850, 150, arial(7));
    } else {
      text(p1, "Appointment type", 1563, 7420, 1300, 170, arial(8, BOLD));
      text(p1, "Are you being appointed as a designated member?", 1563, 7600, 3000, 170, arial(8));
      // Yes and No are two independent tick boxes with separate fields, designatedYes and
      // designatedNo. Nothing here links them.
      tickBox(p1, "LOC:DESIGNATED_YES", &v.designatedYes, 2900, 7780);
      text(p1, "Yes", 3250, 7800, 400, 170, arial(8));
      tickBox(p1, "LOC:DESIGNATED_NO", &v.designatedNo, 3800, 7780);
      text(p1, "No", 4150, 7800, 400, 170, arial(8));
    }
  }
  section(p1, "4", "New " + who + "'s service address", sectionFour);
  // The secretary gives only a service address, so one line at +320 is enough. The other forms add
  // a second line pointing to section 4a on page 2, which is why their text is split at +300 and
  // +460.
  if (o == Officer::Secretary) {
    text(p1, "Please complete your service address below.", 1563, sectionFour + 320, 4177, 170, arial(8));
  } else {
    text(p1, "Please complete your service address below. You must also complete", 1563, sectionFour + 300, 4177,
         160, arial(8));
    text(p1, "your usual residential address in Section 4a.", 1563, sectionFour + 460, 4177, 160, arial(8));
  }
  // The registered office wording follows the entity: "The LLP's" for an LLP member, "The
  // Company's" otherwise.
  lines(p1, {"Service address", "If you provide your residential", "address here it will appear on",
             "the public record.", llp ? "Please state 'The LLP's" : "Please state 'The Company's",
             "Registered Office' if your service", "address will be recorded in the", "register as the",
             "registered office."},
        5900, sectionFour + 300, 1850, 150, arial(7));
  address(p1, &v.srv1, &v.srv2, &v.srv3, &v.srvTown, &v.srvCounty, 8500);
  boxLabel(p1, "Postcode", 9895);
  // The eight postcode box positions are close to, but not the same as, kNumberX and the
  // residential postcode list on page 2.
  charBoxes(p1, "LOC:DIRSRVADDPCODE", &v.srvPcode, {1583, 1823, 2115, 2385, 2677, 2906, 3188, 3458}, 9875);
  labelled(p1, "Country", &v.srvCountry, 10200, "LOC:SERVICEADDRESSCOUNTRY");
  // Page 1's footer gets nullptr, while every later page passes &v.identification.
  pageFoot(p1, kVersionOfficerForms, nullptr);
  l.pages.push_back(std::move(p1));

  // Page 2: the usual residential address (not the secretary's form).
  if (o != Officer::Secretary) {
    rr::Band p2 = pageBand("Page2");
    pageHead(p2, w.code, w.title);
    // One of two boxed X marks on this page. The other sits at the bottom left corner, at 0 and
    // 10300.
    p2.add(rr::Control{.kind = rr::ControlKind::Box, .x = 7350, .y = 0, .w = 300, .h = 300, .lineWidth = 10});
    text(p2, "X", 7350, 40, 300, 240, arial(12, BOLD));
    text(p2, "This page is not shown on the public record", 1563, 700, 4177, 240, arial(10, BOLD));
    text(p2, "Do not cover this barcode", 1563, 1000, 4177, 170, arial(8));
    section(p2, "4a", "New " + who + "'s usual residential address", 2400);
    text(p2, "Please complete your usual residential address below.", 1563, 2720, 4177, 170, arial(8));
    lines(p2, {"Usual residential address", "If you provide 'Same as service", "address' here, your usual",
               "residential address will not", "appear on the public record.", "You cannot use 'Same as service",
               "address' if your service address", llp ? "is stated as 'The LLP's" : "is stated as 'The Company's",
               "Registered Office'.", "The address cannot be a PO Box,", "DX or LP number."},
          5900, 2720, 1850, 150, arial(7));
    address(p2, &v.res1, &v.res2, &v.res3, &v.resTown, &v.resCounty, 3100);
    boxLabel(p2, "Postcode", 4708);
    charBoxes(p2, "LOC:DIRRESADDPCODE", &v.resPcode, {1573, 1813, 2125, 2396, 2667, 2917, 3188, 3458}, 4688);
    labelled(p2, "Country", &v.resCountry, 5050, "LOC:RESADDRESSCOUNTRY");
    text(p2, "Section 243 exemption", 1563, 5600, 4177, 220, arial(10, BOLD));
    lines(p2, {"Only tick the box below if you are in the process of applying for, or have",
               "been granted, exemption by the Registrar from disclosing your usual residential",
               "address to credit reference agencies under section 243 of the Companies Act 2006."},
          1563, 5880, 4177, 160, arial(8));
    // The section 243 tick box reads and writes checkValues[0], the same string later passed to
    // the presenter page.
    tickBox(p2, "SECTION243", &l.checkValues[0], 1563, 6420);
    text(p2, "Different postal address: If you are applying for, or have been granted, a section 243 exemption,",
         1563, 6750, 4177, 160, arial(8));
    text(p2, "please post this whole form to the different postal address shown in 'Where to send'.", 1563, 6910,
         4177, 160, arial(8));
    text(p2, "Section 243 of", 5900, 5880, 1850, 150, arial(7));
    // The statute reference in the side column changes wording for the LLP form.
    text(p2, llp ? "the Companies Act 2006 as applied to LLPs" : "Companies Act 2006", 5900, 6030, 1850, 150,
         arial(7));
    p2.add(rr::Control{.kind = rr::ControlKind::Box, .x = 0, .y = 10300, .w = 300, .h = 300, .lineWidth = 10});
    text(p2, "X", 0, 10340, 300, 240, arial(12, BOLD));
    pageFoot(p2, kVersionOfficerForms, &v.identification);
    l.pages.push_back(std::move(p2));
  }

  // Signatures and additional former names.
  rr::Band p3 = pageBand("Signatures");
  pageHead(p3, w.code, w.title);
  section(p3, "5", "Signatures", 600);
  // The LLP consent sentence always says "member"; the company forms insert who, either director
  // or secretary.
  if (llp) {
    text(p3, "I consent to act as member of the above named LLP.", 1563, 950, 4177, 170, arial(8));
  } else {
    text(p3, "I consent to act as " + who + " of the above named company.", 1563, 950, 4177, 170, arial(8));
  }
  text(p3, "New " + who + "'s", 1563, 1250, 1300, 170, arial(8));
  text(p3, "Signature", 1563, 1420, 1300, 170, arial(8));
  // Both signature areas are grey boxes of 2840 by 500 with no field bound to them.
  p3.add(rr::Control{.kind = rr::ControlKind::Box, .x = 2900, .y = 1250, .w = 2840, .h = 500, .lineWidth = 8,
                     .colour = kGrey});
  text(p3, "Authorising signature", 1563, 2000, 1300, 170, arial(8));
  text(p3, "Signature", 1563, 2170, 1300, 170, arial(8));
  p3.add(rr::Control{.kind = rr::ControlKind::Box, .x = 2900, .y = 2000, .w = 2840, .h = 500, .lineWidth = 8,
                     .colour = kGrey});
  // LLP forms list only designated member and judicial factor as signatories and leave out the
  // Societas Europaea side note that company forms carry.
  if (llp) {
    lines(p3, {"This form may be signed and authorised by: Designated member,", "Judicial factor."}, 1563, 2700,
          4177, 170, arial(8));
  } else {
    lines(p3, {"This form may be signed by:", "Director, Secretary, Person authorised, Administrator,",
               "Administrative receiver, Receiver, Receiver manager,", "Charity commission receiver and manager,",
               "CIC manager, Judicial factor."},
          1563, 2700, 4177, 170, arial(8));
    lines(p3, {"Societas Europaea", "If the form is being filed on", "behalf of a Societas Europaea",
               "(SE) please delete 'director' and", "insert details of which organ", "of the SE the person",
               "signing has membership.", "", "Person authorised", "Under either section 270 or 274",
               "of the Companies Act 2006."},
          5900, 1250, 1850, 150, arial(7));
  }
  // Section 6 gives extra room for the former names that section 3 tells the reader to continue
  // here. It is an unbound grey box.
  section(p3, "6", "Additional former names (continued from Section 3)", 5500);
  text(p3, "Former names", 1563, 5850, 1300, 170, arial(8));
  p3.add(rr::Control{.kind = rr::ControlKind::Box, .x = 2900, .y = 5850, .w = 2840, .h = 2000, .lineWidth = 8,
                     .colour = kGrey});
  lines(p3, {"Additional former names", "Use this space to enter any", "additional names."}, 5900, 5850, 1850, 150,
        arial(7));
  pageFoot(p3, kVersionOfficerForms, &v.identification);
  l.pages.push_back(std::move(p3));

  rr::Band p4 = pageBand("Presenter");
  pageHead(p4, w.code, w.title);
  // The presenter page gets the presenter block built from v, this officer's checklist, the llp
  // flag and the shared checkValues[0].
  presenterPage(p4, presenterBlockOf(v), officerAppointmentChecklistOf(o), llp, &l.checkValues[0]);
  pageFoot(p4, kVersionOfficerForms, &v.identification);
  l.pages.push_back(std::move(p4));
}

// Runs one appointment form for officer type o in the given mode. It reads the handover globals
// first, keeps the tables in use for the whole call, builds the layout once, then gives FormRun
// three callbacks: checks, print and eventRow. Those callbacks capture locals by reference, and
// they are safe to call only while run.run is executing, before this function returns.
FormOutcome appointmentForm(Officer o, std::string_view mode) {
  // The caller's hand-over, read once.
  const int32_t dirId = DIRID;
  // MEMCOID is clipped and upper-cased. COID goes through atol, which yields 0 for text with no
  // leading digits.
  const std::string memcoid = rt::upper(MEMCOID.clip());
  const int32_t coid = static_cast<int32_t>(std::atol(COID.clip().c_str()));
  const bool llp = o == Officer::LlpMember;
  const std::string name = appointmentFormName(o);
  const std::string code = officerAppointmentWordsOf(o).code;

  // The TableUse objects last until the function returns, which covers the whole run. The optional
  // lets one variable hold either MEMBERS or DIRECTORS, so only the table this officer type needs
  // is constructed.
  rt::TableUse useCompany(COMPANY), useEvents(EVENTS), usePerson(PERSON), usePresenters(PRESENTERS);
  std::optional<rt::TableUse> useOfficers;
  if (llp) useOfficers.emplace(MEMBERS); else useOfficers.emplace(DIRECTORS);

  OfficerValues v;
  AppointmentLayout layout;
  rr::Report report;
  formReport(report);
  // The layout is built while v is still empty; the values come later, in print.
  buildAppointment(layout, o, v);
  TickBoxes ticks;
  // print fills this record and eventRow reads it. Each print overwrites it, so eventRow sees only
  // the values from the latest print.
  struct {
    int32_t companyId = 0, date = 0;
    std::string description, note;
  } event;

  OfficerRange source(llp, dirId, memcoid);
  source.single = true;  // one record, the LLP member too

  FormRun run({.description = name, .variant = Variant::Appointment},
              std::string(mode));
  run.source = &source;
  // Returning false is the only refusal path: a company officer whose DIR.S_1 equals 1 gets a
  // message and no form. A missing date only shows an information message and returns true, so
  // printing goes ahead with a zero date, and that zero also goes into the event row.
  run.checks = [&] {
    if (!llp && DIR.S_1 == 1) {
      rt::message("This person is flagged as being a First Director/Secretary and it is therefore inappropriate "
                  "to print a Form " + code + ".",
                  "First Director/Secretary", rt::Icon::Information);
      return false;
    }
    // A company form checks DIR.DATE_APPOINTED, and an LLP form checks MEM.DATE_ENTERED instead.
    if (!llp && DIR.DATE_APPOINTED == 0)
      rt::message("The date appointed has not been entered - Form " + code + " will be printed with a blank date.",
                  "Date not Entered", rt::Icon::Information);
    if (llp && MEM.DATE_ENTERED == 0)
      rt::message("The Date Entered has not been completed - Form LL AP01 will be printed with a blank date.",
                  "Date not Entered", rt::Icon::Information);
    return true;
  };
  run.print = [&](rr::Report& r) {
    v.logo = lookUpOfficerRecords(llp);
    // fillAppointment fills v for the current record. The logo and version are then set from
    // LOGOFILE and GLO::VERSION.
    fillAppointment(o, v);
    v.logo = LOGOFILE.clip();
    v.version = GLO::VERSION.clip();
    // Both globals are rewritten on each print. ARCOMPANYNAME copies the identification that
    // fillAppointment produced.
    PDF_LONGDESCRIPTION = appointmentLongDescription(o);
    ARCOMPANYNAME = v.identification;
    // ids holds the company id from the handover, the person id, the director id (0 for an LLP)
    // and the member company id (empty for a company).
    run.ids = {coid, PER.PERSONID, llp ? 0 : DIR.DIRECTORID, llp ? MEM.MEMBER_COMPANYID.clip() : std::string()};
    // The event row's values, as printed.
    event = {llp ? MEM.COMPANYID : DIR.COMPANYID, llp ? MEM.DATE_ENTERED : DIR.DATE_APPOINTED,
             appointmentEventDescription(o), appointmentEventNote(o)};
    // The pages are gathered as pointers so ticks.apply can work on all of them together. Each
    // page is then printed in build order.
    std::vector<rr::Band*> bands;
    for (rr::Band& b : layout.pages) bands.push_back(&b);
    ticks.apply(bands);
    for (rr::Band* b : bands) r.print(*b);
  };
  // eventRow adds a single event, built from whatever the last print left in event.
  run.eventRow = [&] { addFormEvent(event.companyId, event.date, event.description, event.note); };
  return run.run(report);
}

}  // namespace

// The three public entry points differ only in the officer type passed to appointmentForm.
FormOutcome FORM_AP01(std::string_view mode) { return appointmentForm(Officer::Director, mode); }
FormOutcome FORM_AP03(std::string_view mode) { return appointmentForm(Officer::Secretary, mode); }
FormOutcome FORM_LLAP01(std::string_view mode) { return appointmentForm(Officer::LlpMember, mode); }

// Each procedure name is registered against a lambda that passes p.p1 as the mode and discards the
// FormOutcome.
static ProcedureRegistration registerAp01("FORM_AP01", [](const rt::ThreadParameters& p) { FORM_AP01(p.p1); });
static ProcedureRegistration registerAp03("FORM_AP03", [](const rt::ThreadParameters& p) { FORM_AP03(p.p1); });
static ProcedureRegistration registerLlAp01("FORM_LLAP01",
                                            [](const rt::ThreadParameters& p) { FORM_LLAP01(p.p1); });

}  // namespace tq
