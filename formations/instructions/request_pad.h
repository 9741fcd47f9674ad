#pragma once
// RequestPAD: the e-mail that asks a proposed director or secretary for the
// personal authentication data. Started on a thread of its own; the texts are
// made from the values given when it starts.
#include <string>

namespace tq::ef {

struct PadRequest {
  std::string name, role, company, ourRef, firmName;
};

std::string padRequestText(const PadRequest& r);
std::string padRequestSubject(const PadRequest& r);

void RequestPAD(const PadRequest& r);

enum RequestPadControl : int { RP_LINE = 1, RP_TO, RP_SUBJECT, RP_MESSAGE, RP_SEND, RP_EXIT };

}  // namespace tq::ef
