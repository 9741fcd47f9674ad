#pragma once
// FINDCOMPANY: matches an imported company against the register by outside
// identifier, name and registration number, or long name and number.
#include <cstdint>
#include <string_view>

namespace tq {

// The company's identifier, 0 when none; `noSyncIn` takes the found
// company's COM.NOSYNCIN and is untouched when nothing is found. A later rule
// overrides an earlier one. Opens and closes ALIAS_COMPANY itself.
int32_t FINDCOMPANY(std::string_view shortName, std::string_view longName, std::string_view regno,
                    std::string_view guid3rdParty, uint8_t& noSyncIn);

}  // namespace tq
