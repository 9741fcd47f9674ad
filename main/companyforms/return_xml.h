#pragma once
// What the bodies of the returns (AR01, SH01, 88(2)) share: the element
// writer shortcuts, the FormSubmission opening with its FormHeader, the
// opening of the form element, and the statement of capital written from the
// thread's STC_CURRENCIES and SHARETYPECAPITAL.
#include <cstdint>
#include <string>
#include <string_view>

#include "dictionary/tables/efiling_work/efile_company_csv.h"
#include "functions/efiling/xml_text.h"
#include "main/companyforms/form_bodies.h"

namespace tq::companyforms::returnxml {

// An element with a value; `limit` 0 means no limit but the writer's own.
void value(XmlBuffer& xml, std::string_view name, std::string_view v, int level, int32_t limit = 0);
void open(XmlBuffer& xml, std::string_view tag, int level);
void close(XmlBuffer& xml, std::string_view name, int level);

// FormSubmission and its FormHeader, the company number normalised in `row`.
// The 2009 series splits it into digits and letter prefix (CompanyType).
void writeHead(XmlBuffer& xml, EFILE_COMPANY_CSV_RECORD& row, bool secondSeries, std::string_view formIdentifier,
               const BodyInput& in);
// "<name xmlns=... xsi:schemaLocation=...>" for the schema at `schemaPath`
// under the registrar's schema base ("/v2-1/schema/forms/AnnualReturn-v2-5-1.xsd").
void openFormElement(XmlBuffer& xml, std::string_view name, std::string_view schemaPath, int level);
// StatementOfCapital at `level`, when SHARETYPECAPITAL holds a row: one
// Capital per currency in key order, a blank currency written "GBP" and
// collecting the classes whose currency is blank.
void writeStatementOfCapital(XmlBuffer& xml, int level);
// Closes Form and FormSubmission and reports a cut text in `in`.
std::string finish(XmlBuffer& xml, BodyInput& in);

// A dd/mm/yyyy text as yyyy-mm-dd.
std::string isoDate(std::string_view ddmmyyyy);
std::string isoDate(int32_t date);

}  // namespace tq::companyforms::returnxml
