#pragma once
// The process-wide settings and state (GLO:), most read at start-up from the
// practice settings, the edition record and the workstation's INI file. Values
// that one thread raises and another polls are atomics of the declared width;
// the others carry no lock and are handed over by being set before the reader
// starts.
#include <atomic>
#include <cstdint>

#include "runtime/core/text_value.h"

namespace GLO {

inline uint8_t INCLUDEFORM42DECLARATION = 1;

// Action filter: AND or OR of the criteria.
inline rt::Text<3> ACTIONFILTER_ANDOR = "ALL";

// Log text of the statement-of-capital calculation (500000 characters).
inline rt::Text<500000> STC_LOG;
inline rt::Text<255> BULKSHAREHOLDERFOLDER;
inline rt::Text<255> OLDPATH;

// Folder of incoming synchronisation CSV files.
inline rt::Text<255> SYNCINFOLDER;

// Package reference sent with gateway submissions.
inline rt::Text<20> XML_PACKAGEREF;

// Default text of the e-mail asking a client for authority to file.
inline rt::Text<10000> DEFAULTAUTHEMAILBODY;

// Default text of the e-mail acknowledging a client authority.
inline rt::Text<10000> DEFAULTAUTHACKEMAILBODY;

// Default text of the e-mail acknowledging a refused authority.
inline rt::Text<10000> DEFAULTREJECTACKEMAILBODY;

// Default text of the e-mail acknowledging an ignored authority reply.
inline rt::Text<10000> DEFAULTIGNOREACKEMAILBODY;

// Company number for the Companies House data reports.
inline rt::Text<20> CHDATA_REGNO;

// Company name for the Companies House data reports.
inline rt::Text<160> CHDATA_CONAME;

// Path of the HTML help file.
inline rt::Text<255> HELPFILE;

// Type of filter of the e-filing log report.
inline rt::Text<50> FILTER_TYPE;

// Company authentication code for e-filing.
inline rt::Text<20> AUTHCODE;

// Base address of the distributor's update server, set at start-up from the distributor record.
inline rt::Text<255> UPLOADS_FOLDER;

// Output choice of the printed forms: printer or PDF.
inline rt::Text<20> PRINTORPDF;

// Group name of the current company.
inline rt::Text<30> GROUPNAME;

// Member-company ID text of the current member.
inline rt::Text<20> MEMBERCOMPANYID;

// File name of the downloaded version file (names the VERSIONTEXT table).
inline rt::Text<255> VERSIONTEXTFILENAME;

// The product name shown in titles, PDF author and printed forms (from CONTACTS).
inline rt::Text<100> PRODUCTNAME;

// Major version number text.
inline rt::Text<10> MAJORVERSION;

// Currency of the current share capital statement.
inline rt::Text<20> CURRENCY;

// Address of the Companies House web service (from SUBSCRIPTION).
inline rt::Text<255> COMPANIESHOUSEURL;

// The program folder path.
inline rt::Text<300> PROGPATH;

// Program version text printed on forms (form produced by).
inline rt::Text<50> VERSION;
inline rt::Text<80> MAPITEMPDIRECTORY;
inline rt::Text<10000> SENDRECEIVELOG;
inline rt::Text<10000> MAILOUTLOG;
inline rt::Text<10000> RECEIVEEMAILLOG;
inline rt::Text<10000> XML_COMMSLOG;
inline rt::Text<10000> OUTPUT_COMMSLOG;

// Companies House e-mail address for e-filing by mail.
inline rt::Text<100> CH_EMAILADDRESS;
inline rt::Text<100> CH_LIVEEMAILADDRESS;
inline rt::Text<100> CH_TESTEMAILADDRESS;
inline rt::Text<100> CH_PARSEREMAILADDRESS;

// The data folder path.
inline rt::Text<255> DATAPATH;

// Text describing the action filter.
inline rt::Text<1000> ACTIONFILTERDESCRIPTION;

// Text describing the action filter (manager and presenter part).
inline rt::Text<200> ACTIONFILTERDESCRIPTION_MANAGERPRESENTER;
inline rt::Text<400> FORMSEXP;
inline rt::Text<400> FORMSDATEFILE;
inline int32_t FORM42TODATE = 0;
inline int32_t FORM42FROMDATE = 0;

// Last company ID of a range.
inline int32_t TOCOID = 0;

// First company ID of a range (action report, reports).
inline int32_t FROMCOID = 0;

// Omit other directorships from the printed registers.
inline uint8_t OMITOTHERDIRS = 0;
inline std::atomic<uint8_t> SENDRECEIVEOK{0};

// Set while a send/receive runs; no second one starts meanwhile.
inline std::atomic<uint8_t> SENDRECEIVEINPROGRESS{0};

// Clock time in hundredths of a second of the next automatic send/receive in server mode (wraps at
// midnight).
inline std::atomic<int32_t> NEXTSENDRECEIVETIME{0};

// Minutes between automatic send/receive runs of the e-filing server; from efile.INI section
// Settings entry Send/Receive Interval, default 10, kept within 10..600.
inline int32_t SENDRECEIVEINTERVAL = 0;
inline uint8_t SHOWFORM42FLAG = 0;

// The company has a seal (certificates).
inline uint8_t SEAL = 0;

// Do not open person details from a list.
inline uint8_t NOPERSONDRILLDOWN = 0;

// The program's temporary folder (PDFs go to its Reports sub-folder).
inline rt::CString<256> TEMPFOLDER;

// The Windows folder.
inline rt::CString<256> WINDOWSDIRECTORY;

// Line height applied to list boxes by the theme classes.
inline int32_t LISTBOXLINEHEIGHT = 0;
inline uint8_t MERGEPERSONFLAG = 0;

// Preference Disable auto check for updates.
inline uint8_t NOAUTOCHECKFORUPDATES = 0;

// Set to 1 when the automatic update check has run in this program run.
inline uint8_t HAVEAUTOUPDATED = 0;

// The current PERSON ID handed between windows and forms.
inline int32_t PERSONID = 0;
inline int32_t EFILEPROBLEM = 0;

// Include dormant companies.
inline uint8_t INCLUDEDORMANTCOMPANIES = 0;

// Include the group companies.
inline uint8_t INCLUDEGROUPCOMPANIES = 0;

// The current presenter ID.
inline int32_t PRESENTERID = 0;

// Set when possible duplicate person records were found; the Company List then shows its persons
// task in bold.
inline uint8_t DUPLICATEWARNINGFLAG = 0;

// This workstation may send and receive e-mail for e-filing.
inline uint8_t WORKSTATIONCANEMAIL = 0;

// Raised to make the Company List recount its totals and icons on its next timer tick.
inline std::atomic<uint8_t> REFRESHCOLISTTOTALS{0};

// Set to make the company list reload.
inline std::atomic<uint8_t> REFRESHCOLIST{0};

// Raised at the end of a send/receive so that the e-filing log reloads.
inline std::atomic<uint8_t> REFRESHEFLOG{0};
inline int32_t FILTER_COID = 0;
inline uint8_t LODGEPOINTDISABLED = 0;
inline uint8_t EFILINGMODULE = 0;

// Preference Enable CH live data check.
inline uint8_t CHDATAMODULE = 0;

// Default folder for mail-merge CSV files.
inline rt::CString<256> DEFAULTMERGEFOLDER;

// Person report: print only possible duplicates.
inline int32_t PRINTONLYDUPLICATES = 0;
inline uint8_t DISABLESHADEDBOXES = 0;

// End date of the filing history request.
inline int32_t FILINGS_TO = 0;

// Start date of the filing history request.
inline int32_t FILINGS_FROM = 0;

// Set while the program shuts down.
inline std::atomic<uint8_t> SHUTTINGDOWN{0};

// Write CERTLOG records for printed certificates.
inline uint8_t SAVECERTLOG = 0;

// Include all companies in a form batch.
inline int32_t INCLUDEALL = 0;

// Print blank address boxes on forms.
inline uint8_t PRINTBLANKADDRESS = 0;
inline uint8_t EFILESERVERLOCKED = 0;
inline int32_t CSQ_MULTIFILINGCOUNT = 0;
inline int32_t NEW_LODGEPOINTMETHOD = 0;

// E-filing mode of the workstation: 0 none, 1 live, 2 test, 3 a diagnostic mode that only a hand-
// edited INI entry gives (workstation INI entry "XML eFiling Mode", default 1).
inline uint8_t XML_MODE = 0;

// E-filing over the XML gateway is enabled for this workstation.
inline uint8_t XMLEFILING = 0;

// Include the optional fields in 288c/CH forms.
inline uint8_t _288CINCLUDEOPTIONALFIELDS = 0;

// Seconds between synchronisation runs (from SUB:SYNCININTERVAL).
inline int32_t SYNCININTERVAL = 0;

// Synchronisation out to outside software is enabled.
inline uint8_t ENABLESYNCOUT = 0;

// Synchronisation in from outside software is enabled.
inline uint8_t ENABLESYNCIN = 0;

// Workstation preference that switches off the authority-to-file check of the Company List.
inline uint8_t DISABLECSQCHECK = 0;

// Run switch: no filing-action icon on the Company List.
inline uint8_t DISABLEFILINGACTIONCHECK = 0;

// Action filter: include user date 10.
inline uint8_t ACTIONFILTER_USERDATE10 = 0;

// Action filter: include user date 9.
inline uint8_t ACTIONFILTER_USERDATE9 = 0;

// Action filter: include user date 8.
inline uint8_t ACTIONFILTER_USERDATE8 = 0;

// Action filter: include user date 7.
inline uint8_t ACTIONFILTER_USERDATE7 = 0;

// Action filter: include user date 6.
inline uint8_t ACTIONFILTER_USERDATE6 = 0;

// Action filter: include user date 5.
inline uint8_t ACTIONFILTER_USERDATE5 = 0;

// Action filter: include user date 4.
inline uint8_t ACTIONFILTER_USERDATE4 = 0;

// Action filter: include user date 3.
inline uint8_t ACTIONFILTER_USERDATE3 = 0;

// Action filter: include user date 2.
inline uint8_t ACTIONFILTER_USERDATE2 = 0;

// Action filter: include user date 1.
inline uint8_t ACTIONFILTER_USERDATE1 = 0;

// Action filter: filing action due.
inline uint8_t ACTIONFILTER_FILINGACTION = 0;

// Action-filter criterion: a client authority to file is outstanding.
inline uint8_t ACTIONFILTER_CSQ = 0;

// Action filter: Companies House data check result.
inline uint8_t ACTIONFILTER_CHDATA = 0;

// Action filter: year end.
inline uint8_t ACTIONFILTER_YEAREND = 0;

// Action filter: to-do flag.
inline uint8_t ACTIONFILTER_TODO = 0;

// Action filter: next return date.
inline uint8_t ACTIONFILTER_NEXTAR = 0;

// Action filter: last return date.
inline uint8_t ACTIONFILTER_LASTAR = 0;

// Action filter: next accounts date.
inline uint8_t ACTIONFILTER_NEXTACS = 0;

// Action filter: last accounts date.
inline uint8_t ACTIONFILTER_LASTACS = 0;

// Number of companies that pass the Company List filter.
inline std::atomic<int32_t> COLISTFILTERCOUNT{0};

// Preference: do not show e-filing totals.
inline uint8_t DISABLEEFTOTALS = 0;

// Preference: hide the password icons in the person list.
inline uint8_t DISABLEPERSONPASSWORDICONS = 0;

// Preference: do not count the filtered companies.
inline uint8_t DISABLECOLISTFILTERCOUNT = 0;

// LLP forms enabled (set to 1 at start).
inline uint8_t LLP_ENABLED = 0;

// Synchronisation out includes members.
inline uint8_t ENABLESYNCOUTMEMBERS = 0;

// A synchronisation run is in progress.
inline std::atomic<uint8_t> SYNCRUNNING{0};

// Synchronisation out includes directors and secretaries.
inline uint8_t ENABLESYNCOUTDIRECTORS = 0;

// Synchronisation in of officers is enabled.
inline uint8_t ENABLESYNCINDIRECTORS = 0;
inline std::atomic<int32_t> BULKDATACHECKRUNNING{0};

// Synchronisation in of members is enabled.
inline uint8_t ENABLESYNCINMEMBERS = 0;
inline uint8_t BETA = 0;

// Number of months added to a date within which a difference found by the detailed data check
// counts as critical (from SUBSCRIPTION).
inline int32_t APPDATECRITICALPERIOD = 0;

// Position reached while parsing a gateway response.
inline int32_t PARSERESPONSEPOSITION = 0;

// Set when the filing-action check has finished.
inline std::atomic<uint8_t> CHECKFILINGACTIONCOMPLETE{0};

// Number of filing actions found by the last filing-action check.
inline std::atomic<int32_t> CHECKFILINGACTIONCOUNT{0};

// Set while a statutory form window runs on its thread.
inline std::atomic<uint8_t> STATFORMTHREADRUNNING{0};

// Number of filing-action reminders shown in the task panel.
inline std::atomic<int32_t> FIA_COUNT{0};

// Change rows for the export link are written; copied from SUB:ENABLEEXPORTTOOZL.
inline uint8_t OZL_ENABLED = 0;

// Preference Show Filtered FIA Count.
inline uint8_t SHOWFILTEREDFIACOUNT = 0;
inline int32_t CLOCK = 0;

// Include unregistered share transactions.
inline uint8_t INCLUDEUNREGISTEREDTX = 0;

}  // namespace GLO
