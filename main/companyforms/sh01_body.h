#pragma once
// The form body of the SH01 return of allotment: the period, the statement
// of capital after the allotments and the allotment lines, from the thread's
// work record (EFILE), presenter and statement-of-capital and allotment tables.
#include <cstdint>
#include <string>

#include "main/companyforms/form_bodies.h"

namespace tq {

std::string BuildXML_SH01(int32_t envelope, int32_t dateSigned);

namespace companyforms {
std::string sh01Body(BodyInput& in);
// Whether a non-cash consideration text holds something to send (a
// character that is neither a blank nor a control character).
bool hasConsideration(std::string_view text);
}  // namespace companyforms

}  // namespace tq
