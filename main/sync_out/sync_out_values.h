#pragma once
// The value forms of the synchronisation change files: the action text, dates,
// times, the build text and any record field as text.
#include <cstdint>
#include <string>
#include <string_view>

namespace rt {
class Table;
}

namespace tq {

// What happened to the record: a request number (1 insert, 2 change,
// 3 delete) or a text.
struct SyncAction {
  SyncAction(int request) : value(std::to_string(request)) {}
  SyncAction(std::string_view text) : value(text) {}
  SyncAction(const char* text) : value(text) {}
  std::string value;
};

// The File Action column: 1 and 2 give "Change", other numbers "Delete", the
// text "Insert" gives "Change", any other text stays (at most 20 characters).
std::string syncOutActionText(const SyncAction& action);

// dd/mm/yyyy, or empty for no date (0).
std::string syncOutDate(int32_t date);
// hh:mm:ss on the 24-hour clock.
std::string syncOutTime(int32_t time);
// "TQ" followed by the build number.
std::string syncOutBuild();

// Field `field` of the table's record as text: texts and memos as stored
// without trailing blanks, whole numbers in plain decimal.
std::string fieldText(const rt::Table& table, int field);

}  // namespace tq
