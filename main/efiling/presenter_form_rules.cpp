/*
 * Rules for the presenter form that need no window: the checks before a comms test or a save, the
 * refusal text built from the missing fields, the master password check, the defaults of a new
 * record, the derivation of POP3 and SMTP fields from vendor settings, and the text builders for
 * pasted details, the test e-mail and a stored logo path. The functions share no state. The save
 * check feeds its vector into missingFieldsMessage, and missingRequiredFields relies on
 * mailboxRequired. In applyMailboxRules the POP3 group must be settled before SMTP, because SMTP
 * copies the POP3 credentials.
 */
#include "main/efiling/presenter_form_rules.h"

#include "functions/passwords/password_digest.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"

namespace tq::efiling {

// Each value is clipped before it is tested, so a padded 11-character ID passes, while 10 or 12
// characters fail.
bool commsTestAllowed(std::string_view fromEmail, std::string_view presenterId, std::string_view authCode) {
  return !rt::clip(fromEmail).empty() && rt::charLength(rt::clip(presenterId)) == 11 &&
         rt::charLength(rt::clip(authCode)) == 11;
}

// A new presenter has USECONSENTRY 1 but EFILEMETHOD "NO", so no mailbox is required until
// e-filing is switched to "XM".
bool mailboxRequired(const PRESENTERS_RECORD& p) { return p.EFILEMETHOD == "XM" && p.USECONSENTRY == 1; }

std::vector<MissingField> missingRequiredFields(const PRESENTERS_RECORD& p) {
  const std::string account = "\"eFiling\", \"Companies House eFiling A/c Settings\"";
  std::vector<MissingField> missing;
  // Entries are appended in a fixed order (Country, PresenterId, AuthCode, Mailbox), and the
  // message lists them in that order. The result is empty when nothing is missing.
  if (p.COUNTRYISO == "NON-UK" && p.COUNTRY.blank())
    missing.push_back({MissingField::Country, "Country:", "\"General Details\""});
  if (p.EFILEMETHOD == "XM") {
    if (p.CHEF_PRESENTERID.blank())
      missing.push_back({MissingField::PresenterId, "Presenter ID (11 characters):", account});
    if (p.CHEF_AUTHCODE.blank()) missing.push_back({MissingField::AuthCode, "Auth Code (11 characters):", account});
  }
  if (mailboxRequired(p) && p.CSQ_EMAILADDRESS.blank())
    missing.push_back({MissingField::Mailbox, "Email Address: (Incoming Email A/c for Consentry)",
                       "\"eFiling\", \"Consentry Email Settings\""});
  return missing;
}

std::string missingFieldsMessage(const std::vector<MissingField>& missing) {
  // The heading ends with "|" and each entry starts with one, so two separators stand between the
  // heading and the first entry.
  std::string text = "This presenter cannot be saved until these fields are completed:|";
  bool mailbox = false;
  for (const MissingField& m : missing) {
    text += "|" + m.prompt + " on the tab " + m.tabs;
    // The flag adds the Consentry note only once, even if the vector holds the mailbox entry more
    // than once.
    mailbox = mailbox || m.which == MissingField::Mailbox;
  }
  if (mailbox)
    text += "||Consentry sends and receives its e-mails through that mailbox. A presenter that does not use "
            "Consentry can disable it on the tab \"eFiling\", \"Consentry Options\".";
  return text;
}

bool masterPasswordMatches(std::string_view typed, std::string_view master) {
  // A blank stored password returns false before any digest is taken, so typing nothing can never
  // match it.
  if (rt::clip(master).empty()) return false;
  // Only the stored value is clipped, and only for the blank test. Both strings are digested
  // exactly as given.
  return pwd::sameDigest(pwd::digestOf(typed), pwd::digestOf(master));
}

void newPresenterDefaults(PRESENTERS_RECORD& p, std::string_view defaultRequestWording) {
  p.EFILEMETHOD = "NO";
  p.USECONSENTRY = 1;
  p.ASKFORAUTHORITY = 1;
  p.USEDEFAULTAUTHEMAILBODY = 1;
  p.AUTHEMAILBODY = defaultRequestWording;
}

bool presenterAddressChanged(const PRESENTERS_RECORD& before, const PRESENTERS_RECORD& after) {
  return !(before.ADD1 == after.ADD1) || !(before.ADD2 == after.ADD2) || !(before.ADD3 == after.ADD3) ||
         !(before.POSTCODE == after.POSTCODE) || !(before.COUNTRY == after.COUNTRY);
}

void applyMailboxRules(PRESENTERS_RECORD& p, const VendorMail& vendor, bool popJustOwn, bool smtpJustOwn) {
  // In vendor mode the username is the clipped mailbox address and the server and port come from
  // the vendor, with the port narrowed to int16_t. The POP3 password is left untouched.
  if (p.EFILEUSEOWNPOPSETTINGS == 0) {
    p.CHEF_POP3_USERNAME = p.CSQ_EMAILADDRESS.clip();
    p.CHEF_POP3_SERVER = vendor.pop3Server;
    p.CHEF_POP3_PORT = int16_t(vendor.pop3Port);
    p.CHEF_POP3_SSL = 0;
  } else if (popJustOwn) {
    p.CHEF_POP3_USERNAME = "";
    p.CHEF_POP3_PASSWORD = "";
    p.CHEF_POP3_SERVER = "";
    p.CHEF_POP3_PORT = 0;
  }
  if (p.EFILEUSEOWNSMTPSETTINGS == 0) {
    // The POP3 block has already run, so with both groups on vendor settings the SMTP username
    // equals the clipped mailbox address.
    p.CHEF_SMTP_USERNAME = p.CHEF_POP3_USERNAME.clip();
    p.CHEF_SMTP_PASSWORD = p.CHEF_POP3_PASSWORD.clip();
    p.CHEF_SMTP_SERVER = vendor.smtpServer;
    p.CHEF_SMTP_PORT = int16_t(vendor.smtpPort);
    p.CHEF_SMTP_SSL = 0;
  } else if (smtpJustOwn) {
    p.CHEF_SMTP_USERNAME = "";
    p.CHEF_SMTP_PASSWORD = "";
    p.CHEF_SMTP_SERVER = "";
    p.CHEF_SMTP_PORT = 0;
  }
  // This runs after the vendor port has been written. For example, a vendor SMTP port of 25 with
  // the 587 flag set ends as 587, while own SMTP settings clear the flag.
  if (p.EFILEUSEOWNSMTPSETTINGS == 1) p.EFILEUSESMTP587PORT = 0;
  else if (p.EFILEUSESMTP587PORT == 1) p.CHEF_SMTP_PORT = 587;
}

std::string presenterDetailsBlock(const PRESENTERS_RECORD& p) {
  // The name line is always written, even when blank. Every other field is skipped when it clips
  // to empty, and each line ends in CRLF.
  std::string block = p.NAME.clip() + "\r\n";
  auto add = [&](std::string_view prefix, std::string value) {
    if (!rt::clip(value).empty()) block += std::string(prefix) + rt::clip(value) + "\r\n";
  };
  add("", p.TRADE.str());
  add("", p.ADD1.str());
  add("", p.ADD2.str());
  add("", p.ADD3.str());
  add("", p.POSTCODE.str());
  add("", p.COUNTRY.str());
  add("Tel: ", p.TELEPHONE.str());
  add("Fax: ", p.FAX.str());
  add("DX Number: ", p.DX_NUMBER.str());
  add("DX Exchange: ", p.DX_EXCHANGE.str());
  return block;
}

std::string testEmailBody(std::string_view name, std::string_view presenterId, int32_t date, int32_t time) {
  return "Test message from:\r\nPresenter: " + rt::clip(name) + "\r\nCompanies House Presenter ID: " +
         rt::clip(presenterId) + "\r\n\r\nSent on " + rt::clip(rt::format(date, "@d06")) + " at " +
         rt::clip(rt::format(time, "@t04"));
}

std::string logoPathToStore(std::string_view chosen, std::string_view dataFolder) {
  // Trailing separators are stripped from the folder. For example, chosen "C:\Data\Logos\a.bmp"
  // with folder "c:\data\" matches case-insensitively and gives "Logos\a.bmp". The separator test
  // rejects "C:\DataX\..." and the size test rejects a path that is only the folder plus a
  // separator.
  std::string path = rt::clip(chosen), folder = rt::clip(dataFolder);
  while (!folder.empty() && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
  if (!folder.empty() && path.size() > folder.size() + 1 && rt::equalNoCase(path.substr(0, folder.size()), folder) &&
      (path[folder.size()] == '/' || path[folder.size()] == '\\'))
    return path.substr(folder.size() + 1);
  return path;
}

}  // namespace tq::efiling
