#pragma once
// Persons of an import: recognising an existing person as the person of an
// imported row, marking persons that look like duplicates, carrying a
// person's filed-as name onto its appointments and holdings, and the country
// of an address without a code.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tq::exchange {

// Upper case, letters A-Z, digits and single spaces (none leading).
std::string CleanName(std::string_view text);
// Upper case, letters A-Z and digits.
std::string CleanPostcode(std::string_view text);

// What an imported row tells of its person.
struct PersonSearch {
  std::string uniqueRef, surname, forenames, title, address1, postcode;
  int32_t dateOfBirth = 0;
};

// Whether the person in the thread's PERSON buffer is the person of the row.
bool PersonMatches(int32_t dateOfBirth, std::string_view surname, std::string_view forenames,
                   std::string_view title, std::string_view address1, std::string_view postcode);

// The person of the row: by its unique reference, else the first person of
// that surname (case kept) that PersonMatches; left in the PERSON buffer.
// 0 when none; -1 with `problem` when PERSON cannot be read.
int32_t findPerson(const PersonSearch& row, std::string& problem);

// Marks the persons named `surname`/`forenames` whose clean names repeat the
// one before them as possible duplicates (marks 2 and 3 are kept) and appends
// a line per duplicate to `log`. False with `problem` on a failed write.
bool CheckDuplicatePersons(std::string_view surname, std::string_view forenames, std::string& log,
                           std::string& problem);

// Carries the PERSON buffer's filed-as name (and, where the appointment takes
// them from the person, its authentication answers) onto every DIRECTORS and
// MEMBERS row of the person. False with `problem` on a failed write.
bool PropagatePersonFiledAs(std::string& problem);

// Gives an address with a blank code its country: "United Kingdom"/"GBR" for
// a blank or British country, else the list's spelling and code, else "OTHER".
void normaliseCountry(std::string& country, std::string& code,
                      const std::vector<std::pair<std::string, std::string>>& countries);

}  // namespace tq::exchange
