#pragma once
// The rows of the date properties: anniversary, birthday and date of death
// hold a date and time with its offset, or a free text when a comment is typed;
// the revision row holds a time stamp.
#include "contacts/ui/uVCardChildPanel.h"

class TVCardDateChildPanel : public TDateCommentChildPanel {
 public:
  TVCardDateChildPanel(TComponent* AOwner, bool aShowLang, qint32 aCode);

  void AfterCreation() override;
  void UpdateTranslation() override;
  void UpdateVCard(TVCard* aVCard) override;

 protected:
  void LoadFromProperty(TVCardProperty* aProperty) override;

 private:
  void SetCaptions();

  const qint32 FCode;
};

class TVCardChildPanel_ANNIVERSARY final : public TVCardDateChildPanel {
 public:
  explicit TVCardChildPanel_ANNIVERSARY(TComponent* AOwner);
};
class TVCardChildPanel_BDAY final : public TVCardDateChildPanel {
 public:
  explicit TVCardChildPanel_BDAY(TComponent* AOwner);
};
class TVCardChildPanel_DEATHDATE final : public TVCardDateChildPanel {
 public:
  explicit TVCardChildPanel_DEATHDATE(TComponent* AOwner);
};

class TVCardChildPanel_REV final : public TTimeStampVCardChildPanel {
 public:
  explicit TVCardChildPanel_REV(TComponent* AOwner);

  void AfterCreation() override;
  void UpdateTranslation() override;
  void UpdateVCard(TVCard* aVCard) override;

 protected:
  void LoadFromProperty(TVCardProperty* aProperty) override;

 private:
  void SetCaptions();
};
