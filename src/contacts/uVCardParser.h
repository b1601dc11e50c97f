#pragma once
// Reads a text of any number of cards (a .vcf file another program exported) into a
// list of cards, each marked new, in file order. A card without its END is dropped;
// text between cards is ignored; a card embedded in a vCard 2.1 AGENT is skipped and
// does not end or drop the card around it. The parser owns the cards until its next
// load.
#include <QString>
#include <memory>
#include <vector>

#include "contacts/uVCard.h"
#include "contacts/uVCardDissector.h"

class TVCardParser : public TVCardDissector {
 public:
  TVCardParser();
  ~TVCardParser() override;

  const std::vector<std::unique_ptr<TVCard>>& VCards() const { return FVCardList; }
  // Every card's lines (SaveToStrings) one after the other, as UTF-8 with a byte-order
  // mark and CR LF after every line. False for an empty name, no card, or a file that
  // cannot be written.
  bool SaveToFile(const QString& aFileName) override;

 protected:
  // A load that got past its first checks forgets the cards of the one before.
  void BeginContent() override { DestroyVCards(); }
  // True when at least one card was completed.
  bool ProcessContentLine(QStringList& aLines) override;

 private:
  void DestroyVCards() { FVCardList.clear(); }

  std::vector<std::unique_ptr<TVCard>> FVCardList;
};
