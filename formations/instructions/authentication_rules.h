#pragma once
// The personal authentication data of a proposed officer: three items of
// three characters, or a six-character authentication code, make it
// complete. The row keeps the flag and a packed copy of the items.
#include <array>
#include <string>

#include "dictionary/tables/formation/efdirectors.h"

namespace tq::ef {

struct AuthenticationState {
  int16_t complete = 0;  // EFD:PAD_ERROR
  std::string message;   // PADMSG
  bool tabEnabled = false;
  std::array<std::string, 3> codes, items;  // EFD:PAI, EFD:PAD
};

// `padSupply`: the instruction supplies the data; `clientSubscribers`: every
// row counts as an officer; `usePac`: the row was opened with a stored code.
AuthenticationState authenticationOf(const EFDIRECTORS_RECORD& d, bool padSupply, bool clientSubscribers,
                                     bool usePac);

// Writes the flag and the packed items into the row.
void applyAuthentication(const AuthenticationState& s, EFDIRECTORS_RECORD& d);

}  // namespace tq::ef
