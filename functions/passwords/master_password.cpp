/*
 * Reads the first SUBSCRIPTION record's master password. A blank one lets the user in; otherwise
 * the user is prompted, and the local copy is zero-filled afterwards.
 */
#include "functions/passwords/master_password.h"

#include <string>

#include "dictionary/tables/subscription.h"
#include "functions/passwords/password_prompt.h"
#include "runtime/storage/open_protocol.h"

namespace tq::pwd {

bool masterPasswordAllows(std::string_view notes) {
  rt::TableUse use(SUBSCRIPTION);
  SUBSCRIPTION.set();
  // An empty table clears the buffer, so the password reads blank and the user is let in.
  if (SUBSCRIPTION.next() != 0) SUBSCRIPTION.clear();
  if (SUB.OWN_PWRD.blank()) return true;
  std::string master(SUB.OWN_PWRD.view());
  const bool allowed = promptMatches(notes, {master});
  master.assign(master.size(), '\0');
  return allowed;
}

}  // namespace tq::pwd
