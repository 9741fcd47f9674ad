// Every procedure called by name is either registered by an area of the
// program or listed as a stand-in, and the stand-ins keep to their kind.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "dictionary/services/procedure_names.h"
#include "dictionary/services/procedures.h"
#include "runtime/core/message.h"

namespace {

TEST(ProcedureNames, EveryNameCalledIsRegisteredOrAStandIn) {
  std::vector<std::string> missing, alsoRegistered;
  for (tq::ProcedureName name : tq::procedureNames()) {
    bool registered = tq::procedureRegistered(name);
    bool standIn = tq::findStandIn(name) != nullptr;
    if (!registered && !standIn) missing.emplace_back(name.view());
    if (registered && standIn) alsoRegistered.emplace_back(name.view());
  }
  EXPECT_TRUE(missing.empty()) << "called by name, neither registered nor a stand-in: " << testing::PrintToString(missing);
  EXPECT_TRUE(alsoRegistered.empty()) << "registered and still listed as stand-ins: "
                                      << testing::PrintToString(alsoRegistered);
}

TEST(ProcedureNames, NamesAndStandInsAreListedOnce) {
  std::set<std::string_view> names;
  for (tq::ProcedureName name : tq::procedureNames()) EXPECT_TRUE(names.insert(name.view()).second) << name.view();
  std::set<std::string_view> standIns;
  for (const tq::StandIn& s : tq::standIns()) {
    EXPECT_TRUE(standIns.insert(s.name.view()).second) << s.name.view();
    EXPECT_TRUE(names.count(s.name.view())) << s.name.view() << " is a stand-in for no name that is called";
    // A window's stand-in says what would have opened; a routine's says nothing.
    EXPECT_EQ(s.kind == tq::StandInKind::Window, !s.opens.empty()) << s.name.view();
  }
}

TEST(ProcedureNames, AWindowStandInTellsWhatWouldOpenAndARoutineStandInIsSilent) {
  for (const tq::StandIn& s : tq::standIns()) {
    if (tq::procedureRegistered(s.name)) continue;  // the real one runs instead (the first test says so)
    rt::headless::clearMessages();
    tq::callProcedure(s.name);
    auto shown = rt::headless::shownMessages();
    if (s.kind == tq::StandInKind::Routine) {
      EXPECT_TRUE(shown.empty()) << s.name.view();
    } else {
      ASSERT_EQ(shown.size(), 1u) << s.name.view();
      EXPECT_EQ(shown[0].text, std::string(s.opens) + " is not available in this version.");
    }
  }
}

}  // namespace

namespace {

// A name as the code writes it: an underscore, or a capital after the first letter.
bool looksLikeCode(std::string_view name) {
  if (name.find('_') != std::string_view::npos) return true;
  for (std::size_t i = 1; i < name.size(); ++i)
    if (std::isupper(static_cast<unsigned char>(name[i]))) return true;
  return false;
}

TEST(ProcedureNames, AStandInSpeaksOfWhatTheUserChoseNeverOfAProcedureName) {
  std::vector<std::string> texts;
  for (const tq::StandIn& s : tq::standIns())
    if (s.kind == tq::StandInKind::Window) texts.push_back(tq::standInText(s.name));
  texts.push_back(tq::standInText("NoSuchProcedure_Anywhere"));  // a name the table does not know
  EXPECT_EQ(texts.back().find("NoSuchProcedure_Anywhere"), std::string::npos);
  for (const std::string& text : texts)
    for (tq::ProcedureName name : tq::procedureNames())
      if (looksLikeCode(name.view())) {
        EXPECT_EQ(text.find(name.view()), std::string::npos) << "\"" << text << "\" shows " << name.view();
      }
}

}  // namespace
