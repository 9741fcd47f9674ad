/*
 * Builds the tagged-line frame of an e-mail filing and reads values back out of tagged text.
 * EmailFilingHeader takes the presenter ID and authentication code from the thread's PRESENTERS
 * buffer and adds the package reference. emailFilingHeader then writes the ten header lines in a
 * fixed order through WriteTaggedLine. The trailer is a single END line. Mail settings are read
 * from the environment at each call and fall back to the given defaults.
 */
#include "functions/efiling/email_filing.h"

#include <cstdio>
#include <cstdlib>

#include "dictionary/globals/glo.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/efiling/xml_text.h"
#include "functions/text/DDMMCCYY.h"
#include "runtime/core/cmdline.h"
#include "runtime/core/date.h"
#include "runtime/core/text.h"

namespace tq {

namespace efiling {

namespace {

std::string mailSetting(const char* name, std::string fallback) {
  const char* v = std::getenv(name);
  // A variable that is set but empty counts as unset, so the fallback is used.
  return v && *v ? std::string(v) : fallback;
}

std::string hhmmss(int32_t time) {
  char buf[16];
  // Each part is written as two digits: 14:05:09 gives "140509".
  std::snprintf(buf, sizeof buf, "%02d%02d%02d", rt::hourOf(time), rt::minuteOf(time), rt::secondOf(time));
  return buf;
}

}  // namespace

std::string emailFilingHeader(const EmailHeaderInput& in) {
  std::string text;
  WriteTaggedLine(text, 6111, 9999, 1, "05");
  WriteTaggedLine(text, 6110, 9999, 1, "00");
  WriteTaggedLine(text, 6100, 9999, 1, in.presenterId);
  WriteTaggedLine(text, 6112, 9999, 1, in.authenticationCode);
  WriteTaggedLine(text, 6101, 9999, 1, "00");
  WriteTaggedLine(text, 6102, 9999, 1, in.packageReference);
  WriteTaggedLine(text, 6103, 9999, 1, envelopeText(in.envelopeNumber));
  WriteTaggedLine(text, 6104, 9999, 1, DDMMCCYY(in.date));
  WriteTaggedLine(text, 6105, 9999, 1, hhmmss(in.time));
  WriteTaggedLine(text, 6106, 9999, 1, "01");
  return text;
}

std::string emailPackageReference() {
  // The test switches take precedence over the environment setting.
  if (rt::commandSwitch("/CHTEST") || rt::commandSwitch("/CHPARSER")) return "0011";
  // A longer setting keeps only its first four characters; a shorter one is kept as it is.
  return mailSetting("TESSALON_CH_EMAIL_PACKAGE_REF", "0000").substr(0, 4);
}

bool lacksEmailPackageReference(std::string_view filing) {
  // Only a text that starts with the header's first tag is checked; any other text is reported as
  // not lacking a reference.
  if (filing.substr(0, 5) != "6111=") return false;
  // The header's lines, up to the form's body.
  while (!filing.empty()) {
    const size_t end = filing.find_first_of("\r\n");
    const std::string_view line = filing.substr(0, end);
    // A line without a four-character tag and "=" ends the header. Reaching the form's body before
    // a 6102 line counts as a missing reference.
    if (line.size() < 5 || line[4] != '=') return true;
    // The first 6102 line decides. Its value is trimmed on both sides, and a blank value counts as
    // missing.
    if (line.substr(0, 5) == "6102=") return rt::clip(rt::trimLeft(line.substr(5))).empty();
    if (end == std::string_view::npos) return true;
    // Skips the line end together with any run of empty lines after it.
    filing.remove_prefix(end);
    while (!filing.empty() && (filing.front() == '\r' || filing.front() == '\n')) filing.remove_prefix(1);
  }
  return true;
}

std::string chSenderAddress() { return mailSetting("TESSALON_CH_EMAIL_SENDER", GLO::CH_EMAILADDRESS.clip()); }

std::string cacRequestAddress() { return mailSetting("TESSALON_CH_CAC_ADDRESS", GLO::CH_EMAILADDRESS.clip()); }

}  // namespace efiling

std::string EmailFilingHeader(int32_t envelopeNumber, int32_t date, int32_t time) {
  efiling::EmailHeaderInput in;
  // Presenter fields are clipped of trailing blanks before they go into the header.
  in.presenterId = PRE.CHEF_PRESENTERID.clip();
  in.authenticationCode = PRE.CHEF_AUTHCODE.clip();
  in.packageReference = efiling::emailPackageReference();
  in.envelopeNumber = envelopeNumber;
  in.date = date;
  in.time = time;
  return efiling::emailFilingHeader(in);
}

std::string EmailFilingTrailer() {
  std::string text;
  WriteTaggedLine(text, 6199, 9999, 1, "END");
  return text;
}

std::string GetKeyValueFromText(std::string_view key, std::string_view text) {
  const std::string k = rt::clip(key);
  if (k.empty()) return {};
  text = text.substr(0, 50000);
  const auto at = text.find(k + "=");
  if (at == std::string_view::npos) return {};
  const auto start = at + k.size() + 1;
  const auto end = text.find_first_of("\r\n", start);
  if (end == std::string_view::npos) return {};
  return std::string(text.substr(start, std::min<size_t>(end - start, 1000)));
}

}  // namespace tq
