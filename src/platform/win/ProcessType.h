#pragma once
// What kind of process this one is: the main program, or one of the engine
// runtime's sub-processes, which run the same executable with the runtime's
// process-type switch. The start-up, the runtime object and the runtime library
// itself all ask here, so none can disagree about a process (a switch with an empty
// value is the main program for each). It keeps no state, so a library may carry
// its own copy.
#include <QString>
#include <QStringList>

namespace win {

enum class TCefProcessType { ptBrowser, ptRenderer, ptZygote, ptGPU, ptUtility, ptBroker, ptCrashpad, ptOther };

// The value of the last parameter that begins, without regard to case, with
// "--" + aName + "="; false when there is none. aArguments are the
// parameters without the program's own path.
[[nodiscard]] bool GetCommandLineSwitchValue(const QStringList& aArguments, const QString& aName, QString& aValue);

// The process type the parameters give: no "type" switch, or one with an empty
// value, is the main program.
TCefProcessType ProcessTypeOfArguments(const QStringList& aArguments);
// A "type" switch with a value: the runtime's sub-process path.
bool IsChromiumSubProcess(const QStringList& aArguments);

}  // namespace win
