#pragma once

#include <string>

#include "platform/types/Bitmap.h"

// The desktop's clipboard, from which other programs paste what the user copied here.
namespace Clipboard {

// A copy of the image at full size, alpha included; it stays on the clipboard whatever becomes
// of the image. Throws std::bad_alloc when there is no memory for the copy.
void CopyImage(const Bitmap& image);
void CopyText(const std::string& text);

}  // namespace Clipboard
