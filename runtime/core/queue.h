#pragma once
// In-memory queues: an ordered list of records of one layout with a record
// buffer of its own. The queue object is its buffer (it derives from the
// record), so q.NAME is the buffer's field; add() stores a copy of the buffer
// as an entry and get() loads an entry back into the buffer. Positions count
// from 1; pointer() is the position of the current entry (the one last added,
// got or put), 0 when there is none.
//
// Sort orders and look-up keys name fields by member pointer:
//   q.sort(&Rec::NAME, rt::descending(&Rec::SIZE));
//   q.NAME = "x"; if (q.get(&Rec::NAME)) ...
//
// A queue takes no lock by itself: one thread at a time fills and reads it.
// Threads that share a queue hold lock() around their work on it.
#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <vector>

#include "runtime/core/lock.h"

namespace rt {

// One component of a sort order: a field of the record and its direction.
template <class Record, class Field>
struct QueueOrder {
  Field Record::*field;
  bool descending = false;
};

template <class Record, class Field>
QueueOrder<Record, Field> ascending(Field Record::*field) { return {field, false}; }
template <class Record, class Field>
QueueOrder<Record, Field> descending(Field Record::*field) { return {field, true}; }

namespace detail {

// -1, 0 or 1 for two field values (texts compare without trailing spaces).
template <class T>
int compareField(const T& a, const T& b) {
  auto c = a <=> b;
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

template <class Record, class Field>
QueueOrder<Record, Field> toOrder(Field Record::*field) { return {field, false}; }
template <class Record, class Field>
QueueOrder<Record, Field> toOrder(QueueOrder<Record, Field> order) { return order; }

template <class T, class Record>
concept FieldOf = std::is_member_object_pointer_v<T> && requires(const Record& r, T f) { r.*f; };

template <class T, class Record>
concept OrderOf = FieldOf<T, Record> || requires(T o, const Record& r) { r.*(o.field); o.descending; };

// Compares two records on one order component: <0, 0 or >0.
template <class Record, class Order>
int compareBy(const Record& a, const Record& b, const Order& order) {
  auto o = toOrder<Record>(order);
  int c = compareField(a.*(o.field), b.*(o.field));
  return o.descending ? -c : c;
}

// Compares two records over the order components in turn.
template <class Record, class... Orders>
int compareRecords(const Record& a, const Record& b, const Orders&... orders) {
  int result = 0;
  ((result = result != 0 ? result : compareBy(a, b, orders)), ...);
  return result;
}

}  // namespace detail

template <class Record>
class Queue : public Record {
 public:
  using RecordType = Record;

  Queue() = default;
  Queue(const Queue&) = delete;
  Queue& operator=(const Queue&) = delete;

  // The buffer as a record of its own.
  Record& buffer() { return *this; }
  const Record& buffer() const { return *this; }

  // Clears the buffer: texts blank, numbers 0.
  void clear() { buffer() = Record{}; }

  // Adds the buffer as a new last entry.
  void add() {
    entries_.push_back(buffer());
    pointer_ = entries_.size();
  }

  // Adds the buffer as the entry at `position` (1-based); a position past the
  // end adds at the end, 0 counts as 1.
  void add(size_t position) {
    size_t at = std::min(position == 0 ? 0 : position - 1, entries_.size());
    entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(at), buffer());
    pointer_ = at + 1;
  }

  // Adds the buffer in the place the sort order gives it, after the entries
  // that sort equal to it (so entries added this way into a sorted queue keep
  // it sorted).
  template <class... Orders>
    requires(sizeof...(Orders) > 0 && (detail::OrderOf<Orders, Record> && ...))
  void add(const Orders&... orders) {
    const Record& b = buffer();
    auto it = std::upper_bound(entries_.begin(), entries_.end(), b, [&](const Record& x, const Record& e) {
      return detail::compareRecords(x, e, orders...) < 0;
    });
    size_t at = static_cast<size_t>(it - entries_.begin());
    entries_.insert(it, b);
    pointer_ = at + 1;
  }

  // Loads the entry at `position` into the buffer; false (buffer and current
  // entry unchanged) when there is no such entry.
  bool get(size_t position) {
    if (position == 0 || position > entries_.size()) return false;
    buffer() = entries_[position - 1];
    pointer_ = position;
    return true;
  }

  // Loads the first entry that equals the buffer on every named field; false
  // (buffer unchanged) when none does.
  template <class... Fields>
    requires(sizeof...(Fields) > 0 && (detail::FieldOf<Fields, Record> && ...))
  bool get(Fields... fields) {
    const Record& b = buffer();
    for (size_t i = 0; i < entries_.size(); ++i) {
      const Record& e = entries_[i];
      if (((detail::compareField(e.*fields, b.*fields) == 0) && ...)) {
        buffer() = e;
        pointer_ = i + 1;
        return true;
      }
    }
    return false;
  }

  // Writes the buffer over the current entry; false when there is none.
  bool put() {
    if (pointer_ == 0 || pointer_ > entries_.size()) return false;
    entries_[pointer_ - 1] = buffer();
    return true;
  }

  // Removes the current entry; afterwards there is no current entry. False
  // when there is none.
  bool deleteEntry() {
    if (pointer_ == 0 || pointer_ > entries_.size()) return false;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(pointer_ - 1));
    pointer_ = 0;
    return true;
  }

  // Sorts the entries by the fields given, each ascending unless wrapped in
  // rt::descending(); entries that sort equal keep their order.
  template <class... Orders>
    requires(sizeof...(Orders) > 0 && (detail::OrderOf<Orders, Record> && ...))
  void sort(const Orders&... orders) {
    std::stable_sort(entries_.begin(), entries_.end(), [&](const Record& a, const Record& b) {
      return detail::compareRecords(a, b, orders...) < 0;
    });
    pointer_ = 0;
  }

  // Removes every entry and clears the buffer.
  void free() {
    entries_.clear();
    entries_.shrink_to_fit();
    pointer_ = 0;
    clear();
  }

  size_t records() const { return entries_.size(); }
  size_t pointer() const { return pointer_; }

  // The lock that threads sharing this queue hold around their work on it.
  Lock& lock() const { return lock_; }

 private:
  std::vector<Record> entries_;
  size_t pointer_ = 0;
  mutable Lock lock_;
};

}  // namespace rt
