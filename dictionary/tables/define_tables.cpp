// Declarations of tables built from their record layouts.
#include "dictionary/tables/define_tables.h"

#include "dictionary/owner_password.h"

namespace tq::frame {

// Copies each storage attribute into the declaration and turns the password kind into the function
// that supplies the password: Data gives tq::ownerPassword, PriceList gives tq::priceListPassword,
// and any other kind gives null. rt::applyLayout then adds the field and key tables.
rt::TableDecl declare(const char* label, const char* prefix, const rt::RecordLayout& layout, const Storage& s) {
  rt::TableDecl d;
  d.label = label;
  d.prefix = prefix;
  d.kind = s.kind;
  d.fileName = s.fileName;
  d.fileNameOf = s.fileNameOf;
  d.password = s.password;
  d.passwordOf = s.password == rt::PasswordKind::Data        ? &tq::ownerPassword
                 : s.password == rt::PasswordKind::PriceList ? &tq::priceListPassword
                                                             : nullptr;
  d.encrypted = s.encrypted;
  d.createWhenMissing = s.createWhenMissing;
  d.perThread = s.perThread;
  d.quote = s.quote;
  rt::applyLayout(d, layout);
  return d;
}

}  // namespace tq::frame
