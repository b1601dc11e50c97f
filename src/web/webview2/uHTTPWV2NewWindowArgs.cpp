#include "web/webview2/uHTTPWV2NewWindowArgs.h"

#include "webview2/uWVCoreWebView2Args.h"

TWV2NewWindowArgsLink::TWV2NewWindowArgsLink(std::unique_ptr<TCoreWebView2NewWindowRequestedEventArgs> aArgs)
    : FArgs(std::move(aArgs)) {}

TWV2NewWindowArgsLink::~TWV2NewWindowArgsLink() = default;

std::unique_ptr<TCoreWebView2NewWindowRequestedEventArgs> TWV2NewWindowArgsLink::Take() { return std::move(FArgs); }
