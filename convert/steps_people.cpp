// Steps over persons, officers and members: countries, references, details.
#include <string>

#include "convert/conversion_step.h"
#include "convert/step_rules.h"
#include "convert/steps.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "functions/text/IDFROMSTRING.h"

namespace tq::convert {

namespace {

// The linked person of an officer or member, blank when missing.
void readPerson(int32_t personId) {
  // The buffer is cleared first, so a missing person leaves blank fields. Otherwise the key built
  // next would use the previous person's details.
  PERSON.clear();
  PER.PERSONID = personId;
  if (PERSON.get(PER.BYPERSONID) != 0) PERSON.clear();
}

// Acts only when the code is blank. For example, name "GB" with an empty code becomes "United
// Kingdom"/"GBR". It returns true so the caller writes the record.
bool settlePair(auto& nameField, auto& codeField) {
  if (!rt::clip(codeField.str()).empty()) return false;
  std::string name = nameField.str(), code;
  settleCountry(name, code);
  nameField = name;
  codeField = code;
  return true;
}

// Reads the PERSON buffer, so the caller must have the right person loaded first. `own` is the
// record's own identifier, which makes keys of different records differ.
std::string personKey(int32_t own) {
  return referenceKey(PER.SURNAME.str(), PER.FORENAMES.str(), PER.DATE_BIRTH, PER.ADDRESSPOSTCODE.str(),
                      std::to_string(own));
}

// The service-address rules of an officer or member, then its reference.
template <typename R>
bool serviceAddressRules(R& r) {
  // An option of 0 becomes 1. Under every option except 3, any filled service address field is
  // then blanked, so only option 3 keeps a service address.
  bool changed = false;
  if (r.SERVICEADDRESSOPTION == 0) {
    r.SERVICEADDRESSOPTION = 1;
    changed = true;
  }
  if (r.SERVICEADDRESSOPTION != 3) {
    bool filled = false;
    for (auto* f : {&r.SERVICEADDRESS1, &r.SERVICEADDRESS2, &r.SERVICEADDRESS3, &r.SERVICEADDRESSTOWN,
                    &r.SERVICEADDRESSCOUNTY, &r.SERVICEADDRESSCOUNTRY})
      filled = filled || !rt::clip(f->str()).empty();
    filled = filled || !rt::clip(r.SERVICEADDRESSPOSTCODE.str()).empty() ||
             !rt::clip(r.SERVICEADDRESSCOUNTRYISO.str()).empty();
    if (filled) {
      for (auto* f : {&r.SERVICEADDRESS1, &r.SERVICEADDRESS2, &r.SERVICEADDRESS3, &r.SERVICEADDRESSTOWN,
                      &r.SERVICEADDRESSCOUNTY, &r.SERVICEADDRESSCOUNTRY})
        *f = "";
      r.SERVICEADDRESSPOSTCODE = "";
      r.SERVICEADDRESSCOUNTRYISO = "";
      changed = true;
    }
  }
  return changed;
}

// True while an appointment or membership points to the person: a person
// without names is kept then, or they would point to nothing.
bool personStillLinked(int32_t personId) {
  // Both tables are opened on every call, because this runs during the PERSON scan.
  useTable(DIRECTORS);
  useTable(MEMBERS);
  DIRECTORS.clear();
  DIR.PERSONID = personId;
  // Any officer pointing to the person is enough; members are checked only when no officer does.
  if (DIRECTORS.get(DIR.PERSONIDKEY) == 0) return true;
  MEMBERS.clear();
  MEM.PERSONID = personId;
  return MEMBERS.get(MEM.PERSONIDKEY) == 0;
}

}  // namespace

void UpdatePersonRecords() {
  StepSpec spec{"Updating Person records...", 1302000, &PERSON};
  // Fills the country code and name of persons whose code is blank, using settleCountry's rule.
  runStep(spec, [] { return settlePair(PER.ADDRESSCOUNTRY, PER.COUNTRYISO) ? Outcome::Write : Outcome::Keep; });
}

void TidyPersonDetails() {
  StepSpec spec{"Checking Person details", 0, &PERSON, PER.NAMEKEY, Basis::Records};
  runStep(spec, [] {
    // Each rule writes through putChecked as it changes the record. The callback therefore returns
    // Keep at the end rather than Write.
    if (!rt::clip(PER.PAD_2.str()).empty() || !rt::clip(PER.PAD_4.str()).empty()) {
      PER.PAD_2 = "";
      PER.PAD_4 = "";
      putChecked(PERSON);
    }
    if (!currentReference(PER.UNIQUEREF.str())) {
      // For persons the own-identifier part of the key is the person's ID.
      PER.UNIQUEREF = IDFROMSTRING(personKey(PER.PERSONID));
      putChecked(PERSON);
    }
    // The filed-as name is built as "surname forenames", for example "Smith John", or just the
    // surname when there are no forenames.
    if (rt::clip(PER.FILEDAS.str()).empty()) {
      if (!rt::clip(PER.SURNAME.str()).empty()) {
        std::string filed = rt::clip(PER.SURNAME.str());
        if (!rt::clip(PER.FORENAMES.str()).empty()) filed += " " + rt::clip(PER.FORENAMES.str());
        PER.FILEDAS = filed;
        putChecked(PERSON);
      } else if (!personStillLinked(PER.PERSONID)) {
        return Outcome::Delete;
      } else {
        conversionLog().push_back("PERSON: person " + std::to_string(PER.PERSONID) +
                                  " has no name but is kept: appointments or memberships still point to it");
      }
    }
    return Outcome::Keep;
  });
}

void CheckDirectorDetails() {
  useTable(PERSON);
  StepSpec spec{"Checking Director details", 0, &DIRECTORS};
  runStep(spec, [] {
    bool changed = serviceAddressRules(DIR);
    if (!currentReference(DIR.UNIQUEREF.str())) {
      readPerson(DIR.PERSONID);
      // Officers use the linked person's details with their own DIRECTORID, so two appointments of
      // one person get different references.
      DIR.UNIQUEREF = IDFROMSTRING(personKey(DIR.DIRECTORID));
      changed = true;
    }
    // The country is settled only under option 3, the only option whose service address survives
    // serviceAddressRules.
    if (DIR.SERVICEADDRESSOPTION == 3 && settlePair(DIR.SERVICEADDRESSCOUNTRY, DIR.SERVICEADDRESSCOUNTRYISO))
      changed = true;
    return changed ? Outcome::Write : Outcome::Keep;
  });
}

void CheckMemberDetails() {
  useTable(PERSON);
  StepSpec spec{"Checking Member details", 0, &MEMBERS};
  runStep(spec, [] {
    bool changed = serviceAddressRules(MEM);
    if (!currentReference(MEM.UNIQUEREF.str())) {
      readPerson(MEM.PERSONID);
      // Members use the member-company identifier as the own part of the key rather than a numeric
      // ID.
      MEM.UNIQUEREF = IDFROMSTRING(referenceKey(PER.SURNAME.str(), PER.FORENAMES.str(), PER.DATE_BIRTH,
                                                PER.ADDRESSPOSTCODE.str(), MEM.MEMBER_COMPANYID.str()));
      changed = true;
    }
    if (MEM.SERVICEADDRESSOPTION == 3 && settlePair(MEM.SERVICEADDRESSCOUNTRY, MEM.SERVICEADDRESSCOUNTRYISO))
      changed = true;
    return changed ? Outcome::Write : Outcome::Keep;
  });
}

void CheckPersonUniqueIDs() {
  StepSpec spec{"Checking Person Unique IDs", 1202000, &PERSON};
  runStep(spec, [] {
    if (currentReference(PER.UNIQUEREF.str())) return Outcome::Keep;
    PER.UNIQUEREF = IDFROMSTRING(personKey(PER.PERSONID));
    return Outcome::Write;
  });
}

void CheckDirectorUniqueIDs() {
  // PERSON is opened only for folders older than the step's gate.
  if (OldDataVersion() < 1202000) useTable(PERSON);
  StepSpec spec{"Checking Director Unique IDs", 1202000, &DIRECTORS};
  runStep(spec, [] {
    if (currentReference(DIR.UNIQUEREF.str())) return Outcome::Keep;
    readPerson(DIR.PERSONID);
    DIR.UNIQUEREF = IDFROMSTRING(personKey(DIR.DIRECTORID));
    return Outcome::Write;
  });
}

void CheckMemberUniqueIDs() {
  // PERSON is needed here because readPerson fills the key's name, birth date and postcode from
  // it.
  useTable(PERSON);
  StepSpec spec{"Checking Member Unique IDs", 0, &MEMBERS};
  runStep(spec, [] {
    if (currentReference(MEM.UNIQUEREF.str())) return Outcome::Keep;
    readPerson(MEM.PERSONID);
    MEM.UNIQUEREF = IDFROMSTRING(referenceKey(PER.SURNAME.str(), PER.FORENAMES.str(), PER.DATE_BIRTH,
                                              PER.ADDRESSPOSTCODE.str(), MEM.MEMBER_COMPANYID.str()));
    return Outcome::Write;
  });
}

}  // namespace tq::convert
