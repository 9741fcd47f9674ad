#pragma once
// The PDF hand-over: the one document being produced, from the report to the
// print options (file, descriptions, e-mail values, date and time).
#include <cstdint>

#include "runtime/core/text_value.h"

namespace tq {

// PDF hand-over: file name of the PDF being produced.
inline rt::Text<400> PDF_FILENAME;

// PDF hand-over: long description of the PDF being produced.
inline rt::Text<10000> PDF_LONGDESCRIPTION;

// PDF hand-over: file description of the PDF being produced.
inline rt::Text<200> PDF_FILEDESCRIPTION;

// PDF hand-over: e-mail subject of the PDF being produced.
inline rt::Text<200> PDF_EMAILSUBJECT;

// PDF hand-over: company e-mail address of the PDF being produced.
inline rt::Text<100> PDF_COEMAIL;

// PDF hand-over: time of the PDF being produced.
inline int32_t PDF_TIME = 0;

// PDF hand-over: date of the PDF being produced.
inline int32_t PDF_DATE = 0;
inline int16_t PDF_88 = 0;

}  // namespace tq
