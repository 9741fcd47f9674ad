#pragma once
// The per-thread request words between a list and the record form it calls:
// GLOBALREQUEST 1 insert, 2 change, 3 delete, 6 view; GLOBALRESPONSE 1
// completed, 2 cancelled; VCRREQUEST the form's navigation request back to the
// list (0 none, 2000 insert another, 2004 last, 2005 first, 2006 page forward,
// 2007 page backward, 2008 next, 2009 previous). Every thread starts with 0.
#include <cstdint>

namespace tq {

// The request code (insert, change, delete, view) with which a form procedure is called.
inline thread_local int32_t GLOBALREQUEST = 0;

// The answer of a called form or dialog (completed or cancelled).
inline thread_local int32_t GLOBALRESPONSE = 0;

// The scroll request (first, previous, next, last) handed between a browse and its form.
inline thread_local int32_t VCRREQUEST = 0;

}  // namespace tq
