/*
 * Carries out the authentication code request on the tables. It lists a presenter's qualifying
 * companies into CACLIST and NOCOMPANIES, writes the request to the e-filing log and sends it, and
 * tags the listed companies "X". All three steps read globals filled beforehand: PRE for the
 * presenter, and CAC_AGAIN for whether already tagged companies count.
 */
#include "main/efiling/cac_request_controls.h"
#include "main/efiling/cac_request_rules.h"
#include "main/efiling/cac_request_window.h"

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
#include "functions/efiling/efiling_log.h"
#include "functions/efiling/email_filing.h"
#include "functions/identifiers/FULLCONAME.h"
#include "main/efiling/mail_reply_rules.h"
#include "main/efiling/send_email.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/transaction.h"

namespace tq {

namespace {

// Visits each company that cacSelected accepts, in name-key order, with its record loaded in COM.
// When the key cannot be set, nothing is visited.
template <typename Each>
void eachSelected(int32_t presenterId, Each each) {
  rt::TableUse use(COMPANY);
  COMPANY.clear();
  if (COMPANY.set(COM.NAMEKEY) != 0) return;
  while (COMPANY.next() == 0)
    if (efiling::cacSelected(COM.PRESENTER_ID, presenterId, COM.REGNO.view(), COM.EF_TAG.view(), CAC_AGAIN == 1))
      each();
}

}  // namespace

// Example: two companies give "A Ltd (123)\r\nB Ltd (456)" and a count of 2; with none the list is
// empty and the count 0.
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

void Extract_Companies_without_CAC_MarkX(int32_t presenterId) {
  std::vector<int32_t> ids;
  // Ids are gathered in a full walk before any write. CAC_AGAIN must still match the value the
  // list was built with.
  eachSelected(presenterId, [&] { ids.push_back(COM.COMPANYID); });
  // Every listed company is marked, or none.
  rt::TableUse use(COMPANY);
  rt::Transaction tx({&COMPANY}, 10);
  // When the transaction cannot start, no company is tagged.
  if (!tx.active()) return;
  for (int32_t id : ids) {
    COMPANY.clear();
    COM.COMPANYID = id;
    // A company that can no longer be read by id is skipped rather than ending the run.
    if (COMPANY.get(COM.COMPANYIDKEY) != 0) continue;
    COM.EF_TAG = "X";
    // A failed write returns before commit.
    if (COMPANY.put() != 0) return;
  }
  tx.commit();
}

// Needs PRE loaded and CACLIST filled. The log row is added first as not submitted, so a
// workstation that may not e-mail, or a failed send, still leaves the request queued. A successful
// send on an added row moves it to the other-email status with a submitted date and time, and a
// contact reference, when one was given, replaces the memo.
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
  // Reads back USERMEMO, so that field must be set first.
  EFL.DETAILSOFINSTRUCTION = "Bulk Company Authentication Code Request to Companies House\r\n\r\n" + std::string(EFL.USERMEMO.view());
  EFL.TOADDRESS = to;
  EFL.SUBJECT = subject;
  const bool added = efiling::addHeaderRow() == 0;
  if (!added) rt::message("An error occurred adding to the eFiling Log||" + EF_LOG_HEADER.errorText(), "", rt::Icon::Exclamation);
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
    // Without an added row, the EFL buffer is not written.
    if (!added) return;
    EFL.FILINGSTATUS = efiling::kOtherEmail;
    EFL.DATESUBMITTED = rt::today();
    EFL.TIMESUBMITTED = rt::clockNow();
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

}  // namespace tq
