#pragma once
// The date criteria: captions, red-day thresholds and texts of the ten user
// dates and the key-date thresholds, loaded from the date-criteria record at
// start-up and after the preferences window returns.
#include <cstdint>

#include "runtime/core/text_value.h"

namespace tq {

// Caption of user date 1.
inline rt::Text<30> DATE1;

// Caption of user date 2.
inline rt::Text<30> DATE2;

// Caption of user date 3.
inline rt::Text<30> DATE3;

// Caption of user date 4.
inline rt::Text<30> DATE4;

// Caption of user date 5.
inline rt::Text<30> DATE5;

// Caption of user date 6.
inline rt::Text<30> DATE6;

// Caption of user date 7.
inline rt::Text<30> DATE7;

// Caption of user date 8.
inline rt::Text<30> DATE8;

// Caption of user date 9.
inline rt::Text<30> DATE9;

// Caption of user date 10.
inline rt::Text<30> DATE10;

// Company form: text shown beside user date 1.
inline rt::Text<40> DRD1;

// Company form: text shown beside user date 2.
inline rt::Text<40> DRD2;

// Company form: text shown beside user date 3.
inline rt::Text<40> DRD3;

// Company form: text shown beside user date 4.
inline rt::Text<40> DRD4;

// Company form: text shown beside user date 5.
inline rt::Text<40> DRD5;

// Company form: text shown beside user date 6.
inline rt::Text<40> DRD6;

// Company form: text shown beside user date 7.
inline rt::Text<40> DRD7;

// Company form: text shown beside user date 8.
inline rt::Text<40> DRD8;

// Company form: text shown beside user date 9.
inline rt::Text<40> DRD9;

// Company form: text shown beside user date 10.
inline rt::Text<40> DRD10;

// Company form: text shown beside the last return date.
inline rt::Text<40> DRLASTAR;

// Company form: text shown beside the last accounts date.
inline rt::Text<40> DRLASTAC;

// Company form: text shown beside the next accounts date.
inline rt::Text<40> DRNEXTAC;

// Company form: text shown beside the next return date.
inline rt::Text<40> DRNEXTAR;

// Company form: number of days after which user date 10 shows in red.
inline int16_t DRED10 = 0;

// Company form: number of days after which user date 9 shows in red.
inline int16_t DRED9 = 0;

// Company form: number of days after which user date 8 shows in red.
inline int16_t DRED8 = 0;

// Company form: number of days after which user date 7 shows in red.
inline int16_t DRED7 = 0;

// Company form: number of days after which user date 6 shows in red.
inline int16_t DRED6 = 0;

// Company form: number of days after which user date 5 shows in red.
inline int16_t DRED5 = 0;

// Company form: number of days after which user date 4 shows in red.
inline int16_t DRED4 = 0;

// Company form: number of days after which user date 3 shows in red.
inline int16_t DRED3 = 0;

// Company form: number of days after which user date 2 shows in red.
inline int16_t DRED2 = 0;

// Company form: number of days after which user date 1 shows in red.
inline int16_t DRED1 = 0;

// Threshold in days of the date criterion on the last annual return: overdue when more days than
// this have passed since it.
inline int16_t ACTION3 = 0;

// Threshold in days of the date criterion on the next accounts: due when fewer days than this
// remain before them.
inline int16_t ACTION2 = 0;

// Threshold in days of the date criterion on the last accounts: overdue when more days than this
// have passed since them (loaded at start-up from the date-criteria record).
inline int16_t ACTION1 = 0;

// Threshold in days of the date criterion on the next annual return: due when fewer days than this
// remain before it.
inline int16_t ACTION4 = 0;

}  // namespace tq
