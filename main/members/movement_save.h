#pragma once
// Writing a share movement from the share transaction form, with the other
// side of a transfer. Both sides are written in one transaction: refused or
// failed, neither changes.
#include <cstdint>
#include <string>

#include "dictionary/tables/member/movements.h"

namespace tq::members {

// The next identifier of MOVEMENTS: the highest plus 1 (1 for an empty table);
// 0 with the read's failure code in `error`.
int32_t nextMovementId(int* error = nullptr);

// Adds the new movement in the MOVEMENTS buffer under the next identifier
// (three tries); 0 added, else the failure code.
int addNewMovement();

// Saves the movement in the MOVEMENTS buffer (its sign applied). `request` 1:
// the record added at opening is written back (`at` its record number) and a
// transfer to another member gets its other side; 2: the record read at
// opening is written unless another station changed it, and a linked
// transfer's other side follows. `memberFolio` is this member's folio.
// Results: 0 written, 1 failed (told; nothing changed), 2 changed by another
// station (told; the buffer holds its version).
int saveMovement(int request, int64_t at, const std::string& memberFolio);

// Deletes the movement in the MOVEMENTS buffer with the other side of a
// linked transfer: 0 deleted, 1 failed (nothing deleted).
int deleteMovement();

// The ditto copy of the share transaction form: the last movement saved in
// this run, in any thread.
MOVEMENTS_RECORD movementDitto();
void keepMovementDitto(const MOVEMENTS_RECORD& m);

// The messages the save shows.
inline constexpr const char* kTransferChangeText =
    "The entry you are changing is a Transfer from one member to another.  As such, the other member will have a "
    "corresponding Transfer, which will be updated automatically.";
inline constexpr const char* kUnlinkedChangeText =
    "The entry you are changing is a Transfer, and has a corresponding entry which must also be changed.||This was "
    "originally entered using an older version of this software, and does not have a unique corresponding entry, "
    "therefore you will need to find and amend that entry manually.";
inline constexpr const char* kTransferDeleteText =
    "The entry you are deleting is a Transfer from one member to another.  As such, the other member will have a "
    "corresponding Transfer, which will also be deleted automatically.";
inline constexpr const char* kUnlinkedDeleteText =
    "The entry you are deleting is a Transfer, and has a corresponding entry which must also be deleted.||This was "
    "originally entered using an older version of this software, and does not have a unique corresponding entry, "
    "therefore you will need to find and delete that entry manually.";

}  // namespace tq::members
