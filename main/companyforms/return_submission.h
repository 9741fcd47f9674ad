#pragma once
// The submissions of the returns (AR01, SH01, 88(2)): the form body from the
// work row and work tables wrapped in the GovTalk envelope, recorded as an
// instruction of the e-filing log, then sent to the gateway, left for the
// e-filing server, or handed to the client-authority request. The log row is
// written before any outcome is shown; a text longer than the limit is
// refused, never sent cut.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "main/companyforms/form_bodies.h"

namespace tq::companyforms {

struct ReturnFiling {
  std::string code;                 // "AR01", "LL AR01", "SH01", "88(2)"
  size_t capacity = 500000;
  std::function<std::string(BodyInput&)> body;
  std::string details;              // EFL:DETAILSOFINSTRUCTION
  std::string authorityDescription;
  std::string waitText;
  int32_t formDate = 0;             // 0: today
  // The annual return's log fields.
  uint8_t changeArDate = 0;
  int32_t arDate = 0, arDateNext = 0;
  uint8_t shareClassZero = 0;
  // A gateway error with a message of its own: the box text and the reject
  // text in place of the general ones, or nothing.
  std::function<std::optional<std::pair<std::string, std::string>>(int32_t number, const std::string& errorText)>
      ownGatewayError;
};

// Files on the calling thread, whose EFILE buffer holds the work row and
// whose COMPANY and PRESENTERS buffers hold the company and its presenter.
// True when the instruction reached Companies House or went for the client's
// authority; false when nothing was sent or the gateway refused it.
bool submitReturn(const ReturnFiling& f, uint8_t awaitAuthority);

// The instruction lines of the three returns.
std::string returnDetailsHead(std::string_view userLine, std::string_view title, std::string_view contactRef);

}  // namespace tq::companyforms
