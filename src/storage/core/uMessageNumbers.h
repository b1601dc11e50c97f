#pragma once
// Every message number that the database threads, the resource elements and their
// child threads, the job scheduler and the central service object exchange. They
// talk to each other across those three layers, so each number lives here once, in
// the lowest layer that needs it, and every header of the three takes it from here.
// The WPARAM and LPARAM packings are described where each message is handled.
#include "platform/win/WinTypes.h"

// X(name, number), in ascending order of the number; each number appears once.
#define QUILL_MESSAGE_NUMBERS(X)                                                                                 \
  /* completion notices of resource elements to their owners */                                                  \
  X(RESOURCE_FRAME_DOC_MSG, 32802)                                                                               \
  X(RESOURCE_FINISHED_DOC_MSG, 32804)                                                                            \
  X(EW_STYLE_FINISHED_MSG, 32805)                                                                                \
  /* the central service object's hidden window */                                                               \
  X(DM_STARTUP_DONE_MSG, 32823)                                                                                  \
  X(DM_SHOW_DOWNLOADS_MSG, 32824)                                                                                \
  X(DM_OPEN_DOWNLOAD_MSG, 32825)                                                                                 \
  X(DM_SHOW_ANNOUNCEMENTS_MSG, 32831)                                                                            \
  /* to the tab bodies, through the main module */                                                               \
  X(TAB_NEW_ITEMS_MSG, 32832)                                                                                    \
  X(DM_FAVICONS_UPDATED_MSG, 32840)                                                                              \
  X(DM_DOWNLOAD_COUNT_MSG, 32841)                                                                                \
  X(DM_FREE_ANNOUNCER_MSG, 32842)                                                                                \
  /* the cache thread's own queueing (both parameters 0) */                                                      \
  X(DB_STORE_RESOURCES_MSG, 32864)                                                                               \
  /* requests every database thread answers (WPARAM: the reply window) */                                        \
  X(DB_FULL_CHECK_MSG, 32865)                                                                                    \
  X(DB_QUICK_CHECK_MSG, 32866)                                                                                   \
  X(DB_VACUUM_MSG, 32867)                                                                                        \
  /* asks the cache thread to empty the cache (WPARAM: the reply window) */                                      \
  X(DB_CLEAR_CACHE_MSG, 32868)                                                                                   \
  /* requests to the cookies database thread (WPARAM: the reply window; LPARAM: a cookie id or 0) */             \
  X(COOKIESDB_DELETE_ALL_MSG, 32870)                                                                             \
  X(COOKIESDB_DELETE_MSG, 32871)                                                                                 \
  X(COOKIESDB_SELECT_ALL_MSG, 32872)                                                                             \
  /* asks a database thread to queue its start-up or recurring jobs */                                           \
  X(DB_ADD_JOBS_MSG, 32873)                                                                                      \
  /* replies of the database threads (WPARAM: 1 success, 0 failure) */                                           \
  X(DB_VACUUM_DONE_MSG, 32880)                                                                                   \
  X(DB_CHECK_DONE_MSG, 32881)                                                                                    \
  X(DB_CACHE_CLEARED_MSG, 32882)                                                                                 \
  /* replies of the cookies database thread (WPARAM: 1 success, 0 failure) */                                    \
  X(COOKIESDB_ALL_DELETED_MSG, 32883)                                                                            \
  X(COOKIESDB_DELETED_MSG, 32884)                                                                                \
  X(COOKIESDB_SELECT_ALL_DONE_MSG, 32885)                                                                        \
  /* the queue of a child thread */                                                                              \
  X(CHILD_PROCESS_QUEUE_MSG, 32896)                                                                              \
  /* a file downloader thread runs a download attempt (both parameters 0) */                                     \
  X(FILE_DOWNLOAD_START_MSG, 32897)                                                                              \
  /* the fetch dispatcher wakes a fetch child that waited for a login */                                         \
  X(CHILD_RESUME_AUTH_MSG, 32898)                                                                                \
  X(CHILD_REMOVE_RESOURCE_MSG, 32899)                                                                            \
  /* the fetch dispatcher's own commands (both parameters 0) */                                                  \
  X(DMWT_DISPATCH_MSG, 32900)                                                                                    \
  X(DMWT_RESUME_AUTH_MSG, 32901)                                                                                 \
  X(DMWT_FREE_CACHED_MSG, 32902)                                                                                 \
  /* a mail check's notices to the e-mail tab (window) and its coordinator (thread) */                           \
  X(EMAIL_STATUS_MSG, 32972)                                                                                     \
  X(EMAIL_TOTALMSGS_MSG, 32985)                                                                                  \
  X(EMAIL_NEWMSGS_MSG, 32986)                                                                                    \
  X(EMAIL_TASKDONE_MSG, 32987)                                                                                   \
  X(EMAIL_CONFIG_CHECKED_MSG, 33005)                                                                             \
  X(EMAIL_ACCOUNTCHECKED_MSG, 33007)                                                                             \
  X(POST_TASK_DONE_MSG, 33047)                                                                                   \
  X(POST_TASK_STATUS_MSG, 33054)                                                                                 \
  X(DM_REFRESH_DOCKED_BOOKMARKS_MSG, 33155)                                                                      \
  X(DM_REFRESH_SPEED_DIAL_MSG, 33172)                                                                            \
  /* the job scheduler */                                                                                        \
  X(RESOURCE_FINISHED_JOB_MSG, 33200)                                                                            \
  X(JOB_SCHEDULER_PURGE_MSG, 33201)                                                                              \
  X(RESOURCE_COMPLETED_PANEL_MSG, 33251)                                                                         \
  X(RESOURCE_FRAME_COMP_MSG, 33252)                                                                              \
  X(RESOURCE_ERROR_PANEL_MSG, 33253)                                                                             \
  X(RESOURCE_FRAME_THREAD_MSG, 33257)                                                                            \
  /* requests to the settings database thread and their replies */                                               \
  X(SETTINGSDB_SAVE_CONTENT_TYPES_MSG, 33360)                                                                    \
  X(SETTINGSDB_LOAD_UI_TRANSLATION_MSG, 33361)                                                                   \
  X(MDM_UI_LANGUAGE_LOADED, 33362)                                                                               \
  X(SETTINGSDB_GET_LANGUAGES_MSG, 33363)                                                                         \
  X(SETTINGSDB_LANGUAGES_LOADED_MSG, 33364)                                                                      \
  X(SETTINGSDB_GET_ALL_TRANSLATIONS_MSG, 33365)                                                                  \
  X(SETTINGSDB_TRANSLATIONS_LOADED_MSG, 33366)                                                                   \
  X(SETTINGSDB_SAVE_TRANSLATIONS_MSG, 33367)                                                                     \
  X(SETTINGSDB_TRANSLATIONS_SAVED_MSG, 33368)                                                                    \
  X(SETTINGSDB_SAVE_PROTOCOLS_MSG, 33369)                                                                        \
  X(DM_REFRESH_PROTOCOLS_MSG, 33370)                                                                             \
  X(SETTINGSDB_LOAD_PROTOCOLS_MSG, 33371)                                                                        \
  X(DM_LOAD_PROTOCOLS_MSG, 33372)                                                                                \
  X(SETTINGSDB_ADD_ADBLOCK_HOSTS_MSG, 33377)                                                                     \
  /* also what the hidden window acts on: it then asks for the reload below */                                   \
  X(SETTINGSDB_ADBLOCK_HOSTS_ADDED_MSG, 33378)                                                                   \
  X(SETTINGSDB_LOAD_ADBLOCK_HOSTS_MSG, 33379)                                                                    \
  X(SETTINGSDB_SAVE_ADBLOCK_HOSTS_MSG, 33380)                                                                    \
  X(SETTINGSDB_ADD_SAFE_BROWSING_JOB_MSG, 33381)                                                                 \
  X(SETTINGSDB_SAVE_STARTUP_PAGES_MSG, 33382)                                                                    \
  X(SETTINGSDB_STARTUP_PAGES_SAVED_MSG, 33383)                                                                   \
  X(SETTINGSDB_SAVE_TABS_MSG, 33384)                                                                             \
  X(SETTINGSDB_TABS_SAVED_MSG, 33385)                                                                            \
  X(SETTINGSDB_ADD_COOKIE_HOSTS_MSG, 33386)                                                                      \
  X(SETTINGSDB_COOKIE_HOSTS_ADDED_MSG, 33387)                                                                    \
  X(SETTINGSDB_LOAD_COOKIE_HOSTS_MSG, 33388)                                                                     \
  X(SETTINGSDB_SAVE_COOKIE_HOSTS_MSG, 33389)                                                                     \
  X(SETTINGSDB_LOAD_USER_AGENTS_MSG, 33391)                                                                      \
  X(SETTINGSDB_SAVE_USER_AGENTS_MSG, 33392)                                                                      \
  X(SETTINGSDB_DELETE_TABS_MSG, 33393)                                                                           \
  /* commands and reports to the file-downloader manager thread; the progress reports                            \
     pack the download ID and a 48-bit count (see FileDownloader_UpdateWorkCount) */                             \
  X(FDMT_START_PENDING_MSG, 33408)                                                                               \
  X(FDMT_PAUSE_ITEM_MSG, 33409)                                                                                  \
  X(FDMT_SET_ITEM_STATUS_MSG, 33410)                                                                             \
  X(FDMT_REMOVE_FINISHED_MSG, 33411)                                                                             \
  X(FDMT_REMOVE_ITEM_MSG, 33412)                                                                                 \
  X(FDMT_UPDATE_WORKCOUNT_MSG, 33413)                                                                            \
  X(FDMT_UPDATE_WORKCOUNTMAX_MSG, 33414)                                                                         \
  X(FDMT_UPDATE_STARTTIME_MSG, 33415)                                                                            \
  X(FDMT_CANCEL_ITEM_MSG, 33416)                                                                                 \
  X(FDMT_RESUME_ITEM_MSG, 33417)                                                                                 \
  X(RESOURCE_FINISHED_PLAYER_MSG, 33478)                                                                         \
  X(DM_REMOVE_SUGGESTION_MSG, 33585)                                                                             \
  /* the phishing-list thread takes the digests handed in (both parameters 0) */                                 \
  X(PHISHTANK_UPDATE_MSG, 33600)                                                                                 \
  /* a safe-browsing answer of the JSON kind reached its panel owner */                                          \
  X(JSON_COMPLETED_PANEL_MSG, 33618)                                                                             \
  /* to the main module: the logins were answered, every tabbed window resumes its downloads */                  \
  X(DM_RESUME_DOWNLOADS_MSG, 33664)                                                                              \
  /* to the main module: start-up progress, failure and readiness */                                             \
  X(DM_INIT_PROGRESS_MSG, 33665)                                                                                 \
  X(DM_INIT_FAILED_MSG, 33666)                                                                                   \
  X(DM_READY_MSG, 33667)                                                                                         \
  /* notices of a database thread, passed on by the hidden window (both parameters 0) */                         \
  X(DB_UPGRADING_MSG, 33668)                                                                                     \
  X(DM_FLASH_WINDOW_MSG, 33669)                                                                                  \
  X(DB_CREATING_MSG, 33671)                                                                                      \
  X(DM_DOWNLOADS_CLOSED_MSG, 33686)                                                                              \
  X(NNTP_LIST_DONE_MSG, 33713)                                                                                   \
  X(NNTP_HEADERS_AVAILABLE_MSG, 33714)                                                                           \
  X(NNTP_ARTICLE_DONE_MSG, 33715)                                                                                \
  /* requests to the web database thread (LPARAM: a request ID, or for the deletes the row ID with               \
     the reply window in WPARAM) and its replies (WPARAM: 1 success, 0 failure) */                               \
  X(WEBDB_SELECT_HOST_MSG, 33808)                                                                                \
  X(WEBDB_INSERT_HOST_MSG, 33809)                                                                                \
  X(WEBDB_UPDATE_HOST_MSG, 33810)                                                                                \
  X(WEBDB_DELETE_HOST_MSG, 33811)                                                                                \
  X(WEBDB_SELECT_HOST_DONE_MSG, 33812)                                                                           \
  X(WEBDB_INSERT_HOST_DONE_MSG, 33813)                                                                           \
  X(WEBDB_UPDATE_HOST_DONE_MSG, 33814)                                                                           \
  X(WEBDB_DELETE_HOST_DONE_MSG, 33815)                                                                           \
  X(WEBDB_SELECT_AUTOFILL_MSG, 33816)                                                                            \
  X(WEBDB_INSERT_AUTOFILL_MSG, 33817)                                                                            \
  X(WEBDB_UPDATE_AUTOFILL_MSG, 33818)                                                                            \
  X(WEBDB_DELETE_AUTOFILL_MSG, 33819)                                                                            \
  X(WEBDB_SELECT_AUTOFILL_DONE_MSG, 33820)                                                                       \
  X(WEBDB_INSERT_AUTOFILL_DONE_MSG, 33821)                                                                       \
  X(WEBDB_UPDATE_AUTOFILL_DONE_MSG, 33822)                                                                       \
  X(WEBDB_DELETE_AUTOFILL_DONE_MSG, 33823)                                                                       \
  X(WEBDB_CHECK_AUTOFILL_MSG, 33824)                                                                             \
  X(WEBDB_CHECK_AUTOFILL_DONE_MSG, 33825)                                                                        \
  X(WEBDB_DELETE_ALL_HOSTS_MSG, 33826)                                                                           \
  X(WEBDB_DELETE_ALL_HOSTS_DONE_MSG, 33827)                                                                      \
  X(WEBDB_DELETE_ALL_AUTOFILL_MSG, 33828)                                                                        \
  X(WEBDB_DELETE_ALL_AUTOFILL_DONE_MSG, 33829)                                                                   \
  X(WEBDB_DELETE_LOGIN_AUTOFILL_MSG, 33830)                                                                      \
  X(WEBDB_DELETE_LOGIN_AUTOFILL_DONE_MSG, 33831)                                                                 \
  X(WEBDB_SELECT_ALL_HOSTS_MSG, 33832)                                                                           \
  X(WEBDB_SELECT_ALL_HOSTS_DONE_MSG, 33833)                                                                      \
  X(DM_REMOVE_EXTERNALIP_MSG, 33841)

#define QUILL_DEFINE_MESSAGE_NUMBER(Name, Number) constexpr win::UINT Name = Number;
QUILL_MESSAGE_NUMBERS(QUILL_DEFINE_MESSAGE_NUMBER)
#undef QUILL_DEFINE_MESSAGE_NUMBER
