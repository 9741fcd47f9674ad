#pragma once
// The company import from the partner's link program: the program is run and
// waited for, its company.csv read (22 columns), the companies this system
// does not hold listed, and each one added in a transaction of its own.
#include <cstdint>
#include <string>
#include <vector>

namespace tq::sync_in {

struct LinkCompany {
  std::string name, regAdd1, regAdd2, regAdd3, regAdd4, regPostcode, regNo, telephone, fax;
  std::string contactTitle, contactForename, contactSurname, contactAdd1, contactAdd2, contactAdd3, contactAdd4,
      contactPostcode, taxDistrict, taxRef, clientRef, payeRef;
  int32_t accountsStart = 0, accountsEnd = 0;
};

struct LinkList {
  std::vector<LinkCompany> toImport;  // in the file's order
  int existing = 0;                   // rows whose company is already held
};

// The link program of the folder named by MoskinDBManager.ini; blank without one.
std::string linkProgram();

// Deletes company.csv in the current folder, runs the link program with
// "All Companies" and waits for it to end (at most `waitMs`). True when it
// ended and left company.csv behind.
bool runLinkProgram(const std::string& program, int waitMs = 30000);

// Reads company.csv (the COMPANY table open on the calling thread).
bool readLinkCompanies(const std::string& path, LinkList& list, std::string& error);

// Adds one company; false with `error` set when the add fails (nothing
// written). COID holds the new company's identifier.
bool importLinkCompany(const LinkCompany& c, std::string& error);

}  // namespace tq::sync_in
