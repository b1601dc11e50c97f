// The IMAP thread's message commands: open, move, delete, trash, archive, and the
// read state. Each is carried out on the server and in the store together. UID
// commands go to the mailbox of the messages they name, checked against the stored
// UIDVALIDITY; no server copy goes before the store holds the whole message; and an
// expunge removes only the messages this program marked.
#include "foundation/uDateTime.h"
#include "foundation/uMailHelpers.h"
#include "mail/uArticle.h"
#include "mail/uEmailMessages.h"
#include "mail/uEmailPanelLink.h"
#include "mail/uIMAPPaths.h"
#include "mail/uIMAPThread.h"
#include "platform/net/ImapClient.h"
#include "platform/win/Messages.h"
#include "service/manager/uEmailDatabaseCalls.h"
#include "storage/messages/uEmailFolderTypes.h"

namespace {

// The bit both masks share, 0x80, is the body: 0xA0 is 0x80 with seen (0x20), 0xC0 is 0x80 with
// attachments (0x40).
constexpr int kWholeMessageBits = 0xA0;  // body present, seen
constexpr int kContentBits = 0xC0;       // body and attachments

}  // namespace

// --- Selection and the server steps ---------------------------------------------------------

bool TIMAPThread::ReadSelectedUIDs() {
  FSelectedUIDs.clear();
  if (FSelectedFolderID <= 0 || Panel() == nullptr) return false;
  bool Found = false;
  // The selection belongs to the panel, so it is read on the main thread. Panel() is asked again
  // there because the tab may have gone since the first test; Found then stays false.
  static_cast<void>(Synchronize([&] {
    qint32 FolderID = 0;
    if (IEmailPanel* Tab = Panel()) Found = Tab->GetSelectedMsgUIDs(FSelectedUIDs, FolderID);
    // The folder shown counts even when its messages have no UIDs (a local one).
    if (FolderID > 0) FSelectedFolderID = FolderID;
  }));
  // False does not mean that nothing changed: FSelectedFolderID may already be the folder now
  // shown. Callers therefore read that field after this call, not before.
  return Found && !FSelectedUIDs.isEmpty() && FSelectedFolderID > 0;
}

// Unlike ReadSelectedUIDs, this neither touches FSelectedFolderID nor tests the list for being
// empty; it returns the tab's own answer.
bool TIMAPThread::ReadSelectedIDs() {
  FSelectedIDs.clear();
  if (Panel() == nullptr) return false;
  bool Found = false;
  static_cast<void>(Synchronize([&] {
    if (IEmailPanel* Tab = Panel()) Found = Tab->GetSelectedMsgIDs(FSelectedIDs);
  }));
  return Found;
}

// Has to succeed before any UID command on the folder's messages, as those commands act on the
// selected mailbox and trust the stored UIDs. It leaves FSelectedFolderID alone.
bool TIMAPThread::SelectMessagesMailBox(qint32 aFolderID) {
  QString Path;
  if (!CanUseServer() || !FolderIsRemote(aFolderID) || !FolderPath(aFolderID, Path) || Path.isEmpty()) return false;
  QString StoredValidity;
  QString StoredNext;
  if (!FEmailCalls->EMAIL_GetUIDValidatyNext(aFolderID, StoredValidity, StoredNext)) return false;
  // Selected anew even when it is the mailbox open already: a mailbox deleted and
  // made again under the same name shows only in a fresh UIDVALIDITY.
  net::TImapMailbox State;
  const net::TNetResult Selected = FIMAP->Select(Path, State);
  if (!Selected.Ok()) {
    AppendError(Selected.Message);
    CheckConnectionLost();
    return false;
  }
  // UIDs hold only within one UIDVALIDITY. With "17" stored and 18 received, UID 5 may now be
  // another message, so a delete or fetch by it is refused. A negative value, for which no stored
  // text could vouch, is refused as well.
  if (State.UidValidity < 0 || StoredValidity != QString::number(State.UidValidity)) {
    AppendError(QStringLiteral("The mailbox \"%1\" changed on the server; open the folder again.").arg(Path));
    return false;
  }
  return true;
}

bool TIMAPThread::FetchFlags(const QString& aUID, TIMAPMessageFlags& aFlags) {
  QByteArray Set;
  net::TImapReply Reply;
  if (!UidSet({aUID}, Set) || !RunCommand(net::TImapCommand("UID").Atom("FETCH").Atom(Set).Atom("(FLAGS)"), Reply))
    return false;
  // The reply may also carry flag changes of other messages, so only a response with this UID and
  // with flags counts. A UID that is gone from the mailbox draws no error from the server, just no
  // such response, hence the message after the loop.
  for (const net::TImapResponse& Response : Reply.Untagged) {
    TIMAPFetchedMessage Message;
    if (ReadFetchResponse(Response, Message) && Message.UID == aUID && Message.HasFlags) {
      aFlags = Message.Flags;
      return true;
    }
  }
  AppendError(QStringLiteral("The server sent no flags for message %1.").arg(aUID));
  return false;
}

bool TIMAPThread::FetchWholeMessage(const QString& aUID, TArticle& aArticle, TIMAPMessageFlags& aFlags) {
  QByteArray Set;
  net::TImapReply Reply;
  // Peeked: the caller decides whether the message becomes read.
  if (!UidSet({aUID}, Set) ||
      !RunCommand(net::TImapCommand("UID").Atom("FETCH").Atom(Set).Atom("(UID FLAGS INTERNALDATE BODY.PEEK[])"),
                  Reply))
    return false;
  TIMAPFetchedMessage Message;
  for (const net::TImapResponse& Response : Reply.Untagged) {
    TIMAPFetchedMessage Part;
    // Read first into a scratch Part to learn whose response it is, then into Message, so that
    // another message's data never reaches the result.
    if (ReadFetchResponse(Response, Part) && Part.UID == aUID) static_cast<void>(ReadFetchResponse(Response, Message));
  }
  // The command can succeed without a body, for instance when the message was expunged meanwhile;
  // that counts as a failure here.
  if (!Message.HasWhole || !aArticle.LoadFromPlainText(Message.Whole)) {
    AppendError(QStringLiteral("The server did not send message %1.").arg(aUID));
    return false;
  }
  aArticle.UID = aUID;
  // Zero means no date and stays zero; converting it would turn it into a real looking time.
  aArticle.SetIMAPInternalDate(Message.InternalDateUTC == 0 ? 0 : UTCToLocal(Message.InternalDateUTC));
  aFlags = Message.Flags;
  return true;
}

bool TIMAPThread::StoreFlags(const QByteArray& aUidSet, bool aAdd, TIMAPMessageFlags aFlags) {
  // +FLAGS and -FLAGS change only the flags named and leave the others. SILENT keeps the server
  // from sending back the new flags, so a caller that needs them updates its own copy, as
  // LoadMessage does with imfSeen.
  return RunCommand(net::TImapCommand("UID")
                        .Atom("STORE")
                        .Atom(aUidSet)
                        .Atom(aAdd ? "+FLAGS.SILENT" : "-FLAGS.SILENT")
                        .Atom(MessageFlagList(aFlags)));
}

// Marks the messages and then expunges them in the selected mailbox; the caller has to have
// selected it with SelectMessagesMailBox.
bool TIMAPThread::DeleteServerMessages(const QStringList& aUIDs) {
  QByteArray Set;
  if (!UidSet(aUIDs, Set)) {
    AppendError(QStringLiteral("A selected message has no valid UID."));
    return false;
  }
  if (!StoreFlags(Set, true, imfDeleted)) return false;
  // With UIDPLUS the expunge is limited to this set, so messages another client marked are left
  // alone.
  if (FIMAP->SupportsUidPlus()) return RunCommand(net::TImapCommand("UID").Atom("EXPUNGE").Atom(Set));
  // A plain EXPUNGE takes every marked message: it runs only when no other client
  // marked one, else ours stay marked for the next expunge.
  net::TImapReply Reply;
  if (!RunCommand(net::TImapCommand("UID").Atom("SEARCH").Atom("DELETED"), Reply)) return false;
  // UID SEARCH answers with UIDs, not sequence numbers, so they compare with aUIDs. Given 5 and 7
  // to delete and an answer of 5, 7, 9, the 9 is foreign: the expunge is left out and the result
  // is still true, since 5 and 7 are marked.
  for (const qint64 UID : ReadSearchNumbers(Reply.Untagged))
    if (!aUIDs.contains(QString::number(UID))) return true;
  return RunCommand(net::TImapCommand("EXPUNGE"));
}

bool TIMAPThread::MoveServerMessages(const QStringList& aUIDs, const QString& aPath) {
  QByteArray Set;
  if (aPath.isEmpty() || !UidSet(aUIDs, Set)) return false;
  if (FIMAP->SupportsMove()) return RunCommand(net::TImapCommand("UID").Atom("MOVE").Atom(Set).Mailbox(aPath));
  // Without MOVE the originals are deleted only after COPY succeeded. If the deletion then fails,
  // the messages are in both mailboxes and the false result keeps the caller from removing its
  // rows.
  return RunCommand(net::TImapCommand("UID").Atom("COPY").Atom(Set).Mailbox(aPath)) && DeleteServerMessages(aUIDs);
}

bool TIMAPThread::AppendServerMessages(const TIntegerDynArray& aIDs, const QString& aPath) {
  if (!CanUseServer() || aPath.isEmpty()) return false;
  TArticle Message;
  for (const int MessageID : aIDs) {
    if (!CanUseServer() || TakeCancelTask()) break;
    // One article object serves the whole loop, so the previous message is cleared out before the
    // next is loaded.
    Message.Clear();
    int SignatureID = 0;
    // One that cannot be loaded is passed over: the others still go.
    if (!FEmailCalls->EMAIL_GetMessage(MessageID, Message, SignatureID, false)) continue;
    // APPEND names its mailbox, so none has to be selected. The first refusal ends the loop;
    // messages appended before it stay on the server.
    if (!RunCommand(net::TImapCommand("APPEND").Mailbox(aPath).Literal(Message.SaveToPlainText()))) return false;
  }
  return !Terminated();
}

bool TIMAPThread::PeekMessageRow(qint32 aMessageID, QString& aUID, int& aFolderID, int& aFlags, bool& aHasMessage) {
  if (!FEmailCalls->EMAIL_GetMessageUID(aMessageID, aUID, aFolderID, aFlags, aHasMessage)) return false;
  // An unread row gets the flags just read written back, so that looking at it here leaves it
  // unread whatever the lookup did. LoadMessage calls EMAIL_GetMessageUID directly, because there
  // the message is being opened.
  if ((aFlags & MSG_FLAG_SEEN) == 0) static_cast<void>(FEmailCalls->EMAIL_SetMessageFlags(aMessageID, aFlags));
  return true;
}

// Downloads the bodies missing for these UIDs into their existing rows. The folder's mailbox has
// to be selected already, and callers go on to the server deletion only on true.
bool TIMAPThread::KeepMessageBodies(qint32 aFolderID, const QStringList& aUIDs) {
  QList<QPair<int, QString>> Missing;
  for (const QString& UID : aUIDs) {
    int MessageID = 0;
    QString StoredUID;
    int FolderID = 0;
    int Flags = 0;
    bool HasMessage = false;
    if (!FEmailCalls->EMAIL_GetMessageID(aFolderID, UID, MessageID) || MessageID <= 0 ||
        !PeekMessageRow(MessageID, StoredUID, FolderID, Flags, HasMessage))
      continue;
    if (!HasMessage) Missing.append({MessageID, UID});
  }
  for (const auto& [MessageID, UID] : Missing) {
    if (!CanUseServer()) return false;
    TArticle Article;
    TIMAPMessageFlags ServerFlags = 0;
    QString StoredUID;
    int FolderID = 0;
    int Flags = 0;
    bool HasMessage = false;
    int SignatureID = 0;
    // The row is read after the download, so the flags written back are those it has now. The
    // server's flags are fetched along but not used: the stored read state is kept.
    if (!FetchWholeMessage(UID, Article, ServerFlags) ||
        !PeekMessageRow(MessageID, StoredUID, FolderID, Flags, HasMessage) ||
        !FEmailCalls->EMAIL_GetSignatureID(MessageID, SignatureID))
      return false;
    // From the article only the body and attachment bits are taken, not its other flags. With
    // Flags 0x01 and an article word of 0x1C0 the mask leaves 0xC0 and Word is 0xC1; seen (0x20)
    // is not set, so an unread message stays unread.
    const int Word = Flags | (GetArticleFlags(&Article, FEmailConfig.FlagsCfg) & kContentBits);
    if (!FEmailCalls->EMAIL_UpdateMessage(Article, MessageID, aFolderID, Word, SignatureID)) {
      AppendError(QStringLiteral("Message %1 could not be stored.").arg(UID));
      return false;
    }
  }
  return true;
}

// --- Commands --------------------------------------------------------------------------------

void TIMAPThread::LoadMessage(qint32 aMessageID) {
  FLastErrorMessage.clear();
  RunOnMain(&IEmailPanel::ShowProgressPnl);
  bool Done = false;
  IEmailPanel* Tab = Panel();
  QString UID;
  int FolderID = 0;
  int Stored = 0;
  bool HasMessage = false;
  if (CanUseServer() && FEmailCalls != nullptr && Tab != nullptr &&
      FEmailCalls->EMAIL_GetMessageUID(aMessageID, UID, FolderID, Stored, HasMessage)) {
    auto Article = std::make_unique<TArticle>();
    const bool Remote = FolderIsRemote(FolderID);
    int SignatureID = 0;
    // What the tab is told unless a download below replaces it with the full flag word.
    qint32 ShownFlags = EMAIL_READ_STATE_FLAG;
    bool Ready = false;
    if (HasMessage && !Remote) {
      Ready = FEmailCalls->EMAIL_GetMessage(aMessageID, *Article, SignatureID, true);
    } else if (Remote) {
      TIMAPMessageFlags ServerFlags = 0;
      // Done for a stored body too, because the flags are still fetched from the server by UID.
      Ready = SelectMessagesMailBox(FolderID);
      if (Ready && HasMessage) {
        Ready = FEmailCalls->EMAIL_GetMessage(aMessageID, *Article, SignatureID, false) &&
                FetchFlags(UID, ServerFlags);
      } else if (Ready) {
        Ready = FetchWholeMessage(UID, *Article, ServerFlags);
      }
      QByteArray Set;
      // A refused STORE does not stop the message from being shown. The bit is added by hand since
      // the silent STORE returns no flags.
      if (Ready && (ServerFlags & imfSeen) == 0 && UidSet({UID}, Set) && StoreFlags(Set, true, imfSeen))
        ServerFlags |= imfSeen;
      if (Ready && HasMessage) {
        // The mask clears the low six bits, which the server's flags then fill, and keeps the
        // store's own bits from 0x40 up. A stored 0xA0 leaves 0x80: the body bit stays, while seen
        // (0x20) has to come from the server again.
        const int Word = MessageFlagsToInt(ServerFlags) | (Stored & 0x7FFFFFC0);
        if (!Terminated()) static_cast<void>(FEmailCalls->EMAIL_SetMessageFlags(aMessageID, Word));
      } else if (Ready) {
        ShownFlags = MessageFlagsToInt(ServerFlags) | GetArticleFlags(Article.get(), FEmailConfig.FlagsCfg) |
                     kWholeMessageBits;
        // The body and its flag word are stored together, and the same word goes to the tab. A
        // failed update clears Ready, so the tab is not given the message.
        Ready = FEmailCalls->EMAIL_UpdateMessage(*Article, aMessageID, FolderID, ShownFlags, 0);
      }
    } else {
      AppendError(QStringLiteral("Only the header of this message is stored."));
    }
    // The tab takes only the message it is waiting for.
    Done = Ready && Tab->SetMessage(Article, aMessageID, SignatureID, ShownFlags);
  }
  RunOnMain(&IEmailPanel::HideProgressPnl);
  if (Done) {
    // Success carries the message's id, so the panel can tell which message has arrived; failure
    // goes out under the command's code alone.
    PostToPanel(EMAIL_MESSAGE_LOADED_MSG, AsWParam(ConfigID()), static_cast<win::LPARAM>(aMessageID));
  } else {
    PostFailure(esLoadMessage);
  }
}

void TIMAPThread::MoveSelectedMessages(qint32 aMessageID, qint32 aDstFolderID) {
  FLastErrorMessage.clear();
  RunOnMain(&IEmailPanel::ShowProgressPnl);
  bool Done = false;
  if (CanUseServer() && FEmailCalls != nullptr && FSelectedFolderID > 0) {
    // The source's UIDs are needed only when its messages are on the server.
    const bool HaveUIDs = ReadSelectedUIDs();
    // Taken after ReadSelectedUIDs, which may have changed the field to the folder shown.
    const qint32 Source = FSelectedFolderID;
    const bool SourceRemote = FolderIsRemote(Source);
    const bool DestinationRemote = FolderIsRemote(aDstFolderID);
    QString Path;
    if (SourceRemote && HaveUIDs) {
      if (DestinationRemote) {
        // The rows are deleted rather than moved: the messages get new UIDs in the destination
        // mailbox, so the old ones would be wrong there.
        Done = FolderPath(aDstFolderID, Path) && SelectMessagesMailBox(Source) &&
               MoveServerMessages(FSelectedUIDs, Path) &&
               FEmailCalls->EMAIL_DeleteMessage(FSelectedUIDs, Source);
      } else {
        // The order keeps a copy at every step: bodies into the store, rows into the local folder,
        // and the server's messages last. A failure at the end leaves a message in both places,
        // not in neither.
        Done = SelectMessagesMailBox(Source) && KeepMessageBodies(Source, FSelectedUIDs) &&
               FEmailCalls->EMAIL_MoveMessage(aDstFolderID, Source, FSelectedUIDs) &&
               DeleteServerMessages(FSelectedUIDs);
      }
    } else if (!SourceRemote) {
      static_cast<void>(ReadSelectedIDs());
      if (DestinationRemote) {
        // With nothing selected the message named by the command stands in: an empty selection and
        // aMessageID 42 give the list {42}.
        const TIntegerDynArray IDs = FSelectedIDs.isEmpty() && aMessageID > 0 ? TIntegerDynArray{aMessageID} : FSelectedIDs;
        // The upload reads the messages from their rows, so the rows may be deleted only after it.
        Done = !IDs.isEmpty() && FolderPath(aDstFolderID, Path) && AppendServerMessages(IDs, Path);
        TIntegerDynArray Rows = IDs;
        if (Done) Done = FEmailCalls->EMAIL_DeleteMessage(Rows);
      } else {
        Done = FEmailCalls->EMAIL_MoveMessage(aMessageID, aDstFolderID, FSelectedIDs);
      }
    }
  }
  RunOnMain(&IEmailPanel::HideProgressPnl);
  PostResult(Done, EMAIL_MESSAGE_MOVED_MSG, ConfigID(), esMoveMessages);
}

void TIMAPThread::DeleteSelectedMessages(qint32 aMessageID) {
  FLastErrorMessage.clear();
  RunOnMain(&IEmailPanel::ShowProgressPnl);
  bool Done = false;
  if (CanUseServer() && FEmailCalls != nullptr && FSelectedFolderID > 0) {
    const bool HaveUIDs = ReadSelectedUIDs();
    if (FolderIsRemote(FSelectedFolderID)) {
      // Here the server goes first, as nothing is to be kept: if it refuses, the rows stay and the
      // messages remain visible.
      Done = HaveUIDs && SelectMessagesMailBox(FSelectedFolderID) && DeleteServerMessages(FSelectedUIDs) &&
             FEmailCalls->EMAIL_DeleteMessage(FSelectedUIDs, FSelectedFolderID);
    } else if (ReadSelectedIDs()) {
      // A local folder has no server step. The selected rows go, or the single message named when
      // the tab gives no selection.
      Done = FEmailCalls->EMAIL_DeleteMessage(FSelectedIDs);
    } else if (aMessageID > 0) {
      Done = FEmailCalls->EMAIL_DeleteMessage(aMessageID);
    }
  }
  RunOnMain(&IEmailPanel::HideProgressPnl);
  PostResult(Done, EMAIL_MESSAGE_DELETED_MSG, ConfigID(), esDeleteMessages);
}

void TIMAPThread::TrashSelectedMessages(qint32 aMessageID) {
  FLastErrorMessage.clear();
  RunOnMain(&IEmailPanel::ShowProgressPnl);
  bool Done = false;
  if (CanUseServer() && FEmailCalls != nullptr && FSelectedFolderID > 0) {
    const bool HaveUIDs = ReadSelectedUIDs();
    // The account is that of the folder shown, looked up after ReadSelectedUIDs may have changed
    // the folder, so the Trash found belongs to the same account.
    const int Account = FEmailCalls->EMAIL_GetFolderAccountID(FSelectedFolderID);
    const int Trash = Account > 0 ? FEmailCalls->EMAIL_GetFolderID(Account, EMAIL_FOLDER_TRASH) : 0;
    if (Trash <= 0) {
      AppendError(QStringLiteral("The account has no Trash folder."));
    } else if (FolderIsRemote(FSelectedFolderID)) {
      // The message lives on in the local Trash only: its body must be there first.
      Done = HaveUIDs && SelectMessagesMailBox(FSelectedFolderID) && KeepMessageBodies(FSelectedFolderID, FSelectedUIDs) &&
             FEmailCalls->EMAIL_MoveMessage(Trash, FSelectedFolderID, FSelectedUIDs) &&
             DeleteServerMessages(FSelectedUIDs);
    } else {
      static_cast<void>(ReadSelectedIDs());
      // Both the single id and the selection are handed over; the result of reading the selection
      // is ignored, so the list may be empty.
      Done = FEmailCalls->EMAIL_MoveMessage(aMessageID, Trash, FSelectedIDs);
    }
  }
  RunOnMain(&IEmailPanel::HideProgressPnl);
  PostResult(Done, EMAIL_MESSAGE_TRASHED_MSG, ConfigID(), esTrashMessages);
}

void TIMAPThread::ArchiveSelectedMessages(qint32 aMessageID, qint32 aAccountID) {
  FLastErrorMessage.clear();
  RunOnMain(&IEmailPanel::ShowProgressPnl);
  bool Done = false;
  if (CanUseServer() && FEmailCalls != nullptr && FSelectedFolderID > 0 && ReadSelectedUIDs() &&
      ReadSelectedIDs()) {
    const qint32 Source = FSelectedFolderID;
    if (FolderIsRemote(Source)) {
      // The UID of each selected row, to name on the server those the store moved.
      QHash<int, QString> UIDOf;
      for (const int MessageID : FSelectedIDs) {
        QString UID;
        int FolderID = 0;
        int Flags = 0;
        bool HasMessage = false;
        // Rows of another folder are left out: their UIDs belong to a different mailbox and could
        // name unrelated messages in this one.
        if (PeekMessageRow(MessageID, UID, FolderID, Flags, HasMessage) && FolderID == Source)
          UIDOf.insert(MessageID, UID);
      }
      // A copy, because the archive call gets a list to change and FSelectedIDs has to stay as
      // selected.
      TIntegerDynArray Moved = FSelectedIDs;
      Done = SelectMessagesMailBox(Source) && KeepMessageBodies(Source, FSelectedUIDs) &&
             FEmailCalls->EMAIL_ArchiveMessages(aAccountID, aMessageID, Moved);
      QStringList MovedUIDs;
      // Only what the store archived is deleted on the server. If rows 11, 12 and 13 were selected
      // and Moved comes back as 11 and 13, the UID of 12 is not sent and that message stays in its
      // mailbox.
      for (const int MessageID : Moved)
        if (UIDOf.contains(MessageID)) MovedUIDs.append(UIDOf.value(MessageID));
      if (Done && !MovedUIDs.isEmpty()) Done = DeleteServerMessages(MovedUIDs);
    } else {
      Done = FEmailCalls->EMAIL_ArchiveMessages(aAccountID, aMessageID, FSelectedIDs);
    }
  }
  RunOnMain(&IEmailPanel::HideProgressPnl);
  PostResult(Done, EMAIL_ARCHIVED_MSG, aAccountID, esArchive);
}

void TIMAPThread::ToggleFlag(qint32 aAccountID, qint32 aLabelIndex) {
  FLastErrorMessage.clear();
  RunOnMain(&IEmailPanel::ShowProgressPnl);
  bool Done = false;
  if (CanUseServer() && Panel() != nullptr && FEmailCalls != nullptr && ReadSelectedUIDs() && ReadSelectedIDs()) {
    // A label, or a message in a local folder, needs no server step, so Done starts true and
    // control falls through to the store.
    Done = true;
    // Labels live in the store alone; only the read state reaches the server.
    if (FolderIsRemote(FSelectedFolderID) && LabelIndexToFlag(aLabelIndex) == MSG_FLAG_SEEN) {
      Done = SelectMessagesMailBox(FSelectedFolderID);
      for (const QString& UID : FSelectedUIDs) {
        if (!Done || !CanUseServer() || TakeCancelTask()) break;
        TIMAPMessageFlags Flags = 0;
        QByteArray Set;
        // Each message flips from its own state on the server, so a mixed selection cannot share
        // one STORE: a seen message loses the flag while an unseen one gains it.
        Done = FetchFlags(UID, Flags) && UidSet({UID}, Set) && StoreFlags(Set, (Flags & imfSeen) == 0, imfSeen);
      }
    }
    // The store follows only when the server steps succeeded, so a refusal does not leave the two
    // with different read states for the message refused.
    if (Done) Done = FEmailCalls->EMAIL_ToggleMessageFlags(aLabelIndex, FSelectedIDs);
  }
  RunOnMain(&IEmailPanel::HideProgressPnl);
  PostResult(Done, EMAIL_FLAG_TOGGLED_MSG, aAccountID, esToggleFlag);
}
