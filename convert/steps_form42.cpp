// Steps of older folders over share movements and formation instructions:
// the Form 42 decision of each movement and the removal of search references
// from formation instruction names.
#include <string>

#include "convert/conversion_step.h"
#include "convert/steps.h"
#include "dictionary/tables/formation/bwa.h"
#include "dictionary/tables/formation/ecorpation.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/person/directors.h"

namespace tq::convert {

namespace {

// True when the person of the member in the MEMBERS buffer was an officer of
// its company on `date`.
bool wasDirector(int32_t date) {
  const int32_t company = MEM.COMPANYID, person = MEM.PERSONID;
  DIRECTORS.clear();
  DIR.COMPANYID = company;
  if (DIRECTORS.setAt(DIR.COMPANYIDKEY) != 0) return false;
  while (DIRECTORS.next() == 0 && DIR.COMPANYID == company)
    if (DIR.PERSONID == person && DIR.DATE_APPOINTED <= date && (DIR.DATE_LEFT == 0 || DIR.DATE_LEFT >= date))
      return true;
  return false;
}

// The member whose member-company identifier is `reference`; blank when none.
void readMember(const std::string& reference) {
  MEMBERS.clear();
  MEM.MEMBER_COMPANYID = reference;
  if (MEMBERS.get(MEM.MEMBERCOMPANYIDKEY) != 0) MEMBERS.clear();
}

}  // namespace

void ConvertQuarlowDescriptions() {
  StepSpec spec{"Convert Quarlow Descriptions", 901103, &ECORPATION};
  // A shortened name that another instruction holds already is refused by the
  // name key: that instruction keeps its reference.
  spec.duplicates = Duplicates::Skip;
  if (OldDataVersion() >= spec.gate) return;
  useTable(BWA);
  std::string account;
  if (BWA.set() == 0 && BWA.next() == 0) account = rt::clip(BWA.BWAACCOUNT.str());
  const std::string marker = "(Q-W Ref." + account;
  runStep(spec, [&marker] {
    std::string name = rt::clip(EFO.COMPANYNAME.str());
    size_t at = name.find(marker);
    if (at == std::string::npos) return Outcome::Keep;
    std::string kept = name.substr(0, at);
    kept.erase(0, kept.find_first_not_of(' ') == std::string::npos ? kept.size() : kept.find_first_not_of(' '));
    EFO.COMPANYNAME = kept;
    return Outcome::Write;
  });
}

void CreateMovementForm42Data() {
  StepSpec spec{"Creating Form 42 Data for Movements", 900800, &MOVEMENTS};
  if (OldDataVersion() >= spec.gate) return;
  useTable(DIRECTORS);
  useTable(MEMBERS);
  runStep(spec, [] {
    if (rt::clip(MOV.FORM42CONVERSIONFLAG.str()) != "O" || MOV.UNREGISTERED != 0) return Outcome::Keep;
    readMember(rt::clip(MOV.MEMBE_COMPANYRID.str()));
    bool applies = false;
    if (MOV.NOSHARES.value() > rt::Decimal(0)) {
      applies = wasDirector(MOV.DATE);
    } else if (MOV.NOSHARES.value() < rt::Decimal(0) && rt::clip(MOV.TYPE.str()) == "Transfer") {
      // The transferor's half: the member who acquires is the other one.
      readMember(rt::clip(MOV.OTHER_MEMBERID.str()) + "C" + std::to_string(MOV.COMPANYID));
      // No such member: Form 42 does not apply.
      applies = !rt::clip(MEM.MEMBER_COMPANYID.str()).empty() && wasDirector(MOV.DATE);
    }
    MOV.FORM42APPLIES = applies ? 1 : 0;
    MOV.FORM42CONVERSIONFLAG = applies ? "C" : "A";
    return Outcome::Write;
  });
}

void UpdateMovementForm42Data() {
  StepSpec spec{"Updating Form 42 Data for Movements", 902008, &MOVEMENTS};
  if (OldDataVersion() >= spec.gate) return;
  useTable(DIRECTORS);
  useTable(MEMBERS);
  runStep(spec, [] {
    if (MOV.FORM42APPLIES != 1 || rt::clip(MOV.F42_PAYE_OPERATED.str()) != "No") return Outcome::Keep;
    MOV.F42_PAYE_OPERATED = "";
    MOV.FORM42CONVERSIONFLAG = "C";
    return Outcome::Write;
  });
}

}  // namespace tq::convert
