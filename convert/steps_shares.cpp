// Steps over members, share classes and share movements.
#include <string>
#include <unordered_map>

#include "convert/conversion_step.h"
#include "convert/step_rules.h"
#include "convert/steps.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypes.h"

namespace tq::convert {

namespace {

// True when the clipped text contains anything that upper-casing would change.
bool notUpper(std::string_view text) { return rt::clip(text) != upperText(rt::clip(text)); }

// The member reference of every movement by its identifier: what the other
// half of a transfer is looked up in while the walk holds the movement file
// (a second open of the file beside the walk's exclusive one is refused).
// Kept in step with the walk's own writes.
class MatchingMovements {
 public:
  // Reads the whole movement file once, before the walk takes it.
  MatchingMovements() {
    useTable(MOVEMENTS);
    for (MOVEMENTS.set(); MOVEMENTS.next() == 0;) refs_[MOV.MOVEMENTID] = rt::clip(MOV.MEMBE_COMPANYRID.str());
  }
  // The member reference of movement `id`; false when there is none.
  bool find(int32_t id, std::string& ref) const {
    auto it = refs_.find(id);
    if (it == refs_.end()) return false;
    ref = it->second;
    return true;
  }
  // Both take the id and reference from the movement in the buffer, so they must be called while
  // it holds the record the walk has decided on.
  void written() { refs_[MOV.MOVEMENTID] = rt::clip(MOV.MEMBE_COMPANYRID.str()); }
  void deleted() { refs_.erase(MOV.MOVEMENTID); }

 private:
  std::unordered_map<int32_t, std::string> refs_;
};

}  // namespace

void CheckMembers() {
  StepSpec spec{"Checking Members", 903001, &MEMBERS};
  spec.endText = "Writing to disk - this may take a few minutes";
  runStep(spec, [] {
    // Both ids are upper-cased whenever either one isn't, and the record is written.
    if (!notUpper(MEM.MEMBERID.str()) && !notUpper(MEM.MEMBER_COMPANYID.str())) return Outcome::Keep;
    MEM.MEMBERID = upperText(MEM.MEMBERID.str());
    MEM.MEMBER_COMPANYID = upperText(MEM.MEMBER_COMPANYID.str());
    return Outcome::Write;
  });
}

void ConvertShareTypes() {
  StepSpec spec{"Converting Share Types", 0, &SHARETYPES};
  runStep(spec, [] {
    bool changed = false;
    if (OldDataVersion() < 902006) {
      // For older folders the restricted flag becomes a securities type: Restricted gives D and
      // anything else gives A. The old field is then blanked.
      SHA.FORM42TYPEOFSECURITIES = rt::clip(SHA.FORM42RESTRICTED.str()) == "Restricted" ? "D" : "A";
      SHA.FORM42RESTRICTED = "";
      changed = true;
    }
    // Generic rights wording, matched case-insensitively, is blanked.
    std::string rights = upperText(rt::clip(SHA.RIGHTS.str()));
    if (rights == "ORDINARY" || rights == "PREFERENCE" || rights == "OTHER") {
      SHA.RIGHTS = "";
      changed = true;
    }
    return changed ? Outcome::Write : Outcome::Keep;
  });
}

void CheckShareTransactions() {
  StepSpec spec{"Checking Share Transactions File", 1501001, &MOVEMENTS};
  if (OldDataVersion() >= spec.gate) return;
  useTable(MEMBERS);
  MatchingMovements matching;
  runStep(spec, [&matching] {
    bool changed = false;
    if (MOV.UNREGISTERED) {
      MOV.DATE = 0;
      changed = true;
    }
    if (OldDataVersion() < 903001) {
      if (!rt::clip(MOV.OTHER_MEMBERID.str()).empty()) {
        MEMBERS.clear();
        // The other member is first looked up as its id upper-cased, plus C and the company id:
        // other member ab1 in company 42 is looked for as AB1C42. If that fails, the member of the
        // matching movement is used and its id taken.
        MEM.MEMBER_COMPANYID = upperText(rt::clip(MOV.OTHER_MEMBERID.str())) + "C" + std::to_string(MOV.COMPANYID);
        if (MEMBERS.get(MEM.MEMBERCOMPANYIDKEY) != 0) {
          std::string other;
          if (matching.find(MOV.MATCHINGMOVEMENTID, other)) {
            MEMBERS.clear();
            MEM.MEMBER_COMPANYID = other;
            if (MEMBERS.get(MEM.MEMBERCOMPANYIDKEY) == 0) {
              MOV.OTHER_MEMBERID = MEM.MEMBERID;
              changed = true;
            }
          }
        }
      }
      if (notUpper(MOV.MEMBE_COMPANYRID.str()) || notUpper(MOV.OTHER_MEMBERID.str())) {
        MOV.MEMBE_COMPANYRID = upperText(MOV.MEMBE_COMPANYRID.str());
        MOV.OTHER_MEMBERID = upperText(MOV.OTHER_MEMBERID.str());
        changed = true;
      }
    }
    // A movement without a member is deleted and dropped from the map, and a changed one is
    // entered again, so later lookups in this walk see the file as written.
    if (rt::clip(MOV.MEMBE_COMPANYRID.str()).empty()) {
      matching.deleted();
      return Outcome::Delete;
    }
    if (changed) matching.written();
    return changed ? Outcome::Write : Outcome::Keep;
  });
}

void VerifyTransfers() {
  StepSpec spec{"Verifying transfers", 1201080, &MOVEMENTS, MOV.COMPANYTRANSFERKEY, Basis::Records};
  if (OldDataVersion() >= spec.gate) return;
  useTable(MEMBERS);
  MatchingMovements matching;
  runStep(spec, [&matching] {
    if (MOV.MATCHINGMOVEMENTID == 0) return Outcome::Keep;
    std::string other;
    // A matching movement that no longer exists clears the other member.
    if (!matching.find(MOV.MATCHINGMOVEMENTID, other)) {
      MOV.OTHER_MEMBERID = "";
      return Outcome::Write;
    }
    // The other member is checked against the matching movement's member: other AB1 in company 42
    // agrees with AB1C42, and otherwise it is replaced by the id taken from that reference. Only
    // OTHER_MEMBERID changes here, so the map needs no update.
    std::string expected = rt::clip(MOV.OTHER_MEMBERID.str()) + "C" + std::to_string(MOV.COMPANYID);
    if (expected == other) return Outcome::Keep;
    MOV.OTHER_MEMBERID = memberIdOf(other);
    return Outcome::Write;
  });
}

}  // namespace tq::convert
