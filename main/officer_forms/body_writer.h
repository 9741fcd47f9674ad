#pragma once
// The element writers shared by the officer form bodies (2009 and pre-2009):
// values, containers, the form element with its schema, addresses and the
// personal attributes.
#include <cstdint>
#include <string>
#include <string_view>

#include "dictionary/tables/efiling_work/efile_company_csv.h"
#include "functions/efiling/xml_text.h"

namespace tq::officer_forms {

// An attribute value made well-formed (& < " as entities).
std::string xmlAttribute(std::string_view v);

// One element with its value, cut to `limit` characters (0: no limit).
void value(XmlBuffer& xml, std::string_view name, std::string_view v, int level, int32_t limit = 0);
// An opening tag (attributes included) and a closing tag.
void open(XmlBuffer& xml, std::string_view tag, int level);
void close(XmlBuffer& xml, std::string_view name, int level);

// The registrar's schema address of `file` under `path` ("/v2-1/schema/forms/").
std::string schemaAddress(std::string_view path, std::string_view file);
// The form's document element (level 4) with its namespace and schema.
void openFormElement(XmlBuffer& xml, std::string_view name, std::string_view schemaFile, std::string_view path);

struct AddressFields {
  std::string_view premise, street, thoroughfare, town, county, countryIso, country, postcode;
};
// Premise .. Postcode; a country code "OTHER" writes OtherForeignCountry with the name.
void writeAddress(XmlBuffer& xml, const AddressFields& a, int level);
AddressFields serviceAddress(const EFILE_COMPANY_CSV_RECORD& r);
AddressFields residentialAddress(const EFILE_COMPANY_CSV_RECORD& r);

// The three personal attributes in `container` elements (Authentication, PersonDetails).
void writeAuthentication(XmlBuffer& xml, const EFILE_COMPANY_CSV_RECORD& row, std::string_view container,
                         int level);

std::string finish(XmlBuffer& xml, bool* cutOff);

}  // namespace tq::officer_forms
