#pragma once

#include "NumberSigns.h"

// The signs of the user's current locale.
NumberSigns CurrentNumberSigns();
