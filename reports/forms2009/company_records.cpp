// Forms AD03 and AD04 and their LLP twins LL AD03 and LL AD04: which records
// are kept at the single alternative inspection location, or have returned to
// the registered office. The company forms take the records from the
// e-filing work record, the LLP forms from the moves not yet filed.
#include <optional>

#include "dictionary/globals/fil.h"
#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/company/registers.h"
#include "dictionary/tables/efiling_work/efile_company_csv.h"
#include "dictionary/tables/events/events.h"
#include "dictionary/tables/person/presenters.h"
#include "reports/forms2009/form_page.h"
#include "reports/forms2009/form_records.h"
#include "reports/forms2009/form_rules.h"
#include "reports/forms2009/forms2009.h"
#include "reports/forms2009/officer_pages.h"
#include "reports/forms2009/officer_values.h"
#include "reports/forms2009/register_marks.h"
#include "reports/forms2009/tick_boxes.h"
#include "runtime/core/message.h"
#include "runtime/report/report.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace {

using namespace forms2009;

// These are the y positions of the thirteen tick rows on AD03. Rows mostly step by 187 or 188,
// with 375 gaps after rows 7, 9 and 11. The AD04 rows below sit about 157 higher.
const std::array<double, kRecords> kYAd03 = {5313, 5500, 5688, 5875, 6063, 6250, 6438,
                                             6625, 7000, 7188, 7563, 7750, 8125};
const std::array<double, kRecords> kYAd04 = {5156, 5344, 5531, 5719, 5906, 6094, 6281,
                                             6469, 6844, 7031, 7406, 7594, 7969};

// marks starts from marksOf(""), so no box is ticked until print assigns marks for a company.
struct CompanyRecordsValues {
  OfficerValues v;
  RecordMarks marks = marksOf("");
  // Stays "0" and is given to presenterPage by address.
  std::string empty = "0";
};

// The records an LLP form prints: members, debenture holders and the charges.
bool printedForLlp(int record) { return record == 0 || record == 8 || record == 11 || record == 12; }

// Builds page one and the presenter page once. Each tick box reads x.marks[i] when printed, so
// print changes the ticks simply by assigning x.marks before printing.
void buildCompanyRecords(std::vector<rr::Band>& pages, bool ad04, bool llp, CompanyRecordsValues& x) {
  OfficerValues& v = x.v;
  const std::string code = std::string(llp ? "LL " : "") + (ad04 ? "AD04" : "AD03");
  const std::string records = llp ? "LLP records" : "company records";
  const std::string title = ad04 ? "Change of location of the " + records + " to the registered office"
                                 : "Change of location of the " + records +
                                       " to the single alternative inspection location (SAIL)";
  rr::Band p1 = pageBand("Page1");
  std::vector<std::string> basis = {"In accordance with", "Sections 114, 162, 228,", "237, 275, 358, 702, 720,",
                                    "743, 805, 809, 877, 892", "of the Companies Act", "2006."};
  // The LLP variant adds one line after the Companies Act sections.
  if (llp) basis.push_back("as applied to LLPs.");
  formHead(p1, code, title, basis, &v.logo, &v.version);
  // Only ad04 chooses the guidance; LLP forms get the same text as the company forms.
  if (ad04)
    guidance(p1, {"You may use this form to tell", "us which company records are", "returning to the registered office."},
             {"You cannot use this form if the", "company records have always been", "at the registered office."});
  else
    guidance(p1, {"You may use this form to tell", "us which of the company", "records are held at the SAIL."},
             {"You cannot use this form to tell", "us which company records are", "returning to the registered office.",
              "To do this, please use form AD04."});
  section(p1, "1", llp ? "LLP details" : "Company details", 2950);
  boxLabel(p1, llp ? "LLP number" : "Company number", 3478);
  charBoxes(p1, "LOC:COMPANYNUMBER", &v.companyNumber, {1573, 1844, 2115, 2385, 2656, 2917, 3188, 3458}, 3458);
  boxLabel(p1, llp ? "LLP name in full" : "Company name in full", 3853);
  field(p1, "COM:CORRESPADDRESS", &v.fullName, 1563, 3813, 4177, 417, true, true);
  section(p1, "2", llp ? "LLP records" : "Company records", 4300);
  if (ad04) {
    text(p1, "The following records have returned to the registered office.", 1563, 4620, 4177, 160, arial(8));
    text(p1, "Please tick as appropriate:", 1563, 4900, 4177, 160, arial(8, BOLD));
    lines(p1, {"Important", "If form AD03 has not been filed", "before, please file one with this",
               "form to show which records are", "held at the SAIL.", "Records named on an earlier AD04",
               "need not be named again."},
          5900, 4620, 1850, 150, arial(7));
  } else {
    lines(p1, {"The following records are now kept at the single alternative inspection",
               "location which is as stated on the last filed form AD02 'Notification of",
               "single alternative inspection location (SAIL)'."},
          1563, 4620, 4177, 150, arial(8));
    text(p1, "Please tick as appropriate:", 1563, 5080, 4177, 160, arial(8, BOLD));
    lines(p1, {"Important", "You must file form AD02 with", "this form if you have not filed",
               "one before. Records named on", "an earlier AD03 need not be", "named again. The full list of",
               "records held at the SAIL goes", "in the company's next annual", "return (AR01)."},
          5900, 4620, 1850, 150, arial(7));
  }
  // These control-name suffixes are index-aligned with the marks, the y tables and
  // recordWording().
  static const char* kNames[kRecords] = {"REGMEM",     "REGDIR",      "DIRSERV",     "DIRINDEM",       "REGSEC",
                                         "RECRESOL",   "PURCHOWNSH",  "REDPURCHSH",  "REGDEB",         "INVESTIGATE",
                                         "INTERESTPLC", "INSTCHARGEEWNI", "INSTCHARGESCOT"};
  const auto& ys = ad04 ? kYAd04 : kYAd03;
  int shown = 0;
  for (int i = 0; i < kRecords; ++i) {
    // LLP forms skip all but records 0, 8, 11 and 12. Those are packed 400 apart from the first
    // row, so on LL AD03 they land at 5313, 5713, 6113 and 6513.
    if (llp && !printedForLlp(i)) continue;
    const double y = llp ? ys[0] + 400.0 * shown++ : ys[i];
    rr::Control c{.name = std::string("LOC:SAIL_") + kNames[i], .kind = rr::ControlKind::Check, .x = 1594,
                  .y = y, .w = 300, .h = 180, .font = arial(10)};
    // The lambda keeps a pointer into x.marks and dereferences it at print time, not at layout
    // time.
    const std::string* mark = &x.marks[i];
    c.valueSource = [mark] { return *mark; };
    p1.add(std::move(c));
    p1.add(rr::Control{.kind = rr::ControlKind::Text, .x = 1979, .y = y + 10, .w = 3800, .h = 340,
                       .text = recordWording()[i], .font = arial(8)});
  }
  // The signature section starts at 8385 for every variant, below the lowest AD03 tick row (8125 +
  // 180).
  const double sig = 8385;
  section(p1, "3", "Signature", sig);
  text(p1, llp ? "I am signing this form on behalf of the LLP." : "I am signing this form on behalf of the company.",
       1563, sig + 320, 4177, 170, arial(8));
  p1.add(rr::Control{.kind = rr::ControlKind::Box, .x = 2900, .y = sig + 600, .w = 2840, .h = 450, .lineWidth = 8,
                     .colour = kGrey});
  text(p1, "Signature", 2950, sig + 620, 1000, 150, arial(7));
  // LLP forms print only the signatory list; company forms also add the Societas Europaea and
  // Person authorised note at x 5900.
  if (llp)
    lines(p1, {"This form may be signed by:", "Designated member, Member, Administrator, Administrative receiver,",
               "Receiver manager, Receiver, Judicial factor."},
          1563, sig + 1150, 4177, 150, arial(7));
  else {
  lines(p1, {"This form may be signed by:", "Director, Secretary, Person Authorised, Liquidator, Administrator,",
             "Administrative receiver, Receiver, Receiver manager, Charity commission",
             "receiver and manager, CIC manager, Judicial factor."},
        1563, sig + 1150, 4177, 150, arial(7));
  lines(p1, {"Societas Europaea", "If the form is being filed on", "behalf of a Societas Europaea",
             "(SE), please delete 'director' and", "insert details of which organ", "", "Person authorised",
             "Under either section 270 or 274", "of the Companies Act 2006."},
        5900, sig + 320, 1850, 150, arial(7));
  }
  // The first page's footer carries no identification; the presenter page's footer does.
  pageFoot(p1, kVersionOfficerForms, nullptr);
  pages.push_back(std::move(p1));

  rr::Band p2 = pageBand("Presenter");
  pageHead(p2, code, title);
  // The checklist wording depends on llp and ad04; llp and the fixed "0" value go to the shared
  // presenter layout.
  presenterPage(p2, presenterBlockOf(v),
                {llp ? "The LLP name and number match the information held on the public record."
                     : "The company name and number match the information held on the public Register.",
                 ad04 ? "You have ticked the relavent boxes in Section 2."
                      : "You have ticked the relevant boxes in section 2.",
                 "You have signed the form."},
                llp, &x.empty);
  pageFoot(p2, kVersionOfficerForms, &v.identification);
  pages.push_back(std::move(p2));
}

// The marks of the work record: its first row, or none at all when the file is empty.
RecordMarks workRecordMarks() {
  EFILE_COMPANY_CSV.clear();
  if (EFILE_COMPANY_CSV.set() != 0 || EFILE_COMPANY_CSV.next() != 0) return marksOf("");
  // Only the first row's OTHER_CHANGE is read. Because this runs once per company, every company
  // in a multiple run gets the same marks.
  return marksOf(EFILE.OTHER_CHANGE.view());
}

// Prints an AD03/AD04 variant for the COID company or, in multiple mode, for the presenter's
// selected companies. In interactive runs it may then mark the printed records as filed.
FormOutcome recordsForm(bool ad04, bool llp, std::string_view multiple, std::string_view mode) {
  // Only a leading 'Y' selects multiple mode.
  const bool many = !multiple.empty() && multiple[0] == 'Y';
  const int32_t coid = static_cast<int32_t>(std::atol(COID.clip().c_str()));
  const std::string formNo = std::string(llp ? "LL " : "") + (ad04 ? "AD04" : "AD03");

  // REGISTERS is always opened, because print looks it up for each company and afterOutput reloads
  // it.
  rt::TableUse useCompany(COMPANY), useEvents(EVENTS), usePresenters(PRESENTERS), useRegisters(REGISTERS);
  // Only the company forms read the e-filing work record.
  std::optional<rt::TableUse> useWork;
  if (!llp) useWork.emplace(EFILE_COMPANY_CSV);

  CompanyRecordsValues x;
  std::vector<rr::Band> pages;
  rr::Report report;
  formReport(report);
  buildCompanyRecords(pages, ad04, llp, x);
  // The LLP forms' ticks, once set, stay for the rest of the run.
  RecordMarks llpMarks = marksOf("");
  TickBoxes ticks;
  bool described = false;

  // This filter does not compare TYPECOMPANY, so multiple mode takes the presenter's rows whether
  // or not they are LLPs.
  auto taken = [&] {
    if (!many) return COM.COMPANYID == coid;
    return COM.PRESENTER_ID == GLO::PRESENTERID && (COM.REG_OFFICE_FLAG == 1 || GLO::INCLUDEALL == 1);
  };
  KeyRange source(
      "COMPANY", [] { return COMPANY.set(COMPANY_RECORD::NAMEKEY); }, [] { return COMPANY.next(); }, taken);
  source.single = !many;
  source.skipOthers = true;
  source.errorOf = [] { return COMPANY.errorText(); };

  FormRun run({.description = "Form " + formNo, .variant = Variant::Company}, std::string(mode));
  run.source = &source;
  run.print = [&](rr::Report& r) {
    // Clearing before the get, and again when get returns non-zero, leaves a blank registers
    // buffer for a company with no row.
    REGISTERS.clear();
    REG.COMPANYID = COM.COMPANYID;
    if (REGISTERS.get(REGISTERS_RECORD::COMPANYIDKEY) != 0) REGISTERS.clear();
    lookUpPresenter();
    logoAndPresenterRule(PRESENTER_FLAG);
    x.v = OfficerValues{};
    x.v.companyNumber = boxText(COM.REGNO.clip(), 8);
    x.v.presenterPcode = boxText(PRE.POSTCODE.clip(), 8);
    // On LLP forms, addUnfiledMoves adds to llpMarks, which persists between companies, and
    // x.marks gets a copy. Company forms re-read the work record for each company.
    if (llp) {
      addUnfiledMoves(llpMarks, ad04);
      x.marks = llpMarks;
    } else {
      x.marks = workRecordMarks();
    }
    if (rt::clip(COM.CORRESPADDRESS.view()).empty()) COM.CORRESPADDRESS = COM.NAME.clip();
    x.v.fullName = rt::clip(COM.CORRESPADDRESS.view());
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
    // Only LL AD03 prints "LLP No."; LL AD04 and both company forms print "Company No.".
    x.v.identification = "Form " + formNo + " for " + fullCompanyName(COM.CORRESPADDRESS.view(), COM.NAME.view()) +
                         (llp && !ad04 ? " (LLP No." : " (Company No.") + COM.REGNO.clip() + ")";
    ARCOMPANYNAME = x.v.identification;
    // The description comes from the first printed company only, and unlike the address forms it
    // carries no address.
    if (!described) {
      described = true;
      const std::string what = ad04 ? " - Change of location of the company records to the registered office"
                                    : " - Change of location of the company records to the single alternative "
                                      "inspection location (SAIL)";
      PDF_LONGDESCRIPTION = (many ? "Multiple Forms " : "Form ") + formNo + what;
    }
    run.ids = {coid, 0, 0, {}};
    // Pointers to the bands go to ticks.apply, and the same bands then print in that order.
    std::vector<rr::Band*> bands;
    for (rr::Band& b : pages) bands.push_back(&b);
    ticks.apply(bands);
    for (rr::Band* b : bands) r.print(*b);
  };
  // Read before run starts; afterOutput uses it to decide whether to ask the user.
  const bool interactive = run.interactive();
  run.afterOutput = [&](bool written) {
    // Nothing is asked or stored when output was not written or the run is not interactive.
    if (!written || !interactive) return;
    if (rt::message("Do you wish to mark these records as|having been filed at Companies House?", "Form " + formNo,
                    rt::Icon::Question, rt::BUTTON_YES | rt::BUTTON_NO, rt::BUTTON_YES) != rt::BUTTON_YES)
      return;
    std::string error;
    // Stores the marks held in x, which are those of the last printed company, against the COID
    // company. A missing registers row and a failed store each show their own message.
    switch (markRecordsFiled(coid, x.marks, ad04, &error)) {
      case MarkResult::Stored: break;
      case MarkResult::NoRow:
        rt::message("The company has no registers record, so the records could not be marked as filed.",
                    "Form " + formNo, rt::Icon::Exclamation);
        break;
      case MarkResult::Failed:
        rt::message("The records could not be marked as filed: " + error, "Form " + formNo, rt::Icon::Exclamation);
        break;
    }
    // The caller's buffers hold the company named by COID again.
    COMPANY.clear();
    // The COMPANY buffer is cleared when the COID row cannot be read. The presenter and registers
    // lookups then follow from that row.
    COM.COMPANYID = coid;
    if (COMPANY.get(COMPANY_RECORD::COMPANYIDKEY) != 0) COMPANY.clear();
    lookUpPresenter();
    REGISTERS.clear();
    REG.COMPANYID = coid;
    if (REGISTERS.get(REGISTERS_RECORD::COMPANYIDKEY) != 0) REGISTERS.clear();
  };
  return run.run(report);
}

}  // namespace

FormOutcome FORM_AD03(std::string_view multiple, std::string_view mode) {
  return recordsForm(false, false, multiple, mode);
}
FormOutcome FORM_AD04(std::string_view multiple, std::string_view mode) {
  return recordsForm(true, false, multiple, mode);
}
FormOutcome FORM_LLAD03(std::string_view multiple, std::string_view mode) {
  return recordsForm(false, true, multiple, mode);
}
FormOutcome FORM_LLAD04(std::string_view multiple, std::string_view mode) {
  return recordsForm(true, true, multiple, mode);
}

static ProcedureRegistration registerAd03("FORM_AD03", [](const rt::ThreadParameters& p) { FORM_AD03(p.p1, p.p2); });
static ProcedureRegistration registerAd04("FORM_AD04", [](const rt::ThreadParameters& p) { FORM_AD04(p.p1, p.p2); });
static ProcedureRegistration registerLlAd03("FORM_LLAD03",
                                            [](const rt::ThreadParameters& p) { FORM_LLAD03(p.p1, p.p2); });
static ProcedureRegistration registerLlAd04("FORM_LLAD04",
                                            [](const rt::ThreadParameters& p) { FORM_LLAD04(p.p1, p.p2); });

}  // namespace tq
