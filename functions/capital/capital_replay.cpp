/*
 * Replays one share class's movements against a member's parcels and the statement lines. apply()
 * picks one path per movement: adding at the movement's own amounts, removing named parcels,
 * removing oldest-first, or a transfer leg. Each path writes trace text through event() and
 * movementLine(). A transfer's disposing leg fills transferred_ with the slices it took, so that
 * leg must be applied before its acquiring leg, which adds those slices back at the same amounts.
 * Lines are parcels with a blank member and are matched on currency, description and exact paid
 * and unpaid amounts. A shortfall on removal becomes a negative parcel with its own new line.
 */
#include "functions/capital/capital_replay.h"

#include "functions/capital/per_share_amounts.h"
#include "runtime/core/text.h"

namespace tq::capital {

namespace {

// Shares times nominal per share, rounded to 2 places: 333 shares × 0.333333 = 110.999889, which
// becomes 111.00.
rt::Decimal nominalOf(const rt::Decimal& shares, const rt::Decimal& perShare) { return (shares * perShare).round(2); }

// Only removals of these types that carry an amount credited take parcels at stated amounts; every
// other removal goes oldest-first.
bool isSpecificRemovalType(const std::string& type) {
  return type == "Allotment" || type == "Balance B/Fwd" || type == "Other" || type == "Reorganisation";
}

}  // namespace

// Uses places_ (the class set by the last apply()) and drops the leading spaces of the fixed-width
// text.
std::string Replay::amount(const rt::Decimal& v) const { return rt::trimLeft(v.toString(places_)); }

// inPeriod is only ever set here, never cleared, so one movement on or after fromDate_ marks the
// holding for good.
void Replay::touch(Holding& h, const Movement& m) const {
  if (m.date >= fromDate_) h.inPeriod = true;
}

// Payable is rounded to 6 places and paid and unpaid to 7. n may be negative when the parcel is a
// removal's shortfall.
Holding Replay::make(const Movement& m, const ShareClass& cls, const Working& w, const rt::Decimal& n) const {
  Holding h;
  h.member = m.member;
  h.currency = cls.currency;
  h.description = cls.description;
  h.shareTypeId = cls.id;
  h.payable = w.payable.round(6);
  h.paid = w.paid.round(7);
  h.unpaid = w.unpaid.round(7);
  h.shares = n;
  h.nominalValue = nominalOf(n, cls.nominal);
  h.rights = votingRights_ ? cls.votingRights : cls.rights;
  touch(h, m);
  return h;
}

// Returns the first line in creation order. Lines carry no class id, so two classes with the same
// currency and description share lines whenever their amounts per share match.
Holding* Replay::findLine(const std::string& currency, const std::string& description, const rt::Decimal& paid,
                          const rt::Decimal& unpaid) {
  for (Holding& l : lines_)
    if (rt::equalNoCase(l.currency, currency) && rt::equalNoCase(l.description, description) && l.paid == paid &&
        l.unpaid == unpaid)
      return &l;
  return nullptr;
}

void Replay::movementLine(const Movement& m, const ShareClass& cls, const Working* w) {
  std::string text = m.type + " " + m.reference + ": " + count(m.shares) + " of \"" + cls.description + "\"";
  if (w) {
    event(text + " @ " + amount(w->paid) + " paid, " + amount(w->unpaid) + " unpaid per share\r\n");
    event("  - looking for existing Statement of Capital entry with same paid/unpaid per share");
  } else {
    event(text + "\r\n");
    event("  - looking for any existing Statement of Capital entry (first in, first out)");
  }
}

// places_ is set before anything is traced, so every amount in this movement's trace uses the
// class's places.
void Replay::apply(const Movement& m, const ShareClass& cls, const std::string& memberLine) {
  places_ = cls.places;
  trace_ += memberLine;
  const bool transfer = m.sortOrder == 4;
  const bool adds = m.shares.sign() > 0;
  auto amounts = [&] {
    PerShare a = perShare(m.payableTotal, m.amountCredited, m.shares, cls.places);
    return Working{a.payable, corrected(a.paid, cls.places), corrected(a.unpaid, cls.places)};
  };
  // On the disposing leg, transferred_ is emptied and then refilled by firstInFirstOut with each
  // slice it removes.
  if (transfer && !adds) {
    transferred_.clear();
    firstInFirstOut(m, cls, Working{}, true);
  } else if (transfer) {
    std::vector<Taken> rows = transferred_;
    for (const Taken& t : rows) {
      Working w{t.payable, corrected(t.paid, cls.places), corrected(t.unpaid, cls.places)};
      movementLine(m, cls, &w);
      addSpecific(m, cls, w, t.shares);
    }
  } else if (adds) {
    Working w = amounts();
    movementLine(m, cls, &w);
    addSpecific(m, cls, w, m.shares);
  } else if (!m.amountCredited.isZero() && isSpecificRemovalType(m.type)) {
    Working w = amounts();
    movementLine(m, cls, &w);
    removeSpecific(m, cls, w);
  } else {
    firstInFirstOut(m, cls, amounts(), false);
  }
  trace_ += "\r\n";
  // The trace is cut back to 500000 characters after each movement, so later movements add nothing
  // once it is full.
  if (trace_.size() > 500000) trace_.resize(500000);
}

// A new amount merges only into the member's most recent parcel of the class, and only when paid
// and unpaid match exactly. For example, 100 @ 1.00 then 50 @ 1.00 gives one parcel of 150. Then
// 20 @ 0.50 starts a second parcel, and a later 10 @ 1.00 starts a third, because the latest
// parcel is the one at 0.50.
void Replay::addSpecific(const Movement& m, const ShareClass& cls, const Working& w, const rt::Decimal& n) {
  Holding* last = nullptr;
  for (auto it = parcels_.rbegin(); it != parcels_.rend(); ++it)
    if (it->member == m.member && it->shareTypeId == cls.id) {
      last = &*it;
      break;
    }
  Holding parcel = make(m, cls, w, n);
  if (last && last->paid == parcel.paid && last->unpaid == parcel.unpaid) {
    event("  - found existing entry for member: " + count(last->shares) + " shares @ " + amount(last->paid) +
          " paid, " + amount(last->unpaid) + " unpaid per share");
    last->shares += n;
    last->nominalValue = nominalOf(last->shares, cls.nominal);
    touch(*last, m);
    event("  - existing balance for member becomes " + count(last->shares) + " shares");
    parcel = *last;
  } else {
    parcels_.push_back(parcel);
    event("  - new balance for member of " + count(n) + " shares");
  }
  Holding* line = findLine(parcel.currency, parcel.description, parcel.paid, parcel.unpaid);
  // A matching line whose balance has gone negative is not added to; a fresh line is made instead.
  if (line && line->shares.sign() >= 0) {
    rt::Decimal old = line->shares;
    line->shares += n;
    line->nominalValue = nominalOf(line->shares, cls.nominal);
    touch(*line, m);
    event("  - allocated to existing Statement of Capital entry: balance of " + count(old) + " becomes " +
          count(line->shares) + " shares" + warning(line->shares));
  } else {
    // The new line copies the parcel's amounts but holds only the n shares of this movement, not
    // the merged parcel's total.
    Holding l = parcel;
    l.member.clear();
    l.shares = n;
    l.nominalValue = nominalOf(n, cls.nominal);
    touch(l, m);
    lines_.push_back(l);
    event("  - created new Statement of Capital entry: balance = " + count(n) + " shares" + warning(n));
  }
}


// Parcels are walked in the order they were created, which is oldest first. Parcels of this member
// and class with no shares or negative shares are skipped. For example, parcels of 100 and 50 with
// 120 removed go to 0 and 30. If a parcel's amounts match no line, only the parcel changes.
void Replay::firstInFirstOut(const Movement& m, const ShareClass& cls, const Working& w, bool transfer) {
  movementLine(m, cls, nullptr);
  rt::Decimal toPlace = m.shares.abs();
  for (Holding& p : parcels_) {
    if (toPlace.isZero()) break;
    if (p.member != m.member || p.shareTypeId != cls.id || p.shares.sign() <= 0) continue;
    event("  - found existing entry for member: " + count(p.shares) + " shares @ " + amount(p.paid) + " paid, " +
          amount(p.unpaid) + " unpaid per share");
    rt::Decimal taken = toPlace >= p.shares ? p.shares : toPlace;
    p.shares -= taken;
    p.nominalValue = nominalOf(p.shares, cls.nominal);
    toPlace -= taken;
    touch(p, m);
    event("  - existing balance for member becomes " + count(p.shares) + " shares");
    // Each slice is recorded with its own amounts, so the acquiring leg keeps the split: 100 at
    // one rate and 20 at another.
    if (transfer) transferred_.push_back({p.payable, p.paid, p.unpaid, taken});
    if (Holding* line = findLine(p.currency, p.description, p.paid, p.unpaid)) {
      rt::Decimal old = line->shares;
      line->shares -= taken;
      line->nominalValue = nominalOf(line->shares, cls.nominal);
      touch(*line, m);
      event("  - allocated to existing Statement of Capital entry: balance of " + count(old) + " becomes " +
            count(line->shares) + " shares");
    }
  }
  // Any shares the member did not hold become a negative parcel; w's amounts are used for it.
  if (!toPlace.isZero()) newRemainder(m, cls, w, -toPlace, transfer);
}

// Parcels are matched on currency, description and both amounts exactly as rounded to 7 places,
// rather than on the class id. Walked oldest first, like firstInFirstOut.
void Replay::removeSpecific(const Movement& m, const ShareClass& cls, const Working& w) {
  rt::Decimal toPlace = m.shares.abs();
  const rt::Decimal paid = w.paid.round(7), unpaid = w.unpaid.round(7);
  for (Holding& p : parcels_) {
    if (toPlace.isZero()) break;
    if (p.member != m.member || !rt::equalNoCase(p.currency, cls.currency) ||
        !rt::equalNoCase(p.description, cls.description) || p.paid != paid || p.unpaid != unpaid)
      continue;
    event("  - found existing entry for member: " + count(p.shares) + " shares @ " + amount(p.paid) + " paid, " +
          amount(p.unpaid) + " unpaid per share");
    rt::Decimal taken = p.shares > toPlace ? toPlace : p.shares;
    p.shares -= taken;
    p.nominalValue = nominalOf(p.shares, cls.nominal);
    toPlace -= taken;
    touch(p, m);
    event("  - existing balance for member becomes " + count(p.shares) + " shares" + warning(p.shares));
    if (Holding* line = findLine(p.currency, p.description, p.paid, p.unpaid)) {
      rt::Decimal old = line->shares;
      line->shares -= taken;
      line->nominalValue = nominalOf(line->shares, cls.nominal);
      touch(*line, m);
      event("  - allocated to existing Statement of Capital entry: balance of " + count(old) + " becomes " +
            count(line->shares) + " shares" + warning(line->shares));
    }
  }
  if (toPlace.sign() > 0) newRemainder(m, cls, w, -toPlace, false);
}

// The remainder is negative. It always gets a new parcel and a new line and never merges with an
// existing one.
void Replay::newRemainder(const Movement& m, const ShareClass& cls, const Working& w, const rt::Decimal& remainder,
                          bool transfer) {
  Holding parcel = make(m, cls, w, remainder);
  parcels_.push_back(parcel);
  event("  - new balance for member of " + count(remainder) + " shares" + warning(remainder));
  // The disposing leg records the shortfall as a positive count (-remainder), so the acquiring leg
  // still receives the full transfer.
  if (transfer) transferred_.push_back({parcel.payable, parcel.paid, parcel.unpaid, -remainder});
  Holding line = parcel;
  line.member.clear();
  lines_.push_back(line);
  event("  - created new Statement of Capital entry: balance = " + count(remainder) + " shares" + warning(remainder));
}

}  // namespace tq::capital
