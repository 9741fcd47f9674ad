#pragma once
// Writing a member from the member form. The member, its changed folio
// carried into its movements (and the other member's side of its transfers),
// dividend waivers and certificate-log rows, and the export-link row are
// written in one transaction: refused or failed, no table changes. The
// synchronisation line for outside software is a file of its own and is
// written only after the commit.
#include <cstdint>
#include <string>

#include "dictionary/tables/member/members.h"

namespace tq::members {

struct MemberSave {
  int request = 2;             // 1 insert, 2 change
  MEMBERS_RECORD opening{};    // the record as the form opened it (notes included)
  std::string startFolio;      // the folio at opening (blank for a new member)
  // Set by the save.
  bool changed = false;        // something was written
  int carried = 0;             // rows given the new member link
  int syncLines = 0;           // synchronisation lines written after the commit
};

// True when two member records are the same in every field, notes included.
bool sameMemberRecord(const MEMBERS_RECORD& a, const MEMBERS_RECORD& b);

// The ditto copy of the member form: the last member saved in this run.
MEMBERS_RECORD memberDitto();

// Writes the member in the MEMBERS buffer (PERSON and COMPANY buffers on its
// person and company): 0 written or nothing to write, 1 failed (told;
// nothing changed), 2 changed by another station (told; the buffer holds its
// version).
int writeMember(MemberSave& s);

// Deletes the member in the MEMBERS buffer with its dependants (the
// referential-integrity routine), writing its synchronisation line and export
// row first: 0 deleted, 1 failed.
int deleteMember();

// True when the member has share movements (MOVEMENTS open).
bool hasMovements(const std::string& memberLink);

}  // namespace tq::members
