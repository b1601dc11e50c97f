#include "web/common/uOutsideLaunch.h"

#include <QStringList>

#include "foundation/uURI.h"
#include "i18n/uTranslations.h"
#include "platform/win/DialogService.h"
#include "platform/win/Shell.h"
#include "web/common/uWebCommonLog.h"

namespace {
constexpr int kSlotScheme = 1103;       // "Scheme"
constexpr int kSlotApplication = 537;   // "Application"
constexpr int kSlotOpenURI = 198;       // "Open URI"
}  // namespace

bool LaunchOutside(int aAction, const QString& aURI, const QString& aProgram, win::HWND aOwner) {
  TURI URI;
  URI.SetURI(aURI);
  const QString Scheme = URI.SchemeStr().toLower();
  if (aURI.startsWith(u'-') || Scheme == QLatin1String("javascript") || Scheme == QLatin1String("data")) return false;
  QStringList Command = aAction == 6 ? QStringList{aProgram} : win::ShellOpener();
  if (Command.isEmpty() || Command.first().isEmpty()) return false;
  const std::shared_ptr<IDialogService> Service = DialogService();
  if (!Service) return false;
  const QString Program = Command.takeFirst();
  const QString Text = QStringLiteral("%1: %2\n%3: %4\n%5")
                           .arg(Tr(kSlotScheme), URI.SchemeStr(), Tr(kSlotApplication), Program, aURI);
  if (Service->MessageBox(aOwner, Tr(kSlotOpenURI), Text, TMessageBoxIcon::Question, TMessageBoxButtons::YesNo) !=
      TMessageBoxResult::Yes)
    return false;
  if (win::SpawnDetached(Program, Command << aURI)) return true;
  qCWarning(lcWebCommon) << "could not start" << Program;
  return false;
}
