/*
 * Replaces the web panel's speed dial factory with one that builds a hidden panel filling its
 * parent, and remembers the newest page for Last().
 */
#include "support/web/RecordingSpeedDial.h"

#include <memory>

#include "platform/vcl/Component.h"
#include "platform/vcl/StdCtrls.h"

namespace {
TRecordingSpeedDial* gLast = nullptr;  // main thread only
}  // namespace

void TRecordingSpeedDial::Install() {
  SetWebSpeedDialFactory([](TWinControl& aPanel, TDownloadManager*, const TWebSpeedDialEvents& aEvents) {
    auto* Page = TComponent::CreateOwned<TPanel>(aPanel);
    Page->SetParent(&aPanel);
    Page->SetAlign(alClient);
    Page->SetVisible(false);
    auto SpeedDial = std::make_unique<TRecordingSpeedDial>(*Page, aEvents);
    // The caller owns the page, so Last() may be used only while that page lives.
    gLast = SpeedDial.get();
    return std::unique_ptr<IWebSpeedDial>(std::move(SpeedDial));
  });
}

void TRecordingSpeedDial::Uninstall() {
  SetWebSpeedDialFactory({});
  gLast = nullptr;
}

TRecordingSpeedDial* TRecordingSpeedDial::Last() { return gLast; }

TWinControl& TRecordingSpeedDial::Control() { return Page; }
