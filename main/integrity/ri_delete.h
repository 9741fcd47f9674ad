#pragma once
// Deleting a record together with the records that depend on it: one routine
// per table. Each acts on the current record in its table's buffer on the
// calling thread (the table open, the record read from it, the user's
// confirmation given) and returns
//   0: the record and all its cascaded dependants are deleted, committed;
//   1: nothing is deleted; the reason has been shown and any transaction
//      rolled back.
// Dependants are removed, or the deletion refused while they exist, inside one
// transaction over the table and its related tables.
namespace tq {

unsigned char RIDelete_Company();
unsigned char RIDelete_Person();
unsigned char RIDelete_Members();
unsigned char RIDelete_Directors();
unsigned char RIDelete_ShareTypes();
unsigned char RIDelete_Dividends();
unsigned char RIDelete_EF_Log_Header();
unsigned char RIDelete_Presenters();
unsigned char RIDelete_Doctype();
unsigned char RIDelete_Subscription();
unsigned char RIDelete_Stdmin();
unsigned char RIDelete_OtherDirectorships();
unsigned char RIDelete_Movements();
unsigned char RIDelete_Mortgages();
unsigned char RIDelete_Minutes();
unsigned char RIDelete_MinWiz();
unsigned char RIDelete_FilingAction();
unsigned char RIDelete_Events();
unsigned char RIDelete_Document();
unsigned char RIDelete_Divi_Waivers();
unsigned char RIDelete_DirInterest();
unsigned char RIDelete_Debentures();
unsigned char RIDelete_Currency();

}  // namespace tq
