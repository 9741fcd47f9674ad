#pragma once
// The form body of the return of allotments Form 88(2) (the registrar's
// first schemas): header, authority, the period, the issued share capital of
// the chosen class and one holding per folio, from the thread's work record
// (EFILE), presenter and the share-capital work files the extracts filled.
#include <cstdint>
#include <string>

#include "main/companyforms/form_bodies.h"

namespace tq {

std::string BuildXML_882(int32_t envelope, int32_t dateSigned);
// Over the work row the window wrote (thread's EFILE buffer).
void Submit_882(uint8_t awaitAuthority);

namespace companyforms {
std::string body882(BodyInput& in);
std::string details882(std::string_view userLine, std::string_view contactRef);
}  // namespace companyforms

}  // namespace tq
