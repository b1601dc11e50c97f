#pragma once
// The contact editor: its own copy of one card, shown in a card header and on
// six pages (identification, address, e-mail, telephone, organization, other)
// of titled groups, one per property kind, one row per value. Every change of
// a row is written into the held card at once and reported through
// OnModified; a change the contact list shows also through OnUpdateEnumerator.
// Kinds without a group stay in the card as they were.
//
// Main thread only. VCardCS guards FVCard; events fire after it was left.
#include <array>
#include <memory>

#include "ui/pages/uTabContentsPanel.h"
#include "contacts/ui/uVCardScrollBox.h"

class TPageControl;
class TPanel;
class TTabSheet;
class TVCard;
class TVCardEditorServiceLink;
class TVCardViewer;

class TVCardEditor : public TTabContentsPanel, public IVCardEditorFlags {
 public:
  static constexpr int kPageCount = 6;

  explicit TVCardEditor(TComponent* AOwner);
  ~TVCardEditor() override;

  // Holds a copy of the card (none for nullptr); nothing is shown yet.
  void LoadFromVcard(const TVCard* aSrcVCard);
  // Shows the held card; false, after ResetInfo, without one.
  bool ShowInfo();
  void ResetInfo();
  // The held card, identity and status included, into aDstVCard.
  bool SaveToVcard(TVCard* aDstVCard);

  bool Modified() const { return FModified; }
  void SetModified(bool aValue) override;
  bool UpdateEnumerator() const { return FUpdateEnumerator; }
  void SetUpdateEnumerator(bool aValue) override;
  TColor TitleBkg() const { return FTitleBkg; }
  void SetTitleBkg(TColor aValue);

  void UpdateTranslation() override;

  TNotifyEvent OnModified;
  TNotifyEvent OnUpdateEnumerator;

  TVCardViewer* Viewer() const { return FVCardViewer; }
  TPageControl* PageControl() const { return FVCardPc; }
  TVCardScrollBox* Page(int aIndex) const { return FScrollBoxes.at(static_cast<std::size_t>(aIndex)); }
  TTabSheet* Tab(int aIndex) const { return FTabSheets.at(static_cast<std::size_t>(aIndex)); }

 protected:
  void CreateObjects() override;
  void DestroyObjects() override;

 private:
  void CreateVCardViewer();
  void CreatePage(int aIndex);
  void ShowPropertyKind(TVCardScrollBox& aBox, int aCode);
  void ResetScrollBoxes();
  // Every page writes its rows into the held card; true when the card then
  // passes its check.
  bool ApplyChanges();
  void RefreshVCardViewer();
  void FreeVCard();
  void ScrollBoxAddChildPanel(int aCode, int& aID);
  void ScrollBoxRemoveChildPanel(int aID);

  std::unique_ptr<TVCard> FVCard;  // under VCardCS
  std::unique_ptr<TCriticalSectionWrapper> VCardCS;
  std::unique_ptr<TVCardEditorServiceLink> FService;
  TColor FTitleBkg = clNone;
  bool FModified = false;
  bool FUpdateEnumerator = false;
  TVCardViewer* FVCardViewer = nullptr;
  TPanel* FVCardPnl = nullptr;
  TPageControl* FVCardPc = nullptr;
  std::array<TTabSheet*, kPageCount> FTabSheets{};
  std::array<TPanel*, kPageCount> FBkgPanels{};
  std::array<TVCardScrollBox*, kPageCount> FScrollBoxes{};
};
