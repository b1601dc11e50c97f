#pragma once
// The maker of the WebView2 popup window (the popup makers' row of this engine): the
// window, owned by aOwner and not yet shown.
class TComponent;
class TCustomForm;

TCustomForm* CreateWV2PopupForm(TComponent& aOwner);
