// Forms CH02, CH04 and LL CH02: a change in the particulars of a corporate
// director, secretary or LLP member.
#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/efiling_work/efile_company_csv.h"
#include "dictionary/tables/events/events.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/presenters.h"
#include "reports/forms2009/change_values.h"
#include "reports/forms2009/form_page.h"
#include "reports/forms2009/form_records.h"
#include "reports/forms2009/form_rules.h"
#include "reports/forms2009/forms2009.h"
#include "reports/forms2009/officer_pages.h"
#include "reports/forms2009/officer_range.h"
#include "reports/forms2009/tick_boxes.h"
#include "runtime/core/text.h"
#include "runtime/report/report.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace {

using namespace forms2009;

// Eight x positions shared by the date-of-change boxes and the date picture, which keeps them
// aligned.
const std::vector<double> kCorporateChangeDateX = {1604, 1885, 2469, 2729, 3313, 3583, 3865, 4125};
// X positions of the eight postcode character boxes in section 5.
const std::vector<double> kPostcodeX = {1583, 1823, 2115, 2385, 2677, 2906, 3188, 3458};

// forLines and notForLines feed the guidance block, and currentHead titles section 2. In every
// variant, later holds the same text as title.
struct CorporateChangeWords {
  std::string code, title, later;  // `later`: the title on pages 2 and 3
  std::vector<std::string> basis, forLines, notForLines;
  std::string currentHead;
};

// Each enumerator shown has a case. The empty return is reached only for other values, and it
// leaves every string and list empty.
CorporateChangeWords corporateChangeWordsOf(Officer o) {
  switch (o) {
    case Officer::Director:
      return {"CH02", "Change of corporate director's details", "Change of corporate director's details",
              {"In accordance with", "Section 167 of the", "Companies Act 2006."},
              {"You may use this form to", "change the details of a", "corporate director."},
              {"You cannot use this form if you are", "changing the details of a corporate",
               "secretary. To do this, please use", "form CH04 'Change of corporate", "secretary's details'."},
              "Director's current details on the Register"};
    case Officer::Secretary:
      return {"CH04", "Change of corporate secretary's details", "Change of corporate secretary's details",
              {"In accordance with", "Section 276 of the", "Companies Act 2006."},
              {"You may use this form to", "change the details of a", "corporate secretary."},
              {"You cannot use this form if you are", "changing the details of a corporate",
               "director. To do this, please use", "form CH02 'Change of corporate", "director's details'."},
              "Secretary's current details on the Register"};
    case Officer::LlpMember:
      return {"LL CH02", "Change of details of a corporate member of a Limited Liability Partnership (LLP)",
              "Change of details of a corporate member of a Limited Liability Partnership (LLP)",
              {"In accordance with", "Section 9 of the", "Limited Liability", "Partnerships Act 2000."},
              {"You may use this form to", "change the details of a", "corporate member of an", "LLP."},
              {"You cannot use this form to change", "the details of an individual member.",
               "To do this, please use form LL CH01", "'Change of details of a member", "of a Limited Liability Partnership",
               "(LLP)'."},
              "Corporate member's current details on the Register"};
  }
  return {};
}

// The LLP list points to the status consent in section 6 and the designated member's signature in
// section 9, matching the LLP page 2. The company list ends with a single signature, which is
// section 8 on its page 2.
std::vector<std::string> corporateChangeChecklistOf(Officer o) {
  if (o == Officer::LlpMember)
    return {"The LLP name and number match the information held on the public record.",
            "You have entered in Section 3 the date of change of details.",
            "You have entered the relevant change of details.",
            "A new address must be a physical location. It cannot be a PO Box number (unless part",
            "of a full address), DX or LP (Legal Post in Scotland) number.",
            "You have signed your consent if you have changed your membership status in Section 6.",
            "A designated member has signed the form in Section 9."};
  return {"The company name and number match the information held on the public Register.",
          "You have entered in section 3 the date of change of details.",
          "You have entered the relevant change of details.",
          "A new address must be a physical location. It cannot be a PO Box number (unless part",
          "of a full address), DX or LP (Legal Post in Scotland) number.", "You have signed the form."};
}

// Built once and reprinted for every record. The builder passes the addresses of ChangeValues
// members into the bands, so v must outlive the layout.
struct CorporateChangeLayout {
  std::vector<rr::Band> pages;
  std::string empty = "0";
};

// Draws a grey box 2840 wide and 450 tall at x 2900, with a small caption 20 below its top. Both
// the consent signature and the final signature use it.
void corporateSignatureBox(rr::Band& b, double y) {
  b.add(rr::Control{.kind = rr::ControlKind::Box, .x = 2900, .y = y, .w = 2840, .h = 450, .lineWidth = 8,
                    .colour = kGrey});
  text(b, "Signature", 2950, y + 20, 1000, 150, arial(7));
}

// A field whose label is broken into short lines in the left column.
void labelledLines(rr::Band& b, std::initializer_list<const char*> label, std::string* value, double y,
                   const std::string& name) {
  // The label lines fill the left column from 1563, 1300 wide. The value field starts at 2900 on
  // the same y and is one 240-high line.
  lines(b, label, 1563, y, 1300, 150, arial(8));
  field(b, name, value, 2900, y, 2840, 240);
}

// Draws the EEA change section at y and returns y + 1800 as the top of the next section, so
// sections chain. For example, the company page 2 passes 600 and gets back 2400 for the non-EEA
// section.
double eeaSectionCorporateChange(rr::Band& b, const std::string& number, const std::string& title, ChangeValues& v, double y) {
  section(b, number, title, y);
  lines(b, {"Please give any new details of the register where the company file is kept",
            "(including the relevant state) and any change of registration number in", "that register."},
        1563, y + 320, 4177, 160, arial(8));
  labelledLines(b, {"New details where", "the company/firm is", "registered"}, &v.eeaPlace, y + 850,
                "LOC:EEA_CORPORATEPLACEOFREGISTRATION");
  labelledLines(b, {"New registration", "number"}, &v.eeaRegNo, y + 1350, "LOC:EEA_CORPORATEREGNO");
  lines(b, {"EEA", "A full list of countries of the EEA", "can be found in our guidance:",
            "www.companieshouse.gov.uk", "", "This is the register mentioned in", "Article 3 of the First Company",
            "Law Directive (68/151/EEC)."},
        5900, y + 320, 1850, 150, arial(7));
  return y + 1800;
}

// Returns y + 3000, which leaves room below the last field at y + 2550. On the company page 2,
// 2400 becomes 5400, the top of the signature section. On the LLP page 2, 4850 becomes 7850.
double nonEeaSectionCorporateChange(rr::Band& b, const std::string& number, const std::string& title, ChangeValues& v,
                     double y) {
  section(b, number, title, y);
  lines(b, {"Please show any change of details of the legal form of the corporate body",
            "or firm and the law by which it is governed. If applicable, please also",
            "show any change of details of the register in which it is entered (including",
            "the state) and its registration number in that register."},
        1563, y + 320, 4177, 160, arial(8));
  labelledLines(b, {"Change of details of", "the legal form of the", "corporate body or firm"}, &v.legalForm,
                y + 1050, "LOC:NONEEA_LEGALFORM");
  labelledLines(b, {"Change of details of", "governing law"}, &v.lawGoverned, y + 1550, "LOC:NONEEA_GOVERNINGLAW");
  labelledLines(b, {"If applicable, new", "details where the", "company/firm is", "registered"}, &v.nonEeaPlace,
                y + 1900, "LOC:NONEEA_CORPORATEPLACEOFREGISTRATION");
  labelledLines(b, {"New registration", "number"}, &v.nonEeaRegNo, y + 2550, "LOC:NONEEA_CORPORATEREGNO");
  lines(b, {"Non-EEA", "Where you have provided", "details of the register (including", "state) where the company or",
            "firm is registered, you must also", "provide its number in that", "register."},
        5900, y + 1050, 1850, 150, arial(7));
  return y + 3000;
}

// Builds the three bands. Page 1 holds the entity, the current name, the date, the new name and
// the new address. Page 2 holds the registration changes and the signature; LLPs add a status
// section first, so they number 6 to 9 against the companies' 6 to 8. The presenter page comes
// last.
void buildCorporateChange(CorporateChangeLayout& l, Officer o, ChangeValues& v) {
  const CorporateChangeWords w = corporateChangeWordsOf(o);
  const bool llp = o == Officer::LlpMember;
  rr::Band p1 = pageBand("DETAIL1");
  formHead(p1, w.code, w.title, w.basis, &v.logo, &v.version);
  // Unlike the appointment forms, the guidance block also receives !llp.
  guidance(p1, w.forLines, w.notForLines, !llp);
  section(p1, "1", llp ? "LLP details" : "Company details", 2950);
  boxLabel(p1, llp ? "LLP number" : "Company number", 3478);
  charBoxes(p1, "LOC:COMPANYNUMBER", &v.companyNumber, {1573, 1844, 2115, 2385, 2656, 2917, 3188, 3458}, 3458);
  boxLabel(p1, llp ? "LLP name in full" : "Company name in full", 3853);
  field(p1, "COM:CORRESPADDRESS", &v.fullName, 1563, 3813, 4177, 417, true, true);
  section(p1, "2", w.currentHead, 4330);
  boxLabel(p1, "Corporate body/firm name", 4728);
  // The current name on the register goes in OLD_NAME; the side note says it identifies the
  // record.
  field(p1, "OLD_NAME", &v.oldName, 1563, 4688, 4177, 417, true, true);
  lines(p1, {"Current details", "This information is used to ident-", "ify your details on the " +
             std::string(llp ? "LLP" : "public"), "record."},
        5900, 4688, 1850, 150, arial(7));
  // The section heading sits 300 above dateY: 5200 for LLPs and 5158 for companies.
  const double dateY = llp ? 5500 : 5458;
  section(p1, "3", "Date of change of details", dateY - 300);
  boxLabel(p1, "Date of change of details", dateY + 20);
  charBoxes(p1, "LOC:DATECHANGE", &v.dateChange, kCorporateChangeDateX, dateY);
  datePicture(p1, kCorporateChangeDateX, dateY);
  lines(p1, {"Please complete the appropriate sections to indicate which of your details",
             "have changed."},
        1563, dateY + 300, 4177, 160, arial(8));
  // The name heading sits 620 above nameY: 5974 for LLPs and 6276 for companies. LLPs put the
  // instruction in the side column, while companies put it 300 above the field.
  const double nameY = llp ? 6594 : 6896;
  section(p1, "4", "Change of name details", nameY - 620);
  if (llp)
    lines(p1, {"New name", "Please enter your new name."}, 5900, nameY, 1850, 150, arial(7));
  else
    text(p1, "Please enter your new name.", 1563, nameY - 300, 4177, 160, arial(8));
  boxLabel(p1, "Change of corporate body/firm name", nameY + 40);
  field(p1, "LOC:NEWSURNAME", &v.newSurname, 1563, nameY, 4177, 417, true, true);
  // The address block is placed from the postcode row. Companies use 9083, giving an address at
  // 7783 and a heading at 7453. LLPs use 8813, 7513 and 7183.
  const double pcodeY = llp ? 8813 : 9083;
  const double addressY = pcodeY - 1300;
  section(p1, "5", "Change of registered or principal office address", addressY - 330);
  address(p1, &v.res1, &v.res2, &v.res3, &v.resTown, &v.resCounty, addressY);
  boxLabel(p1, "Postcode", pcodeY + 20);
  // The postcode value is bound under a different name for members than for directors and
  // secretaries.
  charBoxes(p1, llp ? "LOC:MEMRESADDPCODE" : "LOC:DIRRESADDPCODE", &v.resPcode, kPostcodeX, pcodeY);
  labelled(p1, "Country", &v.resCountry, pcodeY + 300, "LOC:RESADDRESSCOUNTRY");
  lines(p1, {"Registered or principal", "address", "This is the address that will", "appear on the public record.",
             "This address must be a physical", "location for the delivery of", "documents. It cannot be a PO box",
             "number (unless contained within", "a full address), DX number or LP", "(Legal post in Scotland) number."},
        5900, addressY, 1850, 150, arial(7));
  pageFoot(p1, kVersionOfficerForms, nullptr);
  l.pages.push_back(std::move(p1));

  rr::Band p2 = pageBand("DETAIL2");
  pageHead(p2, w.code, w.later);
  // y tracks the top of the next page 2 section, fed by the return values of the two section
  // helpers.
  double y = 600;
  if (llp) {
    // The status section uses fixed positions rather than offsets from y. Its consent box runs
    // from 2400 to 2850, so y then jumps to 3050 for the EEA section.
    section(p2, "6", "Change of status of corporate member", y);
    text(p2, "I consent to act as a", 1563, 1300, 2000, 170, arial(8));
    tickBox(p2, "LOC:DESIGNATEDMEMBERSTATUS", &v.designatedStatus, 1573, 1552);
    text(p2, "designated member", 1900, 1572, 2000, 170, arial(8));
    tickBox(p2, "LOC:NONDESIGNATEDMEMBERSTATUS", &v.nonDesignatedStatus, 1573, 1813);
    text(p2, "member", 1900, 1833, 2000, 170, arial(8));
    text(p2, "of the above named LLP.", 1563, 2100, 4177, 170, arial(8));
    lines(p2, {"Member's consent", "signature"}, 1563, 2450, 1300, 150, arial(8));
    corporateSignatureBox(p2, 2400);
    lines(p2, {"Change of status", "Please tick one box.", "", "Consent signature",
               "The member must sign to consent", "to the change of status."},
          5900, 1300, 1850, 150, arial(7));
    y = 3050;
    // For LLPs the chain runs 3050, 4850 and 7850, and the signature section 9 starts at 7850.
    y = eeaSectionCorporateChange(p2, "7", "Change of European Economic Area (EEA) company details", v, y);
    y = nonEeaSectionCorporateChange(p2, "8", "Change of non-European Economic Area company details", v, y);
    section(p2, "9", "Signature", y);
    text(p2, "I am signing this form on behalf of the LLP.", 1563, y + 320, 4177, 170, arial(8));
    corporateSignatureBox(p2, y + 550);
    text(p2, "This form may be signed by: Designated member, Judicial factor.", 1563, y + 1100, 4177, 170, arial(8));
  } else {
    // For companies the chain runs 600, 2400 and 5400, so section 8 starts at 5400 and its signer
    // list sits at 6550.
    y = eeaSectionCorporateChange(p2, "6", "Change of European Economic Area (EEA) company details", v, y);
    y = nonEeaSectionCorporateChange(p2, "7", "Change of non-EEA company details", v, y);
    section(p2, "8", "Signature", y);
    text(p2, "I am signing this form on behalf of the company.", 1563, y + 320, 4177, 170, arial(8));
    corporateSignatureBox(p2, y + 550);
    lines(p2, {"This form may be signed by:", "Director, Secretary, Person Authorised, Administrator,",
               "Administrative receiver, Receiver, Receiver manager, Charity commission",
               "receiver and manager, CIC manager, Judicial factor."},
          1563, y + 1150, 4177, 170, arial(8));
    lines(p2, {"Societas Europaea", "If the form is being filed on", "behalf of a Societas Europaea",
               "(SE) please delete 'director' and", "insert details of which organ", "of the SE the person",
               "signing has membership.", "", "Person authorised", "Under either section 270 or 274",
               "of the Companies Act 2006."},
          5900, y + 550, 1850, 150, arial(7));
  }
  pageFoot(p2, kVersionOfficerForms, &v.identification);
  l.pages.push_back(std::move(p2));

  rr::Band p3 = pageBand("Presenter");
  // Pages 2 and 3 carry the later title.
  pageHead(p3, w.code, w.later);
  presenterPage(p3, presenterBlockOf(v), corporateChangeChecklistOf(o), llp, &l.empty);
  pageFoot(p3, kVersionOfficerForms, &v.identification);
  l.pages.push_back(std::move(p3));
}

// Runs one change variant. The handover and the appointment type are read from globals once,
// before any record is printed, so every record shares them. The layout is built once, and FormRun
// gets the source and the print and event callbacks, with no checks callback.
FormOutcome corporateChangeForm(Officer o, std::string_view mode) {
  const int32_t dirId = DIRID;
  const std::string memcoid = rt::upper(MEMCOID.clip());
  const ChangeHandover h = ChangeHandover::fromGlobals();
  const bool llp = o == Officer::LlpMember;
  const std::string appointmentType = EFILE.APPOINTMENT_TYPE.clip();

  rt::TableUse useCompany(COMPANY), useEvents(EVENTS), usePerson(PERSON), usePresenters(PRESENTERS);
  std::optional<rt::TableUse> useOfficers;
  if (llp) useOfficers.emplace(MEMBERS); else useOfficers.emplace(DIRECTORS);

  ChangeValues v;
  CorporateChangeLayout layout;
  rr::Report report;
  formReport(report);
  buildCorporateChange(layout, o, v);
  TickBoxes ticks;
  std::vector<FormEvent> events;
  // The ids are recorded only for the first printed record.
  bool first = true;

  OfficerRange source(llp, dirId, memcoid);

  // The LLP description is fixed text. The others come from changeFormCode.
  FormRun run({.description = llp ? "Form LLCH02" : "Form " + changeFormCode(o, true), .variant = Variant::Change},
              std::string(mode));
  run.source = &source;
  const int32_t coid = static_cast<int32_t>(std::atol(COID.clip().c_str()));
  run.print = [&](rr::Report& r) {
    lookUpOfficerRecords(llp);
    fillCorporateChange(o, h, v);
    v.logo = LOGOFILE.clip();
    v.version = GLO::VERSION.clip();
    // The LLP form has no other-change part and leaves OTHER_CHANGE alone.
    v.otherPart = llp ? std::string() : otherChangePart(h, appointmentType);
    // The reason comes from the handover and the other-change part; for LLPs that part is empty.
    // It is stored in v and in the REASON global.
    v.reason = changeReason(h, v.otherPart);
    REASON = v.reason;
    // Only company forms copy the reason into OTHER_CHANGE.
    if (!llp) OTHER_CHANGE = v.reason;
    // The line break global is set to a carriage return followed by a line feed before the
    // descriptions are built.
    CRLF = "\r\n";
    PDF_LONGDESCRIPTION = changeLongDescription(o, h, v, true);
    ARCOMPANYNAME = v.identification;
    // Later records leave run.ids as the first record set it. LLP forms pass 0 as the director id,
    // and company forms pass an empty member-company id.
    if (first) {
      run.ids = {coid, PER.PERSONID, llp ? 0 : DIR.DIRECTORID, llp ? MEM.MEMBER_COMPANYID.clip() : std::string()};
      first = false;
    }
    // Each record adds one event dated h.dateChange, which was read once, so every event from a
    // run carries the same date.
    events.push_back({llp ? MEM.COMPANYID : DIR.COMPANYID, h.dateChange, changeEventDescription(o, h, v, true),
                      changeEventNote(o, h, v, true)});
    // ticks.apply receives pointers to the three bands, which are then printed in page order.
    std::vector<rr::Band*> bands;
    for (rr::Band& b : layout.pages) bands.push_back(&b);
    ticks.apply(bands);
    for (rr::Band* b : bands) r.print(*b);
  };
  // The collected events are stored only when the run calls eventRow.
  run.eventRow = [&] { addFormEvents(events); };
  return run.run(report);
}

}  // namespace

// Public entry points; each one fixes the officer kind.
FormOutcome FORM_CH02(std::string_view mode) { return corporateChangeForm(Officer::Director, mode); }
FormOutcome FORM_CH04(std::string_view mode) { return corporateChangeForm(Officer::Secretary, mode); }
FormOutcome FORM_LLCH02(std::string_view mode) { return corporateChangeForm(Officer::LlpMember, mode); }

// Registers each entry under its procedure name during static initialisation, passing the thread's
// p1 as the mode and discarding the outcome.
static ProcedureRegistration registerCh02("FORM_CH02", [](const rt::ThreadParameters& p) { FORM_CH02(p.p1); });
static ProcedureRegistration registerCh04("FORM_CH04", [](const rt::ThreadParameters& p) { FORM_CH04(p.p1); });
static ProcedureRegistration registerLlCh02("FORM_LLCH02",
                                            [](const rt::ThreadParameters& p) { FORM_LLCH02(p.p1); });

}  // namespace tq
