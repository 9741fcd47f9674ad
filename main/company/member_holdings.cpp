/*
 * Works out each member's share holding as at a date, for the members list of the company form, in
 * up to ten share-type columns. buildHoldingColumns fills f.shareColumns and the list headings
 * from the company's share types. memberRow passes those columns to computeMemberHoldings for the
 * member in the MEM and PER buffers and colours the cells. issuedShares totals one share type over
 * all registered movements. The MOVEMENTS buffer is shared by these routines, and the as-at date
 * comes from the M_TEMPDATE global.
 */
#include "main/company/member_holdings.h"

#include "dictionary/globals/handover_current.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/person.h"
#include "main/company/company_controls.h"
#include "main/company/company_form.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/ui/window.h"

namespace tq::coform {

namespace {
constexpr rt::ui::Colour kHoldingRed = 0x0000FF, kHoldingWhite = 0xFFFFFF, kHoldingYellow = 0x00FFFF;
}

// The width grows with the clipped length: "Ordinary" (8 characters) gives 8 × 3.5 + 5 = 33.
int classColumnWidth(std::string_view description) { return int(rt::clip(description).size() * 3.5 + 5); }

Holdings computeMemberHoldings(std::string_view memberCompanyId,
                               int32_t asAt, const std::vector<std::pair<int32_t, std::string>>& columns) {
  Holdings h;
  MOVEMENTS.clear();
  MOV.MEMBE_COMPANYRID = memberCompanyId;
  // The member-company id is matched after clipping and upper-casing, so case and trailing spaces
  // do not matter.
  std::string want = rt::upper(rt::clip(memberCompanyId));
  if (MOVEMENTS.setAt(MOV.MEMBERCOMPANYIDKEY) != 0) return h;
  // Reading stops at the first movement of another member, or when a read fails.
  while (MOVEMENTS.next() == 0 && rt::upper(MOV.MEMBE_COMPANYRID.clip()) == want) {
    // Movements dated after asAt and unregistered ones are skipped, for the total as well as the
    // columns.
    if (MOV.DATE > asAt || MOV.UNREGISTERED == 1) continue;
    rt::Decimal n = MOV.NOSHARES;
    h.total = h.total + n;
    bool placed = false;
    // A movement adds to every matching column among the first ten. One with no column still
    // counts in the total and sets the note: with columns for types 3 and 7, a movement of 100
    // type-9 shares adds 100 to the total only.
    for (size_t k = 0; k < columns.size() && k < 10; ++k)
      if (columns[k].first == MOV.SHARETYPEID) {
        h.perClass[k] = h.perClass[k] + n;
        placed = true;
      }
    if (!placed) h.more = "(more share types not shown)";
  }
  return h;
}

rt::Decimal issuedShares(int32_t companyId, int32_t shareTypeId) {
  rt::Decimal total;
  MOVEMENTS.clear();
  MOV.COMPANYID = companyId;
  MOV.SHARETYPEID = shareTypeId;
  if (MOVEMENTS.setAt(MOV.COMPANYSHARETYPEDATE) != 0) return total;
  // Movements of every date are counted; unregistered ones, and any whose member record cannot be
  // read, are left out.
  while (MOVEMENTS.next() == 0 && MOV.COMPANYID == companyId && MOV.SHARETYPEID == shareTypeId) {
    if (MOV.UNREGISTERED == 1) continue;
    ALIAS_MEMBERS.clear();
    A_MEM.MEMBER_COMPANYID = MOV.MEMBE_COMPANYRID;
    if (ALIAS_MEMBERS.get(A_MEM.MEMBERCOMPANYIDKEY) != 0) continue;
    total = total + rt::Decimal(MOV.NOSHARES);
  }
  return total;
}

std::vector<rt::ui::Cell> memberRow(CompanyForm& f, bool hideTotal) {
  Holdings h = computeMemberHoldings(MEM.MEMBER_COMPANYID.view(), M_TEMPDATE, f.shareColumns);
  // A member counts as gone before the entry date, or on and after a non-zero ceased date: entered
  // 100 and ceased 200, a date of 200 shows the member as gone.
  bool notMember = M_TEMPDATE < MEM.DATE_ENTERED || (MEM.DATE_CEASED && M_TEMPDATE >= MEM.DATE_CEASED);
  auto plain = [](std::string t) {
    rt::ui::Cell c;
    c.text = std::move(t);
    return c;
  };
  auto name = [&](std::string t) {
    rt::ui::Cell c = plain(std::move(t));
    if (notMember) {
      c.fg = kHoldingRed;
      c.selectedFg = kHoldingWhite;
      c.selectedBg = kHoldingRed;
    }
    return c;
  };
  auto holding = [&](const rt::Decimal& v, const char* picture) {
    rt::ui::Cell c = plain(rt::format(v, picture));
    // A negative holding, or any non-zero holding of a member who is gone, is shown white on red.
    if (v < rt::Decimal() || (notMember && !(v == rt::Decimal()))) {
      c.fg = kHoldingWhite;
      c.bg = kHoldingRed;
      c.selectedFg = kHoldingRed;
      c.selectedBg = kHoldingYellow;
    }
    return c;
  };
  std::vector<rt::ui::Cell> cells = {name(PER.SURNAME.clip()), name(PER.FORENAMES.clip()), name(MEM.MEMBERID.clip()),
                                     hideTotal ? plain("") : holding(h.total, "@n-16")};
  // There are always ten class cells, whether or not a column has a share type.
  for (int k = 0; k < 10; ++k) cells.push_back(holding(h.perClass[k], "@n-16b"));
  cells.push_back(plain(h.more));
  cells.push_back(plain(MEM.LLP_DESIGNATEDMEMBER ? "Designated" : ""));
  cells.push_back(plain(MEM.USER_1.clip() + " " + MEM.USER_2.clip() + " " + MEM.USER_3.clip()));
  cells.back().text = rt::clip(cells.back().text);
  cells.push_back(plain(MEM.FILEDAS.clip()));
  rt::ui::Cell w1, w2;
  // The icon is 3 when N_1 is 1, and 2 when S_1 reads as 1; otherwise it is 1.
  w1.icon = MEM.N_1 == 1 ? 3 : 1;
  w2.icon = std::atoi(MEM.S_1.clip().c_str()) == 1 ? 2 : 1;
  cells.push_back(w1);
  cells.push_back(w2);
  return cells;
}

void buildHoldingColumns(CompanyForm& f) {
  f.shareColumns.clear();
  SHARETYPES.clear();
  SHA.COMPANYID = COM.COMPANYID;
  // At most ten of the company's share types are taken, in key order.
  if (SHARETYPES.setAt(SHA.COMPANYIDKEY) == 0)
    while (SHARETYPES.next() == 0 && SHA.COMPANYID == COM.COMPANYID && f.shareColumns.size() < 10)
      f.shareColumns.push_back({SHA.SHARETYPEID, SHA.DESCRIPTION.clip()});
  if (!f.window) return;
  for (int k = 0; k < 10; ++k)
    f.window->setHeading(BROWSE_MEMBERS, 5 + k, k < int(f.shareColumns.size()) ? f.shareColumns[size_t(k)].second : "");
  f.members.stale = true;
}

}  // namespace tq::coform
