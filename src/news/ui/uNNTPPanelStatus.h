#pragma once
// The news tab's outstanding work as the user sees it: one task bit per kind of
// command posted to the news thread, the status-bar text of the most important
// one, and the failure codes the thread answers with (their text, caption and the
// bit each one ends).
#include <QString>

#include "platform/win/WinTypes.h"

// Task bits of the news tab.
enum : int {
  NNTP_TASK_NEWSGROUPS = 0,
  NNTP_TASK_LOAD_SIGNATURES = 1,
  NNTP_TASK_SAVE_SIGNATURES = 2,
  NNTP_TASK_LOAD_ARTFLAGS = 3,
  NNTP_TASK_SAVE_ARTFLAGS = 4,
  NNTP_TASK_HEADERS = 5,
  NNTP_TASK_ARTICLE = 6,
  NNTP_TASK_SUBSCRIPTIONS = 7,
  NNTP_TASK_LOCAL_FOLDERS = 8,
  NNTP_TASK_REMOVE_ARTICLES = 9,
  NNTP_TASK_MOVE_ARTICLES = 10,
  NNTP_TASK_EMPTY_TRASH = 11,
  NNTP_TASK_ADD_FOLDER = 12,
  NNTP_TASK_DELETE_FOLDER = 13,
  NNTP_TASK_TRASH_FOLDER = 14,
  NNTP_TASK_RENAME_FOLDER = 15,
  NNTP_TASK_MOVE_FOLDER = 16,
  NNTP_TASK_TOGGLE_FLAGS = 17,
  NNTP_TASK_COUNT = 18,
};

// Last failure code of the news thread.
inline constexpr int kNNTPErrorCount = 23;
// The failure code whose folder rename is undone on the tree.
inline constexpr int kNNTPErrorRenameFolder = 17;

// One failure code: its text and caption slots and the task bit it ends.
struct TNNTPErrorInfo {
  int TextSlot;
  int CaptionSlot;
  int TaskBit;
};

// The failure code's row; false for a code outside 1 to 23.
[[nodiscard]] bool NNTPErrorInfo(int aCode, TNNTPErrorInfo& aInfo);
// The code's text with the "(Error code : n)" line; empty for an unknown code.
QString NNTPErrorText(int aCode);
// The code's caption; empty for an unknown code.
QString NNTPErrorTitle(int aCode);
// The task bit a failure code ends; -1 for an unknown code.
int NNTPErrorTaskBit(int aCode);

// The bit whose text the status bar shows for aTasks; -1 when none is set. The
// header load comes first, the signatures and labels last.
int NNTPStatusTaskBit(quint32 aTasks);
// The status-bar text for aTasks; empty when nothing is outstanding.
QString NNTPStatusText(quint32 aTasks);

// The task bit a reply of the news thread ends (also when it comes back as the
// cancelled reply of an overtaken command); -1 for a message that ends none.
int NNTPReplyTaskBit(win::UINT aReply);
