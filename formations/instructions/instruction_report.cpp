// The instruction report: one company block per instruction (group header),
// one block per officer, subscriber or member (detail), the share totals
// (group footer), through the shared report frame and PDF writer.
#include "formations/instructions/instruction_report.h"

#include <filesystem>
#include <mutex>
#include <vector>

#include "dictionary/globals/handover_pdf.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/formation/articles.h"
#include "dictionary/tables/formation/bwa.h"
#include "dictionary/tables/formation/ecorpation.h"
#include "dictionary/tables/formation/efdirectors.h"
#include "formations/instructions/formation_globals.h"
#include "formations/instructions/instruction_report_rules.h"
#include "formations/instructions/report_created_window.h"
#include "functions/pdf/PDF_SETTEMPFILENAME.h"
#include "reports/engine/report_frame.h"
#include "reports/office/layout_parts.h"
#include "reports/office/office_report.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/report/fonts.h"
#include "runtime/report/report.h"
#include "runtime/report/view.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/storage_error.h"

namespace tq::ef {
namespace {

namespace rr = rt::report;

// The separator field's width in report units; fittedSeparator trims its hyphen line to fit within
// this width.
constexpr double kSeparatorWidth = 6646;  // the officers' separator field
using namespace tq::office::layout;

// One lock covers the temporary-name call and the reads of PDF_FILENAME and PDF_EMAILSUBJECT that
// follow it.
std::mutex namingMutex;  // the PDF hand-over values are the process's own

// The instructions named `coname` (case ignored) with their officer rows,
// read whole at the start; an instruction without officers gives one row.
class InstructionRows : public rr::RecordSource {
 public:
  // The name is clipped and upper-cased once, so start can compare each instruction's name without
  // regard to case.
  explicit InstructionRows(std::string name) : name_(rt::upper(rt::clip(name))) {}
  std::string name() const override { return "EFDirectors"; }
  std::string errorText() const override { return error_; }
  // Reads everything up front. Each instruction whose name matches is copied along with the
  // officer rows that carry its exact clipped name. Copying lets next restore each pair into the
  // shared EFO and EFD buffers after these table walks are over.
  int start(std::string_view) override {
    items_.clear();
    at_ = 0;
    ECORPATION.clear();
    int rc = ECORPATION.set(EFO.NAMEKEY);
    while (rc == rt::kNoError && (rc = ECORPATION.next()) == rt::kNoError) {
      if (rt::upper(rt::clip(EFO.COMPANYNAME.str())) != name_) continue;
      const ECORPATION_RECORD o = EFO;
      const std::string exact = rt::clip(o.COMPANYNAME.str());
      EFDIRECTORS.clear();
      EFD.COMPANYNAME = exact;
      int r = EFDIRECTORS.setAt(EFD.CONAMEKEY);
      bool any = false;
      while (r == rt::kNoError && (r = EFDIRECTORS.next()) == rt::kNoError && rt::clip(EFD.COMPANYNAME.str()) == exact) {
        items_.push_back({o, EFD});
        any = true;
      }
      // Running out of officers is the normal end. Any other status stops the report with that
      // table's error text.
      if (r != rt::kNoError && r != rt::kRecordNotAvailable) return fail(EFDIRECTORS, r);
      // An instruction without officers still prints its company block, with an empty officer row.
      if (!any) items_.push_back({o, EFDIRECTORS_RECORD{}});
    }
    // Only running off the end of the instructions counts as success.
    if (rc != rt::kRecordNotAvailable) return fail(ECORPATION, rc);
    return rr::READ_OK;
  }
  // The bands' value lambdas read EFO and EFD, so each row must be copied into them before it
  // prints.
  int next() override {
    if (at_ >= items_.size()) return rr::READ_END;
    EFO = items_[at_].first;
    EFD = items_[at_].second;
    ++at_;
    return rr::READ_OK;
  }

 private:
  int fail(rt::Table& t, int rc) {
    error_ = t.errorText();
    return rc;
  }
  std::string name_, error_;
  std::vector<std::pair<ECORPATION_RECORD, EFDIRECTORS_RECORD>> items_;
  size_t at_ = 0;
};

// The values worked out for the row being printed.
struct RowValues {
  std::string reference, quickNote, quickLine, seal, memArts, director, secretary, member, separator;
  std::string office, residential, service, sharesCaption, sharesBCaption;
  // The detail's eight left-column captions, for a person or a body corporate; they are blank on a
  // quick entry.
  std::string left[8];
  bool abShares = false, quick = false, corporate = false;
  // The current company block's share totals. They are reset with each group header and added to
  // for each row.
  long long totalShares = 0, totalSharesB = 0;
};

// The value lambda is kept in the control rather than called here, so it reads whatever row is in
// the buffers when the band prints.
rr::Control check(std::string caption, std::function<std::string()> value, double x, double y, double w) {
  rr::Control c{.kind = rr::ControlKind::Check, .x = x, .y = y, .w = w, .h = 160, .text = std::move(caption),
                .font = arial(8)};
  c.valueSource = std::move(value);
  return c;
}

// Zero prints as blank, for example a year of 0 or an extra that was not ordered.
std::string num(long long v) { return v == 0 ? std::string() : std::to_string(v); }

// The fields hold pointers into v, so v must outlive the report; InstructionReport keeps it until
// run returns.
void declareHeader(rr::Report& r, RowValues& v) {
  rr::Band& h = r.pageHeader;
  h.x = 740, h.y = 400, h.h = 500;
  h.add(label("ELECTRONIC FORMATION INSTRUCTION", 83, 52, 3200, 180, arial(10, BOLD)));
  h.add(field(&v.quickNote, 83, 208, 3200, 160, arial(8, BOLD)));
  h.add(label("E-F Ref.", 3365, 52, 450, 160, arial(8)));
  h.add(field(&v.reference, 3823, 52, 1500, 160, arial(8, BOLD)));
  h.add(label("Our Ref.", 3365, 198, 450, 160, arial(8)));
  h.add(computed([] { return rt::clip(EFO.T1.str()); }, 3823, 198, 2800, 160, arial(8, BOLD)));
  h.add(label("Submitted on: ", 5354, 52, 690, 160, arial(8)));
  // A SUBMITTED value of 0 prints as blank rather than as a date.
  h.add(computed([] { return EFO.SUBMITTED ? rt::format(EFO.SUBMITTED, "@d06") : std::string(); }, 6052, 52, 650, 160,
                 arial(8, BOLD)));
  h.add(rule(42, 365, 6615));
  rr::Band& f = r.pageFooter;
  f.x = 740, f.y = 10800, f.h = 200;
  f.add(rule(42, 10, 6667));
  addPageNumber(f, 6000, 21, 700, arial(8));
}

rr::Band groupHeader(RowValues& v) {
  rr::Band g{rr::BandKind::GroupHeader};
  g.h = 7500;
  // By default, captions sit in the left column at x 52 and values at x 1552 with a width of 5104;
  // some calls override these defaults.
  const auto cap = [&](const char* t, double y, double x = 52) { g.add(label(t, x, y, 1450, 160, arial(8))); };
  const auto val = [&](std::function<std::string()> s, double y, double x = 1552, double w = 5104) {
    g.add(computed(std::move(s), x, y, w, 160, arial(8, BOLD)));
  };
  cap("Company Name", 63);
  cap("(1st choice)", 198);
  val([] { return rt::clip(EFO.COMPANYNAME.str()); }, 63);
  cap("(2nd choice)", 500);
  val([] { return rt::clip(EFO.COMPANYNAME2.str()); }, 500);
  cap("\"Limited\" Style:", 938);
  val([] { return rt::clip(rt::cut(EFO.LIMITED.str(), 20)); }, 938, 1552, 1400);
  g.add(check("Bespoke", [] { return std::to_string(EFO.OWNMEMARTS); }, 3000, 938, 900));
  g.add(check("Guarantee", [] { return std::to_string(EFO.GUARANTEE); }, 3927, 938, 1000));
  g.add(check("S 60 (Previously S 30)", [] { return std::to_string(EFO.S30); }, 4948, 938, 1700));
  cap("Articles:", 1115);
  val([] { return rt::clip(EFO.ARTICLES_DESCRIPTION.str()); }, 1115);
  cap("Objects (if applicable):", 1292);
  val([] { return rt::clip(EFO.OBJECTS_DESCRIPTION.str()); }, 1292);
  cap("Share Capital:", 1458);
  cap("Value/share:", 1458, 1552);
  val([] {
    const rt::Decimal d = EFO.SHARECAP_VALUEPERSHARE;
    return d.isZero() ? std::string() : d.toString(2);
  }, 1458, 2229, 1500);
  cap("Currency:", 1604, 1552);
  val([] { return rt::clip(EFO.SHARECAP_CURRENCY.str()); }, 1604, 2229, 1500);
  cap("Year End:", 1792);
  // The day is padded to two digits, so 7 gives "07", while 0 gives blank.
  val([] { return EFO.YEAREND_DAY ? (EFO.YEAREND_DAY < 10 ? "0" : "") + std::to_string(EFO.YEAREND_DAY) : ""; },
      1792, 1552, 230);
  val([] { return rt::clip(EFO.YEAREND_MONTH.str()); }, 1792, 1792, 1250);
  val([] { return num(EFO.YEAREND_YEAR); }, 1792, 3094, 500);
  g.add(field(&v.quickLine, 1552, 2010, 5104, 160, arial(8, BOLD)));
  cap("Registered Office:", 2198);
  g.add(block(&v.office, 1552, 2198, 5104, 160, arial(8, BOLD)));
  cap("Bankers:", 3177);
  val([] { return rt::clip(EFO.BANK.str()); }, 3177);
  cap("Solicitors:", 3333);
  val([] { return rt::clip(EFO.SOLICTOR.str()); }, 3333);
  cap("Accountants:", 3490);
  val([] { return rt::clip(EFO.ACCOUNTANT.str()); }, 3490);
  cap("Auditors:", 3646);
  val([] { return rt::clip(EFO.AUDITOR.str()); }, 3646);
  cap("Notes:", 3844);
  // Notes are bound through source to the unclipped field text rather than to a member of v.
  g.add(rr::Control{.kind = rr::ControlKind::Text, .x = 1552, .y = 3844, .w = 5104, .h = 160, .font = arial(8, BOLD)});
  g.controls.back().source = [] { return EFO.NOTES.str(); };
  // These three named controls are hidden together by printRecord for a submitted instruction
  // whose company charge is zero.
  g.add(label("Optional Items:", 52, 4375, 1450, 160, arial(8))).name = "optional";
  g.add(field(&v.seal, 52, 4542, 5000, 160, arial(8, BOLD))).name = "seal";
  g.add(field(&v.memArts, 52, 4708, 5000, 160, arial(8, BOLD))).name = "memarts";
  g.add(check("Registers - printed copy", [] { return std::to_string(EFO.PRINTEDREGISTERS); }, 52, 4865, 1500));
  g.add(check("Registers - download to import", [] { return std::to_string(EFO.WANT_DISK); }, 1573, 4865, 1850));
  g.add(check("Printed Certificate of Incorporation", [] { return std::to_string(EFO.WANT_CERTIFICATE); }, 3427,
              4865, 2000));
  g.add(check("Express Formation", [] { return std::to_string(EFO.SAMEDAYFLAG); }, 5469, 4865, 1200));
  cap("Extras:", 5063);
  // One y position for each of the ten extras, in index order.
  const double ys[10] = {5229, 5375, 5521, 5667, 5813, 5958, 6104, 6250, 6396, 6531};
  for (size_t i = 0; i < 10; ++i) {
    g.add(computed([i] { return num(EFO.EXTRAS[i]); }, 63, ys[i], 300, 160, arial(8, BOLD)));
    // The description prints only when that extra's count is not zero.
    g.add(computed([i] { return EFO.EXTRAS[i] ? rt::clip(EFO.EXTRAS_DESCR[i].str()) : std::string(); }, 396, ys[i],
                   4000, 160, arial(8, BOLD)));
  }
  cap("Special Instruction Narrative:", 6781);
  g.add(rr::Control{.kind = rr::ControlKind::Text, .x = 1542, .y = 6781, .w = 5104, .h = 160, .font = arial(8, BOLD)});
  g.controls.back().source = [] { return EFO.INSTRUCTIONS.str(); };
  return g;
}

rr::Band detail(RowValues& v) {
  rr::Band d{rr::BandKind::Detail};
  d.h = 2906;
  const double ys[8] = {42, 208, 375, 552, 729, 896, 1063, 1240};
  for (size_t i = 0; i < 8; ++i) d.add(field(&v.left[i], 63, ys[i], 1450, 160, arial(8)));
  d.add(computed([] { return rt::clip(EFD.SURNAME.str()); }, 1563, 42, 2800, 160, arial(8, BOLD)));
  d.add(computed([] { return rt::clip(EFD.FORENAMES.str()); }, 1563, 208, 2800, 160, arial(8, BOLD)));
  // The same positions show either the body-corporate fields or the person's fields, depending on
  // v.corporate. The capture of v by reference lets each row see the latest values from workOut.
  d.add(computed([&v] { return v.corporate ? (EFD.CORPORATEEEA == 1 ? "Yes" : "No") : rt::clip(rt::cut(EFD.TITLE.str(), 20)); },
                 1563, 375, 850, 160, arial(8, BOLD)));
  d.add(computed([&v] { return v.corporate || v.quick ? std::string() : "Honours:"; }, 2438, 375, 540, 160, arial(8)));
  d.add(computed([&v] { return v.corporate ? std::string() : rt::clip(rt::cut(EFD.HONOURS.str(), 20)); }, 2990, 375,
                 1400, 160, arial(8, BOLD)));
  d.add(computed([&v] { return rt::clip(v.corporate ? EFD.CORPORATEPLACEREG.str() : rt::cut(EFD.PREVIOUS_NAME.str(), 50)); },
                 1563, 552, 2800, 160, arial(8, BOLD)));
  d.add(computed([&v] { return rt::clip(v.corporate ? EFD.CORPORATEREGNO.str() : EFD.PREVIOUS_FORENAME.str()); }, 1563,
                 729, 2800, 160, arial(8, BOLD)));
  d.add(computed([&v] { return rt::clip(v.corporate ? EFD.CORPORATELAWGOVERNED.str() : EFD.BUSINESS_OCCUPATION.str()); },
                 1563, 896, 2800, 160, arial(8, BOLD)));
  d.add(computed([&v] { return rt::clip(v.corporate ? EFD.CORPORATELEGALFORM.str() : EFD.NATIONAILTY.str()); }, 1563,
                 1063, 2800, 160, arial(8, BOLD)));
  d.add(computed([] { return EFD.DATE_BIRTH ? rt::format(EFD.DATE_BIRTH, "@d06") : std::string(); }, 1573, 1240, 1000,
                 160, arial(8, BOLD)));
  d.add(computed([] { return rt::clip(EFD.JOINT_SURNAME.str()); }, 4479, 42, 2200, 160, arial(8, BOLD)));
  d.add(computed([] { return rt::clip(EFD.JOINT_FORENAME.str()); }, 4479, 208, 2200, 160, arial(8, BOLD)));
  d.add(computed([] { return rt::clip(rt::cut(EFD.JOINT_TITLE.str(), 10)); }, 4479, 375, 2200, 160, arial(8, BOLD)));
  d.add(computed([&v] { return v.quick ? std::string() : "Director:"; }, 4479, 552, 900, 160, arial(8)));
  d.add(field(&v.director, 5427, 552, 600, 160, arial(8, BOLD)));
  d.add(computed([&v] { return v.quick ? std::string() : "Secretary:"; }, 4479, 729, 900, 160, arial(8)));
  d.add(field(&v.secretary, 5427, 729, 600, 160, arial(8, BOLD)));
  d.add(computed([&v] { return v.quick ? std::string() : "Member:"; }, 4479, 896, 900, 160, arial(8)));
  d.add(field(&v.member, 5427, 896, 600, 160, arial(8, BOLD)));
  d.add(field(&v.sharesCaption, 4479, 1073, 940, 160, arial(8))).name = "sharesCaption";
  // workOut hides the named share controls for non-members and hides the "B" pair unless the
  // articles have A and B shares.
  d.add(computed([] { return std::to_string(EFD.NOSHARES); }, 5427, 1073, 1000, 160, arial(8, BOLD))).name = "shares";
  d.add(field(&v.sharesBCaption, 4479, 1240, 940, 160, arial(8))).name = "sharesBCaption";
  d.add(computed([] { return std::to_string(EFD.NOSHARES_B); }, 5427, 1240, 1000, 160, arial(8, BOLD))).name = "sharesB";
  d.add(block(&v.residential, 63, 1573, 2333, 160, arial(8, BOLD)));
  d.add(computed([&v] { return v.corporate || v.quick ? std::string() : "Service Address:"; }, 2479, 1417, 1500, 160,
                 arial(8)));
  // The three radio buttons share the name "option" and all show SERVICEADDRESSOPTION. Button i
  // carries option i + 1, so a value of 2 marks "At Registered Office".
  const char* options[3] = {"Same as Residential Address", "At Registered Office", "Other:"};
  const double xs[3] = {2490, 4302, 5760};
  for (int i = 0; i < 3; ++i) {
    rr::Control r{.kind = rr::ControlKind::Radio, .x = xs[i], .y = 1583, .w = 1800, .h = 160, .text = options[i],
                  .font = arial(8)};
    r.option = std::to_string(i + 1);
    r.valueSource = [] { return std::to_string(EFD.SERVICEADDRESSOPTION); };
    r.name = "option";
    d.add(r);
  }
  d.add(block(&v.service, 2479, 1781, 2906, 160, arial(8, BOLD)));
  d.add(field(&v.separator, 42, 2750, kSeparatorWidth, 160, arial(8, BOLD)));
  return d;
}

rr::Band groupFooter(RowValues& v) {
  rr::Band f{rr::BandKind::GroupFooter};
  f.h = 420;
  f.add(rule(73, 52, 6594));
  f.add(label("Total Subscriber Shares:", 146, 125, 1900, 160, arial(8, BOLD)));
  // The footer reads v's totals, which printRecord has summed over the block's rows before the
  // footer prints.
  f.add(computed([&v] { return v.abShares ? "No. \"A\" Shares:" : "No. Shares:"; }, 2167, 125, 850, 160, arial(8)));
  f.add(computed([&v] { return std::to_string(v.totalShares); }, 3021, 125, 1000, 160, arial(8, BOLD)));
  f.add(computed([&v] { return v.abShares ? "No. \"B\" Shares:" : ""; }, 4125, 125, 850, 160, arial(8)));
  f.add(computed([&v] { return v.abShares ? std::to_string(v.totalSharesB) : std::string(); }, 4979, 125, 1000, 160,
                 arial(8, BOLD)));
  f.add(rule(73, 354, 6594));
  return f;
}

// The hyphens between two officers, as many as the field's width holds: the
// line is longer than the page and would otherwise run off its edge.
std::string fittedSeparator() {
  // Worked out once, on the first call. Characters are dropped from the end until the measured
  // width is within kSeparatorWidth, and an empty line also ends the loop.
  static const std::string fitted = [] {
    std::string line = separatorLine();
    while (!line.empty() && rr::textWidth(arial(8, BOLD), line) > kSeparatorWidth) line.pop_back();
    return line;
  }();
  return fitted;
}

// Every control with the name is changed, for example all three radio buttons named "option".
void setHidden(rr::Band& b, std::string_view name, bool hidden) {
  for (auto& c : b.controls)
    if (c.name == name) c.hidden = hidden;
}

// The values of the row now in the buffers.
void workOut(RowValues& v, rr::Band& d, const std::string& account) {
  // A zero reference or a failed lookup leaves the articles buffer cleared. AANDBSHARES is then
  // blank, so the row counts as having ordinary shares.
  ARTICLES.clear();
  if (EFO.ARTICLES_REF != 0) {
    ARTICLES.REF = std::to_string(EFO.ARTICLES_REF);
    if (ARTICLES.get(ARTICLES.REFKEY) != rt::kNoError) ARTICLES.clear();
  }
  v.abShares = rt::clip(ARTICLES.AANDBSHARES.str()) == "x";
  v.quick = EFO.QUICKFLAG != 0;
  v.corporate = EFD.COMPANY_FLAG == 1;
  v.reference = agentReference(account, EFO.ID);
  v.quickNote = v.quick ? "\"Quick Entry\" - full details not yet supplied" : "";
  v.seal = sealLine(EFO);
  v.memArts = memArtsLine(EFO);
  v.office = registeredOfficeBlock(EFO);
  v.residential = residentialBlock(EFD);
  v.service = serviceBlock(EFD);
  static const char* person[8] = {"Surname:", "Fornames:", "Title:", "Previous Name:", "Previous Forenames:",
                                  "Business Occupation:", "Nationality:", "Date of Birth:"};
  static const char* body[8] = {"Company Name:", "", "Within EEA:", "Place of Reg.:", "Reg. Number:",
                                "Governing Law:", "Legal Form:", ""};
  // A quick entry blanks the officer captions and marks here, and the value lambdas blank their
  // own captions on v.quick.
  if (v.quick) {
    v.quickLine = "Quick Entry - No director/secretary/member information or registered office entered";
    v.director = v.secretary = v.member = v.separator = "";
    for (auto& l : v.left) l.clear();
    v.sharesCaption = v.sharesBCaption = "";
  } else {
    v.quickLine = "";
    v.separator = fittedSeparator();
    for (size_t i = 0; i < 8; ++i) v.left[i] = v.corporate ? body[i] : person[i];
    v.director = mark(EFD.DIRECTORFLAG);
    v.secretary = mark(EFD.SECFLAG);
    v.member = mark(EFD.MEMBERFLAG);
    v.sharesCaption = v.abShares ? "No. \"A\" Shares:" : "No. Shares:";
    v.sharesBCaption = v.abShares ? "No. \"B\" Shares:" : "";
  }
  // For example, a non-member row hides both share lines, and a member row under ordinary articles
  // shows only the first line.
  const bool member = !v.quick && EFD.MEMBERFLAG != 0;
  setHidden(d, "sharesCaption", !member);
  setHidden(d, "shares", !member);
  setHidden(d, "sharesBCaption", !(member && v.abShares));
  setHidden(d, "sharesB", !(member && v.abShares));
  // The service-address buttons are hidden for quick entries and for bodies corporate.
  setHidden(d, "option", v.quick || v.corporate);
}

}  // namespace

InstructionReportHooks& instructionReportHooks() {
  // A single hooks object per process, created on first use.
  static InstructionReportHooks hooks;
  return hooks;
}

void InstructionReport() {
  std::string pdf, title;
  {
    std::lock_guard<std::mutex> lock(namingMutex);
    // The call sets the shared hand-over values read on the next two lines, and the lock stops
    // another report from changing them in between.
    PDF_SETTEMPFILENAME("eCorpation Instruction");
    pdf = PDF_FILENAME.clip();
    title = PDF_EMAILSUBJECT.clip();
  }
  const std::string name = coname.clip();
  rt::TableUse a(ARTICLES), d(EFDIRECTORS), e(ECORPATION), f(BWA);
  BWA.clear();
  // The account comes from the first BWA row. If no row can be read, the cleared buffer gives a
  // blank account.
  if (BWA.set() == rt::kNoError) BWA.next();
  const std::string account = BWA.BWAACCOUNT.clip();

  rr::Report report;
  report.paperCode = 9;
  report.font = arial(10);
  report.bodyX = 740;
  report.bodyY = 917;
  report.bodyW = 6740;
  report.bodyH = 9844;
  RowValues v;
  declareHeader(report, v);
  // The bands are built once and reused for every row. The detail band goes to workOut so that
  // controls can be hidden row by row.
  rr::Band header = groupHeader(v), line = detail(v), footer = groupFooter(v);

  InstructionRows rows(name);
  rr::View view(rows);
  ReportFrame frame(report, view);
  frame.outputFile = pdf;
  frame.productName = "eCorpations";
  frame.emailSubject = title;
  frame.subject = title;
  std::unique_ptr<ReportProgressDisplay> progress;
  if (instructionReportHooks().progressWindow) progress = office::progressWindow();
  frame.progress = progress.get();
  std::string group;
  bool first = true;
  // workOut runs before the group check, so a new header already shows this row's values. A change
  // of company name closes the previous group with its footer and resets the totals before this
  // row's shares are added. For example, rows of 100 and 50 shares give a footer total of 150.
  frame.printRecord = [&](rr::Report& r) {
    const std::string company = rt::clip(EFO.COMPANYNAME.str());
    workOut(v, line, account);
    if (first || company != group) {
      if (!first) r.print(footer);
      // An unsubmitted instruction always shows the optional items.
      const bool noOptions = EFO.SUBMITTED > 0 && rt::Decimal(EFO.COMPANYCHARGE).isZero();
      for (const char* n : {"optional", "seal", "memarts"}) setHidden(header, n, noOptions);
      r.print(header);
      v.totalShares = v.totalSharesB = 0;
      group = company;
      first = false;
    }
    v.totalShares += EFD.NOSHARES;
    v.totalSharesB += EFD.NOSHARES_B;
    r.print(line);
  };
  // The last group still needs its footer; when there are no rows at all, nothing prints.
  frame.afterLast = [&](rr::Report& r) {
    if (!first) r.print(footer);
  };
  // A created hook, when set, takes the place of ReportCreated for the written file.
  frame.printOptions = [title](const std::string& written) {
    if (instructionReportHooks().created)
      instructionReportHooks().created(written, title);
    else
      ReportCreated(written, title);
  };
  std::error_code ec;
  // The PDF's folder is created first; an error from creating it is not checked here.
  std::filesystem::create_directories(std::filesystem::path(pdf).parent_path(), ec);
  frame.run();
}

// Registers the report under "InstructionReport"; the thread parameters it receives are ignored.
static ProcedureRegistration registerInstructionReport("InstructionReport",
                                                       [](const rt::ThreadParameters&) { InstructionReport(); });

}  // namespace tq::ef
