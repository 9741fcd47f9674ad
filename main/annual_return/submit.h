#pragma once
// The submission of an e-filed annual return (form 363a): the form body from
// the work files inside the GovTalk envelope, recorded as an instruction of
// the e-filing log, then sent to the gateway, left for the e-filing server on
// a workstation that may not send, or handed to the client-authority request.
// The log is written before any outcome is shown; a text longer than the
// limit is refused, never sent cut.
#include <cstdint>
#include <string>

namespace tq {

// Needs the work files written for COID and ARDATE, the EF363 totals, the
// company's presenter in PRESENTERS and the work-file lock of the officer
// forms held by this thread (released here). True when the return reached
// Companies House or went for the client's authority.
bool Efile_363a_Submit(uint8_t awaitAuthority);

namespace annual_return {
// The instruction details text of the log row.
std::string instructionDetails(std::string_view userLine, std::string_view contactRef, int32_t nextReturnDate,
                               int32_t directors, int32_t secretaries, int32_t members, int32_t shareTypes,
                               const std::string& currencies, const std::string& totalShares);
}  // namespace annual_return

}  // namespace tq
