#include "main/company_list/company_pager.h"

#include <algorithm>

#include "dictionary/tables/company.h"
#include "runtime/core/text.h"
#include "runtime/storage/storage_error.h"
#include "runtime/storage/transaction.h"
#include "runtime/ui/thumb_table.h"

namespace tq::colist {

namespace {

// <0, 0 or >0 as a is before, equal to or after b in value order.
int compareValues(const KeyValue& a, const KeyValue& b) { return rt::ui::compareThumbValues(a, b); }

}  // namespace

CompanyPager::CompanyPager(std::function<bool()> qualifies, std::function<rt::ui::Row()> fill)
    : qualifies_(std::move(qualifies)), fill_(std::move(fill)) {}

void CompanyPager::setOrder(int order, bool descending) {
  order_ = sortOrder(order).order;
  descending_ = descending;
  thumbBuilt_ = false;
}

int CompanyPager::key() const { return sortOrder(order_).key; }

void CompanyPager::clear() {
  rows_.clear();
  highlight_ = -1;
}

bool CompanyPager::readDown(bool down) {
  bool forward = down != descending_;
  int rc = forward ? COMPANY.next() : COMPANY.previous();
  if (rc == 0) {
    ++reads_;
    return true;
  }
  error_ = rc == rt::kRecordNotAvailable ? 0 : rc;
  return false;
}

void CompanyPager::setStart(bool top) {
  error_ = (top != descending_) ? COMPANY.set(key()) : COMPANY.setEnd(key());
}

void CompanyPager::setAtRow(const PageRow& row, bool down) {
  row.key.toBuffer();
  error_ = COMPANY.setAt(key());
  skip_ = row;
  skipSelf_ = true;
  (void)down;
}

bool CompanyPager::readQualifying(bool down, PageRow& out, bool fill) {
  bool forward = down != descending_;
  while (!error_ && readDown(down)) {
    if (skip_) {
      KeyFields k = KeyFields::fromBuffer();
      if (k.sameKey(order_, skip_->key)) {
        int64_t at = COMPANY.recordNumber();
        if (at == skip_->position) {
          bool self = skipSelf_;
          skip_.reset();
          if (self) continue;
        } else if (forward ? at < skip_->position : at > skip_->position) {
          continue;  // same key, before the company in this direction
        } else {
          skip_.reset();
        }
      } else {
        skip_.reset();
      }
    }
    if (!qualifies_()) continue;
    out.position = COMPANY.recordNumber();
    out.companyId = COM.COMPANYID;
    out.key = KeyFields::fromBuffer();
    if (fill) out.row = fill_();
    return true;
  }
  return false;
}

int CompanyPager::load(int n, bool down, bool fromCurrent) {
  rt::ReadTogether together(COMPANY);  // the page and each row's flags in one read
  COMPANY.readAhead(n + 1);  // a page from a row passes over that row first
  reads_ = 0;
  if (!fromCurrent && !rows_.empty()) setAtRow(down ? rows_.back() : rows_.front(), down);
  int count = 0;
  while (count < n) {
    PageRow r;
    if (!readQualifying(down, r, true)) break;
    add(std::move(r), down);
    ++count;
  }
  skip_.reset();
  return count;
}

int CompanyPager::lineDown() {
  if (rows_.empty()) return 0;
  if (highlight_ < int(rows_.size()) - 1) {
    ++highlight_;
    return 0;
  }
  return load(1, true, false);
}

int CompanyPager::lineUp() {
  if (rows_.empty()) return 0;
  if (highlight_ > 0) {
    --highlight_;
    return 0;
  }
  return load(1, false, false);
}

int CompanyPager::pageDown() {
  if (rows_.empty()) return 0;
  int k = load(lines_, true, false);
  if (k < lines_) highlight_ = std::min(int(rows_.size()) - 1, highlight_ + (lines_ - k));
  return k;
}

int CompanyPager::pageUp() {
  if (rows_.empty()) return 0;
  int k = load(lines_, false, false);
  if (k < lines_) highlight_ = std::max(0, highlight_ - (lines_ - k));
  return k;
}

int CompanyPager::top() {
  clear();
  setStart(true);
  int k = error_ ? 0 : load(lines_, true, true);
  highlight_ = rows_.empty() ? -1 : 0;
  return k;
}

int CompanyPager::bottom() {
  clear();
  setStart(false);
  int k = error_ ? 0 : load(lines_, false, true);
  highlight_ = int(rows_.size()) - 1;
  return k;
}

void CompanyPager::locate(int64_t position) {
  rt::ReadTogether together(COMPANY);
  COMPANY.readAhead(lines_ + 1);
  KeyFields at = KeyFields::fromBuffer();
  error_ = COMPANY.setAt(key());
  if (position) {
    skip_ = PageRow{position, 0, at, {}};
    skipSelf_ = false;
  }
  clear();
  reads_ = 0;
  PageRow first;
  if (!readQualifying(true, first, true)) {
    skip_.reset();
    if (!error_) bottom();
    return;
  }
  skip_.reset();
  int64_t anchor = first.position;
  rows_.push_back(std::move(first));
  load(lines_ - 1, true, true);  // on from the company found
  if (int(rows_.size()) < lines_) load(lines_ - int(rows_.size()), false, false);
  highlight_ = 0;
  for (size_t i = 0; i < rows_.size(); ++i)
    if (rows_[i].position == anchor) highlight_ = int(i);
}

void CompanyPager::reload() {
  if (const PageRow* row = highlighted()) {
    PageRow keep = *row;
    locateRow(keep);
  } else {
    top();
  }
}

void CompanyPager::locateRow(const PageRow& row) {
  row.key.toBuffer();
  locate(row.position);
}

void CompanyPager::buildThumbTable() {
  thumbBuilt_ = false;
  if (order_ == kNextArOrder) return;
  PageRow first, last;
  setStart(true);
  bool haveFirst = !error_ && readQualifying(true, first, false);
  setStart(false);
  bool haveLast = !error_ && readQualifying(false, last, false);
  if (!haveFirst || !haveLast) return;
  KeyValue a = leadingValue(order_, first.key), b = leadingValue(order_, last.key);
  if (a.index() != b.index()) return;
  thumb_ = rt::ui::spreadThumbTable(a, b);
  thumbBuilt_ = true;
}

int CompanyPager::thumbPosition() const {
  const PageRow* row = highlighted();
  if (!thumbBuilt_ || !row) return 50;
  KeyValue v = leadingValue(order_, row->key);
  // The table runs in list order; its values rise or fall along it.
  int direction = compareValues(thumb_[99], thumb_[0]) < 0 ? -1 : 1;
  for (int i = 0; i < 100; ++i)
    if (compareValues(thumb_[size_t(i)], v) * direction >= 0) return i + 1;
  return 100;
}

void CompanyPager::dragThumb(int p) {
  if (p <= 1) {
    top();
    return;
  }
  if (p >= 100) {
    bottom();
    return;
  }
  if (!thumbBuilt_) return;  // order 19 ignores positions between the ends
  const SortOrder& o = sortOrder(order_);
  const KeyValue& v = thumb_[size_t(p - 1)];
  putLocator(order_, std::holds_alternative<int64_t>(v) ? std::to_string(std::get<int64_t>(v)) : std::get<std::string>(v),
             descending_);
  (void)o;
  locate();
}

}  // namespace tq::colist
