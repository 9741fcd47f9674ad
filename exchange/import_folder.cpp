// Reading and checking the exchange files of an import.
#include "exchange/import_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "exchange/exchange_files.h"
#include "exchange/exchange_manifest.h"
#include "exchange/field_values.h"
#include "runtime/core/decimal.h"
#include "runtime/core/path.h"
#include "runtime/storage/table.h"

namespace tq::exchange {

namespace {

// Handed back by `rows` for any file not read, so callers always get a reference to a list.
const std::vector<ImportFolder::Row> kNoRows;

// Text of any kind, blobs included.
bool isTextOrBlob(rt::FieldKind k) {
  return k == rt::FieldKind::Text || k == rt::FieldKind::CString || k == rt::FieldKind::Memo ||
         k == rt::FieldKind::Blob;
}

// A bare number of the field's kind: digits with a leading "-" (and one "."
// for a decimal); an empty value is 0.
bool numberFits(const rt::FieldDecl& f, const std::string& v, long long& n) {
  // Example: "-12.5" fits a Decimal (three digits, one point) but not an Int32. "300" fails a
  // UInt8, and "-" fails every kind because it has no digits.
  n = 0;
  if (v.empty()) return true;
  size_t i = v[0] == '-' ? 1 : 0, digits = 0, points = 0;
  for (size_t k = i; k < v.size(); ++k) {
    if (v[k] == '.') ++points;
    else if (v[k] >= '0' && v[k] <= '9') ++digits;
    else return false;
  }
  if (digits == 0 || digits > 30) return false;
  if (f.kind == rt::FieldKind::Decimal) return points <= 1;
  // Eighteen digits always fit a long long, so strtoll below cannot overflow before the range
  // checks.
  if (points || digits > 18) return false;
  n = std::strtoll(v.c_str(), nullptr, 10);
  switch (f.kind) {
    case rt::FieldKind::Int32: return n >= INT32_MIN && n <= INT32_MAX;
    // UINT32_MAX is widened so the comparison is made in signed 64 bits.
    case rt::FieldKind::UInt32: return n >= 0 && n <= int64_t(UINT32_MAX);
    case rt::FieldKind::Int16: return n >= INT16_MIN && n <= INT16_MAX;
    case rt::FieldKind::UInt16: return n >= 0 && n <= UINT16_MAX;
    case rt::FieldKind::UInt8: return n >= 0 && n <= 255;
    default: return false;
  }
}

template <class T>
void store(char* p, T v) {
  // memcpy writes the value whatever the alignment of the field's offset in the record.
  std::memcpy(p, &v, sizeof v);
}

void setValue(const rt::FieldDecl& f, char* p, const std::string& v, long long n) {
  if (isTextOrBlob(f.kind)) {
    std::string_view t = v;
    // Text is cut to the field's length unless the field is a memo or declares no length.
    if (f.kind != rt::FieldKind::Memo && f.length > 0 && t.size() > size_t(f.length)) t = t.substr(0, size_t(f.length));
    f.access.setText(p, t);
    return;
  }
  switch (f.kind) {
    // An empty decimal stores the default Decimal; other numbers arrive already parsed in `n`.
    case rt::FieldKind::Decimal: f.access.setDecimal(p, v.empty() ? rt::Decimal() : rt::Decimal::fromText(v)); break;
    case rt::FieldKind::Int32: store<int32_t>(p, int32_t(n)); break;
    case rt::FieldKind::UInt32: store<uint32_t>(p, uint32_t(n)); break;
    case rt::FieldKind::Int16: store<int16_t>(p, int16_t(n)); break;
    case rt::FieldKind::UInt16: store<uint16_t>(p, uint16_t(n)); break;
    case rt::FieldKind::UInt8: store<uint8_t>(p, uint8_t(n)); break;
    default: break;
  }
}

bool readWhole(const std::string& path, std::string& content, std::string& what) {
  // O_NOFOLLOW refuses a link, and fstat checks the file actually opened, so the checked file and
  // the read file are the same.
  int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    what = std::strerror(errno);
    return false;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    what = "not a plain file";
    return false;
  }
  if (st.st_size > kLargestExchangeFile) {
    ::close(fd);
    what = "the file is larger than an exchange file can be";
    return false;
  }
  content.resize(size_t(st.st_size));
  size_t got = 0;
  while (got < content.size()) {
    ssize_t r = ::read(fd, content.data() + got, content.size() - got);
    // The read stops at the end of the file or on an error, and the content is cut to the bytes
    // actually read.
    if (r <= 0) break;
    got += size_t(r);
  }
  ::close(fd);
  content.resize(got);
  return true;
}

// Turns the values of one line into a record image of the exchange table.
bool recordOf(rt::Table& table, const std::vector<CsvValue>& values, ImportFolder::Row& row, std::string& what) {
  const rt::TableDecl& d = table.decl();
  size_t columns = 0;
  // A field with a count occupies that many columns.
  for (const auto& f : d.fields) columns += size_t(f.count);
  // Fewer values than columns are accepted: the row simply ends early, and `load` leaves the
  // remaining fields cleared.
  if (values.size() > columns) {
    what = std::to_string(values.size()) + " columns where the file has " + std::to_string(columns);
    return false;
  }
  size_t at = 0;
  for (const auto& f : d.fields)
    for (int e = 0; e < f.count; ++e, ++at) {
      if (at >= values.size()) break;
      const CsvValue& v = values[at];
      long long n = 0;
      if (!isTextOrBlob(f.kind)) {
        // A quoted value that is not empty cannot fill a number field, while a quoted empty value
        // reads as 0.
        if (v.quoted && !v.text.empty()) {
          what = "column " + std::to_string(at + 1) + " (" + f.name + ") holds text where a number belongs";
          return false;
        }
        if (!numberFits(f, v.text, n)) {
          what = "column " + std::to_string(at + 1) + " (" + f.name + ") is not a number: " + v.text;
          return false;
        }
      }
      // The row keeps the text unchanged; `load` converts it again when the row is used.
      row.push_back(v.text);
    }
  return true;
}

}  // namespace

const std::vector<ImportFolder::Row>& ImportFolder::rows(const std::string& fileName) const {
  auto it = files.find(fileName);
  return it == files.end() ? kNoRows : it->second;
}

int ImportFolder::lineOf(const std::string& fileName, size_t row) const {
  auto it = lines.find(fileName);
  // Without line numbers for the file or row, the row's position plus one is given.
  return it == lines.end() || row >= it->second.size() ? int(row + 1) : it->second[row];
}

void ImportFolder::load(rt::Table& exchange, const Row& row) {
  const rt::TableDecl& d = exchange.decl();
  char* rec = static_cast<char*>(exchange.recordBuffer());
  if (d.clearRecord) d.clearRecord(rec);
  size_t at = 0;
  for (const auto& f : d.fields)
    for (int e = 0; e < f.count; ++e, ++at) {
      // A short row stops the filling here, and the remaining fields keep what clearRecord gave
      // them.
      if (at >= row.size()) return;
      long long n = isTextOrBlob(f.kind) ? 0 : std::strtoll(row[at].c_str(), nullptr, 10);
      // Repeated fields are placed at the field's offset plus one stride per element.
      setValue(f, rec + f.offset + f.stride * size_t(e), row[at], n);
    }
}

bool splitCsv(const std::string& content, std::vector<std::vector<CsvValue>>& records, std::vector<int>& lines,
              std::string& problem) {
  int line = 1, recordLine = 1, quoteLine = 0;
  std::vector<CsvValue> values;
  CsvValue cur;
  bool quoted = false, any = false;
  auto endValue = [&] {
    values.push_back(std::move(cur));
    cur = CsvValue{};
  };
  auto endRecord = [&] {
    if (any) {
      endValue();
      records.push_back(std::move(values));
      lines.push_back(recordLine);
    }
    values.clear();
    cur = CsvValue{};
    any = false;
  };
  for (size_t i = 0; i < content.size(); ++i) {
    char c = content[i];
    if (quoted) {
      if (c == '"') {
        if (i + 1 < content.size() && content[i + 1] == '"') {
          cur.text += '"';
          ++i;
        } else {
          quoted = false;
        }
      } else {
        // Line breaks inside quotes still count, so the lines of later records stay right.
        if (c == '\n') ++line;
        cur.text += c;
      }
      continue;
    }
    // The CR of a CR LF pair is dropped; a lone CR is kept as text.
    if (c == '\r' && i + 1 < content.size() && content[i + 1] == '\n') continue;
    if (c == '\n') {
      // A line with no characters gives no record, while a line holding only "," gives two empty
      // values.
      endRecord();
      recordLine = ++line;
      continue;
    }
    any = true;
    if (c == '"') {
      // A quote is only allowed to open a value. For example, `ab"` fails here, and `"a"b` fails
      // at the next branch with text after a closing quote.
      if (!cur.text.empty() || cur.quoted) {
        problem = "line " + std::to_string(line) + ": a quote inside a value that is not quoted";
        return false;
      }
      // `cur.quoted` stays set after the closing quote, which is how the branch below catches text
      // that follows it.
      quoted = cur.quoted = true;
      quoteLine = line;
    } else if (c == ',') {
      endValue();
    } else if (cur.quoted) {
      problem = "line " + std::to_string(line) + ": text after a closing quote";
      return false;
    } else {
      cur.text += c;
    }
  }
  if (quoted) {
    problem = "line " + std::to_string(quoteLine) + ": an opening quote is never closed";
    return false;
  }
  // Closes the last record when the content does not end with a line break.
  endRecord();
  return true;
}

bool isPlainName(const std::string& name) {
  // A leading dot also rules out "." and "..", as well as hidden names.
  if (name.empty() || name == "." || name == ".." || name[0] == '.') return false;
  for (unsigned char c : name)
    if (c == '/' || c == '\\' || c < 32 || c == 127) return false;
  return true;
}

bool isPlainFile(const std::string& path) {
  struct stat st {};
  // lstat does not follow links, so a link to a regular file is false.
  return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool readImportFolder(const std::string& folder, ImportFolder& out, std::string& problem) {
  out = ImportFolder{};
  out.folder = folderWithSlash(folder);
  struct stat st {};
  // The folder itself may be reached through a link, since stat follows it.
  if (::stat(out.folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    problem = "The folder " + folder + " does not exist.";
    return false;
  }
  // A folder an export wrote must hold its files as the export wrote them.
  if (!checkManifest(out.folder, problem)) return false;
  for (const auto& spec : exchangeFiles()) {
    auto found = rt::findFileNoCase(out.folder, spec.fileName);
    // The entry is made even for a missing file, so `rows` finds an empty list for it.
    auto& rows = out.files[spec.fileName];
    if (!found) continue;  // a missing file reads as empty
    std::string content, what;
    if (!readWhole(out.folder + *found, content, what)) {
      problem = std::string(spec.fileName) + ": " + what;
      return false;
    }
    std::vector<std::vector<CsvValue>> records;
    std::vector<int> lines;
    if (!splitCsv(content, records, lines, what)) {
      problem = std::string(spec.fileName) + ", " + what;
      return false;
    }
    rt::Table& table = spec.table();
    for (size_t r = 0; r < records.size(); ++r) {
      ImportFolder::Row row;
      if (!recordOf(table, records[r], row, what)) {
        // A bad record is reported with the line it begins on, and the first bad record fails the
        // whole folder.
        problem = std::string(spec.fileName) + ", line " + std::to_string(lines[r]) + ": " + what;
        return false;
      }
      rows.push_back(std::move(row));
    }
    out.lines[spec.fileName] = std::move(lines);
  }
  return true;
}

}  // namespace tq::exchange
