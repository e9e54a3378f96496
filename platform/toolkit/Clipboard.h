#pragma once

#include <string>

#include "platform/types/Bitmap.h"

// The desktop's clipboard, from which other programs paste what the user copied here.
namespace Clipboard {

// A copy of the image at full size, alpha included; it stays on the clipboard whatever becomes
// of the image. Throws std::bad_alloc when there is no memory for the copy. Another program that
// pastes it is served PNG data, encoded on a thread of its own right after the copy: the window's
// thread never encodes, so a large picture being pasted elsewhere never holds the window up.
// Until the encoding is done the clipboard offers other programs nothing, and this program the
// picture itself. Qt's application, as it ends, waits for the encodings still running.
void CopyImage(const Bitmap& image);
void CopyText(const std::string& text);

// While it lives, the encoding of a copied picture waits until Release is called (or until it
// goes), so that tests can stand in for another program asking for a picture that takes long to
// encode, whatever the machine's speed.
class EncodingHold {
public:
    EncodingHold();
    ~EncodingHold();
    EncodingHold(const EncodingHold&) = delete;
    EncodingHold& operator=(const EncodingHold&) = delete;

    void Release();
};

}  // namespace Clipboard
