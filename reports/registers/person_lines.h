#pragma once
// The name and address lines that the person reports, the lists across
// companies, the labels and the envelope sheets print, from plain values.
#include <cstdint>
#include <string>
#include <string_view>

namespace tq::registers {

// Title and forenames (or forenames alone), then the surname, then the
// honours, each clipped and joined by one blank; at most 200 characters. A
// corporate person (title and forenames blank) shows its name alone.
std::string composedName(std::string_view title, std::string_view forenames, std::string_view surname,
                         std::string_view honours);

// The four parts clipped and joined by single blanks, leading and trailing
// blanks removed (a blank part in the middle leaves two blanks).
std::string joinedName(std::string_view title, std::string_view forenames, std::string_view surname,
                       std::string_view honours);

// The first non-blank character of `text`, or "" when it is blank.
std::string initialOf(std::string_view text);

// A directors' label and both envelope sheets: title, first initial and
// surname, left-justified; no honours.
std::string initialNameLine(std::string_view title, std::string_view forenames, std::string_view surname);

// A members' label: title and first initial, the surname and the honours
// ("Mr J Smith OBE"; "J Smith" without a title).
std::string memberLabelNameLine(std::string_view title, std::string_view forenames, std::string_view surname,
                                std::string_view honours);

// The second named holder of a joint holding as "& Mrs A Smith"; blank when
// all three parts are blank.
std::string jointHolderLine(std::string_view title, std::string_view forenames, std::string_view surname);

// The non-blank address lines, each followed by CR LF, then the country
// without a line break.
std::string addressLines(std::string_view line1, std::string_view line2, std::string_view line3,
                         std::string_view town, std::string_view county, std::string_view postcode,
                         std::string_view country);

// The address block of a label or sheet: the name line, the joint line when
// not blank, then the address lines; at most 400 characters.
std::string addressBlock(std::string_view nameLine, std::string_view jointLine, std::string_view address);

// The list of all persons' "Dir" and "Sec" columns from the roles of a
// person's appointments: a director holds a "Director" appointment, a
// secretary one in any other position.
struct RoleTicks {
  bool director = false, secretary = false;
};
void addRole(RoleTicks& ticks, std::string_view role);

}  // namespace tq::registers
