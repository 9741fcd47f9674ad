#pragma once
// A fixture company and the record counts of the tables it fills, shared by
// the tests and their second process.
#include <map>
#include <string>
#include <vector>

// Company n (n = 1, 2, ...) with one officer, one member, a share class with
// a dividend, a waiver and a movement, a certificate log entry, a directors'
// interest, an event, minutes, a charge, a debenture, register locations, a
// scanned document, an e-filing instruction with one message, and reminders
// for the company, officer, member and two persons. Persons 100+n (the
// officer), 200+n (the member, with a reminder) and 300+n (a reminder and an
// other directorship, no appointment) are added too; the presenter 1 and the
// document type "Type" once.
void seedCompany(int n);
// Only the company record of company n and the presenter 1.
void seedCompanyRecord(int n);

namespace rt {
class Table;
}

// The tables the fixture fills.
std::vector<rt::Table*> fixtureTables();

// Number of records in each table the fixture fills, by table label.
std::map<std::string, int> tableCounts();
