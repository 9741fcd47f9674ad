// Key specs, names and signatures of table declarations.
#include "runtime/storage/table_decl.h"

#include <stdexcept>

#include "runtime/core/text.h"

namespace rt {

namespace {

// Drops everything up to and including the first colon, so "COM:NAME" becomes "NAME"; a name with
// no colon comes back unchanged. keyIndex, fieldIndex and makeKeys all go through it, so prefixed
// and bare names find the same entry.
std::string_view withoutPrefix(std::string_view name) {
  auto colon = name.find(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// The code each field kind adds to layoutSignature; a value outside the enum gives "?".
const char* kindWord(FieldKind k) {
  switch (k) {
    case FieldKind::Text: return "t";
    case FieldKind::CString: return "c";
    case FieldKind::Int32: return "l";
    case FieldKind::UInt32: return "ul";
    case FieldKind::Int16: return "s";
    case FieldKind::UInt16: return "us";
    case FieldKind::UInt8: return "b";
    case FieldKind::Float64: return "r";
    case FieldKind::Decimal: return "d";
    case FieldKind::Memo: return "m";
    case FieldKind::Blob: return "bl";
  }
  return "?";
}

}  // namespace

// Linear, case-insensitive scan that returns the first match.
int TableDecl::keyIndex(std::string_view name) const {
  auto n = withoutPrefix(name);
  for (size_t i = 0; i < keys.size(); ++i)
    if (equalNoCase(keys[i].name, n)) return int(i);
  return -1;
}

int TableDecl::fieldIndex(std::string_view name) const {
  auto n = withoutPrefix(name);
  for (size_t i = 0; i < fields.size(); ++i)
    if (equalNoCase(fields[i].name, n)) return int(i);
  return -1;
}

// Precedence: the global's clipped name, then the fixed name, then eight characters of fileLabel
// or label. Example: label "COMPANYDATA", both names blank, indexed kind gives "COMPANYD.tps".
// Only the part after the last '/' is checked for a dot, so "data.v2/company" still gets ".tps".
std::string TableDecl::currentFileName() const {
  std::string name = fileNameOf ? clip(fileNameOf()) : std::string();
  if (name.empty()) name = fileName;
  if (name.empty()) name = (fileLabel.empty() ? label : fileLabel).substr(0, 8);
  if (kind == StorageKind::Indexed) {
    auto slash = name.find_last_of('/');
    auto base = slash == std::string::npos ? std::string_view(name) : std::string_view(name).substr(slash + 1);
    if (base.find('.') == std::string_view::npos) name += ".tps";
  }
  return name;
}

// Names are upper-cased, so changing only their case leaves the signature alone. Example: text
// NAME of length 20 gives "NAME:t20;"; decimal AMOUNT with length 0, 9 digits and 2 places gives
// "AMOUNT:d9,2;"; an array of 3 adds "x3" before the ';'.
std::string TableDecl::layoutSignature() const {
  std::string s;
  for (const auto& f : fields) {
    s += upper(f.name);
    s += ':';
    s += kindWord(f.kind);
    if (f.length) s += std::to_string(f.length);
    if (f.kind == FieldKind::Decimal) s += std::to_string(f.digits) + "," + std::to_string(f.places);
    if (f.count > 1) s += "x" + std::to_string(f.count);
    s += ';';
  }
  return s;
}

std::string TableDecl::keySignature() const {
  std::string s;
  for (const auto& k : keys) {
    s += upper(k.name);
    s += '(';
    s += std::to_string(k.flags);
    for (const auto& c : k.components) {
      s += c.descending ? " -" : " ";
      s += upper(fields[size_t(c.field)].name);
    }
    s += ");";
  }
  return s;
}

// Splits each spec's components on blanks; a leading '-' marks the component descending and is
// removed before the prefix, so "-COM:NAME" works. The field search does not stop at a match, so
// with duplicate names the last field wins. Throws for an unknown field, a memo, blob or array
// component, or a spec whose components are blank.
std::vector<KeyDecl> makeKeys(const std::vector<FieldDecl>& fields, const std::vector<KeySpec>& specs) {
  std::vector<KeyDecl> keys;
  for (const auto& spec : specs) {
    KeyDecl k;
    k.name = spec.name;
    k.flags = spec.flags;
    std::string_view rest = spec.components;
    while (!rest.empty()) {
      auto start = rest.find_first_not_of(' ');
      if (start == std::string_view::npos) break;
      rest.remove_prefix(start);
      auto end = rest.find(' ');
      std::string_view word = rest.substr(0, end);
      // The remainder keeps its leading blank; the next pass skips it.
      rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end);
      KeyComponent c;
      if (word.front() == '-') {
        c.descending = true;
        word.remove_prefix(1);
      }
      word = withoutPrefix(word);
      c.field = -1;
      for (size_t i = 0; i < fields.size(); ++i)
        if (equalNoCase(fields[i].name, word)) c.field = int(i);
      if (c.field < 0)
        throw std::invalid_argument("key " + k.name + ": no field " + std::string(word));
      auto kind = fields[size_t(c.field)].kind;
      if (kind == FieldKind::Memo || kind == FieldKind::Blob || fields[size_t(c.field)].count > 1)
        throw std::invalid_argument("key " + k.name + ": " + std::string(word) + " cannot be a key component");
      k.components.push_back(c);
    }
    if (k.components.empty()) throw std::invalid_argument("key " + k.name + " has no components");
    keys.push_back(std::move(k));
  }
  return keys;
}

// Keys are built after the fields because makeKeys resolves names against them. If makeKeys
// throws, decl already has the new fields but keeps its old keys, record size and clearing.
void applyLayout(TableDecl& decl, const RecordLayout& layout) {
  decl.fields.clear();
  decl.fields.reserve(size_t(layout.fieldCount));
  for (int i = 0; i < layout.fieldCount; ++i) {
    const FieldSpec& s = layout.fields[i];
    FieldDecl f;
    f.name = s.name;
    f.kind = s.kind;
    f.offset = s.offset;
    f.stride = s.stride;
    f.count = s.count;
    f.length = s.length;
    f.digits = s.digits;
    f.places = s.places;
    // A null access pointer leaves the default all-null accessors.
    if (s.access) f.access = *s.access;
    decl.fields.push_back(std::move(f));
  }
  decl.keys = makeKeys(decl.fields, std::vector<KeySpec>(layout.keys, layout.keys + layout.keyCount));
  decl.recordSize = layout.size;
  decl.clearRecord = layout.clear;
}

// The copy shares the file name and everything else. fileLabel is set only when empty, so an alias
// of an alias still falls back to the first base's label in currentFileName.
TableDecl aliasOf(const TableDecl& base, std::string label, std::string prefix) {
  TableDecl a = base;
  if (a.fileLabel.empty()) a.fileLabel = base.label;
  a.label = std::move(label);
  a.prefix = std::move(prefix);
  return a;
}

}  // namespace rt
