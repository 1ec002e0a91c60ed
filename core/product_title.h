#pragma once
// The product's title, which the wizard's and the main planning application's windows, message
// boxes and settings carry: the product's name and the build's version as major.minor
// ("Quorvex 8.0"). The version numbers come from project() in the top CMakeLists.txt, which
// wizard_core passes on as WIZARD_VERSION_MAJOR, WIZARD_VERSION_MINOR and WIZARD_VERSION_REVISION.

#define WIZARD_DECIMAL_TEXT(number) #number
#define WIZARD_VERSION_NUMBER_TEXT(number) WIZARD_DECIMAL_TEXT(number)

namespace core {

inline constexpr char kProductTitle[] =
    "Quorvex " WIZARD_VERSION_NUMBER_TEXT(WIZARD_VERSION_MAJOR) "." WIZARD_VERSION_NUMBER_TEXT(WIZARD_VERSION_MINOR);

} // namespace core
