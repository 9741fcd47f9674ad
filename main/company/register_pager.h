#pragma once
// One page of a register list: the rows of one table along one key, limited
// to a range of that key (the company's rows: the key's leading company
// component) and to a filter, read a page at a time, moved by lines, pages
// and to either end, and set again around a record after a change. Nothing
// here needs a screen: the company form shows the rows, and tests drive this
// directly. The table must be open on the calling thread; reading moves its
// record buffer (select() puts the highlighted record back into it).
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "runtime/ui/page_rows.h"
#include "runtime/ui/types.h"

namespace rt {
class Table;
}

namespace tq::coform {

// The value of a list's first sort field: a number (dates as day numbers) or
// a text in capitals.
using SortValue = std::variant<int64_t, std::string>;

// What a list reads and how it knows its rows.
struct RegisterView {
  rt::Table* table = nullptr;
  int key = 0;  // the key walked
  // Sets the buffer at the key values where the range starts (the record
  // buffer cleared, the company field set); null: the range is the whole key.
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
  // The first sort field of the record in the buffer; null: the order has
  // neither a locator nor a thumb key table.
  std::function<SortValue()> sortField;
  // Puts a locator text into the buffer: the range's company, the sort field
  // from the text, the later fields of the key at their lowest (at their
  // highest, the text padded high, when `high`). Null: no locator.
  std::function<void(const std::string& text, bool high)> primeLocator;
  bool thumbTable = false;   // the order has a thumb key table
  bool stepLocator = false;  // a typed character steps to the next row starting with it
};

// One row of the page: what finds its record again, and what is shown.
struct PagedRow {
  int64_t position = 0;  // record number
  std::string key;       // the record's values of the walked key, as compared
  SortValue sort;        // the first sort field, where the view names it
  rt::ui::Row row;
};

class RegisterPager : public rt::ui::PageRows<PagedRow> {
 public:
  explicit RegisterPager(RegisterView view);

  void setView(RegisterView view);  // another key, range or filter; the page is left as it is
  // Reverses the list: its first row is then the end of the range.
  void setDescending(bool descending) { descending_ = descending; }
  bool descending() const { return descending_; }

  // Moves; each returns the number of records added to the page.
  int top();
  int bottom();
  int lineDown();
  int lineUp();
  int pageDown();
  int pageUp();
  // Reads the page around the record at `position` (after an insert or a
  // change) and highlights it; the top of the list when it is gone or outside.
  void locate(int64_t position);
  // Reads the page again around the highlighted row (the top when none).
  void reload();
  // Reads the page from the first row at or after the key values now in the
  // buffer (in the list's direction) and highlights it; the last page when
  // none comes after them.
  void locateAtBuffer();
  void clear();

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
  void clearLocator() { locators_.erase(orderKey()); }  // the current order's
  void clearLocators();
  void selectionChanged(int32_t clockNow) { lastSelection_ = clockNow; }

  // Scroll thumb. The key table holds 100 values of the first sort field
  // spread from the list's first row to its last (built after a count, for
  // the orders that have one).
  void buildThumbTable();
  bool hasThumbTable() const { return thumbBuilt_; }
  const std::array<SortValue, 100>& thumbTable() const { return thumb_; }
  // The thumb position of the highlighted row: the index of the first table
  // entry not before its sort field (0 when that is the first entry).
  int thumbPosition() const;
  // The thumb dragged to p: the first row at 1 or less, the last at 100, the
  // row at table entry p between (nothing without a table).
  void dragThumb(int p);

  // Puts the highlighted record into the table's buffer; false when none.
  bool select();

  // Walks the whole filtered range, calling `each` with every qualifying
  // record in the buffer; returns how many there were (-1 on a read error).
  long count(const std::function<void()>& each = {});

  // The failure code of the last read that did not end at the end of data.
  int readError() const { return error_; }

 private:
  struct Skip {
    int64_t position;
    std::string key;
    bool self;  // the record itself is passed over too
  };
  std::string keyOfBuffer() const;
  bool forward(bool down) const { return down != descending_; }
  bool readOne(bool fwd);
  void setViewEdge(bool viewStart);
  bool setAtRecord(int64_t position, bool self);
  bool readQualifying(bool down, PagedRow& out, bool build);
  void fillAround(PagedRow&& first, int64_t highlightPosition);
  int orderKey() const { return view_.key; }
  int load(int n, bool down);

  RegisterView view_;
  bool descending_ = false;
  std::optional<Skip> skip_;
  int error_ = 0;
  std::map<int, std::string> locators_;  // by the key of the order
  int32_t lastSelection_ = 0;
  std::array<SortValue, 100> thumb_{};
  bool thumbBuilt_ = false;
};

}  // namespace tq::coform
