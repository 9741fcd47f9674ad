#include "import/csv_reader.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "runtime/core/utf8.h"
#include "runtime/core/windows1252.h"

namespace imp {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// The file's text as UTF-8: UTF-8 as it stands (its byte order mark dropped)
// when the bytes are well-formed UTF-8, else read as Windows-1252. A file
// that declares itself UTF-8 by its mark and is not gives false.
bool decode(std::string_view bytes, std::string& text) {
  const bool marked = bytes.substr(0, kBom.size()) == kBom;
  if (marked) bytes.remove_prefix(kBom.size());
  if (rt::isUtf8(bytes)) {
    text.assign(bytes);
    return true;
  }
  if (marked) return false;
  text = rt::windows1252ToUtf8(bytes);
  return true;
}

// "U+0141" for a character.
std::string codePoint(char32_t c) {
  char t[16];
  std::snprintf(t, sizeof t, "U+%04X", unsigned(c));
  return t;
}

// Every character of the rows must be one the data files hold (the Windows
// code page); the first that is not is reported with its line and column.
std::string unheldCharacter(const std::vector<CsvRow>& rows, std::string_view fileName) {
  for (const CsvRow& row : rows) {
    int line = row.line;
    for (std::size_t i = 0; i < row.size(); ++i) {
      const std::string_view cell = row[i];
      for (std::size_t at = 0; at < cell.size();) {
        const unsigned char b = static_cast<unsigned char>(cell[at]);
        if (b < 0x80) {
          line += b == '\n';
          ++at;
          continue;
        }
        const std::size_t from = at;
        const auto c = rt::decodeUtf8(cell, at);
        if (!c) return std::string(fileName) + ", line " + std::to_string(line) + ": column " + columnLabel(i) +
                       " is not readable text";
        if (!rt::toWindows1252(*c))
          return std::string(fileName) + ", line " + std::to_string(line) + ": column " + columnLabel(i) +
                 " holds \"" + std::string(cell.substr(from, at - from)) + "\" (" + codePoint(*c) +
                 "), a character the data files cannot hold";
      }
    }
  }
  return {};
}

}  // namespace

std::string columnLabel(std::size_t index) {
  std::string label;
  std::size_t n = index + 1;
  while (n > 0) {
    label.insert(label.begin(), static_cast<char>('A' + (n - 1) % 26));
    n = (n - 1) / 26;
  }
  return label;
}

std::string cutChars(std::string_view utf8, std::size_t n) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) {
      if (count == n) return std::string(utf8.substr(0, i));
      ++count;
    }
  }
  return std::string(utf8);
}

std::vector<std::string> CsvRow::texts() const {
  std::vector<std::string> out;
  out.reserve(size());
  for (std::size_t i = 0; i < size(); ++i) out.emplace_back((*this)[i]);
  return out;
}

CsvReadResult parseCsv(std::string_view bytes, std::string_view fileName, std::size_t maxColumns) {
  CsvReadResult result;
  std::string text;
  if (!decode(bytes, text)) {
    result.error = std::string(fileName) + ": the file is marked as UTF-8 but is not";
    return result;
  }
  const bool plain = std::all_of(text.begin(), text.end(), [](char b) { return static_cast<unsigned char>(b) < 0x80; });
  auto fail = [&](int line, const std::string& what) {
    result.rows.clear();
    result.error = std::string(fileName) + ", line " + std::to_string(line) + ": " + what;
    return result;
  };
  // Where an unquoted value ends: a comma, a line feed, or a carriage return
  // that ends the row (one inside a value is kept).
  const std::size_t n = text.size();
  auto endsValue = [&](std::size_t at) {
    const char c = text[at];
    return c == ',' || c == '\n' || (c == '\r' && (at + 1 == n || text[at + 1] == '\n'));
  };

  std::size_t i = 0;
  int line = 1;
  std::string quoted;  // a quoted value with its doubled quotes made single
  while (i < n) {
    CsvRow row;
    row.line = line;
    bool rowDone = false;
    while (!rowDone) {
      if (i < n && text[i] == '"') {
        // Quoted value: runs to the quote not followed by another quote.
        ++i;
        quoted.clear();
        bool closed = false;
        while (i < n) {
          const std::size_t quote = std::min(text.find('"', i), n);
          quoted.append(text, i, quote - i);
          for (std::size_t k = i; k < quote; ++k)
            if (text[k] == '\n') ++line;
          i = quote;
          if (i == n) break;
          if (i + 1 < n && text[i + 1] == '"') {
            quoted += '"';
            i += 2;
            continue;
          }
          ++i;
          closed = true;
          break;
        }
        if (!closed) return fail(row.line, "the quoted value of column " + columnLabel(row.size()) + " is not closed");
        if (i < n && !endsValue(i))
          return fail(row.line, "text after the closing quote of column " + columnLabel(row.size()));
        row.append(quoted);
      } else {
        const std::size_t from = i;
        while (i < n && !endsValue(i)) {
          if (text[i] == '"') return fail(row.line, "a stray quote in column " + columnLabel(row.size()));
          ++i;
        }
        row.append(std::string_view(text).substr(from, i - from));
      }
      if (row.size() > maxColumns) return fail(row.line, "more than " + std::to_string(maxColumns) + " columns");
      if (i >= n) {
        rowDone = true;
      } else if (text[i] == ',') {
        ++i;
      } else {
        if (text[i] == '\r') ++i;
        if (i < n && text[i] == '\n') ++i;
        ++line;
        rowDone = true;
      }
    }
    result.rows.push_back(std::move(row));
  }
  if (!plain) {
    result.error = unheldCharacter(result.rows, fileName);
    if (!result.error.empty()) result.rows.clear();
  }
  return result;
}

CsvReadResult readCsvFile(const std::string& path, std::size_t maxColumns) {
  const std::string name = std::filesystem::path(path).filename().string();
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    CsvReadResult r;
    r.error = name + ": the file cannot be opened";
    return r;
  }
  std::string bytes;
  char block[1 << 16];
  while (in.read(block, sizeof block) || in.gcount() > 0) bytes.append(block, static_cast<std::size_t>(in.gcount()));
  if (in.bad()) {
    CsvReadResult r;
    r.error = name + ": the file cannot be read";
    return r;
  }
  return parseCsv(bytes, name, maxColumns);
}

}  // namespace imp
