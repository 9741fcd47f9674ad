// Steps over presenters, the e-filing log, filing-action reminders and events.
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "convert/conversion_step.h"
#include "convert/step_rules.h"
#include "convert/steps.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "dictionary/tables/efiling_log/ef_log_trans.h"
#include "dictionary/tables/events/events.h"
#include "dictionary/tables/events/filingaction.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/text/ALPHANUMSPACEONLY.h"

namespace tq::convert {

namespace {

// Put in front of the user memo of every e-mail header still unsent, whose status becomes Rejected
// at the same time.
const char* const kRejectionNotice =
    "This instruction was created with an old version of the software and the format is no longer acceptable to "
    "Companies House.\r\nAccordingly, this instruction has been marked by the software as \"Rejected\".  Please "
    "note that this instruction will not have been received by Companies House and they will have no record of "
    "the instruction.\r\n\r\nPlease create a new eFiling instruction from first principles.\r\n\r\n";

// Only spaces are removed; a text of spaces alone, or an empty one, gives an empty string.
std::string leftTrimmed(std::string_view s) {
  size_t at = s.find_first_not_of(' ');
  return at == std::string_view::npos ? std::string() : std::string(s.substr(at));
}

// Moves a body text from its memo into its blob; true (changed) always.
template <typename Memo, typename Blob>
bool moveBodyText(Memo& memo, Blob& blob) {
  // The memo is clipped first. Only a non-blank text is copied into the blob, after which the memo
  // is cleared, so a blank memo leaves the blob as it was.
  std::string text = rt::clip(memo.str());
  if (!text.empty()) {
    blob = text;
    memo.clear();
  }
  return true;
}

}  // namespace

void ConvertPresenters() {
  StepSpec spec{"Converting Presenters", 0, &PRESENTERS};
  runStep(spec, [] {
    // The method is settled in order. A blank method becomes XM when a CHEF presenter id is
    // present and NO otherwise; CH becomes XM, EF becomes NO, and any other value stays. A
    // presenter with a blank name always ends as NO.
    std::string method = rt::clip(PRE.EFILEMETHOD.str());
    if (method.empty()) method = rt::clip(PRE.CHEF_PRESENTERID.str()).empty() ? "NO" : "XM";
    else if (method == "CH") method = "XM";
    else if (method == "EF") method = "NO";
    if (rt::clip(PRE.NAME.str()).empty()) method = "NO";
    PRE.EFILEMETHOD = method;
    if (rt::clip(PRE.DX_NUMBER.str()) == "0") PRE.DX_NUMBER = "";
    std::string country = PRE.COUNTRY.str();
    // The country text is written back only together with a code, so a country without one keeps
    // its old text. The NON-UK default below then applies to any non-blank country still lacking
    // an ISO code.
    std::string code = homeCountryCode(country);
    if (!code.empty()) {
      PRE.COUNTRYISO = code;
      PRE.COUNTRY = country;
    }
    if (rt::clip(PRE.COUNTRYISO.str()).empty() && !rt::clip(PRE.COUNTRY.str()).empty()) PRE.COUNTRYISO = "NON-UK";
    return Outcome::Write;
  });
}

void UpdateEfilingLogHeaders() {
  useTable(COMPANY);
  StepSpec spec{"Updating eFiling Log", 0, &EF_LOG_HEADER};
  runStep(spec, [] {
    bool changed = false;
    // Each change is gated by the folder's old data version. changed tracks whether anything
    // differs, so an untouched header is kept as it is.
    const int32_t old = OldDataVersion();
    std::string status = rt::clip(EFL.FILINGSTATUS.str());
    if (old < 1000013) {
      // The long parked wording is cut to its first 50 characters and clipped before comparing,
      // and a match is replaced by a shorter text.
      std::string parked = std::string("Document \"parked\" at Companies House pending supply of supporting information")
                               .substr(0, 50);
      if (status == "Accepted by Companies House") EFL.FILINGSTATUS = "Accepted", changed = true;
      else if (status == "Rejected by Companies House") EFL.FILINGSTATUS = "Rejected", changed = true;
      else if (status == rt::clip(parked))
        EFL.FILINGSTATUS = "Document \"parked\" pending supply of supporting inf", changed = true;
    }
    // A header without a company name takes the name of its company. When that company can't be
    // read, the buffer is cleared and the name copied is that of the cleared buffer.
    if (old < 1200000 && rt::clip(EFL.COMPANYNAME.str()).empty()) {
      COMPANY.clear();
      COM.COMPANYID = EFL.COMPANYID;
      if (COMPANY.get(COM.COMPANYIDKEY) != 0) COMPANY.clear();
      EFL.COMPANYNAME = COM.NAME.str();
      changed = true;
    }
    // Because moveBodyText always returns true, every header of a folder older than 1402110 is
    // written.
    if (old < 1402110) changed = moveBodyText(EFL.EMAILBODYTEXT, EFL.BODYTEXTBLOB) || changed;
    // The Consentry flag is recomputed from the upper-cased status, which may already have been
    // shortened above, and is written only when it differs.
    status = upperText(rt::clip(EFL.FILINGSTATUS.str()));
    uint8_t awaiting =
        status == "AWAITING AUTHORITY" || status == "CONSENTRY NOT SENT" || status == "NOT AUTHORISED" ? 1 : 0;
    if (EFL.CONSENTRYACTION != awaiting) EFL.CONSENTRYACTION = awaiting, changed = true;
    // The status is read again without upper-casing, because the tests below match exact wording.
    // The one exception is that any status starting with Submitted after leading spaces counts as
    // unsent.
    status = rt::clip(EFL.FILINGSTATUS.str());
    bool unsent = status == "Not Submitted" || status == "Awaiting Authority" || status == "Consentry not sent" ||
                  status == "Not Authorised" || leftTrimmed(status).rfind("Submitted", 0) == 0;
    // Once marked Rejected, the header no longer counts as unsent, so a later pass over it does
    // not add the notice again.
    if (upperText(rt::clip(EFL.EFILEMETHOD.str())) == "EMAIL" && unsent) {
      EFL.FILINGSTATUS = "Rejected";
      EFL.USERMEMO = kRejectionNotice + rt::clip(EFL.USERMEMO.str());
      changed = true;
    }
    return changed ? Outcome::Write : Outcome::Keep;
  });
}

void UpdateEfilingLogTransactions() {
  useTable(EF_LOG_HEADER);
  StepSpec spec{"Updating eFiling Log", 1402110, &EF_LOG_TRANS};
  runStep(spec, [] {
    bool changed = false;
    const int32_t old = OldDataVersion();
    // Short transaction texts of old folders are widened to the long wording. The first exact
    // match in the table decides, and the loop stops there.
    if (old < 1000013) {
      static const std::pair<const char*, const char*> kLong[] = {
          {"Accepted", "Accepted by Companies House"},
          {"Rejected", "Rejected by Companies House"},
          {"Document processing pending", "Document processing pending at Companies House"},
          {"Document \"parked\" pending supply of supporting information",
           "Document \"parked\" at Companies House pending supply of supporting information"},
          {"Submitted", "Submitted to Companies House"},
          {"Not Submitted", "Not Submitted to Companies House"},
      };
      std::string type = rt::clip(EFLTRAN.TYPEENTRY.str());
      for (const auto& [from, to] : kLong)
        if (type == from) {
          EFLTRAN.TYPEENTRY = to;
          changed = true;
          break;
        }
    }
    // For a transaction with an envelope number, the header is read by its id. The id is copied
    // back only when the header read differs from the one the transaction names.
    if (old < 1200000 && EFLTRAN.ENVELOPENUMBER != 0) {
      EF_LOG_HEADER.clear();
      EFL.EF_LOG_HEADERID = EFLTRAN.EF_LOG_HEADERID;
      if (EF_LOG_HEADER.get(EFL.BYEF_LOG_HEADERID) != 0) EF_LOG_HEADER.clear();
      if (EFL.EF_LOG_HEADERID != EFLTRAN.EF_LOG_HEADERID) EFLTRAN.EF_LOG_HEADERID = EFL.EF_LOG_HEADERID, changed = true;
    }
    // Called for every transaction; since moveBodyText returns true, every record of this step is
    // written.
    changed = moveBodyText(EFLTRAN.EMAILBODYTEXT, EFLTRAN.BODYTEXTBLOB) || changed;
    return changed ? Outcome::Write : Outcome::Keep;
  });
}

void CheckFilingActionForms() {
  StepSpec spec{"Checking Filing Actions...", 1401080, &FILINGACTION};
  runStep(spec, [] {
    // Reminders for withdrawn forms are deleted and those for replaced forms are renamed; the
    // withdrawn test runs first.
    static const char* const kWithdrawn[] = {"363a", "LLP363", "190", "LLP190", "318", "353"};
    static const std::pair<const char*, const char*> kRenamed[] = {
        {"225", "AA01"}, {"287", "AD01"}, {"LLP225", "LL AA01"}, {"LLP287", "LL AD01"}};
    std::string form = rt::clip(FIA.FORMNO.str());
    for (const char* w : kWithdrawn)
      if (form == w) return Outcome::Delete;
    for (const auto& [from, to] : kRenamed)
      if (form == from) {
        // The note records the change ahead of the old notes. Example: form 225 becomes AA01, with
        // notes starting "Reminder originally created as Form 225 - changed to AA01".
        FIA.FORMNO = to;
        FIA.NOTES = std::string("Reminder originally created as Form ") + from + " - changed to " + to + "\r\n\r\n" +
                    rt::clip(FIA.NOTES.str());
        return Outcome::Write;
      }
    return Outcome::Keep;
  });
}

void CheckFilingActionReminders() {
  // Holds one whole reminder record so it can be sorted and written back.
  struct Entry {
    FILINGACTION_RECORD record;
  };
  std::vector<Entry> list;
  StepSpec spec{"Checking Filing Action Reminders", 1501070, &FILINGACTION, FIA.BYDATETIME, Basis::Records};
  if (spec.gate != 0 && OldDataVersion() >= spec.gate) return;
  // Every reminder is copied out first; the file is changed only after the walk.
  runStep(spec, [&list] {
    list.push_back({FIA});
    return Outcome::Keep;
  });
  // Two reminders count as duplicates when date, time, form and the three clipped references are
  // all equal.
  auto key = [](const FILINGACTION_RECORD& r) {
    return std::make_tuple(r.DATE, r.TIME, rt::clip(r.FORMNO.str()), rt::clip(r.COMPANYREGNO.str()),
                           rt::clip(r.DIRECTORUNIQUEREF.str()), rt::clip(r.MEMBERUNIQUEREF.str()));
  };
  // The stable sort keeps records with equal keys in the order they were read.
  std::stable_sort(list.begin(), list.end(), [&](const Entry& a, const Entry& b) { return key(a.record) < key(b.record); });
  // The comparison starts from the key of a cleared buffer.
  FILINGACTION_RECORD blank{};
  {
    FILINGACTION.clear();
    blank = FIA;
  }
  std::vector<Entry> kept;
  auto compare = key(blank);
  // Walking backwards, the first record seen of each equal-key run is the last one read, so that
  // one is kept. Example: keys read as K1(a), K2, K1(c) sort to K1(a), K1(c), K2; the backward
  // walk keeps K2 and K1(c), and reversing restores key order.
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    if (key(it->record) == compare) continue;
    compare = key(it->record);
    kept.push_back(*it);
  }
  std::reverse(kept.begin(), kept.end());
  if (kept.size() == list.size()) return;  // nothing to drop: the file stays as it is
  // The file is emptied and rebuilt from the kept records in key order; a failure to empty or
  // write it stops the conversion.
  if (FILINGACTION.empty() != 0) throw ConversionFailure("The FILINGACTION file could not be emptied: " +
                                                         FILINGACTION.errorText());
  FILINGACTION.stream();
  for (const Entry& e : kept) {
    FIA = e.record;
    addChecked(FILINGACTION);
  }
  FILINGACTION.flush();
  if (FILINGACTION.errorCode() != 0) throw ConversionFailure("The FILINGACTION file could not be written: " +
                                                             FILINGACTION.errorText());
}

void ProcessReportEventLog() {
  StepSpec spec{"Processing Report/Event Log...", 1402110, &EVENTS};
  runStep(spec, [] {
    std::string description = rt::clip(EVE.DESCRIPTION.str());
    if (description.empty()) return Outcome::Delete;
    // Six spaces are appended so the compare always has six characters to look at. Example:
    // "eFile" becomes "eFile      ", whose first six characters match, so it is deleted. The test
    // is case-sensitive.
    std::string lead = leftTrimmed(EVE.DESCRIPTION.str()) + "      ";
    return lead.compare(0, 6, "eFile ") == 0 ? Outcome::Delete : Outcome::Keep;
  });
}

}  // namespace tq::convert
