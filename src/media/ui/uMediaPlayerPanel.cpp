#include "media/ui/uMediaPlayerPanel.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>
#include <algorithm>
#include <exception>

#include "ui/pages/uBrowserTabPage.h"
#include "foundation/uDisplayMetrics.h"
#include "i18n/uTranslations.h"
#include "media/ui/uMediaUiLog.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ListControls.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/win/Messages.h"

namespace {

constexpr int kSlotCaption = 63;
constexpr int kSlotPlaylistError = 1996;
constexpr int kSlotMediaError = 791;
// The page's start-up task that opens the command line's parameters.
constexpr int kDefaultTaskParameters = 2;

QString T(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

int Scaled(int aPixels) { return aPixels * GetScreenPixelsPerInch() / 96; }

bool IsLocalName(const QString& aURI) {
  const QUrl Url(aURI);
  return !(Url.isValid() && Url.scheme().size() > 1) || Url.isLocalFile();
}

QString LocalPath(const QString& aURI) {
  const QUrl Url(aURI);
  return Url.isValid() && Url.isLocalFile() ? Url.toLocalFile() : aURI;
}

}  // namespace

bool IsRemotePlaylistAddress(const QString& aText) {
  if (aText.isEmpty() || aText.contains(QRegularExpression(QStringLiteral("\\s")))) return false;
  const QUrl Url(aText, QUrl::StrictMode);
  const QString Scheme = Url.scheme().toLower();
  // A playlist text of one stream's address is that stream, not a playlist to fetch.
  return Url.isValid() && !Url.host().isEmpty() && IsPlaylistName(Url.path()) &&
         (Scheme == QLatin1String("http") || Scheme == QLatin1String("https") || Scheme == QLatin1String("ftp"));
}

QString MediaTimeText(qint64 aMilliseconds) {
  if (aMilliseconds < 0) return QStringLiteral("--:--");
  const qint64 Seconds = aMilliseconds / 1000;
  if (Seconds < 3600) return QStringLiteral("%1:%2").arg(Seconds / 60).arg(Seconds % 60, 2, 10, QLatin1Char('0'));
  return QStringLiteral("%1:%2:%3")
      .arg(Seconds / 3600)
      .arg(Seconds / 60 % 60, 2, 10, QLatin1Char('0'))
      .arg(Seconds % 60, 2, 10, QLatin1Char('0'));
}

TMediaPlayerPanel::TMediaPlayerPanel(TComponent* AOwner) : TTabContentsPanel(AOwner) {}

TMediaPlayerPanel::~TMediaPlayerPanel() {
  // The player's events reach into the panel: they go before the panel does.
  if (FPlayer != nullptr) {
    FPlayer->OnStateChange = nullptr;
    FPlayer->OnPositionChange = nullptr;
    FPlayer->OnDurationChange = nullptr;
    FPlayer->OnEndOfMedia = nullptr;
    FPlayer->OnError = nullptr;
    FPlayer->OnMetaData = nullptr;
    FPlayer->OnPlaylist = nullptr;
  }
}

// --- Building -------------------------------------------------------------------------

void TMediaPlayerPanel::CreateObjects() {
  TTabContentsPanel::CreateObjects();
  try {
    CreateControlBar();
    FPlaylistBox = TComponent::CreateOwned<TListBox>(*this);
    FPlaylistBox->SetParent(this);
    FPlaylistBox->SetAlign(alRight);
    FPlaylistBox->SetWidth(Scaled(220));
    FPlaylistBox->SetVisible(false);
    FPlaylistBox->OnDblClick = [this](TObject*) { static_cast<void>(PlayItem(FPlaylistBox->ItemIndex())); };
    FErrorLbl = TComponent::CreateOwned<TLabel>(*this);
    FErrorLbl->SetParent(this);
    FErrorLbl->SetAlign(alTop);
    FErrorLbl->SetWordWrap(true);
    FErrorLbl->SetVisible(false);
    FPlayer = TComponent::CreateOwned<TMultiMediaPlayer>(*this);
    FPlayer->SetParent(this);
    FPlayer->SetAlign(alClient);
    FPlayer->SetDownloadManager(DownloadManager());
    FPlayer->OnStateChange = [this] {
      UpdateButtons();
      RefreshTabs();
    };
    FPlayer->OnPositionChange = [this] { UpdateSeekBar(); };
    FPlayer->OnDurationChange = [this] { UpdateSeekBar(); };
    FPlayer->OnEndOfMedia = [this] { PlayerEnded(); };
    FPlayer->OnError = [this] { ShowError(FPlayer->ErrorText()); };
    FPlayer->OnMetaData = [this] { RefreshTabs(); };
    FPlayer->OnPlaylist = [this](const QString& aURI, const QByteArray& aData, const QString& aError) {
      PlaylistArrived(aURI, aData, aError);
    };
    static_cast<void>(Handle());
    win::PostMessage(Handle(), MEDIA_PLAYER_START_MSG, 0, 0);
  } catch (const std::exception& E) {
    qCWarning(lcMediaUi) << "the media player's controls could not be made:" << E.what();
  }
  UpdateTranslation();
  UpdateButtons();
}

void TMediaPlayerPanel::SetDownloadManager(TDownloadManager* aValue) {
  TTabContentsPanel::SetDownloadManager(aValue);
  if (FPlayer != nullptr) FPlayer->SetDownloadManager(aValue);
}

void TMediaPlayerPanel::SetFocusedComponent() {
  if (FPlayBtn != nullptr && FPlayBtn->CanFocus()) FPlayBtn->SetFocus();
}

// --- Opening ------------------------------------------------------------------------

bool TMediaPlayerPanel::OpenAnyFile(const QString& aFileName) {
  const QString Path = LocalPath(aFileName.trimmed());
  if (Path.isEmpty()) return false;
  QFile File(Path);
  if (IsPlaylistName(Path) || IsPlaylistContentType(FContentType)) {
    if (!File.open(QIODevice::ReadOnly)) {
      ShowError(T(kSlotPlaylistError) + QStringLiteral(" ") + File.errorString());
      return false;
    }
    return ReadPlaylistData(File.read(kMaxPlaylistBytes + 1), QFileInfo(Path).absoluteFilePath(), false);
  }
  if (!QFileInfo::exists(Path)) {
    ShowError(T(kSlotMediaError) + QStringLiteral(" ") + Path);
    return false;
  }
  return PlayAlone(QUrl::fromLocalFile(QFileInfo(Path).absoluteFilePath()).toString());
}

bool TMediaPlayerPanel::PlayAlone(const QString& aAddress) {
  FPlaylist = TPlaylist();
  FPlaylist.Items.append({aAddress, QString(), -1, QString()});
  ShowPlaylist();
  return PlayItem(0);
}

bool TMediaPlayerPanel::LoadFromURI(const QString& aURI) {
  const QString Address = aURI.trimmed();
  if (Address.isEmpty()) return false;
  if (IsLocalName(Address)) return OpenAnyFile(Address);
  if (IsPlaylistName(QUrl(Address).path()) || IsPlaylistContentType(FContentType)) return LoadRemotePlaylist(Address);
  // A remote address plays as a stream; the player's own sources read what it serves.
  return PlayAlone(Address);
}

bool TMediaPlayerPanel::OpenURI(const QString& aURI, bool) { return LoadFromURI(aURI); }

bool TMediaPlayerPanel::LoadRemotePlaylist(const QString& aURI) {
  if (FPlayer == nullptr) return false;
  FPlayer->Clear();
  FPlaylist = TPlaylist();
  ShowPlaylist();
  if (FPlayer->LoadPlaylist(aURI)) return true;
  ShowError(T(kSlotPlaylistError) + QStringLiteral(" (") + aURI + QStringLiteral(")"));
  return false;
}

void TMediaPlayerPanel::PlaylistArrived(const QString& aURI, const QByteArray& aData, const QString& aError) {
  if (!aError.isEmpty()) {
    ShowError(T(kSlotPlaylistError) + QStringLiteral(" (") + aError + QStringLiteral(")"));
    return;
  }
  // An HTTP live stream's playlist names the pieces of one stream: the player
  // plays the address itself.
  if (aData.contains("#EXT-X-TARGETDURATION") || aData.contains("#EXT-X-STREAM-INF")) {
    static_cast<void>(PlayAlone(aURI));
    return;
  }
  static_cast<void>(ReadPlaylistData(aData, aURI, true));
}

bool TMediaPlayerPanel::LoadFromPlaylist(const QString& aPlaylist, bool aRemoteSource) {
  // An address alone is a playlist still to be fetched, which is remote whatever
  // the caller says.
  const QString Trimmed = aPlaylist.trimmed();
  if (IsRemotePlaylistAddress(Trimmed)) return LoadRemotePlaylist(Trimmed);
  // A playlist handed over as text has no address of its own: its relative entries
  // resolve against nothing and are left out.
  return ReadPlaylistData(aPlaylist.toUtf8(), QString(), aRemoteSource);
}

bool TMediaPlayerPanel::ReadPlaylistData(const QByteArray& aData, const QString& aSource, bool aRemoteSource) {
  TPlaylist Read;
  QString Error;
  if (!ReadPlaylist(aData, aSource, aRemoteSource, Read, Error)) {
    ShowError(T(kSlotPlaylistError) + QStringLiteral(" (") + Error + QStringLiteral(")"));
    return false;
  }
  FPlaylist = Read;
  ShowPlaylist();
  return PlayItem(0);
}

void TMediaPlayerPanel::ShowPlaylist() {
  if (FPlaylistBox == nullptr) return;
  QStringList Lines;
  for (const TPlaylistItem& Item : FPlaylist.Items) {
    if (!Item.Title.isEmpty()) {
      Lines << Item.Title;
      continue;
    }
    const QUrl Url(Item.URI);
    const QString Name = Url.fileName();
    Lines << (Name.isEmpty() ? Item.URI : Name);
  }
  FPlaylistBox->SetItems(Lines);
  // One entry needs no list beside it.
  FPlaylistBox->SetVisible(Lines.size() > 1);
}

void TMediaPlayerPanel::TogglePlaylist() {
  if (FPlaylistBox != nullptr) FPlaylistBox->SetVisible(!FPlaylistBox->Visible());
}

bool TMediaPlayerPanel::PlayItem(int aIndex) {
  if (FPlayer == nullptr || aIndex < 0 || aIndex >= FPlaylist.Items.size()) return false;
  FPlayingIndex = aIndex;
  ShowError(QString());
  if (FPlaylistBox != nullptr) FPlaylistBox->SetItemIndex(aIndex);
  const TPlaylistItem& Item = FPlaylist.Items[aIndex];
  const bool Opened = FPlayer->Open(Item.URI);
  if (!Opened) ShowError(T(kSlotMediaError) + QStringLiteral(" ") + Item.URI);
  // A stream's logo shows while no picture plays.
  const QString Logo = Item.Image.isEmpty() ? FPlaylist.Image : Item.Image;
  if (Opened && !Logo.isEmpty()) static_cast<void>(FPlayer->LoadLogo(Logo));
  UpdateButtons();
  RefreshTabs();
  return Opened;
}

void TMediaPlayerPanel::PlayNext() { static_cast<void>(PlayItem(FPlayingIndex + 1)); }

void TMediaPlayerPanel::PlayPrevious() { static_cast<void>(PlayItem(FPlayingIndex - 1)); }

void TMediaPlayerPanel::TogglePlay() {
  if (FPlayer == nullptr) return;
  if (FPlayer->State() == TPlayerState::psPlaying) FPlayer->Pause();
  else FPlayer->Play();
}

void TMediaPlayerPanel::Stop() {
  if (FPlayer != nullptr) FPlayer->Stop();
}

void TMediaPlayerPanel::PlayerEnded() {
  UpdateSeekBar();
  if (FPlayer != nullptr)
    qCInfo(lcMediaUi, "played %s to its end (%lld of %lld ms)", qUtf8Printable(FPlayer->Source()),
           static_cast<long long>(FPlayer->Position()), static_cast<long long>(FPlayer->Duration()));
  // The list plays on; its last entry ends the playback.
  if (FPlayingIndex + 1 < FPlaylist.Items.size()) PlayNext();
  else UpdateButtons();
}

void TMediaPlayerPanel::ShowError(const QString& aText) {
  if (FErrorLbl == nullptr) return;
  FErrorLbl->SetCaption(aText);
  FErrorLbl->SetVisible(!aText.isEmpty());
}

QString TMediaPlayerPanel::ErrorText() const {
  return FErrorLbl != nullptr && FErrorLbl->Visible() ? FErrorLbl->Caption() : QString();
}

// --- The page's calls -----------------------------------------------------------------

bool TMediaPlayerPanel::CloseQuery(bool aMustClose) {
  const bool Player = FPlayer == nullptr || FPlayer->CloseQuery();
  return TTabContentsPanel::CloseQuery(aMustClose) && Player;
}

void TMediaPlayerPanel::HandleDisplayChange(int, int, int) {
  // The video area follows the new screen; the bar keeps its place.
  ArrangeControlBar();
  if (FPlayer != nullptr) FPlayer->Invalidate();
}

QString TMediaPlayerPanel::GetTabCaption(int) {
  if (FPlayer == nullptr || FPlayer->Source().isEmpty()) return T(kSlotCaption);
  const QString Title = FPlayer->Title();
  if (!Title.isEmpty()) return Title;
  if (FPlayingIndex >= 0 && FPlayingIndex < FPlaylist.Items.size() && !FPlaylist.Items[FPlayingIndex].Title.isEmpty())
    return FPlaylist.Items[FPlayingIndex].Title;
  const QString Name = QUrl(FPlayer->Source()).fileName();
  return Name.isEmpty() ? FPlayer->Source() : Name;
}

void TMediaPlayerPanel::SwitchToFullScreen(int aAction) {
  TTabContentsPanel::SwitchToFullScreen(aAction);
  const auto* Page = dynamic_cast<const TBrowserTabPage*>(Parent());
  ShowBars(Page == nullptr || !Page->IsFullScreen());
}

void TMediaPlayerPanel::ShowBars(bool aValue) {
  if (FControlPnl != nullptr) FControlPnl->SetVisible(aValue);
  if (FPlaylistBox != nullptr) FPlaylistBox->SetVisible(aValue && FPlaylist.Items.size() > 1);
}

void TMediaPlayerPanel::CheckParameters() {
  if (WaitingDestruction() || UsedParameters() || ParameterCount() == 0) return;
  QString Text = Parameters(ParameterCount() - 1);
  if (Text.size() >= 2 && Text.startsWith(QLatin1Char('"')) && Text.endsWith(QLatin1Char('"')))
    Text = Text.mid(1, Text.size() - 2);
  SetUsedParameters(true);
  static_cast<void>(LoadFromURI(Text));
}

void TMediaPlayerPanel::WndProc(TMessage& aMessage) {
  if (aMessage.Msg == MEDIA_PLAYER_START_MSG) {
    try {
      if (DefaultTask() == kDefaultTaskParameters) CheckParameters();
    } catch (const std::exception& E) {
      qCWarning(lcMediaUi) << "the media player could not open the parameters:" << E.what();
    }
    return;
  }
  TTabContentsPanel::WndProc(aMessage);
}

// --- Registration -----------------------------------------------------------------------

TTabContentsPanel* CreateMediaPlayerPanel(TBrowserTabPage& aPage) {
  return TComponent::CreateOwned<TMediaPlayerPanel>(aPage);
}
