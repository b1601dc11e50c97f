// The media player tab's panel playing real files through Qt Multimedia (GStreamer
// underneath; without a sound device the audio goes nowhere, the clock still runs):
// a short tone made by sox plays to its end with the seek bar following, a
// playlist plays its entries in order, and what cannot be played or may not be
// opened shows its error.
#include "media/ui/uMediaPlayerPanel.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include "DialogTestSupport.h"
#include "FetchManagerHarness.h"
#include "media/ui/uMPBookmarkExplorer.h"
#include "platform/vcl/EditControls.h"
#include "ui/dialogs/uDoubleInputBox.h"
#include "html/document/uImageResourceElement.h"
#include "support/ExternalTool.h"
#include "support/TestSystemFolders.h"
#include "support/NginxServer.h"
#include "support/TinyHttpServer.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComCtrls.h"

namespace {

// Upper bound in milliseconds for each wait on the player or on a fetch.
constexpr int kPatienceMs = 20000;

// sox writes a sine tone of aSeconds as Ogg Vorbis (or WAV, by the name).
bool MakeTone(const QString& aPath, double aSeconds, int aFrequency) {
  // The -n stands in for an input file and synth generates the signal, one channel at 22050 Hz and
  // a fifth of full volume.
  const TToolResult Sox =
      RunTool(QStringLiteral("/usr/bin/sox"),
              {QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("22050"), QStringLiteral("-c"),
               QStringLiteral("1"), aPath, QStringLiteral("synth"), QString::number(aSeconds), QStringLiteral("sine"),
               QString::number(aFrequency), QStringLiteral("vol"), QStringLiteral("0.2")});
  // The file's existence is checked as well, so a tone that was never written fails here and does
  // not turn up later as a player error.
  return Sox.finished && Sox.exitCode == 0 && QFile::exists(aPath);
}

// True only if the file opened and took every byte. The QFile closes on return, which flushes it
// before the player or a server reads it.
bool WriteFile(const QString& aPath, const QByteArray& aData) {
  QFile File(aPath);
  return File.open(QIODevice::WriteOnly) && File.write(aData) == aData.size();
}

// Each test gets its own form, panel and temporary folder. The locals of a test body are destroyed
// before TearDown runs, so the panel outlives them: a test that gives it a download manager must
// take that away again before it returns.
class MediaPlayerPanelTest : public testing::Test {
 protected:
  // The form owns the panel, which settles its lifetime, while SetParent places it inside the
  // form. AfterCreation runs once the panel has its parent and alignment, and before the form is
  // shown.
  void SetUp() override {
    Host = std::unique_ptr<TCustomForm>(TComponent::Create<TCustomForm>());
    Host->SetBounds(0, 0, 800, 500);
    Panel = TComponent::CreateOwned<TMediaPlayerPanel>(*Host);
    Panel->SetParent(Host.get());
    Panel->SetAlign(alClient);
    Panel->AfterCreation();
    Host->Show();
  }
  // Destroys the form and the panel it owns while Folder, Main and Service still exist, so the
  // player goes before the folder with the files it had open.
  void TearDown() override { Host.reset(); }
  QString Path(const char* aName) const { return Folder.filePath(QString::fromLatin1(aName)); }

  QTemporaryDir Folder;
  TMainFormScope Main;
  TInstalledDialogService Service;
  std::unique_ptr<TCustomForm> Host;
  // Owned by Host, so it must not be deleted here and is invalid once Host is reset.
  TMediaPlayerPanel* Panel = nullptr;
};

TEST_F(MediaPlayerPanelTest, AToneFilePlaysToItsEndAndTheSeekBarFollows) {
  // At 1.5 seconds the tone is long enough to catch the seek bar partway and short enough to be
  // played to its end.
  ASSERT_TRUE(MakeTone(Path("tone.ogg"), 1.5, 440));
  EXPECT_EQ(Panel->GetTabCaption(0), QStringLiteral("New media player tab"));
  ASSERT_TRUE(Panel->OpenAnyFile(Path("tone.ogg")));
  // FileName holds the address as a file URL and not the path that was passed in, while the tab
  // shows just the last part of the name.
  EXPECT_EQ(Panel->FileName(), QUrl::fromLocalFile(Path("tone.ogg")).toString());
  EXPECT_EQ(Panel->GetTabCaption(0), QStringLiteral("tone.ogg"));
  TMultiMediaPlayer* Player = Panel->Player();
  // A true result from OpenAnyFile does not mean that sound is running yet. The state changes
  // later through the event loop, so it has to be waited for.
  ASSERT_TRUE(RunQtUntil([&] { return Player->State() == TPlayerState::psPlaying; }, kPatienceMs))
      << Player->ErrorText().toStdString();
  EXPECT_EQ(Panel->PlayBtn()->Caption(), QStringLiteral("Pause"));
  ASSERT_TRUE(RunQtUntil([&] { return Player->Duration() > 0; }, kPatienceMs));
  // The duration comes from the media backend, hence a tolerance of 100 ms instead of an exact
  // match.
  EXPECT_NEAR(static_cast<double>(Player->Duration()), 1500.0, 100.0);
  // The seek bar moves while the tone plays ...
  ASSERT_TRUE(RunQtUntil([&] { return Panel->SeekBar()->Position() > 0; }, kPatienceMs));
  EXPECT_GT(Panel->SeekBar()->Max(), Panel->SeekBar()->Position());
  // ... and reaches the end with the position, after which the player stops.
  ASSERT_TRUE(RunQtUntil([&] { return Player->State() == TPlayerState::psStopped; }, kPatienceMs));
  // The last reported position may fall up to 100 ms short of the duration. The seek bar gets no
  // such slack: it has to stand exactly at its maximum.
  EXPECT_GE(Player->Position() + 100, Player->Duration());
  EXPECT_EQ(Panel->SeekBar()->Position(), Panel->SeekBar()->Max());
  EXPECT_EQ(Panel->PlayBtn()->Caption(), QStringLiteral("Play"));
  EXPECT_TRUE(Panel->ErrorText().isEmpty());
  const QString Time = Panel->TimeLbl()->Caption();
  // Times are cut to whole seconds, so 1500 ms reads 0:01, and so does any duration within the
  // tolerance above, from 1400 to 1600 ms.
  EXPECT_TRUE(Time.endsWith(QStringLiteral(" / 0:01"))) << Time.toStdString();
}

TEST_F(MediaPlayerPanelTest, APlaylistPlaysItsEntriesInOrder) {
  ASSERT_TRUE(MakeTone(Path("one.ogg"), 0.5, 440));
  ASSERT_TRUE(MakeTone(Path("two.wav"), 0.5, 660));
  // The entries are bare names, resolved against the folder of the list. The first has a title,
  // which becomes the tab caption in place of its file name.
  ASSERT_TRUE(WriteFile(Path("list.m3u"), "#EXTM3U\n#EXTINF:1,First tone\none.ogg\n# the second\ntwo.wav\n"));
  ASSERT_TRUE(Panel->OpenAnyFile(Path("list.m3u")));
  ASSERT_EQ(Panel->Playlist().Items.size(), 2);
  EXPECT_EQ(Panel->PlayingIndex(), 0);
  EXPECT_EQ(Panel->GetTabCaption(0), QStringLiteral("First tone"));
  // Nothing here asks for the next entry: the panel has to move on by itself when the first tone
  // ends.
  ASSERT_TRUE(RunQtUntil([&] { return Panel->PlayingIndex() == 1; }, kPatienceMs)) << Panel->ErrorText().toStdString();
  EXPECT_EQ(Panel->FileName(), QUrl::fromLocalFile(Path("two.wav")).toString());
  ASSERT_TRUE(RunQtUntil([&] { return Panel->Player()->State() == TPlayerState::psStopped; }, kPatienceMs));
  // After the last entry the index stays at 1; the list does not start over at 0.
  EXPECT_EQ(Panel->PlayingIndex(), 1);
  EXPECT_TRUE(Panel->ErrorText().isEmpty()) << Panel->ErrorText().toStdString();
  // Skipped unless the variable is set, because it writes a picture into the docs folder and not
  // into the temporary one.
  if (qEnvironmentVariableIsSet("QUILL_WRITE_PICTURES")) {
    // The documentation's picture of the tab, its playlist beside the player.
    Pump(100);
    const QString Picture = QStringLiteral(QUILL_TEST_DATA_DIR "/../docs/media-player-tab.png");
    ASSERT_TRUE(Panel->Widget()->grab().toImage().save(Picture));
  }
}

TEST_F(MediaPlayerPanelTest, WhatCannotBePlayedOrOpenedShowsItsError) {
  {
    SCOPED_TRACE("not a media file");
    ASSERT_TRUE(WriteFile(Path("noise.ogg"), QByteArray(4096, 'x')));
    // The file exists, so opening succeeds, and the failure arrives only when the backend tries to
    // read the 4096 bytes. A missing file, below, is turned down at once.
    ASSERT_TRUE(Panel->OpenAnyFile(Path("noise.ogg")));
    ASSERT_TRUE(RunQtUntil([&] { return !Panel->ErrorText().isEmpty(); }, kPatienceMs));
    EXPECT_FALSE(Panel->Player()->ErrorText().isEmpty());
  }
  {
    SCOPED_TRACE("a missing file");
    EXPECT_FALSE(Panel->OpenAnyFile(Path("missing.ogg")));
    // The panel still carried the error of the noise file, so looking for the name also proves
    // that the old text was replaced.
    EXPECT_TRUE(Panel->ErrorText().contains(QStringLiteral("missing.ogg"))) << Panel->ErrorText().toStdString();
  }
  {
    SCOPED_TRACE("a remote playlist naming local files");
    // The list is passed as text and flagged as remote. Its only entry is local and gets refused,
    // which leaves nothing to play, so loading fails at once.
    EXPECT_FALSE(Panel->LoadFromPlaylist(QStringLiteral("#EXTM3U\nfile:///etc/passwd\n"), true));
    EXPECT_TRUE(Panel->ErrorText().startsWith(QStringLiteral("There was an error opening the playlist.")))
        << Panel->ErrorText().toStdString();
  }
}

// A stream's logo named by its playlist comes through the service object as a
// resource element of the player, while the sound plays.
TEST_F(MediaPlayerPanelTest, APlaylistsLogoIsFetchedAndShownWhileSoundPlays) {
  // Declared before the harness and therefore destroyed after it, so the folders last as long as
  // the manager does.
  TTempSystemFolders SystemFolders;
  TFetchManagerHarness Harness;
  // The callback registers a factory for image elements, which the logo needs. The test of remote
  // playlists below fetches only text and starts its manager without one.
  TDownloadManager& Manager = Harness.Start(false, false, true, [](TManagerFixture& aManager) {
    aManager.SetImageResourceFactory([](quint32 aID, bool aUseGDIPlus) -> std::unique_ptr<TResourceElement> {
      return std::make_unique<TImageResourceElement>(aID, aUseGDIPlus);
    });
  });
  ASSERT_EQ(Harness.Fixture().Status(), 0);
  // A single colour lets any pixel stand for the whole picture, and since PNG is lossless the
  // colour can be compared exactly. Unequal sides would reveal a swap of width and height.
  QImage Picture(24, 16, QImage::Format_RGB32);
  Picture.fill(Qt::darkCyan);
  QByteArray Png;
  QBuffer Buffer(&Png);
  ASSERT_TRUE(Buffer.open(QIODevice::WriteOnly) && Picture.save(&Buffer, "PNG"));
  // Every request gets the same PNG, whatever its path. The handler refers to Png, which is
  // declared earlier and so outlives the server.
  TTinyHttpServer Server([&](const QByteArray&) { return TTinyHttpServer::Answer(Png, "image/png"); });
  // Set before the playlist is opened, because the logo is fetched through this manager.
  Panel->SetDownloadManager(&Manager);
  ASSERT_TRUE(MakeTone(Path("tone.ogg"), 1.0, 440));
  ASSERT_TRUE(WriteFile(Path("radio.xspf"),
                        "<playlist xmlns=\"http://xspf.org/ns/0/\"><image>http://127.0.0.1:" +
                            QByteArray::number(Server.Port()) +
                            "/logo.png</image><trackList><track><location>tone.ogg</location></track></trackList>"
                            "</playlist>"));
  ASSERT_TRUE(Panel->OpenAnyFile(Path("radio.xspf")));
  ASSERT_TRUE(RunQtUntil([&] { return !Panel->Player()->Logo().isNull(); }, kPatienceMs));
  EXPECT_EQ(Panel->Player()->Logo().size(), QSize(24, 16));
  EXPECT_EQ(Panel->Player()->Logo().pixel(3, 3), QColor(Qt::darkCyan).rgb());
  // The order matters: playing ends first, then the panel lets go of the manager, and only then
  // does the harness stop. The panel lives on until TearDown and would otherwise keep a pointer to
  // a manager that is gone.
  Panel->Stop();
  Panel->SetDownloadManager(nullptr);
  Harness.Stop();
}

// A remote playlist comes through the service object as a text element of the
// player: nginx serves an M3U and a PLS whose entries are its own tone, listed and
// played from the same server; a local entry of the remote list is refused, an HTTP
// live stream's playlist plays as the stream, and a playlist the server does not
// have shows the player's error.
TEST_F(MediaPlayerPanelTest, ARemotePlaylistIsFetchedThroughTheServiceObject) {
  TTempSystemFolders SystemFolders;
  TNginxServer Server(Folder.path());
  // The tone and the lists are written straight into this folder, so it has to exist first.
  ASSERT_TRUE(QDir().mkpath(Server.DocumentRoot()));
  // WAV rather than Ogg: GStreamer's Ogg demuxer, reading over HTTP, can stay
  // waiting inside the pipeline's tear-down, and the player's destruction with it.
  ASSERT_TRUE(MakeTone(Server.DocumentRoot() + QStringLiteral("/tone.wav"), 1.0, 440));
  ASSERT_TRUE(Server.Start());
  const QByteArray Tone = Server.Url(QStringLiteral("/tone.wav")).toUtf8();
  // Three entries, two of them kept: the relative tone.wav resolves to the same address as the
  // absolute one, and the file URL between them is refused.
  ASSERT_TRUE(WriteFile(Server.DocumentRoot() + QStringLiteral("/list.m3u"),
                        "#EXTM3U\n#EXTINF:1,First tone\ntone.wav\nfile:///etc/passwd\n" + Tone + "\n"));
  ASSERT_TRUE(WriteFile(Server.DocumentRoot() + QStringLiteral("/list.pls"),
                        "[playlist]\nNumberOfEntries=1\nFile1=" + Tone + "\nTitle1=Radio tone\nVersion=2\n"));
  // The EXT-X tags mark an HTTP live stream. Its tone.wav line is a segment of that stream and not
  // an entry to be listed.
  ASSERT_TRUE(WriteFile(Server.DocumentRoot() + QStringLiteral("/live.m3u8"),
                        "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\ntone.wav\n#EXT-X-ENDLIST\n"));
  TFetchManagerHarness Harness;
  TDownloadManager& Manager = Harness.Start(false, false, true);
  ASSERT_EQ(Harness.Fixture().Status(), 0);
  Panel->SetDownloadManager(&Manager);
  {
    SCOPED_TRACE("M3U");
    // The flag is false here, yet the file URL in the list is still refused: that the list is
    // remote follows from its address.
    ASSERT_TRUE(Panel->LoadFromPlaylist(Server.Url(QStringLiteral("/list.m3u")), false));
    // The event loop has not run since the call, so the fetch must still be pending.
    EXPECT_TRUE(Panel->Player()->LoadingPlaylist());
    ASSERT_TRUE(RunQtUntil([&] { return Panel->Playlist().Items.size() == 2; }, kPatienceMs))
        << Panel->ErrorText().toStdString();
    EXPECT_EQ(Panel->Playlist().Items[0].URI, QString::fromUtf8(Tone));
    EXPECT_EQ(Panel->Playlist().Items[0].Title, QStringLiteral("First tone"));
    EXPECT_EQ(Panel->Playlist().Refused, 1);
    EXPECT_EQ(Panel->PlayingIndex(), 0);
    EXPECT_EQ(Panel->Player()->Source(), QString::fromUtf8(Tone));
    ASSERT_TRUE(RunQtUntil([&] { return Panel->Player()->Position() > 0; }, kPatienceMs));
    EXPECT_TRUE(Panel->ErrorText().isEmpty()) << Panel->ErrorText().toStdString();
  }
  {
    SCOPED_TRACE("PLS, by its address");
    ASSERT_TRUE(Panel->LoadFromURI(Server.Url(QStringLiteral("/list.pls"))));
    // The list before had 2 entries, so a size of 1 can only come from the new playlist.
    ASSERT_TRUE(RunQtUntil([&] { return Panel->Playlist().Items.size() == 1; }, kPatienceMs));
    EXPECT_EQ(Panel->Playlist().Items[0].Title, QStringLiteral("Radio tone"));
    EXPECT_EQ(Panel->Player()->Source(), QString::fromUtf8(Tone));
  }
  {
    SCOPED_TRACE("an HTTP live stream's playlist is the stream");
    const QString Live = Server.Url(QStringLiteral("/live.m3u8"));
    ASSERT_TRUE(Panel->LoadFromURI(Live));
    // Waits for the fetch and not for a size of 1, which the PLS list before it already has: such
    // a wait would end at once on the old entries.
    ASSERT_TRUE(RunQtUntil([&] { return !Panel->Player()->LoadingPlaylist(); }, kPatienceMs));
    ASSERT_EQ(Panel->Playlist().Items.size(), 1);
    EXPECT_EQ(Panel->Playlist().Items[0].URI, Live);
    EXPECT_EQ(Panel->Player()->Source(), Live);
    Panel->Stop();
  }
  {
    SCOPED_TRACE("404");
    // True means only that the fetch has begun; the 404 comes back later as the panel's error
    // text.
    ASSERT_TRUE(Panel->LoadFromPlaylist(Server.Url(QStringLiteral("/missing.m3u")), true));
    // The stopped live stream's own error (no HLS decoder here) may still come in
    // first: wait for the playlist's.
    ASSERT_TRUE(RunQtUntil(
        [&] { return Panel->ErrorText().startsWith(QStringLiteral("There was an error opening the playlist.")); },
        kPatienceMs))
        << Panel->ErrorText().toStdString();
    EXPECT_TRUE(Panel->ErrorText().startsWith(QStringLiteral("There was an error opening the playlist.")))
        << Panel->ErrorText().toStdString();
    EXPECT_TRUE(Panel->ErrorText().contains(QStringLiteral("404"))) << Panel->ErrorText().toStdString();
    // The entry of the live stream must be gone too: a failed fetch does not leave the former list
    // in place.
    EXPECT_TRUE(Panel->Playlist().Items.isEmpty());
    EXPECT_FALSE(Panel->Player()->LoadingPlaylist());
  }
  Panel->Stop();
  Panel->SetDownloadManager(nullptr);
  Harness.Stop();
}

TEST(MediaPlaylistAddress, OnlyARemoteAddressAloneIsFetched) {
  // The whole text must be one remote address whose name is that of a playlist. A local file, a
  // media file, a list's own text, two addresses in a row or an empty string each fail that test.
  EXPECT_TRUE(IsRemotePlaylistAddress(QStringLiteral("http://127.0.0.1:8080/list.m3u")));
  EXPECT_TRUE(IsRemotePlaylistAddress(QStringLiteral("ftp://example.test/a.pls")));
  EXPECT_FALSE(IsRemotePlaylistAddress(QStringLiteral("file:///tmp/a.m3u")));
  // A playlist text naming one stream plays it.
  EXPECT_FALSE(IsRemotePlaylistAddress(QStringLiteral("http://radio.example/stream.mp3")));
  EXPECT_FALSE(IsRemotePlaylistAddress(QStringLiteral("#EXTM3U\nhttp://example.test/a.ogg")));
  EXPECT_FALSE(IsRemotePlaylistAddress(QStringLiteral("http://example.test/a.ogg http://example.test/b.ogg")));
  EXPECT_FALSE(IsRemotePlaylistAddress(QString()));
}

TEST_F(MediaPlayerPanelTest, TheBookmarkExplorerIsMadeOnceAndABookmarkIsEdited) {
  Panel->ShowBookmarks();
  TMPBookmarkExplorer* Explorer = Panel->BookmarkExplorer();
  ASSERT_NE(Explorer, nullptr);
  // Showing the bookmarks again must bring back the explorer already made, so the pointer stays
  // the same.
  Panel->ShowBookmarks();
  EXPECT_EQ(Panel->BookmarkExplorer(), Explorer);
  Panel->MPBookmarksExplorerRefresh();
  TMPBookmark Entry;
  Entry.SetName(QStringLiteral("Radio"));
  Entry.SetURI(QStringLiteral("http://radio.test/stream"));
  // Proves that the dialog came up. Without it the checks inside the callback could be skipped
  // unnoticed.
  bool Shown = false;
  {
    // The callback plays the user's part on the form that EditMediaBookmark opens, so it has to be
    // in place before that call. An ASSERT in it leaves only the callback, not the test.
    const TRunnerScope Runner([&](TCustomForm& aForm) {
      auto* Box = dynamic_cast<TDoubleInputBox*>(&aForm);
      ASSERT_NE(Box, nullptr);
      Shown = true;
      EXPECT_EQ(Box->Edit1->Text(), QStringLiteral("Radio"));
      EXPECT_EQ(Box->Edit2->Text(), QStringLiteral("http://radio.test/stream"));
      // Only the name is changed, so the address must come back as it was.
      Box->Edit1->SetText(QStringLiteral("Evening radio"));
      Box->OkBtnClick(Box->OkBtn);
    });
    EXPECT_TRUE(EditMediaBookmark(Host.get(), Entry));
  }
  EXPECT_TRUE(Shown);
  EXPECT_EQ(Entry.Name(), QStringLiteral("Evening radio"));
  EXPECT_EQ(Entry.URI(), QStringLiteral("http://radio.test/stream"));
}

TEST(MediaTime, TextOfATime) {
  // A negative time is shown as unknown. Milliseconds are cut off, not rounded: 61999 gives 1:01.
  // From an hour on the minutes take two digits: 3723000 ms is 3600 + 120 + 3 seconds, hence
  // 1:02:03.
  EXPECT_EQ(MediaTimeText(-1), QStringLiteral("--:--"));
  EXPECT_EQ(MediaTimeText(0), QStringLiteral("0:00"));
  EXPECT_EQ(MediaTimeText(61999), QStringLiteral("1:01"));
  EXPECT_EQ(MediaTimeText(3723000), QStringLiteral("1:02:03"));
}

}  // namespace
