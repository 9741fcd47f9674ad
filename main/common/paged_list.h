#pragma once
// A list read a page at a time from one key of one table: the records of a
// range of the key (or the whole key) that pass a filter, in the key's order
// or its reverse. The page moves by lines, pages and to either end, is read
// again around a record or at key values (the locator, the scroll thumb), and
// every move reads its records inside one read transaction, asking the table
// to read ahead as many records as the move needs. Rows are found again by
// their record number and the key values they were read with, so records of
// equal keys are neither skipped nor shown twice across pages, also when a
// row's own key changed since it was read. Nothing here needs a screen: a
// window shows the rows, tests drive it directly. The table must be open on
// the calling thread; reading moves its record buffer (select() puts the
// highlighted record back).
//
// What a list reads is a PagedView; PagedList<Row> keeps the page's rows,
// where Row is PagedRow or a type derived from it that keeps more of each
// record (it then has a member `void takeFromBuffer()`, called with the
// record in the buffer).
#include <algorithm>
#include <array>
#include <iterator>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "runtime/ui/thumb_table.h"
#include "runtime/ui/types.h"

namespace rt {
class Table;
}

namespace tq::common {

// The value of a list's first sort field: a number (dates as day numbers) or
// a text in capitals.
using SortValue = rt::ui::ThumbValue;

// What a list reads and how it knows its rows.
struct PagedView {
  rt::Table* table = nullptr;
  int key = 0;  // the key walked
  // Sets the buffer at the key values where the range starts (the record
  // buffer cleared, the range's leading fields set); null: the range is the
  // whole key.
  std::function<void()> primeStart;
  // Sets the buffer at key values just past the range's end; null: the end is
  // found by walking the range.
  std::function<void()> primeEnd;
  // Where the record in the buffer lies: <0 before the range, 0 in it, >0 after.
  std::function<int()> side;
  // The filter inside the range; null: every record of the range.
  std::function<bool()> qualifies;
  // The shown row of the record in the buffer.
  std::function<rt::ui::Row()> build;
  // Called once per move with the rows it added (in list order), after their
  // records were read and inside the same read transaction: what the rows
  // show of other tables is read here for the page together rather than
  // record by record. Null: nothing more.
  std::function<void(const std::vector<rt::ui::Row*>& added)> finishRows;
  // The first sort field of the record in the buffer; null: the order has
  // neither a locator nor a thumb key table.
  std::function<SortValue()> sortField;
  // Puts a locator text into the buffer: the range's leading fields, the sort
  // field from the text, the later fields of the key at their lowest (at
  // their highest, the text padded high, when `high`). Null: no locator.
  std::function<void(const std::string& text, bool high)> primeLocator;
  bool thumbTable = false;   // the order has a thumb key table
  bool stepLocator = false;  // a typed character steps to the next row starting with it
};

// One row of the page: what finds its record again, and what is shown.
struct PagedRow {
  int64_t position = 0;   // record number
  std::string keyValues;  // the record's values of the walked key as read (see keyValuesOfBuffer)
  SortValue sort;         // the first sort field, where the view names it
  rt::ui::Row row;
  bool finished = true;  // the view's finishRows has seen the row
};

class PagedListBase {
 public:
  explicit PagedListBase(PagedView view = {});
  virtual ~PagedListBase();
  PagedListBase(const PagedListBase&) = default;
  PagedListBase& operator=(const PagedListBase&) = default;

  // Another key, range or filter; the page and the thumb key table are left
  // as they are.
  void setView(PagedView view);
  const PagedView& view() const { return view_; }
  // Reverses the list: its first row is then the end of the range.
  void setDescending(bool descending);
  bool descending() const { return descending_; }

  void setLines(int lines);  // the number of rows the list shows
  int lines() const { return lines_; }
  int highlight() const { return highlight_; }  // 0-based, -1 when the page is empty
  void setHighlight(int index);
  void removeHighlighted();  // after a delete
  void clear();

  // Moves; each returns the number of records added to the page.
  int top();
  int bottom();
  int lineDown();
  int lineUp();
  int pageDown();
  int pageUp();
  // Reads the page around the record at `position` (after an insert or a
  // change, or in another order) and highlights it. False when the record is
  // gone or not in the view (the page then left as it was).
  bool locateRecord(int64_t position);
  // locateRecord, and the top of the list when the record is not there.
  void locate(int64_t position);
  // Reads the page from the first row at or after the key values now in the
  // buffer (in the list's direction) and highlights it; the last page when
  // none comes after them. With `from`, the records of the same key values
  // that come before that record are passed over.
  void locateAtBuffer(int64_t from = 0);
  // Reads the page again around the highlighted row (the top when none).
  void reload();
  // Puts the highlighted record into the table's buffer; false when none.
  bool select();

  // Walks the whole filtered range, calling `each` with every qualifying
  // record in the buffer; returns how many there were (-1 on a read error).
  long count(const std::function<void()>& each = {});

  // Locator: applies one typed key (a runtime/ui/keys.h code and the text it
  // typed) to the current order's locator text and moves there. Backspace
  // takes off the last character, other characters below a blank are
  // ignored, the text holds at most 30 characters; a key more than 2 seconds
  // after the last selection change starts every order's text afresh. A step
  // locator moves to the first row starting with the typed character, or one
  // row down when the highlighted row already starts with it. False when the
  // key was not taken (no locator, or nothing typed).
  bool typeKey(int key, const std::string& typed, int32_t clockNow);
  const std::string& locatorText() const;
  void clearLocator() { locators_.erase(view_.key); }  // the current order's
  void clearLocators() { locators_.clear(); }
  void selectionChanged(int32_t clockNow) { lastSelection_ = clockNow; }

  // Scroll thumb. The key table holds 100 values of the first sort field
  // spread from the list's first row to its last.
  void buildThumbTable();
  bool hasThumbTable() const { return thumbBuilt_; }
  void dropThumbTable() { thumbBuilt_ = false; }
  const rt::ui::ThumbTable& thumbTable() const { return thumb_; }
  // The index (0..99) of the first table entry not before the highlighted
  // row's sort field; -1 without a table or a row.
  int thumbEntry() const;
  // The thumb dragged to p: the first row at 1 or less, the last at 100, the
  // row at table entry p between (nothing without a table).
  void dragThumb(int p);

  // The failure code of the last read that did not end at the end of data.
  int readError() const { return error_; }
  // Records read from the table by the last move (the filter included).
  long long recordsRead() const { return reads_; }

  // The values of the walked key of the record in the buffer, packed: each
  // component's value as the key compares it (texts clipped).
  std::string keyValuesOfBuffer() const;

 protected:
  // The page's rows, kept by PagedList<Row>.
  virtual size_t rowCount() const = 0;
  virtual const PagedRow& rowAt(size_t i) const = 0;
  virtual PagedRow& rowAt(size_t i) = 0;
  // Rows being read: freshRow() gives an empty one to read into, dropFresh()
  // takes back the last one given, commitFresh() adds them all after the
  // last row (`down`, in the order read) or before the first (read upwards);
  // at a full page, as many rows drop out at the other edge.
  virtual PagedRow& freshRow() = 0;
  virtual void dropFresh() = 0;
  virtual void commitFresh(bool down) = 0;
  virtual void keepExtra(PagedRow& row) = 0;  // the record is in the buffer
  virtual void clearRows() = 0;
  virtual void eraseRow(size_t i) = 0;
  const PagedRow* highlightedRow() const;

 private:
  struct Skip {
    int64_t position;
    std::string key;
    bool self;  // the record itself is passed over too
  };
  bool forward(bool down) const { return down != descending_; }
  bool readOne(bool fwd);
  void setViewEdge(bool viewStart);
  bool setAtKey(const std::string& keyValues, int64_t position, bool self);
  bool readQualifying(bool down, PagedRow& out, bool build);
  int fill(int n, bool down);
  int load(int n, bool down);
  int move(int n, bool down);
  bool fillAround(int64_t highlightPosition);
  void finishPage();
  int edgeMove(bool top);
  void putKeyValues(const std::string& keyValues) const;
  bool sameKey(const std::string& a, const std::string& b) const;

  PagedView view_;
  bool descending_ = false;
  int lines_ = 1;
  int highlight_ = -1;
  std::optional<Skip> skip_;
  int error_ = 0;
  long long reads_ = 0;
  std::map<int, std::string> locators_;  // by the key of the order
  int32_t lastSelection_ = 0;
  rt::ui::ThumbTable thumb_{};
  bool thumbBuilt_ = false;
};

template <class Row = PagedRow>
class PagedList : public PagedListBase {
  static_assert(std::is_base_of_v<PagedRow, Row>);

 public:
  using PagedListBase::PagedListBase;

  const std::vector<Row>& rows() const { return rows_; }
  const Row* highlighted() const { return static_cast<const Row*>(highlightedRow()); }
  std::vector<rt::ui::Row> shownRows() const {
    std::vector<rt::ui::Row> out;
    out.reserve(rows_.size());
    for (const auto& r : rows_) out.push_back(r.row);
    return out;
  }

 protected:
  size_t rowCount() const override { return rows_.size(); }
  const PagedRow& rowAt(size_t i) const override { return rows_[i]; }
  PagedRow& rowAt(size_t i) override { return rows_[i]; }
  PagedRow& freshRow() override {
    if (fresh_.empty()) fresh_.reserve(size_t(lines()));
    return fresh_.emplace_back();
  }
  void dropFresh() override { fresh_.pop_back(); }
  void commitFresh(bool down) override {
    size_t keep = std::min(rows_.size(), size_t(std::max(0, lines() - int(fresh_.size()))));
    if (down) {
      rows_.erase(rows_.begin(), rows_.end() - std::ptrdiff_t(keep));
      for (auto& r : fresh_) rows_.push_back(std::move(r));
    } else {
      rows_.resize(keep);
      rows_.insert(rows_.begin(), std::make_move_iterator(fresh_.rbegin()), std::make_move_iterator(fresh_.rend()));
    }
    fresh_.clear();
  }
  void keepExtra(PagedRow& row) override {
    if constexpr (requires(Row& r) { r.takeFromBuffer(); }) static_cast<Row&>(row).takeFromBuffer();
  }
  void clearRows() override { rows_.clear(); }
  void eraseRow(size_t i) override { rows_.erase(rows_.begin() + std::ptrdiff_t(i)); }

 private:
  std::vector<Row> rows_;
  std::vector<Row> fresh_;
};

}  // namespace tq::common
