#pragma once
// What the bodies of the returns (AR01, SH01, 88(2)) share: their writer
// (the one FormSubmission writer with the return's head) and the statement
// of capital written from the thread's STC_CURRENCIES and SHARETYPECAPITAL.
#include <cstdint>
#include <optional>
#include <vector>
#include <string>
#include <string_view>

#include "dictionary/tables/efiling_work/efile_company_csv.h"
#include "functions/efiling/xml_text.h"
#include "main/companyforms/form_bodies.h"
#include "main/filing/form_submission.h"
#include "main/filing/filing_request.h"
#include "main/filing/return_particulars.h"

namespace tq::companyforms::returnxml {

// The writer of a return's form `element` (the schema at `schemaPath` under
// the registrar's schema base, "/v2-1/schema/forms/AnnualReturn-v2-5-1.xsd"),
// its head from the work record `row` (the company number normalised in
// place) and `in`; the 2009 series (`secondSeries`) splits the number into
// digits and letter prefix (CompanyType) and signs with DateSigned, the
// earlier one with the Authority block.
filing::FormSubmission returnWriter(EFILE_COMPANY_CSV_RECORD& row, bool secondSeries, std::string_view formIdentifier,
                                    std::string_view element, std::string_view schemaPath, const BodyInput& in,
                                    size_t capacity = XmlBuffer::kStandard);
// A 2009-series return of `code` filed as `element` (its schema at
// `schemaPath`), written by `write`, up to the large documents' limit.
filing::FilingForm returnForm(std::string_view code, std::string_view element, std::string_view schemaPath,
                              filing::FormWriter write);
// The request of `form` for the work record `row` (its company number
// normalised in place) and the presenter of `in`.
filing::FilingRequest returnRequest(EFILE_COMPANY_CSV_RECORD& row, filing::FilingForm form, const BodyInput& in);

// The statement of capital the thread's STC_CURRENCIES and SHARETYPECAPITAL
// hold, none when SHARETYPECAPITAL holds no row: one currency in key order
// each, a blank currency (written "GBP") collecting the classes whose currency is blank.
std::optional<std::vector<filing::CapitalCurrency>> readStatementOfCapital();
// StatementOfCapital at `level`: one Capital per currency.
void writeStatementOfCapital(filing::FormSubmission& xml, const std::vector<filing::CapitalCurrency>& capital,
                             int level);
// The statement read from the tables, when there is one.
void writeStatementOfCapital(filing::FormSubmission& xml, int level);
// Closes the form and reports a cut text in `in`.
std::string finish(filing::FormSubmission& xml, BodyInput& in);

// A dd/mm/yyyy text as yyyy-mm-dd.
std::string isoDate(std::string_view ddmmyyyy);
std::string isoDate(int32_t date);

}  // namespace tq::companyforms::returnxml
