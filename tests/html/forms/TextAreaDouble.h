#pragma once
// A text editor of a multi-line box whose font is 10 device pixels per character,
// in a box of a given content width: what the box around it is asked is recorded.
#include <QString>
#include <QStringList>
#include <algorithm>
#include <optional>

#include "html/forms/uTEXTAREA_Editor.h"

class TFixedWidthTextArea : public TTextAreaEditor {
 public:
  static constexpr qint32 kCharWidth = 10;

  explicit TFixedWidthTextArea(quint8 aWrap = wrSoft, qint32 aContentsWidth = 1000) : Width(aContentsWidth) {
    FWrap = aWrap;
  }
  // The text as a new page gives it, laid out once.
  void Load(const QString& aContent) {
    TakeInitialValue(aContent);
    LayoutPassWrap();
  }

  qint32 Width;
  // A second width the box alternates with after each scroll-bar update.
  std::optional<qint32> OtherWidth;
  qint32 RowsPerPage = 2;
  bool HasSelectedNodes = false;
  int Redraws = 0;
  int BarUpdates = 0;
  QStringList Copied;
  std::optional<QString> Clipboard;

 protected:
  qint32 MeasureTextOrig(const QString& aText, TTextBitmap, bool& aOk) override {
    aOk = true;
    return static_cast<qint32>(aText.size()) * kCharWidth;
  }
  bool GetCharIndexAtOffset(const QString& aText, qint32 aX, qint32& aIndex) override {
    aIndex = std::clamp((aX + kCharWidth / 2) / kCharWidth, 0, static_cast<qint32>(aText.size()));
    return true;
  }
  qint32 ContentsWidth() const override { return Width; }
  void UpdateTextScrollBars(TTextBitmap, bool) override {
    ++BarUpdates;
    if (OtherWidth) std::swap(Width, *OtherWidth);
  }
  void ScrollCaretIntoView() override {}
  qint32 GetRowsPerPage() const override { return RowsPerPage; }
  void RequestRedraw() override { ++Redraws; }
  void SetHasSelectedNodes(bool aValue) override { HasSelectedNodes = aValue; }
  void ResetCaretTimer() override {}
  void SetClipboardText(const QString& aText) override { Copied << aText; }
  bool GetClipboardText(QString& aText) override {
    if (!Clipboard) return false;
    aText = *Clipboard;
    return true;
  }
};
