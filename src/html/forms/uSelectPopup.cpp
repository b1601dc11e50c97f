#include "html/forms/uSelectPopup.h"

#include <utility>


void TSelectPopupStore::SetRoot(std::unique_ptr<TComboBoxItem> aRoot) {
  std::unique_ptr<TComboBoxItem> previous;
  {
    const std::lock_guard lock(ComboBoxItemCS);
    previous = std::exchange(FRootComboBoxItem, std::move(aRoot));
  }
}

std::unique_ptr<TComboBoxItem> TSelectPopupStore::TakeRoot() {
  const std::lock_guard lock(ComboBoxItemCS);
  return std::move(FRootComboBoxItem);
}

void PackSelectOption(qint32 aDocID, qint32 aSelectID, qint32 aNodeID, win::WPARAM& aWParam,
                      win::LPARAM& aLParam) {
  aWParam = (static_cast<win::WPARAM>(static_cast<quint32>(aDocID)) << 32) | static_cast<quint32>(aSelectID);
  aLParam = static_cast<win::LPARAM>(aNodeID);
}

void UnpackSelectOption(win::WPARAM aWParam, win::LPARAM aLParam, qint32& aDocID, qint32& aSelectID,
                        qint32& aNodeID) {
  aDocID = static_cast<qint32>(static_cast<quint32>(aWParam >> 32));
  aSelectID = static_cast<qint32>(static_cast<quint32>(aWParam & 0xFFFFFFFFu));
  aNodeID = static_cast<qint32>(aLParam);
}
