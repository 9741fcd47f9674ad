// The password check of the export.
#include "exchange/export_password.h"

#include "functions/passwords/password_digest.h"

namespace tq::exchange {

const char* const kProtectedQuestion =
    "This company is password-protected.||If you choose to export this company's data, it will be|exported in the "
    "form of unprotected \"CSV\" files,|which can be viewed without requiring the password.||You will be asked to "
    "enter the password if you continue|with the export process.||Are you sure you with to continue?";
const char* const kIncorrectPassword = "The password entered was incorrect.";
const char* const kIncorrectPasswordTitle = "Incorrect Password";

namespace {

// Empty text or text of spaces only counts as blank. Tabs do not.
bool blank(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

}  // namespace

std::string passwordNote(std::string_view masterPassword) {
  std::string note = "A password has previously been created for this Company. Please enter this password below.";
  // The master-password sentence follows a blank line, written with CR LF pairs.
  if (!blank(masterPassword))
    note += "\r\n\r\nYou may also gain access by entering the system \"Master Password\" that has previously been created.";
  return note;
}

bool passwordAccepted(std::string& entered, std::string_view companyPassword, std::string_view masterPassword) {
  bool ok = false;
  // A blank entry is never accepted. A blank stored password never matches, so an empty entry
  // cannot open an unprotected check.
  if (!blank(entered)) {
    pwd::Digest e = pwd::digestOf(entered);
    ok = (!blank(companyPassword) && pwd::sameDigest(e, pwd::digestOf(companyPassword))) ||
         (!blank(masterPassword) && pwd::sameDigest(e, pwd::digestOf(masterPassword)));
    // The entry's digest is zeroed after the comparison, and the entry itself is wiped on every
    // path, including a blank one.
    e.fill(0);
  }
  pwd::wipe(entered);
  return ok;
}

}  // namespace tq::exchange
