#pragma once
// The task-panel colours (COL:), 0x00BBGGRR values; the start-up overwrites
// them from the edition record when it holds them.
#include <cstdint>

#include "runtime/ui/types.h"

namespace COL {

// Tasks background.
inline int32_t TASKPANEL_TASKS_BACKGROUND = rt::ui::rgb(224, 231, 249);

// Tasks text.
inline int32_t TASKPANEL_TASKS_TEXT = rt::ui::rgb(57, 49, 188);

// Hiheadergradient to.
inline int32_t TASKPANEL_HIHEADERGRADIENT_TO = rt::ui::rgb(199, 213, 249);

// Hiheadergradient from.
inline int32_t TASKPANEL_HIHEADERGRADIENT_FROM = rt::ui::rgb(255, 255, 255);

// Hiheader background.
inline int32_t TASKPANEL_HIHEADER_BACKGROUND = rt::ui::rgb(224, 231, 249);

// Hiheader texthover.
inline int32_t TASKPANEL_HIHEADER_TEXTHOVER = rt::ui::rgb(66, 142, 255);

// Hiheader text.
inline int32_t TASKPANEL_HIHEADER_TEXT = rt::ui::rgb(34, 92, 199);

// Headergradient to.
inline int32_t TASKPANEL_HEADERGRADIENT_TO = rt::ui::rgb(34, 92, 199);

// Headergradient from.
inline int32_t TASKPANEL_HEADERGRADIENT_FROM = rt::ui::rgb(7, 77, 178);

// Header background.
inline int32_t TASKPANEL_HEADER_BACKGROUND = rt::ui::rgb(224, 231, 249);

// Header texthover.
inline int32_t TASKPANEL_HEADER_TEXTHOVER = rt::ui::rgb(66, 142, 255);

// Header text.
inline int32_t TASKPANEL_HEADER_TEXT = rt::ui::rgb(255, 255, 255);

// Gradient to.
inline int32_t TASKPANEL_GRADIENT_TO = rt::ui::rgb(99, 117, 214);

// Gradient from.
inline int32_t TASKPANEL_GRADIENT_FROM = rt::ui::rgb(122, 160, 230);

// Background.
inline int32_t TASKPANEL_BACKGROUND = rt::ui::rgb(122, 160, 230);

// Tasks disabled.
inline int32_t TASKPANEL_TASKS_DISABLED = 0;

}  // namespace COL
