#pragma once
// The editor rows whose value is an address: the position, calendar, free-busy,
// messaging, member, directory, sound, source and web rows store the edit's
// text as the property's address; the key row stores an address when the text
// has a scheme, else text; the photo and logo rows add the picture of the
// image row. None of them checks or escapes what was typed.
#include "contacts/ui/uImageURIChildPanel.h"
#include "contacts/ui/uVCardChildPanel.h"

// How a row writes the edit's text.
enum class TURIStore {
  URI,           // the address, VALUE=uri
  URINoValue,    // the address, no VALUE parameter
  AsTyped,       // the value exactly as typed (its address follows), VALUE=uri
  URL,           // the address, no longer text, VALUE=uri
  URIOrText,     // an address with a scheme, else escaped text
};

// TBase is TEditVCardChildPanel (a row that captions its edit itself) or
// TURIChildPanel (captioned "URI" unless aCaptionSlot names another caption).
template <class TBase>
class TVCardURIChildPanel : public TBase {
 public:
  TVCardURIChildPanel(TComponent* AOwner, bool aShowPref, bool aShowLang, bool aShowType, qint32 aCode,
                      TURIStore aStore, int aCaptionSlot = 0);

  void AfterCreation() override;
  void UpdateTranslation() override;
  void UpdateVCard(TVCard* aVCard) override;

 protected:
  void LoadFromProperty(TVCardProperty* aProperty) override;

 private:
  void SetCaption();

  const qint32 FCode;
  const TURIStore FStore;
  const int FCaptionSlot;
};

extern template class TVCardURIChildPanel<TEditVCardChildPanel>;
extern template class TVCardURIChildPanel<TURIChildPanel>;

#define QUILL_URI_ROW(Name, Base)                   \
  class Name final : public TVCardURIChildPanel<Base> { \
   public:                                          \
    explicit Name(TComponent* AOwner);              \
  };
QUILL_URI_ROW(TVCardChildPanel_GEO, TEditVCardChildPanel)
QUILL_URI_ROW(TVCardChildPanel_CALADRURI, TEditVCardChildPanel)
QUILL_URI_ROW(TVCardChildPanel_CALURI, TEditVCardChildPanel)
QUILL_URI_ROW(TVCardChildPanel_FBURL, TURIChildPanel)
QUILL_URI_ROW(TVCardChildPanel_IMPP, TURIChildPanel)
QUILL_URI_ROW(TVCardChildPanel_MEMBER, TURIChildPanel)
QUILL_URI_ROW(TVCardChildPanel_ORG_DIRECTORY, TURIChildPanel)
QUILL_URI_ROW(TVCardChildPanel_SOUND, TURIChildPanel)
QUILL_URI_ROW(TVCardChildPanel_SOURCE, TURIChildPanel)
QUILL_URI_ROW(TVCardChildPanel_URL, TURIChildPanel)
QUILL_URI_ROW(TVCardChildPanel_KEY, TURIChildPanel)
#undef QUILL_URI_ROW

// The photo and logo rows.
class TVCardImageChildPanel : public TImageURIChildPanel {
 public:
  TVCardImageChildPanel(TComponent* AOwner, bool aShowLang, qint32 aCode);
  void UpdateVCard(TVCard* aVCard) override;

 protected:
  void LoadFromProperty(TVCardProperty* aProperty) override;

 private:
  const qint32 FCode;
};

class TVCardChildPanel_PHOTO final : public TVCardImageChildPanel {
 public:
  explicit TVCardChildPanel_PHOTO(TComponent* AOwner);
};
class TVCardChildPanel_LOGO final : public TVCardImageChildPanel {
 public:
  explicit TVCardChildPanel_LOGO(TComponent* AOwner);
};
