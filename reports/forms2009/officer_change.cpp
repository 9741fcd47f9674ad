// Forms CH01, CH03 and LL CH01: a change in the particulars of an individual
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

// Same eight-box date layout as the appointment form, grouped two, two and four by the wider gaps.
// It is used for both the date of birth and the date of change.
const std::vector<double> kOfficerChangeDateX = {1604, 1885, 2469, 2729, 3313, 3583, 3865, 4125};

// Per-officer wording for the change forms. The members are std::string, so the fallback {} gives
// empty strings rather than null pointers.
struct OfficerChangeWords {
  std::string code, title, who, entity;
  std::vector<std::string> basis, forLines, notForLines;
};

// Unlike the appointment forms, the LLP code "LL CH01" holds the prefix inside one string. The
// guidance lists are kept here whole, and buildOfficerChange passes them to guidance unchanged.
OfficerChangeWords officerChangeWordsOf(Officer o) {
  switch (o) {
    case Officer::Director:
      return {"CH01", "Change of director's details", "director", "company",
              {"In accordance with", "Section 167 of the", "Companies Act 2006."},
              {"You may use this form to", "change the details of an", "individual who is a director."},
              {"You cannot use this form to change", "the details of a corporate director.",
               "To do this, please use form CH02", "'Change of corporate director's", "details'."}};
    case Officer::Secretary:
      return {"CH03", "Change of secretary's details", "secretary", "company",
              {"In accordance with", "Section 276 of the", "Companies Act 2006."},
              {"You may use this form to", "change the details of an", "individual who is a secretary."},
              {"You cannot use this form to change", "the details of a corporate secretary",
               "To do this, please use form CH04", "'Change of corporate secretary's ", "details'."}};
    case Officer::LlpMember:
      return {"LL CH01", "Change of details of a member of a Limited Liability Partnership (LLP)", "member", "LLP",
              {"In accordance with", "Section 9 of the", "Limited Liability", "Partnerships Act 2000."},
              {"You may use this form to", "change the details of an", "individual person who is", "a member."},
              {"You cannot use this form to change", "the details of a corporate member.",
               "To do this, use form LL CH02", "'Change of details of a corporate", "member of a Limited Liability",
               "Partnership'."}};
  }
  return {};
}

// The secretary gets five fixed items. Other officers start from five shared items, with "The
// company" or "The LLP" as the subject of the first. LLP members then add two signature items,
// giving seven, and directors add one, giving six.
std::vector<std::string> officerChangeChecklistOf(Officer o) {
  if (o == Officer::Secretary)
    return {"The company name and number match the information held on the public Register.",
            "You have completed in section 3 the date of change of details.",
            "You have entered the relevant change of details.",
            "A new address must be a physical location.", "You have signed the form."};
  std::vector<std::string> items{
      std::string(o == Officer::LlpMember ? "The LLP" : "The company") +
          " name and number match the information held on the public Register.",
      "You have completed in Section 3 the date of change of details.",
      "If you have changed the service address, you have ticked the no change box or completed Section 5a.",
      "Any new address must be a physical location.", "You have entered the relevant change of details."};
  if (o == Officer::LlpMember) {
    items.push_back("You have signed your consent if you have changed your membership status in Section 7.");
    items.push_back("A designated member has signed the form in Section 8.");
  } else {
    items.push_back("You have signed the form.");
  }
  return items;
}

// The single string "0" backs both the section 243 tick box on page 2 and the presenter page's
// tick value.
struct OfficerChangeLayout {
  std::vector<rr::Band> pages;
  std::string empty = "0";
};

// Draws an unbound grey signature area, 2840 by 450, at x 2900 with top edge at y. The "Signature"
// caption sits 20 below that top edge, inside the box.
void officerSignatureBox(rr::Band& b, double y) {
  b.add(rr::Control{.kind = rr::ControlKind::Box, .x = 2900, .y = y, .w = 2840, .h = 450, .lineWidth = 8,
                    .colour = kGrey});
  text(b, "Signature", 2950, y + 20, 1000, 150, arial(7));
}

// Builds the pages once, before values exist. The controls get addresses into v and l, which
// changeForm's print step fills later. The secretary's form has DETAIL1, DETAIL3 and Presenter;
// directors and LLP members also get DETAIL2, so their forms have four pages.
void buildOfficerChange(OfficerChangeLayout& l, Officer o, ChangeValues& v) {
  const OfficerChangeWords w = officerChangeWordsOf(o);
  const bool llp = o == Officer::LlpMember;
  const bool secretary = o == Officer::Secretary;
  // Capitalises the first letter, turning "director" into "Director", for the section 2 heading.
  // who is non-empty for all three officer types.
  const std::string Who = std::string(1, static_cast<char>(std::toupper(w.who[0]))) + w.who.substr(1);
  rr::Band p1 = pageBand("DETAIL1");
  formHead(p1, w.code, w.title, w.basis, &v.logo, &v.version);
  guidance(p1, w.forLines, w.notForLines);
  section(p1, "1", llp ? "LLP details" : "Company details", 2950);
  boxLabel(p1, llp ? "LLP number" : "Company number", 3478);
  charBoxes(p1, "LOC:COMPANYNUMBER", &v.companyNumber, {1573, 1844, 2115, 2385, 2656, 2917, 3188, 3458}, 3458);
  boxLabel(p1, llp ? "LLP name in full" : "Company name in full", 3853);
  field(p1, "COM:CORRESPADDRESS", &v.fullName, 1563, 3813, 4177, 417, true, true);
  section(p1, "2", Who + "'s current details on the Register", 4280);
  // The secretary's form has no date of birth, so its name rows move up by about 290 into that
  // space: the title is at 4625 instead of 4917.
  if (!secretary) {
    boxLabel(p1, "Date of birth*", 4624);
    charBoxes(p1, "LOC:DIRDOB", &v.dob, kOfficerChangeDateX, 4604);
    datePicture(p1, kOfficerChangeDateX, 4604);
  }
  labelled(p1, "Title *", &v.oldTitle, secretary ? 4625 : 4917, "OLD_TITLE");
  labelled(p1, "Full forename(s)", &v.oldForename, secretary ? 4917 : 5208, "OLD_FORENAME");
  labelled(p1, "Surname", &v.oldName, secretary ? 5198 : 5490, "OLD_NAME");
  lines(p1, {"Current details", "This information is used to ident-", "ify your details on the " +
             std::string(llp ? "LLP" : "public"), "record."},
        5900, 4604, 1850, 150, arial(7));
  // The date section follows the current details, so it moves with them. The heading sits 280
  // above dateY, the label 20 below and the note 300 below. For a director, with dateY 6063, that
  // puts the heading at 5783, the label at 6083 and the note at 6363.
  const double dateY = secretary ? 5729 : 6063;
  section(p1, "3", "Date of change of details", dateY - 280);
  boxLabel(p1, "Date of change of details", dateY + 20);
  charBoxes(p1, "LOC:DATECHANGE", &v.dateChange, kOfficerChangeDateX, dateY);
  datePicture(p1, kOfficerChangeDateX, dateY);
  text(p1, "Please complete the appropriate sections to indicate which of your details have changed.", 1563,
       dateY + 300, 4177, 160, arial(8));
  // Sections 4 and 5 stay at 6750 and 7900 on every form. The secretary's shorter section 2 leaves
  // a gap above them.
  section(p1, "4", "Change of name details", 6750);
  labelled(p1, "Title *", &v.newTitle, 7073, "LOC:NEWTITLE");
  labelled(p1, "Full forename(s)", &v.newForename, 7365, "LOC:NEWFORENAME");
  labelled(p1, "Surname", &v.newSurname, 7646, "LOC:NEWSURNAME");
  lines(p1, {"New name", "Please enter your new name."}, 5900, 7073, 1850, 150, arial(7));
  section(p1, "5", "Change of service address", 7900);
  labelled(p1, "Building name/number", &v.srv1, 8198, "LOC:SERVICEADDRESS1");
  labelled(p1, "Street", &v.srv2, 8469, "LOC:SERVICEADDRESS2");
  // The third address line has an empty label, continuing the street line above.
  labelled(p1, "", &v.srv3, 8781, "LOC:SERVICEADDRESS3");
  labelled(p1, "Post town", &v.srvTown, 9052, "LOC:SERVICEADDRESSTOWN");
  labelled(p1, "County/Region", &v.srvCounty, 9333, "LOC:SERVICEADDRESSCOUNTY");
  boxLabel(p1, "Postcode", 9635);
  // The postcode field name depends on the form: LOC:MEMSRVADDPCODE for LLP members,
  // LOC:DIRSRVADDPCODE for the others. Page 2's residential postcode follows the same pattern.
  charBoxes(p1, llp ? "LOC:MEMSRVADDPCODE" : "LOC:DIRSRVADDPCODE", &v.srvPcode,
            {1583, 1823, 2115, 2385, 2677, 2906, 3188, 3458}, 9615);
  labelled(p1, "Country", &v.srvCountry, 9927, "LOC:SERVICEADDRESSCOUNTRY");
  // The register phrase reads "members as the LLP's" for an LLP, "secretaries as the company's"
  // for a secretary and "directors as the company's" for a director.
  lines(p1, {"Service address", "This is the address that will", "appear on the public record.",
             llp ? "Please state 'The LLP's" : "Please state 'The Company's", "Registered Office' if your service",
             "address will be recorded in the", std::string("register of ") + (llp ? "members as the LLP's" :
             secretary ? "secretaries as the company's" : "directors as the company's"), "registered office."},
        5900, 8198, 1850, 150, arial(7));
  // The no-change confirmation for the residential address appears only on forms that also have
  // page 2, never on the secretary's.
  if (!secretary) {
    tickBox(p1, "LOC:NORESADDRESSCHANGE", &v.noResAddressChange, 1604, 10198);
    text(p1, llp ? "I confirm that there has been no change in the LLP's register"
                 : "I confirm that there has been no change in the company's register",
         1900, 10198, 3900, 150, arial(7));
    text(p1, llp ? "of members' residential addresses (for this member)."
                 : "of directors' residential addresses (for this director).",
         1900, 10348, 3900, 150, arial(7));
  }
  pageFoot(p1, kVersionOfficerForms, nullptr);
  l.pages.push_back(std::move(p1));

  // Page 2, the usual residential address, is built only for directors and LLP members.
  if (!secretary) {
    rr::Band p2 = pageBand("DETAIL2");
    pageHead(p2, w.code, w.title);
    text(p2, "This page is not shown on the public record", 1563, 700, 4177, 240, arial(10, BOLD));
    text(p2, "Do not cover this barcode", 1563, 1000, 4177, 170, arial(8));
    p2.add(rr::Control{.kind = rr::ControlKind::Box, .x = 7350, .y = 0, .w = 300, .h = 300, .lineWidth = 10});
    text(p2, "X", 7350, 40, 300, 240, arial(12, BOLD));
    section(p2, "5a", "Change of usual residential address", 2500);
    lines(p2, {"Please complete this section if you have changed your usual residential", "address."}, 1563, 2820,
          4177, 160, arial(8));
    labelled(p2, "Building name/number", &v.res1, 3281, "LOC:RESADDRESS1");
    labelled(p2, "Street", &v.res2, 3573, "LOC:RESADDRESS2");
    labelled(p2, "", &v.res3, 3854, "LOC:RESADDRESS3");
    labelled(p2, "Post town", &v.resTown, 4135, "LOC:RESADDRESSTOWN");
    labelled(p2, "County/Region", &v.resCounty, 4406, "LOC:RESADDRESSCOUNTY");
    boxLabel(p2, "Postcode", 4708);
    charBoxes(p2, llp ? "LOC:MEMRESADDPCODE" : "LOC:DIRRESADDPCODE", &v.resPcode,
              {1573, 1813, 2125, 2396, 2667, 2917, 3188, 3458}, 4688);
    labelled(p2, "Country", &v.resCountry, 4979, "LOC:RESADDRESSCOUNTRY");
    lines(p2, {"Change of " + w.who + "'s usual", "residential address", "Please state 'Same as service",
               "address' if your usual residential", "address is recorded as such.", "This address cannot be a",
               "PO Box, DX or LP number."},
          5900, 2820, 1850, 150, arial(7));
    text(p2, "Section 243 exemption", 1563, 5600, 4177, 220, arial(10, BOLD));
    lines(p2, {"Only tick the box below if you are in the process of applying for, or have",
               "been granted, exemption by the Registrar from disclosing your usual residential",
               "address to credit reference agencies under section 243 of the Companies Act 2006."},
          1563, 5880, 4177, 160, arial(8));
    // The section 243 tick box reads and writes l.empty, the same string given to the presenter
    // page.
    tickBox(p2, "SECTION243", &l.empty, 1563, 6420);
    // LLP forms get six more reference lines after the two shared ones, giving eight lines in the
    // side column.
    std::vector<std::string> law{"Section 243 of", "Companies Act 2006"};
    if (llp) law.insert(law.end(), {"(as applied to LLPs", "by The Limited", "Liability Partnerships", "(Application of",
                                    "Companies Act 2006)", "Regulations 2009)."});
    lines(p2, law, 5900, 5880, 1850, 150, arial(7));
    text(p2, "Different postal address: please post this whole form to the section 243 address in 'Where to send'.",
         1563, 6750, 4177, 160, arial(8));
    pageFoot(p2, kVersionOfficerForms, &v.identification);
    l.pages.push_back(std::move(p2));
  }

  rr::Band p3 = pageBand("DETAIL3");
  pageHead(p3, w.code, w.title);
  // Page 3 has three variants. The secretary's form has only a signature, as section 6. The
  // director's form has other details in section 6 (residence, nationality, occupation) and a
  // signature in section 7 with the Societas Europaea note. The LLP form has residence in section
  // 6, a change of status with the member's consent in section 7 and an authorising signature in
  // section 8.
  if (secretary) {
    section(p3, "6", "Signature", 700);
    text(p3, "I am signing this form on behalf of the company.", 1563, 1020, 4177, 170, arial(8));
    officerSignatureBox(p3, 1300);
    lines(p3, {"This form may be signed by:", "Director, Secretary, Person Authorised, Administrator,",
               "Administrative receiver, Receiver, Receiver manager, Charity commission",
               "receiver and manager, CIC manager, Judicial factor."},
          1563, 1900, 4177, 170, arial(8));
  } else if (!llp) {
    section(p3, "6", "Change of other details", 700);
    labelled(p3, "Change of Country/State of residence", &v.newCountryOfResidence, 1354, "LOC:NEWCOUNTRYOFRESIDENCE");
    labelled(p3, "Change of nationality", &v.newNationality, 1677, "LOC:NEWNATIONALITY");
    labelled(p3, "Change of business occupation", &v.newOccupation, 1990, "LOC:NEWOCCUPATION");
    section(p3, "7", "Signature", 2600);
    text(p3, "I am signing this form on behalf of the company.", 1563, 2920, 4177, 170, arial(8));
    officerSignatureBox(p3, 3200);
    lines(p3, {"This form may be signed by:", "Director, Secretary, Person Authorised, Administrator,",
               "Administrative receiver, Receiver, Receiver manager, Charity commission",
               "receiver and manager, CIC manager, Judicial factor."},
          1563, 3800, 4177, 170, arial(8));
    lines(p3, {"Societas Europaea", "If the form is being filed on", "behalf of a Societas Europaea",
               "(SE) please delete 'director' and", "insert details of which organ", "of the SE the person",
               "signing has membership.", "", "Person authorised", "Under either section 270 or 274",
               "of the Companies Act 2006."},
          5900, 3200, 1850, 150, arial(7));
  } else {
    section(p3, "6", "Change of country/state of residence", 700);
    labelled(p3, "Change of Country/state of residence", &v.newCountryOfResidence, 1100, "LOC:NEWCOUNTRYOFRESIDENCE");
    section(p3, "7", "Change of status of member", 1600);
    text(p3, "I consent to act as a", 1563, 1950, 2000, 170, arial(8));
    // Designated and non-designated status are separate tick boxes with their own fields. The side
    // note asks for one tick, and nothing here ties the two boxes together.
    tickBox(p3, "LOC:DESIGNATEDMEMBERSTATUS", &v.designatedStatus, 1573, 2229);
    text(p3, "designated member", 1900, 2249, 2000, 170, arial(8));
    tickBox(p3, "LOC:NONDESIGNATEDMEMBERSTATUS", &v.nonDesignatedStatus, 1573, 2490);
    text(p3, "member", 1900, 2510, 2000, 170, arial(8));
    text(p3, "of the above named LLP.", 1563, 2800, 4177, 170, arial(8));
    // The consent label at 3150 sits inside the vertical span of the signature box drawn from
    // 3100.
    text(p3, "Member's consent signature", 1563, 3150, 1300, 170, arial(8));
    officerSignatureBox(p3, 3100);
    lines(p3, {"Change of status", "Please tick one box.", "", "Consent signature",
               "The member must sign to consent", "to the change of status."},
          5900, 1950, 1850, 150, arial(7));
    section(p3, "8", "Authorising signature", 3900);
    text(p3, "This must be completed in all cases.", 1563, 4220, 4177, 170, arial(8));
    text(p3, "I am signing this form on behalf of the LLP.", 1563, 4420, 4177, 170, arial(8));
    officerSignatureBox(p3, 4700);
    text(p3, "This form may be signed by: Designated member, Judicial factor.", 1563, 5300, 4177, 170, arial(8));
  }
  pageFoot(p3, kVersionOfficerForms, &v.identification);
  l.pages.push_back(std::move(p3));

  rr::Band p4 = pageBand("Presenter");
  pageHead(p4, w.code, w.title);
  presenterPage(p4, presenterBlockOf(v), officerChangeChecklistOf(o), llp, &l.empty);
  pageFoot(p4, kVersionOfficerForms, &v.identification);
  l.pages.push_back(std::move(p4));
}

// Runs one change-of-details form for officer type o. It reads the handover globals once,
// including the ChangeHandover and the e-filing appointment type, builds the layout once, then
// gives FormRun a print step and an eventRow step. Unlike the appointment form, it sets no checks
// step and does not set source.single. Events build up across prints and are written together at
// the end.
FormOutcome changeForm(Officer o, std::string_view mode) {
  // The caller's hand-over, read once.
  const int32_t dirId = DIRID;
  const std::string memcoid = rt::upper(MEMCOID.clip());
  // h is built once from the globals, so every print uses the same change data, including the same
  // date of change.
  const ChangeHandover h = ChangeHandover::fromGlobals();
  const bool llp = o == Officer::LlpMember;
  // Read once. The appointment type is used only when computing the other part for company
  // officers.
  const std::string appointmentType = EFILE.APPOINTMENT_TYPE.clip();

  rt::TableUse useCompany(COMPANY), useEvents(EVENTS), usePerson(PERSON), usePresenters(PRESENTERS);
  std::optional<rt::TableUse> useOfficers;
  if (llp) useOfficers.emplace(MEMBERS); else useOfficers.emplace(DIRECTORS);

  ChangeValues v;
  OfficerChangeLayout layout;
  rr::Report report;
  formReport(report);
  buildOfficerChange(layout, o, v);
  TickBoxes ticks;
  std::vector<FormEvent> events;
  // Guards run.ids so only the first print sets it; later records do not overwrite it.
  bool first = true;

  OfficerRange source(llp, dirId, memcoid);

  // The LLP description is the fixed text "Form LLCH01"; the other forms get "Form " followed by
  // changeFormCode.
  FormRun run({.description = llp ? "Form LLCH01" : "Form " + changeFormCode(o), .variant = Variant::Change},
              std::string(mode));
  run.source = &source;
  // COID is read after run is constructed but before run.run, so it is still fixed before any
  // print. atol yields 0 for non-numeric text.
  const int32_t coid = static_cast<int32_t>(std::atol(COID.clip().c_str()));
  run.print = [&](rr::Report& r) {
    lookUpOfficerRecords(llp);
    fillChange(o, h, v);
    v.logo = LOGOFILE.clip();
    v.version = GLO::VERSION.clip();
    // LLP forms leave otherPart empty. changeReason then builds the reason from h and that empty
    // string.
    v.otherPart = llp ? std::string() : otherChangePart(h, appointmentType);
    v.reason = changeReason(h, v.otherPart);
    // REASON is set on every print, but OTHER_CHANGE only on company forms.
    REASON = v.reason;
    if (!llp) OTHER_CHANGE = v.reason;
    // CRLF and REASON are set before changeLongDescription is called in the next line.
    CRLF = "\r\n";
    PDF_LONGDESCRIPTION = changeLongDescription(o, h, v);
    ARCOMPANYNAME = v.identification;
    if (first) {
      run.ids = {coid, PER.PERSONID, llp ? 0 : DIR.DIRECTORID, llp ? MEM.MEMBER_COMPANYID.clip() : std::string()};
      first = false;
    }
    // Each print appends one event: the current record's company id, the shared h.dateChange, and
    // a description and note built from o, h and v.
    events.push_back({llp ? MEM.COMPANYID : DIR.COMPANYID, h.dateChange, changeEventDescription(o, h, v),
                      changeEventNote(o, h, v)});
    std::vector<rr::Band*> bands;
    for (rr::Band& b : layout.pages) bands.push_back(&b);
    ticks.apply(bands);
    for (rr::Band* b : bands) r.print(*b);
  };
  // eventRow adds every collected event in one call. If print never ran, the vector it passes is
  // empty.
  run.eventRow = [&] { addFormEvents(events); };
  return run.run(report);
}

}  // namespace

// The three public entry points differ only in the officer type passed to changeForm.
FormOutcome FORM_CH01(std::string_view mode) { return changeForm(Officer::Director, mode); }
FormOutcome FORM_CH03(std::string_view mode) { return changeForm(Officer::Secretary, mode); }
FormOutcome FORM_LLCH01(std::string_view mode) { return changeForm(Officer::LlpMember, mode); }

// Each procedure name is registered against a lambda that passes p.p1 as the mode and discards the
// FormOutcome.
static ProcedureRegistration registerCh01("FORM_CH01", [](const rt::ThreadParameters& p) { FORM_CH01(p.p1); });
static ProcedureRegistration registerCh03("FORM_CH03", [](const rt::ThreadParameters& p) { FORM_CH03(p.p1); });
static ProcedureRegistration registerLlCh01("FORM_LLCH01",
                                            [](const rt::ThreadParameters& p) { FORM_LLCH01(p.p1); });

}  // namespace tq
