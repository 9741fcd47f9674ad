// Forms AD01 and AD02 and their LLP twins LL AD01 and LL AD02: the new
// registered office and the single alternative inspection location, for one
// company or for every company (or LLP) of a presenter.
#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/company/registers.h"
#include "dictionary/tables/events/events.h"
#include "dictionary/tables/person/presenters.h"
#include "reports/forms2009/filing_reminders.h"
#include "reports/forms2009/form_page.h"
#include "reports/forms2009/form_records.h"
#include "reports/forms2009/form_rules.h"
#include "reports/forms2009/forms2009.h"
#include "reports/forms2009/officer_pages.h"
#include "reports/forms2009/officer_values.h"
#include "reports/line_break.h"
#include "runtime/core/text.h"
#include "runtime/report/report.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace {

using namespace forms2009;

// Holds the values the printed controls read. Assigning new contents into this one object keeps
// each member's address fixed, which the bound controls depend on.
struct CompanyAddressValues {
  OfficerValues v;  // company number, full name, presenter block, logo, identification
  // These are refilled for each company, either from the SAIL register, the company address or the
  // presenter address.
  std::string add1, add2, town, county, postcode;
  // Eight spaces leave the eight postcode boxes blank until print fills them with
  // boxText(postcode, 8).
  std::string postcodeBoxes = std::string(8, ' ');
  // Stays "0" for the whole run and is given to presenterPage by address.
  std::string empty = "0";
};

// Appended after the Companies Act lines whenever llp is set, so the company-law basis always
// prints first.
const std::vector<std::string> kLlpBasis = {"as applied to LLPs by", "The Limited Liability", "Partnerships (Application",
                                            "of Companies Act 2006)", "Regulations 2009."};

// Lays out the two bands for one form variant once per run: page one holds the company and address
// fields, and the second band is the presenter page. Controls read x's members through pointers,
// so the same bands print every company once print has refilled those members. For example,
// sail=true and llp=true give the code "LL AD02" and the LLP SAIL title and guidance.
void buildCompanyAddress(std::vector<rr::Band>& pages, bool sail, bool llp, CompanyAddressValues& x) {
  OfficerValues& v = x.v;
  const std::string code = std::string(llp ? "LL " : "") + (sail ? "AD02" : "AD01");
  std::vector<std::string> basis =
      sail ? std::vector<std::string>{"In accordance with", "Sections 114, 162, 228,", "237, 275, 358, 702, 720,",
                                      "743, 805, 809, 877, 892", "of the Companies Act", "2006."}
           : std::vector<std::string>{"In accordance with", "Section 87 of the", "Companies Act 2006."};
  // The LLP regulations lines are appended to the end, after the section references chosen above.
  if (llp) basis.insert(basis.end(), kLlpBasis.begin(), kLlpBasis.end());
  const std::string title =
      llp ? (sail ? "Notification of single alternative inspection location (SAIL) of an LLP"
                  : "Change of registered office address of a Limited Liability Partnership (LLP)")
          : (sail ? "Notification of single alternative inspection location (SAIL)"
                  : "Change of registered office address");
  rr::Band p1 = pageBand("Page1");
  formHead(p1, code, title, basis, &v.logo, &v.version);
  // There is one guidance text for each of the four llp/sail combinations. The llp && sail case
  // must be tested before llp alone, or LL AD02 would get the LL AD01 text.
  if (llp && sail)
    guidance(p1, {"You may use this form to tell", "us the address of an alternative", "inspection location where",
                  "LLP records may be kept", "for inspection."},
             {"You cannot use this form to tell us", "the address of a location outside",
              "of the part of the United Kingdom", "where the LLP is registered."});
  else if (llp)
    guidance(p1, {"You may use this form to", "change the registered office", "address of an LLP."},
             {"You cannot use this form to change", "the registered office of a", "company. To do this, please",
              "use form AD01 'Change of", "registered office address'."});
  else if (sail)
    guidance(p1, {"You may use this form to tell", "us the address of an alternative", "inspection location where",
                  "company records may be kept", "for inspection."},
             {"You cannot use this form to tell us", "the address of a location outside",
              "of the part of the United Kingdom", "where the company is registered."});
  else
    guidance(p1, {"You may use this form", "to change a company's", "registered office address."},
             {"You cannot use this form to change", "the registered office of a",
              "Limited Liability Partnership (LLP).", "To do this, please use form", "LL AD01",
              "Change of registered office address of a", "Limited Liability Partnership (LLP)."});
  section(p1, "1", llp ? "LLP details" : "Company details", 2950);
  boxLabel(p1, llp ? "LLP number" : "Company number", 3478);
  // Only the sixth box moves: it sits at x 2885 on the SAIL form and at 2917 otherwise; the other
  // seven positions are shared.
  charBoxes(p1, "LOC:COMPANYNUMBER", &v.companyNumber,
            {1573, 1844, 2115, 2385, 2656, sail ? 2885.0 : 2917.0, 3188, 3458}, 3458);
  boxLabel(p1, llp ? "LLP name in full" : "Company name in full", 3853);
  // Shows fullName, which print takes from CORRESPADDRESS, or from NAME when that is blank.
  field(p1, "COM:CORRESPADDRESS", &v.fullName, 1563, 3813, 4177, 417, true, true);
  // The first address row sits 479 higher on the SAIL form (5448 − 4969). The rows below it sit at
  // top+281, +552, +844 and +1135, so they all move together; for example, the SAIL county row
  // lands at 4969 + 1135 = 6104.
  const double top = sail ? 4969 : 5448;
  if (sail) {
    section(p1, "2", "Address of the single alternative inspection location (SAIL)", 4300);
    lines(p1, {"This is the address for an alternative location to the company's",
               "registered office for the inspection of the company records."},
          1563, 4620, 4177, 160, arial(8));
    lines(p1, {"Important", "The SAIL must always be in the", "part of the United Kingdom in", "which your company is",
               "registered.", "You need to notify which", "company records have moved", "to the SAIL on form AD03",
               "'Change of location of the", "company records to the single", "alternative inspection location",
               "(SAIL)'. If you have not", "previously filed form AD03,", "please file one."},
          5900, 4620, 1850, 150, arial(7));
  } else {
    section(p1, "2", "New registered office address", 4300);
    lines(p1, {"The change in registered office address does not take effect until the",
               "Registrar has registered this notice.",
               "A person may validly serve any document on the company at its previous",
               "registered office for 14 days from the date that a change of registered", "office is registered."},
          1563, 4620, 4177, 150, arial(8));
    lines(p1, {"Change of registered office", "For England and Wales", "companies, the address",
               "provided can either be in", "England or Wales.", "For Welsh companies, the", "address",
               "provided must be in Wales.", "For companies registered in", "Scotland or Northern Ireland,",
               "the address provided must be", "in Scotland or Northern Ireland", "respectively."},
          5900, 4620, 1850, 150, arial(7));
  }
  // Each address row names a REG:SAIL_ field on the SAIL form and a COM: field otherwise. The
  // value shown always comes from x, never from the named field.
  labelled(p1, "Building name/number", &x.add1, top, sail ? "REG:SAIL_ADD1" : "COM:ADD1");
  labelled(p1, "Street", &x.add2, top + 281, sail ? "REG:SAIL_ADD2" : "COM:ADD2");
  labelled(p1, "", &v.srv3, top + 552);
  labelled(p1, "Post town", &x.town, top + 844, sail ? "REG:SAIL_TOWN" : "COM:ADD3");
  labelled(p1, "County/Region", &x.county, top + 1135, sail ? "REG:SAIL_COUNTY" : "COM:ADD4");
  // The postcode row keeps the same 479 gap as the address rows (6969 − 6490).
  const double pcY = sail ? 6490 : 6969;
  boxLabel(p1, "Postcode", pcY + 20);
  charBoxes(p1, "LOC:COMPOSTCODE", &x.postcodeBoxes, {1542, 1802, 2083, 2365, 2635, 2896, 3167, 3448}, pcY);
  // Section 3 starts 270 below the postcode row on the SAIL form (6490 to 6760) and 354 below it
  // otherwise (6969 to 7323). Every signature control is then placed relative to sig.
  const double sig = sail ? 6760 : 7323;
  section(p1, "3", "Signature", sig);
  text(p1, llp ? "I am signing this form on behalf of the LLP." : "I am signing this form on behalf of the company.",
       1563, sig + 320, 4177, 170, arial(8));
  p1.add(rr::Control{.kind = rr::ControlKind::Box, .x = 2900, .y = sig + 600, .w = 2840, .h = 450, .lineWidth = 8,
                     .colour = kGrey});
  text(p1, "Signature", 2950, sig + 620, 1000, 150, arial(7));
  // LLP forms print only the list of who may sign. Company forms add the Societas Europaea and
  // Person authorised note in the right-hand column at x 5900.
  if (llp) {
    lines(p1, sail ? std::vector<std::string>{"This form may be signed by:",
                                              "Designated member, Member, Administrator, Administrative receiver,",
                                              "Receiver manager, Receiver, Judicial factor."}
                   : std::vector<std::string>{"This form may be signed by: Designated member, Judicial factor."},
          1563, sig + 1200, 4177, 170, arial(8));
  } else {
  lines(p1, {"This form may be signed by:", "Director, Secretary, Person Authorised, Liquidator, Administrator,",
             "Administrative receiver, Receiver, Receiver manager, Charity commission",
             "receiver and manager, CIC manager, Judicial factor."},
        1563, sig + 1200, 4177, 170, arial(8));
  lines(p1, {"Societas Europaea", "If the form is being filed on", "behalf of a Societas Europaea",
             "(SE), please delete 'director' and", "insert details of which organ of", "the SE the person signing has",
             "membership.", "", "Person authorised", "Under either section 270 or 274", "of the Companies Act 2006."},
        5900, sig + 320, 1850, 150, arial(7));
  }
  // The first page's footer carries no identification; only the presenter page's footer shows
  // v.identification.
  pageFoot(p1, kVersionOfficerForms, nullptr);
  pages.push_back(std::move(p1));

  rr::Band p2 = pageBand("Presenter");
  pageHead(p2, code, title);
  // The checklist wording is chosen per variant; llp and the fixed "0" value are passed on to the
  // shared presenter layout.
  presenterPage(p2, presenterBlockOf(v),
                {llp ? "The LLP name and number match the information held on the public record."
                     : "The company name and number match the information held on the public Register.",
                 sail ? "You have provided the address of the single alternative inspection location in section 2."
                      : "You have provided the new registered office address in section 2.",
                 sail ? "The address provided is in the part of the UK where the company is registered."
                      : "The registered office is in the location where the company was registered e.g. England "
                        "and Wales, Wales, Scotland, Northern Ireland.",
                 "You have signed the form."},
                llp, &x.empty);
  pageFoot(p2, kVersionOfficerForms, &v.identification);
  pages.push_back(std::move(p2));
}

// Prints one form variant either for the single company whose id is in COID or, in multiple mode,
// for every selected company of the presenter. It returns the outcome of FormRun::run. Reminders
// are removed only when removeReminders is non-blank after clipping.
FormOutcome addressForm(bool sail, bool llp, std::string_view removeReminders, std::string_view multiple,
                        std::string_view mode) {
  // Only a leading 'Y' selects multiple mode; an empty string or any other first character means a
  // single company.
  const bool many = !multiple.empty() && multiple[0] == 'Y';
  const bool remove = !rt::clip(removeReminders).empty();
  // atol yields 0 for text that does not start with a number, so coid then matches no company id
  // other than 0.
  const int32_t coid = static_cast<int32_t>(std::atol(COID.clip().c_str()));
  const std::string formNo = std::string(llp ? "LL " : "") + (sail ? "AD02" : "AD01");

  // These table uses last for this call. REGISTERS is opened only for the SAIL forms, because only
  // they read the SAIL address.
  rt::TableUse useCompany(COMPANY), useEvents(EVENTS), usePresenters(PRESENTERS);
  std::optional<rt::TableUse> useRegisters;
  if (sail) useRegisters.emplace(REGISTERS);

  // The values, bands and report are built once, before any company is read; print then only
  // refreshes values.
  CompanyAddressValues x;
  std::vector<rr::Band> pages;
  rr::Report report;
  formReport(report);
  buildCompanyAddress(pages, sail, llp, x);
  // Collects the registration number of every printed company, so that reminders can be removed
  // together after output.
  std::vector<std::string> printedRegNos;
  // Makes sure PDF_LONGDESCRIPTION is taken from the first printed company only.
  bool described = false;

  // In single mode the row must have the COID company id. In multiple mode it must belong to the
  // current presenter, have REG_OFFICE_FLAG 1 (unless INCLUDEALL is 1), and be an LLP exactly when
  // llp is set. So AD01 skips LLPs and LL AD01 skips companies.
  auto taken = [&] {
    if (!many) return COM.COMPANYID == coid;
    return COM.PRESENTER_ID == GLO::PRESENTERID && (COM.REG_OFFICE_FLAG == 1 || GLO::INCLUDEALL == 1) &&
           (COM.TYPECOMPANY.clip() == "LLP") == llp;
  };
  // Walks COMPANY in NAMEKEY order, using taken to decide which rows are printed.
  KeyRange source(
      "COMPANY", [] { return COMPANY.set(COMPANY_RECORD::NAMEKEY); }, [] { return COMPANY.next(); }, taken);
  source.single = !many;
  source.skipOthers = true;
  source.errorOf = [] { return COMPANY.errorText(); };

  FormRun run({.description = "Form " + formNo, .variant = Variant::Company}, std::string(mode));
  run.source = &source;
  // Runs once for each selected company while its COMPANY row is current: it loads the presenter,
  // fills x, then prints both bands.
  run.print = [&](rr::Report& r) {
    lookUpPresenter();
    if (sail) {
      // The buffer is cleared before the lookup and again when get returns non-zero, so a company
      // with no registers row prints blank SAIL fields instead of the previous company's.
      REGISTERS.clear();
      REG.COMPANYID = COM.COMPANYID;
      if (REGISTERS.get(REGISTERS_RECORD::COMPANYIDKEY) != 0) REGISTERS.clear();
    }
    if (sail) {
      x.add1 = REG.SAIL_ADD1.clip();
      x.add2 = REG.SAIL_ADD2.clip();
      x.town = REG.SAIL_TOWN.clip();
      x.county = REG.SAIL_COUNTY.clip();
      x.postcode = REG.SAIL_POSTCODE.clip();
    } else {
      x.add1 = COM.ADD1.clip();
      x.add2 = COM.ADD2.clip();
      x.town = COM.ADD3.clip();
      x.county = COM.ADD4.clip();
      x.postcode = COM.ADD5.clip();
    }
    // Multiple mode overrides the address read above: either all lines are blank when
    // PRINTBLANKADDRESS is set, or the presenter's address is used. Its ADD1 is split at the first
    // comma into the first two lines, each cut to 50 characters, with the postcode cut to 20.
    if (many) {
      if (GLO::PRINTBLANKADDRESS != 0) {
        x.add1 = x.add2 = x.town = x.county = x.postcode = "";
      } else {
        auto [line1, line2] = splitAtFirstComma(PRE.ADD1.clip());
        x.add1 = rt::sub(line1, 1, 50);
        x.add2 = rt::sub(line2, 1, 50);
        x.town = rt::sub(PRE.ADD2.clip(), 1, 50);
        x.county = rt::sub(PRE.ADD3.clip(), 1, 50);
        x.postcode = rt::sub(PRE.POSTCODE.clip(), 1, 20);
      }
    }
    // Multiple mode gives a generic description. A single SAIL form lists the five address lines
    // joined by CRLF, and a single registered-office form also adds ADD_COUNTRY.
    if (!described) {
      described = true;
      if (many)
        PDF_LONGDESCRIPTION = "Multiple Forms " + formNo +
                              (sail ? " - Notification of single alternative inspection location (SAIL)"
                                    : " - Change of registered office address");
      else if (sail)
        PDF_LONGDESCRIPTION = "Form " + formNo + " - Notification of single alternative inspection location (SAIL):" +
                              kCrlf + x.add1 + kCrlf + x.add2 + kCrlf + x.town + kCrlf + x.county + kCrlf + x.postcode;
      else
        PDF_LONGDESCRIPTION = "Form " + formNo + " - Change of registered office address:" + kCrlf + x.add1 +
                              kCrlf + x.add2 + kCrlf + x.town + kCrlf + x.county + kCrlf + x.postcode + kCrlf +
                              COM.ADD_COUNTRY.clip();
    }
    logoAndPresenterRule(PRESENTER_FLAG);
    // Resets the previous company's values while keeping the member addresses the bands point at.
    x.v = OfficerValues{};
    x.v.companyNumber = boxText(COM.REGNO.clip(), 8);
    x.postcodeBoxes = boxText(x.postcode, 8);
    // A blank CORRESPADDRESS is overwritten in the COMPANY buffer with NAME, so later reads of
    // that field in this pass see the name.
    if (rt::clip(COM.CORRESPADDRESS.view()).empty()) COM.CORRESPADDRESS = COM.NAME.clip();
    x.v.fullName = rt::clip(COM.CORRESPADDRESS.view());
    x.v.presenterPcode = boxText(PRE.POSTCODE.clip(), 8);
    x.v.preName = PRE.NAME.clip();
    x.v.preAdd1 = PRE.ADD1.clip();
    x.v.preAdd2 = PRE.ADD2.clip();
    x.v.preAdd3 = PRE.ADD3.clip();
    x.v.preCountry = PRE.COUNTRY.clip();
    x.v.preTelephone = PRE.TELEPHONE.clip();
    x.v.preDxNumber = PRE.DX_NUMBER.clip();
    x.v.preDxExchange = PRE.DX_EXCHANGE.clip();
    x.v.logo = LOGOFILE.clip();
    x.v.version = GLO::VERSION.clip();
    // For example, this gives "Form AD01 for <name> (Company No.<regno>)". The text feeds the
    // presenter page footer and ARCOMPANYNAME.
    x.v.identification = "Form " + formNo + " for " + fullCompanyName(COM.CORRESPADDRESS.view(), COM.NAME.view()) +
                         (llp ? " (LLP No." : " (Company No.") + COM.REGNO.clip() + ")";
    ARCOMPANYNAME = x.v.identification;
    // Always carries the coid parsed from COID, including in multiple mode.
    run.ids = {coid, 0, 0, {}};
    printedRegNos.push_back(COM.REGNO.clip());
    // Both bands print in order for each company, using the values just filled.
    for (rr::Band& b : pages) r.print(b);
  };
  // The reminders go only once the PDF exists, all together.
  run.afterOutput = [&](bool written) {
    // Nothing is removed when the output was not written or removeReminders was blank.
    if (written && remove) removeFormReminders(printedRegNos, formNo);
  };
  FormOutcome out = run.run(report);
  // Reset after the run, whatever outcome it returned.
  GLO::STATFORMTHREADRUNNING = 0;
  return out;
}

}  // namespace

// The four entry points differ only in their flags: AD01 is (sail false, llp false), AD02 is
// (true, false), LL AD01 is (false, true) and LL AD02 is (true, true).
FormOutcome FORM_AD01(std::string_view removeReminders, std::string_view multiple, std::string_view mode) {
  return addressForm(false, false, removeReminders, multiple, mode);
}
FormOutcome FORM_AD02(std::string_view removeReminders, std::string_view multiple, std::string_view mode) {
  return addressForm(true, false, removeReminders, multiple, mode);
}
FormOutcome FORM_LLAD01(std::string_view removeReminders, std::string_view multiple, std::string_view mode) {
  return addressForm(false, true, removeReminders, multiple, mode);
}
FormOutcome FORM_LLAD02(std::string_view removeReminders, std::string_view multiple, std::string_view mode) {
  return addressForm(true, true, removeReminders, multiple, mode);
}

// Each registration maps a procedure name to its form. The thread's p1, p2 and p3 are passed as
// removeReminders, multiple and mode, and the returned outcome is discarded.
static ProcedureRegistration registerAd01("FORM_AD01",
                                          [](const rt::ThreadParameters& p) { FORM_AD01(p.p1, p.p2, p.p3); });
static ProcedureRegistration registerAd02("FORM_AD02",
                                          [](const rt::ThreadParameters& p) { FORM_AD02(p.p1, p.p2, p.p3); });
static ProcedureRegistration registerLlAd01("FORM_LLAD01",
                                            [](const rt::ThreadParameters& p) { FORM_LLAD01(p.p1, p.p2, p.p3); });
static ProcedureRegistration registerLlAd02("FORM_LLAD02",
                                            [](const rt::ThreadParameters& p) { FORM_LLAD02(p.p1, p.p2, p.p3); });

}  // namespace tq
