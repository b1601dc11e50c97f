#include "media/ui/uMultiMediaPlayer.h"

#include <QAudioOutput>
#include <QLabel>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QPixmap>
#include <QTimer>
#include <QUrl>
#include <QVideoWidget>
#include <exception>
#include <utility>

#include "media/ui/uMediaUiLog.h"
#include "resources/elements/uResourceElement.h"
#include "service/manager/uMediaPlayerCalls.h"
#include "storage/core/uMessageNumbers.h"

namespace {

// A logo is a small picture; a bigger answer is not decoded.
constexpr qint64 kMaxLogoBytes = 2 * 1024 * 1024;
// How long a switch waits for the last source's start to end; a start that takes
// longer (a stalled server) is torn down all the same.
constexpr int kSettleMs = 5000;

QUrl MediaUrl(const QString& aURI) {
  const QUrl Url(aURI, QUrl::TolerantMode);
  if (Url.isValid() && Url.scheme().size() > 1) return Url;
  return QUrl::fromLocalFile(aURI);
}

}  // namespace

TMultiMediaPlayer::TMultiMediaPlayer(TComponent* AOwner)
    : TWinControl(AOwner),
      FPlayer(std::make_unique<QMediaPlayer>()),
      FAudio(std::make_unique<QAudioOutput>()),
      FSettleTimer(std::make_unique<QTimer>()) {
  FSettleTimer->setSingleShot(true);
  FSettleTimer->setInterval(kSettleMs);
  QObject::connect(FSettleTimer.get(), &QTimer::timeout, FSettleTimer.get(), [this] { ApplyPendingSource(); });
  FVideo = new QVideoWidget(Widget());
  FVideo->setAspectRatioMode(Qt::KeepAspectRatio);
  FVideo->show();
  FLogoLbl = new QLabel(Widget());
  FLogoLbl->setAlignment(Qt::AlignCenter);
  FLogoLbl->hide();
  FPlayer->setAudioOutput(FAudio.get());
  FPlayer->setVideoOutput(FVideo);
  QObject* Context = FPlayer.get();
  QObject::connect(FPlayer.get(), &QMediaPlayer::playbackStateChanged, Context, [this] {
    ShowLogo();
    if (OnStateChange) OnStateChange();
  });
  QObject::connect(FPlayer.get(), &QMediaPlayer::positionChanged, Context, [this] {
    if (FPending) {
      SettleLater();
      return;
    }
    if (OnPositionChange) OnPositionChange();
  });
  QObject::connect(FPlayer.get(), &QMediaPlayer::durationChanged, Context, [this] {
    if (OnDurationChange) OnDurationChange();
  });
  QObject::connect(FPlayer.get(), &QMediaPlayer::hasVideoChanged, Context, [this] { ShowLogo(); });
  QObject::connect(FPlayer.get(), &QMediaPlayer::metaDataChanged, Context, [this] {
    if (OnMetaData) OnMetaData();
  });
  QObject::connect(FPlayer.get(), &QMediaPlayer::mediaStatusChanged, Context,
                   [this](QMediaPlayer::MediaStatus aStatus) {
                     if (FPending) {
                       SettleLater();
                       return;  // the old source's news are no longer told
                     }
                     if (aStatus == QMediaPlayer::EndOfMedia && OnEndOfMedia) OnEndOfMedia();
                     if (aStatus == QMediaPlayer::InvalidMedia && FErrorText.isEmpty())
                       SetError(FPlayer->errorString().isEmpty() ? QStringLiteral("the media cannot be played")
                                                                 : FPlayer->errorString());
                   });
  QObject::connect(FPlayer.get(), &QMediaPlayer::errorOccurred, Context,
                   [this](QMediaPlayer::Error, const QString& aText) {
                     if (FPending) return;  // the old source's
                     SetError(aText.isEmpty() ? QStringLiteral("the media cannot be played") : aText);
                   });
}

TMultiMediaPlayer::~TMultiMediaPlayer() {
  try {
    DropPlaylist();
  } catch (const std::exception& E) {
    qCWarning(lcMediaUi) << "the player could not drop its playlist:" << E.what();
  }
  // The player lets go of the video widget before Qt frees it with the control.
  if (FPlayer) {
    FPlayer->disconnect();
    FPlayer->stop();
    FPlayer->setVideoOutput(nullptr);
  }
  FPlayer.reset();
}

void TMultiMediaPlayer::SetDownloadManager(TDownloadManager* aValue) {
  if (aValue == FDownloadManager) return;
  DropPlaylist();
  FDownloadManager = aValue;
}

bool TMultiMediaPlayer::Open(const QString& aURI) {
  const QUrl Url = MediaUrl(aURI.trimmed());
  if (aURI.trimmed().isEmpty() || !Url.isValid()) return false;
  FErrorText.clear();
  FLogo = QImage();
  FSource = aURI.trimmed();
  SwitchSource(Url, true);
  ShowLogo();
  return true;
}

bool TMultiMediaPlayer::Starting() const {
  const QMediaPlayer::MediaStatus Status = FPlayer->mediaStatus();
  if (Status == QMediaPlayer::LoadingMedia) return true;
  // Buffering comes before the demuxer is through its start (an Ogg demuxer seeks
  // to the end for the duration); a moment played is past it.
  const bool Buffering = Status == QMediaPlayer::BufferingMedia || Status == QMediaPlayer::BufferedMedia ||
                         Status == QMediaPlayer::StalledMedia;
  return Buffering && FPlayer->playbackState() == QMediaPlayer::PlayingState && FPlayer->position() <= 0;
}

void TMultiMediaPlayer::SettleLater() {
  // Not inside the player's own signal: the backend is still in its change.
  if (!Starting()) QTimer::singleShot(0, FSettleTimer.get(), [this] { ApplyPendingSource(); });
}

void TMultiMediaPlayer::SwitchSource(const QUrl& aUrl, bool aPlay) {
  if (FPending || Starting()) {
    FPending = TPendingSource{aUrl, aPlay};
    if (!FSettleTimer->isActive()) FSettleTimer->start();
    return;
  }
  FPlayer->stop();
  FPlayer->setSource(aUrl);
  if (aPlay) FPlayer->play();
}

void TMultiMediaPlayer::ApplyPendingSource() {
  FSettleTimer->stop();
  if (!FPending) return;
  const TPendingSource Pending = *std::exchange(FPending, std::nullopt);
  FPlayer->stop();
  FPlayer->setSource(Pending.Url);
  if (Pending.Play && !Pending.Url.isEmpty()) FPlayer->play();
}

void TMultiMediaPlayer::Play() {
  if (FPending) FPending->Play = !FPending->Url.isEmpty();
  else if (!FPlayer->source().isEmpty()) FPlayer->play();
}

void TMultiMediaPlayer::Pause() {
  if (FPending) FPending->Play = false;
  else FPlayer->pause();
}

void TMultiMediaPlayer::Stop() {
  if (FPending) FPending->Play = false;
  else FPlayer->stop();
}

void TMultiMediaPlayer::Clear() {
  SwitchSource(QUrl(), false);
  FSource.clear();
  FErrorText.clear();
  FLogo = QImage();
  ShowLogo();
}

TPlayerState TMultiMediaPlayer::State() const {
  if (FPending) return FPending->Play ? TPlayerState::psPlaying : TPlayerState::psStopped;
  switch (FPlayer->playbackState()) {
    case QMediaPlayer::PlayingState: return TPlayerState::psPlaying;
    case QMediaPlayer::PausedState: return TPlayerState::psPaused;
    default: return TPlayerState::psStopped;
  }
}

QString TMultiMediaPlayer::Title() const { return FPlayer->metaData().stringValue(QMediaMetaData::Title); }

// A pending source is at its start.
qint64 TMultiMediaPlayer::Position() const { return FPending ? 0 : FPlayer->position(); }

qint64 TMultiMediaPlayer::Duration() const { return FPending ? 0 : FPlayer->duration(); }

void TMultiMediaPlayer::SetPosition(qint64 aMilliseconds) {
  if (FPlayer->isSeekable()) FPlayer->setPosition(std::max<qint64>(0, aMilliseconds));
}

void TMultiMediaPlayer::SetVolume(int aValue) {
  FAudio->setVolume(static_cast<float>(std::clamp(aValue, 0, 100)) / 100.0f);
}

bool TMultiMediaPlayer::Muted() const { return FAudio->isMuted(); }

void TMultiMediaPlayer::SetMuted(bool aValue) { FAudio->setMuted(aValue); }

bool TMultiMediaPlayer::CloseQuery() {
  Stop();
  return true;
}

void TMultiMediaPlayer::SetError(const QString& aText) {
  FErrorText = aText;
  qCInfo(lcMediaUi) << "the player cannot play" << FSource << ":" << aText;
  if (OnError) OnError();
}

void TMultiMediaPlayer::Resize() {
  const QRect Area(0, 0, Width(), Height());
  FVideo->setGeometry(Area);
  FLogoLbl->setGeometry(Area);
  ShowLogo();
  TWinControl::Resize();
}

void TMultiMediaPlayer::ShowLogo() {
  // A stream without pictures shows its logo instead of a black area.
  const bool Show = !FLogo.isNull() && !FPlayer->hasVideo();
  if (Show) {
    const QSize Room = FLogoLbl->size().isEmpty() ? FLogo.size() : FLogoLbl->size();
    FLogoLbl->setPixmap(QPixmap::fromImage(FLogo.size().boundedTo(Room) == FLogo.size()
                                               ? FLogo
                                               : FLogo.scaled(Room, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
  }
  FLogoLbl->setVisible(Show);
  FVideo->setVisible(!Show);
}

bool TMultiMediaPlayer::LoadLogo(const QString& aURI) {
  FLogo = QImage();
  ShowLogo();
  return FDownloadManager != nullptr && !aURI.isEmpty() &&
         MediaPlayerCalls(FDownloadManager)->MultiMediaPlayer_LoadLogo(aURI, this, FLogoResourceID);
}

bool TMultiMediaPlayer::LoadPlaylist(const QString& aURI) {
  DropPlaylist();
  if (FDownloadManager == nullptr || aURI.trimmed().isEmpty()) return false;
  FPlaylistURI = aURI.trimmed();
  return MediaPlayerCalls(FDownloadManager)->MultiMediaPlayer_LoadPlaylist(FPlaylistURI, this, FPlaylistResourceID);
}

void TMultiMediaPlayer::DropPlaylist() {
  const qint32 ID = std::exchange(FPlaylistResourceID, -1);
  if (ID < 0 || FDownloadManager == nullptr) return;
  QByteArray Data;
  int Code = 0;
  static_cast<void>(MediaPlayerCalls(FDownloadManager)->MultiMediaPlayer_TakePlaylist(ID, Data, Code));
}

void TMultiMediaPlayer::FinishPlaylist(qint32 aResourceID, win::LPARAM aStatus) {
  if (aResourceID != FPlaylistResourceID || FDownloadManager == nullptr) return;
  FPlaylistResourceID = -1;
  QByteArray Data;
  int Code = 0;
  const bool Taken = MediaPlayerCalls(FDownloadManager)->MultiMediaPlayer_TakePlaylist(aResourceID, Data, Code);
  QString Error;
  // A text that is no page still counts: the playlist reader judges the bytes.
  if (!Taken || (aStatus != RES_STATUS_OK && aStatus != RES_STATUS_PROCESSING_ERROR))
    Error = QStringLiteral("%1 could not be fetched").arg(FPlaylistURI);
  else if (Code >= 400)
    Error = QStringLiteral("%1: the server answered %2").arg(FPlaylistURI).arg(Code);
  else if (Data.isEmpty())
    Error = QStringLiteral("%1 is empty").arg(FPlaylistURI);
  if (!Error.isEmpty()) Data.clear();
  if (OnPlaylist) OnPlaylist(FPlaylistURI, Data, Error);
}

void TMultiMediaPlayer::WndProc(TMessage& aMessage) {
  if (aMessage.Msg == RESOURCE_FINISHED_PLAYER_MSG) {
    try {
      FinishPlaylist(static_cast<qint32>(aMessage.WParam), aMessage.LParam);
    } catch (const std::exception& E) {
      qCWarning(lcMediaUi) << "the player could not take its playlist:" << E.what();
    }
    return;
  }
  if (aMessage.Msg == RESOURCE_COMPLETED_PANEL_MSG || aMessage.Msg == RESOURCE_ERROR_PANEL_MSG) {
    try {
      const auto ID = static_cast<qint32>(aMessage.WParam);
      if (aMessage.Msg == RESOURCE_COMPLETED_PANEL_MSG && ID == FLogoResourceID && FDownloadManager != nullptr) {
        TResourceElement Copy(0);
        if (MediaPlayerCalls(FDownloadManager)->CopyImageResource(ID, &Copy) &&
            Copy.GetRawStreamSize() <= kMaxLogoBytes) {
          QImage Picture;
          if (Picture.loadFromData(Copy.RawData())) FLogo = Picture;
        }
        ShowLogo();
      }
    } catch (const std::exception& E) {
      qCWarning(lcMediaUi) << "the player could not take its logo:" << E.what();
    }
    return;
  }
  TWinControl::WndProc(aMessage);
}
