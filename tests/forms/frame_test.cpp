// The forms program's start-up values and the frame's switches.
#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/tables/contacts.h"
#include "forms/data_update.h"
#include "forms/forms_frame.h"
#include "forms/forms_globals.h"
#include "forms_fixture.h"
#include "runtime/core/cmdline.h"
#include "runtime/core/halt.h"
#include "runtime/core/ini.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/core/picture.h"

namespace {

using namespace tq::forms;

// Adds nothing to FormsTest; it gives these tests their own fixture name.
class Frame : public FormsTest {};

// From a TEMP switch, a catalogue date of 80000 in FormsUpdate.ini and a Contacts branding row,
// setupForms sets the globals checked below, and it places the temporary files under tslntmp/
// inside the TEMP folder.
TEST_F(Frame, StartUpSettlesFoldersFilesAndTheCatalogueDate) {
  rt::setCommandLine(std::vector<std::string>{"forms", "TEMP=" + path("tmp")});
  rt::putIni("Last Updated", "Date", 80000, path("forms/FormsUpdate.ini"));
  rt::putIni("preferences", "Disable auto check for updates", "1", "blankforms.ini");
  ASSERT_EQ(CONTACTS.create(), 0);
  ASSERT_EQ(CONTACTS.open(), 0);
  CONTACTS.clear();
  CON.PRODUCTNAME_FORMS = "Blank Forms";
  CON.ABOUT_DISTRIBUTORNAME = "Tess Distribution";
  CON.UPDATE_URL = "https://updates.example";
  CON.FORMS_NOTAVAILABLE_FOLDERURL = "https://forms.example/na";
  ASSERT_EQ(CONTACTS.add(), 0);
  CONTACTS.close();
  setupForms();
  EXPECT_EQ(GLO::PRODUCTNAME.clip(), "Blank Forms");
  EXPECT_EQ(tq::DISTRIBUTOR_1.clip(), "Tess Distribution");
  EXPECT_EQ(GLO::UPDATE_FOLDER.clip(), "https://updates.example");
  EXPECT_EQ(GLO::FORMS_NOTAVAILABLE_FOLDERURL.clip(), "https://forms.example/na");
  EXPECT_EQ(GLO::FORMSFOLDER.clip(), rt::joinPath(rt::currentFolder(), "forms"));
  EXPECT_EQ(GLO::USERFORMSFOLDER.clip(), rt::joinPath(rt::currentFolder(), "userforms"));
  EXPECT_EQ(GLO::TEMPFOLDER.clip(), path("tmp/tslntmp/"));
  EXPECT_EQ(GLO::FORMSEXP.clip(), path("tmp/tslntmp/FormsExp.tps"));
  EXPECT_EQ(GLO::FORMSDATEFILE.clip(), path("tmp/tslntmp/FormsDate.txt"));
  EXPECT_EQ(GLO::DATADATE.load(), 80000);
  EXPECT_EQ(GLO::DATAVERSION.clip(), dataVersionText(80000));
  // The ini value "1" under "Disable auto check for updates" turns CHECKPROGUPDATES off.
  EXPECT_EQ(GLO::CHECKPROGUPDATES, 0);
  EXPECT_EQ(tq::VERNO.clip(), "04.01.07");
  EXPECT_EQ(rt::getIni("FormsVersion", "number", "", rt::joinPath(GLO::PROGPATH.clip(), "version.ini")), "04.01.07");
  // storeAutoCheck(true) writes "0" to the disable key, since that key stores the opposite of the
  // switch.
  storeAutoCheck(true);
  EXPECT_EQ(rt::getIni("preferences", "Disable auto check for updates", "", "blankforms.ini"), "0");
  EXPECT_TRUE(autoCheckOn());
  // The command line is reset so later tests do not inherit the TEMP switch.
  rt::setCommandLine(std::vector<std::string>{"forms"});
}

TEST_F(Frame, MissingBrandingStopsTheProgram) {
  rt::setCommandLine(std::vector<std::string>{"forms", "TEMP=" + path("tmp")});
  // Without a Contacts table setupForms stops the program, and the stop leaves no Contacts.tps
  // behind.
  EXPECT_THROW(setupForms(), rt::Halted);
  EXPECT_FALSE(fileExists(path("Contacts.tps")));
  rt::setCommandLine(std::vector<std::string>{"forms"});
}

TEST_F(Frame, BothTemporaryFolderSwitchesStopTheProgram) {
  // TEMP and ENV name the temporary folder in two ways; giving both stops the program with a
  // switch error.
  rt::setCommandLine(std::vector<std::string>{"forms", "TEMP=" + path("tmp"), "ENV=HOME"});
  EXPECT_THROW(setupForms(), rt::Halted);
  EXPECT_EQ(rt::headless::shownMessages().back().title, "Invalid command line switches");
  rt::setCommandLine(std::vector<std::string>{"forms"});
}

TEST(CatalogueDates, PublishedDateReadsOnlyAPlainDate) {
  // The trailing CRLF is dropped and the rest read as a @d06 date; empty text or HTML gives 0, and
  // a date of 0 gives an empty version text.
  EXPECT_EQ(publishedDate("05/03/2010\r\n"), *rt::readDate("05/03/2010", "@d06"));
  EXPECT_EQ(publishedDate(""), 0);
  EXPECT_EQ(publishedDate("<html>"), 0);
  EXPECT_EQ(dataVersionText(0), "");
}

}  // namespace
