#include "resources/elements/uOwnerInfo.h"

#include "platform/win/Messages.h"

void TOwnerInfo::SetTickCount() {
  if (const IResourceDocument* Doc = Document()) TickCount = Doc->LastTickCount();
}

bool TOwnerInfo::SendCompMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) const {
  return Handle != 0 && win::PostMessage(Handle, aMsg, aWParam, aLParam);
}

bool TOwnerInfo::SendThreadMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) const {
  return ThreadID != 0 && win::PostThreadMessage(ThreadID, aMsg, aWParam, aLParam);
}

bool TOwnerInfo::SendEWThreadMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) const {
  const IResourceDocument* Doc = Document();
  if (Doc == nullptr) return false;
  const win::DWORD EngineThread = Doc->EngineThreadID();
  return EngineThread != 0 && win::PostThreadMessage(EngineThread, aMsg, aWParam, aLParam);
}
