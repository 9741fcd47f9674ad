#pragma once
// The presenter and manager choices of the action filter and the report
// headings that name them; not saved between runs.
#include <cstdint>

#include "runtime/core/text_value.h"

namespace tq {

// Action filter: all presenters selected (initially 1).
inline uint8_t ALL_PRESENTERS = 1;

// Action filter: all managers selected (initially 1).
inline uint8_t ALLMANAGERS = 1;

// Action filter: the selected presenter.
inline rt::Text<50> PRESENTER_SELECTED;

// Report heading text naming the selected presenter.
inline rt::Text<100> PRESENTER_MSG;

// Report heading text naming the selected manager.
inline rt::Text<100> MANAGER_MSG;

// Action filter: the selected manager.
inline rt::Text<20> MANAGERREF;

// The year-end month chosen in the action filter: "** Blank Year End **" or a month name "January"
// to "December"; blank while the year-end criterion is off.
inline rt::Text<20> YR_MONTH;

// Action filter: the selected presenter ID.
inline int32_t PRESENTER_SELECTED_ID = 0;

}  // namespace tq
