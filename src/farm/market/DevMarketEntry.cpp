/*
 * Opens and closes the market screens from button handlers, each doing nothing when its target is
 * missing.
 */
#include "farm/market/DevMarketEntry.h"

#include "farm/lookup/UIScreenModeThue.h"
#include "farm/market/UIScreenMarketplace.h"

void DevMarketEntry::OnBtnMarketLE() {
    if (!marketHost || !market) return;
    marketHost->SetActive(true);
    // Closing does not reset the flag, so reopening skips initialisation.
    if (marketStarted_) return;
    marketStarted_ = true;
    market->InitFilter();
    market->InitMarket();
}

void DevMarketEntry::OnBtnCloseMarketLE() {
    if (marketHost) marketHost->SetActive(false);
}

void DevMarketEntry::OnBtnListings() {
    if (marketplace) marketplace->Show();
}

void DevMarketEntry::OnBtnLookup() {
    if (lookup) lookup->Show();
}
