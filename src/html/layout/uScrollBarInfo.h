#pragma once
// The scroll-bar state of a box that scrolls its content; the element makes it when
// its box needs scroll bars.
class TScrollBarInfo {
 public:
  TScrollBarInfo() = default;
  TScrollBarInfo(const TScrollBarInfo&) = delete;
  TScrollBarInfo& operator=(const TScrollBarInfo&) = delete;
};
