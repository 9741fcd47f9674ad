/*
 * Formats names and addresses from plain strings for the person reports, labels and envelope
 * sheets. Names are built from clipped parts joined by single blanks, and addresses from the
 * non-blank lines separated by CR LF. Results are then cut to fixed maximum lengths. addRole turns
 * appointment roles into director and secretary ticks.
 */
#include "reports/registers/person_lines.h"

#include "runtime/core/text_value.h"

namespace tq::registers {

namespace {

std::string leftJustifiedLine(std::string_view text) {
  // An all-blank text gives an empty string; otherwise leading blanks are dropped and trailing
  // ones clipped.
  size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string() : rt::clip(text.substr(first));
}

std::string cut(std::string text, size_t max) {
  if (text.size() > max) text.resize(max);
  return text;
}

}  // namespace

std::string composedName(std::string_view title, std::string_view forenames, std::string_view surname,
                         std::string_view honours) {
  // Each step clips the running name before testing it, so a blank title or blank forenames adds
  // no leading blank. The honours step always appends a blank, which the final clip removes; "",
  // "John", "Smith", "" gives "John Smith".
  std::string name = rt::clip(title).empty() ? rt::clip(forenames) : rt::clip(title) + " " + rt::clip(forenames);
  name = rt::clip(name).empty() ? rt::clip(surname) : rt::clip(name) + " " + rt::clip(surname);
  name = rt::clip(name) + " " + rt::clip(honours);
  return cut(rt::clip(name), 200);
}

std::string joinedName(std::string_view title, std::string_view forenames, std::string_view surname,
                       std::string_view honours) {
  // Joining before trimming leaves only leading blanks when the first parts are blank, and
  // leftJustifiedLine removes them.
  std::string name = rt::clip(title) + " " + rt::clip(forenames) + " " + rt::clip(surname) + " " + rt::clip(honours);
  return cut(leftJustifiedLine(name), 120);
}

std::string initialOf(std::string_view text) {
  size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string() : std::string(1, text[first]);
}

std::string initialNameLine(std::string_view title, std::string_view forenames, std::string_view surname) {
  std::string initial = initialOf(forenames);
  // A blank initial is replaced by a blank, so "Mr", "", "Smith" gives "Mr   Smith" with three
  // blanks between.
  return leftJustifiedLine(rt::clip(title) + " " + (initial.empty() ? " " : initial) + " " + rt::clip(surname));
}

std::string memberLabelNameLine(std::string_view title, std::string_view forenames, std::string_view surname,
                                std::string_view honours) {
  // Takes the first stored character of forenames, unlike initialOf, so a leading blank gives no
  // initial.
  std::string first = forenames.empty() ? std::string() : rt::clip(forenames.substr(0, 1));
  std::string line = rt::clip(title).empty() ? first : rt::clip(title) + " " + first;
  line = rt::clip(line).empty() ? rt::clip(surname) : rt::clip(line) + " " + rt::clip(surname);
  return rt::clip(line + " " + rt::clip(honours));
}

std::string jointHolderLine(std::string_view title, std::string_view forenames, std::string_view surname) {
  std::string j = rt::clip(title);
  j = j.empty() ? initialOf(forenames) : j + " " + initialOf(forenames);
  j = rt::clip(j).empty() ? leftJustifiedLine(surname) : rt::clip(j) + " " + leftJustifiedLine(surname);
  j = cut(rt::clip(j), 200);
  // An all-blank holder gives an empty line, and addressBlock then adds no joint line.
  return j.empty() ? std::string() : "& " + j;
}

std::string addressLines(std::string_view line1, std::string_view line2, std::string_view line3,
                         std::string_view town, std::string_view county, std::string_view postcode,
                         std::string_view country) {
  std::string out;
  for (std::string_view line : {line1, line2, line3, town, county, postcode})
    if (!rt::clip(line).empty()) out += rt::clip(line) + "\r\n";
  if (!rt::clip(country).empty()) out += rt::clip(country);
  return out;
}

std::string addressBlock(std::string_view nameLine, std::string_view jointLine, std::string_view address) {
  std::string out = std::string(nameLine) + "\r\n";
  if (!jointLine.empty()) out += std::string(jointLine) + "\r\n";
  out += address;
  return cut(out, 400);
}

void addRole(RoleTicks& ticks, std::string_view role) {
  if (rt::clip(role) == "Director")
    ticks.director = true;
  else
    ticks.secretary = true;
}

}  // namespace tq::registers
