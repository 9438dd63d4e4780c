// The user's regional settings, as the forms format numbers with them.
#pragma once

#include <string>

// The decimal separator of the user's regional settings (LC_ALL, LC_NUMERIC or LANG
// on Unix, the regional options on Windows).
std::string DecimalSeparator();
