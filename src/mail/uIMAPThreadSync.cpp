// The IMAP thread's mailbox synchronisation: a folder opened or the account
// checked selects its mailbox, lets email.db mirror the mailbox's state and then
// downloads what the folder lacks. Headers are fetched in batches and each
// server answer is stored in one transaction, so that a cancel, a failure or a
// killed program keeps every message stored before the batches in flight. The next
// batch's FETCH goes out before a batch is read and stored, so that the server
// gathers it meanwhile instead of waiting for the round trip, and the batches are
// stored on a thread of their own (uIMAPStoreThread) while the next are read.
#include <QSet>
#include <utility>
#include <vector>

#include "foundation/uDateTime.h"
#include "foundation/uMailHelpers.h"
#include "mail/uArticle.h"
#include "mail/uArticleModel.h"
#include "mail/uEmailMessages.h"
#include "mail/uEmailPanelLink.h"
#include "mail/uIMAPStoreThread.h"
#include "mail/uIMAPDownloadWalk.h"
#include "mail/uIMAPMailboxState.h"
#include "mail/uIMAPPaths.h"
#include "mail/uIMAPSyncPeriod.h"
#include "mail/uIMAPThread.h"
#include "mail/uMailLog.h"
#include "foundation/uSpreadWork.h"
#include "platform/net/ImapClient.h"
#include "platform/win/Messages.h"
#include "resources/elements/uEmailResourceElement.h"
#include "service/manager/uEmailDatabaseCalls.h"

namespace {

// Messages per FETCH of a walk: headers are small, so one round trip brings many
// (and one answer of headers is one stored batch); whole messages may be large,
// and the batch is held in memory until stored.
constexpr qsizetype kHeaderBatch = 500;
constexpr qsizetype kWholeBatch = 25;
// New headers and flag changes stored in one transaction at most.
constexpr qsizetype kStoreBatch = 500;

// The flag word's body-present and seen bits of a wholly downloaded message.
constexpr int kWholeMessageBits = 0xA0;

TDateTime LocalInternalDate(TDateTime aUTC) { return aUTC == 0 ? 0 : UTCToLocal(aUTC); }

}  // namespace

// --- Commands ------------------------------------------------------------------------------

void TIMAPThread::LoadHeaders(qint32 aFolderID, win::LPARAM aPacked) {
  FLastErrorMessage.clear();
  RunOnMain(&IEmailPanel::ShowProgressPnl);
  const qint32 AccountID = static_cast<qint32>(aPacked & 0xFFFFFF);
  const int Order = static_cast<int>((aPacked >> 24) & 0xFF);
  bool Done = false;
  bool ServerFailed = false;
  IEmailPanel* Tab = Panel();
  if (!Terminated() && FConnected.load() && FEmailCalls != nullptr && FIMAP && Tab != nullptr) {
    if (FolderIsRemote(aFolderID)) {
      QString Path;
      TIMAP4SearchType Mode = TIMAP4SearchType::imap4NoDownload;
      Done = FolderPath(aFolderID, Path) && SelectFolderMailBox(Path, Mode) && SyncSelectedMailBox(Mode);
      ServerFailed = !Done;
    } else {
      Tab->CopyToFilterParameters(FFilterParameters);
      TEmailHeaderInfoArray Headers;
      Done = FEmailCalls->EMAIL_GetHeaders(aFolderID, Order, Headers, FFilterParameters);
      if (Done) Tab->SetHeaderArray(aFolderID, Headers);
    }
  }
  RunOnMain(&IEmailPanel::HideProgressPnl);
  if (Terminated()) return;
  if (Done) {
    PostToPanel(EMAIL_HEADERS_LOADED_MSG, AsWParam(aFolderID), static_cast<win::LPARAM>(AccountID));
    return;
  }
  PostFailure(esLoadHeaders);
  // The tab then shows what the store holds of that folder.
  if (ServerFailed) PostToPanel(EMAIL_IMAP_FOLDER_FAILED_MSG, AsWParam(aFolderID), static_cast<win::LPARAM>(AccountID));
}

void TIMAPThread::CheckInbox() {
  FLastErrorMessage.clear();
  const bool WasConnected = FConnected.load();
  // A failed log-in shows as a failed selection.
  if (!WasConnected) static_cast<void>(ConnectAndLogin());
  TIMAP4SearchType Mode = TIMAP4SearchType::imap4NoDownload;
  const bool Done = SelectFolderMailBox(QStringLiteral("INBOX"), Mode) && SyncSelectedMailBox(Mode);
  // A check that had to connect leaves the account as it found it.
  if (!WasConnected && FConnected.load()) DisconnectFromServer();
  if (Terminated()) return;
  if (!Done) PostFailure(esCheckAccount);
  PostToPanel(EMAIL_ACCOUNTCHECKED_MSG, AsWParam(ConfigID()), 0);
}

// --- Selection -----------------------------------------------------------------------------

bool TIMAPThread::SelectFolderMailBox(const QString& aMailBox, TIMAP4SearchType& aMode) {
  aMode = TIMAP4SearchType::imap4NoDownload;
  if (!CanUseServer() || FEmailCalls == nullptr) return false;
  net::TImapMailbox State;
  bool Selected = false;
  if (SelectedMailBox() != aMailBox) {
    const net::TNetResult Result = FIMAP->Select(aMailBox, State);
    if (!Result.Ok()) AppendError(Result.Message);
    Selected = Result.Ok();
  } else {
    // The client folds what the NOOP brings (EXISTS, EXPUNGE, codes) into its state.
    const bool Refreshed = RunCommand(net::TImapCommand("NOOP"));
    State = FIMAP->SelectedState();
    net::TImapReply Reply;
    net::TImapMailbox Status = State;
    Selected = FIMAP->Connected() &&
               RunCommand(net::TImapCommand("STATUS").Mailbox(aMailBox).Atom("(MESSAGES RECENT UIDNEXT UIDVALIDITY)"),
                          Reply) &&
               ApplyStatusResponse(Reply.Untagged, Status);
    if (Selected && Refreshed) {
      // A NOOP tells of new messages but not of the UIDNEXT they moved on: without
      // it the mirror would take the mailbox for unchanged while it stays open.
      State.UidNext = Status.UidNext;
      State.UidValidity = Status.UidValidity;
    } else if (Selected) {
      State = Status;
    }
    Selected = Selected || Refreshed;
  }
  if (!Selected) {
    FSelectedFolderID = 0;
    CheckConnectionLost();
    return false;
  }
  const QString Separator = MailBoxSeparator();
  FSelectedUidNext = State.UidNext;
  FSelectedFolderID = FEmailCalls->EMAIL_CreateIMAPSubFolder(ConfigID(), aMailBox, Separator, State, aMode);
  if (FSelectedFolderID < 1) {
    FSelectedFolderID = 0;
    aMode = TIMAP4SearchType::imap4NoDownload;
    return false;
  }
  return true;
}

bool TIMAPThread::SyncSelectedMailBox(TIMAP4SearchType aMode) {
  IEmailPanel* Tab = Panel();
  if (Terminated() || Tab == nullptr) return false;
  FWalkCancelled = false;
  // The stored UIDNEXT goes while the download runs (see StoreUIDNext).
  const bool Downloads = aMode != TIMAP4SearchType::imap4NoDownload || Tab->HasPendingSearchParameters();
  if (Downloads) static_cast<void>(FEmailCalls->EMAIL_StoreUIDNext(FSelectedFolderID, -1));
  const auto Download = [&] {
    if (Tab->HasPendingSearchParameters()) return DownloadCustomSearch();
    switch (aMode) {
      case TIMAP4SearchType::imap4DownloadNew: return DownloadNewMessages(FEmailConfig.DownloadHeaders);
      case TIMAP4SearchType::imap4DownloadRecent: return DownloadSyncPeriod();
      case TIMAP4SearchType::imap4NoDownload: return ReportMailBoxCount();
    }
    return false;
  };
  const bool Done = Download();
  if (Downloads && Done && !FWalkCancelled)
    static_cast<void>(FEmailCalls->EMAIL_StoreUIDNext(FSelectedFolderID, FSelectedUidNext));
  return Done;
}

qint64 TIMAPThread::MessageCount() const { return FIMAP ? qMax<qint64>(FIMAP->SelectedState().Exists, 0) : 0; }

bool TIMAPThread::PostRefreshOfSelection(qint64 aCount) {
  win::WPARAM Key = 0;
  if (!EmailNewMsgsWParam(ConfigID(), FSelectedFolderID, Key)) return true;
  return PostToPanel(EMAIL_NEWMSGS_MSG, Key, static_cast<win::LPARAM>(aCount));
}

bool TIMAPThread::SearchMailBox(const TIdIMAP4SearchRecArray& aSearch, QList<qint64>& aFound) {
  aFound.clear();
  net::TImapCommand Command("SEARCH");
  QString Why;
  if (!BuildSearchCommand(aSearch, Command, Why)) {
    AppendError(Why);
    return false;
  }
  net::TImapReply Reply;
  if (!RunCommand(Command, Reply)) return false;
  aFound = ReadSearchNumbers(Reply.Untagged);
  return true;
}

// --- The download modes ------------------------------------------------------------------

bool TIMAPThread::DownloadNewMessages(bool aHeadersOnly) {
  if (!CanUseServer() || FEmailCalls == nullptr || Panel() == nullptr || !FIMAP->HasSelectedMailbox())
    return false;
  TDateTime Last = 0;
  if (FEmailCalls->EMAIL_GetLastInternalDate(FSelectedFolderID, Last) && Last > 0) {
    TIdIMAP4SearchRec Since;
    ClearSearchRec(Since);
    Since.SearchKey = TIdIMAP4SearchKey::skSince;
    Since.Date = Last;
    QList<qint64> Found;
    if (SearchMailBox({Since}, Found) && !Found.isEmpty())
      return WalkMessages(SearchWalk(Found, TIMAPDownloadWalk::fvLength), aHeadersOnly);
    if (!FIMAP->Connected()) return false;
  }
  const qint64 Unseen = FIMAP->SelectedState().Unseen;
  const qint64 Count = MessageCount();
  return WalkMessages(RangeWalk(Unseen > 1 ? Unseen : 1, Count, Count), aHeadersOnly);
}

bool TIMAPThread::DownloadSyncPeriod() {
  if (!CanUseServer() || FEmailCalls == nullptr || !FIMAP->HasSelectedMailbox()) return false;
  const TDateTime Start = SyncPeriodStart(FEmailConfig.SyncPeriod, NowUTC());
  if (Start == 0) return DownloadAllMessages();
  TIdIMAP4SearchRec Since;
  ClearSearchRec(Since);
  Since.SearchKey = TIdIMAP4SearchKey::skSince;
  Since.Date = Start;
  QList<qint64> Found;
  if (!SearchMailBox({Since}, Found)) return false;
  if (Found.isEmpty()) {
    PostRefreshOfSelection(MessageCount());
    return !Terminated();
  }
  return WalkMessages(SearchWalk(Found, TIMAPDownloadWalk::fvLength), FEmailConfig.DownloadHeaders);
}

bool TIMAPThread::DownloadAllMessages() {
  IEmailPanel* Tab = Panel();
  if (!CanUseServer() || FEmailCalls == nullptr || Tab == nullptr || !FIMAP->HasSelectedMailbox()) return false;
  Tab->ClearSearchParameters();
  const qint64 Count = MessageCount();
  return WalkMessages(RangeWalk(1, Count, Count), FEmailConfig.DownloadHeaders);
}

bool TIMAPThread::DownloadCustomSearch() {
  IEmailPanel* Tab = Panel();
  TIMAPSearchParameters Parameters;
  if (Tab == nullptr || !Tab->CopyToSearchParameters(Parameters)) return false;
  if (Parameters.NewMessages) return DownloadNewMessages(Parameters.DownloadHdrs);
  if (!CanUseServer() || !FIMAP->HasSelectedMailbox()) return false;
  const qint64 Count = MessageCount();
  if (Parameters.RecentAmount > 0)
    return WalkMessages(RangeWalk(qMax<qint64>(1, Count - Parameters.RecentAmount + 1), Count, Count),
                        Parameters.DownloadHdrs);
  QList<qint64> Found;
  if (SearchMailBox(Parameters.Search, Found)) {
    if (Found.isEmpty()) {
      PostRefreshOfSelection(Count);
      return !Terminated();
    }
    return WalkMessages(SearchWalk(Found, TIMAPDownloadWalk::fvHandled), Parameters.DownloadHdrs);
  }
  // A server that takes no SEARCH ALL still lists every message by number.
  if (Parameters.Search.size() == 1 && Parameters.Search[0].SearchKey == TIdIMAP4SearchKey::skAll &&
      FIMAP->Connected())
    return WalkMessages(RangeWalk(1, Count, Count), Parameters.DownloadHdrs);
  return false;
}

bool TIMAPThread::ReportMailBoxCount() {
  const qint64 Count = MessageCount();
  return PostToPanel(EMAIL_TOTALMSGS_MSG, AsWParam(ConfigID()), static_cast<win::LPARAM>(Count)) &&
         PostRefreshOfSelection(Count);
}

// --- The walk --------------------------------------------------------------------------------

bool TIMAPThread::WalkMessages(const TIMAPDownloadWalk& aWalk, bool aHeadersOnly) {
  FPrefetched.clear();
  FAheadNumbers.clear();
  FAheadTags.clear();
  FNextBatch.reset();
  FParsedHeaders.clear();
  FWalkEntries = aWalk.Entries;
  FWalkCursor = 0;
  FStoredRows.clear();
  TEmailHeaderInfoArray Rows;
  TFilterParameters Unfiltered;
  ClearFilterParameters(Unfiltered);
  FStoredRowsKnown = !aWalk.Entries.isEmpty() && FEmailCalls != nullptr &&
                     FEmailCalls->EMAIL_GetHeaders(FSelectedFolderID, 0, Rows, Unfiltered);
  for (const TEmailHeaderInfo& Row : Rows)
    if (!Row.UID.isEmpty()) FStoredRows.insert(Row.UID, {Row.ID, Row.Flags});
  TIMAPDownloadHooks Hooks;
  Hooks.Terminated = [this] { return Terminated(); };
  Hooks.TakeCancel = [this] {
    FWalkCancelled = TakeCancelTask() || FWalkCancelled;
    return FWalkCancelled;
  };
  Hooks.Step = [this, aHeadersOnly](qint64 aSequence, bool& aChanged) {
    return aHeadersOnly ? StoreMessageHeader(aSequence, aChanged) : StoreFullMessage(aSequence, aChanged);
  };
  std::unique_ptr<TIMAPStoreThread> Store;
  if (aHeadersOnly) {
    // A batch is what one server answer brought, at most kStoreBatch rows.
    Hooks.BatchFull = [this](qint64 aNext) {
      return FBatch.Size() >= kStoreBatch || !FPrefetched.contains(aNext);
    };
    Store = std::make_unique<TIMAPStoreThread>(
        [this, Account = ConfigID(), Folder = FSelectedFolderID](const TEmailHeaderBatch& aBatch) {
          return !Terminated() && FEmailCalls->EMAIL_StoreHeaders(Account, Folder, aBatch);
        });
    Hooks.HandOver = [this, &Store](std::function<void()> aAfterStore) {
      return HandBatch(*Store, std::move(aAfterStore));
    };
    Hooks.AwaitStores = [&Store] { return Store->Finish(); };
  }
  // Each step has put its server reply into the error text already.
  Hooks.StepFailed = [] {};
  Hooks.PostTotal = [this](qint64 aTotal) {
    return PostToPanel(EMAIL_TOTALMSGS_MSG, AsWParam(ConfigID()), static_cast<win::LPARAM>(aTotal));
  };
  Hooks.PostNewMessages = [this](qint64 aValue) {
    return PostRefreshOfSelection(aValue);
  };
  Hooks.PostProgress = [this](qint64 aSequence) {
    return PostToPanel(EMAIL_PROGRESS_MSG, AsWParam(ConfigID()), static_cast<win::LPARAM>(aSequence));
  };
  FOddMessages.clear();
  const bool Done = RunDownloadWalk(aWalk, Hooks);
  if (!FOddMessages.isEmpty()) {
    AppendError(FOddMessages.join(QStringLiteral("\r\n")));
    if (IEmailPanel* Tab = Panel()) Tab->SetResponseText(FLastErrorMessage);
    FOddMessages.clear();
  }
  FPrefetched.clear();
  FWalkEntries.clear();
  FAheadNumbers.clear();
  FAheadTags.clear();
  FNextBatch.reset();
  FParsedHeaders.clear();
  FStoredRows.clear();
  FStoredRowsKnown = false;
  FBatch.Clear();
  return Done;
}

bool TIMAPThread::HandBatch(TIMAPStoreThread& aStore, std::function<void()> aAfterStore) {
  const bool Rows = !FBatch.IsEmpty();
  if (Terminated() || !aStore.Hand(std::exchange(FBatch, {}), std::move(aAfterStore))) return false;
  // The next answer is read and parsed while the store waits for the disk.
  if (Rows) ReadNextBatchAhead();
  return true;
}

bool TIMAPThread::StoredRow(const QString& aUID, TStoredRow& aRow) {
  // The rows of this walk, the batch not stored yet included.
  const auto Found = FStoredRows.constFind(aUID);
  if (Found != FStoredRows.constEnd()) {
    aRow = *Found;
    return true;
  }
  if (FStoredRowsKnown) return false;
  if (!FEmailCalls->EMAIL_GetMessageID(FSelectedFolderID, aUID, aRow.ID) || aRow.ID <= 0) return false;
  aRow.Flags = FEmailCalls->EMAIL_GetMessageFlags(FSelectedFolderID, aUID);
  return true;
}

const TIMAPFetchedMessage* TIMAPThread::Prefetched(qint64 aSequence, bool aHeadersOnly) {
  if (const auto Found = FPrefetched.constFind(aSequence); Found != FPrefetched.constEnd()) return &*Found;
  const qsizetype Index = FWalkEntries.indexOf(aSequence, FWalkCursor);
  if (Index < 0 || !CanUseServer()) return nullptr;
  FPrefetched.clear();
  FParsedHeaders.clear();
  const qsizetype Batch = aHeadersOnly ? kHeaderBatch : kWholeBatch;
  const QList<qint64> Numbers = FWalkEntries.mid(Index, Batch);
  FWalkCursor = Index + Numbers.size();
  std::unique_ptr<TBatchRead> Read = std::exchange(FNextBatch, nullptr);
  if (!Read || Read->Numbers != Numbers) {
    Read.reset();
    QList<net::TImapReply> Replies;
    if (!FetchNumbers(Numbers, aHeadersOnly, Replies)) return nullptr;
    if (aHeadersOnly) FetchAhead(FWalkCursor);
    Read = ReadBatch(Numbers, Replies, aHeadersOnly);
  }
  TakeBatch(*Read);
  const auto Found = FPrefetched.constFind(aSequence);
  return Found == FPrefetched.constEnd() ? nullptr : &*Found;
}

bool TIMAPThread::FetchNumbers(const QList<qint64>& aNumbers, bool aHeadersOnly, QList<net::TImapReply>& aReplies) {
  const QList<QByteArray> Tags = std::exchange(FAheadTags, {});
  const bool Ahead = std::exchange(FAheadNumbers, {}) == aNumbers;
  if (Ahead) {
    for (const QByteArray& Tag : Tags) {
      if (!CanUseServer()) return false;
      const net::TNetResult Received = FIMAP->Receive(Tag, aReplies.emplace_back());
      if (Received.Ok()) continue;
      AppendError(Received.Message);
      CheckConnectionLost();
      return false;
    }
    return true;
  }
  for (const QByteArray& Set : SequenceSets(aNumbers, aNumbers.size()))
    if (!RunCommand(net::TImapCommand("FETCH").Atom(Set).Atom(FetchItems(aHeadersOnly)), aReplies.emplace_back()))
      return false;
  return true;
}

std::unique_ptr<TIMAPThread::TBatchRead> TIMAPThread::ReadBatch(const QList<qint64>& aNumbers,
                                                               const QList<net::TImapReply>& aReplies,
                                                               bool aHeadersOnly) const {
  auto Read = std::make_unique<TBatchRead>();
  Read->Numbers = aNumbers;
  const QSet<qint64> Wanted(aNumbers.cbegin(), aNumbers.cend());
  for (const net::TImapReply& Reply : aReplies)
    // Untagged FETCH of other messages (flag changes of another client) pass by.
    for (const net::TImapResponse& Response : Reply.Untagged) {
      if (Response.Keyword != "FETCH" || !Wanted.contains(Response.Number)) continue;
      static_cast<void>(ReadFetchResponse(Response, Read->Messages[Response.Number]));
    }
  // Without the folder's rows at hand each step asks the store first.
  if (!aHeadersOnly || !FStoredRowsKnown) return Read;
  for (const qint64 Number : aNumbers) {
    const auto Found = Read->Messages.constFind(Number);
    if (Found == Read->Messages.constEnd() || !Found->HasHeader || Found->UID.isEmpty() ||
        FStoredRows.contains(Found->UID))
      continue;
    Read->New.emplace_back(Number, &*Found);
  }
  Read->Parsed.resize(Read->New.size());
  Read->Rules = FEmailConfig.FlagsCfg;
  TBatchRead* const Batch = Read.get();
  Read->Parsing = std::make_unique<TSpreadWork>(static_cast<qsizetype>(Batch->New.size()), [Batch](qsizetype aItem) {
    const auto Index = static_cast<std::size_t>(aItem);
    if (!ReadNewHeader(*Batch->New[Index].second, Batch->Rules, Batch->Parsed[Index]))
      Batch->Parsed[Index].Article.reset();
  });
  return Read;
}

void TIMAPThread::TakeBatch(TBatchRead& aRead) {
  if (aRead.Parsing) aRead.Parsing->Finish();
  for (std::size_t Index = 0; Index < aRead.New.size(); ++Index)
    if (aRead.Parsed[Index].Article) FParsedHeaders.emplace(aRead.New[Index].first, std::move(aRead.Parsed[Index]));
  FPrefetched = std::move(aRead.Messages);
}

void TIMAPThread::ReadNextBatchAhead() {
  if (FAheadNumbers.isEmpty() || FNextBatch || !CanUseServer()) return;
  const QList<qint64> Numbers = FAheadNumbers;
  QList<net::TImapReply> Replies;
  // A failure here is met again when the batch's turn comes.
  if (!FetchNumbers(Numbers, true, Replies)) return;
  FetchAhead(FWalkCursor + Numbers.size());
  FNextBatch = ReadBatch(Numbers, Replies, true);
}

bool TIMAPThread::ReadNewHeader(const TIMAPFetchedMessage& aMessage, const TArticlesFlagsCfgArray& aRules,
                                TParsedHeader& aHeader) {
  aHeader.Article = std::make_unique<TArticle>();
  if (!aHeader.Article->LoadFromPlainText(aMessage.Header)) return false;
  aHeader.Article->SetIMAPInternalDate(LocalInternalDate(aMessage.InternalDateUTC));
  aHeader.Article->UID = aMessage.UID;
  aHeader.RuleFlags = GetArticleFlags(aHeader.Article.get(), aRules);
  aHeader.Fields = TArticleModel().Fields(*aHeader.Article);
  return true;
}

void TIMAPThread::FetchAhead(qsizetype aCursor) {
  const QList<qint64> Next = FWalkEntries.mid(aCursor, kHeaderBatch);
  if (Next.isEmpty() || !CanUseServer()) return;
  for (const QByteArray& Set : SequenceSets(Next, Next.size())) {
    QByteArray Tag;
    // What could not go ahead is fetched when its turn comes.
    if (!FIMAP->Send(net::TImapCommand("FETCH").Atom(Set).Atom(FetchItems(true)), Tag).Ok()) return;
    FAheadTags.append(Tag);
  }
  FAheadNumbers = Next;
}

void TIMAPThread::NoteOddMessage(qint64 aSequence, const QString& aUID, const QStringList& aDefects) {
  if (aDefects.isEmpty()) return;
  // Stored all the same, as it arrived: the account's log says which one, once per
  // download, and the walk goes on to the next.
  const QString Note = QStringLiteral("Message %1 (UID %2) is stored as it arrived: %3.")
                           .arg(aSequence)
                           .arg(aUID, aDefects.join(QStringLiteral("; ")));
  qCInfo(lcMail).noquote() << "IMAP:" << Note;
  FOddMessages.append(Note);
}

bool TIMAPThread::StoreMessageHeader(qint64 aSequence, bool& aChanged) {
  aChanged = false;
  if (!CanUseServer() || FSelectedFolderID <= 0) return false;
  const TIMAPFetchedMessage* Message = Prefetched(aSequence, true);
  if (Message == nullptr || Message->UID.isEmpty()) {
    AppendError(QStringLiteral("The server sent no UID for message %1.").arg(aSequence));
    return false;
  }
  const int ServerFlags = MessageFlagsToInt(Message->Flags);
  TStoredRow Row;
  if (StoredRow(Message->UID, Row)) {
    if (!Message->HasFlags || Terminated()) return true;
    // A row of this walk's batch has no id yet: it keeps the flags it came with.
    aChanged = Row.ID > 0 && SystemFlagsChanged(Row.Flags, ServerFlags);
    const int Merged = MergedFlagWord(Row.Flags, ServerFlags);
    if (aChanged) {
      FBatch.FlagChanges.append({Row.ID, Merged});
      FStoredRows[Message->UID] = {Row.ID, Merged};
    }
    return true;
  }
  aChanged = true;
  if (!Message->HasHeader) {
    AppendError(QStringLiteral("The server sent no header for message %1.").arg(aSequence));
    return false;
  }
  TParsedHeader Parsed;
  if (const auto Ahead = FParsedHeaders.find(aSequence); Ahead != FParsedHeaders.end()) {
    Parsed = std::move(Ahead->second);
    FParsedHeaders.erase(Ahead);
  } else if (!ReadNewHeader(*Message, FEmailConfig.FlagsCfg, Parsed)) {
    return false;
  }
  FArticle = std::move(Parsed.Article);
  if (Message->Header.trimmed().isEmpty())
    NoteOddMessage(aSequence, Message->UID, {QStringLiteral("it has no header fields")});
  NoteOddMessage(aSequence, Message->UID, FArticle->Message().Defects);
  const int Flags = ServerFlags | Parsed.RuleFlags;
  const bool Taken = !Terminated();
  if (Taken) {
    FBatch.Headers.append({std::move(Parsed.Fields), Flags});
    // A UID twice in one walk is stored once; its id is not needed again.
    FStoredRows.insert(Message->UID, {0, Flags});
  }
  FArticle.reset();
  return Taken;
}

bool TIMAPThread::StoreFullMessage(qint64 aSequence, bool& aChanged) {
  aChanged = false;
  if (!CanUseServer() || FEmailCalls == nullptr || FSelectedFolderID <= 0) return false;
  const TIMAPFetchedMessage* Message = Prefetched(aSequence, false);
  if (Message == nullptr || Message->UID.isEmpty() || !Message->HasWhole) {
    AppendError(QStringLiteral("The server did not send message %1.").arg(aSequence));
    return false;
  }
  FArticle = std::make_unique<TArticle>();
  bool Done = FArticle->LoadFromPlainText(Message->Whole);
  NoteOddMessage(aSequence, Message->UID, FArticle->Message().Defects);
  TIMAPMessageFlags Flags = Message->Flags;
  if (Done && (Flags & imfSeen) == 0 && !Terminated()) {
    // A whole download marks the message read on the server, as in the store.
    QByteArray Set;
    if (UidSet({Message->UID}, Set) && StoreFlags(Set, true, imfSeen)) Flags |= imfSeen;
  }
  if (Done) {
    FArticle->SetIMAPInternalDate(LocalInternalDate(Message->InternalDateUTC));
    FArticle->UID = Message->UID;
    const int Word = MessageFlagsToInt(Flags) | GetArticleFlags(FArticle.get(), FEmailConfig.FlagsCfg) | kWholeMessageBits;
    TStoredRow Row;
    if (StoredRow(Message->UID, Row) && Row.ID > 0) {
      int SignatureID = 0;
      Done = FEmailCalls->EMAIL_GetSignatureID(Row.ID, SignatureID) &&
             FEmailCalls->EMAIL_UpdateMessage(*FArticle, Row.ID, FSelectedFolderID, Word, SignatureID);
    } else {
      aChanged = true;
      bool Exists = false;
      Done = FEmailCalls->EMAIL_InsertMessage(*FArticle, FSelectedFolderID, Word, 0, Exists);
    }
  }
  FArticle.reset();
  return Done;
}
