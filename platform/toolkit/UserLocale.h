#pragma once

#include "platform/types/NumberFormat.h"
#include "platform/types/NumberSigns.h"

// How the user's locale writes numbers: the signs they are typed with, and how they are written
// in a text. The language of the texts is UserLanguage's, which installs CurrentNumberFormat as
// the UserNumberFormat of the plain C++ layers.

// The signs of the user's current locale.
NumberSigns CurrentNumberSigns();

// How the user's current locale writes numbers: its negative sign (the minus sign where the
// locale types a hyphen-minus), decimal sign and grouping.
NumberFormat CurrentNumberFormat();
