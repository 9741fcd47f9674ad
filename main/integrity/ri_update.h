#pragma once
// Writing a changed record and carrying its changed linking values to the
// records that depend on it: one routine per table. The caller read the
// record (the storage layer then watches it), took the table's snapshot
// (ri_snapshot.h) before the user edited it, and passes fromForm = 1 when it
// is a form. Results:
//   0: written, dependants updated, committed;
//   1: not written; the reason has been shown and nothing changed; the buffer
//      still holds the edited record;
//   2: not written because another station changed the record after it was
//      read; the buffer now holds that station's version.
// A company form passes the writes of its satellite tables as `along`
// (relations.h): they commit with the company or not at all.
namespace tq {

namespace integrity {
struct SaveAlong;
}

unsigned char RIUpdate_Company(unsigned char fromForm = 1, const integrity::SaveAlong* along = nullptr);
unsigned char RIUpdate_Members(unsigned char fromForm = 1);
unsigned char RIUpdate_Dividends(unsigned char fromForm = 1);
unsigned char RIUpdate_Doctype(unsigned char fromForm = 1);
unsigned char RIUpdate_ShareTypeAllotments(unsigned char fromForm = 1);
unsigned char RIUpdate_Subscription(unsigned char fromForm = 1);
unsigned char RIUpdate_Stdmin(unsigned char fromForm = 1);
unsigned char RIUpdate_ShareTypes(unsigned char fromForm = 1);
unsigned char RIUpdate_Presenters(unsigned char fromForm = 1);
unsigned char RIUpdate_Person(unsigned char fromForm = 1);
unsigned char RIUpdate_OtherDirectorships(unsigned char fromForm = 1);
unsigned char RIUpdate_Movements(unsigned char fromForm = 1);
unsigned char RIUpdate_Mortgages(unsigned char fromForm = 1);
unsigned char RIUpdate_Minutes(unsigned char fromForm = 1);
unsigned char RIUpdate_MinWiz(unsigned char fromForm = 1);
unsigned char RIUpdate_FilingAction(unsigned char fromForm = 1);
unsigned char RIUpdate_Events(unsigned char fromForm = 1);
unsigned char RIUpdate_EF_Log_Trans(unsigned char fromForm = 1);
unsigned char RIUpdate_EF_Log_Header(unsigned char fromForm = 1);
unsigned char RIUpdate_Document(unsigned char fromForm = 1);
unsigned char RIUpdate_Divi_Waivers(unsigned char fromForm = 1);
unsigned char RIUpdate_Directors(unsigned char fromForm = 1);
unsigned char RIUpdate_DirInterest(unsigned char fromForm = 1);
unsigned char RIUpdate_Debentures(unsigned char fromForm = 1);
unsigned char RIUpdate_Currency(unsigned char fromForm = 1);
unsigned char RIUpdate_CertLog(unsigned char fromForm = 1);

}  // namespace tq
