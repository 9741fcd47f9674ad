/*
 * Checks the command-line store. setCommandLine fills it from an argc/argv pair or from the vector
 * that splitCommandLine makes. commandValue, commandSwitch, commandArgument and
 * commandArgumentCount then read it. The fixture's TearDown empties the store after each test, so
 * a test that sets nothing sees only blanks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/core/cmdline.h"

namespace {

class CommandLine : public ::testing::Test {
 protected:
  // Without this reset, the arguments set by one test would still be there for the next, and
  // EmptyCommandLineGivesBlanks could not expect blanks.
  void TearDown() override { rt::setCommandLine({}); }
};

TEST_F(CommandLine, KeyValueLookup) {
  const char* argv[] = {"/opt/a=b/tessalon", "CONAME=Acme Trading Ltd", "/SERVERMODE", "temp=/var/tq",
                        "GUID=",             "ENV=A=B",                 "CONAME=Second", "XTEMP=no"};
  rt::setCommandLine(static_cast<int>(std::size(argv)), argv);
  struct Case {
    const char* key;
    const char* value;
  } cases[] = {
      {"CONAME", "Acme Trading Ltd"},  // first of two wins, blanks kept
      {"coname", "Acme Trading Ltd"},  // keys ignore case
      {"CONAME=", "Acme Trading Ltd"}, // the key may carry its "="
      {"TEMP", "/var/tq"},             // not matched by the end of "XTEMP"
      {"NAME", ""},                    // not matched by the end of "CONAME"
      {"ENV", "A=B"},                  // only the first "=" separates
      {"GUID", ""},                    // present but empty
      {"PERGUID", ""},                 // absent
      {"/SERVERMODE", ""},             // a switch has no value
      {"/opt/a", ""},                  // the program path is not an argument
      {"", ""},
  };
  // A key is compared whole and without case against the text before the first "=". So "NAME" does
  // not match "CONAME=Acme Trading Ltd" and gives a blank, while "CONAME=" is cut back to "CONAME"
  // and matches.
  for (const auto& c : cases) EXPECT_EQ(rt::commandValue(c.key), c.value) << c.key;

  EXPECT_TRUE(rt::commandSwitch("/SERVERMODE"));
  EXPECT_TRUE(rt::commandSwitch("/servermode"));
  EXPECT_FALSE(rt::commandSwitch("/SERVER"));
  EXPECT_FALSE(rt::commandSwitch("SERVERMODE"));
  EXPECT_FALSE(rt::commandSwitch("/EFTEST"));

  EXPECT_EQ(rt::commandArgument(0), "/opt/a=b/tessalon");
  EXPECT_EQ(rt::commandArgument(2), "/SERVERMODE");
  EXPECT_EQ(rt::commandArgument(99), "");
  EXPECT_EQ(rt::commandArgumentCount(), std::size(argv));
}

TEST_F(CommandLine, EmptyCommandLineGivesBlanks) {
  EXPECT_EQ(rt::commandValue("CONAME"), "");
  EXPECT_FALSE(rt::commandSwitch("/SERVERMODE"));
  EXPECT_EQ(rt::commandArgument(0), "");
}

TEST_F(CommandLine, SplitKeepsQuotedBlanks) {
  using Args = std::vector<std::string>;
  struct Case {
    const char* line;
    Args args;
  } cases[] = {
      {R"(mailout "/tmp/my temp/" 20100105_09050307)", {"mailout", "/tmp/my temp/", "20100105_09050307"}},
      {R"(backup_tq "CHAIN=/opt/tq/tessalon CONAME=A B")", {"backup_tq", "CHAIN=/opt/tq/tessalon CONAME=A B"}},
      {R"(mailout "C:\Temp\tslntmp\" id)", {"mailout", R"(C:\Temp\tslntmp\)", "id"}},  // no escapes
      {R"(KEY="a b"c)", {"KEY=a bc"}},
      {"  forms   TOKEN  ", {"forms", "TOKEN"}},
      {R"(x "")", {"x", ""}},
      {R"(x "open to the end)", {"x", "open to the end"}},
      {"", {}},
  };
  // Runs of blanks outside quotes split arguments. A quote only turns quoting on or off and is
  // itself dropped, so KEY="a b"c joins into one argument, and an unclosed quote runs to the end
  // of the line.
  for (const auto& c : cases) EXPECT_EQ(rt::splitCommandLine(c.line), c.args) << c.line;

  rt::setCommandLine(rt::splitCommandLine(R"(tessalon "CONAME=Smith & Sons Ltd" /EFTEST)"));
  EXPECT_EQ(rt::commandValue("CONAME"), "Smith & Sons Ltd");
  EXPECT_TRUE(rt::commandSwitch("/eftest"));
}

}  // namespace
