#pragma once
// modTellmark: the message about the maker's other products, offered by Help > "&Other
// Products" and by the About box's "Other &Products" button.
#include "core/product_title.h"

#include <QString>

namespace shell {

inline constexpr char kTellmarkProductsTitle[] = "Tellmark Products";
// The product title that Help > "&Other Products" and the About box's button both pass.
inline constexpr const char* kProductTitle = core::kProductTitle;

// The four paragraphs, separated by CR CR LF. An empty product title names the program title
// (the application title) instead.
QString tellmarkProductsMessage(const QString& productTitle);

// The message box: title "Tellmark Products", information icon, OK.
void showTellmarkProducts(const QString& productTitle);

} // namespace shell
