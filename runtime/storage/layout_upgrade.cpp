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

std::string quoted(const std::string& name) { return "\"" + name + "\""; }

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
    std::string suffix = column.substr(upper(f.name).size());  // "[3]" for an array element
    std::string expr;
    if (has(column)) expr = quoted(column);
    for (const LayoutUpgrade* u : mine)
      for (const auto& [field, older] : u->olderNames)
        if (expr.empty() && bare(field) == upper(f.name) && has(bare(older) + suffix))
          expr = quoted(bare(older) + suffix);
    for (const LayoutUpgrade* u : mine)
      for (const auto& [field, value] : u->newValues)
        if (expr.empty() && bare(field) == upper(f.name))
          expr = value == "AUTONUMBER" ? std::string("rowid") : literal(f, value);
    if (expr.empty() || expr == "NULL") expr = emptyValue(f);
    exprs.push_back(expr);
  }
  return exprs;
}

}  // namespace rt
