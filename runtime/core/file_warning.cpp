/*
 * Strips trailing blanks from the table name and the error text, then shows both with the error
 * number in one exclamation box that offers only OK.
 */
#include "runtime/core/file_warning.h"

#include <string>

#include "runtime/core/message.h"

namespace rt {

namespace {
std::string_view withoutTrailingSpaces(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}
}  // namespace

void fileWarning(long errorNumber, std::string_view errorText, std::string_view tableName) {
  tableName = withoutTrailingSpaces(tableName);
  errorText = withoutTrailingSpaces(errorText);
  std::string text = "Table: ";
  text += tableName;
  // message() treats "|" as a line break, so the table name and the error appear on separate
  // lines.
  text += "|Error ";
  text += std::to_string(errorNumber);
  text += ": ";
  text += errorText;
  message(text, "File Error", Icon::Exclamation, BUTTON_OK);
}

}  // namespace rt
