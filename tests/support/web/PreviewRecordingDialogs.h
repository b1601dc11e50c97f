#pragma once
// The tests' dialog service with the page print preview: it records each page
// asked and shows nothing.
#include <vector>

#include "foundation/TestDialogService.h"
#include "web/common/uPagePrintPreview.h"

class TPreviewRecordingDialogs final : public TTestDialogService, public IPagePrintDialogs {
 public:
  struct TPreview {
    win::HWND Owner = 0;
    TPreviewedPage Page;
  };
  bool PrintPreview(win::HWND aOwner, const TPreviewedPage& aPage) override {
    Previews.push_back({aOwner, aPage});
    return true;
  }
  std::vector<TPreview> Previews;
};
