#pragma once
// The fixture of the handler tests that call a Custom handler's members directly: a
// recording browser component behind its events cell, cleared at the end as the
// component clears it before it goes.
#include "chromium/wrappers/CefBindingFixture.h"
#include "chromium/wrappers/uCEFEventsCell.h"
#include "support/chromium/RecordingChromiumEvents.h"

class TCefComponentFixture : public TCefBindingFixture {
 protected:
  void TearDown() override {
    FCell->Clear();
    TCefBindingFixture::TearDown();
  }
  TRecordingChromiumEvents FComponent;
  TCefEventsCellRef FCell = MakeCefEventsCell(&FComponent);
};
