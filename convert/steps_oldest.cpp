// Steps of the oldest folders (8.25.703 and before): formation officer and
// dividend identifiers, dividend waivers, minutes as RTF documents and other
// directorships marked internal or external.
#include <string>

#include "convert/conversion_step.h"
#include "convert/minutes_rtf.h"
#include "convert/steps.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/minutes.h"
#include "dictionary/tables/events/stdmin.h"
#include "dictionary/tables/formation/efdirectors.h"
#include "dictionary/tables/formation/efodir.h"
#include "dictionary/tables/member/divi_waivers.h"
#include "dictionary/tables/member/dividends.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/otherdirectorships.h"

namespace tq::convert {

namespace {

// The gate passed to every step in this file; the steps that test it themselves return at once
// when OldDataVersion() is at or above it.
constexpr int32_t kOldest = 825704;

// Counters shared with the identifier steps. SetNextIdentifiers resets them and has to run before
// those steps draw numbers from them.
int32_t gNextOfficerId = 1, gNextDividendId = 1;

}  // namespace

void SetNextIdentifiers() {
  useTable(EFDIRECTORS);
  gNextOfficerId = 1;
  // setEnd followed by previous reads the record with the highest ID on the key; an empty table
  // leaves 1. For example, a highest ID of 41 gives 42.
  if (EFDIRECTORS.setEnd(EFD.IDKEY) == 0 && EFDIRECTORS.previous() == 0) gNextOfficerId = EFD.DIRECTORID + 1;
  useTable(DIVIDENDS);
  gNextDividendId = 1;
  if (DIVIDENDS.setEnd(DIV.DIVIIDKEY) == 0 && DIVIDENDS.previous() == 0) gNextDividendId = DIV.DIVIID + 1;
}

void ConvertEcorpationDirectorIds() {
  StepSpec spec{"Converting Ecorpation Director IDs", kOldest, &EFDIRECTORS};
  if (OldDataVersion() >= spec.gate) return;
  useTable(EFODIR);
  runStep(spec, [] {
    // Post-increment, so the first officer without an ID gets the highest existing ID plus 1, and
    // each later one gets the next number.
    if (EFD.DIRECTORID == 0) EFD.DIRECTORID = gNextOfficerId++;
    // Each non-blank inline directorship becomes an EFODIR row keyed by the officer's ID. Every
    // inline pair, filled or not, is then blanked.
    for (size_t i = 0; i < EFD.OD.size(); ++i) {
      if (!rt::clip(EFD.OD[i].str()).empty()) {
        EFODIR.clear();
        EFODIR.DIRECTORID = EFD.DIRECTORID;
        EFODIR.NAME = EFD.OD[i];
        EFODIR.COMPANYNO = EFD.ODN[i];
        addChecked(EFODIR, Duplicates::Skip);  // a directorship listed already is not added twice
      }
      // The pair is blanked even when the add was skipped as a duplicate, so the officer record no
      // longer carries the inline list.
      EFD.OD[i] = "";
      EFD.ODN[i] = "";
    }
    return Outcome::Write;
  });
}

void ConvertDividendIds() {
  StepSpec spec{"Converting Dividend IDs", kOldest, &DIVIDENDS};
  runStep(spec, [] {
    if (DIV.DIVIID != 0) return Outcome::Keep;
    // Pre-increment: with a highest ID of 41 the counter holds 42, dividends get 43, 44, and so
    // on, and 42 is skipped here.
    DIV.DIVIID = ++gNextDividendId;  // the first so numbered gets the highest plus 2
    return Outcome::Write;
  });
}

void ConvertDividendWaivers() {
  StepSpec spec{"Converting Dividend Waivers", kOldest, &DIVI_WAIVERS};
  runStep(spec, [] {
    // A waiver with neither a percentage nor an amount becomes a full 100% waiver; any waiver with
    // a value is kept.
    if (DIVW.PERCENTAGE.value() != rt::Decimal(0) || DIVW.MONETARYVALUE.value() != rt::Decimal(0)) return Outcome::Keep;
    DIVW.PERCENTAGE = rt::Decimal(100);
    return Outcome::Write;
  });
}

void ConvertMembersWaiverPercent() {
  StepSpec spec{"Converting Members Waiver %", kOldest, &MEMBERS};
  runStep(spec, [] {
    // Only members whose N_1 equals 1 and whose waiver percentage is zero are raised to 100.
    if (MEM.N_1 != 1 || MEM.WIAVER_PERCENT.value() != rt::Decimal(0)) return Outcome::Keep;
    MEM.WIAVER_PERCENT = rt::Decimal(100);
    return Outcome::Write;
  });
}

void ConvertMinutes() {
  StepSpec spec{"Convert Minutes", kOldest, &MINUTES, MIN.COMPANYIDKEY, Basis::Records};
  if (OldDataVersion() >= spec.gate) return;
  useTable(COMPANY);
  runStep(spec, [] {
    // Narratives that are already RTF are left alone, so running the step again does not wrap them
    // twice.
    if (isRtf(MIN.NARRATIVE.str())) return Outcome::Keep;
    COMPANY.clear();
    COM.COMPANYID = MIN.COMPANYID;
    // A missing company leaves a cleared buffer, so the heading and registration number come out
    // blank.
    if (COMPANY.get(COM.COMPANYIDKEY) != 0) COMPANY.clear();
    // The correspondence address is used as the heading when it is filled; otherwise the company
    // name is used.
    std::string heading = rt::clip(COM.CORRESPADDRESS.str()).empty() ? COM.NAME.str() : COM.CORRESPADDRESS.str();
    MIN.NARRATIVE = minuteDocument(heading, COM.REGNO.str(), MIN.DESCRIPTION.str(), MIN.PLACEHELD.str(), MIN.DATE,
                                   MIN.NARRATIVE.str());
    return Outcome::Write;
  });
}

void ConvertStandardMinutes() {
  StepSpec spec{"Convert Standard Minutes", kOldest, &STDMIN, STDMIN.record.NAMEKEY, Basis::Records};
  runStep(spec, [] {
    if (isRtf(STDMIN.record.NARRATIVE.str())) return Outcome::Keep;
    STDMIN.record.NARRATIVE = standardMinuteDocument(STDMIN.record.SUBJECT.str(), STDMIN.record.PLACEHELD.str(),
                                                     STDMIN.record.NARRATIVE.str());
    return Outcome::Write;
  });
}

void ConvertOtherDirectorships() {
  StepSpec spec{"Convert Other Directorships", kOldest, &OTHERDIRECTORSHIPS, OTH.COMPANYNAMEKEY, Basis::Records};
  if (OldDataVersion() >= spec.gate) return;
  useTable(COMPANY);
  runStep(spec, [] {
    COMPANY.clear();
    // Only the first 50 characters are used as the lookup key on the company name.
    COM.NAME = OTH.COMPANY_NAME.str().substr(0, 50);
    if (COMPANY.get(COM.NAMEKEY) != 0) COMPANY.clear();
    // A failed lookup leaves a cleared name, which gives "External". "Internal" needs the whole
    // clipped directorship name to equal the company's clipped name.
    OTH.S_1 = rt::clip(OTH.COMPANY_NAME.str()) == rt::clip(COM.NAME.str()) ? "Internal" : "External";
    return Outcome::Write;
  });
}

}  // namespace tq::convert
