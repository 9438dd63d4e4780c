// The user's regional settings, from Qt's locale.
#include "vcl/Locale.h"

#include <QLocale>

std::string DecimalSeparator()
{
    // the default locale is the user's unless the program sets another, which it
    // never does; Qt knows every region's conventions, installed on the system or not
    return QLocale().decimalPoint().toStdString();
}
