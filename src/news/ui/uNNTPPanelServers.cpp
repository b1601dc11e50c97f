// The servers' side of the news tab: the host box's built-in list.
#include "news/ui/uNNTPBuiltInServers.h"
#include "news/ui/uNNTPPanel.h"
#include "platform/vcl/ComboBox.h"

void TNNTPPanel::LoadBuiltInServers() {
  if (FHostCb == nullptr) return;
  FHostCb->BeginItemsUpdate();
  FHostCb->ClearItems();
  for (const QStringView Host : NNTPBuiltInServers()) FHostCb->AddItem(Host.toString());
  FHostCb->EndItemsUpdate();
}
