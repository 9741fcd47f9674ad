#pragma once
// Reading and writing a field of a record buffer by its declaration: the
// kinds the exchange files carry as text or as whole numbers.
#include <cstdint>

#include "runtime/storage/table_decl.h"

namespace tq::exchange {

// Text, C-string or memo.
bool isText(rt::FieldKind k);
// A whole number of 8 to 32 bits.
bool isWhole(rt::FieldKind k);
// The whole number at `p` (0 for other kinds), and writing one there.
int64_t wholeAt(const rt::FieldDecl& f, const char* p);
void setWhole(const rt::FieldDecl& f, char* p, int64_t n);

}  // namespace tq::exchange
