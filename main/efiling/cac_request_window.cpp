/*
 * Runs the authentication code request window. SendCACEmail checks the access right and the master
 * password, resets the shared globals, and passes each event to a CacWindow. CacWindow loads the
 * chosen presenter into PRE, refreshes the list through Extract_Companies_without_CAC and decides
 * whether Send is enabled. Send calls SendBulkCACRequest and then tags the companies. CAC_AGAIN,
 * CACLIST and NOCOMPANIES carry state between these steps.
 */
#include "main/efiling/cac_request_window.h"

#include <string>
#include <utility>
#include <vector>

#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/person/presenters.h"
#include "dictionary/tables/subscription.h"
#include "functions/efiling/EnterEfilePIN.h"
#include "functions/net/desktop_services.h"
#include "functions/passwords/ENTERPASSWORD.h"
#include "functions/passwords/password_digest.h"
#include "main/common/form_rights.h"
#include "main/efiling/cac_request_controls.h"
#include "main/efiling/cac_request_rules.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/rights/rights.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

using namespace rt::ui;

constexpr const char* kCacRequestAccessKey = "SendCACEmail";
constexpr const char* kCacRequestRights = "Access";

// Returns true without asking when there is no subscription row or its password is blank.
// Otherwise the typed password is taken out of ENTERED_PWRD, the global is emptied, the digests
// are compared, and the local copy is wiped before returning.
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

// Holds the window, the values its controls are bound to, and the name-to-ID pairs that turn the
// drop-list choice back into a presenter record.
struct CacWindow {
  Window& w;
  CacValues v;
  std::vector<std::pair<std::string, int32_t>> entries;  // presenter names and records

  // The first entry with the chosen name wins, so of two presenters sharing a name the first in
  // name order is read. False means no match or a failed read.
  bool readPresenter() {
    for (auto& e : entries)
      if (e.first == v.chosen) {
        PRESENTERS.clear();
        PRE.ID = e.second;
        return PRESENTERS.get(PRE.IDKEY) == 0;
      }
    return false;
  }
  void showCompanies() {
    Extract_Companies_without_CAC(PRE.ID);
    v.list = CACLIST.clip();
    v.count = std::to_string(NOCOMPANIES);
  }
  // Send is enabled only with at least one company and a presenter whose method is "XM" with
  // USECONSENTRY 1. The warning shows only when companies exist but e-mail is not set up.
  void presenterChosen() {
    if (!readPresenter()) return;
    showCompanies();
    if (NOCOMPANIES < 1) {
      w.disable(CAC_SEND);
    } else if (PRE.EFILEMETHOD.clip() != "XM" || PRE.USECONSENTRY != 1) {
      w.disable(CAC_SEND);
      rt::message("This Presenter is not set up to send emails.", "No Email", rt::Icon::Exclamation);
    } else {
      w.enable(CAC_SEND);
    }
  }
  void againTicked() {
    // The tick is copied before the re-extract because eachSelected reads CAC_AGAIN on every
    // company.
    CAC_AGAIN = int16_t(v.again);
    if (!readPresenter()) return;
    showCompanies();
    w.enable(CAC_SEND, NOCOMPANIES >= 1 && PRE.EFILEMETHOD.clip() == "XM");
  }
  void send() {
    // Example: 19 companies show the message and close the window; 20 go on to the PIN and the
    // send.
    if (NOCOMPANIES < efiling::kLeastCacCompanies) {
      rt::message(efiling::kTooFewCompanies, "Company Authentication Code Request", rt::Icon::Exclamation);
      w.close();
      return;
    }
    // A wrong or cancelled PIN leaves the window open with nothing sent.
    if (!PRE.CHEF_PIN.blank() && !EnterEfilePIN(PRE.CHEF_PIN.clip(), PRE.NAME.clip())) return;
    SendBulkCACRequest();
    Extract_Companies_without_CAC_MarkX(PRE.ID);
    w.close();
  }
  void handle(const rt::Event& e) {
    if (e.code == rt::EVENT_ALERTKEY && e.param == rt::kSetAccessKey)
      rt::ds_SetAccess(kCacRequestAccessKey, kCacRequestRights);
    // A new selection acts only for the presenter drop list; every other control responds to
    // accepted events alone.
    if (e.code == rt::EVENT_NEWSELECTION && e.control == CAC_PRESENTER) return presenterChosen();
    if (e.code != rt::EVENT_ACCEPTED) return;
    switch (e.control) {
      case CAC_PRESENTER: presenterChosen(); break;
      case CAC_AGAIN_CHECK: againTicked(); break;
      case CAC_COPY: desktop::copyToClipboard(CACLIST.clip()); break;
      case CAC_CLOSE: w.close(); break;
      case CAC_SEND: send(); break;
      default: break;
    }
  }
};

// Returns the presenter names in name order, without blank ones, each with its record ID.
// PRESENTERS is cleared after the walk so that no presenter is left loaded.
std::vector<std::pair<std::string, int32_t>> presenterEntries() {
  std::vector<std::pair<std::string, int32_t>> entries;
  PRESENTERS.clear();
  if (PRESENTERS.set(PRE.NAMEKEY) == 0)
    while (PRESENTERS.next() == 0)
      if (!PRE.NAME.blank()) entries.emplace_back(PRE.NAME.clip(), PRE.ID);
  PRESENTERS.clear();
  return entries;
}

}  // namespace

void SendCACEmail() {
  if (!(askRights(kCacRequestAccessKey, kCacRequestRights) & 1)) {
    showAccessRestricted(kCacRequestAccessKey);
    return;
  }
  if (!masterPasswordGiven()) return;
  // The globals are reset so that a previous run's list, count or repeat setting cannot carry into
  // this one.
  rt::TableUse presenters(PRESENTERS), companies(COMPANY);
  CAC_AGAIN = 0;
  CACLIST = "";
  NOCOMPANIES = 0;
  Window w("Request Company Authentication Codes (CAC's)", "SendCACEmail");
  CacWindow c{w, {}, presenterEntries()};
  for (auto& e : c.entries) c.v.presenters.push_back(e.first);
  declareWindow(w, c.v);
  w.open();
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    c.handle(e);
  }
}

namespace {
ProcedureRegistration registerSendCACEmail(proc::SendCACEmail, [](const rt::ThreadParameters&) { SendCACEmail(); });
}  // namespace

}  // namespace tq
