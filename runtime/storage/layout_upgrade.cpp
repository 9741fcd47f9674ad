/*
 * Keeps a process-wide, mutex-guarded list of layout upgrades and an on/off switch, and turns them
 * into column expressions that read an older stored table in the declared layout.
 * upgradeExpressions picks the registrations whose label matches the declaration or its file
 * label, then for each declared column takes the first of: the stored column of the same name, an
 * older name the file has, a registered new value, the column's empty value. storedLayoutFits
 * walks two layout signatures entry by entry and accepts them only when they differ at most by
 * text or C-string fields stored narrower than declared.
 */
#include "runtime/storage/layout_upgrade.h"

#include <algorithm>
#include <cctype>
#include <mutex>

#include "runtime/storage/record_columns.h"
#include "runtime/storage/table_decl.h"

namespace rt {

namespace {

std::mutex gLock;
std::vector<LayoutUpgrade> gUpgrades;
bool gEnabled = false;

std::string upper(std::string s) {
  for (auto& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// "EFD:Add1" and "Add1" name the same column.
std::string bare(const std::string& name) {
  size_t colon = name.find(':');
  return upper(colon == std::string::npos ? name : name.substr(colon + 1));
}

std::string quotedName(const std::string& name) { return "\"" + name + "\""; }

// Text kinds become a quoted literal with each single quote doubled, so O'Hara gives 'O''Hara';
// the other kinds pass through only when made solely of digits, '-' and '.', so "12a" or "" gives
// 0.
std::string literal(const FieldDecl& f, const std::string& value) {
  switch (f.kind) {
    case FieldKind::Text:
    case FieldKind::CString:
    case FieldKind::Memo: {
      std::string s = "'";
      for (char c : value) s += c == '\'' ? std::string("''") : std::string(1, c);
      return s + "'";
    }
    case FieldKind::Decimal:
    case FieldKind::Blob: return "NULL";  // never registered; the column's empty value is used
    default: {
      bool number = !value.empty() && std::all_of(value.begin(), value.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '.';
      });
      return number ? value : std::string("0");
    }
  }
}

// The value a column takes when nothing else supplies one: an empty string for text and decimal
// kinds, an empty blob for blobs, 0 for the rest.
std::string emptyValue(const FieldDecl& f) {
  switch (f.kind) {
    case FieldKind::Text:
    case FieldKind::CString:
    case FieldKind::Memo:
    case FieldKind::Decimal: return "''";
    case FieldKind::Blob: return "x''";
    default: return "0";
  }
}

// One field of a layout signature, "NAME:t300;" or "HITS:s x3;" without
// the blank: the name, the kind word, its size and the rest (element count,
// decimal digits).
struct SignedField {
  std::string_view name, kind, rest;
  long size = -1;
};

// Cuts one entry up to its ';' off the front of s; false when no ';' remains or the entry has no
// ':'. "NAME:t300;" gives name "NAME", kind "t", size 300 and rest ""; a kind with no digits after
// it leaves size -1.
bool nextField(std::string_view& s, SignedField& f) {
  const size_t end = s.find(';');
  if (end == std::string_view::npos) return false;
  std::string_view entry = s.substr(0, end);
  s.remove_prefix(end + 1);
  const size_t colon = entry.find(':');
  if (colon == std::string_view::npos) return false;
  f.name = entry.substr(0, colon);
  entry.remove_prefix(colon + 1);
  size_t k = 0;
  while (k < entry.size() && std::isalpha(static_cast<unsigned char>(entry[k]))) ++k;
  f.kind = entry.substr(0, k);
  size_t d = k;
  while (d < entry.size() && std::isdigit(static_cast<unsigned char>(entry[d]))) ++d;
  f.size = d > k ? std::stol(std::string(entry.substr(k, d - k))) : -1;
  f.rest = entry.substr(d);
  return true;
}

}  // namespace

void registerLayoutUpgrade(LayoutUpgrade upgrade) {
  std::lock_guard<std::mutex> hold(gLock);
  gUpgrades.push_back(std::move(upgrade));
}

void enableLayoutUpgrade(bool on) {
  std::lock_guard<std::mutex> hold(gLock);
  gEnabled = on;
}

bool layoutUpgradeEnabled() {
  std::lock_guard<std::mutex> hold(gLock);
  return gEnabled;
}

std::vector<std::string> upgradeExpressions(const TableDecl& decl, const std::vector<std::string>& stored) {
  std::vector<const LayoutUpgrade*> mine;
  {
    std::lock_guard<std::mutex> hold(gLock);
    for (const auto& u : gUpgrades)
      if (u.label == decl.label || (!decl.fileLabel.empty() && u.label == decl.fileLabel)) mine.push_back(&u);
  }
  auto has = [&stored](const std::string& column) {
    return std::any_of(stored.begin(), stored.end(), [&](const std::string& s) { return upper(s) == column; });
  };
  std::vector<std::string> exprs;
  for (const auto& c : sqlite::columnsOf(decl)) {
    const FieldDecl& f = decl.fields[size_t(c.field)];
    std::string column = c.name.substr(1, c.name.size() - 2);  // without its quotes
    // The declared field name's length is cut off the column, so column "HITS[3]" of field HITS
    // leaves "[3]", which is put after an older name so that an array element maps to the same
    // element of the older field.
    std::string suffix = column.substr(upper(f.name).size());  // "[3]" for an array element
    std::string expr;
    if (has(column)) expr = quotedName(column);
    // The first source found wins: once expr is set, the later older names and new values are
    // passed over.
    for (const LayoutUpgrade* u : mine)
      for (const auto& [field, older] : u->olderNames)
        if (expr.empty() && bare(field) == upper(f.name) && has(bare(older) + suffix))
          expr = quotedName(bare(older) + suffix);
    for (const LayoutUpgrade* u : mine)
      for (const auto& [field, value] : u->newValues)
        if (expr.empty() && bare(field) == upper(f.name))
          expr = value == "AUTONUMBER" ? std::string("rowid") : literal(f, value);
    // Decimal and Blob literals are "NULL", so they fall back to the empty value here, as does a
    // field with no source at all.
    if (expr.empty() || expr == "NULL") expr = emptyValue(f);
    exprs.push_back(expr);
  }
  return exprs;
}

bool storedLayoutFits(std::string_view stored, std::string_view declared) {
  if (stored == declared) return true;
  SignedField a, b;
  for (;;) {
    const bool more = nextField(stored, a);
    // One signature running out of entries before the other is no fit.
    if (more != nextField(declared, b)) return false;
    // Both ended: a fit only when neither has text left over after its last ';'.
    if (!more) return stored.empty() && declared.empty();
    if (a.name != b.name || a.kind != b.kind || a.rest != b.rest) return false;
    if (a.size == b.size) continue;
    const bool text = a.kind == "t" || a.kind == "c";
    // Stored t20 against declared t30 goes on to the next entry; stored t30 against declared t20,
    // a size change in any other kind, or a text field without a size is no fit.
    if (!text || a.size < 0 || b.size < 0 || a.size > b.size) return false;
  }
}

}  // namespace rt
