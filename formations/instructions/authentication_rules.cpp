/*
 * Decides whether an officer row's personal authentication data is complete and which warning to
 * show; applyAuthentication then copies that result into the row's flag and packed fields.
 */
#include "formations/instructions/authentication_rules.h"

#include "runtime/core/text_value.h"

namespace tq::ef {

AuthenticationState authenticationOf(const EFDIRECTORS_RECORD& d, bool padSupply, bool clientSubscribers,
                                     bool usePac) {
  AuthenticationState s;
  const bool officer = clientSubscribers || d.DIRECTORFLAG == 1 || d.SECFLAG == 1;
  s.tabEnabled = officer && padSupply;
  const rt::Text<3>* all[9] = {&d.PAD_1, &d.PAD_2, &d.PAD_3, &d.PAD_4, &d.PAD_5,
                               &d.PAD_6, &d.PAD_7, &d.PAD_8, &d.PAD_9};
  int count = 0;
  bool wellFormed = true;
  for (const auto* item : all) {
    const std::string v = rt::clip(item->str());
    if (v.empty()) continue;
    ++count;
    if (v.size() != 3) wellFormed = false;
  }
  // Completeness needs exactly three filled items, each exactly three characters after clipping.
  // For example, "AB1" in PAD_2, "X7Q" in PAD_5 and "ZZ9" in PAD_9 pass, while a fourth item or a
  // two-character item fails.
  bool complete = wellFormed && count == 3;
  if (padSupply && count >= 4) s.message = "* Too many Personal Authentication Data items - only 3 required *";
  if (padSupply && count < 3) s.message = "* Insufficient Personal Authentication Data items - 3 required *";
  if (usePac) {
    // A stored authentication code stands for the three items.
    complete = rt::clip(d.PAC.str()).size() == 6;
    s.message = complete ? "" : "* Personal Authentication Code (PAC) of 6 characters required *";
  }
  if (!officer) complete = false;
  if (!complete && padSupply && s.message.empty())
    s.message = "* All completed Personal Authentication Data fields must have 3 characters *";
  s.complete = complete ? 1 : 0;
  if (complete && !usePac) {
    size_t n = 0;
    for (int i = 0; i < 9 && n < 3; ++i) {
      const std::string v = rt::clip(all[i]->str());
      if (v.empty()) continue;
      // The code is the slot number with a leading zero, so PAD_5 gives "05".
      s.codes[n] = "0" + std::to_string(i + 1);
      s.items[n] = v;
      ++n;
    }
  }
  // Clearing the message last means a row whose tab is disabled never shows a message.
  if (!s.tabEnabled) s.message.clear();
  return s;
}

void applyAuthentication(const AuthenticationState& s, EFDIRECTORS_RECORD& d) {
  d.PAD_ERROR = s.complete;
  for (size_t i = 0; i < 3; ++i) {
    d.PAI[i] = s.codes[i];
    d.PAD[i] = s.items[i];
  }
}

}  // namespace tq::ef
