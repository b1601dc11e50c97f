// The media player's control bar: the transport buttons, the seek bar with the
// time, mute and volume, full screen and the playlist button, and how they follow
// the player.
#include <algorithm>
#include <climits>

#include "foundation/uDisplayMetrics.h"
#include "i18n/uTranslations.h"
#include "media/ui/uMediaPlayerPanel.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/StdCtrls.h"

namespace {

constexpr int kSlotStop = 1145;
constexpr int kSlotFullScreen = 1362;
constexpr int kSlotVolume = 1569;
constexpr int kSlotPlaylist = 1681;
constexpr int kSlotBookmarks = 118;
constexpr int kSlotPlay = 1218;
constexpr int kSlotPause = 1219;
constexpr int kSlotNext = 1221;
constexpr int kSlotPrevious = 1222;
constexpr int kSlotMute = 1743;
constexpr int kSlotUnmute = 1744;
// The seek bar counts tenths of a second: fine enough to move while a short
// sound plays, coarse enough for hours in an int.
constexpr qint64 kSeekStepMs = 100;

QString T(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

int Scaled(int aPixels) { return aPixels * GetScreenPixelsPerInch() / 96; }

}  // namespace

void TMediaPlayerPanel::CreateControlBar() {
  FControlPnl = TComponent::CreateOwned<TPanel>(*this);
  FControlPnl->SetParent(this);
  FControlPnl->SetAlign(alBottom);
  FControlPnl->SetHeight(Scaled(32));
  FControlPnl->SetShowCaption(false);
  FControlPnl->SetParentColor(true);
  FControlPnl->OnResize = [this](TObject*) { ArrangeControlBar(); };
  const auto MakeButton = [this](TNotifyEvent aClick) {
    auto* Button = TComponent::CreateOwned<TSpeedButton>(*this);
    Button->SetParent(FControlPnl);
    Button->SetFlat(true);
    Button->SetShowHint(true);
    Button->OnClick = std::move(aClick);
    return Button;
  };
  FPrevBtn = MakeButton([this](TObject*) { PlayPrevious(); });
  FPlayBtn = MakeButton([this](TObject*) { TogglePlay(); });
  FStopBtn = MakeButton([this](TObject*) { Stop(); });
  FNextBtn = MakeButton([this](TObject*) { PlayNext(); });
  FSeekBar = TComponent::CreateOwned<TTrackBar>(*this);
  FSeekBar->SetParent(FControlPnl);
  FSeekBar->SetTickStyle(tsNone);
  FSeekBar->SetMax(0);
  FSeekBar->OnChange = [this](TObject*) {
    if (!FMovingSeekBar && FPlayer != nullptr) FPlayer->SetPosition(FSeekBar->Position() * kSeekStepMs);
  };
  FTimeLbl = TComponent::CreateOwned<TLabel>(*this);
  FTimeLbl->SetParent(FControlPnl);
  FTimeLbl->SetCaption(MediaTimeText(0) + QStringLiteral(" / ") + MediaTimeText(-1));
  FMuteBtn = MakeButton([this](TObject*) {
    if (FPlayer == nullptr) return;
    FPlayer->SetMuted(!FPlayer->Muted());
    UpdateButtons();
  });
  FVolumeBar = TComponent::CreateOwned<TTrackBar>(*this);
  FVolumeBar->SetParent(FControlPnl);
  FVolumeBar->SetTickStyle(tsNone);
  FVolumeBar->SetMax(100);
  FVolumeBar->SetPosition(100);
  FVolumeBar->OnChange = [this](TObject*) {
    if (FPlayer != nullptr) FPlayer->SetVolume(FVolumeBar->Position());
  };
  FFullScreenBtn = MakeButton([this](TObject*) { SwitchToFullScreen(0); });
  FPlaylistBtn = MakeButton([this](TObject*) { TogglePlaylist(); });
  FBookmarksBtn = MakeButton([this](TObject*) { ShowBookmarks(); });
  ArrangeControlBar();
}

void TMediaPlayerPanel::ArrangeControlBar() {
  if (FControlPnl == nullptr) return;
  const int Top = Scaled(5);
  const int Button = Scaled(56);
  const int Height = Scaled(22);
  int Left = Scaled(4);
  for (TSpeedButton* Each : {FPrevBtn, FPlayBtn, FStopBtn, FNextBtn}) {
    Each->SetBounds(Left, Top, Button, Height);
    Left += Button + Scaled(2);
  }
  // From the right: playlist, full screen, volume, mute, then the time; the seek bar
  // takes the rest.
  int Right = FControlPnl->Width() - Scaled(4);
  for (TSpeedButton* Each : {FBookmarksBtn, FPlaylistBtn, FFullScreenBtn}) {
    Right -= Scaled(72);
    Each->SetBounds(Right, Top, Scaled(70), Height);
  }
  Right -= Scaled(84);
  FVolumeBar->SetBounds(Right, Top, Scaled(80), Height);
  Right -= Scaled(80);
  FMuteBtn->SetBounds(Right, Top, Scaled(78), Height);
  Right -= Scaled(96);
  FTimeLbl->SetBounds(Right, Scaled(9), Scaled(94), Scaled(16));
  FSeekBar->SetBounds(Left + Scaled(4), Top, std::max(Scaled(40), Right - Left - Scaled(8)), Height);
}

void TMediaPlayerPanel::UpdateTranslation() {
  const std::pair<TSpeedButton*, int> Hints[] = {{FPrevBtn, kSlotPrevious},     {FStopBtn, kSlotStop},
                                                 {FNextBtn, kSlotNext},         {FFullScreenBtn, kSlotFullScreen},
                                                 {FPlaylistBtn, kSlotPlaylist},
                                                 {FBookmarksBtn, kSlotBookmarks}};
  for (const auto& [Button, Slot] : Hints) {
    if (Button == nullptr) continue;
    Button->SetCaption(T(Slot));
    Button->SetHint(T(Slot));
  }
  if (FVolumeBar != nullptr) FVolumeBar->SetHint(T(kSlotVolume));
  UpdateButtons();
}

void TMediaPlayerPanel::UpdateButtons() {
  const bool Playing = FPlayer != nullptr && FPlayer->State() == TPlayerState::psPlaying;
  const bool HasSource = FPlayer != nullptr && !FPlayer->Source().isEmpty();
  if (FPlayBtn != nullptr) {
    FPlayBtn->SetCaption(T(Playing ? kSlotPause : kSlotPlay));
    FPlayBtn->SetHint(FPlayBtn->Caption());
    FPlayBtn->SetEnabled(HasSource);
  }
  if (FStopBtn != nullptr) FStopBtn->SetEnabled(HasSource);
  if (FPrevBtn != nullptr) FPrevBtn->SetEnabled(FPlayingIndex > 0);
  if (FNextBtn != nullptr) FNextBtn->SetEnabled(FPlayingIndex >= 0 && FPlayingIndex + 1 < FPlaylist.Items.size());
  if (FMuteBtn != nullptr && FPlayer != nullptr) {
    FMuteBtn->SetCaption(T(FPlayer->Muted() ? kSlotUnmute : kSlotMute));
    FMuteBtn->SetHint(FMuteBtn->Caption());
  }
  // The tab's second icon plays while the media does.
  if (HasSecondaryIcon() != Playing) SetHasSecondaryIcon(Playing);
}

void TMediaPlayerPanel::UpdateSeekBar() {
  if (FPlayer == nullptr || FSeekBar == nullptr) return;
  const qint64 Duration = FPlayer->Duration();
  const qint64 Position = FPlayer->Position();
  FMovingSeekBar = true;
  FSeekBar->SetMax(static_cast<int>(std::clamp<qint64>(Duration / kSeekStepMs, 0, INT_MAX)));
  FSeekBar->SetPosition(static_cast<int>(std::clamp<qint64>(Position / kSeekStepMs, 0, INT_MAX)));
  FMovingSeekBar = false;
  if (FTimeLbl != nullptr)
    FTimeLbl->SetCaption(MediaTimeText(Position) + QStringLiteral(" / ") + MediaTimeText(Duration > 0 ? Duration : -1));
}
