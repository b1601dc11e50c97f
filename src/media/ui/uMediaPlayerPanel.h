#pragma once
// The media player tab's panel: the player control's video area, a bar with
// previous, play/pause, stop and next, the seek bar with the time, mute and volume,
// full screen and the playlist button; beside the video the list of what a playlist
// named. A file, an address or a playlist (M3U, PLS, XSPF, WPL/SMIL) becomes that
// list, played in order. What cannot be played shows the player's error above the
// video. Main thread only.
#include <QString>

#include "ui/pages/uPagePanelLinks.h"
#include "ui/pages/uTabContentsPanel.h"
#include "media/uPlaylistReader.h"
#include "media/ui/uMultiMediaPlayer.h"

class TBrowserTabPage;
class TLabel;
class TMPBookmarkExplorer;
class TListBox;
class TPanel;
class TSpeedButton;
class TTrackBar;

// To the panel, from itself: the page's start-up task runs after its creation.
constexpr win::UINT MEDIA_PLAYER_START_MSG = 33702;

class TMediaPlayerPanel final : public TTabContentsPanel, public IMediaPlayerPanel, public IAddressPanel {
 public:
  explicit TMediaPlayerPanel(TComponent* AOwner);
  ~TMediaPlayerPanel() override;

  // --- IMediaPlayerPanel, IAddressPanel
  void Stop() override;
  QString FileName() override { return FPlayer != nullptr ? FPlayer->Source() : QString(); }
  QString ContentType() override { return FContentType; }
  void SetContentType(const QString& aContentType) override { FContentType = aContentType; }
  bool OpenAnyFile(const QString& aFileName) override;
  // A playlist's text, or the remote address of one, which the central object
  // fetches; its entries are listed and the first plays.
  bool LoadFromPlaylist(const QString& aPlaylist, bool aRemoteSource) override;
  QString URI() override { return FileName(); }

  // A media or playlist address: a local one opens as a file.
  bool LoadFromURI(const QString& aURI);
  bool OpenURI(const QString& aURI, bool aByUser) override;
  // Plays entry aIndex of the list; false outside it.
  bool PlayItem(int aIndex);
  void PlayNext();
  void PlayPrevious();
  void TogglePlay();
  const TPlaylist& Playlist() const { return FPlaylist; }
  int PlayingIndex() const { return FPlayingIndex; }
  // The error text shown above the video; empty while nothing failed.
  QString ErrorText() const;
  // Refreshes the media-bookmark explorer beside the player.
  void MPBookmarksExplorerRefresh() override;
  // Shows the media-bookmark explorer, made on first use, below the bookmarks button.
  void ShowBookmarks();
  TMPBookmarkExplorer* BookmarkExplorer() const { return FExplorer; }

  // --- The tab page's calls
  bool CloseQuery(bool aMustClose) override;
  void HandleDisplayChange(int aWidth, int aHeight, int aBitsPerPixel) override;
  QString GetTabCaption(int aPageID) override;
  void SwitchToFullScreen(int aAction) override;
  void CheckParameters() override;
  void SetDownloadManager(TDownloadManager* aValue) override;
  void UpdateTranslation() override;
  void SetFocusedComponent() override;

  // The controls, for the tests that play the user.
  TMultiMediaPlayer* Player() const { return FPlayer; }
  TSpeedButton* PlayBtn() const { return FPlayBtn; }
  TSpeedButton* StopBtn() const { return FStopBtn; }
  TSpeedButton* MuteBtn() const { return FMuteBtn; }
  TSpeedButton* FullScreenBtn() const { return FFullScreenBtn; }
  TTrackBar* SeekBar() const { return FSeekBar; }
  TTrackBar* VolumeBar() const { return FVolumeBar; }
  TLabel* TimeLbl() const { return FTimeLbl; }
  TListBox* PlaylistBox() const { return FPlaylistBox; }

 protected:
  void CreateObjects() override;
  void WndProc(TMessage& aMessage) override;

 private:
  void CreateControlBar();
  void ArrangeControlBar();
  bool ReadPlaylistData(const QByteArray& aData, const QString& aSource, bool aRemoteSource);
  // The list of aAddress alone, played.
  bool PlayAlone(const QString& aAddress);
  // Asks the central object for the playlist at aURI; PlaylistArrived reads it.
  bool LoadRemotePlaylist(const QString& aURI);
  void PlaylistArrived(const QString& aURI, const QByteArray& aData, const QString& aError);
  void ShowPlaylist();
  void TogglePlaylist();
  void ShowError(const QString& aText);
  void UpdateButtons();
  void UpdateSeekBar();
  void PlayerEnded();
  // The bars hide while the window is full screen.
  void ShowBars(bool aValue);

  QString FContentType;
  TPlaylist FPlaylist;
  int FPlayingIndex = -1;
  bool FMovingSeekBar = false;
  TMultiMediaPlayer* FPlayer = nullptr;  // owned as components, like the controls below
  TPanel* FControlPnl = nullptr;
  TSpeedButton* FPrevBtn = nullptr;
  TSpeedButton* FPlayBtn = nullptr;
  TSpeedButton* FStopBtn = nullptr;
  TSpeedButton* FNextBtn = nullptr;
  TTrackBar* FSeekBar = nullptr;
  TLabel* FTimeLbl = nullptr;
  TSpeedButton* FMuteBtn = nullptr;
  TTrackBar* FVolumeBar = nullptr;
  TSpeedButton* FFullScreenBtn = nullptr;
  TSpeedButton* FPlaylistBtn = nullptr;
  TSpeedButton* FBookmarksBtn = nullptr;
  TMPBookmarkExplorer* FExplorer = nullptr;
  TListBox* FPlaylistBox = nullptr;
  TLabel* FErrorLbl = nullptr;
};

// A text that is one ftp, http or https address of a playlist (by its name) and
// nothing else: a playlist that LoadFromPlaylist fetches instead of reading.
bool IsRemotePlaylistAddress(const QString& aText);

// "m:ss", or "h:mm:ss" from an hour on; "--:--" for an unknown time.
QString MediaTimeText(qint64 aMilliseconds);

// Makes the media player tab's panel (page type 15) for aPage (owner and parent); the program's
// panel table names it.
TTabContentsPanel* CreateMediaPlayerPanel(TBrowserTabPage& aPage);
