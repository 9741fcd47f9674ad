/*
 * Prompts through ENTERPASSWORD, clears the global holding the typed text, and digests that text,
 * after uppercasing it when ignoreCase is set. It then wipes the text and compares the digest with
 * each non-blank accepted password.
 */
#include "functions/passwords/password_prompt.h"

#include <string>

#include "dictionary/globals/handover_current.h"
#include "functions/passwords/ENTERPASSWORD.h"
#include "functions/passwords/password_digest.h"
#include "runtime/core/text.h"

namespace tq::pwd {

bool promptMatches(std::string_view notes, std::initializer_list<std::string_view> accepted, bool ignoreCase) {
  PASSWORD_NOTES = notes;
  ENTERED_PWRD.clear();
  ENTERPASSWORD();
  std::string typed = ENTERED_PWRD.str();
  ENTERED_PWRD.clear();
  if (ignoreCase) typed = rt::upper(typed);
  Digest digest = digestOf(typed);
  wipe(typed);
  bool same = false;
  for (std::string_view password : accepted)
    if (!rt::clip(password).empty() && sameDigest(digest, digestOf(password))) same = true;
  digest.fill(0);
  return same;
}

}  // namespace tq::pwd
