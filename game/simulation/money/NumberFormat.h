#pragma once
// The "N0" number format of the money and gem counters: a whole number with its digits grouped in
// thousands, no decimals, a minus sign when negative ("-1,234,567").
#include <string>

namespace brew {

std::string FormatN0(long long value);

}  // namespace brew
