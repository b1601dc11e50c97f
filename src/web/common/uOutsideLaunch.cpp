#include "web/common/uOutsideLaunch.h"

#include <QStringList>

#include "foundation/uURI.h"
#include "foundation/uURLProtocols.h"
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
  // Local files, scripts and inline documents stay here whatever program the
  // desktop associates with them; a text without scheme could read as an option.
  const QString Scheme = URI.SchemeStr().toLower();
  if (!URI.HasScheme() || aURI.startsWith(u'-') || Scheme == QLatin1String("file") ||
      Scheme == QLatin1String("javascript") || Scheme == QLatin1String("data")) {
    qCWarning(lcWebCommon) << "refused to hand a local or script address to another program";
    return false;
  }
  QStringList Command = aAction == 6 ? QStringList{aProgram} : win::ShellOpener();
  if (Command.isEmpty() || Command.first().isEmpty()) return false;
  const std::shared_ptr<IDialogService> Service = DialogService();
  if (!Service) return false;
  const QString Program = Command.takeFirst();
  // The desktop's opener hands the address on: the user is shown the program that
  // will take it, when the desktop names one.
  QString Shown = Program;
  if (aAction != 6 && (!GetURLProtocolCommand(URI.SchemeStr(), Shown) || Shown.isEmpty())) Shown = Program;
  const QString Text = QStringLiteral("%1: %2\n%3: %4\n%5")
                           .arg(Tr(kSlotScheme), URI.SchemeStr(), Tr(kSlotApplication), Shown, aURI);
  if (Service->MessageBox(aOwner, Tr(kSlotOpenURI), Text, TMessageBoxIcon::Question, TMessageBoxButtons::YesNo) !=
      TMessageBoxResult::Yes)
    return false;
  if (win::SpawnDetached(Program, Command << aURI)) return true;
  qCWarning(lcWebCommon) << "could not start" << Program;
  return false;
}
