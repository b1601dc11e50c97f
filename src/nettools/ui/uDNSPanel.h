#pragma once
// The name resolver tab's panel: asks a DNS server (the system's resolver unless
// the server box names another) for every record of the domain that the tools
// show, through the central object's DNS fetch, and shows the records as a table.
// Main thread only.
#include <QString>

#include "nettools/ui/uDomainQueryPanel.h"

class TBrowserTabPage;

class TDNSPanel final : public TDomainQueryPanel {
 public:
  explicit TDNSPanel(TComponent* AOwner);
  ~TDNSPanel() override;

  QString Server() const;
  void SetServer(const QString& aServer);
  // The server's port; 53 unless a test moves it.
  void SetServerPort(int aPort) { FServerPort = aPort; }
  TEdit* ServerEdt() const { return FServerEdt; }

 protected:
  void CreateToolBoxes() override;
  void UpdateToolTranslation() override;
  bool QueryAddress(const QString& aDomain, QString& aAddress, QString& aError) override;

 private:
  TLabel* FServerLbl = nullptr;
  TEdit* FServerEdt = nullptr;
  int FServerPort = 53;
};

// The first IPv4 name server of a resolv.conf text; empty when it names none.
QString ResolvConfNameServer(const QByteArray& aText);
// The system's resolver: /etc/resolv.conf's, else the central object's list.
QString SystemDNSServer(TDownloadManager* aManager);

// Makes the DNS tab's panel (page type 6) for aPage (owner and parent); the program's
// panel table names it.
TTabContentsPanel* CreateDNSPanel(TBrowserTabPage& aPage);
