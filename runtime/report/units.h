#pragma once
// Units of report layouts and their conversion to thousandths of an inch and
// to points (1/72 inch).
namespace rt::report {

enum class Unit { Thousandths, Millimetres, Points };

// A length in the given unit as thousandths of an inch.
constexpr double toThousandths(double value, Unit unit) {
  switch (unit) {
    case Unit::Millimetres: return value * 1000.0 / 25.4;
    case Unit::Points: return value * 1000.0 / 72.0;
    case Unit::Thousandths: break;
  }
  return value;
}

// A length in the given unit as points.
constexpr double toPoints(double value, Unit unit) {
  switch (unit) {
    case Unit::Millimetres: return value * 72.0 / 25.4;
    case Unit::Points: return value;
    case Unit::Thousandths: break;
  }
  return value * 72.0 / 1000.0;
}

}  // namespace rt::report
