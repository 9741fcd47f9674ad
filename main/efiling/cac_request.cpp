/*
 * Builds one bulk request to Companies House for company authentication codes for a chosen
 * presenter, and sends it. SendCACEmail checks an access right and the subscription's master
 * password, then lists the presenter's companies through Extract_Companies_without_CAC. On Send it
 * calls SendBulkCACRequest and then Extract_Companies_without_CAC_MarkX. These steps pass state
 * through globals rather than arguments: the presenter record in PRE, the repeat flag CAC_AGAIN,
 * and the list and count in CACLIST and NOCOMPANIES. Each step therefore relies on the step before
 * it having filled them.
 */
#include "main/efiling/cac_request.h"

#include <vector>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "dictionary/tables/person/presenters.h"
#include "dictionary/tables/subscription.h"
#include "functions/efiling/EnterEfilePIN.h"
#include "functions/efiling/efiling_log.h"
#include "functions/efiling/email_filing.h"
#include "functions/identifiers/FULLCONAME.h"
#include "functions/net/desktop_services.h"
#include "functions/passwords/ENTERPASSWORD.h"
#include "functions/passwords/password_digest.h"
#include "main/common/form_rights.h"
#include "main/efiling/mail_reply_rules.h"
#include "main/efiling/send_email.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/rights/rights.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/window.h"

namespace tq {

namespace efiling {

const char* const kTooFewCompanies =
    "Companies House are no longer able to accept electronic requests for Company Authentication Codes for less "
    "than 20 companies at a time.||Please either request codes by using the Companies House website or go into "
    "each company and print a paper request to send to Companies House.";

// A company qualifies only when it belongs to this presenter and has a non-blank registration
// number; after that, an empty code selects it, and so does "X" when again is set. Example:
// presenter 7 against 7, number "01234567", code "X" gives false, and true once again is set; a
// code "ABC123" never qualifies.
bool cacSelected(int32_t companyPresenter, int32_t presenterId, std::string_view regNo, std::string_view code,
                 bool again) {
  if (companyPresenter != presenterId || rt::clip(regNo).empty()) return false;
  const std::string c = rt::clip(code);
  return c.empty() || (c == "X" && again);
}

// Clips the presenter's name, presenter ID and authentication code and sets them above the company
// list, joins the lines with CR LF, and passes the whole body to rt::cut with 100000 as its bound.
std::string bulkCacText(std::string_view name, std::string_view presenterId, std::string_view authCode,
                        std::string_view list) {
  return rt::cut("Bulk Company Authentication Code Request\r\n\r\nPresenter:    " + rt::clip(name) +
                     "\r\nPresenter ID: " + rt::clip(presenterId) + "\r\nAUTH Code:    " + rt::clip(authCode) +
                     "\r\n\r\nPlease allocate Company Authentication Codes for all companies listed below:\r\n\r\n" +
                     rt::clip(list),
                 100000);
}

}  // namespace efiling

namespace {

// The access check and the alert-key rights editor for this window both use this key and rights
// list.
constexpr const char* kAccessKey = "SendCACEmail";
constexpr const char* kRightsList = "Access";

// Walks COMPANY in name-key order and calls each, with the current record loaded in COM, for every
// company that cacSelected accepts. CAC_AGAIN is read on every row, so callers must set it first.
// If the key cannot be set, no company is visited.
template <typename Each>
void eachSelected(int32_t presenterId, Each each) {
  rt::TableUse use(COMPANY);
  COMPANY.clear();
  if (COMPANY.set(COM.NAMEKEY) != 0) return;
  while (COMPANY.next() == 0)
    if (efiling::cacSelected(COM.PRESENTER_ID, presenterId, COM.REGNO.view(), COM.EF_TAG.view(), CAC_AGAIN == 1))
      each();
}

// Returns true without asking when there is no subscription row or its password is blank.
// Otherwise the shared prompt runs, the typed text is taken out of ENTERED_PWRD and that global is
// emptied, and digests of the typed and stored passwords are compared. The local copy is wiped
// before the result is returned.
bool masterPasswordGiven() {
  rt::TableUse use(SUBSCRIPTION);
  SUBSCRIPTION.clear();
  if (SUBSCRIPTION.set() != 0 || SUBSCRIPTION.next() != 0 || SUB.OWN_PWRD.blank()) return true;
  PASSWORD_NOTES = "A \"Master Password\" has previously been created and must now be entered below in order to "
                   "access the CAC Request window.";
  ENTERPASSWORD();
  std::string typed = ENTERED_PWRD.str();
  ENTERED_PWRD = "";
  const bool same = pwd::sameDigest(pwd::digestOf(typed), pwd::digestOf(SUB.OWN_PWRD.view()));
  pwd::wipe(typed);
  if (!same) rt::message("Incorrect Password - Access Denied!", "Incorrect Password", rt::Icon::Exclamation);
  return same;
}

}  // namespace

// Fills CACLIST with one "full name (registration number)" line per selected company, with CR LF
// between lines and none after the last, and puts the count in NOCOMPANIES. Example: two companies
// give "A Ltd (123)\r\nB Ltd (456)" and 2. None gives an empty list and 0, which keeps Send
// disabled.
void Extract_Companies_without_CAC(int32_t presenterId) {
  std::string list;
  int32_t count = 0;
  eachSelected(presenterId, [&] {
    list += (list.empty() ? "" : "\r\n") + rt::clip(FULLCONAME()) + " (" + COM.REGNO.clip() + ")";
    ++count;
  });
  CACLIST = list;
  NOCOMPANIES = count;
}

// Repeats the same selection, so CAC_AGAIN must still hold the value the list was built with. Ids
// are gathered during the walk; each company is then re-read by id, tagged "X" and written. A
// company that can no longer be read by id is skipped.
void Extract_Companies_without_CAC_MarkX(int32_t presenterId) {
  std::vector<int32_t> ids;
  eachSelected(presenterId, [&] { ids.push_back(COM.COMPANYID); });
  rt::TableUse use(COMPANY);
  for (int32_t id : ids) {
    COMPANY.clear();
    COM.COMPANYID = id;
    if (COMPANY.get(COM.COMPANYIDKEY) != 0) continue;
    COM.EF_TAG = "X";
    COMPANY.put();
  }
}

// Needs PRE loaded with the chosen presenter and CACLIST filled. A log row is added first with
// status not submitted, so the request stays queued when this workstation may not send or sending
// fails. Only a successful send on an added row moves it to the other-email status with a
// submitted date and time.
void SendBulkCACRequest() {
  rt::TableUse use(EF_LOG_HEADER);
  const std::string text = efiling::bulkCacText(PRE.NAME.view(), PRE.CHEF_PRESENTERID.view(),
                                                PRE.CHEF_AUTHCODE.view(), CACLIST.view());
  const std::string to = efiling::cacRequestAddress();
  const std::string subject = "Bulk Company Authentication Code Request";
  EF_LOG_HEADER.clear();
  EFL.COMMSTESTPRESENTERID = PRE.ID;
  EFL.EFILEMETHOD = "Email";
  EFL.FORMNUMBER = "CAC Request";
  EFL.FILINGSTATUS = efiling::kNotSubmitted;
  EFL.DATECREATED = rt::today();
  EFL.TIMECREATED = rt::clockNow();
  EFL.USERMEMO = "Presenter: " + PRE.NAME.clip() + " (Companies House Presenter ID: " + PRE.CHEF_PRESENTERID.clip() + ")";
  EFL.BODYTEXTBLOB = text;
  // USERMEMO is read back here, so it must be set above this line.
  EFL.DETAILSOFINSTRUCTION = "Bulk Company Authentication Code Request to Companies House\r\n\r\n" + std::string(EFL.USERMEMO.view());
  EFL.TOADDRESS = to;
  EFL.SUBJECT = subject;
  const bool added = efiling::addHeaderRow() == 0;
  if (!added) rt::message("An error occurred adding to the eFiling Log||" + EF_LOG_HEADER.errorText(), "", rt::Icon::Exclamation);
  // A workstation that may not e-mail leaves the queued row for another sender and stops here.
  if (!GLO::WORKSTATIONCANEMAIL) {
    rt::message("This workstation is set not to send or receive Companies House emails.||This Bulk CAC Request has "
                "been added to the eFiling queue to be sent by the eFiling Server or another workstation.",
                "Companies House eFiling", rt::Icon::Information);
    return;
  }
  if (SendEfileEmail(PRE.CHEF_SMTP_PORT, PRE.CHEF_SMTP_SSL, PRE.CHEF_SMTP_USERNAME.clip(), PRE.CHEF_SMTP_PASSWORD.clip(),
                     PRE.CHEF_SMTP_SERVER.clip(), PRE.CSQ_EMAILADDRESS.clip(), to, PRE.CHEF_CC_EMAIL.clip(), subject,
                     text, "")) {
    rt::message("Electronic filing Bulk CAC Request was sent successfully.||An entry has been placed in your "
                "eFiling log as \"CAC Request\".",
                "Email sent ok", rt::Icon::Information);
    // Without an added row there is nothing to update, so the EFL buffer is not written.
    if (!added) return;
    EFL.FILINGSTATUS = efiling::kOtherEmail;
    EFL.DATESUBMITTED = rt::today();
    EFL.TIMESUBMITTED = rt::clockNow();
    // A contact reference replaces the presenter memo only when one was entered.
    if (!EFILE_CONTACT_REF.blank()) EFL.USERMEMO = "Contact/Ref. " + EFILE_CONTACT_REF.clip();
    EF_LOG_HEADER.put();
  } else {
    rt::message("There was a problem sending the electronic filing Bulk CAC Request Email||This may be caused by a "
                "problem connecting to the Internet, your security settings, incorrect Email parameter settings or "
                "a problem with your email account.||The Bulk CAC Request has been added to the electronic filing "
                "log ready to be re-sent.",
                "Problem sending Email", rt::Icon::Exclamation);
  }
}

// Bit 1 of the Access rights grants entry, and the master password follows. The three globals are
// then reset, so a previous run's list, count or repeat setting cannot carry into this one.
void SendCACEmail() {
  using namespace rt::ui;
  if (!(askRights(kAccessKey, kRightsList) & 1)) {
    showAccessRestricted(kAccessKey);
    return;
  }
  if (!masterPasswordGiven()) return;
  rt::TableUse presenters(PRESENTERS), companies(COMPANY);
  CAC_AGAIN = 0;
  CACLIST = "";
  NOCOMPANIES = 0;
  PRESENTERS.clear();
  std::vector<std::pair<std::string, int32_t>> entries;
  // Presenter names are gathered once, in name order, with blank names left out. Each name keeps
  // its record ID because the drop list returns only the name.
  if (PRESENTERS.set(PRE.NAMEKEY) == 0)
    while (PRESENTERS.next() == 0)
      if (!PRE.NAME.blank()) entries.emplace_back(PRE.NAME.clip(), PRE.ID);
  PRESENTERS.clear();
  std::string chosen, list, count = "0";
  int again = 0;
  Window w("Request Company Authentication Codes (CAC's)", "SendCACEmail");
  w.at({0, 0, 330, 250}).flags(WF_CENTRED).icon("email2.ico").alertKey(rt::kSetAccessKey);
  w.add(Kind::Group, CAC_PRESENTER_GROUP, "Select Presenter", {6, 4, 318, 30});
  w.add(Kind::Prompt, CAC_PRESENTER_PROMPT, "Presenter:", {14, 16, 50, 10});
  std::vector<std::string> names;
  for (auto& e : entries) names.push_back(e.first);
  w.add(Kind::DropList, CAC_PRESENTER, "", {70, 15, 240, 11}).choices(names).use(chosen);
  w.add(Kind::Group, CAC_COMPANIES_GROUP, "Companies for selected Presenter", {6, 38, 318, 170});
  w.add(Kind::Text, CAC_LIST, "", {14, 50, 302, 110}).use(list).flags(CF_READONLY);
  w.add(Kind::Prompt, CAC_COUNT_PROMPT, "No. Companies:", {14, 164, 60, 10});
  w.add(Kind::String, CAC_COUNT, "", {80, 164, 40, 10}).use(count);
  w.add(Kind::String, CAC_NOTE,
        "The list above shows companies which do not have a CAC code. (Excludes companies with a missing company "
        "registration number).",
        {14, 178, 302, 20});
  w.add(Kind::Check, CAC_AGAIN_CHECK, "Request CAC again for companies shown as requested (indicated by a CAC of  X)",
        {6, 212, 318, 10})
      .use(again);
  w.add(Kind::Button, CAC_CLOSE, "Close", {6, 230, 60, 14}).flags(CF_CANCEL);
  w.add(Kind::Button, CAC_COPY, "Copy to clipboard", {120, 230, 90, 14});
  w.add(Kind::Button, CAC_SEND, "Send CAC Request", {230, 230, 94, 14}).flags(CF_DISABLED);
  w.open();
  auto show = [&] {
    list = CACLIST.clip();
    count = std::to_string(NOCOMPANIES);
  };
  // Loads the presenter with the chosen name into PRE by ID. When two presenters share a name, the
  // first in name order is read. False means no match or a failed read.
  auto readPresenter = [&] {
    for (auto& e : entries)
      if (e.first == chosen) {
        PRESENTERS.clear();
        PRE.ID = e.second;
        return PRESENTERS.get(PRE.IDKEY) == 0;
      }
    return false;
  };
  // The loop ends when accept reports no event, which follows closing the window. Apart from the
  // alert key, only accepted and new-selection events go further.
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code == rt::EVENT_ALERTKEY && e.param == rt::kSetAccessKey) rt::ds_SetAccess(kAccessKey, kRightsList);
    if (e.code != rt::EVENT_ACCEPTED && e.code != rt::EVENT_NEWSELECTION) continue;
    // Send is enabled only when there is at least one company and the presenter's method is "XM"
    // with USECONSENTRY 1. The warning appears only when companies exist but the presenter cannot
    // e-mail.
    if (e.control == CAC_PRESENTER && readPresenter()) {
      Extract_Companies_without_CAC(PRE.ID);
      show();
      if (NOCOMPANIES < 1) {
        w.disable(CAC_SEND);
      } else if (PRE.EFILEMETHOD.clip() != "XM" || PRE.USECONSENTRY != 1) {
        w.disable(CAC_SEND);
        rt::message("This Presenter is not set up to send emails.", "No Email", rt::Icon::Exclamation);
      } else {
        w.enable(CAC_SEND);
      }
    } else if (e.control == CAC_AGAIN_CHECK && e.code == rt::EVENT_ACCEPTED) {
      // The tick is copied to CAC_AGAIN before the re-extract because eachSelected reads that
      // global to decide whether "X" companies count.
      CAC_AGAIN = int16_t(again);
      if (readPresenter()) {
        Extract_Companies_without_CAC(PRE.ID);
        show();
        w.enable(CAC_SEND, NOCOMPANIES >= 1 && PRE.EFILEMETHOD.clip() == "XM");
      }
    } else if (e.control == CAC_COPY && e.code == rt::EVENT_ACCEPTED) {
      desktop::copyToClipboard(CACLIST.clip());
    } else if (e.control == CAC_CLOSE && e.code == rt::EVENT_ACCEPTED) {
      w.close();
    } else if (e.control == CAC_SEND && e.code == rt::EVENT_ACCEPTED) {
      // Below 20 companies nothing is sent and the window closes after the message. Example: 19
      // listed closes the window; 20 go on.
      if (NOCOMPANIES < 20) {
        rt::message(efiling::kTooFewCompanies, "Company Authentication Code Request", rt::Icon::Exclamation);
        w.close();
        continue;
      }
      // When the presenter has a PIN, a wrong or cancelled entry keeps the window open with
      // nothing sent.
      if (!PRE.CHEF_PIN.blank() && !EnterEfilePIN(PRE.CHEF_PIN.clip(), PRE.NAME.clip())) continue;
      SendBulkCACRequest();
      // Marking comes after the send, so the request text has already been taken from CACLIST.
      Extract_Companies_without_CAC_MarkX(PRE.ID);
      w.close();
    }
  }
}

namespace {
// Registers the window under its procedure name; the thread parameters are ignored.
ProcedureRegistration registerSendCACEmail(proc::SendCACEmail, [](const rt::ThreadParameters&) { SendCACEmail(); });
}  // namespace

}  // namespace tq
