#pragma once

#include <string>

#include "core/data/FishingTypes.h"
#include "platform/ui/Kit.h"
#include "ui/Theme.h"

namespace sw {
class ShopBuyPopup;
}

namespace sw::content {

// Pieces shared by the shop's templates.

// A popup over a scrim that fades in, answers the back key and goes when hidden.
ui::Element ShopPopup(std::string name);
// The main action's button that shows a price: the currency's icon and the amount, under "Cost" and "Price".
ui::Element PriceButton(std::string name, Vec2 size);
// The shop's page: the bar's area below the tab strip, with the subpage buttons on top and the views below.
ui::Element ShopPage(std::string name, bool withButtons);
// A scroll view of a page: it fades in while chosen and takes no touches while hidden.
ui::Element ShopView(std::string name);
// A horizontal scroll area over the given content, which is named "Content".
ui::Element HorizontalScroll(ui::Element content);
// The close button at the top right of a popup's card.
ui::Element CloseCorner();
// The question and the after-buy message of a buy popup, both over the same place: "BeforeBuy" holds the given
// element, "Question" the question, "AfterBuy" the message of what was bought and the ok button.
ui::Element BuyStates(ui::Element beforeBuy, float width, LocalizedText bought);

// Wires a buy popup's shared fields by the names above.
void WireBuyPopup(ShopBuyPopup& popup, Object& root);

void RegisterShopCurrencyContent();
void RegisterShopPacksContent();

}  // namespace sw::content
