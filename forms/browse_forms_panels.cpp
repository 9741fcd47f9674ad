// The task panels of the forms browse window: under "Actions" the tasks that
// press the tab's buttons, under "Key" what the list's icons mean.
#include "dictionary/globals/col.h"
#include "forms/browse_forms_controls.h"
#include "forms/browse_forms_state.h"

namespace tq::forms {

namespace {

// One line of a panel: its text, the button it stands for, its icon file and its tooltip.
struct Task {
  const char* text;
  int button;  // 0: a disabled line of the key
  const char* icon;
  const char* tip;
};

const char* kLocalCopyTip =
    "A local copy of a previously opened file exists.  The file/form can be opened from the local copy without it "
    "being downloaded again";
const char* kWebTip = "Web link only. The web page will be opened, but nothing downloaded";

// Sets the four colour groups, the font, the spacing and the application name; both panels call
// this before their margins and build.
void colours(POTaskPanelClass& p) {
  p.SETCOLORGRP(1, COL::TASKPANEL_BACKGROUND, COL::TASKPANEL_GRADIENT_FROM, COL::TASKPANEL_GRADIENT_TO, 0, 0);
  p.SETCOLORGRP(2, COL::TASKPANEL_HEADER_BACKGROUND, COL::TASKPANEL_HEADERGRADIENT_FROM,
                COL::TASKPANEL_HEADERGRADIENT_TO, COL::TASKPANEL_HEADER_TEXT, COL::TASKPANEL_HEADER_TEXTHOVER);
  p.SETCOLORGRP(3, COL::TASKPANEL_HIHEADER_BACKGROUND, COL::TASKPANEL_HIHEADERGRADIENT_FROM,
                COL::TASKPANEL_HIHEADERGRADIENT_TO, COL::TASKPANEL_HIHEADER_TEXT, COL::TASKPANEL_HIHEADER_TEXTHOVER);
  p.SETCOLORGRP(4, COL::TASKPANEL_TASKS_BACKGROUND, COL::TASKPANEL_TASKS_BACKGROUND, COL::TASKPANEL_TASKS_BACKGROUND,
                COL::TASKPANEL_TASKS_TEXT, COL::TASKPANEL_TASKS_TEXT, COL::TASKPANEL_TASKS_DISABLED);
  p.SETFONT("MS Sans Serif", 13);
  p.SETTASKSPACING(0);
  p.SETAPPNAME("forms.EXE");
}

// Builds one panel; returns the identifier of the task that mirrors `textButton`.
int32_t build(POTaskPanelClass& p, int control, const std::vector<Task>& actions, const std::vector<Task>& key,
              int textButton, int32_t& actionsHeader) {
  // Action tasks carry their button number, while key tasks get 0 and are disabled, showing only
  // as a legend. The Actions header id goes back through actionsHeader.
  p.INIT(control);
  actionsHeader = p.ADDHEADER("Actions", 0, true, "F_comp.ico");
  p.SETALWAYSEXPANDED(actionsHeader);
  // Stays 0 when no action's button equals textButton; the user panel passes 0 and has no action
  // with button 0, so it gets 0.
  int32_t mirrorsText = 0;
  for (const Task& t : actions) {
    int32_t id = p.ADDTASK(actionsHeader, t.text, t.button, true, t.icon, true);
    p.SETTASKTOOLTIP(actionsHeader, id, t.tip);
    // Only the task whose button equals textButton is flagged, and that task's id is returned.
    p.SETTASKMIMICTEXT(actionsHeader, id, t.button == textButton);
    if (t.button == textButton) mirrorsText = id;
  }
  const int32_t keyHeader = p.ADDHEADER("Key", 0, true, "F_newdoc.ico");
  p.SETALWAYSEXPANDED(keyHeader);
  for (const Task& t : key) {
    int32_t id = p.ADDTASK(keyHeader, t.text, 0, false, t.icon, true);
    p.SETTASKTOOLTIP(keyHeader, id, t.tip);
    p.SETDISABLED(keyHeader, id, true);
  }
  // Refreshes once all tasks are added; followSelection refreshes again later only when INITED is
  // set.
  p.REFRESH();
  return mirrorsText;
}

}  // namespace

// Builds the standard panel first, keeping its favourites task id and Actions header in the state,
// then the user panel, whose mirror result is discarded and whose Actions header is only used to
// turn off word wrap.
void buildPanels(BrowseFormsState& s) {
  colours(s.standardPanel);
  s.standardPanel.SETMARGINS(5, 15, 5, 10);
  s.favouriteTask = build(
      s.standardPanel, BF_STD_PANEL,
      {{"Download/open", BF_STD_DOWNLOAD, "F_doc1.ico", "Downloads the highlighted entry and immediately opens it"},
       {"Open local copy", BF_STD_LOCAL, "F_disk.ico",
        "Open local copy of highlighted entry that has previously been downloaded."},
       {"Favourites", BF_FAVOURITE, "F_star.ico", "Add or remove highlighted entry as a \"favourite\""},
       {"Override URL", BF_OVERRIDE, "override.ico", "Enter an alternative URL for this form"},
       {"Download ALL forms", BF_STD_DOWNLOAD_ALL, "F_copy.ico",
        "Downloads MULTIPLE standard forms from Internet to a local copy."},
       {"Email link info", BF_EMAIL, "F_email.ico",
        "Send us an email reporting a broken download link or suggest a new one"},
       {"Check for new data", BF_DATA_UPDATE, "F_downl.ico",
        "Check online to see if there is an updated database of standard forms"},
       {"Check for new program", BF_PROGRAM_UPDATE, "f_cp.ico",
        "Check online to see if there is an updated version of the software"}},
      {{"File download", 0, "F_dl.ico", "File resides on Internet and will be downloaded"},
       {"Web link", 0, "F_Globe.ico", kWebTip},
       {"Local copy of file", 0, "F_disk.ico", kLocalCopyTip}},
      BF_FAVOURITE, s.favouriteHeader);
  // The user panel gets wider margins than the standard one.
  colours(s.userPanel);
  s.userPanel.SETMARGINS(10, 20, 10, 15);
  int32_t userActions = 0;
  build(s.userPanel, BF_USER_PANEL,
        {{"Download && open", BF_USER_DOWNLOAD, "F_doc1.ico", "Downloads the highlighted entry and immediately opens it"},
         {"Open local copy", BF_USER_LOCAL, "F_disk.ico",
          "Open local copy of highlighted entry that has previously been downloaded."},
         {"Download ALL forms", BF_USER_DOWNLOAD_ALL, "F_copy.ico",
          "Downloads MULTIPLE user forms from Internet to a local copy."}},
        {{"File download", 0, "f_dl.ico", "File resides on Internet and will be downloaded"},
         {"File on disk", 0, "F_dsk.ico", "File resides on local or network disk"},
         {"Web link", 0, "F_Globe.ico", kWebTip},
         {"Local copy of file", 0, "F_disk.ico", kLocalCopyTip}},
        0, userActions);
  s.userPanel.SETHEADERWORDWRAP(userActions, false);
}

}  // namespace tq::forms
