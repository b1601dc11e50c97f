// contacts.db: every card out to a .vcf file of its own, numbered around the files
// already in the folder, and every .vcf file of a folder into a new contact folder.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>

#include "foundation/uCodePageConverter.h"
#include "foundation/uLocaleInfo.h"
#include "i18n/uTranslations.h"
#include "platform/win/Messages.h"
#include "storage/core/uDBColumnNames.h"
#include "storage/core/uStorageLog.h"
#include "storage/messages/uContactsDBColumns.h"
#include "storage/messages/uContactsDBThread.h"
#include "storage/messages/uMessageDBMessages.h"

namespace {

using namespace dbcol;

// Name of the folder an import makes.
constexpr int kImportFolderNameSlot = 381;

// The card's lines, each ended by CR LF.
QString CardLines(const QString& aCard) {
  static const QRegularExpression kLineBreak(QStringLiteral("\r\n|\r|\n"));
  QStringList Lines = aCard.split(kLineBreak);
  // The text ends with a line break: its empty tail is no line.
  if (!Lines.isEmpty() && Lines.constLast().isEmpty()) Lines.removeLast();
  QString Result;
  for (const QString& Line : Lines) Result += Line + QStringLiteral("\r\n");
  return Result;
}

bool WriteCardFile(const QString& aFileName, const QString& aCard, bool aUTF8) {
  QByteArray Bytes;
  const QString Text = CardLines(aCard);
  if (aUTF8) {
    Bytes = QByteArrayLiteral("\xEF\xBB\xBF") + Text.toUtf8();
  } else if (!EncodeToCodePage(Text, GetDefaultAnsiCodePage(), TCodePageOptions{}, Bytes)) {
    return false;
  }
  QFile File(aFileName);
  // A new file only: a file that appeared since the name was chosen is not overwritten.
  return File.open(QIODevice::WriteOnly | QIODevice::NewOnly) && File.write(Bytes) == Bytes.size() &&
         File.flush();
}

}  // namespace

void TContactsDBThread::ExportToDir(win::HWND aReplyWnd, bool aUTF8) {
  bool Done = false;
  const QString Folder = WorkDir();
  const TDBMutexLock Lock(DB_Mutex.get());
  TCSGuard Guard(ContactsCS.get());
  // Posted while both are still held, as the load does.
  const auto Reply = qScopeGuard([&] {
    if (aReplyWnd != 0) win::PostMessage(aReplyWnd, CONTACTSDB_EXPORT_DONE_MSG, Done ? 1 : 0, 0);
  });
  if (!Lock.Locked() || !Guard || Terminated()) return;
  const int Previous = Status();
  SetStatus(THREAD_STATUS_BUSY);
  // The export runs in any status, and leaves it idle, as the other requests do.
  const auto Idle = qScopeGuard([&] { SetStatus(Previous == THREAD_STATUS_ERROR ? Previous : THREAD_STATUS_IDLE); });
  TSQLiteStatement Statement;
  if (!PrepareStatement(QStringLiteral("SELECT ") + con_vcard + QStringLiteral(" FROM contacts;"), Statement)) return;
  const QDir Dir(Folder);
  int Number = 1;
  while (!Terminated() && StepStatement(Statement) == SQLITE_ROW) {
    QString FileName;
    do {
      FileName = Dir.filePath(QString::number(Number++) + QStringLiteral(".vcf"));
    } while (QFileInfo::exists(FileName));
    if (!WriteCardFile(FileName, ColumnText(Statement, 0), aUTF8)) {
      qCWarning(lcStorage).noquote() << "contacts.db: the export stopped at" << FileName;
      return;
    }
  }
  Done = !Terminated();
}

void TContactsDBThread::ImportFromDir(win::HWND aReplyWnd) {
  bool Done = false;
  const auto Reply = qScopeGuard([&] {
    if (aReplyWnd != 0) win::PostMessage(aReplyWnd, CONTACTSDB_IMPORT_DONE_MSG, Done ? 1 : 0, 0);
  });
  const QString Folder = WorkDir();
  const std::shared_ptr<IContactModel> ContactModel = Model();
  const TDBMutexLock Lock(DB_Mutex.get());
  if (!Lock.Locked() || Refused() || !ContactModel || Folder.isEmpty() || !QFileInfo(Folder).isDir()) return;
  TCSGuard Guard(ContactsCS.get());
  if (!Guard) return;
  TTransactionScope Transaction(*this);
  if (!Transaction.Begun()) return;
  SetStatus(THREAD_STATUS_BUSY);
  const auto Idle = qScopeGuard([this] { SetStatus(THREAD_STATUS_IDLE); });

  const int RootID = GetRootFolderID();
  if (RootID > 0) {
    const QString BaseName = GlobalTranslations().GetItem(kImportFolderNameSlot);
    QString Name = BaseName;
    for (int Number = 1; !Terminated(); ++Number) {
      const qint64 Count = CountRows(QStringLiteral("SELECT COUNT(*) FROM folders WHERE (") + cfld_folderid +
                                         QStringLiteral("=?) AND(") + cfld_name + QStringLiteral("=?);"),
                                     [&](sqlite3_stmt* aStatement) {
                                       return BindInt64(aStatement, 1, RootID) && BindText(aStatement, 2, Name);
                                     });
      if (Count <= 0) break;
      Name = BaseName + QStringLiteral(" (") + QString::number(Number) + QLatin1Char(')');
    }
    const int ImportID = InsertFolderRow(RootID, Name, FClock());
    if (ImportID > 0) {
      // The folder's own .vcf files; hidden ones and folders are left alone.
      const QFileInfoList Files =
          QDir(Folder).entryInfoList({QStringLiteral("*.vcf")}, QDir::Files | QDir::NoDotAndDotDot);
      for (const QFileInfo& File : Files) {
        if (Terminated()) break;
        std::vector<TStoredContact> Cards;
        if (!ContactModel->ReadVCardFile(File.filePath(), Cards)) continue;
        for (TStoredContact& Card : Cards) {
          Card.ParentFolderID = ImportID;
          if (InsertContact(Card)) static_cast<void>(InsertContactEmails(Card));
        }
      }
    }
  }
  if (Terminated()) return;  // the scope rolls the import back
  Done = Transaction.Commit();
}
