#pragma once
// updatecompany: the formation instruction form. It works on the thread's
// ECORPATION record with the request in GLOBALREQUEST (1 insert, 2 change,
// 3 delete, 6 view) and ends with GLOBALRESPONSE 1 (completed) or 2.
#include <string>

namespace tq::ef {

void updatecompany();

// The agent's office, which becomes the registered office when the agent
// acts as secretary: ecorp.ini, section "Brackwater", entries "Office 1" to
// "Office 5".
struct AgentOffice {
  std::string lines[5];
};

}  // namespace tq::ef
