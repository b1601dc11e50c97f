#pragma once
// OLE drag and drop over Qt's: a registered drop target hears the drags that pass
// over its control's widget, with Qt's data offered as a data object of the
// formats the drag manager reads; a drag from the program runs as a QDrag of the
// data object's text, HTML, link and files. Qt's own drag loop watches the left
// button and Escape as the drop source would, so the source is not asked. Main
// thread only; installed with ole::SetDragDropHook.
#include <QMap>
#include <memory>

#include "platform/ole/OleDragDrop.h"

class QMimeData;

class TCEFQtDragDropHook final : public ole::IOleDragDropHook {
 public:
  TCEFQtDragDropHook();
  ~TCEFQtDragDropHook() override;
  TCEFQtDragDropHook(const TCEFQtDragDropHook&) = delete;
  TCEFQtDragDropHook& operator=(const TCEFQtDragDropHook&) = delete;
  // DRAGDROP_E_INVALIDHWND for a handle of no control of the window layer.
  ole::HRESULT RegisterDragDrop(win::HWND aWindow, ole::IDropTarget* aTarget) override;
  ole::HRESULT RevokeDragDrop(win::HWND aWindow) override;
  ole::HRESULT DoDragDrop(ole::IDataObject* aData, ole::IDropSource* aSource, win::DWORD aOkEffects,
                          win::DWORD* aEffect) override;

  // The data object that offers Qt's drag data: Unicode and 8-bit text, "HTML
  // Format", "text/x-moz-url" and the dropped files (a new reference).
  [[nodiscard]] static com::TComPtr<ole::IDataObject> DataObjectOfMime(const QMimeData& aMime);
  // Qt's drag data of what aData offers (null aData: empty).
  [[nodiscard]] static std::unique_ptr<QMimeData> MimeOfDataObject(ole::IDataObject* aData);

 private:
  class TRegistration;
  QMap<win::HWND, TRegistration*> FRegistrations;  // owned; each filters its widget's events
};
