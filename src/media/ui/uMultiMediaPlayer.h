#pragma once
// The media player control: plays one address (a file or a stream) through Qt
// Multimedia into its video area, and shows a stream's logo picture, fetched by the
// central object as a resource element of the player kind, while no video plays.
// A remote playlist's text comes the same way.
// It tells its owner of every change through its events. Main thread only.
#include <QImage>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

#include "platform/vcl/Controls.h"
#include "resources/elements/uResourceOwners.h"

class QAudioOutput;
class QLabel;
class QMediaPlayer;
class QTimer;
class QVideoWidget;
class TDownloadManager;

enum class TPlayerState { psStopped, psPlaying, psPaused };

class TMultiMediaPlayer final : public TWinControl, public IResourceWindowOwner {
 public:
  explicit TMultiMediaPlayer(TComponent* AOwner);
  ~TMultiMediaPlayer() override;

  win::HWND Handle() override { return TWinControl::Handle(); }
  // A playlist still on its way is dropped with the old central object.
  void SetDownloadManager(TDownloadManager* aValue);

  // Plays aURI from its start; false for an address that is no media address.
  [[nodiscard]] bool Open(const QString& aURI);
  void Play();
  void Pause();
  void Stop();
  // Forgets the source: nothing is shown or played.
  void Clear();
  TPlayerState State() const;
  QString Source() const { return FSource; }
  // The media's own title, when it says.
  QString Title() const;
  qint64 Position() const;
  qint64 Duration() const;
  void SetPosition(qint64 aMilliseconds);
  // 0 to 100.
  void SetVolume(int aValue);
  bool Muted() const;
  void SetMuted(bool aValue);
  // The player's error text of the last source; empty while it plays.
  QString ErrorText() const { return FErrorText; }
  // Always agrees: a player holds nothing that a close could lose; playback stops.
  bool CloseQuery();

  // Asks the central object for a stream's logo picture; false when it cannot ask.
  bool LoadLogo(const QString& aURI);
  const QImage& Logo() const { return FLogo; }
  // Asks the central object for a remote playlist (ftp, http, https), in place of
  // one still on its way; OnPlaylist hears of it. False when it cannot ask.
  bool LoadPlaylist(const QString& aURI);
  bool LoadingPlaylist() const { return FPlaylistResourceID >= 0; }
  // The playlist's address and bytes, or an error text and no bytes.
  std::function<void(const QString& aURI, const QByteArray& aData, const QString& aError)> OnPlaylist;

  std::function<void()> OnStateChange, OnPositionChange, OnDurationChange, OnEndOfMedia, OnError, OnMetaData;

 protected:
  void Resize() override;
  void WndProc(TMessage& aMessage) override;

 private:
  // Another source (or none, aUrl empty) for the player: at once, or, while the
  // player still starts its source, as soon as that start is over.
  void SwitchSource(const QUrl& aUrl, bool aPlay);
  // Whether the player is still starting its source: loading, or playing and
  // buffering without a moment played yet.
  bool Starting() const;
  // Switches to the pending source soon once the start is over.
  void SettleLater();
  void ApplyPendingSource();
  void SetError(const QString& aText);
  void ShowLogo();
  void FinishPlaylist(qint32 aResourceID, win::LPARAM aStatus);
  void DropPlaylist();

  TDownloadManager* FDownloadManager = nullptr;  // not owned
  std::unique_ptr<QMediaPlayer> FPlayer;
  std::unique_ptr<QAudioOutput> FAudio;
  // The source asked for while the player still started the last one, and whether
  // it plays: tearing an Ogg stream over HTTP down in the middle of its start can
  // deadlock inside GStreamer, so the switch waits for the start's end, at most
  // as long as FSettleTimer runs.
  struct TPendingSource {
    QUrl Url;
    bool Play = false;
  };
  std::optional<TPendingSource> FPending;
  std::unique_ptr<QTimer> FSettleTimer;
  QVideoWidget* FVideo = nullptr;  // Qt owns it as a child of the control's widget
  QLabel* FLogoLbl = nullptr;      // the same
  QString FSource;
  QString FErrorText;
  QImage FLogo;
  qint32 FLogoResourceID = -1;
  qint32 FPlaylistResourceID = -1;
  QString FPlaylistURI;
};
