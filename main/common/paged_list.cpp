#include "main/common/paged_list.h"

#include <algorithm>
#include <cstring>

#include "runtime/core/decimal.h"
#include "runtime/core/text.h"
#include "runtime/storage/storage_error.h"
#include "runtime/storage/table.h"
#include "runtime/storage/transaction.h"
#include "runtime/ui/keys.h"

namespace tq::common {

namespace {

// Bytes of a number field in the record; 0 for the other kinds.
size_t numberSize(rt::FieldKind k) {
  switch (k) {
    case rt::FieldKind::Int32:
    case rt::FieldKind::UInt32: return 4;
    case rt::FieldKind::Int16:
    case rt::FieldKind::UInt16: return 2;
    case rt::FieldKind::UInt8: return 1;
    case rt::FieldKind::Float64: return 8;
    default: return 0;
  }
}

bool isText(rt::FieldKind k) { return k == rt::FieldKind::Text || k == rt::FieldKind::CString; }

// Packed key values: each component as a 4-byte length and its bytes.
void appendValue(std::string& out, std::string_view value) {
  uint32_t n = uint32_t(value.size());
  out.append(reinterpret_cast<const char*>(&n), sizeof n);
  out.append(value);
}

std::string_view takeValue(std::string_view& in) {
  uint32_t n = 0;
  if (in.size() < sizeof n) return {};
  std::memcpy(&n, in.data(), sizeof n);
  in.remove_prefix(sizeof n);
  std::string_view v = in.substr(0, n);
  in.remove_prefix(v.size());
  return v;
}

size_t characterCount(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

size_t sequenceLength(unsigned char lead) { return lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4; }

std::string textOf(const SortValue& v) {
  return std::holds_alternative<int64_t>(v) ? std::to_string(std::get<int64_t>(v)) : std::get<std::string>(v);
}

}  // namespace

PagedListBase::PagedListBase(PagedView view) : view_(std::move(view)) {}

PagedListBase::~PagedListBase() = default;

void PagedListBase::setView(PagedView view) { view_ = std::move(view); }

void PagedListBase::setDescending(bool descending) { descending_ = descending; }

void PagedListBase::setLines(int lines) { lines_ = std::max(1, lines); }

void PagedListBase::setHighlight(int index) {
  highlight_ = rowCount() == 0 ? -1 : std::clamp(index, 0, int(rowCount()) - 1);
}

const PagedRow* PagedListBase::highlightedRow() const {
  return highlight_ >= 0 && highlight_ < int(rowCount()) ? &rowAt(size_t(highlight_)) : nullptr;
}

void PagedListBase::removeHighlighted() {
  if (!highlightedRow()) return;
  eraseRow(size_t(highlight_));
  setHighlight(highlight_);
}

void PagedListBase::clear() {
  clearRows();
  highlight_ = -1;
  skip_.reset();
}

// --- Key values -------------------------------------------------------------

std::string PagedListBase::keyValuesOfBuffer() const {
  const rt::TableDecl& decl = view_.table->decl();
  const rt::KeyDecl& key = decl.keys.at(size_t(view_.key));
  const char* record = static_cast<const char*>(view_.table->recordBuffer());
  std::string out;
  for (const rt::KeyComponent& c : key.components) {
    const rt::FieldDecl& f = decl.fields.at(size_t(c.field));
    const char* p = record + f.offset;
    if (size_t n = numberSize(f.kind)) {
      appendValue(out, std::string_view(p, n));
    } else if (f.kind == rt::FieldKind::Decimal) {
      rt::Decimal d;
      f.access.getDecimal(p, d);
      appendValue(out, d.toString());
    } else {
      std::string_view text = f.access.getText(p);
      text = text.substr(0, std::min(text.size(), text.find('\0')));
      while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
      appendValue(out, text);
    }
  }
  return out;
}

void PagedListBase::putKeyValues(const std::string& keyValues) const {
  const rt::TableDecl& decl = view_.table->decl();
  const rt::KeyDecl& key = decl.keys.at(size_t(view_.key));
  char* record = static_cast<char*>(view_.table->recordBuffer());
  std::string_view in = keyValues;
  for (const rt::KeyComponent& c : key.components) {
    const rt::FieldDecl& f = decl.fields.at(size_t(c.field));
    char* p = record + f.offset;
    std::string_view v = takeValue(in);
    if (size_t n = numberSize(f.kind)) {
      if (v.size() == n) std::memcpy(p, v.data(), n);
    } else if (f.kind == rt::FieldKind::Decimal) {
      f.access.setDecimal(p, rt::Decimal::fromText(v));
    } else {
      f.access.setText(p, v);
    }
  }
}

// Whether the key puts two records side by side as equals: texts of a key
// that ignores case compare in capitals.
bool PagedListBase::sameKey(const std::string& a, const std::string& b) const {
  if (a == b) return true;
  const rt::TableDecl& decl = view_.table->decl();
  const rt::KeyDecl& key = decl.keys.at(size_t(view_.key));
  if (!key.nocase()) return false;
  std::string_view x = a, y = b;
  for (const rt::KeyComponent& c : key.components) {
    std::string_view u = takeValue(x), v = takeValue(y);
    if (u == v) continue;
    if (!isText(decl.fields.at(size_t(c.field)).kind) || rt::upper(std::string(u)) != rt::upper(std::string(v)))
      return false;
  }
  return true;
}

// --- Walking ------------------------------------------------------------------

bool PagedListBase::readOne(bool fwd) {
  int rc = fwd ? view_.table->next() : view_.table->previous();
  if (rc == 0) {
    ++reads_;
    return true;
  }
  error_ = rc == rt::kRecordNotAvailable ? 0 : rc;
  return false;
}

// Sets the walk at the start of the range (viewStart) or its end; the next
// read goes into the range from there.
void PagedListBase::setViewEdge(bool viewStart) {
  skip_.reset();
  error_ = 0;
  rt::Table& t = *view_.table;
  if (!view_.primeStart) {
    error_ = viewStart ? t.set(view_.key) : t.setEnd(view_.key);
    return;
  }
  if (viewStart) {
    view_.primeStart();
    error_ = t.setAt(view_.key);
    return;
  }
  if (view_.primeEnd) {
    view_.primeEnd();
    error_ = t.setAt(view_.key);
    return;
  }
  // No end to set at: walk the range to its last record and stand on it.
  view_.primeStart();
  error_ = t.setAt(view_.key);
  int64_t last = 0;
  std::string lastKey;
  while (!error_ && readOne(true)) {
    int s = view_.side();
    if (s > 0) break;
    if (s == 0) {
      last = t.recordNumber();
      lastKey = keyValuesOfBuffer();
    }
  }
  if (error_) return;
  if (last == 0 || !setAtKey(lastKey, last, false)) {
    // An empty range: reading back from its start finds nothing of it.
    view_.primeStart();
    error_ = t.setAt(view_.key);
  }
}

// Sets the walk at the key values; the reads that follow pass over the
// records of those values that come before record `position` in their
// direction (and that record itself when `self`). Records of equal key values
// come in record-number order along the walk.
bool PagedListBase::setAtKey(const std::string& keyValues, int64_t position, bool self) {
  putKeyValues(keyValues);
  error_ = view_.table->setAt(view_.key);
  if (error_) return false;
  skip_ = Skip{position, keyValues, self};
  return true;
}

bool PagedListBase::readQualifying(bool down, PagedRow& out, bool build) {
  bool fwd = forward(down);
  rt::Table& t = *view_.table;
  while (!error_ && readOne(fwd)) {
    int s = view_.side ? view_.side() : 0;
    if (fwd ? s > 0 : s < 0) return false;  // past the range
    if (s != 0) continue;                    // not yet in it
    std::string key;
    if (skip_) {
      int64_t at = t.recordNumber();
      if (at == skip_->position) {
        bool self = skip_->self;
        skip_.reset();
        if (self) continue;
      } else if (sameKey(key = keyValuesOfBuffer(), skip_->key)) {
        if (fwd ? at < skip_->position : at > skip_->position) continue;
        skip_.reset();
      } else {
        skip_.reset();
      }
    }
    if (view_.qualifies && !view_.qualifies()) continue;
    out.position = t.recordNumber();
    out.keyValues = key.empty() ? keyValuesOfBuffer() : std::move(key);
    if (view_.sortField) out.sort = view_.sortField();
    if (build) {
      keepExtra(out);
      if (view_.build) out.row = view_.build();
    }
    out.finished = !view_.finishRows;
    return true;
  }
  return false;
}

// Reads up to n rows on from the walk's position in the list's direction
// `down`, adding each at that edge of the page.
int PagedListBase::fill(int n, bool down) {
  int count = 0;
  while (count < n) {
    if (!readQualifying(down, freshRow(), true)) {
      dropFresh();
      break;
    }
    ++count;
  }
  commitFresh(down);
  skip_.reset();
  return count;
}

// Reads up to n rows past the edge of the page in the list's direction `down`,
// from the key values and record the edge row was read with.
int PagedListBase::load(int n, bool down) {
  if (rowCount() != 0) {
    const PagedRow& edge = rowAt(down ? rowCount() - 1 : 0);
    if (!setAtKey(edge.keyValues, edge.position, true)) return 0;
  }
  return fill(n, down);
}

// Calls the view's finishRows with the rows no move has finished yet.
void PagedListBase::finishPage() {
  if (!view_.finishRows) return;
  std::vector<rt::ui::Row*> added;
  for (size_t i = 0; i < rowCount(); ++i) {
    PagedRow& r = rowAt(i);
    if (r.finished) continue;
    r.finished = true;
    added.push_back(&r.row);
  }
  if (!added.empty()) view_.finishRows(added);
}

// --- Moves --------------------------------------------------------------------

int PagedListBase::edgeMove(bool atTop) {
  rt::ReadTogether together(*view_.table);
  clear();
  reads_ = 0;
  view_.table->readAhead(lines_);
  setViewEdge(atTop != descending_);
  int k = error_ ? 0 : fill(lines_, atTop);
  highlight_ = rowCount() == 0 ? -1 : atTop ? 0 : int(rowCount()) - 1;
  finishPage();
  return k;
}

int PagedListBase::top() { return edgeMove(true); }

int PagedListBase::bottom() { return edgeMove(false); }

int PagedListBase::lineDown() {
  if (rowCount() == 0) return 0;
  if (highlight_ < int(rowCount()) - 1) {
    ++highlight_;
    return 0;
  }
  int k = move(1, true);
  highlight_ = int(rowCount()) - 1;
  return k;
}

int PagedListBase::lineUp() {
  if (rowCount() == 0) return 0;
  if (highlight_ > 0) {
    --highlight_;
    return 0;
  }
  int k = move(1, false);
  highlight_ = rowCount() == 0 ? -1 : 0;
  return k;
}

int PagedListBase::pageDown() {
  if (rowCount() == 0) return 0;
  int k = move(lines_, true);
  if (k < lines_) highlight_ = std::min(int(rowCount()) - 1, highlight_ + (lines_ - k));
  return k;
}

int PagedListBase::pageUp() {
  if (rowCount() == 0) return 0;
  int k = move(lines_, false);
  if (k < lines_) highlight_ = std::max(0, highlight_ - (lines_ - k));
  return k;
}

int PagedListBase::move(int n, bool down) {
  rt::ReadTogether together(*view_.table);
  reads_ = 0;
  view_.table->readAhead(n + 1);  // a page from a row passes over that row first
  int k = load(n, down);
  finishPage();
  return k;
}

bool PagedListBase::locateRecord(int64_t position) {
  rt::ReadTogether together(*view_.table);
  rt::Table& t = *view_.table;
  reads_ = 0;
  bool inView = position && t.getRecordNumber(position) == 0 && (!view_.side || view_.side() == 0) &&
                (!view_.qualifies || view_.qualifies());
  if (!inView) return false;
  clear();
  t.readAhead(lines_ + 1);
  if (!setAtKey(keyValuesOfBuffer(), position, false) || !fillAround(position)) return false;
  finishPage();
  return true;
}

void PagedListBase::locate(int64_t position) {
  if (!locateRecord(position)) top();
}

void PagedListBase::locateAtBuffer(int64_t from) {
  rt::ReadTogether together(*view_.table);
  clear();
  reads_ = 0;
  view_.table->readAhead(lines_ + 1);
  if (from) setAtKey(keyValuesOfBuffer(), from, false);
  else error_ = view_.table->setAt(view_.key);
  if (!error_ && fillAround(0)) {
    finishPage();
    return;
  }
  if (!error_) bottom();
}

// Reads the first row at the walk's position as the page's first, the page on
// from it (and before it when the end came first), and highlights the row of
// `highlightPosition` (the first row when 0). False when no row comes.
bool PagedListBase::fillAround(int64_t highlightPosition) {
  PagedRow& first = freshRow();
  if (!readQualifying(true, first, true)) {
    dropFresh();
    return false;
  }
  skip_.reset();
  int64_t anchor = highlightPosition ? highlightPosition : first.position;
  fill(lines_ - 1, true);  // on from the row found, from the same read-ahead; adds it too
  if (int(rowCount()) < lines_) load(lines_ - int(rowCount()), false);
  highlight_ = 0;
  for (size_t i = 0; i < rowCount(); ++i)
    if (rowAt(i).position == anchor) highlight_ = int(i);
  return true;
}

void PagedListBase::reload() {
  if (const PagedRow* row = highlightedRow())
    locate(row->position);
  else
    top();
}

bool PagedListBase::select() {
  const PagedRow* row = highlightedRow();
  return row && view_.table->getRecordNumber(row->position) == 0;
}

long PagedListBase::count(const std::function<void()>& each) {
  setViewEdge(true);
  if (error_) return -1;
  rt::Table& t = *view_.table;
  t.stream();
  long n = 0;
  while (readOne(true)) {
    int s = view_.side ? view_.side() : 0;
    if (s > 0) break;
    if (s < 0) continue;
    if (view_.qualifies && !view_.qualifies()) continue;
    ++n;
    if (each) each();
  }
  t.flush();
  return error_ ? -1 : n;
}

// --- Locator ------------------------------------------------------------------

const std::string& PagedListBase::locatorText() const {
  static const std::string none;
  auto it = locators_.find(view_.key);
  return it == locators_.end() ? none : it->second;
}

bool PagedListBase::typeKey(int key, const std::string& typed, int32_t now) {
  if (!view_.primeLocator || (key & (rt::ui::KEY_CTRL | rt::ui::KEY_ALT))) return false;
  std::string add = typed;
  if (key == rt::ui::KEY_SPACE && add.empty()) add = " ";
  bool backspace = key == rt::ui::KEY_BACKSPACE;
  if (!backspace && add.empty()) return false;
  // A key more than 2 seconds after the last selection change starts afresh.
  if (now < lastSelection_ || now - lastSelection_ > 200) locators_.clear();
  lastSelection_ = now;
  if (view_.stepLocator) {
    if (backspace) return true;
    std::string first = add.substr(0, std::min(add.size(), sequenceLength(static_cast<unsigned char>(add[0]))));
    if (static_cast<unsigned char>(first[0]) < 32) return true;
    const PagedRow* row = highlightedRow();
    if (row && rt::upper(textOf(row->sort)).rfind(rt::upper(first), 0) == 0) {
      lineDown();
      return true;
    }
    view_.primeLocator(first, descending_);
    locateAtBuffer();
    return true;
  }
  std::string& t = locators_[view_.key];
  if (backspace) {
    while (!t.empty() && (static_cast<unsigned char>(t.back()) & 0xC0) == 0x80) t.pop_back();
    if (!t.empty()) t.pop_back();
  } else {
    size_t n = characterCount(t);
    for (size_t i = 0; i < add.size() && n < 30;) {
      size_t len = std::min(sequenceLength(static_cast<unsigned char>(add[i])), add.size() - i);
      unsigned char c = static_cast<unsigned char>(add[i]);
      if (len > 1 || (c >= 32 && c != 127)) {
        t.append(add, i, len);
        ++n;
      }
      i += len;
    }
  }
  view_.primeLocator(t, descending_);
  locateAtBuffer();
  return true;
}

// --- Scroll thumb -------------------------------------------------------------

void PagedListBase::buildThumbTable() {
  thumbBuilt_ = false;
  if (!view_.thumbTable || !view_.sortField) return;
  rt::ReadTogether together(*view_.table);
  view_.table->readAhead(1);
  PagedRow first, last;
  setViewEdge(!descending_);
  bool haveFirst = !error_ && readQualifying(true, first, false);
  setViewEdge(descending_);
  bool haveLast = !error_ && readQualifying(false, last, false);
  skip_.reset();
  if (!haveFirst || !haveLast) return;
  if (first.sort.index() != last.sort.index()) return;
  thumb_ = rt::ui::spreadThumbTable(first.sort, last.sort);
  thumbBuilt_ = true;
}

int PagedListBase::thumbEntry() const {
  const PagedRow* row = highlightedRow();
  if (!thumbBuilt_ || !row) return -1;
  // The table runs in list order: its values rise, or fall on a descending list.
  int direction = rt::ui::compareThumbValues(thumb_[99], thumb_[0]) < 0 ? -1 : 1;
  for (int i = 0; i < 100; ++i)
    if (rt::ui::compareThumbValues(thumb_[size_t(i)], row->sort) * direction >= 0) return i;
  return 100;
}

void PagedListBase::dragThumb(int p) {
  if (p <= 1) {
    top();
    return;
  }
  if (p >= 100) {
    bottom();
    return;
  }
  if (!thumbBuilt_ || !view_.primeLocator) return;
  view_.primeLocator(textOf(thumb_[size_t(p - 1)]), descending_);
  locateAtBuffer();
}

}  // namespace tq::common
