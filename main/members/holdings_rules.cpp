/*
 * Sums one member's share movements and builds the paged list of them. memberHoldings walks
 * MOVEMENTS on the member/share key from the member's first record, feeds each selected record to
 * addMovement, then sorts the class lines with finishTotals. holdingsView gives the paged list a
 * key, start and end positioning and a row filter, and builds each row from the MOV buffer. Both
 * use ClassNames, so each share class description is read from SHARETYPES only once.
 */
#include "main/members/holdings_rules.h"

#include <algorithm>
#include <map>

#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypes.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/storage/table.h"
#include "runtime/storage/transaction.h"

namespace tq::members {

namespace {

using rt::ui::Cell;
constexpr rt::ui::Colour RED = 0x0000FF, kHoldingGrey = 0x808080, kHoldingSilver = 0xC0C0C0, WHITE = 0xFFFFFF;

// A zero date shows as a blank cell rather than a formatted zero.
std::string dateText(int32_t d) { return d ? rt::format(int64_t(d), "@d06b") : std::string(); }

// Share class descriptions read once per class.
class ClassNames {
 public:
  // A class whose read fails is cached with an empty description, so it is not read again. The SHA
  // buffer is saved and restored around the read, so a caller's SHARETYPES record is kept.
  const std::string& of(int32_t id) {
    auto it = names_.find(id);
    if (it != names_.end()) return it->second;
    SHARETYPES_RECORD kept = SHA;
    SHARETYPES.clear();
    SHA.SHARETYPEID = id;
    std::string name = SHARETYPES.get(SHA.SHARETYOEIDKEY) == 0 ? SHA.DESCRIPTION.clip() : std::string();
    SHA = kept;
    return names_.emplace(id, std::move(name)).first->second;
  }

 private:
  std::map<int32_t, std::string> names_;
};

// Reads the MOV buffer, so the current movement must be loaded; the as-at date is inclusive.
bool inSelection(bool showAll, int32_t asAt) { return showAll || MOV.DATE <= asAt; }

}  // namespace

// Every movement adds one to `movements` and goes into at most one type total, matched by exact
// type text. An unregistered transfer is kept out of netTransfers, but unregistered movements of
// the other types still count. Example: an unregistered transfer of 50 adds only to `movements`,
// while a registered allotment of 50 in class X adds 50 to allotted, to registered and to X's
// line.
void addMovement(HoldingTotals& t, const HoldingMovement& m) {
  ++t.movements;
  const rt::Decimal& n = m.shares;
  if (m.type == "Allotment") t.allotted += n;
  else if (m.type == "Transfer" && !m.unregistered) t.netTransfers += n;
  else if (m.type == "Reorganisation") t.reorganisation += n;
  else if (m.type == "Purchase Own Shares") t.purchaseOwnShares += n;
  else if (m.type == "Balance B/Fwd") t.balancesBroughtForward += n;
  else if (m.type == "Other") t.otherEntries += n;
  if (m.unregistered) return;
  t.registered += n;
  // A linear search keeps one line per description, in first-seen order until finishTotals sorts
  // them.
  auto line = std::find_if(t.byClass.begin(), t.byClass.end(),
                           [&](const auto& l) { return l.first == m.classDescription; });
  if (line == t.byClass.end()) t.byClass.emplace_back(m.classDescription, n);
  else line->second += n;
  // Any state other than "A", blank included, counts as pending.
  if (m.form42State != "A") ++t.form42Pending;
}

void finishTotals(HoldingTotals& t) {
  std::stable_sort(t.byClass.begin(), t.byClass.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
}

std::vector<std::pair<std::string, rt::Decimal>> transactionTypeLines(const HoldingTotals& t) {
  return {{"Balances b/fwd", t.balancesBroughtForward}, {"Allotted", t.allotted},
          {"Net Transfers", t.netTransfers},           {"Reorganisation", t.reorganisation},
          {"Purchase of Own Shares", t.purchaseOwnShares}, {"Other Entries", t.otherEntries}};
}

HoldingTotals memberHoldings(const std::string& memberLink, bool showAll, int32_t asAt, int* readError) {
  HoldingTotals t;
  ClassNames names;
  if (readError) *readError = 0;
  const std::string key = rt::upper(rt::clip(memberLink));
  rt::ReadTogether together(MOVEMENTS);
  MOVEMENTS.clear();
  MOV.MEMBE_COMPANYRID = memberLink;
  // Positions at the first key at or after the member's link. If that fails, the empty totals are
  // returned with the error code.
  if (MOVEMENTS.setAt(MOV.MEMBERID_SHARE_IDKEY) != 0) {
    if (readError) *readError = MOVEMENTS.errorCode();
    return t;
  }
  MOVEMENTS.stream();
  struct Flush {
    // Ends the stream on every exit from the loop, whether by break or by exception.
    ~Flush() { MOVEMENTS.flush(); }
  } flush;
  for (;;) {
    const int rc = MOVEMENTS.next();
    // End of file is a normal stop. Any other code is reported, but the totals read so far are
    // still sorted and returned.
    if (rc == rt::kRecordNotAvailable) break;
    if (rc != 0) {
      if (readError) *readError = rc;
      break;
    }
    // The key keeps one member's records together, so the first record with another link (compared
    // clipped and uppercased) ends the walk.
    if (rt::upper(MOV.MEMBE_COMPANYRID.clip()) != key) break;
    if (!inSelection(showAll, asAt)) continue;
    addMovement(t, {MOV.TYPE.clip(), MOV.NOSHARES.value(), MOV.UNREGISTERED == 1, MOV.FORM42CONVERSIONFLAG.clip(),
                    names.of(MOV.SHARETYPEID)});
  }
  finishTotals(t);
  return t;
}

// Unregistered rows never show an icon. For registered rows, a state other than "A" wins over the
// applies flag, and an applies value other than 0 or 1 shows no icon.
int form42Icon(std::string_view state, uint8_t applies, uint8_t unregistered) {
  if (unregistered == 1) return 0;
  if (rt::clip(state) != "A") return 3;
  if (applies == 1) return 2;
  if (applies == 0) return 1;
  return 0;
}

common::PagedView holdingsView(const std::string& memberLink, bool showAll, int32_t asAt, HoldingsOrder order) {
  common::PagedView v;
  v.table = &MOVEMENTS;
  const std::string link = memberLink;
  const std::string upperLink = rt::upper(rt::clip(memberLink));
  // Shared by every copy of the build closure, so descriptions cached for one page serve the later
  // ones.
  auto names = std::make_shared<ClassNames>();
  if (order == HoldingsOrder::Reference) {
    // The company's movements by reference, this member's only.
    v.key = MOV.COMPANYTRANSFERKEY;
    // This key runs over the company's movements, so rows of other members are filtered out here.
    v.qualifies = [=] { return inSelection(showAll, asAt) && rt::upper(MOV.MEMBE_COMPANYRID.clip()) == upperLink; };
  } else {
    v.key = order == HoldingsOrder::Date ? MOV.DATEKEY : MOV.MEMBERID_SHARE_IDKEY;
    if (order == HoldingsOrder::ShareDescription) {
      v.primeStart = [=] {
        MOVEMENTS.clear();
        MOV.MEMBE_COMPANYRID = link;
      };
      // Tells the list whether the current record lies before (-1), inside (0) or after (1) the
      // member's range, compared clipped and uppercased.
      v.side = [=] {
        const std::string held = rt::upper(MOV.MEMBE_COMPANYRID.clip());
        return held < upperLink ? -1 : held > upperLink ? 1 : 0;
      };
      // Just past the member's movements: the link followed by a character above every other.
      if (link.size() < 20)
        v.primeEnd = [=] {
          MOVEMENTS.clear();
          MOV.MEMBE_COMPANYRID = rt::clip(link) + "\x7f";
        };
    }
    v.qualifies = [=] { return inSelection(showAll, asAt) && rt::upper(MOV.MEMBE_COMPANYRID.clip()) == upperLink; };
  }
  v.build = [names] {
    rt::ui::Row r;
    // Grey wins over red: an unregistered row with negative shares is grey, and red marks only
    // registered negative movements.
    const bool grey = MOV.UNREGISTERED == 1, red = !grey && MOV.NOSHARES.value().sign() < 0;
    auto cell = [&](std::string text) {
      Cell c;
      c.text = std::move(text);
      if (grey) {
        c.fg = kHoldingGrey;
        c.selectedBg = kHoldingSilver;
      } else if (red) {
        c.fg = RED;
        c.selectedBg = RED;
        c.selectedFg = WHITE;
      }
      return c;
    };
    Cell icon = cell(" ");
    icon.icon = form42Icon(MOV.FORM42CONVERSIONFLAG.view(), MOV.FORM42APPLIES, MOV.UNREGISTERED);
    r.cells.push_back(icon);
    r.cells.push_back(cell(names->of(MOV.SHARETYPEID)));
    r.cells.push_back(cell(dateText(MOV.DATE)));
    r.cells.push_back(cell(MOV.ALLOT_TRANSFER_NUMBER.clip()));
    r.cells.push_back(cell(MOV.TYPE.clip()));
    r.cells.push_back(cell(rt::format(MOV.NOSHARES.value(), "@n-14b")));
    r.cells.push_back(cell(rt::format(MOV.PAYABLE_PER_SHARE.value(), "@n-18.7")));
    r.cells.push_back(cell(rt::format(MOV.PAYABLE_TOTAL.value(), "@n-18.2")));
    r.cells.push_back(cell(dateText(MOV.DATE_PAID)));
    r.cells.push_back(cell(rt::cut(MOV.PAID_REF.clip(), 20)));
    r.cells.push_back(cell(rt::format(MOV.AMOUNT_CREDITED.value(), "@n-16.2")));
    r.cells.push_back(cell(rt::format(MOV.DISTINCTIVE_NUMBERS_FROM.value(), "@n14b")));
    r.cells.push_back(cell(rt::format(MOV.DISTINCTIVE_NUMBERS_TO.value(), "@n14b")));
    return r;
  };
  return v;
}

}  // namespace tq::members
