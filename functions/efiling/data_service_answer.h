#pragma once
// What an answer of the Companies House data services means. A good answer
// is a GovTalk response that echoes the transaction identifier sent in its
// header, carries no error, and whose body holds the element the request
// asked for, in the data services' namespace. Anything else is refused with
// a result code and a sentence that says why; nothing is read from it.
#include <string>
#include <string_view>

#include "dictionary/globals/ch_data.h"
#include "functions/efiling/xml_answer.h"

namespace tq::efiling {

// Result codes of a data-service answer besides the gateway's own numbers.
inline constexpr const char* kDataOtherTransaction = "999997";
inline constexpr const char* kDataUnknownAnswer = "999998";

// What a request expects in the answer's body: the element (the message
// class, as "CompanyDetails", "FilingHistory", "DocumentInfo", "Document")
// and whether the body may be empty instead.
struct DataServiceExpectation {
  std::string element;
  bool bodyMayBeEmpty = false;
};
DataServiceExpectation expectationOf(std::string_view className);

struct DataServiceVerdict {
  std::string code;        // blank: a good answer; else a result code
  std::string receivedId;  // the TransactionID of the answer's header
  std::string problem;     // why the answer was refused (999997, 999998)
  XmlAnswer::Element content = XmlAnswer::kNone;  // the expected element of a good answer
  std::string responseEndPoint;                   // of the header
};
DataServiceVerdict judgeDataServiceAnswer(const XmlAnswer& answer, std::string_view sentId,
                                          const DataServiceExpectation& expected);

// The communications-log line of an answer judged: unknown (with why and
// the answer's first characters), another identifier, a gateway error with
// its text, or OK. `ip` is the gateway's address.
std::string dataServiceLogLine(std::string_view className, const DataServiceVerdict& verdict, std::string_view sentId,
                               std::string_view ip, std::string_view answer);

// A company details answer into a CH_DATA group (the group is cleared
// first). False, and the group untouched, when the answer is not a good
// company details answer. `addDissolutionDate`: a dissolved company's status
// gets the date of its dissolution after a blank (the company form's
// reading; the batch check keeps the status as received).
bool readCompanyDetails(std::string_view answer, CH_DATA_GROUP& group, bool addDissolutionDate);

}  // namespace tq::efiling
