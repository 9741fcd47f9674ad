// The three windows between the previous dividends list and the dividend
// vouchers: the margin adjustments of the large and small vouchers and the
// options of the annual vouchers. Each keeps its margins per workstation in
// tessalon.ini, one window of each kind at a time.
#include <atomic>
#include <cstdlib>

#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/handover_shares.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedure_names.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/member/sharetypes.h"
#include "main/common/current_company.h"
#include "main/common/standard_warning.h"
#include "main/members/certificate_window_parts.h"
#include "main/members/dividend_controls.h"
#include "main/members/dividend_rules.h"
#include "main/members/dividend_windows.h"
#include "runtime/core/date.h"
#include "runtime/core/ini.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/core/thread.h"
#include "runtime/ui/binding.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

using namespace members;
using rt::ui::Kind;

// Every getIni and putIni call in this file passes this name, so all three kinds keep their
// margins in one file, each under its own section.
constexpr const char* kVoucherMarginIniName = "tessalon.ini";

// Per window kind: the window title, the procedure name the window is created under, and the ini
// section that holds its margins.
struct Kinds {
  const char* title;
  const char* procedure;
  const char* section;
};
constexpr Kinds kLarge{"Dividend Warrants Margin Adjustment", "Dividend_Warrant_Margins",
                       "Large Dividend Voucher Margins"};
constexpr Kinds kSmall{"Small Dividend Warrants Margin Adjustment", "Small_Dividend_Warrant_Margins",
                       "Small Dividend Voucher Margins"};
constexpr Kinds kAnnual{"Annual Dividend Warrants", "Annual_Dividend_Warrants", "Composite Dividend Voucher Margins"};

// Each holds the thread id of the thread whose window of that kind is open, or 0 when none is
// open; SingleInstance claims and releases them.
std::atomic<int> largeOpen{0}, smallOpen{0}, annualOpen{0};

// One window of a kind at a time: a second call brings the open one forward.
struct SingleInstance {
  // Shared with every other call for the same kind, so the claim and the release below act on one
  // counter.
  std::atomic<int>& marker;
  // True only for the call that took the marker; the caller returns at once when it is false.
  bool owner = false;
  explicit SingleInstance(std::atomic<int>& m) : marker(m) {
    int expected = 0;
    // The exchange succeeds only while the marker is 0. On failure `expected` receives the owning
    // thread id, which then gets a GAINFOCUS event so that its window comes forward.
    owner = marker.compare_exchange_strong(expected, rt::thisThread());
    if (!owner) rt::post(expected, rt::Event{rt::EVENT_GAINFOCUS});
  }
  ~SingleInstance() {
    // Only the owner resets the marker, so a refused second call leaves the open window's claim in
    // place.
    if (owner) marker = 0;
  }
};

rt::Decimal iniMargin(const char* section, const char* entry) {
  // The entry is read with default "0", clipped and parsed; text that does not parse, such as
  // "abc", gives a default Decimal instead of failing.
  auto v = rt::Decimal::parse(rt::clip(rt::getIni(section, entry, "0", kVoucherMarginIniName)));
  return v ? *v : rt::Decimal();
}

// Fills the shared TOP_MARGIN and LEFT_MARGIN that the entry controls are bound to; it runs before
// the window opens, so the entries start from the stored values.
void loadMargins(const char* section) {
  TOP_MARGIN = iniMargin(section, "topmargin");
  LEFT_MARGIN = iniMargin(section, "leftmargin");
}

// Writes both margins as text with two decimal places under the given section; runMargins calls it
// however the window closes.
void saveMargins(const char* section) {
  rt::putIni(section, "topmargin", TOP_MARGIN.value().toString(2), kVoucherMarginIniName);
  rt::putIni(section, "leftmargin", LEFT_MARGIN.value().toString(2), kVoucherMarginIniName);
}

// Adds the instruction text and the top and left entries on rows top, top+26 and top+40. With a
// nonzero parent every control goes under that control (the annual window passes its Margins tab);
// with 0 the controls sit on the window itself.
void declareMargins(rt::ui::Window& w, int top, int parent) {
  auto add = [&](Kind k, int id, std::string text, rt::ui::Rect at) -> rt::ui::Control& {
    auto& c = w.add(k, id, std::move(text), at);
    if (parent) c.parent(parent);
    return c;
  };
  add(Kind::String, VM_TEXT, "Enter below the adjustments required in order to make the Dividend Warrants align:",
      {8, top, 230, 20});
  add(Kind::Prompt, VM_TOP_PROMPT, "Top Margin:", {8, top + 26, 60, 10});
  bindInches(add(Kind::Entry, VM_TOP, "", {72, top + 26, 40, 10}), TOP_MARGIN)
      .tip("Enter adjustment required to the Top margin (+ or -) in inches");
  add(Kind::String, VM_TOP_UNIT, "(inches)", {116, top + 26, 40, 10});
  add(Kind::Prompt, VM_LEFT_PROMPT, "Left Margin:", {8, top + 40, 60, 10});
  bindInches(add(Kind::Entry, VM_LEFT, "", {72, top + 40, 40, 10}), LEFT_MARGIN)
      .tip("Enter adjustment required to the Left margin (+ or -) in inches");
  add(Kind::String, VM_LEFT_UNIT, "(inches)", {116, top + 40, 40, 10});
}

void declareVoucherMarginButtons(rt::ui::Window& w, int top) {
  // The ids VM_OK and VM_CANCEL are what runMargins reacts to; the flags mark them as the window's
  // default and cancel buttons.
  w.add(Kind::Button, VM_OK, "OK", {136, top, 50, 14}).tip("Proceed with Report").flags(rt::ui::CF_DEFAULT);
  w.add(Kind::Button, VM_CANCEL, "Cancel", {190, top, 50, 14})
      .tip("Cancel - do not proceed with report")
      .flags(rt::ui::CF_CANCEL);
}

// The event loop of a margin window: OK proceeds, Cancel and the close box
// do not; the margins are written back however it closes. True to print.
bool runMargins(rt::ui::Window& w, const char* section, const std::function<void(const rt::Event&)>& other = {}) {
  // Stays false unless OK is accepted, so closing with the close box counts the same as Cancel.
  bool proceed = false;
  for (;;) {
    rt::Event e = w.accept();
    // The loop ends only when accept returns EVENT_NONE; the margins are saved after it, not on
    // each button.
    if (e.code == rt::EVENT_NONE) break;
    // This is the event a refused SingleInstance posts. After raising the window it falls through
    // to the checks below, matches none of them, and is also passed to `other`.
    if (e.code == rt::EVENT_GAINFOCUS) w.showWindow(true);
    if (e.code == rt::EVENT_ACCEPTED && e.control == VM_OK) {
      proceed = true;
      w.close();
    } else if (e.code == rt::EVENT_ACCEPTED && e.control == VM_CANCEL) {
      w.close();
    } else if (other) {
      other(e);
    }
  }
  saveMargins(section);
  // Hands the outcome to the caller through globals: OK gives "N" and 1, while Cancel or the close
  // box gives "Y" and 2.
  CANCELFLAG = proceed ? "N" : "Y";
  GLOBALRESPONSE = proceed ? 1 : 2;
  return proceed;
}

// Shared by the large and small windows. The small kind adds the dashes box, so its window is 104
// high instead of 90 and its buttons move from row 70 to row 84. On OK it calls the matching print
// procedure.
void perDividendWindow(const Kinds& k, std::atomic<int>& marker, bool small) {
  SingleInstance single(marker);
  if (!single.owner) return;
  loadMargins(k.section);
  rt::ui::Window w(k.title, k.procedure);
  // The check box edits this local copy, not DASHES itself.
  int dashes = DASHES;
  w.at({0, 0, 248, small ? 104 : 90}).flags(rt::ui::WF_SYSTEM_MENU | rt::ui::WF_CENTRED);
  declareMargins(w, 6, 0);
  if (small)
    rt::ui::bind(w.add(Kind::Check, VM_DASHES, "Print Dividend Warrant dividers", {8, 62, 200, 10}), dashes)
        .tip("Tick box to enable printing of \"dashes\" to separate warrants on page - to easy guillotining");
  declareVoucherMarginButtons(w, small ? 84 : 70);
  w.open();
  const bool proceed = runMargins(w, k.section);
  // Written back after the window closes, on Cancel too, and only for the small kind; any nonzero
  // tick becomes 1.
  if (small) DASHES = uint8_t(dashes ? 1 : 0);
  if (proceed) callProcedure(small ? proc::PRINT_DIVIDEND_WARRANTS_SMALL : proc::PRINT_DIVIDEND_WARRANTS);
}

// The annual window's share classes: description and identifier, by description.
struct VoucherClassEntry {
  std::string description;
  int32_t id = 0;
};

// Walks SHARETYPES on COMPANYIDKEY from the company's first record, appending each clipped
// description and id until it reaches a record of another company or the end. It returns false
// only when next() reports an error other than the end; when set() fails the list stays empty and
// it returns true.
bool readClasses(int32_t companyId, std::vector<VoucherClassEntry>& out) {
  rt::TableUse use(SHARETYPES);
  SHARETYPES.clear();
  SHA.COMPANYID = companyId;
  if (SHARETYPES.set(SHA.COMPANYIDKEY) != rt::kNoError) return true;
  for (;;) {
    const int rc = SHARETYPES.next();
    if (rc == rt::kRecordNotAvailable) return true;
    if (rc != rt::kNoError) return false;
    // Records arrive in key order, so the first record of another company ends this company's run.
    if (SHA.COMPANYID != companyId) return true;
    out.push_back({SHA.DESCRIPTION.clip(), SHA.SHARETYPEID});
  }
}

}  // namespace

void Dividend_Warrant_Margins() { perDividendWindow(kLarge, largeOpen, false); }

void Small_Dividend_Warrant_Margins() { perDividendWindow(kSmall, smallOpen, true); }

// Claims the annual marker, then reads the share classes before building anything. A read error
// warns, sets GLOBALRESPONSE to 2 and returns without a window. Otherwise it builds two tabs:
// Options (tax year, date range, share class, signature, narrative) and Margins.
void Annual_Dividend_Warrants() {
  SingleInstance single(annualOpen);
  if (!single.owner) return;
  const int32_t company = currentCompanyId();
  std::vector<VoucherClassEntry> classes;
  if (!readClasses(company, classes)) {
    STANDARDWARNING(WARN_RETRIEVAL_ERROR, "ShareTypes");
    GLOBALRESPONSE = 2;
    return;
  }
  loadMargins(kAnnual.section);
  // The tax year starts as the current calendar year; taxYearDates turns it into the from and to
  // dates that are shown and passed to the print.
  int taxYear = rt::yearOf(rt::today());
  auto [fromDate, toDate] = taxYearDates(taxYear);
  int32_t classId = 0;
  std::string classText, signedBy, narrative, fromText, toText;
  // Recomputes both dates and their display texts from taxYear. It runs once before the window
  // opens and again each time the year spin is accepted.
  auto showDates = [&] {
    std::tie(fromDate, toDate) = taxYearDates(taxYear);
    fromText = rt::format(int64_t(fromDate), "@d06b");
    toText = rt::format(int64_t(toDate), "@d06b");
  };
  showDates();

  rt::ui::Window w(kAnnual.title, kAnnual.procedure);
  w.at({0, 0, 260, 190}).flags(rt::ui::WF_SYSTEM_MENU | rt::ui::WF_CENTRED);
  w.add(Kind::Sheet, VM_SHEET, "", {4, 4, 252, 160});
  w.add(Kind::Tab, VM_OPTIONS_TAB, "Options").parent(VM_SHEET);
  w.add(Kind::Prompt, VM_YEAR_PROMPT, "Tax Year to 5 April", {10, 24, 70, 10}).parent(VM_OPTIONS_TAB);
  // The spin keeps the year between 1980 and 2099.
  rt::ui::bind(w.add(Kind::Spin, VM_YEAR, "", {84, 24, 40, 10}).range(1980, 2099).parent(VM_OPTIONS_TAB), taxYear);
  w.add(Kind::String, VM_FROM_TEXT, "This will include dividends from", {10, 38, 110, 10}).parent(VM_OPTIONS_TAB);
  // Read-only: fromText and toText change only through showDates followed by display.
  w.add(Kind::Entry, VM_FROM, "", {122, 38, 44, 10}).flags(rt::ui::CF_READONLY).use(fromText).parent(VM_OPTIONS_TAB);
  w.add(Kind::String, VM_TO_TEXT, "to", {170, 38, 10, 10}).parent(VM_OPTIONS_TAB);
  w.add(Kind::Entry, VM_TO, "", {182, 38, 44, 10}).flags(rt::ui::CF_READONLY).use(toText).parent(VM_OPTIONS_TAB);
  w.add(Kind::Prompt, VM_CLASS_PROMPT, "Select Share Type:", {10, 56, 70, 10}).parent(VM_OPTIONS_TAB);
  std::vector<std::string> names;
  for (const auto& c : classes) names.push_back(c.description);
  // The list holds only the descriptions; classId is found again from the chosen text when the
  // list is accepted.
  w.add(Kind::DropList, VM_CLASS, "", {84, 56, 160, 10}).choices(names).use(classText).parent(VM_OPTIONS_TAB);
  w.add(Kind::Prompt, VM_SIGNED_PROMPT, "Signed By:", {10, 72, 70, 10}).parent(VM_OPTIONS_TAB);
  w.add(Kind::Entry, VM_SIGNED, "", {84, 72, 110, 10}).use(signedBy).parent(VM_OPTIONS_TAB);
  w.add(Kind::Button, VM_INSERT_SECRETARY, "Insert Secretary", {198, 71, 50, 12}).parent(VM_OPTIONS_TAB);
  w.add(Kind::Prompt, VM_NARRATIVE_PROMPT, "Narrative:", {10, 88, 70, 10}).parent(VM_OPTIONS_TAB);
  w.add(Kind::Text, VM_NARRATIVE, "", {84, 88, 164, 68}).use(narrative).parent(VM_OPTIONS_TAB);
  w.add(Kind::Tab, VM_MARGINS_TAB, "Margins").parent(VM_SHEET);
  declareMargins(w, 24, VM_MARGINS_TAB);
  declareVoucherMarginButtons(w, 170);
  w.open();

  const bool proceed = runMargins(w, kAnnual.section, [&](const rt::Event& e) {
    if (e.code == rt::EVENT_ACCEPTED && e.control == VM_YEAR) {
      showDates();
      w.display();
    } else if (e.code == rt::EVENT_ACCEPTED && e.control == VM_CLASS) {
      // Every class is compared, so with duplicate descriptions the last match wins; with no
      // choice made, classId stays 0.
      for (const auto& c : classes)
        if (c.description == classText) classId = c.id;
    } else if (e.code == rt::EVENT_ACCEPTED && e.control == VM_INSERT_SECRETARY) {
      // Replaces whatever was already typed in Signed By.
      signedBy = companySecretarySignature(company, 200);
      w.display();
    }
  });
  // On Cancel nothing is printed, but runMargins has already saved the margins.
  if (!proceed) return;
  // The from date, to date, year and class go as one space-separated string, so tax year 2023 with
  // class 7 ends in "2023 7". The narrative and the signature follow as separate arguments.
  callProcedure(proc::PRINT_DIVIDEND_WARRANTS_COMPOSITE,
                std::to_string(fromDate) + " " + std::to_string(toDate) + " " + std::to_string(taxYear) + " " +
                    std::to_string(classId),
                narrative, signedBy);
}

namespace {
// Each registration ties a procedure name to its window function; the thread parameters are not
// used.
ProcedureRegistration regLarge(proc::Dividend_Warrant_Margins, [](const rt::ThreadParameters&) {
  Dividend_Warrant_Margins();
});
ProcedureRegistration regSmall(proc::Small_Dividend_Warrant_Margins, [](const rt::ThreadParameters&) {
  Small_Dividend_Warrant_Margins();
});
ProcedureRegistration regAnnual(proc::Annual_Dividend_Warrants, [](const rt::ThreadParameters&) {
  Annual_Dividend_Warrants();
});
}  // namespace

}  // namespace tq
