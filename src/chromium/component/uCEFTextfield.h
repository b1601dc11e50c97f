#pragma once
// A one-line text field of the runtime's Views framework.
#include "chromium/component/uCEFView.h"

class ICefTextfieldDelegate;

class TCefTextfieldRef : public TCefViewRef, public virtual ICefTextfield {
 public:
  explicit TCefTextfieldRef(void* aData) : TCefViewRef(aData) {}
  void SetPasswordInput(bool aPasswordInput) override;
  bool IsPasswordInput() override;
  void SetReadOnly(bool aReadOnly) override;
  bool IsReadOnly() override;
  QString GetText() override;
  void SetText(const QString& aText) override;
  void AppendText(const QString& aText) override;
  void InsertOrReplaceText(const QString& aText) override;
  bool HasSelection() override;
  QString GetSelectedText() override;
  void SelectAll(bool aReversed) override;
  void ClearSelection() override;
  TCefRange GetSelectedRange() override;
  void SelectRange(const TCefRange& aRange) override;
  std::size_t GetCursorPosition() override;
  void SetTextColor(TCefColor aColor) override;
  TCefColor GetTextColor() override;
  void SetSelectionTextColor(TCefColor aColor) override;
  TCefColor GetSelectionTextColor() override;
  void SetSelectionBackgroundColor(TCefColor aColor) override;
  TCefColor GetSelectionBackgroundColor() override;
  void SetFontList(const QString& aFontList) override;
  void ApplyTextColor(TCefColor aColor, const TCefRange& aRange) override;
  void ApplyTextStyle(TCefTextStyle aStyle, bool aAdd, const TCefRange& aRange) override;
  bool IsCommandEnabled(TCefTextFieldCommands aCommandId) override;
  void ExecuteCommand(TCefTextFieldCommands aCommandId) override;
  void ClearEditHistory() override;
  void SetPlaceholderText(const QString& aText) override;
  QString GetPlaceholderText() override;
  void SetPlaceholderTextColor(TCefColor aColor) override;
  void SetAccessibleName(const QString& aName) override;

  [[nodiscard]] static TRefPtr<ICefTextfield> UnWrap(void* aData);
  // A new text field; null for a null delegate or when the runtime makes none.
  [[nodiscard]] static TRefPtr<ICefTextfield> CreateTextField(const TRefPtr<ICefTextfieldDelegate>& aDelegate);

 private:
  [[nodiscard]] cef_textfield_t* S() const { return Data<cef_textfield_t>(); }
};
