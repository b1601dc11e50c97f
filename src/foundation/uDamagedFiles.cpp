#include "foundation/uDamagedFiles.h"

#include "foundation/uMessageBoxes.h"
#include "i18n/uTranslations.h"
#include "platform/win/DamagedFiles.h"

namespace {

// "Configuration": the stores that can be damaged all hold the configuration.
constexpr int kTitleSlot = 116;

}  // namespace

// The translation table has no slot for this message, so it is said in English.
QString DamagedFileNoticeText(const QString& aPath, const QString& aKeptAs) {
  return QStringLiteral("The file %1 could not be read, so it was not written over. It has been kept as %2, and "
                        "the settings it held start again from their defaults.")
      .arg(aPath, aKeptAs);
}

void InstallDamagedFileNotice() {
  win::SetDamagedFileHandler([](const QString& aPath, const QString& aKeptAs) {
    ShowWarningMessage(0, GlobalTranslations().GetItem(kTitleSlot), DamagedFileNoticeText(aPath, aKeptAs));
  });
}

void RemoveDamagedFileNotice() { win::SetDamagedFileHandler({}); }
