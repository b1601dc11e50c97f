#pragma once
// The editor rows whose value is one line of text, possibly an address: the
// formatted name, e-mail address, role, title, product identifier and XML rows
// store text; the identifier row stores an address of any scheme, else text;
// the birthplace and death-place rows store a geo: address, else text.
#include "contacts/ui/uVCardChildPanel.h"

class TVCardTextChildPanel : public TEditVCardChildPanel {
 public:
  // How the edit's text is stored.
  enum class TStoreAs { Text, URIOrText, GeoURIOrText };

  // aCaptionSlot 0 captions the edit with the fixed text "XML"; aListed marks
  // the edit and the slider as shown by the contact list.
  TVCardTextChildPanel(TComponent* AOwner, bool aShowPref, bool aShowLang, bool aShowType, qint32 aCode,
                       int aCaptionSlot, TStoreAs aStoreAs, bool aListed = false);

  void AfterCreation() override;
  void UpdateTranslation() override;
  void UpdateVCard(TVCard* aVCard) override;

 protected:
  void CreateControls() override;
  void LoadFromProperty(TVCardProperty* aProperty) override;

 private:
  // The property of the row's kind, nullptr for one of another kind.
  TVCardProperty* OfKind(TVCardProperty* aProperty) const;
  void SetCaption();

  const qint32 FCode;
  const int FCaptionSlot;
  const TStoreAs FStoreAs;
  const bool FListed;
};

class TVCardChildPanel_FN final : public TVCardTextChildPanel {
 public:
  explicit TVCardChildPanel_FN(TComponent* AOwner);
};
class TVCardChildPanel_EMAIL final : public TVCardTextChildPanel {
 public:
  explicit TVCardChildPanel_EMAIL(TComponent* AOwner);
};
class TVCardChildPanel_ROLE final : public TVCardTextChildPanel {
 public:
  explicit TVCardChildPanel_ROLE(TComponent* AOwner);
};
class TVCardChildPanel_TITLE final : public TVCardTextChildPanel {
 public:
  explicit TVCardChildPanel_TITLE(TComponent* AOwner);
};
class TVCardChildPanel_PRODID final : public TVCardTextChildPanel {
 public:
  explicit TVCardChildPanel_PRODID(TComponent* AOwner);
};
class TVCardChildPanel_XML final : public TVCardTextChildPanel {
 public:
  explicit TVCardChildPanel_XML(TComponent* AOwner);
};
class TVCardChildPanel_UID final : public TVCardTextChildPanel {
 public:
  explicit TVCardChildPanel_UID(TComponent* AOwner);
};
class TVCardChildPanel_BIRTHPLACE final : public TVCardTextChildPanel {
 public:
  explicit TVCardChildPanel_BIRTHPLACE(TComponent* AOwner);
};
class TVCardChildPanel_DEATHPLACE final : public TVCardTextChildPanel {
 public:
  explicit TVCardChildPanel_DEATHPLACE(TComponent* AOwner);
};

// The rows whose value is kept in a memo: the categories, nicknames and
// organization rows (each item's lines, stored as one item joined by line
// escapes) and the note row (its lines joined by line escapes).
class TVCardMemoTextChildPanel : public TMemoVCardChildPanel {
 public:
  TVCardMemoTextChildPanel(TComponent* AOwner, bool aShowPref, bool aShowLang, bool aShowType, qint32 aCode,
                           int aCaptionSlot);

  void AfterCreation() override;
  void UpdateTranslation() override;
  void UpdateVCard(TVCard* aVCard) override;

 protected:
  void LoadFromProperty(TVCardProperty* aProperty) override;

 private:
  const qint32 FCode;
  const int FCaptionSlot;
};

class TVCardChildPanel_CATEGORIES final : public TVCardMemoTextChildPanel {
 public:
  explicit TVCardChildPanel_CATEGORIES(TComponent* AOwner);
};
class TVCardChildPanel_NICKNAME final : public TVCardMemoTextChildPanel {
 public:
  explicit TVCardChildPanel_NICKNAME(TComponent* AOwner);
};
class TVCardChildPanel_ORG final : public TVCardMemoTextChildPanel {
 public:
  explicit TVCardChildPanel_ORG(TComponent* AOwner);
};
class TVCardChildPanel_NOTE final : public TVCardMemoTextChildPanel {
 public:
  explicit TVCardChildPanel_NOTE(TComponent* AOwner);
};
