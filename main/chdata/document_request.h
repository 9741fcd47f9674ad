#pragma once
// The two requests that turn the image key of a filed document into the
// address of its image: the document's details (the document request key)
// and the document itself (the address). Each runs behind a wait window of
// its own with "Cancel" (999990, the answer buffer untouched). Both hand the
// whole answer back and return blank on success, else a result code as
// RequestCompanyData does.
#include <string>
#include <string_view>

namespace tq::chdata {

// The company number and name come from GLO:CHDATA_REGNO and GLO:CHDATA_CONAME.
std::string documentInfoMessage(std::string_view transactionId, std::string_view senderId,
                                std::string_view authenticationValue, std::string_view imageKey);
std::string documentMessage(std::string_view transactionId, std::string_view senderId,
                            std::string_view authenticationValue, std::string_view docRequestKey);

// The document request key of a DocumentInfo answer, whole; blank when the
// answer is no DocumentInfo or its key is longer than the 4,096 characters
// kept.
std::string documentRequestKeyOf(std::string_view answer);
// The address of the image: the ResponseEndPoint of the answer's GovTalk
// header. `found` false when the header has none (or the answer is no
// GovTalk message).
struct DocumentEndPoint {
  bool found = false;
  std::string address;
};
DocumentEndPoint documentEndPointOf(std::string_view answer);

std::string RequestDocumentInfo(std::string_view imageKey, std::string& answer);
std::string RequestDocument(std::string_view docRequestKey, std::string& answer);

}  // namespace tq::chdata
