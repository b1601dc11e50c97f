#include "chromium/wrappers/uCEFContextMenuParams.h"

#include "chromium/wrappers/uCEFStringList.h"
#include "chromium/wrappers/uCEFStrings.h"

int TCefContextMenuParamsRef::GetXCoord() { return S()->get_xcoord(S()); }

int TCefContextMenuParamsRef::GetYCoord() { return S()->get_ycoord(S()); }

TCefContextMenuTypeFlags TCefContextMenuParamsRef::GetTypeFlags() { return S()->get_type_flags(S()); }

QString TCefContextMenuParamsRef::GetLinkUrl() { return CefUserFreeStringToText(S()->get_link_url(S())); }

QString TCefContextMenuParamsRef::GetUnfilteredLinkUrl() {
  return CefUserFreeStringToText(S()->get_unfiltered_link_url(S()));
}

QString TCefContextMenuParamsRef::GetSourceUrl() { return CefUserFreeStringToText(S()->get_source_url(S())); }

bool TCefContextMenuParamsRef::HasImageContents() { return S()->has_image_contents(S()) != 0; }

QString TCefContextMenuParamsRef::GetTitleText() { return CefUserFreeStringToText(S()->get_title_text(S())); }

QString TCefContextMenuParamsRef::GetPageUrl() { return CefUserFreeStringToText(S()->get_page_url(S())); }

QString TCefContextMenuParamsRef::GetFrameUrl() { return CefUserFreeStringToText(S()->get_frame_url(S())); }

QString TCefContextMenuParamsRef::GetFrameCharset() { return CefUserFreeStringToText(S()->get_frame_charset(S())); }

TCefContextMenuMediaType TCefContextMenuParamsRef::GetMediaType() { return S()->get_media_type(S()); }

std::uint32_t TCefContextMenuParamsRef::GetMediaStateFlags() { return S()->get_media_state_flags(S()); }

QString TCefContextMenuParamsRef::GetSelectionText() { return CefUserFreeStringToText(S()->get_selection_text(S())); }

QString TCefContextMenuParamsRef::GetMisspelledWord() { return CefUserFreeStringToText(S()->get_misspelled_word(S())); }

bool TCefContextMenuParamsRef::GetDictionarySuggestions(QStringList* aSuggestions) {
  if (aSuggestions == nullptr) return false;
  const TCefStringListOwn list;
  if (S()->get_dictionary_suggestions(S(), list.GetHandle()) == 0) return false;
  list.CopyToStrings(aSuggestions);
  return true;
}

bool TCefContextMenuParamsRef::IsEditable() { return S()->is_editable(S()) != 0; }

bool TCefContextMenuParamsRef::IsSpellCheckEnabled() { return S()->is_spell_check_enabled(S()) != 0; }

std::uint32_t TCefContextMenuParamsRef::GetEditStateFlags() { return S()->get_edit_state_flags(S()); }

bool TCefContextMenuParamsRef::IsCustomMenu() { return S()->is_custom_menu(S()) != 0; }

TRefPtr<ICefContextMenuParams> TCefContextMenuParamsRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCefContextMenuParamsRef, ICefContextMenuParams>(aData);
}
