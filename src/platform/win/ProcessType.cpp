#include "platform/win/ProcessType.h"

namespace win {

bool GetCommandLineSwitchValue(const QStringList& aArguments, const QString& aName, QString& aValue) {
  const QString Prefix = QStringLiteral("--") + aName + QLatin1Char('=');
  for (qsizetype I = aArguments.size() - 1; I >= 0; --I) {
    if (aArguments.at(I).startsWith(Prefix, Qt::CaseInsensitive)) {
      aValue = aArguments.at(I).mid(Prefix.size());
      return true;
    }
  }
  return false;
}

TCefProcessType ProcessTypeOfArguments(const QStringList& aArguments) {
  QString Value;
  if (!GetCommandLineSwitchValue(aArguments, QStringLiteral("type"), Value) || Value.isEmpty())
    return TCefProcessType::ptBrowser;
  static const struct {
    const char* Name;
    TCefProcessType Type;
  } kTypes[] = {{"renderer", TCefProcessType::ptRenderer},  {"zygote", TCefProcessType::ptZygote},
                {"gpu-process", TCefProcessType::ptGPU},     {"utility", TCefProcessType::ptUtility},
                {"broker", TCefProcessType::ptBroker},       {"crashpad-handler", TCefProcessType::ptCrashpad}};
  for (const auto& Row : kTypes)
    if (Value.compare(QLatin1String(Row.Name), Qt::CaseInsensitive) == 0) return Row.Type;
  return TCefProcessType::ptOther;
}

bool IsChromiumSubProcess(const QStringList& aArguments) {
  return ProcessTypeOfArguments(aArguments) != TCefProcessType::ptBrowser;
}

}  // namespace win
