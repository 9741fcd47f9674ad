#pragma once
// Snapshots of the linking values of a record as a form read it, one record
// per thread, for the update routines (ri_update.h) to carry changed values
// to the dependants. Each routine overwrites only its own fields, so forms of
// different tables open on one thread keep their snapshots apart; the
// routines of tables without update relations keep nothing.
#include <cstdint>

#include "runtime/core/text_value.h"

namespace tq {

struct RISnapshot {
  rt::Text<50> oldCompanyName;      // COM:NAME
  rt::Text<20> oldRegNo;            // COM:REGNO
  int32_t oldDiviId = 0;            // DIV:DIVIID
  rt::Text<20> oldDoctypeName;      // DOCTYP:NAME
  rt::Text<20> oldMemberCompanyId;  // MEM:MEMBER_COMPANYID
};

// The calling thread's snapshot record.
RISnapshot& riSnapshot();

void RISnap_Company();
void RISnap_Members();
void RISnap_Dividends();
void RISnap_Doctype();
void RISnap_ShareTypeAllotments();
void RISnap_Subscription();
void RISnap_Stdmin();
void RISnap_ShareTypes();
void RISnap_Presenters();
void RISnap_Person();
void RISnap_OtherDirectorships();
void RISnap_Movements();
void RISnap_Mortgages();
void RISnap_Minutes();
void RISnap_MinWiz();
void RISnap_FilingAction();
void RISnap_Events();
void RISnap_EF_Log_Trans();
void RISnap_EF_Log_Header();
void RISnap_Document();
void RISnap_Divi_Waivers();
void RISnap_Directors();
void RISnap_DirInterest();
void RISnap_Debentures();
void RISnap_Currency();
void RISnap_CertLog();
void RISnap_Sort();

}  // namespace tq
