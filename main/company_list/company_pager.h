#pragma once
// The Company List's page over COMPANY: at most one page of rows, read from
// the key of the current sort order one qualifying company at a time, moved by
// lines, pages and to either end, and set at a company by the locator, the
// scroll thumb or a sort change. Nothing here needs a screen: the window shows
// the rows, and tests drive this directly. The COMPANY table of the calling
// thread must be open; reading moves its record buffer.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "main/company_list/sort_orders.h"
#include "runtime/ui/page_rows.h"
#include "runtime/ui/types.h"

namespace tq::colist {

// One company of the page: its shown row and what finds it again.
struct PageRow {
  int64_t position = 0;  // record number of the company
  int32_t companyId = 0;
  KeyFields key;
  rt::ui::Row row;
};

class CompanyPager : public rt::ui::PageRows<PageRow> {
 public:
  // `qualifies` tests the company in the COMPANY buffer (the filter); `fill`
  // makes its row. Both run once per company read.
  CompanyPager(std::function<bool()> qualifies, std::function<rt::ui::Row()> fill);

  int order() const { return order_; }
  bool descending() const { return descending_; }
  // Changes the order (1..20) and direction; the page is left as it is.
  void setOrder(int order, bool descending);

  // Moves; each returns the number of companies read.
  int lineDown();
  int lineUp();
  int pageDown();
  int pageUp();
  int top();
  int bottom();
  // Reloads the page from the first qualifying company at or after the key
  // values now in the COMPANY buffer (in the list's direction) and highlights
  // it; with none, shows the last page. With `position`, companies of the same
  // key that come before that record are passed over.
  void locate(int64_t position = 0);
  // Reloads the page around the highlighted company (top of the order when
  // the page is empty).
  void reload();
  // Sets the view at the company's key values and reloads around it.
  void locateRow(const PageRow& row);
  void clear();


  // Scroll-thumb table of the current order: 100 key values from the first to
  // the last qualifying company (none for order 19).
  void buildThumbTable();
  bool hasThumbTable() const { return thumbBuilt_; }
  const std::array<KeyValue, 100>& thumbTable() const { return thumb_; }
  // Thumb position 1..100 of the highlighted company.
  int thumbPosition() const;
  // A drag of the thumb to p (1 top, 100 bottom, else locate at entry p).
  void dragThumb(int p);

  // True when the last read of the view failed other than by reaching the end.
  int readError() const { return error_; }
  // Companies read from the file by the last move (the filter included).
  long long companiesRead() const { return reads_; }

 private:
  int key() const;
  bool readDown(bool down);  // one record in the list's direction
  void setStart(bool top);
  void setAtRow(const PageRow& row, bool down);
  bool readQualifying(bool down, PageRow& out, bool fill);
  int load(int n, bool down, bool fromCurrent);

  std::function<bool()> qualifies_;
  std::function<rt::ui::Row()> fill_;
  int order_ = kNameOrder;
  bool descending_ = false;
  // Skipping the row the view was set at.
  std::optional<PageRow> skip_;
  bool skipSelf_ = true;  // the company itself is passed over too
  std::array<KeyValue, 100> thumb_{};
  bool thumbBuilt_ = false;
  int error_ = 0;
  long long reads_ = 0;
};

}  // namespace tq::colist
