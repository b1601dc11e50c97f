/*
 * Plays the chat tab body for panel tests, keeping queued messages, logging sub-tab calls as text
 * and answering from ChannelTabs and the flags a test sets before acting.
 */
#include "ChatHostDouble.h"

TChatHostDouble::TChatHostDouble(TComponent* AOwner)
    : TWinControl(AOwner), FPage(TComponent::CreateOwned<TWinControl>(*this)) {
  FPage->SetParent(this);
}

bool TChatHostDouble::AddPendingMsg(std::unique_ptr<TIRCMessage>& aMessage) {
  // Checked before the move, so a refused message still belongs to the caller.
  if (RefuseRequests || aMessage == nullptr) return false;
  Requests.push_back(std::move(aMessage));
  return true;
}

bool TChatHostDouble::UpdateNickname(const QString& aNickname) {
  Calls << QStringLiteral("UpdateNickname(%1)").arg(aNickname);
  // An empty name is logged and accepted but leaves Nickname as it was.
  if (!aNickname.isEmpty()) Nickname = aNickname;
  return true;
}

bool TChatHostDouble::AddChannelTab(const QString& aChannel, int& aPageID) {
  Calls << QStringLiteral("AddChannelTab(%1)").arg(aChannel);
  if (RefuseTabs) return false;
  ChannelTabs << aChannel;
  // Written only on success: the first tab gets 40, the next 41.
  aPageID = NextPageID++;
  return true;
}

bool TChatHostDouble::ShowChannelTab(const QString& aChannel) {
  const bool Found = ChannelTabs.contains(aChannel);
  // A tab that is not open leaves no entry in Calls.
  if (Found) Calls << QStringLiteral("ShowChannelTab(%1)").arg(aChannel);
  return Found;
}

bool TChatHostDouble::CloseChannelTab(const QString& aChannel) {
  Calls << QStringLiteral("CloseChannelTab(%1)").arg(aChannel);
  return ChannelTabs.removeOne(aChannel);
}

bool TChatHostDouble::RenameChannelTab(const QString& aOldChannel, const QString& aNewChannel) {
  Calls << QStringLiteral("RenameChannelTab(%1,%2)").arg(aOldChannel, aNewChannel);
  const qsizetype Index = ChannelTabs.indexOf(aOldChannel);
  if (Index < 0) return false;
  ChannelTabs[Index] = aNewChannel;
  return true;
}

void TChatHostDouble::ProcessChannelModeMessage(const QString& aChannel, const QString& aMode) {
  Calls << QStringLiteral("ProcessChannelModeMessage(%1,%2)").arg(aChannel, aMode);
}
