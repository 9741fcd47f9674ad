/*
 * Handles the tables behind the reorganisation, working through the shared record buffers MEM,
 * MOV, REO, STC and SHA, so each scan primes the buffer it reads. fillHoldings rebuilds the
 * REORGANISATION work table from MEMBERS and MOVEMENTS, and sumHoldings totals whatever rows it
 * holds. readOldShareTotals reads the old class's lines from SHARETYPECAPITAL, which the caller
 * fills beforehand. postReorganisation copies the work-table rows and writes their MOVEMENTS
 * postings inside one transaction, rolling everything back on the first failed add.
 */
#include "main/share_capital/reorganisation_run.h"

#include <map>
#include <vector>

#include "dictionary/globals/handover_current.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/reorganisation.h"
#include "dictionary/tables/member/sharetypecapital.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/directors.h"
#include "functions/allotments/GETNEXTMOVEMENTTXNO.h"
#include "main/members/form42_recalc.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/transaction.h"

namespace tq::share_capital {

namespace {

// Record numbers are gathered in a full scan before any delete, so the deletes never move the
// scan's position.
void emptyWorkTable() {
  std::vector<int64_t> rows;
  REORGANISATION.set();
  while (REORGANISATION.next() == 0) rows.push_back(REORGANISATION.recordNumber());
  for (int64_t r : rows)
    if (REORGANISATION.getRecordNumber(r) == 0) REORGANISATION.deleteRecord();
}

// The value is rounded to whole units as text, then converted, keeping only an int32.
int32_t whole(const rt::Decimal& d) { return int32_t(std::atoll(d.toString(0).c_str())); }

}  // namespace

// A member's holding is the sum of NOSHARES over old-class movements dated on or before `date` and
// not unregistered. A zero holding gets no row. A negative holding does get a row, and sumHoldings
// flags it.
ReorganisationTotals fillHoldings(int32_t companyId, int32_t oldClass, int32_t date, int32_t n, int32_t k1,
                                  int32_t k2) {
  emptyWorkTable();
  struct Member {
    std::string name, folio, link;
  };
  std::vector<Member> members;
  MEMBERS.clear();
  MEM.COMPANYID = companyId;
  // The scan stops at the first member of another company, because the key orders members by
  // company.
  if (MEMBERS.setAt(MEM.COMPANYIDKEY) == 0)
    while (MEMBERS.next() == 0 && MEM.COMPANYID == companyId)
      members.push_back({MEM.FILEDAS.clip(), MEM.MEMBERID.clip(), MEM.MEMBER_COMPANYID.clip()});
  for (const Member& m : members) {
    rt::Decimal h(0);
    MOVEMENTS.clear();
    MOV.MEMBE_COMPANYRID = m.link;
    if (MOVEMENTS.setAt(MOV.MEMBERCOMPANYIDKEY) == 0)
      while (MOVEMENTS.next() == 0 && MOV.MEMBE_COMPANYRID.view() == m.link)
        if (MOV.SHARETYPEID == oldClass && MOV.DATE <= date && MOV.UNREGISTERED != 1) h += MOV.NOSHARES;
    const int32_t holding = whole(h);
    if (holding == 0) continue;
    ReorganisedHolding r = reorganiseHolding(holding, n, k1, k2);
    REORGANISATION.clear();
    REO.MEMBERNAME = m.name;
    REO.MEMBERFOLIO = m.folio;
    REO.NOOLDSHARES = holding;
    REO.NOSHARESREORGANISED = r.reorganised;
    REO.NOREMAINDER = r.remainder;
    REO.NONEWSHARES_1 = r.new1;
    REO.NONEWSHARES_2 = r.new2;
    REO.MEMBERCOMAPNYID = m.link;
    REORGANISATION.add();
  }
  // The totals are counted from the stored rows rather than inside the loop, so they always match
  // the table.
  return sumHoldings();
}

// Counts every row of the table. `negative` becomes true if any row holds fewer than zero old
// shares.
ReorganisationTotals sumHoldings() {
  ReorganisationTotals t;
  REORGANISATION.set();
  while (REORGANISATION.next() == 0) {
    ++t.members;
    t.old += REO.NOOLDSHARES;
    t.reorganised += REO.NOSHARESREORGANISED;
    t.remainder += REO.NOREMAINDER;
    t.new1 += REO.NONEWSHARES_1;
    t.new2 += REO.NONEWSHARES_2;
    if (REO.NOOLDSHARES < 0) t.negative = true;
  }
  return t;
}

// Any line with negative shares, or with a payable per share of 0 or less, stops the read. The
// totals are then reset and the fault is set, and negative shares take precedence when both apply.
// Each line's paid and unpaid amounts are rounded to 0.01 before they are added.
OldShareTotals readOldShareTotals(int32_t oldClass, std::string_view classDescription) {
  OldShareTotals t;
  SHARETYPECAPITAL.clear();
  STC.SHARETYPEID = oldClass;
  if (SHARETYPECAPITAL.setAt(STC.BYSHARETYPEID) != 0) return t;
  while (SHARETYPECAPITAL.next() == 0 && STC.SHARETYPEID == oldClass) {
    const rt::Decimal shares = STC.NOSHARES;
    if (shares < rt::Decimal(0) || rt::Decimal(STC.PAYABLE_PER_SHARE) <= rt::Decimal(0)) {
      t = OldShareTotals{};
      t.fault = shares < rt::Decimal(0) ? negativeSharesMessage(classDescription) : noPayableMessage(classDescription);
      return t;
    }
    t.paid += (rt::Decimal(STC.PAID_PER_SHARE) * shares).round(2);
    t.unpaid += (rt::Decimal(STC.UNPAID_PER_SHARE) * shares).round(2);
    t.inIssue += whole(shares);
  }
  return t;
}

namespace {

// The Form 42 decision of one posting (MEMBERS and DIRECTORS open).
void decideForm42(const std::string& statusFlag) {
  // Only a posting of more shares can apply. It applies when the member is an employee or an
  // officer on the posting date. This lookup loads MEM, and a posting that does not apply is
  // flagged "A".
  bool applies = false;
  if (rt::Decimal(MOV.NOSHARES) > rt::Decimal(0)) {
    MEMBERS.clear();
    MEM.MEMBER_COMPANYID = MOV.MEMBE_COMPANYRID;
    if (MEMBERS.get(MEM.MEMBERCOMPANYIDKEY) == 0)
      applies = MEM.EMPLOYEE != 0 || members::officerOn(MEM.COMPANYID, MEM.PERSONID, MOV.DATE);
  }
  MOV.FORM42APPLIES = applies ? 1 : 0;
  MOV.FORM42CONVERSIONFLAG = applies ? statusFlag : std::string("A");
}

}  // namespace

// Nominal values for the three classes are read once, up front. A class that is missing, or whose
// value does not parse, gets 0. The rows are copied out of REORGANISATION before the transaction,
// so posting never depends on that table's position.
PostingResult postReorganisation(int32_t companyId, int32_t date, const PostingInputs& in, const std::string& comment,
                                 const std::string& statusFlag) {
  PostingResult result;
  rt::TableUse members(MEMBERS), officers(DIRECTORS), classes(SHARETYPES), moves(MOVEMENTS);
  std::map<int32_t, rt::Decimal> nominal;
  for (int32_t cls : {in.oldClass, in.class1, in.class2}) {
    SHARETYPES.clear();
    SHA.SHARETYPEID = cls;
    auto v = SHARETYPES.get(SHA.SHARETYOEIDKEY) == 0 ? rt::Decimal::parse(SHA.S_1.clip()) : std::nullopt;
    nominal[cls] = v ? *v : rt::Decimal(0);
  }
  std::vector<REORGANISATION_RECORD> rows;
  REORGANISATION.set();
  while (REORGANISATION.next() == 0) rows.push_back(REO);

  rt::Transaction tx({&MOVEMENTS}, 5);
  if (!tx.active()) {
    result.failure = "The share transactions could not be locked: " + tx.status().text;
    return result;
  }
  for (const REORGANISATION_RECORD& row : rows) {
    MOVEMENTS.clear();
    MOV.TYPE = "Reorganisation";
    // One transfer number is drawn per member row and shared by all of that member's postings.
    const std::string number = GETNEXTMOVEMENTTXNO();
    // The split is rebuilt from the stored row rather than recalculated, so the postings match the
    // list the user saw.
    ReorganisedHolding h{row.NOSHARESREORGANISED, row.NOREMAINDER, row.NONEWSHARES_1, row.NONEWSHARES_2,
                         row.NOOLDSHARES < 0};
    for (const Posting& p : postingsFor(h, in)) {
      MOVEMENTS.clear();
      int32_t next = 1;
      // Each posting takes one past the highest MOVEMENTID, or 1 when the table is empty. The
      // highest is read again for every posting because each add raises it.
      if (MOVEMENTS.setEnd(MOV.BYMOVEMENTID) == 0 && MOVEMENTS.previous() == 0) next = MOV.MOVEMENTID + 1;
      MOVEMENTS.clear();
      MOV.MOVEMENTID = next;
      MOV.MEMBE_COMPANYRID = row.MEMBERCOMAPNYID;
      MOV.COMPANYID = companyId;
      MOV.SHARETYPEID = p.shareTypeId;
      MOV.DATE = date;
      MOV.TYPE = "Reorganisation";
      MOV.ALLOT_TRANSFER_NUMBER = number;
      MOV.NOSHARES = rt::Decimal(p.shares);
      MOV.NOMINAL_VALUE = nominal[p.shareTypeId];
      MOV.PAYABLE_PER_SHARE = p.payablePerShare;
      MOV.PAYABLE_TOTAL = p.payableTotal;
      MOV.AMOUNT_CREDITED = p.credited;
      // Only new-share and redemption postings carry the reorganisation date as paid. The
      // old-class entry gets 0.
      MOV.DATE_PAID = p.paidOnDate ? date : 0;
      std::string c = p.redemption ? "Remainders redeemed re: " + comment : comment;
      // The redemption prefix can push an already cut comment past 150 characters, so it is cut
      // again.
      if (c.size() > 150) c.resize(150);
      MOV.COMMENTS = c;
      MOV.F42_PAYE_OPERATED = "0";
      MOV.F42_RESTRICTIONELECTIONS = "0";
      decideForm42(statusFlag);
      // A failed add rolls back every posting made so far and reports 0 postings.
      if (MOVEMENTS.add() != 0) {
        result.failure = "The entry of " + row.MEMBERNAME.clip() + " (folio " + row.MEMBERFOLIO.clip() +
                         ") could not be written (" + MOVEMENTS.errorText() + ").";
        tx.rollback();
        result.postings = 0;
        return result;
      }
      ++result.postings;
    }
  }
  // A failed commit also reports 0 postings, because nothing was kept.
  if (tx.commit() != 0) {
    result.failure = "The entries could not be written: " + MOVEMENTS.errorText();
    result.postings = 0;
    return result;
  }
  result.ok = true;
  return result;
}

}  // namespace tq::share_capital
