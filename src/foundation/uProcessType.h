#pragma once
// What kind of process this one is (main program or runtime sub-process): the one
// classifier lives in the platform layer, where the runtime library reaches it too.
#include "platform/win/ProcessType.h"

using win::GetCommandLineSwitchValue;
using win::IsChromiumSubProcess;
using win::ProcessTypeOfArguments;
using win::TCefProcessType;
