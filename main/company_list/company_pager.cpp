/*
 * Adapts the shared paged list to COMPANY. setOrder builds a fresh view from the constructor's
 * filter, row builder and finishing step, plus the chosen order's key, leading field and locator
 * priming. Each row keeps its company id and all key fields, so locateRow can fall back to key
 * values when the record itself can no longer be found.
 */
#include "main/company_list/company_pager.h"

#include <algorithm>

#include "dictionary/tables/company.h"

namespace tq::colist {

void PageRow::takeFromBuffer() {
  companyId = COM.COMPANYID;
  key = KeyFields::fromBuffer();
}

CompanyPager::CompanyPager(std::function<bool()> qualifies, std::function<rt::ui::Row()> fill, FinishRows finish)
    : qualifies_(std::move(qualifies)), fill_(std::move(fill)), finish_(std::move(finish)) {
  // A new pager starts in the name order, ascending.
  setOrder(kNameOrder, false);
}

void CompanyPager::setOrder(int order, bool descending) {
  order_ = sortOrder(order).order;
  common::PagedView v;
  v.table = &COMPANY;
  v.key = sortOrder(order_).key;
  v.qualifies = qualifies_;
  v.build = fill_;
  v.finishRows = finish_;
  int o = order_;
  v.sortField = [o] { return leadingValueOfBuffer(o); };
  v.primeLocator = [o](const std::string& text, bool high) { putLocator(o, text, high); };
  v.thumbTable = order_ != kNextArOrder;
  setView(std::move(v));
  setDescending(descending);
  dropThumbTable();
}

void CompanyPager::locateRow(const PageRow& row) {
  // When the record cannot be found, its saved key fields go back into the buffer, and the view is
  // located there, passing over equal-key records before the row's position.
  if (locateRecord(row.position)) return;
  row.key.toBuffer();
  locateAtBuffer(row.position);
}

void CompanyPager::reload() {
  if (const PageRow* row = highlighted()) {
    // The row is copied first because locateRow reloads the page that the pointer points into.
    PageRow keep = *row;
    locateRow(keep);
  } else {
    top();
  }
}

int CompanyPager::thumbPosition() const {
  int entry = thumbEntry();
  // Entry 0 gives 1 and entry 99 gives 100; larger entries stay at 100, and no table (negative)
  // gives 50.
  return entry < 0 ? 50 : std::min(entry + 1, 100);
}

}  // namespace tq::colist
