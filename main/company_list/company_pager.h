#pragma once
// The Company List's page over COMPANY: the shared paged list (main/common)
// walking the key of one of the list's twenty orders, with the list's filter
// and row. Each row also keeps its company's key fields of every order, so the
// view can be set at the company again in any order.
#include <cstdint>
#include <functional>
#include <vector>

#include "main/common/paged_list.h"
#include "main/company_list/sort_orders.h"

namespace tq::colist {

// One company of the page.
struct PageRow : common::PagedRow {
  int32_t companyId = 0;
  KeyFields key;
  void takeFromBuffer();  // from the COMPANY buffer
};

using FinishRows = std::function<void(const std::vector<rt::ui::Row*>& added)>;

class CompanyPager : public common::PagedList<PageRow> {
 public:
  // `qualifies` tests the company in the COMPANY buffer (the filter); `fill`
  // makes its row; `finish` completes the rows a move added, for the page
  // together (the list flags).
  CompanyPager(std::function<bool()> qualifies, std::function<rt::ui::Row()> fill, FinishRows finish = {});

  int order() const { return order_; }
  // Changes the order (1..20) and direction; the page is left as it is.
  void setOrder(int order, bool descending);

  // Reloads the page at the key values now in the COMPANY buffer (see
  // locateAtBuffer); with `from`, companies of the same key values that come
  // before that record are passed over.
  void locate(int64_t from = 0) { locateAtBuffer(from); }
  // Sets the view at the company of `row`: its record, or where its key
  // values were when the record is gone or no longer passes the filter.
  void locateRow(const PageRow& row);
  // Reloads the page around the highlighted company (top of the order when
  // the page is empty).
  void reload();

  // Thumb position 1..100 of the highlighted company (50 without a table).
  int thumbPosition() const;

 private:
  std::function<bool()> qualifies_;
  std::function<rt::ui::Row()> fill_;
  FinishRows finish_;
  int order_ = kNameOrder;
};

}  // namespace tq::colist
