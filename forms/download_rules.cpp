/*
 * Builds the text a form download is judged on, judges it, and words the download's messages.
 * examinedText joins the answer's headers and body into at most kExaminedLength bytes. judgeAnswer
 * looks in that text for refusal markers without regard to case. refusedText and transferErrorText
 * then add the lines that depend on whether an older copy exists.
 */
#include "forms/download_rules.h"

#include <array>
#include <utility>

#include "runtime/core/text.h"

namespace tq::forms {

// An empty answer gives an empty text. When headers and body together are shorter than
// kExaminedLength, they come back joined whole: 300 header bytes and 1500 body bytes give all
// 1800.
std::string examinedText(std::string_view headers, std::string_view body) {
  const size_t length = headers.size() + body.size();
  if (length == 0) return {};
  std::string whole;
  whole.reserve(std::min(length, kExaminedLength));
  whole.append(headers.substr(0, kExaminedLength));
  // The body only fills what the headers left. With 2500 header bytes, no body byte is taken.
  if (whole.size() < kExaminedLength) whole.append(body.substr(0, kExaminedLength - whole.size()));
  if (length < kExaminedLength) return whole;
  std::string text = "<Page size is " + std::to_string(length) + " bytes. Display clipped because it was over " +
                     std::to_string(kExaminedLength) + " bytes.>\r\n" +
                     "<You can use the SavePage() method to save to file to see it all.>\r\n\r\n" + whole;
  // The size notice goes in front of the first kExaminedLength answer bytes. Cutting the whole
  // back to kExaminedLength therefore drops the end of those answer bytes, as many as the notice
  // is long.
  text.resize(kExaminedLength);
  return text;
}

// Every marker is tried and a later match overwrites `type`. An answer holding both "404 object
// not found" and "content-type: text/html" gets the Text/HTML verdict. With no match, the text is
// not refused and keeps "PDF".
Verdict judgeAnswer(std::string_view examined) {
  static const std::array<std::pair<std::string_view, std::string_view>, 4> markers{{
      {"404 object not found", "Error: \"404 Not Found\""},
      {"401 unauthorised", "Error: \"401 Unauthorised\""},
      {"content-type: text/html", "Text/HTML Document Found - not a PDF"},
      {"content-type: application/octet-stream", "Program File Found - not a PDF"},
  }};
  // The markers are all lower-case, so lowering the examined text makes the search ignore case.
  const std::string lower = rt::lower(examined);
  Verdict v;
  for (const auto& [marker, verdict] : markers) {
    if (lower.find(marker) == std::string::npos) continue;
    v.refused = true;
    v.type = verdict;
  }
  return v;
}

std::string refusedText(const std::string& verdict, bool copyExists) {
  std::string text = verdict;
  if (copyExists)
    text += "||There was a problem downloading the form, however a previously  downloaded copy has been found and "
            "will now be opened.";
  else
    text += "||There was a problem downloading the form.  A previously downloaded copy has NOT been found and "
            "therefore the form will not be opened.";
  return text + "||Press \"OK\" to continue or \"Open Link\" for details of page found.";
}

std::string transferErrorText(int error, const std::string& errorText, bool copyExists) {
  std::string text = "This file could not be downloaded.||Error " + std::to_string(error) + " = " + errorText;
  if (copyExists)
    text += "||However, a previously downloaded copy has been found and will now be opened.";
  else
    text += "||A previously downloaded copy has NOT been found and therefore the form will not be opened.";
  return text + "||Press \"OK\" to continue.";
}

}  // namespace tq::forms
