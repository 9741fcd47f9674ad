#pragma once
// WRITEOZLX: records a change of a company, person, appointment or membership
// for the export link, at most once per type and reference.
#include <string_view>

namespace tq {

// `type`: "C", "1", "P", "4", "Y", "D", "2", "M" or "3"; `uniqueRef` the GUID
// or unique reference of the changed record.
void WRITEOZLX(std::string_view type, std::string_view uniqueRef);

}  // namespace tq
