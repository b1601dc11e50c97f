// The policy checks a browser engine makes for every request: the ad-block check
// (one hash look-up of the address's host) and the per-domain user-agent look-up
// (a walk down the tree of domain labels), through the service object with the
// lists a new settings.db holds (7,049 blocked hosts, 280 user-agent domains).
// Figure: 100,000 addresses, a quarter on listed hosts or below them. Peers: the
// same checks written over Qt alone, the address parsed by QUrl and its host (or
// each domain above it) looked up in a hash.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QHash>
#include <QSet>
#include <QTemporaryDir>
#include <QUrl>
#include <cstdlib>
#include <memory>
#include <random>

#include "BenchMainThread.h"
#include "storage/core/uSQLite3Lib.h"
#include "storage/settings/uDefaultAdBlockHosts.h"
#include "storage/settings/uDefaultUserAgentDomains.h"
#include "storage/settings/uSettingsOwner.h"
#include "storage/settings/uUserAgentList.h"
#include "support/manager/ManagerFixture.h"

namespace {

constexpr int kAddresses = 100000;

struct TSetUp {
  QTemporaryDir Folder;
  std::unique_ptr<TManagerFixture> Manager;
  QStringList Addresses;
  QSet<QString> BlockedHosts;
  QHash<QString, int> UserAgentDomains;

  TSetUp() {
    qputenv("XDG_DATA_HOME", (Folder.path() + QStringLiteral("/data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (Folder.path() + QStringLiteral("/config")).toLocal8Bit());
    // The service object starts without SQLite as well; the checks need none.
    (void)LoadSQLiteLibrary();
    Manager = std::make_unique<TManagerFixture>();
    const QStringList Hosts = DefaultAdBlockHosts();
    (void)Manager->CopyAdBlockHostsFromList(Hosts);
    BlockedHosts = QSet<QString>(Hosts.cbegin(), Hosts.cend());
    const QStringList Domains = DefaultUserAgentDomains();
    TUserAgentList Rules;
    (void)Rules.AddItems(Domains, kUserAgentFirefox, QString());
    (void)SettingsLists(Manager->Get())->CopyUserAgentsFromList(Rules);
    for (int I = 0; I < Domains.size(); ++I) UserAgentDomains.insert(Domains[I], I);

    std::mt19937 Random(2024);
    for (int I = 0; I < kAddresses; ++I) {
      switch (Random() % 8) {
        case 0: Addresses << QStringLiteral("https://%1/ad.js").arg(Hosts[static_cast<int>(Random() % Hosts.size())]); break;
        case 1:
          Addresses << QStringLiteral("https://www.%1/search?q=%2").arg(Domains[static_cast<int>(Random() % Domains.size())]).arg(I);
          break;
        default: Addresses << QStringLiteral("https://cdn%1.site%2.example/img/%3.png").arg(I % 97).arg(I % 1013).arg(I); break;
      }
    }
  }
};

std::unique_ptr<TSetUp>& SetUpHolder() {
  static std::unique_ptr<TSetUp> Holder;
  return Holder;
}

TSetUp& SetUp() {
  std::unique_ptr<TSetUp>& Holder = SetUpHolder();
  if (!Holder) {
    Holder = std::make_unique<TSetUp>();
    // Ended before the message layer's own objects go.
    std::atexit([] { SetUpHolder().reset(); });
  }
  return *Holder;
}

void BM_CheckAdBlocker(benchmark::State& aState) {
  TSetUp& S = SetUp();
  for (auto _ : aState) {
    int Loads = 0;
    for (const QString& Address : S.Addresses) Loads += S.Manager->CheckAdBlocker(Address) ? 1 : 0;
    benchmark::DoNotOptimize(Loads);
  }
  aState.SetItemsProcessed(aState.iterations() * S.Addresses.size());
}

void BM_CheckAdBlocker_Peer_QUrl(benchmark::State& aState) {
  TSetUp& S = SetUp();
  for (auto _ : aState) {
    int Loads = 0;
    for (const QString& Address : S.Addresses) {
      const QUrl Url(Address);
      const bool Web = Url.scheme() == u"http" || Url.scheme() == u"https";
      Loads += Web && S.BlockedHosts.contains(Url.host().toLower()) ? 0 : 1;
    }
    benchmark::DoNotOptimize(Loads);
  }
  aState.SetItemsProcessed(aState.iterations() * S.Addresses.size());
}

void BM_CheckUserAgentDomain(benchmark::State& aState) {
  TSetUp& S = SetUp();
  for (auto _ : aState) {
    int Found = 0;
    int Type = 0;
    QString Text;
    for (const QString& Address : S.Addresses) Found += S.Manager->CheckUserAgentDomain(Address, Type, Text) ? 1 : 0;
    benchmark::DoNotOptimize(Found);
  }
  aState.SetItemsProcessed(aState.iterations() * S.Addresses.size());
}

void BM_CheckUserAgentDomain_Peer_QUrl(benchmark::State& aState) {
  TSetUp& S = SetUp();
  for (auto _ : aState) {
    int Found = 0;
    for (const QString& Address : S.Addresses) {
      // The host, then each domain above it down to two labels.
      QString Host = QUrl(Address).host();
      while (Host.count(u'.') >= 1) {
        if (S.UserAgentDomains.contains(Host)) {
          ++Found;
          break;
        }
        Host = Host.mid(Host.indexOf(u'.') + 1);
      }
    }
    benchmark::DoNotOptimize(Found);
  }
  aState.SetItemsProcessed(aState.iterations() * S.Addresses.size());
}

// Started once before the figures: the message layer's main thread.
const bool kMainThread = StartBenchMainThread();

BENCHMARK(BM_CheckAdBlocker)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckAdBlocker_Peer_QUrl)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckUserAgentDomain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckUserAgentDomain_Peer_QUrl)->Unit(benchmark::kMillisecond);

}  // namespace
