#pragma once
// The e-mail message block: the commands the e-mail tab posts to its coordinator
// thread (which forwards a connected IMAP account's commands, under the same
// numbers, to that account's connection thread), and the replies and notices the
// tab gets. The notices of the check tasks live with the other resource notices;
// the email.db requests with the database. The parameters are described where each
// message is handled.
#include "platform/win/WinTypes.h"
#include "storage/core/uMessageNumbers.h"
#include "storage/messages/uMessageDBMessages.h"

constexpr win::UINT EMAIL_LOAD_ACCOUNTS_MSG = 0x80C0;
constexpr win::UINT EMAIL_THREAD_READY_MSG = 0x80C1;
constexpr win::UINT EMAIL_ACCOUNTS_LOADED_MSG = 0x80C2;
constexpr win::UINT EMAIL_SAVE_ACCOUNTS_MSG = 0x80C3;
constexpr win::UINT EMAIL_ACCOUNTS_SAVED_MSG = 0x80C4;
constexpr win::UINT EMAIL_LOAD_FOLDERS_MSG = 0x80C5;
constexpr win::UINT EMAIL_FOLDERS_LOADED_MSG = 0x80C6;
constexpr win::UINT EMAIL_LOAD_HEADERS_MSG = 0x80C7;
constexpr win::UINT EMAIL_GET_MESSAGE_MSG = 0x80C8;
constexpr win::UINT EMAIL_MOVE_MESSAGE_MSG = 0x80C9;
constexpr win::UINT EMAIL_EMPTY_FOLDER_MSG = 0x80CA;
constexpr win::UINT EMAIL_HEADERS_LOADED_MSG = 0x80CB;
constexpr win::UINT EMAIL_MESSAGE_LOADED_MSG = 0x80CD;
constexpr win::UINT EMAIL_MESSAGE_MOVED_MSG = 0x80CE;
constexpr win::UINT EMAIL_FOLDER_EMPTIED_MSG = 0x80CF;
constexpr win::UINT EMAIL_DELETE_MESSAGE_MSG = 0x80D0;
constexpr win::UINT EMAIL_TRASH_MESSAGE_MSG = 0x80D1;
constexpr win::UINT EMAIL_MESSAGE_DELETED_MSG = 0x80D2;
constexpr win::UINT EMAIL_MESSAGE_TRASHED_MSG = 0x80D3;
constexpr win::UINT EMAIL_DELETE_FOLDER_MSG = 0x80D4;
constexpr win::UINT EMAIL_TRASH_FOLDER_MSG = 0x80D5;
constexpr win::UINT EMAIL_FOLDER_DELETED_MSG = 0x80D6;
constexpr win::UINT EMAIL_FOLDER_TRASHED_MSG = 0x80D7;
constexpr win::UINT EMAIL_CHECK_ACCOUNT_MSG = 0x80D8;
constexpr win::UINT EMAIL_IMAP_CONNECTED_MSG = 0x80DC;
constexpr win::UINT EMAIL_ACCOUNTS_CHANGED_MSG = 0x80DD;
constexpr win::UINT EMAIL_IMAP_TOGGLE_MSG = 0x80DE;
constexpr win::UINT EMAIL_RELOAD_HEADERS_MSG = 0x80DF;
constexpr win::UINT EMAIL_IMAP_TOGGLED_MSG = 0x80E0;
constexpr win::UINT EMAIL_RENAME_FOLDER_MSG = 0x80E1;
constexpr win::UINT EMAIL_FOLDER_RENAMED_MSG = 0x80E2;
constexpr win::UINT EMAIL_ADD_FOLDER_MSG = 0x80E3;
constexpr win::UINT EMAIL_FOLDER_ADDED_MSG = 0x80E4;
constexpr win::UINT EMAIL_MOVE_FOLDER_MSG = 0x80E5;
constexpr win::UINT EMAIL_FOLDER_MOVED_MSG = 0x80E6;
constexpr win::UINT EMAIL_HEADERS_RELOADED_MSG = 0x80E7;
constexpr win::UINT EMAIL_TOGGLE_FLAG_MSG = 0x80E9;
constexpr win::UINT EMAIL_FLAG_TOGGLED_MSG = 0x80EA;
constexpr win::UINT EMAIL_UNREAD_COUNT_MSG = 0x80EB;
constexpr win::UINT EMAIL_UNREAD_COUNTED_MSG = 0x80EC;
constexpr win::UINT EMAIL_PROGRESS_MSG = 0x80F0;
constexpr win::UINT EMAIL_IMAP_GET_FOLDERS_MSG = 0x80F1;
constexpr win::UINT EMAIL_IMAP_FOLDERS_MSG = 0x80F2;
constexpr win::UINT EMAIL_UPDATE_EXTRAFLAGS_MSG = 0x80FA;
constexpr win::UINT EMAIL_IMAP_FOLDER_FAILED_MSG = 0x80FB;
constexpr win::UINT EMAIL_ARCHIVE_MSG = 0x80FC;
constexpr win::UINT EMAIL_ARCHIVED_MSG = 0x80FD;

// EMAIL_ADD_FOLDER_MSG's parent for a folder directly under the account.
constexpr win::WPARAM EMAIL_ADD_FOLDER_TOP = 0x80000000;
// EMAIL_TOGGLE_FLAG_MSG's label index for the read state; the flag word of
// SetMessage that leaves the stored flags alone.
constexpr qint32 EMAIL_READ_STATE_FLAG = 2147483647;

// The failure codes of EMAIL_STATUS_MSG (WPARAM; LPARAM the account id, 0 for
// the signature codes). EMAIL_STATUS_NETWORK_ERROR (8) is the check's.
enum TEmailStatusCode : int {
  esLoadHeaders = 0,
  esLoadMessage = 1,
  esMoveMessages = 2,
  esEmptyFolder = 3,
  esDeleteMessages = 4,
  esTrashMessages = 5,
  esDeleteFolder = 6,
  esTrashFolder = 7,
  esCheckAccount = 8,
  esToggleConnection = 9,
  esGetServerFolders = 10,
  esRenameFolder = 11,
  esAddFolder = 12,
  esMoveFolder = 13,
  esLoadSignatures = 14,
  esSaveSignatures = 15,
  esToggleFlag = 16,
  esReloadHeaders = 17,
  esLoadStoredMessage = 18,
  esArchive = 19,
};
