#pragma once
// The reader of a file-name variable: nameIn<FIL::ARMAIN> gives the text the
// variable holds now. A table whose file is named at run time points its
// declaration at the reader of its variable; tables that share a variable
// share one reader.
#include <string>

namespace tq::tables {

template <auto& Variable>
std::string nameIn() {
  return std::string(Variable.view());
}

}  // namespace tq::tables
