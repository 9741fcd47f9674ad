#pragma once
// The program's build number, which is also the data version that its data
// files carry: two digits, a point, two digits, a point and two digits.
// tessalon refuses newer data and chains older data to convert; convert
// writes this version into the history of the data folder.
namespace tq {

inline constexpr const char* kBuildNumber = "15.01.09";

}  // namespace tq
