/*
 * Checks the passwords of every company linked to a filing-action reminder. The code walks the
 * FILINGACTION records that share the link id and looks up each record's company by registration
 * number. It collects one digest per distinct company password, plus the distinct company names.
 * Each distinct password is then asked for in turn through ENTERPASSWORD. Prompt texts pass
 * through PASSWORD_NOTES and typed text through ENTERED_PWRD. The caller's current reminder record
 * is read back at the end.
 */
#include "functions/passwords/CHECKLINKEDFIA_PASSWORDS.h"

#include <algorithm>
#include <string>
#include <vector>

#include "dictionary/globals/handover_current.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/filingaction.h"
#include "functions/passwords/ENTERPASSWORD.h"
#include "functions/passwords/password_digest.h"
#include "runtime/core/message.h"
#include "runtime/core/text_value.h"

namespace tq {

namespace {

// One distinct password, kept as a digest, with the name of the first company found holding it;
// the prompts use that name.
struct Protected {
  pwd::Digest digest;
  std::string companyName;
};

enum class Outcome { Given, Master, Refused };

// Gives up to three prompts for one password, checking the master password first. After a wrong
// first or second try, any answer but OK refuses. A wrong third try shows only a message and then
// refuses.
Outcome ask(const Protected& row, bool masterSet, const pwd::Digest& master) {
  for (int attempt = 1; attempt <= 3; ++attempt) {
    ENTERPASSWORD();
    pwd::Digest entered = pwd::digestOf(ENTERED_PWRD.view());
    // The global is cleared as soon as the digest is taken, so the typed text does not stay there.
    ENTERED_PWRD.clear();
    if (masterSet && pwd::sameDigest(entered, master)) return Outcome::Master;
    if (pwd::sameDigest(entered, row.digest)) return Outcome::Given;
    if (attempt < 3) {
      if (rt::message("The password entered for " + row.companyName + " was incorrect.|Please try again.",
                      "Incorrect Password", rt::Icon::Hand, rt::BUTTON_OK | rt::BUTTON_CANCEL,
                      rt::BUTTON_OK) != rt::BUTTON_OK)
        return Outcome::Refused;
    } else {
      rt::message("The password entered for " + row.companyName + " was incorrect.", "Incorrect Password",
                  rt::Icon::Hand);
    }
  }
  return Outcome::Refused;
}

uint8_t check(std::string_view linkId) {
  std::vector<Protected> rows;
  std::vector<std::string> companies;
  FILINGACTION.clear();
  FIA.LINKID_STRING = linkId;
  // The walk stops at the first record whose link differs from this copy.
  const rt::Text<100> wanted(linkId);
  if (FILINGACTION.setAt(FIA.BYLINKID) == 0) {
    while (FILINGACTION.next() == 0 && FIA.LINKID_STRING == wanted) {
      COMPANY.clear();
      COM.REGNO = FIA.COMPANYREGNO;
      // Companies that are not found, or that have a blank password, add nothing to either count.
      if (COMPANY.get(COM.REGNOKEY) != 0 || COM.PASSWORD.blank()) continue;
      std::string name = COM.NAME.clip();
      // Companies are counted by clipped name, so two companies of the same name count once.
      if (std::find(companies.begin(), companies.end(), name) == companies.end()) companies.push_back(name);
      pwd::Digest d = pwd::digestOf(COM.PASSWORD.view());
      // Repeated passwords collapse into one prompt. For example, companies holding A, A and B
      // give two rows (named after the first A company and the B company) and a company count of
      // 3.
      if (std::none_of(rows.begin(), rows.end(), [&](const Protected& p) { return pwd::sameDigest(p.digest, d); }))
        rows.push_back({d, name});
    }
  }
  // No protected company was found, so no prompt is shown.
  if (rows.empty()) return 2;

  const bool masterSet = !MASTER_PASSWORD.blank();
  // The digest of a blank master password is taken but never compared, because masterSet guards
  // its use.
  const pwd::Digest master = pwd::digestOf(MASTER_PASSWORD.view());
  const std::string phrase = masterSet ? " or the Master Password" : "";
  const std::string count = std::to_string(companies.size()), passwords = std::to_string(rows.size());
  for (const Protected& row : rows) {
    // The note is chosen by case: one company, several companies sharing one password, or several
    // passwords, where the note names the company for this prompt.
    if (rows.size() == 1 && companies.size() == 1)
      PASSWORD_NOTES = "This Filing Action Reminder relates to 1 password-protected Company. \r\n\r\nPlease enter this password" +
                       phrase + " to proceed:";
    else if (rows.size() == 1)
      PASSWORD_NOTES = "This Filing Action Reminder relates to " + count +
                       " password-protected Companies which contain the same password. \r\n\r\nPlease enter this password" +
                       phrase + " to proceed:";
    else
      PASSWORD_NOTES = "This Filing Action Reminder relates to " + count + " password-protected Companies which contain " +
                       passwords + " different passwords. You need to enter these " + passwords + " passwords" + phrase +
                       " to proceed.\r\n\r\nPlease enter the password for " + row.companyName + phrase;
    // The master password ends all remaining prompts at once, and any refusal returns 0 without
    // asking for the rest.
    switch (ask(row, masterSet, master)) {
      case Outcome::Master: return 1;
      case Outcome::Refused: return 0;
      case Outcome::Given: break;
    }
  }
  return 1;
}

}  // namespace

uint8_t CHECKLINKEDFIA_PASSWORDS(std::string_view linkId) {
  // The walk overwrites the FIA buffer, so the current reminder's id is saved and its record is
  // fetched again afterwards.
  const int32_t current = FIA.FILINGACTIONID;
  // The caller may pass the buffer's own link, which the walk clears: keep a copy.
  const std::string link(linkId);
  uint8_t result = check(link);
  FILINGACTION.clear();
  FIA.FILINGACTIONID = current;
  FILINGACTION.get(FIA.BYFILINGACTIONID);
  return result;
}

}  // namespace tq
