// Form 88(2), the return of allotments of one share class in a period: the
// continuation schedule of allottees (a part file) and the form's two pages,
// joined into one PDF.
#include <cstdlib>
#include <filesystem>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/handover_shares.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/events.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/address/FORMATADDRESS.h"
#include "reports/engine/pdf_manager_class.h"
#include "reports/engine/report_frame.h"
#include "reports/forms2009/form_page.h"
#include "reports/forms2009/form_records.h"
#include "reports/forms2009/form_rules.h"
#include "reports/forms_pre2009/allotment_rules.h"
#include "reports/forms_pre2009/forms_pre2009.h"
#include "reports/forms_pre2009/members_list_rules.h"
#include "reports/forms_pre2009/old_form_page.h"
#include "runtime/core/message.h"
#include "runtime/core/picture.h"
#include "runtime/core/text_value.h"
#include "runtime/report/report.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace {

using namespace forms_pre2009;
using forms2009::FormOutcome;
using forms2009::FormRun;

// The schedule's part file name. PRINT_SCH_TO_88_2_PDF removes it from GLO::TEMPFOLDER first, and
// appendSchedule reads it back from there.
const char* kSchedule = "88_2cont.pdf";

// std::atol gives 0 for a COID that is not numeric.
int32_t allotmentCompanyId() { return static_cast<int32_t>(std::atol(COID.clip().c_str())); }

// The allotments of the class SHID in the period, subscribers' shares left out.
class Allotments : public rr::RecordSource {
 public:
  Allotments(int32_t coid, int32_t shareType) : coid_(coid), type_(shareType) {}
  std::string name() const override { return "MOVEMENTS"; }
  // Positions MOVEMENTS on COMPANYMEMBERKEY from this company and class; a nonzero code is passed
  // back unchanged.
  int start(std::string_view) override {
    MOVEMENTS.clear();
    MOV.COMPANYID = coid_;
    MOV.SHARETYPEID = type_;
    const int rc = MOVEMENTS.setAt(MOVEMENTS_RECORD::COMPANYMEMBERKEY);
    return rc == 0 ? rr::READ_OK : rc;
  }
  int next() override {
    for (;;) {
      const int rc = MOVEMENTS.next();
      // The table running out counts as the end of the data, not as an error.
      if (rc == rt::kRecordNotAvailable) return rr::READ_END;
      if (rc != 0) {
        error_ = MOVEMENTS.errorText();
        return rc;
      }
      // Reading stops at the first row of another company or class, so only this pair's rows are
      // seen.
      if (MOV.COMPANYID != coid_ || MOV.SHARETYPEID != type_) return rr::READ_END;
      // Skips rows that are not allotments, rows outside FROM_DATE..TO_DATE (both ends included)
      // and subscribers' shares.
      if (MOV.TYPE.clip() != "Allotment" || MOV.DATE < FROM_DATE || MOV.DATE > TO_DATE || MOV.SUBSCRIBER != 0)
        continue;
      // The related buffers are loaded before returning, so the print callbacks see SHA, MEM, PER
      // and COM for this movement.
      related();
      return rr::READ_OK;
    }
  }
  std::string errorText() const override { return error_; }

 private:
  // The class, the member, its person and its company (cleared when missing).
  static void related() {
    SHARETYPES.clear();
    SHA.SHARETYPEID = MOV.SHARETYPEID;
    // Each failed lookup clears its buffer, so the allottee prints with blank fields instead of
    // another row's values.
    if (SHARETYPES.get(SHA.SHARETYOEIDKEY) != 0) SHARETYPES.clear();
    MEMBERS.clear();
    MEM.MEMBER_COMPANYID = MOV.MEMBE_COMPANYRID.clip();
    if (MEMBERS.get(MEM.MEMBERCOMPANYIDKEY) != 0) MEMBERS.clear();
    forms2009::lookUpPerson(MEM.PERSONID);
    forms2009::lookUpCompany(MEM.COMPANYID);
  }
  int32_t coid_, type_;
  std::string error_;
};

struct Columns {
  long long ordinary = 0, preference = 0, other = 0;
  // SHA.TYPE picks the column; a class of None is added nowhere, so it never reaches total().
  void add(long long shares) {
    switch (classColumn(SHA.TYPE.view())) {
      case ClassColumn::Ordinary: ordinary += shares; break;
      case ClassColumn::Preference: preference += shares; break;
      case ClassColumn::Other: other += shares; break;
      case ClassColumn::None: break;
    }
  }
  long long total() const { return ordinary + preference + other; }
};

// Zero prints blank on an allottee's line. wholeShares below prints totals even when they are
// zero.
std::string wholeOrBlank(long long n) { return n == 0 ? std::string() : rt::format(static_cast<int64_t>(n), "@n-14"); }
std::string wholeShares(long long n) { return rt::format(static_cast<int64_t>(n), "@n-14"); }

// The allottee's name, then "& " and the joint holder from MEM.USER_1 to USER_3 when that name is
// not blank, then the formatted address, joined by CRLF.
std::string allotteeBlock() {
  std::string block = holderName(PER.TITLE.view(), PER.FORENAMES.view(), PER.SURNAME.view());
  const std::string joint = holderName(MEM.USER_1.view(), MEM.USER_2.view(), MEM.USER_3.view());
  if (!joint.empty()) block += "\r\n& " + joint;
  block += "\r\n" + rt::clip(FORMATADDRESS(PER.ADDRESS1.view(), PER.ADDRESS2.view(), PER.ADDRESS3.view(),
                                           PER.ADDRESSTOWN.view(), PER.ADDRESSCOUNTY.view(),
                                           PER.ADDRESSPOSTCODE.view(), PER.ADDRESSCOUNTRY.view()));
  return block;
}

// Shared by pointer between the layout's bound controls and the run's callbacks. `entry` holds one
// allottee's columns and is reset after each printed line, while `total` sums every allotment.
struct ScheduleState {
  std::string companyName, period, shareClass, block;
  Columns entry, total;
  bool pending = false;
  std::string memberKey;
};

void scheduleLayout(rr::Report& report, rr::Band& entry, rr::Band& totals, const ScheduleState* s) {
  // Positions and sizes in this layout are in the report's thousandths units.
  report.unit = rr::Unit::Thousandths;
  report.paperCode = 9;
  report.landscape = false;
  report.font = forms2009::arial(8);
  report.bodyX = 300;
  report.bodyY = 2300;
  // The body runs from 2300 down to 600 short of 11693, the same figure the footer is placed from.
  report.bodyH = 11693 - 2300 - 600;
  report.form.hidden = true;
  rr::Band& h = report.pageHeader;
  h.x = 300, h.y = 300, h.h = 1950;
  // Bound controls read the state when they print, so `s` must outlive every print of this report.
  bound(h, "LOC:COMNAME", [s] { return s->companyName; }, 0, 0, 5000, 200, 10);
  bound(h, "COMP_NUMBER", [] { return COMP_NUMBER.clip(); }, 0, 220, 5000, 180, 9);
  caption(h, "Form 88(2) Continuation Sheet", 4700, 0, 3000, 12, 700);
  caption(h, "Return of Allotments of Shares", 4700, 260, 3000, 10, 700);
  bound(h, "PERD", [s] { return s->period; }, 0, 600, 5000, 180, 9);
  bound(h, "SHA:DESCRIPTION", [s] { return s->shareClass; }, 0, 820, 5000, 180, 9);
  outline(h, 0, 1250, 7700, 650);
  caption(h, "Names and Addresses", 60, 1500, 3800, 9, 700);
  caption(h, "Number of shares allotted", 4300, 1290, 3300, 8, 700);
  caption(h, "Ordinary", 4300, 1650, 1000, 8);
  caption(h, "Preference", 5500, 1650, 1000, 8);
  caption(h, "Other", 6700, 1650, 1000, 8);
  rr::Band& f = report.pageFooter;
  f.x = 300, f.y = 11693 - 500, f.h = 200;
  bound(f, "VERSION_FOOTER", [] { return VERSION_FOOTER.clip().substr(0, 50); }, 0, 0, 2500, 160, 7);
  // NO_CONT is read when the footer prints, so it shows the count of entry lines flushed so far.
  bound(f, "NO_CONT", [] { return std::to_string(NO_CONT); }, 2600, 0, 600, 160, 7);
  bound(f, "FOOTER_TEXT", [] { return FOOTER_TEXT.clip(); }, 3300, 0, 2600, 160, 7);
  f.add(rr::Control{.kind = rr::ControlKind::String, .x = 6500, .y = 0, .w = 600, .h = 160, .text = "Page ",
                    .font = forms2009::arial(7), .align = rr::Align::Right});
  f.add(rr::Control{.kind = rr::ControlKind::PageNumber, .x = 7100, .y = 0, .w = 500, .h = 160, .font = forms2009::arial(7)});
  entry = rr::Band{rr::BandKind::Detail};
  entry.h = 300;
  bound(entry, "LOC:NAMEANDADDRESS", [s] { return s->block; }, 60, 40, 4000, 200, 8, true);
  // Right-aligned 1100-wide value column at y 40; `weight` sets bold for the totals.
  auto column = [](rr::Band& b, std::string name, std::function<std::string()> v, double x, int weight) {
    rr::Control c{.name = std::move(name), .kind = rr::ControlKind::String, .x = x, .y = 40, .w = 1100, .h = 180,
                  .font = forms2009::arial(8, weight), .align = rr::Align::Right};
    c.source = std::move(v);
    b.add(std::move(c));
  };
  column(entry, "NO_ORD", [s] { return wholeOrBlank(s->entry.ordinary); }, 4200, 400);
  column(entry, "NO_PREF", [s] { return wholeOrBlank(s->entry.preference); }, 5400, 400);
  column(entry, "NO_OTHER", [s] { return wholeOrBlank(s->entry.other); }, 6600, 400);
  totals = rr::Band{rr::BandKind::Detail};
  totals.h = 320;
  totals.add(rr::Control{.kind = rr::ControlKind::Line, .x = 0, .y = 20, .w = 7700, .h = 0, .lineWidth = 10});
  caption(totals, "TOTAL", 60, 80, 2000, 9, 700);
  column(totals, "TOTAL_ORD", [s] { return wholeShares(s->total.ordinary); }, 4200, 700);
  column(totals, "TOTAL_PREF", [s] { return wholeShares(s->total.preference); }, 5400, 700);
  column(totals, "TOTAL_OTHER", [s] { return wholeShares(s->total.other); }, 6600, 700);
  // Moves the three TOTAL_ values down to y 80, level with the "TOTAL" caption.
  for (rr::Control& c : totals.controls)
    if (c.kind == rr::ControlKind::String && c.name.rfind("TOTAL_", 0) == 0) c.y = 80;
}

// The schedule into its part file; true when it was written with its allottees.
bool printScheduleAllotmentForms(int32_t coid) {
  ScheduleState s;
  // periodLine builds the "PERD" header line from FROM_DATE and TO_DATE.
  s.period = periodLine(FROM_DATE, TO_DATE);
  rr::Report report;
  rr::Band entry, totals;
  scheduleLayout(report, entry, totals, &s);
  Allotments source(coid, SHID);
  FormRun run({.description = "Form 88(2) cont.", .progressText = "", .variant = forms2009::Variant::Part,
               .partFile = kSchedule,
               .partStatusWindow = true},
              "1");
  run.source = &source;
  // Prints the pending allottee's line, counts it in NO_CONT and resets the entry columns; it does
  // nothing without a pending line.
  auto flush = [&](rr::Report& r) {
    if (!s.pending) return;
    r.print(entry);
    ++NO_CONT;
    s.pending = false;
    s.entry = {};
  };
  // Consecutive rows with the same member key add to one entry line. A row with a new key first
  // prints the previous member's line.
  run.print = [&](rr::Report& r) {
    const std::string longName = rt::clip(COM.CORRESPADDRESS.view());
    // Prefers CORRESPADDRESS as the company's long name, falling back to COM:NAME when it is
    // blank.
    s.companyName = longName.empty() ? COM.NAME.clip() : longName;
    s.shareClass = SHA.DESCRIPTION.clip();
    const std::string key = MOV.MEMBE_COMPANYRID.clip();
    if (s.pending && key != s.memberKey) flush(r);
    s.memberKey = key;
    s.block = allotteeBlock();
    const long long shares = MOV.NOSHARES.value().toInt64();
    s.entry.add(shares);
    s.total.add(shares);
    s.pending = true;
    // Reset to 0 once any allotment reaches printing; PRINT_SCH_TO_88_2_PDF reads a remaining 1 as
    // "no data".
    NO_DATA = 0;
  };
  // Prints the last allottee's pending line and then the totals line.
  run.afterLast = [&](rr::Report& r) {
    flush(r);
    r.print(totals);
  };
  return run.run(report).written;
}

// The pointers refer to strings that F88_2_PDF's print callback fills; the page reads them when
// afterLast prints it.
rr::Band formPage1(const std::string* from, const std::string* to, const std::string* total,
                   const std::string* nominal, const std::string* paid, const std::string* percent) {
  rr::Band p = forms2009::pageBand("Form88_2_1");
  oldFormHead(p, "88(2)", {"(Revised 2005)"}, {"Return of Allotment of Shares"});
  companyBoxes(p, 1900);
  caption(p, "Shares allotted (including bonus shares):", 0, 2950, 5000, 9, 700);
  caption(p, "Date or period during which", 0, 3250, 1850, 7.5);
  caption(p, "shares were allotted", 0, 3370, 1850, 7.5);
  caption(p, "From", 1900, 3130, 800, 7);
  // Eight single-character boxes, each showing character k of the date's box text.
  charBoxes(p, "FROM", [from](int k) { return forms2009::boxAt(*from, k); }, 8, 1900, 3250, 200);
  caption(p, "To", 4100, 3130, 800, 7);
  charBoxes(p, "TO", [to](int k) { return forms2009::boxAt(*to, k); }, 8, 4100, 3250, 200);
  boxedValue(p, "Class of shares (ordinary or preference etc)", "SHA:DESCRIPTION", [] { return SHA.DESCRIPTION.clip(); },
             3700);
  boxedValue(p, "Number allotted", "NO_TOTAL", [total] { return *total; }, 4000, 1900, 2400);
  boxedValue(p, "Nominal value of each share", "NOM_TOTAL", [nominal] { return *nominal; }, 4300, 1900, 2400);
  boxedValue(p, "Amount (if any) paid or due on each share", "PAY_TOTAL", [paid] { return *paid; }, 4600, 1900, 2400);
  caption(p, "(including any share premium)", 0, 4780, 1850, 6.5);
  caption(p, "List the names and addresses of the allottees and the number of shares allotted to each overleaf",
          0, 5050, 7700, 7.5);
  caption(p, "If the allotted shares are fully or partly paid up otherwise than in cash please state:", 0, 5350,
          7700, 8, 700);
  boxedValue(p, "% that each share is to be treated as paid up", "PERCENT_TOTAL", [percent] { return *percent; },
             5600, 4400, 1200);
  boxedValue(p, "% (if any) that each share is to be paid up in cash", "CASH_PERCENTAGE",
             [] { return CASH_PERCENTAGE == 0 ? std::string() : std::to_string(CASH_PERCENTAGE) + ".00%"; }, 5900,
             4400, 1200);
  boxedValue(p, "Consideration for which the shares were allotted", "NON_CASH_TEXT", [] { return NON_CASH_TEXT.clip(); },
             6250, 1900, 5800, 800, true);
  presenterFoot(p, "09/2005", 8600);
  return p;
}

rr::Band formPage2(const std::string* shareClass) {
  rr::Band p = forms2009::pageBand("Form88_2_2");
  caption(p, "Names and addresses of the allottees", 0, 0, 7700, 11, 700);
  caption(p, "(list joint allottees as one shareholder)", 0, 260, 7700, 8);
  // Five allottee frames 1100 apart. Only the first refers to the continuation sheets and shows
  // the class, because the allottees themselves are listed in the schedule.
  for (int i = 0; i < 5; ++i) {
    const double y = 600 + i * 1100;
    outline(p, 0, y, 7700, 1000);
    caption(p, "Name(s)", 60, y + 40, 1500, 7);
    caption(p, "Address", 60, y + 300, 1500, 7);
    caption(p, "UK Postcode", 60, y + 740, 1500, 7);
    caption(p, "Class of shares allotted", 4500, y + 300, 1800, 7);
    caption(p, "Number allotted", 6300, y + 300, 1400, 7);
    if (i == 0) {
      caption(p, "As per continuation sheet(s)", 1600, y + 40, 2800, 9, 700);
      bound(p, "SHA:DESCRIPTION", [shareClass] { return *shareClass; }, 4500, y + 500, 1800, 180);
    }
  }
  caption(p, "Please enter the number of continuation sheets (if any) attached to this form", 0, 6250, 6000, 8);
  outline(p, 6200, 6200, 800, 260);
  bound(p, "NO_CONT", [] { return std::to_string(NO_CONT); }, 6250, 6240, 700, 180);
  signatureBoxes(p, 6700, {"A director / secretary / administrator / administrative receiver / receiver manager / "
                           "receiver (Please delete as appropriate)"});
  caption(p, "Contact Details", 0, 7300, 3000, 9, 700);
  presenterFoot(p, "09/2005", 7500);
  return p;
}

// Appends the schedule's pages to the form; false when either PDF cannot be
// read or the joined form cannot be written.
bool appendSchedule(const std::string& formPdf) {
  // The schedule's part file in the temp folder, under kSchedule.
  const std::string schedule = (std::filesystem::path(GLO::TEMPFOLDER.clip()) / kSchedule).string();
  PDFManagerClass form, sheets;
  if (form.INIT() != 0 || form.READDOCUMENT(formPdf) != 0) return false;
  if (sheets.INIT() != 0 || sheets.READDOCUMENT(schedule) != 0) return false;
  if (form.MERGE(sheets, -1, 1, -1) != 0) return false;
  // The joined document is written back over the form's own PDF.
  const bool ok = form.WRITEDOCUMENT(formPdf, -1, 2, 1) == 0;
  form.KILL();
  sheets.KILL();
  return ok;
}

}  // namespace

// Reads the same allotments again to sum the shares and fill the page values, then prints both
// pages once after the last row. It joins the schedule to the result and removes the form when
// that join fails.
FormOutcome F88_2_PDF(std::string_view mode) {
  const int32_t coid = allotmentCompanyId();
  std::string from = forms2009::dateBoxes(FROM_DATE);
  // A one-day period leaves the "To" boxes blank.
  std::string to = TO_DATE == FROM_DATE ? std::string(8, ' ') : forms2009::dateBoxes(TO_DATE);
  NO_CONT = static_cast<int16_t>(continuationSheets(NO_CONT));
  rt::TableUse useMovements(MOVEMENTS), useMembers(MEMBERS), usePerson(PERSON), useCompany(COMPANY),
      usePresenters(PRESENTERS), useTypes(SHARETYPES), useEvents(EVENTS);
  std::string total, nominal, paid, percent, shareClass;
  Columns sum;
  rr::Report report;
  forms2009::formReport(report);
  rr::Band p1 = formPage1(&from, &to, &total, &nominal, &paid, &percent), p2 = formPage2(&shareClass);
  Allotments source(coid, SHID);
  // Run without the print options: they follow once the schedule has joined the form.
  const bool interactive = rt::clip(mode).empty();
  FormRun run({.description = "Form 88_2", .variant = forms2009::Variant::Company,
               .prompt = forms2009::Prompt::None},
              "NO INPUT");
  run.source = &source;
  run.ids = {coid, 0, 0, {}};
  bool described = false;
  // Runs for each allotment: loads the presenter, fills its block and gives CORRESPADDRESS the
  // company name when blank, before the pages print.
  run.print = [&](rr::Report&) {
    forms2009::lookUpPresenter();
    forms2009::fillPresenterBlock();
    if (rt::clip(COM.CORRESPADDRESS.view()).empty()) COM.CORRESPADDRESS = COM.NAME.clip();
    // The long description is built once, from the first allotment's class.
    if (!described) {
      described = true;
      PDF_LONGDESCRIPTION = "Form 88(2) - Return of Allotment of shares:\r\nFrom " + forms2009::ddmmyyyy(FROM_DATE) +
                            " to " + forms2009::ddmmyyyy(TO_DATE) + "\r\nClass of Shares: " + SHA.DESCRIPTION.clip();
    }
    // Paid and non-cash percentage are shown only when the class falls into one of the three
    // columns.
    const bool counted = classColumn(SHA.TYPE.view()) != ClassColumn::None;
    sum.add(MOV.NOSHARES.value().toInt64());
    shareClass = SHA.DESCRIPTION.clip();
    // The number allotted is sum.total(), so classes of None add nothing to it; the padded
    // picture's leading blanks are removed.
    total = rt::clip(rt::format(static_cast<int64_t>(sum.total()), "@n-14"));
    total.erase(0, total.find_first_not_of(' '));
    nominal = moneyText(rt::Decimal::fromText(SHA.S_1.clip()));
    paid = moneyText(counted ? AMOUNT_PAY_PER_SHARE.value() : rt::Decimal(0));
    const rt::Decimal pct = counted ? NON_CASH_PERCENTAGE.value() : rt::Decimal(0);
    // A zero percentage prints blank; otherwise it has two decimals and a "%".
    percent = pct.isZero() ? std::string() : pct.toString(2) + "%";
  };
  run.afterLast = [&](rr::Report& r) {
    r.print(p1);
    r.print(p2);
  };
  FormOutcome out = run.run(report);
  // A form that cannot take its schedule is deleted, and the run reports itself as cancelled
  // through both the outcome and GLOBALRESPONSE.
  if (out.written && !appendSchedule(out.pdf)) {
    std::error_code ec;
    std::filesystem::remove(out.pdf, ec);
    rt::message("The continuation sheet of allottees could not be joined to Form 88(2), so the form has not been "
                "produced.",
                "Form 88(2)", rt::Icon::Exclamation);
    out.written = false;
    out.response = forms2009::CANCELLED;
    GLOBALRESPONSE = forms2009::CANCELLED;
    return out;
  }
  // The print options hook is only called for an interactive run that produced the form and only
  // when it is set.
  if (out.written && interactive && forms2009::hooks().printOptions) forms2009::hooks().printOptions(out.pdf, run.ids);
  return out;
}

// The schedule is produced first and the form only when the schedule holds allottees. The event is
// recorded only when the form is written and CREATE_EVENT is 1.
FormOutcome PRINT_SCH_TO_88_2_PDF(std::string_view mode) {
  const int32_t coid = allotmentCompanyId();
  FOOTER_TEXT = footerText(PRINT_FOOTER == 1);
  COMP_NUMBER = "Company Reg. No. " + COMP_REG_NO.clip();
  NO_DATA = 1;
  NO_CONT = 0;
  std::error_code ec;
  // A stale part file is removed first, so an old schedule can never be joined to this form.
  std::filesystem::remove(std::filesystem::path(GLO::TEMPFOLDER.clip()) / kSchedule, ec);
  rt::TableUse useMovements(MOVEMENTS), useTypes(SHARETYPES), useMembers(MEMBERS), useCompany(COMPANY),
      usePerson(PERSON), useEvents(EVENTS);
  const bool written = printScheduleAllotmentForms(coid);
  // NO_DATA is still 1 when no allotment reached printing.
  if (NO_DATA == 1) {
    rt::message("There is no information for this report - nothing will be printed", "No Report Information",
                rt::Icon::Information);
    CANCELFLAG = "Y";
    GLOBALRESPONSE = forms2009::CANCELLED;
    return {};
  }
  // The schedule run reported that nothing was written, although allotments were read.
  if (!written) {
    // A form without its allottees would be incomplete.
    rt::message("The continuation sheet of allottees was not produced, so Form 88(2) has not been produced either.",
                "Form 88(2)", rt::Icon::Exclamation);
    CANCELFLAG = "Y";
    GLOBALRESPONSE = forms2009::CANCELLED;
    return {};
  }
  CANCELFLAG = "N";
  // SHA still holds the last allotment's class from the schedule run. It is captured here, before
  // F88_2_PDF reads the table again.
  const std::string shareClass = SHA.DESCRIPTION.clip();
  const int32_t eventCompany = SHA.COMPANYID;
  FormOutcome out = F88_2_PDF(mode);
  if (out.written && CREATE_EVENT == 1)
    forms2009::addFormEvent(eventCompany, TO_DATE, allotmentEventDescription(shareClass, FROM_DATE, TO_DATE),
                            USERLOGNAME.clip() + allotmentEventNote(shareClass, FROM_DATE, TO_DATE));
  return out;
}

namespace {
// Both procedures take their mode from the thread's first parameter.
ProcedureRegistration registerSchedule("PRINT_SCH_TO_88_2_PDF",
                                       [](const rt::ThreadParameters& p) { PRINT_SCH_TO_88_2_PDF(p.p1); });
ProcedureRegistration registerFormAllotmentForms("F88_2_PDF", [](const rt::ThreadParameters& p) { F88_2_PDF(p.p1); });
}  // namespace

}  // namespace tq
