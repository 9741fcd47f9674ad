#include "main/officer_forms/submission.h"

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/services/procedure_names.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "dictionary/tables/efiling_log/ef_log_trans.h"
#include "dictionary/tables/efiling_work/efile_company_csv.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/efiling/efiling_log.h"
#include "functions/efiling/gateway.h"
#include "functions/efiling/gateway_answer.h"
#include "functions/efiling/gateway_settings.h"
#include "functions/efiling/govtalk_envelope.h"
#include "functions/efiling/xml_text.h"
#include "functions/identifiers/FULLCONAME.h"
#include "functions/identifiers/GETCOMPANY.h"
#include "functions/messages/STANDARDMESSAGE.h"
#include "functions/net/desktop_services.h"
#include "main/officer_forms/body_rules.h"
#include "main/filing/handover.h"
#include "main/filing/submission.h"
#include "main/filing/work_file.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/transaction.h"

namespace tq::officer_forms {

using namespace filing;

namespace {

int32_t readFormDate(Family family) {
  std::string text;
  switch (family) {
    case Family::Appointment:
    case Family::Form288a: text = EFILE.APPOINTMENT_DATE.clip(); break;
    case Family::Termination:
    case Family::Form288b: text = EFILE.DATE_TERMINATION.clip(); break;
    case Family::Change:
    case Family::Form288c: text = EFILE.DATE_CHANGE.clip(); break;
  }
  auto d = rt::readDate(text, "@d06");
  return d ? *d : 0;
}

std::string body(Family family, int32_t envelope, int32_t created,
                 const std::vector<EFILE_OTHERDIR_CSV_RECORD>& others) {
  switch (family) {
    case Family::Appointment: return Body_AP01(envelope, created);
    case Family::Termination: return Body_TM01(envelope, created);
    case Family::Change: return Body_CH01(envelope, created);
    case Family::Form288a: return form288aBody(EFILE, others, envelope, created, threadBodyContext());
    case Family::Form288b: return Body_288b(envelope, created);
    case Family::Form288c: return form288cBody(EFILE, others, envelope, created, threadBodyContext());
  }
  return {};
}


}  // namespace

int32_t submitForm(Family family, uint8_t awaitAuthority, bool maySend) {
  const bool authority = awaitAuthority != 0;
  const bool loop = looping(family);
  rt::TableUse companies(COMPANY), presenters(PRESENTERS), headers(EF_LOG_HEADER), rows(EF_LOG_TRANS);
  std::vector<EFILE_OTHERDIR_CSV_RECORD> others;
  const bool withOthers = family == Family::Form288a || family == Family::Form288c;
  if (!(withOthers ? filing::readWorkRow(others) : filing::readWorkRow())) {
    rt::message("The eFiling work file holds no form to file, so nothing has been sent.", "Companies House eFiling",
                rt::Icon::Exclamation);
    return kNotFiled;
  }
  const HandOver handOver = filing::currentHandOver();
  const int32_t created = rt::today(), createdTime = rt::clockNow();
  const std::string formCode = preSeries(family) ? fixedFormCode(family) : EFILE.FORMREF.clip();

  XmlBuffer document(kDocumentLimit);
  std::string transactionId;
  int32_t envelope = 0;
  if (!authority) {
    envelope = GetNextEnvelopeNumber();
    if (envelope == 0) {
      rt::message("The next envelope number could not be taken, so this instruction HAS NOT BEEN SUBMITTED.",
                  "Companies House eFiling", rt::Icon::Exclamation);
      return kNotFiled;
    }
    document.append(WriteGovTalkHeader(formCode, created, transactionId));
  }
  document.append(body(family, envelope, created, others));
  if (!authority) document.append(rt::clip(WriteGovTalkFooter()));
  if (document.cutOff) {
    rt::message("The document of Form " + formCode +
                    " is longer than 500,000 characters, so it has not been filed and nothing has been sent.",
                "Companies House eFiling", rt::Icon::Exclamation);
    return kNotFiled;
  }
  const std::string stored = rt::clip(document.text);
  if (loop) BuildChangeReason();

  EF_LOG_HEADER.clear();
  EFL.COMPANYID = int32_t(std::strtol(rt::clip(handOver.coid).c_str(), nullptr, 10));
  GETCOMPANY(EFL.COMPANYID);
  EFL.COMPANYNAME = FULLCONAME();
  if (handOver.directorId != 0 || preSeries(family)) {
    EFL.DIRECTORID = handOver.directorId;
  } else {
    EFL.DIRECTORID = 0;
    EFL.MEMBER_COMPANYID = rt::cut(handOver.memcoid, 20);
  }
  EFL.EFILEMETHOD = "XML";
  EFL.ENVELOPENUMBER = envelope;
  EFL.CH_XML_SUBMISSIONTRANSACTIONID = transactionId;
  EFL.FORMNUMBER = formCode;
  EFL.FORMDATE = readFormDate(family);
  EFL.FILINGSTATUS = authority ? "Preparing CSQ" : std::string(efiling::kNotSubmitted);
  EFL.DATECREATED = created;
  EFL.TIMECREATED = createdTime;
  EFL.BODYTEXTBLOB = efiling::maskCredential(stored);
  EFL.GENERATEDBYBUILDNO = VERNO.view();
  if (const int code = efiling::addHeaderRow(); code != 0) {
    rt::message(logFailureText(EF_LOG_HEADER.errorText()) + "||Nothing has been sent.", "Companies House eFiling",
                rt::Icon::Exclamation);
    return kNotFiled;
  }

  if (authority) {
    COMPANY.clear();
    COM.COMPANYID = EFL.COMPANYID;
    COMPANY.get(COM.COMPANYIDKEY);
    PRESENTERS.clear();
    PRE.ID = COM.PRESENTER_ID;
    PRESENTERS.get(PRE.IDKEY);
    const bool llp = COM.TYPECOMPANY.clip() == "LLP";
    submissionHooks().requestAuthority("", "", authorityTitle(family, formCode, llp), stored, created, 0);
    return 333333;
  }
  if (!maySend) {
    if (loop) return 222222;
    STANDARDMESSAGE("efile_offline");
    return 222222;
  }

  std::string answer, errorText;
  const int32_t outcome =
      CommunicateWithCH(waitText(formCode), transactionId, stored, false, answer, errorText, 0, 0);
  answer = rt::cut(answer, 50000);
  errorText = rt::cut(errorText, 500);
  const OutcomeEffect e = outcomeEffect(outcome);
  std::string logError;
  const int logCode = recordSendOutcome(e, outcome, formCode, rt::clip(handOver.contactRef), stored, answer,
                                        gatewayRejectText(outcome, errorText), logError);
  if (logCode != 0 && outcome == 0) {
    rt::message("The instruction was sent to Companies House, but " + logFailureText(logError),
                "Companies House eFiling", rt::Icon::Exclamation);
    return outcome;
  }
  if (!loop) showSendOutcome(e, answer, gatewayErrorText(outcome, errorText), rt::Icon::Information);
  if (logCode != 0) rt::message(logFailureText(logError), "Companies House eFiling", rt::Icon::Exclamation);
  return outcome;
}

}  // namespace tq::officer_forms

namespace tq {

void Efile_AP01_submit(uint8_t awaitAuthority) {
  officer_forms::submitForm(officer_forms::Family::Appointment, awaitAuthority, GLO::WORKSTATIONCANEMAIL != 0);
}

void Efile_TM01_submit(uint8_t awaitAuthority) {
  officer_forms::submitForm(officer_forms::Family::Termination, awaitAuthority, GLO::WORKSTATIONCANEMAIL != 0);
}

void Efile_288a_submit(uint8_t awaitAuthority) {
  officer_forms::submitForm(officer_forms::Family::Form288a, awaitAuthority, GLO::WORKSTATIONCANEMAIL != 0);
}

void Efile_288b_submit(uint8_t awaitAuthority) {
  officer_forms::submitForm(officer_forms::Family::Form288b, awaitAuthority, GLO::WORKSTATIONCANEMAIL != 0);
}

int32_t Efile_CH01_submit(uint8_t awaitAuthority, bool maySend) {
  return officer_forms::submitForm(officer_forms::Family::Change, awaitAuthority, maySend);
}

int32_t Efile_288c_submit(uint8_t awaitAuthority, bool maySend) {
  return officer_forms::submitForm(officer_forms::Family::Form288c, awaitAuthority, maySend);
}

namespace {
const ProcedureRegistration kAp01Submit(proc::Efile_AP01_submit, [](const rt::ThreadParameters& p) {
  Efile_AP01_submit(uint8_t(std::atoi(std::string(p.p1).c_str())));
});
const ProcedureRegistration k288aSubmit(proc::Efile_288a_submit, [](const rt::ThreadParameters& p) {
  Efile_288a_submit(uint8_t(std::atoi(std::string(p.p1).c_str())));
});
const ProcedureRegistration k288bSubmit(proc::Efile_288b_submit, [](const rt::ThreadParameters& p) {
  Efile_288b_submit(uint8_t(std::atoi(std::string(p.p1).c_str())));
});
const ProcedureRegistration kTm01Submit(proc::Efile_TM01_submit, [](const rt::ThreadParameters& p) {
  Efile_TM01_submit(uint8_t(std::atoi(std::string(p.p1).c_str())));
});
}  // namespace

}  // namespace tq
