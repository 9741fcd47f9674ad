#pragma once
// UpdateForms_Standard: the record form "Standard Forms" of one standard form,
// used by the catalogue's maintainer in edit mode (request in GLOBALREQUEST,
// the row in the FORMS_STANDARD buffer; response in GLOBALRESPONSE). Its
// "Fast Create" strip builds the address and local file name from a base
// address and the form number.
#include <string>
#include <string_view>

namespace tq::forms {

void UpdateForms_Standard();

struct FastCreated {
  std::string url, localFilename;
};
// The base address is used as it stands: it carries its own trailing slash.
FastCreated fastCreate(std::string_view baseUrl, std::string_view formNumber);

}  // namespace tq::forms
