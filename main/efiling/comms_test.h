#pragma once
// RunCommsTest: checks the gateway account of the presenter in the thread's
// PRESENTERS buffer with a status request in its name; returns the outcome
// code of the exchange and fills `report` with a readable account of the
// request and the answer (the authentication digest and any company
// authentication code masked).
#include <cstdint>
#include <string>
#include <string_view>

namespace tq {

int32_t RunCommsTest(std::string& report, uint8_t hidden = 0);

namespace efiling {

// The report of a test: the response line, the advice for the outcome, the
// envelope and the answer.
std::string commsTestReport(std::string_view presenterId, int32_t outcome, std::string_view response,
                            std::string_view envelope, std::string_view answer);

}  // namespace efiling

}  // namespace tq
