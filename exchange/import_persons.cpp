// Person matching, the duplicate check and the filed-as propagation.
#include "exchange/import_persons.h"

#include <algorithm>
#include <cctype>

#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "functions/text/ALPHANUMONLY.h"
#include "functions/text/ALPHANUMSPACEONLY.h"
#include "runtime/core/text.h"
#include "runtime/core/text_value.h"
#include "runtime/storage/open_protocol.h"

namespace tq::exchange {

namespace {

using rt::clip;

// Both sides go through CleanName and are clipped, so case, punctuation and repeated spaces do not
// count: "jean  paul" equals "JEAN PAUL".
bool sameClean(std::string_view a, std::string_view b) { return clip(CleanName(a)) == clip(CleanName(b)); }

std::string readFailureText(const char* table, const rt::Table& t) {
  return std::string("The ") + table + " records could not be read (" + t.errorText() + ").";
}

std::string writeFailure(const char* table, const rt::Table& t) {
  return std::string("The ") + table + " records could not be written (" + t.errorText() + ").";
}

}  // namespace

// The cleaned name is cut to 1000 characters.
std::string CleanName(std::string_view text) { return rt::cut(ALPHANUMSPACEONLY(text), 1000); }

// The cleaned postcode is cut to 100 characters.
std::string CleanPostcode(std::string_view text) { return rt::cut(ALPHANUMONLY(text), 100); }

bool PersonMatches(int32_t dateOfBirth, std::string_view surname, std::string_view forenames,
                   std::string_view title, std::string_view address1, std::string_view postcode) {
  // The surname must match ignoring case only, with no cleaning. Forenames must match after
  // cleaning, and a title or birth date counts as matching when equal or when either side is blank
  // or 0.
  if (rt::upper(clip(PER.SURNAME.view())) != rt::upper(clip(surname))) return false;
  if (!sameClean(PER.FORENAMES.view(), forenames)) return false;
  if (!(sameClean(PER.TITLE.view(), title) || clip(PER.TITLE.view()).empty() || clip(title).empty())) return false;
  if (!(PER.DATE_BIRTH == dateOfBirth || PER.DATE_BIRTH == 0 || dateOfBirth == 0)) return false;
  // Postcodes are compared cleaned, so "ab1 2cd" meets "AB12CD". Equal postcodes, including two
  // blanks, match outright; two different non-blank postcodes never do.
  std::string mine = CleanPostcode(PER.ADDRESSPOSTCODE.view()), theirs = CleanPostcode(postcode);
  if (mine == theirs) return true;
  if (!mine.empty() && !theirs.empty()) return false;
  // With only one postcode blank, the first ten cleaned characters of the first address lines
  // decide.
  return rt::cut(CleanName(PER.ADDRESS1.view()), 10) == rt::cut(CleanName(address1), 10);
}

int32_t findPerson(const PersonSearch& row, std::string& problem) {
  PERSON.clear();
  // The reference is tried first, and a hit counts only when the stored reference is non-blank.
  // Not found falls through to the name search.
  if (!clip(row.uniqueRef).empty()) {
    PER.UNIQUEREF = row.uniqueRef;
    int rc = PERSON.get(PERSON_RECORD::BYUNIQUEREF);
    if (rc == 0 && !clip(PER.UNIQUEREF.view()).empty()) return PER.PERSONID;
    if (rc != 0 && rc != rt::kRecordNotFound) {
      problem = readFailureText("Person", PERSON);
      return -1;
    }
  }
  PERSON.clear();
  // The key is the surname as given with blank forenames, so the walk starts at the first row of
  // that spelling.
  PER.SURNAME = row.surname;
  PER.FORENAMES = "";
  int rc = PERSON.setAt(PERSON_RECORD::NAMEKEY);
  const std::string wanted = rt::upper(clip(row.surname));
  while (rc == 0 && (rc = PERSON.next()) == 0) {
    // The first row with a different surname ends the search with 0, so only the run of rows after
    // the start is examined.
    if (rt::upper(clip(PER.SURNAME.view())) != wanted) return 0;
    if (PersonMatches(row.dateOfBirth, row.surname, row.forenames, row.title, row.address1, row.postcode))
      return PER.PERSONID;
  }
  // Reaching the end of the table is not a failure.
  if (rc != 0 && rc != rt::kRecordNotAvailable) {
    problem = readFailureText("Person", PERSON);
    return -1;
  }
  return 0;
}

bool CheckDuplicatePersons(std::string_view surname, std::string_view forenames, std::string& log,
                           std::string& problem) {
  // The persons of the name in key order (surname in any case), collected
  // before any is written.
  struct Seen {
    int32_t id;
    std::string surname, forenames;
    uint8_t mark;
  };
  std::vector<Seen> seen;
  const std::string wanted = rt::upper(clip(surname));
  PERSON.clear();
  PER.SURNAME = wanted;  // capitals sort first: the first spelling of the name
  PER.FORENAMES = "";
  int rc = PERSON.setAt(PERSON_RECORD::NAMEKEY);
  while (rc == 0 && (rc = PERSON.next()) == 0) {
    std::string s = clip(PER.SURNAME.view());
    // Key order keeps case: the spellings of the name lie between its
    // capitals and its small letters, with other names between them.
    unsigned char first = s.empty() ? 0 : static_cast<unsigned char>(s[0]);
    unsigned char w0 = wanted.empty() ? 0 : static_cast<unsigned char>(wanted[0]);
    // For "SMITH", w0 is 'S', so the walk stops at the first surname whose first byte is above
    // 's'.
    if (first > std::max<unsigned char>(w0, static_cast<unsigned char>(std::tolower(w0)))) break;
    // Rows of other names inside that range are skipped.
    if (rt::upper(s) != wanted) continue;
    // When forenames are given, only rows with exactly those clipped forenames are kept.
    if (!clip(forenames).empty() && clip(PER.FORENAMES.view()) != clip(forenames)) continue;
    seen.push_back({PER.PERSONID, s, clip(PER.FORENAMES.view()), PER.POSSIBLEDUPLICATE});
  }
  if (rc != 0 && rc != rt::kRecordNotAvailable) {
    problem = readFailureText("Person", PERSON);
    return false;
  }
  // Marks start as the stored flags, and the lambda never changes a 2 or a 3.
  std::vector<uint8_t> marks(seen.size());
  for (size_t i = 0; i < seen.size(); ++i) marks[i] = seen[i].mark;
  auto mark = [&](size_t i, uint8_t v) {
    if (marks[i] != 2 && marks[i] != 3) marks[i] = v;
  };
  // Each row is compared with the row just before it. A repeat marks both rows 1 and adds one log
  // line; a row unlike its predecessor gets 0, which clears an old 1 unless the next row marks it
  // again. For rows A, A, B, the two A rows get 1 and B gets 0.
  for (size_t i = 0; i < seen.size(); ++i) {
    bool same = i > 0 && sameClean(seen[i].surname, seen[i - 1].surname) &&
                sameClean(seen[i].forenames, seen[i - 1].forenames);
    if (!same) {
      mark(i, 0);
      continue;
    }
    mark(i, 1);
    mark(i - 1, 1);
    log += "Found possible duplicate Person record for " + seen[i].forenames + " " + seen[i].surname +
           " while importing. This may have already existed in your data prior to import - please check the "
           "Person List.\r\n\r\n";
  }
  // Only rows whose mark changed are read back by id and written, after all reading is done.
  for (size_t i = 0; i < seen.size(); ++i) {
    if (marks[i] == seen[i].mark) continue;
    PERSON.clear();
    PER.PERSONID = seen[i].id;
    if (PERSON.get(PERSON_RECORD::BYPERSONID) != 0) {
      problem = readFailureText("Person", PERSON);
      return false;
    }
    PER.POSSIBLEDUPLICATE = marks[i];
    if (PERSON.put() != 0) {
      problem = writeFailure("Person", PERSON);
      return false;
    }
  }
  return true;
}

bool PropagatePersonFiledAs(std::string& problem) {
  rt::TableUse directors(DIRECTORS);
  rt::TableUse members(MEMBERS);
  // The person is copied so its filed-as name and pads stay at hand while DIRECTORS and MEMBERS
  // rows pass through their buffers.
  const PERSON_RECORD person = PER;
  std::vector<int32_t> appointments;
  DIRECTORS.clear();
  DIR.PERSONID = person.PERSONID;
  int rc = DIRECTORS.setAt(DIRECTORS_RECORD::PERSONIDKEY);
  // Appointment ids are gathered first and each row is read again by id, so writes do not disturb
  // the person-key walk. A row that cannot be read again is skipped, not treated as a failure.
  while (rc == 0 && (rc = DIRECTORS.next()) == 0 && DIR.PERSONID == person.PERSONID)
    appointments.push_back(DIR.DIRECTORID);
  if (rc != 0 && rc != rt::kRecordNotAvailable) {
    problem = readFailureText("Directors", DIRECTORS);
    return false;
  }
  for (int32_t id : appointments) {
    DIRECTORS.clear();
    DIR.DIRECTORID = id;
    if (DIRECTORS.get(DIRECTORS_RECORD::DIRECTORIDKEY) != 0) continue;
    DIR.FILEDAS = person.FILEDAS;
    // PAD_2 and PAD_4 are blanked on every appointment; pads 1, 3 and 5 to 9 come from the person
    // only when the appointment uses default pads.
    DIR.PAD_2 = "";
    DIR.PAD_4 = "";
    if (DIR.USEDEFAULTPAD) {
      DIR.PAD_1 = person.PAD_1;
      DIR.PAD_3 = person.PAD_3;
      DIR.PAD_5 = person.PAD_5;
      DIR.PAD_6 = person.PAD_6;
      DIR.PAD_7 = person.PAD_7;
      DIR.PAD_8 = person.PAD_8;
      DIR.PAD_9 = person.PAD_9;
    }
    if (DIRECTORS.put() != 0) {
      problem = writeFailure("Directors", DIRECTORS);
      return false;
    }
  }
  std::vector<std::pair<std::string, int32_t>> holdings;
  MEMBERS.clear();
  MEM.PERSONID = person.PERSONID;
  rc = MEMBERS.setAt(MEMBERS_RECORD::PERSONIDKEY);
  while (rc == 0 && (rc = MEMBERS.next()) == 0 && MEM.PERSONID == person.PERSONID)
    holdings.emplace_back(std::string(MEM.MEMBERID.view()), MEM.COMPANYID);
  if (rc != 0 && rc != rt::kRecordNotAvailable) {
    problem = readFailureText("Members", MEMBERS);
    return false;
  }
  for (const auto& [member, company] : holdings) {
    MEMBERS.clear();
    MEM.MEMBERID = member;
    MEM.COMPANYID = company;
    if (MEMBERS.get(MEMBERS_RECORD::MEMBERIDKEY) != 0) continue;
    MEM.FILEDAS = person.FILEDAS;
    if (MEMBERS.put() != 0) {
      problem = writeFailure("Members", MEMBERS);
      return false;
    }
  }
  PER = person;
  return true;
}

void normaliseCountry(std::string& country, std::string& code,
                      const std::vector<std::pair<std::string, std::string>>& countries) {
  // A code that is already given leaves both the country and the code as they are.
  if (!clip(code).empty()) return;
  std::string clean = clip(CleanName(country));
  // The name is cleaned first, so "u.k." and "Great  Britain" both count as British.
  if (clean.empty() || clean == "UK" || clean == "GB" || clean == "BRITAIN" || clean == "GREAT BRITAIN") {
    code = "GBR";
    country = "United Kingdom";
    return;
  }
  // Otherwise the list names are compared ignoring case but not cleaned. The first hit gives the
  // list's spelling and its code cut to 10 characters; no hit leaves the country as given with the
  // code "OTHER".
  for (const auto& [name, c] : countries)
    if (rt::equalNoCase(clip(name), clip(country))) {
      code = rt::cut(c, 10);
      country = name;
      return;
    }
  code = "OTHER";
}

}  // namespace tq::exchange
