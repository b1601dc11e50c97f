#pragma once
// The e-mail tab's outstanding work as the user sees it: the tab's own task bits
// (account and signature reads and stores, folder reads, the export and import
// jobs of the databases), the status-bar text of the most important task running,
// and the failure codes of EMAIL_STATUS_MSG with their text, caption and the task
// each one ends.
#include <QString>

#include "foundation/uEnums.h"

// Texts of the tab that have slots of this program's own, after the shared ones.
inline constexpr int kSlotAccountsNotSaved = 2045;  // "There was an error saving the accounts."
inline constexpr int kSlotNoDate = 2046;            // "no date"
// The slot's text; its built-in English one where a language file written
// before the slot existed leaves it empty.
[[nodiscard]] QString EmailOwnText(int aSlot);

// The tab's own task bits.
enum : int {
  EMAIL_PANEL_LOAD_ACCOUNTS = 0,
  EMAIL_PANEL_SAVE_ACCOUNTS = 1,
  EMAIL_PANEL_LOAD_SIGNATURES = 2,
  EMAIL_PANEL_SAVE_SIGNATURES = 3,
  EMAIL_PANEL_LOAD_FOLDERS = 4,
  EMAIL_PANEL_EXPORT_MESSAGES = 5,
  EMAIL_PANEL_IMPORT_MESSAGES = 6,
  EMAIL_PANEL_EXPORT_CONTACTS = 7,
  EMAIL_PANEL_IMPORT_CONTACTS = 8,
};
// The tab's task set holds 16 bits; a bit number outside it names no task.
inline constexpr int kEmailPanelTaskBits = 16;

// What a failure code ends: an account task, a tab task bit, or nothing (the
// check's counters are reset instead, and its own reply follows).
struct TEmailErrorInfo {
  int TextSlot = 0;     // 0: the code has no text of its own
  int CaptionSlot = 0;  // 0: no caption
  int AccountTask = -1;
  int PanelTask = -1;
};

inline constexpr int kEmailErrorCount = 20;

// The row of a code of 0 to 19; false outside the table.
[[nodiscard]] bool EmailErrorInfo(int aCode, TEmailErrorInfo& aInfo);
// The code's text, a line break and "(Error code : n)"; a code without a text
// gives only the line break and the parenthesis.
QString EmailErrorText(int aCode);
// "Database error", "Network error" or empty.
QString EmailErrorTitle(int aCode);

// The status-bar text for the union of the accounts' tasks and the tab's bits;
// empty when nothing runs. Account tasks come before the tab's own work.
QString EmailStatusText(TEmailCfgTasksSet aAccountTasks, quint32 aPanelTasks, bool aViewerBusy);
