#pragma once
// The declaration of a table as the storage layer sees it: label, prefix,
// storage kind, file name, owner password, encryption, creation, fields with
// their types and places in the record, keys and memos. The data dictionary
// builds one per table; the storage drivers read and write records through it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class Decimal;

enum class StorageKind { Indexed, Csv, Text, Memory };

enum class FieldKind { Text, CString, Int32, UInt32, Int16, UInt16, UInt8, Float64, Decimal, Memo, Blob };

// The owner-password setting that protects an indexed data file.
enum class PasswordKind { None, Data, PriceList };

// How a field's value is read from and written to its place in the record.
// Text-like kinds (text, C-string, memo, blob) use the text pair, decimals the
// decimal pair; numbers are read in place.
struct FieldAccess {
  std::string_view (*getText)(const void* field) = nullptr;
  void (*setText)(void* field, std::string_view value) = nullptr;
  void (*getDecimal)(const void* field, Decimal& out) = nullptr;
  void (*setDecimal)(void* field, const Decimal& value) = nullptr;
  void (*clear)(void* field) = nullptr;  // for the kinds that are not plain numbers
};

struct FieldDecl {
  std::string name;       // "NAME", without the prefix
  FieldKind kind = FieldKind::Int32;
  size_t offset = 0;      // of the first element in the record structure
  size_t stride = 0;      // bytes from one element to the next
  int count = 1;          // elements (1 unless the field is an array)
  int length = 0;         // characters of a text, bytes of a C-string, limit of a memo
  int digits = 0, places = 0;  // of a decimal
  FieldAccess access;
};

enum KeyFlags : unsigned {
  KEY_DUP = 0,          // duplicates allowed
  KEY_UNIQUE = 1,
  KEY_PRIMARY = 2 | 1,  // primary keys are unique
  KEY_NOCASE = 4,       // text components compare as capitals
};

struct KeyComponent {
  int field = 0;  // index into the fields
  bool descending = false;
};

struct KeyDecl {
  std::string name;   // "NAMEKEY"
  unsigned flags = KEY_DUP;
  std::vector<KeyComponent> components;
  bool unique() const { return flags & KEY_UNIQUE; }
  bool primary() const { return (flags & KEY_PRIMARY) == KEY_PRIMARY; }
  bool nocase() const { return flags & KEY_NOCASE; }
};

// One key as written in a table's declaration: name, flags and components in
// significance order, blank-separated field names, "-" marking a descending
// one: {"TODOKEY", KEY_NOCASE, "-TODO -NAME"}.
struct KeySpec {
  const char* name;
  unsigned flags;
  const char* components;
};

// A field of a record layout as a constant table (the dictionary declares
// these as static arrays; FieldDecl is built from them once).
struct FieldSpec {
  const char* name;
  FieldKind kind;
  uint32_t offset, stride;
  int count, length, digits, places;
  const FieldAccess* access;
};

// The fields and keys of one record structure.
struct RecordLayout {
  const FieldSpec* fields;
  int fieldCount;
  const KeySpec* keys;
  int keyCount;
  size_t size;
  void (*clear)(void* record);
};

struct TableDecl {
  std::string label;     // "COMPANY"
  std::string prefix;    // "COM"
  std::string fileLabel;  // the label that names the file when no name is given (an alias's base)
  StorageKind kind = StorageKind::Indexed;
  std::string fileName;  // the fixed name, or blank when fileNameOf gives it
  std::string (*fileNameOf)() = nullptr;  // reads the global that holds the name
  PasswordKind password = PasswordKind::None;
  std::string (*passwordOf)() = nullptr;  // reads the owner-password setting of `password`
  bool encrypted = false;
  bool createWhenMissing = true;
  bool perThread = true;
  char quote = '"';      // of a comma-separated file
  std::vector<FieldDecl> fields;
  std::vector<KeyDecl> keys;
  size_t recordSize = 0;
  void (*clearRecord)(void* record) = nullptr;  // text to spaces, numbers to 0, memos empty

  // The key by name (case-insensitive, with or without the "PREFIX:" part); -1 when absent.
  int keyIndex(std::string_view name) const;
  // The field by name, as keyIndex; -1 when absent.
  int fieldIndex(std::string_view name) const;
  // The file name the table opens now: the global's name when it is not blank,
  // else the fixed name, else the first eight characters of the label (of the
  // base table for an alias); ".tps" is added to an indexed data file's name
  // without an extension.
  std::string currentFileName() const;
  // Signatures of the record layout and of the keys, stored in each data file.
  std::string layoutSignature() const;
  std::string keySignature() const;
};

// Builds the keys of a declaration from their specs; throws
// std::invalid_argument naming a component that is not a field.
std::vector<KeyDecl> makeKeys(const std::vector<FieldDecl>& fields, const std::vector<KeySpec>& specs);

// Sets the fields, keys, record size and clearing of `decl` from `layout`.
void applyLayout(TableDecl& decl, const RecordLayout& layout);

// A second declaration over the same file with a label and prefix of its own.
TableDecl aliasOf(const TableDecl& base, std::string label, std::string prefix);

}  // namespace rt
