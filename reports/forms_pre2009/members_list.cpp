/*
 * Prints the past and present shareholders schedule of the annual return from the ARTMP work
 * table. membersList checks the company, picks the schedule texts, and runs one extract to fill
 * ARTMP. It then hands the report to FormRun, which walks ARTMP by NAMEKEY and calls run.print
 * once per row. The print callback keeps a running ListState: a member heading when the member key
 * changes, a class heading when the member-plus-share-type key changes, and the class balance and
 * member rule when a group ends. afterLast closes the final group, and every band reads its text
 * from that ListState through lambdas.
 */
#include "reports/forms_pre2009/members_list.h"

#include <cstdlib>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/handover_shares.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/work_files/artmp.h"
#include "functions/paths/part_file.h"
#include "reports/engine/report_frame.h"
#include "reports/forms2009/form_page.h"
#include "reports/forms2009/form_rules.h"
#include "reports/forms_pre2009/annual_return_extracts.h"
#include "reports/forms_pre2009/members_list_rules.h"
#include "reports/forms_pre2009/old_form_page.h"
#include "reports/office/date_range.h"
#include "runtime/core/message.h"
#include "runtime/core/picture.h"
#include "runtime/core/text_value.h"
#include "runtime/report/report.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace forms_pre2009 {
// The function object is static, so a replacement assigned through the returned reference applies
// to every later run. An empty function skips the prompt.
std::function<void()>& periodPrompt() {
  static std::function<void()> prompt = [] {
    DATERANGE("Include share transfers on Past && Present Members report for the following date range:");
  };
  return prompt;
}
}  // namespace forms_pre2009

namespace {

using namespace forms_pre2009;
using forms2009::FormOutcome;
using forms2009::FormRun;
using forms2009::KeyRange;

constexpr const char* kPartFile = "363a_ppmembers.pdf";

// `texts`, which, dateRange, toText and regNo hold fixed header values for the run. Name through
// balance hold the current band values. `listing` stays false until the first row. memberKey and
// groupKey hold the previous row's keys, and `total` is the running share count of the current
// class.
struct ListState {
  ScheduleTexts texts;
  std::string which, dateRange, toText, regNo;
  std::string name, address, classDescription, shares, transferDate, balance;
  bool listing = false;
  std::string memberKey, groupKey;
  long long total = 0;
};

void text(rr::Band& b, std::string t, double x, double y, double w, double h, double size, int weight = 400,
          rr::Align align = rr::Align::Left) {
  b.add(rr::Control{.kind = rr::ControlKind::Text, .x = x, .y = y, .w = w, .h = h, .text = std::move(t),
                    .font = forms2009::arial(size, weight), .align = align});
}

// The control reads its value from `v` when printed. `wraps` chooses a Text control that can break
// across lines instead of a single-line String.
void valueOf(rr::Band& b, std::string name, Value v, double x, double y, double w, double h, double size,
             int weight = 400, rr::Align align = rr::Align::Left, bool wraps = false) {
  rr::Control c{.name = std::move(name), .kind = wraps ? rr::ControlKind::Text : rr::ControlKind::String, .x = x,
                .y = y, .w = w, .h = h, .font = forms2009::arial(size, weight), .align = align};
  c.source = std::move(v);
  b.add(std::move(c));
}

// The header lambdas capture `s` by pointer, so the ListState must outlive the report's printing.
void layout(rr::Report& report, const ListState* s) {
  report.unit = rr::Unit::Thousandths;
  report.paperCode = 9;
  report.landscape = false;
  report.font = forms2009::arial(8);
  report.bodyX = 300;
  report.bodyY = 3650;
  // The body starts at 3650 and ends 600 short of 11693, giving a height of 11693 - 3650 - 600 =
  // 7443.
  report.bodyH = 11693 - 3650 - 600;
  report.form.hidden = true;
  rr::Band& h = report.pageHeader;
  h.x = 300, h.y = 300, h.h = 3300;
  valueOf(h, "LOC:REPORTINSTRUCTION", [s] { return s->texts.instruction; }, 0, 0, 3800, 700, 8, 400,
          rr::Align::Left, true);
  valueOf(h, "LOC:REPORTTITLE", [s] { return s->texts.title; }, 4000, 0, 3700, 560, 11, 700, rr::Align::Right, true);
  valueOf(h, "WHICH", [s] { return s->which; }, 4000, 580, 3700, 180, 9, 700, rr::Align::Right);
  caption(h, "Company Number", 0, 850, 1500, 8);
  outline(h, 1600, 820, 2200, 240);
  valueOf(h, "COM:REGNO", [s] { return s->regNo; }, 1650, 850, 2100, 180, 9);
  caption(h, "Company Name in full", 0, 1130, 1500, 8);
  outline(h, 1600, 1100, 6100, 400);
  // ARLONGCONAME is set by the print callback on the first row, before the header needs it.
  valueOf(h, "ARLONGCONAME", [] { return ARLONGCONAME.clip(); }, 1650, 1130, 6000, 340, 9, 400, rr::Align::Left,
          true);
  caption(h, "> Changes to shareholders particulars or details of the amount of stock", 0, 1580, 7700, 7.5);
  caption(h, "   or shares transferred must be completed each year", 0, 1700, 7700, 7.5);
  valueOf(h, "LOC:BULLETTEXT", [s] { return "> " + s->texts.bullet; }, 0, 1840, 7700, 160, 7.5);
  caption(h, "     . The company's first annual return following incorportion;", 0, 1970, 7700, 7.5);
  caption(h, "     . Every third annual return after a full list has been provided", 0, 2090, 7700, 7.5);
  caption(h, "> List the company shareholders in alphabetical order or provide an index", 0, 2220, 7700, 7.5);
  caption(h, "> List joint shareholders consecutively", 0, 2340, 7700, 7.5);
  outline(h, 0, 2500, 7700, 800);
  for (double x : {3300.0, 4700.0}) h.add(rr::Control{.kind = rr::ControlKind::Line, .x = x, .y = 2500, .w = 0,
                                                      .h = 800, .lineWidth = 10});
  h.add(rr::Control{.kind = rr::ControlKind::Line, .x = 6300, .y = 2850, .w = 0, .h = 450, .lineWidth = 10});
  h.add(rr::Control{.kind = rr::ControlKind::Line, .x = 4700, .y = 2850, .w = 3000, .h = 0, .lineWidth = 10});
  valueOf(h, "LOC:NAMEHEADING", [s] { return s->texts.nameHeading; }, 60, 2560, 3200, 170, 8, 700);
  valueOf(h, "LOC:NAMEHEADING2", [s] { return s->texts.nameHeading2; }, 60, 2740, 3200, 170, 7);
  text(h, "Number of shares\nor amount of\nstock held at", 3360, 2540, 1300, 450, 7);
  valueOf(h, "TO_DATE", [s] { return s->toText; }, 3360, 3000, 1300, 160, 7, 700);
  text(h, "Shares or amount of stock transferred (if appropriate)", 4760, 2530, 2900, 150, 7, 700);
  valueOf(h, "DATE_RANGE", [s] { return s->dateRange; }, 4760, 2680, 2900, 150, 7);
  text(h, "Number of shares\nor amount of stock\ntransferred from member\n(disposals only)", 4760, 2870, 1500, 420, 6.5);
  text(h, "Date of\nregistration\nof transfer", 6360, 2870, 1300, 420, 6.5);
  rr::Band& f = report.pageFooter;
  f.x = 300, f.y = 11693 - 500, f.h = 200;
  // The version footer is cut to 50 characters.
  valueOf(f, "VERSION_FOOTER", [] { return VERSION_FOOTER.clip().substr(0, 50); }, 0, 0, 2500, 160, 7);
  valueOf(f, "FOOTER_TEXT", [] { return FOOTER_TEXT.clip(); }, 2600, 0, 2800, 160, 7);
  f.add(rr::Control{.kind = rr::ControlKind::String, .x = 6500, .y = 0, .w = 600, .h = 160, .text = "Page ",
                    .font = forms2009::arial(7), .align = rr::Align::Right});
  f.add(rr::Control{.kind = rr::ControlKind::PageNumber, .x = 7100, .y = 0, .w = 500, .h = 160, .font = forms2009::arial(7)});
}

// Five detail bands that run.print prints explicitly, not once per row.
struct Bands {
  rr::Band memberHead{rr::BandKind::Detail}, classHead{rr::BandKind::Detail}, transfer{rr::BandKind::Detail},
      classFoot{rr::BandKind::Detail}, memberFoot{rr::BandKind::Detail};
};

void bands(Bands& b, const ListState* s) {
  b.memberHead.h = 420;
  valueOf(b.memberHead, "LOC:NAME", [s] { return s->name; }, 60, 60, 3200, 180, 8.5, 700, rr::Align::Left, true);
  valueOf(b.memberHead, "LOC:ADDRESS", [s] { return s->address; }, 60, 260, 3200, 150, 7.5, 400, rr::Align::Left, true);
  b.classHead.h = 200;
  valueOf(b.classHead, "SHA:DESCRIPTION", [s] { return s->classDescription; }, 200, 20, 3000, 170, 8, 700);
  b.transfer.h = 190;
  valueOf(b.transfer, "MOV:NOSHARES", [s] { return s->shares; }, 4760, 10, 1400, 170, 8, 400, rr::Align::Right);
  valueOf(b.transfer, "MOV:DATE", [s] { return s->transferDate; }, 6400, 10, 1200, 170, 8);
  b.classFoot.h = 230;
  valueOf(b.classFoot, "BALANCE_AT", [s] { return "Balance at " + s->toText; }, 200, 30, 3000, 170, 8);
  valueOf(b.classFoot, "TOTSHARES", [s] { return s->balance; }, 3360, 30, 1250, 170, 8, 700, rr::Align::Right);
  b.memberFoot.h = 80;
  b.memberFoot.add(rr::Control{.kind = rr::ControlKind::Line, .x = 0, .y = 40, .w = 7700, .h = 0, .lineWidth = 8});
}

std::string sharesText(long long n) { return rt::format(static_cast<int64_t>(n), "@n-14"); }

FormOutcome membersList(bool changes, std::string_view mode) {
  // Any non-blank mode means the list is part of the annual return.
  const bool part = !rt::clip(mode).empty();
  if (!part) {
    // Only a stand-alone run asks for the period; cancelling that prompt ends the run as
    // CANCELLED.
    if (periodPrompt()) periodPrompt()();
    if (CANCELFLAG.clip() == "Y") {
      GLOBALRESPONSE = forms2009::CANCELLED;
      return {};
    }
  }
  // atol of the clipped COID; text that is not a number gives 0.
  const int32_t coid = static_cast<int32_t>(std::atol(COID.clip().c_str()));
  FOOTER_TEXT = footerText(PRINT_FOOTER == 1);
  ListState s;
  s.which = changes ? "(changes)" : "(full list)";
  s.dateRange = "from " + forms2009::ddmmyyyy(FROM_DATE) + " to " + forms2009::ddmmyyyy(TO_DATE);
  s.toText = forms2009::ddmmyyyy(TO_DATE);
  // NO_DATA starts at 1 and the first printed row clears it, so it tells whether the list stayed
  // empty.
  NO_DATA = 1;
  PDF_LONGDESCRIPTION = std::string("Past and Present Shareholders:\r\n") + (changes ? "Changes " : "Full list ") +
                        s.dateRange;
  rt::TableUse useCompany(COMPANY), useMembers(MEMBERS);
  COMPANY.clear();
  COM.COMPANYID = coid;
  if (COMPANY.get(COMPANY_RECORD::COMPANYIDKEY) != 0) {
    // No list from another company's buffer: the error, and the run ends. The
    // annual return's part of an earlier run goes, so it is not joined.
    rt::message(COMPANY.errorText());
    if (part) PartFilePath(kPartFile);
    GLOBALRESPONSE = forms2009::CANCELLED;
    return {};
  }
  // The texts depend on TO_DATE, the company type and the traded flag; see scheduleTexts.
  s.texts = scheduleTexts(TO_DATE, COM.TYPECOMPANY.view(), COM.TRADEDPLC);
  if (changes) {
    EXTRACT_363_MEMBERSWITHCHANGES();
    EXTRACT_363_CHANGES();
  } else {
    EXTRACT_363();
  }
  // The work table is open only once the extract has made it.
  rt::TableUse useList(ARTMP);

  rr::Report report;
  layout(report, &s);
  Bands b;
  bands(b, &s);
  // start clears the buffer and positions on NAMEKEY, next reads the following row, and the filter
  // accepts every row.
  KeyRange source(
      "ARTMP",
      [] {
        ARTMP.clear();
        return ARTMP.set(ARTMP_RECORD::NAMEKEY);
      },
      [] { return ARTMP.next(); }, [] { return true; });
  source.single = false;
  source.errorOf = [] { return ARTMP.errorText(); };
  const std::string title = changes ? "Past and present shareholders - changes"
                                    : "Past and present shareholders - full list";
  // The part variant writes kPartFile and passes "1"; the company variant has no prompt and
  // marginOrigin false.
  FormRun run(part ? forms2009::FormSpec{.description = title, .variant = forms2009::Variant::Part,
                                         .partFile = kPartFile}
                   : forms2009::FormSpec{.description = title, .variant = forms2009::Variant::Company,
                                         .prompt = forms2009::Prompt::None, .marginOrigin = false},
              part ? std::string("1") : std::string());
  run.source = &source;
  run.ids = {coid, 0, 0, {}};
  // Prints the balance of the class that has just ended, taken from the running total.
  auto closeClass = [&](rr::Report& r) {
    s.balance = sharesText(s.total);
    r.print(b.classFoot);
  };
  run.print = [&](rr::Report& r) {
    const std::string memberKey = ART.MEMBE_COMPANYRID.clip();
    const std::string groupKey = memberKey + std::to_string(ART.SHARETYPEID);
    // The first row fills the company number and name from the extract. ARLONGCONAME takes
    // CORRESPADDRESS when it is non-blank, otherwise the company name.
    if (!s.listing) {
      COM.REGNO = ART.CONUMBER.clip();
      COM.NAME = ART.CONAME.clip();
      s.regNo = COM.REGNO.clip();
      const std::string longName = rt::clip(COM.CORRESPADDRESS.view());
      ARLONGCONAME = longName.empty() ? COM.NAME.clip() : longName;
    } else if (memberKey != s.memberKey) {
      closeClass(r);
      r.print(b.memberFoot);
    } else if (groupKey != s.groupKey) {
      closeClass(r);
    }
    if (!s.listing || memberKey != s.memberKey) {
      // A failed lookup clears the buffer, so the previous member's USER fields do not carry into
      // this member's joint name.
      MEMBERS.clear();
      MEM.MEMBER_COMPANYID = memberKey;
      if (MEMBERS.get(MEM.MEMBERCOMPANYIDKEY) != 0) MEMBERS.clear();
      std::string joint = holderName(MEM.USER_1.view(), MEM.USER_2.view(), MEM.USER_3.view());
      STOCK_FROM_NAME2 = joint.empty() ? std::string() : "& " + joint;
      s.name = nameLines(holderName(ART.TITLE.view(), ART.FORENAMES.view(), ART.SURNAME.view()), joint);
      // The address is printed only when the schedule's texts allow it.
      s.address = s.texts.addresses ? addressBlock(ART.ADD1.view(), ART.ADD2.view(), ART.ADD3.view(),
                                                   ART.ADD4.view(), ART.ADD5.view())
                                    : std::string();
      r.print(b.memberHead);
    }
    // A new class heading resets the running total.
    if (!s.listing || groupKey != s.groupKey) {
      s.total = 0;
      s.classDescription = ART.SHARE_DESCR.clip().substr(0, 50);
      r.print(b.classHead);
    }
    s.listing = true;
    s.memberKey = memberKey;
    s.groupKey = groupKey;
    const long long shares = ART.NO_SHARES.value().toInt64();
    // The balance counts every movement dated up to TO_DATE, including those before FROM_DATE. For
    // example, +100 before the period and -30 inside it give a balance of 70, with a transfer line
    // of 30.
    if (ART.TRANS_DATE <= TO_DATE) s.total += shares;
    if (transferLine(ART.TRANS_DATE, ART.NARRATIVE.view().substr(0, 20), shares, FROM_DATE, TO_DATE)) {
      // Disposals are stored as negative numbers and are printed as positive ones.
      s.shares = sharesText(-shares);
      s.transferDate = forms2009::ddmmyyyy(ART.TRANS_DATE);
      r.print(b.transfer);
    }
    NO_DATA = 0;
  };
  run.afterLast = [&](rr::Report& r) {
    // Nothing is closed when no row was printed.
    if (!s.listing) return;
    closeClass(r);
    r.print(b.memberFoot);
  };
  return run.run(report);
}

}  // namespace

// The full list and the changes list share membersList and differ only in the extracts and
// wording.
FormOutcome PRINT_363(std::string_view mode) { return membersList(false, mode); }
FormOutcome PRINT_363_CHANGES(std::string_view mode) { return membersList(true, mode); }

namespace {
ProcedureRegistration registerFull("PRINT_363", [](const rt::ThreadParameters& p) { PRINT_363(p.p1); });
ProcedureRegistration registerMembersListChanges("PRINT_363_CHANGES",
                                      [](const rt::ThreadParameters& p) { PRINT_363_CHANGES(p.p1); });
}  // namespace

}  // namespace tq
