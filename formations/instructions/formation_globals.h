#pragma once
// Process-wide values of the formation program that the instruction
// procedures read: the instruction the report prints and the thread of the
// open report e-mail window.
#include <atomic>
#include <cstdint>

#include "runtime/core/text_value.h"

namespace tq::ef {

// The first-choice name of the instruction that the instruction report prints.
inline rt::Text<200> coname;

// The thread on which the report e-mail window is open; 0 when none.
inline std::atomic<int32_t> EF_EMAILPDFTHREAD{0};

}  // namespace tq::ef
