/*
 * Files the work record kept on the workstation as an officer form, for callers that start a
 * submission by name. submitKeptRecord reads the kept row (plus the other-directorship rows for
 * 288a and 288c) and builds the request from it and the current hand-over. It then reads the
 * company and presenter and passes the request with its options to filing::submit. The per-form
 * entry points only choose the family and the send permission. The registrations map procedure
 * names onto them, taking the await-authority flag from the first thread parameter.
 */
#include "main/officer_forms/submission.h"

#include <cstdlib>

#include "dictionary/globals/glo.h"
#include "dictionary/services/procedure_names.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/efiling_work/efile_company_csv.h"
#include "main/filing/handover.h"
#include "main/filing/work_file.h"
#include "main/officer_forms/kept_request.h"
#include "main/officer_forms/officer_request.h"
#include "runtime/core/message.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"

namespace tq::officer_forms {


int32_t submitKeptRecord(Family family, uint8_t awaitAuthority, bool maySend) {
  std::vector<EFILE_OTHERDIR_CSV_RECORD> others;
  const bool withOthers = family == Family::Form288a || family == Family::Form288c;
  // An empty work file stops here, with a message and kNotFiled, before the hand-over or any table
  // is read.
  if (!(withOthers ? filing::readWorkRow(others) : filing::readWorkRow())) {
    rt::message("The eFiling work file holds no form to file, so nothing has been sent.", "Companies House eFiling",
                rt::Icon::Exclamation);
    return filing::kNotFiled;
  }
  const filing::HandOver h = filing::currentHandOver();
  filing::FilingRequest r = keptRequest(family, EFILE, std::move(others), threadBodyContext());
  // The hand-over holds the company id as text. Text that does not start with digits gives 0, so a
  // blank coid files against company 0.
  r.company.id = int32_t(std::strtol(rt::clip(h.coid).c_str(), nullptr, 10));
  // A hand-over with a director id, or any 288 form, files against the director. Otherwise the
  // officer is the member company reference, cut to 20 characters. A 288 form with director id 0
  // therefore gets director id 0 and no member reference.
  if (h.directorId != 0 || preSeries(family)) r.directorId = h.directorId;
  else r.memberCompanyId = rt::cut(h.memcoid, 20);
  // The form date is taken from the officer chosen just above, so it must follow the director or
  // member assignment.
  r.formDate = formDateOf(family, r.officer());
  r.contactRef = h.contactRef;
  {
    // The COMPANY table is held only for this block: long enough to read the company and presenter
    // and to test its type for the LLP wording.
    rt::TableUse companies(COMPANY);
    filing::readCompanyAndPresenter(r.company.id);
    r.log.authorityTitle = authorityTitle(family, r.form.code, COM.TYPECOMPANY.clip() == "LLP");
  }
  r.log.waitText = filing::waitText(r.form.code);
  // Only the change families build a change reason, from the change values kept with the
  // hand-over. They also submit quietly, so their caller can act on the returned outcome.
  if (looping(family)) BuildChangeReason(r, filing::currentChange());
  filing::SubmitOptions o;
  // awaitAuthority arrives as a byte; any nonzero value counts as true.
  o.awaitAuthority = awaitAuthority != 0;
  o.maySend = maySend;
  o.quiet = looping(family);
  o.problemIcon = rt::Icon::Information;
  return filing::submit(r, o);
}

}  // namespace tq::officer_forms

namespace tq {

using officer_forms::Family;
using officer_forms::submitKeptRecord;

// These four ignore the outcome and may send only when the workstation can email. The change entry
// points take maySend from their caller and return the outcome.
void Efile_AP01_submit(uint8_t a) { submitKeptRecord(Family::Appointment, a, GLO::WORKSTATIONCANEMAIL != 0); }
void Efile_TM01_submit(uint8_t a) { submitKeptRecord(Family::Termination, a, GLO::WORKSTATIONCANEMAIL != 0); }
void Efile_288a_submit(uint8_t a) { submitKeptRecord(Family::Form288a, a, GLO::WORKSTATIONCANEMAIL != 0); }
void Efile_288b_submit(uint8_t a) { submitKeptRecord(Family::Form288b, a, GLO::WORKSTATIONCANEMAIL != 0); }
int32_t Efile_CH01_submit(uint8_t a, bool maySend) { return submitKeptRecord(Family::Change, a, maySend); }
int32_t Efile_288c_submit(uint8_t a, bool maySend) { return submitKeptRecord(Family::Form288c, a, maySend); }

namespace {
// The flag is the first thread parameter read as a decimal number. Text that is not a number gives
// 0, and the result is narrowed to a byte.
uint8_t flagOf(const rt::ThreadParameters& p) { return uint8_t(std::atoi(std::string(p.p1).c_str())); }
const ProcedureRegistration kAp01Submit(proc::Efile_AP01_submit,
                                        [](const rt::ThreadParameters& p) { Efile_AP01_submit(flagOf(p)); });
const ProcedureRegistration k288aSubmit(proc::Efile_288a_submit,
                                        [](const rt::ThreadParameters& p) { Efile_288a_submit(flagOf(p)); });
const ProcedureRegistration k288bSubmit(proc::Efile_288b_submit,
                                        [](const rt::ThreadParameters& p) { Efile_288b_submit(flagOf(p)); });
const ProcedureRegistration kTm01Submit(proc::Efile_TM01_submit,
                                        [](const rt::ThreadParameters& p) { Efile_TM01_submit(flagOf(p)); });
const ProcedureRegistration kCh01Submit(proc::Efile_CH01_submit, [](const rt::ThreadParameters& p) {
  Efile_CH01_submit(flagOf(p), GLO::WORKSTATIONCANEMAIL != 0);
});
const ProcedureRegistration k288cSubmit(proc::Efile_288c_submit, [](const rt::ThreadParameters& p) {
  Efile_288c_submit(flagOf(p), GLO::WORKSTATIONCANEMAIL != 0);
});
}  // namespace

}  // namespace tq
