#pragma once
// The rules of the presenter form that need no window: when the comms test
// may run, which fields a save requires, the master password check, the
// defaults of a new presenter, the mailbox settings that follow the vendor's,
// the address change that moves registered offices, and the texts the form
// builds (pasted details, test e-mail, wording prompts).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/tables/person/presenters.h"

namespace tq::efiling {

// A registered e-mail address, and a presenter ID and code of exactly 11
// characters each (trailing blanks aside).
bool commsTestAllowed(std::string_view fromEmail, std::string_view presenterId, std::string_view authCode);

// A required field of the form left blank: its prompt and the tabs it sits
// on, from the outer sheet in.
struct MissingField {
  enum Which { PresenterId, AuthCode, Mailbox, Country } which;
  std::string prompt, tabs;
};

// The required fields left blank: with e-filing enabled ("XM") the presenter
// ID and the authentication code, and the Consentry mailbox while Consentry,
// which works by e-mail, is enabled too; with country code "NON-UK" the
// country name.
std::vector<MissingField> missingRequiredFields(const PRESENTERS_RECORD& p);

// Whether the Consentry mailbox is asked for (see above).
bool mailboxRequired(const PRESENTERS_RECORD& p);

// The message of a save refused for blank required fields: each field by its
// prompt and tabs, and for the mailbox how Consentry is switched off.
std::string missingFieldsMessage(const std::vector<MissingField>& missing);

// The typed master password against the stored one; a blank stored password
// never matches. Compared as digests.
bool masterPasswordMatches(std::string_view typed, std::string_view master);

// A cleared record with the defaults of a new presenter.
void newPresenterDefaults(PRESENTERS_RECORD& p, std::string_view defaultRequestWording);

// Address, post town, county, postcode or country differ.
bool presenterAddressChanged(const PRESENTERS_RECORD& before, const PRESENTERS_RECORD& after);

// The mailbox switches' effect on the server fields. `popJustOwn` and
// `smtpJustOwn`: the group has just been switched from vendor to own.
struct VendorMail {
  std::string smtpServer, pop3Server;
  int smtpPort = 0, pop3Port = 0;
};
void applyMailboxRules(PRESENTERS_RECORD& p, const VendorMail& vendor, bool popJustOwn, bool smtpJustOwn);

// The presenter's details as the footer gets them pasted.
std::string presenterDetailsBlock(const PRESENTERS_RECORD& p);

// The body of the test e-mail to the Consentry mailbox.
std::string testEmailBody(std::string_view name, std::string_view presenterId, int32_t date, int32_t time);

// A logo inside the data folder is kept relative to it.
std::string logoPathToStore(std::string_view chosen, std::string_view dataFolder);

}  // namespace tq::efiling
