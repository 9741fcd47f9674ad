#pragma once
// The FormSubmission bodies of the company forms for the Companies House XML
// gateway: change of registered office (AD01, 287), change of accounting
// reference date (AA01), increase of nominal capital (123), register
// locations (190, 353), the single alternative inspection location (AD02)
// and the records moved to it or back to the registered office (AD03,
// AD04). Each reads a work record (its company number normalised in place)
// and what the context carries; none checks anything or fails. A body whose
// text did not fit raises `cutOff`, so the caller never sends it cut.
#include <cstdint>
#include <string>
#include <string_view>

#include "dictionary/tables/efiling_work/efile_123_csv.h"
#include "dictionary/tables/efiling_work/efile_company_csv.h"

namespace tq::companyforms {

// What a body reads besides the work record.
struct BodyInput {
  std::string presenterName;
  std::string presenterTelephone;
  std::string packageReference;
  int32_t submissionNumber = 0;  // 0: the instruction waits for the client's authority
  int32_t dateSigned = 0;
  bool cutOff = false;           // set by the builder
};

std::string bodyAD01(EFILE_COMPANY_CSV_RECORD& row, BodyInput& in);
std::string body287(EFILE_COMPANY_CSV_RECORD& row, BodyInput& in);
// `current` and `amended`: the accounting reference dates (day numbers).
std::string bodyAA01(EFILE_COMPANY_CSV_RECORD& row, int32_t current, int32_t amended, BodyInput& in);
std::string body123(EFILE_COMPANY_CSV_RECORD& row, const EFILE_123_CSV_RECORD& form, BodyInput& in);
// `members`: Form 353 (register of members), else Form 190 (debenture holders).
std::string bodyRegisterLocation(EFILE_COMPANY_CSV_RECORD& row, bool members, BodyInput& in);
std::string bodyAD02(EFILE_COMPANY_CSV_RECORD& row, BodyInput& in);
// `toSail`: AD03 (records moved to the inspection location), else AD04.
std::string bodyRecordsMoved(EFILE_COMPANY_CSV_RECORD& row, bool toSail, bool llp, BodyInput& in);

// The input of the calling thread: PRE:NAME, PRE:TELEPHONE, GLO:XML_PACKAGEREF.
BodyInput threadBodyInput(int32_t submissionNumber, int32_t dateSigned);

}  // namespace tq::companyforms

namespace tq {

// Over the thread's EFILE (and EF123) record and presenter. The AA01 body
// reads ACCREFDATE and ACCREFNEWDATE; AD03 and AD04 the thread's company
// for its kind.
std::string BuildXML_AD01(int32_t submissionNumber, int32_t dateSigned);
std::string BuildXML_287(int32_t submissionNumber, int32_t dateSigned);
std::string BuildXML_AA01(int32_t submissionNumber, int32_t dateSigned);
std::string BuildXML_123(int32_t submissionNumber, int32_t dateSigned);
std::string BuildXML_190(int32_t submissionNumber, int32_t dateSigned);
std::string BuildXML_353(int32_t submissionNumber, int32_t dateSigned);
std::string BuildXML_AD02(int32_t submissionNumber, int32_t dateSigned);
std::string BuildXML_AD03(int32_t submissionNumber, int32_t dateSigned);
std::string BuildXML_AD04(int32_t submissionNumber, int32_t dateSigned);

}  // namespace tq
