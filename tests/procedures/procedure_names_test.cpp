// Every procedure called by name is registered by an area of the programs
// that call it, and a name read from a record that names no procedure tells
// the user so without showing the code's own name.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "dictionary/services/procedure_names.h"
#include "dictionary/services/procedures.h"
#include "runtime/core/message.h"

namespace {

TEST(ProcedureNames, EveryNameCalledIsRegistered) {
  std::vector<std::string> missing;
  for (tq::ProcedureName name : tq::procedureNames())
    if (!tq::procedureRegistered(name)) missing.emplace_back(name.view());
  EXPECT_TRUE(missing.empty()) << "called by name and registered by no area: " << testing::PrintToString(missing);
}

TEST(ProcedureNames, EachNameIsListedOnce) {
  std::set<std::string_view> names;
  for (tq::ProcedureName name : tq::procedureNames()) EXPECT_TRUE(names.insert(name.view()).second) << name.view();
}

// A name as the code writes it: an underscore, or a capital after the first letter.
bool looksLikeCode(std::string_view name) {
  if (name.find('_') != std::string_view::npos) return true;
  for (std::size_t i = 1; i < name.size(); ++i)
    if (std::isupper(static_cast<unsigned char>(name[i]))) return true;
  return false;
}

TEST(ProcedureNames, ANameOfNoProcedureSpeaksOfWhatTheUserChoseNeverOfTheCode) {
  ASSERT_FALSE(tq::procedureRegistered("NoSuchProcedure_Anywhere"));
  rt::headless::clearMessages();
  tq::callProcedure(tq::ProcedureName{"NoSuchProcedure_Anywhere"});
  auto shown = rt::headless::shownMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, tq::notAvailableText());
  EXPECT_EQ(shown[0].text.find("NoSuchProcedure_Anywhere"), std::string::npos);
  for (tq::ProcedureName name : tq::procedureNames())
    if (looksLikeCode(name.view())) { EXPECT_EQ(shown[0].text.find(name.view()), std::string::npos) << name.view(); }
}

}  // namespace
