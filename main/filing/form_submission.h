#pragma once
// The one writer of the FormSubmission documents that the forms file with
// Companies House. It writes what every form shares: the FormSubmission
// element with the registrar's namespaces and the schema of its series, the
// FormHeader (the company number as the series files it, the contact, the
// envelope number or the placeholder of an instruction that awaits its
// authority), DateSigned or, for the forms before October 2009, the Authority
// block, the Form element and the form's own element in the forms namespace
// with its schema; and it escapes every value and attribute. A form's body
// writes only its own elements through it.
#include <cstdint>
#include <string>
#include <string_view>

#include "functions/efiling/xml_text.h"

namespace tq::filing {

// The two generations of the registrar's form schemas: the forms before
// October 2009 and the 2009 series.
enum class Series { First, Second };

// The path of a form's schema under the registrar's schema base: the first
// series "/v1-0/schema/forms/<name>-v1-1.xsd", the second
// "/v2-1/schema/forms/<name>-v2-5.xsd".
std::string formSchema(Series series, std::string_view name);

// What the head of a document says.
struct FormHead {
  Series series = Series::Second;
  std::string identifier;                 // FormIdentifier: "OfficerAppointment"
  std::string companyNumber;              // as held: filed normalised, split into digits and
                                          // CompanyType in the second series
  std::string companyName, authenticationCode, packageReference;
  std::string contactName, contactNumber;  // the presenter; a blank number is sent as "None"
  int32_t submissionNumber = 0;           // 0: the placeholder of an instruction awaiting authority
  int32_t dateSigned = 0;
  std::string designation;                // the first series' authoriser, as held
};

// An address as the forms write it: Premise to Postcode, each value cut to
// 50 characters (the postcode to 8). The country is a code or a name as the
// form sends it; `foreign` writes it as OtherForeignCountry.
struct XmlAddress {
  std::string_view premise, street, thoroughfare, town, county, country, postcode;
  bool foreign = false;
  int32_t countryLimit = 50;  // 0: no limit but the writer's own
};

class FormSubmission {
 public:
  // Writes the head, opens Form and the form's own `element` (level 4) with
  // the schema at `schemaPath` under the schema base.
  FormSubmission(const FormHead& head, std::string_view element, std::string_view schemaPath,
                 size_t capacity = XmlBuffer::kStandard);

  // One element with its value, escaped and cut to `limit` escaped characters
  // (0: no limit but the writer's own); an empty value writes nothing.
  void value(std::string_view name, std::string_view v, int level, int32_t limit = 0);
  void open(std::string_view name, int level);
  void close(std::string_view name, int level);
  // `name` holding the address's elements at `level` + 1.
  void address(std::string_view name, const XmlAddress& a, int level);
  // The address's elements alone.
  void addressLines(const XmlAddress& a, int level);

  // Closes the form's element, Form and FormSubmission: the text, with
  // `cutOff` raised when it did not fit (such a text is never sent).
  std::string finish(bool* cutOff = nullptr);

 private:
  XmlBuffer xml_;
  std::string element_;
};

// The company number as filed: all digits gives eight digits with leading
// zeros, anything else is upper-cased.
std::string normalisedCompanyNumber(std::string_view number);

// A date held as dd/mm/yyyy written as yyyy-mm-dd; empty when it is no date.
std::string isoDate(std::string_view ddmmyyyy);
std::string isoDate(int32_t date);

// The authoriser designation as the forms before October 2009 send it
// ("Secretary" SEC ... anything else DIR); case counts, trailing blanks do not.
std::string designationCode(std::string_view designation);

// An attribute value made well-formed (& < " as entities).
std::string xmlAttribute(std::string_view v);

}  // namespace tq::filing
