/*
 * Builds and prints one member's entry in the register of members. First comes a detail block with
 * the member's names, dates, flags, joint holders, addresses and notes. Then, share class by share
 * class, come the registered movements with a running balance and a class total. MembersLayout
 * holds the report, its bands and the strings the bands read by pointer. printEntry and
 * printHoldings fill those strings from the MEM, PER, COM, SHA and MOV buffers just before each
 * band prints. MemberRegister keeps the layout behind a pointer and exposes the report, the
 * long-name control and print.
 */
#include "reports/registers/member_register_block.h"

#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/handover_shares.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/person.h"
#include "functions/address/CONCATADDRESS.h"
#include "reports/office/layout_parts.h"
#include "reports/registers/person_address.h"
#include "reports/registers/reg_members_rules.h"
#include "reports/registers/register_frame.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/report/report.h"

namespace tq::registers {

namespace {

namespace rr = rt::report;
using namespace office::layout;
using registers::numberText;

// A date of 0 prints blank.
std::string memberRegisterDate(int32_t d) { return d == 0 ? std::string() : rt::format(d, "@d6"); }

}  // namespace

// The member register's layout, the base of MemberRegister::Layout.
struct MembersLayout {
  rr::Report report;
  rr::Band block{rr::BandKind::Detail}, heading{rr::BandKind::Detail}, movement{rr::BandKind::Detail},
      total{rr::BandKind::Detail}, noDetail{rr::BandKind::Detail};
  // These copy the globals when the layout is built, so later changes to them do not reach the
  // header or footer.
  std::string name = ARLONGCONAME.clip(), number = COMP_NUMBER.clip(), prefix = SNO.clip();
  // Values of the member block and of a movement line.
  std::string address, residential, designated, notes, noDetailText, sub, payable, bal, totalText;
  rr::Control* longName = nullptr;
  // True for a single member's entry, which gets its own footer, a company number that is not
  // bold, a plain "Surname:" caption and no rule above the notes.
  bool single = false;

  explicit MembersLayout(bool singleEntry) : single(singleEntry) {
    report.paperCode = 9;
    report.font = arial(8);
    report.bodyX = 479;
    report.bodyY = 1365;
    report.bodyH = 9635;
    rr::Band& h = report.pageHeader;
    h.x = 500, h.y = 490, h.h = 865;
    h.add(office::layout::block(&name, 52, 177, 3479, 170, arial(10, BOLD)));
    h.add(field(&number, 52, 354, single ? 3104 : 3400, 160, arial(8, single ? 400 : BOLD)));
    h.add(label("Register of Members", 5563, 156, 1850, 220, arial(12, BOLD)));
    h.add(rule(0, 542, 7417));
    // The company name block, the first header control, is kept for the frame as longName.
    longName = &h.controls.front();
    if (single) {
      singleFooter();
    } else {
      report.pageFooter.x = 490, report.pageFooter.y = 11052;
      registers::sectionFooter(report.pageFooter, 7479, &prefix);
    }

    buildBlock();
    buildHeading();
    buildMovement();
    // The total line draws a short rule above and below the class total, under the number columns.
    total.h = 365;
    total.add(rule(115, 10, 823));
    total.add(field(&totalText, 10, 42, 917, 160, arial(8, BOLD), rr::Align::Right));
    total.add(rule(115, 219, 823));
    noDetail.h = 365;
    // noDetail carries either the no-share-capital text or the no-transactions message.
    noDetail.add(field(&noDetailText, 73, 104, 7094, 170, arial(8, BOLD | 4096)));
  }

  // Adds a block field computed from the record buffers at print time, 3000 wide and bold by
  // default.
  void valueAt(std::function<std::string()> source, double x, double y, double w = 3000,
               rr::FontSpec font = arial(8, BOLD)) {
    block.add(computed(std::move(source), x, y, w, 160, font));
  }
  // A check box whose ticked state comes from the value text at print time; all of them sit at x
  // 4573.
  void tick(const char* caption, double y, std::function<std::string()> value) {
    rr::Control c{.kind = rr::ControlKind::Check, .x = 4573, .y = y, .w = 2900, .h = 170, .text = caption,
                  .font = arial(8)};
    c.valueSource = std::move(value);
    block.add(c);
  }

  void buildBlock() {
    block.h = 3521;
    // Each member starts on a new page.
    block.pageBefore = true;
    auto lab = [&](const char* t, double x, double y) { block.add(label(t, x, y, 1200, 160, arial(8))); };
    lab("Folio:", 83, 21);
    valueAt([] { return MEM.MEMBERID.clip(); }, 1313, 21);
    lab("Title:", 83, 219);
    valueAt([] { return PER.TITLE.clip(); }, 1313, 219);
    lab("Forenames:", 73, 448);
    valueAt([] { return PER.FORENAMES.clip(); }, 1313, 438);
    lab(single ? "Surname:" : "Surname", 73, 667);
    if (!single) lab("or Company Name:", 73, 800);
    rr::Control surname = computed([] { return PER.SURNAME.clip(); }, 1313, 667, 2521, 160, arial(8, BOLD));
    surname.kind = rr::ControlKind::Text;
    block.add(surname);
    block.add(label("Date Entered as Member:", 4573, 21, 1450, 160, arial(8)));
    valueAt([] { return memberRegisterDate(MEM.DATE_ENTERED); }, 6052, 21, 1200);
    block.add(label("Date Ceased to be Member:", 4573, 219, 1450, 160, arial(8)));
    valueAt([] { return memberRegisterDate(MEM.DATE_CEASED); }, 6052, 219, 1200);
    block.add(field(&designated, 4573, 438, 2573, 160, arial(8, BOLD)));
    tick("Waive Dividends", 646, [] { return std::to_string(MEM.N_1); });
    tick("Do not deduct tax from dividends (default flag)", 844, [] { return MEM.S_1.clip(); });
    tick("This member is an Employee (Form 42 applies)", 1042, [] { return std::to_string(MEM.EMPLOYEE); });
    // Joint-holder controls share the name "joint" so that printEntry can hide them as a group.
    auto joint = [&](rr::Control c) {
      c.name = "joint";
      block.add(std::move(c));
    };
    rr::Control box{.kind = rr::ControlKind::Box, .x = 1313, .y = 1219, .w = 5865, .h = 760};
    joint(box);
    joint(label("Second Named Shareholder (for joint holdings)", 1417, 1240, 4000, 160, arial(8)));
    joint(label("Title:", 1417, 1396, 700, 160, arial(8)));
    joint(label("Forenames:", 1417, 1573, 700, 160, arial(8)));
    joint(label("Surname:", 1417, 1760, 700, 160, arial(8)));
    joint(computed([] { return MEM.USER_1.clip(); }, 2167, 1396, 4900, 160, arial(8, BOLD)));
    joint(computed([] { return MEM.USER_2.clip(); }, 2167, 1573, 4900, 160, arial(8, BOLD)));
    joint(computed([] { return MEM.USER_3.clip(); }, 2167, 1760, 4900, 160, arial(8, BOLD)));
    lab("Service Address:", 73, 2094);
    block.add(block_(&address, 1313, 2094, 2521, 1146, arial(8, BOLD)));
    block.add(block_(&residential, 4573, 2094, 2521, 1146, arial(8, BOLD | 4096)));
    if (!single) block.add(rule(0, 3281, 7417));
    lab("Notes:", 73, 3344);
    block.add(block_(&notes, 1313, 3344, 5844, 160, arial(8, 400 | 4096)));
    block.h = 3521;
  }
  // The single entry's footer: version, footer text and "Page n", no section prefix.
  void singleFooter() {
    rr::Band& f = report.pageFooter;
    f.x = 406, f.y = 10990, f.h = 229;
    f.add(rule(0, 0, 7406));
    f.add(computed([] { return VERSION_FOOTER.clip(); }, 10, 52, 2135, 160, arial(8)));
    f.add(computed([] { return FOOTER_TEXT.clip(); }, 2625, 52, 2396, 160, arial(8)));
    addPageNumber(f, 6000, 52, 1100, arial(8));
  }
  // block_ reaches the free block function from inside the class, where the name block means the
  // band member.
  static rr::Control block_(const std::string* v, double x, double y, double w, double h, rr::FontSpec f) {
    return office::layout::block(v, x, y, w, h, f);
  }

  void buildHeading() {
    heading.h = 604;
    // The class name heads each class's movements, with the column captions below in 7-point bold.
    heading.add(computed([] { return SHA.DESCRIPTION.clip(); }, 73, 10, 5000, 200, arial(10, BOLD | 8192)));
    auto col = [&](const char* t, double x, double y) { heading.add(label(t, x, y, 1400, 140, arial(7, BOLD))); };
    col("N u m b e r   o f   S h a r e s", 479, 313);
    col("Movement", 427, 427);
    col("Balance", 1458, 438);
    col("Distinctive Numbers", 2750, 313);
    col("From", 2604, 438);
    col("To", 3698, 438);
    col("Amount Payable", 4552, 188);
    col("on Shares Allotted", 4490, 313);
    col("Per Share", 4292, 438);
    col("Total Debited", 4990, 438);
    col("Amount Paid or Agreed", 5958, 188);
    col("to be Considered as Paid", 5917, 313);
    col("Date", 5854, 438);
    col("Amount", 6833, 438);
  }

  void buildMovement() {
    movement.h = 469;
    // Adds a movement line field computed from MOV when the line prints, 150 high.
    auto at = [&](std::function<std::string()> s, double x, double y, double w, rr::FontSpec f,
                  rr::Align a = rr::Align::Left) { movement.add(computed(std::move(s), x, y, w, 150, f, a)); };
    at([] { return memberRegisterDate(MOV.DATE); }, 52, 10, 620, arial(8, BOLD));
    at([] { return MOV.TYPE.clip(); }, 677, 10, 1380, arial(8, BOLD));
    movement.add(label("No.", 2073, 10, 170, 150, arial(8)));
    at([] { return MOV.ALLOT_TRANSFER_NUMBER.clip(); }, 2250, 10, 1400, arial(8, BOLD));
    // sub, bal and payable are set for each movement by printHoldings rather than computed from
    // MOV.
    movement.add(field(&sub, 3688, 10, 1200, 150, arial(8, 400 | 4096)));
    at([] { return numberText(MOV.NOSHARES.value(), "@n-17b"); }, 10, 167, 900, arial(8), rr::Align::Right);
    movement.add(field(&bal, 917, 167, 900, 150, arial(8), rr::Align::Right));
    at([] { return numberText(MOV.DISTINCTIVE_NUMBERS_FROM.value(), "@n17b"); }, 1906, 167, 900, arial(8),
       rr::Align::Right);
    at([] { return numberText(MOV.DISTINCTIVE_NUMBERS_TO.value(), "@n17b"); }, 2875, 167, 800, arial(8),
       rr::Align::Right);
    movement.add(field(&payable, 3698, 167, 1000, 150, arial(8), rr::Align::Right));
    at([] { return numberText(MOV.PAYABLE_TOTAL.value(), "@n19.2"); }, 4800, 167, 820, arial(8), rr::Align::Right);
    at([] { return memberRegisterDate(MOV.DATE_PAID); }, 5667, 167, 620, arial(8));
    at([] { return numberText(MOV.AMOUNT_CREDITED.value(), "@n15.2"); }, 6302, 167, 900, arial(8),
       rr::Align::Right);
    at([] { return MOV.COMMENTS.clip(); }, 52, 302, 5365, arial(8, 400 | 4096));
    at([] { return MOV.PAID_REF.clip(); }, 5667, 302, 1542, arial(8));
  }
};

namespace {

// Prints the movements of the current member, class by class; true when any printed.
bool printHoldings(MembersLayout& l, rr::Report& r, int32_t company) {
  bool any = false;
  const std::string member = MEM.MEMBER_COMPANYID.clip();
  // The share classes are walked by company key, from this company's first class until the company
  // changes.
  SHARETYPES.clear();
  SHA.COMPANYID = company;
  // A company with no share classes prints no holdings.
  if (SHARETYPES.setAt(SHA.COMPANYIDKEY) != 0) return false;
  while (SHARETYPES.next() == 0 && SHA.COMPANYID == company) {
    rt::Decimal total, balance;
    bool headed = false;
    const int32_t shareType = SHA.SHARETYPEID;
    MOVEMENTS.clear();
    MOV.MEMBE_COMPANYRID = member;
    MOV.SHARETYPEID = shareType;
    // With no movement for this member in this class, the class is skipped without a heading.
    if (MOVEMENTS.setAt(MOV.MEMBERID_SHARE_IDKEY) != 0) continue;
    // Member ids are compared case-blind, and the key walk stops at the first movement of another
    // member or class.
    while (MOVEMENTS.next() == 0 && rt::upper(MOV.MEMBE_COMPANYRID.clip()) == rt::upper(member) &&
           MOV.SHARETYPEID == shareType) {
      // Unregistered movements are neither printed nor counted in the balance or the total.
      if (MOV.UNREGISTERED == 1) continue;
      // The class heading prints once, before the first registered movement, so a class without
      // any prints nothing.
      if (!headed) {
        r.print(l.heading);
        headed = true;
      }
      // Example: movements of 100 then -40 print balances of 100 and 60, and the class total is
      // 60.
      balance += MOV.NOSHARES.value();
      l.bal = numberText(balance, "@n-17b");
      l.sub = MOV.SUBSCRIBER == 1 ? "Subscriber Share" : "";
      rt::Decimal payable = MOV.PAYABLE_PER_SHARE.value();
      // The payable amount is shown to the number of places payablePlaces gives for it.
      l.payable = numberText(payable, "@n19." + std::to_string(registers::payablePlaces(payable)));
      r.print(l.movement);
      total += MOV.NOSHARES.value();
      any = true;
    }
    if (headed) {
      l.totalText = numberText(total, "@n-17");
      r.print(l.total);
    }
  }
  return any;
}

void printEntry(MembersLayout& l, rr::Report& r, bool residential) {
  // The joint box shows only when any of the three joint-holder lines is filled. The flags are
  // reset for every member because the band is shared.
  bool joint = !MEM.USER_1.clip().empty() || !MEM.USER_2.clip().empty() || !MEM.USER_3.clip().empty();
  for (rr::Control& c : l.block.controls)
    if (c.name == "joint") c.hidden = !joint;
  // Service address option 2 prints fixed text, option 3 prints the member's own service address,
  // and any other value prints the person's address.
  switch (MEM.SERVICEADDRESSOPTION) {
    case 2: l.address = "The LLP's Registered Office"; break;
    case 3:
      l.address = CONCATADDRESS(MEM.SERVICEADDRESS1.clip(), MEM.SERVICEADDRESS2.clip(), MEM.SERVICEADDRESS3.clip(),
                                MEM.SERVICEADDRESSTOWN.clip(), MEM.SERVICEADDRESSCOUNTY.clip(),
                                MEM.SERVICEADDRESSPOSTCODE.clip(), MEM.SERVICEADDRESSCOUNTRY.clip());
      break;
    default:
      l.address = personAddressText();
  }
  l.residential = residentialAddressText(residential);
  l.designated = designatedMemberText(COM.TYPECOMPANY.clip(), MEM.LLP_DESIGNATEDMEMBER != 0);
  l.notes = MEM.NOTES.str();
  r.print(l.block);
  std::string noCapital = noShareCapitalText(COM.TYPECOMPANY.clip());
  // A non-empty no-share-capital text replaces the holdings entirely.
  if (!noCapital.empty()) {
    l.noDetailText = noCapital;
    r.print(l.noDetail);
    return;
  }
  // The company's classes read by key: the member block's join buffers stay.
  const int32_t company = MEM.COMPANYID;
  // Holdings are read only when the COM buffer holds this member's company and its id is not 0.
  // Otherwise nothing is read and the no-transactions line follows.
  bool any = COM.COMPANYID == company && company != 0 ? printHoldings(l, r, company) : false;
  // An LLP entry prints no line when it has no holdings.
  if (!any && COM.TYPECOMPANY.clip() != "LLP") {
    l.noDetailText = "No Share Transactions for this Member";
    r.print(l.noDetail);
  }
}

}  // namespace

// Layout completes the type declared in MemberRegister, using MembersLayout's constructor.
struct MemberRegister::Layout : MembersLayout {
  using MembersLayout::MembersLayout;
};

// Builds the whole layout at once; single chooses the single-entry header and footer.
MemberRegister::MemberRegister(bool single) : layout_(std::make_unique<Layout>(single)) {}
MemberRegister::~MemberRegister() = default;
rr::Report& MemberRegister::report() { return layout_->report; }
const rr::Control* MemberRegister::longName() const { return layout_->longName; }
// Prints one entry for the member in the buffers, passing residential on to
// residentialAddressText.
void MemberRegister::print(rr::Report& r, bool residential) { printEntry(*layout_, r, residential); }

}  // namespace tq::registers
