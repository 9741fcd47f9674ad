// The snapshot routines: four keep linking values, the others nothing.
#include "main/integrity/ri_snapshot.h"

#include "dictionary/tables/company.h"
#include "dictionary/tables/events/doctype.h"
#include "dictionary/tables/member/dividends.h"
#include "dictionary/tables/member/members.h"

namespace tq {

// The record is thread_local, so it is built on each thread's first call and every thread reads
// and writes its own copy; a snapshot taken on one thread is never seen by a save on another.
RISnapshot& riSnapshot() {
  thread_local RISnapshot snapshot;
  return snapshot;
}

// The old name later feeds the CONAME cascade to Document, and the old registration number feeds
// the COMPANYREGNO cascade to FilingAction, in RIUpdate_Company.
void RISnap_Company() {
  riSnapshot().oldCompanyName = COM.NAME;
  riSnapshot().oldRegNo = COM.REGNO;
}

void RISnap_Members() { riSnapshot().oldMemberCompanyId = MEM.MEMBER_COMPANYID; }
void RISnap_Dividends() { riSnapshot().oldDiviId = DIV.DIVIID; }
void RISnap_Doctype() { riSnapshot().oldDoctypeName = DOCTYP.NAME; }

// These tables' update routines carry no steps, so there is nothing to keep.
void RISnap_ShareTypeAllotments() {}
void RISnap_Subscription() {}
void RISnap_Stdmin() {}
void RISnap_ShareTypes() {}
void RISnap_Presenters() {}
void RISnap_Person() {}
void RISnap_OtherDirectorships() {}
void RISnap_Movements() {}
void RISnap_Mortgages() {}
void RISnap_Minutes() {}
void RISnap_MinWiz() {}
void RISnap_FilingAction() {}
void RISnap_Events() {}
void RISnap_EF_Log_Trans() {}
void RISnap_EF_Log_Header() {}
void RISnap_Document() {}
void RISnap_Divi_Waivers() {}
void RISnap_Directors() {}
void RISnap_DirInterest() {}
void RISnap_Debentures() {}
void RISnap_Currency() {}
void RISnap_CertLog() {}
void RISnap_Sort() {}

}  // namespace tq
