/*
 * Sums the company's registered transfer entries up to a date, per share class and per transfer
 * (class, reference, date). Each class whose sum is not zero is reported, with its non-zero
 * transfers under it.
 */
#include "functions/allotments/VALIDATETRANSFERS.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypes.h"
#include "runtime/core/decimal.h"
#include "runtime/core/picture.h"
#include "runtime/core/text_value.h"

namespace tq {

namespace {

constexpr size_t kMaxText = 10000;

struct TransferEntry {
  int32_t shareTypeId = 0;
  std::string reference;
  int32_t date = 0;
  rt::Decimal shares;
};

// Only exactly 1 takes the singular, so -1 gives "-1 shares".
std::string sharesText(const rt::Decimal& n) { return n.toString() + (n == rt::Decimal(1) ? " share" : " shares"); }

std::string descriptionOf(int32_t shareTypeId) {
  SHARETYPES.clear();
  SHA.SHARETYPEID = shareTypeId;
  // A class that cannot be read gets a blank description, which makes it sort first.
  return SHARETYPES.get(SHA.SHARETYOEIDKEY) == 0 ? SHA.DESCRIPTION.clip() : std::string();
}

}  // namespace

std::string VALIDATETRANSFERS(int32_t coid, int32_t asAtDate) {
  rt::TableUse movements(MOVEMENTS), classes(SHARETYPES);
  std::map<int32_t, rt::Decimal> byType;
  std::map<std::tuple<int32_t, std::string, int32_t>, rt::Decimal> byTransfer;
  MOVEMENTS.clear();
  MOV.COMPANYID = coid;
  if (MOVEMENTS.setAt(MOV.COIDDATETFFOLIOKEY) == 0) {
    while (MOVEMENTS.next() == 0 && MOV.COMPANYID == coid && MOV.DATE <= asAtDate) {
      // Unregistered entries and movements of other types are left out.
      if (!(MOV.TYPE == "Transfer") || MOV.UNREGISTERED == 1) continue;
      byType[MOV.SHARETYPEID] += MOV.NOSHARES.value();
      // Example: a transfer T0005 on one date with entries of -100 and +90 nets to -10; if nothing
      // else in that class is off, the class shows an imbalance of -10 shares.
      byTransfer[{MOV.SHARETYPEID, MOV.ALLOT_TRANSFER_NUMBER.clip(), MOV.DATE}] += MOV.NOSHARES.value();
    }
  }

  struct ShareTypeEntry {
    int32_t id;
    std::string description;
    rt::Decimal shares;
  };
  std::vector<ShareTypeEntry> types;
  for (const auto& [id, total] : byType)
    if (!total.isZero()) types.push_back({id, descriptionOf(id), total});
  // The sort is stable, so classes with the same description stay in the id order the map gave
  // them.
  std::stable_sort(types.begin(), types.end(),
                   [](const ShareTypeEntry& a, const ShareTypeEntry& b) { return a.description < b.description; });
  std::vector<TransferEntry> transfers;
  for (const auto& [k, total] : byTransfer)
    if (!total.isZero()) transfers.push_back({std::get<0>(k), std::get<1>(k), std::get<2>(k), total});
  // The transfers are re-sorted by date before reference, while the map key holds reference before
  // date.
  std::stable_sort(transfers.begin(), transfers.end(), [](const TransferEntry& a, const TransferEntry& b) {
    return std::tie(a.shareTypeId, a.date, a.reference) < std::tie(b.shareTypeId, b.date, b.reference);
  });

  std::string text;
  for (const ShareTypeEntry& t : types) {
    text += "Share Type: " + t.description + " shows an imbalance of transfers of " + sharesText(t.shares) +
            " (should be 0) comprising:\r\n";
    // A class total of 0 hides its transfers, even when two of them are off by opposite amounts.
    for (const TransferEntry& x : transfers)
      if (x.shareTypeId == t.id)
        text += "  Transfer " + x.reference + " on " + rt::format(x.date, "@d06") + " shows a net balance of " +
                sharesText(x.shares) + "\r\n";
  }
  if (!text.empty())
    text += "\r\nPlease correct your data. For share transaction details, go to the \"Share Transactions\" tab of "
            "the relevant share type.\r\n";
  return rt::cut(text, kMaxText);
}

}  // namespace tq
