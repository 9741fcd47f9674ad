#pragma once
// The per-thread mail hand-off fields (MM:): the message a procedure hands to
// the mail drop on its own thread. Every thread starts with them blank.
#include "runtime/core/text_value.h"

namespace MM {

inline thread_local rt::CString<256> MESSAGEID;
inline thread_local rt::CString<52> FILETYPE;
inline thread_local rt::CString<12> MESSAGETYPE;
inline thread_local rt::CString<256> FILENAME;
inline thread_local rt::CString<256> PATHNAME;

// Mail hand-off: message text.
inline thread_local rt::CString<10000> MESSAGETEXT;

// Mail hand-off: date.
inline thread_local rt::CString<20> DATE;

// Mail hand-off: subject.
inline thread_local rt::CString<256> SUBJECT;

// Mail hand-off: recipient address.
inline thread_local rt::CString<256> TOADDRESS;

// Mail hand-off: sender shown in the message (may be blank).
inline thread_local rt::CString<256> FROM;

}  // namespace MM
