#include "resources/elements/uOwnerInfo.h"

#include "platform/win/Messages.h"

void TOwnerInfo::SetTickCount() {
  if (ResDocument != nullptr) TickCount = ResDocument->LastTickCount();
}

bool TOwnerInfo::SendCompMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) const {
  return Handle != 0 && win::PostMessage(Handle, aMsg, aWParam, aLParam);
}

bool TOwnerInfo::SendThreadMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) const {
  return ThreadID != 0 && win::PostThreadMessage(ThreadID, aMsg, aWParam, aLParam);
}
