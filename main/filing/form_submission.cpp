/*
 * Writes the FormSubmission document that every form shares into a capped XmlBuffer. The
 * constructor writes the outer element, the header and the signing block, and leaves Form and the
 * form's element open. The form's writer then adds its elements through value, open, close and the
 * address calls, and finish closes whatever is still open. The free helpers shape values as they
 * are filed.
 */
#include "main/filing/form_submission.h"

#include <cstdio>

#include "functions/efiling/gateway_settings.h"
#include "functions/regno/FORMATREGNOFOREFILING.h"
#include "runtime/core/date.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"

namespace tq::filing {

namespace {

constexpr int kLevelSubmission = 2, kLevelHeader = 3, kLevelForm = 4;
const char* kXsi = "http://www.w3.org/2001/XMLSchema-instance";

std::string submissionSchema(Series series) {
  return series == Series::First ? "/v1-0/schema/forms/FormSubmission-v1-1.xsd"
                                 : "/v2-1/schema/forms/FormSubmission-v2-5.xsd";
}

}  // namespace

// For example, formSchema(Series::Second, "OfficerAppointment") gives
// "/v2-1/schema/forms/OfficerAppointment-v2-5.xsd".
std::string formSchema(Series series, std::string_view name) {
  return series == Series::First ? "/v1-0/schema/forms/" + std::string(name) + "-v1-1.xsd"
                                 : "/v2-1/schema/forms/" + std::string(name) + "-v2-5.xsd";
}

FormSubmission::FormSubmission(const FormHead& h, std::string_view element, std::string_view schemaPath,
                               size_t capacity)
    : xml_(capacity), element_(element) {
  const std::string base = efiling::formsNamespace();
  const std::string header = base + "/Header";
  const std::string schemas = efiling::schemaBase();
  open("FormSubmission xmlns=\"" + xmlAttribute(header) + "\" xmlns:bs=\"" + xmlAttribute(base) +
           "\" xmlns:xsi=\"" + kXsi + "\" xsi:schemaLocation=\"" + xmlAttribute(header) + " " +
           xmlAttribute(schemas + submissionSchema(h.series)) + "\"",
       kLevelSubmission);
  open("FormHeader", kLevelHeader);
  // The number is normalised before it is split, so "sc123456" reaches the split as "SC123456" and
  // "1234" as "00001234".
  const std::string number = normalisedCompanyNumber(h.companyNumber);
  if (h.series == Series::Second) {
    std::string digits, prefix;
    FORMATREGNOFOREFILING(number, digits, prefix);
    value("CompanyNumber", digits, kLevelForm);
    value("CompanyType", prefix, kLevelForm);
  } else {
    value("CompanyNumber", number, kLevelForm);
  }
  value("CompanyName", h.companyName, kLevelForm);
  value("CompanyAuthenticationCode", h.authenticationCode, kLevelForm);
  value("PackageReference", h.packageReference, kLevelForm);
  value("FormIdentifier", h.identifier, kLevelForm);
  // An envelope number of 0 gives an empty value instead of envelopeText(0).
  value("SubmissionNumber", h.submissionNumber == 0 ? std::string() : envelopeText(h.submissionNumber), kLevelForm);
  value("ContactName", h.contactName, kLevelForm);
  // A number that is blank once clipped is sent as "None"; any other number is sent as held, not
  // clipped.
  value("ContactNumber", rt::clip(h.contactNumber).empty() ? std::string("None") : h.contactNumber, kLevelForm);
  close("FormHeader", kLevelHeader);
  // The second series puts DateSigned straight after FormHeader. The first series wraps the
  // designation code and the date in an Authority block one level deeper.
  if (h.series == Series::Second) {
    value("DateSigned", isoDate(h.dateSigned), kLevelHeader);
  } else {
    open("Authority", kLevelHeader);
    value("Designation", designationCode(h.designation), kLevelForm);
    value("DateSigned", isoDate(h.dateSigned), kLevelForm);
    close("Authority", kLevelHeader);
  }
  open("Form", kLevelHeader);
  open(element_ + " xmlns=\"" + xmlAttribute(base) + "\" xmlns:xsi=\"" + kXsi + "\" xsi:schemaLocation=\"" +
           xmlAttribute(base) + " " + xmlAttribute(schemas + std::string(schemaPath)) + "\"",
       kLevelForm);
}

void FormSubmission::value(std::string_view name, std::string_view v, int level, int32_t limit) {
  WriteXMLElement(xml_, limit, limit == 0 ? 1 : 0, v, name, 0, uint8_t(level));
}

// Open and close both pass an empty value, and close names the tag with a leading "/". Each open
// is paired with a close of the same name and level.
void FormSubmission::open(std::string_view name, int level) { WriteXMLElement(xml_, 0, 1, "", name, 1, uint8_t(level)); }

void FormSubmission::close(std::string_view name, int level) {
  WriteXMLElement(xml_, 0, 1, "", "/" + std::string(name), 1, uint8_t(level));
}

void FormSubmission::addressLines(const XmlAddress& a, int level) {
  value("Premise", a.premise, level, 50);
  value("Street", a.street, level, 50);
  value("Thoroughfare", a.thoroughfare, level, 50);
  value("PostTown", a.town, level, 50);
  value("County", a.county, level, 50);
  // A foreign address names the country element OtherForeignCountry, and only the country takes
  // the caller's limit.
  value(a.foreign ? "OtherForeignCountry" : "Country", a.country, level, a.countryLimit);
  value("Postcode", a.postcode, level, 8);
}

void FormSubmission::address(std::string_view name, const XmlAddress& a, int level) {
  open(name, level);
  addressLines(a, level + 1);
  close(name, level);
}

std::string FormSubmission::finish(bool* cutOff) {
  // FormHeader was already closed by the constructor, so only these three elements remain open.
  close(element_, kLevelForm);
  close("Form", kLevelHeader);
  close("FormSubmission", kLevelSubmission);
  if (cutOff) *cutOff = xml_.cutOff;
  return xml_.text;
}

std::string normalisedCompanyNumber(std::string_view number) {
  // For example, "1234" is all digits and shorter than 8, so four zeros are prefixed to give
  // "00001234"; "sc12" gives "SC12". An empty number is not treated as digits and is not padded.
  std::string n = rt::clip(number);
  bool digits = !n.empty();
  for (char c : n) digits = digits && c >= '0' && c <= '9';
  if (digits && n.size() < 8) return std::string(8 - n.size(), '0') + n;
  return digits ? n : rt::upper(n);
}

std::string isoDate(int32_t date) {
  // A non-positive date, or one whose year reads as 0, gives an empty text rather than a zero-year
  // date.
  if (date <= 0 || rt::yearOf(date) == 0) return {};
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", rt::yearOf(date), rt::monthOf(date), rt::dayOf(date));
  return buf;
}

std::string isoDate(std::string_view ddmmyyyy) {
  std::string t = rt::clip(ddmmyyyy);
  if (t.empty()) return {};
  auto d = rt::readDate(t, "@d06");
  return d ? isoDate(*d) : std::string();
}

std::string designationCode(std::string_view designation) {
  // Only these exact spellings, after clipping, map to a code; any other text, blank included,
  // gives "DIR".
  const std::string d = rt::clip(designation);
  if (d == "Secretary") return "SEC";
  if (d == "Administrator") return "ADM";
  if (d == "Administrative Receiver") return "ADMREC";
  if (d == "Receiver Manager") return "RECMGR";
  if (d == "Receiver") return "REC";
  return "DIR";
}

std::string xmlAttribute(std::string_view v) {
  std::string out;
  // Only &, < and the double quote are replaced, so a&b"c becomes a&amp;b&quot;c; the attributes
  // are written inside double quotes.
  for (char c : v) {
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '"') out += "&quot;";
    else out += c;
  }
  return out;
}

}  // namespace tq::filing
