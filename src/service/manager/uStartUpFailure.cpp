#include "service/manager/uStartUpFailure.h"

#include <QDir>
#include <QFileInfo>

#include "foundation/uFileNames.h"
#include "i18n/uTranslations.h"
#include "service/manager/uManagerMessages.h"
#include "service/manager/uManagerThreads.h"

namespace {

constexpr int kSlotInitializationError = 1499;
constexpr int kSlotComponentsError = 1500;
constexpr int kSlotDatabaseFileError = 1501;
constexpr int kSlotEngineError = 1625;
constexpr int kSlotInstallAgain = 1627;
constexpr int kSlotTorError = 1930;

}  // namespace

QString DatabaseFileOfReadyBit(unsigned aBit) {
  const TManagedThreadRow* Row = ManagedThreadOfReadyBit(aBit);
  return Row != nullptr && Row->DatabaseFile != nullptr ? QString::fromLatin1(Row->DatabaseFile) : QString();
}

TStartUpFailureMessage StartUpFailureMessage(unsigned aBit) {
  const TTranslationsEx& Texts = GlobalTranslations();
  TStartUpFailureMessage Result;
  Result.Title = Texts.GetItem(kSlotInitializationError);
  const QString DatabaseFile = DatabaseFileOfReadyBit(aBit);
  if (!DatabaseFile.isEmpty()) {
    Result.Text = Texts.GetItem(kSlotDatabaseFileError) + QLatin1Char(' ') + DatabaseFile;
    if (const QString Folder = GetAppDataFolder(); !Folder.isEmpty()) Result.DatabasePath = Folder + DatabaseFile;
  } else if (aBit == DM_STATUS_CEF_BROWSER_READY || aBit == DM_STATUS_WV2_BROWSER_READY ||
             aBit == DM_STATUS_WV2_PRIVATE_BROWSER_READY) {
    Result.Text = Texts.GetItem(kSlotEngineError);
    Result.ForceClose = true;
  } else if (aBit == DM_STATUS_TOR_READY) {
    Result.Text = Texts.GetItem(kSlotTorError);
  } else {
    Result.Text = Texts.GetItem(kSlotComponentsError) + QStringLiteral("\n\n") + Texts.GetItem(kSlotInstallAgain);
  }
  return Result;
}

QString MoveDatabaseAsideQuestion(const QString& aPath) {
  const QFileInfo File(aPath);
  return QStringLiteral("The file is in the folder %1.\n\nMove it aside (it is kept as %2.damaged-<date>) and start "
                        "again with a new, empty one?")
      .arg(QDir::toNativeSeparators(File.absolutePath()), File.fileName());
}
