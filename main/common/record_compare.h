#pragma once
// Field-by-field comparison of two record buffers of a declared table, for
// forms that write only when something changed. Texts compare without their
// trailing blanks (memos too), numbers by value.
#include "runtime/core/text_value.h"

namespace tq::forms {

template <class T>
bool sameValue(const T& a, const T& b) {
  if constexpr (requires { a.view(); })
    return rt::clip(a.view()) == rt::clip(b.view());
  else
    return a == b;
}

}  // namespace tq::forms

// Expands to a function `bool name(const Record& a, const Record& b)` over
// the FIELDS list of a table declaration.
#define TQ_SAME_RECORD_FIELD_(field, ...) \
  if (!::tq::forms::sameValue(a.field, b.field)) return false;
#define TQ_DEFINE_SAME_RECORD(name, Record, FIELDS)    \
  inline bool name(const Record& a, const Record& b) { \
    FIELDS(TQ_SAME_RECORD_FIELD_)                      \
    return true;                                       \
  }
