#pragma once
// CONDITIONALASSIGN: assigns an imported value to a field unless the import
// marked it as not supplied ("|" or -2147483648), optionally through a
// display picture.
#include <string>
#include <string_view>
#include <type_traits>

#include "runtime/core/decimal.h"
#include "runtime/core/picture.h"
#include "runtime/core/text_value.h"

namespace tq {

namespace detail {
bool notSupplied(std::string_view source);
std::string throughPicture(std::string_view source, std::string_view picture);
}  // namespace detail

template <class Field>
void CONDITIONALASSIGN(Field& target, std::string_view source, std::string_view picture = {}) {
  if (detail::notSupplied(source)) return;
  std::string value = picture.empty() ? std::string(source) : detail::throughPicture(source, picture);
  if constexpr (std::is_arithmetic_v<Field>)
    target = static_cast<Field>(rt::Decimal::fromText(value).toInt64());
  else if constexpr (std::is_constructible_v<Field, rt::Decimal> && !std::is_constructible_v<Field, std::string>)
    target = Field(rt::Decimal::fromText(value));
  else
    target = value;
}

}  // namespace tq
