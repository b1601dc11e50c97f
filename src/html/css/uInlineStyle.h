#pragma once
// The declarations of an element's style attribute, made when the element reads the
// attribute and owned by the element. The declaration reader fills it; the cascade
// weighs its declarations against those of the selected rules.
class TInlineStyle {
 public:
  TInlineStyle() = default;
  virtual ~TInlineStyle() = default;
  TInlineStyle(const TInlineStyle&) = delete;
  TInlineStyle& operator=(const TInlineStyle&) = delete;
};
