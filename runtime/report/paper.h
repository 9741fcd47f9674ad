#pragma once
// The paper table: standard paper codes (1 to 41) and their portrait sizes in
// points. Code 256 stands for a custom size given by the report.
#include <optional>
#include <string_view>

namespace rt::report {

inline constexpr int PAPER_CUSTOM = 256;
inline constexpr int PAPER_A4 = 9;

struct PaperSize {
  double width = 0;   // points, portrait
  double height = 0;  // points, portrait
};

// The portrait size of a standard paper code, or nothing for a code outside
// the table.
std::optional<PaperSize> paperSize(int code);

// The paper's name as the table gives it ("A4 210 x 297 mm"); blank outside it.
std::string_view paperName(int code);

}  // namespace rt::report
