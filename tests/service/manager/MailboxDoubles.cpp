/*
 * Carries a mail check from raw bytes to a stored message without the mail client or a database
 * file. The model double reads the bytes into a TTestArticle and hands it out as a TArticle; the
 * database double casts it back with Of and keeps a copy in FStored. That cast is unchecked, so
 * each article passed in must come from the model double. The service's threads and the test can
 * both reach FStored, so every access takes FLock.
 */
#include "MailboxDoubles.h"

#include "platform/net/MailHeaders.h"
#include "service/manager/uDownloadManager.h"

namespace {

// The unfolded value of the first header field of that name; empty without one.
QByteArray HeaderField(const QByteArray& aText, const QByteArray& aName) {
  // CRLF text never matches the first pattern at its blank line, since a CR stands between the two
  // LFs, so it needs the second. With neither, the whole text counts as header.
  const qsizetype End = aText.indexOf("\n\n") >= 0 ? aText.indexOf("\n\n") : aText.indexOf("\r\n\r\n");
  const QList<QByteArray> Lines = aText.left(End < 0 ? aText.size() : End).split('\n');
  for (const QByteArray& Line : Lines) {
    // Trimming also removes the CR that splitting at LF leaves: for "From: a\r" the cut after five
    // characters gives " a\r", and the result is "a".
    if (Line.toLower().startsWith(aName.toLower() + ':')) return Line.mid(aName.size() + 1).trimmed();
  }
  return {};
}

}  // namespace

// --- The message model ---------------------------------------------------------------------------

TTestArticle TMessageModelDouble::Read(const QByteArray& aText, const QString& aUID) {
  TTestArticle Article;
  Article.Text = aText;
  Article.UID = aUID;
  // Neither parser's result stops the read: text they can't make sense of still gives an article
  // with its bytes and UID.
  net::TMailFacts Facts;
  (void)net::ReadMailFacts(aText, Facts);
  Article.Subject = Facts.Subject;
  QString Name;
  (void)net::ParseMailbox(HeaderField(aText, "From"), Name, Article.Sender);
  Article.Date = QString::fromLatin1(HeaderField(aText, "Date"));
  return Article;
}

std::shared_ptr<TArticle> TMessageModelDouble::NewArticle() {
  auto Article = std::make_shared<TTestArticle>();
  // The aliasing constructor shares ownership with Article, so the last release destroys a
  // TTestArticle, although callers only see a TArticle pointer.
  return std::shared_ptr<TArticle>(Article, reinterpret_cast<TArticle*>(Article.get()));
}

std::shared_ptr<TArticle> TMessageModelDouble::ArticleFromText(const QByteArray& aText, const QString& aUID) {
  if (aText.isEmpty()) return nullptr;
  auto Article = std::make_shared<TTestArticle>(Read(aText, aUID));
  return std::shared_ptr<TArticle>(Article, reinterpret_cast<TArticle*>(Article.get()));
}

QByteArray TMessageModelDouble::ArticleText(const TArticle& aArticle) { return Of(aArticle).Text; }

// --- email.db -------------------------------------------------------------------------------------

void TMailboxDBDouble::Execute() {
  // Reported before the base's body runs, so the service object needn't wait for that body to end.
  FManager.NextStatus(ManagedThreadRow(TManagedThread::EmailDB).ReadyBit, true);
  TDatabaseThreadDouble::Execute();
}

// Any flag but 1 gives folder 0, which InsertMessage refuses.
int TMailboxDBDouble::GetFolderID(int, int aFlag) { return aFlag == 1 ? kInboxID : 0; }

// Returns the folder ID of the match, not the message's ID. An empty UID matches nothing, so
// messages without one aren't taken for each other.
int TMailboxDBDouble::MessagesExists(int, const QString& aUID) {
  const std::lock_guard Guard(FLock);
  for (const TStored& Message : FStored) {
    if (!aUID.isEmpty() && Message.Article.UID == aUID) return Message.FolderID;
  }
  return -1;
}

// A duplicate counts as success: true with aMsgExists set and nothing added. Only messages without
// a UID are compared here; a repeated UID is found through MessagesExists.
bool TMailboxDBDouble::InsertMessage(const TArticle& aMessage, int aFolderID, int aMsgFlags, int, bool,
                                     bool& aMsgExists) {
  const TTestArticle& Article = TMessageModelDouble::Of(aMessage);
  const std::lock_guard Guard(FLock);
  aMsgExists = false;
  if (aFolderID <= 0) return false;
  if (Article.UID.isEmpty()) {
    for (const TStored& Message : FStored) {
      if (Message.FolderID == aFolderID && Message.Article.Subject == Article.Subject &&
          Message.Article.Sender == Article.Sender && Message.Article.Date == Article.Date) {
        aMsgExists = true;
        return true;
      }
    }
  }
  // IDs count from 1, so the third message gets 3. They stay unique because nothing is ever
  // removed from FStored.
  FStored.push_back({static_cast<int>(FStored.size()) + 1, aFolderID, aMsgFlags, Article});
  return true;
}

bool TMailboxDBDouble::GetHeaders(int aFolderID, int, const TFilterParameters& aFilterParameters,
                                  TEmailHeaderInfoArray& aHeaderArray) {
  const std::lock_guard Guard(FLock);
  aHeaderArray.clear();
  for (const TStored& Message : FStored) {
    // An empty MsgSubject is contained in every subject, so it lets the whole folder through.
    if (Message.FolderID != aFolderID ||
        !Message.Article.Subject.contains(aFilterParameters.MsgSubject, Qt::CaseInsensitive))
      continue;
    TEmailHeaderInfo Header;
    Header.Subject = Message.Article.Subject;
    Header.From_address = Message.Article.Sender;
    Header.UID = Message.Article.UID;
    Header.Flags = Message.Flags;
    Header.ID = Message.ID;
    aHeaderArray.append(Header);
  }
  return !aHeaderArray.isEmpty();
}

bool TMailboxDBDouble::GetMessage(int aMessageID, TArticle& aMessage, bool, int& aSignatureID) {
  const std::lock_guard Guard(FLock);
  aSignatureID = 0;
  for (const TStored& Message : FStored) {
    if (Message.ID != aMessageID) continue;
    TMessageModelDouble::Of(aMessage) = Message.Article;
    return true;
  }
  return false;
}

// Skips the folder and duplicate checks of InsertMessage, so a test can set up any state.
void TMailboxDBDouble::AddStored(int aFolderID, const TTestArticle& aArticle) {
  const std::lock_guard Guard(FLock);
  FStored.push_back({static_cast<int>(FStored.size()) + 1, aFolderID, 0, aArticle});
}

std::vector<TMailboxDBDouble::TStored> TMailboxDBDouble::Stored() {
  const std::lock_guard Guard(FLock);
  return FStored;
}
