#pragma once
// What the user asked a context menu for: where, on what (link, image, media,
// selection, editable field) and in which frame, as the runtime reports it.
#include <QString>
#include <QStringList>
#include <cstdint>

#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "platform/runtimes/chromium/capi/cef_menu_download_dialogs.h"

using TCefContextMenuTypeFlags = cef_context_menu_type_flags_t;
using TCefContextMenuMediaType = cef_context_menu_media_type_t;

class ICefContextMenuParams : public virtual ICefBaseRefCounted {
 public:
  [[nodiscard]] virtual int GetXCoord() = 0;
  [[nodiscard]] virtual int GetYCoord() = 0;
  [[nodiscard]] virtual TCefContextMenuTypeFlags GetTypeFlags() = 0;
  [[nodiscard]] virtual QString GetLinkUrl() = 0;
  [[nodiscard]] virtual QString GetUnfilteredLinkUrl() = 0;
  [[nodiscard]] virtual QString GetSourceUrl() = 0;
  [[nodiscard]] virtual bool HasImageContents() = 0;
  [[nodiscard]] virtual QString GetTitleText() = 0;
  [[nodiscard]] virtual QString GetPageUrl() = 0;
  [[nodiscard]] virtual QString GetFrameUrl() = 0;
  [[nodiscard]] virtual QString GetFrameCharset() = 0;
  [[nodiscard]] virtual TCefContextMenuMediaType GetMediaType() = 0;
  [[nodiscard]] virtual std::uint32_t GetMediaStateFlags() = 0;
  [[nodiscard]] virtual QString GetSelectionText() = 0;
  [[nodiscard]] virtual QString GetMisspelledWord() = 0;
  // Appends the runtime's suggestions to aSuggestions; false for a null list or
  // when the runtime has none to give.
  [[nodiscard]] virtual bool GetDictionarySuggestions(QStringList* aSuggestions) = 0;
  [[nodiscard]] virtual bool IsEditable() = 0;
  [[nodiscard]] virtual bool IsSpellCheckEnabled() = 0;
  [[nodiscard]] virtual std::uint32_t GetEditStateFlags() = 0;
  [[nodiscard]] virtual bool IsCustomMenu() = 0;

 protected:
  ~ICefContextMenuParams() = default;
};

class TCefContextMenuParamsRef : public TCefBaseRefCountedRef, public virtual ICefContextMenuParams {
 public:
  explicit TCefContextMenuParamsRef(void* aData) : TCefBaseRefCountedRef(aData) {}
  int GetXCoord() override;
  int GetYCoord() override;
  TCefContextMenuTypeFlags GetTypeFlags() override;
  QString GetLinkUrl() override;
  QString GetUnfilteredLinkUrl() override;
  QString GetSourceUrl() override;
  bool HasImageContents() override;
  QString GetTitleText() override;
  QString GetPageUrl() override;
  QString GetFrameUrl() override;
  QString GetFrameCharset() override;
  TCefContextMenuMediaType GetMediaType() override;
  std::uint32_t GetMediaStateFlags() override;
  QString GetSelectionText() override;
  QString GetMisspelledWord() override;
  bool GetDictionarySuggestions(QStringList* aSuggestions) override;
  bool IsEditable() override;
  bool IsSpellCheckEnabled() override;
  std::uint32_t GetEditStateFlags() override;
  bool IsCustomMenu() override;

  [[nodiscard]] static TRefPtr<ICefContextMenuParams> UnWrap(void* aData);

 private:
  [[nodiscard]] cef_context_menu_params_t* S() const { return Data<cef_context_menu_params_t>(); }
};
