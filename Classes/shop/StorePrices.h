#pragma once

#include <string>
#include <string_view>

// The store's price texts, kept in the key-value store under the product ids. The ids come from
// outside, so one that is empty or names one of the app's own entries is neither read nor written.
namespace storePrices {

// Empty when none is known.
std::string find(std::string_view productId);
void remember(std::string_view productId, std::string_view price);
// Whether the last price arrived within 30 days.
bool areFresh();

}  // namespace storePrices
