#pragma once
// The composer family: what a composer tab and its own worker thread say to each
// other, and the task bits that keep the tab busy while any is set.
#include "platform/win/WinTypes.h"

constexpr win::UINT MSGEDITOR_THREAD_READY_MSG = 0x8115;
constexpr win::UINT MSGEDITOR_SEND_MSG = 0x8116;
constexpr win::UINT MSGEDITOR_SENT_MSG = 0x8117;
constexpr win::UINT MSGEDITOR_ERROR_MSG = 0x8118;
constexpr win::UINT MSGEDITOR_LOAD_NEWSGROUPS_MSG = 0x8119;
constexpr win::UINT MSGEDITOR_SAVE_DRAFT_MSG = 0x811A;
constexpr win::UINT MSGEDITOR_SAVE_FILE_MSG = 0x811B;
constexpr win::UINT MSGEDITOR_SAVE_TEMPLATE_MSG = 0x811C;
constexpr win::UINT MSGEDITOR_SAVED_MSG = 0x811D;
constexpr win::UINT MSGEDITOR_PROGRESS_MSG = 0x811E;
constexpr win::UINT MSGEDITOR_STOP_MSG = 0x811F;
constexpr win::UINT MSGEDITOR_LOAD_ACCOUNTS_MSG = 0x8120;
constexpr win::UINT MSGEDITOR_ACCOUNTS_LOADED_MSG = 0x8121;

// MSGEDITOR_SAVED_MSG's LPARAM: what was saved.
enum : int { kSavedFile = 0, kSavedDraft = 1, kSavedTemplate = 2 };

// MSGEDITOR_ERROR_MSG's WPARAM.
enum : int {
  kComposerErrorQueue = 1,      // the send could not be queued or prepared
  kComposerErrorDraft = 2,      // storing the draft failed
  kComposerErrorTemplate = 3,   // storing the template failed
  kComposerErrorFile = 4,       // writing the .eml file failed
  kComposerErrorRefused = 5,    // the server did not take the message
  kComposerErrorModified = 6,   // the unsaved-changes question
  kComposerErrorAccount = 7,    // the accounts could not be read
  // The server took the message but it could not be filed in Sent: the tab
  // closes with a warning, since sending it again would deliver it twice.
  kComposerErrorNotFiled = 8,
  // The user stopped the send: no box, the send bit is cleared.
  kComposerErrorStopped = 9,
};

// The task bits of a composer tab.
enum : int {
  kTaskSend = 0,
  kTaskSaveFile = 1,
  kTaskSaveDraft = 2,
  kTaskSaveTemplate = 3,
  kTaskSignatures = 4,
  kTaskAccounts = 5,
  kTaskVCard = 6,
  kTaskNewsgroups = 7,
};
