#include "main/company/register_pager.h"

#include <algorithm>
#include <cstring>

#include "runtime/core/decimal.h"
#include "runtime/core/text.h"
#include "runtime/storage/storage_error.h"
#include "runtime/storage/table.h"
#include "runtime/ui/keys.h"
#include "runtime/ui/thumb_table.h"

namespace tq::coform {

namespace {

template <class T>
std::string numberAt(const char* p) {
  T v;
  std::memcpy(&v, p, sizeof v);
  return std::to_string(v);
}

}  // namespace

RegisterPager::RegisterPager(RegisterView view) : view_(std::move(view)) {}

void RegisterPager::setView(RegisterView view) { view_ = std::move(view); }

void RegisterPager::clear() {
  rows_.clear();
  highlight_ = -1;
  skip_.reset();
}

// The walked key's values of the record in the buffer, joined, with texts
// clipped (and in capitals when the key ignores case): two records give the
// same text exactly when the key puts them side by side as equals.
std::string RegisterPager::keyOfBuffer() const {
  const rt::TableDecl& decl = view_.table->decl();
  const rt::KeyDecl& key = decl.keys.at(size_t(view_.key));
  const char* record = static_cast<const char*>(view_.table->recordBuffer());
  std::string out;
  for (const rt::KeyComponent& c : key.components) {
    const rt::FieldDecl& f = decl.fields.at(size_t(c.field));
    const char* p = record + f.offset;
    switch (f.kind) {
      case rt::FieldKind::Int32: out += numberAt<int32_t>(p); break;
      case rt::FieldKind::UInt32: out += numberAt<uint32_t>(p); break;
      case rt::FieldKind::Int16: out += numberAt<int16_t>(p); break;
      case rt::FieldKind::UInt16: out += numberAt<uint16_t>(p); break;
      case rt::FieldKind::UInt8: out += numberAt<uint8_t>(p); break;
      case rt::FieldKind::Float64: out += numberAt<double>(p); break;
      case rt::FieldKind::Decimal: {
        rt::Decimal d;
        f.access.getDecimal(p, d);
        out += d.toString();
        break;
      }
      default: {
        std::string text = rt::clip(std::string(f.access.getText(p)));
        text.erase(std::find(text.begin(), text.end(), '\0'), text.end());
        out += key.nocase() ? rt::upper(text) : text;
        break;
      }
    }
    out += '\x1f';
  }
  return out;
}

bool RegisterPager::readOne(bool fwd) {
  int rc = fwd ? view_.table->next() : view_.table->previous();
  if (rc == 0) return true;
  error_ = rc == rt::kRecordNotAvailable ? 0 : rc;
  return false;
}

// Sets the walk at the start of the range (viewStart) or its end; the next
// read goes into the range from there.
void RegisterPager::setViewEdge(bool viewStart) {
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
  while (!error_ && readOne(true)) {
    int s = view_.side();
    if (s > 0) break;
    if (s == 0) last = t.recordNumber();
  }
  if (error_) return;
  if (last == 0 || !setAtRecord(last, false)) {
    // An empty range: reading back from its start finds nothing of it.
    view_.primeStart();
    error_ = t.setAt(view_.key);
  }
}

// Sets the walk at the record's key values; the reads that follow pass over
// the records of the same key that come before it in their direction (and
// the record itself when `self`).
bool RegisterPager::setAtRecord(int64_t position, bool self) {
  rt::Table& t = *view_.table;
  if (t.getRecordNumber(position) != 0) return false;
  std::string key = keyOfBuffer();
  error_ = t.setAt(view_.key);
  if (error_) return false;
  skip_ = Skip{position, std::move(key), self};
  return true;
}

bool RegisterPager::readQualifying(bool down, PagedRow& out, bool build) {
  bool fwd = forward(down);
  rt::Table& t = *view_.table;
  while (!error_ && readOne(fwd)) {
    int s = view_.side ? view_.side() : 0;
    if (fwd ? s > 0 : s < 0) return false;  // past the range
    if (s != 0) continue;                    // not yet in it
    if (skip_) {
      int64_t at = t.recordNumber();
      if (at == skip_->position) {
        bool self = skip_->self;
        skip_.reset();
        if (self) continue;
      } else if (keyOfBuffer() == skip_->key) {
        // Equal keys come in record-number order along the walk.
        if (fwd ? at < skip_->position : at > skip_->position) continue;
        skip_.reset();
      } else {
        skip_.reset();
      }
    }
    if (view_.qualifies && !view_.qualifies()) continue;
    out.position = t.recordNumber();
    out.key = keyOfBuffer();
    if (view_.sortField) out.sort = view_.sortField();
    if (build) out.row = view_.build ? view_.build() : rt::ui::Row{};
    return true;
  }
  return false;
}

// Reads up to n rows past the edge of the page in the list's direction `down`.
int RegisterPager::load(int n, bool down) {
  if (!rows_.empty()) {
    const PagedRow& edge = down ? rows_.back() : rows_.front();
    if (!setAtRecord(edge.position, true)) return top();  // the edge record is gone: start again
  }
  int count = 0;
  while (count < n) {
    PagedRow r;
    if (!readQualifying(down, r, true)) break;
    add(std::move(r), down);
    ++count;
  }
  skip_.reset();
  return count;
}

int RegisterPager::top() {
  clear();
  setViewEdge(!descending_);
  int k = 0;
  while (!error_ && k < lines_) {
    PagedRow r;
    if (!readQualifying(true, r, true)) break;
    add(std::move(r), true);
    ++k;
  }
  highlight_ = rows_.empty() ? -1 : 0;
  return k;
}

int RegisterPager::bottom() {
  clear();
  setViewEdge(descending_);
  int k = 0;
  while (!error_ && k < lines_) {
    PagedRow r;
    if (!readQualifying(false, r, true)) break;
    add(std::move(r), false);
    ++k;
  }
  skip_.reset();
  highlight_ = int(rows_.size()) - 1;
  return k;
}

int RegisterPager::lineDown() {
  if (rows_.empty()) return 0;
  if (highlight_ < int(rows_.size()) - 1) {
    ++highlight_;
    return 0;
  }
  int k = load(1, true);
  highlight_ = int(rows_.size()) - 1;
  return k;
}

int RegisterPager::lineUp() {
  if (rows_.empty()) return 0;
  if (highlight_ > 0) {
    --highlight_;
    return 0;
  }
  int k = load(1, false);
  highlight_ = rows_.empty() ? -1 : 0;
  return k;
}

int RegisterPager::pageDown() {
  if (rows_.empty()) return 0;
  int k = load(lines_, true);
  if (k < lines_) highlight_ = std::min(int(rows_.size()) - 1, highlight_ + (lines_ - k));
  return k;
}

int RegisterPager::pageUp() {
  if (rows_.empty()) return 0;
  int k = load(lines_, false);
  if (k < lines_) highlight_ = std::max(0, highlight_ - (lines_ - k));
  return k;
}

void RegisterPager::locate(int64_t position) {
  rt::Table& t = *view_.table;
  bool inView = position && t.getRecordNumber(position) == 0 && (!view_.side || view_.side() == 0) &&
                (!view_.qualifies || view_.qualifies());
  if (!inView || !setAtRecord(position, false)) {
    top();
    return;
  }
  rows_.clear();
  highlight_ = -1;
  PagedRow first;
  if (!readQualifying(true, first, true)) {
    top();
    return;
  }
  skip_.reset();
  fillAround(std::move(first), position);
}

// Makes `first` the page's first row, fills the page after it (and before it
// when the end came first), and highlights the row of `highlightPosition`.
void RegisterPager::fillAround(PagedRow&& first, int64_t highlightPosition) {
  rows_.clear();
  rows_.push_back(std::move(first));
  load(lines_ - 1, true);
  if (int(rows_.size()) < lines_) load(lines_ - int(rows_.size()), false);
  highlight_ = 0;
  for (size_t i = 0; i < rows_.size(); ++i)
    if (rows_[i].position == highlightPosition) highlight_ = int(i);
}

void RegisterPager::locateAtBuffer() {
  clear();
  error_ = view_.table->setAt(view_.key);
  PagedRow first;
  if (error_ || !readQualifying(true, first, true)) {
    if (!error_) bottom();
    return;
  }
  int64_t at = first.position;
  fillAround(std::move(first), at);
}

void RegisterPager::reload() {
  if (const PagedRow* row = highlighted())
    locate(row->position);
  else
    top();
}

bool RegisterPager::select() {
  const PagedRow* row = highlighted();
  return row && view_.table->getRecordNumber(row->position) == 0;
}

namespace {

size_t characterCount(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

size_t sequenceLength(unsigned char lead) { return lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4; }

std::string textOf(const SortValue& v) {
  return std::holds_alternative<int64_t>(v) ? std::to_string(std::get<int64_t>(v)) : std::get<std::string>(v);
}

// Orders two sort values: numbers by value, texts by their bytes (capitals).
int compareValues(const SortValue& a, const SortValue& b) { return rt::ui::compareThumbValues(a, b); }

}  // namespace

const std::string& RegisterPager::locatorText() const {
  static const std::string none;
  auto it = locators_.find(orderKey());
  return it == locators_.end() ? none : it->second;
}

void RegisterPager::clearLocators() { locators_.clear(); }

bool RegisterPager::typeKey(int key, const std::string& typed, int32_t now) {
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
    const PagedRow* row = highlighted();
    if (row && rt::upper(textOf(row->sort)).rfind(rt::upper(first), 0) == 0) {
      lineDown();
      return true;
    }
    view_.primeLocator(first, descending_);
    locateAtBuffer();
    return true;
  }
  std::string& t = locators_[orderKey()];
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

void RegisterPager::buildThumbTable() {
  thumbBuilt_ = false;
  if (!view_.thumbTable || !view_.sortField) return;
  PagedRow first, last;
  setViewEdge(!descending_);
  bool haveFirst = !error_ && readQualifying(true, first, false);
  setViewEdge(descending_);
  bool haveLast = !error_ && readQualifying(false, last, false);
  skip_.reset();
  if (!haveFirst || !haveLast) return;
  const SortValue &a = first.sort, &b = last.sort;
  if (a.index() != b.index()) return;
  thumb_ = rt::ui::spreadThumbTable(a, b);
  thumbBuilt_ = true;
}

int RegisterPager::thumbPosition() const {
  const PagedRow* row = highlighted();
  if (!thumbBuilt_ || !row) return 0;
  // The table runs in list order: its values rise, or fall on a descending list.
  int direction = compareValues(thumb_[99], thumb_[0]) < 0 ? -1 : 1;
  for (int i = 0; i < 100; ++i)
    if (compareValues(thumb_[size_t(i)], row->sort) * direction >= 0) return i == 0 ? 0 : i + 1;
  return 100;
}

void RegisterPager::dragThumb(int p) {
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

long RegisterPager::count(const std::function<void()>& each) {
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

}  // namespace tq::coform
