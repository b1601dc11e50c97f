// The player switched away from an Ogg stream over HTTP while it still prerolls
// (its demuxer reading ahead, and seeking to the end for the duration): nginx
// dribbles the tone, and each switch comes at another moment of the start. A
// switch that hung inside GStreamer would stop the main thread for good; a
// watchdog ends the program with a message instead.
#include "media/ui/uMultiMediaPlayer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "DialogTestSupport.h"
#include "support/ExternalTool.h"
#include "support/NginxServer.h"

namespace {

// Ends the program when the test has not come back in time: a hang is a failure
// that names itself, not a run that waits for ctest's limit.
class TWatchdog {
 public:
  explicit TWatchdog(std::chrono::seconds aLimit)
      : FThread([this, aLimit] {
          std::unique_lock Guard(FLock);
          if (!FDone.wait_for(Guard, aLimit, [this] { return FFinished; })) {
            std::fprintf(stderr, "the player hung: a switch did not come back within %lld s\n",
                         static_cast<long long>(aLimit.count()));
            std::fflush(stderr);
            std::abort();
          }
        }) {}
  ~TWatchdog() {
    {
      const std::lock_guard Guard(FLock);
      FFinished = true;
    }
    FDone.notify_one();
    FThread.join();
  }

 private:
  std::mutex FLock;  // guards FFinished
  std::condition_variable FDone;
  bool FFinished = false;
  std::thread FThread;
};

TEST(MultiMediaPlayerSwitchTest, SwitchingAwayFromAPrerollingOggStreamNeverHangs) {
  TMainFormScope Main;
  QTemporaryDir Folder;
  TNginxServer Server(Folder.path());
  ASSERT_TRUE(QDir().mkpath(Server.DocumentRoot()));
  // Long enough that nginx's slow location takes seconds over it.
  const TToolResult Sox = RunTool(
      QStringLiteral("/usr/bin/sox"),
      {QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("44100"), QStringLiteral("-c"), QStringLiteral("2"),
       Server.DocumentRoot() + QStringLiteral("/tone.ogg"), QStringLiteral("synth"), QStringLiteral("120"),
       QStringLiteral("sine"), QStringLiteral("440"), QStringLiteral("vol"), QStringLiteral("0.2")});
  ASSERT_TRUE(Sox.finished && Sox.exitCode == 0);
  ASSERT_TRUE(Server.Start()) << Server.Error().toStdString();

  auto Host = std::unique_ptr<TCustomForm>(TComponent::Create<TCustomForm>());
  Host->SetBounds(0, 0, 400, 300);
  auto* Player = TComponent::CreateOwned<TMultiMediaPlayer>(*Host);
  Player->SetParent(Host.get());
  Player->SetAlign(alClient);
  Host->Show();
  const TWatchdog Watchdog(std::chrono::seconds(120));
  for (int Round = 0; Round < 16; ++Round) {
    SCOPED_TRACE(Round);
    // Another address each time, so that nothing of the last start is reused; the
    // next switch comes at once or a few milliseconds into this start.
    const QString Path = Round % 2 == 0 ? QStringLiteral("/slow/tone.ogg?%1") : QStringLiteral("/tone.ogg?%1");
    ASSERT_TRUE(Player->Open(Server.Url(Path.arg(Round))));
    if (Round % 4 != 0) Pump(10 * (Round % 4));
    if (Round % 4 == 3) Player->Clear();
  }
  // The last source asked for is the one that plays, and a clear stops it.
  const QString Last = Server.Url(QStringLiteral("/tone.ogg?last"));
  ASSERT_TRUE(Player->Open(Last));
  ASSERT_TRUE(RunQtUntil([&] { return Player->Position() > 0; }, 20000)) << Player->ErrorText().toStdString();
  EXPECT_EQ(Player->Source(), Last);
  EXPECT_EQ(Player->State(), TPlayerState::psPlaying);
  Player->Clear();
  EXPECT_EQ(Player->State(), TPlayerState::psStopped);
  EXPECT_TRUE(RunQtUntil([&] { return Player->State() == TPlayerState::psStopped && Player->Position() == 0; }, 20000));
  Host.reset();
  EXPECT_TRUE(Server.Stop());
}

}  // namespace
