#include <gtest/gtest.h>

#include "BitmapFile.h"
#include "Errors.h"

TEST(LoadBitmap, MissingFileIsAnImageError) {
    EXPECT_THROW(LoadBitmap("no such file.jpg"), ImageLoadError);
}
