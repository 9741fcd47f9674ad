/*
 * Walks the current company's movements in a date range and turns each allotment into amounts per
 * share. It merges each allotment into an allotment line matched on currency, description, payable
 * and unpaid per share, with one breakdown row per allottee of that line. Share counts add up on
 * both the line and the allottee row.
 */
#include "functions/allotments/POPULATESHARETYPEALLOTMENTS.h"

#include "dictionary/globals/handover_current.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypeallotmentbreakdown.h"
#include "dictionary/tables/member/sharetypeallotments.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/person.h"
#include "functions/capital/per_share_amounts.h"
#include "functions/capital/share_class.h"
#include "runtime/core/text_value.h"

namespace tq {

namespace {

// One allotment's figures per share, as stored on an allotment line.
struct Line {
  std::string currency, description;
  int32_t shareTypeId = 0;
  rt::Decimal payable, paid, unpaid, nominal;
};

// Amounts per share of an allotment of n shares (n not 0): payable as an
// absolute value; paid and unpaid cut to 8 significant figures, unpaid never
// below 0.
Line lineOf(const capital::ShareClass& c, const rt::Decimal& n) {
  Line l;
  l.currency = c.currency;
  l.description = c.description;
  l.shareTypeId = c.id;
  l.nominal = c.nominal;
  // The totals come from the MOVEMENTS buffer, so this must run while the allotment is the current
  // movement.
  const rt::Decimal payableTotal = MOV.PAYABLE_TOTAL, credited = MOV.AMOUNT_CREDITED;
  l.payable = (payableTotal / n).abs().round(c.places);
  l.paid = capital::significant((credited / n).round(c.places), 8);
  l.unpaid = capital::significant(((payableTotal - credited) / n).round(c.places), 8);
  // Example: a payable total of 100, 40 credited, 50 shares and 2 places give payable 2.00, paid
  // 0.80 and unpaid 1.20; with 120 credited, unpaid becomes 0.
  if (l.unpaid.sign() < 0) l.unpaid = rt::Decimal(0);
  return l;
}

// Reads the allottee into the MEMBERS and PERSON buffers; blank when missing.
void readAllottee(const std::string& memberKey) {
  MEMBERS.clear();
  MEM.MEMBER_COMPANYID = memberKey;
  MEMBERS.get(MEM.MEMBERCOMPANYIDKEY);
  const int32_t personId = MEM.PERSONID;
  PERSON.clear();
  PER.PERSONID = personId;
  if (personId == 0 || PERSON.get(PER.BYPERSONID) != 0) PERSON.clear();
}

// Takes the member number, names and filing name from the MEMBERS and PERSON buffers, so
// readAllottee must come first.
void addAllottee(int32_t lineId, const std::string& memberKey, const rt::Decimal& n) {
  SHARETYPEALLOTMENTBREAKDOWN.clear();
  STAB.SHARETYPEALLOTMENTID = lineId;
  STAB.MEMBER_COMPANYID = memberKey;
  STAB.MEMBERID = MEM.MEMBERID;
  STAB.FILEDAS = PER.FILEDAS;
  STAB.SURNAME = PER.SURNAME;
  STAB.FORENAMES = rt::cut(PER.FORENAMES.view(), 20);
  STAB.NOSHARES = n;
  SHARETYPEALLOTMENTBREAKDOWN.add();
}

void addToAllottee(int32_t lineId, const std::string& memberKey, const rt::Decimal& n) {
  SHARETYPEALLOTMENTBREAKDOWN.clear();
  STAB.SHARETYPEALLOTMENTID = lineId;
  STAB.MEMBER_COMPANYID = memberKey;
  // An allottee already on the line gets the shares added to the same row rather than a second
  // row.
  if (SHARETYPEALLOTMENTBREAKDOWN.get(STAB.BYSTA_ID_MEMBERCOMPANYID) == 0) {
    STAB.NOSHARES = STAB.NOSHARES.value() + n;
    SHARETYPEALLOTMENTBREAKDOWN.put();
  } else {
    addAllottee(lineId, memberKey, n);
  }
}

}  // namespace

void POPULATESHARETYPEALLOTMENTS(int32_t fromDate, int32_t toDate) {
  rt::TableUse movements(MOVEMENTS), classes(SHARETYPES), members(MEMBERS), persons(PERSON),
      lines(SHARETYPEALLOTMENTS), allottees(SHARETYPEALLOTMENTBREAKDOWN);
  const SHARETYPES_RECORD savedClass = SHA;
  SHARETYPEALLOTMENTS.empty();
  SHARETYPEALLOTMENTBREAKDOWN.empty();
  // Line ids are numbered from 1, in the order the lines are first created.
  int32_t nextLineId = 1;
  const int32_t coid = int32_t(rt::Decimal::fromText(COID.view()).toInt64());

  MOVEMENTS.clear();
  MOV.COMPANYID = coid;
  MOV.DATE = fromDate;
  if (MOVEMENTS.setAt(MOV.COIDDATETFFOLIOKEY) == 0) {
    while (MOVEMENTS.next() == 0 && MOV.COMPANYID == coid && MOV.DATE <= toDate) {
      // Subscriber movements and movements with no shares are skipped as well.
      if (!(MOV.TYPE == "Allotment")) continue;
      if (MOV.SUBSCRIBER == 1 || MOV.NOSHARES.value().isZero()) continue;
      const rt::Decimal n = MOV.NOSHARES;
      const std::string memberKey = MOV.MEMBE_COMPANYRID.clip();
      const Line l = lineOf(capital::readShareClass(MOV.SHARETYPEID), n);
      readAllottee(memberKey);

      SHARETYPEALLOTMENTS.clear();
      STA.CURRENCY = l.currency;
      STA.SHARETYPEDESCRIPTION = l.description;
      STA.PAYABLE_PER_SHARE = l.payable;
      STA.UNPAID_PER_SHARE = l.unpaid;
      // The lookup uses the BYCURRENCYSHARETYPE key over the fields just set; on a miss, a new
      // line is started with the next id.
      if (SHARETYPEALLOTMENTS.get(STA.BYCURRENCYSHARETYPE) != 0) {
        // The buffer is cleared again so the new line starts blank rather than with what the
        // failed lookup left.
        SHARETYPEALLOTMENTS.clear();
        STA.SHARETYPEALLOTMENTID = nextLineId++;
        STA.CURRENCY = l.currency;
        STA.SHARETYPEDESCRIPTION = l.description;
        STA.SHARETYPEID = l.shareTypeId;
        STA.PAYABLE_PER_SHARE = l.payable;
        STA.PAID_PER_SHARE = l.paid;
        STA.UNPAID_PER_SHARE = l.unpaid;
        STA.NOSHARES = n;
        STA.NOMINALVALUE_PERSHARE = l.nominal;
        SHARETYPEALLOTMENTS.add();
        // The new line's id is still in the buffer after the add, and it labels the line's first
        // allottee.
        addAllottee(STA.SHARETYPEALLOTMENTID, memberKey, n);
        continue;
      }
      const int32_t lineId = STA.SHARETYPEALLOTMENTID;
      STA.NOSHARES = STA.NOSHARES.value() + n;
      // A negative share count can bring a line to 0 shares; such a line is deleted, and its
      // allottee row is still updated below.
      if (STA.NOSHARES.value().isZero())
        SHARETYPEALLOTMENTS.deleteRecord();
      else
        SHARETYPEALLOTMENTS.put();
      addToAllottee(lineId, memberKey, n);
    }
  }
  SHA = savedClass;
}

}  // namespace tq
