#pragma once
// The process-wide store of ticked list rows: for each list number, a set of
// tagged values. List number 0 or a blank value makes every operation do
// nothing (queries answer 0). Safe for several threads.
#include <cstdint>
#include <string_view>

namespace imp {

int SetTag(int16_t list, std::string_view value);  // 1 when added, 0 when it was there
void ClearTag(int16_t list, std::string_view value);
void FlipTag(int16_t list, std::string_view value);
int IsTagged(int16_t list, std::string_view value);
int TagCount(int16_t list);
void ClearTags(int16_t list);

inline constexpr int16_t kCompanyTags = 1;  // the import window's ticked companies (by name)

}  // namespace imp
