/*
 * Builds the statement of capital for the current company. It selects registered movements up to a
 * date, can treat unpaid ones as fully paid, orders them and checks that transfer legs pair up. It
 * then replays them through capital::Replay and writes the replay's parcels per member, its lines
 * per class and totals per currency. The replay's trace goes to GLO::STC_LOG.
 */
#include "functions/capital/POPULATESHARETYPECAPITAL.h"

#include <algorithm>
#include <map>
#include <optional>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypecapital.h"
#include "dictionary/tables/member/sharetypecapitalmember.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/member/stc_currencies.h"
#include "dictionary/tables/person/person.h"
#include "functions/capital/capital_replay.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"

namespace tq {

namespace {

using capital::Movement;

// Rank of a movement within its date: 1 for an increase, 2 for a decrease that carries amounts, 3
// for a plain decrease and 4 for a transfer leg, so transfers replay after the day's other
// changes.
int sortOrderOf(const std::string& type, const rt::Decimal& shares, const rt::Decimal& payablePerShare,
                const rt::Decimal& payableTotal, const rt::Decimal& credited) {
  if (type == "Transfer") return 4;
  if (shares.sign() > 0) return 1;
  bool amounts = !payablePerShare.round(6).isZero() || !payableTotal.isZero() || !credited.isZero();
  return amounts ? 2 : 3;
}

std::vector<Movement> selectMovements(int32_t coid, int32_t asAtDate, int32_t shareTypeId, bool fullyPaid,
                                      std::map<int32_t, capital::ShareClass>& classes) {
  std::vector<Movement> list;
  MOVEMENTS.clear();
  MOV.COMPANYID = coid;
  if (MOVEMENTS.setAt(MOV.COIDDATETFFOLIOKEY) != 0) return list;
  while (MOVEMENTS.next() == 0 && MOV.COMPANYID == coid && MOV.DATE <= asAtDate) {
    // A shareTypeId of 0 selects every class.
    if (shareTypeId != 0 && MOV.SHARETYPEID != shareTypeId) continue;
    if (MOV.UNREGISTERED == 1 || MOV.NOSHARES.value().isZero()) continue;
    Movement m;
    m.date = MOV.DATE;
    m.reference = MOV.ALLOT_TRANSFER_NUMBER.clip();
    m.type = MOV.TYPE.clip();
    m.member = MOV.MEMBE_COMPANYRID.clip();
    m.shareTypeId = MOV.SHARETYPEID;
    m.shares = MOV.NOSHARES;
    m.payablePerShare = MOV.PAYABLE_PER_SHARE;
    m.payableTotal = MOV.PAYABLE_TOTAL;
    m.amountCredited = MOV.AMOUNT_CREDITED;
    m.sortOrder = sortOrderOf(m.type, m.shares, m.payablePerShare, m.payableTotal, m.amountCredited);
    list.push_back(m);
  }
  for (Movement& m : list) {
    // Each class is read once and kept in classes for the replay.
    if (!classes.count(m.shareTypeId)) classes[m.shareTypeId] = capital::readShareClass(m.shareTypeId);
    // Works as MARKMOVFULLYPAID does, but transfers are included and only the copies change;
    // nothing is written back.
    if (fullyPaid && m.payablePerShare.round(6).isZero()) {
      const rt::Decimal nominal = classes[m.shareTypeId].nominal;
      m.payablePerShare = nominal;
      m.payableTotal = (nominal * m.shares).round(2);
      if (m.amountCredited.sign() <= 0) m.amountCredited = m.payableTotal;
    }
  }
  // Sorting by shares last puts a transfer's negative leg before its positive one, which
  // mismatchedTransfer relies on.
  std::stable_sort(list.begin(), list.end(), [](const Movement& a, const Movement& b) {
    if (a.date != b.date) return a.date < b.date;
    if (a.sortOrder != b.sortOrder) return a.sortOrder < b.sortOrder;
    if (a.reference != b.reference) return a.reference < b.reference;
    return a.shares < b.shares;
  });
  return list;
}

// The reference of the first mismatched transfer, or nothing when every
// acquiring leg follows a disposing leg of the same reference and size.
std::optional<std::string> mismatchedTransfer(const std::vector<Movement>& list) {
  // Example: T0003 with legs -100 and +100 passes; legs -100 and +60 return T0003, and so does
  // +100 with no negative leg before it.
  std::optional<std::pair<std::string, rt::Decimal>> remembered;
  for (const Movement& m : list) {
    if (m.sortOrder != 4) continue;
    if (m.shares.sign() < 0) {
      remembered = std::make_pair(m.reference, m.shares);
    } else if (remembered && remembered->first == m.reference && remembered->second == -m.shares) {
      remembered.reset();
    } else {
      return remembered ? remembered->first : m.reference;
    }
  }
  return std::nullopt;
}

std::string memberLine(const std::string& memberCoid) {
  MEMBERS.clear();
  MEM.MEMBER_COMPANYID = memberCoid;
  std::string number, surname, forenames;
  if (MEMBERS.get(MEM.MEMBERCOMPANYIDKEY) == 0) {
    number = MEM.MEMBERID.clip();
    PERSON.clear();
    PER.PERSONID = MEM.PERSONID;
    if (PERSON.get(PER.BYPERSONID) == 0) {
      surname = PER.SURNAME.clip();
      forenames = PER.FORENAMES.clip();
    }
  }
  // A missing member or person leaves the matching parts blank, as in "Member:  ()".
  std::string text = "\r\nMember: " + number + " (" + surname;
  if (!rt::trimLeft(forenames).empty()) text += ", " + forenames;
  return text + ")\r\n";
}

// Both result records have these fields under the same names, so one copy serves both lines and
// parcels.
template <class Record>
void fill(Record& r, const capital::Holding& h) {
  r.CURRENCY = h.currency;
  r.SHARETYPEDESCRIPTION = h.description;
  r.SHARETYPEID = h.shareTypeId;
  r.PAYABLE_PER_SHARE = h.payable;
  r.PAID_PER_SHARE = h.paid;
  r.UNPAID_PER_SHARE = h.unpaid;
  r.NOSHARES = h.shares;
  r.AGGREGATE_NOMINAL_VALUE = h.nominalValue;
  r.RIGHTS = h.rights;
  r.MOVEMENTSINPERIOD = h.inPeriod ? 1 : 0;
}

void writeResults(capital::Replay& replay) {
  // Parcels are written as the replay gives them; only lines are filtered for zero shares.
  for (const capital::Holding& p : replay.parcels()) {
    SHARETYPECAPITALMEMBER.clear();
    STCM.MEMBER_COMPANYID = p.member;
    fill(STCM, p);
    SHARETYPECAPITALMEMBER.add();
  }
  std::map<std::string, std::pair<rt::Decimal, rt::Decimal>> totals;
  std::vector<std::string> order;
  for (const capital::Holding& l : replay.lines()) {
    if (l.shares.isZero()) continue;
    SHARETYPECAPITAL.clear();
    fill(STC, l);
    SHARETYPECAPITAL.add();
    // A blank currency is totalled as GBP and case is folded, so "gbp" and blank share one total;
    // totals are written in the order their currencies first appear.
    std::string currency = l.currency.empty() ? "GBP" : rt::upper(l.currency);
    if (!totals.count(currency)) order.push_back(currency);
    totals[currency].first += l.shares;
    totals[currency].second += l.nominalValue;
  }
  for (const std::string& c : order) {
    STC_CURRENCIES.clear();
    STCC.SHARECURRENCY = c;
    STCC.NUMBERSHARES = totals[c].first;
    STCC.AGGREGATENOMVAL = totals[c].second;
    STC_CURRENCIES.add();
  }
}

}  // namespace

uint8_t POPULATESHARETYPECAPITAL(int32_t fromDate, int32_t asAtDate, uint8_t treatAsFullyPaid, uint8_t votingRights,
                                 int32_t shareTypeId) {
  rt::TableUse members(MEMBERS), movements(MOVEMENTS), persons(PERSON), currencies(STC_CURRENCIES),
      lines(SHARETYPECAPITAL), parcels(SHARETYPECAPITALMEMBER), classesTable(SHARETYPES);
  const SHARETYPES_RECORD savedClass = SHA;
  GLO::STC_LOG.clear();
  const int32_t coid = int32_t(rt::Decimal::fromText(COID.view()).toInt64());

  std::map<int32_t, capital::ShareClass> classes;
  std::vector<Movement> list = selectMovements(coid, asAtDate, shareTypeId, treatAsFullyPaid == 1, classes);
  SHARETYPECAPITAL.empty();
  SHARETYPECAPITALMEMBER.empty();
  // On a mismatch, the line and parcel tables stay empty, STC_CURRENCIES keeps its old rows and
  // STC_LOG stays blank.
  if (auto bad = mismatchedTransfer(list)) {
    rt::message(
        "The Statement of Capital cannot be calculated as there are|one or more share transfers with problems.||"
        "Each transfer must consist of just one positive|and one negative entry that net off to zero shares.||"
        "Please check the transfers for this company.||First mismatched transfer reference: " +
            *bad,
        "Mismatched Transfers", rt::Icon::Exclamation);
    return 1;
  }

  capital::Replay replay(fromDate, votingRights == 1);
  // memberLine reads MEMBERS and PERSON for each movement to give the replay the member's heading
  // text.
  for (const Movement& m : list) replay.apply(m, classes[m.shareTypeId], memberLine(m.member));
  STC_CURRENCIES.empty();
  writeResults(replay);
  GLO::STC_LOG = replay.trace();
  SHA = savedClass;
  return 0;
}

}  // namespace tq
