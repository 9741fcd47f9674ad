// Writing and reading records as comma-separated lines.
#include "runtime/storage/csv_format.h"

#include <cstring>
#include <vector>

#include "runtime/core/decimal.h"
#include "runtime/core/text_value.h"

namespace rt {

namespace {

// Copies bytes rather than casting the pointer, so a field at any offset in the record is read
// correctly.
template <class T>
T load(const void* p) {
  T v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

template <class T>
void store(void* p, T v) {
  std::memcpy(p, &v, sizeof v);
}

// %.17g gives enough digits for a double to read back exactly, e.g. 0.1 prints as
// 0.10000000000000001; kinds not listed give an empty value.
std::string number(const FieldDecl& f, const char* p) {
  switch (f.kind) {
    case FieldKind::Int32: return std::to_string(load<int32_t>(p));
    case FieldKind::UInt32: return std::to_string(load<uint32_t>(p));
    case FieldKind::Int16: return std::to_string(load<int16_t>(p));
    case FieldKind::UInt16: return std::to_string(load<uint16_t>(p));
    case FieldKind::UInt8: return std::to_string(load<uint8_t>(p));
    case FieldKind::Float64: {
      char buf[40];
      std::snprintf(buf, sizeof buf, "%.17g", load<double>(p));
      return buf;
    }
    case FieldKind::Decimal: {
      Decimal d;
      f.access.getDecimal(p, d);
      return d.toString(f.places);
    }
    default: return {};
  }
}

// Numbers are parsed leniently with no error report: "abc" stores 0.
void setValue(const FieldDecl& f, char* p, std::string_view v) {
  switch (f.kind) {
    case FieldKind::Text:
    case FieldKind::CString:
    case FieldKind::Memo:
    case FieldKind::Blob: f.access.setText(p, v); return;
    case FieldKind::Float64: store<double>(p, std::strtod(std::string(v).c_str(), nullptr)); return;
    case FieldKind::Decimal: f.access.setDecimal(p, Decimal::fromText(v)); return;
    default: break;
  }
  // The value is cut to the field's width, so 70000 in an Int16 field becomes 4464.
  long long n = std::strtoll(std::string(v).c_str(), nullptr, 10);
  switch (f.kind) {
    case FieldKind::Int32: store<int32_t>(p, int32_t(n)); break;
    case FieldKind::UInt32: store<uint32_t>(p, uint32_t(n)); break;
    case FieldKind::Int16: store<int16_t>(p, int16_t(n)); break;
    case FieldKind::UInt16: store<uint16_t>(p, uint16_t(n)); break;
    case FieldKind::UInt8: store<uint8_t>(p, uint8_t(n)); break;
    default: break;
  }
}

bool isText(FieldKind k) {
  return k == FieldKind::Text || k == FieldKind::CString || k == FieldKind::Memo || k == FieldKind::Blob;
}

}  // namespace

std::string formatCsvLine(const TableDecl& decl, const void* record) {
  std::string line;
  bool first = true;
  for (const auto& f : decl.fields) {
    for (int e = 0; e < f.count; ++e) {
      // Each element of an array field is its own comma-separated value, found at offset + stride
      // * index.
      const char* p = static_cast<const char*>(record) + f.offset + f.stride * size_t(e);
      if (!first) line += ',';
      first = false;
      if (isText(f.kind)) {
        std::string_view v = f.access.getText(p);
        // Only Text and CString lose trailing padding, e.g. "ab  " is written as "ab"; Memo and
        // Blob keep their spaces.
        if (f.kind != FieldKind::Memo && f.kind != FieldKind::Blob)
          while (!v.empty() && v.back() == ' ') v.remove_suffix(1);
        line += decl.quote;
        for (char c : v) {
          // With quote '"', the text a"b is written "a""b".
          if (c == decl.quote) line += decl.quote;
          line += c;
        }
        line += decl.quote;
      } else {
        line += number(f, p);
      }
    }
  }
  return line;
}

void parseCsvLine(const TableDecl& decl, void* record, std::string_view line) {
  std::vector<std::string> values;
  std::string cur;
  bool quoted = false, any = false;
  for (size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (quoted) {
      if (c == decl.quote) {
        // Two quotes in a row inside quoting stand for one quote; a single one ends the quoting,
        // and text after it still joins the same value.
        if (i + 1 < line.size() && line[i + 1] == decl.quote) {
          cur += c;
          ++i;
        } else {
          quoted = false;
        }
      } else {
        cur += c;
      }
    } else if (c == decl.quote) {
      quoted = true;
    } else if (c == ',') {
      values.push_back(std::move(cur));
      cur.clear();
    } else {
      cur += c;
    }
    any = true;
  }
  // An empty line gives no values at all, while a line holding only a comma gives two empty ones.
  if (any) values.push_back(std::move(cur));
  // When the table supplies clearRecord, fields past the last value stay in their cleared state.
  if (decl.clearRecord) decl.clearRecord(record);
  size_t at = 0;
  for (const auto& f : decl.fields)
    for (int e = 0; e < f.count; ++e, ++at) {
      // Values beyond the declared fields are ignored.
      if (at >= values.size()) return;
      setValue(f, static_cast<char*>(record) + f.offset + f.stride * size_t(e), values[at]);
    }
}

}  // namespace rt
