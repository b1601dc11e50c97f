#pragma once
// Which notice each kind of element posts to which type of owner, with which
// parameters. The kinds live with their subsystems; they describe themselves
// in a TNoticeFacts and the element walks its owners with the kind's notice.
#include <QtGlobal>

#include "platform/win/WinTypes.h"
#include "resources/elements/uOwnerInfo.h"
#include "storage/core/uMessageNumbers.h"

// The header position a finished header job reports.
constexpr qint32 kNNTPHeadersCompletedPosition = 356;

enum class TOwnerNoticeKind {
  ImageCompleted,
  ImageRepaint,
  StyleCompleted,
  // The text kind and those built on it (external IP, safe browsing, JSON, Yandex).
  TextCompleted,
  // Feeds, e-mail and newsgroup checks, version check, SNTP: thread owners only.
  JobCompleted,
  // Files and the phishing list: thread owners and dictionary downloads.
  FileCompleted,
  NNTPListDone,
  NNTPHeadersAvailable,
  NNTPArticleDone,
  PostDone,
  PostStatus,
  EmailConfigChecked,
};

enum class TNoticeRoute {
  None,
  Window,        // posted to the owner's window
  Thread,        // posted to the owner's thread
  EngineThread,  // posted to the document owner's engine thread
  ThreadAndWindow,
  CompletedText,  // the document owner's SetCompletedText, which posts in its turn
};

// What a kind tells about itself when it notifies.
struct TNoticeFacts {
  qint32 ResourceID = 0;
  quint8 Status = 0;
  bool Error = false;
  bool HasContents = false;
  bool IsBackground = false;
  bool LoadedFromObject = false;
  // The transfer was cut at the element's content limit.
  bool ContentLimitExceeded = false;
  // The text kind's own result message for HTML-panel owners.
  win::UINT RsltCompMsg = 0;
  // The header position of a header notice, the status of a post-status notice.
  qint64 Value = 0;
};

// The LParam of a window owner's image error notice when the picture passed the
// size the owner asked for.
constexpr win::LPARAM kNoticeContentTooLarge = 1;

struct TOwnerNotice {
  TNoticeRoute Route = TNoticeRoute::None;
  win::UINT Msg = 0;
  win::WPARAM WParam = 0;
  win::LPARAM LParam = 0;
};

// The job type in the top 8 bits, the low 24 bits of the resource ID below.
win::WPARAM JobNoticeWParam(quint8 aJobType, qint32 aResourceID);
// None for an owner type that the kind does not notify.
TOwnerNotice OwnerNoticeFor(TOwnerNoticeKind aKind, const TOwnerInfo& aOwner, const TNoticeFacts& aFacts);
// An owner without a window or thread is skipped silently.
void DeliverOwnerNotice(const TOwnerInfo& aOwner, const TOwnerNotice& aNotice, const TNoticeFacts& aFacts);
